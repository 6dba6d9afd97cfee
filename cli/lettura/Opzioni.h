#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace vantrelo {

// What reads options: the windows' form (vantrelo-calc ARRIVI INTERVALLO NUMERO) and each
// subcommand.
enum class Comando : std::uint8_t {
    forma,
    probabilita,
    tabella,
    capacita,
    carico,
    grafico,
    erlangB,
    erlangC,
    piano,
    erlangA,
};

// The commands that take an option.
class Comandi {
public:
    constexpr Comandi(std::initializer_list<Comando> comandi) {
        for (const Comando comando : comandi) {
            bit_ |= bit(comando);
        }
    }

    [[nodiscard]] constexpr bool contiene(Comando comando) const {
        return (bit_ & bit(comando)) != 0;
    }

private:
    static constexpr std::uint16_t bit(Comando comando) {
        return static_cast<std::uint16_t>(1U << static_cast<unsigned>(comando));
    }

    std::uint16_t bit_ = 0;
};

// What an option's value is, as its reader takes it; nessuno for a flag.
enum class TipoValore : std::uint8_t {
    nessuno,
    parola,      // one of a few words (--dato minuti|lambda), or the form's INDICE
    numero,      // a real, at full precision
    intero,      // a whole number
    probabilita, // in (0, 1), or in percent
    frazione,    // a share, or in percent
    durata,      // with its unit: 180s, 3min, 0.05h
    livello,     // P/T
    elenco,      // probabilities separated by commas
    file,        // a path, or - for stdout
};

// Every option of vantrelo-calc, one identifier each. Its row in righeOpzioni, below and in
// this order, gives the rest; code names an option only by this identifier, so that a slip
// does not compile.
enum class Opzione : std::uint8_t {
    json,
    dato,
    aiuto,
    aiutoBreve,
    media,
    da,
    a,
    traffico,
    arrivi,
    durataMedia,
    linee,
    blocco,
    tabella,
    lineeDa,
    lineeA,
    blocchi,
    csv,
    virgola,
    file,
    terminale,
    operatori,
    soglia,
    livello,
    asa,
    occupazioneMax,
    riduzione,
    scelta,
    versione,
    intervallo,
    grafico,
    pazienza,
    livelloSu,
    abbandonoMax,
};

struct RigaOpzione {
    Opzione opzione;
    std::string_view nome; // as it is typed
    TipoValore valore;
    Comandi comandi;              // those that take it
    std::string_view spiegazione; // what its value is, for the message of a missing one
};

inline constexpr Comandi tuttiIComandi{
    Comando::forma,   Comando::probabilita, Comando::tabella, Comando::capacita, Comando::carico,
    Comando::grafico, Comando::erlangB,     Comando::erlangC, Comando::erlangA,  Comando::piano};
// piano reads its arrivals from a file: --dato has nothing to say to it.
inline constexpr Comandi comandiConDato{Comando::forma,    Comando::probabilita, Comando::tabella,
                                        Comando::capacita, Comando::carico,      Comando::grafico,
                                        Comando::erlangB,  Comando::erlangC,     Comando::erlangA};
inline constexpr Comandi comandiErlang{Comando::erlangB, Comando::erlangC, Comando::erlangA};
// The commands with a queue: erlang-c, whose callers wait, and erlang-a, whose callers hang up.
inline constexpr Comandi comandiCoda{Comando::erlangC, Comando::erlangA};
// The queue's targets, which piano asks of each interval too.
inline constexpr Comandi comandiObiettivo{Comando::erlangC, Comando::erlangA, Comando::piano};

// In this order the options a subcommand takes are listed, as its usage names them.
inline constexpr auto righeOpzioni = std::to_array<RigaOpzione>({
    {Opzione::json, "--json", TipoValore::nessuno, tuttiIComandi, {}},
    {Opzione::dato, "--dato", TipoValore::parola, comandiConDato, "minuti o lambda"},
    {Opzione::aiuto, "--help", TipoValore::nessuno, tuttiIComandi, {}},
    {Opzione::aiutoBreve, "-h", TipoValore::nessuno, tuttiIComandi, {}},
    {Opzione::media,
     "--media",
     TipoValore::numero,
     {Comando::probabilita, Comando::tabella, Comando::capacita, Comando::grafico},
     "M, gli arrivi attesi nell'intervallo"},
    {Opzione::da, "--da", TipoValore::intero, {Comando::tabella}, "A, il primo k"},
    {Opzione::a, "--a", TipoValore::intero, {Comando::tabella}, "B, l'ultimo k"},
    {Opzione::traffico, "--traffico", TipoValore::numero, comandiErlang,
     "A, il traffico offerto in Erlang"},
    {Opzione::arrivi, "--arrivi", TipoValore::numero, comandiErlang, "ARRIVI, come dice --dato"},
    {Opzione::durataMedia,
     "--durata-media",
     TipoValore::durata,
     {Comando::erlangB, Comando::erlangC, Comando::erlangA, Comando::piano},
     "una durata con l'unita', per esempio 180s"},
    {Opzione::linee, "--linee", TipoValore::numero, {Comando::erlangB}, "N, le linee"},
    {Opzione::blocco,
     "--blocco",
     TipoValore::probabilita,
     {Comando::erlangB},
     "B, una probabilita' (0.01 o 1%)"},
    {Opzione::tabella, "--tabella", TipoValore::nessuno, {Comando::erlangB}, {}},
    {Opzione::lineeDa,
     "--linee-da",
     TipoValore::intero,
     {Comando::erlangB},
     "la prima riga della tabella"},
    {Opzione::lineeA,
     "--linee-a",
     TipoValore::intero,
     {Comando::erlangB},
     "l'ultima riga della tabella"},
    {Opzione::blocchi,
     "--blocchi",
     TipoValore::elenco,
     {Comando::erlangB},
     "i livelli di blocco, separati da virgole"},
    {Opzione::csv,
     "--csv",
     TipoValore::nessuno,
     {Comando::tabella, Comando::erlangB, Comando::piano},
     {}},
    {Opzione::virgola,
     "--virgola",
     TipoValore::nessuno,
     {Comando::tabella, Comando::erlangB, Comando::piano},
     {}},
    {Opzione::file,
     "-o",
     TipoValore::file,
     {Comando::grafico, Comando::piano},
     "FILE.svg, o - per stdout"},
    {Opzione::terminale,
     "--terminale",
     TipoValore::nessuno,
     {Comando::grafico, Comando::piano},
     {}},
    {Opzione::operatori, "--operatori", TipoValore::intero, comandiCoda, "N, gli operatori"},
    {Opzione::soglia, "--soglia", TipoValore::durata, comandiObiettivo,
     "T, una durata con l'unita', per esempio 20s"},
    {Opzione::livello, "--livello", TipoValore::livello, comandiObiettivo,
     "P/T, per esempio 80/20"},
    {Opzione::asa, "--asa", TipoValore::durata, comandiObiettivo,
     "una durata con l'unita', per esempio 30s"},
    {Opzione::occupazioneMax, "--occupazione-max", TipoValore::frazione, comandiObiettivo,
     "X, in (0, 1] o in percento"},
    {Opzione::riduzione, "--riduzione", TipoValore::frazione, comandiObiettivo,
     "S, in [0, 1) o in percento"},
    {Opzione::scelta, "--scelta", TipoValore::parola, {Comando::forma}, {}},
    {Opzione::versione, "--version", TipoValore::nessuno, {Comando::forma}, {}},
    {Opzione::intervallo,
     "--intervallo",
     TipoValore::durata,
     {Comando::piano},
     "una durata con l'unita', per esempio 15min"},
    {Opzione::grafico, "--grafico", TipoValore::file, {Comando::piano}, "FILE.svg"},
    {Opzione::pazienza,
     "--pazienza",
     TipoValore::durata,
     {Comando::erlangA, Comando::piano},
     "la pazienza media con l'unita', per esempio 60s"},
    {Opzione::livelloSu,
     "--livello-su",
     TipoValore::parola,
     {Comando::erlangA, Comando::piano},
     "offerte o risposte"},
    {Opzione::abbandonoMax,
     "--abbandono-max",
     TipoValore::probabilita,
     {Comando::erlangA, Comando::piano},
     "X, una frazione in (0, 1) o in percento"},
});

inline constexpr std::size_t numeroOpzioni = righeOpzioni.size();

static_assert(
    [] {
        for (std::size_t i = 0; i < numeroOpzioni; ++i) {
            if (static_cast<std::size_t>(righeOpzioni[i].opzione) != i) {
                return false;
            }
        }
        return true;
    }(),
    "righeOpzioni va nell'ordine di enum class Opzione");

constexpr const RigaOpzione& RigaDi(Opzione opzione) {
    return righeOpzioni[static_cast<std::size_t>(opzione)];
}

// "--durata-media": how the option is typed, and how messages name it.
constexpr std::string_view NomeOpzione(Opzione opzione) {
    return RigaDi(opzione).nome;
}

} // namespace vantrelo
