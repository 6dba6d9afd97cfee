#pragma once

#include "uscita/risposta/DocumentoJson.h"
#include "uscita/tabelle/ScrittoreTabella.h"

namespace vantrelo {

// The one JSON object of the answer, written in pieces: `testa` (the answer without its rows,
// whose last key is "righe", an empty array) up to the opening of that array, then each row
// {"k","p","cumulata","coda","sotto_minimo_normale"}, then the closing of both. Compact, on one
// line, as TestoJson writes it whole.
class ScrittoreTabellaJson : public ScrittoreTabella {
public:
    // `esatte`: every value is known exactly (no arrivals expected): none is flagged.
    ScrittoreTabellaJson(DocumentoJson testa, bool esatte);

    void apri(std::ostream& uscita) override;
    void scriviRiga(std::ostream& uscita, const RigaTabella& riga) override;
    void chiudi(std::ostream& uscita) override;

private:
    DocumentoJson testa_;
    bool esatte_;
    bool prima_ = true;
    DocumentoJson riga_;
};

} // namespace vantrelo
