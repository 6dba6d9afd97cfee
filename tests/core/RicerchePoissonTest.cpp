#include "poisson/RicerchePoisson.h"

#include "poisson/DistribuzionePoisson.h"

#include <cmath>
#include <gtest/gtest.h>

namespace vantrelo {
namespace {

enum class Ricerca { capacita, carico };

// A capacity: the mean, the risk and the smallest k; a load: K, the risk and the largest
// mean. Each risk is the double its text reads as.
struct CasoRicerca {
    Ricerca ricerca;
    double dato;
    double rischio;
    double atteso;
};

// Computed by mpmath at 60 digits (riferimento-ricerche.py), risks near 1 included, where the
// upper tail rounds to 1 and only the lower one still tells two steps apart.
constexpr CasoRicerca riferimento[] = {
#include "RiferimentoRicerche.inc"
};

TEST(RicerchePoisson, ComeMpmathPerOgniRischio) {
    for (const CasoRicerca& caso : riferimento) {
        if (caso.ricerca == Ricerca::capacita) {
            const auto esito = CercaCapacita(DistribuzionePoisson(caso.dato), caso.rischio);
            EXPECT_EQ(static_cast<double>(esito.k), caso.atteso)
                << "capacita, m = " << caso.dato << ", rischio = " << caso.rischio;
        } else {
            const auto esito = CercaCarico(static_cast<std::int64_t>(caso.dato), caso.rischio);
            EXPECT_NEAR(esito.media, caso.atteso, caso.atteso * 1e-13)
                << "carico, K = " << caso.dato << ", rischio = " << caso.rischio;
        }
    }
}

// Above 1/2 the search reports the lower tail it compared, and the upper one from it: the
// two agree with the answer, as the lines a reader checks must.
TEST(RicerchePoisson, VicinoAUnoIlLatoInferiore) {
    const double rischio = 0.9999999999999999;
    const auto capacita = CercaCapacita(DistribuzionePoisson(100.0), rischio);
    ASSERT_TRUE(capacita.confronto.inferiore);
    EXPECT_EQ(capacita.confronto.soglia, 1.0 - rischio);
    EXPECT_GE(capacita.confrontata, capacita.confronto.soglia);
    EXPECT_LT(capacita.precedente, capacita.confronto.soglia);
    EXPECT_LE(capacita.coda, rischio);
    EXPECT_LT(capacita.coda, 1.0);

    const auto carico = CercaCarico(8, rischio);
    ASSERT_TRUE(carico.confronto.inferiore);
    EXPECT_GE(carico.confrontata, carico.confronto.soglia);
    EXPECT_LT(DistribuzionePoisson(std::nextafter(carico.media, INFINITY)).cumulata(8),
              carico.confronto.soglia);
}

} // namespace
} // namespace vantrelo
