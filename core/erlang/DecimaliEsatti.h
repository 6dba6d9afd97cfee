#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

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

// The decimal a text writes, digit for digit: "8.3", "510", "1.5e-3", "0.14". nullopt for any
// other text (a sign, a unit, a hexadecimal, inf) and for more than 18 significant digits; the
// caller reads the number as it does anyway, and this only gives its exact value.
std::optional<Decimale> LeggiDecimale(std::string_view testo);

// A quantity given as typed decimals multiplied and divided: a traffic from arrivals and a
// duration, 510 an hour times 8.3 min times 60 s a minute over 3600 s an hour, is 70.55 erlangs
// exactly, where the same product in doubles is not. Each decimal >= 0; no divisor is 0.
struct QuozienteDecimali {
    std::vector<Decimale> fattori;  // their product is the numerator (1 when none)
    std::vector<Decimale> divisori; // their product is the denominator (1 when none)
};

// A value given as a double, as the quotient of its shortest decimal over 1: the traffic a
// search compares when no digits were typed.
QuozienteDecimali QuozienteDi(double valore);

// The smallest whole M >= 0 with M · fattore >= soglia, computed exactly on the decimals;
// nullopt when there is none (fattore = 0 with soglia > 0) or when it is beyond int64.
std::optional<std::int64_t> MinimoMultiplo(Decimale fattore, const QuozienteDecimali& soglia);
std::optional<std::int64_t> MinimoMultiplo(Decimale fattore, Decimale soglia);

// soglia - n · fattore, computed exactly on the decimals and rounded once: the excess of a
// traffic as typed over n agents' share, with its digits where the two are close (8501.7 -
// 0.85 · 10001 is 0.85, where 8501.7 - 8500.85 in doubles is 0.8500000000003638). n >= 0.
double EccessoSuMultiplo(const QuozienteDecimali& soglia, Decimale fattore, std::int64_t n);

} // namespace vantrelo
