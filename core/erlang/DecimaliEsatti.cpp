#include "erlang/DecimaliEsatti.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace vantrelo {
namespace {

// __extension__: a GNU type, which -Wpedantic would otherwise name.
__extension__ using Intero128 = unsigned __int128;

// 10^e for 0 <= e <= 38, the largest power an unsigned 128-bit integer holds; nullopt above.
std::optional<Intero128> potenzaDieci(int e) {
    if (e < 0 || e > 38) {
        return std::nullopt;
    }
    Intero128 p = 1;
    for (int i = 0; i < e; ++i) {
        p *= 10;
    }
    return p;
}

// x · 10^e, or nullopt past 2^127 (well beyond the answers int64 can hold).
std::optional<Intero128> perPotenza(Intero128 x, int e) {
    const auto p = potenzaDieci(e);
    constexpr Intero128 limite = Intero128{1} << 127;
    if (!p || (x != 0 && *p > limite / x)) {
        return x == 0 ? std::optional<Intero128>(0) : std::nullopt;
    }
    return x * *p;
}

} // namespace

Decimale DecimaleBreve(double valore) {
    // "d.ddddde±x": the shortest digits that read back as the same double.
    std::array<char, 64> testo{};
    const auto fine = std::to_chars(testo.data(), testo.data() + testo.size(), valore,
                                    std::chars_format::scientific)
                          .ptr;
    const std::string_view scritto(testo.data(), static_cast<std::size_t>(fine - testo.data()));
    const auto e = scritto.find('e');
    Decimale esito;
    int decimali = 0;
    bool dopoPunto = false;
    for (const char c : scritto.substr(0, e)) {
        if (c == '.') {
            dopoPunto = true;
            continue;
        }
        esito.cifre = esito.cifre * 10 + (c - '0');
        decimali += dopoPunto ? 1 : 0;
    }
    int esponente = 0;
    const std::string_view parteEsponente = scritto.substr(e + 1);
    const char* inizio = parteEsponente.data() + (parteEsponente.front() == '+' ? 1 : 0);
    std::from_chars(inizio, parteEsponente.data() + parteEsponente.size(), esponente);
    esito.esponente = esponente - decimali;
    return esito;
}

std::optional<std::int64_t> MinimoMultiplo(Decimale fattore, Decimale soglia) {
    if (soglia.cifre <= 0) {
        return 0;
    }
    if (fattore.cifre <= 0) {
        return std::nullopt;
    }
    // M >= (s 10^es) / (f 10^ef): the power of ten goes to the numerator or to the denominator.
    const int d = soglia.esponente - fattore.esponente;
    const auto s = static_cast<Intero128>(soglia.cifre);
    const auto f = static_cast<Intero128>(fattore.cifre);
    const auto numeratore = d >= 0 ? perPotenza(s, d) : std::optional<Intero128>(s);
    if (!numeratore) {
        return std::nullopt;
    }
    const auto denominatore = d >= 0 ? std::optional<Intero128>(f) : perPotenza(f, -d);
    if (!denominatore) {
        return 1; // a positive quotient below 1
    }
    const Intero128 m = (*numeratore + *denominatore - 1) / *denominatore;
    if (m > static_cast<Intero128>(std::numeric_limits<std::int64_t>::max())) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(m);
}

std::optional<double> EccessoSuMultiplo(Decimale soglia, Decimale fattore, std::int64_t n) {
    // Both on the smaller exponent e: s 10^(es - e) - n f 10^(ef - e), then times 10^e.
    const int e = std::min(soglia.esponente, fattore.esponente);
    const auto s = perPotenza(static_cast<Intero128>(soglia.cifre), soglia.esponente - e);
    const auto f = perPotenza(static_cast<Intero128>(fattore.cifre) * static_cast<Intero128>(n),
                              fattore.esponente - e);
    if (!s || !f) {
        return std::nullopt;
    }
    const bool negativo = *f > *s;
    const Intero128 modulo = negativo ? *f - *s : *s - *f;
    // 10^|e| is exact in a double up to 10^22; beyond, the decimals are far past a double's.
    double scala = 1.0;
    for (int i = 0; i < std::abs(e); ++i) {
        scala *= 10.0;
    }
    const double valore =
        e >= 0 ? static_cast<double>(modulo) * scala : static_cast<double>(modulo) / scala;
    return negativo ? -valore : valore;
}

} // namespace vantrelo
