#pragma once

#include <cmath>

namespace vantrelo {

// Neumaier's sum: the rounding of each addition is kept and added back at the end, so that a
// long sum of positive terms keeps the digits of its type. In double for the values shown, in
// long double where those would be subnormal.
template <class Reale> class SommaCompensata {
public:
    explicit SommaCompensata(Reale iniziale) : somma_(iniziale) {}
    void aggiungi(Reale termine) {
        const Reale t = somma_ + termine;
        correzione_ += std::fabs(somma_) >= std::fabs(termine) ? (somma_ - t) + termine
                                                               : (termine - t) + somma_;
        somma_ = t;
    }
    Reale valore() const { return somma_ + correzione_; }

private:
    Reale somma_;
    Reale correzione_ = 0;
};

} // namespace vantrelo
