/*
 * Turns a condition on the number of arrivals N into a range of values, and that range into a
 * probability and Italian text. primo and ultimo reduce the six forms to bounds, on which
 * contiene, metodo and CalcolaProbabilita rest, while simbolo and descrizione go back to the form
 * as it was given. CalcolaProbabilita picks the computation and reports it as a MetodoProbabilita,
 * which metodo then words for the same event.
 */
#include "poisson/EventoPoisson.h"

#include "poisson/TerminiPoisson.h"

#include <array>
#include <utility>

namespace vantrelo {
namespace {

struct NomeForma {
    std::string_view simbolo;
    std::string_view parola;
    FormaEvento forma;
};

// The words follow --scelta maggiori|minori of the windows' form.
constexpr std::array<NomeForma, 6> nomiForme{{
    {"=", "uguali", FormaEvento::uguali},
    {"<", "minori", FormaEvento::minori},
    {"<=", "al-piu", FormaEvento::alPiu},
    {">", "maggiori", FormaEvento::maggiori},
    {">=", "almeno", FormaEvento::almeno},
    {"tra", "tra", FormaEvento::tra},
}};

std::string numero(std::int64_t n) {
    return std::to_string(n);
}

} // namespace

// The match is exact, with case and spaces counting; any other text gives nullopt.
std::optional<FormaEvento> LeggiFormaEvento(std::string_view testo) {
    for (const auto& nome : nomiForme) {
        if (testo == nome.simbolo || testo == nome.parola) {
            return nome.forma;
        }
    }
    return std::nullopt;
}

std::int64_t EventoPoisson::primo() const {
    switch (forma) {
    case FormaEvento::minori:
    case FormaEvento::alPiu:
        return 0;
    case FormaEvento::maggiori:
        // N is whole, so N > 4 starts at 5.
        return k + 1;
    case FormaEvento::uguali:
    case FormaEvento::almeno:
    case FormaEvento::tra:
        break;
    }
    return k;
}

std::optional<std::int64_t> EventoPoisson::ultimo() const {
    switch (forma) {
    case FormaEvento::uguali:
    case FormaEvento::alPiu:
        return k;
    case FormaEvento::minori:
        // For k = 0 this is -1, below primo, which is how the event N < 0 comes out empty.
        return k - 1;
    case FormaEvento::tra:
        return k2;
    case FormaEvento::maggiori:
    case FormaEvento::almeno:
        break;
    }
    return std::nullopt;
}

bool EventoPoisson::contiene(std::int64_t n) const {
    const auto fine = ultimo();
    return n >= primo() && (!fine || n <= *fine);
}

std::string EventoPoisson::simbolo() const {
    switch (forma) {
    case FormaEvento::uguali:
        return "N = " + numero(k);
    case FormaEvento::minori:
        return "N < " + numero(k);
    case FormaEvento::alPiu:
        return "N <= " + numero(k);
    case FormaEvento::maggiori:
        return "N > " + numero(k);
    case FormaEvento::almeno:
        return "N >= " + numero(k);
    case FormaEvento::tra:
        break;
    }
    return numero(k) + " <= N <= " + numero(k2);
}

std::string EventoPoisson::descrizione() const {
    // Only 1 takes the singular: "meno di 1 arrivo", but "meno di 0 arrivi".
    const auto arrivi = [](std::int64_t n) { return numero(n) + (n == 1 ? " arrivo" : " arrivi"); };
    switch (forma) {
    case FormaEvento::uguali:
        return "esattamente " + arrivi(k);
    case FormaEvento::minori:
        return "meno di " + arrivi(k);
    case FormaEvento::alPiu:
        return "al piu' " + arrivi(k);
    case FormaEvento::maggiori:
        return "piu' di " + arrivi(k);
    case FormaEvento::almeno:
        return "almeno " + arrivi(k);
    case FormaEvento::tra:
        break;
    }
    return "da " + numero(k) + " a " + arrivi(k2);
}

// Expects the method that CalcolaProbabilita returned for this same event, since the event's
// bounds are put into the wording that the method selects.
std::string EventoPoisson::metodo(MetodoProbabilita usato) const {
    // An upper tail has no end, so primo stands in to keep the count defined; the wording of a
    // tail uses neither fine nor termini. For 3 <= N <= 7 the count is 7 - 3 + 1 = 5.
    const std::int64_t fine = ultimo().value_or(primo());
    const std::string termini = numero(fine - primo() + 1) + " termini";
    switch (usato) {
    case MetodoProbabilita::nessunValore:
        return "nessun valore di N: probabilita' 0";
    case MetodoProbabilita::coda:
        // N >= 3 reads P(N > 2) = P(3, m): the first argument of the incomplete gamma is one more
        // than the k of the tail.
        return "coda superiore P(N > " + numero(primo() - 1) + ") = P(" + numero(primo()) +
               ", m), gamma incompleta regolarizzata inferiore (non 1 - P)";
    case MetodoProbabilita::termine:
        return "termine P(N = " + numero(fine) + ") della distribuzione di Poisson";
    case MetodoProbabilita::cumulata:
        return "cumulata P(N <= " + numero(fine) + ") = Q(" + numero(fine + 1) +
               ", m), gamma incompleta regolarizzata superiore";
    case MetodoProbabilita::sommaTermini:
        return "somma dei " + termini + ", ciascuno calcolato a se'";
    case MetodoProbabilita::sommaRicorrenza:
        return "somma dei " + termini + ", ciascuno dal precedente, P(N = i + 1) = P(N = i) m / " +
               "(i + 1), ricalcolato ogni " + numero(TerminiPoisson::passiAncora) +
               ": le due code sono vicine, la loro differenza perderebbe cifre";
    case MetodoProbabilita::differenzaCode:
        return "differenza delle due code superiori, P(N > " + numero(primo() - 1) + ") - P(N > " +
               numero(fine) + "), lontane fra loro";
    case MetodoProbabilita::differenzaCumulate:
        break;
    }
    return "differenza delle due cumulate, P(N <= " + numero(fine) +
           ") - P(N <= " + numero(primo() - 1) + "), lontane fra loro";
}

ProbabilitaCalcolata CalcolaProbabilita(const DistribuzionePoisson& distribuzione,
                                        const EventoPoisson& evento) {
    const std::int64_t primo = evento.primo();
    const auto ultimo = evento.ultimo();
    if (!ultimo) {
        // coda excludes its own argument, hence primo - 1; for N >= 0 that is coda(-1), which is
        // 1.
        return {distribuzione.coda(primo - 1), MetodoProbabilita::coda};
    }
    if (*ultimo < primo) {
        return {0.0, MetodoProbabilita::nessunValore};
    }
    // Tested before the single term, so N = 0 goes through cumulata(0) and is reported as a
    // cumulata.
    if (primo == 0) {
        return {distribuzione.cumulata(*ultimo), MetodoProbabilita::cumulata};
    }
    if (primo == *ultimo) {
        return {distribuzione.probabilita(primo), MetodoProbabilita::termine};
    }
    // What is left has two different ends and does not start at 0, such as 3 <= N <= 7, whose five
    // terms are added one by one.
    return distribuzione.compresaCalcolata(primo, *ultimo);
}

} // namespace vantrelo
