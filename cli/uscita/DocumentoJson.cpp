/*
 * Builds the JSON answers, whose "esito" field tells a result, missing values and an error apart,
 * each with a "passaggi" list, and turns such a document into text.
 */
#include "uscita/DocumentoJson.h"

namespace vantrelo {

DocumentoJson documentoRisultato(const std::vector<std::string>& passaggi,
                                 const std::string& risultato) {
    DocumentoJson documento;
    documento["esito"] = "risultato";
    documento["passaggi"] = passaggi;
    documento["risultato"] = risultato;
    return documento;
}

DocumentoJson documentoMancanti() {
    DocumentoJson documento;
    documento["esito"] = "mancanti";
    documento["passaggi"] = DocumentoJson::array();
    return documento;
}

DocumentoJson documentoErrore(const std::string& tipo, const std::string& messaggio,
                              const std::vector<std::string>& passaggi) {
    DocumentoJson documento;
    documento["esito"] = "errore";
    documento["errore"]["tipo"] = tipo;
    documento["errore"]["messaggio"] = messaggio;
    documento["passaggi"] = passaggi;
    return documento;
}

std::string testoJson(const DocumentoJson& documento) {
    // The -1 keeps the document on one line. With replace, bytes that are not valid UTF-8 become
    // the replacement character, where the default handler would throw.
    return documento.dump(-1, ' ', false, DocumentoJson::error_handler_t::replace);
}

} // namespace vantrelo
