/*
 * Writes the Erlang B table as right-aligned text columns. The constructor fixes the heading,
 * decimals and width of each column from the whole table, because rows are written one at a time
 * and cannot widen what is already out. apri and scriviRiga then fill riga_ cell by cell from
 * those same vectors, indexed by level.
 */
#include "uscita/tabelle/ScrittoreTabellaErlangBTesto.h"

#include "uscita/ScritturaPienaPrecisione.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace vantrelo {
namespace {

// Between two columns.
constexpr std::size_t spazio = 2;
constexpr int cifreSignificative = 6;
constexpr int decimaliMassimi = 6;

// The decimals that give the smallest value of a column its significant digits.
int decimaliPer(double minimo) {
    // Written as a negation so that NaN is caught along with 0, whose logarithm is infinite and
    // could not be converted to int.
    if (!(minimo > 0.0)) {
        return decimaliMassimi;
    }
    // Digits before the point: 123.4 has 3, leaving 3 decimals; 250000 has 6, leaving 0; 0.01
    // gives -1, and the 7 that results is cut to 6.
    const int cifreIntere = static_cast<int>(std::floor(std::log10(minimo))) + 1;
    return std::clamp(cifreSignificative - cifreIntere, 0, decimaliMassimi);
}

// `valore` rounded to `decimali` decimals, in fixed notation.
std::string fisso(double valore, int decimali) {
    std::array<char, 64> testo{};
    const auto [fine, errore] = std::to_chars(testo.data(), testo.data() + testo.size(), valore,
                                              std::chars_format::fixed, decimali);
    // A number that does not fit in the 64 characters becomes "?".
    return errore == std::errc{} ? std::string(testo.data(), fine) : std::string("?");
}

} // namespace

ScrittoreTabellaErlangBTesto::ScrittoreTabellaErlangBTesto(
    const std::vector<double>& blocchi, const std::vector<std::vector<double>>& colonne,
    std::int64_t ultimeLinee)
    : larghezzaLinee_(std::max(std::to_string(ultimeLinee).size(), std::string("linee").size())) {
    for (std::size_t c = 0; c < blocchi.size(); ++c) {
        intestazioni_.push_back(ScriviSignificative(blocchi[c] * 100.0) + " %");
        // Needs a column for each level, with at least one value in it, since minmax has no result
        // for an empty range.
        const auto [minimo, massimo] = std::ranges::minmax(colonne[c]);
        decimali_.push_back(decimaliPer(minimo));
        // With the decimals fixed, the largest traffic is the longest text: a column from 0.5 to
        // 1234.5 gets 6 decimals, and 1234.500000 needs 11 characters unless the heading is wider.
        larghezze_.push_back(
            std::max(intestazioni_.back().size(), fisso(massimo, decimali_.back()).size()));
    }
}

void ScrittoreTabellaErlangBTesto::cella(const std::string& testo, std::size_t larghezza) {
    // The comparison keeps the unsigned subtraction from wrapping; a text wider than its cell is
    // written whole.
    riga_.append(larghezza > testo.size() ? larghezza - testo.size() : 0, ' ');
    riga_ += testo;
}

void ScrittoreTabellaErlangBTesto::apri(std::ostream& uscita) {
    uscita << "Traffico in Erlang che N linee reggono con il blocco in colonna:\n";
    riga_.clear();
    cella("linee", larghezzaLinee_);
    for (std::size_t c = 0; c < intestazioni_.size(); ++c) {
        // Since cells are padded on the left, the extra width becomes the gap before the column.
        cella(intestazioni_[c], larghezze_[c] + spazio);
    }
    uscita << riga_ << '\n';
}

void ScrittoreTabellaErlangBTesto::scriviRiga(std::ostream& uscita,
                                              const RigaTabellaErlangB& riga) {
    riga_.clear();
    cella(std::to_string(riga.linee), larghezzaLinee_);
    for (std::size_t c = 0; c < riga.traffici.size(); ++c) {
        // The traffics must be in the order of the levels given to the constructor, and no more
        // numerous.
        cella(fisso(riga.traffici[c], decimali_[c]), larghezze_[c] + spazio);
    }
    riga_ += '\n';
    uscita << riga_;
}

void ScrittoreTabellaErlangBTesto::chiudi(std::ostream& /*uscita*/) {}

} // namespace vantrelo
