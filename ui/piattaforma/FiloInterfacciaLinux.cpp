#include "piattaforma/FiloInterfaccia.h"

namespace vantrelo {

// No COM here: the thread is ready as it is.
void PreparaFiloInterfaccia() {}
void LasciaFiloInterfaccia() noexcept {}

} // namespace vantrelo
