#pragma once

#include <cstdint>

namespace vantrelo {

// Where the error object `errore` was thrown, relative to the start of the executable's
// image; 0 when it was not thrown by the executable's own code (a library threw it, or the
// throw was not recorded), since C++ errors carry no fault address of their own.
std::uintptr_t indirizzoDelLancio(const void* errore);

} // namespace vantrelo
