#pragma once

#include <stdexcept>
#include <string>

namespace vantrelo {

// A text rejected by the reading of a real or of a whole number.
class ErroreConversione : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class TipoErroreAritmetico { divisionePerZero, overflow, operazioneNonValida };

// A floating-point fault, raised at the operation that causes it.
class ErroreAritmetico : public std::runtime_error {
public:
    explicit ErroreAritmetico(TipoErroreAritmetico tipo);
    TipoErroreAritmetico tipo() const { return tipo_; }

private:
    TipoErroreAritmetico tipo_;
};

std::string MessaggioErroreAritmetico(TipoErroreAritmetico tipo);

} // namespace vantrelo
