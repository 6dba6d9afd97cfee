#include "comune/Errori.h"

namespace vantrelo {

// English on purpose, the only texts that are: they are the application's fixed fault
// messages, shown to the user as they stand and pinned by the tests.
std::string MessaggioErroreAritmetico(TipoErroreAritmetico tipo) {
    switch (tipo) {
    case TipoErroreAritmetico::divisionePerZero:
        return "Floating point division by zero";
    case TipoErroreAritmetico::overflow:
        return "Floating point overflow";
    case TipoErroreAritmetico::operazioneNonValida:
        break;
    }
    return "Invalid floating point operation";
}

ErroreAritmetico::ErroreAritmetico(TipoErroreAritmetico tipo)
    : std::runtime_error(MessaggioErroreAritmetico(tipo)), tipo_(tipo) {}

} // namespace vantrelo
