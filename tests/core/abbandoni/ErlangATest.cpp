#include "abbandoni/ErlangA.h"

#include "abbandoni/IntegraliCoda.h"
#include "abbandoni/RicercheErlangA.h"
#include "erlang/ErlangB.h"
#include "erlang/ErlangC.h"
#include "poisson/DistribuzionePoisson.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vantrelo {
namespace {

MisureErlangA misure(std::int64_t n, double a, double durata, double pazienza,
                     std::optional<double> soglia = std::nullopt) {
    return CalcolaErlangA({n, a, durata, pazienza}, soglia);
}

void viciniRelativi(double atteso, double valore, double errore) {
    EXPECT_NEAR(valore, atteso, std::fabs(atteso) * errore) << "atteso " << atteso;
}

// With a patience equal to the handling time a caller leaves at the rate of a service, and the
// number in the system is Poisson(A), whatever N: P(W > 0) = P(X >= N) and
// P(Ab) = E[(X - N)+] / A = (A P(X >= N) - N P(X >= N + 1)) / A, from Vantrelo's own tails.
struct CasoPoisson {
    std::int64_t agenti;
    double traffico;
    double durata;
};
constexpr auto casiPoisson = std::to_array<CasoPoisson>({
    {1, 0.5, 180},
    {5, 3, 60},
    {14, 10, 180},
    {10, 50, 10},
    {100, 100, 3600},
    {80, 100, 180},
    {1000, 950, 300},
    {2000, 1e4, 10},
    {1, 1e-3, 600},
    {30, 5, 240},
    {9500, 1e4, 180},
    {100000, 99000, 20},
});

TEST(ErlangA, PazienzaComeDurataDaPoisson) {
    for (const CasoPoisson& c : casiPoisson) {
        SCOPED_TRACE(std::to_string(c.agenti) + " agenti, A = " + std::to_string(c.traffico));
        const DistribuzionePoisson x(c.traffico);
        const MisureErlangA m = misure(c.agenti, c.traffico, c.durata, c.durata, 20.0);
        const double almenoN = x.coda(c.agenti - 1);
        const double oltreN = x.coda(c.agenti);
        viciniRelativi(almenoN, m.attesa, 1e-12);
        viciniRelativi(x.cumulata(c.agenti - 1), m.complementoAttesa, 1e-12);
        // A P(X >= N) - N P(X >= N + 1) cancels where A is below N: its own error is the
        // tails' 1e-15 times the terms over the difference.
        const double primo = c.traffico * almenoN;
        const double secondo = static_cast<double>(c.agenti) * oltreN;
        const double eccesso = primo - secondo;
        viciniRelativi(eccesso / c.traffico, m.abbandono,
                       1e-13 + 1e-14 * (primo + secondo) / eccesso);
    }
}

// Callers who never hang up: P(W > 0), the ASA and the SL tend to Erlang C's, as 1/patience.
TEST(ErlangA, PazienzaInfinitaDaErlangC) {
    for (const auto& [agenti, traffico] :
         {std::pair<std::int64_t, double>{14, 10}, {2, 1.5}, {105, 100}, {1100, 1000}}) {
        SCOPED_TRACE(agenti);
        const AttesaErlang c = CalcolaAttesaErlang(agenti, traffico);
        const double asaC = *CalcolaTempiAttesa(c, 180).attesaMedia;
        const double livelloC = CalcolaLivelloServizio(c, 180, 20).livello;
        std::array<double, 3> scarti{};
        for (const double pazienza : {1e9, 1e11}) {
            const MisureErlangA m = misure(agenti, traffico, 180, pazienza, 20.0);
            const std::array<double, 3> ora = {m.attesa / c.probabilitaAttesa - 1.0,
                                               m.asa / asaC - 1.0,
                                               m.livello->livello / livelloC - 1.0};
            for (std::size_t i = 0; i < ora.size(); ++i) {
                EXPECT_LT(std::fabs(ora[i]), 1e-5 * 1e9 / pazienza) << i;
                if (pazienza == 1e11) {
                    // A hundred times the patience, a hundredth of the distance.
                    EXPECT_NEAR(scarti[i] / ora[i], 100.0, 1.0) << i;
                }
            }
            scarti = ora;
        }
    }
}

// Callers who hang up at once: P(W > 0) and P(Ab) tend to Erlang B(N, A).
TEST(ErlangA, PazienzaNullaDaErlangB) {
    for (const auto& [agenti, traffico] :
         {std::pair<std::int64_t, double>{14, 10}, {1, 3}, {100, 120}, {2000, 1e4}}) {
        SCOPED_TRACE(agenti);
        const double b = ProbabilitaBlocco(static_cast<double>(agenti), traffico);
        double scartoPrima = 0.0;
        for (const double pazienza : {1e-4, 1e-6}) {
            const MisureErlangA m = misure(agenti, traffico, 180, pazienza);
            const double scarto = m.abbandono / b - 1.0;
            EXPECT_LT(std::fabs(m.attesa / b - 1.0), 0.1 * pazienza * static_cast<double>(agenti));
            EXPECT_LT(std::fabs(scarto), 0.1 * pazienza * static_cast<double>(agenti));
            if (pazienza == 1e-6) {
                EXPECT_NEAR(scartoPrima / scarto, 100.0, 1.0);
            }
            scartoPrima = scarto;
        }
    }
}

// The grid of the monotonicity and bound checks: ρ from 0.05 to 5, patience from 1 s to 1e7 s.
struct Tempi {
    double durata;
    double pazienza;
};
constexpr auto tempiGriglia = std::to_array<Tempi>(
    {{180, 60}, {180, 1}, {10, 1e7}, {3600, 1}, {180, 1e4}, {300, 300}, {10, 1000}});
constexpr auto trafficiGriglia = std::to_array<double>({0.01, 0.7, 3, 10, 50, 400, 5000});

std::vector<std::int64_t> agentiGriglia(double traffico) {
    std::vector<std::int64_t> agenti;
    for (const double rho : {5.0, 3.0, 2.0, 1.5, 1.2, 1.0, 0.9, 0.8, 0.6, 0.4, 0.2, 0.05}) {
        const auto n = std::max<std::int64_t>(1, std::llround(traffico / rho));
        if (agenti.empty() || agenti.back() != n) {
            agenti.push_back(n);
        }
    }
    return agenti;
}

// P(Ab) <= B(N, A) always: a caller blocked in Erlang B is one who would have waited, and
// only some of those who wait hang up.
TEST(ErlangA, AbbandonoSottoErlangB) {
    for (const Tempi& t : tempiGriglia) {
        for (const double a : trafficiGriglia) {
            for (const std::int64_t n : agentiGriglia(a)) {
                const MisureErlangA m = misure(n, a, t.durata, t.pazienza);
                EXPECT_LE(m.abbandono, m.blocco.blocco * (1.0 + 1e-14))
                    << n << " agenti, A = " << a << ", pazienza " << t.pazienza;
                EXPECT_GE(m.attesa, m.blocco.blocco * (1.0 - 1e-14)) << n << ", " << a;
            }
        }
    }
}

// Every measure monotone in N and in A. A share near 1 may round to 1 either side of a step:
// each value is compared within four roundings, and its complement, with its own digits, too.
struct Andamento {
    const char* nome;
    std::function<double(const MisureErlangA&)> valore;
    int segnoInN; // +1 increasing in N, -1 decreasing
};

std::vector<Andamento> andamenti() {
    const auto l = [](const MisureErlangA& m) { return *m.livello; };
    return {
        {"attesa", [](const MisureErlangA& m) { return m.attesa; }, -1},
        {"complementoAttesa", [](const MisureErlangA& m) { return m.complementoAttesa; }, 1},
        {"abbandono", [](const MisureErlangA& m) { return m.abbandono; }, -1},
        {"complementoAbbandono", [](const MisureErlangA& m) { return m.complementoAbbandono; }, 1},
        {"attesaMedia", [](const MisureErlangA& m) { return m.attesaMedia; }, -1},
        {"asa", [](const MisureErlangA& m) { return m.asa; }, -1},
        {"attesaRitardati", [](const MisureErlangA& m) { return m.attesaRitardati; }, -1},
        {"occupazione", [](const MisureErlangA& m) { return m.occupazione; }, -1},
        {"livello", [l](const MisureErlangA& m) { return l(m).livello; }, 1},
        {"complementoLivello", [l](const MisureErlangA& m) { return l(m).complemento; }, -1},
        {"livelloRisposte", [l](const MisureErlangA& m) { return l(m).livelloRisposte; }, 1},
        {"complementoRisposte", [l](const MisureErlangA& m) { return l(m).complementoRisposte; },
         -1},
    };
}

// `segno`: +1 for a step in N, -1 for a step in A, where every measure moves the other way.
void controllaPasso(const MisureErlangA& prima, const MisureErlangA& dopo, int segno,
                    const std::string& dove) {
    for (const Andamento& a : andamenti()) {
        const double x = a.valore(prima);
        const double y = a.valore(dopo);
        const double tolleranza = 4.0 * DBL_EPSILON * std::max(x, y);
        if (segno * a.segnoInN > 0) {
            EXPECT_GE(y, x - tolleranza) << a.nome << " " << dove;
        } else {
            EXPECT_LE(y, x + tolleranza) << a.nome << " " << dove;
        }
    }
}

TEST(ErlangA, MonotonaInAgenti) {
    for (const Tempi& t : tempiGriglia) {
        for (const double a : {0.3, 4.0, 25.0, 180.0}) {
            MisureErlangA prima = misure(1, a, t.durata, t.pazienza, 20.0);
            for (std::int64_t n = 2; n <= static_cast<std::int64_t>(2.5 * a) + 3; ++n) {
                const MisureErlangA dopo = misure(n, a, t.durata, t.pazienza, 20.0);
                controllaPasso(prima, dopo, 1,
                               "N = " + std::to_string(n) + ", A = " + std::to_string(a) +
                                   ", pazienza " + std::to_string(t.pazienza));
                prima = dopo;
            }
        }
    }
}

TEST(ErlangA, MonotonaInTraffico) {
    for (const Tempi& t : tempiGriglia) {
        for (const std::int64_t n : {1, 7, 40, 300}) {
            MisureErlangA prima = misure(n, 0.01, t.durata, t.pazienza, 20.0);
            for (double a = 0.01 * 1.15; a < 6.0 * static_cast<double>(n); a *= 1.15) {
                const MisureErlangA dopo = misure(n, a, t.durata, t.pazienza, 20.0);
                controllaPasso(prima, dopo, -1,
                               "N = " + std::to_string(n) + ", A = " + std::to_string(a) +
                                   ", pazienza " + std::to_string(t.pazienza));
                prima = dopo;
            }
        }
    }
}

// The measures agree with one another: each complement is 1 minus its value, E[W] is P(Ab)
// times the patience (Little's law on the callers who hang up), the SL at T = 0 is the share
// answered at once and at a T past every wait the share answered at all, and the SL over the
// answered calls is the SL over the offered ones divided by the share answered.
TEST(ErlangA, MisureCoerenti) {
    for (const Tempi& t : tempiGriglia) {
        for (const double a : trafficiGriglia) {
            for (const std::int64_t n : agentiGriglia(a)) {
                SCOPED_TRACE(std::to_string(n) + " agenti, A = " + std::to_string(a) +
                             ", pazienza " + std::to_string(t.pazienza));
                const MisureErlangA m = misure(n, a, t.durata, t.pazienza, 20.0);
                const LivelloServizioA& l = *m.livello;
                EXPECT_NEAR(m.attesa + m.complementoAttesa, 1.0, 4 * DBL_EPSILON);
                EXPECT_NEAR(m.abbandono + m.complementoAbbandono, 1.0, 4 * DBL_EPSILON);
                EXPECT_NEAR(l.livello + l.complemento, 1.0, 4 * DBL_EPSILON);
                EXPECT_NEAR(l.livelloRisposte + l.complementoRisposte, 1.0, 4 * DBL_EPSILON);
                viciniRelativi(m.abbandono * t.pazienza, m.attesaMedia, 1e-15);
                viciniRelativi(l.livello / m.complementoAbbandono, l.livelloRisposte, 1e-14);
                viciniRelativi(m.dati.traffico * m.complementoAbbandono / static_cast<double>(n),
                               m.occupazione, 1e-15);
                // Below 1 at any load, but within a rounding of it where the queue is long.
                EXPECT_LE(m.occupazione, 1.0);
                if (a < static_cast<double>(n)) {
                    EXPECT_LE(m.occupazione, a / static_cast<double>(n));
                }
                EXPECT_LE(m.erroreIntegrali, 1e-13);
                const MisureErlangA subito = misure(n, a, t.durata, t.pazienza, 0.0);
                viciniRelativi(m.complementoAttesa, subito.livello->livello, 1e-14);
                viciniRelativi(m.attesa, subito.livello->complemento, 1e-14);
                // Past every wait the callers still waiting are gone, answered or not.
                const MisureErlangA sempre = misure(n, a, t.durata, t.pazienza, 1e300);
                viciniRelativi(m.complementoAbbandono, sempre.livello->livello, 1e-14);
                viciniRelativi(m.abbandono, sempre.livello->complemento, 1e-14);
                EXPECT_EQ(sempre.livello->complementoRisposte, 0.0);
            }
        }
    }
}

// No call: every value exact.
TEST(ErlangA, SenzaTraffico) {
    const MisureErlangA m = misure(3, 0.0, 180, 60, 20.0);
    EXPECT_TRUE(m.esatta);
    EXPECT_EQ(m.attesa, 0.0);
    EXPECT_EQ(m.complementoAttesa, 1.0);
    EXPECT_EQ(m.abbandono, 0.0);
    EXPECT_EQ(m.complementoAbbandono, 1.0);
    EXPECT_EQ(m.asa, 0.0);
    EXPECT_EQ(m.occupazione, 0.0);
    EXPECT_EQ(m.livello->livello, 1.0);
    EXPECT_EQ(m.probabilitaN, 0.0);
    EXPECT_FALSE(misure(3, 1.0, 180, 60).esatta);
}

// More traffic than agents and a long patience: a queue of billions of terms (j up to
// (A - N) patience / AHT = 8e9), e^y and y^x far beyond a double. The values are finite and
// in their ranges, J and π_N carry their logarithms, and P(W > 0) = J π_N holds between them.
TEST(ErlangA, CodaDiMiliardiDiTermini) {
    const MisureErlangA m = misure(2000, 1e4, 10, 1e7, 20.0);
    EXPECT_EQ(m.funzioneJ, std::numeric_limits<double>::infinity());
    EXPECT_EQ(m.probabilitaN, 0.0);
    EXPECT_TRUE(std::isfinite(m.logFunzioneJ));
    EXPECT_TRUE(std::isfinite(m.logProbabilitaN));
    EXPECT_GT(m.logFunzioneJ, 1e9);
    EXPECT_NEAR(m.logFunzioneJ + m.logProbabilitaN, std::log(m.attesa), 1e-6);
    // Four in five callers hang up: 1 - N / A of them, and a little more.
    EXPECT_GT(m.abbandono, 0.8);
    EXPECT_LT(m.abbandono, 0.8 + 1e-6);
    EXPECT_EQ(m.attesa, 1.0);
    EXPECT_TRUE(SottoMinimoNormale(m.complementoAttesa)); // e^(-ψ(s0)): far below a double
    EXPECT_GT(m.asa, 0.0);
    EXPECT_TRUE(std::isfinite(m.asa));
    EXPECT_LE(m.erroreIntegrali, 1e-13);
}

// Where J and π_N are within a double, their values and their logarithms agree, and so does
// π_N with its definition E / (1 + (J - 1) E).
TEST(ErlangA, JePiConILoroLogaritmi) {
    for (const auto& [n, a] : {std::pair<std::int64_t, double>{14, 10}, {5, 20}, {200, 210}}) {
        const MisureErlangA m = misure(n, a, 180, 60);
        viciniRelativi(std::exp(m.logFunzioneJ), m.funzioneJ, 1e-13);
        viciniRelativi(std::exp(m.logProbabilitaN), m.probabilitaN, 1e-13);
        const double e = m.blocco.blocco;
        viciniRelativi(e / (1.0 + (m.funzioneJ - 1.0) * e), m.probabilitaN, 1e-13);
        viciniRelativi(m.funzioneJ * m.probabilitaN, m.attesa, 1e-13);
    }
}

// e^(-δ) - 1 + δ keeps its digits on both sides of the switch from the series to expm1.
TEST(ErlangA, ScartoEsponenzialeCifre) {
    for (const double d : {1e-150, 1e-12, 1e-6, 0.1, -0.3, 0.49999999, 0.5, -0.5, 2.0, -30.0}) {
        const double atteso = d * d / 2.0 - d * d * d / 6.0 + d * d * d * d / 24.0;
        if (std::fabs(d) < 1e-3) {
            viciniRelativi(atteso, ScartoEsponenziale(d), 1e-15);
        }
        EXPECT_GT(ScartoEsponenziale(d), 0.0);
    }
    // Continuous at the switch, to the last bits.
    viciniRelativi(ScartoEsponenziale(0.5), ScartoEsponenziale(std::nextafter(0.5, 0.0)), 1e-15);
    viciniRelativi(ScartoEsponenziale(-0.5), ScartoEsponenziale(std::nextafter(-0.5, 0.0)), 1e-15);
    viciniRelativi(std::expm1(-2.0) + 2.0, ScartoEsponenziale(2.0), 1e-15);
}

ObiettiviErlangA conTempi(double durata, double pazienza) {
    ObiettiviErlangA o;
    o.durataMedia = durata;
    o.pazienza = pazienza;
    return o;
}

// The example: at A = 10, AHT 180 s and a 60 s patience an ASA of 15 s holds with 8 agents,
// while 28 % of the callers hang up; a bound on the abandonment asks for more.
TEST(RicercheErlangA, AsaConPochiAgenti) {
    ObiettiviErlangA o = conTempi(180, 60);
    o.asaMassima = 15;
    const auto soloAsa = CercaAgentiErlangA(10, o);
    ASSERT_TRUE(soloAsa);
    EXPECT_EQ(soloAsa->agenti, 8);
    EXPECT_NEAR(soloAsa->misure.abbandono, 0.28, 0.005);
    EXPECT_LE(soloAsa->misure.asa, 15.0);
    o.abbandonoMassimo = 0.05;
    const auto conAbbandono = CercaAgentiErlangA(10, o);
    ASSERT_TRUE(conAbbandono);
    EXPECT_GT(conAbbandono->agenti, 8);
    EXPECT_LE(conAbbandono->misure.abbandono, 0.05);
    ASSERT_EQ(conAbbandono->ricerche.size(), 2U);
    EXPECT_EQ(conAbbandono->ricerche[0].tipo, TipoObiettivoA::asa);
    EXPECT_EQ(conAbbandono->ricerche[1].tipo, TipoObiettivoA::abbandono);
    EXPECT_EQ(conAbbandono->agenti, static_cast<std::int64_t>(conAbbandono->ricerche[1].risposta));
}

// The targets of the search tests, alone and together.
struct CasoRicerca {
    double traffico;
    double durata;
    double pazienza;
    std::optional<LivelloRichiesto> livello;
    std::optional<double> asa;
    std::optional<double> abbandono;
    std::optional<double> occupazione;
};
const std::vector<CasoRicerca>& casiRicerca() {
    static const std::vector<CasoRicerca> casi = {
        {10, 180, 60, LivelloRichiesto{0.8, 20, false}, {}, {}, {}},
        {10, 180, 60, LivelloRichiesto{0.8, 20, false}, {}, 0.03, 0.85},
        {10, 180, 60, LivelloRichiesto{0.95, 30, true}, {}, 0.05, {}},
        {100, 300, 600, LivelloRichiesto{0.9, 20, false}, 10.0, 0.02, {}},
        {3, 240, 30, {}, 20.0, 0.1, {}},
        {1e3, 180, 1e4, LivelloRichiesto{0.999, 60, false}, {}, {}, 0.9},
        {1e4, 180, 180, LivelloRichiesto{0.8, 20, false}, {}, 0.05, 0.85},
        {50, 10, 1e6, {}, {}, 1e-6, {}},
        {20, 3600, 1, {}, {}, 0.3, {}},
        {0.01, 180, 60, LivelloRichiesto{0.99, 0, false}, {}, {}, {}},
    };
    return casi;
}

ObiettiviErlangA obiettiviDi(const CasoRicerca& c) {
    ObiettiviErlangA o = conTempi(c.durata, c.pazienza);
    o.livello = c.livello;
    o.asaMassima = c.asa;
    o.abbandonoMassimo = c.abbandono;
    o.occupazioneMassima = c.occupazione;
    return o;
}

// Whether one target holds at N agents and A erlangs, by the measures themselves; the occupancy in
// doubles (OccupazioneSuiDecimali shows the decimals' ties).
bool soddisfa(TipoObiettivoA tipo, std::int64_t n, double a, const ObiettiviErlangA& o) {
    std::optional<double> soglia;
    if (o.livello) {
        soglia = o.livello->soglia;
    }
    const MisureErlangA m = CalcolaErlangA({n, a, o.durataMedia, o.pazienza}, soglia);
    switch (tipo) {
    case TipoObiettivoA::livello: {
        const bool risposte = o.livello->suRisposte;
        const double valore = risposte ? m.livello->livelloRisposte : m.livello->livello;
        const double complemento =
            risposte ? m.livello->complementoRisposte : m.livello->complemento;
        return o.livello->quota > 0.5 ? complemento <= 1.0 - o.livello->quota
                                      : valore >= o.livello->quota;
    }
    case TipoObiettivoA::asa:
        return m.asa <= *o.asaMassima;
    case TipoObiettivoA::abbandono:
        return m.abbandono <= *o.abbandonoMassimo;
    case TipoObiettivoA::occupazione:
        return m.smaltito <= *o.occupazioneMassima * static_cast<double>(n);
    }
    return false;
}

bool tuttiSoddisfatti(const std::vector<TipoObiettivoA>& tipi, std::int64_t n, double a,
                      const ObiettiviErlangA& o) {
    return std::all_of(tipi.begin(), tipi.end(),
                       [&](TipoObiettivoA tipo) { return soddisfa(tipo, n, a, o); });
}

std::vector<TipoObiettivoA> tipiDi(const std::vector<RicercaObiettivoA>& ricerche) {
    std::vector<TipoObiettivoA> tipi(ricerche.size());
    std::transform(ricerche.begin(), ricerche.end(), tipi.begin(),
                   [](const RicercaObiettivoA& r) { return r.tipo; });
    return tipi;
}

// The answer meets every target and one agent fewer does not; it is the largest of the answers for
// each target alone, each of which has the same property.
TEST(RicercheErlangA, AgentiIlPrimoCheBasta) {
    for (const CasoRicerca& c : casiRicerca()) {
        SCOPED_TRACE("A = " + std::to_string(c.traffico));
        const ObiettiviErlangA o = obiettiviDi(c);
        const auto esito = CercaAgentiErlangA(c.traffico, o);
        ASSERT_TRUE(esito);
        const std::vector<TipoObiettivoA> tipi = tipiDi(esito->ricerche);
        EXPECT_TRUE(tuttiSoddisfatti(tipi, esito->agenti, c.traffico, o));
        if (esito->agenti > 1) {
            EXPECT_FALSE(tuttiSoddisfatti(tipi, esito->agenti - 1, c.traffico, o));
        }
        std::int64_t massimo = 1;
        for (const RicercaObiettivoA& r : esito->ricerche) {
            const auto n = static_cast<std::int64_t>(r.risposta);
            massimo = std::max(massimo, n);
            EXPECT_TRUE(soddisfa(r.tipo, n, c.traffico, o));
            if (n > 1) {
                EXPECT_FALSE(soddisfa(r.tipo, n - 1, c.traffico, o));
            }
            EXPECT_FALSE(r.passi.empty());
        }
        EXPECT_EQ(esito->agenti, massimo);
        EXPECT_EQ(esito->misure.dati.agenti, esito->agenti);
        EXPECT_EQ(esito->misure.livello.has_value(), c.livello.has_value());
    }
}

// The largest traffic meets every target and the next double does not (the occupancy, a ratio of
// doubles near its cap, within 1e-15); it is the smallest of the answers for each target alone.
TEST(RicercheErlangA, TrafficoLUltimoCheRegge) {
    for (const CasoRicerca& c : casiRicerca()) {
        const ObiettiviErlangA o = obiettiviDi(c);
        const auto agenti = CercaAgentiErlangA(c.traffico, o);
        ASSERT_TRUE(agenti);
        const std::int64_t n = agenti->agenti;
        SCOPED_TRACE(std::to_string(n) + " agenti");
        const auto esito = CercaTrafficoErlangA(n, o);
        ASSERT_TRUE(esito);
        ASSERT_FALSE(esito->oltreLimite);
        // N agents found for A carry at least A.
        EXPECT_GE(esito->traffico, c.traffico);
        double minimo = HUGE_VAL;
        for (const RicercaObiettivoA& r : esito->ricerche) {
            minimo = std::min(minimo, r.risposta);
            const double oltre = r.tipo == TipoObiettivoA::occupazione
                                     ? r.risposta * (1.0 + 1e-15)
                                     : std::nextafter(r.risposta, HUGE_VAL);
            const double entro =
                r.tipo == TipoObiettivoA::occupazione ? r.risposta * (1.0 - 1e-15) : r.risposta;
            EXPECT_TRUE(soddisfa(r.tipo, n, entro, o)) << static_cast<int>(r.tipo);
            EXPECT_FALSE(soddisfa(r.tipo, n, oltre, o)) << static_cast<int>(r.tipo);
        }
        EXPECT_EQ(esito->traffico, minimo);
        EXPECT_EQ(esito->misure.dati.traffico, esito->traffico);
    }
}

// The occupancy on the decimals as written: 85 % of 10002 agents carry 8501.7 erlangs exactly, and
// with losses of 1e-60 the carried traffic rounds to the whole 8501.7, while 0.85 times 10002 in
// doubles is 8501.699999999999. 10001 agents are too few.
TEST(RicercheErlangA, OccupazioneSuiDecimali) {
    ObiettiviErlangA o = conTempi(180, 180);
    o.occupazioneMassima = 0.85;
    ASSERT_LT(0.85 * 10002.0, 8501.7);
    const auto esito = CercaAgentiErlangA(8501.7, o);
    ASSERT_TRUE(esito);
    EXPECT_EQ(esito->agenti, 10002);
    EXPECT_LT(esito->misure.abbandono, 1e-50);
    // The traffic as typed decides, not its double: one bit above 8501.7 reads as
    // 8501.700000000001 and needs one agent more, unless it was typed as 8501.7.
    const double sopra = std::nextafter(8501.7, HUGE_VAL);
    EXPECT_EQ(CercaAgentiErlangA(sopra, o)->agenti, 10003);
    EXPECT_EQ(CercaAgentiErlangA(sopra, o, QuozienteDecimali{{{85017, -1}}, {}})->agenti, 10002);
    // And the traffic 10002 agents carry at 85 %: 8501.7 and a little, the losses' share.
    const auto traffico = CercaTrafficoErlangA(10002, o);
    ASSERT_TRUE(traffico);
    EXPECT_GE(traffico->traffico, 8501.7);
    EXPECT_LT(traffico->traffico, 8501.7 * (1.0 + 1e-12));
}

// Targets that no N can meet, or that bound no traffic.
TEST(RicercheErlangA, SenzaRisposta) {
    ObiettiviErlangA vuoti = conTempi(180, 60);
    EXPECT_FALSE(CercaAgentiErlangA(10, vuoti));
    EXPECT_FALSE(CercaTrafficoErlangA(10, vuoti));
    for (const auto& modifica : std::vector<std::function<void(ObiettiviErlangA&)>>{
             [](ObiettiviErlangA& o) {
                 o.livello = LivelloRichiesto{1.0, 20, false};
             },
             [](ObiettiviErlangA& o) { o.asaMassima = 0.0; },
             [](ObiettiviErlangA& o) { o.abbandonoMassimo = 0.0; },
             [](ObiettiviErlangA& o) { o.occupazioneMassima = 0.0; },
         }) {
        ObiettiviErlangA o = conTempi(180, 60);
        modifica(o);
        EXPECT_FALSE(CercaAgentiErlangA(10, o));
        EXPECT_FALSE(CercaTrafficoErlangA(10, o));
        // With no traffic one agent meets anything.
        const auto nessuno = CercaAgentiErlangA(0, o);
        ASSERT_TRUE(nessuno);
        EXPECT_EQ(nessuno->agenti, 1);
    }
    // Still met at the inputs' limit: most callers hang up there, fewer than 99.99 %.
    ObiettiviErlangA largo = conTempi(180, 60);
    largo.abbandonoMassimo = 0.9999;
    const auto oltre = CercaTrafficoErlangA(100000, largo);
    ASSERT_TRUE(oltre);
    EXPECT_TRUE(oltre->oltreLimite);
    EXPECT_EQ(oltre->traffico, trafficoMassimoErlangA);
    ASSERT_EQ(oltre->ricerche.size(), 1U);
    EXPECT_TRUE(oltre->ricerche[0].oltreLimite);
}

} // namespace
} // namespace vantrelo
