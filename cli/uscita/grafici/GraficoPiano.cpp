/*
 * Draws a day's plan, agents and expected calls for each interval, as an SVG picture or as lines
 * of text. Both forms take their scale from massimi, whose floor of 1 keeps the divisions defined
 * for an empty plan. The SVG is laid out from the top down: title, legend, then a plot whose side
 * margins depend on the width of the tick labels. Agents are bars on the left axis and calls a
 * stepped line on the right one, each with its own scale. Intervals are expected in order of time,
 * as the last one fixes the end of the time axis.
 */
#include "uscita/grafici/GraficoPiano.h"

#include "uscita/ScritturaPienaPrecisione.h"
#include "uscita/grafici/DisegnoSvg.h"
#include "uscita/grafici/GraficoSvg.h"
#include "uscita/grafici/GraficoTerminale.h"
#include "uscita/grafici/TestoTerminale.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

namespace vantrelo {
namespace {

constexpr std::string_view bluChiamate = "#1F4E79";

// The most of each series, never 0, so that an empty day still has axes.
struct Massimi {
    double operatori = 1.0;
    double chiamate = 1.0;
};

Massimi massimi(const std::vector<IntervalloGrafico>& intervalli) {
    Massimi m;
    for (const auto& i : intervalli) {
        m.operatori = std::max(m.operatori, static_cast<double>(i.inTurno.value_or(i.operatori)));
        m.chiamate = std::max(m.chiamate, i.chiamate);
    }
    return m;
}

// Ticks of 1, 2 or 5 times a power of ten up to the series' top; whole for agents.
std::vector<double> tacche(double massimo, bool intere) {
    // Aims at about five steps. A top of 37 gives 7.4, rounded up to 10, and ticks 0, 10, 20, 30
    // and 40.
    double passo = PassoTondo(massimo / 5);
    if (intere) {
        // For a top of 1 the step would be 0.2, which rounds to 0 and would never advance the
        // loop; the floor of 1 gives the ticks 0 and 1.
        passo = std::max(1.0, std::round(passo));
    }
    std::vector<double> valori;
    // The axis ends at the first multiple of the step that reaches the top. The tolerance keeps a
    // quotient such as 4.0000000000001 from adding an empty step.
    const double cima = std::ceil(massimo / passo * (1 - 1e-12)) * passo;
    // Repeated addition gathers rounding error, so the bound is loosened to keep the last tick,
    // which callers take as the axis top through back().
    for (double v = 0.0; v <= cima * (1 + 1e-9); v += passo) {
        valori.push_back(v);
    }
    return valori;
}

// Writes the legend on one centred row and returns the y below it. The entry for "in turno"
// appears only when the plan has that series.
double legendaPiano(std::ostringstream& svg, double y, bool conTurno) {
    struct Voce {
        std::string nome;
        std::string colore;
        bool linea;
    };
    std::vector<Voce> voci{{"operatori", rossoDisegno, false}};
    if (conTurno) {
        voci.push_back({"in turno", grigioBarre, false});
    }
    voci.push_back({"chiamate previste (asse a destra)", std::string(bluChiamate), true});
    constexpr double corpo = 13;
    constexpr double segno = 14;
    constexpr double dopoSegno = 6;
    constexpr double fraVoci = 24;
    // Starts at minus one gap because the loop adds a gap after each entry, including the last.
    double totale = -fraVoci;
    for (const auto& v : voci) {
        totale += segno + dopoSegno + LarghezzaTesto(v.nome, corpo, false) + fraVoci;
    }
    // A row wider than the page starts at the margin instead of at a negative x.
    double x = std::max(margineSvg, (larghezzaSvg - totale) / 2);
    for (const auto& v : voci) {
        if (v.linea) {
            // The stroke lies at y - 4, the middle of the squares, which run from y - 11 to y + 3.
            svg << "<line x1='" << NumeroSvg(x) << "' x2='" << NumeroSvg(x + segno) << "' y1='"
                << NumeroSvg(y - 4) << "' y2='" << NumeroSvg(y - 4) << "' stroke='" << v.colore
                << "' stroke-width='2'/>\n";
        } else {
            svg << "<rect x='" << NumeroSvg(x) << "' y='" << NumeroSvg(y - 11) << "' width='"
                << segno << "' height='" << segno << "' fill='" << v.colore << "'/>\n";
        }
        TestoSvg(svg, x + segno + dopoSegno, y, v.nome, corpo, "fill='#000000'");
        x += segno + dopoSegno + LarghezzaTesto(v.nome, corpo, false) + fraVoci;
    }
    return y + 20;
}

// Picks the largest unit that divides the duration exactly: 3600 gives "1 h", 5400 gives "90 min"
// and 90 gives "90 s".
std::string durataScritta(double secondi) {
    if (secondi >= 3600.0 && std::fmod(secondi, 3600.0) == 0.0) {
        return ScriviSignificative(secondi / 3600.0) + " h";
    }
    if (secondi >= 60.0 && std::fmod(secondi, 60.0) == 0.0) {
        return ScriviSignificative(secondi / 60.0) + " min";
    }
    return ScriviSignificative(secondi) + " s";
}

} // namespace

std::string GraficoPianoSvg(const std::vector<IntervalloGrafico>& intervalli,
                            const DidascaliaPiano& didascalia) {
    std::ostringstream svg;
    // The first interval alone decides the legend, while the bars test each interval, so the field
    // should be set in all intervals or in none.
    const bool conTurno = !intervalli.empty() && intervalli.front().inTurno.has_value();
    double cima = ApriSvg(svg, didascalia.titolo, didascalia.sottotitolo);
    cima = legendaPiano(svg, cima + 6, conTurno);
    const double alto = cima + 14;
    const double basso = altezzaSvg - 70;

    const Massimi m = massimi(intervalli);
    const auto taccheOperatori = tacche(m.operatori, true);
    const auto taccheChiamate = tacche(m.chiamate, false);
    double sinistra = 70;
    for (const double v : taccheOperatori) {
        // A label ends 8 short of the axis, so the 44 leaves 36 beside it for the rotated axis
        // title. A label of four characters takes 30.72, which moves the axis from 70 to 74.72;
        // the right side mirrors this.
        sinistra = std::max(sinistra, 44 + LarghezzaTesto(ScriviSignificative(v, 6), 12, false));
    }
    double destra = larghezzaSvg - 70;
    for (const double v : taccheChiamate) {
        destra = std::min(destra,
                          larghezzaSvg - 44 - LarghezzaTesto(ScriviSignificative(v, 6), 12, false));
    }
    const double cimaOperatori = taccheOperatori.back();
    const double cimaChiamate = taccheChiamate.back();
    // SVG's y grows downwards, so 0 falls on basso and the top tick on alto. The two series share
    // the plot's height but not its scale.
    const auto yOperatori = [&](double v) { return basso - (basso - alto) * v / cimaOperatori; };
    const auto yChiamate = [&](double v) { return basso - (basso - alto) * v / cimaChiamate; };
    for (const double v : taccheOperatori) {
        svg << "<line x1='" << NumeroSvg(sinistra) << "' x2='" << NumeroSvg(destra) << "' y1='"
            << NumeroSvg(yOperatori(v)) << "' y2='" << NumeroSvg(yOperatori(v))
            << "' stroke='#DDDDDD'/>\n";
        TestoSvg(svg, sinistra - 8, yOperatori(v) + 4, ScriviSignificative(v, 6), 12,
                 "text-anchor='end' fill='#000000'");
    }
    for (const double v : taccheChiamate) {
        TestoSvg(svg, destra + 8, yChiamate(v) + 4, ScriviSignificative(v, 6), 12,
                 "text-anchor='start' fill='" + std::string(bluChiamate) + "'");
    }

    // The axis ends where the last interval ends, not where it starts. With no intervals, one
    // duration stands in, so that x has something to divide by.
    const double fine = intervalli.empty()
                            ? didascalia.durataIntervallo
                            : intervalli.back().secondi + didascalia.durataIntervallo;
    const auto x = [&](double s) { return sinistra + (destra - sinistra) * s / fine; };
    // The gap is a share of the slot, half on each side. With 48 intervals over a width of 660 a
    // slot is 13.75 and a bar about 11.69; above 60 intervals the gap is dropped, as the bars are
    // already thin.
    const double spazio = intervalli.size() > 60 ? 0.0 : 0.15;
    std::string linea;
    double fineLinea = -1.0;
    for (const auto& i : intervalli) {
        const double x0 = x(i.secondi);
        const double w = x(i.secondi + didascalia.durataIntervallo) - x0;
        const double xb = x0 + w * spazio / 2;
        const double wb = w * (1 - spazio);
        // Drawn before the agents' bar, which covers its lower part, so the grey left in sight is
        // the staff on shift beyond the agents' figure.
        if (i.inTurno) {
            svg << "<rect class='turno' x='" << NumeroSvg(xb) << "' y='"
                << NumeroSvg(yOperatori(static_cast<double>(*i.inTurno))) << "' width='"
                << NumeroSvg(wb) << "' height='"
                << NumeroSvg(basso - yOperatori(static_cast<double>(*i.inTurno))) << "' fill='"
                << grigioBarre << "'/>\n";
        }
        svg << "<rect class='barra' x='" << NumeroSvg(xb) << "' y='"
            << NumeroSvg(yOperatori(static_cast<double>(i.operatori))) << "' width='"
            << NumeroSvg(wb) << "' height='"
            << NumeroSvg(basso - yOperatori(static_cast<double>(i.operatori))) << "' fill='"
            << rossoDisegno << "'/>\n";
        // The calls as steps, broken where the hours are closed.
        linea += (i.secondi == fineLinea ? " L" : " M") + NumeroSvg(x0) + " " +
                 NumeroSvg(yChiamate(i.chiamate)) + " L" + NumeroSvg(x0 + w) + " " +
                 NumeroSvg(yChiamate(i.chiamate));
        // With intervals of 1800 s, one starting at 1800 continues the line begun at 0, and L
        // draws the vertical step; one starting at 7200 after an end at 5400 opens a new piece
        // with M. The comparison is exact, which whole seconds satisfy. The initial -1 makes an
        // interval starting at 0 open with M.
        fineLinea = i.secondi + didascalia.durataIntervallo;
    }
    // The path is written after the bars so that it lies on top of them; substr drops the leading
    // space.
    if (!linea.empty()) {
        svg << "<path class='chiamate' d='" << linea.substr(1) << "' fill='none' stroke='"
            << bluChiamate << "' stroke-width='2'/>\n";
    }

    // A label every so many intervals, far enough apart to be read.
    std::size_t passo = 1;
    if (!intervalli.empty()) {
        double piuLarga = 0.0;
        for (const auto& i : intervalli) {
            piuLarga = std::max(piuLarga, LarghezzaTesto(i.inizio, 11, false));
        }
        const double perIntervallo = x(didascalia.durataIntervallo) - x(0.0);
        // Labels "00:00" are estimated at 35.2 wide, 47.2 with the gap. Over slots of 13.75 that
        // is 3.43 intervals, so every fourth one is labelled.
        passo = std::max<std::size_t>(
            1, static_cast<std::size_t>(std::ceil((piuLarga + 12) / perIntervallo)));
    }
    for (std::size_t k = 0; k < intervalli.size(); k += passo) {
        // The mark stands at the interval's left edge, not its middle, because the label names its
        // start.
        const double centro = x(intervalli[k].secondi);
        svg << "<line x1='" << NumeroSvg(centro) << "' x2='" << NumeroSvg(centro) << "' y1='"
            << basso << "' y2='" << basso + 5 << "' stroke='#000000'/>\n";
        const double meta = LarghezzaTesto(intervalli[k].inizio, 11, false) / 2;
        // A label that would come within 2 of the page's edge is left out, while its tick mark
        // stays.
        if (centro - meta >= 2 && centro + meta <= larghezzaSvg - 2) {
            TestoSvg(svg, centro, basso + 19, intervalli[k].inizio, 11,
                     "text-anchor='middle' fill='#000000'");
        }
    }
    // The axes come after the bars, which would otherwise cover part of the base line.
    svg << "<line x1='" << NumeroSvg(sinistra) << "' x2='" << NumeroSvg(destra) << "' y1='" << basso
        << "' y2='" << basso << "' stroke='#000000'/>\n"
        << "<line x1='" << NumeroSvg(sinistra) << "' x2='" << NumeroSvg(sinistra) << "' y1='"
        << NumeroSvg(alto) << "' y2='" << basso << "' stroke='#000000'/>\n"
        << "<line x1='" << NumeroSvg(destra) << "' x2='" << NumeroSvg(destra) << "' y1='"
        << NumeroSvg(alto) << "' y2='" << basso << "' stroke='" << bluChiamate << "'/>\n";
    RigheCentrate(svg, altezzaSvg - 22,
                  AdattaTesto("Inizio dell'intervallo (ogni barra: " +
                                  durataScritta(didascalia.durataIntervallo) + ")",
                              14, 10, false, larghezzaSvg - 2 * margineSvg),
                  "fill='#000000'");
    // Each title is moved into place and then turned about that point, the left one reading
    // upwards and the right one downwards. The closing tag ends the element that ApriSvg opened.
    svg << "<text transform='translate(22 " << NumeroSvg((alto + basso) / 2)
        << ") rotate(-90)' text-anchor='middle' font-size='14' fill='#000000'>Operatori</text>\n"
        << "<text transform='translate(" << NumeroSvg(larghezzaSvg - 14) << " "
        << NumeroSvg((alto + basso) / 2)
        << ") rotate(90)' text-anchor='middle' font-size='14' fill='" << bluChiamate
        << "'>Chiamate previste</text>\n"
        << "</svg>\n";
    return svg.str();
}

std::vector<std::string> GraficoPianoTerminale(const std::vector<IntervalloGrafico>& intervalli,
                                               const DidascaliaPiano& didascalia,
                                               std::size_t colonne) {
    // The width is clamped first because everything below is derived from it.
    colonne = std::clamp(colonne, colonneMinimeGrafico, colonneMassimeGrafico);
    const bool conTurno = !intervalli.empty() && intervalli.front().inTurno.has_value();
    std::vector<std::string> valori;
    std::size_t larghezzaEtichetta = 1;
    std::size_t larghezzaValore = 1;
    for (const auto& i : intervalli) {
        // The figures are built in advance, for instance "12 (15), 340.5", since the widest one
        // decides how many columns are left for the bars.
        valori.push_back(std::to_string(i.operatori) +
                         (i.inTurno ? " (" + std::to_string(*i.inTurno) + ")" : std::string()) +
                         ", " + ScriviSignificative(i.chiamate, 6));
        larghezzaValore = std::max(larghezzaValore, ColonneDi(valori.back()));
        larghezzaEtichetta = std::max(larghezzaEtichetta, ColonneDi(i.inizio));
    }
    // A label too wide for the bars keeps the columns it can.
    larghezzaEtichetta = std::min(larghezzaEtichetta, colonne / 3);
    // The 3 stands for the " |" before a bar and the space after it. With 80 columns, labels of 5
    // and figures of 14, 22 are fixed and 58 remain; the test before the subtraction avoids
    // unsigned wraparound.
    const std::size_t fissi = larghezzaEtichetta + larghezzaValore + 3;
    const std::size_t barra = colonne > fissi ? colonne - fissi : 0;
    const Massimi m = massimi(intervalli);
    // The largest value fills the whole bar: with 58 columns and a maximum of 29, each agent is
    // worth two blocks.
    const double scala = static_cast<double>(barra) / m.operatori;

    std::vector<std::string> righe = ACapo(didascalia.titolo, colonne);
    for (auto& riga : ACapo(didascalia.sottotitolo, colonne)) {
        righe.push_back(std::move(riga));
    }
    righe.push_back(std::string(bloccoPieno) + " operatori" +
                    (conTurno ? ", " + std::string(bloccoOmbra) + " in turno" : std::string()));
    // Two more than the label, the width of " |", so that the heading starts above the bars.
    // Capping the label at a third of the width leaves room for it.
    const std::string rientro(larghezzaEtichetta + 2, ' ');
    for (auto& riga : ACapo(conTurno ? "operatori (in turno), chiamate previste"
                                     : "operatori, chiamate previste",
                            colonne - rientro.size())) {
        righe.push_back(rientro + riga);
    }
    for (std::size_t k = 0; k < intervalli.size(); ++k) {
        const auto& i = intervalli[k];
        const auto pieni =
            static_cast<std::size_t>(std::lround(static_cast<double>(i.operatori) * scala));
        // Both lengths are rounded on the same scale and the shade is their difference. At two
        // blocks an agent, 12 of 15 gives 24 full blocks and 6 shaded ones.
        const auto totali = static_cast<std::size_t>(
            std::lround(static_cast<double>(i.inTurno.value_or(i.operatori)) * scala));
        const std::string nome = i.inizio.substr(0, ByteDi(i.inizio, larghezzaEtichetta));
        // Labels are aligned right by columns, not bytes. The shade's count is tested before
        // subtracting, as these are unsigned values and a negative difference would become a huge
        // repeat.
        righe.push_back(std::string(larghezzaEtichetta - ColonneDi(nome), ' ') + nome + " |" +
                        Ripeti(bloccoPieno, pieni) +
                        Ripeti(bloccoOmbra, totali > pieni ? totali - pieni : 0) + " " + valori[k]);
    }
    return righe;
}

} // namespace vantrelo
