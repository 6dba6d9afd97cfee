#pragma once

#include <string>
#include <string_view>

namespace vantrelo {

// The usage lines and help texts of erlang-b, erlang-c and erlang-a, with the part they share:
// their values are not those of the Poisson subcommands (no ARRIVI INTERVALLO, durations with
// units).

inline constexpr std::string_view usoErlangB =
    "vantrelo-calc erlang-b [--json] [--dato minuti|lambda] due di: (--traffico A | --arrivi "
    "ARRIVI --durata-media DURATA), --linee N, --blocco B; oppure: vantrelo-calc erlang-b "
    "--tabella [--linee-da N1] [--linee-a N2] [--blocchi B1,B2,...] [--csv [--virgola]] "
    "[--json]";

inline constexpr std::string_view usoErlangC =
    "vantrelo-calc erlang-c [--json] [--dato minuti|lambda] (--traffico A | --arrivi ARRIVI) "
    "[--operatori N] [--durata-media DURATA] [--soglia T | --livello P/T | --asa T] "
    "[--occupazione-max X] [--riduzione S]";

inline constexpr std::string_view usoErlangA =
    "vantrelo-calc erlang-a [--json] [--dato minuti|lambda] (--traffico A | --arrivi ARRIVI) "
    "[--operatori N] --durata-media DURATA --pazienza DURATA [--soglia T] [--livello P/T "
    "[--livello-su offerte|risposte]] [--asa T] [--abbandono-max X] [--occupazione-max X] "
    "[--riduzione S]";

// Each subcommand's help from the line after its usage line to the end.
std::string AiutoErlangB();
std::string AiutoErlangC();
std::string AiutoErlangA();

} // namespace vantrelo
