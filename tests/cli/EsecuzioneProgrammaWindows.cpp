#include "EsecuzioneProgramma.h"

#include <array>
#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>
#include <windows.h>

// Windows: the child gets one command line, in UTF-16, which its C runtime splits again;
// the arguments are quoted so that the split gives them back exactly.
namespace vantrelo::test {
namespace {

[[noreturn]] void lanciaErroreDiSistema(const char* dove) {
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), dove);
}

std::wstring inUtf16(const std::string& testo) {
    if (testo.empty()) {
        return {};
    }
    const int lunghezza = static_cast<int>(testo.size());
    const int necessari = MultiByteToWideChar(CP_UTF8, 0, testo.data(), lunghezza, nullptr, 0);
    std::wstring largo(static_cast<std::size_t>(necessari), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, testo.data(), lunghezza, largo.data(), necessari);
    return largo;
}

// The rule of CommandLineToArgvW and of the C runtime: backslashes are literal unless they
// come before a double quote, where each pair gives one and an odd one escapes the quote.
std::wstring citato(const std::wstring& argomento) {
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
        risultato.append(carattere == L'"' ? 2 * barre + 1 : barre, L'\\');
        risultato.push_back(carattere);
        barre = 0;
    }
    risultato.append(2 * barre, L'\\');
    risultato.push_back(L'"');
    return risultato;
}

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
    HANDLE* indirizzo() { return &valore_; }
    void chiudi() {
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
        if (CreatePipe(lettura.indirizzo(), scrittura.indirizzo(), &attributi, 0) == 0 ||
            SetHandleInformation(lettura.get(), HANDLE_FLAG_INHERIT, 0) == 0) {
            lanciaErroreDiSistema("CreatePipe");
        }
    }
};

Maniglia apri(const std::string& percorso, DWORD accesso) {
    SECURITY_ATTRIBUTES attributi = ereditabile();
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
        if (CreateProcessW(percorso.c_str(), rigaDiComando.data(), nullptr, nullptr, TRUE, 0,
                           nullptr, nullptr, &avvio, &processo) != 0) {
            return;
        }
        if (GetLastError() != ERROR_INTERNAL_ERROR || tentativo == tentativi) {
            lanciaErroreDiSistema("CreateProcessW");
        }
        Sleep(100 * tentativo);
    }
}

} // namespace

EsitoProgramma EseguiProgramma(const std::string& programma,
                               const std::vector<std::string>& argomenti,
                               const std::string& fileUscita) {
    const std::wstring percorso = inUtf16(programma);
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
    avvio.dwFlags = STARTF_USESTDHANDLES;
    avvio.hStdInput = ingresso.get();
    avvio.hStdOutput = fileUscita.empty() ? uscita.scrittura.get() : file.get();
    avvio.hStdError = errori.scrittura.get();
    PROCESS_INFORMATION processo{};
    avvia(percorso, rigaDiComando, avvio, processo);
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
    lettoreErrori.join();
    WaitForSingleObject(figlio.get(), INFINITE);
    DWORD stato = 0;
    if (GetExitCodeProcess(figlio.get(), &stato) == 0) {
        lanciaErroreDiSistema("GetExitCodeProcess");
    }
    esito.stato = static_cast<int>(stato);
    return esito;
}

// The child's C runtime rebuilds its arguments from the UTF-16 command line.
std::string ArgomentoRicevuto(const std::string& inviato) {
    const std::wstring largo = inUtf16(inviato);
    if (largo.empty()) {
        return {};
    }
    const int lunghezza = static_cast<int>(largo.size());
    const int necessari =
        WideCharToMultiByte(CP_UTF8, 0, largo.data(), lunghezza, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(necessari), '\0');
    WideCharToMultiByte(CP_UTF8, 0, largo.data(), lunghezza, utf8.data(), necessari, nullptr,
                        nullptr);
    return utf8;
}

void ImpostaAmbiente(const std::string& nome, const std::string& valore) {
    if (_putenv_s(nome.c_str(), valore.c_str()) != 0) {
        throw std::runtime_error("_putenv_s: " + nome);
    }
}

} // namespace vantrelo::test
