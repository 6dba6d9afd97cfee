/*
 * Exercises the piano subcommand from its arguments and CSV input to the text, CSV, JSON and SVG
 * it produces. Most tests call it in process through esegui, which feeds a string as standard
 * input and captures both outputs; json builds on it for the answers that must succeed. The
 * expected numbers are mostly not written down: they come from asking erlang-c or erlang-a the
 * same question for each interval, or from summing the intervals again. The fixture gives each
 * test its own temporary folder for the cases that need real files, and the last test starts the
 * program itself.
 */
#include "EsecuzioneProgramma.h"
#include "sottocomandi/EsecuzioneSottocomandi.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace vantrelo::test {
namespace {

namespace fs = std::filesystem;
using Argomenti = std::vector<std::string>;
using Json = nlohmann::ordered_json;

// A day of 30-minute intervals as an Italian spreadsheet exports it, lunch closed, one
// interval without calls.
const std::string giornata = "\xEF\xBB\xBFinizio;chiamate;durata_media_s;note\r\n"
                             "08:00;20;180;\r\n"
                             "08:30;45;180;\r\n"
                             "09:00;80;200;\r\n"
                             "09:30;110;200;\r\n"
                             "10:00;125;210;picco\r\n"
                             "10:30;120;210;\r\n"
                             "11:00;95;200;\r\n"
                             "11:30;70;190;\r\n"
                             "12:00;40,5;180;\r\n"
                             "12:30;0;180;\r\n"
                             "14:00;60;190;\r\n"
                             "14:30;85;200;\r\n";

// What a run leaves behind: its exit status and the two streams, kept apart because several tests
// require one of them to be empty.
struct Esito {
    // Starts at -1, which is none of the statuses 0, 1 and 2 expected in this file.
    int stato = -1;
    std::string uscita;
    std::string errori;
};

// piano as main runs it, with `ingresso` as standard input.
Esito esegui(const Argomenti& parole, const std::string& ingresso = {}) {
    // String streams replace the process's own, so a run needs no child process and no console.
    std::istringstream flussoIngresso(ingresso);
    std::ostringstream uscita;
    std::ostringstream errori;
    // The last argument is the width in columns, fixed at 80 so that the result doesn't depend on
    // the terminal that runs the tests; the chart test checks its lines against it.
    const int stato = EseguiSottocomando(parole, flussoIngresso, uscita, errori, 80);
    return {stato, uscita.str(), errori.str()};
}

// Runs a command that must succeed and returns its parsed JSON. The option goes right after the
// subcommand, at index 1, so the list must hold at least the subcommand. The list is taken by
// value and the caller's copy stays as it was.
Json json(Argomenti parole, const std::string& ingresso) {
    parole.insert(parole.begin() + 1, "--json");
    const Esito esito = esegui(parole, ingresso);
    // The ASSERT macros return without a value and can't be used in a function that returns one,
    // so a failure is only recorded and the parse still follows. An output that is not JSON then
    // throws, which also ends the test.
    EXPECT_EQ(esito.stato, 0) << esito.uscita << esito.errori;
    return Json::parse(esito.uscita);
}

// Gives each test an empty folder of its own, together with helpers to write and read files in it.
class Piano : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder takes the name of the running test, so different tests run side by side don't
        // touch each other's files. One test relies on this when it counts the files in its
        // folder.
        cartella_ = fs::temp_directory_path() /
                    ("vantrelo-piano-" +
                     std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(cartella_);
    }
    // Runs after a failed assertion too, so files don't pile up and can't distort the next run's
    // count.
    void TearDown() override { fs::remove_all(cartella_); }
    std::string file(const std::string& nome, const std::string& contenuto) const {
        const fs::path percorso = cartella_ / nome;
        // Binary mode keeps line ends and the byte order mark as given. The stream is a temporary,
        // so it is flushed and closed at the end of this statement, before the path is handed to a
        // command.
        std::ofstream(percorso, std::ios::binary) << contenuto;
        return percorso.string();
    }
    static std::string leggi(const std::string& percorso) {
        // A file that can't be opened gives an empty string and no error, so callers compare the
        // content with something that is not empty.
        std::ifstream flusso(percorso, std::ios::binary);
        return {std::istreambuf_iterator<char>(flusso), {}};
    }

private:
    fs::path cartella_;
};

// Each interval's answer is erlang-c's for the same traffic, every field to the last bit; and
// from the arrivals, as a planner would ask it, the same agents.
TEST_F(Piano, OgniIntervalloEQuelloDiErlangC) {
    // A target in the options' own words, used unchanged for both piano and erlang-c so that the
    // two answer the same question.
    struct Obiettivo {
        Argomenti opzioni;
        // Whether the plan reports a service level to compare: it needs a threshold T, from
        // --livello or from --soglia, and the last target has neither.
        bool conLivello;
    };
    const std::vector<Obiettivo> obiettivi{
        {{"--livello", "80/20", "--riduzione", "30%"}, true},
        {{"--asa", "15s", "--soglia", "30s"}, true},
        {{"--livello", "90/15", "--occupazione-max", "85%"}, true},
        {{"--asa", "20s"}, false},
    };
    for (const auto& obiettivo : obiettivi) {
        SCOPED_TRACE(obiettivo.opzioni[0] + " " + obiettivo.opzioni[1]);
        // The dash comes before the options here and after them in other tests; both orders must
        // work.
        Argomenti parole{"piano", "-"};
        parole.insert(parole.end(), obiettivo.opzioni.begin(), obiettivo.opzioni.end());
        const Json piano = json(parole, giornata);
        ASSERT_EQ(piano.at("intervalli").size(), 12U);
        for (const auto& intervallo : piano.at("intervalli")) {
            SCOPED_TRACE(intervallo.at("inizio").get<std::string>());
            const double chiamate = intervallo.at("chiamate").get<double>();
            // Without calls there is nobody to wait and nothing to measure: zero agents, and nulls
            // where a mean would be undefined. Skipping the rest also avoids dividing by zero
            // calls just below.
            if (chiamate == 0.0) {
                EXPECT_EQ(intervallo.at("operatori"), 0);
                EXPECT_TRUE(intervallo.at("asa_secondi").is_null());
                EXPECT_TRUE(intervallo.at("occupazione").is_null());
                continue;
            }
            // Gets the handling time back from the answer, since the JSON row is read here only
            // for calls and traffic: 20 calls of 180 s in 1800 s are 2 Erlang, and 2 * 1800 / 20 =
            // 180.
            const double durata = intervallo.at("traffico").get<double>() * 1800.0 / chiamate;
            std::ostringstream traffico;
            // 17 significant digits are enough for any double to be read back unchanged; with
            // fewer, erlang-c would get a slightly different traffic and the exact comparisons
            // below would fail.
            traffico.precision(17);
            traffico << intervallo.at("traffico").get<double>();
            std::ostringstream aht;
            // The division can leave 199.99999999999997 in place of 200. The day's durations are
            // whole seconds, so rounding restores the typed one.
            aht << std::lround(durata) << "s";
            Argomenti domanda{"erlang-c", "--traffico", traffico.str(), "--durata-media",
                              aht.str()};
            domanda.insert(domanda.end(), obiettivo.opzioni.begin(), obiettivo.opzioni.end());
            const Json c = json(domanda, {});
            // JSON values are compared directly, so the doubles must agree to the last bit and not
            // just closely.
            EXPECT_EQ(intervallo.at("operatori"), c.at("operatori"));
            EXPECT_EQ(intervallo.at("asa_secondi"), c.at("asa_secondi"));
            EXPECT_EQ(intervallo.at("occupazione"), c.at("occupazione"));
            if (obiettivo.conLivello) {
                // The service level within T at the agents found, as erlang-c measures it for
                // N given (beside an ASA target, erlang-c's own search reports it within the
                // ASA's bound instead of --soglia's T).
                Argomenti misura{"erlang-c",
                                 "--traffico",
                                 traffico.str(),
                                 "--operatori",
                                 intervallo.at("operatori").dump(),
                                 "--durata-media",
                                 aht.str(),
                                 "--soglia"};
                // Gets T from the target: "80/20" from its third character on is "20", and the
                // unit is added. This relies on a percentage of two digits. Otherwise T is the
                // value after --soglia, at index 3 of the options.
                misura.push_back(obiettivo.opzioni[0] == "--livello"
                                     ? obiettivo.opzioni[1].substr(3) + "s"
                                     : obiettivo.opzioni[3]);
                EXPECT_EQ(intervallo.at("livello_servizio"),
                          json(misura, {}).at("livello_servizio"));
            }
            // The field exists only when the target has a reduction, as in the first one.
            if (c.contains("operatori_in_turno")) {
                EXPECT_EQ(intervallo.at("operatori_in_turno"), c.at("operatori_in_turno"));
            }
            // calls x 60 / 30 minutes an hour.
            std::ostringstream arrivi;
            arrivi.precision(17);
            // Arrivals are given per hour and the intervals last half an hour, so 40,5 calls
            // become 81.
            arrivi << chiamate * 2.0;
            Argomenti dagliArrivi{"erlang-c", "--arrivi", arrivi.str(), "--durata-media",
                                  aht.str()};
            dagliArrivi.insert(dagliArrivi.end(), obiettivo.opzioni.begin(),
                               obiettivo.opzioni.end());
            EXPECT_EQ(intervallo.at("operatori"), json(dagliArrivi, {}).at("operatori"));
        }
    }
}

// The same day with each interval's patience, in seconds in the header.
const std::string giornataConPazienza = "inizio;chiamate;durata_media_s;pazienza_s\n"
                                        "08:00;20;180;120\n"
                                        "08:30;45;180;90\n"
                                        "09:00;80;200;60\n"
                                        "09:30;110;200;45\n"
                                        "10:00;125;210;40\n"
                                        "10:30;120;210;40\n"
                                        "11:00;95;200;60\n"
                                        "11:30;70;190;75\n"
                                        "12:00;40,5;180;90\n"
                                        "12:30;0;180;90\n"
                                        "14:00;60;190;100\n"
                                        "14:30;85;200;1200\n";

// A number as the shortest text that reads back as the same double, for an option.
std::string tutteLeCifre(double valore) {
    // Uses 17 significant digits, which any double survives when written and read back. The text
    // can look longer than the number: 4.05 becomes 4.0499999999999998.
    std::ostringstream testo;
    testo.precision(17);
    testo << valore;
    return testo.str();
}

// Each interval's answer is erlang-a's for the same traffic and patience, every field to the
// last bit, with the patience of --pazienza or of the file's column; and from the arrivals,
// as a planner would ask it, the same agents.
TEST_F(Piano, OgniIntervalloEQuelloDiErlangA) {
    // Same idea as for Erlang C, with the threshold stated apart because here it can't be taken
    // from a fixed position in the options.
    struct Obiettivo {
        Argomenti opzioni;
        // Empty for a target on abandonment alone: the plan must then leave the service level out
        // altogether.
        std::optional<std::string> soglia; // the T of the service level reported
        // True when the level is measured over the answered calls, which erlang-a reports in a
        // field of its own.
        bool suRisposte = false;
    };
    const std::vector<Obiettivo> obiettivi{
        {{"--livello", "80/20", "--abbandono-max", "5%", "--riduzione", "30%"}, "20s"},
        {{"--asa", "15s", "--abbandono-max", "4%", "--soglia", "30s"}, "30s"},
        {{"--livello", "90/15", "--livello-su", "risposte", "--abbandono-max", "3%",
          "--occupazione-max", "85%"},
         "15s",
         true},
        {{"--abbandono-max", "2%"}, std::nullopt},
        {{"--livello", "80/20", "--asa", "20s", "--abbandono-max", "5%"}, "20s"},
    };
    // Where the patience comes from: the same targets are run once with the option and once with
    // the column.
    struct Previsione {
        std::string testo;
        std::optional<std::string> pazienza; // --pazienza, else the column's
    };
    // The first forecast has no patience column and takes 90 s for every row; the second has a
    // different patience in nearly every row, which would reveal a value carried over from another
    // row.
    const std::vector<Previsione> previsioni{{giornata, "90s"}, {giornataConPazienza, {}}};
    for (const auto& previsione : previsioni) {
        // The text is split again here only to read the patience column, so the expected value
        // doesn't pass through the reader under test.
        const auto righe = RigheDi(previsione.testo);
        for (const auto& obiettivo : obiettivi) {
            SCOPED_TRACE(obiettivo.opzioni[0] + " " + obiettivo.opzioni[1] + " " +
                         previsione.pazienza.value_or("colonna"));
            Argomenti parole{"piano", "-"};
            parole.insert(parole.end(), obiettivo.opzioni.begin(), obiettivo.opzioni.end());
            if (previsione.pazienza) {
                parole.insert(parole.end(), {"--pazienza", *previsione.pazienza});
            }
            const Json piano = json(parole, previsione.testo);
            // No option names the model: a patience, from either source, is what turns the plan to
            // Erlang A.
            EXPECT_EQ(piano.at("modello"), "erlang-a");
            ASSERT_EQ(piano.at("intervalli").size(), 12U);
            for (std::size_t i = 0; i < 12; ++i) {
                const Json& intervallo = piano.at("intervalli").at(i);
                SCOPED_TRACE(intervallo.at("inizio").get<std::string>());
                const double chiamate = intervallo.at("chiamate").get<double>();
                // The interval at 12:30 has no calls, so abandonment is null too, and the division
                // below is skipped.
                if (chiamate == 0.0) {
                    EXPECT_EQ(intervallo.at("operatori"), 0);
                    EXPECT_TRUE(intervallo.at("abbandono").is_null());
                    EXPECT_TRUE(intervallo.at("asa_secondi").is_null());
                    continue;
                }
                const double durata = intervallo.at("traffico").get<double>() * 1800.0 / chiamate;
                const std::string aht = std::to_string(std::lround(durata)) + "s";
                // The row's patience: the last field of the column's file.
                const std::string& riga = righe.at(i + 1);
                // Takes the text after the last semicolon: "08:00;20;180;120" gives 120, then the
                // unit. The argument of value_or is worked out even when the option is set; in
                // that case the last field is a note and the result is dropped.
                const std::string pazienza =
                    previsione.pazienza.value_or(riga.substr(riga.rfind(';') + 1) + "s");
                // The arguments shared by the three questions asked for this interval, so that
                // they can't drift apart.
                const Argomenti comune{"--durata-media", aht, "--pazienza", pazienza};
                Argomenti domanda{"erlang-a", "--traffico",
                                  tutteLeCifre(intervallo.at("traffico").get<double>())};
                domanda.insert(domanda.end(), comune.begin(), comune.end());
                domanda.insert(domanda.end(), obiettivo.opzioni.begin(), obiettivo.opzioni.end());
                const Json a = json(domanda, {});
                EXPECT_EQ(intervallo.at("operatori"), a.at("operatori"));
                EXPECT_EQ(intervallo.at("asa_secondi"), a.at("asa_secondi"));
                EXPECT_EQ(intervallo.at("occupazione"), a.at("occupazione"));
                EXPECT_EQ(intervallo.at("abbandono"), a.at("abbandono"));
                if (a.contains("operatori_in_turno")) {
                    EXPECT_EQ(intervallo.at("operatori_in_turno"), a.at("operatori_in_turno"));
                }
                if (obiettivo.soglia) {
                    // The service level within T at the agents found, as erlang-a measures it
                    // for N given, over the calls --livello-su names.
                    Argomenti misura{"erlang-a",
                                     "--traffico",
                                     domanda[2],
                                     "--operatori",
                                     intervallo.at("operatori").dump(),
                                     "--soglia",
                                     *obiettivo.soglia};
                    misura.insert(misura.end(), comune.begin(), comune.end());
                    // erlang-a gives both levels for a fixed number of agents, and the target
                    // decides which one the plan must have reported under its single name.
                    EXPECT_EQ(intervallo.at("livello_servizio"),
                              json(misura, {})
                                  .at(obiettivo.suRisposte ? "livello_servizio_risposte"
                                                           : "livello_servizio"));
                } else {
                    EXPECT_FALSE(intervallo.contains("livello_servizio"));
                }
                // calls x 60 / 30 minutes an hour.
                Argomenti dagliArrivi{"erlang-a", "--arrivi", tutteLeCifre(chiamate * 2.0)};
                dagliArrivi.insert(dagliArrivi.end(), comune.begin(), comune.end());
                dagliArrivi.insert(dagliArrivi.end(), obiettivo.opzioni.begin(),
                                   obiettivo.opzioni.end());
                EXPECT_EQ(intervallo.at("operatori"), json(dagliArrivi, {}).at("operatori"));
            }
        }
    }
}

// The totals of Erlang A, worked out from the intervals' own answers: the abandonment
// weighted by the calls, the ASA by the answered calls, the service level by the calls or,
// with --livello-su risposte, by the answered calls.
TEST_F(Piano, ITotaliDiErlangA) {
    // Both weightings run through the same sums; only the weight of the service level changes.
    for (const bool suRisposte : {false, true}) {
        SCOPED_TRACE(suRisposte ? "risposte" : "offerte");
        Argomenti parole{"piano", "--livello", "80/20", "--abbandono-max", "4%", "-"};
        // The option lands after the dash, so this also needs options to be accepted behind the
        // file.
        if (suRisposte) {
            parole.insert(parole.end(), {"--livello-su", "risposte"});
        }
        const Json documento = json(parole, giornataConPazienza);
        double chiamate = 0.0;
        double risposte = 0.0;
        double pesiLivello = 0.0;
        double livello = 0.0;
        double attesa = 0.0;
        double abbandono = 0.0;
        double agenti = 0.0;
        for (const auto& i : documento.at("intervalli")) {
            const double c = i.at("chiamate").get<double>();
            chiamate += c;
            agenti += i.at("operatori").get<double>();
            if (c > 0.0) {
                const double p = i.at("abbandono").get<double>();
                // The calls that are answered: with 20 calls and an abandonment of 0.05, 19 of
                // them.
                const double r = c * (1.0 - p);
                risposte += r;
                abbandono += c * p;
                // The mean wait concerns answered calls only, so they are its weight in both
                // passes, whichever calls the level is measured on.
                attesa += r * i.at("asa_secondi").get<double>();
                // Must match the calls over which each interval's level was measured; mixing the
                // two would give a mean of nothing real.
                const double peso = suRisposte ? r : c;
                pesiLivello += peso;
                livello += peso * i.at("livello_servizio").get<double>();
            }
        }
        const Json& t = documento.at("totali");
        // The twelve rows add up to 850.5. The rows are whole or half calls, which a double holds
        // exactly, so no tolerance is needed.
        EXPECT_EQ(t.at("chiamate"), 850.5);
        // Each agent of an interval works half an hour, so the hours are half the sum of the
        // agents.
        EXPECT_EQ(t.at("ore_operatore").get<double>(), agenti / 2.0);
        // The means are rebuilt here from separate sums, whose rounding may differ from the
        // program's in the last bits; hence a tolerance, wider for the wait, whose values in
        // seconds are larger.
        EXPECT_NEAR(t.at("abbandono").get<double>(), abbandono / chiamate, 1e-15);
        EXPECT_NEAR(t.at("asa_secondi").get<double>(), attesa / risposte, 1e-13);
        EXPECT_NEAR(t.at("livello_servizio").get<double>(), livello / pesiLivello, 1e-15);
        EXPECT_GT(t.at("abbandono").get<double>(), 0.0);
        // Every interval keeps to 4 %, so their weighted mean must as well; the check above it
        // makes sure the figure is not simply zero.
        EXPECT_LE(t.at("abbandono").get<double>(), 0.04);
    }
    // The two weightings differ on this day: the test above tells them apart.
    const Json offerte =
        json({"piano", "--livello", "80/20", "--abbandono-max", "4%", "-"}, giornataConPazienza);
    const Json risposte = json(
        {"piano", "--livello", "80/20", "--abbandono-max", "4%", "--livello-su", "risposte", "-"},
        giornataConPazienza);
    // Guards the loop above: if both weightings gave the same figure, using the wrong one would go
    // unseen.
    EXPECT_NE(offerte.at("totali").at("livello_servizio"),
              risposte.at("totali").at("livello_servizio"));
}

// Erlang A's forms: the column abbandono in text, CSV and JSON, the steps that name the model.
TEST_F(Piano, LeFormeDiErlangA) {
    const Argomenti obiettivo{"--livello", "80/20", "--abbandono-max", "5%", "--pazienza", "90s"};
    // Wraps the options of one form with the subcommand, the common target and the dash, so each
    // form is asked for the same plan. An empty list gives the text form.
    const auto parole = [&](Argomenti prima) {
        prima.insert(prima.begin(), "piano");
        prima.insert(prima.end(), obiettivo.begin(), obiettivo.end());
        prima.emplace_back("-");
        return prima;
    };
    const Esito testo = esegui(parole({}), giornata);
    ASSERT_EQ(testo.stato, 0) << testo.errori;
    EXPECT_EQ(RigheDi(testo.uscita).front(),
              "modello\t= Erlang A (chi attende puo' riagganciare), per ogni intervallo il minimo "
              "N >= 1 che raggiunge ogni obiettivo");
    EXPECT_NE(testo.uscita.find("pazienza media\t= 90 s (--pazienza)"), std::string::npos);
    EXPECT_NE(testo.uscita.find("obiettivo\t= abbandoni P(Ab) <= 0.05"), std::string::npos);
    // The names are right-aligned over columns of numbers, so the spaces between them belong to
    // what is checked.
    EXPECT_NE(testo.uscita.find("  occupazione      abbandono"), std::string::npos) << testo.uscita;
    EXPECT_NE(testo.uscita.find("\nabbandoni, pesati sulle chiamate\t= 0."), std::string::npos);
    const Esito csv = esegui(parole({"--csv"}), giornata);
    ASSERT_EQ(csv.stato, 0) << csv.errori;
    const auto righeCsv = RigheDi(csv.uscita);
    // No reduction is given, so the column of agents on shift is absent, while the patience adds
    // abandonment at the end.
    EXPECT_EQ(righeCsv[0], "inizio,chiamate,traffico,operatori,livello_servizio,asa_secondi,"
                           "occupazione,abbandono");
    // Index 0 is the header, so index 10 is the tenth interval, the one without calls. What can't
    // be measured is an empty field here, where JSON has null.
    EXPECT_EQ(righeCsv[10], "12:30,0,0,0,,,,");
    const Json documento = json(parole({}), giornata);
    EXPECT_EQ(documento.at("grandezze").at("pazienza_secondi"), 90.0);
    EXPECT_EQ(documento.at("grandezze").at("abbandono_max"), 0.05);
    // The target doesn't say which calls the level counts; the answer states the default in full.
    EXPECT_EQ(documento.at("grandezze").at("livello_su"), "offerte");
    // Index 4 is the interval at 10:00, the busiest of the day.
    const Json& riga = documento.at("intervalli").at(4);
    EXPECT_GT(riga.at("abbandono").get<double>(), 0.0);
    EXPECT_LE(riga.at("abbandono").get<double>(), 0.05);
}

// The occupancy on the traffic as typed, as erlang-c decides it for that traffic written out:
// 510 calls of 8.3 minutes in an hour are 70.55 erlangs, 83 agents at 85 %.
TEST_F(Piano, LOccupazioneSulTrafficoDigitato) {
    // 70.55 / 0.85 is exactly 83, so the limit is met with equality. A traffic rounded up by one
    // bit would push the occupancy over it and ask for 84, which is why the typed digits are used.
    // The second row has no calls and only serves to set the interval to an hour.
    const Json piano = json({"piano", "--livello", "80/20", "--occupazione-max", "85%", "-"},
                            "inizio;chiamate;durata_media_min\n08:00;510;8,3\n09:00;0;8,3\n");
    // 8.3 minutes written as 498 seconds, the same handling time in the unit of this question.
    const Json c = json({"erlang-c", "--traffico", "70.55", "--durata-media", "498s", "--livello",
                         "80/20", "--occupazione-max", "85%"},
                        {});
    EXPECT_EQ(piano.at("intervalli").at(0).at("operatori"), 83);
    EXPECT_EQ(c.at("operatori"), 83);
}

// Runs one plan in its three forms and checks the parts that differ between them: alignment and
// dashes in text, empty fields in CSV, nulls and key order in JSON.
TEST_F(Piano, LeTreForme) {
    const Argomenti obiettivo{"--livello", "80/20", "--riduzione", "30%"};
    const auto parole = [&](Argomenti prima) {
        prima.insert(prima.begin(), "piano");
        prima.insert(prima.end(), obiettivo.begin(), obiettivo.end());
        prima.emplace_back("-");
        return prima;
    };
    // Text: the steps, the aligned table, the totals.
    const Esito testo = esegui(parole({}), giornata);
    ASSERT_EQ(testo.stato, 0) << testo.errori;
    const auto righe = RigheDi(testo.uscita);
    EXPECT_NE(testo.uscita.find("intervallo\t= 30 min (la distanza minima fra due inizi)"),
              std::string::npos);
    EXPECT_NE(testo.uscita.find("intervalli letti\t= 12, righe 2-13 di standard input"),
              std::string::npos);
    EXPECT_NE(testo.uscita.find("inizio  chiamate     traffico  operatori  operatori_in_turno  "
                                "livello_servizio  asa_secondi   occupazione"),
              std::string::npos)
        << testo.uscita;
    // 125 calls * 210 s / 1800 s = 14.58333333 Erlang. With 30 % of the staff away, 19 / 0.7 =
    // 27.14 is rounded up to 28 on shift.
    EXPECT_NE(testo.uscita.find(" 10:00       125  14.58333333         19                  28"),
              std::string::npos);
    // A dash stands for each measure that has no meaning without calls, while the counts show a
    // real zero.
    EXPECT_NE(testo.uscita.find(" 12:30         0            0          0                   0    "
                                "             -            -             -"),
              std::string::npos);
    EXPECT_EQ(righe.back(), "picco\t= 19 operatori, dalle 10:00 (riga 6)");

    // CSV: a header and a row per interval, no totals; with --virgola the Italian form.
    const Esito csv = esegui(parole({"--csv"}), giornata);
    ASSERT_EQ(csv.stato, 0) << csv.errori;
    const auto righeCsv = RigheDi(csv.uscita);
    ASSERT_EQ(righeCsv.size(), 13U);
    EXPECT_EQ(righeCsv[0], "inizio,chiamate,traffico,operatori,operatori_in_turno,"
                           "livello_servizio,asa_secondi,occupazione");
    // The comparison stops at 36 characters, right after the first digit of the service level, so
    // it covers the order of the columns and the full digits of the traffic without fixing the
    // level.
    EXPECT_EQ(righeCsv[5].substr(0, 36), "10:00,125,14.583333333333334,19,28,0");
    EXPECT_EQ(righeCsv[10], "12:30,0,0,0,0,,,");
    const Esito virgola = esegui(parole({"--csv", "--virgola"}), giornata);
    const auto righeVirgola = RigheDi(virgola.uscita);
    // With the decimal comma the separator becomes a semicolon, or the two could not be told
    // apart. The row also checks rounding: 7 / 0.7 is 10 on shift, and a stray bit upwards must
    // not make it 11.
    EXPECT_EQ(righeVirgola[9].substr(0, 29), "12:00;40,5;4,05;7;10;0,897511");

    // JSON: the envelope, then the plan.
    const Json documento = json(parole({}), giornata);
    std::vector<std::string> chiavi;
    // The order of the keys is part of the check, which works because ordered_json keeps them as
    // they stand in the text; the plain json type would sort them.
    for (const auto& [chiave, valore] : documento.items()) {
        chiavi.push_back(chiave);
    }
    EXPECT_EQ(chiavi,
              (std::vector<std::string>{"esito", "sottocomando", "grandezze", "passaggi", "modello",
                                        "intervallo_minuti", "intervalli", "totali"}));
    EXPECT_EQ(documento.at("modello"), "erlang-c");
    EXPECT_EQ(documento.at("intervallo_minuti"), 30.0);
    // Index 9 is 12:30, the interval without calls; comparing with nullptr asks for a JSON null.
    EXPECT_EQ(documento.at("intervalli").at(9).at("livello_servizio"), nullptr);
}

// The totals, worked out from the intervals' own answers.
TEST_F(Piano, ITotali) {
    // Erlang C loses no calls, so a single weight, the calls offered, serves both the level and
    // the wait.
    const Json documento =
        json({"piano", "--livello", "80/20", "--riduzione", "30%", "-"}, giornata);
    double chiamate = 0.0;
    double agenti = 0.0;
    double inTurno = 0.0;
    double livello = 0.0;
    double attesa = 0.0;
    for (const auto& i : documento.at("intervalli")) {
        const double c = i.at("chiamate").get<double>();
        chiamate += c;
        agenti += i.at("operatori").get<double>();
        inTurno += i.at("operatori_in_turno").get<double>();
        // An interval without calls has null for these fields, and reading a number from null
        // throws. Its weight would be zero anyway.
        if (c > 0.0) {
            livello += c * i.at("livello_servizio").get<double>();
            attesa += c * i.at("asa_secondi").get<double>();
        }
    }
    const Json& t = documento.at("totali");
    EXPECT_EQ(t.at("chiamate"), 850.5);
    EXPECT_EQ(t.at("ore_operatore").get<double>(), agenti / 2.0);
    // Summed over agents on shift already rounded up in each interval, not from the total divided
    // by 0.7, which would come out lower.
    EXPECT_EQ(t.at("ore_in_turno").get<double>(), inTurno / 2.0);
    EXPECT_NEAR(t.at("livello_servizio").get<double>(), livello / chiamate, 1e-15);
    EXPECT_NEAR(t.at("asa_secondi").get<double>(), attesa / chiamate, 1e-13);
    EXPECT_EQ(t.at("picco_operatori"), 19);
    EXPECT_EQ(t.at("picco_inizio"), "10:00");
    // The starts have no date, so there are no days to split the totals by.
    EXPECT_FALSE(documento.contains("giorni"));
}

// Several days: the totals of each, whose sums are the whole's.
TEST_F(Piano, IGiorni) {
    // The day changes between the second and the third row, though the spacing stays at half an
    // hour. Both days add up to 50 calls, in two and three rows, so the split is checked on the
    // dates and the peak as well.
    const std::string dueGiorni = "inizio,chiamate,durata_media_s\n"
                                  "2027-03-01 23:00,30,180\n"
                                  "2027-03-01 23:30,20,180\n"
                                  "2027-03-02 00:00,10,180\n"
                                  "2027-03-02 00:30,0,180\n"
                                  "2027-03-02 01:00,40,180\n";
    const Json documento = json({"piano", "--livello", "80/20", "-"}, dueGiorni);
    const Json& giorni = documento.at("giorni");
    // Stops the test here if a day is missing, since the lines below index both of them.
    ASSERT_EQ(giorni.size(), 2U);
    EXPECT_EQ(giorni[0].at("giorno"), "2027-03-01");
    EXPECT_EQ(giorni[1].at("giorno"), "2027-03-02");
    EXPECT_EQ(giorni[0].at("chiamate"), 50.0);
    EXPECT_EQ(giorni[1].at("chiamate"), 50.0);
    // With dates in the file the peak is named by its full start, as the time alone would not tell
    // the day.
    EXPECT_EQ(giorni[1].at("picco_inizio"), "2027-03-02 01:00");
    // Agent hours are multiples of a half, so the sum of the days is exact and can be compared
    // without tolerance.
    EXPECT_EQ(giorni[0].at("ore_operatore").get<double>() +
                  giorni[1].at("ore_operatore").get<double>(),
              documento.at("totali").at("ore_operatore").get<double>());
}

// A command that must fail, its input and what it must report.
struct CasoErrore {
    Argomenti parole;
    std::string ingresso;
    // 2 for a wrong command line, 1 for a wrong value or a file that can't be read.
    int stato;
    // The error's kind as the JSON names it. It separates failures that share status 1, such as a
    // bad value and a missing file.
    std::string tipo;
    // The whole message after the program's name. An empty one checks the status, the kind and the
    // prefix, and leaves the wording free.
    std::string messaggio;
};

TEST_F(Piano, OgniErroreConIlSuoStato) {
    // A forecast that reads without errors, so that in the cases using it the fault lies in the
    // arguments.
    const std::string buono = "inizio,chiamate,durata_media_s\n08:00,10,180\n08:30,12,180\n";
    // Some cases share options and differ only in the input, because a patience column switches
    // the model: --asa alone is then refused as a wrong use, just as with --pazienza. The same
    // wait of 0 s is refused with status 1, since the option is well placed and only its value
    // can't be reached.
    const std::vector<CasoErrore> casi{
        {{"piano", "--livello", "80/20"},
         buono,
         2,
         "uso",
         "serve un FILE, la previsione in CSV (o - per lo standard input); non ne e' stato dato "
         "nessuno"},
        {{"piano", "--livello", "80/20", "a.csv", "b.csv"},
         buono,
         2,
         "uso",
         "serve un FILE, la previsione in CSV (o - per lo standard input); ne sono stati dati 2"},
        {{"piano", "-"},
         buono,
         2,
         "uso",
         "serve un obiettivo per ogni intervallo: --livello P/T (per esempio 80/20) oppure --asa "
         "T (per esempio 20s)"},
        {{"piano", "--livello", "80/20", "--asa", "20s", "-"},
         buono,
         2,
         "uso",
         "un obiettivo solo: --livello P/T oppure --asa T"},
        {{"piano", "--livello", "80/20", "--virgola", "-"},
         buono,
         2,
         "uso",
         "--virgola vale con --csv: da' il punto e virgola e la virgola decimale alle righe CSV"},
        {{"piano", "--livello", "80/20", "-o", "piano.svg", "-"},
         buono,
         2,
         "uso",
         "-o scrive la risposta (testo, CSV o JSON): il grafico va in --grafico piano.svg"},
        {{"piano", "--livello", "80/20", "--dato", "minuti", "-"}, buono, 2, "uso", ""},
        {{"piano", "--livello", "80/20", "--intervallo", "0min", "-"},
         buono,
         1,
         "valore",
         "--intervallo: '0min' non e' ammesso: un intervallo dura piu' di zero, per esempio 15min "
         "o 30min"},
        {{"piano", "--livello", "80/20", "-"},
         "inizio,chiamate\n08:00,10\n08:30,1\n",
         1,
         "valore",
         "riga 2: manca la durata media delle chiamate: una colonna durata_media_s (o "
         "durata_media con l'unita' in ogni valore), oppure --durata-media DURATA"},
        {{"piano", "--livello", "80/20", "-"},
         "inizio;chiamate;durata_media_s\n08:00;1;180\n08:15;12,5x;180\n",
         1,
         "valore",
         "riga 3, colonna chiamate: '12,5x' non e' un numero (si scrive con il punto, per "
         "esempio 0.5 o 1e-6)"},
        {{"piano", "--livello", "80/20", "-"},
         "",
         1,
         "valore",
         "il file e' vuoto: servono un'intestazione (per esempio inizio;chiamate;durata_media_s) "
         "e una riga per intervallo"},
        {{"piano", "--asa", "0s", "-"},
         buono,
         1,
         "valore",
         "riga 2 ('08:00'): --asa: un'attesa media di 0 s non si raggiunge con nessun numero di "
         "operatori: qualche chiamata attende sempre; serve un'ASA maggiore di zero"},
        // Erlang A's rules, as erlang-a's, with the patience of the option or of the file.
        {{"piano", "--pazienza", "60s", "--asa", "20s", "-"},
         buono,
         2,
         "uso",
         "--asa misura solo le chiamate con risposta, e lo si raggiunge lasciando riagganciare "
         "chi attende (con A = 10, durata 180 s e pazienza 60 s, --asa 15s vale con 8 operatori "
         "mentre il 28 % riaggancia): serve anche --abbandono-max X"},
        {{"piano", "--asa", "20s", "-"},
         "inizio,chiamate,durata_media_s,pazienza_s\n08:00,10,180,60\n08:30,12,180,60\n",
         2,
         "uso",
         "--asa misura solo le chiamate con risposta, e lo si raggiunge lasciando riagganciare "
         "chi attende (con A = 10, durata 180 s e pazienza 60 s, --asa 15s vale con 8 operatori "
         "mentre il 28 % riaggancia): serve anche --abbandono-max X"},
        {{"piano", "--pazienza", "60s", "--livello", "80/20", "--livello-su", "risposte", "-"},
         buono,
         2,
         "uso",
         "--livello-su risposte misura solo le chiamate con risposta, e lo si raggiunge "
         "lasciando riagganciare chi attende (con A = 10, durata 180 s e pazienza 60 s, --asa "
         "15s vale con 8 operatori mentre il 28 % riaggancia): serve anche --abbandono-max X"},
        {{"piano", "--pazienza", "60s", "--livello", "80/20", "--livello-su", "tutte", "-"},
         buono,
         2,
         "uso",
         "valore non valido per --livello-su: 'tutte' (serve \"offerte\" o \"risposte\")"},
        {{"piano", "--pazienza", "60s", "--livello-su", "offerte", "--abbandono-max", "5%", "-"},
         buono,
         2,
         "uso",
         "--livello-su dice su quali chiamate si misura --livello P/T: senza --livello non "
         "serve"},
        {{"piano", "--pazienza", "60s", "-"},
         buono,
         2,
         "uso",
         "serve un obiettivo per ogni intervallo: --livello P/T, --asa T (con --abbandono-max), "
         "--abbandono-max X o --occupazione-max X"},
        {{"piano", "--abbandono-max", "5%", "-"},
         buono,
         2,
         "uso",
         "--abbandono-max vale per il modello con abbandono (Erlang A), che chiede la pazienza "
         "dei chiamanti: --pazienza DURATA o una colonna pazienza"},
        {{"piano", "--livello", "80/20", "--livello-su", "offerte", "-"},
         buono,
         2,
         "uso",
         "--livello-su vale per il modello con abbandono (Erlang A), che chiede la pazienza dei "
         "chiamanti: --pazienza DURATA o una colonna pazienza"},
        {{"piano", "--pazienza", "0s", "--livello", "80/20", "-"},
         buono,
         1,
         "valore",
         "--pazienza: '0s' non e' ammesso: con pazienza 0 nessuno attende e tutte le chiamate "
         "che trovano gli operatori occupati vanno perse (e' erlang-b); serve una pazienza "
         "maggiore di zero"},
        {{"piano", "--livello", "80/20", "-"},
         "inizio,chiamate,durata_media_s,pazienza_s\n08:00,10,180,60\n08:30,12,180,0\n",
         1,
         "valore",
         "riga 3, colonna pazienza: con pazienza 0 nessuno attende (e' erlang-b); serve una "
         "pazienza maggiore di zero"},
        {{"piano", "--livello", "80/20", "--abbandono-max", "5%", "-"},
         "inizio,chiamate,durata_media_s,pazienza\n08:00,10,180,60s\n08:30,12,180,\n",
         1,
         "valore",
         "riga 3, colonna pazienza: manca il valore, ma la riga 2 ha la pazienza: un piano ha un "
         "solo modello; scrivila in ogni riga o dai --pazienza DURATA per le righe senza"},
        {{"piano", "--livello", "80/20", "-"},
         "inizio,chiamate,durata_media_s,pazienza\n08:00,10,180,60\n",
         1,
         "valore",
         ""},
        {{"piano", "--pazienza", "60s", "--asa", "0s", "--abbandono-max", "5%", "-"},
         buono,
         1,
         "valore",
         "riga 2 ('08:00'): --asa: un'attesa media di 0 s non si raggiunge con nessun numero di "
         "operatori: qualche chiamata attende sempre; serve un'ASA maggiore di zero"},
        {{"piano", "--livello", "80/20", "non-esiste.csv"},
         buono,
         1,
         "file",
         "impossibile leggere il file 'non-esiste.csv': non esiste: controlla il nome e la "
         "cartella"},
    };
    for (const auto& caso : casi) {
        // The last argument is often just the dash, so the message is added to tell the cases
        // apart.
        SCOPED_TRACE(caso.parole.back() + " " + caso.messaggio);
        const Esito testo = esegui(caso.parole, caso.ingresso);
        EXPECT_EQ(testo.stato, caso.stato);
        // In the text form nothing may reach standard output on an error, or a reader further down
        // a pipe would take it for an answer.
        EXPECT_EQ(testo.uscita, "");
        // Looks for the message inside the output and doesn't compare the whole, so other text
        // around it is allowed.
        EXPECT_NE(testo.errori.find("vantrelo-calc piano: " + caso.messaggio), std::string::npos)
            << testo.errori;
        Argomenti conJson = caso.parole;
        conJson.insert(conJson.begin() + 1, "--json");
        // Goes through esegui because the json helper expects status 0. From here on the local
        // name hides that helper.
        const Esito json = esegui(conJson, caso.ingresso);
        EXPECT_EQ(json.stato, caso.stato);
        // With --json the error becomes the answer itself, on standard output, and the other
        // stream stays empty; the status is the same as in the text form.
        EXPECT_EQ(json.errori, "");
        const Json errore = Json::parse(json.uscita);
        EXPECT_EQ(errore.at("esito"), "errore");
        EXPECT_EQ(errore.at("errore").at("tipo"), caso.tipo);
        if (!caso.messaggio.empty()) {
            EXPECT_EQ(errore.at("errore").at("messaggio"), caso.messaggio);
        }
    }
}

// -o writes the answer in its form through a temporary file; an error leaves the file as it
// was, and stdout empty.
TEST_F(Piano, IlFileDiUscita) {
    const std::string previsione = file("giornata.csv", giornata);
    // Yesterday's content is there first, so the run must replace a file and not merely create
    // one.
    const std::string risposta = file("piano.csv", "il piano di ieri\n");
    const Esito scritto =
        esegui({"piano", "--livello", "80/20", "--csv", "-o", risposta, previsione});
    ASSERT_EQ(scritto.stato, 0) << scritto.errori;
    EXPECT_EQ(scritto.uscita, "");
    // The header and twelve intervals, with nothing left of the old line.
    EXPECT_EQ(RigheDi(leggi(risposta)).size(), 13U);
    EXPECT_EQ(RigheDi(leggi(risposta)).front().substr(0, 16), "inizio,chiamate,");

    const std::string ieri = file("ieri.json", "{}\n");
    // The forecast has only the column inizio, so the run fails while reading, after the output
    // has already been named.
    const Esito fallito = esegui(
        {"piano", "--json", "--livello", "80/20", "-o", ieri, file("rotto.csv", "inizio\n")});
    EXPECT_EQ(fallito.stato, 1);
    EXPECT_EQ(leggi(ieri), "{}\n");
    // This name hides the fixture's method, so every file has to be created before this line.
    std::size_t file = 0;
    for (const auto& voce : fs::directory_iterator(fs::path(ieri).parent_path())) {
        file += voce.is_regular_file() ? 1 : 0;
    }
    // The forecast, the plan, yesterday's JSON and the broken forecast. A fifth would be a
    // temporary file that neither the successful nor the failed run had cleared away.
    EXPECT_EQ(file, 4U); // no temporary one left behind
}

// The chart: an SVG beside the answer, and its lines in the terminal within the width.
TEST_F(Piano, IlGrafico) {
    // An empty file is made only to have a path in the test's folder; the chart replaces it.
    const std::string svg = file("piano.svg", "");
    // Both charts are asked for in one run: the file gets the SVG, while the lines for the
    // terminal follow the answer on standard output.
    const Esito esito = esegui(
        {"piano", "--livello", "80/20", "--riduzione", "30%", "--grafico", svg, "--terminale", "-"},
        giornata);
    ASSERT_EQ(esito.stato, 0) << esito.errori;
    const std::string disegno = leggi(svg);
    EXPECT_TRUE(disegno.starts_with("<?xml version='1.0' encoding='UTF-8'?>"));
    EXPECT_NE(disegno.find("<title>Operatori per intervallo</title>"), std::string::npos);
    std::size_t barre = 0;
    // Counts the occurrences, each search starting one character after the last match so that the
    // loop moves on.
    for (std::size_t i = disegno.find("class='barra'"); i != std::string::npos;
         i = disegno.find("class='barra'", i + 1)) {
        ++barre;
    }
    // One bar for each interval, the one without calls included.
    EXPECT_EQ(barre, 12U);
    const auto righe = RigheDi(esito.uscita);
    // The answer comes before the chart, so the checks on width start from the chart's title; the
    // table above it is not held to 80 columns here.
    const auto prima = std::find(righe.begin(), righe.end(), "Operatori per intervallo");
    ASSERT_NE(prima, righe.end());
    std::size_t barreTesto = 0;
    for (auto r = prima; r != righe.end(); ++r) {
        std::size_t colonne = 0;
        for (const char c : *r) {
            // Counts characters and not bytes: in UTF-8 a byte of the form 10xxxxxx continues the
            // character before it, so a character of three bytes counts once. The cast avoids the
            // sign that a plain char may have.
            colonne += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
        }
        EXPECT_LE(colonne, 80U) << *r;
        // A space and a bar mark the lines that belong to an interval, as in "10:00 |", and leave
        // out the title and any scale.
        barreTesto += r->find(" |") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(barreTesto, 12U);
    EXPECT_NE(esito.uscita.find("10:00 |"), std::string::npos);
}

// The help's worked example is the program's own answer, line for line.
TEST_F(Piano, LEsempioDellAiuto) {
    const Esito aiuto = esegui({"piano", "--help"});
    ASSERT_EQ(aiuto.stato, 0);
    EXPECT_TRUE(aiuto.uscita.starts_with("Uso: vantrelo-calc piano "));
    const auto righeAiuto = RigheDi(aiuto.uscita);
    // The example is found by its header, indented by two spaces in the help; if the help changes
    // that line, the assertion below stops the test.
    const auto inizio =
        std::find(righeAiuto.begin(), righeAiuto.end(), "  inizio;chiamate;durata_media_s");
    ASSERT_NE(inizio, righeAiuto.end());
    std::string mattina;
    // Collects the indented lines up to the first that is not, and removes the two spaces, which
    // gives back the CSV a reader would copy from the help.
    for (auto r = inizio; r != righeAiuto.end() && r->starts_with("  "); ++r) {
        mattina += r->substr(2) + "\n";
    }
    // These options have to be the same as those of the example in the help, or its figures would
    // not match.
    const Esito risposta =
        esegui({"piano", "--livello", "80/20", "--riduzione", "30%", "-"}, mattina);
    ASSERT_EQ(risposta.stato, 0) << risposta.errori;
    const auto righe = RigheDi(risposta.uscita);
    // The rows are cut after the service level, so the columns that follow are not compared. The
    // numbers can be followed by hand: 95 calls of 200 s in 1800 s are 10.55555556 Erlang, and 14
    // / 0.7 is 20 on shift.
    for (const std::string atteso :
         {" 08:00        20            2          4                   6      0.8607413212",
          " 10:00       125  14.58333333         19                  28      0.8681330777",
          " 10:30        95  10.55555556         14                  20      0.8300690443"}) {
        // The help shows the answer with two more spaces in front, while the answer itself is
        // searched for the row as it stands.
        EXPECT_NE(aiuto.uscita.find("  " + atteso), std::string::npos) << atteso;
        EXPECT_NE(risposta.uscita.find(atteso), std::string::npos) << atteso;
    }
    // The totals are looked for only in the answer and must each match a whole line, so extra
    // digits or a changed unit would fail.
    for (const std::string totale : {"chiamate\t= 475", "ore in turno\t= 52.5 h",
                                     "livello di servizio, pesato sulle chiamate\t= 0.8426312242",
                                     "ASA, pesata sulle chiamate con risposta\t= 12.95447972 s",
                                     "picco\t= 19 operatori, dalle 10:00 (riga 6)"}) {
        EXPECT_NE(std::find(righe.begin(), righe.end(), totale), righe.end()) << totale;
    }
}

// The program itself: a file by its name, and - read from an empty standard input.
TEST_F(Piano, IlProgramma) {
    // Written to disk because the program runs as a process of its own and is given a path, not a
    // stream from the test.
    const std::string previsione = file("giornata.csv", giornata);
    // Goes through the real command line and its main, which the calls in process leave out.
    const EsitoProgramma esito =
        EseguiProgramma(VANTRELO_CALC_PERCORSO, {"piano", "--livello", "80/20", previsione});
    EXPECT_EQ(esito.stato, 0) << esito.errori;
    EXPECT_NE(esito.uscita.find("picco\t= 19 operatori, dalle 10:00 (riga 6)"), std::string::npos);
    const EsitoProgramma vuoto =
        EseguiProgramma(VANTRELO_CALC_PERCORSO, {"piano", "--livello", "80/20", "-"});
    // An empty input ends as a wrong value with status 1, as in the in-process case with an empty
    // text.
    EXPECT_EQ(vuoto.stato, 1);
    EXPECT_NE(vuoto.errori.find("il file e' vuoto"), std::string::npos);
}

} // namespace
} // namespace vantrelo::test
