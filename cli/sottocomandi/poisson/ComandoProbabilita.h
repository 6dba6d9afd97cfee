#pragma once

#include "lettura/LetturaOpzioni.h"
#include "uscita/risposta/RispostaSottocomando.h"

namespace vantrelo {

// probabilita ARRIVI INTERVALLO FORMA K [K2]: the event's probability, with its terms.
// Raises ErroreUsoSottocomando for a fault of form and ErroreConversione for a value out
// of range, both with an Italian message.
RispostaSottocomando ComandoProbabilita(const OpzioniSottocomando& opzioni);

} // namespace vantrelo
