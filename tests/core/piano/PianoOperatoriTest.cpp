/*
 * Exercises the staffing plan built by CalcolaPiano from a list of intervals and a queue model.
 * Synthetic days go through the Erlang C and Erlang A models, and the rows that come back are
 * compared with single searches run on the same traffic. A table-driven model then replaces the
 * queueing formulas, so that the totals can be worked out by hand. The remaining tests cover
 * several days in one request, staff under shrinkage, traffic given as decimals, and the error
 * that carries the index of an interval with no answer. Most comparisons of doubles are exact, so
 * a plan that took another route of rounding would fail here.
 */
#include "piano/PianoOperatori.h"

#include "erlang/Organico.h"
#include "erlang/RicercheErlang.h"
#include "piano/ErrorePiano.h"
#include "piano/ModelloErlangA.h"
#include "piano/ModelloErlangC.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <vector>

namespace vantrelo {
namespace {

// In seconds, like the handling times, so that calls times handling time over this length gives
// erlangs.
constexpr double mezzOra = 1800.0;

// A day of 30-minute intervals as a contact centre forecasts it: nothing at night, a morning
// and an afternoon peak, handling times that change over the day.
RichiestaPiano giornata(std::int64_t giorno = 0, double scala = 1.0) {
    // Calls are rounded to the nearest half, so fractional volumes are covered too. At 7:00 with
    // scale 1 the two bells and the base add up to about 7.31; doubled that is 14.61, rounded 15,
    // halved 7.5. The base of 4.5 keeps the daytime intervals above zero at the scales used here,
    // so 28 of the 48 intervals, from 7:00 to 20:30, have calls.
    RichiestaPiano richiesta;
    richiesta.durataIntervallo = mezzOra;
    for (int i = 0; i < 48; ++i) {
        const double ora = i / 2.0;
        const double chiamate =
            ora < 7.0 || ora >= 21.0
                ? 0.0
                : std::round(scala *
                             (60.0 * std::exp(-(ora - 10.5) * (ora - 10.5) / 4.0) +
                              45.0 * std::exp(-(ora - 15.0) * (ora - 15.0) / 6.0) + 4.5) *
                             2.0) /
                      2.0;
        // Runs through 180, 190, up to 240 s and starts again every seven intervals, so
        // neighbouring intervals never share a handling time.
        const double durata = 180.0 + 10.0 * static_cast<double>(i % 7);
        // The patience stays empty because Erlang C has no use for it; the Erlang A test fills it
        // in afterwards.
        richiesta.intervalli.push_back({giorno, chiamate, durata, std::nullopt});
    }
    return richiesta;
}

// The handling time is left at 0 because it belongs to the interval and not to the target: the
// tests that call the search directly set it before the call.
ObiettivoAttesa livello(double p, double t) {
    return {TipoObiettivo::livelloServizio, p, t, 0.0, std::nullopt};
}

// One target for a whole day, together with the threshold handed to the model beside it.
struct CasoObiettivo {
    const char* nome;
    ObiettivoAttesa obiettivo;
    std::optional<double> soglia; // the service level's T, with an ASA target
};

// Each interval of a day is the answer that erlang-c's search gives for its traffic alone.
TEST(PianoOperatori, OgniIntervalloEQuelloDellaRicercaSingola) {
    // Starts as the plain 80/20 target and gains an occupancy cap, so the answer has to meet both
    // limits.
    ObiettivoAttesa occupazione = livello(0.8, 20.0);
    occupazione.occupazioneMassima = 0.85;
    const std::vector<CasoObiettivo> casi{
        {"80/20", livello(0.8, 20.0), std::nullopt},
        {"90/10", livello(0.9, 10.0), std::nullopt},
        {"ASA 15 s", {TipoObiettivo::attesaMedia, 0.0, 15.0, 0.0, std::nullopt}, std::nullopt},
        {"ASA 15 s, livello entro 30 s",
         {TipoObiettivo::attesaMedia, 0.0, 15.0, 0.0, std::nullopt},
         30.0},
        {"80/20 e occupazione 85 %", occupazione, std::nullopt},
    };
    const RichiestaPiano richiesta = giornata();
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const Piano piano = CalcolaPiano(richiesta, ModelloErlangC(caso.obiettivo, caso.soglia));
        // Must stop the test on failure, since the loop below uses one index for both the rows and
        // the intervals.
        ASSERT_EQ(piano.righe.size(), richiesta.intervalli.size());
        std::size_t conChiamate = 0;
        for (std::size_t i = 0; i < piano.righe.size(); ++i) {
            SCOPED_TRACE(i);
            const IntervalloPiano& intervallo = richiesta.intervalli[i];
            const RigaPiano& riga = piano.righe[i];
            // An interval with no calls needs nobody and carries no answer at all, rather than an
            // answer full of zeros. It also has to be skipped here, as the checks further down
            // dereference the answer.
            if (intervallo.chiamate == 0.0) {
                EXPECT_EQ(riga.operatori, 0);
                EXPECT_FALSE(riga.risposta);
                continue;
            }
            // Counted so that the test cannot pass by skipping every interval: the day has 28 with
            // calls, and more than 20 are demanded at the end.
            ++conChiamate;
            // At 7:00, for instance, 7.5 calls of 180 s in 1800 s make 0.75 erlangs.
            const double traffico = intervallo.chiamate * intervallo.durataMedia / mezzOra;
            // The tolerance is a few units in the last place, enough for the product and the
            // quotient to be rounded in another order.
            EXPECT_NEAR(riga.traffico, traffico, 1e-15 * traffico);
            // A copy, since the handling time changes with the interval while the case is shared
            // by the whole day.
            ObiettivoAttesa obiettivo = caso.obiettivo;
            obiettivo.durataMedia = intervallo.durataMedia;
            // Searches with the traffic of the row and not with the one computed above: a
            // difference in the last bit could move the results, and the comparisons below are
            // exact.
            const auto singola = CercaAgentiErlangC(riga.traffico, obiettivo);
            ASSERT_TRUE(singola && riga.risposta);
            EXPECT_EQ(riga.operatori, singola->agenti);
            EXPECT_GE(riga.operatori, 1);
            EXPECT_EQ(riga.risposta->occupazione, singola->attesa.occupazione);
            EXPECT_EQ(riga.risposta->attesaMedia, *singola->tempi.attesaMedia);
            // Three situations: a level target reports the level the search itself found, an ASA
            // target with a threshold reports the level at that threshold, and an ASA target alone
            // reports none.
            if (obiettivo.tipo == TipoObiettivo::livelloServizio) {
                EXPECT_EQ(riga.risposta->livelloServizio, singola->livello.livello);
            } else if (caso.soglia) {
                // As erlang-c --soglia gives it at the agents found.
                EXPECT_EQ(
                    riga.risposta->livelloServizio,
                    CalcolaLivelloServizio(singola->attesa, intervallo.durataMedia, *caso.soglia)
                        .livello);
            } else {
                EXPECT_FALSE(riga.risposta->livelloServizio);
            }
            // In Erlang C callers wait until they are answered, so the figure must be absent and
            // not 0.
            EXPECT_FALSE(riga.risposta->abbandono);
        }
        EXPECT_GT(conChiamate, 20u);
    }
}

// An empty argument means that the measure is not a target. Handling time and patience are not set
// here, because they change with the interval.
ObiettiviErlangA obiettiviA(std::optional<LivelloRichiesto> livello, std::optional<double> asa,
                            std::optional<double> abbandono,
                            std::optional<double> occupazione = std::nullopt) {
    ObiettiviErlangA o;
    o.livello = livello;
    o.asaMassima = asa;
    o.abbandonoMassimo = abbandono;
    o.occupazioneMassima = occupazione;
    return o;
}

// The threshold matters when there is no level target: it asks for a service level to be reported
// without making it a condition on the agents.
struct CasoErlangA {
    const char* nome;
    ObiettiviErlangA obiettivi;
    std::optional<double> soglia; // the service level's T, without a level target
};

// Each interval of a day with callers who hang up is the answer that erlang-a's search gives
// for its traffic and patience alone; the patience changes over the day.
TEST(PianoOperatori, OgniIntervalloEQuelloDellaRicercaSingolaDiErlangA) {
    // The two level targets differ in their base as well as in their numbers: the first counts
    // over the calls, the second over the answered ones.
    const LivelloRichiesto ottantaVenti{.quota = 0.8, .soglia = 20.0, .suRisposte = false};
    const LivelloRichiesto suRisposte{.quota = 0.9, .soglia = 15.0, .suRisposte = true};
    const std::vector<CasoErlangA> casi{
        {"80/20, abbandoni 5 %", obiettiviA(ottantaVenti, std::nullopt, 0.05), std::nullopt},
        {"90/15 sulle risposte, abbandoni 3 %, occupazione 85 %",
         obiettiviA(suRisposte, std::nullopt, 0.03, 0.85), std::nullopt},
        {"ASA 15 s, abbandoni 4 %, livello entro 30 s", obiettiviA(std::nullopt, 15.0, 0.04), 30.0},
        {"abbandoni 2 %", obiettiviA(std::nullopt, std::nullopt, 0.02), std::nullopt},
    };
    RichiestaPiano richiesta = giornata();
    for (std::size_t i = 0; i < richiesta.intervalli.size(); ++i) {
        // Patience goes from 30 to 90 s in a cycle of five, handling time in a cycle of seven. The
        // two cycles realign only after 35 intervals, so the 28 with calls all have different
        // pairs, and a plan that took either value from the wrong interval would be noticed.
        richiesta.intervalli[i].pazienza = 30.0 + 15.0 * static_cast<double>(i % 5);
    }
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const ModelloErlangA modello(caso.obiettivi, caso.soglia);
        EXPECT_EQ(modello.nome(), "erlang-a");
        // Without a level target the expected value is false, and the test on the optional comes
        // first so that an empty one is never dereferenced.
        EXPECT_EQ(modello.livelloSuRisposte(),
                  caso.obiettivi.livello && caso.obiettivi.livello->suRisposte);
        const Piano piano = CalcolaPiano(richiesta, modello);
        ASSERT_EQ(piano.righe.size(), richiesta.intervalli.size());
        std::size_t conChiamate = 0;
        for (std::size_t i = 0; i < piano.righe.size(); ++i) {
            SCOPED_TRACE(i);
            const IntervalloPiano& intervallo = richiesta.intervalli[i];
            const RigaPiano& riga = piano.righe[i];
            if (intervallo.chiamate == 0.0) {
                EXPECT_EQ(riga.operatori, 0);
                EXPECT_FALSE(riga.risposta);
                continue;
            }
            ++conChiamate;
            // The model was built once for the day, so the values of the interval have to be put
            // into a copy before the single search can be compared with the row.
            ObiettiviErlangA obiettivi = caso.obiettivi;
            obiettivi.durataMedia = intervallo.durataMedia;
            obiettivi.pazienza = *intervallo.pazienza;
            const auto singola = CercaAgentiErlangA(riga.traffico, obiettivi);
            ASSERT_TRUE(singola && riga.risposta);
            const MisureErlangA& m = singola->misure;
            EXPECT_EQ(riga.operatori, singola->agenti);
            EXPECT_GE(riga.operatori, 1);
            EXPECT_EQ(riga.risposta->attesaMedia, m.asa);
            EXPECT_EQ(riga.risposta->occupazione, m.occupazione);
            EXPECT_EQ(riga.risposta->abbandono, m.abbandono);
            // Compared with the complement that the search gives, not with 1 minus the
            // abandonment, which could differ in the last bit.
            EXPECT_EQ(riga.risposta->quotaRisposte, m.complementoAbbandono);
            if (caso.obiettivi.livello) {
                // The search result holds both levels; the row must report the one whose base the
                // target names.
                EXPECT_EQ(riga.risposta->livelloServizio, caso.obiettivi.livello->suRisposte
                                                              ? m.livello->livelloRisposte
                                                              : m.livello->livello);
            } else if (caso.soglia) {
                // The search had no threshold to work with, so the level is computed again on the
                // data of the solution found, with the threshold of the case.
                EXPECT_EQ(riga.risposta->livelloServizio,
                          CalcolaErlangA(m.dati, caso.soglia).livello->livello);
            } else {
                EXPECT_FALSE(riga.risposta->livelloServizio);
            }
        }
        EXPECT_GT(conChiamate, 20u);
    }
}

// An interval Erlang A cannot answer is named by its index, as Erlang C's.
TEST(PianoOperatori, UnIntervalloSenzaRispostaDiErlangAENominato) {
    RichiestaPiano richiesta;
    richiesta.durataIntervallo = mezzOra;
    // The first interval has no calls and so cannot fail; the second, at 1 erlang, can. The
    // expected index 1 shows that positions count from 0 over the whole request, quiet intervals
    // included.
    richiesta.intervalli = {{0, 0.0, 180.0, 60.0}, {0, 10.0, 180.0, 60.0}};
    try {
        // An ASA of 0 is out of reach, because with any finite number of agents some caller may
        // have to wait.
        CalcolaPiano(richiesta, ModelloErlangA(obiettiviA(std::nullopt, 0.0, 0.05)));
        // Reached only if nothing was thrown; without it a plan that accepted the target would
        // pass.
        ADD_FAILURE() << "nessun errore";
    } catch (const ErrorePiano& errore) {
        EXPECT_EQ(errore.motivo(), MotivoErrorePiano::obiettivoIrraggiungibile);
        EXPECT_EQ(errore.intervallo(), 1u);
    }
}

// A model that answers from a table, by the calls: the totals are then known exactly, and
// the plan's plug for other models is exercised the way a model of abandonment will use it.
class ModelloTabella final : public ModelloIntervallo {
public:
    // Takes the table by value and moves it in, so the model owns its answers and does not depend
    // on the case that supplied them.
    ModelloTabella(std::map<double, RispostaIntervallo> risposte, bool suRisposte)
        : risposte_(std::move(risposte)), suRisposte_(suRisposte) {}
    std::string_view nome() const override { return "tabella"; }
    std::optional<RispostaIntervallo> rispondi(const DomandaIntervallo& domanda) const override {
        // The key is a double compared exactly. That works because the calls of a case and the
        // keys of its table are written with the same literals. Intervals with equal calls get the
        // same answer.
        const auto trovata = risposte_.find(domanda.chiamate);
        if (trovata == risposte_.end()) {
            // Stands for a model that cannot answer.
            return std::nullopt;
        }
        return trovata->second;
    }
    bool livelloSuRisposte() const override { return suRisposte_; }

private:
    std::map<double, RispostaIntervallo> risposte_;
    bool suRisposte_;
};

// The share answered is derived from the abandonment and is 1 when there is none: 0.25 abandoned
// gives 0.75. The occupancy is a fixed filler that no total is checked against.
RispostaIntervallo risposta(std::int64_t operatori, std::optional<double> sl, double asa,
                            std::optional<double> abbandono = std::nullopt) {
    RispostaIntervallo r;
    r.operatori = operatori;
    r.livelloServizio = sl;
    r.attesaMedia = asa;
    r.occupazione = 0.5;
    r.abbandono = abbandono;
    r.quotaRisposte = 1.0 - abbandono.value_or(0.0);
    return r;
}

// Input, table and expected totals of one plan. An empty optional among the expected values means
// that the plan must leave that total empty, which is not the same as 0.
struct CasoTotali {
    const char* nome;
    std::vector<double> chiamate;
    std::map<double, RispostaIntervallo> risposte;
    bool suRisposte;
    std::optional<double> riduzione;
    double durataIntervallo;
    // The totals expected, worked out by hand.
    double totaleChiamate;
    double oreOperatore;
    // Empty without a shrinkage; with one it has a value even if nobody is needed, as in the case
    // without calls, which expects 0.
    std::optional<double> oreInTurno;
    std::optional<double> livelloServizio;
    std::optional<double> attesaMedia;
    std::optional<double> abbandono;
    std::int64_t picco;
    // Position in the request, counted from 0; the earliest wins a tie.
    std::optional<std::size_t> piccoIntervallo;
};

TEST(PianoOperatori, ITotali) {
    // Agent hours are the agents summed over the intervals, times the interval length in hours. In
    // the second case (3 + 3 + 1) 900 / 3600 = 1.75. In the third, 30 % shrinkage turns 2 / 0.7 =
    // 2.86 into 3 and 4 / 0.7 = 5.71 into 6, rounded up in each interval before the hours are
    // added.
    const std::vector<CasoTotali> casi{
        // SL (10 0.9 + 30 0.7) / 40 = 0.75; ASA (10 20 + 30 40) / 40 = 35; 0 + 2 + 4 agents
        // for half an hour each: 3 hours.
        {"pesati per le chiamate",
         {0.0, 10.0, 30.0},
         {{10.0, risposta(2, 0.9, 20.0)}, {30.0, risposta(4, 0.7, 40.0)}},
         false,
         std::nullopt,
         mezzOra,
         40.0,
         3.0,
         std::nullopt,
         0.75,
         35.0,
         std::nullopt,
         4,
         2},
        // The first interval with the most agents; 0.1 + 0.2 + 0.3 summed exactly is 0.6.
        {"il primo picco e la somma esatta",
         {0.1, 0.2, 0.3},
         {{0.1, risposta(3, 1.0, 0.0)}, {0.2, risposta(3, 1.0, 0.0)}, {0.3, risposta(1, 1.0, 0.0)}},
         false,
         std::nullopt,
         900.0,
         0.6,
         1.75,
         std::nullopt,
         1.0,
         0.0,
         std::nullopt,
         3,
         0},
        // With 30 % shrinkage 2 agents are 3 in shift and 4 are 6: 9 hours in shift over an
        // hour each.
        {"con la riduzione",
         {10.0, 30.0},
         {{10.0, risposta(2, 0.9, 20.0)}, {30.0, risposta(4, 0.7, 40.0)}},
         false,
         0.3,
         3600.0,
         40.0,
         6.0,
         9.0,
         0.75,
         35.0,
         std::nullopt,
         4,
         1},
        // Without a service level target only the ASA is weighed.
        {"senza livello di servizio",
         {20.0, 20.0},
         {{20.0, risposta(5, std::nullopt, 12.5)}},
         false,
         std::nullopt,
         3600.0,
         40.0,
         10.0,
         std::nullopt,
         std::nullopt,
         12.5,
         std::nullopt,
         5,
         0},
        // No calls at all: no weighted figure, no interval that needs an agent.
        {"nessuna chiamata",
         {0.0, 0.0},
         {},
         false,
         0.3,
         mezzOra,
         0.0,
         0.0,
         0.0,
         std::nullopt,
         std::nullopt,
         std::nullopt,
         0,
         std::nullopt},
        // Abandonment: 40 and 20 calls, a quarter and half of them lost: 30 and 10 answered.
        // ASA (30 10 + 10 30) / 40 = 15; SL by the calls (40 0.6 + 20 0.8) / 60 = 2/3;
        // abandonment (40 0.25 + 20 0.5) / 60 = 1/3.
        {"abbandono, livello sulle chiamate",
         {40.0, 20.0},
         {{40.0, risposta(6, 0.6, 10.0, 0.25)}, {20.0, risposta(3, 0.8, 30.0, 0.5)}},
         false,
         std::nullopt,
         3600.0,
         60.0,
         9.0,
         std::nullopt,
         2.0 / 3.0,
         15.0,
         1.0 / 3.0,
         6,
         0},
        // The same with the service level over the answered calls: (30 0.6 + 10 0.8) / 40.
        {"abbandono, livello sulle risposte",
         {40.0, 20.0},
         {{40.0, risposta(6, 0.6, 10.0, 0.25)}, {20.0, risposta(3, 0.8, 30.0, 0.5)}},
         true,
         std::nullopt,
         3600.0,
         60.0,
         9.0,
         std::nullopt,
         0.65,
         15.0,
         1.0 / 3.0,
         6,
         0},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        RichiestaPiano richiesta;
        richiesta.durataIntervallo = caso.durataIntervallo;
        richiesta.riduzione = caso.riduzione;
        for (const double c : caso.chiamate) {
            // The same day for every interval, so one daily total is expected. The handling time
            // has no effect on the answers, since the table looks at the calls alone.
            richiesta.intervalli.push_back({0, c, 180.0, std::nullopt});
        }
        const Piano piano = CalcolaPiano(richiesta, ModelloTabella(caso.risposte, caso.suRisposte));
        const TotaliPiano& t = piano.totali;
        // Exact equality, so the weighted figures must come out as the double nearest to the hand
        // result; for 0.1 + 0.2 + 0.3 a plain running sum would give 0.6000000000000001.
        EXPECT_EQ(t.chiamate, caso.totaleChiamate);
        EXPECT_EQ(t.oreOperatore, caso.oreOperatore);
        EXPECT_EQ(t.oreInTurno, caso.oreInTurno);
        EXPECT_EQ(t.livelloServizio, caso.livelloServizio);
        EXPECT_EQ(t.attesaMedia, caso.attesaMedia);
        EXPECT_EQ(t.abbandono, caso.abbandono);
        EXPECT_EQ(t.piccoOperatori, caso.picco);
        EXPECT_EQ(t.piccoIntervallo, caso.piccoIntervallo);
        EXPECT_EQ(t.primo, 0u);
        // The last index is inclusive.
        EXPECT_EQ(t.ultimo, caso.chiamate.size() - 1);
        ASSERT_EQ(piano.giorni.size(), 1u);
        EXPECT_EQ(piano.giorni[0].oreOperatore, t.oreOperatore);
    }
}

// Several days: each day's totals are those of a plan of that day alone, with its intervals'
// indices; the whole adds every day.
TEST(PianoOperatori, IGiorniSonoIPianiDiOgniGiorno) {
    const ModelloErlangC modello(livello(0.8, 20.0));
    // The day numbers skip 20090: the plan must form its days from the intervals it receives and
    // not add an empty one for the gap.
    const std::vector<RichiestaPiano> giorni{giornata(20088, 1.0), giornata(20089, 1.4),
                                             giornata(20091, 0.7)};
    RichiestaPiano tutti;
    tutti.durataIntervallo = mezzOra;
    tutti.riduzione = 0.25;
    for (const auto& g : giorni) {
        // Appended in day order with 48 intervals each, which is what makes 48 g the offset of day
        // g below.
        tutti.intervalli.insert(tutti.intervalli.end(), g.intervalli.begin(), g.intervalli.end());
    }
    const Piano piano = CalcolaPiano(tutti, modello);
    ASSERT_EQ(piano.giorni.size(), giorni.size());
    double ore = 0.0;
    std::int64_t picco = 0;
    for (std::size_t g = 0; g < giorni.size(); ++g) {
        SCOPED_TRACE(g);
        // A copy that takes the shrinkage of the joint request; otherwise the lone plan would have
        // no hours in shift to compare.
        RichiestaPiano solo = giorni[g];
        solo.riduzione = tutti.riduzione;
        const TotaliPiano atteso = CalcolaPiano(solo, modello).totali;
        const TotaliPiano& giorno = piano.giorni[g];
        EXPECT_EQ(giorno.giorno, giorni[g].intervalli.front().giorno);
        // Indices refer to the joint request, not to the day: the third day runs from 96 to 143.
        EXPECT_EQ(giorno.primo, 48 * g);
        EXPECT_EQ(giorno.ultimo, 48 * g + 47);
        EXPECT_EQ(giorno.chiamate, atteso.chiamate);
        EXPECT_EQ(giorno.oreOperatore, atteso.oreOperatore);
        EXPECT_EQ(giorno.oreInTurno, atteso.oreInTurno);
        EXPECT_EQ(giorno.livelloServizio, atteso.livelloServizio);
        EXPECT_EQ(giorno.attesaMedia, atteso.attesaMedia);
        EXPECT_EQ(giorno.piccoOperatori, atteso.piccoOperatori);
        // Both must hold a value before they are dereferenced in the next check.
        ASSERT_TRUE(giorno.piccoIntervallo && atteso.piccoIntervallo);
        // The lone plan counts from its own first interval, so its peak has to be shifted by the
        // days before it.
        EXPECT_EQ(*giorno.piccoIntervallo, *atteso.piccoIntervallo + 48 * g);
        ore += giorno.oreOperatore; // whole half hours: exact
        picco = std::max(picco, giorno.piccoOperatori);
    }
    EXPECT_EQ(piano.totali.oreOperatore, ore);
    EXPECT_EQ(piano.totali.piccoOperatori, picco);
    // The busiest day's peak, a day of 1.4 times the calls.
    EXPECT_EQ(piano.totali.piccoIntervallo, piano.giorni[1].piccoIntervallo);
}

// The staff in shift of each interval is the organico of its agents.
TEST(PianoOperatori, OperatoriInTurnoDiOgniIntervallo) {
    RichiestaPiano richiesta = giornata();
    richiesta.riduzione = 0.3;
    const Piano piano = CalcolaPiano(richiesta, ModelloErlangC(livello(0.8, 20.0)));
    std::int64_t inTurno = 0;
    for (const auto& riga : piano.righe) {
        // Required of the night intervals too: with a shrinkage set, zero agents still give a
        // staff figure.
        ASSERT_TRUE(riga.operatoriInTurno);
        EXPECT_EQ(riga.operatoriInTurno, PersonaleConAssenze(riga.operatori, 0.3));
        inTurno += *riga.operatoriInTurno;
    }
    // Half an hour per interval, so the hours are half the sum of the staff; halving an integer of
    // this size is exact.
    EXPECT_EQ(piano.totali.oreInTurno, static_cast<double>(inTurno) / 2.0);
}

// The occupancy compares the traffic as typed: 510 calls an hour of 8.3 minutes are 70.55
// erlangs exactly, and 70.55 / 83 = 0.85, where the double of 8.3 min (498.00000000000006 s)
// would ask for 84 agents.
TEST(PianoOperatori, LOccupazioneSulTrafficoDigitato) {
    ObiettivoAttesa obiettivo = livello(0.8, 20.0);
    obiettivo.occupazioneMassima = 0.85;
    RichiestaPiano richiesta;
    richiesta.durataIntervallo = 3600.0;
    IntervalloPiano intervallo{0, 510.0, 8.3 * 60.0, std::nullopt};
    richiesta.intervalli = {intervallo};
    // First without the typed figures: the traffic comes from the doubles, lands just above 70.55,
    // and 83 agents would then exceed the cap of 0.85 by a hair.
    EXPECT_EQ(CalcolaPiano(richiesta, ModelloErlangC(obiettivo)).righe[0].operatori, 84);
    // The factors above the line and the divisor below it, kept as decimals: 510 times 8.3 times
    // 60 over 3600. Here 83 with exponent -1 is 8.3, a number that no double holds exactly.
    intervallo.trafficoDigitato = QuozienteDecimali{
        {Decimale{510, 0}, Decimale{83, -1}, Decimale{60, 0}}, {Decimale{3600, 0}}};
    // The list holds a copy of the interval, so the change above has no effect until it is
    // assigned again.
    richiesta.intervalli = {intervallo};
    EXPECT_EQ(CalcolaPiano(richiesta, ModelloErlangC(obiettivo)).righe[0].operatori, 83);
}

// A request that must fail, with the reason expected in the exception.
struct CasoErrore {
    const char* nome;
    ObiettivoAttesa obiettivo;
    std::optional<double> riduzione;
    double chiamate;
    MotivoErrorePiano motivo;
};

// An interval without an answer is named by its index: the first one with calls.
TEST(PianoOperatori, UnIntervalloSenzaRispostaENominato) {
    // The last case fails after the search and not in it: 1e6 erlangs need more than 1e6 agents,
    // and dividing by 1 minus the shrinkage, about 1.1e-16, gives some 9e21, far beyond the 9.2e18
    // of an int64.
    const std::vector<CasoErrore> casi{
        {"ASA 0",
         {TipoObiettivo::attesaMedia, 0.0, 0.0, 0.0, std::nullopt},
         std::nullopt,
         10.0,
         MotivoErrorePiano::obiettivoIrraggiungibile},
        {"livello 100 %", livello(1.0, 20.0), std::nullopt, 10.0,
         MotivoErrorePiano::obiettivoIrraggiungibile},
        // A million erlangs at a shrinkage a hair below 1: more staff than an int64 counts.
        {"riduzione quasi 1", livello(0.8, 20.0), 0.9999999999999999, 1e6,
         MotivoErrorePiano::personaleOltre},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        RichiestaPiano richiesta;
        richiesta.durataIntervallo = mezzOra;
        richiesta.riduzione = caso.riduzione;
        // Handling time equals the interval length, so the traffic in erlangs is the number of
        // calls. The quiet interval in front and the identical failing one behind pin the index
        // down: it must be 1, neither 0 nor 2.
        richiesta.intervalli = {{0, 0.0, 180.0, std::nullopt},
                                {0, caso.chiamate, 1800.0, std::nullopt},
                                {0, caso.chiamate, 1800.0, std::nullopt}};
        try {
            CalcolaPiano(richiesta, ModelloErlangC(caso.obiettivo));
            ADD_FAILURE() << "nessun errore";
        } catch (const ErrorePiano& errore) {
            // The same index is expected whether the target is out of reach or the staff is too
            // large, so both kinds of failure must name the interval.
            EXPECT_EQ(errore.motivo(), caso.motivo);
            EXPECT_EQ(errore.intervallo(), 1u);
        }
    }
}

} // namespace
} // namespace vantrelo
