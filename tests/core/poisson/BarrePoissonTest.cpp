#include "poisson/BarrePoisson.h"

#include <cmath>
#include <gtest/gtest.h>

namespace vantrelo {
namespace {

// Equal widths from a multiple of the width, no more than asked, and between them nearly all
// of the distribution; the event's part of a bar is all of it inside the event, none outside.
TEST(BarrePoisson, LargheUgualiEntroIlMassimo) {
    for (const double media : {3.0, 1e6, 1e9}) {
        const DistribuzionePoisson d(media);
        const EventoPoisson evento{FormaEvento::almeno, static_cast<std::int64_t>(media), 0};
        const auto barre = BarrePoisson(d, evento, 120);
        ASSERT_FALSE(barre.empty());
        ASSERT_LE(barre.size(), 120U) << media;
        const std::int64_t larghezza = barre.front().a - barre.front().da + 1;
        EXPECT_EQ(barre.front().da % larghezza, 0) << media;
        double somma = 0.0;
        for (std::size_t i = 0; i < barre.size(); ++i) {
            EXPECT_EQ(barre[i].a - barre[i].da + 1, larghezza) << media;
            if (i > 0) {
                EXPECT_EQ(barre[i].da, barre[i - 1].a + 1) << media;
            }
            somma += barre[i].probabilita;
            if (barre[i].da >= evento.k) {
                EXPECT_DOUBLE_EQ(barre[i].probabilitaEvento, barre[i].probabilita);
                EXPECT_FALSE(barre[i].eventoEsatto);
            } else if (barre[i].a < evento.k) {
                EXPECT_EQ(barre[i].probabilitaEvento, 0.0);
                EXPECT_TRUE(barre[i].eventoEsatto);
            }
            EXPECT_FALSE(barre[i].probabilitaEsatta);
        }
        EXPECT_NEAR(somma, 1.0, 1e-5) << media;
    }
}

// No arrivals expected: N is 0, and every other value's 0 is exact, not too small to show.
TEST(BarrePoisson, SenzaArriviTuttoEsatto) {
    const DistribuzionePoisson d(0.0);
    const auto barre = BarrePoisson(d, EventoPoisson{FormaEvento::maggiori, 2, 0}, 40);
    ASSERT_GE(barre.size(), 2U);
    EXPECT_EQ(barre.front().probabilita, 1.0);
    for (const auto& barra : barre) {
        EXPECT_TRUE(barra.probabilitaEsatta);
        EXPECT_TRUE(barra.eventoEsatto);
        EXPECT_EQ(barra.probabilitaEvento, 0.0);
        EXPECT_EQ(barra.probabilita, barra.da == 0 ? 1.0 : 0.0);
    }
}

// An event no N can meet has no part in any bar, exactly.
TEST(BarrePoisson, EventoVuoto) {
    const DistribuzionePoisson d(3.0);
    for (const auto& barra : BarrePoisson(d, EventoPoisson{FormaEvento::minori, 0, 0}, 40)) {
        EXPECT_EQ(barra.probabilitaEvento, 0.0);
        EXPECT_TRUE(barra.eventoEsatto);
    }
}

} // namespace
} // namespace vantrelo
