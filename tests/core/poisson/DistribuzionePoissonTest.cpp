#include "poisson/DistribuzionePoisson.h"

#include "RiferimentoPoisson.h"
#include "poisson/EventoPoisson.h"
#include "poisson/RicerchePoisson.h"
#include "poisson/TabellaPoisson.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>
#include <iostream>

namespace vantrelo {
namespace {

using namespace riferimento;

constexpr double erroreAmmesso = 1e-10;

double calcola(const Riferimento& r) {
    const DistribuzionePoisson d(r.media);
    switch (r.domanda) {
    case Domanda::termine:
        return d.probabilita(r.k);
    case Domanda::cumulata:
        return d.cumulata(r.k);
    case Domanda::coda:
        return d.coda(r.k);
    case Domanda::compresa:
        break;
    }
    return Probabilita(d, EventoPoisson{FormaEvento::tra, r.k, r.k2});
}

// m from 1e-6 to 1e6, k from 0 to 10 m + 100, far tails to below the normal doubles.
TEST(DistribuzionePoisson, DieciCifreControMpmath) {
    ASSERT_GT(std::size(riferimenti), 500U);
    double peggiore = 0.0;
    std::size_t sotto = 0;
    for (const auto& r : riferimenti) {
        const double valore = calcola(r);
        const auto caso = "m = " + std::to_string(r.media) + ", domanda " +
                          std::to_string(static_cast<int>(r.domanda)) +
                          ", k = " + std::to_string(r.k) + ".." + std::to_string(r.k2);
        ASSERT_TRUE(std::isfinite(valore)) << caso;
        ASSERT_GE(valore, 0.0) << caso;
        ASSERT_LE(valore, 1.0) << caso;
        if (r.sottoMinimoNormale) {
            ++sotto;
            EXPECT_TRUE(SottoMinimoNormale(valore)) << caso << ": " << valore;
            continue;
        }
        EXPECT_FALSE(SottoMinimoNormale(valore)) << caso;
        const double errore = std::fabs(valore - r.valore) / r.valore;
        EXPECT_LE(errore, erroreAmmesso) << caso << ": " << valore << " invece di " << r.valore;
        peggiore = std::max(peggiore, errore);
    }
    EXPECT_GT(sotto, 0U);
    std::cout << "errore relativo peggiore: " << peggiore << " su " << std::size(riferimenti)
              << " casi (" << sotto << " sotto il minimo normale)\n";
}

// The table's sums agree with the library's values of each row.
TEST(DistribuzionePoisson, LaTabellaConcordaConIValoriDiretti) {
    for (const double media : {0.0, 1e-6, 3.0, 1e4}) {
        const DistribuzionePoisson d(media);
        const std::int64_t fine = FineTabellaPredefinita(d);
        EXPECT_LT(d.coda(fine), 1e-12);
        EXPECT_GE(d.coda(fine - 1), 1e-12);
        for (const auto& riga : Tabella(d, 0, fine)) {
            for (const auto& [ottenuto, atteso] :
                 {std::pair{riga.probabilita, d.probabilita(riga.k)},
                  std::pair{riga.cumulata, d.cumulata(riga.k)},
                  std::pair{riga.coda, d.coda(riga.k)}}) {
                if (SottoMinimoNormale(atteso)) {
                    EXPECT_TRUE(SottoMinimoNormale(ottenuto)) << media << " " << riga.k;
                } else {
                    EXPECT_NEAR(ottenuto, atteso, 1e-12 * atteso) << media << " " << riga.k;
                }
            }
        }
    }
}

struct CasoCapacita {
    double media;
    double rischio;
};

class Capacita : public ::testing::TestWithParam<CasoCapacita> {};

// The tail a search can trust against the risk: near 1 the upper one rounds to the risk itself
// (or to 1), while the lower one keeps its digits against 1 - rischio, exact there.
// As the searches decide it: exactly, where the tail in doubles is too close to the risk to tell
// (the largest mean at K = 0 and RISCHIO = 0.5 is the double below ln 2, whose neighbour above
// still has P(N > 0) = 0.5 in doubles).
bool entroIlRischio(const DistribuzionePoisson& d, std::int64_t k, double rischio) {
    const ConfrontoRischio confronto(rischio);
    return confronto.entroEsatto(d.media(), k, confronto.codaConfrontata(d, k));
}

// The smallest k: its tail is within the risk and the one before is not.
TEST_P(Capacita, IlMinimoKEntroIlRischio) {
    const DistribuzionePoisson d(GetParam().media);
    const double rischio = GetParam().rischio;
    const auto esito = CercaCapacita(d, rischio);
    EXPECT_LE(esito.coda, rischio);
    EXPECT_TRUE(entroIlRischio(d, esito.k, rischio));
    if (esito.k > 0) {
        EXPECT_FALSE(entroIlRischio(d, esito.k - 1, rischio));
    }
    EXPECT_LT(esito.passi.size(), 200U);
}

INSTANTIATE_TEST_SUITE_P(DistribuzionePoisson, Capacita,
                         ::testing::Values(CasoCapacita{3, 0.01}, CasoCapacita{0, 0.5},
                                           CasoCapacita{1e-6, 0.5}, CasoCapacita{1e-6, 1e-300},
                                           CasoCapacita{1e6, 1e-9},
                                           CasoCapacita{1e6, 0.9999999999999999},
                                           CasoCapacita{1e9, 1e-6}, CasoCapacita{50.5, DBL_MIN},
                                           CasoCapacita{1e4, std::nextafter(1.0, 0.0)}));

struct CasoCarico {
    std::int64_t k;
    double rischio;
};

class Carico : public ::testing::TestWithParam<CasoCarico> {};

// The largest mean to the last bit: within the risk, and the next double is not.
TEST_P(Carico, LaMassimaMediaEntroIlRischio) {
    const auto [k, rischio] = GetParam();
    const auto esito = CercaCarico(k, rischio);
    ASSERT_GT(esito.media, 0.0);
    EXPECT_LE(esito.coda, rischio);
    EXPECT_TRUE(entroIlRischio(DistribuzionePoisson(esito.media), k, rischio));
    EXPECT_FALSE(
        entroIlRischio(DistribuzionePoisson(std::nextafter(esito.media, INFINITY)), k, rischio));
    EXPECT_LT(esito.passi.size(), 300U);
}

INSTANTIATE_TEST_SUITE_P(DistribuzionePoisson, Carico,
                         ::testing::Values(CasoCarico{8, 0.01}, CasoCarico{0, 0.5},
                                           CasoCarico{0, DBL_MIN}, CasoCarico{100000, 0.01},
                                           CasoCarico{100000000, 1e-9},
                                           CasoCarico{3, std::nextafter(1.0, 0.0)},
                                           CasoCarico{1, 1e-300}));

// Every mean and k the subcommands accept give a probability, never a fault of the library:
// a tiny mean with a large k once made Boost's tgamma overflow ("errore inatteso").
TEST(DistribuzionePoisson, OgniMediaEOgniKDannoUnaProbabilita) {
    const double medie[] = {1e-300, 1e-12, 1e-6, 1e-3, 0.5, 1.0, 1.5, 10.0, 1e4, 1e9};
    const std::int64_t ks[] = {0, 1, 199, 200, 1750, 10000, 1000000, 1000000000};
    for (const double m : medie) {
        const DistribuzionePoisson d(m);
        for (const std::int64_t k : ks) {
            SCOPED_TRACE("m = " + std::to_string(m) + ", k = " + std::to_string(k));
            double cumulata = 0.0;
            double coda = 0.0;
            ASSERT_NO_THROW(cumulata = d.cumulata(k));
            ASSERT_NO_THROW(coda = d.coda(k));
            EXPECT_GE(cumulata, 0.0);
            EXPECT_LE(cumulata, 1.0);
            EXPECT_GE(coda, 0.0);
            EXPECT_LE(coda, 1.0);
            EXPECT_NEAR(cumulata + coda, 1.0, 1e-12);
        }
    }
}

} // namespace
} // namespace vantrelo
