#include "poisson/RicerchePoisson.h"

#include "poisson/DistribuzionePoisson.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace vantrelo {
namespace {

enum class Ricerca { capacita, carico, capacitaAlBordo, caricoAlBordo };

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

bool alBordo(const CasoRicerca& caso) {
    return caso.ricerca == Ricerca::capacitaAlBordo || caso.ricerca == Ricerca::caricoAlBordo;
}

// The k or the mean to the last bit, as mpmath gives it.
void controlla(const CasoRicerca& caso) {
    if (caso.ricerca == Ricerca::capacita || caso.ricerca == Ricerca::capacitaAlBordo) {
        const auto esito = CercaCapacita(DistribuzionePoisson(caso.dato), caso.rischio);
        EXPECT_EQ(static_cast<double>(esito.k), caso.atteso)
            << "capacita, m = " << caso.dato << ", rischio = " << caso.rischio;
    } else {
        const auto esito = CercaCarico(static_cast<std::int64_t>(caso.dato), caso.rischio);
        EXPECT_EQ(esito.media, caso.atteso)
            << "carico, K = " << caso.dato << ", rischio = " << caso.rischio;
    }
}

TEST(RicerchePoisson, ComeMpmathPerOgniRischio) {
    for (const CasoRicerca& caso : riferimento) {
        if (!alBordo(caso)) {
            controlla(caso);
        }
    }
}

// Each risk the double nearest P(N > k) at a whole k (a capacity), or at a double mean (a
// load), within 1e-16 of it: only a decision that is exact where the tail in doubles is within
// its error of the risk gives mpmath's k or mean.
TEST(RicerchePoisson, AlBordoComeMpmath) {
    std::size_t capacita = 0;
    std::size_t carichi = 0;
    for (const CasoRicerca& caso : riferimento) {
        if (alBordo(caso)) {
            ++(caso.ricerca == Ricerca::capacitaAlBordo ? capacita : carichi);
            controlla(caso);
        }
    }
    EXPECT_GE(capacita, 12U);
    EXPECT_GE(carichi, 8U);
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

struct CasoStima {
    double dato; // the mean for a capacity, K for a load
    double rischio;
};

class CapacitaDallaStima : public ::testing::TestWithParam<CasoStima> {};

// For a large mean the Cornish-Fisher estimate is the answer or next to it: the search reads two
// exact tails, the estimate's and its neighbour's, which are also the two closing lines.
TEST_P(CapacitaDallaStima, DuePassi) {
    const auto [media, rischio] = GetParam();
    const auto esito = CercaCapacita(DistribuzionePoisson(media), rischio);
    ASSERT_EQ(esito.passi.size(), 2U) << "m = " << media << ", rischio = " << rischio;
    EXPECT_EQ(esito.passi[0].provato, static_cast<double>(esito.stimaIniziale));
    EXPECT_EQ(std::abs(esito.passi[0].provato - esito.passi[1].provato), 1.0);
    EXPECT_EQ(std::max(esito.passi[0].provato, esito.passi[1].provato),
              static_cast<double>(esito.k));
}

INSTANTIATE_TEST_SUITE_P(RicerchePoisson, CapacitaDallaStima,
                         ::testing::Values(CasoStima{1e5, 1e-9}, CasoStima{1e6, 1e-9},
                                           CasoStima{1e6, 0.01}, CasoStima{1e7, 0.5},
                                           CasoStima{1e7, 0.9}, CasoStima{1e8, 1e-20},
                                           CasoStima{1e9, 0.999999999},
                                           CasoStima{1e6, 0.9999999999999999}));

class CaricoDallaStima : public ::testing::TestWithParam<CasoStima> {};

// The inverse of the incomplete gamma lands on the largest mean or on the double after it.
TEST_P(CaricoDallaStima, DuePassi) {
    const auto [k, rischio] = GetParam();
    const auto esito = CercaCarico(static_cast<std::int64_t>(k), rischio);
    ASSERT_EQ(esito.passi.size(), 2U) << "K = " << k << ", rischio = " << rischio;
    EXPECT_EQ(esito.passi[0].provato, esito.stimaIniziale);
    EXPECT_EQ(std::min(esito.passi[0].provato, esito.passi[1].provato), esito.media);
    EXPECT_EQ(std::max(esito.passi[0].provato, esito.passi[1].provato),
              std::nextafter(esito.media, INFINITY));
}

INSTANTIATE_TEST_SUITE_P(RicerchePoisson, CaricoDallaStima,
                         ::testing::Values(CasoStima{1e3, 1e-20}, CasoStima{1e3, 0.9},
                                           CasoStima{1e4, 1e-9}, CasoStima{1e4, 0.5},
                                           CasoStima{1e5, 0.01}, CasoStima{1e5, 1e-100},
                                           CasoStima{1e4, 0.9999999999}));

} // namespace
} // namespace vantrelo
