/*
 * Passes an appended line straight through to the borrowed stream.
 */
#include "forma/RighePassaggiSuFlusso.h"

namespace vantrelo {

void RighePassaggiSuFlusso::aggiungi(const std::string& riga) {
    *flusso_ << riga << '\n' << std::flush;
}

} // namespace vantrelo
