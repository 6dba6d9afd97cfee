#include "poisson/RicerchePoisson.h"

#include "comune/PoliticaBoost.h"
#include "comune/PrecisioneEstesa.h"
#include "poisson/SviluppoCoda.h"
#include "ricerca/RicercaMonotona.h"

#include <algorithm>
#include <boost/math/policies/policy.hpp>
#include <boost/math/special_functions/erf.hpp>
#include <boost/math/special_functions/gamma.hpp>
#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>

namespace vantrelo {
namespace {

namespace politiche = boost::math::policies;

// An estimate only gives the starting point of an exact search: a poor value costs steps, never
// a wrong answer. So it is computed in plain double precision, the fastest way Boost has, where
// that lands within a double or two of the answer.
template <bool doppia>
using PoliticaStima = politiche::policy<politiche::promote_double<!doppia>,
                                        politiche::underflow_error<politiche::ignore_error>,
                                        politiche::denorm_error<politiche::ignore_error>,
                                        politiche::evaluation_error<politiche::ignore_error>,
                                        politiche::overflow_error<politiche::ignore_error>>;

// Below this risk the inverse of the incomplete gamma in double precision misses the largest mean
// by up to some twenty doubles for a large K; the inverse in long double lands next to it, so
// that the steps a reader follows stay two, for about 3 us more at K = 1e5.
constexpr double rischioStimaEstesa = 1e-30;

// The smallest k with P(N <= k) >= 1 - rischio by the Cornish-Fisher expansion of the Poisson
// quantile to the order 1/sqrt(m), with the half step between integers: for a large mean it is
// the answer or next to it. Below a mean of 1 the expansion means nothing (its last term grows
// without bound) and the answer is a few k from 0.
std::int64_t stimaCapacita(double media, const ConfrontoRischio& confronto) {
    if (media < 1.0) {
        return 0;
    }
    const double z = (confronto.inferiore ? -1.0 : 1.0) * std::sqrt(2.0) *
                     boost::math::erfc_inv(2.0 * confronto.soglia, PoliticaStima<true>());
    const double s = std::sqrt(media);
    const double x = media + z * s + (z * z - 1.0) / 6.0 + (z - z * z * z) / (72.0 * s) - 0.5;
    return x > 0.0 ? static_cast<std::int64_t>(std::ceil(x)) : 0;
}

// How far a tail in doubles may be from the exact one, relative to it. Boost evaluates it in
// long double, where the exponent of x^a e^(-x) / Gamma(a) is a difference of terms as large as
// the mean or k: some of their last digits are lost, up to 5e-11 at m = 1e9 against 113 bits
// (about m long double ulps), 1e-16 at a few arrivals; then it is rounded to double. Sixteen
// times that, and four doubles' ulps.
double erroreCoda(double media, std::int64_t k) {
    return 0x1p-50 + 16.0 * std::max(media, static_cast<double>(k) + 1.0) * LDBL_EPSILON;
}

// The compared tail at (media, k) minus the threshold, at 113 bits: its sign, or none where
// the tail there is within its own error of the threshold (the same loss of digits, at 113
// bits). That is a tail within about 1e-24 of a double: the tail of k = 0 at the smallest normal
// mean, m - m^2 / 2, against m itself.
std::optional<int> confrontaEsteso(double media, std::int64_t k,
                                   const ConfrontoRischio& confronto) {
    const Esteso a(k + 1);
    const Esteso x(media);
    const Esteso coda = confronto.inferiore ? boost::math::gamma_q(a, x, PoliticaBoost())
                                            : boost::math::gamma_p(a, x, PoliticaBoost());
    const Esteso differenza = coda - Esteso(confronto.soglia);
    const Esteso errore =
        (16 * std::max(Esteso(media), a) + 4) * std::numeric_limits<Esteso>::epsilon();
    if (abs(differenza) <= errore * Esteso(confronto.soglia)) {
        return std::nullopt;
    }
    return Segno(differenza);
}

// The compared tail where a search tried it: every step is kept, so the closing lines need no
// second evaluation.
double codaProvata(const std::vector<PassoRicerca>& passi, double provato) {
    const auto passo = std::find_if(passi.rbegin(), passi.rend(),
                                    [&](const PassoRicerca& p) { return p.provato == provato; });
    return passo == passi.rend() ? std::numeric_limits<double>::quiet_NaN() : passo->valore;
}

} // namespace

// A risk of 0.75 selects the lower tail with limit 0.25; a risk of exactly 0.5 stays on the upper
// tail.
ConfrontoRischio::ConfrontoRischio(double rischio)
    : inferiore(rischio > 0.5), soglia(rischio > 0.5 ? 1.0 - rischio : rischio) {}

bool ConfrontoRischio::entroEsatto(double media, std::int64_t k, double codaConfrontata) const {
    if (k < 0 || !Indeciso(codaConfrontata, soglia, erroreCoda(media, k))) {
        return entro(codaConfrontata);
    }
    // Where 113 bits cannot tell either, the double's side: no fixed precision could.
    const std::optional<int> segno = confrontaEsteso(media, k, *this);
    if (!segno) {
        return entro(codaConfrontata);
    }
    return inferiore ? *segno >= 0 : *segno <= 0;
}

Capacita CercaCapacita(const DistribuzionePoisson& distribuzione, double rischio) {
    Capacita esito;
    esito.passi.reserve(4);
    esito.confronto = ConfrontoRischio(rischio);
    esito.stimaIniziale = stimaCapacita(distribuzione.media(), esito.confronto);
    const auto confrontata = [&](std::int64_t k) {
        const double c = esito.confronto.codaConfrontata(distribuzione, k);
        esito.passi.push_back({static_cast<double>(k), c});
        return c;
    };
    // Below k = 0 no tail is within the risk; the tail reaches 0 long before massimoK for every
    // accepted mean.
    esito.k = PrimoVeroDa<std::int64_t>(
        -1, esito.stimaIniziale, DistribuzionePoisson::massimoK, 1, [&](std::int64_t k) {
            return esito.confronto.entroEsatto(distribuzione.media(), k, confrontata(k));
        });
    const auto giaProvata = [&](std::int64_t k) {
        const double c = codaProvata(esito.passi, static_cast<double>(k));
        return std::isnan(c) ? esito.confronto.codaConfrontata(distribuzione, k) : c;
    };
    esito.confrontata = giaProvata(esito.k);
    esito.precedente = esito.k > 0 ? giaProvata(esito.k - 1) : 0.0;
    esito.coda = esito.confronto.codaSuperiore(esito.confrontata);
    return esito;
}

Carico CercaCarico(std::int64_t k, double rischio) {
    Carico esito;
    esito.passi.reserve(4);
    esito.confronto = ConfrontoRischio(rischio);
    const auto esatta = [&](double media) {
        return esito.confronto.codaConfrontata(DistribuzionePoisson(media), k);
    };
    // The first mean tried is the estimate, next to the answer: its exact tail, extended to the
    // doubles around it, answers the steps that follow.
    std::optional<SviluppoCoda> sviluppo;
    const auto confrontata = [&](double media) {
        if (!sviluppo) {
            sviluppo.emplace(k, media, esito.confronto.inferiore);
            return sviluppo->alCentro();
        }
        const std::optional<double> estesa = sviluppo->a(media);
        return estesa ? *estesa : esatta(media);
    };
    const double a = static_cast<double>(k) + 1.0;
    const auto inversa = [&](auto politica) {
        return esito.confronto.inferiore
                   ? boost::math::gamma_q_inv(a, esito.confronto.soglia, politica)
                   : boost::math::gamma_p_inv(a, rischio, politica);
    };
    double stima = esito.confronto.soglia < rischioStimaEstesa ? inversa(PoliticaStima<false>())
                                                               : inversa(PoliticaStima<true>());
    if (!std::isfinite(stima) || stima <= 0.0) {
        stima = a;
    }
    esito.stimaIniziale = stima;
    // The first mean beyond the risk; the tail at 0 is 0, within it, and at infinity it is 1
    // (the lower one 0), beyond it.
    const std::uint64_t oltre =
        PrimoVeroDa<std::uint64_t>(0, InBit(stima), InBit(INFINITY), 1, [&](std::uint64_t bit) {
            const double c = confrontata(DaBit(bit));
            esito.passi.push_back({DaBit(bit), c});
            return !esito.confronto.entroEsatto(DaBit(bit), k, c);
        });
    esito.media = DaBit(oltre - 1);
    const double c = codaProvata(esito.passi, esito.media);
    esito.confrontata = std::isnan(c) ? confrontata(esito.media) : c;
    esito.coda = esito.confronto.codaSuperiore(esito.confrontata);
    return esito;
}

} // namespace vantrelo
