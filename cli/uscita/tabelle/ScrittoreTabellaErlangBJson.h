#pragma once

#include "uscita/risposta/DocumentoJson.h"
#include "uscita/tabelle/ScrittoreTabella.h"

namespace vantrelo {

// The one JSON object of the answer, written in pieces as tabella's: `testa`, whose last key is
// "righe", an empty array, then each row {"linee", "traffico": [one a level]}, then the closing.
class ScrittoreTabellaErlangBJson : public ScrittoreTabellaErlangB {
public:
    explicit ScrittoreTabellaErlangBJson(DocumentoJson testa);

    void apri(std::ostream& uscita) override;
    void scriviRiga(std::ostream& uscita, const RigaTabellaErlangB& riga) override;
    void chiudi(std::ostream& uscita) override;

private:
    DocumentoJson testa_;
    bool prima_ = true;
    DocumentoJson riga_;
};

} // namespace vantrelo
