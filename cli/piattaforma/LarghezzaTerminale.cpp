/*
 * Takes the terminal's width from the environment first and from LarghezzaConsole only after that.
 */
#include "piattaforma/LarghezzaTerminale.h"

#include <charconv>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace vantrelo {

std::size_t LarghezzaTerminale() {
    if (const char* colonne = std::getenv("COLUMNS")) {
        const std::string_view testo(colonne);
        std::size_t valore = 0;
        const auto [fine, errore] =
            std::from_chars(testo.data(), testo.data() + testo.size(), valore);
        // "80x" stops from_chars before the end and is refused, as is 0 or an overflow.
        if (errore == std::errc{} && fine == testo.data() + testo.size() && valore > 0) {
            return valore;
        }
    }
    return LarghezzaConsole().value_or(80);
}

} // namespace vantrelo
