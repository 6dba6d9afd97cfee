#pragma once

#include "uscita/tabelle/ScrittoreTabella.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vantrelo {

// The step lines, a blank line, then the columns k, P(N = k), P(N <= k), P(N > k), each of a
// width fixed before the first row: the widest k of the table, and the widest probability that
// can come (the mark of a value below the smallest normal double when one can).
class ScrittoreTabellaTesto : public ScrittoreTabella {
public:
    // `esatte`: every value is known exactly (no arrivals expected), so a 0 is written "0".
    ScrittoreTabellaTesto(std::vector<std::string> passaggi, std::int64_t ultimoK,
                          bool sottoMinimoPossibile, bool esatte);

    void apri(std::ostream& uscita) override;
    void scriviRiga(std::ostream& uscita, const RigaTabella& riga) override;
    void chiudi(std::ostream& uscita) override;

private:
    void cella(const std::string& testo, std::size_t larghezza);

    std::vector<std::string> passaggi_;
    std::size_t larghezzaK_;
    std::size_t larghezzaProbabilita_;
    bool esatte_;
    std::string riga_;
};

} // namespace vantrelo
