#include "uscita/grafici/GraficoSvg.h"

#include "uscita/ScritturaPienaPrecisione.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <sstream>
#include <string_view>
#include <utility>

namespace vantrelo {
namespace {

constexpr double larghezza = 800;
constexpr double altezza = 480;
constexpr double margine = 12;
constexpr double destra = larghezza - 40;
constexpr double basso = altezza - 70;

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

bool vocale(char c) {
    return std::string_view("aeiou").find(c) != std::string_view::npos;
}

// The program's plain text writes "piu'" where Italian has "più"; the picture is UTF-8, so it
// has the accents: a vowel, an apostrophe and no letter after it.
std::string conAccenti(const std::string& testo) {
    static constexpr std::array<std::string_view, 5> accentate{"à", "è", "ì", "ò", "ù"};
    std::string uscita;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        const bool fineParola =
            i + 2 >= testo.size() || !std::isalpha(static_cast<unsigned char>(testo[i + 2]));
        if (vocale(testo[i]) && i + 1 < testo.size() && testo[i + 1] == '\'' && fineParola) {
            uscita += accentate[std::string_view("aeiou").find(testo[i])];
            ++i;
        } else {
            uscita += testo[i];
        }
    }
    return uscita;
}

std::string n(double valore) {
    return ScriviSignificative(valore, 6);
}

// How wide a text is drawn, on the safe side: DejaVu Sans averages well under 0.64 of the
// font size a character (0.72 in bold), its widest signs (<, =, %) under 1.
double larghezzaTesto(const std::string& testo, double corpo, bool grassetto) {
    const auto caratteri = std::count_if(testo.begin(), testo.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    return static_cast<double>(caratteri) * corpo * (grassetto ? 0.72 : 0.64);
}

// A text made to fit `spazio`: its font made smaller, down to `corpoMinimo`, and then broken
// between words (a "%" staying with its number).
struct TestoAdattato {
    double corpo = 0;
    std::vector<std::string> righe;
};

TestoAdattato adatta(const std::string& testo, double corpo, double corpoMinimo, bool grassetto,
                     double spazio) {
    for (double c = corpo; c >= corpoMinimo; c -= 1) {
        if (larghezzaTesto(testo, c, grassetto) <= spazio) {
            return {c, {testo}};
        }
    }
    std::vector<std::string> parole;
    std::istringstream flusso(testo);
    for (std::string parola; flusso >> parola;) {
        if (parola == "%" && !parole.empty()) {
            parole.back() += " %";
        } else {
            parole.push_back(parola);
        }
    }
    TestoAdattato adattato{corpoMinimo, {}};
    for (const auto& parola : parole) {
        if (!adattato.righe.empty() && larghezzaTesto(adattato.righe.back() + " " + parola,
                                                      corpoMinimo, grassetto) <= spazio) {
            adattato.righe.back() += " " + parola;
        } else {
            adattato.righe.push_back(parola);
        }
    }
    return adattato;
}

// A step of 1, 2 or 5 times a power of ten, at least `minimo`.
double passoTondo(double minimo) {
    const double potenza = std::pow(10.0, std::floor(std::log10(minimo)));
    for (const double fattore : {1.0, 2.0, 5.0}) {
        if (fattore * potenza >= minimo * (1 - 1e-12)) {
            return fattore * potenza;
        }
    }
    return 10.0 * potenza;
}

void testo(std::ostringstream& svg, double x, double y, const std::string& contenuto, double corpo,
           const std::string& attributi) {
    svg << "<text x='" << n(x) << "' y='" << n(y) << "' font-size='" << n(corpo) << "' "
        << attributi << ">" << xml(contenuto) << "</text>\n";
}

// Lines of a fitted text centred at x, the first one's baseline at y; the y below them.
double righeCentrate(std::ostringstream& svg, double y, const TestoAdattato& t,
                     const std::string& attributi) {
    for (const auto& riga : t.righe) {
        testo(svg, larghezza / 2, y, riga, t.corpo, "text-anchor='middle' " + attributi);
        y += t.corpo * 1.25;
    }
    return y;
}

// A value of k on the axis in at most about four significant digits: whole up to seven
// digits, above them as 9.999e+08 with as many digits as the step between ticks needs.
std::string etichettaK(double k, double passo) {
    if (k < 1e7) {
        return ScriviSignificative(k, 7);
    }
    const int cifre =
        static_cast<int>(std::floor(std::log10(k)) - std::floor(std::log10(passo))) + 1;
    return ScriviSignificative(k, std::max(cifre, 1));
}

// The legend, in one row under the titles or, when that is too wide, in two.
double legenda(std::ostringstream& svg, double y, const std::string& evento) {
    const std::array<std::string, 2> nomi{"evento: " + evento, "altri valori"};
    const std::array<const char*, 2> colori{rossoDisegno, grigioBarre};
    constexpr double corpo = 13;
    constexpr double quadrato = 14;
    constexpr double dopoQuadrato = 6;
    constexpr double fraVoci = 24;
    const double voce0 = quadrato + dopoQuadrato + larghezzaTesto(nomi[0], corpo, false);
    const double voce1 = quadrato + dopoQuadrato + larghezzaTesto(nomi[1], corpo, false);
    const bool inRiga = voce0 + fraVoci + voce1 <= larghezza - 2 * margine;
    const auto disegna = [&](double x, double riga, std::size_t i) {
        svg << "<rect x='" << n(x) << "' y='" << n(riga - 11) << "' width='" << quadrato
            << "' height='" << quadrato << "' fill='" << colori[i] << "'/>\n";
        testo(svg, x + quadrato + dopoQuadrato, riga, nomi[i], corpo, "fill='#000000'");
    };
    if (inRiga) {
        const double x = (larghezza - voce0 - fraVoci - voce1) / 2;
        disegna(x, y, 0);
        disegna(x + voce0 + fraVoci, y, 1);
        return y + 20;
    }
    const double x = std::max(margine, (larghezza - std::max(voce0, voce1)) / 2);
    disegna(x, y, 0);
    disegna(x, y + 20, 1);
    return y + 40;
}

} // namespace

std::string GraficoSvg(const std::vector<Barra>& barre, const DidascaliaGrafico& didascalia) {
    std::ostringstream svg;
    const std::string titolo = conAccenti(didascalia.titolo);
    svg << "<?xml version='1.0' encoding='UTF-8'?>\n"
        << "<svg xmlns='http://www.w3.org/2000/svg' width='" << larghezza << "' height='" << altezza
        << "' viewBox='0 0 " << larghezza << " " << altezza
        << "' font-family='DejaVu Sans, Verdana, sans-serif'>\n"
        << "<title>" << xml(titolo)
        << "</title>\n"
        // Its own background, so that it reads the same on a white page and a dark viewer.
        << "<rect width='100%' height='100%' fill='#FFFFFF'/>\n";
    const double spazio = larghezza - 2 * margine;
    double cima = righeCentrate(svg, 30, adatta(titolo, 20, 14, true, spazio),
                                "font-weight='bold' fill='#000000'");
    cima = righeCentrate(svg, cima + 2,
                         adatta(conAccenti(didascalia.sottotitolo), 14, 11, false, spazio),
                         "fill='#333333'");
    if (!didascalia.evento.empty()) {
        cima = legenda(svg, cima + 6, didascalia.evento);
    }
    const double alto = cima + 14;

    double massimo = 0.0;
    for (const auto& barra : barre) {
        massimo = std::max(massimo, barra.probabilita);
    }
    const double passoY = passoTondo((massimo > 0.0 ? massimo : 1.0) / 5);
    const double cimaY = std::ceil(massimo / passoY * (1 - 1e-12)) * passoY;
    std::vector<std::pair<double, std::string>> taccheY;
    double sinistra = 90;
    for (double valore = 0.0; valore <= cimaY * (1 + 1e-9); valore += passoY) {
        taccheY.emplace_back(valore, ScriviSignificative(valore * 100.0, 4) + " %");
        sinistra = std::max(sinistra, 44 + larghezzaTesto(taccheY.back().second, 12, false));
    }
    const auto y = [&](double p) { return basso - (basso - alto) * p / cimaY; };
    for (const auto& [valore, nome] : taccheY) {
        svg << "<line x1='" << n(sinistra) << "' x2='" << destra << "' y1='" << n(y(valore))
            << "' y2='" << n(y(valore)) << "' stroke='#DDDDDD'/>\n";
        testo(svg, sinistra - 8, y(valore) + 4, nome, 12, "text-anchor='end' fill='#000000'");
    }

    const std::int64_t primo = barre.empty() ? 0 : barre.front().da;
    const std::int64_t ultimo = barre.empty() ? 0 : barre.back().a;
    const auto valori = static_cast<double>(ultimo - primo + 1);
    const auto x = [&](double k) {
        return sinistra + (destra - sinistra) * (k - static_cast<double>(primo)) / valori;
    };
    const double intervallo = barre.size() > 60 ? 0.0 : 0.15;
    for (const auto& barra : barre) {
        const double x0 = x(static_cast<double>(barra.da));
        const double w = x(static_cast<double>(barra.a) + 1) - x0;
        const double xb = x0 + w * intervallo / 2;
        const double wb = w * (1 - intervallo);
        const double resto = barra.probabilita - barra.probabilitaEvento;
        svg << "<rect class='barra' x='" << n(xb) << "' y='" << n(y(barra.probabilita))
            << "' width='" << n(wb) << "' height='" << n(basso - y(resto)) << "' fill='"
            << grigioBarre << "'/>\n";
        // The grey part sits on the red one: the red is drawn from the axis up.
        if (barra.probabilitaEvento > 0.0) {
            svg << "<rect class='barra' x='" << n(xb) << "' y='" << n(y(barra.probabilitaEvento))
                << "' width='" << n(wb) << "' height='" << n(basso - y(barra.probabilitaEvento))
                << "' fill='" << rossoDisegno << "'/>\n";
        }
    }

    // Ticks far enough apart for their labels, which have at most about four digits.
    const double pixelPerValore = (destra - sinistra) / valori;
    double passoX = std::max(1.0, std::round(passoTondo(valori / 10)));
    if (static_cast<double>(ultimo) >= 1e7) {
        passoX = std::max(passoX, std::pow(10.0, std::floor(std::log10(ultimo)) - 4));
    }
    const auto primaTacca = [&] { return std::ceil(static_cast<double>(primo) / passoX) * passoX; };
    while (larghezzaTesto(etichettaK(static_cast<double>(ultimo), passoX), 12, false) + 16 >
           passoX * pixelPerValore) {
        passoX = passoTondo(passoX * 1.5);
    }
    const bool unoAUno = barre.size() == static_cast<std::size_t>(valori);
    for (double k = primaTacca(); k <= static_cast<double>(ultimo); k += passoX) {
        const double centro = unoAUno ? x(k + 0.5) : x(k);
        svg << "<line x1='" << n(centro) << "' x2='" << n(centro) << "' y1='" << basso << "' y2='"
            << basso + 5 << "' stroke='#000000'/>\n";
        const std::string nome = etichettaK(k, passoX);
        // A label that would stick out of the picture is left to its tick alone.
        const double meta = larghezzaTesto(nome, 12, false) / 2;
        if (centro - meta >= 2 && centro + meta <= larghezza - 2) {
            testo(svg, centro, basso + 20, nome, 12, "text-anchor='middle' fill='#000000'");
        }
    }
    svg << "<line x1='" << n(sinistra) << "' x2='" << destra << "' y1='" << basso << "' y2='"
        << basso << "' stroke='#000000'/>\n"
        << "<line x1='" << n(sinistra) << "' x2='" << n(sinistra) << "' y1='" << n(alto) << "' y2='"
        << basso << "' stroke='#000000'/>\n";
    const bool raggruppate = !barre.empty() && barre.front().a > barre.front().da;
    const std::string titoloX =
        raggruppate ? "Numero di arrivi nell'intervallo, k (ogni barra: " +
                          std::to_string(barre.front().a - barre.front().da + 1) + " valori)"
                    : "Numero di arrivi nell'intervallo, k";
    righeCentrate(svg, altezza - 22, adatta(titoloX, 14, 10, false, spazio), "fill='#000000'");
    svg << "<text transform='translate(22 " << n((alto + basso) / 2)
        << ") rotate(-90)' text-anchor='middle' font-size='14' fill='#000000'>"
        << (raggruppate ? "Probabilità della barra" : "Probabilità P(N = k)") << "</text>\n";
    svg << "</svg>\n";
    return svg.str();
}

} // namespace vantrelo
