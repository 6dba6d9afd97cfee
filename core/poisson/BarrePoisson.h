#pragma once

#include "poisson/DistribuzionePoisson.h"
#include "poisson/EventoPoisson.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vantrelo {

// One bar of a chart of P(N = k): the values da..a of N (one, unless there are too many to
// draw one by one), the probability of all of them and the part of it inside the event.
// A value known exactly (every N is 0 when m = 0; the bar lies outside the event) is marked
// so, that a 0 is written 0 and not as a value too small to show.
struct Barra {
    std::int64_t da = 0;
    std::int64_t a = 0;
    double probabilita = 0.0;
    double probabilitaEvento = 0.0;
    bool probabilitaEsatta = false;
    bool eventoEsatto = false;
};

// The bars where the distribution is visible (its values from 1e-6 to 1 - 1e-6), widened to
// show the event's ends when they are near; at most `massimo` bars, each of equal width.
std::vector<Barra> BarrePoisson(const DistribuzionePoisson& distribuzione,
                                const std::optional<EventoPoisson>& evento, std::size_t massimo);

} // namespace vantrelo
