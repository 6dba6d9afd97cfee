#pragma once

#include "poisson/DistribuzionePoisson.h"
#include "poisson/RicerchePoisson.h"

#include <string>

namespace vantrelo {

// One step of a search as a line: "k = 12\tP(N > k) = 0.01 > RISCHIO". A whole `nome` (k) is
// written as such and its tail as a probability; a mean (m) and its tail to the last digit.
std::string RigaPassoRicerca(const char* nome, const PassoRicerca& passo, double rischio,
                             const std::string& coda, bool intero);

} // namespace vantrelo
