#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vantrelo {

// What the charts in the terminal share: the blocks they draw with and the measure of a text.

// U+2588 FULL BLOCK and U+2591 LIGHT SHADE.
inline constexpr std::string_view bloccoPieno = "\u2588";
inline constexpr std::string_view bloccoOmbra = "\u2591";

// Characters of a UTF-8 text, each one column wide here (letters, the blocks).
std::size_t ColonneDi(std::string_view testo);

// The bytes of the first `colonne` characters of a UTF-8 text: a cut there splits none.
std::size_t ByteDi(std::string_view testo, std::size_t colonne);

// The text in lines of at most `colonne` characters, broken between words (a relation's sign
// with the word after it, a "%" with the number before); a word longer than a line is broken
// inside, between characters.
std::vector<std::string> ACapo(const std::string& testo, std::size_t colonne);

std::string Ripeti(std::string_view pezzo, std::size_t volte);

} // namespace vantrelo
