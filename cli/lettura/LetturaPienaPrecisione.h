#pragma once

#include <string_view>

namespace vantrelo {

// The reading of the subcommands' numbers: full double precision, the point as decimal
// separator and an optional exponent, whatever the locale. Written back by
// uscita/ScritturaPienaPrecisione.h.

// An optional sign, digits with an optional point, an optional exponent; nothing else, not
// even blanks. Raises ErroreConversione, naming `nome`, for any other text and for a value
// beyond the doubles (overflow and underflow alike, which would otherwise read as inf or 0).
double LeggiPienaPrecisione(std::string_view testo, std::string_view nome);

// The same, or a percentage: "1%" is 0.01 and "0.07%" the double nearest 0.0007, read by moving
// the decimal point in the text rather than by dividing (which would round twice).
double LeggiPienaPrecisioneOPercento(std::string_view testo, std::string_view nome);

} // namespace vantrelo
