#include "abbandoni/ErlangA.h"
#include "abbandoni/RicercheErlangA.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

namespace vantrelo {
namespace {

enum class Domanda {
    attesa,                // P(W > 0)
    complementoAttesa,     // 1 - P(W > 0)
    abbandono,             // P(Ab)
    complementoAbbandono,  // 1 - P(Ab)
    attesaMedia,           // E[W] over all calls, seconds
    asa,                   // the answered calls' mean wait, seconds
    attesaRitardati,       // E[W] / P(W > 0), seconds
    occupazione,           // A (1 - P(Ab)) / N
    livello,               // SL(T) over the offered calls
    complementoLivello,    // 1 - SL(T)
    livelloRisposte,       // SL(T) over the answered calls
    complementoRisposte,   // 1 - it
    agentiLivello,         // the smallest N with SL(T) >= obiettivo
    agentiLivelloRisposte, // the same over the answered calls, with P(Ab) <= 0.05 beside it
    agentiAsa,             // the smallest N with ASA <= T, with P(Ab) <= 0.05 beside it
    agentiAbbandono,       // the smallest N with P(Ab) <= obiettivo
    trafficoLivello,       // the largest A with SL(T) >= obiettivo at N
    trafficoAsa,           // the largest A with ASA <= T at N
    trafficoAbbandono,     // the largest A with P(Ab) <= obiettivo at N
};

struct Riferimento {
    Domanda domanda;
    double agenti;
    double traffico;
    double durata;   // AHT
    double pazienza; // mean patience
    double soglia;   // T
    double obiettivo;
    double valore; // mpmath's at 60 digits, rounded to the nearest double
    bool sottoMinimoNormale;
};

// A from 1e-3 to 1e5, N from 1 to 1e5 with ρ from 0.1 to 5, AHT from 10 s to 1 h, patience
// from 1 s to 1e7 s, T from 0 to 1 h, and the hard places; the searches with their answers
// kept away from a tie.
constexpr auto riferimenti = std::to_array<Riferimento>({
#include "RiferimentoErlangA.inc"
});

std::string descrivi(const Riferimento& r) {
    std::ostringstream testo;
    testo.precision(17);
    testo << "N = " << r.agenti << ", A = " << r.traffico << ", AHT = " << r.durata
          << ", pazienza = " << r.pazienza << ", T = " << r.soglia
          << ", obiettivo = " << r.obiettivo;
    return testo.str();
}

std::optional<double> misura(const Riferimento& r) {
    const MisureErlangA m = CalcolaErlangA(
        {static_cast<std::int64_t>(r.agenti), r.traffico, r.durata, r.pazienza}, r.soglia);
    switch (r.domanda) {
    case Domanda::attesa:
        return m.attesa;
    case Domanda::complementoAttesa:
        return m.complementoAttesa;
    case Domanda::abbandono:
        return m.abbandono;
    case Domanda::complementoAbbandono:
        return m.complementoAbbandono;
    case Domanda::attesaMedia:
        return m.attesaMedia;
    case Domanda::asa:
        return m.asa;
    case Domanda::attesaRitardati:
        return m.attesaRitardati;
    case Domanda::occupazione:
        return m.occupazione;
    case Domanda::livello:
        return m.livello->livello;
    case Domanda::complementoLivello:
        return m.livello->complemento;
    case Domanda::livelloRisposte:
        return m.livello->livelloRisposte;
    case Domanda::complementoRisposte:
        return m.livello->complementoRisposte;
    default:
        return std::nullopt;
    }
}

ObiettiviErlangA obiettivi(const Riferimento& r) {
    ObiettiviErlangA o;
    o.durataMedia = r.durata;
    o.pazienza = r.pazienza;
    switch (r.domanda) {
    case Domanda::agentiLivello:
    case Domanda::trafficoLivello:
        o.livello = LivelloRichiesto{r.obiettivo, r.soglia, false};
        break;
    case Domanda::agentiLivelloRisposte:
        o.livello = LivelloRichiesto{r.obiettivo, r.soglia, true};
        o.abbandonoMassimo = 0.05;
        break;
    case Domanda::agentiAsa:
        o.asaMassima = r.soglia;
        o.abbandonoMassimo = 0.05;
        break;
    case Domanda::trafficoAsa:
        o.asaMassima = r.soglia;
        break;
    default:
        o.abbandonoMassimo = r.obiettivo;
        break;
    }
    return o;
}

// The value the core gives for a case; nullopt where it says there is no answer.
std::optional<double> calcola(const Riferimento& r) {
    switch (r.domanda) {
    case Domanda::agentiLivello:
    case Domanda::agentiLivelloRisposte:
    case Domanda::agentiAsa:
    case Domanda::agentiAbbandono: {
        const auto esito = CercaAgentiErlangA(r.traffico, obiettivi(r));
        return esito ? std::optional<double>(static_cast<double>(esito->agenti)) : std::nullopt;
    }
    case Domanda::trafficoLivello:
    case Domanda::trafficoAsa:
    case Domanda::trafficoAbbandono: {
        const auto esito = CercaTrafficoErlangA(static_cast<std::int64_t>(r.agenti), obiettivi(r));
        if (!esito || esito->oltreLimite) {
            return std::nullopt;
        }
        return esito->traffico;
    }
    default:
        return misura(r);
    }
}

// Ten significant digits for a value, the whole N exactly, a traffic to 1e-9.
double erroreAmmesso(Domanda domanda) {
    switch (domanda) {
    case Domanda::agentiLivello:
    case Domanda::agentiLivelloRisposte:
    case Domanda::agentiAsa:
    case Domanda::agentiAbbandono:
        return 0.0;
    case Domanda::trafficoLivello:
    case Domanda::trafficoAsa:
    case Domanda::trafficoAbbandono:
        return 1e-9;
    default:
        return 1e-10;
    }
}

class RiferimentoErlangA : public ::testing::TestWithParam<Domanda> {};

TEST_P(RiferimentoErlangA, ComeMpmath) {
    const Domanda domanda = GetParam();
    const double ammesso = erroreAmmesso(domanda);
    double peggiore = 0.0;
    std::string dove;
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
        if (r.sottoMinimoNormale) {
            EXPECT_TRUE(SottoMinimoNormale(*valore)) << descrivi(r) << ": " << *valore;
            continue;
        }
        EXPECT_FALSE(SottoMinimoNormale(*valore)) << descrivi(r);
        const double errore = std::fabs(*valore - r.valore) / r.valore;
        if (errore > peggiore) {
            peggiore = errore;
            dove = descrivi(r);
        }
        EXPECT_LE(errore, ammesso) << descrivi(r) << ": " << *valore << " invece di " << r.valore;
    }
    EXPECT_GT(casi, 10U);
    RecordProperty("errore_relativo_peggiore", std::to_string(peggiore));
    std::cout << "errore relativo peggiore " << peggiore << " su " << casi << " casi (" << dove
              << ")\n";
}

INSTANTIATE_TEST_SUITE_P(
    ErlangA, RiferimentoErlangA,
    ::testing::Values(Domanda::attesa, Domanda::complementoAttesa, Domanda::abbandono,
                      Domanda::complementoAbbandono, Domanda::attesaMedia, Domanda::asa,
                      Domanda::attesaRitardati, Domanda::occupazione, Domanda::livello,
                      Domanda::complementoLivello, Domanda::livelloRisposte,
                      Domanda::complementoRisposte, Domanda::agentiLivello,
                      Domanda::agentiLivelloRisposte, Domanda::agentiAsa, Domanda::agentiAbbandono,
                      Domanda::trafficoLivello, Domanda::trafficoAsa, Domanda::trafficoAbbandono));

} // namespace
} // namespace vantrelo
