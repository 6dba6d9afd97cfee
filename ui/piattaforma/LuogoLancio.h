#pragma once

#include <cstdint>
#include <exception>

namespace vantrelo {

// Where the error `errore` was thrown, relative to the start of the executable's image; 0
// when it was not thrown by the executable's own code (a library threw it, or the throw was
// not recorded), since C++ errors carry no fault address of their own. Also 0 wherever the
// build does not record throws (VANTRELO_REGISTRA_LANCI off).
std::uintptr_t IndirizzoDelLancio(const std::exception& errore);

} // namespace vantrelo
