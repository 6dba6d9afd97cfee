#pragma once

#include "calcolo/Calcolo.h"

#include <string>
#include <string_view>
#include <vector>

namespace vantrelo::fuzz {

enum class Esito {
    mancanti,
    risultato,
    erroreConversione,
    erroreAritmetico,
    libero, // an input text whose reading the rule leaves to the implementer
};

struct CalcoloAtteso {
    Esito esito = Esito::libero;
    bool svuotato = false;          // whether the step lines were cleared
    std::vector<std::string> righe; // the lines appended after clearing
    std::string risultato;
    std::string messaggio; // of the error
};

// The calculation step by step, with the slow readings of LetturaRiferimento and its own
// checked arithmetic; only the two written forms are the system's own, since they are checked
// on their own. `separatore` is the decimal separator of `impostazioni`, as UTF-8.
CalcoloAtteso CalcolaRiferimento(const RichiestaCalcolo& richiesta,
                                 const ImpostazioniFormato& impostazioni,
                                 std::string_view separatore);

// n! by the same multiplications as the calculation; raises the overflow as a text.
double FattorialeRiferimento(std::int32_t n);

} // namespace vantrelo::fuzz
