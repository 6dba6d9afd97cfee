#pragma once

// The Poisson distribution's values by mpmath at 60 digits, written by riferimento-poisson.py
// into RiferimentoPoisson.inc: one table for every test that holds the program to them.

#include <array>
#include <cstdint>

namespace vantrelo::riferimento {

enum class Domanda { termine, cumulata, coda, compresa };

struct Riferimento {
    double media;
    Domanda domanda;
    std::int64_t k;
    std::int64_t k2;
    double valore; // mpmath's, rounded to the nearest double
    bool sottoMinimoNormale;
};

inline constexpr auto riferimenti = std::to_array<Riferimento>({
#include "RiferimentoPoisson.inc"
});

} // namespace vantrelo::riferimento
