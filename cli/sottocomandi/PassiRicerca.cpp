#include "sottocomandi/PassiRicerca.h"

#include "poisson/NumeriDecimali.h"

#include <cstdint>

namespace vantrelo {

std::string RigaPassoRicerca(const char* nome, const PassoRicerca& passo, double rischio,
                             const std::string& coda, bool intero) {
    return std::string(nome) + " = " +
           (intero ? std::to_string(static_cast<std::int64_t>(passo.provato))
                   : ScriviEsatto(passo.provato)) +
           "\t" + coda + " " +
           (intero ? UgualeProbabilita(passo.coda) : "= " + ScriviEsatto(passo.coda)) +
           (passo.coda <= rischio ? " <= RISCHIO" : " > RISCHIO");
}

} // namespace vantrelo
