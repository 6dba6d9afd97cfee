#include "abbandoni/RicercheErlangA.h"

#include "erlang/DecimaliEsatti.h"
#include "ricerca/RicercaMonotona.h"
#include "ricerca/StimaRadice.h"

#include <algorithm>
#include <cmath>

namespace vantrelo {
namespace {

// Beyond it a search for agents gives up, as Erlang C's does.
constexpr std::int64_t massimoAgenti = std::int64_t{1} << 53;

// valore >= obiettivo and valore <= obiettivo for a share, on the side that keeps its digits:
// above 1/2, 1 - obiettivo is exact and compared with the complement computed as such.
bool almeno(double valore, double complemento, double obiettivo) {
    return obiettivo > 0.5 ? complemento <= 1.0 - obiettivo : valore >= obiettivo;
}
bool alPiu(double valore, double complemento, double obiettivo) {
    return obiettivo > 0.5 ? complemento >= 1.0 - obiettivo : valore <= obiettivo;
}

// A (1 - P(Ab)) <= X N. Where the whole traffic A is within the cap on the decimals as
// written, so is the carried traffic; past it, the cap holds when the lost traffic A P(Ab)
// covers the excess A - X N, taken on the decimals (it keeps its digits where P(Ab) is small),
// or where P(Ab) is large when the carried traffic is within the cap.
bool entroOccupazione(const MisureErlangA& m, double massima, const QuozienteDecimali& traffico) {
    const std::int64_t agenti = m.dati.agenti;
    const double a = m.dati.traffico;
    const Decimale quota = DecimaleBreve(massima);
    const auto perTutto = MinimoMultiplo(quota, traffico);
    if (perTutto && agenti >= *perTutto) {
        return true;
    }
    const double tetto = massima * static_cast<double>(agenti);
    if (m.abbandono > 0.5) {
        return m.smaltito <= tetto;
    }
    return a * m.abbandono >= EccessoSuMultiplo(traffico, quota, agenti);
}

// The value a target compares, whether it is met, and a continuous quantity increasing in A
// that is about 0 at the target (for the traffic's estimate): the log of the ratio of the
// compared value to the target, on the side the decision takes.
struct Confronto {
    double valore = 0.0;
    bool soddisfa = false;
    double scarto = 0.0;
};

double logRapporto(double valore, double obiettivo) {
    return std::log(valore) - std::log(obiettivo);
}

// `traffico`: A as typed, for the occupancy; m's is its double.
Confronto confronta(TipoObiettivoA tipo, const ObiettiviErlangA& o, const MisureErlangA& m,
                    const QuozienteDecimali& traffico) {
    switch (tipo) {
    case TipoObiettivoA::livello: {
        const LivelloServizioA& l = *m.livello;
        const bool risposte = o.livello->suRisposte;
        const double v = risposte ? l.livelloRisposte : l.livello;
        const double c = risposte ? l.complementoRisposte : l.complemento;
        const double q = o.livello->quota;
        return {v, almeno(v, c, q), q > 0.5 ? logRapporto(c, 1.0 - q) : logRapporto(q, v)};
    }
    case TipoObiettivoA::asa:
        return {m.asa, m.asa <= *o.asaMassima, logRapporto(m.asa, *o.asaMassima)};
    case TipoObiettivoA::abbandono: {
        const double x = *o.abbandonoMassimo;
        return {m.abbandono, alPiu(m.abbandono, m.complementoAbbandono, x),
                x > 0.5 ? logRapporto(1.0 - x, m.complementoAbbandono)
                        : logRapporto(m.abbandono, x)};
    }
    case TipoObiettivoA::occupazione:
        return {m.occupazione, entroOccupazione(m, *o.occupazioneMassima, traffico),
                logRapporto(m.occupazione, *o.occupazioneMassima)};
    }
    return {};
}

std::vector<TipoObiettivoA> tipiDati(const ObiettiviErlangA& o) {
    std::vector<TipoObiettivoA> tipi;
    if (o.livello) {
        tipi.push_back(TipoObiettivoA::livello);
    }
    if (o.asaMassima) {
        tipi.push_back(TipoObiettivoA::asa);
    }
    if (o.abbandonoMassimo) {
        tipi.push_back(TipoObiettivoA::abbandono);
    }
    if (o.occupazioneMassima) {
        tipi.push_back(TipoObiettivoA::occupazione);
    }
    return tipi;
}

// Whether only A = 0 meets the targets: a level of 1 or more, or a mean wait, an
// abandonment or an occupancy of at most 0.
bool irraggiungibile(const ObiettiviErlangA& o) {
    return (o.livello && o.livello->quota >= 1.0) || (o.asaMassima && *o.asaMassima <= 0.0) ||
           (o.abbandonoMassimo && *o.abbandonoMassimo <= 0.0) ||
           (o.occupazioneMassima && *o.occupazioneMassima <= 0.0);
}

MisureErlangA misure(std::int64_t agenti, double traffico, const ObiettiviErlangA& o) {
    std::optional<double> soglia;
    if (o.livello) {
        soglia = o.livello->soglia;
    }
    return CalcolaErlangA({agenti, traffico, o.durataMedia, o.pazienza}, soglia);
}

// The smallest N >= 1 meeting one target; nullopt past massimoAgenti.
std::optional<RicercaObiettivoA> agentiPer(TipoObiettivoA tipo, double traffico,
                                           const ObiettiviErlangA& o,
                                           const QuozienteDecimali& digitato) {
    RicercaObiettivoA ricerca;
    ricerca.tipo = tipo;
    const auto prova = [&](std::int64_t n) {
        const Confronto c = confronta(tipo, o, misure(n, traffico, o), digitato);
        AnnotaPasso(ricerca.passi, static_cast<double>(n), c.valore);
        return c.soddisfa;
    };
    // From the load, by steps of its square root; the occupancy is met where the whole load
    // is within the cap.
    std::int64_t vero = massimoAgenti + 1;
    if (tipo == TipoObiettivoA::occupazione) {
        const auto perTutto = MinimoMultiplo(DecimaleBreve(*o.occupazioneMassima), digitato);
        vero = perTutto ? std::max<std::int64_t>(1, *perTutto) : vero;
    }
    const std::int64_t partenza =
        std::clamp<std::int64_t>(std::llround(traffico), 1, std::max<std::int64_t>(1, vero - 1));
    const auto passo = std::max<std::int64_t>(1, std::llround(std::sqrt(traffico)));
    std::int64_t agenti = 1;
    if (partenza < vero) {
        agenti = PrimoVeroDa<std::int64_t>(0, partenza, vero, passo, prova);
    }
    if (agenti > massimoAgenti) {
        return std::nullopt;
    }
    ricerca.risposta = static_cast<double>(agenti);
    return ricerca;
}

// The largest A <= trafficoMassimoErlangA meeting one target with N agents.
RicercaObiettivoA trafficoPer(TipoObiettivoA tipo, std::int64_t agenti, const ObiettiviErlangA& o) {
    RicercaObiettivoA ricerca;
    ricerca.tipo = tipo;
    const auto confronto = [&](double a) {
        const Confronto c = confronta(tipo, o, misure(agenti, a, o), QuozienteDi(a));
        AnnotaPasso(ricerca.passi, a, c.valore);
        return c;
    };
    const auto prova = [&](double a) { return confronto(a).soddisfa; };
    // A bracket by doubling or halving from A = N: lo meets the target, hi does not.
    double lo = 0.0;
    auto hi = static_cast<double>(agenti);
    if (prova(hi)) {
        do {
            lo = hi;
            if (lo >= trafficoMassimoErlangA) {
                ricerca.risposta = trafficoMassimoErlangA;
                ricerca.oltreLimite = true;
                return ricerca;
            }
            hi = std::min(2.0 * lo, trafficoMassimoErlangA);
        } while (prova(hi));
    } else {
        for (double t = hi / 2.0; t > 0.0; t /= 2.0) {
            if (prova(t)) {
                lo = t;
                break;
            }
            hi = t;
        }
        if (lo == 0.0) {
            return ricerca; // below the least positive double
        }
    }
    const auto scarto = [&](double a) { return confronto(a).scarto; };
    const double stima = StimaRadice(lo, scarto(lo), hi, scarto(hi), scarto);
    ricerca.risposta = UltimoRealeDa(stima, lo, hi, prova);
    return ricerca;
}

std::optional<AgentiErlangA> cercaAgenti(double traffico, const ObiettiviErlangA& obiettivi,
                                         const QuozienteDecimali& digitato) {
    const std::vector<TipoObiettivoA> tipi = tipiDati(obiettivi);
    if (tipi.empty() || (traffico > 0.0 && irraggiungibile(obiettivi))) {
        return std::nullopt;
    }
    AgentiErlangA esito;
    esito.agenti = 1;
    for (const TipoObiettivoA tipo : tipi) {
        auto ricerca = agentiPer(tipo, traffico, obiettivi, digitato);
        if (!ricerca) {
            return std::nullopt;
        }
        esito.agenti = std::max(esito.agenti, static_cast<std::int64_t>(ricerca->risposta));
        esito.ricerche.push_back(std::move(*ricerca));
    }
    esito.misure = misure(esito.agenti, traffico, obiettivi);
    return esito;
}

} // namespace

std::optional<AgentiErlangA> CercaAgentiErlangA(double traffico,
                                                const ObiettiviErlangA& obiettivi) {
    return cercaAgenti(traffico, obiettivi, QuozienteDi(traffico));
}

std::optional<AgentiErlangA> CercaAgentiErlangA(double traffico, const ObiettiviErlangA& obiettivi,
                                                const QuozienteDecimali& trafficoDigitato) {
    return cercaAgenti(traffico, obiettivi, trafficoDigitato);
}

std::optional<TrafficoErlangA> CercaTrafficoErlangA(std::int64_t agenti,
                                                    const ObiettiviErlangA& obiettivi) {
    const std::vector<TipoObiettivoA> tipi = tipiDati(obiettivi);
    if (tipi.empty() || irraggiungibile(obiettivi)) {
        return std::nullopt;
    }
    TrafficoErlangA esito;
    esito.traffico = trafficoMassimoErlangA;
    esito.oltreLimite = true;
    for (const TipoObiettivoA tipo : tipi) {
        RicercaObiettivoA ricerca = trafficoPer(tipo, agenti, obiettivi);
        if (!ricerca.oltreLimite) {
            esito.oltreLimite = false;
            esito.traffico = std::min(esito.traffico, ricerca.risposta);
        }
        esito.ricerche.push_back(std::move(ricerca));
    }
    esito.misure = misure(agenti, esito.traffico, obiettivi);
    return esito;
}

} // namespace vantrelo
