/*
 * Words the steps of a search and the condition it checks. RigaPasso joins a tried value, its
 * measure and a ready verdict into one line, and PassiAccorciati shortens the list of such lines.
 * The tail's name, verdict and condition all follow confronto.inferiore, so they speak of the same
 * side.
 */
#include "uscita/righe/PassiRicerca.h"

#include "uscita/ScritturaPienaPrecisione.h"

#include <cstddef>
#include <cstdint>

namespace vantrelo {
namespace {

// Search steps shown at each end of a long search.
constexpr std::size_t passiAiLati = 4;

std::string numeroProvato(const FormaPassi& forma, double provato) {
    // The cast drops any fraction and needs a value within the 64-bit range.
    return forma.intero ? std::to_string(static_cast<std::int64_t>(provato))
                        : ScriviEsatto(provato);
}

// "= 0.01", "< 2.2250738585072014e-308", "= 20.5 s".
std::string valoreConfrontato(const FormaPassi& forma, double valore) {
    if (forma.secondi) {
        return "= " + (forma.intero ? ScriviSecondi(valore) : ScriviEsatto(valore) + " s");
    }
    return forma.intero ? UgualeProbabilita(valore, forma.esatta) : "= " + ScriviEsatto(valore);
}

} // namespace

// The tab parts label from value, as EtichetteAllineate expects; verdetto brings its own leading
// blank.
std::string RigaPasso(const FormaPassi& forma, double provato, double valore,
                      const std::string& verdetto) {
    return forma.nome + " = " + numeroProvato(forma, provato) + "\t" + forma.misura + " " +
           valoreConfrontato(forma, valore) + verdetto;
}

std::vector<std::string> PassiAccorciati(const std::vector<std::string>& passi) {
    // Leaving out a single line would save nothing.
    if (passi.size() <= 2 * passiAiLati + 1) {
        return passi;
    }
    const auto lato = static_cast<std::ptrdiff_t>(passiAiLati);
    std::vector<std::string> accorciati(passi.begin(), passi.begin() + lato);
    // Ten steps become 4, "... 2 passi omessi ..." and 4; nine are returned whole.
    accorciati.push_back("... " + std::to_string(passi.size() - 2 * passiAiLati) +
                         " passi omessi ...");
    accorciati.insert(accorciati.end(), passi.end() - lato, passi.end());
    return accorciati;
}

std::string CodaConfrontata(const ConfrontoRischio& confronto, const std::string& k) {
    return (confronto.inferiore ? "P(N <= " : "P(N > ") + k + ")";
}

// The coda passed in must be the one CodaConfrontata names, as entro alone decides and the text
// only words its answer.
std::string Verdetto(const ConfrontoRischio& confronto, double coda) {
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

} // namespace vantrelo
