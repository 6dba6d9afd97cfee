#include "LuogoLancio.h"

#include <typeinfo>

#ifdef __linux__
#include <dlfcn.h>

// The executable is linked with --wrap=__cxa_throw: every throw of its own code passes here
// first, and the place it came from is kept for the start-up error box.
namespace {

struct UltimoLancio {
    const void* oggetto = nullptr;
    const void* ritorno = nullptr;
};

UltimoLancio& ultimoLancio() {
    thread_local UltimoLancio lancio;
    return lancio;
}

} // namespace

extern "C" {
[[noreturn]] void __real___cxa_throw(void* oggetto, std::type_info* tipo,
                                     void (*distruttore)(void*));

[[noreturn]] void __wrap___cxa_throw(void* oggetto, std::type_info* tipo,
                                     void (*distruttore)(void*)) {
    ultimoLancio() = {oggetto, __builtin_return_address(0)};
    __real___cxa_throw(oggetto, tipo, distruttore);
}
}

namespace vantrelo {

std::uintptr_t indirizzoDelLancio(const void* errore) {
    const UltimoLancio& lancio = ultimoLancio();
    Dl_info modulo{};
    if (errore == nullptr || lancio.oggetto != errore || dladdr(lancio.ritorno, &modulo) == 0 ||
        modulo.dli_fbase == nullptr) {
        return 0;
    }
    return reinterpret_cast<std::uintptr_t>(lancio.ritorno) -
           reinterpret_cast<std::uintptr_t>(modulo.dli_fbase);
}

} // namespace vantrelo

#else

namespace vantrelo {

std::uintptr_t indirizzoDelLancio(const void* /*errore*/) {
    return 0;
}

} // namespace vantrelo

#endif
