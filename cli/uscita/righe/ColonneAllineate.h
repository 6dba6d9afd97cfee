#pragma once

#include <string>
#include <vector>

namespace vantrelo {

// A table of cells as lines: each column as wide as its widest cell, the cells aligned on the
// right, two blanks between columns.
std::vector<std::string> ColonneAllineate(const std::vector<std::vector<std::string>>& celle);

// Lines "etichetta\tvalore" with the labels before the tabs made as wide as the longest, so that
// the values line up on a terminal; JSON keeps them as they are.
std::vector<std::string> EtichetteAllineate(std::vector<std::string> righe);

} // namespace vantrelo
