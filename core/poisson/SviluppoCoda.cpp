#include "poisson/SviluppoCoda.h"

#include "poisson/DistribuzionePoisson.h"

#include <boost/math/policies/policy.hpp>
#include <boost/math/special_functions/gamma.hpp>
#include <cfloat>
#include <cmath>

namespace vantrelo {
namespace {

namespace politiche = boost::math::policies;

// The derivative enters only multiplied by a step of a few doubles, which moves the tail by a
// small part of itself: plain double precision is ample, and some fifteen times cheaper than the
// exact tail.
using PoliticaTermine = politiche::policy<politiche::promote_double<false>,
                                          politiche::underflow_error<politiche::ignore_error>,
                                          politiche::denorm_error<politiche::ignore_error>,
                                          politiche::evaluation_error<politiche::ignore_error>,
                                          politiche::overflow_error<politiche::ignore_error>>;

// The relative error allowed that double-precision term: millions of its last digits, so that
// the only value trusted is the exact tail at the centre, as each exact tail always was.
constexpr long double erroreTermine = 0x1p-30L;
// The rounding of the few long double operations of one value: four of their last digits.
constexpr long double erroreConti = 0x1p-62L;
// Steps beyond which the bound on the remainder below no longer holds.
constexpr long double passoRelativoMassimo = 0x1p-20L;
constexpr long double variazioneMassima = 0x1p-10L;

} // namespace

SviluppoCoda::SviluppoCoda(std::int64_t k, double centro, bool inferiore)
    : k_(static_cast<long double>(k)), centro_(centro), segno_(inferiore ? -1.0L : 1.0L) {
    const DistribuzionePoisson distribuzione(centro);
    alCentro_ = inferiore ? distribuzione.cumulataEstesa(k) : distribuzione.codaEstesa(k);
    const double termine = centro > 0.0
                               ? boost::math::gamma_p_derivative(static_cast<double>(k) + 1.0,
                                                                 centro, PoliticaTermine())
                               : 0.0;
    termine_ = termine;
    // A tail that rounds to 0 or 1 at the centre, or a term that underflows, has no digits to
    // extend.
    utilizzabile_ =
        std::isfinite(termine) && termine >= DBL_MIN && alCentro_ >= DBL_MIN && alCentro_ < 1.0L;
}

std::optional<double> SviluppoCoda::a(double media) const {
    if (!utilizzabile_) {
        return std::nullopt;
    }
    // Exact: the two doubles are within a factor of two of each other.
    const long double h = static_cast<long double>(media) - centro_;
    const long double r = k_ / centro_;
    // |k / x - 1| for every x between the centre and media, given the step's bound below.
    const long double pendenza = std::fabs(r - 1.0L) + r * 2.0L * passoRelativoMassimo;
    if (std::fabs(h) > passoRelativoMassimo * centro_ ||
        std::fabs(h) * pendenza > variazioneMassima) {
        return std::nullopt;
    }
    // d/dm P(N > k) = P(N = k), whose derivative is P(N = k) (k / m - 1), and whose second is
    // P(N = k) ((k / m - 1)^2 - k / m^2); the term itself grows by at most a factor
    // e^(2^-10) < 2 over the step.
    const long double primo = termine_ * h;
    const long double secondo = 0.5L * termine_ * (r - 1.0L) * h * h;
    const long double resto = std::fabs(h * h * h) * termine_ *
                              (pendenza * pendenza + 2.0L * k_ / (centro_ * centro_)) / 3.0L;
    const long double valore = alCentro_ + segno_ * (primo + secondo);
    const long double errore = erroreTermine * (std::fabs(primo) + std::fabs(secondo)) + resto +
                               erroreConti * (alCentro_ + std::fabs(primo) + std::fabs(secondo));
    const double basso = static_cast<double>(valore - errore);
    const double alto = static_cast<double>(valore + errore);
    if (basso != alto) {
        return std::nullopt;
    }
    return basso;
}

} // namespace vantrelo
