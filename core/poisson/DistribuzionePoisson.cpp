#include "poisson/DistribuzionePoisson.h"

#include "comune/PoliticaBoost.h"

#include <boost/math/special_functions/gamma.hpp>
#include <cmath>

namespace vantrelo {
namespace {

// Below this many terms a range is summed term by term: the two tails would be too close.
constexpr std::int64_t terminiDaSommare = 64;

// At most one arrival expected and over 200 in the interval: P(N > k) is below m^(k+1) / (k+1)!,
// under 1 / 201!, which rounds to 0, and P(N <= k) rounds to 1. Boost would raise there for a
// mean under about 1e-5 and k above about 1750, where its tgamma overflows.
bool codaNulla(std::int64_t k, double media) {
    return media == 0.0 || (media <= 1.0 && k >= 200);
}

// Boost evaluates a double's tail in long double and rounds it: these are that value.
long double gammaP(std::int64_t k, double media) {
    return boost::math::gamma_p(static_cast<long double>(k) + 1.0L, static_cast<long double>(media),
                                PoliticaBoost());
}
long double gammaQ(std::int64_t k, double media) {
    return boost::math::gamma_q(static_cast<long double>(k) + 1.0L, static_cast<long double>(media),
                                PoliticaBoost());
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
    return boost::math::gamma_p_derivative(static_cast<double>(k) + 1.0, media_, PoliticaBoost());
}

double DistribuzionePoisson::cumulata(std::int64_t k) const {
    return static_cast<double>(cumulataEstesa(k));
}

double DistribuzionePoisson::coda(std::int64_t k) const {
    return static_cast<double>(codaEstesa(k));
}

long double DistribuzionePoisson::cumulataEstesa(std::int64_t k) const {
    if (k < 0) {
        return 0.0L;
    }
    return codaNulla(k, media_) ? 1.0L : gammaQ(k, media_);
}

// P(N > k) as a function of the mean: the regularised lower incomplete gamma P(k + 1, m).
long double DistribuzionePoisson::codaEstesa(std::int64_t k) const {
    if (k < 0) {
        return 1.0L;
    }
    return codaNulla(k, media_) ? 0.0L : gammaP(k, media_);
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

} // namespace vantrelo
