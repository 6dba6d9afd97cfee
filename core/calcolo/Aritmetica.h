#pragma once

#include <cstdint>

namespace vantrelo {

// Double operations that raise ErroreAritmetico instead of producing an infinity or a
// not-a-number from finite operands. Faults are checked explicitly rather than trapped, so
// the drawing code of the windows never runs under traps.
double Somma(double a, double b);
double Sottrazione(double a, double b);
double Prodotto(double a, double b);
double Divisione(double a, double b);

// e^u; exactly 0 below the normal range of the result, an overflow fault above it.
double Esponenziale(double u);

// b^n for a whole n >= 0 passed as a double, by binary exponentiation; 0^0 = 1.
double PotenzaIntera(double base, double esponente);

// Nearest whole number, ties to even; a not-a-number or a value outside the signed 64-bit
// range is an invalid operation.
std::int64_t ArrotondaAIntero64(double valore);

} // namespace vantrelo
