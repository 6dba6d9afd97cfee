#pragma once

#include "poisson/EventoPoisson.h"
#include "sottocomandi/LetturaOpzioni.h"

#include <cstddef>
#include <string>
#include <vector>

namespace vantrelo {

// --dato minuti (true) or lambda (false, also when absent); ErroreUsoSottocomando otherwise.
bool DatoMinuti(const OpzioniSottocomando& opzioni);

// FORMA K [K2] from valori[da] on, which must end there: ErroreUsoSottocomando for a fault of
// form, ErroreConversione for a K that is not a whole number >= 0 or a K2 below K.
EventoPoisson LeggiEvento(const std::vector<std::string>& valori, std::size_t da);

} // namespace vantrelo
