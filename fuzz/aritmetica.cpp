// The checked double operations of the core against plain IEEE arithmetic: the same result bit
// for bit, and a fault exactly where an infinity or a not-a-number would come from finite
// operands, with the message of its kind. The exponential against its table and the C library.
//
// Input (FuzzedDataProvider): the operation, then the operands as raw 64-bit patterns.

#include "calcolo/Aritmetica.h"

#include "Verifica.h"
#include "comune/Errori.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <limits>
#include <string>

using namespace vantrelo;
using namespace vantrelo::fuzz;

namespace {

const std::string divisionePerZero = "Floating point division by zero";
const std::string traboccamento = "Floating point overflow";
const std::string nonValida = "Invalid floating point operation";

// A result as bits, or the message of its fault.
std::string esito(double valore) {
    return "bit " + std::to_string(std::bit_cast<std::uint64_t>(valore));
}

template <typename Operazione> std::string ottenuto(Operazione&& operazione) {
    try {
        return esito(operazione());
    } catch (const ErroreAritmetico& errore) {
        return errore.what();
    }
}

std::string descrivi(double valore) {
    return std::to_string(valore) + " (bit " +
           std::to_string(std::bit_cast<std::uint64_t>(valore)) + ")";
}

// A finite operand from raw bits: infinities and not-a-numbers never reach these operations.
double finito(FuzzedDataProvider& dati) {
    const auto valore = std::bit_cast<double>(dati.ConsumeIntegral<std::uint64_t>());
    return std::isfinite(valore) ? valore
                                 : std::ldexp(1.0, dati.ConsumeIntegralInRange(-1074, 1023));
}

// IEEE arithmetic on finite operands: only a result outside the range is a fault.
std::string atteso(double risultato) {
    if (std::isinf(risultato)) {
        return traboccamento;
    }
    if (std::isnan(risultato)) {
        return nonValida;
    }
    return esito(risultato);
}

std::string attesoDivisione(double a, double b) {
    if (b == 0.0) {
        return a == 0.0 ? nonValida : divisionePerZero;
    }
    return atteso(a / b);
}

std::string attesoEsponenziale(double u) {
    if (std::isnan(u)) {
        return esito(u);
    }
    if (std::fabs(u) < std::numeric_limits<double>::min()) {
        return esito(1.0);
    }
    if (u < std::bit_cast<double>(0xc0874910d52d3051ULL)) {
        return esito(0.0);
    }
    if (u > std::bit_cast<double>(0x40862e42fefa39efULL)) {
        return traboccamento;
    }
    return esito(std::exp(u));
}

std::string attesoPotenza(double base, std::uint32_t esponente) {
    if (esponente == 0) {
        return esito(1.0);
    }
    if (base == 0.0) {
        return esito(0.0);
    }
    double risultato = 1.0;
    double fattore = base;
    std::uint32_t resto = esponente;
    while (resto > 0) {
        while (resto % 2 == 0) {
            resto /= 2;
            fattore *= fattore;
            if (std::isinf(fattore)) {
                return traboccamento;
            }
        }
        --resto;
        risultato *= fattore;
        if (std::isinf(risultato)) {
            return traboccamento;
        }
    }
    return esito(risultato);
}

std::string attesoArrotondamento(double valore) {
    const double intero = std::nearbyint(valore);
    if (!(intero >= -9223372036854775808.0 && intero < 9223372036854775808.0)) {
        return nonValida;
    }
    return std::to_string(static_cast<std::int64_t>(intero));
}

void confronta(const std::string& operazione, const std::string& ottenuto,
               const std::string& atteso) {
    Verifica(ottenuto == atteso,
             [&] { return operazione + " da' " + ottenuto + ", atteso " + atteso; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    FuzzedDataProvider fornitore(dati, dimensione);
    const auto scelta = fornitore.ConsumeIntegralInRange(0, 6);
    switch (scelta) {
    case 0:
    case 1:
    case 2:
    case 3: {
        const double a = finito(fornitore);
        const double b = finito(fornitore);
        const std::string operandi = "(" + descrivi(a) + ", " + descrivi(b) + ")";
        if (scelta == 0) {
            confronta("somma" + operandi, ottenuto([&] { return Somma(a, b); }), atteso(a + b));
        } else if (scelta == 1) {
            confronta("sottrazione" + operandi, ottenuto([&] { return Sottrazione(a, b); }),
                      atteso(a - b));
        } else if (scelta == 2) {
            confronta("prodotto" + operandi, ottenuto([&] { return Prodotto(a, b); }),
                      atteso(a * b));
        } else {
            confronta("divisione" + operandi, ottenuto([&] { return Divisione(a, b); }),
                      attesoDivisione(a, b));
        }
        break;
    }
    case 4: {
        // Any pattern: infinities and not-a-numbers are in the exponential's table.
        const auto u = std::bit_cast<double>(fornitore.ConsumeIntegral<std::uint64_t>());
        const auto risultato = ottenuto([&] { return Esponenziale(u); });
        const auto previsto = attesoEsponenziale(u);
        // The last bit inside the normal range is free: one unit either way is the same result.
        const double esatto = std::exp(u);
        const bool vicino = std::isfinite(esatto) && esatto >= std::numeric_limits<double>::min() &&
                            (risultato == esito(std::nextafter(esatto, 0.0)) ||
                             risultato == esito(std::nextafter(esatto, HUGE_VAL)));
        Verifica(risultato == previsto || (previsto.starts_with("bit") && vicino), [&] {
            return "Esponenziale(" + descrivi(u) + ") da' " + risultato + ", atteso " + previsto;
        });
        break;
    }
    case 5: {
        const double base = finito(fornitore);
        const auto esponente = fornitore.ConsumeIntegralInRange<std::uint32_t>(0, 1U << 20);
        confronta("PotenzaIntera(" + descrivi(base) + ", " + std::to_string(esponente) + ")",
                  ottenuto([&] { return PotenzaIntera(base, esponente); }),
                  attesoPotenza(base, esponente));
        break;
    }
    default: {
        const auto valore = std::bit_cast<double>(fornitore.ConsumeIntegral<std::uint64_t>());
        std::string risultato;
        try {
            risultato = std::to_string(ArrotondaAIntero64(valore));
        } catch (const ErroreAritmetico& errore) {
            risultato = errore.what();
        }
        confronta("ArrotondaAIntero64(" + descrivi(valore) + ")", risultato,
                  attesoArrotondamento(valore));
        break;
    }
    }
    return 0;
}
