#include "piattaforma/ConsoleUtf8.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// windows.h first: shellapi.h needs its types.
#include <shellapi.h>

namespace vantrelo {
namespace {

// Larger than any line the program writes, the longest being a JSON object.
constexpr std::size_t bufferFlusso = std::size_t{1} << 16;

std::string inUtf8(const wchar_t* testo) {
    // Lone surrogates, which a command line may hold, become U+FFFD.
    const int necessari = WideCharToMultiByte(CP_UTF8, 0, testo, -1, nullptr, 0, nullptr, nullptr);
    if (necessari <= 1) {
        return {};
    }
    std::string utf8(static_cast<std::size_t>(necessari), '\0');
    WideCharToMultiByte(CP_UTF8, 0, testo, -1, utf8.data(), necessari, nullptr, nullptr);
    utf8.pop_back(); // the terminating null
    return utf8;
}

bool eConsole(DWORD flusso) {
    DWORD modo = 0;
    return GetConsoleMode(GetStdHandle(flusso), &modo) != 0;
}

} // namespace

// The same split as the C runtime's argv, but of the UTF-16 text; argv itself if that fails.
std::vector<std::string> ConsoleUtf8::argomentiUtf8(int argc, const char* const* argv) {
    int numero = 0;
    wchar_t** larghi = CommandLineToArgvW(GetCommandLineW(), &numero);
    if (larghi == nullptr) {
        return {argv, argv + argc};
    }
    std::vector<std::string> argomenti;
    argomenti.reserve(static_cast<std::size_t>(numero));
    for (int i = 0; i < numero; ++i) {
        argomenti.push_back(inUtf8(larghi[i]));
    }
    LocalFree(larghi);
    if (argomenti.empty()) {
        return {argv, argv + argc};
    }
    return argomenti;
}

unsigned int ConsoleUtf8::preparaFlussi() {
    // A '\n' already ends a line on the console, and a file or pipe gets Linux's bytes.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // Unbuffered, the runtime hands the console one byte at a time, and a console may then
    // take each byte of a UTF-8 character for a character of its own. The program flushes
    // where it means to.
    std::setvbuf(stdout, nullptr, _IOFBF, bufferFlusso);
    std::setvbuf(stderr, nullptr, _IOFBF, bufferFlusso);
    if (eConsole(STD_OUTPUT_HANDLE) || eConsole(STD_ERROR_HANDLE)) {
        const UINT codice = GetConsoleOutputCP();
        if (codice != CP_UTF8 && SetConsoleOutputCP(CP_UTF8) != 0) {
            return codice;
        }
    }
    return 0;
}

// The console outlives the program: the shell that started it expects its code page back.
void ConsoleUtf8::restituisciConsole(unsigned int codicePrecedente) {
    if (codicePrecedente != 0) {
        std::fflush(stdout);
        std::fflush(stderr);
        SetConsoleOutputCP(codicePrecedente);
    }
}

} // namespace vantrelo
