#pragma once

#include <cstddef>
#include <istream>
#include <string>

namespace vantrelo {

// The largest file a subcommand reads whole: a million rows of a forecast with room to spare.
inline constexpr std::size_t byteMassimiFile = std::size_t{256} << 20;

// The bytes of the file at `percorso` (UTF-8 on every system), or of `ingresso` for "-", up to
// `byteMassimi`. Raises ErroreFileSottocomando (status 1, "tipo":"file") naming the file and
// saying why it cannot be read: it does not exist, it is a folder, permission, its size.
std::string LeggiTestoFile(const std::string& percorso, std::istream& ingresso,
                           std::size_t byteMassimi = byteMassimiFile);

} // namespace vantrelo
