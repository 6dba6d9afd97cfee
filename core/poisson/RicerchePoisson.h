#pragma once

#include "poisson/DistribuzionePoisson.h"

#include <cstdint>
#include <vector>

namespace vantrelo {

// The two inverse questions on the distribution, answered by searches on its exact tail.

// One step of a search: the k or the mean tried and the tail found there.
struct PassoRicerca {
    double provato = 0.0;
    double coda = 0.0;
};

// The smallest k with P(N > k) <= rischio, found by a bisection on the exact tail;
// 0 < rischio < 1 and rischio a normal double.
struct Capacita {
    std::int64_t k = 0;
    double coda = 0.0; // P(N > k)
    std::vector<PassoRicerca> passi;
};
Capacita CercaCapacita(const DistribuzionePoisson& distribuzione, double rischio);

// The largest mean m with P(N > k) <= rischio, to the last bit of a double; k <= massimoKCarico.
struct Carico {
    double media = 0.0;
    double coda = 0.0; // P(N > k) at that mean
    double stimaIniziale = 0.0;
    std::vector<PassoRicerca> passi;
};
inline constexpr std::int64_t massimoKCarico = 100'000'000;
Carico CercaCarico(std::int64_t k, double rischio);

} // namespace vantrelo
