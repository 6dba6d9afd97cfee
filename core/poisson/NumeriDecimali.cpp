/*
 * Reads doubles from text at full precision and writes them back, independently of the locale.
 * Reading has two stages: a grammar check that must consume the whole text, then std::from_chars,
 * with each refusal raised as ErroreConversione quoting the name and the text. Writing goes
 * through std::to_chars into a local buffer, and the probability writers show a value below the
 * smallest normal double as a bound, not as digits.
 */
#include "poisson/NumeriDecimali.h"

#include "comune/Errori.h"
#include "poisson/DistribuzionePoisson.h"

#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <system_error>

namespace vantrelo {
namespace {

bool cifra(char c) {
    return c >= '0' && c <= '9';
}

// from_chars also takes "inf", "nan" and hexadecimal forms; only the calculator's form is
// let through. Returns the length of the valid prefix.
std::size_t formaCalcolatrice(std::string_view testo) {
    std::size_t i = 0;
    const auto cifre = [&] {
        const std::size_t inizio = i;
        while (i < testo.size() && cifra(testo[i])) {
            ++i;
        }
        return i - inizio;
    };
    if (i < testo.size() && (testo[i] == '+' || testo[i] == '-')) {
        ++i;
    }
    std::size_t mantissa = cifre();
    if (i < testo.size() && testo[i] == '.') {
        ++i;
        mantissa += cifre();
    }
    // One count covers both sides of the point: "5." and ".5" pass, "." and "-" do not.
    if (mantissa == 0) {
        return 0;
    }
    if (i < testo.size() && (testo[i] == 'e' || testo[i] == 'E')) {
        ++i;
        if (i < testo.size() && (testo[i] == '+' || testo[i] == '-')) {
            ++i;
        }
        // An exponent mark without digits refuses the whole text: "1e" gives 0, not the prefix
        // length 1.
        if (cifre() == 0) {
            return 0;
        }
    }
    return i;
}

} // namespace

double LeggiPienaPrecisione(std::string_view testo, std::string_view nome) {
    const std::string citato = std::string(nome) + ": '" + std::string(testo) + "'";
    // Empty text needs its own test, as its prefix length 0 equals its size. The form is checked
    // before a leading '+' is dropped, or "+-5" would pass as "-5".
    if (testo.empty() || formaCalcolatrice(testo) != testo.size()) {
        throw ErroreConversione(citato +
                                " non e' un numero (si scrive con il punto, per esempio 0.5 "
                                "o 1e-6)");
    }
    // from_chars takes no '+'.
    const std::string_view cifre = testo.front() == '+' ? testo.substr(1) : testo;
    double valore = 0.0;
    const auto [fine, errore] = std::from_chars(cifre.data(), cifre.data() + cifre.size(), valore);
    if (errore == std::errc::result_out_of_range) {
        throw ErroreConversione(citato + " e' fuori dall'intervallo dei numeri rappresentabili");
    }
    if (errore != std::errc{} || fine != cifre.data() + cifre.size()) {
        throw ErroreConversione(citato + " non e' un numero");
    }
    return valore;
}

std::string ScriviSignificative(double valore, int cifre) {
    std::array<char, 64> testo{};
    const auto [fine, errore] = std::to_chars(testo.data(), testo.data() + testo.size(), valore,
                                              std::chars_format::general, cifre);
    return errore == std::errc{} ? std::string(testo.data(), fine) : std::string("?");
}

std::string ScriviEsatto(double valore) {
    std::array<char, 32> testo{};
    // Without a precision, to_chars writes the shortest text that reads back as the same double;
    // that is at most 24 characters, so 32 suffice.
    const auto [fine, errore] = std::to_chars(testo.data(), testo.data() + testo.size(), valore);
    return errore == std::errc{} ? std::string(testo.data(), fine) : std::string("?");
}

std::string ScriviProbabilita(double probabilita) {
    // Written once: a table far from the mean has thousands of such cells.
    static const std::string sottoMinimo = "< " + ScriviSignificative(DBL_MIN, 17);
    return SottoMinimoNormale(probabilita) ? sottoMinimo : ScriviSignificative(probabilita);
}

std::string UgualeProbabilita(double probabilita) {
    // The bound already starts with "< ", so the equals sign goes only before an actual value.
    return SottoMinimoNormale(probabilita) ? ScriviProbabilita(probabilita)
                                           : "= " + ScriviProbabilita(probabilita);
}

std::string ScriviProbabilitaPercento(double probabilita) {
    // The test is on the unscaled probability: times 100, a subnormal could look normal although
    // its digits are already lost. The bound is scaled to match.
    return SottoMinimoNormale(probabilita) ? "< " + ScriviSignificative(DBL_MIN * 100.0, 17)
                                           : ScriviSignificative(probabilita * 100.0);
}

} // namespace vantrelo
