#pragma once

#include "erlang/DecimaliEsatti.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace vantrelo {

// The question a plan asks of each interval, whatever the queue's model: Erlang C now, and
// any other (callers who hang up) as one more class of this interface. The plan does the rest
// alike for every model: the intervals without calls, the staff after shrinkage, the totals.

// One interval with calls, as the model sees it.
struct DomandaIntervallo {
    double chiamate = 0.0;          // > 0
    double durataMedia = 0.0;       // AHT in seconds, > 0
    std::optional<double> pazienza; // the callers' mean patience in seconds, for a model of
                                    // abandonment
    double traffico = 0.0;          // A = chiamate AHT / the interval's length, > 0
    // A as the planner typed it, for the comparisons its double would round wrongly (the
    // occupancy): calls times the handling time over the length, each as written.
    std::optional<QuozienteDecimali> trafficoDigitato;
};

// What the model finds for it: the fewest agents meeting the plan's targets, and the measures
// there that the plan reports and weighs.
struct RispostaIntervallo {
    std::int64_t operatori = 0;            // >= 1
    std::optional<double> livelloServizio; // when the targets name a service level
    double attesaMedia = 0.0;              // ASA in seconds, over the answered calls
    double occupazione = 0.0;              // in [0, 1]
    std::optional<double> abbandono;       // the share of calls that hang up, for such a model
    // The share of calls answered (1 - abandonment): the weight of the ASA in the totals.
    double quotaRisposte = 1.0;
};

class ModelloIntervallo {
public:
    ModelloIntervallo() = default;
    ModelloIntervallo(const ModelloIntervallo&) = default;
    ModelloIntervallo& operator=(const ModelloIntervallo&) = default;
    virtual ~ModelloIntervallo() = default;

    // The model's name as the answer writes it: "erlang-c".
    virtual std::string_view nome() const = 0;
    // nullopt when no number of agents meets the targets, as for the core's searches.
    virtual std::optional<RispostaIntervallo> rispondi(const DomandaIntervallo& domanda) const = 0;
    // The day's service level weighted by the answered calls rather than by all calls.
    virtual bool livelloSuRisposte() const { return false; }
};

// A model's search on the interval's traffic: on the traffic as typed where it is known, else
// on its double, as the one-interval subcommands ask it. `cerca(traffico, digitato)` takes
// the typed quotient or nullptr.
template <typename Cerca>
auto CercaSulTraffico(const DomandaIntervallo& domanda, const Cerca& cerca) {
    return domanda.trafficoDigitato ? cerca(domanda.traffico, &*domanda.trafficoDigitato)
                                    : cerca(domanda.traffico, nullptr);
}

} // namespace vantrelo
