#pragma once

#include "erlang/DecimaliEsatti.h"

#include <string_view>

namespace vantrelo {

// A = lambda * durata / 3600 on the decimals typed, for a target that is a share of a count
// (85 % of 20 agents carry 17 erlangs): 510 an hour for 8.3 min is 510 * 8.3 * 60 / 3600,
// 70.55 erlangs exactly, where its double is not. lambda is ARRIVI, or 60 / ARRIVI with
// --dato minuti; the duration is its number times its unit's seconds. Both texts already read
// (LeggiNumero, LeggiDurata): a number the decimals do not read digit for digit (a sign, a
// hexadecimal) counts by the shortest decimal of its value, which is that value.
QuozienteDecimali TrafficoDigitato(std::string_view arrivi, bool datoMinuti,
                                   std::string_view durata);

} // namespace vantrelo
