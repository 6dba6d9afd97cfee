#pragma once

#include <boost/math/policies/policy.hpp>

namespace vantrelo {

// How the exact distributions call Boost.Math. Underflow is an answer here (a far tail),
// reported through SottoMinimoNormale(), not a fault: no exception and no errno. The inputs
// are checked before, so a domain, pole, overflow or evaluation fault would be a bug, left to
// surface as an unexpected error. For the sources of the rooms that link Boost.
using PoliticaBoost = boost::math::policies::policy<
    boost::math::policies::underflow_error<boost::math::policies::ignore_error>,
    boost::math::policies::denorm_error<boost::math::policies::ignore_error>,
    boost::math::policies::domain_error<boost::math::policies::throw_on_error>,
    boost::math::policies::pole_error<boost::math::policies::throw_on_error>,
    boost::math::policies::overflow_error<boost::math::policies::throw_on_error>,
    boost::math::policies::evaluation_error<boost::math::policies::throw_on_error>>;

} // namespace vantrelo
