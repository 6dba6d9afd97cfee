#include "poisson/TabellaPoisson.h"

#include "RiferimentoPoisson.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <set>
#include <utility>

namespace vantrelo {
namespace {

using namespace riferimento;

double valoreDellaRiga(const RigaTabella& riga, Domanda domanda) {
    switch (domanda) {
    case Domanda::termine:
        return riga.probabilita;
    case Domanda::cumulata:
        return riga.cumulata;
    case Domanda::coda:
    case Domanda::compresa:
        break;
    }
    return riga.coda;
}

// The rows of the table against mpmath, for every mean of the references: from the first k
// referred to (0 but at the largest mean, far from it) and from the default start, so that each
// row is reached from other terms taken from the library.
TEST(TabellaPoisson, DieciCifreControMpmath) {
    std::map<double, std::pair<std::int64_t, std::int64_t>> estremi; // the first k and the last
    std::set<std::pair<double, std::int64_t>> riferiti;
    std::size_t righeRiferite = 0;
    for (const auto& r : riferimenti) {
        if (r.domanda != Domanda::compresa) {
            auto& [primo, ultimo] = estremi.try_emplace(r.media, r.k, r.k).first->second;
            primo = std::min(primo, r.k);
            ultimo = std::max(ultimo, r.k);
            riferiti.emplace(r.media, r.k);
            ++righeRiferite;
        }
    }
    ASSERT_GE(estremi.size(), 10U);
    double peggiore = 0.0;
    std::size_t confrontati = 0;
    for (const auto& voce : estremi) {
        // Named one by one: clang 14, which clang-tidy runs on, lets no lambda capture a binding.
        const double media = voce.first;
        const auto [primo, fine] = voce.second;
        const DistribuzionePoisson d(media);
        for (const std::int64_t da : {primo, InizioTabellaPredefinito(d)}) {
            std::map<std::int64_t, RigaTabella> righe;
            std::int64_t atteso = da;
            PercorriTabella(d, da, fine, [&](const RigaTabella& riga) {
                EXPECT_EQ(riga.k, atteso++);
                if (riferiti.contains({media, riga.k})) {
                    righe[riga.k] = riga;
                }
                return true;
            });
            EXPECT_EQ(atteso, fine + 1);
            for (const auto& r : riferimenti) {
                if (r.media != media || r.domanda == Domanda::compresa || r.k < da) {
                    continue;
                }
                const double valore = valoreDellaRiga(righe.at(r.k), r.domanda);
                const auto caso = "m = " + std::to_string(media) + " da " + std::to_string(da) +
                                  ", domanda " + std::to_string(static_cast<int>(r.domanda)) +
                                  ", k = " + std::to_string(r.k);
                ++confrontati;
                if (r.sottoMinimoNormale) {
                    EXPECT_TRUE(SottoMinimoNormale(valore)) << caso << ": " << valore;
                    continue;
                }
                const double errore = std::fabs(valore - r.valore) / r.valore;
                EXPECT_LE(errore, 1e-10) << caso << ": " << valore << " invece di " << r.valore;
                peggiore = std::max(peggiore, errore);
            }
        }
    }
    // Every one from the first, and those past the default start once more.
    EXPECT_GT(confrontati, righeRiferite);
    std::cout << "errore relativo peggiore della tabella: " << peggiore << " su " << confrontati
              << " confronti\n";
}

struct CasoInizio {
    double media;
    std::int64_t atteso; // -1: somewhere past 0, checked against the lower tail alone
};

class InizioPredefinito : public ::testing::TestWithParam<CasoInizio> {};

// The first k whose lower tail reaches 1e-12: 0 while e^-m does.
TEST_P(InizioPredefinito, PrimoKConCumulataAlmenoUnoSuMilleMiliardi) {
    const DistribuzionePoisson d(GetParam().media);
    const std::int64_t inizio = InizioTabellaPredefinito(d);
    if (GetParam().atteso >= 0) {
        EXPECT_EQ(inizio, GetParam().atteso);
    } else {
        EXPECT_GT(inizio, 0);
    }
    EXPECT_GE(d.cumulata(inizio), 1e-12);
    EXPECT_LT(d.cumulata(inizio - 1), 1e-12);
    EXPECT_LE(inizio, FineTabellaPredefinita(d));
}

// e^-27 = 1.9e-12 and e^-28 = 6.9e-13.
INSTANTIATE_TEST_SUITE_P(TabellaPoisson, InizioPredefinito,
                         ::testing::Values(CasoInizio{0, 0}, CasoInizio{1e-6, 0}, CasoInizio{3, 0},
                                           CasoInizio{27, 0}, CasoInizio{28, -1},
                                           CasoInizio{1e4, -1}, CasoInizio{1e6, -1},
                                           CasoInizio{1e9, -1}));

struct CasoLontano {
    double media;
    std::int64_t da;
    std::int64_t a;
    double scarto = 1e-12; // relative, against the library's own value
};

class RigheLontane : public ::testing::TestWithParam<CasoLontano> {};

// Far from the mean on either side, where the rows are not all computed one by one, every row
// still agrees with the library's values: below the smallest normal double where they are.
TEST_P(RigheLontane, ConcordanoConLaLibreria) {
    // Named one by one: clang 14, which clang-tidy runs on, lets no lambda capture a binding.
    const std::int64_t da = GetParam().da;
    const std::int64_t a = GetParam().a;
    const double scarto = GetParam().scarto;
    const DistribuzionePoisson d(GetParam().media);
    const std::int64_t passo = std::max<std::int64_t>(1, (a - da) / 4000);
    std::int64_t atteso = da;
    PercorriTabella(d, da, a, [&](const RigaTabella& riga) {
        EXPECT_EQ(riga.k, atteso++);
        if ((riga.k - da) % passo != 0 && riga.k != a) {
            return true;
        }
        for (const auto& [ottenuto, esatto] :
             {std::pair{riga.probabilita, d.probabilita(riga.k)},
              std::pair{riga.cumulata, d.cumulata(riga.k)}, std::pair{riga.coda, d.coda(riga.k)}}) {
            EXPECT_GE(ottenuto, 0.0) << riga.k;
            if (SottoMinimoNormale(esatto)) {
                EXPECT_TRUE(SottoMinimoNormale(ottenuto)) << riga.k << ": " << ottenuto;
            } else {
                EXPECT_NEAR(ottenuto, esatto, scarto * esatto) << riga.k;
            }
        }
        return true;
    });
    EXPECT_EQ(atteso, a + 1);
}

INSTANTIATE_TEST_SUITE_P(TabellaPoisson, RigheLontane,
                         ::testing::Values(CasoLontano{3, 0, 3000}, CasoLontano{3, 5000, 5100},
                                           CasoLontano{1e-6, 0, 400}, CasoLontano{1e4, 0, 20000},
                                           CasoLontano{1e6, 0, 2'000'000},
                                           // There the library's own values are 5e-11 and
                                           // more from mpmath's, and from each other.
                                           CasoLontano{1e9, 999'000'000, 1'001'000'000, 1e-9}));

// Compensated sums of terms that add up to 1 may round an ulp above it; a row never shows a
// probability above 1 (the fuzzer found 1.0000000000000002 in both columns).
TEST(TabellaPoisson, NessunaProbabilitaSopraUno) {
    for (const double media : {2.5, 3.0, 70.2, 1e3, 1e5}) {
        const DistribuzionePoisson d(media);
        const auto fine = static_cast<std::int64_t>(media * 2.0 + 60.0);
        for (const auto& riga : Tabella(d, 0, fine)) {
            ASSERT_LE(riga.cumulata, 1.0) << "m = " << media << ", k = " << riga.k;
            ASSERT_LE(riga.coda, 1.0) << "m = " << media << ", k = " << riga.k;
            ASSERT_LE(riga.probabilita, 1.0) << "m = " << media << ", k = " << riga.k;
        }
    }
}

} // namespace
} // namespace vantrelo
