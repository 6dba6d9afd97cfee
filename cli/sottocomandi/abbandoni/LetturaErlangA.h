#pragma once

#include "lettura/LetturaOpzioni.h"

#include <string_view>

namespace vantrelo {

// The most the patience may be over the mean handling time: x = N pazienza / durata and
// y = A pazienza / durata stay far below the largest double at the limits of N and A (1e7),
// where the measures' sums overflow.
inline constexpr double rapportoMassimoPazienza = 1e250;

// --pazienza, the callers' mean patience, in seconds: a DURATA above 0, at most
// rapportoMassimoPazienza times the mean handling time (in seconds, > 0). ErroreConversione
// otherwise, as LeggiDurata's, and for 0 (callers who never wait).
double LeggiPazienza(std::string_view testo, double durataMedia);

// --livello-su offerte (false, also when absent) or risposte (true): which calls --livello
// counts. ErroreUsoSottocomando for another word, as --dato's.
bool LivelloSuRisposte(const OpzioniSottocomando& opzioni);

// --abbandono-max X: the share of the offered calls that may hang up, in (0, 1) or in percent.
double LeggiAbbandonoMassimo(std::string_view testo);

} // namespace vantrelo
