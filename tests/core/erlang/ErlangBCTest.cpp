#include "erlang/DecimaliEsatti.h"
#include "erlang/ErlangB.h"
#include "erlang/ErlangC.h"
#include "erlang/Organico.h"
#include "erlang/RicercheErlang.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <utility>
#include <vector>

namespace vantrelo {
namespace {

void viciniRelativi(double atteso, double valore, double errore) {
    EXPECT_NEAR(valore, atteso, std::fabs(atteso) * errore) << "atteso " << atteso;
}

double successivo(double x) {
    return std::nextafter(x, std::numeric_limits<double>::infinity());
}

// The values published with the textbook examples.
TEST(Erlang, ValoriPubblicati) {
    viciniRelativi(390625.0 / 21247437.0, ProbabilitaBlocco(10, 5), 1e-14);
    viciniRelativi(0.995002510028786, ProbabilitaBlocco(10, 2000), 1e-13);
    const auto traffico = CercaTrafficoErlangB(15, 0.01);
    ASSERT_TRUE(traffico);
    EXPECT_NEAR(traffico->traffico, 8.108, 5e-4);
    const AttesaErlang attesa = CalcolaAttesaErlang(14, 10);
    EXPECT_NEAR(attesa.probabilitaAttesa, 0.1741319, 5e-8);
    EXPECT_NEAR(CalcolaLivelloServizio(attesa, 180, 20).livello, 0.88835, 5e-6);
    EXPECT_NEAR(*CalcolaTempiAttesa(attesa, 180).attesaMedia, 7.836, 5e-4);
    const auto agenti = CercaAgentiErlangC(10, {TipoObiettivo::livelloServizio, 0.8, 20, 180, {}});
    ASSERT_TRUE(agenti);
    EXPECT_EQ(agenti->agenti, 14);
    EXPECT_EQ(PersonaleConAssenze(21, 0.3), 30);
}

// Far above the load the two terms underflow; B, 1 - B and the carried traffic keep their
// digits all the same (mpmath's values at 60 digits).
struct CasoSopraCarico {
    double linee;
    double traffico;
    double blocco;
    double complemento;
    MetodoBlocco metodo;
};
constexpr auto casiSopraCarico = std::to_array<CasoSopraCarico>({
    {10, 2000, 0.99500251002878609581, 0.0049974899712139041899, MetodoBlocco::ricorrenza},
    {100, 2000, 0.95002628668066641623, 0.049973713319333583771, MetodoBlocco::frazioneContinua},
    {1000.5, 1e5, 0.98999510105905425167, 0.010004898940945748332, MetodoBlocco::frazioneContinua},
    {1, 1e6, 0.999999000000999999, 9.99999000000999999e-7, MetodoBlocco::ricorrenza},
});

TEST(Erlang, SopraIlCaricoOgniCifra) {
    for (const auto& caso : casiSopraCarico) {
        SCOPED_TRACE(caso.linee);
        const BloccoErlang b = CalcolaBloccoErlang(caso.linee, caso.traffico);
        viciniRelativi(caso.blocco, b.blocco, 1e-14);
        viciniRelativi(caso.complemento, b.complemento, 1e-13);
        viciniRelativi(caso.traffico * caso.complemento, b.smaltito, 1e-13);
        viciniRelativi(caso.traffico * caso.blocco, b.perso, 1e-14);
        EXPECT_EQ(b.metodo, caso.metodo);
        EXPECT_FALSE(b.esatto);
        // The terms underflow where the fraction is used; their logarithms do not.
        if (caso.metodo == MetodoBlocco::frazioneContinua) {
            EXPECT_LT(b.termine, DBL_MIN);
            EXPECT_TRUE(std::isfinite(b.logTermine));
            EXPECT_TRUE(std::isfinite(b.logCumulata));
            EXPECT_NEAR(b.logTermine - b.logCumulata, std::log(caso.blocco), 1e-9);
        }
    }
}

// The terms the steps show: B is their ratio, the logarithms are theirs, carried and lost
// traffic add up to A.
struct CasoTermini {
    double linee;
    double traffico;
    MetodoBlocco metodo;
};
constexpr auto casiTermini = std::to_array<CasoTermini>({
    {10, 5, MetodoBlocco::ricorrenza},
    {65, 50, MetodoBlocco::rapporto},
    {7.5, 3, MetodoBlocco::rapporto},
    {100000, 1e5, MetodoBlocco::rapporto},
    {1e6, 999000.5, MetodoBlocco::rapporto},
    {0.25, 1e-6, MetodoBlocco::rapporto},
});

TEST(Erlang, TerminiDelRapporto) {
    for (const auto& caso : casiTermini) {
        SCOPED_TRACE(caso.linee);
        const BloccoErlang b = CalcolaBloccoErlang(caso.linee, caso.traffico);
        EXPECT_EQ(b.metodo, caso.metodo);
        ASSERT_GE(b.termine, DBL_MIN);
        viciniRelativi(b.termine / b.cumulata, b.blocco, 1e-13);
        viciniRelativi(std::log(b.termine), b.logTermine, 1e-10);
        EXPECT_NEAR(std::log(b.cumulata), b.logCumulata, 1e-12);
        viciniRelativi(caso.traffico, b.smaltito + b.perso, 1e-15);
        EXPECT_EQ(b.blocco, ProbabilitaBlocco(caso.linee, caso.traffico));
    }
}

// No lines lose every call, no traffic loses none: exact values, to be written 0 or 1.
TEST(Erlang, ValoriEsatti) {
    const BloccoErlang senzaLinee = CalcolaBloccoErlang(0, 7.5);
    EXPECT_EQ(senzaLinee.blocco, 1.0);
    EXPECT_EQ(senzaLinee.complemento, 0.0);
    EXPECT_EQ(senzaLinee.smaltito, 0.0);
    EXPECT_EQ(senzaLinee.perso, 7.5);
    EXPECT_TRUE(senzaLinee.esatto);
    const BloccoErlang senzaTraffico = CalcolaBloccoErlang(3.5, 0);
    EXPECT_EQ(senzaTraffico.blocco, 0.0);
    EXPECT_EQ(senzaTraffico.termine, 0.0);
    EXPECT_EQ(senzaTraffico.cumulata, 1.0);
    EXPECT_TRUE(senzaTraffico.esatto);
    const AttesaErlang attesa = CalcolaAttesaErlang(3, 0);
    EXPECT_TRUE(attesa.stabile);
    EXPECT_TRUE(attesa.esatta);
    EXPECT_EQ(attesa.probabilitaAttesa, 0.0);
    EXPECT_EQ(CalcolaLivelloServizio(attesa, 180, 0).livello, 1.0);
    EXPECT_EQ(CalcolaTempiAttesa(attesa, 180).attesaMedia, 0.0);
}

// Far below one erlang with many lines Boost's upper gamma would raise (its tgamma
// overflows): B is 0 there, below the normal doubles, and the searches pass through it.
TEST(Erlang, PocoTrafficoMolteLinee) {
    for (const double linee : {200.0, 2000.5, 1e5, 1e6}) {
        for (const double traffico : {1e-300, 1e-10, 1e-6, 1.0}) {
            const BloccoErlang b = CalcolaBloccoErlang(linee, traffico);
            EXPECT_TRUE(SottoMinimoNormale(b.blocco)) << linee << " " << traffico;
            EXPECT_EQ(b.cumulata, 1.0);
            EXPECT_LT(b.logTermine, std::log(DBL_MIN));
        }
    }
}

// A >= N: the queue grows without end. No mean wait, never a negative time.
TEST(Erlang, CodaInstabile) {
    for (const auto& [agenti, traffico] :
         {std::pair<std::int64_t, double>{10, 10}, {10, 12.5}, {1, 1}, {1000, 1e6}}) {
        const AttesaErlang attesa = CalcolaAttesaErlang(agenti, traffico);
        EXPECT_FALSE(attesa.stabile);
        EXPECT_TRUE(attesa.esatta);
        EXPECT_EQ(attesa.probabilitaAttesa, 1.0);
        EXPECT_EQ(attesa.complementoAttesa, 0.0);
        EXPECT_EQ(attesa.occupazione, traffico / static_cast<double>(agenti));
        EXPECT_EQ(CalcolaLivelloServizio(attesa, 180, 20).livello, 0.0);
        const TempiAttesa tempi = CalcolaTempiAttesa(attesa, 180);
        EXPECT_FALSE(tempi.attesaMedia);
        EXPECT_FALSE(tempi.attesaDifferite);
    }
}

// Just below the load C is near 1 and SL near 0: both keep their digits (mpmath's values).
TEST(Erlang, VicinoAlCarico) {
    const AttesaErlang attesa = CalcolaAttesaErlang(100, 99.999);
    viciniRelativi(0.99987790530197230979, attesa.probabilitaAttesa, 1e-13);
    viciniRelativi(1.2209469802769021412e-4, attesa.complementoAttesa, 1e-14);
    // N - A is that of the double nearest 99.999, not 0.001.
    viciniRelativi(179978.02295349564821, *CalcolaTempiAttesa(attesa, 180).attesaMedia, 1e-12);
    viciniRelativi(2.3318607120452733242e-4, CalcolaLivelloServizio(attesa, 180, 20).livello,
                   1e-14);
}

// Far above the load SL's two shares, each at most 1, may round to a sum above 1: never shown.
TEST(Erlang, LivelloMaiSopraUno) {
    for (const auto& [agenti, traffico] :
         {std::pair<std::int64_t, double>{10301, 1e4}, {10400, 1e4}, {60, 10.0}, {30, 0.5}}) {
        const LivelloServizio sl =
            CalcolaLivelloServizio(CalcolaAttesaErlang(agenti, traffico), 180, 20);
        EXPECT_LE(sl.livello, 1.0) << agenti << " operatori, " << traffico << " Erlang";
        EXPECT_GE(sl.livello, 0.0);
    }
}

// The table's search without steps finds the very double the full search finds, and none where
// it finds none.
TEST(Erlang, TrafficoMassimoSenzaPassiComeLaRicerca) {
    const std::vector<std::pair<double, double>> casi{
        {1, 0.001},    {1, 0.05},    {10, 0.01},   {15, 0.01},  {0.5, 0.3},
        {0.0001, 0.5}, {2.5, 0.001}, {1000, 0.02}, {1e7, 0.05}, {9999999, 0.001},
        {5, 0.0},      {0, 0.01},    {5, 1.0},     {50, 1e-300}};
    for (const auto& [linee, blocco] : casi) {
        const auto completa = CercaTrafficoErlangB(linee, blocco);
        const auto sola = TrafficoMassimoErlangB(linee, blocco);
        ASSERT_EQ(completa.has_value(), sola.has_value()) << linee << " " << blocco;
        if (completa) {
            EXPECT_EQ(std::bit_cast<std::uint64_t>(completa->traffico),
                      std::bit_cast<std::uint64_t>(*sola))
                << linee << " " << blocco;
        }
    }
}

// Targets no answer meets are said so; trivial ones are answered at once.
TEST(Erlang, ObiettiviImpossibiliOBanali) {
    EXPECT_FALSE(CercaLineeErlangB(5, 0.0));
    EXPECT_FALSE(CercaLineeErlangB(5, -0.1));
    EXPECT_EQ(CercaLineeErlangB(5, 1.0)->linee, 0);
    EXPECT_EQ(CercaLineeErlangB(0, 0.01)->linee, 1);
    EXPECT_EQ(CercaLineeErlangB(0, 0.0)->linee, 1);
    EXPECT_FALSE(CercaTrafficoErlangB(0, 0.01));
    EXPECT_FALSE(CercaTrafficoErlangB(5, 1.0));
    EXPECT_EQ(CercaTrafficoErlangB(5, 0.0)->traffico, 0.0);

    const ObiettivoAttesa tutti{TipoObiettivo::livelloServizio, 1.0, 20, 180, {}};
    const ObiettivoAttesa senzaAttesa{TipoObiettivo::attesaMedia, 0.0, 0, 180, {}};
    const ObiettivoAttesa occupazioneNulla{TipoObiettivo::livelloServizio, 0.8, 20, 180, 0.0};
    EXPECT_FALSE(CercaAgentiErlangC(10, tutti));
    EXPECT_FALSE(CercaAgentiErlangC(10, senzaAttesa));
    EXPECT_FALSE(CercaAgentiErlangC(10, occupazioneNulla));
    EXPECT_FALSE(CercaTrafficoErlangC(14, tutti));
    EXPECT_FALSE(CercaTrafficoErlangC(14, senzaAttesa));
    EXPECT_EQ(CercaAgentiErlangC(0, tutti)->agenti, 1);
    // Any stable queue meets SL >= 0: the smallest N above A.
    const ObiettivoAttesa nessuno{TipoObiettivo::livelloServizio, 0.0, 20, 180, {}};
    EXPECT_EQ(CercaAgentiErlangC(10, nessuno)->agenti, 11);
    EXPECT_EQ(CercaAgentiErlangC(10.5, nessuno)->agenti, 11);
    EXPECT_EQ(CercaTrafficoErlangC(14, nessuno)->traffico, std::nextafter(14.0, 0.0));
}

// Each answer meets its target and the next one up (or down) does not: the whole N exactly,
// the traffic to the last bit.
struct CasoBordo {
    double dato;
    double obiettivo;
};
constexpr auto casiB = std::to_array<CasoBordo>({{5, 0.01},
                                                 {8.108, 0.01},
                                                 {100, 0.001},
                                                 {1e4, 0.02},
                                                 {1e5, 0.01},
                                                 {1e6, 1e-9},
                                                 {0.5, 0.3},
                                                 {1234.5, 1e-300}});

TEST(Erlang, RicercheBAlBordo) {
    for (const auto& caso : casiB) {
        SCOPED_TRACE(caso.dato);
        const auto linee = CercaLineeErlangB(caso.dato, caso.obiettivo);
        ASSERT_TRUE(linee);
        const auto n = static_cast<double>(linee->linee);
        EXPECT_LE(ProbabilitaBlocco(n, caso.dato), caso.obiettivo);
        EXPECT_GT(ProbabilitaBlocco(n - 1, caso.dato), caso.obiettivo);
        EXPECT_EQ(linee->blocco.blocco, ProbabilitaBlocco(n, caso.dato));
        EXPECT_EQ(linee->bloccoPrecedente, ProbabilitaBlocco(n - 1, caso.dato));
        EXPECT_TRUE(std::any_of(linee->passi.begin(), linee->passi.end(),
                                [&](const PassoRicerca& p) { return p.provato == n; }));

        const auto traffico = CercaTrafficoErlangB(caso.dato, caso.obiettivo);
        ASSERT_TRUE(traffico);
        EXPECT_LE(ProbabilitaBlocco(caso.dato, traffico->traffico), caso.obiettivo);
        EXPECT_GT(ProbabilitaBlocco(caso.dato, successivo(traffico->traffico)), caso.obiettivo);
        EXPECT_EQ(traffico->blocco.traffico, traffico->traffico);
        // The regula falsi and the bits around it: a few dozen steps, not a bisection of 64.
        EXPECT_LT(traffico->passi.size(), 60U);
    }
}

struct CasoBordoC {
    double dato = 0.0; // A for the agents, N for the traffic
    ObiettivoAttesa obiettivo;
};
const auto casiC = std::to_array<CasoBordoC>({
    {10, {TipoObiettivo::livelloServizio, 0.8, 20, 180, {}}},
    {1e5, {TipoObiettivo::livelloServizio, 0.95, 10, 300, {}}},
    {0.5, {TipoObiettivo::livelloServizio, 0.999, 0, 60, {}}},
    {10, {TipoObiettivo::attesaMedia, 0.0, 20, 180, {}}},
    {3000, {TipoObiettivo::attesaMedia, 0.0, 0.25, 240, {}}},
    {1e5, {TipoObiettivo::attesaMedia, 0.0, 20, 180, {}}},
});

// As the searches compare: above P = 0.99, 1 - SL against 1 - P, where SL itself rounds.
bool soddisfa(const AttesaErlang& attesa, const ObiettivoAttesa& o) {
    if (o.tipo == TipoObiettivo::livelloServizio) {
        const LivelloServizio sl = CalcolaLivelloServizio(attesa, o.durataMedia, o.soglia);
        return o.livello > 0.99 ? attesa.stabile && sl.complemento <= 1.0 - o.livello
                                : sl.livello >= o.livello;
    }
    const auto asa = CalcolaTempiAttesa(attesa, o.durataMedia).attesaMedia;
    return asa && *asa <= o.soglia;
}

TEST(Erlang, RicercheCAlBordo) {
    for (const auto& caso : casiC) {
        SCOPED_TRACE(caso.dato);
        const auto agenti = CercaAgentiErlangC(caso.dato, caso.obiettivo);
        ASSERT_TRUE(agenti);
        EXPECT_TRUE(soddisfa(CalcolaAttesaErlang(agenti->agenti, caso.dato), caso.obiettivo));
        EXPECT_FALSE(soddisfa(CalcolaAttesaErlang(agenti->agenti - 1, caso.dato), caso.obiettivo));
        EXPECT_EQ(agenti->perObiettivo, agenti->agenti);
        EXPECT_EQ(agenti->attesa.agenti, agenti->agenti);

        const auto n = static_cast<std::int64_t>(caso.dato) + 1;
        const auto traffico = CercaTrafficoErlangC(n, caso.obiettivo);
        ASSERT_TRUE(traffico);
        EXPECT_TRUE(soddisfa(CalcolaAttesaErlang(n, traffico->traffico), caso.obiettivo));
        EXPECT_FALSE(
            soddisfa(CalcolaAttesaErlang(n, successivo(traffico->traffico)), caso.obiettivo));
        EXPECT_LT(traffico->passi.size(), 70U);
    }
}

// The occupancy bound on the decimals as written: 85 % of 20 agents carry 17 erlangs, so 20
// agents suffice (17 / 0.85 in doubles is above 20).
struct CasoOccupazione {
    double traffico;
    double occupazione;
    std::int64_t perOccupazione;
};
constexpr auto casiOccupazione = std::to_array<CasoOccupazione>({
    {17, 0.85, 20},
    {10, 0.6, 17},
    {10, 1.0, 11},
    {2.1, 0.7, 3},
    {0.3, 0.1, 3},
    {999.9, 0.9, 1111},
});

TEST(Erlang, OccupazioneMassimaSuiDecimali) {
    for (const auto& caso : casiOccupazione) {
        SCOPED_TRACE(caso.traffico);
        const ObiettivoAttesa obiettivo{TipoObiettivo::livelloServizio, 0.0, 20, 180,
                                        caso.occupazione};
        const auto agenti = CercaAgentiErlangC(caso.traffico, obiettivo);
        ASSERT_TRUE(agenti);
        EXPECT_EQ(agenti->perOccupazione, caso.perOccupazione);
        EXPECT_EQ(agenti->agenti, std::max(agenti->perObiettivo, caso.perOccupazione));
    }
    // The target decides when it asks for more agents than the occupancy.
    const auto agenti = CercaAgentiErlangC(10, {TipoObiettivo::livelloServizio, 0.8, 20, 180, 0.9});
    EXPECT_EQ(agenti->perOccupazione, 12);
    EXPECT_EQ(agenti->agenti, 14);
}

// The occupancy on A as typed, from arrivals and a duration: 510 an hour for 8.3 min is 70.55
// erlangs, and 70.55 / 83 = 0.85 exactly, while A in doubles (8.3 min = 498.00000000000006 s) is
// a little more and asked for 84. With --dato minuti the arrivals an hour are 60 / x.
struct CasoOccupazioneDigitata {
    QuozienteDecimali digitato;
    double traffico; // as the double vantrelo-calc computes it
    double occupazione;
    std::int64_t perOccupazione;
};
const auto casiOccupazioneDigitata = std::to_array<CasoOccupazioneDigitata>({
    {{{{510, 0}, {83, -1}, {60, 0}}, {{3600, 0}}}, 510.0 * (8.3 * 60.0) / 3600.0, 0.85, 83},
    {{{{40, 0}, {14, -2}, {3600, 0}}, {{3600, 0}}}, 40.0 * (0.14 * 3600.0) / 3600.0, 0.8, 7},
    {{{{60, 0}, {72, -1}, {60, 0}}, {{9, -1}, {3600, 0}}},
     60.0 / 0.9 * (7.2 * 60.0) / 3600.0,
     0.8,
     10},
    {{{{510, 0}, {498, 0}}, {{3600, 0}}}, 510.0 * 498.0 / 3600.0, 0.85, 83},
    {{{{17, 0}}, {}}, 17.0, 0.85, 20},
    {{{{100, 0}, {3, 0}}, {{60, 0}}}, 5.0, 0.5, 10},
    {{{{1, 0}, {1, 0}}, {{3, 0}}}, 1.0 / 3.0, 0.1, 4},
});

TEST(Erlang, OccupazioneSulTrafficoDigitato) {
    for (const auto& caso : casiOccupazioneDigitata) {
        SCOPED_TRACE(caso.traffico);
        const ObiettivoAttesa obiettivo{TipoObiettivo::livelloServizio, 0.5, 20, 180,
                                        caso.occupazione};
        const auto agenti = CercaAgentiErlangC(caso.traffico, obiettivo, caso.digitato);
        ASSERT_TRUE(agenti);
        EXPECT_EQ(agenti->perOccupazione, caso.perOccupazione);
        EXPECT_EQ(agenti->agenti, std::max(agenti->perObiettivo, caso.perOccupazione));
        // The target's own search is that of the double traffic, as without the typed one.
        EXPECT_EQ(agenti->perObiettivo, CercaAgentiErlangC(caso.traffico, obiettivo)->perObiettivo);
    }
}

struct CasoLettura {
    const char* testo;
    std::optional<Decimale> decimale;
};
const auto casiLettura = std::to_array<CasoLettura>({
    {"8.3", Decimale{83, -1}},
    {"510", Decimale{510, 0}},
    {"0.14", Decimale{14, -2}},
    {"1.5e-3", Decimale{15, -4}},
    {"2E+2", Decimale{2, 2}},
    {".5", Decimale{5, -1}},
    {"7.", Decimale{7, 0}},
    {"000123.4500", Decimale{1234500, -4}},
    {"50.838164934933561", Decimale{50838164934933561, -15}},
    {"1234567890123456789", {}},
    {"", {}},
    {".", {}},
    {"-3", {}},
    {"1e", {}},
    {"1e5x", {}},
    {"3min", {}},
    {"1.2.3", {}},
    {"inf", {}},
    {"0x10", {}},
});

TEST(Erlang, LeggiDecimale) {
    for (const auto& caso : casiLettura) {
        const auto d = LeggiDecimale(caso.testo);
        ASSERT_EQ(d.has_value(), caso.decimale.has_value()) << caso.testo;
        if (d) {
            EXPECT_EQ(d->cifre, caso.decimale->cifre) << caso.testo;
            EXPECT_EQ(d->esponente, caso.decimale->esponente) << caso.testo;
        }
    }
}

// The staff for N agents at work with a share S away, counted on S as written.
struct CasoPersonale {
    std::int64_t agenti = 0;
    double assenze = 0.0;
    std::optional<std::int64_t> personale;
};
const auto casiPersonale = std::to_array<CasoPersonale>({
    {21, 0.3, 30},
    {7, 0.3, 10},
    {8, 0.3, 12},
    {13, 0.35, 20},
    {17, 0.15, 20},
    {100, 0.35, 154},
    {1, 0.5, 2},
    {10, 0.0, 10},
    {0, 0.3, 0},
    {10, 1e-20, 11},
    {10, 1.0, {}},
    {10, 1.5, {}},
    {3, 0.999999999, 3000000000},
    {49, 0.02, 50},
});

TEST(Erlang, PersonaleConAssenze) {
    for (const auto& caso : casiPersonale) {
        EXPECT_EQ(PersonaleConAssenze(caso.agenti, caso.assenze), caso.personale)
            << caso.agenti << " a " << caso.assenze;
    }
}

struct CasoDecimale {
    double valore;
    std::int64_t cifre;
    int esponente;
};
constexpr auto casiDecimali = std::to_array<CasoDecimale>({
    {0.3, 3, -1},
    {1e-9, 1, -9},
    {123.456, 123456, -3},
    {0.0, 0, 0},
    {1e300, 1, 300},
    {21, 21, 0},
    {0.1 + 0.2, 30000000000000004, -17},
    {5e-324, 5, -324},
});

TEST(Erlang, DecimaleBreve) {
    for (const auto& caso : casiDecimali) {
        const Decimale d = DecimaleBreve(caso.valore);
        EXPECT_EQ(d.cifre, caso.cifre) << caso.valore;
        EXPECT_EQ(d.esponente, caso.esponente) << caso.valore;
    }
}

TEST(Erlang, MinimoMultiplo) {
    EXPECT_EQ(MinimoMultiplo({7, -1}, {21, 0}), 30);
    EXPECT_EQ(MinimoMultiplo({7, -1}, {22, 0}), 32);
    EXPECT_EQ(MinimoMultiplo({85, -2}, {17, 0}), 20);
    EXPECT_EQ(MinimoMultiplo({0, 0}, {0, 0}), 0);
    EXPECT_FALSE(MinimoMultiplo({0, 0}, {5, 0}));
    EXPECT_FALSE(MinimoMultiplo({1, -300}, {1, 0}));
    EXPECT_EQ(MinimoMultiplo({1, 300}, {1, 0}), 1);
    EXPECT_EQ(MinimoMultiplo({1, 0}, {9223372036854775807, 0}), 9223372036854775807);
    EXPECT_FALSE(MinimoMultiplo({1, 0}, {1, 19}));
    // A quotient of products, beyond 128 bits on the way: (10^20 · 3 · 10^20) / (10^39 · 7)
    // = 30 / 7 = 4.29.
    EXPECT_EQ(MinimoMultiplo({1, 0}, QuozienteDecimali{{{1, 20}, {3, 20}}, {{1, 39}, {7, 0}}}), 5);
    EXPECT_EQ(
        MinimoMultiplo({85, -2}, QuozienteDecimali{{{510, 0}, {83, -1}, {60, 0}}, {{3600, 0}}}),
        83);
    EXPECT_EQ(MinimoMultiplo({85, -2}, QuozienteDecimali{{}, {}}), 2);
    EXPECT_FALSE(MinimoMultiplo({0, 0}, QuozienteDecimali{{{1, 0}}, {}}));
    EXPECT_EQ(MinimoMultiplo({1, 0}, QuozienteDecimali{{{0, 0}}, {{3, 0}}}), 0);
}

// A column of erlang-b --tabella: each cell the very double of the single search, near ten
// million lines and at a few, at every usual blocking and near 1.
struct CasoColonna {
    std::int64_t da;
    std::int64_t a;
    double blocco;
};
constexpr auto casiColonna = std::to_array<CasoColonna>({
    {9999901, 10000000, 0.001},
    {9999981, 10000000, 0.5},
    {9999991, 10000000, 0.999999},
    {1, 200, 0.01},
    {1, 120, 0.001},
    {1, 80, 0.9},
    {1, 70, 0.99999999999999},
    {60, 70, 1e-300},
    {1000, 1100, 0.05},
    {5, 5, 0.02},
    {1, 10, 0.0},
});

TEST(Erlang, ColonnaComeLeRicerche) {
    for (const auto& caso : casiColonna) {
        SCOPED_TRACE(caso.blocco);
        const auto colonna = ColonnaTrafficoErlangB(caso.da, caso.a, caso.blocco);
        ASSERT_TRUE(colonna);
        ASSERT_EQ(colonna->size(), static_cast<std::size_t>(caso.a - caso.da + 1));
        for (std::int64_t n = caso.da; n <= caso.a; ++n) {
            const double cella = (*colonna)[static_cast<std::size_t>(n - caso.da)];
            const auto sola = TrafficoMassimoErlangB(static_cast<double>(n), caso.blocco);
            ASSERT_TRUE(sola);
            EXPECT_EQ(std::bit_cast<std::uint64_t>(cella), std::bit_cast<std::uint64_t>(*sola))
                << n << ": " << cella << " invece di " << *sola;
        }
    }
    EXPECT_FALSE(ColonnaTrafficoErlangB(1, 10, 1.0));
    EXPECT_TRUE(ColonnaTrafficoErlangB(10, 9, 0.01)->empty());
}

// Near a blocking of 1 the searches compare 1 - B with 1 - B massimo: B(10, 9999999) =
// 0.99999900000000000009 is above the double nearest 0.999999, so 10 lines do not meet it.
TEST(Erlang, VicinoAUnoIlComplemento) {
    const auto linee = CercaLineeErlangB(9999999, 0.999999);
    ASSERT_TRUE(linee);
    EXPECT_EQ(linee->linee, 11);
    const auto traffico = CercaTrafficoErlangB(10, 0.99999999999999);
    ASSERT_TRUE(traffico);
    viciniRelativi(1.0007999171934425556e15, traffico->traffico, 1e-12);
    // 1 - SL = C e^(-x) keeps the digits SL has lost: 1 - SL from SL itself would be some 1e-4
    // off here (mpmath's values at 60 digits).
    const AttesaErlang attesa = CalcolaAttesaErlang(14, 0.891080717814064);
    const LivelloServizio subito = CalcolaLivelloServizio(attesa, 180, 0);
    viciniRelativi(1.0000000000000014826e-12, subito.complemento, 1e-14);
    viciniRelativi(2.3303966894860074352e-13, CalcolaLivelloServizio(attesa, 180, 20).complemento,
                   1e-14);
    EXPECT_EQ(CalcolaLivelloServizio(CalcolaAttesaErlang(3, 5), 180, 20).complemento, 1.0);
}

// 8501.7 - 0.85 · 10001 is 0.85 exactly; in doubles 8501.7 - 8500.85 is 0.8500000000003638.
// 510 calls an hour of 8.3 min are 70.55 erlangs, 0.85 above the share of 82 agents at 85 %.
TEST(Erlang, EccessoSuMultiplo) {
    const auto digitato = [](Decimale d) { return QuozienteDecimali{{d}, {}}; };
    EXPECT_EQ(EccessoSuMultiplo(digitato({85017, -1}), {85, -2}, 10001), 0.85);
    EXPECT_EQ(EccessoSuMultiplo(digitato({85017, -1}), {85, -2}, 10002), 0.0);
    EXPECT_EQ(EccessoSuMultiplo(digitato({17, 0}), {85, -2}, 21), -0.85);
    EXPECT_EQ(EccessoSuMultiplo(digitato({3, 2}), {7, -1}, 5), 296.5);
    EXPECT_EQ(EccessoSuMultiplo(digitato({1, 0}), {1, 0}, 0), 1.0);
    EXPECT_EQ(EccessoSuMultiplo(digitato({1, 40}), {1, -1}, 1), 1e40);
    const QuozienteDecimali arrivi{{{510, 0}, {83, -1}, {60, 0}}, {{3600, 0}}};
    EXPECT_EQ(EccessoSuMultiplo(arrivi, {85, -2}, 82), 0.85);
    EXPECT_EQ(EccessoSuMultiplo(arrivi, {85, -2}, 83), 0.0);
    EXPECT_EQ(EccessoSuMultiplo(arrivi, {1, -1}, 1), 70.45);
}

// Each value a search tried is shown once: the ends of its bracket are not listed again when
// the estimate starts from them.
TEST(RicercheErlang, OgniValoreProvatoUnaVolta) {
    const auto distinti = [](const std::vector<PassoRicerca>& passi) {
        std::vector<double> provati;
        for (const auto& passo : passi) {
            provati.push_back(passo.provato);
        }
        std::sort(provati.begin(), provati.end());
        return std::adjacent_find(provati.begin(), provati.end()) == provati.end() &&
               !provati.empty();
    };
    const ObiettivoAttesa ottantaVenti{TipoObiettivo::livelloServizio, 0.8, 20, 180, {}};
    const ObiettivoAttesa asaVenti{TipoObiettivo::attesaMedia, 0.0, 20, 180, {}};
    EXPECT_TRUE(distinti(CercaTrafficoErlangB(15, 0.01)->passi));
    EXPECT_TRUE(distinti(CercaTrafficoErlangB(100000, 0.01)->passi));
    EXPECT_TRUE(distinti(CercaLineeErlangB(8.108, 0.01)->passi));
    EXPECT_TRUE(distinti(CercaAgentiErlangC(10, ottantaVenti)->passi));
    EXPECT_TRUE(distinti(CercaTrafficoErlangC(14, ottantaVenti)->passi));
    EXPECT_TRUE(distinti(CercaTrafficoErlangC(14, asaVenti)->passi));
}

} // namespace
} // namespace vantrelo
