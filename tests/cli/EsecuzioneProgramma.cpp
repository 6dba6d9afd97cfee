#include "EsecuzioneProgramma.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace vantrelo::test {
namespace {

[[noreturn]] void lanciaErroreDiSistema(int codice, const char* dove) {
    throw std::system_error(codice, std::generic_category(), dove);
}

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
        if (poll(attesi.data(), attesi.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            lanciaErroreDiSistema(errno, "poll");
        }
        for (std::size_t i = 0; i < attesi.size(); ++i) {
            if (attesi[i].fd < 0 || attesi[i].revents == 0) {
                continue;
            }
            std::array<char, 4096> blocco{};
            const ssize_t letti = read(attesi[i].fd, blocco.data(), blocco.size());
            if (letti > 0) {
                raccolte[i].destinazione->append(blocco.data(), static_cast<std::size_t>(letti));
            } else if (letti == 0 || errno != EINTR) {
                attesi[i].fd = -1;
                --aperti;
            }
        }
    }
}

} // namespace

EsitoProgramma eseguiProgramma(const std::string& programma,
                               const std::vector<std::string>& argomenti,
                               const std::string& fileUscita) {
    std::vector<std::string> copie{programma};
    copie.insert(copie.end(), argomenti.begin(), argomenti.end());
    std::vector<char*> argv;
    argv.reserve(copie.size() + 1);
    for (auto& copia : copie) {
        argv.push_back(copia.data());
    }
    argv.push_back(nullptr);

    Tubo uscita;
    Tubo errori;
    posix_spawn_file_actions_t azioni{};
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_addopen(&azioni, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (fileUscita.empty()) {
        posix_spawn_file_actions_adddup2(&azioni, uscita.scrittura(), STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&azioni, STDOUT_FILENO, fileUscita.c_str(), O_WRONLY, 0);
    }
    posix_spawn_file_actions_adddup2(&azioni, errori.scrittura(), STDERR_FILENO);
    posix_spawn_file_actions_addclose(&azioni, uscita.lettura());
    posix_spawn_file_actions_addclose(&azioni, errori.lettura());
    pid_t figlio = 0;
    const int esitoAvvio =
        posix_spawn(&figlio, programma.c_str(), &azioni, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&azioni);
    if (esitoAvvio != 0) {
        lanciaErroreDiSistema(esitoAvvio, "posix_spawn");
    }
    uscita.chiudiScrittura();
    errori.chiudiScrittura();

    EsitoProgramma esito;
    raccogli({{uscita.lettura(), &esito.uscita}, {errori.lettura(), &esito.errori}});
    int stato = 0;
    while (waitpid(figlio, &stato, 0) < 0) {
        if (errno != EINTR) {
            lanciaErroreDiSistema(errno, "waitpid");
        }
    }
    esito.stato = WIFEXITED(stato) ? WEXITSTATUS(stato) : 128 + WTERMSIG(stato);
    return esito;
}

} // namespace vantrelo::test
