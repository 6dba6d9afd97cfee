/*
 * Builds the texts that a number should be displayed as: a real with three decimals, and a count
 * of ten-thousandths as a percentage. The real is scaled to an integer of 18 digits, after which
 * rounding, carrying and trimming work on characters while `d` tracks where the separator belongs.
 * The percentage uses integer arithmetic only. Neither function keeps state between calls.
 */
#include "ScritturaRiferimento.h"

#include "Verifica.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace vantrelo::fuzz {

namespace {

// Literals, not std::pow: each is the exact double.
constexpr std::array<double, 23> potenzeDiDieci = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Plain division truncates toward zero, which would misplace numbers below 1: for 0.5 the quotient
// -19728 / 65536 has to be -1, not 0.
int divisioneVersoIlBasso(int dividendo, int divisore) {
    const int quoziente = dividendo / divisore;
    return (dividendo % divisore != 0 && (dividendo < 0) != (divisore < 0)) ? quoziente - 1
                                                                            : quoziente;
}

std::string diciottoCifre(double immagine) {
    std::string cifre = std::to_string(static_cast<std::uint64_t>(immagine));
    return std::string(18 - cifre.size(), '0') + cifre;
}

} // namespace

std::optional<std::string> ScriviRealeRiferimento(double valore, std::string_view separatore) {
    const std::string zero = std::string(separatore) + "000";
    const double a = std::fabs(valore);
    if (!std::isfinite(valore) || a >= 1e17) {
        return std::nullopt;
    }
    if (a < 0.0001) {
        return zero;
    }
    const int esponenteBinario = static_cast<int>(std::bit_cast<std::uint64_t>(a) >> 52);
    // 19728 / 65536 approximates log10(2), so d is the count of integer digits or one too few. For
    // 10 the binary exponent is 3 and d = 1; the image reaches 10^18, and the correction below
    // turns it into 10^17 with d = 2. That also keeps the image within 18 digits, as diciottoCifre
    // requires.
    int d = 1 + divisioneVersoIlBasso((esponenteBinario - 1023) * 19728, 65536);
    const int n = 18 - d;
    Verifica(n >= 0 && n <= 22,
             [&] { return "potenza di dieci fuori tabella: " + std::to_string(n); });
    double immagine = std::nearbyint(a * potenzeDiDieci[static_cast<std::size_t>(n)]);
    if (immagine >= 1e18) {
        immagine = std::nearbyint(immagine / 10.0);
        ++d;
    }
    const std::string cifre = diciottoCifre(immagine);

    // The cap at 17 leaves a digit at index p to round by.
    const int p = std::min(d + 3, 17);
    if (p < 0) {
        return zero;
    }
    std::string tenute = cifre.substr(0, static_cast<std::size_t>(p));
    // Half rounds away from zero. For 0.0005, d = -3 and p = 0: nothing is kept, the 5 carries
    // into "1", and d = -2 then gives ".001". For 99.9996, "99999" becomes "1" with d = 3.
    if (cifre[static_cast<std::size_t>(p)] >= '5') {
        auto posto = tenute.rbegin();
        while (posto != tenute.rend() && *posto == '9') {
            *posto++ = '0';
        }
        if (posto == tenute.rend()) {
            tenute = "1";
            ++d;
        } else {
            ++*posto;
        }
    }
    while (!tenute.empty() && tenute.back() == '0') {
        tenute.pop_back();
    }
    if (tenute.empty()) {
        return zero;
    }
    Verifica(d < 18, [&] { return "forma generale sotto 10^17"; });

    std::string testo = valore < 0 ? "-" : "";
    std::string decimali;
    if (d >= 1) {
        const auto intere = static_cast<std::size_t>(d);
        std::string parteIntera = tenute.substr(0, std::min(intere, tenute.size()));
        parteIntera.resize(intere, '0');
        testo += parteIntera;
        decimali = tenute.size() > intere ? tenute.substr(intere) : "";
    } else {
        decimali = std::string(static_cast<std::size_t>(-d), '0') + tenute;
    }
    Verifica(decimali.size() <= 3, [&] { return "piu' di tre decimali: " + decimali; });
    decimali.resize(3, '0');
    return testo + std::string(separatore) + decimali;
}

std::string ScriviPercentualeRiferimento(std::int64_t conteggio, std::string_view separatore) {
    // Unsigned, so that the most negative count has a magnitude too.
    const std::uint64_t magnitudine = conteggio < 0 ? 0 - static_cast<std::uint64_t>(conteggio)
                                                    : static_cast<std::uint64_t>(conteggio);
    std::string testo = conteggio < 0 ? "-" : "";
    testo += std::to_string(magnitudine / 10000);
    const std::uint64_t frazione = magnitudine % 10000;
    if (frazione != 0) {
        // Adding 10000 preserves leading zeros: 50 gives "10050", then "0050", and "005" once
        // trimmed.
        std::string cifre = std::to_string(frazione + 10000).substr(1);
        while (cifre.back() == '0') {
            cifre.pop_back();
        }
        testo += std::string(separatore) + cifre;
    }
    return testo;
}

} // namespace vantrelo::fuzz
