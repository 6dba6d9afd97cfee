/*
 * Draws the bar chart as lines of text for a terminal. A first pass over the bars formats the
 * values and finds the widest label, the widest value and the highest probability; only then is
 * the room for the bars known, and a second pass draws them. Title, subtitle and legend are cut to
 * the width, counting characters rather than bytes.
 */
#include "uscita/GraficoTerminale.h"

#include "poisson/NumeriDecimali.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace vantrelo {
namespace {

// U+2588 FULL BLOCK and its eighths, U+2591 LIGHT SHADE.
constexpr std::string_view pieno = "\u2588";
// Indexed by the eighths left over after the whole blocks, 0 to 7; the entry for 0 is empty
// because nothing is left to draw.
constexpr std::array<std::string_view, 8> ottavi{"",       "\u258F", "\u258E", "\u258D",
                                                 "\u258C", "\u258B", "\u258A", "\u2589"};
constexpr std::string_view ombra = "\u2591";
constexpr std::size_t colonneMinime = 40;

std::string etichetta(const Barra& barra) {
    return barra.da == barra.a ? std::to_string(barra.da)
                               : std::to_string(barra.da) + "-" + std::to_string(barra.a);
}

std::string ripeti(std::string_view pezzo, std::size_t volte) {
    std::string testo;
    for (std::size_t i = 0; i < volte; ++i) {
        testo += pezzo;
    }
    return testo;
}

// At most `colonne` characters of a UTF-8 line.
std::string taglia(const std::string& riga, std::size_t colonne) {
    std::size_t caratteri = 0;
    for (std::size_t i = 0; i < riga.size(); ++i) {
        // UTF-8 continuation bytes have the form 10xxxxxx; only the other bytes start a character,
        // so the cut never falls inside one.
        const bool inizioCarattere = (static_cast<unsigned char>(riga[i]) & 0xC0) != 0x80;
        if (inizioCarattere && ++caratteri > colonne) {
            return riga.substr(0, i);
        }
    }
    return riga;
}

} // namespace

std::vector<std::string> GraficoTerminale(const std::vector<Barra>& barre,
                                          const DidascaliaGrafico& didascalia,
                                          std::size_t colonne) {
    // A narrower request is raised to 40 columns, so lines can then be wider than asked.
    colonne = std::max(colonne, colonneMinime);
    std::size_t larghezzaEtichetta = 1;
    std::size_t larghezzaValore = 1;
    double massimo = 0.0;
    std::vector<std::string> valori;
    for (const auto& barra : barre) {
        larghezzaEtichetta = std::max(larghezzaEtichetta, etichetta(barra).size());
        valori.push_back(ScriviProbabilitaPercento(barra.probabilita) + " %");
        larghezzaValore = std::max(larghezzaValore, valori.back().size());
        massimo = std::max(massimo, barra.probabilita);
    }
    // label, " |", bar, " ", value: the bar gets what is left.
    const std::size_t spazioBarra = colonne > larghezzaEtichetta + larghezzaValore + 4
                                        ? colonne - larghezzaEtichetta - larghezzaValore - 4
                                        : 1;

    std::vector<std::string> righe{taglia(didascalia.titolo, colonne),
                                   taglia(didascalia.sottotitolo, colonne)};
    if (!didascalia.evento.empty()) {
        righe.push_back(taglia(std::string(pieno) + " evento: " + didascalia.evento + "   " +
                                   std::string(ombra) + " altri valori",
                               colonne));
    }
    righe.push_back(std::string(larghezzaEtichetta, ' ') + "  P(N = k), k = arrivi");
    for (std::size_t i = 0; i < barre.size(); ++i) {
        const Barra& barra = barre[i];
        const double scala = massimo > 0.0 ? static_cast<double>(spazioBarra) / massimo : 0.0;
        // With 40 cells for a maximum of 0.2, an event part of 0.0526 is 84 eighths: ten whole
        // blocks and a half one. A total of 0.1 is 20 cells, so 9 shaded ones follow.
        const auto ottaviEvento =
            static_cast<std::size_t>(std::lround(barra.probabilitaEvento * scala * 8));
        const auto totali = static_cast<std::size_t>(std::lround(barra.probabilita * scala));
        const std::size_t interiEvento = ottaviEvento / 8;
        const std::size_t usate = interiEvento + (ottaviEvento % 8 ? 1 : 0);
        const std::string nome = etichetta(barra);
        righe.push_back(std::string(larghezzaEtichetta - nome.size(), ' ') + nome + " |" +
                        ripeti(pieno, interiEvento) + std::string(ottavi[ottaviEvento % 8]) +
                        ripeti(ombra, totali > usate ? totali - usate : 0) + " " + valori[i]);
    }
    return righe;
}

} // namespace vantrelo
