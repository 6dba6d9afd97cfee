#pragma once

#include "lettura/LetturaOpzioni.h"
#include "uscita/risposta/RispostaSottocomando.h"

namespace vantrelo {

// tabella ARRIVI INTERVALLO [--da K] [--a K]: P(N = k), P(N <= k) and P(N > k), row by row.
// Raises ErroreUsoSottocomando for a fault of form and ErroreConversione for a value out
// of range, both with an Italian message.
RispostaSottocomando ComandoTabella(const OpzioniSottocomando& opzioni);

} // namespace vantrelo
