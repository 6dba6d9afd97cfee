/*
 * Builds the JSON answers as ordered objects and turns them into text. Every document starts from
 * busta, which puts "esito" first, and later keys follow in the order the code assigns them, so
 * reordering assignments reorders the output. The two error builders pass that start through
 * errore. A caller may add its own keys to the returned document before TestoJson serialises it.
 */
#include "uscita/risposta/DocumentoJson.h"

#include "comune/SottoMinimoNormale.h"

#include <algorithm>
#include <utility>

namespace vantrelo {
namespace {

// Every answer's first keys, written here alone: what came of it, and, for a subcommand,
// which one answered.
DocumentoJson busta(const char* esito, std::string_view sottocomando = {}) {
    DocumentoJson documento;
    documento["esito"] = esito;
    // An empty name leaves the key out altogether rather than writing an empty string.
    if (!sottocomando.empty()) {
        documento["sottocomando"] = sottocomando;
    }
    return documento;
}

DocumentoJson errore(DocumentoJson documento, const std::string& tipo,
                     const std::string& messaggio) {
    // The first access creates the nested "errore" object, after whatever keys `documento` already
    // holds.
    documento["errore"]["tipo"] = tipo;
    documento["errore"]["messaggio"] = messaggio;
    return documento;
}

} // namespace

DocumentoJson DocumentoRisultato(const std::vector<std::string>& passaggi,
                                 const std::string& risultato) {
    DocumentoJson documento = busta("risultato");
    documento["passaggi"] = passaggi;
    documento["risultato"] = risultato;
    return documento;
}

DocumentoJson DocumentoMancanti() {
    DocumentoJson documento = busta("mancanti");
    // The empty array is explicit because a key merely touched would be written as null.
    documento["passaggi"] = DocumentoJson::array();
    return documento;
}

DocumentoJson DocumentoErrore(const std::string& tipo, const std::string& messaggio,
                              const std::vector<std::string>& passaggi) {
    DocumentoJson documento = errore(busta("errore"), tipo, messaggio);
    documento["passaggi"] = passaggi;
    return documento;
}

DocumentoJson DocumentoSottocomando(std::string_view nome, DocumentoJson grandezze,
                                    const std::vector<std::string>& passaggi) {
    DocumentoJson documento = busta("risultato", nome);
    documento["grandezze"] = std::move(grandezze);
    documento["passaggi"] = passaggi;
    return documento;
}

DocumentoJson DocumentoErroreSottocomando(std::string_view nome, const std::string& tipo,
                                          const std::string& messaggio) {
    return errore(busta("errore", nome), tipo, messaggio);
}

void SegnaSottoMinimoNormale(DocumentoJson& oggetto,
                             std::initializer_list<ProbabilitaDaSegnare> probabilita) {
    // With an empty list any_of gives false, so the key is still written.
    oggetto["sotto_minimo_normale"] =
        std::any_of(probabilita.begin(), probabilita.end(), [](const ProbabilitaDaSegnare& p) {
            return !p.esatta && SottoMinimoNormale(p.valore);
        });
}

std::string TestoJson(const DocumentoJson& documento) {
    return documento.dump(-1, ' ', false, DocumentoJson::error_handler_t::replace);
}

} // namespace vantrelo
