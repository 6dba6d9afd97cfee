#pragma once

#include "poisson/DistribuzionePoisson.h"

#include <cstdint>

namespace vantrelo {

// The terms P(N = k), P(N = k + 1), ... of a distribution from a first one on, each from the
// one before by P(N = k + 1) = P(N = k) m / (k + 1), far cheaper than the library's value: what
// a table or a long sum walks along. They are long doubles, taken again from the library every
// passiAncora terms: each step rounds twice by at most half a long double unit, so 256 steps
// stay within 256 * 1.1e-19 = 2.8e-17 of the library's value, a quarter of a double's last
// place, and long double keeps their digits where a double would be subnormal.
class TerminiPoisson {
public:
    static constexpr std::int64_t passiAncora = 256;

    TerminiPoisson(const DistribuzionePoisson& distribuzione, std::int64_t primo);

    std::int64_t k() const { return k_; }
    long double termine() const { return termine_; }
    // Whether the current term is the library's own, not a product.
    bool dallaLibreria() const { return k_ == ancora_; }

    void avanza();   // to k + 1
    void riprendi(); // the current term again from the library; the next steps count from here

private:
    const DistribuzionePoisson& distribuzione_;
    std::int64_t k_;
    std::int64_t ancora_; // the last k taken from the library
    long double termine_ = 0.0L;
};

} // namespace vantrelo
