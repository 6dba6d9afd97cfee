/*
 * Turns doubles into text through std::to_chars, which ignores the locale. ScriviEsatto asks for
 * the shortest form that reads back the same; the other functions end in ScriviSignificative and
 * its fixed count of digits. Probabilities first pass guards that put a bound in place of digits
 * that would mislead.
 */
#include "uscita/ScritturaPienaPrecisione.h"

#include "comune/SottoMinimoNormale.h"

#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <system_error>

namespace vantrelo {

std::string ScriviSignificative(double valore, int cifre) {
    std::array<char, 64> testo{};
    const auto [fine, errore] = std::to_chars(testo.data(), testo.data() + testo.size(), valore,
                                              std::chars_format::general, cifre);
    // to_chars writes no terminating null, so the string is cut at the end pointer; a text too
    // long for the buffer gives "?".
    return errore == std::errc{} ? std::string(testo.data(), fine) : std::string("?");
}

std::string ScriviEsatto(double valore) {
    std::array<char, 32> testo{};
    const auto [fine, errore] = std::to_chars(testo.data(), testo.data() + testo.size(), valore);
    return errore == std::errc{} ? std::string(testo.data(), fine) : std::string("?");
}

namespace {

// Ten digits round a probability above 0.99999999995 to 1, which would read as exact: such a
// value is written as the bound it is known to pass, the largest ten digits below 1.
std::string senzaUnoArrotondato(double probabilita, std::string testo, const char* uno,
                                const char* sottoUno) {
    // With 0.99999999999 the ten digits come out as "1", so the bound is returned; a probability
    // of exactly 1 keeps its "1".
    return probabilita != 1.0 && testo == uno ? std::string(sottoUno) : testo;
}

} // namespace

std::string ScriviProbabilita(double probabilita, bool esatta) {
    // An exact zero is settled before the test for tiny values, which would give it a bound
    // instead.
    if (esatta && probabilita == 0.0) {
        return "0";
    }
    // Written once: a table far from the mean has thousands of such cells.
    static const std::string sottoMinimo = "< " + ScriviSignificative(DBL_MIN, 17);
    return SottoMinimoNormale(probabilita)
               ? sottoMinimo
               : senzaUnoArrotondato(probabilita, ScriviSignificative(probabilita), "1",
                                     "> 0.9999999999");
}

std::string UgualeProbabilita(double probabilita, bool esatta) {
    const std::string testo = ScriviProbabilita(probabilita, esatta);
    // ScriviProbabilita returns at least one character on each path, so front() has something to
    // read.
    return testo.front() == '<' || testo.front() == '>' ? testo : "= " + testo;
}

std::string ScriviProbabilitaPercento(double probabilita, bool esatta) {
    if (esatta && probabilita == 0.0) {
        return "0";
    }
    // The test is made on the fraction, before the multiplication by 100, so both forms switch to
    // a bound at the same probability.
    return SottoMinimoNormale(probabilita)
               ? "< " + ScriviSignificative(DBL_MIN * 100.0, 17)
               : senzaUnoArrotondato(probabilita, ScriviSignificative(probabilita * 100.0), "100",
                                     "> 99.99999999");
}

std::string ScriviValore(double valore) {
    return std::isinf(valore) ? "infinito" : ScriviSignificative(valore);
}

std::string ScriviSecondi(double secondi) {
    return ScriviValore(secondi) + " s";
}

} // namespace vantrelo
