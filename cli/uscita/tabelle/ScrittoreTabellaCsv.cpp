#include "uscita/tabelle/ScrittoreTabellaCsv.h"

#include "uscita/ScritturaPienaPrecisione.h"

#include <algorithm>

namespace vantrelo {

void AggiungiCampoCsv(std::string& riga, const std::string& testo, bool virgola) {
    const auto inizio = riga.size();
    riga += testo;
    if (virgola) {
        std::replace(riga.begin() + static_cast<std::ptrdiff_t>(inizio), riga.end(), '.', ',');
    }
}

ScrittoreTabellaCsv::ScrittoreTabellaCsv(bool virgola)
    : virgola_(virgola), separatore_(virgola ? ';' : ',') {}

void ScrittoreTabellaCsv::apri(std::ostream& uscita) {
    uscita << 'k' << separatore_ << 'p' << separatore_ << "cumulata" << separatore_ << "coda\n";
}

void ScrittoreTabellaCsv::scriviRiga(std::ostream& uscita, const RigaTabella& riga) {
    riga_ = std::to_string(riga.k);
    for (const double valore : {riga.probabilita, riga.cumulata, riga.coda}) {
        riga_ += separatore_;
        AggiungiCampoCsv(riga_, ScriviEsatto(valore), virgola_);
    }
    riga_ += '\n';
    uscita << riga_;
}

void ScrittoreTabellaCsv::chiudi(std::ostream& /*uscita*/) {}

} // namespace vantrelo
