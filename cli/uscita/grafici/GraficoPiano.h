#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vantrelo {

// The chart of a staffing plan: the agents of each interval as bars, the scheduled staff
// (with a shrinkage) as lighter bars behind them, and the calls forecast as a line on a
// second axis, over the intervals' starts; closed hours stay as gaps.
struct IntervalloGrafico {
    std::string inizio;   // as the file wrote it
    double secondi = 0.0; // from the first interval's start
    std::int64_t operatori = 0;
    std::optional<std::int64_t> inTurno;
    double chiamate = 0.0;
};

struct DidascaliaPiano {
    std::string titolo;
    std::string sottotitolo;
    double durataIntervallo = 0.0; // in seconds
};

// A whole SVG document (UTF-8), in the style of grafico's.
std::string GraficoPianoSvg(const std::vector<IntervalloGrafico>& intervalli,
                            const DidascaliaPiano& didascalia);

// The same in lines of text within `colonne` (taken within the bounds of grafico
// --terminale): one line an interval, the agents in full blocks, the staff in shift in light
// shade after them, the numbers at the end.
std::vector<std::string> GraficoPianoTerminale(const std::vector<IntervalloGrafico>& intervalli,
                                               const DidascaliaPiano& didascalia,
                                               std::size_t colonne);

} // namespace vantrelo
