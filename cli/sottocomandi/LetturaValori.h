#pragma once

#include "poisson/EventoPoisson.h"
#include "sottocomandi/GrandezzeTraffico.h"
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

// Exactly `numero` values, named `nomi` in the message: ErroreUsoSottocomando otherwise.
void RichiediValori(const OpzioniSottocomando& opzioni, std::size_t numero,
                    const std::string& nomi);

// ARRIVI INTERVALLO, the first two values, read as --dato says.
GrandezzeTraffico GrandezzeDi(const OpzioniSottocomando& opzioni);

} // namespace vantrelo
