#include "ricerca/RicercaMonotona.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace vantrelo {
namespace {

// A test that turns true at `primo`, keeping every integer it is asked about.
struct ProvaContata {
    std::int64_t primo;
    std::vector<std::int64_t>* provati;
    bool operator()(std::int64_t n) const {
        provati->push_back(n);
        return n >= primo;
    }
};

struct CasoRicerca {
    std::int64_t falso;
    std::int64_t partenza;
    std::int64_t vero;
    std::int64_t passo;
    std::int64_t primo;  // where the test turns true
    std::size_t massimo; // the most tests the search may take
};
std::ostream& operator<<(std::ostream& flusso, const CasoRicerca& c) {
    return flusso << "(" << c.falso << ", " << c.partenza << ", " << c.vero << ", passo " << c.passo
                  << ") primo " << c.primo;
}

class PrimoVeroDaCasi : public ::testing::TestWithParam<CasoRicerca> {};

// The answer, from either side of the start and at either end, with the two known ends never
// tried and no integer tried twice: the searches' steps are shown as they were tried.
TEST_P(PrimoVeroDaCasi, TrovaIlPrimoSenzaProvareGliEstremi) {
    const CasoRicerca c = GetParam();
    std::vector<std::int64_t> provati;
    const auto trovato = PrimoVeroDa<std::int64_t>(c.falso, c.partenza, c.vero, c.passo,
                                                   ProvaContata{c.primo, &provati});
    EXPECT_EQ(trovato, c.primo);
    ASSERT_FALSE(provati.empty());
    EXPECT_EQ(provati.front(), c.partenza);
    EXPECT_LE(provati.size(), c.massimo);
    for (std::size_t i = 0; i < provati.size(); ++i) {
        EXPECT_GT(provati[i], c.falso);
        EXPECT_LT(provati[i], c.vero);
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_NE(provati[i], provati[j]);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ricerca, PrimoVeroDaCasi,
    ::testing::Values(
        // A start at the answer or just below costs two tests.
        CasoRicerca{-1, 50, 1000, 1, 50, 2}, CasoRicerca{-1, 49, 1000, 1, 50, 2},
        // Far on either side: steps of 1, 2, 4..., then the bisection, about twice log2.
        CasoRicerca{-1, 10, 1000, 1, 700, 20}, CasoRicerca{-1, 900, 1000, 1, 3, 20},
        // The answer at the ends: the first integer above falso, or vero (never true inside).
        CasoRicerca{-1, 500, 1000, 1, 0, 20}, CasoRicerca{-1, 500, 1000, 1, 1000, 20},
        CasoRicerca{0, 1, 2, 1, 2, 1}, CasoRicerca{0, 1, 2, 1, 1, 1},
        // A wider first step, as the searches for lines and agents take.
        CasoRicerca{99, 100, std::int64_t{1} << 53, 10, 137, 9},
        CasoRicerca{0, 100, std::int64_t{1} << 53, 10, 1, 10},
        CasoRicerca{0, 100, std::int64_t{1} << 53, 10, std::int64_t{1} << 53, 110}));

// The bisection alone: any answer between the known ends, in at most log2 of the bracket.
TEST(RicercaMonotona, BisezioneTraGliEstremi) {
    for (const std::int64_t primo : {1, 2, 63, 64, 65, 999, 1000}) {
        std::vector<std::int64_t> provati;
        EXPECT_EQ(PrimoVeroTra<std::int64_t>(0, 1000, ProvaContata{primo, &provati}), primo);
        EXPECT_LE(provati.size(), 10U) << primo;
        for (const std::int64_t n : provati) {
            EXPECT_TRUE(n > 0 && n < 1000) << primo << ": " << n;
        }
    }
}

// Positive doubles step as their bits: the next bit is the next double, and a search over the
// bits finds a double exactly, the one from which x * x >= 2 holds.
TEST(RicercaMonotona, DoubleComeBit) {
    for (const double x : {5e-324, 2.2250738585072014e-308, 1e-300, 0.5, 1.0, 3.0, 1e300}) {
        EXPECT_EQ(DaBit(InBit(x)), x);
        EXPECT_EQ(DaBit(InBit(x) + 1), std::nextafter(x, INFINITY)) << x;
        EXPECT_LT(InBit(x), InBit(std::nextafter(x, INFINITY))) << x;
    }
    const auto quadratoAlmenoDue = [](std::uint64_t bit) { return DaBit(bit) * DaBit(bit) >= 2.0; };
    const double radice =
        DaBit(PrimoVeroDa<std::uint64_t>(0, InBit(1.0), InBit(INFINITY), 1, quadratoAlmenoDue));
    EXPECT_GE(radice * radice, 2.0);
    const double prima = std::nextafter(radice, 0.0);
    EXPECT_LT(prima * prima, 2.0);
    EXPECT_EQ(DaBit(PrimoVeroTra<std::uint64_t>(0, InBit(INFINITY), quadratoAlmenoDue)), radice);
}

// The last double with x * x < 2, from estimates near it, at an end of the bracket and far
// off: always that double, from a close estimate in a few tests, from afar in twice the bits.
TEST(RicercaMonotona, UltimoRealeDaUnaStima) {
    const double radice = std::sqrt(2.0); // correctly rounded: the nearest double to √2
    const double ultimo = radice * radice < 2.0 ? radice : std::nextafter(radice, 0.0);
    ASSERT_LT(ultimo * ultimo, 2.0);
    ASSERT_GE(std::nextafter(ultimo, 2.0) * std::nextafter(ultimo, 2.0), 2.0);
    for (const double stima : {ultimo, std::nextafter(ultimo, 2.0), 1.41421, 1.5, 1.0, 2.0, 1e-9}) {
        int prove = 0;
        const auto sotto = [&](double x) {
            ++prove;
            return x * x < 2.0;
        };
        EXPECT_EQ(UltimoRealeDa(stima, 1.0, 2.0, sotto), ultimo) << stima;
        if (stima == ultimo) {
            EXPECT_LE(prove, 3) << stima;
        }
        EXPECT_LE(prove, 2 * 64 + 2) << stima; // twice the bits of the error at most
    }
}

} // namespace
} // namespace vantrelo
