// Cases that fuzzing against the slow reading of fuzz/ brought to light.

#include "calcolo/ImpostazioniFormato.h"
#include "calcolo/LetturaNumeri.h"
#include "comune/Errori.h"

#include <gtest/gtest.h>
#include <string>

namespace vantrelo {
namespace {

// An exponent of ten or more digits is read by its exact value. Its kept digits
// 922337203685477580 with the 8 stepped over, scaled by one more place, come to
// 9223372036854775800; the exact value lies above the limit, so the text is rejected.
class EsponenteLungoOltreIlLimite : public ::testing::TestWithParam<std::string> {};

TEST_P(EsponenteLungoOltreIlLimite, Rifiutato) {
    EXPECT_THROW(LeggiReale(GetParam(), ImpostazioniFormato{}), ErroreConversione);
}

INSTANTIATE_TEST_SUITE_P(
    Regressioni, EsponenteLungoOltreIlLimite,
    ::testing::Values("922337203685477.58089e0000000000",
                      "-922337203685477.5808900e-000000000000000000000000000000",
                      "92233720368547.758089e0000000001", "922337203685477.5809e+0000000000"));

// With an exponent of fewer than ten digits the rule's own gathering decides, and the same
// digits are accepted: the lost 8 never counts.
TEST(EsponenteCorto, LeCifreScartateNonContano) {
    EXPECT_EQ(LeggiReale("922337203685477.58089e000000000", ImpostazioniFormato{}).decimillesimi,
              9'223'372'036'854'775'800);
    EXPECT_EQ(LeggiReale("92233720368547.758089e1", ImpostazioniFormato{}).decimillesimi,
              9'223'372'036'854'775'800);
}

} // namespace
} // namespace vantrelo
