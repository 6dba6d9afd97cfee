#pragma once

#include <string>

namespace vantrelo {

// The writing of the subcommands' numbers, to be read back by lettura/LetturaPienaPrecisione.h:
// the point as decimal separator, whatever the locale.

// `cifre` significant digits, as short as they allow ("0.5", "1.2e-30"), never "0.000".
std::string ScriviSignificative(double valore, int cifre = 10);

// The shortest text that reads back as the same double ("1e-09", "0.1").
std::string ScriviEsatto(double valore);

// A probability, or "< 2.2250738585072014e-308" below the smallest normal double, where the
// digits would not be its own; "> 0.9999999999" where ten digits would round it to 1 though it
// is not 1. `esatta`: the value is known exactly (no arrivals expected, or
// an event no N can meet), so that a 0 is written "0".
std::string ScriviProbabilita(double probabilita, bool esatta = false);
// "= p", or the bound alone ("< 2.2250738585072014e-308", "> 0.9999999999"), for a step line.
std::string UgualeProbabilita(double probabilita, bool esatta = false);
// The same in percent, without the sign.
std::string ScriviProbabilitaPercento(double probabilita, bool esatta = false);

// 10 significant digits, or "infinito".
std::string ScriviValore(double valore);

// "180 s": a duration in the steps, always in seconds.
std::string ScriviSecondi(double secondi);

} // namespace vantrelo
