#pragma once

#include "lettura/LetturaOpzioni.h"
#include "uscita/risposta/RispostaSottocomando.h"

namespace vantrelo {

// erlang-c: for a traffic and N agents, the chance to wait, the waits and the service level;
// for a traffic and a target, the agents needed; for N agents and a target, the traffic they
// carry. Raises ErroreUsoSottocomando for a fault of form and ErroreConversione for a value out
// of range or a target no answer meets, both with an Italian message.
RispostaSottocomando ComandoErlangC(const OpzioniSottocomando& opzioni);

} // namespace vantrelo
