// LeggiIntero against a slow reading that works on the digits as text, hexadecimal forms
// included: the same texts accepted, the same number for each, the same message for the others.

#include "LetturaRiferimento.h"
#include "Verifica.h"
#include "calcolo/LetturaNumeri.h"
#include "comune/Errori.h"

#include <array>
#include <cstdint>
#include <string>

using namespace vantrelo;
using namespace vantrelo::fuzz;

namespace {

// One text and its expected reading. `valore` counts only for accepted texts. Hexadecimal forms
// wrap to 32 bits: "$80000000" is -2147483648, and negating it wraps back to the same number.
struct Caso {
    std::string_view testo;
    bool accettato;
    std::int64_t valore;
};

// The examples the reading is defined by, and the 32-bit wrap of the hexadecimal forms.
const auto casi = std::to_array<Caso>({
    {"42", true, 42},
    {"   -7", true, -7},
    {"+7", true, 7},
    {"007", true, 7},
    {"$1F", true, 31},
    {"0x1f", true, 31},
    {"0X1F", true, 31},
    {"x1F", true, 31},
    {"X1f", true, 31},
    {"2147483647", true, 2147483647},
    {"-2147483648", true, -2147483648},
    {"-0000000000002147483648", true, -2147483648},
    {"$FFFFFFFF", true, -1},
    {"$000000000FFFFFFFF", true, -1},
    {"$80000000", true, -2147483648},
    {"-$80000000", true, -2147483648},
    {"-$10", true, -16},
    {"-x7FFFFFFF", true, -2147483647},
    {"2147483648", false, 0},
    {"-2147483649", false, 0},
    {"$100000000", false, 0},
    {"$FFFFFFFF0", false, 0},
    {"7 ", false, 0},
    {"7.0", false, 0},
    {"1e2", false, 0},
    {"$", false, 0},
    {"0x", false, 0},
    {"+", false, 0},
    {"-", false, 0},
    {"- 7", false, 0},
    {"\t7", false, 0},
    {"$-1", false, 0},
    {"00x1", false, 0},
    {"", false, 0},
    {"   ", false, 0},
});

} // namespace

// Tests the reference against the table before the first input, so that a later mismatch points to
// LeggiIntero.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    for (const auto& caso : casi) {
        const auto attesa = LeggiInteroRiferimento(caso.testo);
        const bool accettato = attesa.giudizio == Giudizio::accettato;
        Verifica(accettato == caso.accettato && (!accettato || attesa.valore == caso.valore),
                 [&] { return "la lettura di riferimento sbaglia " + Visibile(caso.testo); });
    }
    return 0;
}

// All the bytes are text, with no separator byte in front, and a NUL among them does not end it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    const std::string_view testo(reinterpret_cast<const char*>(dati), dimensione);

    bool accettato = false;
    std::int64_t valore = 0;
    try {
        // If this throws, `accettato` stays false and `valore` stays 0, which the final comparison
        // relies on. Exceptions of other types are not caught and end the run.
        valore = LeggiIntero(testo);
        accettato = true;
    } catch (const ErroreConversione& errore) {
        const std::string atteso = "'" + std::string(testo) + "' is not a valid integer value";
        // The message repeats the input, so both sides have to be cut at the first NUL: for a 7
        // followed by a NUL, only "'7" is compared.
        Verifica(errore.what() == ComeMessaggio(atteso), [&] {
            return "messaggio " + Visibile(errore.what()) + " invece di " + Visibile(atteso);
        });
    }

    const auto attesa = LeggiInteroRiferimento(testo);
    const bool attesoAccettato = attesa.giudizio == Giudizio::accettato;
    // The values are compared for rejected texts too, where both must be 0. This works because
    // `valore` is untouched by a failed reading and LetturaAttesa starts at 0.
    Verifica(accettato == attesoAccettato && valore == attesa.valore, [&] {
        const auto esito = [](bool si, std::int64_t numero) {
            return si ? std::to_string(numero) : std::string("un rifiuto");
        };
        return "LeggiIntero(" + Visibile(testo) + ") da' " + esito(accettato, valore) +
               ", il riferimento " + esito(attesoAccettato, attesa.valore);
    });
    return 0;
}
