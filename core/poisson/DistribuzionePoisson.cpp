#include "poisson/DistribuzionePoisson.h"

#include <bit>
#include <boost/math/policies/policy.hpp>
#include <boost/math/special_functions/gamma.hpp>
#include <cfloat>
#include <cmath>

namespace vantrelo {
namespace {

namespace politiche = boost::math::policies;

// Underflow is an answer here (a far tail), reported through sottoMinimoNormale(), not a
// fault: no exception and no errno. The inputs are checked before, so a domain, pole,
// overflow or evaluation fault would be a bug, left to surface as an unexpected error.
using Politica = politiche::policy<politiche::underflow_error<politiche::ignore_error>,
                                   politiche::denorm_error<politiche::ignore_error>,
                                   politiche::domain_error<politiche::throw_on_error>,
                                   politiche::pole_error<politiche::throw_on_error>,
                                   politiche::overflow_error<politiche::throw_on_error>,
                                   politiche::evaluation_error<politiche::throw_on_error>>;

// The inverse only gives the starting point of an exact search: a poor value costs steps.
using PoliticaStima = politiche::policy<politiche::underflow_error<politiche::ignore_error>,
                                        politiche::denorm_error<politiche::ignore_error>,
                                        politiche::evaluation_error<politiche::ignore_error>,
                                        politiche::overflow_error<politiche::ignore_error>>;

// Below this many terms a range is summed term by term: the two tails would be too close.
constexpr std::int64_t terminiDaSommare = 64;

// P(N > k) as a function of the mean: the regularised lower incomplete gamma P(k + 1, m).
double codaConMedia(std::int64_t k, double media) {
    return media == 0.0 ? 0.0
                        : boost::math::gamma_p(static_cast<double>(k) + 1.0, media, Politica());
}

// Positive doubles are ordered as their bit patterns: a bisection on them ends in 64 steps.
double daBit(std::uint64_t bit) {
    return std::bit_cast<double>(bit);
}
std::uint64_t inBit(double valore) {
    return std::bit_cast<std::uint64_t>(valore);
}

} // namespace

DistribuzionePoisson::DistribuzionePoisson(double media) : media_(media) {}

double DistribuzionePoisson::probabilita(std::int64_t k) const {
    if (k < 0) {
        return 0.0;
    }
    if (media_ == 0.0) {
        return k == 0 ? 1.0 : 0.0;
    }
    return boost::math::gamma_p_derivative(static_cast<double>(k) + 1.0, media_, Politica());
}

double DistribuzionePoisson::cumulata(std::int64_t k) const {
    if (k < 0) {
        return 0.0;
    }
    return media_ == 0.0 ? 1.0
                         : boost::math::gamma_q(static_cast<double>(k) + 1.0, media_, Politica());
}

double DistribuzionePoisson::coda(std::int64_t k) const {
    return k < 0 ? 1.0 : codaConMedia(k, media_);
}

double DistribuzionePoisson::compresa(std::int64_t k1, std::int64_t k2) const {
    if (k2 < k1) {
        return 0.0;
    }
    if (k2 - k1 < terminiDaSommare) {
        double somma = 0.0;
        for (std::int64_t i = k1; i <= k2; ++i) {
            somma += probabilita(i);
        }
        return somma;
    }
    // The difference of the two tails on the side of the range away from the mean: the
    // smaller of the two values is then well below the larger.
    if (static_cast<double>(k1) > media_) {
        return coda(k1 - 1) - coda(k2);
    }
    return cumulata(k2) - cumulata(k1 - 1);
}

bool sottoMinimoNormale(double probabilita) {
    return probabilita < DBL_MIN;
}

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
        // The tail reaches 0 long before kMassimo for every accepted mean.
        while (true) {
            const std::int64_t t = std::min(lo + passo, DistribuzionePoisson::kMassimo);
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
        const double c = codaConMedia(k, daBit(bit));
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
    esito.coda = codaConMedia(k, esito.media);
    return esito;
}

} // namespace vantrelo
