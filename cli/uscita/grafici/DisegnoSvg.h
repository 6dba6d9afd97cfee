#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace vantrelo {

// What the SVG charts share: the page, the texts and their room, the round steps of an axis.

inline constexpr double larghezzaSvg = 800;
inline constexpr double altezzaSvg = 480;
inline constexpr double margineSvg = 12;

// The text with <, >, & and " as XML writes them.
std::string TestoXml(const std::string& testo);

// The program's plain text writes "piu'" where Italian has "più"; a picture is UTF-8, so it
// has the accents: a vowel, an apostrophe and no letter after it.
std::string ConAccenti(const std::string& testo);

// A coordinate or a size, in six significant digits.
std::string NumeroSvg(double valore);

// How wide a text is drawn, on the safe side: DejaVu Sans averages well under 0.64 of the
// font size a character (0.72 in bold), its widest signs (<, =, %) under 1.
double LarghezzaTesto(const std::string& testo, double corpo, bool grassetto);

// A text made to fit `spazio`: its font made smaller, down to `corpoMinimo`, and then broken
// between words (a "%" staying with its number).
struct TestoAdattato {
    double corpo = 0;
    std::vector<std::string> righe;
};
TestoAdattato AdattaTesto(const std::string& testo, double corpo, double corpoMinimo,
                          bool grassetto, double spazio);

// A step of 1, 2 or 5 times a power of ten, at least `minimo`.
double PassoTondo(double minimo);

void TestoSvg(std::ostringstream& svg, double x, double y, const std::string& contenuto,
              double corpo, const std::string& attributi);

// Lines of a fitted text centred on the page, the first one's baseline at y; the y below them.
double RigheCentrate(std::ostringstream& svg, double y, const TestoAdattato& testo,
                     const std::string& attributi);

// The document's start, its own white background (it reads the same on a white page and in a
// dark viewer) and its title and subtitle, with their accents; the y below them.
double ApriSvg(std::ostringstream& svg, const std::string& titolo, const std::string& sottotitolo);

} // namespace vantrelo
