/*
 * Writes the Erlang B table as CSV, header and rows through the same scriviCampi, so both have the
 * same separators and number format.
 */
#include "uscita/tabelle/ScrittoreTabellaErlangBCsv.h"

#include "uscita/ScritturaPienaPrecisione.h"
#include "uscita/tabelle/ScrittoreTabellaCsv.h"

#include <utility>

namespace vantrelo {

ScrittoreTabellaErlangBCsv::ScrittoreTabellaErlangBCsv(std::vector<double> blocchi, bool virgola)
    : blocchi_(std::move(blocchi)), virgola_(virgola) {}

void ScrittoreTabellaErlangBCsv::scriviCampi(std::ostream& uscita, std::string inizio,
                                             const std::vector<double>& valori) {
    // Replaces the previous line with the first field; each value then brings its own separator
    // before it, so none trails.
    riga_ = std::move(inizio);
    for (const double valore : valori) {
        riga_ += virgola_ ? ';' : ',';
        AggiungiCampoCsv(riga_, ScriviEsatto(valore), virgola_);
    }
    riga_ += '\n';
    uscita << riga_;
}

void ScrittoreTabellaErlangBCsv::apri(std::ostream& uscita) {
    // Levels appear as stored, not in percent: 0.01 and 0.05 give linee,0.01,0.05, or
    // linee;0,01;0,05 with `virgola_`.
    scriviCampi(uscita, "linee", blocchi_);
}

void ScrittoreTabellaErlangBCsv::scriviRiga(std::ostream& uscita, const RigaTabellaErlangB& riga) {
    scriviCampi(uscita, std::to_string(riga.linee), riga.traffici);
}

void ScrittoreTabellaErlangBCsv::chiudi(std::ostream& /*uscita*/) {}

} // namespace vantrelo
