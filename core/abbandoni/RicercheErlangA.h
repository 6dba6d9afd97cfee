#pragma once

#include "abbandoni/ErlangA.h"
#include "erlang/DecimaliEsatti.h"
#include "ricerca/PassoRicerca.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vantrelo {

// The inverse questions on Erlang A: the smallest whole number of agents meeting a set of
// targets, and the largest traffic N agents carry meeting them. Every measure is monotone in
// N and in A (a test shows it on wide grids), so the answer for all the targets is the
// largest (agents) or the smallest (traffic) of the answers for each alone, and each of those
// is a search on the measures: the whole N, the traffic to the last bit of a double. A
// decision at a target is taken on the side that keeps its digits: a share near 1 is compared
// as 1 - share against 1 - target. The measures hold about 14 digits (ErlangA.h); a target
// within that of a measure at a whole N is decided by the double, not at more bits as Erlang
// B and C are (ConfrontoEsteso).

// A service level to reach: at least `quota` of the calls answered within `soglia`.
struct LivelloRichiesto {
    double quota = 0.0;  // P, in [0, 1]
    double soglia = 0.0; // T in seconds, >= 0
    // Over the answered calls only, instead of all offered calls (then hanging up meets it:
    // the caller is expected to bound the abandonment too).
    bool suRisposte = false;
};

// Every target given must hold; at least one is given.
struct ObiettiviErlangA {
    double durataMedia = 0.0; // AHT in seconds, > 0
    double pazienza = 0.0;    // mean patience in seconds, > 0
    std::optional<LivelloRichiesto> livello;
    std::optional<double> asaMassima;       // the answered calls' mean wait <= T seconds
    std::optional<double> abbandonoMassimo; // P(Ab) <= X, X in (0, 1)
    // A (1 - P(Ab)) / N <= X, X in (0, 1]; as in Erlang C, compared on the decimals as written
    // where the carried traffic is the whole traffic (85 % of 20 agents carry 17 erlangs).
    std::optional<double> occupazioneMassima;
};

enum class TipoObiettivoA {
    livello,     // the service level, over the offered or the answered calls
    asa,         // the answered calls' mean wait
    abbandono,   // P(Ab)
    occupazione, // the agents' occupancy
};

// One target's own search: its answer alone and the steps that found it, each with the
// value compared at the N or the A tried (SL, ASA, P(Ab) or occupancy).
struct RicercaObiettivoA {
    TipoObiettivoA tipo = TipoObiettivoA::livello;
    double risposta = 0.0; // the N (whole) or the A for this target alone
    // Traffic only: the target still holds at trafficoMassimoErlangA, so bounds nothing
    // within the inputs' limit (risposta is then that limit).
    bool oltreLimite = false;
    std::vector<PassoRicerca> passi;
};

// The smallest whole N >= 1 meeting every target.
struct AgentiErlangA {
    std::int64_t agenti = 0;
    MisureErlangA misure; // at agenti, with the service level at T if a level is a target
    // One per target given, in the order livello, asa, abbandono, occupazione.
    std::vector<RicercaObiettivoA> ricerche;
};
// traffico >= 0 finite. nullopt when no target is given, when a target cannot be met with
// traffico > 0 (a level of 1 or more, some call always waiting; an ASA or an abandonment
// <= 0, never 0; an occupancy <= 0), or when no N up to 2^53 meets it.
// The occupancy compares A as the decimal DecimaleBreve(traffico), the number typed as
// --traffico.
std::optional<AgentiErlangA> CercaAgentiErlangA(double traffico, const ObiettiviErlangA& obiettivi);
// The same with A for the occupancy as it was typed, where it comes from arrivals and a
// duration (510 an hour for 8.3 min is {{510, 8.3, 60}, {3600}}, 70.55 erlangs exactly), as
// CercaAgentiErlangC takes it; `traffico`, its double, serves the rest.
std::optional<AgentiErlangA> CercaAgentiErlangA(double traffico, const ObiettiviErlangA& obiettivi,
                                                const QuozienteDecimali& trafficoDigitato);

// The traffic limit of the inputs: a target still met there bounds nothing.
constexpr double trafficoMassimoErlangA = 1e7;

// The largest A <= trafficoMassimoErlangA that N agents carry meeting every target.
struct TrafficoErlangA {
    double traffico = 0.0;
    // Every target still holds at trafficoMassimoErlangA: no largest traffic within the
    // limit (traffico is then the limit), an answer for the caller to refuse.
    bool oltreLimite = false;
    MisureErlangA misure; // at traffico
    std::vector<RicercaObiettivoA> ricerche;
};
// agenti >= 1. nullopt when no target is given, or when only A = 0 meets a target: a level
// of 1 or more, an ASA, abandonment or occupancy <= 0.
std::optional<TrafficoErlangA> CercaTrafficoErlangA(std::int64_t agenti,
                                                    const ObiettiviErlangA& obiettivi);

} // namespace vantrelo
