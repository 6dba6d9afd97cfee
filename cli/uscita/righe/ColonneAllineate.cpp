/*
 * Pads text with blanks so that columns line up, in two passes: the first finds the widths, the
 * second writes the lines. Widths are counted in bytes.
 */
#include "uscita/righe/ColonneAllineate.h"

#include <algorithm>
#include <cstddef>

namespace vantrelo {

std::vector<std::string> ColonneAllineate(const std::vector<std::vector<std::string>>& celle) {
    std::vector<std::size_t> larghezze;
    for (const auto& riga : celle) {
        // Rows may differ in length; a short one ends at its own last cell.
        larghezze.resize(std::max(larghezze.size(), riga.size()), 0);
        for (std::size_t c = 0; c < riga.size(); ++c) {
            larghezze[c] = std::max(larghezze[c], riga[c].size());
        }
    }
    std::vector<std::string> righe;
    for (const auto& riga : celle) {
        std::string testo;
        for (std::size_t c = 0; c < riga.size(); ++c) {
            testo += std::string(larghezze[c] - riga[c].size() + (c == 0 ? 0 : 2), ' ') + riga[c];
        }
        righe.push_back(std::move(testo));
    }
    return righe;
}

std::vector<std::string> EtichetteAllineate(std::vector<std::string> righe) {
    std::size_t larghezza = 0;
    for (const auto& riga : righe) {
        // A line without a tab counts with its whole length.
        larghezza = std::max(larghezza, std::min(riga.find('\t'), riga.size()));
    }
    for (auto& riga : righe) {
        if (const auto tab = riga.find('\t'); tab != std::string::npos) {
            // The blanks go before the tab, which stays: "k\t1" at width 3 becomes "k", two
            // blanks, tab, "1".
            riga.insert(tab, larghezza - tab, ' ');
        }
    }
    return righe;
}

} // namespace vantrelo
