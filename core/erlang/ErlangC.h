#pragma once

#include "erlang/ErlangB.h"

#include <cstdint>
#include <optional>

namespace vantrelo {

// Erlang C: N agents and a queue without limit; a traffic of A erlangs (calls an hour times
// the mean handling time AHT, in hours) arrives as a Poisson stream. A call waits when every
// agent is busy, with probability
//     C = N B / (N - A (1 - B)),   B = B(N, A) of Erlang B.
// The queue is stable only for A < N; for A >= N it grows without end: C = 1, the service
// level is 0, and there is no mean wait (represented as such, never as a negative time).

struct AttesaErlang {
    std::int64_t agenti = 0; // N >= 1
    double traffico = 0.0;   // A >= 0
    bool stabile = false;    // A < N
    BloccoErlang blocco;     // B(N, A), from which C comes
    // C: the probability that a call waits; 1 when not stable.
    double probabilitaAttesa = 1.0;
    // 1 - C with its own digits, (N - A)(1 - B) / (N - A + A B); 0 when not stable.
    double complementoAttesa = 0.0;
    double occupazione = 0.0; // A / N, the agents' occupancy (above 1 when not stable)
    // C is exact: A = 0 (C = 0) or not stable (C = 1).
    bool esatta = false;
};

// Preconditions, checked by the caller: agenti >= 1, traffico >= 0 and finite.
AttesaErlang CalcolaAttesaErlang(std::int64_t agenti, double traffico);

// The times, for a mean handling time AHT > 0 in seconds (any unit: the results are in it).
// Each is nullopt when the queue is not stable.
struct TempiAttesa {
    // ASA, the mean wait over all calls: C AHT / (N - A).
    std::optional<double> attesaMedia;
    // The mean wait of the calls that do wait: AHT / (N - A).
    std::optional<double> attesaDifferite;
};
TempiAttesa CalcolaTempiAttesa(const AttesaErlang& attesa, double durataMedia);

// The service level: the share of calls answered within T seconds (T >= 0, AHT > 0),
//     SL(T) = 1 - C e^(-(N - A) T / AHT),
// summed as (1 - C) + C (1 - e^(-x)) so that no digits cancel. 0 when not stable.
struct LivelloServizio {
    double esponente = 0.0; // x = (N - A) T / AHT; 0 when not stable
    double fattore = 1.0;   // e^(-x)
    double livello = 0.0;   // SL(T), in [0, 1]
    // 1 - SL(T) = C e^(-x) with its own digits, where SL is near 1; 1 when not stable.
    double complemento = 1.0;
};
LivelloServizio CalcolaLivelloServizio(const AttesaErlang& attesa, double durataMedia,
                                       double soglia);

} // namespace vantrelo
