/*
 * Writes the step lines and then the table as right-aligned text. The widths are settled in the
 * constructor, before any row is known, so that rows can go out as they are computed and still
 * line up. The titles and the values pass through the same cella with the same widths, using riga_
 * as a buffer that each line clears first.
 */
#include "uscita/tabelle/ScrittoreTabellaTesto.h"

#include "uscita/ScritturaPienaPrecisione.h"

#include <algorithm>
#include <cfloat>
#include <utility>

namespace vantrelo {
namespace {

// Between two columns.
constexpr std::size_t spazio = 2;

} // namespace

// `ultimoK` must be the largest k for its width to cover the others: 1500 gives 4 characters. "P(N
// <= k)" is the longest of the three titles, so it sets the least width of a probability column.
ScrittoreTabellaTesto::ScrittoreTabellaTesto(std::vector<std::string> passaggi,
                                             std::int64_t ultimoK, bool sottoMinimoPossibile,
                                             bool esatte)
    : passaggi_(std::move(passaggi)), larghezzaK_(std::to_string(ultimoK).size()),
      // Ten digits with the longest exponent, or the mark of a value below the normal doubles.
      larghezzaProbabilita_(
          std::max(ScriviProbabilita(sottoMinimoPossibile ? 0.0 : 1.234567891e-300).size(),
                   std::string("P(N <= k)").size())),
      esatte_(esatte) {}

void ScrittoreTabellaTesto::cella(const std::string& testo, std::size_t larghezza) {
    // Pads on the left, and not at all when the text is already as wide as the cell, where the
    // unsigned difference would wrap.
    riga_.append(larghezza > testo.size() ? larghezza - testo.size() : 0, ' ');
    riga_ += testo;
}

void ScrittoreTabellaTesto::apri(std::ostream& uscita) {
    for (const auto& passaggio : passaggi_) {
        uscita << passaggio << '\n';
    }
    // The blank line comes even when there are no steps.
    uscita << '\n';
    riga_.clear();
    cella("k", larghezzaK_);
    for (const char* titolo : {"P(N = k)", "P(N <= k)", "P(N > k)"}) {
        cella(titolo, larghezzaProbabilita_ + spazio);
    }
    uscita << riga_ << '\n';
}

void ScrittoreTabellaTesto::scriviRiga(std::ostream& uscita, const RigaTabella& riga) {
    riga_.clear();
    cella(std::to_string(riga.k), larghezzaK_);
    for (const double valore : {riga.probabilita, riga.cumulata, riga.coda}) {
        cella(ScriviProbabilita(valore, esatte_), larghezzaProbabilita_ + spazio);
    }
    riga_ += '\n';
    uscita << riga_;
}

void ScrittoreTabellaTesto::chiudi(std::ostream& /*uscita*/) {}

} // namespace vantrelo
