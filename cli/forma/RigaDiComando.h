#pragma once

#include "calcolo/Calcolo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vantrelo {

// A calculation asked for on the command line.
struct Invocazione {
    RichiestaCalcolo richiesta;
    bool json = false;
};

struct RichiestaAiuto {};
struct RichiestaVersione {};

// A command line that cannot be run; `motivo` says why, in Italian.
struct ErroreUso {
    std::string motivo;
};

using RigaDiComando = std::variant<Invocazione, RichiestaAiuto, RichiestaVersione, ErroreUso>;

// Never throws for a bad command line: every fault becomes an ErroreUso.
RigaDiComando LeggiRigaDiComando(int argc, const char* const* argv);

// A signed 32-bit whole number, or one of the two words standing for 0 and 1.
std::optional<std::int32_t> LeggiIndice(std::string_view testo, std::string_view parolaPerZero,
                                        std::string_view parolaPerUno);

// Where ARRIVI stands among the words after the program's name, as the reading above finds
// it: the first word that is neither an option nor the INDICE of --dato or --scelta.
std::optional<std::size_t> PostoPrimoValore(const std::vector<std::string>& parole);

std::string TestoAiuto();
std::string TestoVersione();
std::string TestoErroreUso(const ErroreUso& errore);

} // namespace vantrelo
