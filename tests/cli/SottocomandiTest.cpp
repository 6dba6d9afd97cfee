#include "EsecuzioneProgramma.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace vantrelo::test {
namespace {

using Argomenti = std::vector<std::string>;

EsitoProgramma esegui(const Argomenti& argomenti) {
    return EseguiProgramma(VANTRELO_CALC_PERCORSO, argomenti);
}

nlohmann::json json(const Argomenti& argomenti, int statoAtteso = 0) {
    const EsitoProgramma esito = esegui(argomenti);
    EXPECT_EQ(esito.stato, statoAtteso) << esito.errori;
    EXPECT_EQ(esito.errori, "");
    return nlohmann::json::parse(esito.uscita);
}

// The worked example: 6 arrivals an hour, 30 minutes, fewer than 2 arrivals.
TEST(Sottocomandi, ProbabilitaDellEsempioConIPassaggi) {
    const EsitoProgramma esito = esegui({"probabilita", "6", "30", "minori", "2"});
    EXPECT_EQ(esito.stato, 0);
    EXPECT_EQ(esito.errori, "");
    EXPECT_EQ(esito.uscita, "arrivi\t= 10\n"
                            "lambda\t= 6\n"
                            "x\t= 30\n"
                            "t\t= 0.5\n"
                            "m\t= 3\n"
                            "\n"
                            "Evento\t= N < 2 (meno di 2 arrivi)\n"
                            "P(N = 0)\t= 0.04978706837\n"
                            "P(N = 1)\t= 0.1493612051\n"
                            "Calcolo\t= cumulata P(N <= 1) = Q(2, m), gamma incompleta "
                            "regolarizzata superiore\n"
                            "\n"
                            "P(N < 2)\t= 0.1991482735\n"
                            "Probabilita' [%]: 19.91482735\n");
}

struct CasoForma {
    Argomenti evento;
    double atteso; // from e^-3 3^i / i!, written out here
};

class FormeEvento : public ::testing::TestWithParam<CasoForma> {};

// Every form and its word give the same number, at full precision in JSON.
TEST_P(FormeEvento, InJsonAPienaPrecisione) {
    Argomenti argomenti{"probabilita", "--json"};
    argomenti.insert(argomenti.end(), GetParam().evento.begin(), GetParam().evento.end());
    const auto documento = json(argomenti);
    EXPECT_EQ(documento["esito"], "risultato");
    EXPECT_NEAR(documento["probabilita"].get<double>(), GetParam().atteso,
                1e-15 * GetParam().atteso);
    EXPECT_FALSE(documento["passaggi"].empty());
}

const double e3 = std::exp(-3.0);
INSTANTIATE_TEST_SUITE_P(
    Sottocomandi, FormeEvento,
    ::testing::Values(
        CasoForma{{"6", "30", "<", "2"}, e3 * 4}, CasoForma{{"6", "30", "minori", "2"}, e3 * 4},
        CasoForma{{"6", "30", "<=", "1"}, e3 * 4}, CasoForma{{"6", "30", "al-piu", "1"}, e3 * 4},
        CasoForma{{"6", "30", "=", "2"}, e3 * 4.5}, CasoForma{{"6", "30", "uguali", "0"}, e3},
        CasoForma{{"6", "30", ">", "1"}, 1 - e3 * 4},
        CasoForma{{"6", "30", "maggiori", "1"}, 1 - e3 * 4},
        CasoForma{{"6", "30", ">=", "2"}, 1 - e3 * 4}, CasoForma{{"6", "30", "almeno", "0"}, 1.0},
        CasoForma{{"6", "30", "tra", "2", "2"}, e3 * 4.5},
        CasoForma{{"6", "30", "tra", "0", "1"}, e3 * 4}, CasoForma{{"6", "30", "<", "0"}, 0.0},
        CasoForma{{"--dato", "minuti", "10", "30", "--", "<", "2"}, e3 * 4}));

// A far tail is given in % with its own digits, not as "0.000".
TEST(Sottocomandi, UnaCodaLontanaHaLeSueCifre) {
    // P(N > 40) for m = 3, summed here far enough for every digit of a double.
    double atteso = 0.0;
    for (int i = 41; i < 100; ++i) {
        atteso += std::exp(-3.0 + i * std::log(3.0) - std::lgamma(i + 1.0));
    }
    const EsitoProgramma esito = esegui({"probabilita", "6", "30", "maggiori", "40"});
    const std::string intestazione = "Probabilita' [%]: ";
    const auto dove = esito.uscita.rfind(intestazione);
    ASSERT_NE(dove, std::string::npos) << esito.uscita;
    const double percento = std::strtod(esito.uscita.c_str() + dove + intestazione.size(), nullptr);
    EXPECT_NEAR(percento, atteso * 100, atteso * 1e-7);
    const auto sotto = json({"probabilita", "--json", "1", "60", ">", "300"});
    EXPECT_TRUE(sotto["sotto_minimo_normale"].get<bool>());
    EXPECT_LT(sotto["probabilita"].get<double>(), 2.3e-308);
    // No N meets these: 0 exactly, not a value too small to show.
    for (const Argomenti& nulla : {Argomenti{"probabilita", "6", "30", "<", "0"},
                                   Argomenti{"probabilita", "0", "30", ">=", "1"}}) {
        EXPECT_NE(esegui(nulla).uscita.find("\nProbabilita' [%]: 0\n"), std::string::npos);
    }
}

// The last row is the first whose tail is below 1e-12; CSV and JSON hold the same rows.
TEST(Sottocomandi, TabellaInTestoCsvEJson) {
    const auto documento = json({"tabella", "--json", "6", "30"});
    const auto& righe = documento["righe"];
    ASSERT_EQ(righe.size(), 23U);
    EXPECT_LT(righe.back()["coda"].get<double>(), 1e-12);
    EXPECT_GE(righe[righe.size() - 2]["coda"].get<double>(), 1e-12);
    for (std::size_t i = 0; i < righe.size(); ++i) {
        EXPECT_EQ(righe[i]["k"], i);
        EXPECT_NEAR(righe[i]["cumulata"].get<double>() + righe[i]["coda"].get<double>(), 1.0,
                    1e-15);
    }
    const auto csv =
        RigheDi(esegui({"tabella", "--csv", "--da", "2", "--a", "4", "6", "30"}).uscita);
    ASSERT_EQ(csv.size(), 4U);
    EXPECT_EQ(csv[0], "k,p,cumulata,coda");
    EXPECT_EQ(csv[1].rfind("2,0.2240418076553", 0), 0U) << csv[1];
    const auto testo = RigheDi(esegui({"tabella", "6", "30", "--a", "3"}).uscita);
    // The five quantities, the first and last rows and their count, a blank line, the header.
    ASSERT_EQ(testo.size(), 14U);
    EXPECT_EQ(testo[9].size(), testo[13].size()) << "colonne allineate";
}

TEST(Sottocomandi, CapacitaECaricoSonoIlMinimoEIlMassimo) {
    const auto capacita = json({"capacita", "--json", "6", "30", "0.01"});
    EXPECT_EQ(capacita["k"], 8);
    EXPECT_LE(capacita["coda"].get<double>(), 0.01);
    const auto carico = json({"carico", "--json", "30", "8", "0.01"});
    const double lambda = carico["lambda"].get<double>();
    // At that rate 8 lines are within 1 %: the capacity found for it is 8 again.
    const auto ritorno = json({"capacita", "--json", carico["lambda"].dump(), "30", "0.01"});
    EXPECT_EQ(ritorno["k"], 8);
    EXPECT_NEAR(carico["minuti_tra_arrivi"].get<double>(), 60 / lambda, 1e-12);
    EXPECT_LE(carico["coda"].get<double>(), 0.01);
}

// Near a risk of 1 the upper tail rounds to 1: the search compares the lower one, and the
// lines a reader checks say so without contradicting each other.
TEST(Sottocomandi, RischioVicinoAUno) {
    const auto capacita = json({"capacita", "--json", "600", "10", "0.9999999999999999"});
    EXPECT_EQ(capacita["k"], 30);
    EXPECT_LT(capacita["coda"].get<double>(), 1.0);
    const auto passaggi = capacita["passaggi"].get<std::vector<std::string>>();
    const auto riga = [&](const std::string& inizio) {
        for (const auto& r : passaggi) {
            if (r.rfind(inizio, 0) == 0) {
                return r;
            }
        }
        return std::string("(nessuna riga ") + inizio + ")";
    };
    EXPECT_EQ(riga("1 - RISCHIO\t"), "1 - RISCHIO\t= 1.1102230246251565e-16");
    const auto finisce = [](const std::string& testo, const std::string& fine) {
        return testo.size() >= fine.size() && testo.substr(testo.size() - fine.size()) == fine;
    };
    EXPECT_TRUE(finisce(riga("P(N <= 30)\t"), " >= 1 - RISCHIO")) << riga("P(N <= 30)\t");
    EXPECT_TRUE(finisce(riga("P(N <= 29)\t"), " < 1 - RISCHIO")) << riga("P(N <= 29)\t");
    EXPECT_EQ(riga("P(N > 30) = 1 - P(N <= 30)\t"),
              "P(N > 30) = 1 - P(N <= 30)\t= 0.9999999999999998");
    for (const auto& r : passaggi) {
        EXPECT_EQ(r.find("= 1 <= RISCHIO"), std::string::npos) << r;
    }
    EXPECT_EQ(json({"capacita", "--json", "6000", "60", "0.9999999999999999"})["k"], 5375);

    const auto carico = json({"carico", "--json", "30", "8", "0.9999999999999999"});
    EXPECT_NEAR(carico["m"].get<double>(), 58.879176397560262, 1e-12);
}

struct CasoErrato {
    Argomenti argomenti;
    int stato; // 2 for a fault of form, 1 for a value
};

class InputErrati : public ::testing::TestWithParam<CasoErrato> {};

// Each bad input gets an Italian message on stderr, or one JSON error object with --json.
TEST_P(InputErrati, MessaggioStatoEOggettoJson) {
    const auto& caso = GetParam();
    const std::string& nome = caso.argomenti.front();
    const EsitoProgramma esito = esegui(caso.argomenti);
    EXPECT_EQ(esito.stato, caso.stato);
    EXPECT_EQ(esito.uscita, "");
    EXPECT_EQ(esito.errori.rfind("vantrelo-calc " + nome + ": ", 0), 0U) << esito.errori;
    EXPECT_EQ(esito.errori.find("Uso: ") != std::string::npos, caso.stato == 2);

    Argomenti conJson{nome, "--json"};
    conJson.insert(conJson.end(), caso.argomenti.begin() + 1, caso.argomenti.end());
    const auto documento = json(conJson, caso.stato);
    EXPECT_EQ(documento["esito"], "errore");
    EXPECT_EQ(documento["sottocomando"], nome);
    EXPECT_EQ(documento["errore"]["tipo"], caso.stato == 2 ? "uso" : "valore");
    EXPECT_FALSE(documento["errore"]["messaggio"].get<std::string>().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Sottocomandi, InputErrati,
    ::testing::Values(
        // probabilita
        CasoErrato{{"probabilita", "6", "30", "<"}, 2},
        CasoErrato{{"probabilita", "6", "30", "meno", "2"}, 2},
        CasoErrato{{"probabilita", "6", "30", "tra", "2"}, 2},
        CasoErrato{{"probabilita", "6", "30", "<", "2", "3"}, 2},
        CasoErrato{{"probabilita", "--bogus", "6", "30", "<", "2"}, 2},
        CasoErrato{{"probabilita", "--dato", "ore", "6", "30", "<", "2"}, 2},
        CasoErrato{{"probabilita", "--dato", "minuti", "--dato", "lambda", "6", "30", "<", "2"}, 2},
        CasoErrato{{"probabilita", "6", "30", "<", "2", "--dato"}, 2},
        CasoErrato{{"probabilita", "-6", "30", "<", "2"}, 1},
        CasoErrato{{"probabilita", "6", "-30", "<", "2"}, 1},
        CasoErrato{{"probabilita", "6", "30", "<", "-2"}, 1},
        CasoErrato{{"probabilita", "6", "30", "<", "2.5"}, 1},
        CasoErrato{{"probabilita", "inf", "30", "<", "2"}, 1},
        CasoErrato{{"probabilita", "nan", "30", "<", "2"}, 1},
        CasoErrato{{"probabilita", "1e309", "30", "<", "2"}, 1},
        CasoErrato{{"probabilita", "6,5", "30", "<", "2"}, 1},
        CasoErrato{{"probabilita", "6", "30", "tra", "3", "2"}, 1},
        CasoErrato{{"probabilita", "--dato", "minuti", "0", "30", "<", "2"}, 1},
        CasoErrato{{"probabilita", "1e300", "1e300", "<", "2"}, 1},
        CasoErrato{{"probabilita", "6", "30", "<", "1e300"}, 1},
        // tabella
        CasoErrato{{"tabella", "6"}, 2}, CasoErrato{{"tabella", "6", "30", "--csv=1"}, 2},
        CasoErrato{{"tabella", "6", "30", "-o", "x.svg"}, 2},
        CasoErrato{{"tabella", "6", "30", "--da", "5", "--a", "4"}, 1},
        CasoErrato{{"tabella", "6", "30", "--da", "-1"}, 1},
        CasoErrato{{"tabella", "6", "30", "--a", "1e9"}, 1}, CasoErrato{{"tabella", "x", "30"}, 1},
        // capacita
        CasoErrato{{"capacita", "6", "30"}, 2}, CasoErrato{{"capacita", "6", "30", "0"}, 1},
        CasoErrato{{"capacita", "6", "30", "1"}, 1}, CasoErrato{{"capacita", "6", "30", "-0.1"}, 1},
        CasoErrato{{"capacita", "6", "30", "1e-310"}, 1},
        CasoErrato{{"capacita", "6", "inf", "0.01"}, 1},
        // carico
        CasoErrato{{"carico", "30", "8"}, 2}, CasoErrato{{"carico", "--csv", "30", "8", "0.01"}, 2},
        CasoErrato{{"carico", "0", "8", "0.01"}, 1}, CasoErrato{{"carico", "30", "8.5", "0.01"}, 1},
        CasoErrato{{"carico", "30", "1e9", "0.01"}, 1}, CasoErrato{{"carico", "30", "8", "2"}, 1},
        CasoErrato{{"carico", "5e-324", "8", "0.01"}, 1},
        // grafico
        CasoErrato{{"grafico", "6", "30", "<", "2"}, 2},
        CasoErrato{{"grafico", "6", "30", "<", "--terminale"}, 2},
        CasoErrato{{"grafico", "6", "30", "-o"}, 2},
        CasoErrato{{"grafico", "6", "30", "x", "2", "--terminale"}, 2},
        CasoErrato{{"grafico", "-1", "30", "--terminale"}, 1},
        CasoErrato{{"grafico", "6", "30", "<", "2", "-o", "/nonesiste/cartella/g.svg"}, 1}));

class AiutoSottocomando : public ::testing::TestWithParam<std::string> {};

TEST_P(AiutoSottocomando, UsoInItalianoConStatoZero) {
    const EsitoProgramma esito = esegui({GetParam(), "--help"});
    EXPECT_EQ(esito.stato, 0);
    EXPECT_EQ(esito.errori, "");
    EXPECT_EQ(esito.uscita.rfind("Uso: vantrelo-calc " + GetParam() + " ", 0), 0U);
    EXPECT_NE(esito.uscita.find("Stato di uscita:"), std::string::npos);
    EXPECT_NE(esito.uscita.find("piena precisione"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Sottocomandi, AiutoSottocomando,
                         ::testing::Values("probabilita", "tabella", "capacita", "carico",
                                           "grafico"));

// Within the width asked for, the event's bars in full blocks and the others in shade.
TEST(Sottocomandi, GraficoNelTerminale) {
    ImpostaAmbiente("COLUMNS", "50");
    const EsitoProgramma esito = esegui({"grafico", "6", "30", "minori", "2", "--terminale"});
    EXPECT_EQ(esito.stato, 0);
    const auto righe = RigheDi(esito.uscita);
    ASSERT_GT(righe.size(), 10U);
    for (const auto& riga : righe) {
        std::size_t caratteri = 0;
        for (const char c : riga) {
            caratteri += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
        }
        EXPECT_LE(caratteri, 50U) << riga;
    }
    const auto riga = [&](const std::string& inizio) {
        for (const auto& r : righe) {
            if (r.rfind(inizio, 0) == 0) {
                return r;
            }
        }
        return std::string();
    };
    EXPECT_NE(riga(" 1 |").find("\u2588"), std::string::npos);
    EXPECT_EQ(riga(" 1 |").find("\u2591"), std::string::npos);
    EXPECT_NE(riga(" 2 |").find("\u2591"), std::string::npos);
    EXPECT_EQ(riga(" 2 |").find("\u2588"), std::string::npos);
}

} // namespace
} // namespace vantrelo::test
