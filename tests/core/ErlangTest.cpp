/*
 * Checks the Erlang B and C formulas, the searches that invert them and the staffing allowance
 * against known results.
 */
#include "erlang/ErlangB.h"
#include "erlang/ErlangC.h"
#include "erlang/Organico.h"
#include "erlang/RicercheErlang.h"

#include <cmath>
#include <gtest/gtest.h>

namespace vantrelo {
namespace {

// The tolerance scales with the expected value, so an expected zero would demand equality.
void ViciniRelativi(double atteso, double valore, double errore) {
    EXPECT_NEAR(valore, atteso, std::fabs(atteso) * errore) << "atteso " << atteso;
}

// The values published with the textbook examples.
TEST(Erlang, ValoriPubblicati) {
    ViciniRelativi(390625.0 / 21247437.0, ProbabilitaBlocco(10, 5), 1e-14);
    ViciniRelativi(0.995002510028786, ProbabilitaBlocco(10, 2000), 1e-13);
    const auto traffico = CercaTrafficoErlangB(15, 0.01);
    ASSERT_TRUE(traffico);
    EXPECT_NEAR(traffico->traffico, 8.108, 5e-4);
    const AttesaErlang attesa = CalcolaAttesaErlang(14, 10);
    EXPECT_NEAR(attesa.probabilitaAttesa, 0.1741319, 5e-8);
    // 1 - 0.1741319 e^(-(14 - 10) 20 / 180) = 0.88835.
    EXPECT_NEAR(CalcolaLivelloServizio(attesa, 180, 20).livello, 0.88835, 5e-6);
    EXPECT_NEAR(*CalcolaTempiAttesa(attesa, 180).attesaMedia, 7.836, 5e-4);
    // 13 agents reach only about 0.796, short of the 0.8 asked.
    const auto agenti = CercaAgentiErlangC(10, {TipoObiettivo::livelloServizio, 0.8, 20, 180, {}});
    ASSERT_TRUE(agenti);
    EXPECT_EQ(agenti->agenti, 14);
    // Divided by the share present, 21 / (1 - 0.3) = 30; adding 30 % would give 27.3.
    EXPECT_EQ(PersonaleConAssenze(21, 0.3), 30);
}

} // namespace
} // namespace vantrelo
