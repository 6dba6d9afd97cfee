#include "piattaforma/LuogoLancio.h"

#include <array>
#include <dlfcn.h>
#include <mutex>
#include <typeinfo>

// The executable is linked with --wrap=__cxa_throw (cmake/Piattaforma.cmake): every throw of its
// own code passes here first, and where it came from is kept for the start-up error box until the
// error object is destroyed (its destructor is routed through here to know when). Errors thrown
// inside libraries are not seen, and so are never matched with an older record at the same address.
namespace {

using Distruttore = void (*)(void*);

struct Lancio {
    void* oggetto = nullptr;
    const void* ritorno = nullptr;
    Distruttore distruttore = nullptr;
};

struct Registro {
    std::mutex guardia;
    std::array<Lancio, 16> lanci{};
};

Registro& registro() {
    static Registro unico;
    return unico;
}

void distruggiRegistrato(void* oggetto) {
    Distruttore originale = nullptr;
    {
        Registro& r = registro();
        const std::lock_guard<std::mutex> chiave(r.guardia);
        for (Lancio& lancio : r.lanci) {
            if (lancio.oggetto == oggetto) {
                originale = lancio.distruttore;
                lancio = {};
                break;
            }
        }
    }
    if (originale != nullptr) {
        originale(oggetto);
    }
}

// Records the throw when a slot is free; a full record just leaves it out.
bool registra(void* oggetto, const void* ritorno, Distruttore distruttore) {
    Registro& r = registro();
    const std::lock_guard<std::mutex> chiave(r.guardia);
    for (Lancio& lancio : r.lanci) {
        if (lancio.oggetto == nullptr) {
            lancio = {oggetto, ritorno, distruttore};
            return true;
        }
    }
    return false;
}

} // namespace

extern "C" {
// NOLINTNEXTLINE(bugprone-reserved-identifier): the names the linker's --wrap gives
[[noreturn]] void __real___cxa_throw(void* oggetto, std::type_info* tipo, Distruttore distruttore);

// NOLINTNEXTLINE(bugprone-reserved-identifier)
[[noreturn]] void __wrap___cxa_throw(void* oggetto, std::type_info* tipo, Distruttore distruttore) {
    if (registra(oggetto, __builtin_return_address(0), distruttore)) {
        __real___cxa_throw(oggetto, tipo, &distruggiRegistrato);
    }
    __real___cxa_throw(oggetto, tipo, distruttore);
}
}

namespace vantrelo {

std::uintptr_t IndirizzoDelLancio(const std::exception& errore) {
    // The record holds the start of the thrown object, and std::exception need not be its
    // first base: the most derived object is looked up.
    const void* oggetto = dynamic_cast<const void*>(&errore);
    const void* ritorno = nullptr;
    {
        Registro& r = registro();
        const std::lock_guard<std::mutex> chiave(r.guardia);
        for (const Lancio& lancio : r.lanci) {
            if (lancio.oggetto == oggetto) {
                ritorno = lancio.ritorno;
            }
        }
    }
    Dl_info modulo{};
    if (ritorno == nullptr || dladdr(ritorno, &modulo) == 0 || modulo.dli_fbase == nullptr) {
        return 0;
    }
    return reinterpret_cast<std::uintptr_t>(ritorno) -
           reinterpret_cast<std::uintptr_t>(modulo.dli_fbase);
}

} // namespace vantrelo
