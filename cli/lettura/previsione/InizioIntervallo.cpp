/*
 * Turns the text of an interval's start into a day number and the seconds since that day's
 * midnight. The shape and the values are judged apart: parti cuts the text into numbers, then
 * LeggiInizio checks their ranges and the calendar, so that a wrong form and an impossible hour
 * get different messages. The helpers share the view they read from: each one moves it past what
 * it has accepted, so the order of the calls is the order of the form.
 */
#include "lettura/previsione/InizioIntervallo.h"

#include "comune/Errori.h"
#include "lettura/LetturaNumero.h"

#include <chrono>
#include <optional>
#include <string>

namespace vantrelo {
namespace {

constexpr std::string_view forme =
    ": si scrive HH:MM (08:30), AAAA-MM-GG HH:MM (2027-03-01 08:30) o GG/MM/AAAA HH:MM "
    "(01/03/2027 08:30), anche con i secondi";

// Reads `minime` to `massime` digits at `testo`'s start and moves past them.
std::optional<int> cifre(std::string_view& testo, std::size_t minime, std::size_t massime) {
    // Stops at `massime` digits even when more follow; the next step then finds a digit where it
    // wants a sign. The calls here ask for four at most, so `valore` cannot overflow. With too few
    // digits `testo` stays where it was.
    std::size_t n = 0;
    int valore = 0;
    while (n < massime && n < testo.size() && testo[n] >= '0' && testo[n] <= '9') {
        valore = valore * 10 + (testo[n] - '0');
        ++n;
    }
    if (n < minime) {
        return std::nullopt;
    }
    testo.remove_prefix(n);
    return valore;
}

bool segno(std::string_view& testo, char atteso) {
    if (testo.empty() || testo.front() != atteso) {
        return false;
    }
    testo.remove_prefix(1);
    return true;
}

struct Parti {
    int anno = 0;
    int mese = 0;
    int giorno = 0;
    bool conData = false;
    int ore = 0;
    int minuti = 0;
    int secondi = 0;
};

// The date of the two forms, if `testo` starts with one; `testo` moves past it and its blank.
std::optional<Parti> data(std::string_view& testo) {
    // Works on a copy, since "08:30" begins with digits just as a date does: on failure parti must
    // find `testo` whole, to read it as a bare time.
    std::string_view prova = testo;
    Parti p;
    p.conData = true;
    // Either the year or the day: the sign after it decides which.
    const auto primo = cifre(prova, 1, 4);
    if (!primo) {
        return std::nullopt;
    }
    if (segno(prova, '-')) {
        const auto mese = cifre(prova, 2, 2);
        const bool trattino = mese && segno(prova, '-');
        const auto giorno = trattino ? cifre(prova, 2, 2) : std::nullopt;
        if (!giorno || (!segno(prova, ' ') && !segno(prova, 'T'))) {
            return std::nullopt;
        }
        p.anno = *primo;
        p.mese = *mese;
        p.giorno = *giorno;
    } else if (segno(prova, '/')) {
        const auto mese = cifre(prova, 1, 2);
        const bool barra = mese && segno(prova, '/');
        const auto anno = barra ? cifre(prova, 4, 4) : std::nullopt;
        if (!anno || !segno(prova, ' ')) {
            return std::nullopt;
        }
        p.giorno = *primo;
        p.mese = *mese;
        p.anno = *anno;
    } else {
        return std::nullopt;
    }
    testo = prova;
    return p;
}

std::optional<Parti> parti(std::string_view testo) {
    // Without a date the parts stay at 0 with conData false, and the time is read from the text's
    // first character.
    Parti p = data(testo).value_or(Parti{});
    const auto ore = cifre(testo, 1, 2);
    const bool duePunti = ore && segno(testo, ':');
    const auto minuti = duePunti ? cifre(testo, 2, 2) : std::nullopt;
    if (!minuti) {
        return std::nullopt;
    }
    p.ore = *ore;
    p.minuti = *minuti;
    if (segno(testo, ':')) {
        const auto secondi = cifre(testo, 2, 2);
        if (!secondi) {
            return std::nullopt;
        }
        p.secondi = *secondi;
    }
    // Anything left over makes the whole text wrong, as in "08:30x".
    if (!testo.empty()) {
        return std::nullopt;
    }
    return p;
}

} // namespace

InizioIntervallo LeggiInizio(std::string_view testo, std::string_view nome) {
    const auto p = parti(testo);
    if (!p) {
        throw ErroreConversione(Citato(nome, testo) + " non e' un inizio" + std::string(forme));
    }
    // Only the upper ends need a check: cifre reads no sign, so nothing is negative.
    if (p->ore > 23 || p->minuti > 59 || p->secondi > 59) {
        throw ErroreConversione(Citato(nome, testo) +
                                " non e' un'ora del giorno: le ore vanno da 0 a 23, i minuti e "
                                "i secondi da 00 a 59");
    }
    InizioIntervallo inizio;
    // 08:30 gives (8 * 60 + 30) * 60 = 30600.
    inizio.secondi = (p->ore * 60 + p->minuti) * 60 + p->secondi;
    if (p->conData) {
        const std::chrono::year_month_day giorno{
            std::chrono::year(p->anno), std::chrono::month(static_cast<unsigned>(p->mese)),
            std::chrono::day(static_cast<unsigned>(p->giorno))};
        // Two digits are not yet a month, nor three numbers a date: 2027-02-30 has the right form
        // and fails here.
        if (!giorno.ok()) {
            throw ErroreConversione(Citato(nome, testo) +
                                    " non e' una data del calendario: il mese va da 1 a 12, il "
                                    "giorno fino all'ultimo del mese");
        }
        inizio.conData = true;
        // sys_days counts from 1970-01-01, so 1970-01-02 gives 1 and earlier dates are negative.
        inizio.giorno = std::chrono::sys_days(giorno).time_since_epoch().count();
    }
    return inizio;
}

} // namespace vantrelo
