#pragma once

#include "lettura/LetturaOpzioni.h"
#include "uscita/risposta/RispostaSottocomando.h"

namespace vantrelo {

// erlang-a, the queue whose callers hang up (Erlang A): for a traffic and N agents, the chance
// to wait, the share that hangs up, the waits and the service levels; for a traffic and a set
// of targets, the agents that meet them all; for N agents and targets, the traffic they carry.
// Raises ErroreUsoSottocomando for a fault of form and ErroreConversione for a value out of
// range or a target no answer meets, both with an Italian message.
RispostaSottocomando ComandoErlangA(const OpzioniSottocomando& opzioni);

} // namespace vantrelo
