#pragma once

#include "uscita/DocumentoJson.h"

#include <string>
#include <vector>

namespace vantrelo {

// What a subcommand answers: its lines for a reader, or its one JSON object with --json.
// Both are built, so that the two can never tell different stories.
// NOLINTNEXTLINE(bugprone-exception-escape): the JSON document's moves check an invariant only
struct RispostaSottocomando {
    std::vector<std::string> righe;
    DocumentoJson documento;
};

// The first `inizio` and last `fine` of many lines, with one line saying how many were left
// out in between; all of them when they are few.
std::vector<std::string> RigheAccorciate(const std::vector<std::string>& righe, std::size_t inizio,
                                         std::size_t fine, const std::string& nomeOmessi);

} // namespace vantrelo
