// erlang-a through the program, as a script runs it: the measures against mpmath, the three
// questions' answers checked at their neighbours, the JSON keys in order, and every error.
#include "EsecuzioneProgramma.h"

#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace vantrelo::test {
namespace {

using Argomenti = std::vector<std::string>;
using Json = nlohmann::ordered_json;

// The single way these tests reach the program, so the executable under test is chosen here alone.
EsitoProgramma esegui(const Argomenti& argomenti) {
    return EseguiProgramma(VANTRELO_CALC_PERCORSO, argomenti);
}

// Takes the options by value and puts the subcommand and --json in front, so callers pass options
// only. Standard error must stay empty even when statoAtteso is an error status, because with
// --json the error object goes to standard output. The checks do not stop the function: if the
// output is not JSON, parse throws and the test fails there, after the status and both streams
// have been reported.
Json json(Argomenti argomenti, int statoAtteso = 0) {
    argomenti.insert(argomenti.begin(), {"erlang-a", "--json"});
    const EsitoProgramma esito = esegui(argomenti);
    EXPECT_EQ(esito.stato, statoAtteso) << esito.uscita << esito.errori;
    EXPECT_EQ(esito.errori, "");
    return Json::parse(esito.uscita);
}

// Relies on ordered_json, which keeps the keys as they stand in the document. With the plain json
// type they would come back sorted by name and the order checks would mean nothing.
std::vector<std::string> chiavi(const Json& documento) {
    std::vector<std::string> elenco;
    for (const auto& [chiave, valore] : documento.items()) {
        elenco.push_back(chiave);
    }
    return elenco;
}

// Seventeen significant digits are enough for a double to survive being written and read again.
// The tests need that to hand the program exactly the value they hold, and to tell two
// neighbouring doubles apart on the command line.
std::string testo(double valore) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.17g", valore);
    return buffer;
}

// True if a step line begins with inizio: rfind from position 0 can match only at the start. The
// document must have "passaggi", since operator[] on a const document does not cope with a missing
// key.
bool haRiga(const Json& documento, const std::string& inizio) {
    for (const auto& riga : documento["passaggi"]) {
        if (riga.get<std::string>().rfind(inizio, 0) == 0) {
            return true;
        }
    }
    return false;
}

// The measures at N, from tests/cli/riferimento-erlang-a-cli.py (mpmath, 60 digits).
struct Riferimento {
    int operatori;
    // Inputs: the traffic is in Erlang and the three times are in seconds, because the test
    // appends "s" to them.
    double traffico, durata, pazienza, soglia;
    // Expected values, which the test pairs with the JSON keys. The struct is an aggregate, so a
    // change in the order of its fields must be matched in the included rows.
    double attesa, abbandono, attesaMedia, asa, attesaRitardati, occupazione, smaltito, livello,
        livelloRisposte;
};

const Riferimento riferimenti[] = {
#include "RiferimentoErlangACli.inc"
};

class MisureErlangA : public testing::TestWithParam<Riferimento> {};

TEST_P(MisureErlangA, DieciCifreControMpmath) {
    const Riferimento& r = GetParam();
    // The inputs go through testo, so the program computes on the very doubles of the reference
    // row. This is also why the traffic can be compared for exact equality further down.
    const Json a = json({"--traffico", testo(r.traffico), "--operatori",
                         std::to_string(r.operatori), "--durata-media", testo(r.durata) + "s",
                         "--pazienza", testo(r.pazienza) + "s", "--soglia", testo(r.soglia) + "s"});
    const std::pair<const char*, double> attesi[] = {
        {"attesa", r.attesa},
        {"abbandono", r.abbandono},
        {"attesa_media_secondi", r.attesaMedia},
        {"asa_secondi", r.asa},
        {"attesa_ritardati_secondi", r.attesaRitardati},
        {"occupazione", r.occupazione},
        {"traffico_smaltito", r.smaltito},
        {"livello_servizio", r.livello},
        {"livello_servizio_risposte", r.livelloRisposte},
    };
    for (const auto& [chiave, atteso] : attesi) {
        // Dividing by the expected value makes the tolerance relative: 1e-10 asks for the same
        // number of digits from a tiny probability as from a wait of many seconds. A reference
        // value of zero would not work here. A missing key throws from at() instead of passing
        // unnoticed.
        EXPECT_NEAR(a.at(chiave).get<double>() / atteso, 1.0, 1e-10) << chiave;
    }
    EXPECT_EQ(a["traffico"].get<double>(), r.traffico);
    EXPECT_EQ(a["operatori"].get<int>(), r.operatori);
    EXPECT_FALSE(a["sotto_minimo_normale"].get<bool>());
}

INSTANTIATE_TEST_SUITE_P(Riferimenti, MisureErlangA, testing::ValuesIn(riferimenti));

// Each question's JSON: the envelope, then the answer's keys in this order (the contract).
struct ChiaviDomanda {
    // Becomes the suffix of the test's name, so gtest wants it unique in the suite and made of
    // letters, digits or underscores.
    const char* nome;
    Argomenti argomenti;
    std::vector<std::string> chiavi;
};

// The keys that open a successful answer, before those of the question asked.
const std::vector<std::string> busta{"esito", "sottocomando", "grandezze", "passaggi"};
// The measures common to the three questions. They follow the traffic and the agents, and come
// before the service level when there is one.
const std::vector<std::string> misure{"attesa",
                                      "abbandono",
                                      "attesa_media_secondi",
                                      "asa_secondi",
                                      "attesa_ritardati_secondi",
                                      "occupazione",
                                      "occupazione_arrotondata",
                                      "traffico_smaltito"};

// Joins the lists in the order given, without sorting or dropping duplicates, so the result is the
// exact sequence expected. Named lists and braced ones can be mixed in one call.
std::vector<std::string> unite(std::initializer_list<std::vector<std::string>> parti) {
    std::vector<std::string> tutte;
    for (const auto& parte : parti) {
        tutte.insert(tutte.end(), parte.begin(), parte.end());
    }
    return tutte;
}

class ChiaviErlangA : public testing::TestWithParam<ChiaviDomanda> {};

TEST_P(ChiaviErlangA, InOrdine) {
    const Json a = json(GetParam().argomenti);
    // The whole sequence is compared, so an extra, missing or displaced key fails alike.
    EXPECT_EQ(chiavi(a), GetParam().chiavi);
    EXPECT_EQ(a["esito"], "risultato");
    EXPECT_EQ(a["sottocomando"], "erlang-a");
    // There is no stability to report: callers who lose patience leave, so the queue settles even
    // when the load exceeds the agents, as with 10 Erlang on 8 agents in the first case.
    EXPECT_FALSE(a.contains("stabile"));
    // Holds because each case below passes --pazienza 60s; a new case must use the same patience.
    EXPECT_EQ(a["grandezze"]["pazienza_secondi"].get<double>(), 60.0);
}

// The cases differ in which optional keys appear. A threshold, given by --soglia or inside
// --livello 80/20, adds the two service levels before "sotto_minimo_normale"; --riduzione adds
// "operatori_in_turno" at the very end; asking for the traffic puts the hourly arrivals and the
// minutes between them right after "traffico".
INSTANTIATE_TEST_SUITE_P(
    Domande, ChiaviErlangA,
    testing::Values(
        ChiaviDomanda{
            "misure",
            {"--traffico", "10", "--operatori", "8", "--durata-media", "180s", "--pazienza", "60s"},
            unite({busta, {"traffico", "operatori"}, misure, {"sotto_minimo_normale"}})},
        ChiaviDomanda{"misureConSoglia",
                      {"--traffico", "10", "--operatori", "8", "--durata-media", "180s",
                       "--pazienza", "60s", "--soglia", "20s", "--riduzione", "30%"},
                      unite({busta,
                             {"traffico", "operatori"},
                             misure,
                             {"livello_servizio", "livello_servizio_risposte",
                              "sotto_minimo_normale", "operatori_in_turno"}})},
        ChiaviDomanda{"operatori",
                      {"--traffico", "10", "--durata-media", "3min", "--pazienza", "60s",
                       "--livello", "80/20", "--riduzione", "30%"},
                      unite({busta,
                             {"traffico", "operatori"},
                             misure,
                             {"livello_servizio", "livello_servizio_risposte",
                              "sotto_minimo_normale", "operatori_in_turno"}})},
        ChiaviDomanda{"traffico",
                      {"--operatori", "14", "--durata-media", "180s", "--pazienza", "60s",
                       "--abbandono-max", "5%"},
                      unite({busta,
                             {"traffico", "arrivi_ora", "minuti_tra_arrivi", "operatori"},
                             misure,
                             {"sotto_minimo_normale"}})}),
    [](const testing::TestParamInfo<ChiaviDomanda>& info) { return std::string(info.param.nome); });

// The smallest N: the targets hold there and not at N - 1, as the measures at each say.
struct CasoOperatori {
    const char* nome;
    // Target options, appended to a fixed question of 10 Erlang, 180 s calls and 60 s patience.
    Argomenti obiettivi;
    Argomenti soglia; // for the measures at N and N - 1
    // The answer pinned by number, besides the check at its neighbour. It must be at least 2,
    // because the test also asks for the measures at one agent fewer and the program refuses 0.
    std::int64_t atteso;
    // Whether the measures at N meet the targets.
    bool (*raggiunti)(const Json& misure);
};

class OperatoriErlangA : public testing::TestWithParam<CasoOperatori> {};

// Asks for the smallest N, then runs the program again with --operatori at N - 1 and at N and
// judges the targets on those measures. The search is thus checked by the direct computation and
// not by its own report.
TEST_P(OperatoriErlangA, MinimoN) {
    const CasoOperatori& c = GetParam();
    Argomenti domanda{"--traffico", "10", "--durata-media", "180s", "--pazienza", "60s"};
    domanda.insert(domanda.end(), c.obiettivi.begin(), c.obiettivi.end());
    const Json a = json(domanda);
    const auto n = a["operatori"].get<std::int64_t>();
    EXPECT_EQ(n, c.atteso);
    for (const std::int64_t provato : {n - 1, n}) {
        Argomenti argomenti{"--traffico", "10",  "--durata-media", "180s",
                            "--pazienza", "60s", "--operatori",    std::to_string(provato)};
        argomenti.insert(argomenti.end(), c.soglia.begin(), c.soglia.end());
        // One comparison covers both sides: for an answer of 12 the targets must fail at 11 and
        // hold at 12.
        EXPECT_EQ(c.raggiunti(json(argomenti)), provato == n) << provato;
    }
    // The measures at the answer are those of the first question at N.
    // The small table: N - 2 ... N + 3, a row each, under its header.
    EXPECT_TRUE(haRiga(a, " N"));
    // Starts at 1 at the lowest, since there is no row for zero agents. For an answer of 8 the
    // rows run from 6 to 11.
    for (std::int64_t k = std::max<std::int64_t>(1, n - 2); k <= n + 3; ++k) {
        // A row may begin with its number or with one space of padding, as 8 does when the table
        // also holds 10. The space after the number keeps 1 from matching the row of 12.
        EXPECT_TRUE(haRiga(a, std::to_string(k) + " ") || haRiga(a, " " + std::to_string(k) + " "))
            << k;
    }
    EXPECT_TRUE(haRiga(a, "N\t= " + std::to_string(n)));
}

// Each lambda restates in numbers the targets its options ask for, so the two must change
// together: 80/20 becomes a level of at least 0.8, with --soglia 20s given to the runs that
// measure it.
INSTANTIATE_TEST_SUITE_P(
    Obiettivi, OperatoriErlangA,
    testing::Values(
        CasoOperatori{"livello",
                      {"--livello", "80/20"},
                      {"--soglia", "20s"},
                      12,
                      [](const Json& m) { return m["livello_servizio"].get<double>() >= 0.8; }},
        // The case: the ASA alone holds with 8 agents while 28 % hang up.
        CasoOperatori{"asaConAbbandoniLarghi",
                      {"--asa", "15s", "--abbandono-max", "30%"},
                      {},
                      8,
                      [](const Json& m) {
                          // With 8 agents the ASA is about 14.07 s and the abandonment about 27.8
                          // %, so both limits hold.
                          return m["asa_secondi"].get<double>() <= 15.0 &&
                                 m["abbandono"].get<double>() <= 0.3;
                      }},
        CasoOperatori{"asaConAbbandoniStretti",
                      {"--asa", "15s", "--abbandono-max", "3%"},
                      {},
                      15,
                      [](const Json& m) {
                          // The ASA limit is the same as in the case before, and 8 agents already
                          // meet it. It is the 3 % cap on abandonment that moves the answer up to
                          // 15.
                          return m["asa_secondi"].get<double>() <= 15.0 &&
                                 m["abbandono"].get<double>() <= 0.03;
                      }},
        CasoOperatori{"livelloSulleRisposte",
                      {"--livello", "90/20", "--livello-su", "risposte", "--abbandono-max", "10%"},
                      {"--soglia", "20s"},
                      12,
                      [](const Json& m) {
                          // The level here counts answered calls only, so it reads a different key
                          // from the first case. The program wants a limit on abandonment beside
                          // it, and the lambda checks that too.
                          return m["livello_servizio_risposte"].get<double>() >= 0.9 &&
                                 m["abbandono"].get<double>() <= 0.1;
                      }},
        CasoOperatori{"occupazione",
                      {"--occupazione-max", "75%"},
                      {},
                      13,
                      [](const Json& m) { return m["occupazione"].get<double>() <= 0.75; }}),
    [](const testing::TestParamInfo<CasoOperatori>& info) { return std::string(info.param.nome); });

// The largest traffic: its targets hold there and not at the next double up.
TEST(TrafficoErlangA, IlMassimoEIlDoubleSeguente) {
    // Two targets are given, but only the abandonment is checked at the edge, because it is the
    // one that gives way first and so fixes the maximum.
    const Json a = json({"--operatori", "14", "--durata-media", "180s", "--pazienza", "60s",
                         "--abbandono-max", "5%", "--livello", "80/20"});
    const double traffico = a["traffico"].get<double>();
    // Calls of 180 s mean 3600 / 180 = 20 arrivals an hour for each Erlang. The tolerance is
    // relative, a few units in the last place of a double.
    EXPECT_NEAR(a["arrivi_ora"].get<double>(), traffico * 20.0, traffico * 20.0 * 1e-15);
    // Measures the abandonment at a given traffic with a direct run, leaving the targets out. With
    // fewer digits than testo writes, the maximum and the double above it could reach the program
    // as the same number.
    const auto abbandono = [](double t) {
        return json({"--traffico", testo(t), "--operatori", "14", "--durata-media", "180s",
                     "--pazienza", "60s"})["abbandono"]
            .get<double>();
    };
    EXPECT_LE(abbandono(traffico), 0.05);
    // nextafter moves to the adjacent double towards 1e300, the smallest possible step up. Failing
    // there shows that no larger double was overlooked next to the answer.
    EXPECT_GT(abbandono(std::nextafter(traffico, 1e300)), 0.05);
    // Exact equality on purpose: the measures beside the answer must be those the first question
    // gives at that same traffic.
    EXPECT_EQ(a["abbandono"].get<double>(), abbandono(traffico));
}

// Where A is far above N the occupancy rounds to 1: said, never written as an exact 1, and
// a probability near 1 is written as 1 minus its complement.
TEST(TrafficoErlangA, SottoCaricoLArrotondamentoDetto) {
    // Twenty agents can carry at most 20 of the 100 Erlang, so about 80 % of the calls abandon and
    // the agents are almost never idle. The very long patience brings the occupancy so close to 1
    // that a double cannot show the difference.
    const Json a = json(
        {"--traffico", "100", "--operatori", "20", "--durata-media", "180s", "--pazienza", "1e7s"});
    EXPECT_TRUE(a["occupazione_arrotondata"].get<bool>());
    EXPECT_TRUE(haRiga(a, "occupazione = A (1 - P(Ab)) / N\t= 1 (arrotondata"));
    EXPECT_TRUE(haRiga(a, "P(W > 0) = J pi_N\t= 1 - "));
    // The opposite case: at about 0.902 the occupancy is an ordinary number and the flag must stay
    // false.
    const Json b = json(
        {"--traffico", "10", "--operatori", "8", "--durata-media", "180s", "--pazienza", "60s"});
    EXPECT_FALSE(b["occupazione_arrotondata"].get<bool>());
}

// The occupancy cap compared on the traffic as typed: 60775 an hour for 0.14 h is 8508.5
// erlangs exactly, 85 % of 10010 agents, where the product in doubles is 8508.500000000002
// (0.14 h is 504.00000000000006 s); with a patience so long that P(Ab) is near 1e-66, the
// occupancy is A / N to every digit of a double.
TEST(TrafficoErlangA, OccupazioneSulTrafficoDigitato) {
    // Only the way the traffic is given changes between the calls; duration, patience and cap stay
    // the same, so a different answer can come only from how the traffic was read.
    const auto operatori = [](const std::string& opzione, const std::string& valore) {
        return json({opzione, valore, "--durata-media", "0.14h", "--pazienza", "1e9s",
                     "--occupazione-max", "85%"})["operatori"]
            .get<int>();
    };
    // 60775 x 0.14 = 8508.5 and 0.85 x 10010 = 8508.5, so the occupancy sits exactly on the cap,
    // which is allowed. A product taken in doubles would land just above it and ask for 10011.
    EXPECT_EQ(operatori("--arrivi", "60775"), 10010);
    EXPECT_EQ(operatori("--traffico", "8508.5"), 10010);
    // The double the arrivals give, typed: its own digits ask for one agent more.
    EXPECT_EQ(operatori("--traffico", "8508.500000000002"), 10011);
}

// The steps show each formula with its value, as a student follows them.
TEST(PassaggiErlangA, OgniGrandezzaConLaSuaFormula) {
    const Json a = json({"--traffico", "10", "--operatori", "8", "--durata-media", "180s",
                         "--pazienza", "60s", "--soglia", "20s"});
    // The values can be followed by hand: x = 8 x 60 / 180 = 2.667, y = 10 x 60 / 180 = 3.333,
    // E[W] = 0.27835 x 60 = 16.70 s, handled traffic 10 x (1 - 0.27835) = 7.216, occupancy 7.216 /
    // 8 = 0.902. Entries that stop before the tab and the equals sign check only the formula and
    // leave its value free.
    for (const char* inizio :
         {"x = N * pazienza / durata\t= 2.666666667", "y = A * pazienza / durata\t= 3.333333333",
          "E = B(N, A)\t= 0.3383184329", "J(x, y) = 1 + somma",
          "pi_N = E / (1 + (J - 1) E)\t= ", "P(W > 0) = J pi_N\t= 0.6251790657",
          "P(Ab) = (1 - 1/rho + 1/(rho J)) P(W > 0)", "E[W] = P(Ab) * pazienza\t= 16.7011717",
          "ASA = E[W; risposta] / (1 - P(Ab))\t= 14.07453907 s",
          "attesa di chi attende = E[W] / P(W > 0)\t= 26.71422095 s",
          "traffico smaltito = A (1 - P(Ab))\t= 7.216471384 Erlang",
          "occupazione = A (1 - P(Ab)) / N\t= 0.902058923", "SL(T) = 1 - P(W > 0)",
          "SL(T) sulle risposte = SL(T) / (1 - P(Ab))\t= 0.7310393562"}) {
        EXPECT_TRUE(haRiga(a, inizio)) << inizio;
    }
    const auto righe = RigheDi(esegui({"erlang-a", "--traffico", "10", "--operatori", "8",
                                       "--durata-media", "180s", "--pazienza", "60s"})
                                   .uscita);
    // Stops the test here if there is no output, since back() on an empty list is undefined.
    ASSERT_FALSE(righe.empty());
    // The summary closes the plain text output and gives as percentages the probabilities shown as
    // fractions in the steps: 0.6251790657 becomes 62.51790657.
    EXPECT_EQ(righe.back(), "Probabilita' di attesa [%]: 62.51790657; abbandoni [%]: 27.83528616");
}

// Every error: its status, a word of its message, and with --json one error object.
struct CasoErrore {
    // The options after the subcommand, which the test adds itself in both runs.
    Argomenti argomenti;
    // 1 for a value that cannot be accepted, 2 for a wrong use of the options.
    int stato;
    // Looked for in the plain message and in the JSON one, so it must be text that both contain.
    std::string frammento;
};

class ErroriErlangA : public testing::TestWithParam<CasoErrore> {};

// Runs each case twice. In plain form the message goes to standard error and standard output stays
// empty; with --json the streams swap roles and the status must be the same.
TEST_P(ErroriErlangA, StatoEMessaggio) {
    const CasoErrore& c = GetParam();
    Argomenti argomenti{"erlang-a"};
    argomenti.insert(argomenti.end(), c.argomenti.begin(), c.argomenti.end());
    const EsitoProgramma esito = esegui(argomenti);
    EXPECT_EQ(esito.stato, c.stato) << esito.errori;
    EXPECT_EQ(esito.uscita, "");
    EXPECT_NE(esito.errori.find("vantrelo-calc erlang-a: "), std::string::npos);
    EXPECT_NE(esito.errori.find(c.frammento), std::string::npos) << esito.errori;

    const Json e = json(c.argomenti, c.stato);
    EXPECT_EQ(chiavi(e), (std::vector<std::string>{"esito", "sottocomando", "errore"}));
    EXPECT_EQ(e["esito"], "errore");
    // The type in the error object follows from the exit status, so a script can rely on either.
    EXPECT_EQ(e["errore"]["tipo"], c.stato == 2 ? "uso" : "valore");
    EXPECT_NE(e["errore"]["messaggio"].get<std::string>().find(c.frammento), std::string::npos);
}

// A complete first question except for the patience. The cases add the patience they want to try,
// and used alone it is the case of the missing patience.
const Argomenti conOperatori{"--traffico", "10", "--operatori", "8", "--durata-media", "180s"};

// Works on its own copy of base, so the shared list stays as it is for the other cases.
Argomenti con(Argomenti base, std::initializer_list<std::string> altri) {
    base.insert(base.end(), altri);
    return base;
}

// No naming function is given, so gtest numbers the cases by position and an insertion renames
// those after it. Some limits can be checked by hand. An occupancy of 1e-12 with 10 Erlang would
// take about 1e13 agents, far over ten million. An occupancy of at most 1 holds at any traffic, so
// the search for the largest one meets its upper bound. An ASA of zero cannot be reached with a
// finite number of agents, nor with any traffic above zero.
INSTANTIATE_TEST_SUITE_P(
    Casi, ErroriErlangA,
    testing::Values(
        // Values: status 1.
        CasoErrore{con(conOperatori, {"--pazienza", ""}), 1, "--pazienza: '' non dice l'unita'"},
        CasoErrore{con(conOperatori, {"--pazienza", "60"}), 1, "non dice l'unita'"},
        CasoErrore{con(conOperatori, {"--pazienza", "0s"}), 1, "pazienza maggiore di zero"},
        CasoErrore{con(conOperatori, {"--pazienza", "-5s"}), 1, "positiva o zero"},
        // x and y would overflow the doubles' sums: 1e9 s over 1e-300 s.
        CasoErrore{{"--traffico", "10", "--operatori", "8", "--durata-media", "1e-300s",
                    "--pazienza", "1e9s"},
                   1,
                   "volte la durata media"},
        CasoErrore{con(conOperatori, {"--pazienza", "nans"}), 1, "--pazienza: 'nans'"},
        CasoErrore{con(conOperatori, {"--pazienza", "infs"}), 1, "--pazienza: 'infs'"},
        CasoErrore{{"--traffico", "10", "--operatori", "8.5", "--durata-media", "180s",
                    "--pazienza", "60s"},
                   1,
                   "numero intero di operatori"},
        CasoErrore{
            {"--traffico", "10", "--operatori", "0", "--durata-media", "180s", "--pazienza", "60s"},
            1,
            "numero intero di operatori"},
        CasoErrore{{"--traffico", "10", "--durata-media", "180s", "--pazienza", "60s",
                    "--abbandono-max", "1"},
                   1,
                   "--abbandono-max: '1' non e' ammesso"},
        CasoErrore{{"--traffico", "10", "--durata-media", "180s", "--pazienza", "60s",
                    "--abbandono-max", "0%"},
                   1,
                   "--abbandono-max: '0%' non e' ammesso"},
        CasoErrore{{"--traffico", "10", "--durata-media", "180s", "--pazienza", "60s", "--asa",
                    "0s", "--abbandono-max", "5%"},
                   1,
                   "serve un'ASA maggiore di zero"},
        CasoErrore{{"--traffico", "10", "--durata-media", "180s", "--pazienza", "60s",
                    "--occupazione-max", "1e-12"},
                   1,
                   "oltre il massimo di 10000000"},
        CasoErrore{{"--operatori", "8", "--durata-media", "180s", "--pazienza", "60s",
                    "--occupazione-max", "1"},
                   1,
                   "vale ancora con 10000000 Erlang"},
        CasoErrore{{"--operatori", "8", "--durata-media", "180s", "--pazienza", "60s", "--asa",
                    "0s", "--abbandono-max", "5%"},
                   1,
                   "nessun traffico maggiore di 0"},
        // Usage: status 2.
        CasoErrore{{"--traffico", "10", "--operatori", "8", "--pazienza", "60s"},
                   2,
                   "vuole sempre --durata-media"},
        CasoErrore{conOperatori, 2, "vuole sempre --pazienza"},
        CasoErrore{{"--traffico", "10", "--durata-media", "180s", "--pazienza", "60s"},
                   2,
                   "servono il traffico"},
        CasoErrore{{"--operatori", "8", "--durata-media", "180s", "--pazienza", "60s"},
                   2,
                   "servono il traffico"},
        CasoErrore{con(conOperatori, {"--pazienza", "60s", "--livello", "80/20"}), 2,
                   "servono il traffico"},
        CasoErrore{
            {"--traffico", "10", "--durata-media", "180s", "--pazienza", "60s", "--asa", "15s"},
            2,
            "--asa misura solo le chiamate con risposta"},
        CasoErrore{{"--traffico", "10", "--durata-media", "180s", "--pazienza", "60s", "--livello",
                    "80/20", "--livello-su", "risposte"},
                   2,
                   "--livello-su risposte misura solo"},
        CasoErrore{{"--traffico", "10", "--durata-media", "180s", "--pazienza", "60s",
                    "--livello-su", "offerte", "--abbandono-max", "5%"},
                   2,
                   "senza --livello non serve"},
        CasoErrore{{"--traffico", "10", "--durata-media", "180s", "--pazienza", "60s", "--livello",
                    "80/20", "--livello-su", "tutte"},
                   2,
                   "'tutte' (serve \"offerte\" o \"risposte\")"},
        CasoErrore{{"--traffico", "10", "--durata-media", "180s", "--pazienza", "60s", "--livello",
                    "80/20", "--soglia", "20s"},
                   2,
                   "--soglia non serve"},
        CasoErrore{con(conOperatori, {"--pazienza", "60s", "--pazienza", "60s"}), 2,
                   "opzione ripetuta: --pazienza"},
        CasoErrore{con(conOperatori, {"--pazienza", "60s", "--linee", "3"}), 2,
                   "opzione sconosciuta"},
        CasoErrore{con(conOperatori, {"--pazienza", "60s", "12"}), 2,
                   "'12' non e' il valore di un'opzione"}));

// The top-level help names it, and a slip of its name is suggested.
TEST(AiutoErlangA, NellAiutoENeiSuggerimenti) {
    // The general help must list the subcommand, while its own help must exit with 0 and explain
    // its particular options and formulas.
    const EsitoProgramma aiuto = esegui({"--help"});
    EXPECT_NE(aiuto.uscita.find("erlang-a"), std::string::npos);
    const EsitoProgramma proprio = esegui({"erlang-a", "--help"});
    EXPECT_EQ(proprio.stato, 0);
    EXPECT_NE(proprio.uscita.find("--livello-su offerte|risposte"), std::string::npos);
    EXPECT_NE(proprio.uscita.find("E[W] / P(Ab)"), std::string::npos);
    const EsitoProgramma svista = esegui({"erlang-aa", "--traffico", "10", "--operatori", "8",
                                          "--durata-media", "180s", "--pazienza", "60s"});
    EXPECT_EQ(svista.stato, 2);
    // The suggestion repeats the arguments after the corrected name, so the user can run the whole
    // line again. The mistyped name still counts as a usage error, with status 2, and is not
    // silently corrected.
    EXPECT_NE(svista.errori.find("forse volevi: vantrelo-calc erlang-a --traffico 10"),
              std::string::npos)
        << svista.errori;
}

} // namespace
} // namespace vantrelo::test
