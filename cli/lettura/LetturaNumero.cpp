/*
 * Turns the text of a number into a double, a whole count or a probability, and words the errors
 * for what cannot be read. LeggiNumero does the common part: it screens out empty texts, words for
 * non-finite values and typographic minus signs, then hands the digits to the full-precision
 * readers. LeggiNumeroArrivi and LeggiRischio call it and add their own range. Failures leave as
 * ErroreConversione, and no state is kept between calls.
 */
#include "lettura/LetturaNumero.h"

#include "comune/Errori.h"
#include "lettura/LetturaPienaPrecisione.h"
#include "uscita/ScritturaPienaPrecisione.h"

#include <cfloat>
#include <cmath>

namespace vantrelo {
namespace {

bool parolaNonFinita(std::string_view testo) {
    // One leading sign is dropped from the local view and ASCII letters are lowered, so "-INF" is
    // compared as "inf".
    if (!testo.empty() && (testo.front() == '+' || testo.front() == '-')) {
        testo.remove_prefix(1);
    }
    std::string minuscolo;
    for (const char c : testo) {
        minuscolo += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return minuscolo == "inf" || minuscolo == "infinity" || minuscolo == "infinito" ||
           minuscolo == "nan";
}

// Minus signs a word processor or a web page puts where the hyphen-minus belongs.
bool menoTipografico(std::string_view testo) {
    // The whole text is searched, so a typographic minus in an exponent is caught as well as a
    // leading one.
    return testo.find("\u2212") != std::string_view::npos ||
           testo.find("\u2013") != std::string_view::npos;
}

// An empty value is a missing one; the example is of the kind the value takes.
void rifiutaVuoto(std::string_view testo, std::string_view nome, std::string_view esempio) {
    if (testo.empty()) {
        throw ErroreConversione(std::string(nome) + ": manca il valore (e' vuoto); serve " +
                                std::string(esempio));
    }
}

} // namespace

// secondiNonNegativi in LetturaDurate looks for this exact text at the start of a message, and
// LeggiPienaPrecisione builds the same form by hand, so the two must change together.
std::string Citato(std::string_view nome, std::string_view testo) {
    return std::string(nome) + ": '" + std::string(testo) + "'";
}

double LeggiNumero(std::string_view testo, std::string_view nome, bool percento) {
    rifiutaVuoto(testo, nome, "un numero, per esempio 6 o 0.5");
    if (parolaNonFinita(testo)) {
        throw ErroreConversione(Citato(nome, testo) +
                                " non e' ammesso: serve un numero finito, scritto in cifre (per "
                                "esempio 6 o 1e3)");
    }
    if (menoTipografico(testo)) {
        throw ErroreConversione(Citato(nome, testo) +
                                " ha un segno meno tipografico (\u2212 o \u2013): si scrive con "
                                "il trattino -, e comunque un valore negativo non e' ammesso");
    }
    return percento ? LeggiPienaPrecisioneOPercento(testo, nome)
                    : LeggiPienaPrecisione(testo, nome);
}

std::int64_t LeggiNumeroArrivi(std::string_view testo, std::string_view nome,
                               std::int64_t massimo) {
    // Tested here before LeggiNumero does, so that the example shown is a whole number and not
    // 0.5.
    rifiutaVuoto(testo, nome,
                 "un numero intero da 0 a " + std::to_string(massimo) + ", per esempio 2 o 30");
    // Read as a double, so "3e1" is accepted as 30 while "2.5" fails the floor test. The range is
    // checked before the cast, since converting a double that does not fit std::int64_t is
    // undefined.
    const double valore = LeggiNumero(testo, nome);
    if (valore < 0.0 || valore != std::floor(valore) || valore > static_cast<double>(massimo)) {
        throw ErroreConversione(std::string(nome) + ": '" + std::string(testo) +
                                "' non e' ammesso: serve un numero intero da 0 a " +
                                std::to_string(massimo));
    }
    return static_cast<std::int64_t>(valore);
}

double LeggiRischio(std::string_view testo) {
    rifiutaVuoto(testo, "RISCHIO", "una probabilita' fra 0 e 1 esclusi, per esempio 0.01 o 1%");
    // "1%" comes back as 0.01; "100%" comes back as 1 and is refused below.
    const double valore = LeggiNumero(testo, "RISCHIO", true);
    // Below the normal doubles no tail can be told from its neighbours.
    if (!(valore >= DBL_MIN && valore < 1.0)) {
        throw ErroreConversione("RISCHIO: '" + std::string(testo) +
                                "' non e' ammesso: serve una probabilita' maggiore di 0 e "
                                "minore di 1 (per esempio 0.01 o 1%), almeno " +
                                ScriviSignificative(DBL_MIN, 17));
    }
    return valore;
}

} // namespace vantrelo
