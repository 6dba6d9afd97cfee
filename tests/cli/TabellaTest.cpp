#include "../core/poisson/RiferimentoPoisson.h"
#include "EsecuzioneProgramma.h"
#include "poisson/DistribuzionePoisson.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace vantrelo::test {
namespace {

using Argomenti = std::vector<std::string>;

EsitoProgramma esegui(const Argomenti& argomenti) {
    return EseguiProgramma(VANTRELO_CALC_PERCORSO, argomenti);
}

nlohmann::json json(const Argomenti& argomenti) {
    const EsitoProgramma esito = esegui(argomenti);
    EXPECT_EQ(esito.stato, 0) << esito.errori;
    EXPECT_EQ(esito.errori, "");
    // One object on one line.
    EXPECT_EQ(std::count(esito.uscita.begin(), esito.uscita.end(), '\n'), 1);
    return nlohmann::json::parse(esito.uscita);
}

std::vector<std::string> parole(const std::string& riga) {
    std::istringstream flusso(riga);
    std::vector<std::string> elenco;
    for (std::string parola; flusso >> parola;) {
        elenco.push_back(parola);
    }
    return elenco;
}

// The table's rows: the lines after the blank one and the header.
std::vector<std::string> righeTabella(const std::string& uscita) {
    const auto righe = RigheDi(uscita);
    const auto vuota = std::find(righe.begin(), righe.end(), "");
    return vuota == righe.end() || vuota + 1 == righe.end()
               ? std::vector<std::string>{}
               : std::vector<std::string>(vuota + 2, righe.end());
}

struct CasoCarico {
    std::string lambda; // arrivals an hour, over 1 minute: m = lambda / 60
    double media;
};

class InizioPredefinito : public ::testing::TestWithParam<CasoCarico> {};

// At a large load the table starts at the first k with P(N <= k) >= 1e-12, not at 0, and
// --a alone keeps that start; the passages say where and why.
TEST_P(InizioPredefinito, PrimoKConCumulataAlmenoUnoSuMilleMiliardi) {
    const DistribuzionePoisson d(GetParam().media);
    const auto documento = json({"tabella", "--json", GetParam().lambda, "1"});
    const auto& righe = documento["righe"];
    ASSERT_FALSE(righe.empty());
    const std::int64_t da = righe.front()["k"];
    EXPECT_EQ(documento["da"], da);
    EXPECT_GE(d.cumulata(da), 1e-12);
    EXPECT_LT(d.cumulata(da - 1), 1e-12);
    EXPECT_GE(righe.front()["cumulata"].get<double>(), 1e-12);
    EXPECT_LT(righe.back()["coda"].get<double>(), 1e-12);
    EXPECT_EQ(righe.back()["k"].get<std::int64_t>() - da + 1,
              static_cast<std::int64_t>(righe.size()));
    const auto passaggi = documento["passaggi"].get<std::vector<std::string>>();
    EXPECT_NE(std::find(passaggi.begin(), passaggi.end(),
                        "Prima riga\t= k = " + std::to_string(da) +
                            ", il primo k con P(N <= k) >= 1e-12"),
              passaggi.end());

    const std::string a = std::to_string(da + 2);
    const auto soloA =
        RigheDi(esegui({"tabella", "--csv", "--a", a, GetParam().lambda, "1"}).uscita);
    ASSERT_EQ(soloA.size(), 4U);
    EXPECT_EQ(soloA[1].rfind(std::to_string(da) + ",", 0), 0U) << soloA[1];
}

// m = 1e6 is the load that printed a million rows from 0; m = 1e7 was refused.
INSTANTIATE_TEST_SUITE_P(Tabella, InizioPredefinito,
                         ::testing::Values(CasoCarico{"60000", 1000}, CasoCarico{"6e7", 1e6},
                                           CasoCarico{"6e8", 1e7}));

// No arrivals expected: every value is exact, and 0 is written 0.
TEST(Tabella, UnoZeroEsattoSiScriveZero) {
    const EsitoProgramma testo = esegui({"tabella", "0", "30"});
    EXPECT_EQ(testo.stato, 0);
    EXPECT_EQ(testo.uscita.find("e-308"), std::string::npos) << testo.uscita;
    const auto righe = righeTabella(testo.uscita);
    ASSERT_EQ(righe.size(), 1U) << testo.uscita;
    EXPECT_EQ(parole(righe[0]), (std::vector<std::string>{"0", "1", "1", "0"}));
    const auto documento = json({"tabella", "--json", "--a", "2", "0", "30"});
    ASSERT_EQ(documento["righe"].size(), 3U);
    for (const auto& riga : documento["righe"]) {
        EXPECT_FALSE(riga["sotto_minimo_normale"].get<bool>());
        EXPECT_EQ(riga["coda"].get<double>(), 0.0);
    }
    EXPECT_EQ(documento["righe"][2]["p"].get<double>(), 0.0);
    EXPECT_EQ(RigheDi(esegui({"tabella", "--csv", "0", "30"}).uscita),
              (std::vector<std::string>{"k,p,cumulata,coda", "0,1,1,0"}));
    // A value that ten digits round to 1 without being 1 is not written as an exact 1:
    // P(N <= 20) at m = 3 is 0.9999999999882. The JSON keeps the double.
    const auto quasiUno =
        righeTabella(esegui({"tabella", "--media", "3", "--da", "20", "--a", "20"}).uscita);
    ASSERT_EQ(quasiUno.size(), 1U);
    EXPECT_EQ(parole(quasiUno[0])[2], ">") << quasiUno[0];
    EXPECT_EQ(parole(quasiUno[0])[3], "0.9999999999") << quasiUno[0];
    const auto quasiUnoJson =
        json({"tabella", "--json", "--media", "3", "--da", "20", "--a", "20"});
    EXPECT_LT(quasiUnoJson["righe"][0]["cumulata"].get<double>(), 1.0);
    EXPECT_GT(quasiUnoJson["righe"][0]["cumulata"].get<double>(), 0.99999999998);
    // A value that is only too small to show keeps the mark.
    const auto lontana =
        righeTabella(esegui({"tabella", "--da", "400", "--a", "400", "6", "30"}).uscita);
    ASSERT_EQ(lontana.size(), 1U);
    EXPECT_NE(lontana[0].find("< 2.2250738585072014e-308"), std::string::npos) << lontana[0];
}

using namespace riferimento;

// The JSON written row by row parses as one object of the shape every answer has, and holds
// mpmath's values to ten digits, each row saying whether one of its values is below the
// smallest normal double.
TEST(Tabella, JsonScrittoRigaPerRigaValidoEFedele) {
    std::size_t confrontati = 0;
    for (const double media : {0.001, 3.0, 50.5, 1000.0}) {
        std::int64_t fine = 0;
        for (const auto& r : riferimenti) {
            if (r.media == media && r.domanda != Domanda::compresa) {
                fine = std::max(fine, r.k);
            }
        }
        std::ostringstream lambda;
        lambda.precision(17);
        lambda << media;
        const EsitoProgramma esito = esegui(
            {"tabella", "--json", "--da", "0", "--a", std::to_string(fine), lambda.str(), "60"});
        ASSERT_EQ(esito.stato, 0) << esito.errori;
        ASSERT_EQ(esito.uscita.find('\n'), esito.uscita.size() - 1);
        const auto documento = nlohmann::ordered_json::parse(esito.uscita);
        std::vector<std::string> chiavi;
        for (const auto& [chiave, valore] : documento.items()) {
            chiavi.push_back(chiave);
        }
        EXPECT_EQ(chiavi, (std::vector<std::string>{"esito", "sottocomando", "grandezze",
                                                    "passaggi", "da", "a", "righe"}));
        EXPECT_EQ(documento["grandezze"]["m"].get<double>(), media);
        const auto& righe = documento["righe"];
        ASSERT_EQ(righe.size(), static_cast<std::size_t>(fine + 1));
        for (const auto& riga : righe) {
            const bool sotto = riga["p"].get<double>() < DBL_MIN ||
                               riga["cumulata"].get<double>() < DBL_MIN ||
                               riga["coda"].get<double>() < DBL_MIN;
            ASSERT_EQ(riga.size(), 5U);
            EXPECT_EQ(riga["sotto_minimo_normale"].get<bool>(), sotto) << riga.dump();
        }
        for (const auto& r : riferimenti) {
            if (r.media != media || r.domanda == Domanda::compresa) {
                continue;
            }
            const auto& riga = righe.at(static_cast<std::size_t>(r.k));
            const char* nome = r.domanda == Domanda::termine    ? "p"
                               : r.domanda == Domanda::cumulata ? "cumulata"
                                                                : "coda";
            const double valore = riga[nome].get<double>();
            ++confrontati;
            if (r.sottoMinimoNormale) {
                EXPECT_LT(valore, DBL_MIN) << media << " " << r.k << " " << nome;
                EXPECT_TRUE(riga["sotto_minimo_normale"].get<bool>());
            } else {
                EXPECT_NEAR(valore, r.valore, 1e-10 * r.valore)
                    << media << " " << r.k << " " << nome;
            }
        }
    }
    EXPECT_GT(confrontati, 150U);
}

// For spreadsheets set to Italian: ';' between fields and the decimal comma; the plain CSV
// keeps the point, and writes the number itself below the smallest normal double.
TEST(Tabella, CsvConLaVirgola) {
    const Argomenti valori{"--a", "30", "6", "30"};
    Argomenti conVirgola{"tabella", "--csv", "--virgola"};
    conVirgola.insert(conVirgola.end(), valori.begin(), valori.end());
    Argomenti conPunto{"tabella", "--csv"};
    conPunto.insert(conPunto.end(), valori.begin(), valori.end());
    const auto virgola = RigheDi(esegui(conVirgola).uscita);
    const auto punto = RigheDi(esegui(conPunto).uscita);
    ASSERT_EQ(punto.size(), 32U);
    EXPECT_EQ(punto[0], "k,p,cumulata,coda");
    EXPECT_EQ(punto[3].rfind("2,0.224041807655387", 0), 0U) << punto[3];
    ASSERT_EQ(virgola.size(), punto.size());
    EXPECT_EQ(virgola[0], "k;p;cumulata;coda");
    EXPECT_EQ(virgola[3].rfind("2;0,224041807655387", 0), 0U) << virgola[3];
    for (std::size_t i = 0; i < punto.size(); ++i) {
        EXPECT_EQ(std::count(punto[i].begin(), punto[i].end(), ','), 3) << punto[i];
        std::string atteso = punto[i];
        std::replace(atteso.begin(), atteso.end(), ',', ';');
        std::replace(atteso.begin(), atteso.end(), '.', ',');
        EXPECT_EQ(virgola[i], atteso);
    }
    // P(N = 220) for m = 3 is near 1.6e-318, a subnormal double.
    const auto sotto = RigheDi(
        esegui({"tabella", "--csv", "--virgola", "--da", "220", "--a", "220", "6", "30"}).uscita);
    ASSERT_EQ(sotto.size(), 2U);
    const std::string p = sotto[1].substr(4, sotto[1].find(';', 4) - 4);
    std::string numero = p;
    std::replace(numero.begin(), numero.end(), ',', '.');
    const double valore = std::strtod(numero.c_str(), nullptr);
    EXPECT_GT(valore, 0.0) << p;
    EXPECT_LT(valore, DBL_MIN) << p;
}

// With or without values below the smallest normal double, every line of the table is as long
// as its header: the widths are fixed before the first row is written.
TEST(Tabella, ColonneDiLarghezzaFissa) {
    for (const Argomenti& argomenti :
         {Argomenti{"tabella", "6", "30"}, Argomenti{"tabella", "--a", "300", "6", "30"},
          Argomenti{"tabella", "6e7", "1"}}) {
        const auto righe = RigheDi(esegui(argomenti).uscita);
        const auto vuota = std::find(righe.begin(), righe.end(), "");
        ASSERT_NE(vuota, righe.end());
        ASSERT_GT(righe.end() - vuota, 2);
        for (auto riga = vuota + 2; riga != righe.end(); ++riga) {
            ASSERT_EQ(riga->size(), (vuota + 1)->size()) << *riga;
        }
    }
}

struct CasoRifiutato {
    Argomenti argomenti;
    int stato;
    std::vector<std::string> nomina; // what the message names
};

class Rifiutati : public ::testing::TestWithParam<CasoRifiutato> {};

// Refused before any row is written, with an Italian message naming the options to change,
// also as one JSON object.
TEST_P(Rifiutati, PrimaDiOgniRiga) {
    const auto& caso = GetParam();
    const EsitoProgramma esito = esegui(caso.argomenti);
    EXPECT_EQ(esito.stato, caso.stato);
    EXPECT_EQ(esito.uscita, "");
    for (const auto& nome : caso.nomina) {
        EXPECT_NE(esito.errori.find(nome), std::string::npos) << esito.errori;
    }
    Argomenti conJson{"tabella", "--json"};
    conJson.insert(conJson.end(), caso.argomenti.begin() + 1, caso.argomenti.end());
    const EsitoProgramma errore = esegui(conJson);
    EXPECT_EQ(errore.stato, caso.stato);
    const auto documento = nlohmann::json::parse(errore.uscita);
    EXPECT_EQ(documento["esito"], "errore");
    EXPECT_EQ(documento["errore"]["tipo"], caso.stato == 2 ? "uso" : "valore");
}

INSTANTIATE_TEST_SUITE_P(
    Tabella, Rifiutati,
    ::testing::Values(
        CasoRifiutato{{"tabella", "--virgola", "6", "30"}, 2, {"--virgola", "--csv"}},
        CasoRifiutato{{"tabella", "--a", "5", "6e7", "1"}, 1, {"--a", "--da", "992974"}},
        CasoRifiutato{{"tabella", "--da", "5", "--a", "3", "6", "30"}, 1, {"--a", "--da"}}));

// One answer in two forms at once would be neither: a usage fault, in either order.
TEST(Tabella, CsvEJsonInsiemeRifiutati) {
    for (const Argomenti& argomenti : {Argomenti{"tabella", "--csv", "--json", "6", "30"},
                                       Argomenti{"tabella", "--json", "6", "30", "--csv"}}) {
        const EsitoProgramma esito = esegui(argomenti);
        EXPECT_EQ(esito.stato, 2);
        EXPECT_EQ(esito.errori, "");
        const auto documento = nlohmann::json::parse(esito.uscita);
        EXPECT_EQ(documento["esito"], "errore");
        EXPECT_EQ(documento["errore"]["tipo"], "uso");
        const auto messaggio = documento["errore"]["messaggio"].get<std::string>();
        EXPECT_NE(messaggio.find("--csv"), std::string::npos) << messaggio;
        EXPECT_NE(messaggio.find("--json"), std::string::npos) << messaggio;
    }
}

} // namespace
} // namespace vantrelo::test
