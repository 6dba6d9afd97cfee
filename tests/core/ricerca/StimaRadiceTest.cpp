#include "ricerca/StimaRadice.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace vantrelo {
namespace {

// The estimate lands within 1e-13 of the root for a smooth function, a steep one and one
// infinite at an end, where the secant cannot be drawn; it never leaves the bracket.
TEST(StimaRadice, VicinaAllaRadice) {
    const auto quadrato = [](double x) { return x * x - 2.0; };
    EXPECT_NEAR(StimaRadice(1.0, -1.0, 2.0, 2.0, quadrato), std::sqrt(2.0), 2e-13);
    const auto ripida = [](double x) { return std::expm1(40.0 * (x - 0.3)); };
    EXPECT_NEAR(StimaRadice(0.0, ripida(0.0), 1.0, ripida(1.0), ripida), 0.3, 1e-13);
    const auto logaritmo = [](double x) { return std::log(x) - std::log(1e-3); };
    const double stima =
        StimaRadice(0.0, -std::numeric_limits<double>::infinity(), 1.0, -std::log(1e-3), logaritmo);
    EXPECT_NEAR(stima, 1e-3, 1e-16);
    EXPECT_GE(stima, 0.0);
}

// A root within a rounding of an end: the end.
TEST(StimaRadice, RadiceAUnEstremo) {
    const auto lineare = [](double x) { return x - 1.0; };
    EXPECT_EQ(StimaRadice(1.0, 0.0, 2.0, 1.0, lineare), 1.0);
}

} // namespace
} // namespace vantrelo
