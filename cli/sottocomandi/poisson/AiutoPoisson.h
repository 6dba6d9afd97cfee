#pragma once

#include <string>
#include <string_view>

namespace vantrelo {

// The usage lines and help texts of the Poisson subcommands (probabilita, tabella, capacita,
// carico, grafico), which share their values ARRIVI INTERVALLO, their common options and their
// exit statuses; Erlang's are in sottocomandi/erlang/AiutoErlang.h.

inline constexpr std::string_view usoProbabilita =
    "vantrelo-calc probabilita [--dato minuti|lambda] [--json] [--] "
    "(ARRIVI INTERVALLO | --media M) FORMA K [K2]";
inline constexpr std::string_view usoTabella =
    "vantrelo-calc tabella [--dato minuti|lambda] [--da A] [--a B] [--csv [--virgola]] "
    "[--json] [--] (ARRIVI INTERVALLO | --media M)";
inline constexpr std::string_view usoCapacita =
    "vantrelo-calc capacita [--dato minuti|lambda] [--json] [--] "
    "(ARRIVI INTERVALLO | --media M) RISCHIO";
inline constexpr std::string_view usoCarico =
    "vantrelo-calc carico [--dato minuti|lambda] [--json] [--] INTERVALLO K RISCHIO";
inline constexpr std::string_view usoGrafico =
    "vantrelo-calc grafico [--dato minuti|lambda] [--json] [-o FILE.svg] [--terminale] "
    "[--] (ARRIVI INTERVALLO | --media M) [FORMA K [K2]]";

// Each subcommand's help from the line after its usage line to the end.
std::string AiutoProbabilita();
std::string AiutoTabella();
std::string AiutoCapacita();
std::string AiutoCarico();
std::string AiutoGrafico();

} // namespace vantrelo
