#pragma once

#include "uscita/risposta/DocumentoJson.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace vantrelo {

// What a subcommand answers: its lines for a reader, or its one JSON object with --json.
// Both are built, so that the two can never tell different stories.
// NOLINTNEXTLINE(bugprone-exception-escape): the JSON document's moves check an invariant only
struct RispostaSottocomando {
    std::vector<std::string> righe;
    DocumentoJson documento;
    // An answer too long to hold (a table), written instead as it is computed, in the form
    // asked for. Set only once every check that could fail has passed, so that what it starts
    // to write is never followed by an error.
    std::function<void(std::ostream&)> scrivi;
};

// The steps of an answer for the JSON: its lines but the last, the answer's own, and the blank
// line that sets it apart.
std::vector<std::string> PassaggiDi(const std::vector<std::string>& righe);

// The first `inizio` and last `fine` of many lines, with one line saying how many were left
// out in between; all of them when they are few.
std::vector<std::string> RigheAccorciate(const std::vector<std::string>& righe, std::size_t inizio,
                                         std::size_t fine, const std::string& nomeOmessi);

} // namespace vantrelo
