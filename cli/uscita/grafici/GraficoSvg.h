#pragma once

#include "poisson/BarrePoisson.h"

#include <string>
#include <vector>

namespace vantrelo {

// What a chart says besides its bars: its title lines and the name of its event, if any.
struct DidascaliaGrafico {
    std::string titolo;
    std::string sottotitolo;
    std::string evento; // empty: no event, every bar grey
    std::string nota;   // under the subtitle, when the event cannot be seen; empty: none
};

// The design's colours: the red of the windows' title band, and a grey that stays visible
// on the chart's own white background.
inline constexpr const char* rossoDisegno = "#B51716";
inline constexpr const char* grigioBarre = "#9F9F9F";

// A whole SVG document (UTF-8): bars of P(N = k), the event's part of each in red, the
// rest in grey, with Italian axis titles, ticks and a legend, on its own background.
std::string GraficoSvg(const std::vector<Barra>& barre, const DidascaliaGrafico& didascalia);

} // namespace vantrelo
