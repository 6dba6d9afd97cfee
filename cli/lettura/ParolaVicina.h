#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace vantrelo {

// Edits between two words, counted on code points (so that "capacità" is one from
// "capacita"): a letter put in, taken out, changed, or two neighbours swapped.
std::size_t DistanzaParole(std::string_view a, std::string_view b);

// The candidate nearest to `parola`, if it is near enough to be a slip of the hand: one edit
// for a word of up to five letters, two for a longer one; the first of equals wins. Upper
// case counts for nothing ("TABELLA" finds "tabella"); never the word itself.
std::optional<std::string_view> ParolaVicina(std::string_view parola,
                                             const std::vector<std::string_view>& candidati);

} // namespace vantrelo
