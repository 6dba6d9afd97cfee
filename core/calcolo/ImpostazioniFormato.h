#pragma once

#include <string>

namespace vantrelo {

// The number and date settings that every reading and written form takes explicitly.
struct ImpostazioniFormato {
    char32_t separatoreDecimale = U'.';
    char32_t separatoreMigliaia = U',';
    std::string formatoDataBreve = "dd/mm/yyyy";
    std::string formatoOraLunga = "hh:nn";
};

// The one process-wide record. It starts with the full stop; the application fills it from
// the regional settings at start, and the main window puts the full stop back when shown.
ImpostazioniFormato& ImpostazioniCorrenti();

// The separator as UTF-8, as texts in this system are held.
std::string SeparatoreInUtf8(char32_t separatore);

} // namespace vantrelo
