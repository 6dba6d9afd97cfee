/*
 * Measures the visible window, not the wider scroll buffer; both edges are inclusive, so 0 to 119
 * makes 120 columns.
 */
#include "piattaforma/LarghezzaTerminale.h"

#include <windows.h>

namespace vantrelo {

std::optional<std::size_t> LarghezzaConsole() {
    CONSOLE_SCREEN_BUFFER_INFO informazioni;
    if (GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &informazioni)) {
        return static_cast<std::size_t>(informazioni.srWindow.Right - informazioni.srWindow.Left +
                                        1);
    }
    return std::nullopt;
}

} // namespace vantrelo
