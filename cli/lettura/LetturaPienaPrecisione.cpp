/*
 * Converts decimal text to a double with std::from_chars, after a stricter check of its form.
 * formaCalcolatrice measures how much of the text is a plain decimal number, and the readers
 * refuse a text that it does not cover whole. A percentage has its exponent rewritten as text and
 * then goes through the plain reader, so rounding happens once, where dividing by 100 would round
 * a second time. Errors are ErroreConversione, quoting the name and the text.
 */
#include "lettura/LetturaPienaPrecisione.h"

#include "comune/Errori.h"

#include <algorithm>
#include <charconv>
#include <string>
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
    // Moves the shared index i past a run of digits and returns the length of that run, which may
    // be zero.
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
    // Digits on either side of the point are enough: "5." and ".5" pass, while "." and "+" have
    // none.
    if (mantissa == 0) {
        return 0;
    }
    if (i < testo.size() && (testo[i] == 'e' || testo[i] == 'E')) {
        ++i;
        if (i < testo.size() && (testo[i] == '+' || testo[i] == '-')) {
            ++i;
        }
        // An exponent mark without digits voids the whole text, rather than leaving "1" as the
        // valid prefix of "1e".
        if (cifre() == 0) {
            return 0;
        }
    }
    return i;
}

// The text of `numero` (already of the calculator's form) with its exponent lowered by two.
std::string centesimi(std::string_view numero) {
    const auto e = numero.find_first_of("eE");
    if (e == std::string_view::npos) {
        return std::string(numero) + "e-2";
    }
    std::string_view esponente = numero.substr(e + 1);
    const bool negativo = !esponente.empty() && esponente.front() == '-';
    if (!esponente.empty() && (esponente.front() == '-' || esponente.front() == '+')) {
        esponente.remove_prefix(1);
    }
    // Beyond this the value is out of range anyway, and from_chars says so.
    constexpr long long tetto = 100000;
    long long valore = 0;
    for (const char c : esponente) {
        // The cap is applied at each digit, so valore * 10 cannot overflow however long the
        // exponent is.
        valore = std::min(tetto, valore * 10 + (c - '0'));
    }
    // "5e-1" becomes "5e-3" and "2e3" becomes "2e1".
    return std::string(numero.substr(0, e)) + "e" +
           std::to_string((negativo ? -valore : valore) - 2);
}

} // namespace

double LeggiPienaPrecisioneOPercento(std::string_view testo, std::string_view nome) {
    if (testo.empty() || testo.back() != '%') {
        return LeggiPienaPrecisione(testo, nome);
    }
    const std::string_view numero = testo.substr(0, testo.size() - 1);
    // The empty test is needed on its own: for an empty text formaCalcolatrice returns 0, which
    // equals its size, and a bare "%" would pass.
    if (numero.empty() || formaCalcolatrice(numero) != numero.size()) {
        throw ErroreConversione(std::string(nome) + ": '" + std::string(testo) +
                                "' non e' una percentuale (si scrive con il punto, per esempio "
                                "1% o 0.5%)");
    }
    const std::string valore = centesimi(numero);
    try {
        return LeggiPienaPrecisione(valore, nome);
    } catch (const ErroreConversione&) {
        // The form has been checked already, so what fails here is the range. The message is built
        // anew to quote "1e400%" as typed instead of the rewritten "1e398".
        throw ErroreConversione(std::string(nome) + ": '" + std::string(testo) +
                                "' e' fuori dall'intervallo dei numeri rappresentabili");
    }
}

double LeggiPienaPrecisione(std::string_view testo, std::string_view nome) {
    const std::string citato = std::string(nome) + ": '" + std::string(testo) + "'";
    if (testo.empty() || formaCalcolatrice(testo) != testo.size()) {
        throw ErroreConversione(citato +
                                " non e' un numero (si scrive con il punto, per esempio 0.5 "
                                "o 1e-6)");
    }
    // from_chars takes no '+'.
    const std::string_view cifre = testo.front() == '+' ? testo.substr(1) : testo;
    double valore = 0.0;
    // from_chars ignores the locale, so the point is the decimal mark whatever the system's
    // settings.
    const auto [fine, errore] = std::from_chars(cifre.data(), cifre.data() + cifre.size(), valore);
    if (errore == std::errc::result_out_of_range) {
        throw ErroreConversione(citato + " e' fuori dall'intervallo dei numeri rappresentabili");
    }
    if (errore != std::errc{} || fine != cifre.data() + cifre.size()) {
        throw ErroreConversione(citato + " non e' un numero");
    }
    return valore;
}

} // namespace vantrelo
