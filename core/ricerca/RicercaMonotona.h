#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>

namespace vantrelo {

// The searches behind the inverse questions of poisson, erlang and abbandoni: the first
// integer where a test that is false below it and true from it on turns true. The integers are
// a count, or the bits of positive doubles.

// Positive doubles are ordered as their bit patterns: a bisection on them ends in 64 steps.
inline double DaBit(std::uint64_t bit) {
    return std::bit_cast<double>(bit);
}
inline std::uint64_t InBit(double valore) {
    return std::bit_cast<std::uint64_t>(valore);
}

// A bisection, with falso < vero known (never tried): the test false at falso, true at vero.
template <typename Intero, typename Prova>
Intero PrimoVeroTra(Intero falso, Intero vero, const Prova& prova) {
    while (vero - falso > 1) {
        const Intero mezzo = falso + (vero - falso) / 2;
        if (prova(mezzo)) {
            vero = mezzo;
        } else {
            falso = mezzo;
        }
    }
    return vero;
}

// The same from a start, falso < partenza < vero: steps of passo, 2 passo, 4 passo... from it
// towards the change until the test turns, then the bisection between the last two tried. A
// start next to the answer costs two tests with passo = 1.
template <typename Intero, typename Prova>
Intero PrimoVeroDa(Intero falso, Intero partenza, Intero vero, Intero passo, const Prova& prova) {
    if (prova(partenza)) {
        vero = partenza;
        while (passo < vero - falso) {
            const Intero t = vero - passo;
            if (!prova(t)) {
                falso = t;
                break;
            }
            vero = t;
            passo *= 2;
        }
    } else {
        falso = partenza;
        while (passo < vero - falso) {
            const Intero t = falso + passo;
            if (prova(t)) {
                vero = t;
                break;
            }
            falso = t;
            passo *= 2;
        }
    }
    return PrimoVeroTra(falso, vero, prova);
}

// The largest double in [lo, hi) meeting `prova`, given 0 <= lo < hi, that lo meets it and hi
// does not: the one before the first double that fails it. From a close estimate, the steps
// of PrimoVeroDa cost twice the bits of its error, not 64; from an end of the bracket, a
// bisection.
template <typename Prova>
double UltimoRealeDa(double stima, double lo, double hi, const Prova& prova) {
    const auto fallisce = [&](std::uint64_t bit) { return !prova(DaBit(bit)); };
    const std::uint64_t bitLo = InBit(lo);
    const std::uint64_t bitHi = InBit(hi);
    const std::uint64_t bit = InBit(std::clamp(stima, lo, hi));
    if (bit == bitLo || bit == bitHi) {
        return DaBit(PrimoVeroTra(bitLo, bitHi, fallisce) - 1);
    }
    return DaBit(PrimoVeroDa<std::uint64_t>(bitLo, bit, bitHi, 1, fallisce) - 1);
}

} // namespace vantrelo
