#pragma once

#include "uscita/risposta/DocumentoJson.h"

#include <string>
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

// "1 minuto", "30 minuti": the unit agrees with its number, written as ScriviValore does.
std::string ScriviQuantita(double valore, const char* uno, const char* molti);

// The lines "arrivi\t= ...", "lambda\t= ...", "x\t= ...", "t\t= ...", "m\t= ...", or only the
// last for m given alone, where the JSON has null for the others.
std::vector<std::string> RigheGrandezze(const GrandezzeTraffico& g);
DocumentoJson JsonGrandezze(const GrandezzeTraffico& g);

} // namespace vantrelo
