#include "piattaforma/ConsoleUtf8.h"

namespace vantrelo {

// Linux hands over UTF-8 arguments and streams that take bytes as written.
std::vector<std::string> ConsoleUtf8::argomentiUtf8(int argc, const char* const* argv) {
    return {argv, argv + argc};
}

unsigned int ConsoleUtf8::preparaFlussi() {
    return 0;
}

void ConsoleUtf8::restituisciConsole(unsigned int /*codicePrecedente*/) {}

} // namespace vantrelo
