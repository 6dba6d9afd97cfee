#pragma once

#include <cstddef>
#include <optional>

namespace vantrelo {

// The terminal's width in columns: COLUMNS when it is a number, else what the console says
// of standard output, else 80.
std::size_t LarghezzaTerminale();

// What the console says of standard output's width; nothing when it is not a console. Each
// platform's own, in LarghezzaTerminale<Piattaforma>.cpp.
std::optional<std::size_t> LarghezzaConsole();

} // namespace vantrelo
