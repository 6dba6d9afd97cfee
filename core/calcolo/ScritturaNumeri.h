#pragma once

#include "calcolo/ImpostazioniFormato.h"
#include "calcolo/ValoreFisso.h"

#include <string>

namespace vantrelo {

// The pattern "#.##0": exactly three decimals, no grouping, no integer digit below 1.
std::string ScriviReale(double valore, const ImpostazioniFormato& impostazioni);

// The shortest text with at most four decimals, without exponent or grouping.
std::string ScriviPercentuale(ValoreFisso valore, const ImpostazioniFormato& impostazioni);

} // namespace vantrelo
