#pragma once

#include "calcolo/ImpostazioniFormato.h"
#include "calcolo/ValoreFisso.h"

#include <cstdint>
#include <string_view>

namespace vantrelo {

// Texts are UTF-8. Both readings raise ErroreConversione with the whole text in the message.
ValoreFisso LeggiReale(std::string_view testo, const ImpostazioniFormato& impostazioni);
std::int32_t LeggiIntero(std::string_view testo);

} // namespace vantrelo
