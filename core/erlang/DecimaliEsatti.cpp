#include "erlang/DecimaliEsatti.h"

#include <algorithm>
#include <array>
#include <boost/multiprecision/cpp_int.hpp>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace vantrelo {
namespace {

using Intero = boost::multiprecision::cpp_int;
using Razionale = boost::multiprecision::cpp_rational;

// A product of decimals as an integer times a power of ten.
struct Prodotto {
    Intero cifre = 1;
    int esponente = 0;
};

Prodotto prodotto(const std::vector<Decimale>& decimali) {
    Prodotto p;
    for (const Decimale& d : decimali) {
        p.cifre *= d.cifre;
        p.esponente += d.esponente;
    }
    return p;
}

Intero potenzaDieci(int e) {
    return boost::multiprecision::pow(Intero(10), static_cast<unsigned>(e));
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

QuozienteDecimali QuozienteDi(double valore) {
    return {{DecimaleBreve(valore)}, {}};
}

std::optional<Decimale> LeggiDecimale(std::string_view testo) {
    Decimale esito;
    int cifre = 0;
    bool dopoPunto = false;
    bool qualcuna = false;
    std::size_t i = 0;
    for (; i < testo.size() && testo[i] != 'e' && testo[i] != 'E'; ++i) {
        const char c = testo[i];
        if (c == '.' && !dopoPunto) {
            dopoPunto = true;
            continue;
        }
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        qualcuna = true;
        // Leading zeros count for nothing; past 18 digits int64 could overflow.
        if (esito.cifre != 0 || c != '0') {
            if (++cifre > 18) {
                return std::nullopt;
            }
        }
        esito.cifre = esito.cifre * 10 + (c - '0');
        esito.esponente -= dopoPunto ? 1 : 0;
    }
    if (!qualcuna) {
        return std::nullopt;
    }
    if (i < testo.size()) {
        const std::string_view parte = testo.substr(i + 1);
        const char* inizio = parte.data() + (!parte.empty() && parte.front() == '+' ? 1 : 0);
        int esponente = 0;
        const auto [fine, errore] = std::from_chars(inizio, parte.data() + parte.size(), esponente);
        if (errore != std::errc{} || fine != parte.data() + parte.size() || parte.empty() ||
            std::abs(esponente) > 100000) {
            return std::nullopt;
        }
        esito.esponente += esponente;
    }
    return esito;
}

std::optional<std::int64_t> MinimoMultiplo(Decimale fattore, const QuozienteDecimali& soglia) {
    // M f 10^ef >= (s 10^es) / (d 10^ed), all in integers: M >= s / (f d) 10^(es - ef - ed),
    // the power of ten moved to the numerator or to the denominator.
    const Prodotto s = prodotto(soglia.fattori);
    Prodotto d = prodotto(soglia.divisori);
    d.cifre *= fattore.cifre;
    d.esponente += fattore.esponente;
    if (s.cifre <= 0) {
        return 0;
    }
    if (d.cifre <= 0) {
        return std::nullopt;
    }
    const int e = s.esponente - d.esponente;
    const Intero numeratore = e >= 0 ? s.cifre * potenzaDieci(e) : s.cifre;
    const Intero denominatore = e >= 0 ? d.cifre : d.cifre * potenzaDieci(-e);
    const Intero m = (numeratore + denominatore - 1) / denominatore;
    if (m > std::numeric_limits<std::int64_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(m);
}

std::optional<std::int64_t> MinimoMultiplo(Decimale fattore, Decimale soglia) {
    return MinimoMultiplo(fattore, QuozienteDecimali{{soglia}, {}});
}

double EccessoSuMultiplo(const QuozienteDecimali& soglia, Decimale fattore, std::int64_t n) {
    // (s 10^es) / (d 10^ed) - n f 10^ef = (s 10^(es - e) - n f d 10^(ef + ed - e)) / d 10^(e - ed)
    // with e the smaller of es and ef + ed: integers, and one rounding at the end.
    const Prodotto s = prodotto(soglia.fattori);
    const Prodotto d = prodotto(soglia.divisori);
    const int e = std::min(s.esponente, fattore.esponente + d.esponente);
    const Intero numeratore =
        s.cifre * potenzaDieci(s.esponente - e) -
        Intero(n) * fattore.cifre * d.cifre * potenzaDieci(fattore.esponente + d.esponente - e);
    const int scala = e - d.esponente;
    const Razionale eccesso = scala >= 0 ? Razionale(numeratore * potenzaDieci(scala), d.cifre)
                                         : Razionale(numeratore, d.cifre * potenzaDieci(-scala));
    return eccesso.convert_to<double>();
}

} // namespace vantrelo
