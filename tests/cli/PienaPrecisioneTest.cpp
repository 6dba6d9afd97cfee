/*
 * Checks how decimal text becomes a double and how a probability becomes text. Each table row
 * holds an input with its expected answer, and a parameterised body runs once per row. The readers
 * must return the exact double or throw ErroreConversione; the writers must give ten significant
 * digits, or a bound where ten digits would mislead. Doubles are compared with EXPECT_EQ, without
 * tolerance, so an error in the last bit fails.
 */
#include "comune/Errori.h"
#include "lettura/LetturaPienaPrecisione.h"
#include "uscita/ScritturaPienaPrecisione.h"

#include <cfloat>
#include <clocale>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace vantrelo {
namespace {

struct CasoLettura {
    std::string testo;
    std::optional<double> valore; // none: refused
};

class LetturaDecimale : public ::testing::TestWithParam<CasoLettura> {};

// Full double precision, the point, an optional exponent; nothing a locale or C's wider
// syntax (hexadecimal, inf, nan, blanks) would add.
TEST_P(LetturaDecimale, PienaPrecisioneColPunto) {
    const auto& caso = GetParam();
    if (caso.valore) {
        EXPECT_EQ(LeggiPienaPrecisione(caso.testo, "X"), *caso.valore);
    } else {
        EXPECT_THROW(LeggiPienaPrecisione(caso.testo, "X"), ErroreConversione);
    }
}

// 1e-320 is subnormal but still a nonzero double, so it is read; 1e-400 is nearer to 0 than to any
// other double, and 1e309 exceeds the largest one, so both are refused.
INSTANTIATE_TEST_SUITE_P(
    NumeriDecimali, LetturaDecimale,
    ::testing::Values(CasoLettura{"6", 6.0}, CasoLettura{"0.00019", 0.00019},
                      CasoLettura{"0.00001", 0.00001}, CasoLettura{"1e-6", 1e-6},
                      CasoLettura{"1.5E3", 1500.0}, CasoLettura{"+2", 2.0}, CasoLettura{".5", 0.5},
                      CasoLettura{"5.", 5.0}, CasoLettura{"-3", -3.0}, CasoLettura{"0.1", 0.1},
                      CasoLettura{"1e-320", 1e-320}, CasoLettura{"1,5", std::nullopt},
                      CasoLettura{"", std::nullopt}, CasoLettura{" 6", std::nullopt},
                      CasoLettura{"6 ", std::nullopt}, CasoLettura{"inf", std::nullopt},
                      CasoLettura{"nan", std::nullopt}, CasoLettura{"0x10", std::nullopt},
                      CasoLettura{"1e", std::nullopt}, CasoLettura{".", std::nullopt},
                      CasoLettura{"1e309", std::nullopt}, CasoLettura{"+-1", std::nullopt},
                      CasoLettura{"1e-400", std::nullopt}));

// A locale with the comma changes nothing.
TEST(NumeriDecimali, LaLinguaDelSistemaNonConta) {
    const char* precedente = std::setlocale(LC_NUMERIC, nullptr);
    // The name is copied because a later setlocale call may overwrite the string the pointer
    // refers to.
    const std::string salvato = precedente != nullptr ? precedente : "C";
    // Linux names, then the Windows runtime's.
    const bool conVirgola = std::setlocale(LC_NUMERIC, "it_IT.UTF-8") != nullptr ||
                            std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr ||
                            std::setlocale(LC_NUMERIC, "Italian_Italy.1252") != nullptr;
    // The chain of || stops at the first locale that is installed, and that one stays in force for
    // the checks below.
    if (!conVirgola) {
        GTEST_SKIP() << "nessuna lingua con la virgola installata";
    }
    // Without a comma really in force, the two checks after this one would pass and prove nothing.
    ASSERT_EQ(std::localeconv()->decimal_point, std::string(","));
    EXPECT_EQ(LeggiPienaPrecisione("0.25", "X"), 0.25);
    EXPECT_EQ(ScriviSignificative(0.25), "0.25");
    // The locale belongs to the whole process, so tests that run later would otherwise inherit the
    // comma.
    std::setlocale(LC_NUMERIC, salvato.c_str());
}

class LetturaPercento : public ::testing::TestWithParam<CasoLettura> {};

// The point moves in the text: "0.07%" is the double nearest 0.0007, which 0.07 / 100 is not.
TEST_P(LetturaPercento, IlPuntoSpostatoDiDuePosti) {
    const auto& caso = GetParam();
    if (caso.valore) {
        EXPECT_EQ(LeggiPienaPrecisioneOPercento(caso.testo, "X"), *caso.valore);
    } else {
        EXPECT_THROW(LeggiPienaPrecisioneOPercento(caso.testo, "X"), ErroreConversione);
    }
}

// A written exponent combines with the shift of two places: 5e-1% is 0.005 and 1E+2% is 1.
INSTANTIATE_TEST_SUITE_P(
    NumeriDecimali, LetturaPercento,
    ::testing::Values(CasoLettura{"1%", 0.01}, CasoLettura{"0.07%", 0.0007},
                      CasoLettura{"0.01", 0.01}, CasoLettura{"5e-1%", 0.005},
                      CasoLettura{"1E+2%", 1.0}, CasoLettura{"-3%", -0.03},
                      CasoLettura{"99.99999999999999%", 0.9999999999999999},
                      CasoLettura{"%", std::nullopt}, CasoLettura{"1%%", std::nullopt},
                      CasoLettura{"1 %", std::nullopt}, CasoLettura{"1,5%", std::nullopt},
                      CasoLettura{"inf%", std::nullopt}, CasoLettura{"1e-400%", std::nullopt},
                      CasoLettura{"1e999999999999%", std::nullopt}));

TEST(NumeriDecimali, PercentoNonEDivisoPerCento) {
    // Shows that the division gives another double, so the next check can tell the two methods
    // apart.
    EXPECT_NE(0.07 / 100.0, 0.0007);
    EXPECT_EQ(LeggiPienaPrecisioneOPercento("0.07%", "X"), 0.0007);
}

struct CasoScrittura {
    double probabilita;
    std::string testo;
    // The value times 100, without a % sign; a bound is scaled too, so e-308 becomes e-306.
    std::string percento;
};

class ScritturaProbabilita : public ::testing::TestWithParam<CasoScrittura> {};

TEST_P(ScritturaProbabilita, CifreSignificativeOMinimoNormale) {
    EXPECT_EQ(ScriviProbabilita(GetParam().probabilita), GetParam().testo);
    EXPECT_EQ(ScriviProbabilitaPercento(GetParam().probabilita), GetParam().percento);
}

// Ten digits decide between a number and a bound: 0.99999999994 rounds down to 0.9999999999 and is
// printed so, while 0.999999999996 would round up to 1 and becomes "> 0.9999999999". Below
// DBL_MIN, 1e-320 and 0 both give "<" and that minimum.
INSTANTIATE_TEST_SUITE_P(
    NumeriDecimali, ScritturaProbabilita,
    ::testing::Values(
        CasoScrittura{0.1991482734714558, "0.1991482735", "19.91482735"},
        CasoScrittura{1.2e-32, "1.2e-32", "1.2e-30"}, CasoScrittura{1.0, "1", "100"},
        CasoScrittura{DBL_MIN, "2.225073859e-308", "2.225073859e-306"},
        CasoScrittura{1e-320, "< 2.2250738585072014e-308", "< 2.2250738585072014e-306"},
        CasoScrittura{0.0, "< 2.2250738585072014e-308", "< 2.2250738585072014e-306"},
        // Rounded to 1 by ten digits without being 1: the bound, never an exact-looking 1.
        CasoScrittura{0.9999999999882, "> 0.9999999999", "> 99.99999999"},
        CasoScrittura{0x1.fffffffffffffp-1, "> 0.9999999999", "> 99.99999999"},
        CasoScrittura{0.99999999994, "0.9999999999", "99.99999999"},
        CasoScrittura{0.999999999996, "> 0.9999999999", "> 99.99999999"}));

// Only a value known to be exact is written 0: a 0 of the library is an underflow.
TEST(NumeriDecimali, LoZeroEsattoSiScriveZero) {
    EXPECT_EQ(ScriviProbabilita(0.0, true), "0");
    EXPECT_EQ(UgualeProbabilita(0.0, true), "= 0");
    EXPECT_EQ(ScriviProbabilitaPercento(0.0, true), "0");
    EXPECT_EQ(UgualeProbabilita(0.0), "< 2.2250738585072014e-308");
    // The flag matters for zero alone: a nonzero 1e-320 still gets the bound.
    EXPECT_EQ(UgualeProbabilita(1e-320, true), "< 2.2250738585072014e-308");
    EXPECT_EQ(UgualeProbabilita(0.25, true), "= 0.25");
    EXPECT_EQ(UgualeProbabilita(0.9999999999882), "> 0.9999999999");
    EXPECT_EQ(UgualeProbabilita(1.0), "= 1");
}

} // namespace
} // namespace vantrelo
