#pragma once

#include "lettura/LetturaOpzioni.h"
#include "uscita/risposta/RispostaSottocomando.h"

#include <cstddef>

namespace vantrelo {

// grafico ARRIVI INTERVALLO [FORMA K [K2]]: the SVG to -o FILE ("-" for stdout, where it
// is then the whole output), the text chart with --terminale, or both. Raises as the other
// subcommands do, and ErroreFileSottocomando when the file cannot be written. Without
// `scriviFile` no file is written: the line is only being tried.
RispostaSottocomando ComandoGrafico(const OpzioniSottocomando& opzioni, std::size_t colonne,
                                    bool scriviFile = true);

} // namespace vantrelo
