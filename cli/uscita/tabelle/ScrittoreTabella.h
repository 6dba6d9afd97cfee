#pragma once

#include "poisson/TabellaPoisson.h"

#include <cstdint>
#include <ostream>
#include <vector>

namespace vantrelo {

// How the rows of a subcommand's table are written as they are computed, one format to a
// writer: what goes before them, each row, and what closes them. Nothing here can fail but the
// stream itself.
template <class Riga> class ScrittoreRighe {
public:
    ScrittoreRighe() = default;
    ScrittoreRighe(const ScrittoreRighe&) = delete;
    ScrittoreRighe& operator=(const ScrittoreRighe&) = delete;
    ScrittoreRighe(ScrittoreRighe&&) = delete;
    ScrittoreRighe& operator=(ScrittoreRighe&&) = delete;
    virtual ~ScrittoreRighe() = default;

    virtual void apri(std::ostream& uscita) = 0;
    virtual void scriviRiga(std::ostream& uscita, const Riga& riga) = 0;
    virtual void chiudi(std::ostream& uscita) = 0;
};

// `vantrelo-calc tabella`: k and its three probabilities.
using ScrittoreTabella = ScrittoreRighe<RigaTabella>;

// `vantrelo-calc erlang-b --tabella`: N lines and the traffic they carry at each blocking level.
struct RigaTabellaErlangB {
    std::int64_t linee = 0;
    std::vector<double> traffici;
};
using ScrittoreTabellaErlangB = ScrittoreRighe<RigaTabellaErlangB>;

} // namespace vantrelo
