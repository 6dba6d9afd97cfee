/*
 * Checks how numbers become text: ScriviReale turns a double into a display form with three
 * decimals or an exponent, and ScriviPercentuale turns a count of ten-thousandths into its
 * shortest decimal form. Tables pair an input with the exact text expected, and each table's one
 * test body runs over the rows through settings made by conSeparatore. A seeded random run then
 * covers magnitudes the tables miss, checking the shape of the text and the value read back from
 * it.
 */
#include "calcolo/ScritturaNumeri.h"

#include "calcolo/ImpostazioniFormato.h"
#include "calcolo/ValoreFisso.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <random>
#include <regex>
#include <string>

namespace vantrelo {
namespace {

using Limiti = std::numeric_limits<double>;

// Leaves the other settings at their defaults, so a case depends on its separator alone. The type
// is char32_t because a separator may lie outside ASCII.
ImpostazioniFormato conSeparatore(char32_t separatore) {
    ImpostazioniFormato impostazioni;
    impostazioni.separatoreDecimale = separatore;
    return impostazioni;
}

// ---------------------------------------------------------------- display form

struct CasoReale {
    double valore;
    std::string testo;
};

// GoogleTest prints a failing parameter through this operator. Seventeen significant digits tell
// any two doubles apart, which the rows around 0.0045 need: they differ only in the last bit.
std::ostream& operator<<(std::ostream& os, const CasoReale& c) {
    os.precision(17);
    return os << c.valore << " -> " << c.testo;
}

class ScriviRealeTabella : public ::testing::TestWithParam<CasoReale> {};

TEST_P(ScriviRealeTabella, ScriveLaFormaAttesa) {
    EXPECT_EQ(ScriviReale(GetParam().valore, conSeparatore(U'.')), GetParam().testo);
}

// A zero integer part is left out, and a result that rounds to zero loses its sign: -0.0004 gives
// .000, while -0.0005 reaches the half and gives -.001. A carry can create the integer digit, as
// 0.9995 becomes 1.000. The fixed form still holds at 1e16; 1e17 goes to the exponent form.
INSTANTIATE_TEST_SUITE_P(
    EsempiDellaRegola, ScriviRealeTabella,
    ::testing::Values(CasoReale{0.0, ".000"}, CasoReale{-0.0, ".000"}, CasoReale{0.3679, ".368"},
                      CasoReale{-0.3679, "-.368"}, CasoReale{0.05, ".050"},
                      CasoReale{0.00015, ".000"}, CasoReale{-0.0004, ".000"},
                      CasoReale{-0.0005, "-.001"}, CasoReale{0.0625, ".063"},
                      CasoReale{1.0005, "1.001"}, CasoReale{0.9995, "1.000"},
                      CasoReale{99.9995, "100.000"}, CasoReale{2.5, "2.500"},
                      CasoReale{60.0 / 7.0, "8.571"}, CasoReale{12345.6789, "12345.679"},
                      CasoReale{1234567.5, "1234567.500"}, CasoReale{1e16, "10000000000000000.000"},
                      CasoReale{1e17, "1E17"}, CasoReale{-1.5e20, "-1.5E20"}));

// Rounding is half away from zero on the image digits, not on the exact binary value.
INSTANTIATE_TEST_SUITE_P(
    ArrotondamentoSullImmagine, ScriviRealeTabella,
    ::testing::Values(CasoReale{1.0625, "1.063"}, CasoReale{0.0015, ".002"},
                      CasoReale{0.1235, ".124"}, CasoReale{-2.0005, "-2.001"},
                      CasoReale{9.9995, "10.000"}, CasoReale{0.0005, ".001"},
                      // The image of the double nearest 0.0045 lies below the half...
                      CasoReale{0.0045, ".004"},
                      // ...that of the next double up does not.
                      CasoReale{0.0045000000000000005, ".005"}, CasoReale{0.0035, ".004"},
                      CasoReale{0.0034999999999999996, ".003"}, CasoReale{19.914829, "19.915"}));

// 0.00049999 stays just under the half that would give .001. The tiniest values, subnormals
// included, must end as plain .000 and not in the exponent form, with no minus sign left over.
INSTANTIATE_TEST_SUITE_P(VicinoAZero, ScriviRealeTabella,
                         ::testing::Values(CasoReale{0.0001, ".000"}, CasoReale{0.00049999, ".000"},
                                           CasoReale{-0.0001, ".000"}, CasoReale{-1e-300, ".000"},
                                           CasoReale{Limiti::denorm_min(), ".000"},
                                           CasoReale{-Limiti::denorm_min(), ".000"},
                                           CasoReale{Limiti::min(), ".000"}));

// Zeros at the end of the integer part stay, unlike the omitted leading zero of .500. In
// 999999999999999.9 the 15 integer digits leave room for two decimals out of 17, so the third is
// filled with 0.
INSTANTIATE_TEST_SUITE_P(
    CifreIntere, ScriviRealeTabella,
    ::testing::Values(CasoReale{1.0, "1.000"}, CasoReale{10.0, "10.000"}, CasoReale{0.5, ".500"},
                      CasoReale{100.0, "100.000"}, CasoReale{-6.0, "-6.000"},
                      CasoReale{12345678.9, "12345678.900"},
                      // 17 digits at most: the decimals past them are 0.
                      CasoReale{999999999999999.9, "999999999999999.870"},
                      // The image is itself a double: its digits, not the value's, are written.
                      CasoReale{99999999999999984.0, "99999999999999987.000"}));

// The mantissa is rounded to 15 significant digits, so 123456789012345678 ends in ...346, and its
// trailing zeros go together with a bare separator: 1E22. The exponent carries no plus sign.
INSTANTIATE_TEST_SUITE_P(FormaGenerale, ScriviRealeTabella,
                         ::testing::Values(CasoReale{1.5e17, "1.5E17"},
                                           CasoReale{123456789012345678.0, "1.23456789012346E17"},
                                           CasoReale{1e22, "1E22"}, CasoReale{1e300, "1E300"},
                                           CasoReale{-Limiti::max(), "-1.79769313486232E308"}));

// These have no digits to round, so they bypass both numeric forms; the sign is kept for infinity.
INSTANTIATE_TEST_SUITE_P(NonFiniti, ScriviRealeTabella,
                         ::testing::Values(CasoReale{Limiti::infinity(), "INF"},
                                           CasoReale{-Limiti::infinity(), "-INF"},
                                           CasoReale{Limiti::quiet_NaN(), "NAN"}));

struct CasoSeparatore {
    double valore;
    char32_t separatore;
    std::string testo;
};

std::ostream& operator<<(std::ostream& os, const CasoSeparatore& c) {
    return os << c.testo;
}

class ScriviRealeConAltroSeparatore : public ::testing::TestWithParam<CasoSeparatore> {};

// The comparison is byte by byte, so a separator outside ASCII must come out as its whole UTF-8
// sequence: U+00B7 takes two bytes.
TEST_P(ScriviRealeConAltroSeparatore, ScriveIlSeparatoreInUtf8) {
    EXPECT_EQ(ScriviReale(GetParam().valore, conSeparatore(GetParam().separatore)),
              GetParam().testo);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, ScriviRealeConAltroSeparatore,
    ::testing::Values(CasoSeparatore{2.5, U',', "2,500"}, CasoSeparatore{0.3679, U',', ",368"},
                      CasoSeparatore{0.0, U',', ",000"}, CasoSeparatore{-0.0004, U',', ",000"},
                      CasoSeparatore{-1.5e20, U',', "-1,5E20"}, CasoSeparatore{1e17, U',', "1E17"},
                      CasoSeparatore{0.5, U'\u00B7', "\u00B7500"},
                      CasoSeparatore{2.5, U'\u066B', "2\u066B500"}));

// Over doubles of every magnitude: the text has the pattern's shape and stands for v.
TEST(ScriviRealeProprieta, LaFormaHaLaSuaSagomaERappresentaIlValore) {
    // The integer part is either absent or starts with a non-zero digit, so "0.500" would fail.
    const std::regex fissa(R"(-?([1-9][0-9]*)?\.[0-9]{3})");
    // The last mantissa decimal must not be 0, and the exponent is unsigned because only
    // magnitudes from 1e17 up get here.
    const std::regex generale(R"(-?[1-9](\.[0-9]*[1-9])?E[0-9]+)");
    // The fixed seed makes a failure repeatable with the same standard library.
    std::mt19937_64 generatore(20240611);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    // With a mantissa below 10, the top exponent 307 keeps the product under 1e308, hence finite.
    // The bottom ones give values that round to .000.
    std::uniform_int_distribution<int> esponente(-6, 307);
    for (int prova = 0; prova < 20000; ++prova) {
        const double v = (prova % 2 == 0 ? 1.0 : -1.0) * mantissa(generatore) *
                         std::pow(10.0, esponente(generatore));
        const std::string testo = ScriviReale(v, conSeparatore(U'.'));
        // strtod takes its decimal point from the current C locale, so the '.' asked for above
        // relies on the default "C" locale.
        const double letto = std::strtod(testo.c_str(), nullptr);
        if (std::fabs(v) < 1e17) {
            ASSERT_TRUE(std::regex_match(testo, fissa)) << v << " -> " << testo;
            // The pattern alone would let a negative zero through, since its integer part is
            // optional.
            ASSERT_NE(testo, "-.000");
            // Half a unit of the third decimal; beyond that, the roundings of the image (a
            // double itself), of its 17 kept digits and of strtod.
            ASSERT_LE(std::fabs(letto - v), 0.0005 + std::fabs(v) * 4e-16) << v << " -> " << testo;
        } else {
            ASSERT_TRUE(std::regex_match(testo, generale)) << v << " -> " << testo;
            // Fifteen significant digits err by at most half a unit of the fourteenth decimal of
            // the mantissa, 5e-15 relative when the mantissa is near 1. The extra 0.1e-15 absorbs
            // the rounding of strtod.
            ASSERT_LE(std::fabs(letto - v), std::fabs(v) * 5.1e-15) << v << " -> " << testo;
        }
    }
}

// ---------------------------------------------------------------- percentage form

struct CasoPercentuale {
    // Ten-thousandths of a percentage point: 199148 stands for 19.9148.
    std::int64_t conteggio;
    char32_t separatore;
    std::string testo;
};

std::ostream& operator<<(std::ostream& os, const CasoPercentuale& c) {
    return os << c.conteggio << " -> " << c.testo;
}

class ScriviPercentualeTabella : public ::testing::TestWithParam<CasoPercentuale> {};

TEST_P(ScriviPercentualeTabella, ScriveLaFormaPiuBreve) {
    EXPECT_EQ(
        ScriviPercentuale(ValoreFisso{GetParam().conteggio}, conSeparatore(GetParam().separatore)),
        GetParam().testo);
}

// Trailing zeros go, and the separator with them when no decimal is left: 500000 gives 50. Unlike
// the display form, a zero integer part is written. For -1 the sign has to be taken from the
// count, since the integer part -1 / 10000 is 0 and has none.
INSTANTIATE_TEST_SUITE_P(
    EsempiDellaRegola, ScriviPercentualeTabella,
    ::testing::Values(CasoPercentuale{199'148, U'.', "19.9148"},
                      CasoPercentuale{576'810, U'.', "57.681"},
                      CasoPercentuale{500'000, U'.', "50"}, CasoPercentuale{1'000'000, U'.', "100"},
                      CasoPercentuale{0, U'.', "0"}, CasoPercentuale{1'500, U'.', "0.15"},
                      CasoPercentuale{2, U'.', "0.0002"}, CasoPercentuale{-1, U'.', "-0.0001"}));

// Only trailing zeros may go: 1000010 is 100.0010 and keeps the two inner ones. The minimum of
// int64_t has no positive counterpart in that type, so its digits cannot be had by plain negation.
INSTANTIATE_TEST_SUITE_P(
    AltriCasi, ScriviPercentualeTabella,
    ::testing::Values(
        CasoPercentuale{10, U'.', "0.001"}, CasoPercentuale{100, U'.', "0.01"},
        CasoPercentuale{10'000, U'.', "1"}, CasoPercentuale{-10'000, U'.', "-1"},
        CasoPercentuale{1'000'010, U'.', "100.001"},
        CasoPercentuale{123'456'789, U'.', "12345.6789"},
        CasoPercentuale{std::numeric_limits<std::int64_t>::max(), U'.', "922337203685477.5807"},
        CasoPercentuale{std::numeric_limits<std::int64_t>::min(), U'.', "-922337203685477.5808"},
        CasoPercentuale{1'500, U',', "0,15"}, CasoPercentuale{500'000, U',', "50"},
        CasoPercentuale{-1, U'\u00B7', "-0\u00B70001"}));

} // namespace
} // namespace vantrelo
