/*
 * Checks the final text of an error message: CompletaConPunto adds a full stop depending on the
 * last character, and TestoErrore takes the message of the innermost nested exception, unless that
 * is empty, and ends it the same way. Exceptions are really thrown and nested here, because the
 * nesting exists only in the thrown object.
 */
#include "calcolo/TestoErrore.h"

#include "comune/Errori.h"

#include <exception>
#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>
#include <string>

namespace vantrelo {
namespace {

struct CasoPunto {
    std::string messaggio;
    std::string atteso;
};

// The quotes make an empty message or a trailing space visible in a failure report.
void PrintTo(const CasoPunto& caso, std::ostream* uscita) {
    *uscita << '"' << caso.messaggio << '"';
}

class CompletaConPunto : public ::testing::TestWithParam<CasoPunto> {};

TEST_P(CompletaConPunto, AggiungeIlPuntoSoloDopoUnCarattereOltreIlPunto) {
    // The qualified name is needed: unqualified, it would mean the fixture class this test derives
    // from.
    EXPECT_EQ(vantrelo::CompletaConPunto(GetParam().messaggio), GetParam().atteso);
}

// The stop is added when the last character sorts after '.', so '/' gets one while ')', '!' and a
// space do not. The final byte of è in UTF-8 is above 127 and must count as unsigned to pass.
INSTANTIATE_TEST_SUITE_P(
    Casi, CompletaConPunto,
    ::testing::Values(
        CasoPunto{"Floating point division by zero", "Floating point division by zero."},
        CasoPunto{"Devi inserire tutti i valori.", "Devi inserire tutti i valori."},
        CasoPunto{"", ""},
        CasoPunto{"'7 ' is not a valid integer value", "'7 ' is not a valid integer value."},
        CasoPunto{"fine)", "fine)"}, CasoPunto{"spazio ", "spazio "},
        CasoPunto{"esclamativo!", "esclamativo!"}, CasoPunto{"barra/", "barra/."},
        CasoPunto{"cifra 7", "cifra 7."}, CasoPunto{"accento è", "accento è."}));

TEST(TestoErrore, UsaIlMessaggioDellErrore) {
    EXPECT_EQ(TestoErrore(ErroreAritmetico(TipoErroreAritmetico::overflow)),
              "Floating point overflow.");
}

// Each throw_with_nested must run inside a handler, since it captures the exception being handled.
// The returned pointer keeps the whole chain alive.
std::exception_ptr annidati() {
    try {
        try {
            try {
                throw std::runtime_error("interno");
            } catch (...) {
                std::throw_with_nested(std::runtime_error("medio"));
            }
        } catch (...) {
            std::throw_with_nested(std::runtime_error("esterno"));
        }
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

TEST(TestoErrore, PrendeIlMessaggioDelPiuInterno) {
    const auto errore = annidati();
    ASSERT_NE(errore, nullptr);
    try {
        std::rethrow_exception(errore);
    } catch (const std::exception& e) {
        // Catching by reference keeps the dynamic type, through which the nested exceptions are
        // reached, two levels down here.
        EXPECT_EQ(TestoErrore(e), "interno.");
    }
}

// Without this exception to the innermost rule the user would get an empty text.
TEST(TestoErrore, UnInternoVuotoNonSostituisceIlTesto) {
    try {
        try {
            throw std::runtime_error("");
        } catch (...) {
            std::throw_with_nested(std::runtime_error("esterno"));
        }
    } catch (const std::exception& errore) {
        EXPECT_EQ(TestoErrore(errore), "esterno.");
    }
}

} // namespace
} // namespace vantrelo
