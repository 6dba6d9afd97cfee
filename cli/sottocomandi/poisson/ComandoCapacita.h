#pragma once

#include "lettura/LetturaOpzioni.h"
#include "uscita/risposta/RispostaSottocomando.h"

namespace vantrelo {

// capacita ARRIVI INTERVALLO RISCHIO: the smallest k with P(N > k) <= RISCHIO.
// Raises ErroreUsoSottocomando for a fault of form and ErroreConversione for a value out
// of range, both with an Italian message.
RispostaSottocomando ComandoCapacita(const OpzioniSottocomando& opzioni);

} // namespace vantrelo
