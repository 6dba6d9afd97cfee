#include "erlang/ErlangB.h"
#include "erlang/ErlangC.h"
#include "erlang/RicercheErlang.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>
#include <iostream>
#include <sstream>

namespace vantrelo {
namespace {

enum class Domanda {
    blocco,          // B(N, A)
    attesa,          // C(N, A)
    livello,         // SL(T) at N, A, AHT
    asa,             // ASA at N, A, AHT
    linee,           // the smallest N with B <= obiettivo
    trafficoB,       // the largest A with B(N, A) <= obiettivo
    agentiLivello,   // the smallest N with SL(T) >= obiettivo
    agentiAsa,       // the smallest N with ASA <= T
    trafficoLivello, // the largest A with SL(T) >= obiettivo at N
    trafficoAsa,     // the largest A with ASA <= T at N
    smaltito,        // A (1 - B(N, A)), the carried traffic
    occupazione,     // A (1 - B(N, A)) / N
};

struct Riferimento {
    Domanda domanda;
    double linee;
    double traffico;
    double durata; // AHT
    double soglia; // T
    double obiettivo;
    double valore; // mpmath's at 60 digits, rounded to the nearest double
    bool sottoMinimoNormale;
};

// A from 1e-6 to 1e6, N from 0 to 1e6 with real N, A far above N, blocking below the smallest
// normal double; the searches at every load, most of their answers kept away from a tie, and
// the whole-N ones also at their edge (a target within 1e-16 of the value at a whole N) and
// near a target of 1.
constexpr auto riferimenti = std::to_array<Riferimento>({
#include "RiferimentoErlang.inc"
});

std::string descrivi(const Riferimento& r) {
    std::ostringstream testo;
    testo.precision(17);
    testo << "N = " << r.linee << ", A = " << r.traffico << ", AHT = " << r.durata
          << ", T = " << r.soglia << ", obiettivo = " << r.obiettivo;
    return testo.str();
}

ObiettivoAttesa obiettivo(const Riferimento& r) {
    const bool livello =
        r.domanda == Domanda::agentiLivello || r.domanda == Domanda::trafficoLivello;
    return {livello ? TipoObiettivo::livelloServizio : TipoObiettivo::attesaMedia,
            r.obiettivo,
            r.soglia,
            r.durata,
            {}};
}

// The value the core gives for a case; nullopt where it says there is no answer.
std::optional<double> calcola(const Riferimento& r) {
    const auto agenti = static_cast<std::int64_t>(r.linee);
    switch (r.domanda) {
    case Domanda::blocco:
        return ProbabilitaBlocco(r.linee, r.traffico);
    case Domanda::attesa:
        return CalcolaAttesaErlang(agenti, r.traffico).probabilitaAttesa;
    case Domanda::livello:
        return CalcolaLivelloServizio(CalcolaAttesaErlang(agenti, r.traffico), r.durata, r.soglia)
            .livello;
    case Domanda::asa:
        return CalcolaTempiAttesa(CalcolaAttesaErlang(agenti, r.traffico), r.durata).attesaMedia;
    case Domanda::linee: {
        const auto esito = CercaLineeErlangB(r.traffico, r.obiettivo);
        return esito ? std::optional<double>(static_cast<double>(esito->linee)) : std::nullopt;
    }
    case Domanda::trafficoB: {
        const auto esito = CercaTrafficoErlangB(r.linee, r.obiettivo);
        return esito ? std::optional<double>(esito->traffico) : std::nullopt;
    }
    case Domanda::agentiLivello:
    case Domanda::agentiAsa: {
        const auto esito = CercaAgentiErlangC(r.traffico, obiettivo(r));
        return esito ? std::optional<double>(static_cast<double>(esito->agenti)) : std::nullopt;
    }
    case Domanda::trafficoLivello:
    case Domanda::trafficoAsa: {
        const auto esito = CercaTrafficoErlangC(agenti, obiettivo(r));
        return esito ? std::optional<double>(esito->traffico) : std::nullopt;
    }
    case Domanda::smaltito:
        return CalcolaBloccoErlang(r.linee, r.traffico).smaltito;
    case Domanda::occupazione:
        return CalcolaBloccoErlang(r.linee, r.traffico).occupazione;
    }
    return std::nullopt;
}

// Ten significant digits for a value, the whole N exactly, a traffic to 1e-9.
double erroreAmmesso(Domanda domanda) {
    switch (domanda) {
    case Domanda::linee:
    case Domanda::agentiLivello:
    case Domanda::agentiAsa:
        return 0.0;
    case Domanda::trafficoB:
    case Domanda::trafficoLivello:
    case Domanda::trafficoAsa:
        return 1e-9;
    default:
        return 1e-10;
    }
}

// The shares, never outside [0, 1], not even by a rounding.
bool probabilita(Domanda domanda) {
    return domanda == Domanda::blocco || domanda == Domanda::attesa ||
           domanda == Domanda::occupazione;
}

class RiferimentoErlang : public ::testing::TestWithParam<Domanda> {};

TEST_P(RiferimentoErlang, ComeMpmath) {
    const Domanda domanda = GetParam();
    const double ammesso = erroreAmmesso(domanda);
    double peggiore = 0.0;
    std::size_t casi = 0;
    for (const Riferimento& r : riferimenti) {
        if (r.domanda != domanda) {
            continue;
        }
        ++casi;
        const auto valore = calcola(r);
        ASSERT_TRUE(valore) << descrivi(r);
        ASSERT_TRUE(std::isfinite(*valore)) << descrivi(r);
        ASSERT_GE(*valore, 0.0) << descrivi(r);
        if (probabilita(domanda)) {
            ASSERT_LE(*valore, 1.0) << descrivi(r);
        }
        if (r.sottoMinimoNormale) {
            EXPECT_TRUE(SottoMinimoNormale(*valore)) << descrivi(r) << ": " << *valore;
            continue;
        }
        EXPECT_FALSE(SottoMinimoNormale(*valore)) << descrivi(r);
        const double errore = std::fabs(*valore - r.valore) / r.valore;
        peggiore = std::max(peggiore, errore);
        EXPECT_LE(errore, ammesso) << descrivi(r) << ": " << *valore << " invece di " << r.valore;
    }
    EXPECT_GT(casi, 20U);
    RecordProperty("errore_relativo_peggiore", std::to_string(peggiore));
    std::cout << "errore relativo peggiore " << peggiore << " su " << casi << " casi\n";
}

INSTANTIATE_TEST_SUITE_P(Erlang, RiferimentoErlang,
                         ::testing::Values(Domanda::blocco, Domanda::attesa, Domanda::livello,
                                           Domanda::asa, Domanda::linee, Domanda::trafficoB,
                                           Domanda::agentiLivello, Domanda::agentiAsa,
                                           Domanda::trafficoLivello, Domanda::trafficoAsa,
                                           Domanda::smaltito, Domanda::occupazione));

} // namespace
} // namespace vantrelo
