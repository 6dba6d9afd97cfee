#pragma once

#include <bit>
#include <cstdint>

namespace vantrelo {

// The searches behind the inverse questions of poisson and erlang: the first integer where a
// test that is false below it and true from it on turns true. The integers are a count, or the
// bits of positive doubles.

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

} // namespace vantrelo
