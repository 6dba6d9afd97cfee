#pragma once

#include "lettura/LetturaOpzioni.h"
#include "uscita/risposta/RispostaSottocomando.h"

namespace vantrelo {

// carico INTERVALLO K RISCHIO: the largest load with P(N > K) <= RISCHIO.
// Raises ErroreUsoSottocomando for a fault of form and ErroreConversione for a value out
// of range, both with an Italian message.
RispostaSottocomando ComandoCarico(const OpzioniSottocomando& opzioni);

} // namespace vantrelo
