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

Capacita CercaCapacita(const DistribuzionePoisson& distribuzione, double rischio) {
    Capacita esito;
    const auto prova = [&](std::int64_t k) {
        const double c = distribuzione.coda(k);
        esito.passi.push_back({static_cast<double>(k), c});
        return c;
    };
    // lo: a k whose tail is above the risk (-1 stands for "none yet"); hi: one at or below it.
    std::int64_t lo = -1;
    std::int64_t hi = -1;
    std::int64_t passo = std::max<std::int64_t>(1, std::llround(std::sqrt(distribuzione.media())));
    const auto partenza = static_cast<std::int64_t>(std::floor(distribuzione.media()));
    if (prova(partenza) <= rischio) {
        hi = partenza;
        while (hi - passo > lo && prova(hi - passo) <= rischio) {
            hi -= passo;
            passo *= 2;
        }
        lo = std::max(lo, hi - passo);
    } else {
        lo = partenza;
        // The tail reaches 0 long before massimoK for every accepted mean.
        while (true) {
            const std::int64_t t = std::min(lo + passo, DistribuzionePoisson::massimoK);
            if (prova(t) <= rischio) {
                hi = t;
                break;
            }
            lo = t;
            passo *= 2;
        }
    }
    while (hi - lo > 1) {
        const std::int64_t mezzo = lo + (hi - lo) / 2;
        if (prova(mezzo) <= rischio) {
            hi = mezzo;
        } else {
            lo = mezzo;
        }
    }
    esito.k = hi;
    esito.coda = distribuzione.coda(hi);
    return esito;
}

Carico CercaCarico(std::int64_t k, double rischio) {
    Carico esito;
    const auto prova = [&](std::uint64_t bit) {
        const double c = DistribuzionePoisson(daBit(bit)).coda(k);
        esito.passi.push_back({daBit(bit), c});
        return c;
    };
    double stima = boost::math::gamma_p_inv(static_cast<double>(k) + 1.0, rischio, PoliticaStima());
    if (!std::isfinite(stima) || stima <= 0.0) {
        stima = static_cast<double>(k) + 1.0;
    }
    esito.stimaIniziale = stima;
    // lo: a mean whose tail is at or below the risk (0 always is); hi: one above it.
    std::uint64_t lo = 0;
    std::uint64_t hi = inBit(stima);
    std::uint64_t passo = 1;
    if (prova(hi) <= rischio) {
        lo = hi;
        while (prova(lo + passo) <= rischio) {
            lo += passo;
            passo *= 2;
        }
        hi = lo + passo;
    } else {
        while (passo < hi && prova(hi - passo) > rischio) {
            hi -= passo;
            passo *= 2;
        }
        lo = passo < hi ? hi - passo : 0;
    }
    while (hi - lo > 1) {
        const std::uint64_t mezzo = lo + (hi - lo) / 2;
        if (prova(mezzo) <= rischio) {
            lo = mezzo;
        } else {
            hi = mezzo;
        }
    }
    esito.media = daBit(lo);
    esito.coda = DistribuzionePoisson(esito.media).coda(k);
    return esito;
}

} // namespace vantrelo
