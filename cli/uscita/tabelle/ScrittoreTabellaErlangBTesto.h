#pragma once

#include "uscita/tabelle/ScrittoreTabella.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vantrelo {

// A title line, then the column of the lines and one of traffic per blocking level, headed by
// the level in percent. Each traffic column has one number of decimals for all its rows, as a
// printed table has: six significant digits for its smallest value, at most six decimals, none
// from 100000 erlangs on; always in fixed notation, so that rows near ten million lines differ
// in their digits rather than look alike in an exponent form. Each value is rounded to its last
// printed digit.
class ScrittoreTabellaErlangBTesto : public ScrittoreTabellaErlangB {
public:
    // `colonne`: the traffic of each level, a column per level, for the decimals and the widths.
    ScrittoreTabellaErlangBTesto(const std::vector<double>& blocchi,
                                 const std::vector<std::vector<double>>& colonne,
                                 std::int64_t ultimeLinee);

    void apri(std::ostream& uscita) override;
    void scriviRiga(std::ostream& uscita, const RigaTabellaErlangB& riga) override;
    void chiudi(std::ostream& uscita) override;

private:
    void cella(const std::string& testo, std::size_t larghezza);

    std::vector<std::string> intestazioni_;
    std::vector<int> decimali_;
    std::vector<std::size_t> larghezze_;
    std::size_t larghezzaLinee_;
    std::string riga_;
};

} // namespace vantrelo
