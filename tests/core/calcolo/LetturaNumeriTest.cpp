/*
 * Checks how texts become numbers: LeggiReale gives a 64-bit count of ten-thousandths and
 * LeggiIntero a 32-bit whole number. Each reader has tables of accepted texts with the exact value
 * and tables of rejected ones, where an ErroreConversione must be thrown. For the real numbers the
 * decimal separator comes from the settings passed in, so further tables repeat the reading with
 * other separators. The cases sit close to the limits, where digits are dropped, a scale overflows
 * or a sign stands alone.
 */
#include "calcolo/LetturaNumeri.h"

#include "calcolo/ImpostazioniFormato.h"
#include "comune/Errori.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>

namespace vantrelo {
namespace {

// As a real number this is 922337203685477.5807, the largest value that can be read. The tables
// reach the same magnitude below zero.
constexpr std::int64_t massimoConteggio = std::numeric_limits<std::int64_t>::max();

// Changes the separator alone and leaves the rest of the settings at their defaults.
ImpostazioniFormato conSeparatore(char32_t separatore) {
    ImpostazioniFormato impostazioni;
    impostazioni.separatoreDecimale = separatore;
    return impostazioni;
}

// The text between brackets, so that blanks and tabs show in a failure.
struct Testo {
    std::string testo;
};

// Writes control bytes as two hexadecimal digits, a tab as <09>, and passes the others through, so
// UTF-8 text stays readable in a report.
std::ostream& operator<<(std::ostream& os, const Testo& t) {
    static const char* const esadecimali = "0123456789abcdef";
    os << '[';
    for (const char c : t.testo) {
        // The conversion to unsigned matters where char is signed: a UTF-8 byte such as 0xC2 would
        // be negative there, count as below 0x20 and give an index outside the digit table.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            os << "<" << esadecimali[byte >> 4] << esadecimali[byte & 0xF] << ">";
        } else {
            os << c;
        }
    }
    return os << ']';
}

// ---------------------------------------------------------------- reading of a real

struct CasoReale {
    std::string testo;
    std::int64_t conteggio;
};

std::ostream& operator<<(std::ostream& os, const CasoReale& c) {
    return os << Testo{c.testo} << " -> " << c.conteggio;
}

class LeggiRealeAccetta : public ::testing::TestWithParam<CasoReale> {};

// The comparison is between whole counts, so it needs no tolerance: 2.5 must be exactly 25000.
TEST_P(LeggiRealeAccetta, DaIlConteggioDiDecimillesimi) {
    EXPECT_EQ(LeggiReale(GetParam().testo, conSeparatore(U'.')).decimillesimi,
              GetParam().conteggio);
}

INSTANTIATE_TEST_SUITE_P(
    EsempiDellaRegola, LeggiRealeAccetta,
    ::testing::Values(CasoReale{"2.5", 25'000}, CasoReale{"  -3.25 ", -32'500},
                      CasoReale{".5", 5'000}, CasoReale{"5.", 50'000}, CasoReale{"007", 70'000},
                      CasoReale{"1.23456", 12'345}, CasoReale{"-1.23459", -12'345},
                      CasoReale{"1.5e3", 15'000'000}, CasoReale{"15E-1", 15'000},
                      CasoReale{"1e-5", 0}, CasoReale{"1e", 10'000}, CasoReale{".", 0},
                      CasoReale{"922337203685477.5807", massimoConteggio},
                      // Typed as one thousand in the manner of a comma region: reads as 1.
                      CasoReale{"1.000", 10'000}));

// Digits may be missing almost everywhere: "-.", "e" and "E+" all read as 0. A sign followed by a
// blank is also 0, whereas the sign alone is rejected in the tables further down, so the two must
// not be treated alike.
INSTANTIATE_TEST_SUITE_P(
    SegnoSpaziECifreVuote, LeggiRealeAccetta,
    ::testing::Values(CasoReale{"0", 0}, CasoReale{"-0", 0}, CasoReale{"-0.00001", 0},
                      CasoReale{"+7", 70'000}, CasoReale{"-.5", -5'000}, CasoReale{"-.", 0},
                      CasoReale{"- ", 0}, CasoReale{"+   ", 0}, CasoReale{"-e", 0},
                      CasoReale{"e", 0}, CasoReale{"E+", 0}, CasoReale{"e-", 0}, CasoReale{".e", 0},
                      CasoReale{"+.e", 0}, CasoReale{"   7", 70'000}, CasoReale{"1.5 ", 15'000},
                      CasoReale{"1.5   ", 15'000},
                      CasoReale{"-922337203685477.5807", -massimoConteggio}));

INSTANTIATE_TEST_SUITE_P(
    EsponenteEScala, LeggiRealeAccetta,
    ::testing::Values(
        CasoReale{"1e+", 10'000}, CasoReale{"1E-", 10'000}, CasoReale{"1e+2", 1'000'000},
        CasoReale{"5e-4", 5}, CasoReale{"0.00015", 1}, CasoReale{"12345.6789", 123'456'789},
        CasoReale{"1.5E0", 15'000}, CasoReale{"123456789e-12", 1}, CasoReale{"123456789e-13", 0},
        CasoReale{"1e14", 1'000'000'000'000'000'000},
        CasoReale{"9223372036854775807e-4", massimoConteggio},
        CasoReale{"-9223372036854775807e-4", -massimoConteggio},
        CasoReale{"92233720368547758.07e-2", massimoConteggio},
        CasoReale{"0.9223372036854775807e15", massimoConteggio},
        CasoReale{"0.000000000000000000000000000001e30", 10'000},
        // An exponent of any length is read for its exact value.
        CasoReale{"1e0000000000000000000002", 1'000'000}, CasoReale{"0e99999999999999999999", 0},
        CasoReale{"1e-99999999999999999999", 0}, CasoReale{"-1e-99999999999999999999", 0}));

// Digits past the magnitude's limit are stepped over; in the fraction they are just lost.
INSTANTIATE_TEST_SUITE_P(
    CifreOltreIlLimite, LeggiRealeAccetta,
    ::testing::Values(CasoReale{"0000000000000000000000000001", 10'000},
                      CasoReale{"1.1111111111111111111111111111", 11'111},
                      CasoReale{"922337203685477.58079", massimoConteggio},
                      // The final 8 cannot enter a magnitude of 922337203685477580.
                      CasoReale{"922337203685477.5808", 9'223'372'036'854'775'800},
                      // Once a digit is stepped over, the rest of its run is too, even a 1.
                      CasoReale{"922337203685477.58081", 9'223'372'036'854'775'800},
                      // Nine exponent digits: still the rule's own gathering.
                      CasoReale{"922337203685477.5808e000000000", 9'223'372'036'854'775'800},
                      CasoReale{"1.5e0000000000", 15'000}));

class LeggiRealeRifiuta : public ::testing::TestWithParam<Testo> {};

// The message must quote the whole text with its blanks, not a trimmed copy or the part that could
// not be read.
TEST_P(LeggiRealeRifiuta, ConIlTestoInteroNelMessaggio) {
    const std::string& testo = GetParam().testo;
    try {
        const auto valore = LeggiReale(testo, conSeparatore(U'.'));
        ADD_FAILURE() << "read as " << valore.decimillesimi;
    } catch (const ErroreConversione& errore) {
        EXPECT_EQ(std::string(errore.what()),
                  "'" + testo + "' is not a valid floating point value");
    }
}

// 922337203685477.581 would be a count of 9223372036854775810, just over the limit, and is
// rejected, although the longer 922337203685477.5808 is accepted because its last digit is
// dropped. Tabs are not skipped as blanks are, a blank may not stand between digits or between
// sign and digit, and there is no hexadecimal form for reals.
INSTANTIATE_TEST_SUITE_P(EsempiDellaRegola, LeggiRealeRifiuta,
                         ::testing::Values(Testo{"922337203685477.581"}, Testo{"1000000000000000"},
                                           Testo{"1,5"}, Testo{"  1,5 "}, Testo{"1 000"},
                                           Testo{"\t5"}, Testo{"- 5"}, Testo{"+"}, Testo{"-"},
                                           Testo{"0x10"}));

// Empty and blank texts are errors here and do not read as 0. One sign at most is taken, and only
// in front of the digits.
INSTANTIATE_TEST_SUITE_P(VuotiESegni, LeggiRealeRifiuta,
                         ::testing::Values(Testo{""}, Testo{" "}, Testo{"   "}, Testo{"  -"},
                                           Testo{"  +"}, Testo{"++1"}, Testo{"+-1"}, Testo{"1-"},
                                           Testo{"5\t"}));

// One separator and one exponent are allowed, the exponent is a whole number, and no blank may
// stand on either side of the e. Names such as inf and nan, which some library readers take, are
// refused.
INSTANTIATE_TEST_SUITE_P(FormeNonAmmesse, LeggiRealeRifiuta,
                         ::testing::Values(Testo{"inf"}, Testo{"INF"}, Testo{"nan"}, Testo{"1.5.2"},
                                           Testo{"1e2.5"}, Testo{"1e5e5"}, Testo{"1e 5"},
                                           Testo{"1 e5"}, Testo{"$5"}, Testo{"5%"}, Testo{"1_000"},
                                           Testo{"1e--5"},
                                           // Non-ASCII digits and spaces are ordinary characters.
                                           Testo{"\uFF15"}, Testo{"\u0661"}, Testo{"1\u00A0"},
                                           Testo{"\u00A05"}, Testo{"1\u00B75"}));

// The length 3 is passed because the constructor would otherwise stop at the NUL and see just "1".
// The literal is split after the NUL because an unbroken "\02" would be a single octal escape.
TEST(LeggiRealeRifiuta, UnNulNelTestoEUnCarattereComeGliAltri) {
    // Only the rejection: a message cannot carry a NUL through what().
    EXPECT_THROW(LeggiReale(std::string("1\0"
                                        "2",
                                        3),
                            conSeparatore(U'.')),
                 ErroreConversione);
    EXPECT_THROW(LeggiIntero(std::string("1\0"
                                         "2",
                                         3)),
                 ErroreConversione);
}

// 1e15 would need a count of 1e19, above about 9.22e18. An integer part that is too long is
// rejected even if the exponent would bring it back into range: 99999999999999999999e-10 is about
// 1e10, yet it does not pass.
INSTANTIATE_TEST_SUITE_P(
    OltreIlLimite, LeggiRealeRifiuta,
    ::testing::Values(Testo{"1e15"}, Testo{"1e16"}, Testo{"-1000000000000000"},
                      Testo{"922337203685477.5807e1"}, Testo{"1e99999999999999999999"},
                      // An integer part with digits stepped over, whatever the exponent.
                      Testo{"9223372036854775808e-4"}, Testo{"99999999999999999999e-10"},
                      Testo{"99999999999999999999e-30"}, Testo{"-99999999999999999999.5e-25"},
                      // Ten exponent digits: the exact value, whose lost 8 passes the limit.
                      Testo{"922337203685477.5808e0000000000"}));

struct CasoSeparatore {
    // A whole code point, not a byte, so one separator may take several bytes in the text.
    char32_t separatore;
    std::string testo;
    std::int64_t conteggio;
};

// Prints the separator as a hexadecimal code point, since characters like the raised dot are hard
// to tell apart in a report. The hexadecimal mode stays on for the stream, but only text follows
// here.
std::ostream& operator<<(std::ostream& os, const CasoSeparatore& c) {
    return os << "U+" << std::hex << static_cast<std::uint32_t>(c.separatore) << ' '
              << Testo{c.testo};
}

class LeggiRealeConAltroSeparatore : public ::testing::TestWithParam<CasoSeparatore> {};

TEST_P(LeggiRealeConAltroSeparatore, AccettaIlSeparatoreDelleImpostazioni) {
    EXPECT_EQ(LeggiReale(GetParam().testo, conSeparatore(GetParam().separatore)).decimillesimi,
              GetParam().conteggio);
}

INSTANTIATE_TEST_SUITE_P(Casi, LeggiRealeConAltroSeparatore,
                         ::testing::Values(CasoSeparatore{U',', "1,5", 15'000},
                                           CasoSeparatore{U',', ",5", 5'000},
                                           CasoSeparatore{U',', "-2,25e1", -225'000},
                                           CasoSeparatore{U'\u00B7', "1\u00B75", 15'000},
                                           CasoSeparatore{U'\u00B7', "1\u00B75e1", 150'000},
                                           CasoSeparatore{U'\U0001F600', "1\U0001F60025", 12'500}));

struct CasoSeparatoreRifiutato {
    char32_t separatore;
    std::string testo;
};

std::ostream& operator<<(std::ostream& os, const CasoSeparatoreRifiutato& c) {
    return os << "U+" << std::hex << static_cast<std::uint32_t>(c.separatore) << ' '
              << Testo{c.testo};
}

class LeggiRealeConAltroSeparatoreRifiuta
    : public ::testing::TestWithParam<CasoSeparatoreRifiutato> {};

// Once another separator is set it replaces the full stop and does not join it, so "1.5" is no
// longer a number.
TEST_P(LeggiRealeConAltroSeparatoreRifiuta, NonAccettaIlPunto) {
    EXPECT_THROW(LeggiReale(GetParam().testo, conSeparatore(GetParam().separatore)),
                 ErroreConversione);
}

// The last text is built from single characters because a \x escape takes in every hexadecimal
// digit that follows: "\xC25" would be read as one escape and not as the byte C2 and a 5.
INSTANTIATE_TEST_SUITE_P(
    Casi, LeggiRealeConAltroSeparatoreRifiuta,
    ::testing::Values(CasoSeparatoreRifiutato{U',', "1.5"},
                      CasoSeparatoreRifiutato{U'\u00B7', "1.5"},
                      // Half of the separator's two bytes is not the separator.
                      CasoSeparatoreRifiutato{U'\u00B7', "1\xC2"},
                      CasoSeparatoreRifiutato{U'\u00B7', std::string{'1', '\xC2', '5'}}));

// ---------------------------------------------------------------- reading of a whole number

struct CasoIntero {
    std::string testo;
    std::int32_t valore;
};

std::ostream& operator<<(std::ostream& os, const CasoIntero& c) {
    return os << Testo{c.testo} << " -> " << c.valore;
}

class LeggiInteroAccetta : public ::testing::TestWithParam<CasoIntero> {};

// Takes no settings, since a whole number has no separator to look up.
TEST_P(LeggiInteroAccetta, DaIlValore) {
    EXPECT_EQ(LeggiIntero(GetParam().testo), GetParam().valore);
}

constexpr std::int32_t minimo32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t massimo32 = std::numeric_limits<std::int32_t>::max();

// Hexadecimal digits come after $, x or 0x in either case and fill a 32-bit pattern, so $FFFFFFFF
// is -1 and $80000000 the smallest value. Decimal texts get no such wrap: 2147483648 without a
// sign is rejected below.
INSTANTIATE_TEST_SUITE_P(
    EsempiDellaRegola, LeggiInteroAccetta,
    ::testing::Values(CasoIntero{"42", 42}, CasoIntero{"   -7", -7}, CasoIntero{"+7", 7},
                      CasoIntero{"007", 7}, CasoIntero{"$1F", 31}, CasoIntero{"0x1f", 31},
                      CasoIntero{"0X1F", 31}, CasoIntero{"x1F", 31}, CasoIntero{"X1f", 31},
                      CasoIntero{"2147483647", massimo32}, CasoIntero{"-2147483648", minimo32},
                      CasoIntero{"$FFFFFFFF", -1}, CasoIntero{"$80000000", minimo32},
                      CasoIntero{"-$10", -16}));

// A minus in front of a hexadecimal number negates the 32-bit pattern: -$FFFFFFFF is -(-1) = 1,
// and -$80000000 is the smallest value again, because its opposite does not fit. Zeros in front do
// not count towards any limit on length.
INSTANTIATE_TEST_SUITE_P(
    AltriCasi, LeggiInteroAccetta,
    ::testing::Values(CasoIntero{"0", 0}, CasoIntero{"-0", 0}, CasoIntero{"$0", 0},
                      CasoIntero{"0X0", 0}, CasoIntero{"$7FFFFFFF", massimo32},
                      CasoIntero{"-$80000000", minimo32}, CasoIntero{"-$FFFFFFFF", 1},
                      CasoIntero{"$000000000000001F", 31}, CasoIntero{"+0x10", 16},
                      CasoIntero{"-x1F", -31}, CasoIntero{"$abcdef", 0xabcdef},
                      CasoIntero{"00000000000000000000000042", 42},
                      CasoIntero{"-0000000000002147483648", minimo32}));

class LeggiInteroRifiuta : public ::testing::TestWithParam<Testo> {};

// If the text is read after all, the failure shows the value that came out. The message checked
// here says integer where the one for reals says floating point.
TEST_P(LeggiInteroRifiuta, ConIlTestoInteroNelMessaggio) {
    const std::string& testo = GetParam().testo;
    try {
        const auto valore = LeggiIntero(testo);
        ADD_FAILURE() << "read as " << valore;
    } catch (const ErroreConversione& errore) {
        EXPECT_EQ(std::string(errore.what()), "'" + testo + "' is not a valid integer value");
    }
}

// $100000000 needs 33 bits and is refused, not cut down to 0. Unlike a real number, a whole number
// may not end in a blank, and a prefix or a sign needs at least one digit after it.
INSTANTIATE_TEST_SUITE_P(EsempiDellaRegola, LeggiInteroRifiuta,
                         ::testing::Values(Testo{"2147483648"}, Testo{"-2147483649"},
                                           Testo{"$100000000"}, Testo{"7 "}, Testo{"7.0"},
                                           Testo{"1e2"}, Testo{"$"}, Testo{"0x"}, Testo{"+"},
                                           Testo{"-"}, Testo{"- 7"}));

// The sign belongs in front of the prefix, so "0x-1" and "$-1" fail while "-$10" is read. The $
// may not follow a digit, letters are accepted only after a prefix and only up to F, and digits
// outside ASCII do not count as digits.
INSTANTIATE_TEST_SUITE_P(AltriCasi, LeggiInteroRifiuta,
                         ::testing::Values(Testo{""}, Testo{" "}, Testo{"\t7"}, Testo{"7\t"},
                                           Testo{"99999999999999999999999"},
                                           Testo{"-99999999999999999999"}, Testo{"$FFFFFFFF0"},
                                           Testo{"0x-1"}, Testo{"$ 1"}, Testo{"+-5"}, Testo{"--5"},
                                           Testo{"0$1"}, Testo{"1$"}, Testo{"$G"}, Testo{"0xG"},
                                           Testo{"12a"}, Testo{"x"}, Testo{"X"}, Testo{"0X"},
                                           Testo{"$-1"}, Testo{"1,000"}, Testo{"\u0663"},
                                           Testo{"7\u00A0"}));

} // namespace
} // namespace vantrelo
