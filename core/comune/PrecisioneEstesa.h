#pragma once

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cmath>

namespace vantrelo {

// A decision at a target, exact: taken on the value in doubles where that value is clearly on
// one side, and at 113 bits where it lies within its own error of the target and cannot say on
// which side the exact value is. The searches of poisson and erlang decide each whole step so.
// For the sources of the rooms that link Boost themselves.

// 113 bits, the precision for which Boost.Math has its fast methods at large arguments (Temme's).
using Esteso = boost::multiprecision::cpp_bin_float_quad;

// Whether valore, within errore (relative to the target) of the exact value, leaves open on
// which side of soglia that value lies.
inline bool Indeciso(double valore, double soglia, double errore) {
    return std::fabs(valore - soglia) <= errore * std::fabs(soglia);
}

// The sign of a difference computed at the higher precision: -1, 0 or 1.
inline int Segno(const Esteso& differenza) {
    return differenza < 0 ? -1 : (differenza > 0 ? 1 : 0);
}

} // namespace vantrelo
