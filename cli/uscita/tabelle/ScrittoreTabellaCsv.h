#pragma once

#include "uscita/tabelle/ScrittoreTabella.h"

#include <string>

namespace vantrelo {

// The header k,p,cumulata,coda and one line a row, each value the shortest text that reads back
// as the same double, also below the smallest normal double. With `virgola`, for spreadsheets
// set to Italian: fields separated by ';' and the decimal comma.
class ScrittoreTabellaCsv : public ScrittoreTabella {
public:
    explicit ScrittoreTabellaCsv(bool virgola);

    void apri(std::ostream& uscita) override;
    void scriviRiga(std::ostream& uscita, const RigaTabella& riga) override;
    void chiudi(std::ostream& uscita) override;

private:
    void campo(const std::string& testo);

    bool virgola_;
    char separatore_;
    std::string riga_;
};

} // namespace vantrelo
