#pragma once

#include "poisson/BarrePoisson.h"
#include "uscita/GraficoSvg.h"

#include <string>
#include <vector>

namespace vantrelo {

// The chart as lines of text, one bar a line: the event's part in full blocks (with eighths
// at its end), the rest in light shade, each line at most `colonne` characters wide.
std::vector<std::string> GraficoTerminale(const std::vector<Barra>& barre,
                                          const DidascaliaGrafico& didascalia, std::size_t colonne);

} // namespace vantrelo
