/*
 * Runs a program as a child process, gathers what it writes to stdout and stderr, and returns it
 * with the exit status. The two halves, chosen by _WIN32, do the same job with posix_spawn and
 * poll, or with CreateProcessW and a second thread. In both, the parent creates the pipes, starts
 * the child, closes its own writing ends, reads until the pipes end and only then waits for the
 * process. That order has to be kept: an open writing end in the parent would make the reading
 * endless, and waiting first could block on a child stuck on a full pipe. Descriptors and handles
 * belong to small owning classes, so an exception closes them too.
 */
#include "EsecuzioneProgramma.h"

#include <array>
#include <stdexcept>
#include <system_error>

#ifdef _WIN32
#include <thread>
#include <utility>
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#ifndef _WIN32

namespace vantrelo::test {
namespace {

// The code is a parameter because posix_spawn returns its error, while the other calls leave
// theirs in errno.
[[noreturn]] void lanciaErroreDiSistema(int codice, const char* dove) {
    throw std::system_error(codice, std::generic_category(), dove);
}

// Owns both ends of a pipe. It cannot be copied, since two owners would close the same descriptors
// twice.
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
    // Takes the descriptor by reference to mark it closed with -1. An end closed early is then
    // skipped by the destructor, which might otherwise close an unrelated file that had since been
    // given the same number.
    static void chiudi(int& estremo) {
        if (estremo >= 0) {
            close(estremo);
            estremo = -1;
        }
    }
    std::array<int, 2> estremi_{-1, -1};
};

// Borrows both members: the pipe and the string must outlive the call to raccogli.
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
    // Counts the streams still being read. attesi keeps the order of raccolte, so one index serves
    // both.
    std::size_t aperti = attesi.size();
    while (aperti > 0) {
        // Waits with no time limit, so a child that neither writes nor ends holds the caller here.
        // A signal that interrupts the wait is no error.
        if (poll(attesi.data(), attesi.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            lanciaErroreDiSistema(errno, "poll");
        }
        for (std::size_t i = 0; i < attesi.size(); ++i) {
            // poll skips negative descriptors, which is how a finished stream is left out. Testing
            // revents for any bit, and not for POLLIN alone, also catches the hang-up that comes
            // without data.
            if (attesi[i].fd < 0 || attesi[i].revents == 0) {
                continue;
            }
            std::array<char, 4096> blocco{};
            // One read for each ready pipe in a round: a second could block while the other pipe
            // fills up.
            const ssize_t letti = read(attesi[i].fd, blocco.data(), blocco.size());
            if (letti > 0) {
                raccolte[i].destinazione->append(blocco.data(), static_cast<std::size_t>(letti));
            } else if (letti == 0 || errno != EINTR) {
                // Reached at the end of the stream and also on a read error, which is not
                // reported: what was gathered so far stays. The descriptor itself is left for Tubo
                // to close.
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
        // All the strings are in place before any pointer is taken, because a vector that grows
        // moves them and the pointers would be left dangling.
        copie_.insert(copie_.end(), argomenti.begin(), argomenti.end());
        puntatori_.reserve(copie_.size() + 1);
        for (auto& copia : copie_) {
            puntatori_.push_back(copia.data());
        }
        // posix_spawn finds the end of the list by this null pointer, which the reserve above
        // counts as the extra place.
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
    // An ignored signal stays ignored across exec, whereas a handler would be reset to the
    // default; that is why SIG_IGN set here reaches the child. The former action is kept for the
    // destructor.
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

// Without WUNTRACED, waitpid reports only children that have ended, so a status that is not a
// normal exit carries a signal number. On Linux a child ended by SIGPIPE, number 13, gives 141.
int attendiStato(pid_t figlio) {
    int stato = 0;
    while (waitpid(figlio, &stato, 0) < 0) {
        if (errno != EINTR) {
            lanciaErroreDiSistema(errno, "waitpid");
        }
    }
    return WIFEXITED(stato) ? WEXITSTATUS(stato) : 128 + WTERMSIG(stato);
}

} // namespace

EsitoProgramma eseguiProgramma(const std::string& programma,
                               const std::vector<std::string>& argomenti,
                               const std::string& fileUscita) {
    Argv argv(programma, argomenti);
    Tubo uscita;
    Tubo errori;
    posix_spawn_file_actions_t azioni{};
    posix_spawn_file_actions_init(&azioni);
    // The child finds the end of its input at once instead of waiting on the caller's terminal.
    posix_spawn_file_actions_addopen(&azioni, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (fileUscita.empty()) {
        posix_spawn_file_actions_adddup2(&azioni, uscita.scrittura(), STDOUT_FILENO);
    } else {
        // There is no O_CREAT and no O_TRUNC: the file must already exist, and is written over
        // from its start.
        posix_spawn_file_actions_addopen(&azioni, STDOUT_FILENO, fileUscita.c_str(), O_WRONLY, 0);
    }
    posix_spawn_file_actions_adddup2(&azioni, errori.scrittura(), STDERR_FILENO);
    // The child must not keep the reading ends, or it would count as a reader of its own output.
    posix_spawn_file_actions_addclose(&azioni, uscita.lettura());
    posix_spawn_file_actions_addclose(&azioni, errori.lettura());
    pid_t figlio = 0;
    const int esitoAvvio =
        posix_spawn(&figlio, programma.c_str(), &azioni, nullptr, argv.dati(), environ);
    posix_spawn_file_actions_destroy(&azioni);
    if (esitoAvvio != 0) {
        lanciaErroreDiSistema(esitoAvvio, "posix_spawn");
    }
    // Closed before reading: while this process holds a writing end, the pipes never reach their
    // end. With fileUscita the stdout pipe carries nothing and simply ends with the child.
    uscita.chiudiScrittura();
    errori.chiudiScrittura();

    EsitoProgramma esito;
    raccogli({{uscita.lettura(), &esito.uscita}, {errori.lettura(), &esito.errori}});
    esito.stato = attendiStato(figlio);
    return esito;
}

// Same sequence as eseguiProgramma, except that stdout has no reader and the child's initial
// treatment of SIGPIPE is chosen by the caller.
EsitoProgramma eseguiConUscitaChiusa(const std::string& programma,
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
    // Restores the default action in the child even if this process ignores SIGPIPE. The set has
    // no effect without the flag.
    if (sigpipe == Sigpipe::predefinito) {
        posix_spawnattr_setsigdefault(&attributi, &predefiniti);
        posix_spawnattr_setflags(&attributi, POSIX_SPAWN_SETSIGDEF);
    }
    pid_t figlio = 0;
    int esitoAvvio = 0;
    {
        // The block confines the change to the spawn itself: the action belongs to the whole
        // process, and its former value comes back at the closing brace, before anything can
        // throw.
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
    // stdout is left out because its reading end is already closed.
    raccogli({{errori.lettura(), &esito.errori}});
    esito.stato = attendiStato(figlio);
    return esito;
}

} // namespace vantrelo::test

#endif

#ifdef _WIN32

// Windows: the child gets one command line, in UTF-16, which its C runtime splits again;
// the arguments are quoted so that the split gives them back exactly.
namespace vantrelo::test {
namespace {

// Reads GetLastError itself, so it has to be called before another API call can replace the code.
[[noreturn]] void lanciaErroreDiSistema(const char* dove) {
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), dove);
}

std::wstring inUtf16(const std::string& testo) {
    // MultiByteToWideChar treats a length of zero as an error, so the empty text is answered here.
    if (testo.empty()) {
        return {};
    }
    const int lunghezza = static_cast<int>(testo.size());
    // The first call only measures. As the length is given, no final null is counted or written.
    const int necessari = MultiByteToWideChar(CP_UTF8, 0, testo.data(), lunghezza, nullptr, 0);
    std::wstring largo(static_cast<std::size_t>(necessari), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, testo.data(), lunghezza, largo.data(), necessari);
    return largo;
}

// The rule of CommandLineToArgvW and of the C runtime: backslashes are literal unless they
// come before a double quote, where each pair gives one and an odd one escapes the quote.
std::wstring citato(const std::wstring& argomento) {
    // An empty argument still needs its quotes, or it would vanish from the command line.
    if (!argomento.empty() && argomento.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        return argomento;
    }
    std::wstring risultato = L"\"";
    std::size_t barre = 0;
    for (const wchar_t carattere : argomento) {
        if (carattere == L'\\') {
            ++barre;
            continue;
        }
        // The backslashes held back are written once it is known what follows them. Before a
        // quote, one backslash becomes three: two that give back the one, and one that escapes the
        // quote. Before another character the number stays the same.
        risultato.append(carattere == L'"' ? 2 * barre + 1 : barre, L'\\');
        risultato.push_back(carattere);
        barre = 0;
    }
    // Backslashes at the end come before the closing quote, so they are doubled; a single one left
    // there would escape it and join the next argument to this one.
    risultato.append(2 * barre, L'\\');
    risultato.push_back(L'"');
    return risultato;
}

// Sole owner of a handle: it can be moved, not copied, and null means empty.
class Maniglia {
public:
    Maniglia() = default;
    explicit Maniglia(HANDLE valore) : valore_(valore) {}
    Maniglia(const Maniglia&) = delete;
    Maniglia& operator=(const Maniglia&) = delete;
    Maniglia(Maniglia&& altra) noexcept : valore_(std::exchange(altra.valore_, nullptr)) {}
    Maniglia& operator=(Maniglia&& altra) noexcept {
        if (this != &altra) {
            chiudi();
            valore_ = std::exchange(altra.valore_, nullptr);
        }
        return *this;
    }
    ~Maniglia() { chiudi(); }
    HANDLE get() const { return valore_; }
    // For calls that write a handle through a pointer. Use it on an empty Maniglia, as the value
    // it held is not closed.
    HANDLE* indirizzo() { return &valore_; }
    void chiudi() {
        // INVALID_HANDLE_VALUE is what CreateFileW gives on failure, so it is no handle to close
        // either.
        if (valore_ != nullptr && valore_ != INVALID_HANDLE_VALUE) {
            CloseHandle(valore_);
        }
        valore_ = nullptr;
    }

private:
    HANDLE valore_ = nullptr;
};

SECURITY_ATTRIBUTES ereditabile() {
    return SECURITY_ATTRIBUTES{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
}

// A pipe whose writing end the child inherits; the reading end stays here.
struct Tubo {
    Maniglia lettura;
    Maniglia scrittura;
    Tubo() {
        SECURITY_ATTRIBUTES attributi = ereditabile();
        // CreatePipe makes both ends inheritable, and the second call takes that back for the
        // reading end. If either fails, the members already built close what they hold.
        if (CreatePipe(lettura.indirizzo(), scrittura.indirizzo(), &attributi, 0) == 0 ||
            SetHandleInformation(lettura.get(), HANDLE_FLAG_INHERIT, 0) == 0) {
            lanciaErroreDiSistema("CreatePipe");
        }
    }
};

Maniglia apri(const std::string& percorso, DWORD accesso) {
    SECURITY_ATTRIBUTES attributi = ereditabile();
    // OPEN_EXISTING neither creates nor empties the file. The handle is inheritable because it
    // becomes one of the child's standard streams.
    HANDLE file =
        CreateFileW(inUtf16(percorso).c_str(), accesso, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    &attributi, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        lanciaErroreDiSistema("CreateFileW");
    }
    return Maniglia(file);
}

// Until the child closes its end (at its exit): a broken pipe is the normal end.
void leggiTutto(HANDLE lettura, std::string& destinazione) {
    std::array<char, 4096> blocco{};
    DWORD letti = 0;
    while (ReadFile(lettura, blocco.data(), static_cast<DWORD>(blocco.size()), &letti, nullptr) !=
               0 &&
           letti > 0) {
        destinazione.append(blocco.data(), letti);
    }
}

// Wine, on a loaded machine, now and then fails to start a process at all (ERROR_INTERNAL_ERROR,
// about one start in a thousand): that start is tried again. Nothing of the program has run.
void avvia(const std::wstring& percorso, std::wstring& rigaDiComando, STARTUPINFOW& avvio,
           PROCESS_INFORMATION& processo) {
    constexpr int tentativi = 5;
    for (int tentativo = 1;; ++tentativo) {
        // CreateProcessW may write into the command line, hence the modifiable string. TRUE lets
        // the child inherit the handles, and the null environment gives it the caller's.
        if (CreateProcessW(percorso.c_str(), rigaDiComando.data(), nullptr, nullptr, TRUE, 0,
                           nullptr, nullptr, &avvio, &processo) != 0) {
            return;
        }
        // Other errors are thrown at once. The waits are 100, 200, 300 and 400 ms, and a fifth
        // failure is final.
        if (GetLastError() != ERROR_INTERNAL_ERROR || tentativo == tentativi) {
            lanciaErroreDiSistema("CreateProcessW");
        }
        Sleep(100 * tentativo);
    }
}

} // namespace

EsitoProgramma eseguiProgramma(const std::string& programma,
                               const std::vector<std::string>& argomenti,
                               const std::string& fileUscita) {
    const std::wstring percorso = inUtf16(programma);
    // The program's path also opens the command line, where the child expects its own name before
    // the arguments.
    std::wstring rigaDiComando = citato(percorso);
    for (const auto& argomento : argomenti) {
        rigaDiComando += L' ' + citato(inUtf16(argomento));
    }

    Maniglia ingresso = apri("NUL", GENERIC_READ);
    Tubo uscita;
    Tubo errori;
    Maniglia file;
    if (!fileUscita.empty()) {
        file = apri(fileUscita, GENERIC_WRITE);
    }
    STARTUPINFOW avvio{};
    avvio.cb = sizeof(avvio);
    // Without this flag the three handles set below are ignored.
    avvio.dwFlags = STARTF_USESTDHANDLES;
    avvio.hStdInput = ingresso.get();
    avvio.hStdOutput = fileUscita.empty() ? uscita.scrittura.get() : file.get();
    avvio.hStdError = errori.scrittura.get();
    PROCESS_INFORMATION processo{};
    avvia(percorso, rigaDiComando, avvio, processo);
    // CreateProcessW returns two handles, and both have to be closed, even though the thread's is
    // not used.
    const Maniglia figlio(processo.hProcess);
    const Maniglia filo(processo.hThread);
    // Only the child may hold the writing ends now, so that reading ends when it does.
    uscita.scrittura.chiudi();
    errori.scrittura.chiudi();
    file.chiudi();

    EsitoProgramma esito;
    // Anonymous pipes cannot be waited on together: stderr is read beside.
    std::thread lettoreErrori([&] { leggiTutto(errori.lettura.get(), esito.errori); });
    leggiTutto(uscita.lettura.get(), esito.uscita);
    // Joined before esito.errori is used or returned, since the other thread is still appending to
    // it.
    lettoreErrori.join();
    // The end of the pipes does not mean that the process has ended; asked too early,
    // GetExitCodeProcess would answer STILL_ACTIVE.
    WaitForSingleObject(figlio.get(), INFINITE);
    DWORD stato = 0;
    if (GetExitCodeProcess(figlio.get(), &stato) == 0) {
        lanciaErroreDiSistema("GetExitCodeProcess");
    }
    // Codes above the int range turn negative: 0xC0000005 becomes -1073741819.
    esito.stato = static_cast<int>(stato);
    return esito;
}

} // namespace vantrelo::test

#endif
