#pragma once

#include <cstdint>
#include <optional>

namespace vantrelo {

// Counting questions on values the user typed in decimal: "how many agents, at 30 %
// shrinkage, give 21 at work?" In doubles 21 / (1 - 0.3) is 30.000000000000004 and its ceiling
// 31; read as the decimals they were written as, 21 / 0.7 is 30 exactly.

// cifre · 10^esponente.
struct Decimale {
    std::int64_t cifre = 0;
    int esponente = 0;
};

// The shortest decimal that reads back as `valore` (0.3 for the double nearest 0.3): the text
// the user typed, for any value of up to 15 significant digits. valore finite and >= 0.
Decimale DecimaleBreve(double valore);

// The smallest whole M >= 0 with M · fattore >= soglia, computed exactly on the two decimals;
// nullopt when there is none (fattore = 0 with soglia > 0) or when it is beyond int64.
std::optional<std::int64_t> MinimoMultiplo(Decimale fattore, Decimale soglia);

// soglia - n · fattore, computed exactly on the two decimals and then rounded (within two
// roundings of a double): the excess of a traffic over n agents' share, with its digits where
// the two are close. n >= 0; nullopt when the exact difference is beyond 128 bits.
std::optional<double> EccessoSuMultiplo(Decimale soglia, Decimale fattore, std::int64_t n);

} // namespace vantrelo
