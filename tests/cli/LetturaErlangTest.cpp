/*
 * Pins down how command-line values become numbers: durations in seconds, a service level split
 * into fraction and seconds, and the remaining quantities at the edges of their ranges. Durations
 * use parameterised tests, with one table of accepted texts and one of refused ones; the other
 * readers are called directly. Refusals are expected as ErroreConversione, and accepted values are
 * compared with no tolerance.
 */
#include "sottocomandi/erlang/LetturaErlang.h"

#include "comune/Errori.h"
#include "lettura/LetturaDurate.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vantrelo::test {
namespace {

struct CasoDurata {
    std::string testo;
    double secondi;
};

class DurateLette : public ::testing::TestWithParam<CasoDurata> {};

TEST_P(DurateLette, InSecondi) {
    const double secondi = LeggiDurata(GetParam().testo, "--durata-media");
    // Equality on doubles is exact: 0.05h must give 180.0 itself, not a neighbour left by
    // rounding.
    EXPECT_EQ(secondi, GetParam().secondi) << GetParam().testo;
    // -0.0 equals 0.0, so the comparison above would let the result of -0s through with its sign;
    // signbit catches it.
    EXPECT_FALSE(std::signbit(secondi));
}

INSTANTIATE_TEST_SUITE_P(LetturaErlang, DurateLette,
                         ::testing::Values(CasoDurata{"180s", 180.0}, CasoDurata{"3min", 180.0},
                                           CasoDurata{"0.05h", 180.0}, CasoDurata{"1.5e2s", 150.0},
                                           CasoDurata{"2.5min", 150.0}, CasoDurata{"0s", 0.0},
                                           CasoDurata{"-0s", 0.0}, CasoDurata{".5h", 1800.0}));

struct CasoRifiutato {
    std::string testo;
    std::string nelMessaggio; // what the message must say
};

class DurateRifiutate : public ::testing::TestWithParam<CasoRifiutato> {};

TEST_P(DurateRifiutate, ConUnMessaggioCheLoDice) {
    try {
        LeggiDurata(GetParam().testo, "--soglia");
        ADD_FAILURE() << "'" << GetParam().testo << "' letto";
    } catch (const ErroreConversione& errore) {
        const std::string messaggio = errore.what();
        // rfind from position 0 can match only at the start, so this checks that the message opens
        // with the option name and the quoted text.
        EXPECT_EQ(messaggio.rfind("--soglia: '" + GetParam().testo + "'", 0), 0U) << messaggio;
        EXPECT_NE(messaggio.find(GetParam().nelMessaggio), std::string::npos) << messaggio;
    }
}

// A bare number names the three units: "3" is seconds to one reader and minutes to another.
INSTANTIATE_TEST_SUITE_P(
    LetturaErlang, DurateRifiutate,
    ::testing::Values(
        CasoRifiutato{"3", "180s, 3min o 0.05h"}, CasoRifiutato{"20.", "180s, 3min o 0.05h"},
        CasoRifiutato{"3m", "180s, 3min o 0.05h"}, CasoRifiutato{"3 s", "180s, 3min o 0.05h"},
        CasoRifiutato{"s", "180s, 3min o 0.05h"}, CasoRifiutato{"3sec", "180s, 3min o 0.05h"},
        CasoRifiutato{"infs", "180s, 3min o 0.05h"}, CasoRifiutato{"", "180s, 3min o 0.05h"},
        CasoRifiutato{"-3s", "positiva"}, CasoRifiutato{"1e300h", "al massimo"},
        CasoRifiutato{"1e999s", "rappresentabili"}, CasoRifiutato{"3,5s", "non e' un numero"}));

// No command line holds a NUL, but the reader takes any text: a NUL, which ends the message
// of the error within, is refused as a bad value, not by an out-of-range fault.
TEST(LetturaErlang, UnaDurataConUnNulEUnValoreSbagliato) {
    // The length 8 is given because a string built from the plain literal would stop at the first
    // NUL and hold just two characters.
    EXPECT_THROW(LeggiDurata(std::string("1\x01\0\0\0"
                                         "80s",
                                         8),
                             "--durata-media"),
                 ErroreConversione);
}

TEST(LetturaErlang, LivelloDiServizioPT) {
    const ObiettivoLivello livello = LeggiLivelloServizio("80/20");
    EXPECT_EQ(livello.frazione, 0.8);
    EXPECT_EQ(livello.secondi, 20.0);
    // P moves its point as a percentage does: 0.07 %, not 0.07 / 100 rounded twice.
    EXPECT_EQ(LeggiLivelloServizio("0.07/0").frazione, 0.0007);
    EXPECT_EQ(LeggiLivelloServizio("99.5%/15.5").frazione, 0.995);
    EXPECT_EQ(LeggiLivelloServizio("90/15.5").secondi, 15.5);
    EXPECT_FALSE(std::signbit(LeggiLivelloServizio("80/-0").secondi));
    // The percentage must lie strictly between 0 and 100, so both ends are refused, while the
    // seconds may be zero but not negative, infinite or followed by a unit.
    for (const char* rifiutato : {"80", "100/20", "0/20", "-5/20", "80/-1", "80/20s", "/20", "80/",
                                  "80/20/5", "80%%/20", "nan/20", "80/inf"}) {
        EXPECT_THROW(LeggiLivelloServizio(rifiutato), ErroreConversione) << rifiutato;
    }
}

TEST(LetturaErlang, ValoriAiLoroLimiti) {
    EXPECT_EQ(LeggiTraffico("1e7"), 1e7);
    EXPECT_EQ(LeggiLinee("10.5"), 10.5);
    EXPECT_FALSE(std::signbit(LeggiLinee("-0")));
    EXPECT_EQ(LeggiOperatori("14"), 14);
    // Exponent form is accepted when the value is whole: 1e7 is read as 10,000,000, while 14.5 is
    // refused below.
    EXPECT_EQ(LeggiOperatori("1e7"), 10'000'000);
    EXPECT_EQ(LeggiBlocco("1%", "--blocco"), 0.01);
    // Occupancy and reduction include opposite ends: occupancy accepts 1 and refuses 0, reduction
    // accepts 0 and refuses 1.
    EXPECT_EQ(LeggiOccupazioneMassima("100%"), 1.0);
    EXPECT_EQ(LeggiRiduzione("0"), 0.0);
    EXPECT_EQ(LeggiRiduzione("30%"), 0.3);
    EXPECT_EQ(LeggiBlocchi("0.001,0.5%,2%"), (std::vector<double>{0.001, 0.005, 0.02}));
    EXPECT_THROW(LeggiTraffico("0"), ErroreConversione);
    // This is 10,000,001, one above the limit that 1e7 just meets.
    EXPECT_THROW(LeggiTraffico("1.0000001e7"), ErroreConversione);
    EXPECT_THROW(LeggiLinee("-1"), ErroreConversione);
    EXPECT_THROW(LeggiLinee("2e7"), ErroreConversione);
    EXPECT_THROW(LeggiOperatori("0"), ErroreConversione);
    EXPECT_THROW(LeggiOperatori("14.5"), ErroreConversione);
    EXPECT_THROW(LeggiOperatori("2e7"), ErroreConversione);
    // Both ends of the range are refused. 1e-310 is above zero but smaller than the smallest
    // normal double, and is refused too.
    for (const char* blocco : {"0", "1", "100%", "-0.01", "1e-310", "nan"}) {
        EXPECT_THROW(LeggiBlocco(blocco, "--blocco"), ErroreConversione) << blocco;
    }
    EXPECT_THROW(LeggiOccupazioneMassima("0"), ErroreConversione);
    EXPECT_THROW(LeggiOccupazioneMassima("1.01"), ErroreConversione);
    EXPECT_THROW(LeggiRiduzione("1"), ErroreConversione);
    EXPECT_THROW(LeggiRiduzione("-0.1"), ErroreConversione);
    // One empty or out-of-range item refuses the whole list, and a semicolon does not separate
    // items.
    for (const char* blocchi : {"", "0.01,", ",0.01", "0.01,,0.02", "0.01;0.02", "0.01,1"}) {
        EXPECT_THROW(LeggiBlocchi(blocchi), ErroreConversione) << blocchi;
    }
    // Twenty levels at most: a line of more would not be read.
    std::string venti = "0.01";
    // Starts at 1 because venti already holds one level; nineteen more make twenty.
    for (int i = 1; i < 20; ++i) {
        venti += ",0.01";
    }
    EXPECT_EQ(LeggiBlocchi(venti).size(), 20U);
    EXPECT_THROW(LeggiBlocchi(venti + ",0.01"), ErroreConversione);
}

} // namespace
} // namespace vantrelo::test
