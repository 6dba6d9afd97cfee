#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vantrelo {

// The numbers of every subcommand, read at full precision. All of these raise ErroreConversione
// with an Italian message naming the value, one that says what to write instead: an empty text
// is a missing value, "inf" and "nan" are not finite, a typographic minus is not the hyphen.
// `percento`: "1%" is read as 0.01 too.
double LeggiNumero(std::string_view testo, std::string_view nome, bool percento = false);

// "--nome: 'testo'", how every message of these readers quotes a value.
std::string Citato(std::string_view nome, std::string_view testo);

// A whole number from 0 to `massimo`: K, --da, --a.
std::int64_t LeggiNumeroArrivi(std::string_view testo, std::string_view nome, std::int64_t massimo);

// RISCHIO, a probability between 0 and 1 excluded, at least the smallest normal double.
double LeggiRischio(std::string_view testo);

} // namespace vantrelo
