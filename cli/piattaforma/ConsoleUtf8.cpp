/*
 * Keeps its own copy of the arguments, offers them as an argv-style table, and gives the console
 * back on destruction.
 */
#include "piattaforma/ConsoleUtf8.h"

namespace vantrelo {

ConsoleUtf8::ConsoleUtf8(int argc, const char* const* argv)
    : argomenti_(argomentiUtf8(argc, argv)), codiceConsolePrecedente_(preparaFlussi()) {
    puntatori_.reserve(argomenti_.size() + 1);
    // These pointers lead into the stored strings, so argomenti_ must not change afterwards.
    for (const std::string& argomento : argomenti_) {
        puntatori_.push_back(argomento.c_str());
    }
    puntatori_.push_back(nullptr);
}

ConsoleUtf8::~ConsoleUtf8() {
    restituisciConsole(codiceConsolePrecedente_);
}

} // namespace vantrelo
