/*
 * Supplies the pieces from which an SVG chart is put together, appended to a stream that the
 * caller owns. Text is measured by an estimate of its width, shrunk or broken by AdattaTesto, and
 * written line by line by RigheCentrate through TestoSvg, which escapes it. The vertical position
 * is handed on: a function that stacks text returns the y where the next block may start. ApriSvg
 * has to come first, and it leaves the svg element open for the caller to close.
 */
#include "uscita/grafici/DisegnoSvg.h"

#include "uscita/ScritturaPienaPrecisione.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string_view>

namespace vantrelo {
namespace {

bool vocale(char c) {
    return std::string_view("aeiou").find(c) != std::string_view::npos;
}

} // namespace

// An apostrophe passes unchanged, which is fine between tags but not inside the attributes written
// here, as those are delimited by apostrophes.
std::string TestoXml(const std::string& testo) {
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

// The program's plain text writes "piu'" where Italian has "più"; the picture is UTF-8, so it
// has the accents: a vowel, an apostrophe and no letter after it.
std::string ConAccenti(const std::string& testo) {
    static constexpr std::array<std::string_view, 5> accentate{"à", "è", "ì", "ò", "ù"};
    std::string uscita;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        // The end of the text counts as the end of a word, so a final "piu'" is converted too. The
        // cast is needed because isalpha is undefined for negative char values, which UTF-8 bytes
        // can be.
        const bool fineParola =
            i + 2 >= testo.size() || !std::isalpha(static_cast<unsigned char>(testo[i + 2]));
        if (vocale(testo[i]) && i + 1 < testo.size() && testo[i + 1] == '\'' && fineParola) {
            uscita += accentate[std::string_view("aeiou").find(testo[i])];
            // Steps over the apostrophe, which the accented letter has absorbed.
            ++i;
        } else {
            uscita += testo[i];
        }
    }
    return uscita;
}

std::string NumeroSvg(double valore) {
    return ScriviSignificative(valore, 6);
}

// How wide a text is drawn, on the safe side: DejaVu Sans averages well under 0.64 of the
// font size a character (0.72 in bold), its widest signs (<, =, %) under 1.
double LarghezzaTesto(const std::string& testo, double corpo, bool grassetto) {
    // Counts characters, not bytes: UTF-8 continuation bytes have 10 as their top bits and are
    // left out, so "più" is four bytes but counts as three.
    const auto caratteri = std::count_if(testo.begin(), testo.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    return static_cast<double>(caratteri) * corpo * (grassetto ? 0.72 : 0.64);
}

TestoAdattato AdattaTesto(const std::string& testo, double corpo, double corpoMinimo,
                          bool grassetto, double spazio) {
    // One line is tried at each size, going down by 1, before any breaking; lines are broken only
    // at the smallest size.
    for (double c = corpo; c >= corpoMinimo; c -= 1) {
        if (LarghezzaTesto(testo, c, grassetto) <= spazio) {
            return {c, {testo}};
        }
    }
    std::vector<std::string> parole;
    std::istringstream flusso(testo);
    for (std::string parola; flusso >> parola;) {
        // A lone "%" is joined to the word before it, so that "95 %" is later placed as one piece.
        if (parola == "%" && !parole.empty()) {
            parole.back() += " %";
        } else {
            parole.push_back(parola);
        }
    }
    TestoAdattato adattato{corpoMinimo, {}};
    // Greedy filling: a word joins the last line if the result still fits, else it opens a new
    // one. A single word wider than the room gets a line to itself.
    for (const auto& parola : parole) {
        if (!adattato.righe.empty() && LarghezzaTesto(adattato.righe.back() + " " + parola,
                                                      corpoMinimo, grassetto) <= spazio) {
            adattato.righe.back() += " " + parola;
        } else {
            adattato.righe.push_back(parola);
        }
    }
    return adattato;
}

// A step of 1, 2 or 5 times a power of ten, at least `minimo`.
double PassoTondo(double minimo) {
    // The argument must be above 0 for the logarithm. For 0.3 the power is 0.1, and 0.5 is the
    // first candidate large enough; for 7 the power is 1, none of the three reaches it, and the
    // result is 10.
    const double potenza = std::pow(10.0, std::floor(std::log10(minimo)));
    for (const double fattore : {1.0, 2.0, 5.0}) {
        // The small tolerance accepts a candidate that rounding has left a hair below the minimum,
        // instead of jumping to the next step.
        if (fattore * potenza >= minimo * (1 - 1e-12)) {
            return fattore * potenza;
        }
    }
    return 10.0 * potenza;
}

// The content is escaped but the attributes are written as they come, so callers must pass
// well-formed ones.
void TestoSvg(std::ostringstream& svg, double x, double y, const std::string& contenuto,
              double corpo, const std::string& attributi) {
    svg << "<text x='" << NumeroSvg(x) << "' y='" << NumeroSvg(y) << "' font-size='"
        << NumeroSvg(corpo) << "' " << attributi << ">" << TestoXml(contenuto) << "</text>\n";
}

// Lines of a fitted text centred at x, the first one's baseline at y; the y below them.
double RigheCentrate(std::ostringstream& svg, double y, const TestoAdattato& t,
                     const std::string& attributi) {
    for (const auto& riga : t.righe) {
        TestoSvg(svg, larghezzaSvg / 2, y, riga, t.corpo, "text-anchor='middle' " + attributi);
        // A size of 20 puts the next baseline 25 lower.
        y += t.corpo * 1.25;
    }
    return y;
}

double ApriSvg(std::ostringstream& svg, const std::string& titolo, const std::string& sottotitolo) {
    const std::string accentato = ConAccenti(titolo);
    svg << "<?xml version='1.0' encoding='UTF-8'?>\n"
        << "<svg xmlns='http://www.w3.org/2000/svg' width='" << larghezzaSvg << "' height='"
        << altezzaSvg << "' viewBox='0 0 " << larghezzaSvg << " " << altezzaSvg
        << "' font-family='DejaVu Sans, Verdana, sans-serif'>\n"
        << "<title>" << TestoXml(accentato) << "</title>\n"
        << "<rect width='100%' height='100%' fill='#FFFFFF'/>\n";
    // The title may shrink from 20 to 14 and the subtitle from 14 to 11 before they break, so the
    // returned y depends on the texts, and a chart must lay itself out from it.
    const double spazio = larghezzaSvg - 2 * margineSvg;
    const double cima = RigheCentrate(svg, 30, AdattaTesto(accentato, 20, 14, true, spazio),
                                      "font-weight='bold' fill='#000000'");
    return RigheCentrate(svg, cima + 2, AdattaTesto(ConAccenti(sottotitolo), 14, 11, false, spazio),
                         "fill='#333333'");
}

} // namespace vantrelo
