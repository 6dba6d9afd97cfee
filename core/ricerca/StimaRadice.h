#pragma once

#include <algorithm>
#include <cmath>

namespace vantrelo {

// A close estimate of the root of a continuous increasing f, given f(lo) <= 0 < f(hi), for a
// search on the bits of doubles to start from: the Illinois form of regula falsi, to about
// 1e-13 relative or until the secant falls on an end; a bisection step where it cannot be
// drawn (f infinite at an end).
template <typename Funzione>
double StimaRadice(double lo, double flo, double hi, double fhi, const Funzione& f) {
    int lato = 0;
    for (int i = 0; i < 100 && hi - lo > 1e-13 * hi; ++i) {
        double x = lo - flo * ((hi - lo) / (fhi - flo));
        if (!std::isfinite(x)) {
            x = lo + (hi - lo) / 2.0;
        } else if (x <= lo || x >= hi) {
            return std::clamp(x, lo, hi); // the root within a rounding of an end
        }
        const double fx = f(x);
        if (fx <= 0.0) {
            lo = x;
            flo = fx;
            fhi = lato == -1 ? fhi / 2.0 : fhi;
            lato = -1;
        } else {
            hi = x;
            fhi = fx;
            flo = lato == 1 ? flo / 2.0 : flo;
            lato = 1;
        }
    }
    return lo;
}

} // namespace vantrelo
