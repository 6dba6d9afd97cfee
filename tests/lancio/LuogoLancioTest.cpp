// Where an error was thrown, as the start-up error box shows it, for errors of every shape;
// built with the record of throws and without it (VANTRELO_REGISTRA_LANCI).
#include "piattaforma/LuogoLancio.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>

#ifdef VANTRELO_REGISTRA_LANCI
#include <dlfcn.h>
#endif

namespace vantrelo {
namespace {

struct AltraBase {
    AltraBase() = default;
    AltraBase(const AltraBase&) = default;
    AltraBase& operator=(const AltraBase&) = default;
    virtual ~AltraBase() = default;
    int dato = 7;
};

// std::exception is not the first base: its part does not start the object.
struct ErroreSecondaBase final : AltraBase, std::runtime_error {
    // NOLINTNEXTLINE(bugprone-throw-keyword-missing): a base, not an error object
    ErroreSecondaBase() : std::runtime_error("seconda base") {}
};

// Virtual bases lie at the end of the object.
struct ErroreBaseVirtuale final : virtual AltraBase, virtual std::runtime_error {
    // NOLINTNEXTLINE(bugprone-throw-keyword-missing): a base, not an error object
    ErroreBaseVirtuale() : std::runtime_error("base virtuale") {}
};

[[noreturn, gnu::noinline]] void lanciaPrimaBase() {
    throw std::runtime_error("prima base");
}
[[noreturn, gnu::noinline]] void lanciaSecondaBase() {
    throw ErroreSecondaBase();
}
[[noreturn, gnu::noinline]] void lanciaBaseVirtuale() {
    throw ErroreBaseVirtuale();
}

using Lanciatore = void (*)();

std::uintptr_t luogoDi(Lanciatore lancia) {
    try {
        lancia();
    } catch (const std::exception& errore) {
        return IndirizzoDelLancio(errore);
    }
    return 0;
}

struct CasoLancio {
    const char* nome;
    Lanciatore lancia;
};

void PrintTo(const CasoLancio& caso, std::ostream* flusso) {
    *flusso << caso.nome;
}

class LuogoDelLancio : public ::testing::TestWithParam<CasoLancio> {};

#ifdef VANTRELO_REGISTRA_LANCI

// Where the function starts, relative to the image, as the record measures.
std::uintptr_t inizioDi(Lanciatore funzione) {
    Dl_info modulo{};
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): dladdr takes a data pointer
    const void* indirizzo = reinterpret_cast<const void*>(funzione);
    if (dladdr(indirizzo, &modulo) == 0) {
        return 0;
    }
    return reinterpret_cast<std::uintptr_t>(indirizzo) -
           reinterpret_cast<std::uintptr_t>(modulo.dli_fbase);
}

// The site is the return address of the throw, inside the small function that threw.
TEST_P(LuogoDelLancio, DentroLaFunzioneCheLanciaALancio) {
    const std::uintptr_t inizio = inizioDi(GetParam().lancia);
    ASSERT_NE(inizio, 0U);
    const std::uintptr_t luogo = luogoDi(GetParam().lancia);
    EXPECT_GT(luogo, inizio);
    EXPECT_LT(luogo, inizio + 1024);
    EXPECT_EQ(luogoDi(GetParam().lancia), luogo);
}

#else

TEST_P(LuogoDelLancio, ZeroSenzaRegistro) {
    EXPECT_EQ(luogoDi(GetParam().lancia), 0U);
}

#endif

INSTANTIATE_TEST_SUITE_P(Lanci, LuogoDelLancio,
                         ::testing::Values(CasoLancio{"primaBase", &lanciaPrimaBase},
                                           CasoLancio{"secondaBase", &lanciaSecondaBase},
                                           CasoLancio{"baseVirtuale", &lanciaBaseVirtuale}),
                         [](const auto& info) { return std::string(info.param.nome); });

// The cases above are worth having only while these bases do not start their objects.
TEST(LuogoDelLancio, LaParteStdExceptionNonIniziaLOggetto) {
    const ErroreSecondaBase seconda;
    const ErroreBaseVirtuale virtuale;
    const std::exception& parteSeconda = seconda;
    const std::exception& parteVirtuale = virtuale;
    EXPECT_NE(static_cast<const void*>(&parteSeconda), static_cast<const void*>(&seconda));
    EXPECT_NE(static_cast<const void*>(&parteVirtuale), static_cast<const void*>(&virtuale));
}

// An error object the executable did not throw has no site, even a copy of one it did.
TEST(LuogoDelLancio, ZeroPerUnOggettoNonLanciato) {
    try {
        lanciaSecondaBase();
    } catch (const ErroreSecondaBase& errore) {
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy is the point
        const ErroreSecondaBase copia = errore;
        EXPECT_EQ(IndirizzoDelLancio(copia), 0U);
    }
    const std::runtime_error mai("mai lanciato");
    EXPECT_EQ(IndirizzoDelLancio(mai), 0U);
}

} // namespace
} // namespace vantrelo
