/*
 * Turns the words of the command line into a calculation to run, a request for help or a usage
 * error, and supplies the texts for the last two. CLI11 sorts the words first; then the number of
 * values is checked, then the two indices, and the first fault found is the one returned. The
 * three values are handed on as text, so whether they are numbers is not decided here.
 */
#include "RigaDiComando.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <vector>

namespace vantrelo {
namespace {

constexpr std::string_view riassuntoUso =
    "Uso: vantrelo-calc [--dato INDICE] [--scelta INDICE] [--json] [--] ARRIVI INTERVALLO NUMERO\n";

// LeggiRigaDiComando reads valori[0] to valori[2] on the strength of this count, so the two must
// change together.
constexpr std::size_t numeroValori = 3;

// CLI11's own texts are English; only the kind of fault is kept.
std::string motivoDa(const CLI::ParseError& errore) {
    // The error arrives by reference to its base class, which keeps its real type, so a cast can
    // tell the kinds apart.
    if (dynamic_cast<const CLI::ExtrasError*>(&errore) != nullptr) {
        return "opzione sconosciuta";
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&errore) != nullptr) {
        return "opzione ripetuta, senza il suo valore o con un valore non ammesso";
    }
    return "argomenti non validi";
}

// std::from_chars takes a leading minus but no plus, so one '+' is removed first. What follows
// must not be a minus, or "+-5" would be read as -5.
std::optional<std::int32_t> leggiInteroConSegno(std::string_view testo) {
    if (!testo.empty() && testo.front() == '+') {
        testo.remove_prefix(1);
        if (!testo.empty() && testo.front() == '-') {
            return std::nullopt;
        }
    }
    std::int32_t valore = 0;
    const char* fine = testo.data() + testo.size();
    const auto [resto, errore] = std::from_chars(testo.data(), fine, valore);
    // The whole text has to be used up: "12x" stops early at 'x', " 5" fails on the blank, and
    // 2147483648 is out of range for 32 bits.
    if (testo.empty() || errore != std::errc{} || resto != fine) {
        return std::nullopt;
    }
    return valore;
}

// An empty return means success here, the reverse of LeggiIndice. The index is written only on
// success, so a refused text leaves it as it was.
std::optional<ErroreUso> assegnaIndice(const std::string& testo, const std::string& opzione,
                                       std::string_view parolaPerZero,
                                       std::string_view parolaPerUno, std::int32_t& indice) {
    const auto letto = LeggiIndice(testo, parolaPerZero, parolaPerUno);
    if (!letto) {
        return ErroreUso{"INDICE non valido per " + opzione + ": '" + testo +
                         "' (serve un intero a 32 bit, \"" + std::string(parolaPerZero) +
                         "\" o \"" + std::string(parolaPerUno) + "\")"};
    }
    indice = *letto;
    return std::nullopt;
}

} // namespace

// The words are compared exactly, so "Lambda" is tried as a number and refused. Numbers are not
// narrowed to 0 and 1: "7" comes back as 7.
std::optional<std::int32_t> LeggiIndice(std::string_view testo, std::string_view parolaPerZero,
                                        std::string_view parolaPerUno) {
    if (testo == parolaPerZero) {
        return 0;
    }
    if (testo == parolaPerUno) {
        return 1;
    }
    return leggiInteroConSegno(testo);
}

RigaDiComando LeggiRigaDiComando(int argc, const char* const* argv) {
    CLI::App app;
    app.set_help_flag("-h,--help");
    std::string dato;
    std::string scelta;
    bool json = false;
    std::vector<std::string> valori;
    const CLI::Option* opzioneDato = app.add_option("--dato", dato);
    const CLI::Option* opzioneScelta = app.add_option("--scelta", scelta);
    // "--json=0" would read as "no JSON": only the bare flag is taken.
    app.add_flag("--json", json)->disable_flag_override();
    // Any count is taken here so that a wrong one gets its own message below.
    app.add_option("valori", valori);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CLI11 reports the help flag by throwing a class derived from ParseError, so this handler
        // has to stand before the general one, or help would come out as a usage error.
        return RichiestaAiuto{};
    } catch (const CLI::ParseError& errore) {
        return ErroreUso{motivoDa(errore)};
    }

    // Checked before the indices: with two values and a bad --dato, the message is about the
    // count.
    if (valori.size() != numeroValori) {
        return ErroreUso{"servono tre valori, ARRIVI INTERVALLO NUMERO; ne sono stati dati " +
                         std::to_string(valori.size())};
    }
    Invocazione invocazione;
    invocazione.json = json;
    RichiestaCalcolo& richiesta = invocazione.richiesta;
    // The count tells an option that was given from one that was not; without it the empty text
    // would be refused as an index. When the option is absent, the request keeps its initial
    // value.
    if (opzioneDato->count() > 0) {
        if (auto errore = assegnaIndice(dato, "--dato", "minuti", "lambda", richiesta.dato)) {
            return *errore;
        }
    }
    if (opzioneScelta->count() > 0) {
        if (auto errore =
                assegnaIndice(scelta, "--scelta", "maggiori", "minori", richiesta.scelta)) {
            return *errore;
        }
    }
    // The texts are moved out last, once nothing can fail any more; the size check above makes the
    // three positions valid.
    richiesta.arrivi = std::move(valori[0]);
    richiesta.probabilita = std::move(valori[1]);
    richiesta.numero = std::move(valori[2]);
    return invocazione;
}

// The summary already ends with a newline, so the pointer to the help starts on its own line.
std::string testoErroreUso(const ErroreUso& errore) {
    return "vantrelo-calc: " + errore.motivo + "\n" + std::string(riassuntoUso) +
           "Per l'aiuto: vantrelo-calc --help\n";
}

std::string testoAiuto() {
    // The raw string opens with a newline, which leaves a blank line under the summary. Its text
    // must not contain a closing parenthesis followed at once by a double quote, which would end
    // it.
    return std::string(riassuntoUso) + R"(
Calcola la probabilita' che, con arrivi casuali e indipendenti, in un intervallo di
INTERVALLO minuti arrivino piu' di NUMERO (maggiori di) o meno di NUMERO (minori di)
arrivi, come la finestra principale di Vantrelo. Non legge file ne' variabili d'ambiente.

Valori (separatore decimale: il punto). I testi passano al calcolo cosi' come sono,
senza togliere spazi; un valore vuoto ("") e' un valore mancante.
  ARRIVI       minuti fra due arrivi (--dato minuti) o lambda, arrivi all'ora
  INTERVALLO   lunghezza dell'intervallo, in minuti
  NUMERO       il numero intero k
  Un valore che comincia con "-" va dopo --, per esempio: vantrelo-calc -- -3 30 2

Opzioni:
  --dato INDICE     0 o "minuti": ARRIVI e' il tempo medio fra due arrivi, in minuti;
                    1 o "lambda" (predefinito), o ogni altro intero: ARRIVI e' lambda
  --scelta INDICE   0 o "maggiori" (predefinito): probabilita' di piu' di NUMERO arrivi;
                    1 o "minori", o ogni altro intero: di meno di NUMERO arrivi
                    INDICE e' un intero con segno a 32 bit o una delle due parole.
  --json            scrive un solo oggetto JSON invece delle righe
  -h, --help        mostra questo aiuto

Uscita normale:
  Su stdout ogni riga dei passaggi appena il calcolo la scrive; a calcolo completato
  segue la riga del risultato, per esempio "Probabilita' [%]: 19.915".
  Su un errore le righe gia' scritte restano e il messaggio va su stderr.

Uscita JSON (--json): un solo oggetto su stdout e nulla su stderr:
  {"esito":"risultato","passaggi":[...],"risultato":"19.915"}
  {"esito":"mancanti","passaggi":[]}
  {"esito":"errore","errore":{"tipo":"conversione"|"aritmetico","messaggio":"..."},
   "passaggi":[...]}
  "passaggi" sono le righe dei passaggi; su un errore, quelle scritte prima dell'errore.
  Il messaggio e' quello dell'errore, senza il punto finale dell'uscita normale.
  I byte che non sono UTF-8 valido diventano U+FFFD.

Stato di uscita:
  0  calcolo completato, o aiuto
  1  errore di conversione o aritmetico; oppure un guasto inatteso o stdout non
     scrivibile, segnalati su stderr (senza oggetto JSON per un guasto inatteso)
  2  opzione non valida o numero di valori sbagliato (uso breve su stderr)
  3  un valore vuoto: "Devi inserire tutti i valori." su stderr, o esito "mancanti"
)";
}

} // namespace vantrelo
