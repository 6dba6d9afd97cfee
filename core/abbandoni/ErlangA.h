#pragma once

#include "erlang/ErlangB.h"

#include <cstdint>
#include <optional>

namespace vantrelo {

// Erlang A (M/M/N+M): N agents, a traffic of A erlangs arriving as a Poisson stream at rate λ,
// exponential handling times of mean AHT = 1/μ, and callers who hang up after an exponential
// patience of mean 1/θ if not yet answered. With
//     x = N μ / θ,  y = λ / θ,  E = B(N, A) of Erlang B,
//     J(x, y) = x e^y y^(-x) γ(x, y) = 1 + Σ_(j>=1) y^j / ((x + 1) ... (x + j)),
// the probability of N calls in the system is π_N = E / (1 + (J - 1) E), a call waits with
// P(W > 0) = J π_N, and the callers who hang up are θ/λ times the mean queue, P(Ab). The queue
// is finite at any load: N may be below A.
//
// Every sum over the queue is taken as an integral of positive terms (IntegraliCoda.h), each
// value with its own digits: a probability near 1 has its complement beside it, computed as
// such, and no value is a difference of two near ones. Values below the smallest normal double
// are 0 or have lost digits (SottoMinimoNormale); where e^y and y^x overflow, the integrals are
// taken relative to their peak and J and π_N carry their logarithms.

// The question's data: times in seconds (any unit, the same for all three).
struct DatiErlangA {
    std::int64_t agenti = 0;  // N >= 1
    double traffico = 0.0;    // A >= 0
    double durataMedia = 0.0; // AHT > 0
    double pazienza = 0.0;    // 1/θ > 0
};

// The service level at a threshold T: the share of calls answered within T.
struct LivelloServizioA {
    double soglia = 0.0; // T >= 0
    // Over all offered calls (one that hangs up counts as not answered), and 1 - it.
    double livello = 0.0;
    double complemento = 1.0;
    // Over the answered calls only, and 1 - it.
    double livelloRisposte = 0.0;
    double complementoRisposte = 1.0;
};

struct MisureErlangA {
    DatiErlangA dati;
    double x = 0.0;      // N pazienza / AHT
    double y = 0.0;      // A pazienza / AHT
    BloccoErlang blocco; // E = B(N, A)
    // J(x, y), +inf where it overflows a double, and its logarithm, finite at any load.
    double funzioneJ = 1.0;
    double logFunzioneJ = 0.0;
    // π_N, and its logarithm where π_N underflows (-inf for A = 0).
    double probabilitaN = 0.0;
    double logProbabilitaN = 0.0;
    double attesa = 0.0;                     // P(W > 0)
    double complementoAttesa = 1.0;          // 1 - P(W > 0): answered at once
    double abbandono = 0.0;                  // P(Ab), over all offered calls
    double complementoAbbandono = 1.0;       // 1 - P(Ab): the answered calls
    double attesaMedia = 0.0;                // E[W] over all offered calls, P(Ab) / θ
    double asa = 0.0;                        // the mean wait of the answered calls
    double attesaRitardati = 0.0;            // E[W] / P(W > 0), the mean wait of those who wait
    double smaltito = 0.0;                   // carried traffic A (1 - P(Ab)), erlangs
    double occupazione = 0.0;                // A (1 - P(Ab)) / N, below 1 at any load
    std::optional<LivelloServizioA> livello; // when a threshold is given
    // An estimate of the relative error left by the integrals (the Kronrod-Gauss differences
    // of their panels and a bound on the tails cut), at most about 1e-14.
    double erroreIntegrali = 0.0;
    bool esatta = false; // A = 0: every value is exact (no call, no wait)
};

// Preconditions, checked by the caller: agenti >= 1, traffico >= 0, durataMedia > 0,
// pazienza > 0 and soglia >= 0, all finite (the range held to 10 digits: A from 1e-3 to 1e5,
// N to 1e5, AHT from 10 s to 1 h, patience from 1 s to 1e7 s, T to 1 h).
MisureErlangA CalcolaErlangA(const DatiErlangA& dati, std::optional<double> soglia = std::nullopt);

} // namespace vantrelo
