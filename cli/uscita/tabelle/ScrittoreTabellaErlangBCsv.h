#pragma once

#include "uscita/tabelle/ScrittoreTabella.h"

#include <string>
#include <vector>

namespace vantrelo {

// The header linee and the blocking levels, then one line a row, each traffic the shortest text
// that reads back as the same double. With `virgola`, for spreadsheets set to Italian: fields
// separated by ';' and the decimal comma, as tabella's.
class ScrittoreTabellaErlangBCsv : public ScrittoreTabellaErlangB {
public:
    ScrittoreTabellaErlangBCsv(std::vector<double> blocchi, bool virgola);

    void apri(std::ostream& uscita) override;
    void scriviRiga(std::ostream& uscita, const RigaTabellaErlangB& riga) override;
    void chiudi(std::ostream& uscita) override;

private:
    void scriviCampi(std::ostream& uscita, std::string inizio, const std::vector<double>& valori);

    std::vector<double> blocchi_;
    bool virgola_;
    std::string riga_;
};

} // namespace vantrelo
