#pragma once

#include "erlang/DecimaliEsatti.h"
#include "erlang/ErlangB.h"
#include "erlang/ErlangC.h"
#include "ricerca/PassoRicerca.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vantrelo {

// The inverse questions on Erlang B and Erlang C, answered by searches on the exact values:
// a whole number of lines or agents exactly, a traffic to the last bit of a double (well
// within 1e-9 relative). Each compares on the side that keeps its digits: near 1, 1 - B
// against 1 - B massimo (above 1/2) and 1 - SL against 1 - P (above 0.99), both exact. Where
// the value in doubles is within its error of the target, the lines, the agents and the traffic
// for N agents are decided at 113 bits (ConfrontoEsteso); the traffic for N lines, asked
// thousands of times by a table and for real N too, keeps the decision of the double there. A
// target that no answer can meet is a nullopt, never an exception; the other preconditions are
// the caller's, as for the direct values.

// The steps of a search (PassoRicerca) are the N or the A tried and the value compared there (B,
// the service level or the ASA, as the question says; the ASA of a queue that is not stable
// would be +inf, but no search tries one).

// Erlang B: the smallest whole N with B(N, A) <= bloccoMassimo.
struct LineeNecessarie {
    std::int64_t linee = 0;
    BloccoErlang blocco;             // at linee
    double bloccoPrecedente = 1.0;   // B(linee - 1, A), for linee > 0: above the target
    std::vector<PassoRicerca> passi; // valore: B
};
// traffico >= 0 finite, bloccoMassimo finite. nullopt when bloccoMassimo < 0, or = 0 with
// traffico > 0 (B is then never 0). bloccoMassimo >= 1 gives 0 lines.
std::optional<LineeNecessarie> CercaLineeErlangB(double traffico, double bloccoMassimo);

// Erlang B: the largest A with B(N, A) <= bloccoMassimo, N given (real allowed).
struct TrafficoSostenibile {
    double traffico = 0.0;
    BloccoErlang blocco;             // at that traffic
    std::vector<PassoRicerca> passi; // valore: B
};
// linee >= 0 finite, bloccoMassimo finite. nullopt when there is no largest traffic: for
// N = 0 (B = 1 at any load) and for bloccoMassimo >= 1 (every load meets it).
// bloccoMassimo <= 0 gives A = 0, and so does a largest A below the least positive double
// (N a small fraction of a line, or B massimo far below N's power of the least double).
std::optional<TrafficoSostenibile> CercaTrafficoErlangB(double linee, double bloccoMassimo);
// The same traffic alone, without the steps and B's terms: for a table of many searches.
std::optional<double> TrafficoMassimoErlangB(double linee, double bloccoMassimo);
// A column of that table: TrafficoMassimoErlangB(N, bloccoMassimo) for N = lineeDa..lineeA,
// each cell the very double the single search gives, found from its neighbours' answers in a
// few steps instead of a whole search (a cell near ten million lines costs two or three values
// of B, not thirty). 1 <= lineeDa; empty for lineeA < lineeDa; nullopt for bloccoMassimo >= 1.
std::optional<std::vector<double>> ColonnaTrafficoErlangB(std::int64_t lineeDa, std::int64_t lineeA,
                                                          double bloccoMassimo);

// What Erlang C is asked to meet.
enum class TipoObiettivo {
    livelloServizio, // SL(soglia) >= livello
    attesaMedia,     // ASA <= soglia
};
struct ObiettivoAttesa {
    TipoObiettivo tipo = TipoObiettivo::livelloServizio;
    double livello = 0.0;     // the share answered within soglia, in [0, 1] (livelloServizio)
    double soglia = 0.0;      // T in seconds, >= 0
    double durataMedia = 0.0; // AHT in seconds, > 0
    // Also A / N <= occupazioneMassima, in (0, 1], compared on the decimals as written (85 %
    // of 20 agents carry 17 erlangs): the occupancy's, and A's as the caller gives them. Used by
    // CercaAgentiErlangC only.
    std::optional<double> occupazioneMassima;
};

// Erlang C: the smallest whole N > A meeting the target (and the occupancy, if given).
struct AgentiNecessari {
    std::int64_t agenti = 0;
    AttesaErlang attesa;           // at agenti
    LivelloServizio livello;       // SL(soglia) at agenti
    TempiAttesa tempi;             // ASA and the wait of the delayed calls at agenti
    std::int64_t perObiettivo = 0; // the smallest N > A meeting the target alone
    std::int64_t perOccupazione =
        0; // the smallest N > A meeting the occupancy alone (0: none given)
    std::vector<PassoRicerca> passi; // valore: SL or ASA, for the target's search
};
// traffico >= 0 finite. nullopt when the target cannot be met with traffico > 0: SL >= 1
// (some call always waits), ASA <= 0 (the mean wait is never 0), or an occupancy <= 0.
// The occupancy compares A as the decimal DecimaleBreve(traffico), the number typed as
// --traffico.
std::optional<AgentiNecessari> CercaAgentiErlangC(double traffico,
                                                  const ObiettivoAttesa& obiettivo);
// The same with A for the occupancy as it was typed, where it comes from arrivals and a
// duration: 510 an hour for 8.3 min is {{510, 8.3, 60}, {3600}}, 70.55 erlangs exactly, while
// `traffico`, its double, serves the rest. trafficoDigitato's value is `traffico` to its
// rounding.
std::optional<AgentiNecessari> CercaAgentiErlangC(double traffico, const ObiettivoAttesa& obiettivo,
                                                  const QuozienteDecimali& trafficoDigitato);

// Erlang C: the largest A that N agents carry meeting the target (the occupancy is not used).
struct TrafficoServito {
    double traffico = 0.0;
    AttesaErlang attesa;             // at that traffic
    LivelloServizio livello;         // SL(soglia) there
    TempiAttesa tempi;               // ASA there
    std::vector<PassoRicerca> passi; // valore: SL or ASA
};
// agenti >= 1. nullopt when only A = 0 meets the target: SL >= 1 or ASA <= 0.
std::optional<TrafficoServito> CercaTrafficoErlangC(std::int64_t agenti,
                                                    const ObiettivoAttesa& obiettivo);

} // namespace vantrelo
