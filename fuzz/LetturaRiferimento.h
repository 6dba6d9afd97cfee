#pragma once

#include <cstdint>
#include <string_view>

namespace vantrelo::fuzz {

enum class Giudizio {
    accettato,
    rifiutato,
    libero, // a text whose reading the rule leaves to the implementer
};

struct LetturaAttesa {
    Giudizio giudizio = Giudizio::rifiutato;
    std::int64_t valore = 0; // the count of ten-thousandths, or the whole number
    // For a text left to the implementer, which may reject it or read its exact value: whether
    // that exact value is within the limit, `valore` then being its count.
    bool esattoAccettato = false;
};

// Slow readings that work on the digits as text, independently of the fast ones in core/.
// `separatore` is the decimal separator as UTF-8.
LetturaAttesa LeggiRealeRiferimento(std::string_view testo, std::string_view separatore);
LetturaAttesa LeggiInteroRiferimento(std::string_view testo);

} // namespace vantrelo::fuzz
