// Calcola with five arbitrary inputs: only the system's two errors leave it, the step lines keep
// their shape (a completed calculation with j terms leaves j + 7 lines, a failed one a prefix of
// them), the percentage of a completed calculation lies in [0, 100], and every outcome, line,
// result and message equals that of a step-by-step reference.
//
// Input: an optional separator byte (see Separatore.h), then the lines dato, scelta, arrivi,
// probabilita and numero; numero takes the rest of the input, newlines included. A missing line
// is an empty text; a dato or scelta that is not a number counts as its length.

#include "CalcoloRiferimento.h"
#include "FormeScritte.h"
#include "LetturaRiferimento.h"
#include "Separatore.h"
#include "Verifica.h"
#include "comune/Errori.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

using namespace vantrelo;
using namespace vantrelo::fuzz;

namespace {

// Marks the lines as they stood before the calculation. An input refused before the clearing must
// leave this line in place, and an empty starting list could not show that.
const std::string rigaPrecedente = "riga di un calcolo precedente";

// Step lines that also keep the order of the calls: "S" for clear, "A" for append.
class RighePassaggiRegistrate final : public RighePassaggi {
public:
    RighePassaggiRegistrate() : righe_{rigaPrecedente} {}
    void svuota() override {
        chiamate_ += 'S';
        // Only the lines are dropped: chiamate_ keeps the whole history of calls, while righe_
        // holds what was appended since the last clear.
        righe_.clear();
    }
    void aggiungi(const std::string& riga) override {
        chiamate_ += 'A';
        righe_.push_back(riga);
    }
    const std::vector<std::string>& righe() const { return righe_; }
    const std::string& chiamate() const { return chiamate_; }

private:
    std::vector<std::string> righe_;
    std::string chiamate_;
};

// Gives a number for any text, so no input is thrown away. The whole text must be a decimal that
// fits 32 bits, with no plus sign or leading space; otherwise the length counts. "-7" gives -7,
// "12a" gives 3 and an empty text gives 0.
std::int32_t indice(std::string_view riga) {
    std::int32_t valore = 0;
    const auto [fine, errore] = std::from_chars(riga.data(), riga.data() + riga.size(), valore);
    // from_chars succeeds on a leading number and stops at the first other character, so the end
    // pointer has to be tested too.
    if (errore != std::errc{} || fine != riga.data() + riga.size()) {
        return static_cast<std::int32_t>(riga.size());
    }
    return valore;
}

// Cuts at most four lines off the front and gives what is left to the next field. "1\n0\n6" yields
// "1", "0" and "6", so probabilita and numero stay empty.
RichiestaCalcolo richiestaDa(std::string_view testo) {
    std::vector<std::string> campi;
    while (campi.size() < 4) {
        const auto fine = testo.find('\n');
        if (fine == std::string_view::npos) {
            break;
        }
        campi.emplace_back(testo.substr(0, fine));
        testo.remove_prefix(fine + 1);
    }
    campi.emplace_back(testo);
    // At most five fields exist here, so this only adds empty texts for the missing lines and
    // never drops one.
    campi.resize(5);
    // The order of the request's members differs from that of the input lines, hence the indices.
    return {.arrivi = campi[2],
            .probabilita = campi[3],
            .numero = campi[4],
            .dato = indice(campi[0]),
            .scelta = indice(campi[1])};
}

// What the call to Calcola left behind. A caught error fills messaggio and leaves risultato empty;
// a normal return does the opposite.
struct Ottenuto {
    Esito esito = Esito::risultato;
    std::string risultato;
    std::string messaggio;
};

std::string nome(Esito esito) {
    switch (esito) {
    case Esito::mancanti:
        return "mancanti";
    case Esito::risultato:
        return "risultato";
    case Esito::erroreConversione:
        return "ErroreConversione";
    case Esito::erroreAritmetico:
        return "ErroreAritmetico";
    case Esito::libero:
        break;
    }
    return "libero";
}

std::string elenco(const std::vector<std::string>& righe) {
    std::string testo;
    for (const auto& riga : righe) {
        testo += "\n    " + Visibile(riga);
    }
    return testo;
}

// Judges one finished call. It keeps references only, so the request, the separator, the recorded
// lines and the outcome must outlive it and be complete before the first check.
class Controllo {
public:
    Controllo(const RichiestaCalcolo& richiesta, const Separatore& separatore,
              const RighePassaggiRegistrate& passaggi, const Ottenuto& ottenuto)
        : richiesta_(richiesta), separatore_(separatore), passaggi_(passaggi), ottenuto_(ottenuto) {
    }

    template <typename Descrizione> void verifica(bool condizione, Descrizione&& difetto) const {
        // Both texts are built inside the lambda, so the long description of the call costs
        // nothing while the condition holds.
        fuzz::Verifica(condizione, [&] { return descrizione() + "\n  " + difetto(); });
    }

    // The shape of the lines, whatever the values: the quantities, the empty line, the terms
    // with consecutive indices from 0, then for a completed calculation the empty line and the
    // percentage. Returns the number of term lines.
    std::size_t verificaForma() const {
        const auto& righe = passaggi_.righe();
        const bool completo = ottenuto_.esito == Esito::risultato;
        // Must come first: a failed check does not return, and the accesses up to righe[4] below
        // rely on these five lines.
        verifica(righe.size() >= 5, [] { return "meno di cinque righe dopo lo svuotamento"; });
        const std::array<std::string, 4> quantita = {"arrivi\t= ", "lambda\t= ", "x\t= ", "t\t= "};
        for (std::size_t i = 0; i < quantita.size(); ++i) {
            verificaReale(righe[i], quantita[i]);
        }
        verifica(righe[4].empty(), [] { return "la quinta riga non e' vuota"; });
        std::size_t termini = 0;
        while (5 + termini < righe.size() && righe[5 + termini].starts_with("P(k = ")) {
            // The index expected is the count so far, so a "P(k = 2)" straight after "P(k = 0)"
            // fails here instead of ending the loop.
            verificaReale(righe[5 + termini], "P(k = " + std::to_string(termini) + ")\t= ");
            ++termini;
        }
        const std::size_t dopo = righe.size() - 5 - termini;
        if (!completo) {
            // A failed calculation may stop after any term, or just after the empty line that
            // follows the terms, but never reaches the percentage.
            verifica(dopo == 0 || (dopo == 1 && righe.back().empty()),
                     [] { return "righe estranee dopo i termini"; });
            return termini;
        }
        // Five opening lines, the terms, an empty line and the percentage: two terms make 9 lines.
        // The two accesses that follow depend on this count.
        verifica(righe.size() == termini + 7,
                 [&] { return std::to_string(termini) + " termini ma non termini + 7 righe"; });
        verifica(righe[termini + 5].empty(), [] { return "manca la riga vuota dopo i termini"; });
        const std::string& ultima = righe.back();
        const std::string inizio = "Probabilita' = ";
        const std::string fine = " %";
        // The size test is needed because the two parts can share a space: "Probabilita' = %" has
        // 16 characters and passes both other tests, yet the parts take 17, and the length
        // computed below would wrap around.
        verifica(ultima.starts_with(inizio) && ultima.ends_with(fine) &&
                     ultima.size() > inizio.size() + fine.size(),
                 [] { return "riga della probabilita' non valida"; });
        const auto percentuale =
            RileggiPercentuale(std::string_view(ultima).substr(
                                   inizio.size(), ultima.size() - inizio.size() - fine.size()),
                               separatore_.utf8);
        // The count is in ten-thousandths, so "19.9148" reads as 199148 and 100 is 1'000'000.
        verifica(percentuale.has_value() && *percentuale >= 0 && *percentuale <= 1'000'000,
                 [] { return "percentuale fuori da [0, 100] o non valida"; });
        // Unlike the quantities and the terms, the result may not take the form with an exponent.
        const auto risultato = LeggiFormaReale(ottenuto_.risultato, separatore_.utf8);
        verifica(risultato.has_value() && !risultato->generale,
                 [] { return "risultato non nella forma di visualizzazione"; });
        return termini;
    }

    // Not for an expected outcome of libero, which the caller filters out: here every part has to
    // match exactly.
    void confronta(const CalcoloAtteso& atteso) const {
        verifica(ottenuto_.esito == atteso.esito, [&] { return "atteso " + nome(atteso.esito); });
        // The message obtained went through what() and ends at the first NUL, so the expected one
        // is cut the same way before comparing.
        verifica(ottenuto_.messaggio == ComeMessaggio(atteso.messaggio),
                 [&] { return "messaggio atteso " + Visibile(atteso.messaggio); });
        verifica(ottenuto_.risultato == atteso.risultato,
                 [&] { return "risultato atteso " + Visibile(atteso.risultato); });
        const bool svuotato = !passaggi_.chiamate().empty();
        verifica(svuotato == atteso.svuotato, [] { return "svuotamento diverso dall'atteso"; });
        // Without a clear the recorder still holds its starting line, while the reference has no
        // lines, so comparing them would fail on a correct refusal.
        if (svuotato) {
            verifica(passaggi_.righe() == atteso.righe,
                     [&] { return "righe attese:" + elenco(atteso.righe); });
        }
    }

private:
    void verificaReale(const std::string& riga, const std::string& inizio) const {
        // The prefix is tested first because substr throws when the line is shorter than it. Both
        // forms of a real are accepted here.
        verifica(
            riga.starts_with(inizio) &&
                LeggiFormaReale(std::string_view(riga).substr(inizio.size()), separatore_.utf8),
            [&] { return "riga non valida " + Visibile(riga); });
    }

    std::string descrizione() const {
        return "Calcola(dato " + std::to_string(richiesta_.dato) + ", scelta " +
               std::to_string(richiesta_.scelta) + ", arrivi " + Visibile(richiesta_.arrivi) +
               ", probabilita " + Visibile(richiesta_.probabilita) + ", numero " +
               Visibile(richiesta_.numero) + ", separatore " + Visibile(separatore_.utf8) +
               ") -> " + nome(ottenuto_.esito) + " " + Visibile(ottenuto_.messaggio) +
               Visibile(ottenuto_.risultato) + ", chiamate " + passaggi_.chiamate() +
               ", righe:" + elenco(passaggi_.righe());
    }

    const RichiestaCalcolo& richiesta_;
    const Separatore& separatore_;
    const RighePassaggiRegistrate& passaggi_;
    const Ottenuto& ottenuto_;
};

// Compares the factorial with the reference through texts that hold either the bits of the value
// or the message of the fault, so one comparison covers both outcomes.
void verificaFattoriale(std::int32_t n) {
    std::string atteso;
    std::string ottenuto;
    const auto bit = [](double valore) {
        // The bits, since to_string on a double keeps six decimals and would hide small
        // differences.
        return std::to_string(std::bit_cast<std::uint64_t>(valore));
    };
    try {
        atteso = bit(FattorialeRiferimento(n));
    } catch (...) {
        // Any exception from the reference stands for an overflow; from Fattoriale only
        // ErroreAritmetico is caught, and its message must match.
        atteso = "Floating point overflow";
    }
    try {
        ottenuto = bit(Fattoriale(n));
    } catch (const ErroreAritmetico& errore) {
        ottenuto = errore.what();
    }
    Verifica(ottenuto == atteso, [&] {
        return "Fattoriale(" + std::to_string(n) + ") = " + ottenuto + ", atteso " + atteso;
    });
}

} // namespace

// libFuzzer calls this once before the first input. It tests the reference and not Calcola, so a
// mistake in the reference stops the run at once instead of showing up as a false difference
// later.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    // The worked example and the outcomes the calculation is defined by, on the reference.
    const auto impostazioni = ImpostazioniCon(separatori[0]);
    // The request is given as arrivi, probabilita, numero, dato, scelta. The text is compared with
    // the result for a completed calculation and with the message for any other outcome.
    const auto prova = [&](RichiestaCalcolo richiesta, Esito esito, std::size_t righe,
                           const std::string& testo) {
        auto atteso = CalcolaRiferimento(richiesta, impostazioni, ".");
        const auto& confronto = esito == Esito::risultato ? atteso.risultato : atteso.messaggio;
        Verifica(atteso.esito == esito && atteso.righe.size() == righe && confronto == testo, [&] {
            return "il calcolo di riferimento sbaglia " + richiesta.arrivi + " " +
                   richiesta.probabilita + " " + richiesta.numero;
        });
        return atteso;
    };
    // Here 6 is lambda and t is 30/60 = .5, so the mean is 3. The terms below 2 are e^-3 = .0498
    // and 3e^-3 = .1494, together 19.9148 %.
    const auto esempio = prova({"6", "30", "2", 1, 1}, Esito::risultato, 9, "19.915");
    Verifica(esempio.righe == std::vector<std::string>{"arrivi\t= 10.000", "lambda\t= 6.000",
                                                       "x\t= 30.000", "t\t= .500", "",
                                                       "P(k = 0)\t= .050", "P(k = 1)\t= .149", "",
                                                       "Probabilita' = 19.9148 %"},
             [] { return "le righe di riferimento dell'esempio sono sbagliate"; });
    // The same case entered as arrivi: 60/10 gives lambda 6 again.
    prova({"10", "30", "2", 0, 1}, Esito::risultato, 9, "19.915");
    // The other choice takes the terms 0 to 2, .42319 in all, away from one: three terms, so 10
    // lines.
    prova({"6", "30", "2", 1, 0}, Esito::risultato, 10, "57.681");
    // No terms to add: the sum is zero here, and its complement is 100 in the next case.
    prova({"6", "30", "0", 1, 1}, Esito::risultato, 7, ".000");
    prova({"6", "30", "-1", 1, 0}, Esito::risultato, 7, "100.000");
    prova({"6", "30", "30", 1, 0}, Esito::risultato, 38, ".000");
    prova({"6", "0", "5", 1, 1}, Esito::risultato, 12, "100.000");
    prova({"60", "800", "10", 1, 1}, Esito::risultato, 17, ".000");
    // The terms 0 to 170 are written, 5 + 171 = 176 lines, and then 171! exceeds the largest
    // double.
    prova({"6", "30", "200", 1, 0}, Esito::erroreAritmetico, 176, "Floating point overflow");
    // The mean is 800, and its power overflows long before the factorial: 800^106 still fits a
    // double and 800^107 does not, which leaves 5 + 107 lines.
    prova({"60", "800", "200", 1, 1}, Esito::erroreAritmetico, 112, "Floating point overflow");
    // The division fails before numero is read, so the "x" is never reported.
    prova({"0", "30", "x", 0, 0}, Esito::erroreAritmetico, 0, "Floating point division by zero");
    prova({"-30", "60", "1", 1, 1}, Esito::erroreConversione, 0,
          "'-30' non e' un valore ammesso: deve essere positivo o zero");
    prova({"6", "-0.5", "1", 1, 1}, Esito::erroreConversione, 0,
          "'-0.5' non e' un valore ammesso: deve essere positivo o zero");
    // Cut to ten-thousandths this is zero, so it is not refused as negative but fails in the
    // division, again before the blank numero is read.
    prova({"-0.00001", "30", " ", 1, 1}, Esito::erroreAritmetico, 0,
          "Floating point division by zero");
    prova({"6", "30", " ", 1, 1}, Esito::erroreConversione, 0, "' ' is not a valid integer value");
    prova({"1,5", "30", "2", 1, 1}, Esito::erroreConversione, 0,
          "'1,5' is not a valid floating point value");
    prova({"6", "", "2", 1, 1}, Esito::mancanti, 0, "");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    const auto ingresso = SeparaIngresso(dati, dimensione);
    const Separatore& separatore = ingresso.separatore;
    const std::string_view testo = ingresso.resto;
    const auto impostazioni = ImpostazioniCon(separatore);
    const RichiestaCalcolo richiesta = richiestaDa(testo);

    RighePassaggiRegistrate passaggi;
    Ottenuto ottenuto;
    try {
        const EsitoCalcolo esito = Calcola(richiesta, passaggi, impostazioni);
        // Missing texts are reported by a flag on a normal return, not by an exception.
        ottenuto.esito = esito.mancanti ? Esito::mancanti : Esito::risultato;
        ottenuto.risultato = esito.risultato;
    } catch (const ErroreConversione& errore) {
        ottenuto.esito = Esito::erroreConversione;
        ottenuto.messaggio = errore.what();
    } catch (const ErroreAritmetico& errore) {
        ottenuto.esito = Esito::erroreAritmetico;
        ottenuto.messaggio = errore.what();
    }
    // Any other exception leaves this function and ends the run as a crash.

    const Controllo controllo(richiesta, separatore, passaggi, ottenuto);
    const auto& chiamate = passaggi.chiamate();
    controllo.verifica(chiamate.empty() || chiamate.find('S', 1) == std::string::npos, [] {
        return "righe aggiunte prima dello svuotamento o svuotate due volte";
    });
    controllo.verifica(!chiamate.empty() || passaggi.righe() == std::vector{rigaPrecedente},
                       [] { return "righe toccate senza svuotamento"; });
    // Only a text of no characters counts as missing; a single space goes on to the conversion and
    // is refused there.
    const bool vuoto =
        richiesta.arrivi.empty() || richiesta.probabilita.empty() || richiesta.numero.empty();
    controllo.verifica((ottenuto.esito == Esito::mancanti) == vuoto,
                       [] { return "esito mancanti senza un testo vuoto, o viceversa"; });
    const bool svuotato = !chiamate.empty();
    // An arithmetic error is left out on purpose: a division by zero comes before the clearing, an
    // overflow among the terms after it.
    if (ottenuto.esito == Esito::mancanti || ottenuto.esito == Esito::erroreConversione) {
        controllo.verifica(!svuotato, [] { return "righe svuotate prima di un rifiuto"; });
    }
    if (ottenuto.esito == Esito::risultato) {
        controllo.verifica(svuotato, [] { return "calcolo completo senza svuotamento"; });
    }
    // Needs no reference, so it also covers partial lines and the inputs whose outcome the
    // reference leaves free.
    if (svuotato) {
        controllo.verificaForma();
    }

    const auto atteso = CalcolaRiferimento(richiesta, impostazioni, separatore.utf8);
    if (atteso.esito != Esito::libero) {
        controllo.confronta(atteso);
    }
    // Tests the factorial on its own for every readable numero, even when the calculation refused
    // the other texts. An accepted value lies in the 32-bit range, so the cast loses nothing.
    const auto numero = LeggiInteroRiferimento(richiesta.numero);
    if (numero.giudizio == Giudizio::accettato) {
        verificaFattoriale(static_cast<std::int32_t>(numero.valore));
    }
    return 0;
}
