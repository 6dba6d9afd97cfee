#pragma once

#include "poisson/TabellaPoisson.h"

#include <ostream>

namespace vantrelo {

// How the rows of `vantrelo-calc tabella` are written as they are computed, one format to a
// writer: what goes before them, each row, and what closes them. Nothing here can fail but the
// stream itself.
class ScrittoreTabella {
public:
    ScrittoreTabella() = default;
    ScrittoreTabella(const ScrittoreTabella&) = delete;
    ScrittoreTabella& operator=(const ScrittoreTabella&) = delete;
    ScrittoreTabella(ScrittoreTabella&&) = delete;
    ScrittoreTabella& operator=(ScrittoreTabella&&) = delete;
    virtual ~ScrittoreTabella() = default;

    virtual void apri(std::ostream& uscita) = 0;
    virtual void scriviRiga(std::ostream& uscita, const RigaTabella& riga) = 0;
    virtual void chiudi(std::ostream& uscita) = 0;
};

} // namespace vantrelo
