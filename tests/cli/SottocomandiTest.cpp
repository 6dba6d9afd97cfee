/*
 * Runs the vantrelo-calc program with lists of arguments and checks its exit status, its stdout
 * and its stderr, down to the exact text in many places. Runs go through esegui; json adds the
 * parsing of an answer given as JSON and the rule that stderr then stays empty. Most bodies are
 * driven by tables, and those on faulty input run each row twice, as plain text and with --json,
 * to show that both report the same fault. Expected numbers come from closed formulas, sums made
 * here or reference values. The word-distance functions are the exception: they are called
 * directly, without starting the program.
 */
#include "EsecuzioneProgramma.h"
#include "forma/RigaDiComando.h"
#include "lettura/ParolaVicina.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

// Runs the program and parses its stdout. With --json an error too is an object on stdout, so
// stderr must be empty whatever the status. The EXPECT checks don't stop the run: if stdout is not
// JSON, parse throws and the calling test fails there.
nlohmann::json json(const Argomenti& argomenti, int statoAtteso = 0) {
    const EsitoProgramma esito = esegui(argomenti);
    EXPECT_EQ(esito.stato, statoAtteso) << esito.errori;
    EXPECT_EQ(esito.errori, "");
    return nlohmann::json::parse(esito.uscita);
}

// The worked example: 6 arrivals an hour, 30 minutes, fewer than 2 arrivals.
TEST(Sottocomandi, ProbabilitaDellEsempioConIPassaggi) {
    // 6 arrivals an hour over 0.5 hours give m = 3. Fewer than 2 means 0 or 1 arrivals: e^-3 =
    // 0.0498 plus 3 e^-3 = 0.1494 make 0.1991. The whole output is compared, so tabs, blank lines
    // and the order of the steps count as well.
    const EsitoProgramma esito = esegui({"probabilita", "6", "30", "minori", "2"});
    EXPECT_EQ(esito.stato, 0);
    EXPECT_EQ(esito.errori, "");
    EXPECT_EQ(esito.uscita, "arrivi\t= 10 minuti fra due arrivi\n"
                            "lambda\t= 6 arrivi all'ora\n"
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
    // The option goes right after the subcommand's name, ahead of the event, so that a row's own
    // "--" cannot turn it into a plain value.
    Argomenti argomenti{"probabilita", "--json"};
    argomenti.insert(argomenti.end(), GetParam().evento.begin(), GetParam().evento.end());
    const auto documento = json(argomenti);
    EXPECT_EQ(documento["esito"], "risultato");
    // The tolerance is relative to the expected value. For the row "< 0" it is therefore 0, and
    // the program must answer an exact 0.
    EXPECT_NEAR(documento["probabilita"].get<double>(), GetParam().atteso,
                1e-15 * GetParam().atteso);
    EXPECT_FALSE(documento["passaggi"].empty());
}

// e^-3, the probability of no arrivals when m = 3. The rows below are multiples of it: at most 1
// arrival is 1 + 3 = 4 times it, exactly 2 arrivals 9 / 2 = 4.5 times.
const double e3 = std::exp(-3.0);
// Equivalent events stand side by side: "< 2" and "<= 1" are both 4 e^-3, and "tra" includes both
// ends, so "tra 2 2" equals "= 2". In the last row 10 minutes between arrivals are again 6 an
// hour, and "--" ends the options before the event.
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
    // From one term to the next the factor is 3 / (i + 1), at most 1/14 here, so what lies beyond
    // i = 99 is far too small to change the sum.
    for (int i = 41; i < 100; ++i) {
        // Each term is built from logarithms, with lgamma(i + 1) for ln i!, so no large power or
        // factorial is formed.
        atteso += std::exp(-3.0 + i * std::log(3.0) - std::lgamma(i + 1.0));
    }
    const EsitoProgramma esito = esegui({"probabilita", "6", "30", "maggiori", "40"});
    const std::string intestazione = "Probabilita' [%]: ";
    // Searched from the end, because the answer is the last line to carry this heading.
    const auto dove = esito.uscita.rfind(intestazione);
    // Must hold before dove is used as an offset into the text below.
    ASSERT_NE(dove, std::string::npos) << esito.uscita;
    const double percento = std::strtod(esito.uscita.c_str() + dove + intestazione.size(), nullptr);
    // Both sides are percentages, so atteso * 1e-7 is one part in 10^9 of the expected value. Ten
    // printed digits can be off by up to 5 parts in 10^10, which fits.
    EXPECT_NEAR(percento, atteso * 100, atteso * 1e-7);
    // One arrival an hour over 60 minutes gives m = 1, and P(N > 300) is of the order of 1 / 301!,
    // about 1e-617. No double is that small, so the flag has to tell the reader that the number
    // shown is not the true value.
    const auto sotto = json({"probabilita", "--json", "1", "60", ">", "300"});
    EXPECT_TRUE(sotto["sotto_minimo_normale"].get<bool>());
    EXPECT_LT(sotto["probabilita"].get<double>(), 2.3e-308);
    // No N meets these: 0 exactly, not a value too small to show.
    for (const Argomenti& nulla : {Argomenti{"probabilita", "6", "30", "<", "0"},
                                   Argomenti{"probabilita", "0", "30", ">=", "1"}}) {
        // The newline on each side makes the match cover the whole line, so neither "0.0" nor a
        // "<" bound can pass for the exact 0.
        EXPECT_NE(esegui(nulla).uscita.find("\nProbabilita' [%]: 0\n"), std::string::npos);
    }
}

// The last row is the first whose tail is below 1e-12; CSV and JSON hold the same rows.
TEST(Sottocomandi, TabellaInTestoCsvEJson) {
    // With no --da or --a the program picks the last row by itself. For m = 3 the tail first drops
    // below 1e-12 at k = 22, which makes 23 rows from k = 0.
    const auto documento = json({"tabella", "--json", "6", "30"});
    const auto& righe = documento["righe"];
    // A fatal check, since the next ones index the last row and the one before it.
    ASSERT_EQ(righe.size(), 23U);
    EXPECT_LT(righe.back()["coda"].get<double>(), 1e-12);
    EXPECT_GE(righe[righe.size() - 2]["coda"].get<double>(), 1e-12);
    for (std::size_t i = 0; i < righe.size(); ++i) {
        EXPECT_EQ(righe[i]["k"], i);
        // The two columns are complementary, P(N <= k) and P(N > k), so each row must add up to 1
        // within rounding.
        EXPECT_NEAR(righe[i]["cumulata"].get<double>() + righe[i]["coda"].get<double>(), 1.0,
                    1e-15);
    }
    const auto csv =
        RigheDi(esegui({"tabella", "--csv", "--da", "2", "--a", "4", "6", "30"}).uscita);
    // The header and the rows for k = 2, 3 and 4: both ends of the range are included.
    ASSERT_EQ(csv.size(), 4U);
    EXPECT_EQ(csv[0], "k,p,cumulata,coda");
    // rfind with position 0 tries a match only at the start, so a result of 0 means "begins with";
    // the tests below use it the same way. The value is 4.5 e^-3 = 0.22404..., cut before the last
    // digits.
    EXPECT_EQ(csv[1].rfind("2,0.2240418076553", 0), 0U) << csv[1];
    const auto testo = RigheDi(esegui({"tabella", "6", "30", "--a", "3"}).uscita);
    // The five quantities, the first and last rows and their count, a blank line, the header.
    ASSERT_EQ(testo.size(), 14U);
    EXPECT_EQ(testo[9].size(), testo[13].size()) << "colonne allineate";
}

TEST(Sottocomandi, CapacitaECaricoSonoIlMinimoEIlMassimo) {
    // The answer is the smallest k whose tail is within the risk. For m = 3, P(N > 7) is about
    // 0.0119 and P(N > 8) about 0.0038, so 0.01 is first met at 8.
    const auto capacita = json({"capacita", "--json", "6", "30", "0.01"});
    EXPECT_EQ(capacita["k"], 8);
    EXPECT_LE(capacita["coda"].get<double>(), 0.01);
    // The inverse question: interval and k are given, and the program looks for the largest load
    // that keeps P(N > 8) within 0.01.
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
    // 600 an hour over 10 minutes give m = 100. The risk is the largest double below 1, that is 1
    // - 2^-53, so the upper tail alone leaves almost no digits to decide on, while the lower tail
    // is a small number with full precision.
    const auto capacita = json({"capacita", "--json", "600", "10", "0.9999999999999999"});
    EXPECT_EQ(capacita["k"], 30);
    EXPECT_LT(capacita["coda"].get<double>(), 1.0);
    const auto passaggi = capacita["passaggi"].get<std::vector<std::string>>();
    // Returns the first step that begins with the given text, or a text naming the missing line,
    // so that a failed check says what was looked for. Callers include the tab after the label, so
    // that only the complete label matches.
    const auto riga = [&](const std::string& inizio) {
        for (const auto& r : passaggi) {
            if (r.rfind(inizio, 0) == 0) {
                return r;
            }
        }
        return std::string("(nessuna riga ") + inizio + ")";
    };
    // This is exactly 2^-53. The steps compare P(N <= k) with it, which decides the same as
    // comparing P(N > k) with RISCHIO.
    EXPECT_EQ(riga("1 - RISCHIO\t"), "1 - RISCHIO\t= 1.1102230246251565e-16");
    // The length is tested first: the sizes are unsigned, and subtracting a longer ending from a
    // shorter text would wrap round.
    const auto finisce = [](const std::string& testo, const std::string& fine) {
        return testo.size() >= fine.size() && testo.substr(testo.size() - fine.size()) == fine;
    };
    // The two lines together prove that 30 is the minimum: k = 30 meets the condition and k = 29
    // does not.
    EXPECT_TRUE(finisce(riga("P(N <= 30)\t"), " >= 1 - RISCHIO")) << riga("P(N <= 30)\t");
    EXPECT_TRUE(finisce(riga("P(N <= 29)\t"), " < 1 - RISCHIO")) << riga("P(N <= 29)\t");
    // The tail as a double is 1 - 2^-52, one step below the risk, so the printed comparison is
    // true as it stands.
    EXPECT_EQ(riga("P(N > 30)\t"), "P(N > 30)\t= 0.9999999999999998");
    // With a risk below 1, a step saying that 1 is within it would be false on its face, even if
    // the search had chosen the right k.
    for (const auto& r : passaggi) {
        EXPECT_EQ(r.find("= 1 <= RISCHIO"), std::string::npos) << r;
    }
    // The same risk with m = 6000, where the search has to go through thousands of arrivals.
    EXPECT_EQ(json({"capacita", "--json", "6000", "60", "0.9999999999999999"})["k"], 5375);

    const auto carico = json({"carico", "--json", "30", "8", "0.9999999999999999"});
    // The largest mean for which P(N <= 8) is still at least 2^-53. At this risk the load too has
    // to be found from the lower tail.
    EXPECT_NEAR(carico["m"].get<double>(), 58.879176397560262, 1e-12);
}

// The mean and the risk stay text, because they are handed to the program exactly as written; only
// the expected results are numbers.
struct CasoCapacita {
    std::string media;
    std::string rischio;
    std::int64_t k;
    double coda; // P(N > k), from mpmath
};

class CodaDiCapacita : public ::testing::TestWithParam<CasoCapacita> {};

// Above a risk of 1/2 the search compares the lower tail, but the tail printed and put in the
// JSON is P(N > k) computed as such, with its own digits: 1 - P(N <= k) would keep none of them
// for a small mean.
TEST_P(CodaDiCapacita, LaCodaSuperioreComeMpmath) {
    const auto& caso = GetParam();
    const auto documento = json({"capacita", "--json", "--media", caso.media, caso.rischio});
    EXPECT_EQ(documento["k"], caso.k);
    const double coda = documento["coda"].get<double>();
    // Relative to the reference, so a small tail has to be as accurate in its own digits as a
    // large one.
    EXPECT_NEAR(coda, caso.coda, 1e-15 * caso.coda) << caso.media << " " << caso.rischio;
    // The flag must stay off in each row, which means that a reference row may not have a tail
    // below DBL_MIN.
    EXPECT_FALSE(documento["sotto_minimo_normale"].get<bool>());
    const auto passaggi = documento["passaggi"].get<std::vector<std::string>>();
    // The tab and the equals sign belong to the prefix, so the number starts right where the
    // prefix ends.
    const std::string riga = "P(N > " + std::to_string(caso.k) + ")\t= ";
    // The last line on it states it: right to its last printed digit.
    const auto trovata = std::find_if(passaggi.rbegin(), passaggi.rend(),
                                      [&](const auto& r) { return r.rfind(riga, 0) == 0; });
    ASSERT_NE(trovata, passaggi.rend()) << documento.dump();
    // Takes the text up to the next space, which cuts off a comparison such as " <= RISCHIO".
    // Where no space follows, find returns npos, the length stays huge and substr takes all the
    // rest.
    const std::string numero =
        trovata->substr(riga.size(), trovata->find(' ', riga.size()) - riga.size());
    // From here the significant digits actually printed are counted: the exponent is cut off, the
    // point removed and leading zeros skipped. "0.0038" becomes "00038", with its first nonzero
    // digit at index 3, so 5 - 3 = 2 digits.
    std::string mantissa = numero.substr(0, numero.find('e'));
    std::erase(mantissa, '.');
    const auto cifre = static_cast<int>(mantissa.size() - mantissa.find_first_not_of('0'));
    std::vector<char> riferimento(64);
    // The reference is rounded to as many digits as the program printed, so the check asks for a
    // correct last digit and not for more digits than were shown.
    std::snprintf(riferimento.data(), riferimento.size(), "%.*g", cifre, caso.coda);
    // Compared as numbers and not as text, so two spellings of the same value, with or without an
    // exponent, are equal.
    EXPECT_EQ(std::strtod(numero.c_str(), nullptr), std::strtod(riferimento.data(), nullptr))
        << *trovata << " invece di " << riferimento.data();
}

// The rows come in as text inside the braces, so the included file may hold only CasoCapacita
// initialisers separated by commas.
const std::vector<CasoCapacita> casiCapacita{
#include "RiferimentoSottocomandi.inc"
};
INSTANTIATE_TEST_SUITE_P(Sottocomandi, CodaDiCapacita, ::testing::ValuesIn(casiCapacita));

struct CasoErrato {
    Argomenti argomenti;
    int stato;             // 2 for a fault of form, 1 for a value
    std::string tipo = {}; // the JSON error's "tipo", when not "uso" or "valore" by the status
};

class InputErrati : public ::testing::TestWithParam<CasoErrato> {};

// Each bad input gets an Italian message on stderr, or one JSON error object with --json.
TEST_P(InputErrati, MessaggioStatoEOggettoJson) {
    const auto& caso = GetParam();
    // A row must start with the subcommand's name: it is used here, in the expected prefix and
    // when the JSON command is built.
    const std::string& nome = caso.argomenti.front();
    const EsitoProgramma esito = esegui(caso.argomenti);
    EXPECT_EQ(esito.stato, caso.stato);
    // An error leaves stdout empty, so a script reading the result never takes a message for an
    // answer.
    EXPECT_EQ(esito.uscita, "");
    EXPECT_EQ(esito.errori.rfind("vantrelo-calc " + nome + ": ", 0), 0U) << esito.errori;
    // One check for both directions: the usage text follows a fault of form, status 2, and must
    // not appear after a bad value, status 1.
    EXPECT_EQ(esito.errori.find("Uso: ") != std::string::npos, caso.stato == 2);

    // The option is put right after the name and not at the end. Some rows end in an option
    // without its value, such as "--dato" or "-o"; a trailing --json would be taken for that value
    // and the fault would change.
    Argomenti conJson{nome, "--json"};
    conJson.insert(conJson.end(), caso.argomenti.begin() + 1, caso.argomenti.end());
    // The helper also checks that the status is the same as without --json and that stderr is now
    // empty.
    const auto documento = json(conJson, caso.stato);
    EXPECT_EQ(documento["esito"], "errore");
    EXPECT_EQ(documento["sottocomando"], nome);
    // The status decides the expected kind unless the row names one: 2 gives "uso" and 1 gives
    // "valore".
    const std::string tipo = !caso.tipo.empty() ? caso.tipo : caso.stato == 2 ? "uso" : "valore";
    EXPECT_EQ(documento["errore"]["tipo"], tipo);
    EXPECT_FALSE(documento["errore"]["messaggio"].get<std::string>().empty());
}

// The rows separate form from value. Too few words, an unknown option or FORMA give 2, while "-6"
// is read as a number and refused with 1. The limits of a double are covered too: 1e309 cannot be
// read, the product of 1e300 and 1e300 cannot be held, and a risk of 1e-310 is below the smallest
// normal double. The last row names "file" because its status alone would suggest "valore".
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
        CasoErrato{
            {"grafico", "6", "30", "<", "2", "-o", "/nonesiste/cartella/g.svg"}, 1, "file"}));

class AiutoSottocomando : public ::testing::TestWithParam<std::string> {};

// Help that is asked for is a normal answer: it goes to stdout with status 0, while the usage text
// after a fault goes to stderr with status 2.
TEST_P(AiutoSottocomando, UsoInItalianoConStatoZero) {
    const EsitoProgramma esito = esegui({GetParam(), "--help"});
    EXPECT_EQ(esito.stato, 0);
    EXPECT_EQ(esito.errori, "");
    // The space after the name makes sure that the whole name was printed and not the start of a
    // longer one.
    EXPECT_EQ(esito.uscita.rfind("Uso: vantrelo-calc " + GetParam() + " ", 0), 0U);
    EXPECT_NE(esito.uscita.find("Stato di uscita:"), std::string::npos);
    EXPECT_NE(esito.uscita.find("piena precisione"), std::string::npos);
    EXPECT_NE(esito.uscita.find("(-3, -.5, -inf)"), std::string::npos) << esito.uscita;
}

INSTANTIATE_TEST_SUITE_P(Sottocomandi, AiutoSottocomando,
                         ::testing::Values("probabilita", "tabella", "capacita", "carico",
                                           "grafico"));

// Within the width asked for, the event's bars in full blocks and the others in shade.
TEST(Sottocomandi, GraficoNelTerminale) {
    // The program takes its width from this variable, so it has to be set before the run. The test
    // does not put the old value back afterwards.
    ImpostaAmbiente("COLUMNS", "50");
    const EsitoProgramma esito = esegui({"grafico", "6", "30", "minori", "2", "--terminale"});
    EXPECT_EQ(esito.stato, 0);
    const auto righe = RigheDi(esito.uscita);
    ASSERT_GT(righe.size(), 10U);
    for (const auto& riga : righe) {
        std::size_t caratteri = 0;
        for (const char c : riga) {
            // Counts characters, not bytes: in UTF-8 a continuation byte has the top bits 10, so
            // masking with 0xC0 gives 0x80 and it adds nothing. The full block takes three bytes
            // but counts as 1, as it fills one column.
            caratteri += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
        }
        EXPECT_LE(caratteri, 50U) << riga;
    }
    // Gives the first line with that beginning, or an empty string. An empty string holds no block
    // at all, so the checks for a block that must be there are the ones that notice a missing row.
    const auto riga = [&](const std::string& inizio) {
        for (const auto& r : righe) {
            if (r.rfind(inizio, 0) == 0) {
                return r;
            }
        }
        return std::string();
    };
    // The event is N < 2, so the bar for 1 belongs to it and the bar for 2 does not. Each is
    // checked both for its own block and for the absence of the other.
    EXPECT_NE(riga(" 1 |").find("\u2588"), std::string::npos);
    EXPECT_EQ(riga(" 1 |").find("\u2591"), std::string::npos);
    EXPECT_NE(riga(" 2 |").find("\u2591"), std::string::npos);
    EXPECT_EQ(riga(" 2 |").find("\u2588"), std::string::npos);
}

// ---------------------------------------------------------------------------------------
// Found when mistyped, misplaced or forgotten.

struct CasoDistanza {
    std::string a;
    std::string b;
    std::size_t distanza;
};

class DistanzaFraParole : public ::testing::TestWithParam<CasoDistanza> {};

// Counted on code points, a swap of neighbours one edit, the same both ways.
TEST_P(DistanzaFraParole, ContaLeModifiche) {
    const auto& caso = GetParam();
    // Called in both orders, since a distance that depended on the order would make suggestions
    // depend on which word was typed.
    EXPECT_EQ(DistanzaParole(caso.a, caso.b), caso.distanza);
    EXPECT_EQ(DistanzaParole(caso.b, caso.a), caso.distanza);
}

// An accented letter takes two bytes in UTF-8 but is one code point, so the accented form of
// capacita is 1 edit away and not 2. "garfico" has two neighbours swapped, which counts 1, and
// against an empty word each of the six letters of "carico" is an insertion.
INSTANTIATE_TEST_SUITE_P(Sottocomandi, DistanzaFraParole,
                         ::testing::Values(CasoDistanza{"capacit\u00e0", "capacita", 1},
                                           CasoDistanza{"tabela", "tabella", 1},
                                           CasoDistanza{"probabilta", "probabilita", 1},
                                           CasoDistanza{"garfico", "grafico", 1},
                                           CasoDistanza{"kitten", "sitting", 3},
                                           CasoDistanza{"", "carico", 6},
                                           CasoDistanza{"carico", "carico", 0},
                                           CasoDistanza{"\u00e0\u00e8", "\u00e8\u00e0", 1}));

TEST(Sottocomandi, ParolaVicinaSoloEntroLaSoglia) {
    const std::vector<std::string_view> nomi{"probabilita", "tabella", "capacita", "carico",
                                             "grafico"};
    // Two edits, o to h and an added i, are still near enough for a word of seven letters.
    EXPECT_EQ(ParolaVicina("carichi", nomi), "carico");
    // "tabellone" is three edits from "tabella": a becomes o, then n and e are added. That is
    // beyond the limit.
    EXPECT_EQ(ParolaVicina("tabellone", nomi), std::nullopt);
    EXPECT_EQ(ParolaVicina("tabella", nomi), std::nullopt) << "never the word itself";
    EXPECT_EQ(ParolaVicina("TABELLA", nomi), "tabella") << "upper case is no other word";
    EXPECT_EQ(ParolaVicina("Carichi", nomi), "carico");
    // Five letters or fewer: one edit only.
    EXPECT_EQ(ParolaVicina("ab", {"abc"}), "abc");
    // Two edits would pass for a longer word, but not for one of two letters, where they could
    // turn it into almost anything.
    EXPECT_EQ(ParolaVicina("ab", {"abcd"}), std::nullopt);
    // "tabella" is two edits away and would be accepted by itself; "tabelo1" is one edit away and
    // wins although it comes later in the list.
    EXPECT_EQ(ParolaVicina("tabelo", {"tabella", "tabelo1"}), "tabelo1") << "the nearest";
}

// The usage text that follows each fault of form in the table below. The output is compared whole,
// so a change to the usage line of the program must be repeated here.
const std::string usoForma =
    "Uso: vantrelo-calc [--dato INDICE] [--scelta INDICE] [--json] [--] ARRIVI INTERVALLO "
    "NUMERO\nPer l'aiuto: vantrelo-calc --help\n";

struct CasoSuggerimento {
    Argomenti argomenti;
    int stato;
    std::string messaggio;    // the windows' form's own, byte for byte
    std::string suggerimento; // empty: none
};

class NomeSbagliato : public ::testing::TestWithParam<CasoSuggerimento> {};

// The windows' form answers as it always has, then one line names the nearest subcommand.
TEST_P(NomeSbagliato, LaFormaDelleFinestrePoiIlSuggerimento) {
    const auto& caso = GetParam();
    const EsitoProgramma esito = esegui(caso.argomenti);
    EXPECT_EQ(esito.stato, caso.stato);
    // Equality and not a search: where no suggestion is expected, nothing at all may follow the
    // form's own message.
    EXPECT_EQ(esito.errori,
              caso.messaggio + (caso.suggerimento.empty() ? "" : caso.suggerimento + "\n"));
}

// The number of words decides the status. "tabela 6 30" has three, so the form tries to read the
// name as a number and gives 1; with four or five words the count itself is wrong and gives 2. In
// a suggestion the corrected name moves to the front and the other words keep their order, with
// quotes where a shell needs them: "<" becomes '<' and an empty word ''.
INSTANTIATE_TEST_SUITE_P(
    Sottocomandi, NomeSbagliato,
    ::testing::Values(
        CasoSuggerimento{{"tabela", "6", "30"},
                         1,
                         "'tabela' is not a valid floating point value.\n",
                         "forse volevi: vantrelo-calc tabella 6 30?"},
        // grafico wants -o or --terminale: its line would be a fault of form.
        CasoSuggerimento{
            {"grafic", "6", "30"}, 1, "'grafic' is not a valid floating point value.\n", ""},
        CasoSuggerimento{{"probabilta", "6", "30", "=", "1"},
                         2,
                         "vantrelo-calc: servono tre valori, ARRIVI INTERVALLO NUMERO; ne sono "
                         "stati dati 5\n" +
                             usoForma,
                         "forse volevi: vantrelo-calc probabilita 6 30 = 1?"},
        CasoSuggerimento{{"capacit\u00e0", "6", "30", "0.01"},
                         2,
                         "vantrelo-calc: servono tre valori, ARRIVI INTERVALLO NUMERO; ne sono "
                         "stati dati 4\n" +
                             usoForma,
                         "forse volevi: vantrelo-calc capacita 6 30 0.01?"},
        // The words come back as a shell would read them, options and all.
        CasoSuggerimento{{"--dato", "lambda", "probabilta", "6", "30", "<", "2"},
                         2,
                         "vantrelo-calc: servono tre valori, ARRIVI INTERVALLO NUMERO; ne sono "
                         "stati dati 5\n" +
                             usoForma,
                         "forse volevi: vantrelo-calc probabilita --dato lambda 6 30 '<' 2?"},
        // Upper case is no other word.
        CasoSuggerimento{{"TABELLA", "6", "30"},
                         1,
                         "'TABELLA' is not a valid floating point value.\n",
                         "forse volevi: vantrelo-calc tabella 6 30?"},
        // Never a line that is itself a fault of form: carico takes no --dato 0, erlang-b no
        // --media.
        CasoSuggerimento{{"--dato", "0", "carcio", "30", "<", "2"},
                         2,
                         "vantrelo-calc: servono tre valori, ARRIVI INTERVALLO NUMERO; ne sono "
                         "stati dati 4\n" +
                             usoForma,
                         ""},
        CasoSuggerimento{{"erlangb", "--media", "3"},
                         2,
                         "vantrelo-calc: opzione sconosciuta: --media\n" + usoForma,
                         ""},
        // With --json a usage fault of the form is still text on stderr, and so is the line.
        CasoSuggerimento{{"--json", "probabilta", "6", "30", "=", "1"},
                         2,
                         "vantrelo-calc: servono tre valori, ARRIVI INTERVALLO NUMERO; ne sono "
                         "stati dati 5\n" +
                             usoForma,
                         "forse volevi: vantrelo-calc probabilita --json 6 30 = 1?"},
        CasoSuggerimento{{"tabela", "", "30"},
                         3,
                         "Devi inserire tutti i valori.\n",
                         "forse volevi: vantrelo-calc tabella '' 30?"},
        // Too far from every name, or a number: the windows' form alone.
        CasoSuggerimento{
            {"tabellone", "6", "30"}, 1, "'tabellone' is not a valid floating point value.\n", ""},
        CasoSuggerimento{{"6x", "30", "2"}, 1, "'6x' is not a valid floating point value.\n", ""}));

// With --json the suggestion is in the error's object; the rest is as it always was.
TEST(Sottocomandi, SuggerimentoNellOggettoJson) {
    const EsitoProgramma esito = esegui({"--json", "tabela", "6", "30"});
    EXPECT_EQ(esito.stato, 1);
    // The suggestion must not appear on stderr as well, or a caller would get the same error in
    // two places.
    EXPECT_EQ(esito.errori, "");
    const auto documento = nlohmann::json::parse(esito.uscita);
    EXPECT_EQ(documento["esito"], "errore");
    EXPECT_EQ(documento["errore"]["tipo"], "conversione");
    // The JSON message lacks the full stop and the newline that the same message has on stderr.
    EXPECT_EQ(documento["errore"]["messaggio"], "'tabela' is not a valid floating point value");
    EXPECT_EQ(documento["errore"]["suggerimento"],
              "forse volevi: vantrelo-calc tabella --json 6 30?");
    // An answer the windows' form gives is left alone, whatever its first word.
    EXPECT_EQ(esegui({"6", "30", "2"}).errori, "");
}

struct CasoParolaSbagliata {
    Argomenti argomenti;
    std::string suggerimento; // empty: none
};

class ParolaSbagliata : public ::testing::TestWithParam<CasoParolaSbagliata> {};

// Inside a subcommand, a word of FORMA or of --dato mistyped is a usage fault followed by the
// line with the word it is near, in the JSON error's object too; never a line that would be a
// usage fault itself, and no file is written to find out.
TEST_P(ParolaSbagliata, IlSuggerimentoDopoLErroreDUso) {
    const auto& caso = GetParam();
    const std::string nome = caso.argomenti.front();
    const EsitoProgramma esito = esegui(caso.argomenti);
    EXPECT_EQ(esito.stato, 2);
    const auto righe = RigheDi(esito.errori);
    // back() on an empty vector is undefined behaviour, so the test has to stop here if nothing
    // was printed.
    ASSERT_FALSE(righe.empty());
    if (caso.suggerimento.empty()) {
        EXPECT_EQ(esito.errori.find("forse volevi"), std::string::npos) << esito.errori;
    } else {
        // The suggestion must be the very last line, after the error and its usage text, where it
        // is easiest to see.
        EXPECT_EQ(righe.back(), caso.suggerimento) << esito.errori;
    }
    Argomenti conJson{nome, "--json"};
    conJson.insert(conJson.end(), caso.argomenti.begin() + 1, caso.argomenti.end());
    const auto documento = json(conJson, 2);
    EXPECT_EQ(documento["errore"]["tipo"], "uso");
    // With no suggestion the key is absent altogether, not empty or null, so a reader of the JSON
    // can simply test for it.
    EXPECT_EQ(documento["errore"].contains("suggerimento"), !caso.suggerimento.empty())
        << documento.dump();
}

// With forward slashes on every system, so that the suggested line shows it bare, unquoted.
const std::string fileProva =
    (std::filesystem::temp_directory_path() / "vantrelo-suggerimento.svg").generic_string();

// Replacing the word must cure the whole line: "minore 2 3" with "minori" would still have one K
// too many, and -o with --terminale stays a fault after "fra" becomes "tra". The replaced word
// keeps its place and its spelling style, so "--dato=minut" comes back as "--dato=minuti". "fra"
// has only three letters but is one edit from "tra", which short words still allow.
INSTANTIATE_TEST_SUITE_P(
    Sottocomandi, ParolaSbagliata,
    ::testing::Values(
        CasoParolaSbagliata{{"probabilita", "6", "30", "maggiore", "2"},
                            "forse volevi: vantrelo-calc probabilita 6 30 maggiori 2?"},
        CasoParolaSbagliata{{"probabilita", "6", "30", "minore", "2"},
                            "forse volevi: vantrelo-calc probabilita 6 30 minori 2?"},
        CasoParolaSbagliata{{"probabilita", "--media", "3", "fra", "2", "4"},
                            "forse volevi: vantrelo-calc probabilita --media 3 tra 2 4?"},
        CasoParolaSbagliata{{"probabilita", "6", "30", "uguale", "1"},
                            "forse volevi: vantrelo-calc probabilita 6 30 uguali 1?"},
        CasoParolaSbagliata{{"probabilita", "6", "30", "MAGGIORI", "2"},
                            "forse volevi: vantrelo-calc probabilita 6 30 maggiori 2?"},
        CasoParolaSbagliata{{"capacita", "--dato", "Minuti", "6", "30", "0.01"},
                            "forse volevi: vantrelo-calc capacita --dato minuti 6 30 0.01?"},
        CasoParolaSbagliata{{"tabella", "--dato=minut", "6", "30"},
                            "forse volevi: vantrelo-calc tabella --dato=minuti 6 30?"},
        CasoParolaSbagliata{{"grafico", "6", "30", "fra", "2", "3", "-o", fileProva},
                            "forse volevi: vantrelo-calc grafico 6 30 tra 2 3 -o " + fileProva +
                                "?"},
        // The line with the word replaced would still be a fault of form: no suggestion.
        CasoParolaSbagliata{{"probabilita", "6", "30", "minore", "2", "3"}, ""},
        CasoParolaSbagliata{{"grafico", "6", "30", "fra", "2", "3", "-o", "-", "--terminale"}, ""},
        // Too far from every word.
        CasoParolaSbagliata{{"probabilita", "6", "30", "circa", "2"}, ""}));

// Trying the suggested line writes no file.
TEST(Sottocomandi, IlSuggerimentoNonScriveFile) {
    // A file left by an earlier run would make the last check fail, so it is removed first; remove
    // simply returns false when there is none.
    std::filesystem::remove(fileProva);
    // The suggested line would be valid and would write this file if it were really carried out,
    // so the check below shows that it is only tried for its form.
    EXPECT_EQ(esegui({"grafico", "6", "30", "fra", "2", "3", "-o", fileProva}).stato, 2);
    EXPECT_FALSE(std::filesystem::exists(fileProva));
}

// rigaGiusta is the corrected command as the message prints it, without --json; the body derives
// the JSON variant from it.
struct CasoFuoriPosto {
    Argomenti argomenti;
    std::string sottocomando;
    std::string rigaGiusta;
};

class SottocomandoFuoriPosto : public ::testing::TestWithParam<CasoFuoriPosto> {};

// A subcommand's name after options is a usage fault of that subcommand, which says where
// the name goes.
TEST_P(SottocomandoFuoriPosto, ErroreDUsoCheLoNomina) {
    const auto& caso = GetParam();
    const std::string messaggio =
        "il nome del sottocomando va scritto per primo, prima delle opzioni: " + caso.rigaGiusta;
    const EsitoProgramma esito = esegui(caso.argomenti);
    EXPECT_EQ(esito.stato, 2);
    EXPECT_EQ(esito.uscita, "");
    // The usage text must be that of the subcommand named in the wrong place, not that of the
    // windows' form. Only its first words are compared, so the rest of the usage may change
    // freely.
    EXPECT_EQ(esito.errori.rfind("vantrelo-calc " + caso.sottocomando + ": " + messaggio + "\n" +
                                     "Uso: vantrelo-calc " + caso.sottocomando + " ",
                                 0),
              0U)
        << esito.errori;

    // Here --json goes before everything else, not after the name as in the other tests: the name
    // is out of place in these rows, and an option before it is part of what is tested.
    Argomenti conJson{"--json"};
    conJson.insert(conJson.end(), caso.argomenti.begin(), caso.argomenti.end());
    const auto documento = json(conJson, 2);
    EXPECT_EQ(documento["esito"], "errore");
    EXPECT_EQ(documento["sottocomando"], caso.sottocomando);
    EXPECT_EQ(documento["errore"]["tipo"], "uso");
    const std::string giusta = caso.rigaGiusta;
    // The search starts just after "vantrelo-calc ", so the first space found is the one that ends
    // the subcommand's name. There " --json" is inserted: "vantrelo-calc tabella --dato=minuti 10
    // 30" becomes "vantrelo-calc tabella --json --dato=minuti 10 30", because --json was the first
    // of the options typed.
    const auto dopoNome = giusta.find(' ', std::string("vantrelo-calc ").size());
    EXPECT_EQ(documento["errore"]["messaggio"],
              "il nome del sottocomando va scritto per primo, prima delle opzioni: " +
                  giusta.substr(0, dopoNome) + " --json" + giusta.substr(dopoNome));
}

// The misplaced name moves to the front and all other words stay in order, even a lone "--", which
// still ends the options in the corrected line.
INSTANTIATE_TEST_SUITE_P(
    Sottocomandi, SottocomandoFuoriPosto,
    ::testing::Values(CasoFuoriPosto{{"--scelta", "1", "probabilita", "6", "30", "=", "1"},
                                     "probabilita",
                                     "vantrelo-calc probabilita --scelta 1 6 30 = 1"},
                      CasoFuoriPosto{{"--", "capacita", "6", "30", "0.01"},
                                     "capacita",
                                     "vantrelo-calc capacita -- 6 30 0.01"},
                      CasoFuoriPosto{{"--dato=minuti", "tabella", "10", "30"},
                                     "tabella",
                                     "vantrelo-calc tabella --dato=minuti 10 30"}));

// The top-level help ends with a section naming every subcommand, each with its own help.
TEST(Sottocomandi, LAiutoGeneraleLiNominaTutti) {
    const EsitoProgramma esito = esegui({"--help"});
    ASSERT_EQ(esito.stato, 0);
    // The newline at the start ties the title to the beginning of a line, so the same words inside
    // a sentence do not match.
    const std::string titolo = "\nSottocomandi (";
    const auto sezione = esito.uscita.find(titolo);
    // The two uses of sezione as an offset below need a real position, so a missing section ends
    // the test.
    ASSERT_NE(sezione, std::string::npos) << esito.uscita;
    // The windows' form's help stands before it as it was.
    EXPECT_EQ(esito.uscita.substr(0, sezione), TestoAiuto());
    std::vector<std::string> nomi;
    for (const auto& riga : RigheDi(esito.uscita.substr(sezione + titolo.size()))) {
        if (riga.rfind("  ", 0) == 0) {
            // A name starts after the two spaces of indent and runs to the next space, which is
            // why the 2 is taken off the position found. Lines with no indent are skipped.
            nomi.push_back(riga.substr(2, riga.find(' ', 2) - 2));
            // More than ten characters beyond the bare name means that something is written after
            // it, beyond the indent alone.
            EXPECT_GT(riga.size(), nomi.back().size() + 10) << "una riga che dice cosa fa";
        }
    }
    for (const std::string nome : {"probabilita", "tabella", "capacita", "carico", "grafico"}) {
        EXPECT_NE(std::find(nomi.begin(), nomi.end(), nome), nomi.end()) << nome;
    }
    // The aliases work as words but would only repeat the help if they were listed as subcommands.
    for (const std::string alias : {"help", "aiuto"}) {
        EXPECT_EQ(std::find(nomi.begin(), nomi.end(), alias), nomi.end()) << alias;
    }
    // The names come from the help text itself, so a subcommand added there is tested without a
    // change here, and one that is listed but does not answer --help fails.
    for (const auto& nome : nomi) {
        const EsitoProgramma aiuto = esegui({nome, "--help"});
        EXPECT_EQ(aiuto.stato, 0) << nome;
        EXPECT_EQ(aiuto.uscita.rfind("Uso: vantrelo-calc " + nome + " ", 0), 0U) << nome;
    }
}

struct CasoParolaDiAiuto {
    Argomenti argomenti;
    std::string nome; // whose help: "" for the top-level one
};

class ParoleDiAiuto : public ::testing::TestWithParam<CasoParolaDiAiuto> {};

// "help" and "aiuto" are the help, alone or before a name, as "--help NOME" is: aliases, not
// subcommands of their own.
TEST_P(ParoleDiAiuto, LAiutoChiesto) {
    const auto& caso = GetParam();
    const EsitoProgramma esito = esegui(caso.argomenti);
    EXPECT_EQ(esito.stato, 0) << esito.errori;
    EXPECT_EQ(esito.errori, "");
    if (caso.nome.empty()) {
        // The alias is compared with the plain --help of the same run, not with a fixed text, so
        // the help can be reworded without touching this test.
        EXPECT_EQ(esito.uscita, esegui({"--help"}).uscita);
    } else {
        EXPECT_EQ(esito.uscita, esegui({caso.nome, "--help"}).uscita);
    }
}

// The help word may be an alias or an option, long or short, and the name after it picks the
// subcommand. "-h erlang-c" shows that this also holds for names outside the five tested most
// here.
INSTANTIATE_TEST_SUITE_P(Sottocomandi, ParoleDiAiuto,
                         ::testing::Values(CasoParolaDiAiuto{{"help"}, ""},
                                           CasoParolaDiAiuto{{"aiuto"}, ""},
                                           CasoParolaDiAiuto{{"help", "tabella"}, "tabella"},
                                           CasoParolaDiAiuto{{"aiuto", "capacita"}, "capacita"},
                                           CasoParolaDiAiuto{{"--help", "grafico"}, "grafico"},
                                           CasoParolaDiAiuto{{"-h", "erlang-c"}, "erlang-c"}));

// After a help word, a word that is no subcommand is a usage fault that names them.
TEST(Sottocomandi, AiutoDiUnNomeSbagliato) {
    const EsitoProgramma esito = esegui({"aiuto", "tabela"});
    EXPECT_EQ(esito.stato, 2);
    EXPECT_EQ(esito.uscita, "");
    // The correction keeps the help word that was typed: "aiuto tabella" and not "--help tabella".
    EXPECT_EQ(
        esito.errori,
        "vantrelo-calc: 'tabela' non e' un sottocomando; i sottocomandi sono "
        "probabilita, tabella, capacita, carico, grafico, erlang-b, erlang-c, erlang-a, piano\n"
        "forse volevi: vantrelo-calc aiuto tabella?\n");
    // The windows' form keeps its own reading of the other lines.
    EXPECT_EQ(esegui({"aiuto", "6", "30"}).errori,
              "'aiuto' is not a valid floating point value.\n");
}

// ---------------------------------------------------------------------------------------
// Every usage fault of every subcommand, in Italian, with its status; and the values that
// used to get a misleading message.

struct CasoMessaggio {
    Argomenti argomenti;
    int stato;
    std::string messaggio; // how the message after "vantrelo-calc NOME: " starts
    std::string tipo = {}; // the JSON error's "tipo", when not "uso" or "valore" by the status
};

class MessaggiChiari : public ::testing::TestWithParam<CasoMessaggio> {};

// Compares only the beginning of each message, so a row may stop where the rest is not its
// concern. The same beginning must appear on stderr after the name and in the JSON object, which
// carries it without that prefix.
TEST_P(MessaggiChiari, InItalianoConIlSuoStato) {
    const auto& caso = GetParam();
    const std::string& nome = caso.argomenti.front();
    const EsitoProgramma esito = esegui(caso.argomenti);
    EXPECT_EQ(esito.stato, caso.stato);
    const std::string inizio = "vantrelo-calc " + nome + ": ";
    EXPECT_EQ(esito.errori.rfind(inizio + caso.messaggio, 0), 0U) << esito.errori;

    Argomenti conJson{nome, "--json"};
    // The name at begin() is already in the list, so the copy starts one later; the row's
    // remaining words keep their order.
    conJson.insert(conJson.end(), caso.argomenti.begin() + 1, caso.argomenti.end());
    const auto documento = json(conJson, caso.stato);
    const std::string tipo = !caso.tipo.empty() ? caso.tipo : caso.stato == 2 ? "uso" : "valore";
    EXPECT_EQ(documento["errore"]["tipo"], tipo);
    EXPECT_EQ(documento["errore"]["messaggio"].get<std::string>().rfind(caso.messaggio, 0), 0U)
        << documento.dump();
}

// The options that each subcommand lists first, in this order. The rows append the ones of their
// own subcommand, and carico has none to add.
const std::string opzioniComuni = "--json, --dato, --help, -h";

// The suite's body runs on two tables, this one with faults of form, which all give status 2.
// Option lists are written out in full, so adding an option to a subcommand changes the expected
// text here. The rows with --media show that M replaces two values: capacita then needs RISCHIO
// alone, and further numbers are refused by name.
INSTANTIATE_TEST_SUITE_P(
    UsoDiOgniSottocomando, MessaggiChiari,
    ::testing::Values(
        // unknown option, missing value, extra value, bad choice: for each subcommand
        CasoMessaggio{{"probabilita", "--csv", "6", "30", "<", "2"},
                      2,
                      "opzione sconosciuta: --csv (le opzioni ammesse qui sono " + opzioniComuni +
                          ", --media)"},
        CasoMessaggio{{"probabilita", "6", "30", "<", "2", "--media"},
                      2,
                      "manca il valore di --media (M, gli arrivi attesi nell'intervallo): va "
                      "scritto subito dopo l'opzione"},
        CasoMessaggio{{"probabilita", "6", "30", "<", "2", "3"},
                      2,
                      "questa forma vuole un solo K; i valori dati sono 5"},
        CasoMessaggio{{"probabilita", "6", "30", "meno", "2"}, 2, "FORMA non valida: 'meno'"},
        CasoMessaggio{{"tabella", "--terminale", "6", "30"},
                      2,
                      "opzione sconosciuta: --terminale (le opzioni ammesse qui sono " +
                          opzioniComuni + ", --media, --da, --a, --csv, --virgola)"},
        CasoMessaggio{{"tabella", "6", "30", "--da"},
                      2,
                      "manca il valore di --da (A, il primo k): va scritto subito dopo l'opzione"},
        CasoMessaggio{{"tabella", "6", "30", "7"},
                      2,
                      "servono 2 valori, ARRIVI INTERVALLO; ne sono stati dati 3"},
        CasoMessaggio{{"tabella", "--dato", "ore", "6", "30"},
                      2,
                      "valore non valido per --dato: 'ore' (serve \"minuti\" o \"lambda\")"},
        CasoMessaggio{{"capacita", "--a", "3", "6", "30", "0.01"},
                      2,
                      "opzione sconosciuta: --a (le opzioni ammesse qui sono " + opzioniComuni +
                          ", --media)"},
        CasoMessaggio{{"capacita", "6", "30", "0.01", "--dato"},
                      2,
                      "manca il valore di --dato (minuti o lambda): va scritto subito dopo "
                      "l'opzione"},
        CasoMessaggio{{"capacita", "6", "30", "0.01", "0.02"},
                      2,
                      "servono 3 valori, ARRIVI INTERVALLO RISCHIO; ne sono stati dati 4"},
        CasoMessaggio{{"capacita", "--dato=Minuti", "6", "30", "0.01"},
                      2,
                      "valore non valido per --dato: 'Minuti'"},
        CasoMessaggio{{"carico", "--media", "3", "30", "8", "0.01"},
                      2,
                      "opzione sconosciuta: --media (le opzioni ammesse qui sono " + opzioniComuni +
                          ")"},
        CasoMessaggio{{"carico", "30", "8", "0.01", "--dato"}, 2, "manca il valore di --dato"},
        CasoMessaggio{{"carico", "30", "8", "0.01", "5"},
                      2,
                      "servono 3 valori, INTERVALLO K RISCHIO; ne sono stati dati 4"},
        CasoMessaggio{{"carico", "--dato", "ore", "30", "8", "0.01"},
                      2,
                      "valore non valido per --dato: 'ore'"},
        CasoMessaggio{{"grafico", "--csv", "6", "30", "--terminale"},
                      2,
                      "opzione sconosciuta: --csv (le opzioni ammesse qui sono " + opzioniComuni +
                          ", --media, -o, --terminale)"},
        CasoMessaggio{{"grafico", "6", "30", "--terminale", "-o"},
                      2,
                      "manca il valore di -o (FILE.svg, o - per stdout)"},
        CasoMessaggio{{"grafico", "6", "30", "<", "2", "3", "--terminale"},
                      2,
                      "questa forma vuole un solo K"},
        CasoMessaggio{
            {"grafico", "6", "30", "fra", "2", "3", "--terminale"}, 2, "FORMA non valida: 'fra'"},
        CasoMessaggio{{"grafico", "6", "30", "--terminale=si"},
                      2,
                      "--terminale non accetta un valore: si scrive --terminale da solo"},
        // --media in place of ARRIVI INTERVALLO, not beside them
        CasoMessaggio{{"capacita", "--media", "3", "--dato", "minuti", "0.01"},
                      2,
                      "--media e --dato non vanno insieme"},
        CasoMessaggio{{"probabilita", "--media", "3", "6", "30", "<", "2"},
                      2,
                      "con --media M non si danno ARRIVI e INTERVALLO ('6' '30')"},
        CasoMessaggio{{"tabella", "--media", "3", "6", "30"},
                      2,
                      "con --media M non si danno ARRIVI e INTERVALLO"},
        CasoMessaggio{{"capacita", "--media", "3"},
                      2,
                      "con --media M serve 1 valore, RISCHIO; ne sono stati dati 0"},
        CasoMessaggio{{"grafico", "--media", "3", "<", "--terminale"},
                      2,
                      "con --media M, se si vuole un evento, servono FORMA K"}));

// Values that can be typed but not used, all with status 1. The last rows leave the range of a
// double during the calculation: 60 / 1e-308 is 6e309, above the maximum of about 1.8e308; 1e-300
// arrivals over 1e-300 minutes give an m near 1.7e-602; and 1e-308 / 60 is about 1.7e-310, below
// the smallest normal double. Each message names the quantity that failed, not just the value
// typed.
INSTANTIATE_TEST_SUITE_P(
    MessaggiCheNonIngannano, MessaggiChiari,
    ::testing::Values(
        // What cannot be 0 says so for a negative value too.
        CasoMessaggio{{"carico", "-1", "8", "0.01"},
                      1,
                      "INTERVALLO: '-1' non e' ammesso: serve un valore maggiore di zero"},
        CasoMessaggio{{"carico", "0", "8", "0.01"}, 1, "INTERVALLO: in un intervallo di 0 minuti"},
        CasoMessaggio{{"probabilita", "--dato", "minuti", "-10", "30", "<", "2"},
                      1,
                      "ARRIVI: '-10' non e' ammesso: serve un valore maggiore di zero"},
        // Not a matter of the decimal point.
        CasoMessaggio{{"probabilita", "inf", "30", "<", "2"},
                      1,
                      "ARRIVI: 'inf' non e' ammesso: serve un numero finito, scritto in cifre"},
        // "-inf" is a bad number, not an unknown option.
        CasoMessaggio{{"probabilita", "6", "30", "minori", "-inf"},
                      1,
                      "K: '-inf' non e' ammesso: serve un numero finito, scritto in cifre"},
        CasoMessaggio{{"capacita", "-Infinity", "30", "0.01"},
                      1,
                      "ARRIVI: '-Infinity' non e' ammesso: serve un numero finito"},
        CasoMessaggio{{"tabella", "6", "-nan"}, 1, "INTERVALLO: '-nan' non e' ammesso"},
        CasoMessaggio{{"capacita", "6", "NaN", "0.01"},
                      1,
                      "INTERVALLO: 'NaN' non e' ammesso: serve un numero finito"},
        CasoMessaggio{{"tabella", "6", "+Infinity"}, 1, "INTERVALLO: '+Infinity' non e' ammesso"},
        CasoMessaggio{{"probabilita", "\u22123", "30", "<", "2"},
                      1,
                      "ARRIVI: '\u22123' ha un segno meno tipografico"},
        CasoMessaggio{{"probabilita", "6", "30", "<", "\u20132"},
                      1,
                      "K: '\u20132' ha un segno meno tipografico"},
        CasoMessaggio{{"probabilita", "6,5", "30", "<", "2"},
                      1,
                      "ARRIVI: '6,5' non e' un numero (si scrive con il punto"},
        // An empty value is a missing one, status 1 wherever it is.
        CasoMessaggio{{"probabilita", "", "30", "<", "2"}, 1, "ARRIVI: manca il valore (e' vuoto)"},
        CasoMessaggio{{"probabilita", "6", "30", "", "2"}, 1, "FORMA: manca il valore (e' vuoto)"},
        CasoMessaggio{{"capacita", "6", "30", ""}, 1, "RISCHIO: manca il valore (e' vuoto)"},
        CasoMessaggio{{"carico", "30", "", "0.01"}, 1, "K: manca il valore (e' vuoto)"},
        CasoMessaggio{{"tabella", "6", "30", "--da", ""}, 1, "--da: manca il valore (e' vuoto)"},
        // Its example is of the kind the value takes: a whole number, a probability.
        CasoMessaggio{{"probabilita", "6", "30", "<", ""},
                      1,
                      "K: manca il valore (e' vuoto); serve un numero intero da 0 a "},
        CasoMessaggio{{"tabella", "6", "30", "--a", ""},
                      1,
                      "--a: manca il valore (e' vuoto); serve un numero intero da 0 a "},
        CasoMessaggio{{"carico", "30", "8", ""},
                      1,
                      "RISCHIO: manca il valore (e' vuoto); serve una probabilita' fra 0 e 1 "
                      "esclusi, per esempio 0.01 o 1%"},
        CasoMessaggio{
            {"tabella", "--media", "", "--a", "3"}, 1, "--media: manca il valore (e' vuoto)"},
        CasoMessaggio{{"tabella", "--dato=", "6", "30"}, 1, "--dato: manca il valore (e' vuoto)"},
        CasoMessaggio{{"grafico", "6", "30", "-o", ""}, 1, "-o: manca il nome del file", "file"},
        // A file that cannot be written says why.
        CasoMessaggio{{"grafico", "6", "30", "-o", "/"},
                      1,
                      "impossibile scrivere il file '/': e' una cartella",
                      "file"},
        CasoMessaggio{{"grafico", "6", "30", "-o", "/nonesiste/g.svg"},
                      1,
                      "impossibile scrivere il file '/nonesiste/g.svg': la cartella '/nonesiste' "
                      "non esiste",
                      "file"},
        // A percentage is a RISCHIO too, and out of range it says so.
        CasoMessaggio{{"capacita", "6", "30", "100%"}, 1, "RISCHIO: '100%' non e' ammesso"},
        CasoMessaggio{{"carico", "30", "8", "1,5%"}, 1, "RISCHIO: '1,5%' non e' una percentuale"},
        // A quantity computed from the values that a double cannot hold with its digits.
        CasoMessaggio{{"probabilita", "1e-308", "1e-308", ">", "0"},
                      1,
                      "60 / lambda, i minuti fra due arrivi, supera il massimo di un double "
                      "(1.7976931348623157e+308) con lambda = 1e-308 arrivi all'ora"},
        CasoMessaggio{{"probabilita", "1e-300", "1e-300", ">", "0"},
                      1,
                      "m = lambda * t, gli arrivi attesi nell'intervallo, e' sotto il minimo "
                      "normale di un double (2.2250738585072014e-308)"},
        CasoMessaggio{{"tabella", "1e300", "1e-308"},
                      1,
                      "t = x / 60, l'intervallo in ore, e' sotto il minimo normale di un double"},
        CasoMessaggio{{"capacita", "--dato", "minuti", "1e-320", "30", "0.01"},
                      1,
                      "lambda = 60 / ARRIVI, gli arrivi all'ora, supera il massimo di un double"},
        CasoMessaggio{{"probabilita", "--media", "2e9", "<", "2"},
                      1,
                      "--media: m = 2000000000 arrivi attesi nell'intervallo: il massimo"}));

// The help of carico says what --dato does there: it takes no ARRIVI.
TEST(Sottocomandi, LAiutoDiCaricoNonParlaDiArrivi) {
    const EsitoProgramma esito = esegui({"carico", "--help"});
    EXPECT_EQ(esito.uscita.find("leggere ARRIVI"), std::string::npos) << esito.uscita;
    // In carico the rate is the result and not an input, so --dato chooses how the load found is
    // expressed.
    EXPECT_NE(esito.uscita.find("--dato minuti|lambda  come dire il carico trovato"),
              std::string::npos);
}

// ---------------------------------------------------------------------------------------
// --media, RISCHIO in percent, one JSON shape.

struct CasoMedia {
    // The two lists are complete commands, each with its own --json, because the rows also vary
    // where the options stand.
    Argomenti conArrivi;
    Argomenti conMedia;
    std::vector<std::string> chiavi; // the answer's own fields, equal in both
};

class MediaAlPostoDiArrivi : public ::testing::TestWithParam<CasoMedia> {};

// --media 3 is 6 arrivals an hour over 30 minutes: the same answer, with m alone known.
TEST_P(MediaAlPostoDiArrivi, StessaRisposta) {
    const auto& caso = GetParam();
    const auto conArrivi = json(caso.conArrivi);
    const auto conMedia = json(caso.conMedia);
    for (const auto& chiave : caso.chiavi) {
        // Reading a key that is not there from a const JSON object is undefined, so the test stops
        // first.
        ASSERT_TRUE(conArrivi.contains(chiave)) << chiave;
        EXPECT_EQ(conMedia[chiave], conArrivi[chiave]) << chiave;
    }
    const auto& grandezze = conMedia["grandezze"];
    EXPECT_EQ(grandezze["m"], 3.0);
    // From m alone neither the rate nor the interval can be recovered: 3 may be 6 an hour for 30
    // minutes or 3 an hour for 60. The keys must still be present, with null, so that the object
    // keeps one shape.
    for (const char* ignota : {"minuti_tra_arrivi", "lambda", "minuti", "ore"}) {
        ASSERT_TRUE(grandezze.contains(ignota)) << ignota;
        EXPECT_TRUE(grandezze[ignota].is_null()) << ignota;
    }
    EXPECT_EQ(conMedia["grandezze"]["m"], conArrivi["grandezze"]["m"]);
}

// 6 * 30 / 60 = 3, so both columns ask the same question. The option is written as "--media 3" and
// "--media=3", and also after the values, since its place must not matter.
INSTANTIATE_TEST_SUITE_P(
    Sottocomandi, MediaAlPostoDiArrivi,
    ::testing::Values(
        CasoMedia{{"probabilita", "--json", "6", "30", "tra", "1", "4"},
                  {"probabilita", "--json", "--media", "3", "tra", "1", "4"},
                  {"evento", "probabilita", "sotto_minimo_normale"}},
        CasoMedia{{"tabella", "--json", "6", "30"}, {"tabella", "--media=3", "--json"}, {"righe"}},
        CasoMedia{{"capacita", "--json", "6", "30", "0.01"},
                  {"capacita", "--json", "0.01", "--media", "3"},
                  {"rischio", "k", "coda"}},
        CasoMedia{{"grafico", "--json", "--terminale", "6", "30", ">=", "2"},
                  {"grafico", "--json", "--terminale", "--media", "3", ">=", "2"},
                  {"evento", "probabilita", "barre"}}));

TEST(Sottocomandi, MediaInChiaroDaSoloM) {
    // Without a rate or an interval the lines for arrivi, lambda, x and t drop out, and m becomes
    // the first line.
    const auto righe = RigheDi(esegui({"capacita", "--media", "3", "0.01"}).uscita);
    ASSERT_GT(righe.size(), 2U);
    EXPECT_EQ(righe[0], "m\t= 3");
    EXPECT_EQ(righe[1], "RISCHIO\t= 0.01");
    EXPECT_EQ(righe.back(), "Capacita': 8");
}

// "1%" is 0.01 and "0.07%" the double nearest 0.0007, as if written so.
TEST(Sottocomandi, RischioInPercento) {
    for (const auto& [percento, decimale] :
         std::vector<std::pair<std::string, std::string>>{{"1%", "0.01"}, {"0.07%", "0.0007"}}) {
        for (const std::string nome : {"capacita", "carico"}) {
            // RISCHIO comes last in both subcommands, but the two values before it differ: ARRIVI
            // and INTERVALLO for capacita, INTERVALLO and K for carico.
            const Argomenti valori =
                nome == "capacita" ? Argomenti{"120", "5"} : Argomenti{"5", "8"};
            Argomenti conPercento{nome, "--json"};
            conPercento.insert(conPercento.end(), valori.begin(), valori.end());
            // Copied before the risk is added, so the two commands differ in their last word
            // alone.
            Argomenti conDecimale = conPercento;
            conPercento.push_back(percento);
            conDecimale.push_back(decimale);
            const auto a = json(conPercento);
            const auto b = json(conDecimale);
            // Exact equality, which a risk obtained by dividing 0.07 by 100 would fail.
            EXPECT_EQ(a["rischio"].get<double>(), std::stod(decimale)) << nome << percento;
            // The whole answers are compared, steps included, so the percent form may leave no
            // trace in any of them.
            EXPECT_EQ(a.dump(), b.dump()) << nome << percento;
        }
    }
}

// Every subcommand's object starts the same way; carico's answers stand at the top and in
// "grandezze" alike.
TEST(Sottocomandi, UnaSolaFormaJson) {
    for (const Argomenti& argomenti : {Argomenti{"probabilita", "--json", "6", "30", "<", "2"},
                                       Argomenti{"capacita", "--json", "6", "30", "0.01"},
                                       Argomenti{"carico", "--json", "30", "8", "0.01"}}) {
        // Parsed keeping the keys' order, which the shape is about.
        const auto documento = nlohmann::ordered_json::parse(esegui(argomenti).uscita);
        std::vector<std::string> chiavi;
        for (const auto& [chiave, valore] : documento.items()) {
            chiavi.push_back(chiave);
        }
        // The range up to begin() + 4 below is valid only with at least four keys.
        ASSERT_GE(chiavi.size(), 4U);
        EXPECT_EQ(std::vector<std::string>(chiavi.begin(), chiavi.begin() + 4),
                  (std::vector<std::string>{"esito", "sottocomando", "grandezze", "passaggi"}))
            << argomenti.front();
        EXPECT_TRUE(documento["grandezze"].is_object());
        EXPECT_TRUE(documento["passaggi"].is_array());
        EXPECT_TRUE(documento["sotto_minimo_normale"].is_boolean()) << argomenti.front();
    }
    const auto carico = json({"carico", "--json", "30", "8", "0.01"});
    const auto& grandezze = carico["grandezze"];
    for (const char* chiave : {"m", "lambda", "minuti_tra_arrivi", "minuti", "ore"}) {
        EXPECT_EQ(grandezze[chiave], carico[chiave]) << chiave;
    }
    // m, lambda and ore must agree with each other, not just with their copies. The product is
    // allowed a few units in the last place, since m need not have been computed in this very way.
    EXPECT_DOUBLE_EQ(grandezze["m"].get<double>(),
                     grandezze["lambda"].get<double>() * grandezze["ore"].get<double>());
}

// A tail below the smallest normal double is flagged where it stands; an exact 0 is not.
TEST(Sottocomandi, CodaDiCapacitaSottoIlMinimoNormale) {
    // The risk is DBL_MIN itself, the smallest one still accepted; the tail of the k found lies
    // below it and so has lost digits, which the flag reports.
    const auto sotto = json({"capacita", "--json", "6", "30", "2.2250738585072014e-308"});
    EXPECT_LT(sotto["coda"].get<double>(), DBL_MIN);
    EXPECT_TRUE(sotto["sotto_minimo_normale"].get<bool>());
    EXPECT_FALSE(
        json({"capacita", "--json", "6", "30", "0.01"})["sotto_minimo_normale"].get<bool>());
    // With no arrivals m is 0 and N is always 0, so k = 0 is enough and P(N > 0) is a true 0. The
    // value looks like an underflow, and only the flag and the text tell them apart.
    const auto nulla = json({"capacita", "--json", "0", "30", "0.01"});
    EXPECT_EQ(nulla["k"], 0);
    EXPECT_EQ(nulla["coda"], 0.0);
    EXPECT_FALSE(nulla["sotto_minimo_normale"].get<bool>());
    const auto passaggi = nulla["passaggi"].get<std::vector<std::string>>();
    EXPECT_NE(std::find(passaggi.begin(), passaggi.end(), "P(N > 0)\t= 0 <= RISCHIO"),
              passaggi.end());
    // The search's own line says the same, not "< 2.2250738585072014e-308".
    EXPECT_NE(std::find(passaggi.begin(), passaggi.end(), "k = 0\tP(N > k) = 0 <= RISCHIO"),
              passaggi.end());
}

// No arrivals expected: every term is an exact 0, and a zero interval has no sign.
TEST(Sottocomandi, ZeriEsattiESenzaSegno) {
    // With m = 0 the time between arrivals, 60 / 0, has no value, so the line must say in words
    // that there are none.
    const auto righe = RigheDi(esegui({"probabilita", "0", "30", ">=", "1"}).uscita);
    // at() throws when there are too few lines, so a short output fails the test instead of
    // reading past the end.
    EXPECT_EQ(righe.at(0), "arrivi\t= nessun arrivo");
    EXPECT_EQ(righe.at(1), "lambda\t= 0 arrivi all'ora");
    // One minute between arrivals is 60 an hour, and the singular "minuto" is expected.
    const auto uno =
        RigheDi(esegui({"probabilita", "--dato", "minuti", "1", "1", "=", "0"}).uscita);
    EXPECT_EQ(uno.at(0), "arrivi\t= 1 minuto fra due arrivi");
    EXPECT_EQ(uno.at(1), "lambda\t= 60 arrivi all'ora");
    EXPECT_NE(std::find(righe.begin(), righe.end(), "P(N = 1)\t= 0"), righe.end());
    EXPECT_NE(std::find(righe.begin(), righe.end(), "P(N = 5)\t= 0"), righe.end());

    // "-0" has to be taken as a number although it starts like an option, and the sign of the zero
    // must be gone from everything printed.
    const EsitoProgramma testo = esegui({"probabilita", "6", "-0", "=", "0"});
    EXPECT_EQ(testo.stato, 0);
    EXPECT_NE(testo.uscita.find("x\t= 0\n"), std::string::npos) << testo.uscita;
    // The search covers the whole output. It works because m is 0 here: the probabilities are 0 or
    // 1, and no small number brings a negative exponent that could contain "-0".
    EXPECT_EQ(testo.uscita.find("-0"), std::string::npos) << testo.uscita;
    // The signed zero is tried in each place that leads to m: the interval, the arrivals and
    // --media.
    for (const Argomenti& argomenti : {Argomenti{"probabilita", "--json", "6", "-0", "=", "0"},
                                       Argomenti{"probabilita", "--json", "-0", "30", "=", "0"},
                                       Argomenti{"capacita", "--json", "--media", "-0", "0.5"}}) {
        const EsitoProgramma esito = esegui(argomenti);
        EXPECT_EQ(esito.stato, 0) << esito.errori;
        EXPECT_EQ(esito.uscita.find("-0"), std::string::npos) << esito.uscita;
    }
}

} // namespace
} // namespace vantrelo::test
