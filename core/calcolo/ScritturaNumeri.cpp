#include "calcolo/ScritturaNumeri.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace vantrelo {
namespace {

// 10^0 to 10^22: every one of them is an exact double.
constexpr std::array<double, 23> potenzeDiDieci = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

constexpr int cifreImmagine = 18;
constexpr int decimaliScritti = 3;
constexpr int massimoCifreFisse = 17;
constexpr int cifreFormaGenerale = 15;

// Digits d1 d2 ... standing for 0.d1d2... x 10^esponente.
struct Cifre {
    std::string cifre;
    int esponente = 0;
};

int divisioneVersoIlBasso(int a, int b) {
    const int q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

double potenzaDiDieci(int n) {
    if (n >= 0 && n < static_cast<int>(potenzeDiDieci.size())) {
        return potenzeDiDieci[static_cast<std::size_t>(n)];
    }
    // Beyond the exact table only the general form needs a power. The decimal reading
    // rounds 10^n once, to the nearest double, on every platform; pow() need not (MinGW's
    // is off by many units in the last place here, enough to change the fifteenth digit).
    const std::string decimale = "1e" + std::to_string(n);
    return std::strtod(decimale.c_str(), nullptr);
}

// The 18-digit decimal image of a positive a >= 0.0001: the scale comes from the binary
// exponent alone (19728 / 65536 lies just below log10 2), and a one-digit overshoot is
// taken back by a division by ten.
Cifre immagineDecimale(double a) {
    const auto b = static_cast<int>((std::bit_cast<std::uint64_t>(a) >> 52) & 0x7FFU);
    int d = 1 + divisioneVersoIlBasso((b - 1023) * 19728, 65536);
    double g = std::nearbyint(a * potenzaDiDieci(cifreImmagine - d));
    if (g >= 1e18) {
        g = std::nearbyint(g / 10.0);
        ++d;
    }
    std::string cifre = std::to_string(static_cast<std::uint64_t>(g));
    cifre.insert(0, static_cast<std::size_t>(cifreImmagine) - cifre.size(), '0');
    return {cifre, d};
}

// Keeps the first p image digits, rounding half away from zero on the next one, and drops
// trailing zeros. An empty result means the value rounds to zero.
Cifre arrotonda(const Cifre& immagine, int p) {
    if (p < 0) {
        return {"", immagine.esponente};
    }
    Cifre tenute{immagine.cifre.substr(0, static_cast<std::size_t>(p)), immagine.esponente};
    if (immagine.cifre[static_cast<std::size_t>(p)] >= '5') {
        auto j = static_cast<int>(tenute.cifre.size()) - 1;
        for (; j >= 0 && tenute.cifre[static_cast<std::size_t>(j)] == '9'; --j) {
            tenute.cifre[static_cast<std::size_t>(j)] = '0';
        }
        if (j < 0) {
            tenute.cifre.assign(1, '1');
            ++tenute.esponente;
        } else {
            ++tenute.cifre[static_cast<std::size_t>(j)];
        }
    }
    const auto ultima = tenute.cifre.find_last_not_of('0');
    tenute.cifre.resize(ultima == std::string::npos ? 0 : ultima + 1);
    return tenute;
}

std::string formaGenerale(bool negativo, const Cifre& tenute, const std::string& separatore) {
    std::string testo = negativo ? "-" : "";
    testo += tenute.cifre.front();
    if (tenute.cifre.size() > 1) {
        testo += separatore + tenute.cifre.substr(1);
    }
    return testo + "E" + std::to_string(tenute.esponente - 1);
}

std::string formaFissa(bool negativo, const Cifre& tenute, const std::string& separatore) {
    const int d = tenute.esponente;
    const auto cifra = [&tenute](int indice) {
        return indice < static_cast<int>(tenute.cifre.size())
                   ? tenute.cifre[static_cast<std::size_t>(indice)]
                   : '0';
    };
    std::string testo = negativo ? "-" : "";
    for (int j = 0; j < d; ++j) {
        testo += cifra(j);
    }
    testo += separatore;
    for (int j = d; j < d + decimaliScritti; ++j) {
        testo += j < 0 ? '0' : cifra(j);
    }
    return testo;
}

} // namespace

std::string ScriviReale(double valore, const ImpostazioniFormato& impostazioni) {
    const std::string separatore = SeparatoreInUtf8(impostazioni.separatoreDecimale);
    if (std::isnan(valore)) {
        return "NAN";
    }
    if (std::isinf(valore)) {
        return valore < 0.0 ? "-INF" : "INF";
    }
    std::string zero = separatore + "000";
    const double a = std::fabs(valore);
    // Below 0.0001 every value, subnormal ones included, rounds to zero.
    if (a < 0.0001) {
        return zero;
    }
    const Cifre immagine = immagineDecimale(a);
    const Cifre tenute =
        arrotonda(immagine, std::min(immagine.esponente + decimaliScritti, massimoCifreFisse));
    if (tenute.cifre.empty()) {
        return zero;
    }
    const bool negativo = valore < 0.0;
    if (tenute.esponente > massimoCifreFisse) {
        return formaGenerale(negativo, arrotonda(immagine, cifreFormaGenerale), separatore);
    }
    return formaFissa(negativo, tenute, separatore);
}

std::string ScriviPercentuale(ValoreFisso valore, const ImpostazioniFormato& impostazioni) {
    const std::int64_t q = valore.decimillesimi;
    // Unsigned, so that the most negative count has a magnitude too.
    const std::uint64_t modulo =
        q < 0 ? 0U - static_cast<std::uint64_t>(q) : static_cast<std::uint64_t>(q);
    std::string testo = q < 0 ? "-" : "";
    testo += std::to_string(modulo / 10000);
    if (const std::uint64_t frazione = modulo % 10000; frazione != 0) {
        std::string cifre = std::to_string(frazione);
        cifre.insert(0, 4 - cifre.size(), '0');
        cifre.resize(cifre.find_last_not_of('0') + 1);
        testo += SeparatoreInUtf8(impostazioni.separatoreDecimale) + cifre;
    }
    return testo;
}

} // namespace vantrelo
