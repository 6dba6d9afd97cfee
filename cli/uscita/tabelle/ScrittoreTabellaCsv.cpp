/*
 * Writes the table as CSV, building each row in the reused buffer riga_ and sending it to the
 * stream in one go. The separator is fixed at construction together with the decimal mark, so a
 * decimal comma never meets a comma separator.
 */
#include "uscita/tabelle/ScrittoreTabellaCsv.h"

#include "uscita/ScritturaPienaPrecisione.h"

#include <algorithm>

namespace vantrelo {

ScrittoreTabellaCsv::ScrittoreTabellaCsv(bool virgola)
    : virgola_(virgola), separatore_(virgola ? ';' : ',') {}

void ScrittoreTabellaCsv::campo(const std::string& testo) {
    // Marks where the new field begins, so that the replacement touches only its text: 0.25
    // becomes 0,25.
    const auto inizio = riga_.size();
    riga_ += testo;
    if (virgola_) {
        std::replace(riga_.begin() + static_cast<std::ptrdiff_t>(inizio), riga_.end(), '.', ',');
    }
}

void ScrittoreTabellaCsv::apri(std::ostream& uscita) {
    uscita << 'k' << separatore_ << 'p' << separatore_ << "cumulata" << separatore_ << "coda\n";
}

void ScrittoreTabellaCsv::scriviRiga(std::ostream& uscita, const RigaTabella& riga) {
    // The assignment also discards the previous row.
    riga_ = std::to_string(riga.k);
    for (const double valore : {riga.probabilita, riga.cumulata, riga.coda}) {
        riga_ += separatore_;
        campo(ScriviEsatto(valore));
    }
    riga_ += '\n';
    uscita << riga_;
}

void ScrittoreTabellaCsv::chiudi(std::ostream& /*uscita*/) {}

} // namespace vantrelo
