#pragma once

#include <string>
#include <string_view>

namespace vantrelo {

// The reading and writing of the subcommands of vantrelo-calc: full double precision, the
// point as decimal separator and an optional exponent, whatever the locale.

// An optional sign, digits with an optional point, an optional exponent; nothing else, not
// even blanks. Raises ErroreConversione, naming `nome`, for any other text and for a value
// beyond the doubles (overflow and underflow alike, which would otherwise read as inf or 0).
double LeggiPienaPrecisione(std::string_view testo, std::string_view nome);

// The same, or a percentage: "1%" is 0.01 and "0.07%" the double nearest 0.0007, read by moving
// the decimal point in the text rather than by dividing (which would round twice).
double LeggiPienaPrecisioneOPercento(std::string_view testo, std::string_view nome);

// `cifre` significant digits, as short as they allow ("0.5", "1.2e-30"), never "0.000".
std::string ScriviSignificative(double valore, int cifre = 10);

// The shortest text that reads back as the same double ("1e-09", "0.1").
std::string ScriviEsatto(double valore);

// A probability, or "< 2.2250738585072014e-308" below the smallest normal double, where the
// digits would not be its own. `esatta`: the value is known exactly (no arrivals expected, or
// an event no N can meet), so that a 0 is written "0".
std::string ScriviProbabilita(double probabilita, bool esatta = false);
// "= p", or "< 2.2250738585072014e-308" below the smallest normal double, for a step line.
std::string UgualeProbabilita(double probabilita, bool esatta = false);
// The same in percent, without the sign.
std::string ScriviProbabilitaPercento(double probabilita, bool esatta = false);

} // namespace vantrelo
