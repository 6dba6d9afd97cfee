#pragma once

#include "calcolo/Calcolo.h"

#include <ostream>
#include <string>

namespace vantrelo {

// One calculation with its output; each returns the exit status (StatoUscita). Errors of
// the calculation are reported, not raised; any other exception is left to the caller.

// Step lines on `uscita` as they come, then the result line; messages on `errori`.
int EseguiInChiaro(const RichiestaCalcolo& richiesta, std::ostream& uscita, std::ostream& errori);

// Exactly one JSON object on `uscita`, written once the calculation has ended. A
// `suggerimento` goes into an error's object beside its message.
int EseguiInJson(const RichiestaCalcolo& richiesta, std::ostream& uscita,
                 const std::string& suggerimento = {});

} // namespace vantrelo
