#pragma once

#include <string>
#include <string_view>

namespace vantrelo {

inline constexpr std::string_view usoPiano =
    "vantrelo-calc piano [--json | --csv [--virgola]] (--livello P/T | --asa T [--soglia T]) "
    "[--durata-media DURATA] [--intervallo DURATA] [--occupazione-max X] [--riduzione S] "
    "[--pazienza DURATA [--abbandono-max X] [--livello-su offerte|risposte]] "
    "[--grafico FILE.svg] [--terminale] [-o FILE] FILE";

// piano's help from the line after its usage line to the end.
std::string AiutoPiano();

} // namespace vantrelo
