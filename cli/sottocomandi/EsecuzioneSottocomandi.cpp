/*
 * Carries a command line whose first word names a subcommand through to its answer and exit
 * status, with the help, error reports and "forse volevi" lines around it. One static table drives
 * it all: lookup, help and trial runs read the same entries. EseguiSottocomando reads the options,
 * calls the entry's function and turns the faults it throws into a report.
 * SuggerimentoSottocomando and suggerimentoDopo first run the corrected line as a trial, so that
 * they do not propose one ending in a usage fault. EseguiSottocomando and
 * RiferisciSottocomandoFuoriPosto dereference the lookup unchecked, so their word must already
 * have passed EUnSottocomando.
 */
#include "sottocomandi/EsecuzioneSottocomandi.h"

#include "comune/Errori.h"
#include "lettura/LetturaOpzioni.h"
#include "lettura/ParolaVicina.h"
#include "sottocomandi/abbandoni/ComandoErlangA.h"
#include "sottocomandi/erlang/AiutoErlang.h"
#include "sottocomandi/erlang/ComandoErlangB.h"
#include "sottocomandi/erlang/ComandoErlangC.h"
#include "sottocomandi/piano/AiutoPiano.h"
#include "sottocomandi/piano/ComandoPiano.h"
#include "sottocomandi/poisson/AiutoPoisson.h"
#include "sottocomandi/poisson/ComandoCapacita.h"
#include "sottocomandi/poisson/ComandoCarico.h"
#include "sottocomandi/poisson/ComandoGrafico.h"
#include "sottocomandi/poisson/ComandoProbabilita.h"
#include "sottocomandi/poisson/ComandoTabella.h"
#include "uscita/ScritturaFile.h"
#include "uscita/StatoUscita.h"
#include "uscita/risposta/DocumentoJson.h"

#include <algorithm>
#include <functional>
#include <sstream>
#include <variant>

namespace vantrelo {
namespace {

// `prova`: run only to learn whether the line is sound, writing no file and reading none.
using Esecuzione = std::function<RispostaSottocomando(
    const OpzioniSottocomando&, std::size_t colonne, std::istream& ingresso, bool prova)>;

// One entry of the table below is all a subcommand needs: the dispatch, the top-level help's
// section and the suggestion for a mistyped name all come from it.
struct Sottocomando {
    std::string_view nome;
    std::string_view riassunto; // one line for vantrelo-calc --help
    std::string_view uso;
    std::string aiuto; // its help from the line after the usage to the end
    Comando comando;   // the options it takes, in righeOpzioni
    Esecuzione esegui;
};

// The width a chart is drawn to when the line is only tried.
constexpr std::size_t colonneProva = 80;

// Built once, at the first call, and const from then on: pointers to its entries, such as those
// trova returns, hold for the rest of the run. The order here is the order of the names in the
// help section and in the list of a failed "help X".
const std::vector<Sottocomando>& sottocomandi() {
    static const std::vector<Sottocomando> elenco{
        {"probabilita", "la probabilita' di un evento (N = K, N < K, K <= N <= K2, ...)",
         usoProbabilita, AiutoProbabilita(), Comando::probabilita,
         [](const OpzioniSottocomando& o, std::size_t, std::istream&, bool) {
             return ComandoProbabilita(o);
         }},
        {"tabella", "P(N = k), P(N <= k) e P(N > k) per ogni k, anche in CSV", usoTabella,
         AiutoTabella(), Comando::tabella,
         [](const OpzioniSottocomando& o, std::size_t, std::istream&, bool) {
             return ComandoTabella(o);
         }},
        {"capacita", "il minimo k (linee, posti) con P(N > k) <= RISCHIO", usoCapacita,
         AiutoCapacita(), Comando::capacita,
         [](const OpzioniSottocomando& o, std::size_t, std::istream&, bool) {
             return ComandoCapacita(o);
         }},
        {"carico", "il massimo traffico che K linee reggono con un RISCHIO", usoCarico,
         AiutoCarico(), Comando::carico,
         [](const OpzioniSottocomando& o, std::size_t, std::istream&, bool) {
             return ComandoCarico(o);
         }},
        {"grafico", "il grafico a barre di P(N = k), in SVG o nel terminale", usoGrafico,
         AiutoGrafico(), Comando::grafico,
         [](const OpzioniSottocomando& o, std::size_t colonne, std::istream&, bool prova) {
             // False on a trial, which must write no file even when the options name one.
             return ComandoGrafico(o, colonne, !prova);
         }},
        {"erlang-b", "le linee per un blocco, o il blocco e il traffico di N linee (Erlang B)",
         usoErlangB, AiutoErlangB(), Comando::erlangB,
         [](const OpzioniSottocomando& o, std::size_t, std::istream&, bool) {
             return ComandoErlangB(o);
         }},
        {"erlang-c", "gli operatori per un livello di servizio, l'attesa, l'ASA (Erlang C)",
         usoErlangC, AiutoErlangC(), Comando::erlangC,
         [](const OpzioniSottocomando& o, std::size_t, std::istream&, bool) {
             return ComandoErlangC(o);
         }},
        {"erlang-a", "con chi riaggancia: gli abbandoni, l'ASA, gli operatori (Erlang A)",
         usoErlangA, AiutoErlangA(), Comando::erlangA,
         [](const OpzioniSottocomando& o, std::size_t, std::istream&, bool) {
             return ComandoErlangA(o);
         }},
        {"piano", "il piano del personale di una giornata di intervalli, da una previsione in CSV",
         usoPiano, AiutoPiano(), Comando::piano,
         [](const OpzioniSottocomando& o, std::size_t colonne, std::istream& ingresso, bool prova) {
             // Its answer comes from its file: a line only tried is judged by its options.
             return prova ? RispostaSottocomando{} : ComandoPiano(o, ingresso, colonne);
         }},
    };
    return elenco;
}

// The views point at the names in the static table, so they outlive the vector that is returned.
std::vector<std::string_view> nomiSottocomandi() {
    std::vector<std::string_view> nomi;
    for (const auto& sottocomando : sottocomandi()) {
        nomi.push_back(sottocomando.nome);
    }
    return nomi;
}

// Exact, case-sensitive match; nullptr when no entry has the name. The pointer is into the static
// table and is not the caller's to free.
const Sottocomando* trova(std::string_view nome) {
    for (const auto& sottocomando : sottocomandi()) {
        if (sottocomando.nome == nome) {
            return &sottocomando;
        }
    }
    return nullptr;
}

std::string aiuto(const Sottocomando& s) {
    return "Uso: " + std::string(s.uso) + "\n" + s.aiuto;
}

// Only `tipo` "uso" gives status uscitaUso; "valore" and "file" give uscitaErrore. With `json` the
// error is an object on `uscita`, where a program reading the answer looks for it, and `errori`
// stays empty. Otherwise the text goes to `errori`, with the usage and the pointer to --help added
// for a usage fault alone, and the suggestion last.
int riferisci(const Sottocomando& s, bool json, const std::string& tipo,
              const std::string& messaggio, std::ostream& uscita, std::ostream& errori,
              const std::optional<std::string>& suggerimento = std::nullopt) {
    const int stato = tipo == "uso" ? uscitaUso : uscitaErrore;
    if (json) {
        DocumentoJson documento = DocumentoErroreSottocomando(s.nome, tipo, messaggio);
        if (suggerimento) {
            documento["errore"]["suggerimento"] = *suggerimento;
        }
        uscita << TestoJson(documento) << '\n' << std::flush;
        return stato;
    }
    errori << "vantrelo-calc " << s.nome << ": " << messaggio << '\n';
    if (stato == uscitaUso) {
        errori << "Uso: " << s.uso << "\nPer l'aiuto: vantrelo-calc " << s.nome << " --help\n";
    }
    if (suggerimento) {
        errori << *suggerimento << '\n';
    }
    errori << std::flush;
    return stato;
}

// One answer on stdout: a chart there and a JSON object would be two.
void rifiutaDueSuStdout(const OpzioniSottocomando& opzioni) {
    // An absent -o compares unequal to "-", so --json alone passes. The throw counts on a caller's
    // try block: EseguiSottocomando reports it, senzaErroreDUso takes it as an unsound line.
    if (opzioni.data(Opzione::json) && opzioni.valore(Opzione::file) == "-") {
        throw ErroreUsoSottocomando("-o - e --json scriverebbero entrambi su stdout: scrivi "
                                    "il grafico in un file, o togli --json");
    }
}

// Whether the line `resto` of `s` gets through without a usage fault: its options read, and
// the subcommand run on them to its answer, writing no file and reading none. A value out of
// range (status 1) is no fault of form.
bool senzaErroreDUso(const Sottocomando& s, const std::vector<std::string>& resto) {
    const auto letto = LeggiOpzioniSottocomando(resto, s.comando);
    if (std::holds_alternative<ErroreUsoSottocomando>(letto)) {
        return false;
    }
    const auto& opzioni = std::get<OpzioniSottocomando>(letto);
    // A request for help is sound whatever else is on the line, because EseguiSottocomando also
    // answers it before running anything.
    if (opzioni.aiuto()) {
        return true;
    }
    try {
        rifiutaDueSuStdout(opzioni);
        // An empty stream takes the place of the real input, so a trial cannot use up what the
        // true run would read. Except for piano, the trial does the subcommand's whole calculation
        // and throws the answer away.
        std::istringstream vuoto;
        s.esegui(opzioni, colonneProva, vuoto, true);
    } catch (const ErroreUsoSottocomando&) {
        // Handlers are tried in order, so the usage fault has to be caught ahead of the general
        // handler, which answers true.
        return false;
    } catch (const std::exception&) {
        return true;
    }
    return true;
}

// A word as a shell reads it back: bare when it can be, else in single quotes.
std::string perLaShell(const std::string& parola) {
    // The ranges are spelled out rather than left to isalnum, so the locale has no say. Bytes with
    // the high bit set, as in the UTF-8 form of "à", count as plain, and the cast keeps the test
    // right where char is signed. An empty word is not plain: bare, it would vanish from the line,
    // so it becomes ''.
    const bool semplice = !parola.empty() && std::all_of(parola.begin(), parola.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               std::string_view("-_.,:/=+%@").find(c) != std::string_view::npos ||
               (static_cast<unsigned char>(c) & 0x80U) != 0;
    });
    if (semplice) {
        return parola;
    }
    std::string citata = "'";
    for (const char c : parola) {
        // Nothing can be escaped inside single quotes, so a quote closes the string, adds an
        // escaped quote and opens it again: l'ora becomes 'l'\''ora'.
        citata += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return citata + "'";
}

// The words with the one mistyped replaced, where it stands once: as itself, or as the value
// of "--opzione=valore".
std::optional<std::vector<std::string>>
conSostituzione(std::vector<std::string> parole,
                const ErroreUsoSottocomando::Sostituzione& sostituzione) {
    // Counts the replacements, because a wrong word standing twice leaves open which one was
    // meant, and one not found leaves nothing to correct; both give nullopt.
    std::size_t trovate = 0;
    for (auto& parola : parole) {
        const auto uguale = parola.find('=');
        if (parola == sostituzione.sbagliata) {
            parola = sostituzione.giusta;
            ++trovate;
        } else if (parola.rfind("--", 0) == 0 && uguale != std::string::npos &&
                   parola.substr(uguale + 1) == sostituzione.sbagliata) {
            // Keeps the option and its equals sign. With "minuit" to be replaced by "minuti",
            // "--dato=minuit" has its '=' at 6, so the first 7 characters stay and the word
            // becomes "--dato=minuti".
            parola = parola.substr(0, uguale + 1) + sostituzione.giusta;
            ++trovate;
        }
    }
    // `parole` is this function's own copy, so the caller's words are untouched and the copy can
    // be moved out.
    return trovate == 1 ? std::optional(std::move(parole)) : std::nullopt;
}

// "vantrelo-calc NOME" and the other words in their order, without the one at `posto`.
std::string rigaCorretta(std::string_view nome, const std::vector<std::string>& parole,
                         std::size_t posto) {
    // For the words --json tabella 6 30 with `posto` 1, the line is "vantrelo-calc tabella --json
    // 6 30". A `posto` equal to the number of words leaves none out, which is how suggerimentoDopo
    // asks for them all.
    std::string riga = "vantrelo-calc ";
    riga += nome;
    for (std::size_t i = 0; i < parole.size(); ++i) {
        if (i != posto) {
            riga += ' ';
            riga += perLaShell(parole[i]);
        }
    }
    return riga;
}

// "forse volevi: vantrelo-calc NOME ...?" for a usage fault of a word mistyped, if the line
// with the word replaced is sound.
std::optional<std::string> suggerimentoDopo(const Sottocomando& s,
                                            const std::vector<std::string>& resto,
                                            const ErroreUsoSottocomando& errore) {
    if (!errore.sostituzione()) {
        return std::nullopt;
    }
    const auto corretto = conSostituzione(resto, *errore.sostituzione());
    // The missing correction is tested first, since the trial dereferences it. A line still at
    // fault for some other reason gets no suggestion, as following it would only lead to the next
    // error.
    if (!corretto || !senzaErroreDUso(s, *corretto)) {
        return std::nullopt;
    }
    // `resto` does not hold the subcommand's name, so there is no word to leave out and the size
    // is passed as the place.
    return "forse volevi: " + rigaCorretta(s.nome, *corretto, corretto->size()) + "?";
}

} // namespace

// This is the check that EseguiSottocomando and RiferisciSottocomandoFuoriPosto rely on before
// they are called.
bool EUnSottocomando(std::string_view parola) {
    return trova(parola) != nullptr;
}

std::optional<std::string> SuggerimentoSottocomando(const std::vector<std::string>& parole,
                                                    std::size_t posto) {
    // `posto` must be a valid index into `parole`; it is not checked.
    const auto vicino = ParolaVicina(parole[posto], nomiSottocomandi());
    if (!vicino) {
        return std::nullopt;
    }
    std::vector<std::string> resto = parole;
    // The trial wants only what follows the name: for tabela 6 30 with `posto` 0 it gets 6 and 30,
    // and runs them as tabella.
    resto.erase(resto.begin() + static_cast<std::ptrdiff_t>(posto));
    // The nearest name was picked from the table's own names, so the lookup finds it.
    if (!senzaErroreDUso(*trova(*vicino), resto)) {
        return std::nullopt;
    }
    return "forse volevi: " + rigaCorretta(*vicino, parole, posto) + "?";
}

// The first word decides between two forms, the help words and the help options, which differ in
// what they do with an unknown name. A nullopt means that nothing has been written, so the caller
// can go on with the line; a status means the line has been dealt with.
std::optional<int> EseguiParoleDiAiuto(const std::vector<std::string>& parole,
                                       const std::string& aiutoGenerale, std::ostream& uscita,
                                       std::ostream& errori) {
    const auto parolaDiAiuto = [](std::string_view parola) {
        return parola == "help" || parola == "aiuto";
    };
    if (parole.empty() || parole.size() > 2) {
        return std::nullopt;
    }
    const bool parola = parolaDiAiuto(parole[0]);
    // A lone --help or -h is not a help word and is left to the caller, like any other single
    // word.
    if (parole.size() == 1) {
        if (!parola) {
            return std::nullopt;
        }
        uscita << aiutoGenerale << std::flush;
        return uscitaRiuscita;
    }
    if (!parola && parole[0] != NomeOpzione(Opzione::aiuto) &&
        parole[0] != NomeOpzione(Opzione::aiutoBreve)) {
        return std::nullopt;
    }
    if (const Sottocomando* s = trova(parole[1])) {
        uscita << aiuto(*s) << std::flush;
        return uscitaRiuscita;
    }
    // "--help X" is the windows' form's, as it always was; "help X" asks for a name.
    if (!parola) {
        return std::nullopt;
    }
    errori << "vantrelo-calc: '" << parole[1] << "' non e' un sottocomando; i sottocomandi sono";
    for (const auto& s : sottocomandi()) {
        // The first entry is known by its address, which works because each call of sottocomandi()
        // returns the same vector; it gets a space, the later ones a comma.
        errori << (&s == &sottocomandi().front() ? " " : ", ") << s.nome;
    }
    errori << '\n';
    if (const auto vicino = ParolaVicina(parole[1], nomiSottocomandi())) {
        // Repeats the help word as typed, so "aiuto tabela" is answered with "aiuto tabella".
        errori << "forse volevi: vantrelo-calc " << parole[0] << ' ' << *vicino << "?\n";
    }
    errori << std::flush;
    return uscitaUso;
}

std::string SezioneSottocomandi() {
    std::size_t larghezza = 0;
    for (const auto& s : sottocomandi()) {
        // The longest name sets the column, so the subtraction below, on unsigned sizes, cannot
        // wrap. With "probabilita" at 11 letters, "tabella" is followed by 11 - 7 + 2 = 6 spaces.
        larghezza = std::max(larghezza, s.nome.size());
    }
    std::string testo = "\nSottocomandi (il nome va per primo; l'aiuto di ciascuno: vantrelo-calc "
                        "NOME --help, o vantrelo-calc help NOME):\n";
    for (const auto& s : sottocomandi()) {
        testo += "  " + std::string(s.nome) + std::string(larghezza - s.nome.size() + 2, ' ') +
                 std::string(s.riassunto) + "\n";
    }
    return testo;
}

int RiferisciSottocomandoFuoriPosto(const std::vector<std::string>& parole, std::size_t posto,
                                    std::ostream& uscita, std::ostream& errori) {
    const Sottocomando& s = *trova(parole[posto]);
    // The whole line is searched for --json, since here the options stand before the name.
    return riferisci(s, ChiedeJson(parole), "uso",
                     "il nome del sottocomando va scritto per primo, prima delle opzioni: " +
                         rigaCorretta(s.nome, parole, posto),
                     uscita, errori);
}

int EseguiSottocomando(const std::vector<std::string>& parole, std::istream& ingresso,
                       std::ostream& uscita, std::ostream& errori, std::size_t colonneTerminale) {
    const Sottocomando& s = *trova(parole.front());
    const std::vector<std::string> resto(parole.begin() + 1, parole.end());
    // Taken from the raw words, because a failed reading leaves no options to ask and its error
    // must still come out in the form requested.
    const bool json = ChiedeJson(resto);
    const auto letto = LeggiOpzioniSottocomando(resto, s.comando);
    if (const auto* errore = std::get_if<ErroreUsoSottocomando>(&letto)) {
        // A fault found while reading the options is reported without a suggestion; only those
        // thrown by the run below go through suggerimentoDopo.
        return riferisci(s, json, "uso", errore->what(), uscita, errori);
    }
    const auto& opzioni = std::get<OpzioniSottocomando>(letto);
    if (opzioni.aiuto()) {
        uscita << aiuto(s) << std::flush;
        return uscitaRiuscita;
    }
    try {
        rifiutaDueSuStdout(opzioni);
        // The answer is complete before its first byte is written, so a fault thrown by the run
        // leaves no half answer ahead of the error.
        const RispostaSottocomando risposta = s.esegui(opzioni, colonneTerminale, ingresso, false);
        // An answer that brings its own writer is written by it alone, ahead of both the JSON
        // document and the lines.
        if (risposta.scrivi) {
            risposta.scrivi(uscita);
        } else if (opzioni.data(Opzione::json)) {
            uscita << TestoJson(risposta.documento) << '\n';
        } else {
            for (const auto& riga : risposta.righe) {
                uscita << riga << '\n';
            }
        }
        uscita << std::flush;
        return uscitaRiuscita;
    } catch (const ErroreUsoSottocomando& errore) {
        // Tries the corrected line before reporting, which may run the subcommand a second time as
        // a trial.
        return riferisci(s, json, "uso", errore.what(), uscita, errori,
                         suggerimentoDopo(s, resto, errore));
    } catch (const ErroreConversione& errore) {
        // A value or file fault has the right form, so it ends with uscitaErrore and no usage
        // text. Exceptions of types not listed here pass on to the caller.
        return riferisci(s, json, "valore", errore.what(), uscita, errori);
    } catch (const ErroreFileSottocomando& errore) {
        return riferisci(s, json, "file", errore.what(), uscita, errori);
    }
}

} // namespace vantrelo
