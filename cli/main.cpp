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

int esegui(const Invocazione& invocazione) {
    return invocazione.json ? EseguiInJson(invocazione.richiesta, std::cout)
                            : EseguiInChiaro(invocazione.richiesta, std::cout, std::cerr);
}

int avvia(int argc, const char* const* argv) {
    // As in the running application once its main window is shown.
    ImpostazioniCorrenti().separatoreDecimale = U'.';

    int stato = uscitaRiuscita;
    // Only a subcommand's name as the very first word leaves the windows' form.
    if (argc > 1 && EUnSottocomando(argv[1])) {
        const std::vector<std::string> parole(argv + 1, argv + argc);
        stato = EseguiSottocomando(parole, std::cout, std::cerr, LarghezzaTerminale());
    } else if (const RigaDiComando riga = LeggiRigaDiComando(argc, argv);
               const auto* invocazione = std::get_if<Invocazione>(&riga)) {
        stato = esegui(*invocazione);
    } else if (const auto* errore = std::get_if<ErroreUso>(&riga)) {
        std::cerr << TestoErroreUso(*errore) << std::flush;
        stato = uscitaUso;
    } else if (std::holds_alternative<RichiestaVersione>(riga)) {
        std::cout << TestoVersione();
    } else {
        std::cout << TestoAiuto();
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
