#pragma once

#include "poisson/RicerchePoisson.h"

#include <cstddef>
#include <string>

namespace vantrelo {

// Search steps shown at each end of a long search, in every subcommand alike.
inline constexpr std::size_t passiAiLati = 4;

// The tail a search compares, named for `k` ("7", "k"): "P(N > 7)", or "P(N <= 7)" on the
// lower side.
std::string CodaConfrontata(const ConfrontoRischio& confronto, const std::string& k);

// What a compared tail is against the risk: " <= RISCHIO", " > RISCHIO", or on the lower side
// " >= 1 - RISCHIO", " < 1 - RISCHIO".
std::string Verdetto(const ConfrontoRischio& confronto, double coda);

// The condition the search looks for, as a reader checks it.
std::string CondizioneRicerca(const ConfrontoRischio& confronto, const std::string& k);

// One step of a search as a line: "k = 12\tP(N > k) = 0.01 > RISCHIO". A whole `nome` (k) is
// written as such and its tail as a probability; a mean (m) and its tail to the last digit.
// `esatta`: the tail is known exactly (no arrivals expected), so that a 0 is written 0.
std::string RigaPassoRicerca(const char* nome, const PassoRicerca& passo,
                             const ConfrontoRischio& confronto, const std::string& coda,
                             bool intero, bool esatta = false);

} // namespace vantrelo
