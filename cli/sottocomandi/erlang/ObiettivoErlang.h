#pragma once

#include "erlang/RicercheErlang.h"
#include "lettura/LetturaOpzioni.h"
#include "uscita/risposta/DocumentoJson.h"

#include <optional>
#include <string>
#include <vector>

namespace vantrelo {

// The target of erlang-c, which piano asks of each interval too: --livello P/T or --asa T,
// with --soglia, --occupazione-max and --riduzione, read and written one way for both.
struct ObiettivoLetto {
    std::optional<double> soglia;             // T, of --soglia or of --livello
    std::optional<ObiettivoAttesa> obiettivo; // its durataMedia left to the caller
    std::optional<double> riduzione;
};

// The checks of form the two share, before any value is read: one target, and --soglia not
// beside --livello, which has its own T. Raises ErroreUsoSottocomando.
void ControllaObiettivo(const OpzioniSottocomando& opzioni);

// ErroreConversione for a value out of range.
ObiettivoLetto LeggiObiettivo(const OpzioniSottocomando& opzioni);

// The steps "T\t= 20 s", "obiettivo\t= ...", "occupazione massima\t= ...", "riduzione S\t= ...",
// and the same in "grandezze".
void RigheObiettivo(const ObiettivoLetto& letto, std::vector<std::string>& righe);
void JsonObiettivo(const ObiettivoLetto& letto, DocumentoJson& grandezze);

// Why no number of agents meets the target for `traffico`, in the words of the option.
std::string NessunaRispostaErlangC(const ObiettivoAttesa& obiettivo, double traffico);

} // namespace vantrelo
