#pragma once

#include "lettura/LetturaOpzioni.h"

#include <string_view>

namespace vantrelo {

// --pazienza, the callers' mean patience, in seconds: a DURATA above 0. ErroreConversione
// otherwise, as LeggiDurata's, and for 0 (callers who never wait).
double LeggiPazienza(std::string_view testo);

// --livello-su offerte (false, also when absent) or risposte (true): which calls --livello
// counts. ErroreUsoSottocomando for another word, as --dato's.
bool LivelloSuRisposte(const OpzioniSottocomando& opzioni);

// --abbandono-max X: the share of the offered calls that may hang up, in (0, 1) or in percent.
double LeggiAbbandonoMassimo(std::string_view testo);

} // namespace vantrelo
