/*
 * Carries a Poisson term upward in k by products, with riprendi the one place that reads the
 * library's value.
 */
#include "poisson/TerminiPoisson.h"

namespace vantrelo {

TerminiPoisson::TerminiPoisson(const DistribuzionePoisson& distribuzione, std::int64_t primo)
    : distribuzione_(distribuzione), k_(primo), ancora_(primo) {
    riprendi();
}

void TerminiPoisson::avanza() {
    ++k_;
    if (k_ - ancora_ >= passiAncora) {
        riprendi();
        return;
    }
    // k_ has already moved on, so stepping from 4 to 5 multiplies by m / 5.
    termine_ *= static_cast<long double>(distribuzione_.media()) / static_cast<long double>(k_);
}

void TerminiPoisson::riprendi() {
    ancora_ = k_;
    termine_ = distribuzione_.probabilitaEstesa(k_);
}

} // namespace vantrelo
