#include "uscita/grafici/GraficoTerminale.h"

#include "uscita/ScritturaPienaPrecisione.h"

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
constexpr std::string_view pieno = "\u2588";
constexpr std::array<std::string_view, 8> ottavi{"",       "\u258F", "\u258E", "\u258D",
                                                 "\u258C", "\u258B", "\u258A", "\u2589"};
constexpr std::string_view ombra = "\u2591";
// Below this many columns for the bars, a grouped row is named by its first value only.
constexpr std::size_t barraMinima = 8;

// Characters of a UTF-8 text, each one column wide here (letters, the blocks).
std::size_t colonneDi(std::string_view testo) {
    return static_cast<std::size_t>(std::count_if(testo.begin(), testo.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The bytes of the first `colonne` characters of a UTF-8 text: a cut there splits none.
std::size_t byteDi(std::string_view testo, std::size_t colonne) {
    std::size_t fine = 0;
    for (std::size_t contate = 0; fine < testo.size(); ++fine) {
        if ((static_cast<unsigned char>(testo[fine]) & 0xC0) != 0x80 && contate++ == colonne) {
            break;
        }
    }
    return fine;
}

// A relation's sign ("<", "=", "<=") reads as the start of what follows it, not as the end
// of a line.
bool eSegno(const std::string& parola) {
    return parola.find_first_not_of("<>=") == std::string::npos;
}

// The text's words, with a sign joined to the word after it and a "%" to the number before.
std::vector<std::string> paroleUnite(const std::string& testo) {
    std::vector<std::string> parole;
    std::string segni;
    std::istringstream flusso(testo);
    for (std::string parola; flusso >> parola;) {
        if (eSegno(parola)) {
            segni += parola + " ";
        } else if (parola == "%" && segni.empty() && !parole.empty()) {
            parole.back() += " %";
        } else {
            parole.push_back(segni + parola);
            segni.clear();
        }
    }
    if (!segni.empty()) {
        segni.pop_back();
        parole.push_back(segni);
    }
    return parole;
}

// The text in lines of at most `colonne` characters, broken between words; a word longer
// than a line is broken inside, between characters.
std::vector<std::string> aCapo(const std::string& testo, std::size_t colonne) {
    std::vector<std::string> righe;
    std::string riga;
    for (std::string& parola : paroleUnite(testo)) {
        if (!riga.empty() && colonneDi(riga) + 1 + colonneDi(parola) <= colonne) {
            riga += " " + parola;
            continue;
        }
        if (!riga.empty()) {
            righe.push_back(riga);
        }
        while (colonneDi(parola) > colonne) {
            const std::size_t taglio = byteDi(parola, colonne);
            righe.push_back(parola.substr(0, taglio));
            parola.erase(0, taglio);
        }
        riga = parola;
    }
    if (!riga.empty() || righe.empty()) {
        righe.push_back(riga);
    }
    return righe;
}

void aggiungi(std::vector<std::string>& righe, const std::vector<std::string>& altre) {
    righe.insert(righe.end(), altre.begin(), altre.end());
}

// Four significant digits are enough to read a bar's height; below the smallest normal
// double the digits would not be its own, and a 0 known exactly is 0.
std::string percentoBreve(double probabilita, bool esatta) {
    if (esatta && probabilita == 0.0) {
        return "0 %";
    }
    if (probabilita < DBL_MIN) {
        return "< " + ScriviSignificative(DBL_MIN * 100.0, 4) + " %";
    }
    return ScriviSignificative(probabilita * 100.0, 4) + " %";
}

std::string ripeti(std::string_view pezzo, std::size_t volte) {
    std::string testo;
    for (std::size_t i = 0; i < volte; ++i) {
        testo += pezzo;
    }
    return testo;
}

std::string etichetta(const Barra& barra, bool soloPrimo) {
    return barra.da == barra.a || soloPrimo
               ? std::to_string(barra.da)
               : std::to_string(barra.da) + "-" + std::to_string(barra.a);
}

std::size_t larghezzaEtichette(const std::vector<Barra>& barre, bool soloPrimo) {
    std::size_t larghezza = 1;
    for (const auto& barra : barre) {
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
    return soloPrimo ? "P(k <= N <= k + " + std::to_string(valori - 1) + "), k = arrivi" + quanti
                     : "P(a <= N <= b), a-b = arrivi" + quanti;
}

} // namespace

std::vector<std::string> GraficoTerminale(const std::vector<Barra>& barre,
                                          const DidascaliaGrafico& didascalia,
                                          std::size_t colonne) {
    colonne = std::clamp(colonne, colonneMinimeGrafico, colonneMassimeGrafico);
    std::size_t larghezzaValore = 1;
    double massimo = 0.0;
    std::vector<std::string> valori;
    for (const auto& barra : barre) {
        valori.push_back(percentoBreve(barra.probabilita, barra.probabilitaEsatta));
        larghezzaValore = std::max(larghezzaValore, colonneDi(valori.back()));
        massimo = std::max(massimo, barra.probabilita);
    }
    // label, " |", bar, " ", value: the bar gets what is left.
    const auto spazioBarra = [&](std::size_t larghezzaEtichetta) {
        const std::size_t fissi = larghezzaEtichetta + larghezzaValore + 3;
        return colonne > fissi ? colonne - fissi : 0;
    };
    const bool soloPrimo = spazioBarra(larghezzaEtichette(barre, false)) < barraMinima;
    const std::size_t larghezzaEtichetta = larghezzaEtichette(barre, soloPrimo);
    const std::size_t barra = spazioBarra(larghezzaEtichetta);

    std::vector<std::string> righe;
    aggiungi(righe, aCapo(didascalia.titolo, colonne));
    aggiungi(righe, aCapo(didascalia.sottotitolo, colonne));
    if (!didascalia.evento.empty()) {
        const std::string evento = std::string(pieno) + " evento: " + didascalia.evento;
        const std::string altri = std::string(ombra) + " altri valori";
        if (colonneDi(evento) + 3 + colonneDi(altri) <= colonne) {
            righe.push_back(evento + "   " + altri);
        } else {
            aggiungi(righe, aCapo(evento, colonne));
            righe.push_back(altri);
        }
    }
    const std::string rientro(std::min(larghezzaEtichetta + 2, colonne / 3), ' ');
    for (const auto& riga : aCapo(intestazione(barre, soloPrimo), colonne - rientro.size())) {
        righe.push_back(rientro + riga);
    }
    const double scala = massimo > 0.0 ? static_cast<double>(barra) / massimo : 0.0;
    for (std::size_t i = 0; i < barre.size(); ++i) {
        const Barra& b = barre[i];
        const auto ottaviEvento =
            static_cast<std::size_t>(std::lround(b.probabilitaEvento * scala * 8));
        const auto totali = static_cast<std::size_t>(std::lround(b.probabilita * scala));
        const std::size_t interiEvento = ottaviEvento / 8;
        const std::size_t usate = interiEvento + (ottaviEvento % 8 ? 1 : 0);
        const std::string nome = etichetta(b, soloPrimo);
        righe.push_back(std::string(larghezzaEtichetta - nome.size(), ' ') + nome + " |" +
                        ripeti(pieno, interiEvento) + std::string(ottavi[ottaviEvento % 8]) +
                        ripeti(ombra, totali > usate ? totali - usate : 0) + " " + valori[i]);
    }
    return righe;
}

} // namespace vantrelo
