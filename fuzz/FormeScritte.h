#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantrelo::fuzz {

// What a text of the display form shows, when it has one of the form's two shapes:
// [-][integer digits, no leading 0]s ddd, or [-]d[s digits, the last not 0]E exponent.
struct FormaReale {
    bool negativo = false;
    bool generale = false;
    bool tuttiZeri = true;
    int esponente = 0;    // of the general form
    std::string conPunto; // the text with the full stop as separator, for the C library
};

std::optional<FormaReale> LeggiFormaReale(std::string_view testo, std::string_view separatore);

// The count of a text of the percentage form, [-]integer[s 1 to 4 digits, the last not 0],
// with no leading zero and no sign on zero; nothing for any other text.
std::optional<std::int64_t> RileggiPercentuale(std::string_view testo, std::string_view separatore);

} // namespace vantrelo::fuzz
