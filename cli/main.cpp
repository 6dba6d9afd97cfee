#include "calcolo/ImpostazioniFormato.h"
#include "forma/EsecuzioneCalcolo.h"
#include "forma/RigaDiComando.h"
#include "piattaforma/ConsoleUtf8.h"
#include "piattaforma/LarghezzaTerminale.h"
#include "sottocomandi/EsecuzioneSottocomandi.h"
#include "uscita/StatoUscita.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace vantrelo;

// The windows' form, unchanged, but for one line after a failure whose ARRIVI is a
// subcommand's name mistyped: that line on stderr, or "suggerimento" in the JSON error.
int eseguiForma(int argc, const char* const* argv) {
    const RigaDiComando riga = LeggiRigaDiComando(argc, argv);
    if (std::holds_alternative<RichiestaVersione>(riga)) {
        std::cout << TestoVersione();
        return uscitaRiuscita;
    }
    if (std::holds_alternative<RichiestaAiuto>(riga)) {
        std::cout << TestoAiuto() << SezioneSottocomandi();
        return uscitaRiuscita;
    }
    const std::vector<std::string> parole(argv + 1, argv + argc);
    const auto posto = PostoPrimoValore(parole);
    if (posto && EUnSottocomando(parole[*posto])) {
        return RiferisciSottocomandoFuoriPosto(parole, *posto, std::cout, std::cerr);
    }
    const std::string suggerimento =
        posto ? SuggerimentoSottocomando(parole, *posto).value_or("") : "";
    int stato = uscitaUso;
    if (const auto* invocazione = std::get_if<Invocazione>(&riga)) {
        if (invocazione->json) {
            return EseguiInJson(invocazione->richiesta, std::cout, suggerimento);
        }
        stato = EseguiInChiaro(invocazione->richiesta, std::cout, std::cerr);
    } else {
        std::cerr << TestoErroreUso(std::get<ErroreUso>(riga));
    }
    if (stato != uscitaRiuscita && !suggerimento.empty()) {
        std::cerr << suggerimento << '\n';
    }
    std::cerr << std::flush;
    return stato;
}

int avvia(int argc, const char* const* argv) {
    // As in the running application once its main window is shown.
    ImpostazioniCorrenti().separatoreDecimale = U'.';

    int stato = uscitaRiuscita;
    // Only a subcommand's name as the very first word leaves the windows' form.
    const std::vector<std::string> parole(argv + 1, argv + argc);
    if (argc > 1 && EUnSottocomando(argv[1])) {
        stato = EseguiSottocomando(parole, std::cin, std::cout, std::cerr, LarghezzaTerminale());
    } else if (const auto aiuto = EseguiParoleDiAiuto(parole, TestoAiuto() + SezioneSottocomandi(),
                                                      std::cout, std::cerr)) {
        stato = *aiuto;
    } else {
        stato = eseguiForma(argc, argv);
    }
    // A script must not take a cut-off output (a full disk, say) for a complete one.
    if (!(std::cout << std::flush)) {
        std::cerr << "vantrelo-calc: impossibile scrivere su stdout\n";
        return uscitaErrore;
    }
    return stato;
}

// Written without building a string, so that it works even when memory has run out.
void segnalaGuastoInatteso(const char* dettaglio) {
    std::fputs("vantrelo-calc: errore inatteso: ", stderr);
    std::fputs(dettaglio, stderr);
    std::fputc('\n', stderr);
}

} // namespace

int main(int argc, char** argv) {
    try {
        const vantrelo::ConsoleUtf8 console(argc, argv);
        return avvia(console.numeroArgomenti(), console.argomenti());
    } catch (const std::exception& errore) {
        segnalaGuastoInatteso(errore.what());
    } catch (...) {
        segnalaGuastoInatteso("eccezione sconosciuta");
    }
    return vantrelo::uscitaErrore;
}
