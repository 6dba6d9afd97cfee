/*
 * Pins down, to the last bit, floating-point helpers that return an ordinary double or throw
 * ErroreAritmetico: the four operations, the exponential, the whole-exponent power, rounding to a
 * 64-bit integer and the fault's text. Most cases are rows of tables that GoogleTest feeds one at
 * a time to a TEST_P body. For the operations that yield a double, that body runs the call through
 * verifica, which compares the outcome with the row's Atteso. Rounding yields an integer, so it
 * has its own check. Overflow, division by zero and invalid operations are expected to throw,
 * while underflow quietly gives a subnormal or a zero.
 */
#include "calcolo/Aritmetica.h"

#include "comune/Errori.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace vantrelo {
namespace {

using Tipo = TipoErroreAritmetico;
using Limiti = std::numeric_limits<double>;

constexpr double inf = Limiti::infinity();
constexpr double nan = Limiti::quiet_NaN();
constexpr double massimo = Limiti::max();
// For a floating type min() is the smallest positive normal value, 2^-1022, not the most negative
// one; that is why the tables write -massimo for the other end.
constexpr double minimoNormale = Limiti::min();
// The smallest positive double, 2^-1074; half of it rounds to zero.
constexpr double minimoSubnormale = Limiti::denorm_min();

// What an operation is expected to do: give exactly this double (NaN: any NaN), or fault.
struct Atteso {
    // Exactly one of the two fields is set when the value comes from vale or guasta. verifica
    // relies on this: it reads valore as soon as it knows guasto is empty.
    std::optional<double> valore;
    std::optional<Tipo> guasto;
};

Atteso vale(double v) {
    return {v, std::nullopt};
}
Atteso guasta(Tipo t) {
    return {std::nullopt, t};
}

// Only for failure messages. The switch has no default, so a compiler that checks enum switches
// can point out an enumerator left without a name.
std::string nomeTipo(Tipo t) {
    switch (t) {
    case Tipo::divisionePerZero:
        return "divisione per zero";
    case Tipo::overflow:
        return "overflow";
    case Tipo::operazioneNonValida:
        return "operazione non valida";
    }
    return "?";
}

// Runs the operation and checks the bits of its result (the sign of zero included) or the
// kind of the fault it raised.
template <typename Operazione> void verifica(Operazione operazione, const Atteso& atteso) {
    try {
        const double risultato = operazione();
        // ASSERT_ returns from the function on failure, which is why verifica must return void.
        // Here it also keeps the lines below from reading an empty valore when a fault was
        // expected but a number came back.
        ASSERT_FALSE(atteso.guasto)
            << "expected the fault " << nomeTipo(*atteso.guasto) << ", got " << risultato;
        // NaN differs from itself, and its payload is of no interest in the tables, so NaN is
        // settled before the bit comparison.
        if (std::isnan(*atteso.valore)) {
            EXPECT_TRUE(std::isnan(risultato)) << risultato;
        } else {
            // Comparing with == would take -0.0 for 0.0; the bit patterns differ, so the row
            // -1e-200 * 1e-200 passes only with a negative zero.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(risultato),
                      std::bit_cast<std::uint64_t>(*atteso.valore))
                << std::hexfloat << "got " << risultato << ", expected " << *atteso.valore;
        }
    } catch (const ErroreAritmetico& errore) {
        // Stops here when a value was expected, before the empty guasto is read. Exceptions of
        // other types are not caught and reach GoogleTest as failures.
        ASSERT_TRUE(atteso.guasto) << "unexpected fault: " << errore.what();
        EXPECT_EQ(errore.tipo(), *atteso.guasto) << errore.what();
    }
}

// ---------------------------------------------------------------- the four operations

enum class Operazione { piu, meno, per, diviso };

struct CasoOperazione {
    Operazione operazione;
    double a;
    double b;
    Atteso atteso;
};

std::ostream& operator<<(std::ostream& os, const CasoOperazione& c) {
    // Indexed by the enumerator's number, so the order must stay that of Operazione: piu, meno,
    // per, diviso. A fifth enumerator without a symbol would make at() throw.
    static const std::array<const char*, 4> simboli = {"+", "-", "*", "/"};
    // Hexadecimal notation shows the operands exactly, where the default six digits would print
    // neighbouring doubles alike.
    return os << std::hexfloat << c.a << ' ' << simboli.at(static_cast<std::size_t>(c.operazione))
              << ' ' << c.b;
}

double esegui(const CasoOperazione& c) {
    switch (c.operazione) {
    case Operazione::piu:
        return Somma(c.a, c.b);
    case Operazione::meno:
        return Sottrazione(c.a, c.b);
    case Operazione::per:
        return Prodotto(c.a, c.b);
    case Operazione::diviso:
        return Divisione(c.a, c.b);
    }
    // Reached only by a value outside the four enumerators.
    return 0.0;
}

class OperazioniVerificate : public ::testing::TestWithParam<CasoOperazione> {};

TEST_P(OperazioniVerificate, DannoIlRisultatoIeeeOppureIlGuasto) {
    // GetParam is static, so the lambda needs no capture. The operation has to run inside
    // verifica, because its try block is what turns a throw into a checked result.
    verifica([] { return esegui(GetParam()); }, GetParam().atteso);
}

using enum Operazione;

// Overflow is a fault only when finite operands exceed the range: massimo + massimo throws, while
// inf + 1 stays inf. Infinities of opposite sign are invalid, and a NaN operand passes through
// without a fault. 0.1 + 0.2 is expected one bit above the double nearest 0.3.
INSTANTIATE_TEST_SUITE_P(
    Somma, OperazioniVerificate,
    ::testing::Values(CasoOperazione{piu, 0.1, 0.2, vale(0x1.3333333333334p-2)},
                      CasoOperazione{piu, massimo, massimo, guasta(Tipo::overflow)},
                      CasoOperazione{piu, -massimo, -massimo, guasta(Tipo::overflow)},
                      CasoOperazione{piu, inf, 1.0, vale(inf)},
                      CasoOperazione{piu, inf, -inf, guasta(Tipo::operazioneNonValida)},
                      CasoOperazione{piu, nan, 1.0, vale(nan)},
                      CasoOperazione{piu, minimoSubnormale, minimoSubnormale,
                                     vale(2 * minimoSubnormale)}));

// The signs mirror the sum: inf - inf is invalid, but -inf - inf adds two infinities of the same
// sign and stays -inf.
INSTANTIATE_TEST_SUITE_P(
    Sottrazione, OperazioniVerificate,
    ::testing::Values(CasoOperazione{meno, 1.0, 1.0, vale(0.0)},
                      CasoOperazione{meno, 0.0, 6.0, vale(-6.0)},
                      CasoOperazione{meno, massimo, -massimo, guasta(Tipo::overflow)},
                      CasoOperazione{meno, inf, inf, guasta(Tipo::operazioneNonValida)},
                      CasoOperazione{meno, -inf, inf, vale(-inf)},
                      // The difference is subnormal: kept, not flushed to zero.
                      CasoOperazione{meno, 0x1.8p-1022, minimoNormale, vale(0x0.8p-1022)},
                      CasoOperazione{meno, 1.0, nan, vale(nan)}));

// 1e-200 * 1e-200 would be 1e-400, below the smallest subnormal, so it becomes a zero without a
// fault and keeps the sign of the product. 1e200 * 1e200 would be 1e400 and throws. Zero times
// infinity is invalid, but NaN times zero is just NaN.
INSTANTIATE_TEST_SUITE_P(
    Prodotto, OperazioniVerificate,
    ::testing::Values(CasoOperazione{per, 0.1, 3.0, vale(0x1.3333333333334p-2)},
                      CasoOperazione{per, 1e-200, 1e-200, vale(0.0)},
                      CasoOperazione{per, -1e-200, 1e-200, vale(-0.0)},
                      CasoOperazione{per, 1e200, 1e200, guasta(Tipo::overflow)},
                      CasoOperazione{per, -1e200, 1e200, guasta(Tipo::overflow)},
                      CasoOperazione{per, 0.0, inf, guasta(Tipo::operazioneNonValida)},
                      CasoOperazione{per, inf, 2.0, vale(inf)},
                      CasoOperazione{per, minimoNormale, 0.5, vale(0x1p-1023)},
                      CasoOperazione{per, nan, 0.0, vale(nan)}));

// A zero divisor alone does not decide the outcome; the dividend does. A finite nonzero one gives
// divisionePerZero whatever the sign of the zero, zero over zero is invalid, and inf or NaN passes
// through without a fault. A check that looked only at the divisor would break the last two.
INSTANTIATE_TEST_SUITE_P(
    Divisione, OperazioniVerificate,
    ::testing::Values(CasoOperazione{diviso, 60.0, 0.0, guasta(Tipo::divisionePerZero)},
                      CasoOperazione{diviso, -1.0, 0.0, guasta(Tipo::divisionePerZero)},
                      CasoOperazione{diviso, 1.0, -0.0, guasta(Tipo::divisionePerZero)},
                      CasoOperazione{diviso, minimoSubnormale, 0.0, guasta(Tipo::divisionePerZero)},
                      CasoOperazione{diviso, 0.0, 0.0, guasta(Tipo::operazioneNonValida)},
                      CasoOperazione{diviso, -0.0, 0.0, guasta(Tipo::operazioneNonValida)},
                      CasoOperazione{diviso, inf, 0.0, vale(inf)},
                      CasoOperazione{diviso, nan, 0.0, vale(nan)},
                      CasoOperazione{diviso, inf, inf, guasta(Tipo::operazioneNonValida)},
                      CasoOperazione{diviso, massimo, 0.5, guasta(Tipo::overflow)},
                      CasoOperazione{diviso, 1.0, 3.0, vale(0x1.5555555555555p-2)},
                      CasoOperazione{diviso, 60.0, 7.0, vale(0x1.1249249249249p+3)},
                      CasoOperazione{diviso, 1e-300, 1e300, vale(0.0)},
                      CasoOperazione{diviso, 1.0, inf, vale(0.0)},
                      // count / 10 000 and count * 0.0001 differ in the last bit here.
                      CasoOperazione{diviso, 45.0, 10000.0, vale(0.0045)}));

// 45 and 10000 are exact doubles, so the division rounds once and gives the double nearest 0.0045.
// The constant 0.0001 is already rounded before the product rounds again. Swapping one form for
// the other therefore changes results.
TEST(OperazioniVerificate, LaMoltiplicazionePerUnDecimillesimoNonEUnaDivisione) {
    // Why the readings divide: the product is one bit above the quotient.
    EXPECT_NE(Prodotto(45.0, 0.0001), Divisione(45.0, 10000.0));
}

// ---------------------------------------------------------------- the exponential

const double limiteInferiore = std::bit_cast<double>(0xc0874910d52d3051ULL);
// Both bounds are written as bit patterns so that the tests can step exactly one double past them.
// At this one the result is still finite and the next double up must overflow; at the lower one
// the result is still above zero and the next double down must give 0.
const double limiteSuperiore = std::bit_cast<double>(0x40862e42fefa39efULL);

struct CasoEsponenziale {
    const char* descrizione;
    double u;
    Atteso atteso;
};

std::ostream& operator<<(std::ostream& os, const CasoEsponenziale& c) {
    return os << c.descrizione;
}

class EsponenzialeTabella : public ::testing::TestWithParam<CasoEsponenziale> {};

TEST_P(EsponenzialeTabella, SegueLaTabella) {
    verifica([] { return Esponenziale(GetParam().u); }, GetParam().atteso);
}

// The two ends are treated differently: below the lower bound the result is a silent 0, above the
// upper one an overflow fault. That holds for infinite arguments too, so +infinity throws here,
// although the four operations let an infinite operand through. Arguments too small to move 1 by a
// bit give exactly 1.
INSTANTIATE_TEST_SUITE_P(
    Casi, EsponenzialeTabella,
    ::testing::Values(
        CasoEsponenziale{"+0", 0.0, vale(1.0)}, CasoEsponenziale{"-0", -0.0, vale(1.0)},
        CasoEsponenziale{"smallest subnormal", minimoSubnormale, vale(1.0)},
        CasoEsponenziale{"negative subnormal", -minimoSubnormale, vale(1.0)},
        CasoEsponenziale{"largest subnormal", 0x0.fffffffffffffp-1022, vale(1.0)},
        CasoEsponenziale{"-800", -800.0, vale(0.0)}, CasoEsponenziale{"-infinity", -inf, vale(0.0)},
        CasoEsponenziale{"-max", -massimo, vale(0.0)},
        CasoEsponenziale{"just below the lower bound", std::nextafter(limiteInferiore, -inf),
                         vale(0.0)},
        CasoEsponenziale{"710", 710.0, guasta(Tipo::overflow)},
        CasoEsponenziale{"+infinity", inf, guasta(Tipo::overflow)},
        CasoEsponenziale{"max", massimo, guasta(Tipo::overflow)},
        CasoEsponenziale{"just above the upper bound", std::nextafter(limiteSuperiore, inf),
                         guasta(Tipo::overflow)},
        CasoEsponenziale{"the upper bound", limiteSuperiore, vale(0x1.fffffffffff2ap+1023)},
        CasoEsponenziale{"1", 1.0, vale(0x1.5bf0a8b145769p+1)},
        CasoEsponenziale{"-1", -1.0, vale(0x1.78b56362cef38p-2)},
        CasoEsponenziale{"-3", -3.0, vale(0x1.97db0ccceb0afp-5)}));

// Between the lower bound and about -708.4 the result is nonzero but smaller than the smallest
// normal double. Flushing it to zero fails the first check, and throwing on underflow fails the
// test as well.
TEST(EsponenzialeTabella, SottoIlCampoNormaleDaSubnormaliSenzaGuasto) {
    for (const double u : {limiteInferiore, -745.0, -720.0, -708.5}) {
        const double e = Esponenziale(u);
        EXPECT_GT(e, 0.0) << u;
        EXPECT_LT(e, minimoNormale) << u;
    }
}

// verifica accepts any NaN, so this stricter rule is checked by hand: the argument's own bits come
// back, both the payload 0x123 and the sign bit of the second pattern.
TEST(EsponenzialeTabella, RestituisceLoStessoNotANumber) {
    for (const std::uint64_t bit : {0x7ff8000000000123ULL, 0xfff8000000000000ULL}) {
        const double risultato = Esponenziale(std::bit_cast<double>(bit));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(risultato), bit);
    }
}

// ---------------------------------------------------------------- the whole-exponent power

struct CasoPotenza {
    double base;
    // A double rather than an integer, so that the rows can also pass 0.5, NaN, infinity and 2^64,
    // which must be refused.
    double esponente;
    Atteso atteso;
};

std::ostream& operator<<(std::ostream& os, const CasoPotenza& c) {
    return os << std::hexfloat << c.base << " ^ " << std::defaultfloat << c.esponente;
}

class PotenzaIntera : public ::testing::TestWithParam<CasoPotenza> {};

TEST_P(PotenzaIntera, SegueLaRegola) {
    // The fixture has the same name as the function under test. The vantrelo:: prefix picks the
    // function, since the fixture lives in the unnamed namespace; without it the name would mean
    // the class.
    verifica([] { return vantrelo::PotenzaIntera(GetParam().base, GetParam().esponente); },
             GetParam().atteso);
}

// Exponent zero is decided before the base is looked at, so even NaN and infinity give 1. A zero
// base gives +0 also for -0.0 cubed, where std::pow would return -0.0; the bit comparison in
// verifica tells them apart.
INSTANTIATE_TEST_SUITE_P(
    EsponenteZeroEBaseZero, PotenzaIntera,
    ::testing::Values(CasoPotenza{5.0, 0.0, vale(1.0)}, CasoPotenza{0.0, 0.0, vale(1.0)},
                      CasoPotenza{nan, 0.0, vale(1.0)}, CasoPotenza{inf, 0.0, vale(1.0)},
                      CasoPotenza{0.0, 5.0, vale(0.0)}, CasoPotenza{-0.0, 3.0, vale(0.0)}));

// The squarings and products of binary exponentiation round differently from a loop of
// multiplications and from std::pow: the first three cases differ from both.
INSTANTIATE_TEST_SUITE_P(
    Esponenziazione, PotenzaIntera,
    ::testing::Values(CasoPotenza{1.1, 8.0, vale(0x1.12611e3d82c29p+1)},
                      CasoPotenza{0.9, 13.0, vale(0x1.04497cd165af4p-2)},
                      CasoPotenza{3.3, 11.0, vale(0x1.ed93442b3580ep+18)},
                      CasoPotenza{2.0, 10.0, vale(1024.0)}, CasoPotenza{-2.0, 3.0, vale(-8.0)},
                      CasoPotenza{3.0, 1.0, vale(3.0)}, CasoPotenza{3.0, 2.0, vale(9.0)},
                      CasoPotenza{2.0, 1023.0, vale(0x1p1023)},
                      CasoPotenza{800.0, 106.0, vale(0x1.302cb5e6f642dp+1022)},
                      CasoPotenza{0.5, 1074.0, vale(minimoSubnormale)},
                      CasoPotenza{0.5, 1075.0, vale(0.0)}, CasoPotenza{1e-200, 2.0, vale(0.0)},
                      CasoPotenza{1.0, 0x1p60, vale(1.0)},
                      CasoPotenza{-1.0, 1000001.0, vale(-1.0)}));

// The first rows sit just past the range: 2^1023 and 800^106 still fit in the table above, 2^1024
// and 800^107 do not. The exponent is limited in size as well: 2^64 is invalid even with base 1,
// whose power would be 1, while 2^60 is accepted.
INSTANTIATE_TEST_SUITE_P(
    Guasti, PotenzaIntera,
    ::testing::Values(CasoPotenza{2.0, 1024.0, guasta(Tipo::overflow)},
                      CasoPotenza{800.0, 107.0, guasta(Tipo::overflow)},
                      CasoPotenza{800.0, 200.0, guasta(Tipo::overflow)},
                      CasoPotenza{1e200, 2.0, guasta(Tipo::overflow)},
                      // Not a whole number from 0 up: no binary exponentiation exists.
                      CasoPotenza{2.0, -1.0, guasta(Tipo::operazioneNonValida)},
                      CasoPotenza{2.0, 0.5, guasta(Tipo::operazioneNonValida)},
                      CasoPotenza{2.0, nan, guasta(Tipo::operazioneNonValida)},
                      CasoPotenza{2.0, inf, guasta(Tipo::operazioneNonValida)},
                      CasoPotenza{1.0, 0x1p64, guasta(Tipo::operazioneNonValida)}));

// ---------------------------------------------------------------- rounding to 64 bits

struct CasoArrotondamento {
    double valore;
    std::optional<std::int64_t> atteso; // none: invalid operation
};

std::ostream& operator<<(std::ostream& os, const CasoArrotondamento& c) {
    return os << std::hexfloat << c.valore;
}

class ArrotondaAIntero64 : public ::testing::TestWithParam<CasoArrotondamento> {};

TEST_P(ArrotondaAIntero64, ArrotondaAlPariOppureEOperazioneNonValida) {
    const auto& caso = GetParam();
    // Rows with a number compare it and leave; the others must throw, and reaching ADD_FAILURE
    // means that the call returned.
    if (caso.atteso) {
        EXPECT_EQ(vantrelo::ArrotondaAIntero64(caso.valore), *caso.atteso);
        return;
    }
    try {
        const auto risultato = vantrelo::ArrotondaAIntero64(caso.valore);
        ADD_FAILURE() << "expected an invalid operation, got " << risultato;
    } catch (const ErroreAritmetico& errore) {
        EXPECT_EQ(errore.tipo(), Tipo::operazioneNonValida);
    }
}

// Exactly -2^63, a power of two, so the double -0x1p63 represents it without rounding.
constexpr std::int64_t minimo64 = std::numeric_limits<std::int64_t>::min();

// Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2. 2^52 + 1 is already
// whole and must come back unchanged; adding 0.5 and truncating would give 2^52 + 2. The range is
// lopsided: -2^63 fits but 2^63 does not, so the largest accepted double is 2^63 - 1024, and the
// first one refused below is -2^63 - 2048.
INSTANTIATE_TEST_SUITE_P(
    Casi, ArrotondaAIntero64,
    ::testing::Values(
        CasoArrotondamento{2.5, 2}, CasoArrotondamento{3.5, 4}, CasoArrotondamento{-2.5, -2},
        CasoArrotondamento{-3.5, -4}, CasoArrotondamento{0.5, 0}, CasoArrotondamento{1.5, 2},
        CasoArrotondamento{-0.0, 0}, CasoArrotondamento{2.4999999999999996, 2},
        // The percentage's products: 0.0000025 and 0.0000035 times a million.
        CasoArrotondamento{0.0000025 * 1000000.0, 2}, CasoArrotondamento{0.0000035 * 1000000.0, 4},
        CasoArrotondamento{199148.3, 199148}, CasoArrotondamento{576809.9, 576810},
        CasoArrotondamento{0x1p52 + 1.0, 4503599627370497},
        CasoArrotondamento{0x1.fffffffffffffp+62, 9223372036854774784},
        CasoArrotondamento{-0x1p63, minimo64}, CasoArrotondamento{0x1p63, std::nullopt},
        CasoArrotondamento{-0x1.0000000000001p+63, std::nullopt},
        CasoArrotondamento{1e19, std::nullopt}, CasoArrotondamento{-1e19, std::nullopt},
        CasoArrotondamento{nan, std::nullopt}, CasoArrotondamento{inf, std::nullopt},
        CasoArrotondamento{-inf, std::nullopt}));

// ---------------------------------------------------------------- the fault's message

struct CasoMessaggio {
    Tipo tipo;
    const char* messaggio;
};

class MessaggiDeiGuasti : public ::testing::TestWithParam<CasoMessaggio> {};

// The text can be reached through the exception's what() and through MessaggioErroreAritmetico,
// and both must agree with the table.
TEST_P(MessaggiDeiGuasti, OgniTipoHaIlSuoMessaggio) {
    const ErroreAritmetico errore(GetParam().tipo);
    EXPECT_EQ(errore.tipo(), GetParam().tipo);
    EXPECT_STREQ(errore.what(), GetParam().messaggio);
    EXPECT_EQ(MessaggioErroreAritmetico(GetParam().tipo), GetParam().messaggio);
}

// The strings are compared whole, so rewording a message, or changing its case, means changing its
// row too.
INSTANTIATE_TEST_SUITE_P(Casi, MessaggiDeiGuasti,
                         ::testing::Values(CasoMessaggio{Tipo::divisionePerZero,
                                                         "Floating point division by zero"},
                                           CasoMessaggio{Tipo::overflow, "Floating point overflow"},
                                           CasoMessaggio{Tipo::operazioneNonValida,
                                                         "Invalid floating point operation"}));

// The table above builds the exception directly; this one takes the path through a real operation,
// to see that the thrown object carries the same text.
TEST(MessaggiDeiGuasti, LeOperazioniSollevanoIlMessaggioDelTipo) {
    try {
        Divisione(60.0, 0.0);
        ADD_FAILURE() << "no fault";
    } catch (const ErroreAritmetico& errore) {
        EXPECT_STREQ(errore.what(), "Floating point division by zero");
    }
}

} // namespace
} // namespace vantrelo
