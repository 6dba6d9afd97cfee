#pragma once

#include "poisson/BarrePoisson.h"
#include "uscita/grafici/GraficoSvg.h"

#include <string>
#include <vector>

namespace vantrelo {

// The widths a chart in the terminal keeps to, whatever the terminal says: narrower, the
// rows would hold no bar; wider, a line would be too long to read across.
inline constexpr std::size_t colonneMinimeGrafico = 30;
inline constexpr std::size_t colonneMassimeGrafico = 160;

// The chart as lines of text, one bar a line: the event's part in full blocks (with eighths
// at its end), the rest in light shade. Every line is at most `colonne` characters wide,
// `colonne` taken within [colonneMinimeGrafico, colonneMassimeGrafico]: the title, the legend
// and the header are wrapped between words, each row keeps its value and its "%".
std::vector<std::string> GraficoTerminale(const std::vector<Barra>& barre,
                                          const DidascaliaGrafico& didascalia, std::size_t colonne);

} // namespace vantrelo
