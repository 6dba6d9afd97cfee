/*
 * Asks the terminal driver for standard output's window size; a width of 0 counts as unknown.
 */
#include "piattaforma/LarghezzaTerminale.h"

#include <sys/ioctl.h>
#include <unistd.h>

namespace vantrelo {

std::optional<std::size_t> LarghezzaConsole() {
    winsize finestra{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &finestra) == 0 && finestra.ws_col > 0) {
        return finestra.ws_col;
    }
    return std::nullopt;
}

} // namespace vantrelo
