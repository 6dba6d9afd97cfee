#include "piattaforma/FiloInterfaccia.h"

#include <ole2.h>
#include <stdexcept>

namespace vantrelo {

// OleInitialize rather than CoInitializeEx: the same apartment, with OLE's clipboard and
// drag and drop on top. S_FALSE (already so, for example by Qt's windows platform) counts
// as success and is undone like any other.
void PreparaFiloInterfaccia() {
    if (FAILED(OleInitialize(nullptr))) {
        throw std::runtime_error("COM initialization failed");
    }
}

void LasciaFiloInterfaccia() noexcept {
    OleUninitialize();
}

} // namespace vantrelo
