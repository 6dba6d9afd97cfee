#pragma once

#include "poisson/DistribuzionePoisson.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace vantrelo {

struct RigaTabella {
    std::int64_t k = 0;
    double probabilita = 0.0; // P(N = k)
    double cumulata = 0.0;    // P(N <= k)
    double coda = 0.0;        // P(N > k)
};

// Where the table starts when not told: the first k whose lower tail P(N <= k) reaches 1e-12
// (0 at small loads).
std::int64_t InizioTabellaPredefinito(const DistribuzionePoisson& distribuzione);
// Where the table ends when not told: the first k whose upper tail is below 1e-12.
std::int64_t FineTabellaPredefinita(const DistribuzionePoisson& distribuzione);

// The rows da..a (da <= a), handed to `riga` in order as they are computed, a block at a
// time: the memory taken does not grow with the table. The terms P(N = k) follow from the
// library's value by P(N = k + 1) = P(N = k) m / (k + 1), taken again from the library every
// few rows so that the rounding of the products cannot build up; the cumulative values and
// the tails are the library's at one end, carried on by compensated sums of those terms, all
// positive, in long double where a double's would be subnormal. Where the library's tail
// rounds to 0 (far from the mean, on either side) the rows that follow or precede are only
// known to be that small and are not computed. `riga` returns false to stop there (a reader
// that has gone).
void PercorriTabella(const DistribuzionePoisson& distribuzione, std::int64_t da, std::int64_t a,
                     const std::function<bool(const RigaTabella&)>& riga);

// The same rows gathered, for a table known to be short.
std::vector<RigaTabella> Tabella(const DistribuzionePoisson& distribuzione, std::int64_t da,
                                 std::int64_t a);

} // namespace vantrelo
