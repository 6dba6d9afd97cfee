/*
 * Draws probability bars as lines of text, sized so that label, bar and value fit the given width.
 * A first pass writes the values and finds the widest and the largest; the label style is chosen
 * next, because a bar gets only the columns that labels and values leave. Titles, legend and
 * header are then wrapped to the same width, and last comes a row for each bar, all on one scale.
 */
#include "uscita/grafici/GraficoTerminale.h"

#include "uscita/ScritturaPienaPrecisione.h"
#include "uscita/grafici/TestoTerminale.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string_view>

namespace vantrelo {
namespace {

// U+2588 FULL BLOCK and its eighths, U+2591 LIGHT SHADE.
constexpr std::string_view pieno = bloccoPieno;
// The index is the number of eighths filled; 0 is empty, so a part that ends on a whole column
// adds nothing.
constexpr std::array<std::string_view, 8> ottavi{"",       "\u258F", "\u258E", "\u258D",
                                                 "\u258C", "\u258B", "\u258A", "\u2589"};
constexpr std::string_view ombra = bloccoOmbra;
// Below this many columns for the bars, a grouped row is named by its first value only.
constexpr std::size_t barraMinima = 8;

void aggiungi(std::vector<std::string>& righe, const std::vector<std::string>& altre) {
    righe.insert(righe.end(), altre.begin(), altre.end());
}

// Four significant digits are enough to read a bar's height; below the smallest normal
// double the digits would not be its own, and a 0 known exactly is 0.
std::string percentoBreve(double probabilita, bool esatta) {
    // Must come before the next test, which would also catch 0. A zero not known to be exact is
    // shown as below the bound instead.
    if (esatta && probabilita == 0.0) {
        return "0 %";
    }
    if (probabilita < DBL_MIN) {
        return "< " + ScriviSignificative(DBL_MIN * 100.0, 4) + " %";
    }
    return ScriviSignificative(probabilita * 100.0, 4) + " %";
}

// Gives "12" for a single value and "10-14" for a group, or just "10" with soloPrimo.
std::string etichetta(const Barra& barra, bool soloPrimo) {
    return barra.da == barra.a || soloPrimo
               ? std::to_string(barra.da)
               : std::to_string(barra.da) + "-" + std::to_string(barra.a);
}

std::size_t larghezzaEtichette(const std::vector<Barra>& barre, bool soloPrimo) {
    std::size_t larghezza = 1;
    for (const auto& barra : barre) {
        // Bytes serve as columns here, since labels hold only digits and "-".
        larghezza = std::max(larghezza, etichetta(barra, soloPrimo).size());
    }
    return larghezza;
}

std::string intestazione(const std::vector<Barra>& barre, bool soloPrimo) {
    const bool raggruppate = !barre.empty() && barre.front().a > barre.front().da;
    if (!raggruppate) {
        return "P(N = k), k = arrivi";
    }
    const std::int64_t valori = barre.front().a - barre.front().da + 1;
    const std::string quanti = " (" + std::to_string(valori) + " valori a riga)";
    // With short labels the row shows only k, so the header carries the span: 5 values a row read
    // "P(k <= N <= k + 4)".
    return soloPrimo ? "P(k <= N <= k + " + std::to_string(valori - 1) + "), k = arrivi" + quanti
                     : "P(a <= N <= b), a-b = arrivi" + quanti;
}

} // namespace

std::vector<std::string> GraficoTerminale(const std::vector<Barra>& barre,
                                          const DidascaliaGrafico& didascalia,
                                          std::size_t colonne) {
    // Comes before any use of the width: ACapo would never finish cutting a word at 0 columns, and
    // the subtraction for the header below needs room.
    colonne = std::clamp(colonne, colonneMinimeGrafico, colonneMassimeGrafico);
    std::size_t larghezzaValore = 1;
    double massimo = 0.0;
    std::vector<std::string> valori;
    for (const auto& barra : barre) {
        valori.push_back(percentoBreve(barra.probabilita, barra.probabilitaEsatta));
        larghezzaValore = std::max(larghezzaValore, ColonneDi(valori.back()));
        massimo = std::max(massimo, barra.probabilita);
    }
    // label, " |", bar, " ", value: the bar gets what is left.
    const auto spazioBarra = [&](std::size_t larghezzaEtichetta) {
        const std::size_t fissi = larghezzaEtichetta + larghezzaValore + 3;
        return colonne > fissi ? colonne - fissi : 0;
    };
    // Measured with full labels first; if fewer than 8 columns remain for the bar, the widths are
    // taken again with first values only.
    const bool soloPrimo = spazioBarra(larghezzaEtichette(barre, false)) < barraMinima;
    const std::size_t larghezzaEtichetta = larghezzaEtichette(barre, soloPrimo);
    const std::size_t barra = spazioBarra(larghezzaEtichetta);

    std::vector<std::string> righe;
    aggiungi(righe, ACapo(didascalia.titolo, colonne));
    aggiungi(righe, ACapo(didascalia.sottotitolo, colonne));
    if (!didascalia.nota.empty()) {
        aggiungi(righe, ACapo(didascalia.nota, colonne));
    }
    if (!didascalia.evento.empty()) {
        const std::string evento = std::string(pieno) + " evento: " + didascalia.evento;
        const std::string altri = std::string(ombra) + " altri valori";
        if (ColonneDi(evento) + 3 + ColonneDi(altri) <= colonne) {
            righe.push_back(evento + "   " + altri);
        } else {
            aggiungi(righe, ACapo(evento, colonne));
            righe.push_back(altri);
        }
    }
    // Lines the header up with the bars, but takes at most a third of the width so that the header
    // keeps room to wrap.
    const std::string rientro(std::min(larghezzaEtichetta + 2, colonne / 3), ' ');
    for (const auto& riga : ACapo(intestazione(barre, soloPrimo), colonne - rientro.size())) {
        righe.push_back(rientro + riga);
    }
    // Columns per unit of probability: the largest bar fills the whole space, and with no positive
    // value every bar is empty.
    const double scala = massimo > 0.0 ? static_cast<double>(barra) / massimo : 0.0;
    for (std::size_t i = 0; i < barre.size(); ++i) {
        const Barra& b = barre[i];
        const auto ottaviEvento =
            static_cast<std::size_t>(std::lround(b.probabilitaEvento * scala * 8));
        // The total is rounded to whole columns, the event to eighths. With a scale of 200, an
        // event of 0.033 in 0.1 gives 53 eighths, so 6 blocks and 5/8, and a total of 20; the
        // partial block takes a column, leaving 13 of shade.
        const auto totali = static_cast<std::size_t>(std::lround(b.probabilita * scala));
        const std::size_t interiEvento = ottaviEvento / 8;
        const std::size_t usate = interiEvento + (ottaviEvento % 8 ? 1 : 0);
        const std::string nome = etichetta(b, soloPrimo);
        // Separate rounding can make usate exceed totali: 10.3 columns, all event, give 11 against
        // 10. Without the test the unsigned difference would wrap round.
        righe.push_back(std::string(larghezzaEtichetta - nome.size(), ' ') + nome + " |" +
                        Ripeti(pieno, interiEvento) + std::string(ottavi[ottaviEvento % 8]) +
                        Ripeti(ombra, totali > usate ? totali - usate : 0) + " " + valori[i]);
    }
    return righe;
}

} // namespace vantrelo
