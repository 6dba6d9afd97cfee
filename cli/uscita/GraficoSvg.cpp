/*
 * Draws a bar chart as one SVG string, appended piece by piece to a single stream. The vertical
 * scale comes from the tallest bar, rounded up to a whole number of ticks, and the horizontal one
 * from the first and last value covered; two lambdas turn probabilities and values into
 * coordinates for all that follows. SVG paints in document order, so background and grid lines
 * come before the bars, and axes and legend after them.
 */
#include "uscita/GraficoSvg.h"

#include "poisson/NumeriDecimali.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace vantrelo {
namespace {

// The plot area runs from x 90 to 770 and from y 90 to 410; the margins around it hold titles,
// tick labels and axis names. SVG's y grows downwards, so alto is the smaller number.
constexpr double larghezza = 800;
constexpr double altezza = 480;
constexpr double sinistra = 90;
constexpr double destra = larghezza - 30;
constexpr double alto = 90;
constexpr double basso = altezza - 70;

// Works byte by byte in one pass, so the & of an entity just written is not escaped again, and
// UTF-8 sequences go through untouched. Apostrophes stay as they are, which is fine for element
// content but not inside this file's single-quoted attributes.
std::string xml(const std::string& testo) {
    std::string uscita;
    for (const char c : testo) {
        switch (c) {
        case '<':
            uscita += "&lt;";
            break;
        case '>':
            uscita += "&gt;";
            break;
        case '&':
            uscita += "&amp;";
            break;
        case '"':
            uscita += "&quot;";
            break;
        default:
            uscita += c;
        }
    }
    return uscita;
}

std::string n(double valore) {
    return ScriviSignificative(valore, 6);
}

// A step of 1, 2 or 5 times a power of ten giving at most `tacche` intervals up to `massimo`.
double passoTonDo(double massimo, int tacche) {
    // For a maximum of 0.13 and 5 intervals the raw step is 0.026 and the power 0.01; 0.01 and
    // 0.02 are too small, so the step is 0.05.
    const double grezzo = massimo / tacche;
    const double potenza = std::pow(10.0, std::floor(std::log10(grezzo)));
    for (const double fattore : {1.0, 2.0, 5.0, 10.0}) {
        if (fattore * potenza >= grezzo) {
            return fattore * potenza;
        }
    }
    return 10.0 * potenza;
}

// Only contenuto is escaped; attributi goes into the tag as given, so it must be well-formed
// markup.
void testo(std::ostringstream& svg, double x, double y, const std::string& contenuto,
           const char* attributi) {
    svg << "<text x='" << n(x) << "' y='" << n(y) << "' " << attributi << ">" << xml(contenuto)
        << "</text>\n";
}

} // namespace

std::string GraficoSvg(const std::vector<Barra>& barre, const DidascaliaGrafico& didascalia) {
    std::ostringstream svg;
    svg << "<?xml version='1.0' encoding='UTF-8'?>\n"
        << "<svg xmlns='http://www.w3.org/2000/svg' width='" << larghezza << "' height='" << altezza
        << "' viewBox='0 0 " << larghezza << " " << altezza
        << "' font-family='DejaVu Sans, Verdana, sans-serif'>\n"
        << "<title>" << xml(didascalia.titolo)
        << "</title>\n"
        // Its own background, so that it reads the same on a white page and a dark viewer.
        << "<rect width='100%' height='100%' fill='#FFFFFF'/>\n";
    testo(svg, larghezza / 2, 32, didascalia.titolo,
          "text-anchor='middle' font-size='20' font-weight='bold' fill='#000000'");
    testo(svg, larghezza / 2, 56, didascalia.sottotitolo,
          "text-anchor='middle' font-size='14' fill='#333333'");

    double massimo = 0.0;
    for (const auto& barra : barre) {
        massimo = std::max(massimo, barra.probabilita);
    }
    const double passoY = passoTonDo(massimo > 0.0 ? massimo : 1.0, 5);
    // Rounded up to a whole step so that the top grid line closes the plot: 0.13 with a step of
    // 0.05 gives 0.15.
    const double cimaY = std::ceil(massimo / passoY) * passoY;
    const auto y = [&](double p) { return basso - (basso - alto) * p / cimaY; };
    // The steps are added up in floating point, so the last one may land a hair above the top; the
    // tolerance keeps that line from being dropped.
    for (double valore = 0.0; valore <= cimaY * (1 + 1e-9); valore += passoY) {
        svg << "<line x1='" << sinistra << "' x2='" << destra << "' y1='" << n(y(valore))
            << "' y2='" << n(y(valore)) << "' stroke='#DDDDDD'/>\n";
        testo(svg, sinistra - 8, y(valore) + 4, ScriviSignificative(valore * 100.0, 6) + " %",
              "text-anchor='end' font-size='12' fill='#000000'");
    }

    // Relies on the bars being in ascending order. With no bars the range is 0 to 0, which counts
    // as one value and keeps x from dividing by zero.
    const std::int64_t primo = barre.empty() ? 0 : barre.front().da;
    const std::int64_t ultimo = barre.empty() ? 0 : barre.back().a;
    const auto valori = static_cast<double>(ultimo - primo + 1);
    const auto x = [&](double k) {
        return sinistra + (destra - sinistra) * (k - static_cast<double>(primo)) / valori;
    };
    // Up to 60 bars, 15 % of each bar's width is left blank, half on either side; beyond that the
    // gaps go, as the bars are already thin.
    const double spazio = barre.size() > 60 ? 0.0 : 0.15;
    for (const auto& barra : barre) {
        const double x0 = x(static_cast<double>(barra.da));
        // The bar ends where the value after its last one begins, so a bar for 10 to 14 is five
        // values wide.
        const double w = x(static_cast<double>(barra.a) + 1) - x0;
        const double xb = x0 + w * spazio / 2;
        const double wb = w * (1 - spazio);
        // The event's part must not exceed the whole, or the grey height turns negative.
        const double resto = barra.probabilita - barra.probabilitaEvento;
        // With a top of 0.10, a bar of 0.10 whose event part is 0.04 gets a grey piece from y 90
        // to 282 and a red one from 282 to 410.
        svg << "<rect class='barra' x='" << n(xb) << "' y='" << n(y(barra.probabilita))
            << "' width='" << n(wb) << "' height='" << n(basso - y(resto)) << "' fill='"
            << grigioBarre << "'/>\n";
        if (barra.probabilitaEvento > 0.0) {
            svg << "<rect class='barra' x='" << n(xb) << "' y='" << n(y(barra.probabilitaEvento))
                << "' width='" << n(wb) << "' height='" << n(basso - y(barra.probabilitaEvento))
                << "' fill='" << rossoDisegno << "'/>\n";
        }
    }
    // The grey part sits on the red one: the red is drawn from the axis up.
    const double passoX = std::max(1.0, std::round(passoTonDo(valori, 10)));
    // Starts at the first multiple of the step inside the range: from 7 with a step of 5, the
    // first tick is 10. The step is at least 1, since k is whole.
    for (double k = std::ceil(static_cast<double>(primo) / passoX) * passoX;
         k <= static_cast<double>(ultimo); k += passoX) {
        // As many bars as values means one value per bar, and the tick goes under its middle; with
        // grouped bars it marks the left edge of the value's place.
        const double centro = barre.size() == static_cast<std::size_t>(valori) ? x(k + 0.5) : x(k);
        svg << "<line x1='" << n(centro) << "' x2='" << n(centro) << "' y1='" << basso << "' y2='"
            << basso + 5 << "' stroke='#000000'/>\n";
        testo(svg, centro, basso + 20, ScriviSignificative(k, 15),
              "text-anchor='middle' font-size='12' fill='#000000'");
    }
    svg << "<line x1='" << sinistra << "' x2='" << destra << "' y1='" << basso << "' y2='" << basso
        << "' stroke='#000000'/>\n"
        << "<line x1='" << sinistra << "' x2='" << sinistra << "' y1='" << alto << "' y2='" << basso
        << "' stroke='#000000'/>\n";
    // Judged from the first bar alone, which also supplies the number of values quoted in the axis
    // title.
    const bool raggruppate = !barre.empty() && barre.front().a > barre.front().da;
    testo(svg, (sinistra + destra) / 2, altezza - 22,
          raggruppate ? "Numero di arrivi nell'intervallo, k (ogni barra: " +
                            std::to_string(barre.front().a - barre.front().da + 1) + " valori)"
                      : "Numero di arrivi nell'intervallo, k",
          "text-anchor='middle' font-size='14' fill='#000000'");
    svg << "<text transform='translate(22 " << n((alto + basso) / 2)
        << ") rotate(-90)' text-anchor='middle' font-size='14' fill='#000000'>"
        << (raggruppate ? "Probabilità della barra" : "Probabilità P(N = k)") << "</text>\n";

    // The legend, top right inside the plot.
    const auto voce = [&](double riga, const char* colore, const std::string& nome) {
        // riga is the text's baseline, so the square starts 11 above it to look level with the
        // letters.
        svg << "<rect x='" << destra - 200 << "' y='" << riga - 11
            << "' width='14' height='14' fill='" << colore << "'/>\n";
        testo(svg, destra - 180, riga, nome, "font-size='13' fill='#000000'");
    };
    if (!didascalia.evento.empty()) {
        voce(alto + 4, rossoDisegno, "evento: " + didascalia.evento);
        voce(alto + 24, grigioBarre, "altri valori");
    }
    svg << "</svg>\n";
    return svg.str();
}

} // namespace vantrelo
