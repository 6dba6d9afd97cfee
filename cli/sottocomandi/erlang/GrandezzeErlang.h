#pragma once

#include "sottocomandi/erlang/LetturaErlang.h"
#include "uscita/risposta/DocumentoJson.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vantrelo {

// The traffic of erlang-b and erlang-c as given, for the steps and for "grandezze": A, and
// the arrivals and the holding time it came from.
std::vector<std::string> RigheTraffico(const TrafficoOfferto& offerto);
DocumentoJson JsonTraffico(const TrafficoOfferto& offerto);

// A traffic found for a holding time: lambda = A / the holding time in hours. The lines
// "lambda = A / durata" and "arrivi = 60 / lambda", and the JSON's "arrivi_ora" and
// "minuti_tra_arrivi" beside the answer. ErroreConversione when lambda is beyond the doubles
// (a holding time far below a second).
struct ArriviTrovati {
    double arriviOra = 0.0;
    double minutiTraArrivi = 0.0;
};
ArriviTrovati ArriviDelTraffico(double traffico, double durataSecondi);
void AggiungiArrivi(const ArriviTrovati& arrivi, std::vector<std::string>& righe,
                    DocumentoJson& documento);

// With --riduzione S, the staff on shift for N agents at work: the least whole M with
// M (1 - S) >= N, its line, the JSON's "operatori_in_turno" and the answer's " (M in turno)".
// Nothing without S; ErroreConversione when M is beyond what an int64 counts (S near 1).
void AggiungiTurno(const std::optional<double>& riduzione, std::int64_t operatori,
                   std::vector<std::string>& righe, DocumentoJson& documento, std::string& ultima);

} // namespace vantrelo
