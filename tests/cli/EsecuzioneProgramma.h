#pragma once

#include <string>
#include <vector>

namespace vantrelo::test {

struct EsitoProgramma {
    int stato = -1; // the exit status; 128 + the signal's number when a signal ended it
    std::string uscita;
    std::string errori;
};

// Runs `programma` with exactly these arguments (no shell in between) and the caller's
// environment, and gathers everything it writes. With `fileUscita`, its stdout goes to that
// file instead and `uscita` stays empty.
EsitoProgramma eseguiProgramma(const std::string& programma,
                               const std::vector<std::string>& argomenti,
                               const std::string& fileUscita = {});

} // namespace vantrelo::test
