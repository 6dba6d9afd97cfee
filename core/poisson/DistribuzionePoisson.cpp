#include "poisson/DistribuzionePoisson.h"

#include "comune/PoliticaBoost.h"
#include "poisson/SommaCompensata.h"
#include "poisson/TerminiPoisson.h"

#include <boost/math/special_functions/gamma.hpp>
#include <cmath>

namespace vantrelo {
namespace {

// Below this many terms a range is summed term by term: the two tails would be too close.
constexpr std::int64_t terminiDaSommare = 64;
// Where the smaller of a long range's two tails is at most this share of the larger, their
// difference keeps its digits: it weighs their errors at most (1 + 1/8) / (1 - 1/8) = 9/7
// times. More than 10 sigma from a large mean those errors are a single term's (1e-10 at
// m = 1e9, where Boost raises m / k to the power k), and closer tails would multiply them, 80
// times for 65 terms 12 sigma above m = 1e9. There the terms are summed instead: a term's
// error, and at most about twice as many terms as make up the larger tail.
constexpr double codeLontane = 0.125;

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
    return static_cast<double>(probabilitaEstesa(k));
}

// As for the tails, Boost evaluates a double's term in long double and rounds it.
long double DistribuzionePoisson::probabilitaEstesa(std::int64_t k) const {
    if (k < 0) {
        return 0.0L;
    }
    if (media_ == 0.0) {
        return k == 0 ? 1.0L : 0.0L;
    }
    return boost::math::gamma_p_derivative(static_cast<long double>(static_cast<double>(k) + 1.0),
                                           static_cast<long double>(media_), PoliticaBoost());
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

ProbabilitaCalcolata DistribuzionePoisson::compresaCalcolata(std::int64_t k1,
                                                             std::int64_t k2) const {
    if (k2 < k1) {
        return {0.0, MetodoProbabilita::nessunValore};
    }
    if (k2 - k1 < terminiDaSommare) {
        double somma = 0.0;
        for (std::int64_t i = k1; i <= k2; ++i) {
            somma += probabilita(i);
        }
        return {somma, MetodoProbabilita::sommaTermini};
    }
    // The two tails on the side of the range away from the mean: the smaller is then usually
    // well below the larger.
    const bool oltre = static_cast<double>(k1) > media_;
    const double maggiore = oltre ? coda(k1 - 1) : cumulata(k2);
    const double minore = oltre ? coda(k2) : cumulata(k1 - 1);
    if (minore <= maggiore * codeLontane) {
        return {maggiore - minore,
                oltre ? MetodoProbabilita::differenzaCode : MetodoProbabilita::differenzaCumulate};
    }
    TerminiPoisson termini(*this, k1);
    SommaCompensata<long double> somma(termini.termine());
    while (termini.k() < k2) {
        termini.avanza();
        somma.aggiungi(termini.termine());
    }
    return {static_cast<double>(somma.valore()), MetodoProbabilita::sommaRicorrenza};
}

} // namespace vantrelo
