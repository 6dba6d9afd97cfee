/*
 * Writes the answer's JSON object piece by piece, so the rows need not be held in memory. apri,
 * the rows and chiudi must follow in that order to give one valid object.
 */
#include "uscita/tabelle/ScrittoreTabellaJson.h"

#include <string>
#include <utility>

namespace vantrelo {
namespace {

// How TestoJson ends the empty array of rows and the object.
constexpr std::string_view chiusura = "]}";

} // namespace

ScrittoreTabellaJson::ScrittoreTabellaJson(DocumentoJson testa, bool esatte)
    : testa_(std::move(testa)), esatte_(esatte) {}

void ScrittoreTabellaJson::apri(std::ostream& uscita) {
    const std::string testo = TestoJson(testa_);
    // Cuts the last two characters: {"righe":[]} becomes {"righe":[, ready for rows. This holds
    // only while the empty array is the last key.
    uscita << std::string_view(testo).substr(0, testo.size() - chiusura.size());
}

void ScrittoreTabellaJson::scriviRiga(std::ostream& uscita, const RigaTabella& riga) {
    riga_["k"] = riga.k;
    riga_["p"] = riga.probabilita;
    riga_["cumulata"] = riga.cumulata;
    riga_["coda"] = riga.coda;
    // Called after the values are set, so that the flag is the row's last key.
    SegnaSottoMinimoNormale(
        riga_, {{riga.probabilita, esatte_}, {riga.cumulata, esatte_}, {riga.coda, esatte_}});
    if (!std::exchange(prima_, false)) {
        uscita << ',';
    }
    uscita << TestoJson(riga_);
}

void ScrittoreTabellaJson::chiudi(std::ostream& uscita) {
    uscita << chiusura << '\n';
}

} // namespace vantrelo
