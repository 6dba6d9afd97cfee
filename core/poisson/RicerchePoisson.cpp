/*
 * Answers the two inverse questions by trial: the smallest k, or the largest mean, whose upper
 * tail stays within a risk. ConfrontoRischio first chooses which tail is compared and with what
 * limit. Both searches then start from a guess, double the step until the answer is bracketed, and
 * halve the bracket until its ends are neighbours. The tries are recorded in passi in the order
 * they are made.
 */
#include "poisson/RicerchePoisson.h"

#include <algorithm>
#include <bit>
#include <boost/math/policies/policy.hpp>
#include <boost/math/special_functions/gamma.hpp>
#include <cmath>

namespace vantrelo {
namespace {

namespace politiche = boost::math::policies;

// The inverse only gives the starting point of an exact search: a poor value costs steps.
using PoliticaStima = politiche::policy<politiche::underflow_error<politiche::ignore_error>,
                                        politiche::denorm_error<politiche::ignore_error>,
                                        politiche::evaluation_error<politiche::ignore_error>,
                                        politiche::overflow_error<politiche::ignore_error>>;

// Positive doubles are ordered as their bit patterns: a bisection on them ends in 64 steps.
double daBit(std::uint64_t bit) {
    return std::bit_cast<double>(bit);
}
std::uint64_t inBit(double valore) {
    return std::bit_cast<std::uint64_t>(valore);
}

} // namespace

// A risk of 0.75 selects the lower tail with limit 0.25; a risk of exactly 0.5 stays on the upper
// tail.
ConfrontoRischio::ConfrontoRischio(double rischio)
    : inferiore(rischio > 0.5), soglia(rischio > 0.5 ? 1.0 - rischio : rischio) {}

Capacita CercaCapacita(const DistribuzionePoisson& distribuzione, double rischio) {
    Capacita esito;
    esito.confronto = ConfrontoRischio(rischio);
    const auto confrontata = [&](std::int64_t k) {
        return esito.confronto.codaConfrontata(distribuzione, k);
    };
    const auto prova = [&](std::int64_t k) {
        const double c = confrontata(k);
        esito.passi.push_back({static_cast<double>(k), c});
        return esito.confronto.entro(c);
    };
    // lo: a k whose tail is above the risk (-1 stands for "none yet"); hi: one at or below it.
    std::int64_t lo = -1;
    std::int64_t hi = -1;
    // The square root of the mean is the standard deviation of a Poisson count, a natural first
    // step; at least 1, since a step of 0 would never move.
    std::int64_t passo = std::max<std::int64_t>(1, std::llround(std::sqrt(distribuzione.media())));
    const auto partenza = static_cast<std::int64_t>(std::floor(distribuzione.media()));
    if (prova(partenza)) {
        hi = partenza;
        while (hi - passo > lo && prova(hi - passo)) {
            hi -= passo;
            passo *= 2;
        }
        // The walk down ends on a k that failed or on a step past 0; the maximum holds the second
        // case at -1.
        lo = std::max(lo, hi - passo);
    } else {
        lo = partenza;
        // The tail reaches 0 long before massimoK for every accepted mean.
        while (true) {
            // With mean 100 and risk 0.01 the tries are 100, 110 and 130, which leaves 110..130 to
            // bisect.
            const std::int64_t t = std::min(lo + passo, DistribuzionePoisson::massimoK);
            if (prova(t)) {
                hi = t;
                break;
            }
            lo = t;
            passo *= 2;
        }
    }
    while (hi - lo > 1) {
        const std::int64_t mezzo = lo + (hi - lo) / 2;
        if (prova(mezzo)) {
            hi = mezzo;
        } else {
            lo = mezzo;
        }
    }
    esito.k = hi;
    esito.confrontata = confrontata(hi);
    esito.precedente = hi > 0 ? confrontata(hi - 1) : 0.0;
    esito.coda = esito.confronto.codaSuperiore(esito.confrontata);
    return esito;
}

Carico CercaCarico(std::int64_t k, double rischio) {
    Carico esito;
    esito.confronto = ConfrontoRischio(rischio);
    const auto confrontata = [&](double media) {
        return esito.confronto.codaConfrontata(DistribuzionePoisson(media), k);
    };
    const auto prova = [&](std::uint64_t bit) {
        const double c = confrontata(daBit(bit));
        esito.passi.push_back({daBit(bit), c});
        return esito.confronto.entro(c);
    };
    // P(N > k) at mean m is the regularized lower incomplete gamma function of k + 1 and m, so
    // inverting it, or its complement for the lower tail, estimates the mean.
    const double a = static_cast<double>(k) + 1.0;
    double stima = esito.confronto.inferiore
                       ? boost::math::gamma_q_inv(a, esito.confronto.soglia, PoliticaStima())
                       : boost::math::gamma_p_inv(a, rischio, PoliticaStima());
    if (!std::isfinite(stima) || stima <= 0.0) {
        stima = a;
    }
    esito.stimaIniziale = stima;
    // lo: a mean whose tail is at or below the risk (0 always is); hi: one above it.
    std::uint64_t lo = 0;
    std::uint64_t hi = inBit(stima);
    std::uint64_t passo = 1;
    if (prova(hi)) {
        lo = hi;
        // Steps count neighbouring doubles, not amounts: if the estimate and the next double pass
        // and the third after it fails, the bracket is +1..+3.
        while (prova(lo + passo)) {
            lo += passo;
            passo *= 2;
        }
        hi = lo + passo;
    } else {
        // Testing passo < hi keeps the unsigned difference from wrapping; when the step would
        // reach 0 or beyond, the bracket starts at mean 0.
        while (passo < hi && !prova(hi - passo)) {
            hi -= passo;
            passo *= 2;
        }
        lo = passo < hi ? hi - passo : 0;
    }
    while (hi - lo > 1) {
        const std::uint64_t mezzo = lo + (hi - lo) / 2;
        if (prova(mezzo)) {
            lo = mezzo;
        } else {
            hi = mezzo;
        }
    }
    esito.media = daBit(lo);
    esito.confrontata = confrontata(esito.media);
    esito.coda = esito.confronto.codaSuperiore(esito.confrontata);
    return esito;
}

} // namespace vantrelo
