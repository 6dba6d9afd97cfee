#pragma once

#include "lettura/LetturaOpzioni.h"
#include "uscita/risposta/RispostaSottocomando.h"

#include <cstddef>
#include <istream>

namespace vantrelo {

// vantrelo-calc piano FILE: the forecast read (from `ingresso` for "-"), each interval asked
// of Erlang C, and the plan written as text, CSV or JSON, with its chart on request.
RispostaSottocomando ComandoPiano(const OpzioniSottocomando& opzioni, std::istream& ingresso,
                                  std::size_t colonne);

} // namespace vantrelo
