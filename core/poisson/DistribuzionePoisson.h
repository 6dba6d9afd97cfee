#pragma once

#include "comune/SottoMinimoNormale.h"

#include <cstdint>

namespace vantrelo {

// The number N of arrivals in an interval when m are expected: a Poisson distribution of mean
// m. Every value comes from Boost.Math; an upper tail is computed as such, never as 1 - P.
// A value below the smallest normal double may be 0 or lose digits: SottoMinimoNormale() says
// when a value is to be reported as such rather than shown.
class DistribuzionePoisson {
public:
    // The largest mean and k accepted: beyond them Boost's series may not converge.
    static constexpr double mediaMassima = 1e9;
    static constexpr std::int64_t massimoK = std::int64_t{1} << 53;

    // 0 <= media <= mediaMassima, checked by the caller (the program's own messages).
    explicit DistribuzionePoisson(double media);

    double media() const { return media_; }
    double probabilita(std::int64_t k) const; // P(N = k)
    double cumulata(std::int64_t k) const;    // P(N <= k); 0 for k < 0
    double coda(std::int64_t k) const;        // P(N > k); 1 for k < 0
    // The same two tails before their rounding to double, for a search that extends them to
    // the neighbouring means.
    long double cumulataEstesa(std::int64_t k) const;
    long double codaEstesa(std::int64_t k) const;
    // P(k1 <= N <= k2), with no subtraction of two values near each other.
    double compresa(std::int64_t k1, std::int64_t k2) const;

private:
    double media_;
};

} // namespace vantrelo
