#pragma once

#include "uscita/risposta/DocumentoJson.h"

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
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

// Every subcommand's answer starts here: its JSON from DocumentoSottocomando, and its lines
// for a reader from the same steps, to which the subcommand adds the lines of its answer.
RispostaSottocomando ApriRisposta(std::string_view sottocomando, DocumentoJson grandezze,
                                  std::vector<std::string> passaggi);

} // namespace vantrelo
