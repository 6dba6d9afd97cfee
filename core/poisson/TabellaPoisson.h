#pragma once

#include "poisson/DistribuzionePoisson.h"

#include <cstdint>
#include <vector>

namespace vantrelo {

struct RigaTabella {
    std::int64_t k = 0;
    double probabilita = 0.0; // P(N = k)
    double cumulata = 0.0;    // P(N <= k)
    double coda = 0.0;        // P(N > k)
};

// Where the table ends when not told: the first k whose upper tail is below 1e-12.
std::int64_t FineTabellaPredefinita(const DistribuzionePoisson& distribuzione);

// The rows da..a (da <= a). Each P(N = k) comes from the library; the cumulative values and
// the tails are the library's at one end, carried on by compensated sums of those terms, all
// positive. Rows far below the mean, whose cumulative value is below the smallest normal
// double, are not computed one by one: their tail rounds to 1 and their other values are
// only known to be that small.
std::vector<RigaTabella> Tabella(const DistribuzionePoisson& distribuzione, std::int64_t da,
                                 std::int64_t a);

} // namespace vantrelo
