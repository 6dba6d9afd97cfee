#pragma once

#include <sstream>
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
EsitoProgramma EseguiProgramma(const std::string& programma,
                               const std::vector<std::string>& argomenti,
                               const std::string& fileUscita = {});

// Sets a variable of this process's environment, which the programs it runs then inherit.
void ImpostaAmbiente(const std::string& nome, const std::string& valore);

// A program's output, line by line, without the line ends.
inline std::vector<std::string> RigheDi(const std::string& testo) {
    std::vector<std::string> righe;
    std::istringstream flusso(testo);
    for (std::string riga; std::getline(flusso, riga);) {
        righe.push_back(riga);
    }
    return righe;
}

// What the program receives for an argument sent as these bytes: on Windows the command line
// is UTF-16, so a byte that is not UTF-8 arrives as U+FFFD.
std::string ArgomentoRicevuto(const std::string& inviato);

// Linux alone, which has SIGPIPE (EsecuzioneProgrammaLinux.cpp). How the program finds
// SIGPIPE when it starts: as the shell leaves it, or ignored (as some parent processes leave
// it).
enum class Sigpipe { predefinito, ignorato };

// Runs `programma` with its stdout on a pipe whose reader has already gone, as after
// `| head -1` has ended; `uscita` stays empty.
EsitoProgramma EseguiConUscitaChiusa(const std::string& programma,
                                     const std::vector<std::string>& argomenti, Sigpipe sigpipe);

} // namespace vantrelo::test
