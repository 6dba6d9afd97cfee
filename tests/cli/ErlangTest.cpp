/*
 * Runs the calculator program with given arguments and checks its exit status, standard output and
 * standard error for the Erlang subcommands. Tests that need figures go through json(), which adds
 * --json, checks the status and the empty error stream, and hands back the parsed answer for
 * numero(), busta() and haRiga() to look into. Tests of the printed text call esegui() and split
 * its output with RigheDi(). Expected values are published figures, simple identities, or the
 * answer to the inverse question fed back into the program. The parameterised suites at the end of
 * each group take the same checks through many inputs, among them the faulty ones and the help
 * texts.
 */
#include "EsecuzioneProgramma.h"

#include <cmath>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace vantrelo::test {
namespace {

using Argomenti = std::vector<std::string>;
using Json = nlohmann::ordered_json;

// The argument list holds no program name: its first word is the subcommand. The path comes from a
// macro that has to be defined when the tests are built.
EsitoProgramma esegui(const Argomenti& argomenti) {
    return EseguiProgramma(VANTRELO_CALC_PERCORSO, argomenti);
}

// Takes the list by value because it changes it: {"erlang-b", "--linee", "3"} is run as
// {"erlang-b", "--json", "--linee", "3"}. The list must hold at least the subcommand, since
// begin() + 1 has no meaning on an empty vector. Putting the option right after the subcommand
// keeps it from falling between a later option and its value.
Json json(Argomenti argomenti, int statoAtteso = 0) {
    argomenti.insert(argomenti.begin() + 1, "--json");
    const EsitoProgramma esito = esegui(argomenti);
    // EXPECT and not ASSERT, because the ASSERT macros return without a value and so cannot stand
    // in a function that returns one. Both streams are printed on a mismatch, so the program's own
    // message shows in the test log.
    EXPECT_EQ(esito.stato, statoAtteso) << esito.uscita << esito.errori;
    // Holds for failures as well: with --json an error is an object on standard output, and
    // standard error stays empty.
    EXPECT_EQ(esito.errori, "");
    // Output that is not JSON makes parse() throw, which ends the calling test as failed instead
    // of letting it go on with an empty document.
    return Json::parse(esito.uscita);
}

// A missing key or a null value throws and so fails the test. An integer is converted to double
// without complaint, so a test that cares whether 10 was written as 10 or 10.0 must ask
// is_number_integer() besides.
double numero(const Json& documento, const char* chiave) {
    return documento.at(chiave).get<double>();
}

// The envelope of every subcommand: these four first, in this order.
void busta(const Json& documento, const std::string& sottocomando) {
    // The keys are gathered in the order of the text, which works because Json is ordered_json;
    // the default nlohmann::json would sort them by name and the order could not be tested.
    std::vector<std::string> chiavi;
    for (const auto& [chiave, valore] : documento.items()) {
        chiavi.push_back(chiave);
    }
    // Guards the four indexed reads below. A failed ASSERT leaves busta() but not the test that
    // called it, which goes on with its next line.
    ASSERT_GE(chiavi.size(), 4U);
    EXPECT_EQ(chiavi[0], "esito");
    EXPECT_EQ(chiavi[1], "sottocomando");
    EXPECT_EQ(chiavi[2], "grandezze");
    EXPECT_EQ(chiavi[3], "passaggi");
    // A fixed word for an answer; the tests of bad input expect "errore" in the same place.
    EXPECT_EQ(documento["esito"], "risultato");
    EXPECT_EQ(documento["sottocomando"], sottocomando);
    EXPECT_TRUE(documento["grandezze"].is_object());
    // The steps, without the answer's own line and the blank one that sets it apart.
    ASSERT_FALSE(documento["passaggi"].empty());
    // The last step has to be a real line: a blank one here would mean that the separator printed
    // before the answer in the text had been carried into the JSON.
    EXPECT_NE(documento["passaggi"].back(), "");
}

// True when some step begins with the given text. Since it is a prefix match, "= 0.01838457034"
// accepts further digits after it, and a text ending in "= " asks just for the formula, whatever
// its value.
bool haRiga(const Json& documento, const std::string& inizio) {
    for (const auto& riga : documento["passaggi"]) {
        // rfind() with start position 0 can match nowhere but at the beginning, so the search
        // stops there instead of scanning the whole line.
        if (riga.get<std::string>().rfind(inizio, 0) == 0) {
            return true;
        }
    }
    return false;
}

// The published value, and what follows from it in the same answer.
TEST(ErlangB, DieciLineeCinqueErlang) {
    const Json b = json({"erlang-b", "--traffico", "5", "--linee", "10"});
    busta(b, "erlang-b");
    const double blocco = numero(b, "blocco");
    EXPECT_NEAR(blocco, 0.0183845703366481, 1e-15);
    // The inputs come back exactly, with no tolerance: 5 and 10 are whole numbers that a double
    // holds without rounding.
    EXPECT_EQ(numero(b, "traffico"), 5.0);
    EXPECT_EQ(numero(b, "linee"), 10.0);
    // numero() above would accept 10.0 too; a whole number of lines must be written as a JSON
    // integer, both at the top level and among the quantities.
    EXPECT_TRUE(b["linee"].is_number_integer());
    EXPECT_TRUE(b["grandezze"]["linee"].is_number_integer());
    EXPECT_EQ(numero(b["grandezze"], "traffico"), 5.0);
    // Offered traffic splits into carried and lost: 5 * (1 - 0.0183846) = 4.908077 E and 5 *
    // 0.0183846 = 0.091923 E, and the carried part over 10 lines is an occupancy of 0.4908. The
    // expected values use the blocking of this same answer, so the test is of the fields agreeing
    // with one another.
    EXPECT_NEAR(numero(b, "traffico_smaltito"), 5 * (1 - blocco), 1e-14);
    EXPECT_NEAR(numero(b, "traffico_perso"), 5 * blocco, 1e-15);
    EXPECT_NEAR(numero(b, "occupazione"), 5 * (1 - blocco) / 10, 1e-15);
    EXPECT_FALSE(b["sotto_minimo_normale"].get<bool>());
    // The three steps lead to the result: 0.01813278871 / 0.9863047314 = 0.01838457034, the chance
    // of exactly N calls over the chance of at most N.
    EXPECT_TRUE(haRiga(b, "P(X = N)\t= 0.01813278871"));
    EXPECT_TRUE(haRiga(b, "P(X <= N)\t= 0.9863047314"));
    EXPECT_TRUE(haRiga(b, "B = P(X = N) / P(X <= N)\t= 0.01838457034"));

    // Run again without --json, because the closing answer line belongs to the printed text and is
    // not among the steps.
    const auto righe = RigheDi(esegui({"erlang-b", "--traffico", "5", "--linee", "10"}).uscita);
    ASSERT_FALSE(righe.empty());
    // The text gives the blocking in percent with ten significant digits, so 0.0183845703 appears
    // as 1.838457034.
    EXPECT_EQ(righe.back(), "Blocco [%]: 1.838457034");
}

// The same traffic as arrivals and a holding time, in each unit and each --dato.
TEST(ErlangB, TrafficoDagliArrivi) {
    // Three ways to write 5 E: 120 calls an hour of 150 s are 120 * 150 / 3600 = 5, 2.5 min is 150
    // s, and with --dato minuti the 0.5 is the time between arrivals, 60 / 0.5 = 120 an hour.
    for (const Argomenti& traffico :
         {Argomenti{"--arrivi", "120", "--durata-media", "150s"},
          Argomenti{"--arrivi", "120", "--durata-media", "2.5min"},
          Argomenti{"--dato", "minuti", "--arrivi", "0.5", "--durata-media", "150s"}}) {
        Argomenti argomenti{"erlang-b", "--linee", "10"};
        argomenti.insert(argomenti.end(), traffico.begin(), traffico.end());
        const Json b = json(argomenti);
        // Compared exactly: the conversion of units must leave no rounding behind, or the answer
        // would depend on the unit that was typed.
        EXPECT_EQ(numero(b, "traffico"), 5.0);
        EXPECT_NEAR(numero(b, "blocco"), 0.0183845703366481, 1e-15);
        // The quantities list both forms of the arrivals, the rate per hour and the minutes
        // between two of them, whichever one was given.
        EXPECT_EQ(numero(b["grandezze"], "arrivi_ora"), 120.0);
        EXPECT_EQ(numero(b["grandezze"], "minuti_tra_arrivi"), 0.5);
        EXPECT_EQ(numero(b["grandezze"], "durata_media_secondi"), 150.0);
        EXPECT_EQ(numero(b["grandezze"], "traffico"), 5.0);
    }
}

// 15 lines at 1 % carry 8.108 E, and 8.108 E at 1 % need 15 lines: each answer gives the other.
TEST(ErlangB, LineeETrafficoSonoInversi) {
    const Json traffico =
        json({"erlang-b", "--linee", "15", "--blocco", "1%", "--durata-media", "3min"});
    busta(traffico, "erlang-b");
    // The full double is kept, not the 8.108 of the tables, because the checks below test the edge
    // of the answer to its last bit.
    const double a = numero(traffico, "traffico");
    EXPECT_NEAR(a, 8.108, 5e-4);
    // The answer may not exceed the target by rounding: the blocking reported at this traffic is
    // at or under 1 %, never just over.
    EXPECT_LE(numero(traffico, "blocco"), 0.01);
    EXPECT_EQ(numero(traffico, "linee"), 15.0);
    EXPECT_TRUE(traffico["linee"].is_number_integer());
    EXPECT_TRUE(traffico["grandezze"]["linee"].is_number_integer());
    // An hour holds 3600 / 180 = 20 holding times of 3 min, so 8.108 E stand for about 162
    // arrivals an hour.
    EXPECT_NEAR(numero(traffico, "arrivi_ora"), a * 20, 1e-12);
    // The very next double above the answer must already fail the target. dump() writes a double
    // so that reading it back gives the same one; std::to_string() would cut it to six decimals
    // and test another traffic.
    const Json sopra =
        json({"erlang-b", "--traffico", Json(std::nextafter(a, 100.0)).dump(), "--linee", "15"});
    EXPECT_GT(numero(sopra, "blocco"), 0.01) << "not the largest traffic";
    // Without a holding time, the same traffic and no arrivals.
    const Json senzaDurata = json({"erlang-b", "--linee", "15", "--blocco", "1%"});
    // The holding time serves to turn traffic into arrivals and has no part in the search, so
    // leaving it out must give the same double.
    EXPECT_EQ(numero(senzaDurata, "traffico"), a);
    EXPECT_FALSE(senzaDurata.contains("arrivi_ora"));
    EXPECT_FALSE(senzaDurata["grandezze"].contains("durata_media_secondi"));

    // The inverse question: the smallest whole number of lines whose blocking at 8.108 E is at
    // most 0.01.
    const Json linee = json({"erlang-b", "--traffico", "8.108", "--blocco", "0.01"});
    busta(linee, "erlang-b");
    EXPECT_TRUE(linee["linee"].is_number_integer());
    EXPECT_EQ(linee["linee"], 15);
    EXPECT_LE(numero(linee, "blocco"), 0.01);
    EXPECT_EQ(numero(linee, "traffico"), 8.108);
    // Shows that 15 is the smallest: 14 lines would still block 1.87 % of the calls.
    EXPECT_TRUE(haRiga(linee, "B(14, A)\t= 0.01868642311 > B massimo"));
    // The exact traffic found for 15 lines leads back to 15. If the two searches judged the limit
    // differently, this is where 16 would come out.
    EXPECT_EQ(json({"erlang-b", "--traffico", Json(a).dump(), "--blocco", "0.01"})["linee"], 15);
}

// Non-whole N lies between its neighbours; no lines lose every call; far from the mean B has
// no digits of its own and says so.
TEST(ErlangB, LineeNonInteriNessunaLineaECodeLontane) {
    // Blocking falls as lines are added, so the two whole neighbours give an upper and a lower
    // bound for 10.5 without needing a reference value.
    const double b10 = numero(json({"erlang-b", "--traffico", "5", "--linee", "10"}), "blocco");
    const double b11 = numero(json({"erlang-b", "--traffico", "5", "--linee", "11"}), "blocco");
    const Json mezzo = json({"erlang-b", "--traffico", "5", "--linee", "10.5"});
    EXPECT_LT(numero(mezzo, "blocco"), b10);
    EXPECT_GT(numero(mezzo, "blocco"), b11);
    // A step of the calculation for a real N, which goes through the incomplete gamma function,
    // there being no sum of whole terms to 10.5. The prefix stops before the value.
    EXPECT_TRUE(haRiga(mezzo, "Q(N + 1, A) = Gamma(N + 1, A) / Gamma(N + 1)\t= "));
    EXPECT_TRUE(mezzo["linee"].is_number_float()) << "a real N stays a float";
    EXPECT_EQ(numero(mezzo, "linee"), 10.5);

    // With no lines the blocking is 1 and all 5 E are lost. Occupancy is carried traffic divided
    // by the lines, here 0 / 0, so the key is left out.
    const Json zero = json({"erlang-b", "--traffico", "5", "--linee", "0"});
    EXPECT_EQ(numero(zero, "blocco"), 1.0);
    EXPECT_EQ(numero(zero, "traffico_perso"), 5.0);
    EXPECT_FALSE(zero.contains("occupazione"));

    // For 1 E on 200 lines B is close to 1 / (e * 200!), about 5e-376, far below what a double can
    // hold. The answer is flagged instead of passing for a true zero.
    const Json lontana = json({"erlang-b", "--traffico", "1", "--linee", "200"});
    EXPECT_TRUE(lontana["sotto_minimo_normale"].get<bool>());
    // The bound lies just above the smallest normal double, about 2.225e-308.
    EXPECT_LT(numero(lontana, "blocco"), 2.3e-308);
    const auto righe = RigheDi(esegui({"erlang-b", "--traffico", "1", "--linee", "200"}).uscita);
    // The text gives an upper bound in place of digits: the smallest normal double,
    // 2.2250738585072014e-308, times 100 because the line is in percent.
    EXPECT_EQ(righe.back(), "Blocco [%]: < 2.2250738585072014e-306");
}

// The printed table: 1 line carries b / (1 - b) exactly (B(1, A) = A / (1 + A)); more lines and
// more blocking carry more; CSV and JSON hold the same values.
TEST(ErlangB, Tabella) {
    // busta() is not used here, since the table has its own fields, the blocking levels and the
    // rows, in place of the steps.
    const Json tabella = json({"erlang-b", "--tabella"});
    EXPECT_EQ(tabella["esito"], "risultato");
    EXPECT_EQ(tabella["sottocomando"], "erlang-b");
    // The default columns, in rising order; the comparisons between columns below rely on that
    // order.
    EXPECT_EQ(tabella["blocchi"], Json({0.001, 0.005, 0.01, 0.02, 0.05}));
    const auto& righe = tabella["righe"];
    // The default rows are 1 to 50 lines. An ASSERT, because rows 0 and 14 are read by index
    // further down.
    ASSERT_EQ(righe.size(), 50U);
    for (std::size_t i = 0; i < righe.size(); ++i) {
        // Row i belongs to i + 1 lines, so the row for 15 lines is righe[14].
        EXPECT_EQ(righe[i]["linee"], i + 1);
        const auto& traffico = righe[i]["traffico"];
        ASSERT_EQ(traffico.size(), 5U);
        for (std::size_t j = 0; j < traffico.size(); ++j) {
            // The first column has no left neighbour and the first row none above it, so both
            // comparisons skip their first index. Strictly greater also rules out a repeated cell.
            if (j > 0) {
                EXPECT_GT(traffico[j].get<double>(), traffico[j - 1].get<double>());
            }
            if (i > 0) {
                EXPECT_GT(traffico[j].get<double>(), righe[i - 1]["traffico"][j].get<double>());
            }
        }
    }
    // For one line B = A / (1 + A), hence A = b / (1 - b): at 1 % that is 0.01 / 0.99 = 0.010101.
    // This checks the search against a formula that needs none.
    for (std::size_t j = 0; j < 5; ++j) {
        const double b = tabella["blocchi"][j].get<double>();
        EXPECT_NEAR(righe[0]["traffico"][j].get<double>(), b / (1 - b), 1e-15);
    }
    // Row 14 and column 2 are 15 lines at 1 %, the same case that the single question answers with
    // 8.108 E.
    EXPECT_NEAR(righe[14]["traffico"][2].get<double>(), 8.108, 5e-4);

    // The levels are typed once as a percentage and once as a fraction; the CSV heading must show
    // both as fractions.
    const auto csv = RigheDi(esegui({"erlang-b", "--tabella", "--csv", "--linee-da", "15",
                                     "--linee-a", "16", "--blocchi", "1%,0.02"})
                                 .uscita);
    // One heading and the rows for 15 and 16 lines.
    ASSERT_EQ(csv.size(), 3U);
    EXPECT_EQ(csv[0], "linee,0.01,0.02");
    // The expected cells are taken from the JSON table and written with dump(), so the CSV must
    // carry every digit of the double and not a rounded figure.
    EXPECT_EQ(csv[1], "15," + Json(righe[14]["traffico"][2]).dump() + "," +
                          Json(righe[14]["traffico"][3]).dump());
    // json() adds the --json itself, which makes the pair that is refused, and expects status 2
    // for it.
    const Json doppia = json({"erlang-b", "--tabella", "--csv"}, 2);
    EXPECT_EQ(doppia["errore"]["messaggio"],
              "--csv e --json non vanno insieme: scegliere un formato");
    // The text: as a printed table, the same decimals down each column, rounded to the last.
    const auto testo = RigheDi(esegui({"erlang-b", "--tabella", "--linee-a", "12"}).uscita);
    // A title, the column heads and twelve rows, so row n of the table stands at testo[n + 1].
    ASSERT_EQ(testo.size(), 14U);
    EXPECT_EQ(testo[1], "linee     0.1 %     0.5 %       1 %       2 %       5 %");
    // The first row can be worked by hand from b / (1 - b): 0.05 / 0.95 = 0.052632 in the last
    // column.
    EXPECT_EQ(testo[2], "    1  0.001001  0.005025  0.010101  0.020408  0.052632");
    EXPECT_EQ(testo[11], "   10  3.092045  3.960665  4.461177  5.084005  6.215707");
    EXPECT_EQ(testo[13], "   12  4.231402  5.278897  5.875987  6.614718  7.950055");
    EXPECT_EQ(testo[2].size(), testo[13].size()) << "colonne allineate";
}

// Near ten million lines each cell is the very double of a single search, and the text writes
// whole erlangs, no exponent, so that neighbouring rows differ where they do.
TEST(ErlangB, TabellaVicinoADieciMilioniDiLinee) {
    // The last three sizes up to the limit of 10000000 lines, where the traffic is so large that
    // printing a fixed number of significant digits could make neighbouring rows look alike.
    const Argomenti tabella{"erlang-b",  "--tabella", "--linee-da", "9999998",
                            "--linee-a", "10000000",  "--blocchi",  "0.001,5%"};
    // A copy, because the list without --csv is needed again for the text table.
    Argomenti csv = tabella;
    csv.push_back("--csv");
    const auto righe = RigheDi(esegui(csv).uscita);
    ASSERT_EQ(righe.size(), 4U);
    for (std::size_t i = 1; i < righe.size(); ++i) {
        const std::string linee = std::to_string(9999997 + i);
        std::string atteso = linee;
        // The table was asked for 5% and the single search for 0.05; both must lead to the same
        // double.
        for (const char* blocco : {"0.001", "0.05"}) {
            atteso.append(",").append(
                json({"erlang-b", "--linee", linee, "--blocco", blocco})["traffico"].dump());
        }
        EXPECT_EQ(righe[i], atteso);
    }
    const auto testo = RigheDi(esegui(tabella).uscita);
    // Title, column heads and three rows.
    ASSERT_EQ(testo.size(), 5U);
    EXPECT_EQ(testo[1], "   linee     0.1 %       5 %");
    // The rows for 9999998 and 10000000 lines differ by 2 in each column, a difference that whole
    // erlangs show. As a check on the size, 95 % of 10526296 is 9999981, just under the number of
    // lines.
    EXPECT_EQ(testo[2], " 9999998  10009083  10526294");
    EXPECT_EQ(testo[4], "10000000  10009085  10526296");

    // --virgola: ';' between the fields and the decimal comma, the same digits.
    Argomenti virgola = csv;
    virgola.push_back("--virgola");
    const auto italiane = RigheDi(esegui(virgola).uscita);
    ASSERT_EQ(italiane.size(), righe.size());
    EXPECT_EQ(italiane[0], "linee;0,001;0,05");
    // Starts at 0, so the heading is converted too, its levels 0.001 and 0.05 becoming 0,001 and
    // 0,05.
    for (std::size_t i = 0; i < righe.size(); ++i) {
        std::string attesa = righe[i];
        for (char& c : attesa) {
            // Both characters are exchanged in one pass: "15,8.1" becomes "15;8,1". Replacing the
            // points first and the commas afterwards would turn the new decimal commas into
            // separators as well.
            c = c == ',' ? ';' : c == '.' ? ',' : c;
        }
        EXPECT_EQ(italiane[i], attesa);
    }
}

// Fault: the occupancy cap was compared on A computed in double from the arrivals and the
// duration (0.14 h became 504.00000000000006 s), and asked for one agent too many; it is
// compared on A as typed, exactly.
struct CasoOccupazione {
    // The words that give the traffic, placed right after the subcommand; they must include the
    // holding time, because a service level cannot be worked out without it.
    Argomenti traffico;
    std::string livello;
    // Kept as typed text, since "85%" and "0.85" are both to be read by the program itself and a
    // double here would already be rounded.
    std::string occupazione;
    // The smallest N with A / N not above the cap.
    int operatori;
};

// Has no state of its own; it ties the parameter type to the TEST_P below.
class OccupazioneSulTrafficoDigitato : public ::testing::TestWithParam<CasoOccupazione> {};

TEST_P(OccupazioneSulTrafficoDigitato, NessunOperatoreInPiu) {
    const auto& caso = GetParam();
    Argomenti argomenti{"erlang-c"};
    argomenti.insert(argomenti.end(), caso.traffico.begin(), caso.traffico.end());
    // The fixed words are made std::string so that the braces hold one single type; mixed with
    // string literals, the list would not compile.
    for (const std::string& parola : {std::string("--livello"), caso.livello,
                                      std::string("--occupazione-max"), caso.occupazione}) {
        argomenti.push_back(parola);
    }
    const Json c = json(argomenti);
    EXPECT_EQ(c["operatori"], caso.operatori);
    // The step names the count that the occupancy cap asks for. As it equals the final count, the
    // cap and not the service level is what decides these cases.
    EXPECT_TRUE(
        haRiga(c, "per l'occupazione massima\t= " + std::to_string(caso.operatori) + " operatori"));
}

// Each case reaches the cap with equality, so that an A too large by one rounding would ask for
// another agent: 510 * 498 / 3600 is 70.55, and 70.55 / 0.85 is 83 with nothing over.
INSTANTIATE_TEST_SUITE_P(
    Erlang, OccupazioneSulTrafficoDigitato,
    ::testing::Values(
        // 70.55 E: 70.55 / 83 = 0.85 exactly
        CasoOccupazione{{"--arrivi", "510", "--durata-media", "8.3min"}, "80/20", "85%", 83},
        CasoOccupazione{{"--arrivi", "510", "--durata-media", "498s"}, "80/20", "85%", 83},
        // 5.6 E: 5.6 / 7 = 0.8
        CasoOccupazione{{"--arrivi", "40", "--durata-media", "0.14h"}, "50/20", "80%", 7},
        // 60 / 0.9 an hour for 7.2 min: 8 E, 8 / 10 = 0.8
        CasoOccupazione{{"--dato", "minuti", "--arrivi", "0.9", "--durata-media", "7.2min"},
                        "50/20",
                        "80%",
                        10},
        // --traffico, as it was
        CasoOccupazione{{"--traffico", "70.55", "--durata-media", "498s"}, "80/20", "0.85", 83}));

// Whole-number answers stop at the limit of the inputs (ErlangErrati); a traffic answer has
// none, and is given at any size.
TEST(ErlangB, TrafficoOltreDieciMilioni) {
    // So close to full blocking the ten lines are nearly always busy and A is about 10 / (1 - B).
    // The typed level becomes a double with 1 - B = 9.992007e-15, which gives 1.0008e15 and
    // explains why the text below is not a round 1e15.
    const Argomenti argomenti{"erlang-b", "--linee", "10", "--blocco", "0.99999999999999"};
    EXPECT_GT(numero(json(argomenti), "traffico"), 1e15);
    const auto righe = RigheDi(esegui(argomenti).uscita);
    ASSERT_FALSE(righe.empty());
    EXPECT_EQ(righe.back(), "Traffico massimo: 1.000799917e+15 Erlang");
}

// C below the smallest normal double has no digits of its own, nor has the ASA made of it.
TEST(ErlangC, AsaDiUnaCSottoIlMinimoNormale) {
    // 1 E for 200 agents leaves a chance of waiting too small for a normal double, while the other
    // factor of the ASA is ordinary: 180 / (200 - 1) = 0.9045226131 s.
    const Json c =
        json({"erlang-c", "--traffico", "1", "--operatori", "200", "--durata-media", "180s"});
    EXPECT_TRUE(c["sotto_minimo_normale"].get<bool>());
    // The step gives a bound, the smallest normal double times that factor, and leaves the product
    // unworked.
    EXPECT_TRUE(
        haRiga(c, "ASA = C * durata / (N - A)\t< 2.2250738585072014e-308 * 0.9045226131 s"));
    // The same formula followed by an equals sign would claim digits that are not there.
    EXPECT_FALSE(haRiga(c, "ASA = C * durata / (N - A)\t= "));
    // A C of its own digits keeps its ASA as it was.
    const Json normale =
        json({"erlang-c", "--traffico", "10", "--operatori", "14", "--durata-media", "180s"});
    // The usual case: C = 0.1741319 and 180 / (14 - 10) = 45 s give 7.83593... s. The prefix
    // leaves the digits after that open.
    EXPECT_TRUE(haRiga(normale, "ASA = C * durata / (N - A)\t= 7.83593"));
}

// A value missing before another option, with --json on the line: one error object, of use.
TEST(Erlang, ValoreMancantePrimaDiJson) {
    // Calls esegui() directly, because the --json has to stand exactly where the value of --linee
    // is expected; json() would put another one after the subcommand.
    const EsitoProgramma esito = esegui({"erlang-b", "--traffico", "5", "--linee", "--json"});
    EXPECT_EQ(esito.stato, 2);
    // The error still comes as JSON on standard output, so the --json was recognised as an option
    // and not swallowed as the number of lines.
    EXPECT_EQ(esito.errori, "");
    const Json errore = Json::parse(esito.uscita);
    EXPECT_EQ(errore["esito"], "errore");
    EXPECT_EQ(errore["errore"]["tipo"], "uso");
    EXPECT_EQ(errore["errore"]["messaggio"],
              "manca il valore di --linee (N, le linee): va scritto subito dopo l'opzione");
}

// The published call-centre example: 10 E, 14 agents, AHT 180 s, T = 20 s.
TEST(ErlangC, OperatoriDati) {
    const Json c = json({"erlang-c", "--traffico", "10", "--operatori", "14", "--durata-media",
                         "180s", "--soglia", "20s"});
    busta(c, "erlang-c");
    EXPECT_EQ(numero(c, "traffico"), 10.0);
    EXPECT_EQ(c["operatori"], 14);
    EXPECT_TRUE(c["stabile"].get<bool>());
    // The chance C that a call has to wait; the figures below follow from it. The service level is
    // 1 - C * exp(-(14 - 10) * 20 / 180) = 1 - 0.1741319 * 0.64118 = 0.88835.
    EXPECT_NEAR(numero(c, "attesa"), 0.1741319, 5e-8);
    EXPECT_NEAR(numero(c, "livello_servizio"), 0.88835, 5e-6);
    EXPECT_NEAR(numero(c, "asa_secondi"), 7.836, 5e-4);
    // Those who do wait stay 180 / (14 - 10) = 45 s on average; the mean over all calls is C times
    // that, 7.836 s.
    EXPECT_NEAR(numero(c, "attesa_ritardati_secondi"), 45.0, 1e-12);
    EXPECT_NEAR(numero(c, "occupazione"), 10.0 / 14, 1e-15);
    EXPECT_FALSE(c["sotto_minimo_normale"].get<bool>());
    // The same AHT in each unit gives the same answer, to the bit.
    for (const char* durata : {"3min", "0.05h"}) {
        const Json altra = json({"erlang-c", "--traffico", "10", "--operatori", "14",
                                 "--durata-media", durata, "--soglia", "20s"});
        EXPECT_EQ(numero(altra, "livello_servizio"), numero(c, "livello_servizio")) << durata;
    }
    // Without a holding time, no times.
    const Json senza = json({"erlang-c", "--traffico", "10", "--operatori", "14"});
    EXPECT_EQ(numero(senza, "attesa"), numero(c, "attesa"));
    EXPECT_FALSE(senza.contains("asa_secondi"));
    EXPECT_FALSE(senza.contains("livello_servizio"));
}

// A >= N: the queue grows without end, said with status 0 and no time at all.
TEST(ErlangC, CodaInstabile) {
    // 14 is the border case A = N, which already counts as unstable, and 20 lies well past it.
    for (const char* traffico : {"14", "20"}) {
        const Json c = json({"erlang-c", "--traffico", traffico, "--operatori", "14",
                             "--durata-media", "180s", "--soglia", "20s"});
        busta(c, "erlang-c");
        EXPECT_FALSE(c["stabile"].get<bool>());
        // In the long run every caller waits and none is answered within the threshold, so the
        // probabilities have true values, 1 and 0.
        EXPECT_EQ(numero(c, "attesa"), 1.0);
        EXPECT_EQ(numero(c, "livello_servizio"), 0.0);
        // Null and present, unlike the key left out when no holding time is given: the question
        // was asked, but the mean wait has no finite value.
        EXPECT_TRUE(c["asa_secondi"].is_null());
        EXPECT_TRUE(c["attesa_ritardati_secondi"].is_null());
        EXPECT_TRUE(haRiga(c, "A >= N: la coda cresce senza fine"));
    }
    // Just below N the wait is long, never negative.
    const Json vicino = json(
        {"erlang-c", "--traffico", "13.999999", "--operatori", "14", "--durata-media", "180s"});
    EXPECT_TRUE(vicino["stabile"].get<bool>());
    EXPECT_GT(numero(vicino, "asa_secondi"), 1e7);
}

// 80/20 needs 14 agents; the steps show N - 2 ... N + 3; with 30 % shrinkage 21 agents at work
// need 30 on the roster, not 31.
TEST(ErlangC, OperatoriPerUnObiettivo) {
    const Json c =
        json({"erlang-c", "--traffico", "10", "--durata-media", "180s", "--livello", "80/20"});
    busta(c, "erlang-c");
    EXPECT_EQ(c["operatori"], 14);
    // Two checks of the same field: the target of 0.8 is met, and the value is that of 14 agents
    // when they are given as input.
    EXPECT_GE(numero(c, "livello_servizio"), 0.8);
    EXPECT_NEAR(numero(c, "livello_servizio"), 0.88835, 5e-6);
    EXPECT_NEAR(numero(c, "asa_secondi"), 7.836, 5e-4);
    EXPECT_FALSE(c.contains("operatori_in_turno"));
    // The table of neighbouring staff sizes is part of the steps as plain lines, so the first
    // column has to be picked out of the text.
    const auto passaggi = c["passaggi"].get<std::vector<std::string>>();
    std::vector<std::string> tabella;
    for (const auto& riga : passaggi) {
        // Position of the first character after the indent, npos for a blank line. That case is
        // tested first below, because the index is used right after.
        const auto n = riga.find_first_not_of(' ');
        // A table row begins with a digit and has no tab, which sets it apart from the column
        // heads and from the steps written as formula, tab, value. The cast is needed because
        // std::isdigit() is undefined for a negative char.
        if (n != std::string::npos && riga.size() > n + 2 && riga.substr(n, 2) != "N " &&
            std::isdigit(static_cast<unsigned char>(riga[n])) != 0 &&
            riga.find('\t') == riga.npos) {
            // Cuts out the first word: for a row starting "  12 " n is 2, the next space is at 4,
            // and "12" is kept.
            tabella.push_back(riga.substr(n, riga.find(' ', n) - n));
        }
    }
    // From two below the answer of 14 to three above it, in rising order and with none missing.
    EXPECT_EQ(tabella, (std::vector<std::string>{"12", "13", "14", "15", "16", "17"}));

    const Json asa = json({"erlang-c", "--traffico", "10", "--durata-media", "3min", "--asa", "10s",
                           "--riduzione", "30%"});
    EXPECT_EQ(asa["operatori"], 14);
    EXPECT_LE(numero(asa, "asa_secondi"), 10.0);
    // 14 agents at work with 30 % away need 14 / 0.7 = 20 on the roster, a division without
    // remainder.
    EXPECT_EQ(asa["operatori_in_turno"], 20);

    // 21 / 0.7 is 30 in decimals, but in double it comes out a little above 30, and rounding that
    // up would give 31. The traffic of 3 E has no part in this count.
    const Json turno =
        json({"erlang-c", "--traffico", "3", "--operatori", "21", "--riduzione", "30%"});
    EXPECT_EQ(turno["operatori_in_turno"], 30);

    // 17 E at 85 % occupancy at most: 20 agents, one more than an ASA of 60 s needs, and
    // exactly 85 % (17 / 20 on the decimals as written).
    const Json occupazione = json({"erlang-c", "--traffico", "17", "--durata-media", "180s",
                                   "--asa", "60s", "--occupazione-max", "85%"});
    EXPECT_EQ(occupazione["operatori"], 20);
    // The target alone asks for 19 agents and the cap for 17 / 0.85 = 20. Both must hold, so the
    // larger count is the answer.
    EXPECT_TRUE(haRiga(occupazione, "per l'obiettivo\t= 19 operatori"));
    EXPECT_LE(numero(occupazione, "occupazione"), 0.85);
}

// The traffic 14 agents carry at 80/20: at it the target holds, and 14 is what it needs.
TEST(ErlangC, TrafficoPerOperatori) {
    // Here the agents are given and the traffic is sought, the largest at which 80 % are still
    // answered within 20 s.
    const Json c =
        json({"erlang-c", "--operatori", "14", "--durata-media", "180s", "--livello", "80/20"});
    busta(c, "erlang-c");
    const double a = numero(c, "traffico");
    // The bounds are known beforehand: at 10 E 14 agents reach 0.88835, more than is asked, and
    // from 14 E on the queue is unstable.
    EXPECT_GT(a, 10.0);
    EXPECT_LT(a, 14.0);
    EXPECT_EQ(c["operatori"], 14);
    EXPECT_GE(numero(c, "livello_servizio"), 0.8);
    // At the largest traffic there is no slack left, so the level sits on the target itself; the
    // check before it makes sure that it does not fall under.
    EXPECT_NEAR(numero(c, "livello_servizio"), 0.8, 1e-12);
    EXPECT_NEAR(numero(c, "arrivi_ora"), a * 3600 / 180, 1e-9);
    // The traffic is passed back with all its digits, so that the count of agents is decided for
    // the same double and not for a rounded neighbour.
    EXPECT_EQ(json({"erlang-c", "--traffico", Json(a).dump(), "--durata-media", "180s", "--livello",
                    "80/20"})["operatori"],
              14);
    // One double more and 14 agents no longer meet it, decided exactly: its SL may still print
    // as 0.8, 1e-17 below.
    EXPECT_EQ(json({"erlang-c", "--traffico", Json(std::nextafter(a, 100.0)).dump(),
                    "--durata-media", "180s", "--livello", "80/20"})["operatori"],
              15)
        << "not the largest traffic";
}

// "0.01,0.02,...": `quanti` blocking levels for --blocchi.
std::string livelli(int quanti) {
    // livelli(3) gives "1%,2%,3%". Keep the count below 100, since a level of 100% is refused by
    // itself and would hide the limit being tested; 0 gives an empty string.
    std::string testo;
    for (int i = 1; i <= quanti; ++i) {
        // The comma goes before each item but the first, so none is left at the end to be read as
        // an empty level.
        testo.append(i > 1 ? "," : "").append(std::to_string(i)).append("%");
    }
    return testo;
}

// One faulty command line with what it must lead to, used for both the text and the JSON form of
// the error.
struct CasoErrato {
    // The first word must be the subcommand: the test reads it with front() to build the expected
    // start of the message.
    Argomenti argomenti;
    int stato; // 2 for a fault of form, 1 for a value
    // A piece of the message, long enough to tell which fault was reported; the whole wording is
    // left free.
    std::string nelMessaggio;
};

// Instantiated twice below, under two prefixes, so a new case can join either list and gets the
// same checks.
class ErlangErrati : public ::testing::TestWithParam<CasoErrato> {};

// Each bad input: an Italian message on stderr and its status, or one JSON error object.
TEST_P(ErlangErrati, MessaggioStatoEOggettoJson) {
    const auto& caso = GetParam();
    const std::string& nome = caso.argomenti.front();
    // The plain run comes first; the same words are run again with --json further down, and both
    // must agree on status and message.
    const EsitoProgramma esito = esegui(caso.argomenti);
    EXPECT_EQ(esito.stato, caso.stato);
    // Nothing may reach standard output on a fault, so that a script reading the answer does not
    // take an error for a result.
    EXPECT_EQ(esito.uscita, "");
    // The message has to open the error stream, with the program and the subcommand named in
    // front.
    EXPECT_EQ(esito.errori.rfind("vantrelo-calc " + nome + ": ", 0), 0U) << esito.errori;
    EXPECT_NE(esito.errori.find(caso.nelMessaggio), std::string::npos) << esito.errori;
    // The usage line goes with faults of form, status 2. For a bad value, status 1, the command
    // was well formed and the usage must not appear.
    EXPECT_EQ(esito.errori.find("Uso: ") != std::string::npos, caso.stato == 2);

    // json() itself checks the status and that standard error is empty.
    const Json documento = json(caso.argomenti, caso.stato);
    EXPECT_EQ(documento["esito"], "errore");
    EXPECT_EQ(documento["sottocomando"], nome);
    // The kind of error in words mirrors the exit status: "uso" for 2 and "valore" for 1.
    EXPECT_EQ(documento["errore"]["tipo"], caso.stato == 2 ? "uso" : "valore");
    EXPECT_NE(documento["errore"]["messaggio"].get<std::string>().find(caso.nelMessaggio),
              std::string::npos);
}

// Status 2 marks options that are missing, repeated or do not go together, status 1 a value
// outside its range. The table cases sit just past a limit: 1001 rows, and 250 * 21 = 5250 or 251
// * 20 = 5020 cells against the 5000 allowed.
INSTANTIATE_TEST_SUITE_P(
    Erlang, ErlangErrati,
    ::testing::Values(
        // erlang-b: two of three, and the table's own options
        CasoErrato{{"erlang-b", "--traffico", "5"}, 2, "servono due dei tre dati"},
        CasoErrato{{"erlang-b"}, 2, "ne sono stati dati 0"},
        CasoErrato{{"erlang-b", "--traffico", "5", "--linee", "3", "--blocco", "0.1"},
                   2,
                   "ne sono stati dati 3"},
        CasoErrato{{"erlang-b", "--traffico", "5", "--arrivi", "3", "--durata-media", "3min",
                    "--linee", "3"},
                   2,
                   "una volta sola"},
        CasoErrato{{"erlang-b", "--arrivi", "120", "--linee", "3"}, 2, "--durata-media"},
        CasoErrato{{"erlang-b", "5", "--linee", "3"}, 2, "'5'"},
        CasoErrato{{"erlang-b", "--traffico", "5", "--linee", "3", "--csv"}, 2, "--tabella"},
        CasoErrato{{"erlang-b", "--tabella", "--linee", "3"}, 2, "--tabella"},
        CasoErrato{{"erlang-b", "--operatori", "3", "--linee", "3"}, 2, "--operatori"},
        CasoErrato{{"erlang-b", "--linee", "3", "--linee", "4", "--traffico", "1"}, 2, "ripetuta"},
        // erlang-b: values
        CasoErrato{{"erlang-b", "--traffico", "-5", "--linee", "3"}, 1, "--traffico"},
        CasoErrato{{"erlang-b", "--traffico", "0", "--linee", "3"}, 1, "maggiore di 0"},
        CasoErrato{{"erlang-b", "--traffico", "nan", "--linee", "3"}, 1, "numero finito"},
        CasoErrato{{"erlang-b", "--traffico", "1e309", "--linee", "3"}, 1, "rappresentabili"},
        CasoErrato{{"erlang-b", "--traffico", "2e7", "--linee", "3"}, 1, "10000000"},
        CasoErrato{{"erlang-b", "--traffico", "5", "--linee", "-1"}, 1, "--linee"},
        CasoErrato{{"erlang-b", "--traffico", "5", "--linee", "1.5e7"}, 1, "10000000"},
        CasoErrato{{"erlang-b", "--traffico", "5", "--blocco", "0"}, 1, "--blocco"},
        CasoErrato{{"erlang-b", "--traffico", "5", "--blocco", "1"}, 1, "--blocco"},
        CasoErrato{{"erlang-b", "--traffico", "5", "--blocco", "100%"}, 1, "--blocco"},
        CasoErrato{{"erlang-b", "--linee", "0", "--blocco", "0.01"}, 1, "0 linee"},
        CasoErrato{{"erlang-b", "--arrivi", "0", "--durata-media", "3min", "--linee", "3"},
                   1,
                   "maggiore di 0"},
        CasoErrato{{"erlang-b", "--arrivi", "120", "--durata-media", "3", "--linee", "3"},
                   1,
                   "180s, 3min o 0.05h"},
        CasoErrato{{"erlang-b", "--arrivi", "120", "--durata-media", "0s", "--linee", "3"},
                   1,
                   "--durata-media"},
        CasoErrato{{"erlang-b", "--tabella", "--linee-da", "0"}, 1, "--linee-da"},
        CasoErrato{{"erlang-b", "--tabella", "--linee-da", "9", "--linee-a", "8"}, 1, "--linee-a"},
        CasoErrato{{"erlang-b", "--tabella", "--linee-a", "1001"}, 1, "righe"},
        CasoErrato{{"erlang-b", "--tabella", "--linee-a", "250", "--blocchi", livelli(21)},
                   1,
                   "--blocchi"},
        CasoErrato{{"erlang-b", "--tabella", "--linee-a", "251", "--blocchi", livelli(20)},
                   1,
                   "al massimo 5000 valori"},
        CasoErrato{{"erlang-b", "--tabella", "--blocchi", "0.01,2"}, 1, "--blocchi"},
        // erlang-c: the questions
        CasoErrato{{"erlang-c", "--traffico", "10"}, 2, "servono"},
        CasoErrato{{"erlang-c", "--traffico", "10", "--livello", "80/20"}, 2, "--durata-media"},
        CasoErrato{{"erlang-c", "--traffico", "10", "--operatori", "14", "--soglia", "20s"},
                   2,
                   "--durata-media"},
        CasoErrato{{"erlang-c", "--traffico", "10", "--operatori", "14", "--durata-media", "3min",
                    "--livello", "80/20"},
                   2,
                   "servono"},
        CasoErrato{{"erlang-c", "--traffico", "10", "--durata-media", "3min", "--livello", "80/20",
                    "--asa", "20s"},
                   2,
                   "un obiettivo solo"},
        CasoErrato{{"erlang-c", "--traffico", "10", "--durata-media", "3min", "--livello", "80/20",
                    "--soglia", "20s"},
                   2,
                   "--soglia"},
        CasoErrato{
            {"erlang-c", "--traffico", "10", "--operatori", "14", "--occupazione-max", "0.9"},
            2,
            "--occupazione-max"},
        CasoErrato{{"erlang-c", "--traffico", "10", "--linee", "14"}, 2, "--linee"},
        // erlang-c: values
        CasoErrato{{"erlang-c", "--traffico", "10", "--operatori", "14.5"}, 1, "intero"},
        CasoErrato{{"erlang-c", "--traffico", "10", "--operatori", "0"}, 1, "--operatori"},
        CasoErrato{{"erlang-c", "--traffico", "10", "--operatori", "2e7"}, 1, "10000000"},
        CasoErrato{{"erlang-c", "--traffico", "10", "--operatori", "14", "--durata-media", "180"},
                   1,
                   "180s, 3min o 0.05h"},
        CasoErrato{{"erlang-c", "--traffico", "10", "--operatori", "14", "--durata-media", "180s",
                    "--soglia", "-1s"},
                   1,
                   "--soglia"},
        CasoErrato{
            {"erlang-c", "--traffico", "10", "--durata-media", "3min", "--livello", "100/20"},
            1,
            "minore di 100"},
        CasoErrato{
            {"erlang-c", "--traffico", "10", "--durata-media", "3min", "--livello", "80/-20"},
            1,
            "--livello T"},
        CasoErrato{{"erlang-c", "--traffico", "10", "--durata-media", "3min", "--livello", "80"},
                   1,
                   "P/T"},
        CasoErrato{
            {"erlang-c", "--traffico", "10", "--durata-media", "3min", "--asa", "0s"}, 1, "--asa"},
        CasoErrato{
            {"erlang-c", "--operatori", "14", "--durata-media", "3min", "--asa", "0s"}, 1, "--asa"},
        CasoErrato{{"erlang-c", "--traffico", "10", "--durata-media", "3min", "--asa", "20s",
                    "--riduzione", "1"},
                   1,
                   "--riduzione"},
        CasoErrato{{"erlang-c", "--traffico", "10", "--durata-media", "3min", "--asa", "20s",
                    "--occupazione-max", "0"},
                   1,
                   "--occupazione-max"},
        CasoErrato{{"erlang-c", "--traffico", "10", "--durata-media", "3min", "--asa", "20s",
                    "--occupazione-max", "1.5"},
                   1,
                   "--occupazione-max"}));

// Inputs that once gave an answer with undefined or meaningless figures, or let a wrong word by.
INSTANTIATE_TEST_SUITE_P(
    Riparati, ErlangErrati,
    ::testing::Values(
        // more staff on shift than an int64 holds
        CasoErrato{{"erlang-c", "--traffico", "1e6", "--durata-media", "180s", "--livello", "80/20",
                    "--riduzione", "0.9999999999999"},
                   1,
                   "in turno"},
        // a holding time so short that the arrivals per hour are not finite
        CasoErrato{{"erlang-c", "--operatori", "1e7", "--durata-media", "1e-300s", "--asa", "1e9s"},
                   1,
                   "arrivi all'ora"},
        CasoErrato{{"erlang-b", "--linee", "1e7", "--blocco", "0.5", "--durata-media", "1e-300s"},
                   1,
                   "arrivi all'ora"},
        // no positive traffic meets the blocking on a fraction of a line
        CasoErrato{
            {"erlang-b", "--linee", "0.0001", "--blocco", "0.5"}, 1, "nessun traffico positivo"},
        CasoErrato{{"erlang-b", "--linee", "0.0001", "--blocco", "0.5", "--durata-media", "180s"},
                   1,
                   "nessun traffico positivo"},
        // --dato: its word always checked, and only with --arrivi
        CasoErrato{{"erlang-b", "--traffico", "3", "--linee", "5", "--dato", "ore"}, 2, "--dato"},
        CasoErrato{
            {"erlang-c", "--traffico", "3", "--operatori", "5", "--dato", "ore"}, 2, "--dato"},
        CasoErrato{{"erlang-b", "--traffico", "3", "--linee", "5", "--dato", "minuti"},
                   2,
                   "vale solo con --arrivi"},
        CasoErrato{{"erlang-c", "--operatori", "5", "--durata-media", "3min", "--asa", "20s",
                    "--dato", "lambda"},
                   2,
                   "vale solo con --arrivi"},
        // the shared number reader's messages, as the Poisson subcommands give them
        CasoErrato{{"erlang-b", "--traffico", "inf", "--linee", "3"}, 1, "numero finito"},
        CasoErrato{{"erlang-b", "--traffico", "\u22125", "--linee", "3"}, 1, "meno tipografico"},
        CasoErrato{{"erlang-c", "--traffico", "10", "--operatori", "14", "--durata-media", "3min",
                    "--soglia", "\u221220s"},
                   1,
                   "meno tipografico"},
        CasoErrato{
            {"erlang-c", "--traffico", "10", "--durata-media", "3min", "--livello", "80/inf"},
            1,
            "numero finito"},
        // the limit that fails is the one named
        CasoErrato{{"erlang-c", "--traffico", "10", "--durata-media", "3min", "--asa", "20s",
                    "--occupazione-max", "1e-300"},
                   1,
                   "--occupazione-max"},
        // N given: the ASA of 0 is wrong for that question, and no traffic was read
        CasoErrato{{"erlang-c", "--operatori", "14", "--durata-media", "3min", "--asa", "0s"},
                   1,
                   "--asa: con 14 operatori un'attesa media di 0 s si ha solo senza traffico"},
        // a value missing before another option: of form, whatever follows
        CasoErrato{{"erlang-b", "--traffico", "--linee", "10"}, 2, "manca il valore di --traffico"},
        CasoErrato{{"erlang-c", "--traffico", "10", "--operatori", "--durata-media", "3min"},
                   2,
                   "manca il valore di --operatori"},
        // below 1 as typed, 1 as a double: said so, not "not below 1"
        CasoErrato{{"erlang-b", "--traffico", "5", "--blocco", "0.99999999999999999"},
                   1,
                   "--blocco: '0.99999999999999999' non e' ammesso: e' minore di 1, ma in "
                   "double si arrotonda a 1"},
        CasoErrato{{"erlang-b", "--traffico", "5", "--blocco", "99.999999999999999%"},
                   1,
                   "e' minore di 100 %, ma in double si arrotonda a 100 %"},
        CasoErrato{{"erlang-c", "--traffico", "10", "--durata-media", "3min", "--livello",
                    "99.999999999999999/20"},
                   1,
                   "--livello P: '99.999999999999999' non e' ammesso: e' minore di 100 %, ma in "
                   "double si arrotonda a 100 %"},
        CasoErrato{{"erlang-c", "--traffico", "10", "--operatori", "14", "--riduzione",
                    "0.99999999999999999"},
                   1,
                   "in double si arrotonda a 1"},
        CasoErrato{{"erlang-b", "--tabella", "--blocchi", "0.01,0.99999999999999999"},
                   1,
                   "in double si arrotonda a 1"},
        // the table's lines: one range, the one that is checked
        CasoErrato{{"erlang-b", "--tabella", "--linee-da", "1.5"},
                   1,
                   "--linee-da: '1.5' non e' ammesso: serve un numero intero di linee da 1 a "
                   "10000000"},
        CasoErrato{{"erlang-b", "--tabella", "--linee-a", "2e7"}, 1, "da 1 a 10000000"},
        CasoErrato{{"erlang-b", "--tabella", "--virgola"}, 2, "--virgola vale solo con --csv"},
        CasoErrato{{"erlang-b", "--traffico", "5", "--linee", "3", "--virgola"},
                   2,
                   "--virgola vale solo con --tabella"},
        // durations: none below the smallest normal double
        CasoErrato{{"erlang-c", "--traffico", "5", "--operatori", "7", "--durata-media", "1e-320s"},
                   1,
                   "il piu' piccolo double normale"},
        // a whole-number answer beyond the inputs' limit, said with the limit
        CasoErrato{{"erlang-c", "--traffico", "10", "--durata-media", "3min", "--livello", "80/20",
                    "--occupazione-max", "1e-12"},
                   1,
                   "la risposta sarebbe 10000000000000 operatori, oltre il massimo di 10000000 "
                   "operatori"},
        CasoErrato{{"erlang-b", "--traffico", "1e7", "--blocco", "1e-300"},
                   1,
                   "la risposta sarebbe 10117000 linee, oltre il massimo di 10000000 linee"},
        // --livello P/T: what was typed is quoted, and T is bare seconds
        CasoErrato{{"erlang-c", "--traffico", "10", "--durata-media", "3min", "--livello", "/20"},
                   1,
                   "--livello P: manca"},
        CasoErrato{
            {"erlang-c", "--traffico", "10", "--durata-media", "3min", "--livello", "80/20s"},
            1,
            "T e' in secondi, senza unita'"}));

// The parameter is the name of the subcommand whose help is asked for.
class AiutoErlang : public ::testing::TestWithParam<std::string> {};

TEST_P(AiutoErlang, UsoEsempiEStatiInItaliano) {
    // --help alone is enough: no traffic or lines are given, and yet the status must be 0 and the
    // text go to standard output.
    const EsitoProgramma esito = esegui({GetParam(), "--help"});
    EXPECT_EQ(esito.stato, 0);
    EXPECT_EQ(esito.errori, "");
    // The usage line is the very first thing printed, with the subcommand's own name in it.
    EXPECT_EQ(esito.uscita.rfind("Uso: vantrelo-calc " + GetParam() + " ", 0), 0U);
    // What a reader of any of the three helps must find: examples, exit statuses, the note on
    // precision, how durations are written and the ways to give the traffic.
    for (const char* parte : {"Esempi: vantrelo-calc ", "Stato di uscita:", "piena precisione",
                              "180s, 3min o 0.05h", "1e9 secondi", "--traffico A", "--arrivi"}) {
        EXPECT_NE(esito.uscita.find(parte), std::string::npos) << parte;
    }
    EXPECT_EQ(esito.uscita.find("INTERVALLO"), std::string::npos)
        << "the Poisson subcommands' values are not these";
}

// The checks above apply to all three names, so a phrase added to the list there has to appear in
// each of these helps.
INSTANTIATE_TEST_SUITE_P(Erlang, AiutoErlang,
                         ::testing::Values("erlang-b", "erlang-c", "erlang-a"));

// Each subcommand's table of statuses names its own faults, not the other's.
struct StatiDellAiuto {
    std::string nome;
    // Phrases that must occur in the section on exit statuses; they are not looked for in the rest
    // of the help.
    std::vector<std::string> presenti;
    // Phrases that must not occur in that section, though they may stand elsewhere in the same
    // help.
    std::vector<std::string> assenti;
};

// Kept apart from the general help tests because its parameter carries word lists and not just a
// name.
class StatiAiutoErlang : public ::testing::TestWithParam<StatiDellAiuto> {};

TEST_P(StatiAiutoErlang, SoloIPropri) {
    const auto& caso = GetParam();
    const EsitoProgramma esito = esegui({caso.nome, "--help"});
    ASSERT_EQ(esito.stato, 0);
    const auto inizio = esito.uscita.find("Stato di uscita:");
    // Has to stop the test: substr() throws when it is given npos as its start.
    ASSERT_NE(inizio, std::string::npos);
    // From the heading to the end of the text, so that an option named in the usage or the
    // examples does not count as named among the statuses.
    const std::string stati = esito.uscita.substr(inizio);
    for (const auto& parte : caso.presenti) {
        EXPECT_NE(stati.find(parte), std::string::npos) << parte;
    }
    for (const auto& parte : caso.assenti) {
        EXPECT_EQ(stati.find(parte), std::string::npos) << parte;
    }
}

// The absent words are terms of the sister subcommands: "linee" belongs to erlang-b and would be
// out of place for erlang-c, which speaks of "operatori". A word common to all, such as "--dato",
// can stand only in the present lists.
INSTANTIATE_TEST_SUITE_P(
    Erlang, StatiAiutoErlang,
    ::testing::Values(StatiDellAiuto{"erlang-b",
                                     {"blocco fuori da (0, 1)", "--tabella", "--dato"},
                                     {"operatori", "riduzione", "occupazione", "P fuori"}},
                      StatiDellAiuto{"erlang-c",
                                     {"operatori non interi", "riduzione", "occupazione", "--dato"},
                                     {"blocco fuori", "--tabella", "linee", "pazienza"}},
                      StatiDellAiuto{"erlang-a",
                                     {"operatori non interi", "pazienza", "--abbandono-max",
                                      "--livello-su", "--dato"},
                                     {"blocco fuori", "--tabella", "linee", "due obiettivi"}}));

// Every example of the help runs and answers; one that goes on, on an indented line of
// options, takes them too.
TEST(Erlang, GliEsempiDellAiutoFunzionano) {
    for (const char* nome : {"erlang-b", "erlang-c", "erlang-a"}) {
        const auto righe = RigheDi(esegui({nome, "--help"}).uscita);
        // Counts the examples found, because a change in the layout of the help could otherwise
        // leave the loop with nothing to run and the test would still pass.
        int esempi = 0;
        // Splits at white space and appends to the list, so that it can be called again for a
        // continued line. Quotes are not interpreted as a shell would, so an example that needs
        // them could not be run this way.
        const auto paroleDi = [](const std::string& testo, Argomenti& argomenti) {
            std::istringstream parole(testo);
            for (std::string parola; parole >> parola;) {
                argomenti.push_back(parola);
            }
        };
        // The index is also moved on inside the body, past the lines that continue an example.
        for (std::size_t i = 0; i < righe.size(); ++i) {
            const std::string& riga = righe[i];
            // The trailing " --" asks for an option right after the name, which leaves out
            // mentions of the command in running text. The position is kept as the column where
            // the example begins.
            const auto dove = riga.find("vantrelo-calc " + std::string(nome) + " --");
            if (riga.find("Uso:") == 0 || dove == std::string::npos) {
                continue;
            }
            Argomenti argomenti;
            // Starts at the command itself, which drops a label in front such as "Esempi: ".
            paroleDi(riga.substr(dove), argomenti);
            // A line indented past the example's start, of options only, goes on with it.
            const auto seguito = [dove](const std::string& altra) {
                const auto primo = altra.find_first_not_of(' ');
                return primo != std::string::npos && primo > dove &&
                       altra.compare(primo, 2, "--") == 0;
            };
            // Takes the following lines as long as they continue the example, and consumes them so
            // that the outer loop does not look at them again. The bound is tested before the next
            // line is read.
            while (i + 1 < righe.size() && seguito(righe[i + 1])) {
                paroleDi(righe[++i], argomenti);
            }
            // The first word is the program's own name, which esegui() supplies by its path; the
            // subcommand must come first in the list.
            argomenti.erase(argomenti.begin());
            const EsitoProgramma esito = esegui(argomenti);
            // The example's line is printed on failure, since the loop runs several of them under
            // one test name.
            EXPECT_EQ(esito.stato, 0) << riga << "\n" << esito.errori;
            ++esempi;
        }
        // A lower bound, so further examples can be added to a help without touching this test.
        EXPECT_GE(esempi, 4) << nome;
    }
}

} // namespace
} // namespace vantrelo::test
