/*
 * Reads numbers back from their written text and accepts one strict spelling of each, giving
 * nullopt for anything else. Both readers take the sign, the whole digits and the decimals off the
 * front in turn, then judge what remains. The first returns the parts of a real, the second an
 * integer count.
 */
#include "FormeScritte.h"

#include <charconv>

namespace vantrelo::fuzz {

namespace {

std::string_view cifreIniziali(std::string_view testo) {
    std::size_t fine = 0;
    while (fine < testo.size() && testo[fine] >= '0' && testo[fine] <= '9') {
        ++fine;
    }
    return testo.substr(0, fine);
}

} // namespace

std::optional<FormaReale> LeggiFormaReale(std::string_view testo, std::string_view separatore) {
    FormaReale forma;
    auto resto = testo;
    if (resto.starts_with('-')) {
        forma.negativo = true;
        resto.remove_prefix(1);
    }
    const auto intere = cifreIniziali(resto);
    resto.remove_prefix(intere.size());
    const bool conSeparatore = resto.starts_with(separatore);
    if (conSeparatore) {
        resto.remove_prefix(separatore.size());
    }
    const auto decimali = cifreIniziali(resto);
    resto.remove_prefix(decimali.size());
    // No leading zero is accepted, even alone: with a comma as separator, ",500" passes and
    // "0,500" does not.
    if (intere.starts_with('0')) {
        return std::nullopt;
    }
    if (resto.empty()) {
        if (!conSeparatore || decimali.size() != 3) {
            return std::nullopt;
        }
    } else {
        forma.generale = true;
        // One digit from 1 to 9, then either no separator or one followed by decimals: "1E20" and
        // "1,5E20" pass, "1,E20" and "1,50E20" do not.
        if (!resto.starts_with('E') || intere.size() != 1 || conSeparatore == decimali.empty() ||
            decimali.ends_with('0') || decimali.size() > 14) {
            return std::nullopt;
        }
        const auto esponente = resto.substr(1);
        if (esponente.empty() || esponente.starts_with('0') || esponente.size() > 3 ||
            cifreIniziali(esponente).size() != esponente.size()) {
            return std::nullopt;
        }
        std::from_chars(esponente.data(), esponente.data() + esponente.size(), forma.esponente);
    }
    // An empty run of digits also gives npos, so ",000" counts as all zeros.
    forma.tuttiZeri = intere.find_first_not_of('0') == std::string_view::npos &&
                      decimali.find_first_not_of('0') == std::string_view::npos;
    forma.conPunto = std::string(testo);
    if (conSeparatore) {
        forma.conPunto.replace(forma.conPunto.find(separatore), separatore.size(), ".");
    }
    return forma;
}

// The count is in ten-thousandths: "12,5" gives 125000.
std::optional<std::int64_t> RileggiPercentuale(std::string_view testo,
                                               std::string_view separatore) {
    auto resto = testo;
    const bool negativo = resto.starts_with('-');
    if (negativo) {
        resto.remove_prefix(1);
    }
    const auto intere = cifreIniziali(resto);
    resto.remove_prefix(intere.size());
    if (intere.empty() || intere.size() > 15 || (intere.size() > 1 && intere[0] == '0')) {
        return std::nullopt;
    }
    std::string_view decimali;
    if (!resto.empty()) {
        if (!resto.starts_with(separatore)) {
            return std::nullopt;
        }
        resto.remove_prefix(separatore.size());
        decimali = cifreIniziali(resto);
        resto.remove_prefix(decimali.size());
        if (decimali.empty() || decimali.size() > 4 || decimali.ends_with('0') || !resto.empty()) {
            return std::nullopt;
        }
    }
    // Fifteen whole digits and four decimals can reach 10^19 - 1, beyond int64_t, so the range is
    // checked only after the sign is applied.
    __int128 conteggio = 0;
    for (const char c : intere) {
        conteggio = conteggio * 10 + (c - '0');
    }
    // Missing decimals count as zeros, which keeps the scale fixed.
    for (std::size_t i = 0; i < 4; ++i) {
        conteggio = conteggio * 10 + (i < decimali.size() ? decimali[i] - '0' : 0);
    }
    if (negativo) {
        conteggio = -conteggio;
    }
    // Zero has one spelling, so "-0" is refused.
    if ((negativo && conteggio == 0) || conteggio < INT64_MIN || conteggio > INT64_MAX) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(conteggio);
}

} // namespace vantrelo::fuzz
