// vantrelo-calc's subcommands as a whole, through EseguiSottocomando as main calls it: whatever
// the words, only the statuses 0, 1 and 2; with --json exactly one JSON object on one line of
// stdout, the answer's or the error's, and nothing on stderr, an answer's first keys "esito",
// "sottocomando", "grandezze" and "passaggi" in this order, an error's "esito", "sottocomando"
// and "errore" alone; without it no stdout for an error, whose message goes to stderr; no
// probability outside [0, 1], no -0, and "sotto_minimo_normale" true exactly when a probability
// beside it is below the smallest normal double (or 0 without being exact), never when no
// arrivals are expected (m = 0).
// The help, asked for with --help or -h, is text whatever else the words ask (--json too).
//
// Input: lines, each a word of the command line (a last newline only ends the last word).
//   - An optional first line COLUMNS=VALUE: the terminal's width, read as from the environment
//     (80 when it is not a number above 0).
//   - The subcommand: its name, or a single byte below the number of names in `nomi`, which
//     picks one of them.
//   - The words after it.
// An input with a NUL byte is left out, as no command line can hold one.

#include "Verifica.h"
#include "calcolo/ImpostazioniFormato.h"
#include "comune/Errori.h"
#include "lettura/LetturaNumero.h"
#include "lettura/LetturaOpzioni.h"
#include "lettura/Opzioni.h"
#include "poisson/DistribuzionePoisson.h"
#include "poisson/TabellaPoisson.h"
#include "sottocomandi/EsecuzioneSottocomandi.h"
#include "sottocomandi/poisson/LetturaValori.h"
#include "uscita/ScritturaPienaPrecisione.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

using namespace vantrelo;
using namespace vantrelo::fuzz;

namespace {

// The subcommands to try, in one place. A name the program does not know yet is skipped, so
// that a new subcommand is fuzzed as soon as it is listed here and in the program.
constexpr auto nomi =
    std::to_array<std::string_view>({"probabilita", "tabella", "capacita", "carico", "grafico",
                                     "erlang-b", "erlang-c", "erlang-a"});

// The keys whose numbers are probabilities, wherever they sit in the answer; not erlang-c's
// "occupazione", above 1 for a queue that is not stable.
constexpr auto chiaviProbabilita = std::to_array<std::string_view>(
    {"p", "p_evento", "cumulata", "coda", "probabilita", "blocco", "attesa", "livello_servizio",
     "rischio", "minimo_normale", "blocco_massimo", "blocchi", "livello_obiettivo", "abbandono",
     "livello_servizio_risposte", "abbandono_max"});
// Those among them that repeat what was asked, or a constant, rather than a computed value.
constexpr auto chiaviDate =
    std::to_array<std::string_view>({"rischio", "minimo_normale", "blocco_massimo", "blocchi",
                                     "livello_obiettivo", "abbandono_max"});

// Bounds on what one input may ask for, so that libFuzzer's -timeout catches only real hangs.
// A table of up to 10'000'000 rows is a legitimate answer, but takes seconds under the
// sanitizers and teaches nothing a short one does not: the rows are alike.
constexpr std::int64_t righeMassime = 20'000;
// The chart takes any width into [colonneMinimeGrafico, colonneMassimeGrafico], 30 to 160:
// wider asks nothing new. The edges worth reaching are 1, 29-30 and 160-161, all below this.
constexpr std::size_t colonneMassime = 1'000;

using Json = nlohmann::ordered_json;

struct ComandoProvato {
    std::vector<std::string> parole; // the subcommand's name first
    std::size_t colonne = 80;
};

std::vector<std::string> righe(std::string_view testo) {
    std::vector<std::string> parole;
    while (!testo.empty()) {
        const auto fine = testo.find('\n');
        parole.emplace_back(testo.substr(0, fine));
        testo.remove_prefix(fine == std::string_view::npos ? testo.size() : fine + 1);
    }
    return parole;
}

std::optional<ComandoProvato> comandoDa(std::string_view testo) {
    // The words of a command line are C strings: none holds a NUL.
    if (testo.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    ComandoProvato comando;
    comando.parole = righe(testo);
    auto& parole = comando.parole;
    constexpr std::string_view colonne = "COLUMNS=";
    if (!parole.empty() && parole.front().starts_with(colonne)) {
        const std::string_view valore = std::string_view(parole.front()).substr(colonne.size());
        std::size_t letto = 0;
        const auto [fine, errore] =
            std::from_chars(valore.data(), valore.data() + valore.size(), letto);
        if (errore == std::errc{} && fine == valore.data() + valore.size() && letto > 0) {
            comando.colonne = letto;
        }
        parole.erase(parole.begin());
    }
    if (parole.empty()) {
        return std::nullopt;
    }
    if (parole.front().size() == 1 && static_cast<unsigned char>(parole.front()[0]) < nomi.size()) {
        parole.front() = nomi[static_cast<unsigned char>(parole.front()[0])];
    }
    if (!EUnSottocomando(parole.front())) {
        return std::nullopt;
    }
    return comando;
}

// A table whose rows would take long to write; see righeMassime. The program's own reading
// gives the bounds: this only decides which inputs to leave out, it checks nothing.
bool tabellaLunga(const std::vector<std::string>& parole) {
    if (parole.front() != "tabella") {
        return false;
    }
    const auto letto =
        LeggiOpzioniSottocomando({parole.begin() + 1, parole.end()}, Comando::tabella);
    const auto* opzioni = std::get_if<OpzioniSottocomando>(&letto);
    if (opzioni == nullptr || opzioni->valori.size() != (opzioni->data(Opzione::media) ? 0 : 2)) {
        return false;
    }
    try {
        const DistribuzionePoisson d(GrandezzeDi(*opzioni).media);
        const std::int64_t massimo = DistribuzionePoisson::massimoK - 1;
        const auto& primo = opzioni->valore(Opzione::da);
        const auto& ultimo = opzioni->valore(Opzione::a);
        const std::int64_t da =
            primo ? LeggiNumeroArrivi(*primo, "--da", massimo) : InizioTabellaPredefinito(d);
        const std::int64_t a = ultimo ? LeggiNumeroArrivi(*ultimo, "--a", massimo)
                                      : std::max(da, FineTabellaPredefinita(d));
        return a - da >= righeMassime;
    } catch (const ErroreConversione&) {
        return false;
    } catch (const ErroreUsoSottocomando&) {
        return false;
    }
}

std::filesystem::path& cartella() {
    static std::filesystem::path percorso;
    return percorso;
}

// Files: -o writes where it is told, so each file named after it is put in a directory of the
// run's own, emptied after each input; a word that could lead out of it leaves the input out.
// The directory is not made the current one: libFuzzer's own paths may be relative.
bool nellaCartella(std::vector<std::string>& parole) {
    if (std::any_of(parole.begin(), parole.end(), [](const std::string& parola) {
            return parola.find("..") != std::string::npos;
        })) {
        return false;
    }
    const std::string dentro = cartella().string() + "/";
    for (std::size_t i = 1; i < parole.size(); ++i) {
        if (parole[i] == "-o" && i + 1 < parole.size()) {
            ++i;
            if (parole[i] != "-") {
                parole[i] = dentro + parole[i];
            }
        } else if (parole[i].starts_with("-o=") && parole[i] != "-o=-") {
            parole[i] = "-o=" + dentro + parole[i].substr(3);
        }
    }
    return true;
}

void svuotaCartella() {
    for (const auto& voce : std::filesystem::directory_iterator(cartella())) {
        std::filesystem::remove_all(voce.path());
    }
}

// Whether --json is asked for as an option before "--", for an error: the program looks for
// it before reading the options.
bool jsonTraLeParole(const std::vector<std::string>& parole) {
    for (std::size_t i = 1; i < parole.size() && parole[i] != "--"; ++i) {
        if (parole[i] == "--json") {
            return true;
        }
    }
    return false;
}

// The same for an answer, once every option has been read: an option's value is not one. The
// options that take a value are those of the program's own table, so that a new one counts.
bool jsonTraLeOpzioni(const std::vector<std::string>& parole) {
    const auto conValore = [](const std::string& parola) {
        return std::any_of(righeOpzioni.begin(), righeOpzioni.end(), [&](const RigaOpzione& riga) {
            return riga.valore != TipoValore::nessuno && riga.nome == parola;
        });
    };
    for (std::size_t i = 1; i < parole.size() && parole[i] != "--"; ++i) {
        if (parole[i] == "--json") {
            return true;
        }
        if (conValore(parole[i])) {
            ++i;
        }
    }
    return false;
}

struct Esecuzione {
    int stato = 0;
    std::string uscita;
    std::string errori;
};

class Controllo {
public:
    Controllo(const ComandoProvato& comando, const Esecuzione& esecuzione)
        : comando_(comando), stato_(esecuzione.stato), uscita_(esecuzione.uscita),
          errori_(esecuzione.errori) {}

    template <typename Descrizione> void verifica(bool condizione, Descrizione&& difetto) const {
        fuzz::Verifica(condizione, [&] { return descrizione() + "\n  " + difetto(); });
    }

    // Returns the error's message, if it is one.
    std::optional<std::string> verificaJson() const {
        verifica(!uscita_.empty() && uscita_.find('\n') == uscita_.size() - 1,
                 [] { return "con --json serve una riga sola su stdout"; });
        verifica(errori_.empty(), [] { return "con --json stderr deve restare vuoto"; });
        Json documento;
        try {
            documento = Json::parse(uscita_);
        } catch (const Json::exception& errore) {
            verifica(false, [&] { return std::string("JSON non valido: ") + errore.what(); });
        }
        // Every answer begins with the same four keys, in order, and an error has its three.
        const bool riuscito = stato_ == 0;
        verifica(documento.is_object() && documento.size() >= (riuscito ? 4U : 3U),
                 [] { return "non un oggetto JSON con la busta intera"; });
        const auto esito = documento.items().begin();
        const auto sottocomando = std::next(esito);
        const auto terza = std::next(sottocomando);
        verifica(esito.key() == "esito" && esito.value() == (riuscito ? "risultato" : "errore") &&
                     sottocomando.key() == "sottocomando" &&
                     sottocomando.value() == comando_.parole.front(),
                 [] { return "la busta non comincia con esito e sottocomando giusti"; });
        if (!riuscito) {
            const auto& errore = documento["errore"];
            verifica(terza.key() == "errore", [] { return "la terza chiave non e' errore"; });
            // A usage fault of a word mistyped may add the line it suggests.
            const bool suggerimento =
                errore.is_object() && errore.contains("suggerimento") && stato_ == 2 &&
                errore["suggerimento"].is_string() &&
                errore["suggerimento"].get<std::string>().starts_with(
                    "forse volevi: vantrelo-calc " + comando_.parole.front() + " ");
            verifica(documento.size() == 3 && errore.is_object() &&
                         errore.size() == (suggerimento ? 3U : 2U) && errore.contains("tipo") &&
                         errore.contains("messaggio") &&
                         (stato_ == 2 ? errore["tipo"] == "uso"
                                      : errore["tipo"] == "valore" || errore["tipo"] == "file") &&
                         errore["messaggio"].is_string() && !errore["messaggio"].empty(),
                     [] {
                         return "l'errore non e' {tipo, messaggio[, suggerimento]} secondo lo "
                                "stato";
                     });
            return errore["messaggio"].get<std::string>();
        }
        const auto passaggi = std::next(terza);
        verifica(terza.key() == "grandezze" && terza.value().is_object(),
                 [] { return "la terza chiave non e' l'oggetto grandezze"; });
        verifica(passaggi.key() == "passaggi" && passaggi.value().is_array() &&
                     std::all_of(passaggi.value().begin(), passaggi.value().end(),
                                 [](const Json& riga) { return riga.is_string(); }),
                 [] { return "la quarta chiave non e' passaggi, un elenco di righe"; });
        const auto& grandezze = terza.value();
        const bool mediaNulla = grandezze.is_object() && grandezze.contains("m") &&
                                grandezze["m"].is_number() && grandezze["m"].get<double>() == 0.0;
        visita(documento, false, "", mediaNulla);
        return std::nullopt;
    }

    std::optional<std::string> verificaTesto() const {
        if (stato_ != 0) {
            verifica(uscita_.empty(), [] { return "un errore senza --json scrive su stdout"; });
            const std::string inizio = "vantrelo-calc " + comando_.parole.front() + ": ";
            verifica(errori_.starts_with(inizio) && errori_.ends_with('\n'),
                     [&] { return "stderr non comincia con " + Visibile(inizio); });
            verifica(stato_ != 2 || errori_.find("\nUso: ") != std::string::npos,
                     [] { return "un errore d'uso senza l'uso"; });
            return errori_.substr(inizio.size(), errori_.find('\n') - inizio.size());
        }
        verifica(errori_.empty(), [] { return "una risposta con qualcosa su stderr"; });
        verifica(uscita_.empty() || uscita_.ends_with('\n'),
                 [] { return "stdout non finisce con un a capo"; });
        std::istringstream flusso(uscita_);
        std::string riga;
        char csv = 0; // the CSV table's separator, from its heading on
        while (std::getline(flusso, riga)) {
            verificaRiga(riga, csv);
            for (const std::string_view intestazione : {"k,p,cumulata,coda", "k;p;cumulata;coda"}) {
                if (csv == 0 && riga == intestazione) {
                    csv = intestazione[1];
                }
            }
        }
        return std::nullopt;
    }

    bool aiuto() const {
        return stato_ == 0 && uscita_.starts_with("Uso: vantrelo-calc " + comando_.parole.front());
    }

private:
    static bool eProbabilita(std::string_view chiave) {
        return std::find(chiaviProbabilita.begin(), chiaviProbabilita.end(), chiave) !=
               chiaviProbabilita.end();
    }

    void visita(const Json& valore, bool probabilita, const std::string& dove,
                bool mediaNulla) const {
        if (valore.is_number_float()) {
            const double numero = valore.get<double>();
            verifica(!(numero == 0.0 && std::signbit(numero)),
                     [&] { return "-0 in " + Visibile(dove); });
        }
        if (probabilita) {
            verifica(valore.is_number() || valore.is_array() || valore.is_object(),
                     [&] { return "probabilita' non numerica (NaN?) in " + Visibile(dove); });
            if (valore.is_number()) {
                const double p = valore.get<double>();
                verifica(p >= 0.0 && p <= 1.0,
                         [&] { return "probabilita' fuori da [0, 1] in " + Visibile(dove); });
            }
        }
        if (valore.is_array()) {
            for (std::size_t i = 0; i < valore.size(); ++i) {
                visita(valore[i], probabilita, dove + "[" + std::to_string(i) + "]", mediaNulla);
            }
        }
        if (valore.is_object()) {
            for (const auto& [chiave, figlio] : valore.items()) {
                visita(figlio, eProbabilita(chiave), dove + "." + chiave, mediaNulla);
            }
            verificaSottoMinimo(valore, dove, mediaNulla);
        }
    }

    // The flag covers the probabilities beside it: false allows no value strictly between 0
    // and the smallest normal double (an unflagged 0 is an exact one); true needs one below it.
    void verificaSottoMinimo(const Json& oggetto, const std::string& dove, bool mediaNulla) const {
        if (!oggetto.contains("sotto_minimo_normale")) {
            return;
        }
        const auto& bandiera = oggetto["sotto_minimo_normale"];
        verifica(bandiera.is_boolean(),
                 [&] { return "sotto_minimo_normale non booleano in " + Visibile(dove); });
        bool sotto = false;
        bool minuscola = false;
        for (const auto& [chiave, figlio] : oggetto.items()) {
            if (eProbabilita(chiave) &&
                std::find(chiaviDate.begin(), chiaviDate.end(), chiave) == chiaviDate.end() &&
                figlio.is_number()) {
                const double p = figlio.get<double>();
                sotto = sotto || p < DBL_MIN;
                minuscola = minuscola || (p > 0.0 && p < DBL_MIN);
            }
        }
        verifica(bandiera.get<bool>() ? sotto && !mediaNulla : !minuscola, [&] {
            return "sotto_minimo_normale contraddice le probabilita' in " + Visibile(dove);
        });
    }

    // "P(...)\t= x" and "Probabilita' [%]: x" in the steps, and the values of a CSV table (with
    // --virgola ';' between fields and ',' before the decimals); a comparison may follow the
    // number after a blank.
    void verificaRiga(const std::string& riga, char csv) const {
        const auto numero = [](std::string_view testo) -> std::optional<double> {
            double valore = 0.0;
            const auto [fine, errore] =
                std::from_chars(testo.data(), testo.data() + testo.size(), valore);
            if (errore != std::errc{} || (fine != testo.data() + testo.size() && *fine != ' ')) {
                return std::nullopt;
            }
            return valore;
        };
        const auto dentro = [&](std::string_view testo, double massimo) {
            const auto valore = numero(testo);
            verifica(valore && *valore >= 0.0 && *valore <= massimo && !std::signbit(*valore), [&] {
                return "valore fuori da [0, " + ScriviEsatto(massimo) + "] nella riga " +
                       Visibile(riga);
            });
        };
        const auto uguale = riga.find(")\t= ");
        if (riga.starts_with("P(") && uguale != std::string::npos &&
            riga.find('\t') == uguale + 1) {
            dentro(std::string_view(riga).substr(uguale + 4), 1.0);
        }
        constexpr std::string_view percento = "Probabilita' [%]: ";
        if (riga.starts_with(percento)) {
            const std::string_view valore = std::string_view(riga).substr(percento.size());
            if (!valore.starts_with("< ")) {
                dentro(valore, 100.0);
            }
        }
        if (csv != 0) {
            std::string conPunto = riga;
            if (csv == ';') {
                std::replace(conPunto.begin(), conPunto.end(), ',', '.');
            }
            verifica(std::count(riga.begin(), riga.end(), csv) == 3,
                     [&] { return "riga CSV senza quattro campi: " + Visibile(riga); });
            std::string_view resto = conPunto;
            resto.remove_prefix(resto.find(csv) + 1);
            for (int campo = 0; campo < 3; ++campo) {
                const auto fine = resto.find(csv);
                dentro(resto.substr(0, fine), 1.0);
                resto.remove_prefix(fine == std::string_view::npos ? resto.size() : fine + 1);
            }
        }
    }

    std::string descrizione() const {
        std::string testo = "COLUMNS=" + std::to_string(comando_.colonne) + " vantrelo-calc";
        for (const auto& parola : comando_.parole) {
            testo += " " + Visibile(parola);
        }
        return testo + "\n  stato " + std::to_string(stato_) + ", stdout " + Visibile(uscita_) +
               ", stderr " + Visibile(errori_);
    }

    const ComandoProvato& comando_;
    int stato_;
    const std::string& uscita_;
    const std::string& errori_;
};

void rimuoviCartella() {
    std::error_code errore;
    std::filesystem::remove_all(cartella(), errore);
}

Esecuzione esegui(const ComandoProvato& comando) {
    // Standard input is empty: "-" as a file reads nothing.
    std::istringstream ingresso;
    std::ostringstream uscita;
    std::ostringstream errori;
    const int stato = EseguiSottocomando(comando.parole, ingresso, uscita, errori, comando.colonne);
    // Any exception leaves the target and ends the run as a crash: main would report it as an
    // unexpected error.
    svuotaCartella();
    return {stato, uscita.str(), errori.str()};
}

// Every check of one run; the error's message, if it is one.
std::optional<std::string> verifica(const ComandoProvato& comando, const Esecuzione& esecuzione) {
    const Controllo controllo(comando, esecuzione);
    const int stato = esecuzione.stato;
    controllo.verifica(stato == 0 || stato == 1 || stato == 2,
                       [] { return "stato fuori da 0, 1, 2"; });
    if (controllo.aiuto()) {
        const auto& p = comando.parole;
        controllo.verifica(std::find(p.begin(), p.end(), "--help") != p.end() ||
                               std::find(p.begin(), p.end(), "-h") != p.end(),
                           [] { return "l'aiuto senza --help"; });
        return std::nullopt;
    }
    const bool json =
        stato == 0 ? jsonTraLeOpzioni(comando.parole) : jsonTraLeParole(comando.parole);
    return json ? controllo.verificaJson() : controllo.verificaTesto();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    // As main does.
    ImpostazioniCorrenti().separatoreDecimale = U'.';
    std::string modello = (std::filesystem::temp_directory_path() / "vantrelo-fuzz-XXXXXX");
    if (mkdtemp(modello.data()) == nullptr) {
        Fallisci("impossibile creare la cartella di lavoro in " + modello);
    }
    cartella() = modello;
    std::atexit(rimuoviCartella);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    auto comando = comandoDa(std::string_view(reinterpret_cast<const char*>(dati), dimensione));
    if (!comando || comando->colonne > colonneMassime || !nellaCartella(comando->parole) ||
        tabellaLunga(comando->parole)) {
        return -1;
    }
    const Esecuzione esecuzione = esegui(*comando);
    const auto messaggio = verifica(*comando, esecuzione);
    const auto& parole = comando->parole;
    // "--" may be an option's value, after which --json is still an option.
    if (jsonTraLeParole(parole) || jsonTraLeOpzioni(parole)) {
        return 0;
    }

    // The same words with --json: the same status and, for an error, the same message (where
    // JSON need not turn invalid UTF-8 into U+FFFD).
    ComandoProvato conJson = *comando;
    conJson.parole.insert(conJson.parole.begin() + 1, "--json");
    const Esecuzione inJson = esegui(conJson);
    const auto messaggioJson = verifica(conJson, inJson);
    const bool ascii = !messaggio || std::all_of(messaggio->begin(), messaggio->end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x80;
    });
    // Unless --json cannot go with another option given (--csv, -o -), which the message says.
    const bool incompatibile =
        inJson.stato == 2 && messaggioJson && messaggioJson->find("--json") != std::string::npos;
    Controllo(conJson, inJson)
        .verifica(incompatibile ||
                      (inJson.stato == esecuzione.stato && (!ascii || messaggio == messaggioJson)),
                  [&] {
                      return "senza --json lo stato e' " + std::to_string(esecuzione.stato) +
                             " e il messaggio " + Visibile(messaggio.value_or(""));
                  });
    return 0;
}
