#pragma once

#include <cstdint>

namespace vantrelo {

// Erlang B and Erlang C compared with a target at 113 bits, for a whole N where the value in
// doubles lies within its own error of the target and cannot say on which side it is: the
// question "does SL(80) reach 0.9999?" settled, not guessed. About 50 us below the load, from a
// few lines to ten million (a few ms the first time, as Boost sets up its constants), where B
// in doubles takes well under 1 us at a few lines: asked only there. Each result is the sign
// of the value minus the target: -1, 0 or 1. The inputs are the doubles the caller holds,
// taken exactly.

// B(N, A) - bloccoMassimo; linee >= 1, traffico > 0.
int ConfrontaBloccoEsteso(std::int64_t linee, double traffico, double bloccoMassimo);

// SL(T) - livello at N agents, for a stable queue (traffico < agenti, traffico > 0) and AHT > 0.
int ConfrontaLivelloEsteso(std::int64_t agenti, double traffico, double durataMedia, double soglia,
                           double livello);

// ASA - soglia at N agents, for a stable queue (traffico < agenti, traffico > 0) and AHT > 0.
int ConfrontaAttesaEsteso(std::int64_t agenti, double traffico, double durataMedia, double soglia);

} // namespace vantrelo
