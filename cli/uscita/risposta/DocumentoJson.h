#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace vantrelo {

// The one JSON object vantrelo-calc --json writes. Keys keep the order they are written in.
using DocumentoJson = nlohmann::ordered_json;

DocumentoJson DocumentoRisultato(const std::vector<std::string>& passaggi,
                                 const std::string& risultato);
DocumentoJson DocumentoMancanti();
// `tipo` is "conversione" or "aritmetico"; `messaggio` the error's own message.
DocumentoJson DocumentoErrore(const std::string& tipo, const std::string& messaggio,
                              const std::vector<std::string>& passaggi);

// A subcommand's answer, the only place its first keys are written, in this order: "esito"
// "risultato", "sottocomando" its name, "grandezze" what it was given and found on the way,
// "passaggi" its steps. The subcommand adds its answer after them.
DocumentoJson DocumentoSottocomando(std::string_view nome, DocumentoJson grandezze,
                                    const std::vector<std::string>& passaggi);
// A subcommand's error; `tipo` is "uso" or "valore".
DocumentoJson DocumentoErroreSottocomando(std::string_view nome, const std::string& tipo,
                                          const std::string& messaggio);

// A probability an object holds, and whether it is known exactly (a 0 that no N can reach, or
// every value with no arrivals expected), when no rounding has touched its digits.
struct ProbabilitaDaSegnare {
    double valore = 0.0;
    bool esatta = false;
};

// Every object that holds probabilities says the same way whether one of them is below the
// smallest normal double, where its digits are not its own: "sotto_minimo_normale" beside
// them, true or false. An exact one is never flagged.
void SegnaSottoMinimoNormale(DocumentoJson& oggetto,
                             std::initializer_list<ProbabilitaDaSegnare> probabilita);

// Compact text on one line; bytes that are not valid UTF-8 become U+FFFD instead of
// making the writing fail, since arguments may hold any byte.
std::string TestoJson(const DocumentoJson& documento);

} // namespace vantrelo
