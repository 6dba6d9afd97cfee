#pragma once

#include "sottocomandi/LetturaOpzioni.h"
#include "uscita/RispostaSottocomando.h"

namespace vantrelo {

// The questions on the number of arrivals. Each raises ErroreUsoSottocomando for a fault of
// form (a wrong number of values, an unknown FORMA or --dato) and ErroreConversione for a
// value out of range; both with an Italian message.
RispostaSottocomando ComandoProbabilita(const OpzioniSottocomando& opzioni);
RispostaSottocomando ComandoTabella(const OpzioniSottocomando& opzioni);
RispostaSottocomando ComandoCapacita(const OpzioniSottocomando& opzioni);
RispostaSottocomando ComandoCarico(const OpzioniSottocomando& opzioni);

} // namespace vantrelo
