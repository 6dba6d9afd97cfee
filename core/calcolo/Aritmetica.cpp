#include "calcolo/Aritmetica.h"

#include "comune/Errori.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace vantrelo {
namespace {

[[noreturn]] void guasto(TipoErroreAritmetico tipo) {
    throw ErroreAritmetico(tipo);
}

// The faults an IEEE operation would signal, read off its operands and result: an infinity
// out of finite operands is an overflow, a not-a-number out of numbers an invalid operation.
double verificato(double a, double b, double risultato) {
    if (std::isfinite(risultato)) [[likely]] {
        return risultato;
    }
    if (std::isinf(risultato) && std::isfinite(a) && std::isfinite(b)) {
        guasto(TipoErroreAritmetico::overflow);
    }
    if (std::isnan(risultato) && !std::isnan(a) && !std::isnan(b)) {
        guasto(TipoErroreAritmetico::operazioneNonValida);
    }
    return risultato;
}

// The bounds of the exponential: below the first e^u rounds to 0, above the second to +inf.
const double limiteInferioreEsponenziale = std::bit_cast<double>(0xc0874910d52d3051ULL);
const double limiteSuperioreEsponenziale = std::bit_cast<double>(0x40862e42fefa39efULL);

// 2^63 and 2^64 are exact doubles; a double converts to the whole type only below them.
constexpr double duePer63 = 9223372036854775808.0;
constexpr double duePer64 = 18446744073709551616.0;

// The exponent of the power as a whole number; anything else would be a conversion of a
// not-a-number or an out-of-range real, which is an invalid operation.
std::uint64_t esponenteIntero(double esponente) {
    if (!(esponente >= 0.0 && esponente < duePer64) || std::trunc(esponente) != esponente) {
        guasto(TipoErroreAritmetico::operazioneNonValida);
    }
    return static_cast<std::uint64_t>(esponente);
}

} // namespace

double Somma(double a, double b) {
    return verificato(a, b, a + b);
}

double Sottrazione(double a, double b) {
    return verificato(a, b, a - b);
}

double Prodotto(double a, double b) {
    return verificato(a, b, a * b);
}

double Divisione(double a, double b) {
    if (b == 0.0 && std::isfinite(a) && a != 0.0) {
        guasto(TipoErroreAritmetico::divisionePerZero);
    }
    return verificato(a, b, a / b);
}

double Esponenziale(double u) {
    if (std::isnan(u)) {
        return u;
    }
    if (u == 0.0 || std::fpclassify(u) == FP_SUBNORMAL) {
        return 1.0;
    }
    if (u < limiteInferioreEsponenziale) {
        return 0.0;
    }
    if (u > limiteSuperioreEsponenziale) {
        guasto(TipoErroreAritmetico::overflow);
    }
    return std::exp(u);
}

double PotenzaIntera(double base, double esponente) {
    std::uint64_t w = esponenteIntero(esponente);
    if (w == 0) {
        return 1.0;
    }
    if (base == 0.0) {
        return 0.0;
    }
    double risultato = 1.0;
    double c = base;
    while (w > 0) {
        while (w % 2 == 0) {
            w /= 2;
            c = Prodotto(c, c);
        }
        --w;
        risultato = Prodotto(risultato, c);
    }
    return risultato;
}

std::int64_t ArrotondaAIntero64(double valore) {
    const double intero = std::nearbyint(valore);
    // Written so that a not-a-number fails the test as well.
    if (!(intero >= -duePer63 && intero < duePer63)) {
        guasto(TipoErroreAritmetico::operazioneNonValida);
    }
    return static_cast<std::int64_t>(intero);
}

} // namespace vantrelo
