#include "piattaforma/LuogoLancio.h"

namespace vantrelo {

// Where throws are not recorded, no error can be placed.
std::uintptr_t IndirizzoDelLancio(const std::exception& /*errore*/) {
    return 0;
}

} // namespace vantrelo
