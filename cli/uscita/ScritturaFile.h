#pragma once

#include <stdexcept>
#include <string>

namespace vantrelo {

// A file a subcommand was asked to write or read and could not: exit status 1, "tipo":"file".
// The message, in Italian, names the file, says why and what to do instead.
class ErroreFileSottocomando : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes `contenuto` to `percorso`, replacing what was there: through a temporary file in the
// same folder, renamed into place once complete, so that an error leaves the file as it was.
void ScriviFileSottocomando(const std::string& percorso, const std::string& contenuto);

} // namespace vantrelo
