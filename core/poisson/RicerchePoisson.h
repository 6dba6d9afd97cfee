#pragma once

#include "poisson/DistribuzionePoisson.h"
#include "ricerca/PassoRicerca.h"

#include <cstdint>
#include <vector>

namespace vantrelo {

// The two inverse questions on the distribution, answered by searches on its exact tail. Their
// steps (PassoRicerca) are the k or the mean tried, and the tail compared there: P(N > k), or
// P(N <= k) when the comparison is on the lower side.

// How a search compares a tail with the risk: on the side that keeps its digits. Near 1 the
// upper tail P(N > k) rounds to 1 and two steps can no longer be told apart; above 1/2 the
// search compares the lower tail, P(N <= k) >= 1 - rischio, where 1 - rischio is exact.
struct ConfrontoRischio {
    explicit ConfrontoRischio(double rischio);

    // The tail this comparison reads at k: P(N <= k) on the lower side, else P(N > k).
    double codaConfrontata(const DistribuzionePoisson& distribuzione, std::int64_t k) const {
        return inferiore ? distribuzione.cumulata(k) : distribuzione.coda(k);
    }
    // Whether a tail on the compared side is within the risk, as the double tells.
    bool entro(double codaConfrontata) const {
        return inferiore ? codaConfrontata >= soglia : codaConfrontata <= soglia;
    }
    // The same, exact: where the tail in doubles at (media, k) is within its error of the
    // threshold, the tail is computed again at 113 bits and compared there.
    bool entroEsatto(double media, std::int64_t k, double codaConfrontata) const;
    // P(N > k) from the compared tail: 1 - P(N <= k) is rounded once, from a lower tail that
    // has its digits.
    double codaSuperiore(double codaConfrontata) const {
        return inferiore ? 1.0 - codaConfrontata : codaConfrontata;
    }

    bool inferiore = false; // P(N <= k) compared with 1 - rischio
    double soglia = 0.0;    // rischio, or 1 - rischio
};

// The smallest k with P(N > k) <= rischio, 0 < rischio < 1 and rischio a normal double. The
// search starts at the Cornish-Fisher estimate and reads only the exact tail: steps of 1, 2, 4...
// away from the estimate until the comparison turns, then a bisection. Each k is decided exactly
// (ConfrontoRischio::entroEsatto).
struct Capacita {
    std::int64_t k = 0;
    std::int64_t stimaIniziale = 0;
    double coda = 0.0;        // P(N > k)
    double confrontata = 0.0; // the compared tail at k
    double precedente = 0.0;  // the compared tail at k - 1, for k > 0
    ConfrontoRischio confronto{0.0};
    std::vector<PassoRicerca> passi;
};
Capacita CercaCapacita(const DistribuzionePoisson& distribuzione, double rischio);

// The largest double m with P(N > k) <= rischio, to its last bit: where the tails in doubles
// at two neighbouring means cannot be told apart (a large k), each is decided exactly
// (ConfrontoRischio::entroEsatto); k <= massimoKCarico. The search starts at the inverse of the
// incomplete gamma and steps over the neighbouring doubles in the same way: the exact tail at
// the start, extended to the doubles around it (SviluppoCoda), and computed anew wherever the
// extension cannot decide.
struct Carico {
    double media = 0.0;
    double coda = 0.0;        // P(N > k) at that mean
    double confrontata = 0.0; // the compared tail at that mean
    double stimaIniziale = 0.0;
    ConfrontoRischio confronto{0.0};
    std::vector<PassoRicerca> passi;
};
inline constexpr std::int64_t massimoKCarico = 100'000'000;
Carico CercaCarico(std::int64_t k, double rischio);

} // namespace vantrelo
