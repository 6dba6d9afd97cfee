#include "uscita/risposta/RispostaSottocomando.h"

namespace vantrelo {

std::vector<std::string> PassaggiDi(const std::vector<std::string>& righe) {
    std::vector<std::string> passaggi(righe.begin(), righe.end() - 1);
    if (!passaggi.empty() && passaggi.back().empty()) {
        passaggi.pop_back();
    }
    return passaggi;
}

std::vector<std::string> RigheAccorciate(const std::vector<std::string>& righe, std::size_t inizio,
                                         std::size_t fine, const std::string& nomeOmessi) {
    // Leaving out a single line would save nothing.
    if (righe.size() <= inizio + fine + 1) {
        return righe;
    }
    std::vector<std::string> accorciate(righe.begin(),
                                        righe.begin() + static_cast<std::ptrdiff_t>(inizio));
    accorciate.push_back("... " + std::to_string(righe.size() - inizio - fine) + " " + nomeOmessi +
                         " omessi ...");
    accorciate.insert(accorciate.end(), righe.end() - static_cast<std::ptrdiff_t>(fine),
                      righe.end());
    return accorciate;
}

} // namespace vantrelo
