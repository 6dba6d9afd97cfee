#include "sottocomandi/poisson/GrandezzeTraffico.h"

#include "uscita/ScritturaPienaPrecisione.h"

#include <cmath>

namespace vantrelo {

std::string ScriviQuantita(double valore, const char* uno, const char* molti) {
    return ScriviValore(valore) + " " + (valore == 1.0 ? uno : molti);
}

std::vector<std::string> RigheGrandezze(const GrandezzeTraffico& g) {
    if (g.soloMedia) {
        return {"m\t= " + ScriviValore(g.media)};
    }
    // The two ways of giving the rate, each with its unit: they are read one for the other.
    const std::string arrivi =
        std::isinf(g.minutiTraArrivi)
            ? "nessun arrivo"
            : ScriviQuantita(g.minutiTraArrivi, "minuto fra due arrivi", "minuti fra due arrivi");
    return {"arrivi\t= " + arrivi,
            "lambda\t= " + ScriviQuantita(g.lambda, "arrivo all'ora", "arrivi all'ora"),
            "x\t= " + ScriviValore(g.minuti), "t\t= " + ScriviValore(g.ore),
            "m\t= " + ScriviValore(g.media)};
}

DocumentoJson JsonGrandezze(const GrandezzeTraffico& g) {
    DocumentoJson documento;
    if (g.soloMedia) {
        // Given m alone: the rate and the interval it comes from are not known.
        for (const char* ignota : {"minuti_tra_arrivi", "lambda", "minuti", "ore"}) {
            documento[ignota] = nullptr;
        }
        documento["m"] = g.media;
        return documento;
    }
    // JSON has no infinity: no arrivals at all have no time between them.
    documento["minuti_tra_arrivi"] =
        std::isinf(g.minutiTraArrivi) ? DocumentoJson(nullptr) : DocumentoJson(g.minutiTraArrivi);
    documento["lambda"] = g.lambda;
    documento["minuti"] = g.minuti;
    documento["ore"] = g.ore;
    documento["m"] = g.media;
    return documento;
}

} // namespace vantrelo
