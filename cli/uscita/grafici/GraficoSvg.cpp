/*
 * Builds an SVG chart of probability bars as text, appended to one stream. Titles, note and legend
 * go first, because each pushes down the running height that sets the plot's top. The tallest bar
 * then fixes the vertical scale, and the width of that scale's labels fixes the left edge. The y
 * and x mappings rest on both, and the grid, bars, ticks and axes are placed through them. SVG
 * paints in document order, so later elements cover earlier ones.
 */
#include "uscita/grafici/GraficoSvg.h"

#include "uscita/ScritturaPienaPrecisione.h"
#include "uscita/grafici/DisegnoSvg.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <sstream>
#include <string_view>
#include <utility>

namespace vantrelo {
namespace {

constexpr double larghezza = larghezzaSvg;
constexpr double altezza = altezzaSvg;
constexpr double margine = margineSvg;
constexpr double destra = larghezza - 40;
constexpr double basso = altezza - 70;

// A value of k on the axis in at most about four significant digits: whole up to seven
// digits, above them as 9.999e+08 with as many digits as the step between ticks needs.
std::string etichettaK(double k, double passo) {
    if (k < 1e7) {
        return ScriviSignificative(k, 7);
    }
    // The digits run from k's leading power of ten down to the step's: k = 999900000 with a step
    // of 100000 gives 8 - 5 + 1 = 4. Fewer could give neighbouring ticks the same label.
    const int cifre =
        static_cast<int>(std::floor(std::log10(k)) - std::floor(std::log10(passo))) + 1;
    return ScriviSignificative(k, std::max(cifre, 1));
}

// The legend, in one row under the titles or, when that is too wide, in two.
double legenda(std::ostringstream& svg, double y, const std::string& evento) {
    // Names and colours are paired by index, the event at 0. The caller passes y as the first
    // row's text baseline and gets back the height where the next element may start.
    const std::array<std::string, 2> nomi{"evento: " + evento, "altri valori"};
    const std::array<const char*, 2> colori{rossoDisegno, grigioBarre};
    constexpr double corpo = 13;
    constexpr double quadrato = 14;
    constexpr double dopoQuadrato = 6;
    constexpr double fraVoci = 24;
    const double voce0 = quadrato + dopoQuadrato + LarghezzaTesto(nomi[0], corpo, false);
    const double voce1 = quadrato + dopoQuadrato + LarghezzaTesto(nomi[1], corpo, false);
    const bool inRiga = voce0 + fraVoci + voce1 <= larghezza - 2 * margine;
    const auto disegna = [&](double x, double riga, std::size_t i) {
        svg << "<rect x='" << NumeroSvg(x) << "' y='" << NumeroSvg(riga - 11) << "' width='"
            << quadrato << "' height='" << quadrato << "' fill='" << colori[i] << "'/>\n";
        TestoSvg(svg, x + quadrato + dopoQuadrato, riga, nomi[i], corpo, "fill='#000000'");
    };
    if (inRiga) {
        const double x = (larghezza - voce0 - fraVoci - voce1) / 2;
        disegna(x, y, 0);
        disegna(x + voce0 + fraVoci, y, 1);
        return y + 20;
    }
    // Both entries start at the same x, so their squares line up. The wider one is centred, but
    // never starts left of the margin.
    const double x = std::max(margine, (larghezza - std::max(voce0, voce1)) / 2);
    disegna(x, y, 0);
    disegna(x, y + 20, 1);
    return y + 40;
}

} // namespace

// Expects the bars in ascending order, as the axis runs from the first bar's da to the last one's
// a. An empty note or event takes no vertical space.
std::string GraficoSvg(const std::vector<Barra>& barre, const DidascaliaGrafico& didascalia) {
    std::ostringstream svg;
    double cima = ApriSvg(svg, didascalia.titolo, didascalia.sottotitolo);
    if (!didascalia.nota.empty()) {
        cima = RigheCentrate(
            svg, cima + 2,
            AdattaTesto(ConAccenti(didascalia.nota), 14, 11, false, larghezzaSvg - 2 * margineSvg),
            "fill='#333333'");
    }
    if (!didascalia.evento.empty()) {
        cima = legenda(svg, cima + 6, didascalia.evento);
    }
    const double alto = cima + 14;

    double massimo = 0.0;
    for (const auto& barra : barre) {
        massimo = std::max(massimo, barra.probabilita);
    }
    const double passoY = PassoTondo((massimo > 0.0 ? massimo : 1.0) / 5);
    // The top of the axis is the first multiple of the step at or above the maximum: 0.23 with a
    // step of 0.05 gives ceil(4.6) = 5 steps, so 0.25. The factor just below 1 keeps a rounding
    // error from adding an empty step when the maximum is already a multiple.
    const double cimaY = std::ceil(massimo / passoY * (1 - 1e-12)) * passoY;
    std::vector<std::pair<double, std::string>> taccheY;
    double sinistra = 90;
    // Repeated addition can overshoot the top by a rounding error; the tolerance keeps the last
    // tick. The left edge moves right for the widest label, so it is final only after this loop.
    for (double valore = 0.0; valore <= cimaY * (1 + 1e-9); valore += passoY) {
        taccheY.emplace_back(valore, ScriviSignificative(valore * 100.0, 4) + " %");
        sinistra = std::max(sinistra, 44 + LarghezzaTesto(taccheY.back().second, 12, false));
    }
    // SVG heights grow downwards: 0 falls on basso and cimaY on alto.
    const auto y = [&](double p) { return basso - (basso - alto) * p / cimaY; };
    for (const auto& [valore, nome] : taccheY) {
        svg << "<line x1='" << NumeroSvg(sinistra) << "' x2='" << destra << "' y1='"
            << NumeroSvg(y(valore)) << "' y2='" << NumeroSvg(y(valore)) << "' stroke='#DDDDDD'/>\n";
        TestoSvg(svg, sinistra - 8, y(valore) + 4, nome, 12, "text-anchor='end' fill='#000000'");
    }

    const std::int64_t primo = barre.empty() ? 0 : barre.front().da;
    const std::int64_t ultimo = barre.empty() ? 0 : barre.back().a;
    // Both ends are included, so x(k) is the left edge of value k's slot and x(ultimo + 1) falls
    // on destra.
    const auto valori = static_cast<double>(ultimo - primo + 1);
    const auto x = [&](double k) {
        return sinistra + (destra - sinistra) * (k - static_cast<double>(primo)) / valori;
    };
    // With more than 60 bars the gaps go; otherwise 15% of each slot is left blank, half on each
    // side.
    const double intervallo = barre.size() > 60 ? 0.0 : 0.15;
    for (const auto& barra : barre) {
        const double x0 = x(static_cast<double>(barra.da));
        const double w = x(static_cast<double>(barra.a) + 1) - x0;
        const double xb = x0 + w * intervallo / 2;
        const double wb = w * (1 - intervallo);
        // The mapping is linear, so basso - y(resto) is the height in pixels of the remainder
        // alone. With 0.20 in all and 0.05 for the event, the grey goes from 0.20 down to 0.05,
        // where the red begins.
        const double resto = barra.probabilita - barra.probabilitaEvento;
        svg << "<rect class='barra' x='" << NumeroSvg(xb) << "' y='"
            << NumeroSvg(y(barra.probabilita)) << "' width='" << NumeroSvg(wb) << "' height='"
            << NumeroSvg(basso - y(resto)) << "' fill='" << grigioBarre << "'/>\n";
        // The grey part sits on the red one: the red is drawn from the axis up.
        if (barra.probabilitaEvento > 0.0) {
            svg << "<rect class='barra' x='" << NumeroSvg(xb) << "' y='"
                << NumeroSvg(y(barra.probabilitaEvento)) << "' width='" << NumeroSvg(wb)
                << "' height='" << NumeroSvg(basso - y(barra.probabilitaEvento)) << "' fill='"
                << rossoDisegno << "'/>\n";
        }
    }

    // Ticks far enough apart for their labels, which have at most about four digits.
    const double pixelPerValore = (destra - sinistra) / valori;
    // Aims at about ten ticks, with a whole step of at least 1, since k is a count.
    double passoX = std::max(1.0, std::round(PassoTondo(valori / 10)));
    if (static_cast<double>(ultimo) >= 1e7) {
        // Holds long labels to at most five digits: for ultimo = 250000000 the step is at least
        // 10^(8 - 4) = 10000.
        passoX = std::max(passoX, std::pow(10.0, std::floor(std::log10(ultimo)) - 4));
    }
    // First multiple of the step not below primo: 37 with a step of 10 gives 40. It is a lambda
    // because passoX may still grow below.
    const auto primaTacca = [&] { return std::ceil(static_cast<double>(primo) / passoX) * passoX; };
    // The last value stands for the widest label, with 16 pixels to spare. It is written anew each
    // round, as a larger step can shorten it. The loop relies on PassoTondo returning more than
    // the old step.
    while (LarghezzaTesto(etichettaK(static_cast<double>(ultimo), passoX), 12, false) + 16 >
           passoX * pixelPerValore) {
        passoX = PassoTondo(passoX * 1.5);
    }
    // When each bar holds one value, ticks point at the bar's middle; with grouped bars they mark
    // the left edge of the value's slot.
    const bool unoAUno = barre.size() == static_cast<std::size_t>(valori);
    for (double k = primaTacca(); k <= static_cast<double>(ultimo); k += passoX) {
        const double centro = unoAUno ? x(k + 0.5) : x(k);
        svg << "<line x1='" << NumeroSvg(centro) << "' x2='" << NumeroSvg(centro) << "' y1='"
            << basso << "' y2='" << basso + 5 << "' stroke='#000000'/>\n";
        const std::string nome = etichettaK(k, passoX);
        // A label that would stick out of the picture is left to its tick alone.
        const double meta = LarghezzaTesto(nome, 12, false) / 2;
        if (centro - meta >= 2 && centro + meta <= larghezza - 2) {
            TestoSvg(svg, centro, basso + 20, nome, 12, "text-anchor='middle' fill='#000000'");
        }
    }
    svg << "<line x1='" << NumeroSvg(sinistra) << "' x2='" << destra << "' y1='" << basso
        << "' y2='" << basso << "' stroke='#000000'/>\n"
        << "<line x1='" << NumeroSvg(sinistra) << "' x2='" << NumeroSvg(sinistra) << "' y1='"
        << NumeroSvg(alto) << "' y2='" << basso << "' stroke='#000000'/>\n";
    // The first bar speaks for all: its width decides the wording and gives the count in the
    // title, so 10-14 reads as 5 values.
    const bool raggruppate = !barre.empty() && barre.front().a > barre.front().da;
    const std::string titoloX =
        raggruppate ? "Numero di arrivi nell'intervallo, k (ogni barra: " +
                          std::to_string(barre.front().a - barre.front().da + 1) + " valori)"
                    : "Numero di arrivi nell'intervallo, k";
    RigheCentrate(svg, altezza - 22, AdattaTesto(titoloX, 14, 10, false, larghezza - 2 * margine),
                  "fill='#000000'");
    svg << "<text transform='translate(22 " << NumeroSvg((alto + basso) / 2)
        << ") rotate(-90)' text-anchor='middle' font-size='14' fill='#000000'>"
        << (raggruppate ? "Probabilità della barra" : "Probabilità P(N = k)") << "</text>\n";
    svg << "</svg>\n";
    return svg.str();
}

} // namespace vantrelo
