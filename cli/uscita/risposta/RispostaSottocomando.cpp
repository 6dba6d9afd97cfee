/*
 * Starts a subcommand's answer by giving the same steps to its JSON document and to its lines.
 */
#include "uscita/risposta/RispostaSottocomando.h"

#include <utility>

namespace vantrelo {

RispostaSottocomando ApriRisposta(std::string_view sottocomando, DocumentoJson grandezze,
                                  std::vector<std::string> passaggi) {
    RispostaSottocomando risposta;
    // The steps are read here before the next line moves them away; swapped, the JSON could lose
    // its steps.
    risposta.documento = DocumentoSottocomando(sottocomando, std::move(grandezze), passaggi);
    risposta.righe = std::move(passaggi);
    return risposta;
}

} // namespace vantrelo
