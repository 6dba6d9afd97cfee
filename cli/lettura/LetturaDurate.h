#pragma once

#include <string_view>

namespace vantrelo {

// The longest duration read, in seconds (about 31 years): beyond it no question of traffic
// has a meaning, and the products of durations stay far from overflow.
inline constexpr double durataMassimaSecondi = 1e9;

// A duration with its unit, "180s", "3min" or "0.05h", in seconds. A bare number is refused:
// "3" means seconds to a call centre and minutes to the other subcommands. Raises
// ErroreConversione, naming `nome`, for a bare number, another unit, or a value that is
// negative or beyond durataMassimaSecondi.
double LeggiDurata(std::string_view testo, std::string_view nome);

// A duration as it was typed, for a count on its decimals: the number's text without the unit
// and the unit's seconds, "8.3min" as "8.3" and 60. Only for a text LeggiDurata has read.
struct DurataScritta {
    std::string_view numero;
    double secondiUnita = 1.0;
};
DurataScritta ScomponiDurata(std::string_view testo);

// A service level target "P/T", the call centre's "80/20": P % of the calls answered within
// T seconds. P is a percentage in (0, 100), with or without "%"; T a bare number of seconds
// >= 0, by that convention. ErroreConversione otherwise.
struct ObiettivoLivello {
    double frazione = 0.0; // P / 100
    double secondi = 0.0;  // T
};
ObiettivoLivello LeggiLivelloServizio(std::string_view testo);

} // namespace vantrelo
