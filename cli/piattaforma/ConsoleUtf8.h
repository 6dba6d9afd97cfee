#pragma once

#include <string>
#include <vector>

namespace vantrelo {

// The program's arguments and standard streams, the same on every system: arguments in
// UTF-8, and stdout and stderr taking the bytes as written, UTF-8 with '\n' line ends.
// On Linux that is already so. On Windows the arguments are read from the UTF-16 command
// line (the C runtime's argv holds only what the ANSI code page can say), the streams are
// switched to binary (no "\r\n"), and a console showing them is set to UTF-8 until the
// object is destroyed, when its own code page is given back.
class ConsoleUtf8 {
public:
    ConsoleUtf8(int argc, const char* const* argv);
    ConsoleUtf8(const ConsoleUtf8&) = delete;
    ConsoleUtf8& operator=(const ConsoleUtf8&) = delete;
    ~ConsoleUtf8();

    int numeroArgomenti() const { return static_cast<int>(argomenti_.size()); }
    // As argv: numeroArgomenti() texts, then a null pointer.
    const char* const* argomenti() const { return puntatori_.data(); }

private:
    // Each platform's own part, in ConsoleUtf8<Piattaforma>.cpp.
    static std::vector<std::string> argomentiUtf8(int argc, const char* const* argv);
    // Returns the console's code page to give back, or 0 where it was left alone.
    static unsigned int preparaFlussi();
    static void restituisciConsole(unsigned int codicePrecedente);

    std::vector<std::string> argomenti_;
    std::vector<const char*> puntatori_;
    unsigned int codiceConsolePrecedente_ = 0; // 0: the console's code page was left alone
};

} // namespace vantrelo
