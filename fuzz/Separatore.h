#pragma once

#include "calcolo/ImpostazioniFormato.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vantrelo::fuzz {

struct Separatore {
    char32_t carattere;
    std::string_view utf8; // written out by hand, not derived from the code point
};

// The full stop the application sets, a comma, and two separators of several UTF-8 bytes.
inline constexpr std::array<Separatore, 4> separatori = {{
    {U'.', "."},
    {U',', ","},
    {U'\u066B', "\xD9\xAB"},     // Arabic decimal separator
    {U'\u2396', "\xE2\x8E\x96"}, // decimal separator key symbol
}};

struct IngressoConSeparatore {
    Separatore separatore;
    std::string_view resto;
};

// An input whose first byte is below 4 names the separator and is not part of the text;
// any other input is all text, with the full stop.
inline IngressoConSeparatore SeparaIngresso(const std::uint8_t* dati, std::size_t dimensione) {
    const std::string_view ingresso(reinterpret_cast<const char*>(dati), dimensione);
    if (!ingresso.empty() && dati[0] < separatori.size()) {
        return {separatori[dati[0]], ingresso.substr(1)};
    }
    return {separatori[0], ingresso};
}

inline ImpostazioniFormato ImpostazioniCon(const Separatore& separatore) {
    ImpostazioniFormato impostazioni;
    impostazioni.separatoreDecimale = separatore.carattere;
    return impostazioni;
}

} // namespace vantrelo::fuzz
