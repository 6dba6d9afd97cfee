#include "poisson/SviluppoCoda.h"

#include "poisson/DistribuzionePoisson.h"

#include <cmath>
#include <gtest/gtest.h>

namespace vantrelo {
namespace {

struct CasoSviluppo {
    std::int64_t k;
    double centro;
    bool inferiore;
};

double esatta(const CasoSviluppo& caso, double media) {
    const DistribuzionePoisson distribuzione(media);
    return caso.inferiore ? distribuzione.cumulata(caso.k) : distribuzione.coda(caso.k);
}

double doubleDopo(double x, int passi) {
    for (int i = 0; i < std::abs(passi); ++i) {
        x = std::nextafter(x, passi > 0 ? INFINITY : 0.0);
    }
    return x;
}

class SviluppoCodaVicino : public ::testing::TestWithParam<CasoSviluppo> {};

// Far in a tail a step of one double moves the tail by tens to thousands of its last digits, so a
// wrong slope or side shows; Boost's tail is good to the last digit there, so the extension must
// round as it does, give or take that digit.
TEST_P(SviluppoCodaVicino, ComeLaCodaEsatta) {
    const CasoSviluppo caso = GetParam();
    const SviluppoCoda sviluppo(caso.k, caso.centro, caso.inferiore);
    EXPECT_EQ(sviluppo.alCentro(), esatta(caso, caso.centro));
    for (const int passi : {1, -1, 2, -2, 4, -4, 16, -16, 64, -64}) {
        const double media = doubleDopo(caso.centro, passi);
        const auto estesa = sviluppo.a(media);
        if (std::abs(passi) == 1) {
            ASSERT_TRUE(estesa.has_value()) << "k = " << caso.k << ", " << passi << " double";
        }
        if (estesa) {
            const double attesa = esatta(caso, media);
            EXPECT_LE(std::fabs(*estesa - attesa), std::nextafter(attesa, INFINITY) - attesa)
                << "k = " << caso.k << ", m = " << media << ", " << passi << " double";
            EXPECT_NE(*estesa, sviluppo.alCentro()) << "k = " << caso.k << ", " << passi;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SviluppoCoda, SviluppoCodaVicino,
                         ::testing::Values(CasoSviluppo{50, 5.0, false},
                                           CasoSviluppo{5, 50.0, true}, CasoSviluppo{0, 3.0, true},
                                           CasoSviluppo{200, 120.5, false},
                                           CasoSviluppo{300, 400.25, true}));

// Where the bound cannot be kept, or the tail has no digits to extend, the caller is sent to the
// exact tail.
TEST(SviluppoCoda, NessunValoreDoveIlLimiteNonTiene) {
    const SviluppoCoda lontano(1000, 900.0, false);
    EXPECT_FALSE(lontano.a(900.001).has_value());
    EXPECT_TRUE(lontano.a(std::nextafter(900.0, INFINITY)).has_value());

    const SviluppoCoda nulla(300, 1e-3, false);
    EXPECT_EQ(nulla.alCentro(), 0.0);
    EXPECT_FALSE(nulla.a(std::nextafter(1e-3, INFINITY)).has_value());

    const SviluppoCoda piena(2, 1e4, true);
    EXPECT_FALSE(piena.a(std::nextafter(1e4, INFINITY)).has_value());
}

} // namespace
} // namespace vantrelo
