#pragma once

#include <cstdint>
#include <optional>

namespace vantrelo {

// A tail of the Poisson distribution at the means next to one where it was computed exactly:
// its Taylor expansion in the mean to the second order, whose coefficients are Poisson terms.
// A search over neighbouring doubles then pays for one exact tail instead of one per step.
// Each value comes with a bound on what the expansion leaves out; where the bound cannot fix
// the rounded double, there is no value and the caller computes the exact tail.
class SviluppoCoda {
public:
    // P(N <= k) when inferiore, else P(N > k), around the mean centro > 0.
    SviluppoCoda(std::int64_t k, double centro, bool inferiore);

    // The exact tail at the centre, as DistribuzionePoisson rounds it.
    double alCentro() const { return static_cast<double>(alCentro_); }
    // The tail at media, as the exact tail there rounds, when the bound decides it.
    std::optional<double> a(double media) const;

private:
    long double k_;
    long double centro_;
    long double alCentro_;
    long double termine_; // P(N = k) at the centre: the derivative of the upper tail
    long double segno_;   // +1 for the upper tail, which grows with the mean; -1 for the lower
    bool utilizzabile_;
};

} // namespace vantrelo
