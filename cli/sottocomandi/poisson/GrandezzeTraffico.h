#pragma once

#include "uscita/risposta/DocumentoJson.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrelo {

// The rate and interval of a subcommand, and what follows from them, as the windows show it.
struct GrandezzeTraffico {
    double minutiTraArrivi = 0.0; // infinite for no arrivals at all
    double lambda = 0.0;          // arrivals per hour
    double minuti = 0.0;          // x, the interval
    double ore = 0.0;             // t
    double media = 0.0;           // m = lambda * t, the arrivals expected in the interval
    bool soloMedia = false;       // m given alone (--media): the others are not known
};

// --dato: "lambda" (or absent) or "minuti"; anything else is a usage fault the caller reports.
std::optional<bool> LeggiDatoMinuti(const std::optional<std::string>& dato);

// All of these raise ErroreConversione with an Italian message naming the value, one that says
// what to write instead: an empty text is a missing value, "inf" and "nan" are not finite, a
// typographic minus is not the hyphen. `percento`: "1%" is read as 0.01 too.
double LeggiNumero(std::string_view testo, std::string_view nome, bool percento = false);
// "--nome: 'testo'", how every message of these readers quotes a value.
std::string Citato(std::string_view nome, std::string_view testo);
GrandezzeTraffico LeggiGrandezze(std::string_view arrivi, std::string_view intervallo,
                                 bool datoMinuti);
// --media M: m alone, from 0 up to the largest mean the distribution takes.
GrandezzeTraffico LeggiMedia(std::string_view media);
double LeggiIntervallo(std::string_view testo, bool maggioreDiZero = false);
std::int64_t LeggiNumeroArrivi(std::string_view testo, std::string_view nome, std::int64_t massimo);
double LeggiRischio(std::string_view testo);

// The lines "arrivi\t= ...", "lambda\t= ...", "x\t= ...", "t\t= ...", "m\t= ...", or only the
// last for m given alone, where the JSON has null for the others.
std::vector<std::string> RigheGrandezze(const GrandezzeTraffico& g);
DocumentoJson JsonGrandezze(const GrandezzeTraffico& g);

// 10 significant digits, or "infinito".
std::string ScriviValore(double valore);

} // namespace vantrelo
