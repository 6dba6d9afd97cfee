/*
 * Streams the rows into the array that apri leaves open and chiudi closes, so the calls must come
 * in that order.
 */
#include "uscita/tabelle/ScrittoreTabellaErlangBJson.h"

#include "uscita/tabelle/ScrittoreTabellaJson.h"

#include <utility>

namespace vantrelo {

ScrittoreTabellaErlangBJson::ScrittoreTabellaErlangBJson(DocumentoJson testa)
    : testa_(std::move(testa)) {}

void ScrittoreTabellaErlangBJson::apri(std::ostream& uscita) {
    ApriRigheJson(uscita, testa_);
}

void ScrittoreTabellaErlangBJson::scriviRiga(std::ostream& uscita, const RigaTabellaErlangB& riga) {
    riga_["linee"] = riga.linee;
    riga_["traffico"] = riga.traffici;
    // exchange returns the old flag: no comma before the first row, one before each later row.
    // Nothing resets it, so a writer serves one table.
    if (!std::exchange(prima_, false)) {
        uscita << ',';
    }
    uscita << TestoJson(riga_);
}

void ScrittoreTabellaErlangBJson::chiudi(std::ostream& uscita) {
    ChiudiRigheJson(uscita);
}

} // namespace vantrelo
