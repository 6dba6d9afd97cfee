/*
 * Turns the words of the command line into one of four outcomes: a request for help, a request for
 * the version, a usage error or a calculation to run. CLI11 splits the words into options and
 * values, set up to tolerate unknown options, repetitions and a wrong number of values; checks
 * made after the parse then report these in Italian, and the first one that fails decides the
 * message. The index options are converted last, and the three values are passed on as text. A
 * separate scan finds where the first value stands in a list of words, and the remaining functions
 * compose the usage, version and help texts.
 */
#include "forma/RigaDiComando.h"

#include "VersioneVantrelo.h"
#include "lettura/Opzioni.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <vector>

namespace vantrelo {
namespace {

// Ends with its own newline, so the error text and the help can both append to it directly.
constexpr std::string_view riassuntoUso =
    "Uso: vantrelo-calc [--dato INDICE] [--scelta INDICE] [--json] [--] ARRIVI INTERVALLO NUMERO\n";

// The reader takes elements 0 to 2 of the values once their number has matched this, so the two
// must change together.
constexpr std::size_t numeroValori = 3;

// CLI11's own texts are English; the faults it leaves to us are named here in Italian.
std::optional<ErroreUso> opzioniSconosciute(const std::vector<std::string>& resto) {
    std::vector<std::string> sconosciute;
    for (const auto& parola : resto) {
        // With extras allowed, CLI11 hands back the "--" separator too.
        if (parola != "--") {
            sconosciute.push_back(parola);
        }
    }
    if (sconosciute.empty()) {
        return std::nullopt;
    }
    // Joins the names with commas: --foo and --bar give "opzioni sconosciute: --foo, --bar", while
    // a single name takes the singular heading.
    std::string elenco = sconosciute.front();
    for (std::size_t i = 1; i < sconosciute.size(); ++i) {
        elenco += ", " + sconosciute[i];
    }
    return ErroreUso{(sconosciute.size() == 1 ? "opzione sconosciuta: " : "opzioni sconosciute: ") +
                     elenco};
}

// CLI11 takes whatever word follows --dato or --scelta as its value, so a value can only be
// missing after the last word; the other mismatch it reports is a value given to --json.
ErroreUso motivoDiscordanza(int argc, const char* const* argv,
                            const std::vector<const CLI::Option*>& conValore) {
    // The last word is read only if something follows the program's name; otherwise the empty text
    // matches no option.
    const std::string_view ultima = argc > 1 ? argv[argc - 1] : "";
    for (const CLI::Option* opzione : conValore) {
        const std::string nome = opzione->get_name();
        // Both spellings can lack a value: "6 30 2 --dato" and "6 30 2 --dato=" each lead to the
        // message for --dato.
        if (ultima == nome || ultima == nome + "=") {
            return ErroreUso{"manca il valore di " + nome + " (INDICE)"};
        }
    }
    return ErroreUso{std::string(NomeOpzione(Opzione::json)) + " non accetta un valore"};
}

// Relies on count() giving the occurrences: "--dato 0 --dato 1" counts 2 and is refused, even
// though the parse itself kept the last value. With several repeated options, the first in the
// list is the one named.
std::optional<ErroreUso> opzioneRipetuta(const std::vector<const CLI::Option*>& opzioni) {
    for (const CLI::Option* opzione : opzioni) {
        if (opzione->count() > 1) {
            return ErroreUso{"opzione ripetuta: " + opzione->get_name() +
                             " (va data una volta sola)"};
        }
    }
    return std::nullopt;
}

// Accepts the whole text as a signed 32-bit integer or nothing at all; surrounding blanks are
// refused too, because from_chars does not skip them.
std::optional<std::int32_t> leggiInteroConSegno(std::string_view testo) {
    // from_chars reads a minus but no plus, so a leading plus is removed first. Without the inner
    // test "+-5" would then pass as -5.
    if (!testo.empty() && testo.front() == '+') {
        testo.remove_prefix(1);
        if (!testo.empty() && testo.front() == '-') {
            return std::nullopt;
        }
    }
    std::int32_t valore = 0;
    const char* fine = testo.data() + testo.size();
    const auto [resto, errore] = std::from_chars(testo.data(), fine, valore);
    // Three refusals: no digits to read (also a lone "+"), a value out of range such as
    // 2147483648, and leftover characters, as in "12a", where reading stops at the "a".
    if (testo.empty() || errore != std::errc{} || resto != fine) {
        return std::nullopt;
    }
    return valore;
}

// An empty return means success. `indice` is written only then, so a refused text leaves it as it
// was.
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

// The words must match exactly, capitals included: "Minuti" is tried as a number and refused. An
// integer other than 0 and 1 is returned unchanged, not reduced to one of them.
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
    // The names, as every option's, from the one table of options.
    const auto nome = [](Opzione opzione) { return std::string(NomeOpzione(opzione)); };
    app.set_help_flag(nome(Opzione::aiutoBreve) + "," + nome(Opzione::aiuto));
    app.set_version_flag(nome(Opzione::versione), VANTRELO_VERSIONE);
    // Unknown options are kept, not thrown, so that the message can name them.
    app.allow_extras();
    // The options below are bound to these variables, which the parse fills in; they have to
    // outlive it.
    std::string dato;
    std::string scelta;
    bool json = false;
    std::vector<std::string> valori;
    // Every occurrence is counted, so that a repeated option gets its own message below.
    const CLI::Option* opzioneDato = app.add_option(nome(Opzione::dato), dato)
                                         ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    const CLI::Option* opzioneScelta = app.add_option(nome(Opzione::scelta), scelta)
                                           ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    const std::vector<const CLI::Option*> conValore{opzioneDato, opzioneScelta};
    // "--json=0" would read as "no JSON": only the bare flag is taken.
    const CLI::Option* opzioneJson =
        app.add_flag(nome(Opzione::json), json)->disable_flag_override();
    // Any count is taken here so that a wrong one gets its own message below.
    app.add_option("valori", valori);

    // CLI11 signals help and version by throwing too. These types and the mismatch all derive from
    // ParseError, so its handler must stay last or it would swallow them.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return RichiestaAiuto{};
    } catch (const CLI::CallForVersion&) {
        return RichiestaVersione{};
    } catch (const CLI::ArgumentMismatch&) {
        return motivoDiscordanza(argc, argv, conValore);
    } catch (const CLI::ParseError&) {
        return ErroreUso{"argomenti non validi"};
    }

    // Comes before the count of values because the word after an unknown option lands among them:
    // with "--foo 0 6 30 2" the count would be four, and the message would miss the real cause.
    if (auto errore = opzioniSconosciute(app.remaining())) {
        return *errore;
    }
    if (auto errore = opzioneRipetuta({opzioneDato, opzioneScelta, opzioneJson})) {
        return *errore;
    }
    // Only the number of values is tested here; what they contain is left to the calculation.
    if (valori.size() != numeroValori) {
        return ErroreUso{"servono tre valori, ARRIVI INTERVALLO NUMERO; ne sono stati dati " +
                         std::to_string(valori.size())};
    }
    Invocazione invocazione;
    invocazione.json = json;
    // A reference into the object returned at the end, so what is assigned through it is part of
    // the outcome.
    RichiestaCalcolo& richiesta = invocazione.richiesta;
    // An option not given keeps the default in RichiestaCalcolo; converting its empty text would
    // end in a usage error instead.
    if (opzioneDato->count() > 0) {
        if (auto errore =
                assegnaIndice(dato, nome(Opzione::dato), "minuti", "lambda", richiesta.dato)) {
            return *errore;
        }
    }
    if (opzioneScelta->count() > 0) {
        if (auto errore = assegnaIndice(scelta, nome(Opzione::scelta), "maggiori", "minori",
                                        richiesta.scelta)) {
            return *errore;
        }
    }
    // The count check above guarantees these three elements, and `valori` is not read again after
    // the moves.
    richiesta.arrivi = std::move(valori[0]);
    richiesta.probabilita = std::move(valori[1]);
    richiesta.numero = std::move(valori[2]);
    return invocazione;
}

// Gives the position of the first value, or nothing if there is none. The words must come without
// the program's name, which would itself be taken for a value. For "--dato 1 6 30 2" the scan
// skips positions 0 and 1 and returns 2.
std::optional<std::size_t> PostoPrimoValore(const std::vector<std::string>& parole) {
    for (std::size_t i = 0; i < parole.size(); ++i) {
        const std::string& parola = parole[i];
        if (parola == "--") {
            // After the separator even a word with a leading minus is a value: "-- -3 30 2" gives
            // 1. A separator in last place has no value after it.
            return i + 1 < parole.size() ? std::optional<std::size_t>(i + 1) : std::nullopt;
        }
        // Only the bare name uses up the next word. "--dato=1" carries its own value and is passed
        // over below like any other option.
        if (parola == NomeOpzione(Opzione::dato) || parola == NomeOpzione(Opzione::scelta)) {
            ++i;
        } else if (parola.size() < 2 || parola.front() != '-') {
            // An empty word and a lone "-" count as values. The length is tested first because
            // front() may not be called on an empty string.
            return i;
        }
    }
    return std::nullopt;
}

std::string TestoErroreUso(const ErroreUso& errore) {
    return "vantrelo-calc: " + errore.motivo + "\n" + std::string(riassuntoUso) +
           "Per l'aiuto: vantrelo-calc --help\n";
}

std::string TestoVersione() {
    // The literals are joined at compile time, so the macro has to expand to a string literal.
    return "vantrelo-calc " VANTRELO_VERSIONE "\n";
}

std::string TestoAiuto() {
    // The raw text opens with a newline, which leaves a blank line under the usage summary. It
    // ends at the first closing parenthesis followed directly by a double quote, so that pair
    // cannot appear in the help. The defaults it names are not derived from the code and must be
    // kept in step with those of RichiestaCalcolo.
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
  --version         mostra il nome e la versione, come "vantrelo-calc X.Y.Z"
  Un'opzione va data una volta sola; --dato e --scelta vogliono il loro INDICE.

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
  0  calcolo completato, aiuto o versione
  1  errore di conversione o aritmetico; oppure un guasto inatteso o stdout non
     scrivibile, segnalati su stderr (senza oggetto JSON per un guasto inatteso)
  2  opzione non valida o numero di valori sbagliato (uso breve su stderr)
  3  un valore vuoto: "Devi inserire tutti i valori." su stderr, o esito "mancanti"
  Se chi legge stdout lo chiude prima della fine (per esempio con "| head -1"), il
  comando finisce in silenzio per il segnale SIGPIPE, come gli altri comandi: la shell
  riporta lo stato 141. Se SIGPIPE e' ignorato, finisce con lo stato 1 e il messaggio
  "impossibile scrivere su stdout" su stderr.
)";
}

} // namespace vantrelo
