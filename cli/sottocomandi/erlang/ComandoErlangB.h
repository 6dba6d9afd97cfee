#pragma once

#include "lettura/LetturaOpzioni.h"
#include "uscita/risposta/RispostaSottocomando.h"

namespace vantrelo {

// erlang-b: given two of the traffic, the lines and the blocking, the third; or, with
// --tabella, the traffic that N lines carry at several blocking levels. Raises
// ErroreUsoSottocomando for a fault of form and ErroreConversione for a value out of range,
// both with an Italian message.
RispostaSottocomando ComandoErlangB(const OpzioniSottocomando& opzioni);

} // namespace vantrelo
