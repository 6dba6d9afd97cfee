#include "piano/ContiEsatti.h"

#include <gtest/gtest.h>
#include <vector>

namespace vantrelo {
namespace {

// The reference table of tests/core/riferimento-piano.py: each value is the exact rational of
// the doubles, rounded once.
enum class Caso { quoziente, somma, sommaProdotti };
struct Riferimento {
    Caso caso;
    std::vector<double> valori;
    double atteso;
};

const std::vector<Riferimento>& riferimenti() {
    static const std::vector<Riferimento> tabella{
#include "RiferimentoPiano.inc"
    };
    return tabella;
}

double calcolato(const Riferimento& r) {
    const auto& v = r.valori;
    if (r.caso == Caso::quoziente) {
        return ProdottoDiviso(v[0], v[1], v[2]);
    }
    SommaEsatta somma;
    for (std::size_t i = 0; i < v.size(); i += r.caso == Caso::somma ? 1 : 2) {
        if (r.caso == Caso::somma) {
            somma.aggiungi(v[i]);
        } else {
            somma.aggiungiProdotto(v[i], v[i + 1]);
        }
    }
    return somma.valore();
}

TEST(ContiEsatti, OgniCasoDellaTabellaArrotondatoUnaVolta) {
    ASSERT_GT(riferimenti().size(), 600u);
    for (const auto& r : riferimenti()) {
        SCOPED_TRACE(::testing::PrintToString(r.valori));
        EXPECT_EQ(calcolato(r), r.atteso);
    }
}

// What a plan adds in every order gives the same double: the exact sum does not depend on it.
TEST(ContiEsatti, LaSommaNonDipendeDallOrdine) {
    const std::vector<double> termini{1e16, 0.1, -1e16, 3.3, 1e-20, 7.0, 0.1};
    SommaEsatta avanti;
    SommaEsatta indietro;
    for (std::size_t i = 0; i < termini.size(); ++i) {
        avanti.aggiungi(termini[i]);
        indietro.aggiungi(termini[termini.size() - 1 - i]);
    }
    EXPECT_EQ(avanti.valore(), indietro.valore());
    EXPECT_EQ(avanti.valore(), 10.5);
    EXPECT_EQ(SommaEsatta().valore(), 0.0);
}

} // namespace
} // namespace vantrelo
