#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace vantrelo {

// A file a subcommand was asked to write and could not: exit status 1, "tipo":"file". The
// message, in Italian, names the file, says why and what to do instead.
class ErroreFileSottocomando : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes `contenuto` to `percorso`, replacing what was there in one step: the whole new file,
// or the old one as it was when anything fails. A symbolic link stays, and its target is
// replaced; a device or a pipe (/dev/null) is written in place, as it cannot be replaced.
void ScriviFileSottocomando(const std::string& percorso, const std::string& contenuto);

// What each system does its own way, in ScritturaFile<Piattaforma>.cpp. Each gives 0, or the
// errno number of what failed (a system's own codes told as the nearest of them).

// Creates `nuovo`, exclusively (EEXIST where the name is taken), with the permissions of
// `modello` where that file exists, else those any new file gets there; writes `contenuto`,
// flushes it to the disk and closes it.
int ScriviFileNuovo(const std::filesystem::path& nuovo, const std::filesystem::path& modello,
                    const std::string& contenuto);

// Puts the file `da` in the place of `a`, replacing any file there in one step.
int SostituisciFile(const std::filesystem::path& da, const std::filesystem::path& a);

} // namespace vantrelo
