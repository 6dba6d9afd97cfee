/*
 * Turns an exception, possibly wrapping others, into one text for the user: a recursive descent
 * finds the deepest message, then the closing punctuation rule is applied.
 */
#include "calcolo/TestoErrore.h"

#include <optional>

namespace vantrelo {
namespace {

// The message of the deepest error nested inside `errore`, if there is one.
std::optional<std::string> messaggioPiuInterno(const std::exception& errore) {
    try {
        std::rethrow_if_nested(errore);
    } catch (const std::exception& interno) {
        auto ancoraPiuInterno = messaggioPiuInterno(interno);
        return ancoraPiuInterno ? ancoraPiuInterno : std::optional<std::string>(interno.what());
    } catch (...) {
        // A nested object that is not a std::exception has no message, so the level around it
        // supplies the text.
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::string CompletaConPunto(std::string testo) {
    // The cast makes UTF-8 bytes compare above '.', so a final accented letter gets its stop too.
    if (!testo.empty() && static_cast<unsigned char>(testo.back()) > '.') {
        testo += '.';
    }
    return testo;
}

std::string TestoErrore(const std::exception& errore) {
    std::string testo = errore.what();
    if (const auto interno = messaggioPiuInterno(errore); interno && !interno->empty()) {
        testo = *interno;
    }
    return CompletaConPunto(std::move(testo));
}

} // namespace vantrelo
