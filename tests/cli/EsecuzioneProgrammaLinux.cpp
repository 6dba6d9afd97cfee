/*
 * Runs programs as child processes for the tests on Linux and returns their output and exit
 * status. Each run sets up pipes and the child's standard streams, calls posix_spawn, closes the
 * writing ends held here, reads the pipes to their end and then collects the status. Closing
 * before reading lets the pipes end, and reading before waiting keeps a talkative child from
 * blocking. One variant leaves stdout without a reader and chooses how the child finds SIGPIPE.
 * Failed system calls that are checked become std::system_error.
 */
#include "EsecuzioneProgramma.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace vantrelo::test {
namespace {

// Receives the code as an argument, since posix_spawn hands its error back as a result and does
// not use errno.
[[noreturn]] void lanciaErroreDiSistema(int codice, const char* dove) {
    throw std::system_error(codice, std::generic_category(), dove);
}

// Owner of the two descriptors of a pipe; either can be closed early, and the destructor closes
// what is left.
class Tubo {
public:
    Tubo() {
        if (pipe(estremi_.data()) != 0) {
            lanciaErroreDiSistema(errno, "pipe");
        }
    }
    Tubo(const Tubo&) = delete;
    Tubo& operator=(const Tubo&) = delete;
    ~Tubo() {
        chiudiLettura();
        chiudiScrittura();
    }
    int lettura() const { return estremi_[0]; }
    int scrittura() const { return estremi_[1]; }
    void chiudiLettura() { chiudi(estremi_[0]); }
    void chiudiScrittura() { chiudi(estremi_[1]); }

private:
    // Setting the descriptor to -1 makes a second close do nothing, as when the destructor runs
    // after chiudiScrittura.
    static void chiudi(int& estremo) {
        if (estremo >= 0) {
            close(estremo);
            estremo = -1;
        }
    }
    std::array<int, 2> estremi_{-1, -1};
};

struct Raccolta {
    int descrittore;
    std::string* destinazione;
};

// Reads the pipes together, so that a child filling one of them never blocks.
void raccogli(const std::vector<Raccolta>& raccolte) {
    std::vector<pollfd> attesi;
    attesi.reserve(raccolte.size());
    for (const auto& raccolta : raccolte) {
        attesi.push_back(pollfd{raccolta.descrittore, POLLIN, 0});
    }
    std::size_t aperti = attesi.size();
    while (aperti > 0) {
        // No time limit: the loop lasts until each pipe has ended, which normally means until the
        // child exits.
        if (poll(attesi.data(), attesi.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            lanciaErroreDiSistema(errno, "poll");
        }
        for (std::size_t i = 0; i < attesi.size(); ++i) {
            // A finished stream has fd -1, which poll passes over. A hang-up sets revents even
            // though only POLLIN was asked for, so the end of a pipe is noticed.
            if (attesi[i].fd < 0 || attesi[i].revents == 0) {
                continue;
            }
            std::array<char, 4096> blocco{};
            const ssize_t letti = read(attesi[i].fd, blocco.data(), blocco.size());
            if (letti > 0) {
                raccolte[i].destinazione->append(blocco.data(), static_cast<std::size_t>(letti));
            } else if (letti == 0 || errno != EINTR) {
                // A read error other than EINTR ends the stream just as its normal end does,
                // keeping the text read so far.
                attesi[i].fd = -1;
                --aperti;
            }
        }
    }
}

// The arguments as posix_spawn wants them; the strings must outlive the call.
class Argv {
public:
    Argv(const std::string& programma, const std::vector<std::string>& argomenti)
        : copie_{programma} {
        // Filled completely before the pointers are taken: growth of the vector would move the
        // strings and leave the pointers invalid.
        copie_.insert(copie_.end(), argomenti.begin(), argomenti.end());
        puntatori_.reserve(copie_.size() + 1);
        for (auto& copia : copie_) {
            puntatori_.push_back(copia.data());
        }
        puntatori_.push_back(nullptr);
    }
    char* const* dati() { return puntatori_.data(); }

private:
    std::vector<std::string> copie_;
    std::vector<char*> puntatori_;
};

// While it lives, this process ignores SIGPIPE, and so does a child spawned meanwhile.
class SigpipeIgnorato {
public:
    // Works on the child because exec preserves an ignored signal. The action in force before is
    // saved and put back by the destructor.
    SigpipeIgnorato() {
        struct sigaction ignora {};
        ignora.sa_handler = SIG_IGN;
        sigemptyset(&ignora.sa_mask);
        if (sigaction(SIGPIPE, &ignora, &precedente_) != 0) {
            lanciaErroreDiSistema(errno, "sigaction");
        }
    }
    SigpipeIgnorato(const SigpipeIgnorato&) = delete;
    SigpipeIgnorato& operator=(const SigpipeIgnorato&) = delete;
    ~SigpipeIgnorato() { sigaction(SIGPIPE, &precedente_, nullptr); }

private:
    struct sigaction precedente_ {};
};

int attendiStato(pid_t figlio) {
    int stato = 0;
    while (waitpid(figlio, &stato, 0) < 0) {
        if (errno != EINTR) {
            lanciaErroreDiSistema(errno, "waitpid");
        }
    }
    // Follows the shell's convention: exit 3 gives 3, and an end by SIGPIPE, signal 13, gives 141.
    return WIFEXITED(stato) ? WEXITSTATUS(stato) : 128 + WTERMSIG(stato);
}

} // namespace

// With fileUscita the stdout pipe is still created and read, but it only delivers its end.
EsitoProgramma EseguiProgramma(const std::string& programma,
                               const std::vector<std::string>& argomenti,
                               const std::string& fileUscita) {
    Argv argv(programma, argomenti);
    Tubo uscita;
    Tubo errori;
    posix_spawn_file_actions_t azioni{};
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_addopen(&azioni, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (fileUscita.empty()) {
        posix_spawn_file_actions_adddup2(&azioni, uscita.scrittura(), STDOUT_FILENO);
    } else {
        // Opened for writing only, without creating or truncating, so the path must already exist;
        // a device such as /dev/full will do.
        posix_spawn_file_actions_addopen(&azioni, STDOUT_FILENO, fileUscita.c_str(), O_WRONLY, 0);
    }
    posix_spawn_file_actions_adddup2(&azioni, errori.scrittura(), STDERR_FILENO);
    // Were the child to keep a reading end, its writes could wait on a pipe that nobody empties,
    // even after this process had gone.
    posix_spawn_file_actions_addclose(&azioni, uscita.lettura());
    posix_spawn_file_actions_addclose(&azioni, errori.lettura());
    pid_t figlio = 0;
    const int esitoAvvio =
        posix_spawn(&figlio, programma.c_str(), &azioni, nullptr, argv.dati(), environ);
    posix_spawn_file_actions_destroy(&azioni);
    if (esitoAvvio != 0) {
        lanciaErroreDiSistema(esitoAvvio, "posix_spawn");
    }
    // These copies would otherwise keep both pipes open, and raccogli would never return.
    uscita.chiudiScrittura();
    errori.chiudiScrittura();

    EsitoProgramma esito;
    raccogli({{uscita.lettura(), &esito.uscita}, {errori.lettura(), &esito.errori}});
    esito.stato = attendiStato(figlio);
    return esito;
}

// The status tells how the program took the failed write: 141 if SIGPIPE ended it, otherwise the
// exit code it chose itself.
EsitoProgramma EseguiConUscitaChiusa(const std::string& programma,
                                     const std::vector<std::string>& argomenti, Sigpipe sigpipe) {
    Argv argv(programma, argomenti);
    Tubo uscita;
    Tubo errori;
    // No reader from the start: the program's first write to stdout meets a closed pipe.
    uscita.chiudiLettura();
    posix_spawn_file_actions_t azioni{};
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_addopen(&azioni, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&azioni, uscita.scrittura(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&azioni, errori.scrittura(), STDERR_FILENO);
    posix_spawn_file_actions_addclose(&azioni, errori.lettura());
    posix_spawnattr_t attributi{};
    posix_spawnattr_init(&attributi);
    sigset_t predefiniti{};
    sigemptyset(&predefiniti);
    sigaddset(&predefiniti, SIGPIPE);
    // Sets SIGPIPE back to its default in the child, whatever this process does with it. In the
    // other case the attributes stay as initialised.
    if (sigpipe == Sigpipe::predefinito) {
        posix_spawnattr_setsigdefault(&attributi, &predefiniti);
        posix_spawnattr_setflags(&attributi, POSIX_SPAWN_SETSIGDEF);
    }
    pid_t figlio = 0;
    int esitoAvvio = 0;
    {
        // Destroyed at the end of the block, so this process ignores SIGPIPE just for the duration
        // of the spawn.
        std::optional<SigpipeIgnorato> ignorato;
        if (sigpipe == Sigpipe::ignorato) {
            ignorato.emplace();
        }
        esitoAvvio =
            posix_spawn(&figlio, programma.c_str(), &azioni, &attributi, argv.dati(), environ);
    }
    posix_spawnattr_destroy(&attributi);
    posix_spawn_file_actions_destroy(&azioni);
    if (esitoAvvio != 0) {
        lanciaErroreDiSistema(esitoAvvio, "posix_spawn");
    }
    uscita.chiudiScrittura();
    errori.chiudiScrittura();

    EsitoProgramma esito;
    // Only stderr is collected, as nobody holds the reading end of stdout.
    raccogli({{errori.lettura(), &esito.errori}});
    esito.stato = attendiStato(figlio);
    return esito;
}

// Linux passes the bytes through as they are.
std::string ArgomentoRicevuto(const std::string& inviato) {
    return inviato;
}

void ImpostaAmbiente(const std::string& nome, const std::string& valore) {
    // The 1 replaces a value already set. The runs above pass environ at the moment of the spawn,
    // so the change reaches the programs started after this call.
    if (setenv(nome.c_str(), valore.c_str(), 1) != 0) {
        throw std::system_error(errno, std::generic_category(), "setenv");
    }
}

} // namespace vantrelo::test
