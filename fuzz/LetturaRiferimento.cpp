#include "LetturaRiferimento.h"

#include <string>

namespace vantrelo::fuzz {

namespace {

// 2^63 - 1: the largest count of ten-thousandths, and the largest magnitude that m can hold.
constexpr std::string_view limiteConteggio = "9223372036854775807";
// The first 18 digits of that limit: the magnitude at which the gathering starts to step over.
constexpr std::string_view soglia = "922337203685477580";

bool cifra(char c) {
    return c >= '0' && c <= '9';
}

bool cifraEsadecimale(char c) {
    return cifra(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

std::string_view serie(std::string_view testo, std::size_t& pos, bool (*ammessa)(char)) {
    const std::size_t inizio = pos;
    while (pos < testo.size() && ammessa(testo[pos])) {
        ++pos;
    }
    return testo.substr(inizio, pos - inizio);
}

void saltaSpazi(std::string_view testo, std::size_t& pos) {
    while (pos < testo.size() && testo[pos] == ' ') {
        ++pos;
    }
}

std::string_view senzaZeriIniziali(std::string_view cifre) {
    const auto primo = cifre.find_first_not_of('0');
    return primo == std::string_view::npos ? std::string_view{} : cifre.substr(primo);
}

// Both without leading zeros.
bool maggiore(std::string_view a, std::string_view b) {
    return a.size() != b.size() ? a.size() > b.size() : a > b;
}

// At most 19 digits, so it fits.
std::uint64_t comeNumero(std::string_view cifre, unsigned base = 10) {
    std::uint64_t valore = 0;
    for (const char c : cifre) {
        const unsigned d = cifra(c) ? unsigned(c - '0') : unsigned((c | 0x20) - 'a' + 10);
        valore = valore * base + d;
    }
    return valore;
}

LetturaAttesa accettato(std::uint64_t magnitudine, bool negativo) {
    const auto valore = static_cast<std::int64_t>(magnitudine);
    return {Giudizio::accettato, negativo ? -valore : valore};
}

// The digits' exact value times 10^(exponent - fraction digits), cut toward zero to a count of
// ten-thousandths and rejected above the limit. The exponent may have any number of digits.
LetturaAttesa valoreEsatto(std::string_view significative, std::size_t cifreFrazione,
                           std::string_view esponente, bool esponenteNegativo, bool negativo) {
    if (significative.empty()) {
        return {Giudizio::accettato, 0};
    }
    const auto esponenteSignificativo = senzaZeriIniziali(esponente);
    if (esponenteSignificativo.size() > 12) {
        // Far beyond the number of digits of any text: all of them cut away, or too many.
        return esponenteNegativo ? LetturaAttesa{Giudizio::accettato, 0} : LetturaAttesa{};
    }
    const auto x = static_cast<std::int64_t>(comeNumero(esponenteSignificativo));
    const std::int64_t scala =
        (esponenteNegativo ? -x : x) - static_cast<std::int64_t>(cifreFrazione) + 4;
    std::string conteggio;
    if (scala >= 0) {
        if (static_cast<std::int64_t>(significative.size()) + scala >
            static_cast<std::int64_t>(limiteConteggio.size())) {
            return {};
        }
        conteggio = std::string(significative) + std::string(static_cast<std::size_t>(scala), '0');
    } else {
        const auto tolte = static_cast<std::uint64_t>(-scala);
        if (tolte >= significative.size()) {
            return {Giudizio::accettato, 0};
        }
        conteggio = significative.substr(0, significative.size() - tolte);
    }
    if (maggiore(conteggio, limiteConteggio)) {
        return {};
    }
    return accettato(comeNumero(conteggio), negativo);
}

} // namespace

LetturaAttesa LeggiRealeRiferimento(std::string_view testo, std::string_view separatore) {
    std::size_t pos = 0;
    saltaSpazi(testo, pos);
    if (pos == testo.size()) {
        return {};
    }
    bool negativo = false;
    if (testo[pos] == '+' || testo[pos] == '-') {
        negativo = testo[pos] == '-';
        if (++pos == testo.size()) {
            return {};
        }
    }
    const auto intere = serie(testo, pos, cifra);
    std::string_view frazione;
    if (!separatore.empty() && testo.substr(pos).starts_with(separatore)) {
        pos += separatore.size();
        frazione = serie(testo, pos, cifra);
    }
    std::string_view esponente;
    bool esponenteNegativo = false;
    if (pos < testo.size() && (testo[pos] == 'E' || testo[pos] == 'e')) {
        ++pos;
        if (pos < testo.size() && (testo[pos] == '+' || testo[pos] == '-')) {
            esponenteNegativo = testo[pos] == '-';
            ++pos;
        }
        esponente = serie(testo, pos, cifra);
    }
    saltaSpazi(testo, pos);
    if (pos != testo.size()) {
        return {};
    }

    const std::string cifre = std::string(intere) + std::string(frazione);
    const auto significative = senzaZeriIniziali(cifre);
    const auto esatto =
        valoreEsatto(significative, frazione.size(), esponente, esponenteNegativo, negativo);
    const bool interiOltre = maggiore(senzaZeriIniziali(intere), limiteConteggio);
    if (esponente.size() >= 10 ||
        (interiOltre && esponenteNegativo && !senzaZeriIniziali(esponente).empty())) {
        return {.giudizio = Giudizio::libero,
                .valore = esatto.valore,
                .esattoAccettato = esatto.giudizio == Giudizio::accettato};
    }

    // The gathering keeps the first 18 significant digits, a 19th only while the magnitude stays
    // within 2^63 - 1, and loses every fraction digit it steps over. That changes the outcome in
    // one case only: the 18 digits kept are 922337203685477580, the 19th (8 or 9) is a fraction
    // digit, and one scaling step is left. The rule then accepts 9223372036854775800 although the
    // exact value lies above the limit; everywhere else cutting the lost digits agrees with
    // cutting the exact value.
    if (!interiOltre && significative.size() > soglia.size() && significative.starts_with(soglia) &&
        significative[soglia.size()] >= '8') {
        const std::size_t indice = cifre.size() - significative.size() + soglia.size();
        const auto x =
            static_cast<std::int64_t>(comeNumero(esponente)) * (esponenteNegativo ? -1 : 1);
        if (indice >= intere.size()) {
            const auto entrate = static_cast<std::int64_t>(indice - intere.size());
            if (x - entrate + 4 == 1) {
                return accettato(9'223'372'036'854'775'800ULL, negativo);
            }
        }
    }
    return esatto;
}

LetturaAttesa LeggiInteroRiferimento(std::string_view testo) {
    std::size_t pos = 0;
    saltaSpazi(testo, pos);
    bool negativo = false;
    if (pos < testo.size() && (testo[pos] == '+' || testo[pos] == '-')) {
        negativo = testo[pos] == '-';
        ++pos;
    }
    const auto resto = testo.substr(pos);
    bool esadecimale = true;
    if (resto.starts_with("0x") || resto.starts_with("0X")) {
        pos += 2;
    } else if (resto.starts_with('$') || resto.starts_with('x') || resto.starts_with('X')) {
        pos += 1;
    } else {
        esadecimale = false;
    }
    const auto cifre = serie(testo, pos, esadecimale ? cifraEsadecimale : cifra);
    if (cifre.empty() || pos != testo.size()) {
        return {};
    }
    const auto significative = senzaZeriIniziali(cifre);
    if (esadecimale) {
        // Eight significant hexadecimal digits fill the 32 bits; a ninth is never taken.
        if (significative.size() > 8) {
            return {};
        }
        auto bit = static_cast<std::uint32_t>(comeNumero(significative, 16));
        if (negativo) {
            bit = 0U - bit;
        }
        return {Giudizio::accettato, static_cast<std::int32_t>(bit)};
    }
    if (significative.size() > 10) {
        return {};
    }
    const auto magnitudine = static_cast<std::int64_t>(comeNumero(significative));
    const std::int64_t valore = negativo ? -magnitudine : magnitudine;
    if (valore < -2'147'483'648LL || valore > 2'147'483'647LL) {
        return {};
    }
    return {Giudizio::accettato, valore};
}

} // namespace vantrelo::fuzz
