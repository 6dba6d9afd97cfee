#include "lettura/ParolaVicina.h"

#include <algorithm>
#include <cctype>
#include <numeric>
#include <string>

namespace vantrelo {
namespace {

// A byte that starts a code point: all but UTF-8's continuation bytes. A byte that is not
// UTF-8 at all counts as one code point of its own.
std::vector<std::string_view> puntiDiCodice(std::string_view parola) {
    std::vector<std::string_view> punti;
    std::size_t inizio = 0;
    for (std::size_t i = 1; i <= parola.size(); ++i) {
        if (i == parola.size() || (static_cast<unsigned char>(parola[i]) & 0xC0U) != 0x80U) {
            punti.push_back(parola.substr(inizio, i - inizio));
            inizio = i;
        }
    }
    return punti;
}

} // namespace

std::size_t DistanzaParole(std::string_view a, std::string_view b) {
    const auto x = puntiDiCodice(a);
    const auto y = puntiDiCodice(b);
    // Three rows of the table are enough for the swap of two neighbours.
    std::vector<std::size_t> primaAncora(y.size() + 1);
    std::vector<std::size_t> prima(y.size() + 1);
    std::vector<std::size_t> riga(y.size() + 1);
    std::iota(prima.begin(), prima.end(), std::size_t{0});
    for (std::size_t i = 1; i <= x.size(); ++i) {
        riga[0] = i;
        for (std::size_t j = 1; j <= y.size(); ++j) {
            const std::size_t diversi = x[i - 1] == y[j - 1] ? 0 : 1;
            riga[j] = std::min({prima[j] + 1, riga[j - 1] + 1, prima[j - 1] + diversi});
            if (i > 1 && j > 1 && x[i - 1] == y[j - 2] && x[i - 2] == y[j - 1]) {
                riga[j] = std::min(riga[j], primaAncora[j - 2] + 1);
            }
        }
        primaAncora.swap(prima);
        prima.swap(riga);
    }
    return prima[y.size()];
}

std::optional<std::string_view> ParolaVicina(std::string_view parola,
                                             const std::vector<std::string_view>& candidati) {
    const std::size_t lettere = puntiDiCodice(parola).size();
    const std::size_t soglia = lettere <= 5 ? 1 : 2;
    // Upper case is no slip of the spelling: "TABELLA" is "tabella", at no distance.
    std::string minuscola(parola);
    std::transform(minuscola.begin(), minuscola.end(), minuscola.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::optional<std::string_view> migliore;
    std::size_t distanzaMigliore = soglia + 1;
    for (const std::string_view candidato : candidati) {
        const std::size_t distanza = DistanzaParole(minuscola, candidato);
        if (candidato != parola && distanza < distanzaMigliore) {
            migliore = candidato;
            distanzaMigliore = distanza;
        }
    }
    return migliore;
}

} // namespace vantrelo
