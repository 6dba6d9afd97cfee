#pragma once

#include <exception>
#include <string>

namespace vantrelo {

// The text an error is shown to the user with: the message of the innermost nested error
// when that one is not empty, otherwise its own; then a full stop when the last character's
// code lies above that of "." (so "...zero" gets one, "...valori." and "x)" get none).
std::string TestoErrore(const std::exception& errore);

// The full-stop rule alone.
std::string CompletaConPunto(std::string testo);

} // namespace vantrelo
