/*
 * Words the steps of a risk search: the value tried, the tail it gave and how that tail stands to
 * the risk. ConfrontoRischio's `inferiore` chooses between P(N <= k) against 1 - RISCHIO and P(N >
 * k) against RISCHIO, so one line must use the same comparison throughout.
 */
#include "sottocomandi/PassiRicerca.h"

#include "poisson/NumeriDecimali.h"

#include <cstdint>

namespace vantrelo {

std::string CodaConfrontata(const ConfrontoRischio& confronto, const std::string& k) {
    return (confronto.inferiore ? "P(N <= " : "P(N > ") + k + ")";
}

std::string Verdetto(const ConfrontoRischio& confronto, double coda) {
    // The decision comes from entro(), not from the wording: the same "within" reads ">=" on the
    // lower tail and "<=" on the upper.
    const bool entro = confronto.entro(coda);
    if (confronto.inferiore) {
        return entro ? " >= 1 - RISCHIO" : " < 1 - RISCHIO";
    }
    return entro ? " <= RISCHIO" : " > RISCHIO";
}

std::string CondizioneRicerca(const ConfrontoRischio& confronto, const std::string& k) {
    const std::string sopra = "P(N > " + k + ") <= RISCHIO";
    if (!confronto.inferiore) {
        return sopra;
    }
    // The same condition, on the side whose digits are not lost to rounding near 1.
    return sopra + ", cioe' " + CodaConfrontata(confronto, k) + " >= 1 - RISCHIO";
}

std::string RigaPassoRicerca(const char* nome, const PassoRicerca& passo,
                             const ConfrontoRischio& confronto, const std::string& coda,
                             bool intero, bool esatta) {
    return std::string(nome) + " = " +
           (intero ? std::to_string(static_cast<std::int64_t>(passo.provato))
                   : ScriviEsatto(passo.provato)) +
           "\t" + coda + " " +
           (intero ? UgualeProbabilita(passo.valore, esatta) : "= " + ScriviEsatto(passo.valore)) +
           Verdetto(confronto, passo.valore);
}

} // namespace vantrelo
