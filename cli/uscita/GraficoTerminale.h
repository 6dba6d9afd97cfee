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

// The terminal's width in columns: COLUMNS when it is a number, else what the console says
// of standard output, else 80.
std::size_t LarghezzaTerminale();

} // namespace vantrelo
