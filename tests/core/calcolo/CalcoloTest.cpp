/*
 * Runs Calcola and Fattoriale over tables of cases. For Calcola, a request of three texts and two
 * switches goes in, and the test compares the returned result, or the error thrown, with the step
 * lines left in a RighePassaggi object. The tables cover the stages in the order the calculation
 * takes them: a missing text gives a flag, an unreadable or negative text or a zero rate throws
 * before the lines are touched, and after that the lines are cleared once and the terms are
 * appended until the last one or an overflow. No step-line object is shared between cases, so a
 * case cannot disturb the next one.
 */
#include "calcolo/Calcolo.h"

#include "calcolo/ImpostazioniFormato.h"
#include "calcolo/RighePassaggi.h"
#include "comune/Errori.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace vantrelo {
namespace {

using Tipo = TipoErroreAritmetico;
using Righe = std::vector<std::string>;

// Marker logged for a clearing. It has to differ from the step lines, because the log holds
// markers and lines side by side and the checks count the entries equal to it.
const std::string svuotamento = "<svuota>";

// Keeps the lines like a memo and records every operation, so that a test sees whether and
// when the lines were cleared.
class RighePassaggiRegistrate final : public RighePassaggi {
public:
    // The initial lines are not logged as operations, so an empty log means that the calculation
    // left the object alone.
    explicit RighePassaggiRegistrate(Righe iniziali) : righe_(std::move(iniziali)) {}

    // Empties the lines but not the log, which gains a marker instead. That is how a clearing
    // stays visible after new lines have been appended.
    void svuota() override {
        righe_.clear();
        operazioni_.push_back(svuotamento);
    }
    void aggiungi(const std::string& riga) override {
        righe_.push_back(riga);
        operazioni_.push_back(riga);
    }

    const Righe& righe() const { return righe_; }
    const Righe& operazioni() const { return operazioni_; }

private:
    Righe righe_;
    // The history, which the final lines cannot replace: clearing twice before the first append
    // leaves the same lines as clearing once, and only this list tells the two apart.
    Righe operazioni_;
};

// Lines left over from an earlier run. They must not be empty: a calculation that forgot to clear
// would show them before its own lines, and a rejected request must leave exactly these two.
const Righe righePrecedenti = {"arrivi\t= 1.000", "riga di un calcolo precedente"};

// Starts from default settings and changes the separator alone, so the process-wide record plays
// no part in the cases that pass this value.
ImpostazioniFormato conSeparatore(char32_t separatore) {
    ImpostazioniFormato impostazioni;
    impostazioni.separatoreDecimale = separatore;
    return impostazioni;
}

// The two switches decide how the first and last text are taken. With dato 1 the arrivals text is
// the rate per hour, with 0 it is the minutes between two arrivals. With scelta 1 the question is
// "fewer than numero", with 0 it is "more than numero".
RichiestaCalcolo richiesta(std::string arrivi, std::string probabilita, std::string numero,
                           std::int32_t dato, std::int32_t scelta) {
    return RichiestaCalcolo{std::move(arrivi), std::move(probabilita), std::move(numero), dato,
                            scelta};
}

// The four quantity lines and the empty line after them.
Righe grandezze(const std::string& a, const std::string& lambda, const std::string& x,
                const std::string& t) {
    // The first line is the minutes between arrivals and the second the rate per hour, whichever
    // of them was typed, so a request with "6" and dato 1 and one with "10" and dato 0 share the
    // same four lines.
    return {"arrivi\t= " + a, "lambda\t= " + lambda, "x\t= " + x, "t\t= " + t, ""};
}

// The position in the list gives k, so the values have to start at P(k = 0) without gaps: three
// values give the lines for k = 0, 1 and 2.
Righe termini(const Righe& valori) {
    Righe righe;
    for (std::size_t i = 0; i < valori.size(); ++i) {
        righe.push_back("P(k = " + std::to_string(i) + ")\t= " + valori[i]);
    }
    return righe;
}

// The percentage here is written differently from the returned result: the worked example has
// 19.9148 in the line and 19.915 in the result, and zero is "0" here but ".000" there.
Righe chiusura(const std::string& percentuale) {
    return {"", "Probabilita' = " + percentuale + " %"};
}

// Joins the parts in the given order and adds nothing between them. The empty lines come from
// grandezze and chiusura, so a list without terms has two empty lines in a row.
Righe unisci(std::initializer_list<Righe> parti) {
    Righe tutte;
    for (const auto& parte : parti) {
        tutte.insert(tutte.end(), parte.begin(), parte.end());
    }
    return tutte;
}

// The worked example: lambda 6 per hour over 30 minutes, fewer than 2 arrivals.
const Righe esempioSvolto = {"arrivi\t= 10.000",
                             "lambda\t= 6.000",
                             "x\t= 30.000",
                             "t\t= .500",
                             "",
                             "P(k = 0)\t= .050",
                             "P(k = 1)\t= .149",
                             "",
                             "Probabilita' = 19.9148 %"};

// The same lines, with another separator where the full stop stands.
Righe conSeparatoreAlPostoDelPunto(Righe righe, const std::string& separatore) {
    for (auto& riga : righe) {
        // Replaces the first full stop of a line and no more, which is enough because the lines
        // passed in hold at most one. The new separator may be longer than one byte, so the line
        // can grow.
        if (const auto punto = riga.find('.'); punto != std::string::npos) {
            riga.replace(punto, 1, separatore);
        }
    }
    return righe;
}

// Expected head for a rate of 6 over 30 minutes: 60 / 6 = 10 minutes between arrivals and 30 / 60
// = .5 hours, hence a mean of 6 * .5 = 3.
const Righe mediaTre = grandezze("10.000", "6.000", "30.000", ".500");
// Expected head for a rate of 60 over 800 minutes: 60 / 60 = 1 and 800 / 60 = 13.333, hence a mean
// of 800.
const Righe mediaOttocento = grandezze("1.000", "60.000", "800.000", "13.333");

// After the readings the lines are cleared once, before anything is appended.
void verificaSvuotateUnaVoltaPerPrime(const RighePassaggiRegistrate& passaggi) {
    // Stops this helper before front() is called on an empty list, which would be undefined. The
    // assertion returns from the helper alone, so the calling test carries on with its own checks.
    ASSERT_FALSE(passaggi.operazioni().empty());
    EXPECT_EQ(passaggi.operazioni().front(), svuotamento);
    EXPECT_EQ(std::count(passaggi.operazioni().begin(), passaggi.operazioni().end(), svuotamento),
              1);
}

// ---------------------------------------------------------------- calculations that complete

struct CasoCompleto {
    const char* descrizione;
    RichiestaCalcolo richiesta;
    char32_t separatore;
    Righe righe;
    std::string risultato;
};

// GoogleTest uses this operator to print the parameter of a failing case; without it the report
// would show raw bytes instead of the description.
std::ostream& operator<<(std::ostream& os, const CasoCompleto& c) {
    return os << c.descrizione;
}

class CalcoloCompleto : public ::testing::TestWithParam<CasoCompleto> {};

// The recorder starts with the earlier lines, so comparing the whole list proves both that they
// are gone and that every new line is there in order. The last check adds when the clearing
// happened.
TEST_P(CalcoloCompleto, ScriveTutteLeRigheERestituisceIlRisultato) {
    const auto& caso = GetParam();
    RighePassaggiRegistrate passaggi(righePrecedenti);
    const EsitoCalcolo esito = Calcola(caso.richiesta, passaggi, conSeparatore(caso.separatore));
    EXPECT_FALSE(esito.mancanti);
    EXPECT_EQ(esito.risultato, caso.risultato);
    EXPECT_EQ(passaggi.righe(), caso.righe);
    verificaSvuotateUnaVoltaPerPrime(passaggi);
}

// With a mean of 3, P(0) = e^-3 = .050 and P(1) = 3 * .050 = .149, which add up to 19.9148 %.
// Asking for more than 2 also needs P(2) = .224, and the result is 100 less the sum, 57.681. The
// -1 and 7 case shows that switch values other than 0 act like 1. Blanks are allowed around the
// two reals but only in front of the whole number, so "   2" has none behind it.
INSTANTIATE_TEST_SUITE_P(
    EsempioSvolto, CalcoloCompleto,
    ::testing::Values(
        CasoCompleto{"lambda 6", richiesta("6", "30", "2", 1, 1), U'.', esempioSvolto, "19.915"},
        CasoCompleto{"un arrivo ogni 10 minuti", richiesta("10", "30", "2", 0, 1), U'.',
                     esempioSvolto, "19.915"},
        CasoCompleto{"dato e scelta diversi da 0 e 1", richiesta("6", "30", "2", -1, 7), U'.',
                     esempioSvolto, "19.915"},
        CasoCompleto{"spazi iniziali e finali dove ammessi",
                     richiesta(" 6 ", "  30.0000", "   2", 1, 1), U'.', esempioSvolto, "19.915"},
        CasoCompleto{"numero esadecimale", richiesta("6", "30", "$2", 1, 1), U'.', esempioSvolto,
                     "19.915"},
        CasoCompleto{"maggiori di 2", richiesta("6", "30", "2", 1, 0), U'.',
                     unisci({mediaTre, termini({".050", ".149", ".224"}), chiusura("57.681")}),
                     "57.681"}));

// No term qualifies here, so the closing lines follow the head directly: fewer than 0 gives 0 %
// and more than -1 gives 100 %. The smallest 32-bit number is a case of its own because one less
// than it does not fit in 32 bits.
INSTANTIATE_TEST_SUITE_P(
    NessunTermine, CalcoloCompleto,
    ::testing::Values(CasoCompleto{"minori di 0", richiesta("6", "30", "0", 1, 1), U'.',
                                   unisci({mediaTre, chiusura("0")}), ".000"},
                      CasoCompleto{"maggiori di -1", richiesta("6", "30", "-1", 1, 0), U'.',
                                   unisci({mediaTre, chiusura("100")}), "100.000"},
                      CasoCompleto{"minori del minimo intero",
                                   richiesta("6", "30", "-2147483648", 1, 1), U'.',
                                   unisci({mediaTre, chiusura("0")}), ".000"}));

// An interval of zero minutes is a valid request, unlike a rate of zero. The rate lines stay as
// they are and the last two show .000.
const Righe intervalloZero = grandezze("10.000", "6.000", ".000", ".000");

// With a mean of 0, P(0) is 1 and the other terms are 0. More than 3 therefore gives 1 - 1 = 0,
// and fewer than 2 gives 100 %. The text -0.00001 is below a ten-thousandth, is read as a count of
// 0 and so does not fall under the rule against negative values.
INSTANTIATE_TEST_SUITE_P(
    IntervalloZero, CalcoloCompleto,
    ::testing::Values(
        CasoCompleto{
            "maggiori di 3", richiesta("6", "0", "3", 1, 0), U'.',
            unisci({intervalloZero, termini({"1.000", ".000", ".000", ".000"}), chiusura("0")}),
            ".000"},
        CasoCompleto{"minori di 2", richiesta("6", "0", "2", 1, 1), U'.',
                     unisci({intervalloZero, termini({"1.000", ".000"}), chiusura("100")}),
                     "100.000"},
        CasoCompleto{"-0 non e' negativo", richiesta("6", "-0", "2", 1, 1), U'.',
                     unisci({intervalloZero, termini({"1.000", ".000"}), chiusura("100")}),
                     "100.000"},
        CasoCompleto{"-0.00001 si legge 0", richiesta("6", "-0.00001", "2", 1, 1), U'.',
                     unisci({intervalloZero, termini({"1.000", ".000"}), chiusura("100")}),
                     "100.000"}));

// e^-800 is 0 in double precision: every term is 0, without a fault.
INSTANTIATE_TEST_SUITE_P(
    MediaOttocento, CalcoloCompleto,
    ::testing::Values(
        CasoCompleto{"minori di 10", richiesta("60", "800", "10", 1, 1), U'.',
                     unisci({mediaOttocento, termini(Righe(10, ".000")), chiusura("0")}), ".000"},
        CasoCompleto{"maggiori di 10", richiesta("60", "800", "10", 1, 0), U'.',
                     unisci({mediaOttocento, termini(Righe(11, ".000")), chiusura("100")}),
                     "100.000"}));

// The separator of the settings governs both directions: the interval "30,0" is read with it and
// every number in the lines and in the result is written with it. The raised dot takes two bytes
// in UTF-8, so this also covers a separator that is not a single char.
INSTANTIATE_TEST_SUITE_P(
    Separatore, CalcoloCompleto,
    ::testing::Values(
        CasoCompleto{"virgola", richiesta("6", "30,0", "2", 1, 1), U',',
                     Righe{"arrivi\t= 10,000", "lambda\t= 6,000", "x\t= 30,000", "t\t= ,500", "",
                           "P(k = 0)\t= ,050", "P(k = 1)\t= ,149", "", "Probabilita' = 19,9148 %"},
                     "19,915"},
        CasoCompleto{"punto in alto", richiesta("6", "30\u00B70", "2", 1, 1), U'\u00B7',
                     conSeparatoreAlPostoDelPunto(esempioSvolto, "\u00B7"), "19\u00B7915"}));

// The interval is count / 10 000 and then / 60: with a multiplication by 0.0001 or by 1/60
// these lines would show .005 and .003.
INSTANTIATE_TEST_SUITE_P(
    OperazioniEsatte, CalcoloCompleto,
    ::testing::Values(
        CasoCompleto{"x diviso per 10000", richiesta("6", "0.0045", "0", 1, 1), U'.',
                     unisci({grandezze("10.000", "6.000", ".004", ".000"), chiusura("0")}), ".000"},
        CasoCompleto{"t diviso per 60", richiesta("6", "0.21", "0", 1, 1), U'.',
                     unisci({grandezze("10.000", "6.000", ".210", ".004"), chiusura("0")}),
                     ".000"}));

// Leaves out the settings argument, so the separator comes from the process-wide record. The
// assertion in front makes sure that this record holds the full stop on which the expected texts
// rely.
TEST(CalcoloCompleto, SenzaImpostazioniUsaIlRecordDelProcesso) {
    ASSERT_EQ(ImpostazioniCorrenti().separatoreDecimale, U'.');
    RighePassaggiInMemoria passaggi;
    const EsitoCalcolo esito = Calcola(richiesta("6", "30", "2", 1, 1), passaggi);
    EXPECT_EQ(esito.risultato, "19.915");
    EXPECT_EQ(passaggi.righe(), esempioSvolto);
}

// The argument wins over the process-wide record in writing and in reading. While the record still
// says full stop, the result has a comma and the text "30.5" is rejected.
TEST(CalcoloCompleto, LeImpostazioniPassateValgonoAncheSeIlRecordDelProcessoEDiverso) {
    ASSERT_EQ(ImpostazioniCorrenti().separatoreDecimale, U'.');
    RighePassaggiInMemoria passaggi;
    EXPECT_EQ(Calcola(richiesta("6", "30", "2", 1, 1), passaggi, conSeparatore(U',')).risultato,
              "19,915");
    EXPECT_THROW(Calcola(richiesta("6", "30.5", "2", 1, 1), passaggi, conSeparatore(U',')),
                 ErroreConversione);
}

// ---------------------------------------------------------------- long runs and term faults

struct CasoLungo {
    const char* descrizione;
    RichiestaCalcolo richiesta;
    // Counts 5 lines of head, one for each term and 2 closing lines. More than 30 has the terms 0
    // to 30, so 5 + 31 + 2 = 38. After an overflow the closing lines are absent: 5 + 171 = 176
    // when the term 171 fails.
    std::size_t numeroRighe;
    // Pairs of a zero-based index and the line expected there. The term k stands at index 5 + k,
    // so P(k = 170) is at 175.
    std::vector<std::pair<std::size_t, std::string>> righeNote;
    std::optional<std::string> risultato; // none: the overflow fault
};

std::ostream& operator<<(std::ostream& os, const CasoLungo& c) {
    return os << c.descrizione;
}

class CalcoloLungo : public ::testing::TestWithParam<CasoLungo> {};

// Accepts two endings, a completed calculation or an overflow, and the presence of risultato says
// which one is due. The checks after the catch hold for both, since the lines written before an
// overflow stay in place.
TEST_P(CalcoloLungo, SiFermaDoveDeve) {
    const auto& caso = GetParam();
    RighePassaggiRegistrate passaggi(righePrecedenti);
    try {
        const EsitoCalcolo esito = Calcola(caso.richiesta, passaggi, conSeparatore(U'.'));
        // When the wrong ending occurs, the assertion leaves the test here, so the optional is not
        // read while empty and the line checks are skipped.
        ASSERT_TRUE(caso.risultato) << "completed, expected the overflow fault";
        EXPECT_FALSE(esito.mancanti);
        EXPECT_EQ(esito.risultato, *caso.risultato);
    } catch (const ErroreAritmetico& errore) {
        ASSERT_FALSE(caso.risultato) << "unexpected fault: " << errore.what();
        EXPECT_EQ(errore.tipo(), Tipo::overflow);
        EXPECT_STREQ(errore.what(), "Floating point overflow");
    }
    verificaSvuotateUnaVoltaPerPrime(passaggi);
    // Has to be an assertion: the loops below index the lines without a bounds check and rely on
    // this size.
    ASSERT_EQ(passaggi.righe().size(), caso.numeroRighe);
    for (const auto& [indice, riga] : caso.righeNote) {
        EXPECT_EQ(passaggi.righe()[indice], riga) << "line " << indice + 1;
    }
    // Every term line stands between the quantities and the closing lines, in order.
    const std::size_t fineTermini = caso.risultato ? caso.numeroRighe - 2 : caso.numeroRighe;
    // Indices 0 to 4 are the four quantities and the empty line, so the term at index 5 must be k
    // = 0. Checking the label of each line catches a skipped or repeated term that the few known
    // lines would miss.
    for (std::size_t indice = 5; indice < fineTermini; ++indice) {
        EXPECT_TRUE(
            passaggi.righe()[indice].starts_with("P(k = " + std::to_string(indice - 5) + ")\t= "))
            << passaggi.righe()[indice];
    }
}

using RigheNote = std::vector<std::pair<std::size_t, std::string>>;

const RigheNote inizioMediaTre = {
    {0, "arrivi\t= 10.000"}, {3, "t\t= .500"}, {4, ""}, {5, "P(k = 0)\t= .050"}};

// Puts the four known lines of the head in front of the ones for the case. The order has no effect
// on the check, because each pair carries its own index.
RigheNote conInizioMediaTre(RigheNote altre) {
    altre.insert(altre.begin(), inizioMediaTre.begin(), inizioMediaTre.end());
    return altre;
}

// m = 3: the terms run out at 171!, which overflows.
INSTANTIATE_TEST_SUITE_P(
    MediaTre, CalcoloLungo,
    ::testing::Values(
        CasoLungo{"maggiori di 30: zero senza segno", richiesta("6", "30", "30", 1, 0), 38,
                  conInizioMediaTre({{36, ""}, {37, "Probabilita' = 0 %"}}), ".000"},
        CasoLungo{"maggiori di 170 si completa", richiesta("6", "30", "170", 1, 0), 178,
                  conInizioMediaTre({{175, "P(k = 170)\t= .000"}, {177, "Probabilita' = 0 %"}}),
                  ".000"},
        CasoLungo{"minori di 171 si completa", richiesta("6", "30", "171", 1, 1), 178,
                  conInizioMediaTre({{175, "P(k = 170)\t= .000"}, {177, "Probabilita' = 100 %"}}),
                  "100.000"},
        CasoLungo{"maggiori di 200: 171! trabocca", richiesta("6", "30", "200", 1, 0), 176,
                  conInizioMediaTre({{175, "P(k = 170)\t= .000"}}), std::nullopt},
        CasoLungo{"maggiori di 171", richiesta("6", "30", "171", 1, 0), 176,
                  conInizioMediaTre({{175, "P(k = 170)\t= .000"}}), std::nullopt},
        CasoLungo{"minori di 172", richiesta("6", "30", "172", 1, 1), 176,
                  conInizioMediaTre({{175, "P(k = 170)\t= .000"}}), std::nullopt},
        CasoLungo{"maggiori del massimo intero", richiesta("6", "30", "2147483647", 1, 0), 176,
                  conInizioMediaTre({{175, "P(k = 170)\t= .000"}}), std::nullopt},
        CasoLungo{"minori del massimo intero", richiesta("6", "30", "2147483647", 1, 1), 176,
                  conInizioMediaTre({{175, "P(k = 170)\t= .000"}}), std::nullopt}));

// m = 800: 800^i passes the double range from i = 107 on.
INSTANTIATE_TEST_SUITE_P(
    MediaOttocento, CalcoloLungo,
    ::testing::Values(
        CasoLungo{"maggiori di 106 si completa",
                  richiesta("60", "800", "106", 1, 0),
                  114,
                  {{3, "t\t= 13.333"}, {111, "P(k = 106)\t= .000"}, {113, "Probabilita' = 100 %"}},
                  "100.000"},
        CasoLungo{"minori di 107 si completa",
                  richiesta("60", "800", "107", 1, 1),
                  114,
                  {{111, "P(k = 106)\t= .000"}, {113, "Probabilita' = 0 %"}},
                  ".000"},
        CasoLungo{"maggiori di 107: la potenza trabocca",
                  richiesta("60", "800", "107", 1, 0),
                  112,
                  {{3, "t\t= 13.333"}, {111, "P(k = 106)\t= .000"}},
                  std::nullopt},
        CasoLungo{"minori di 108",
                  richiesta("60", "800", "108", 1, 1),
                  112,
                  {{111, "P(k = 106)\t= .000"}},
                  std::nullopt}));

// ---------------------------------------------------------------- errors before the first line

struct CasoRifiutato {
    const char* descrizione;
    RichiestaCalcolo richiesta;
    // Decides which catch block is the right one: a value means an arithmetic fault of that type,
    // none means a rejected text.
    std::optional<Tipo> tipo; // none: ErroreConversione
    std::string messaggio;
};

std::ostream& operator<<(std::ostream& os, const CasoRifiutato& c) {
    return os << c.descrizione;
}

class CalcoloRifiutato : public ::testing::TestWithParam<CasoRifiutato> {};

// Whatever the error, the operation log must be empty. Looking at the lines alone would not be
// enough, because clearing them and putting them back would pass. If nothing is thrown, the
// failure is recorded and these two checks still run.
TEST_P(CalcoloRifiutato, SollevaLErroreELasciaLeRigheComeErano) {
    const auto& caso = GetParam();
    RighePassaggiRegistrate passaggi(righePrecedenti);
    try {
        Calcola(caso.richiesta, passaggi, conSeparatore(U'.'));
        ADD_FAILURE() << "no error";
    } catch (const ErroreAritmetico& errore) {
        ASSERT_TRUE(caso.tipo) << "arithmetic fault instead of a rejected text: " << errore.what();
        EXPECT_EQ(errore.tipo(), *caso.tipo);
        EXPECT_EQ(std::string(errore.what()), caso.messaggio);
    } catch (const ErroreConversione& errore) {
        ASSERT_FALSE(caso.tipo) << "rejected text instead of a fault: " << errore.what();
        EXPECT_EQ(std::string(errore.what()), caso.messaggio);
    }
    EXPECT_TRUE(passaggi.operazioni().empty());
    EXPECT_EQ(passaggi.righe(), righePrecedenti);
}

const std::string divisionePerZero = "Floating point division by zero";

// The message is the same for each zero rate, whichever text caused it, so the helper takes none.
CasoRifiutato perZero(const char* descrizione, RichiestaCalcolo r) {
    return {descrizione, std::move(r), Tipo::divisionePerZero, divisionePerZero};
}

CasoRifiutato rifiutato(const char* descrizione, RichiestaCalcolo r, std::string messaggio) {
    return {descrizione, std::move(r), std::nullopt, std::move(messaggio)};
}

// Quotes the text as it was typed, blanks included, not the number read from it: "  -0.0001 "
// keeps its spaces in the message.
std::string nonAmmesso(const std::string& testo) {
    return "'" + testo + "' non e' un valore ammesso: deve essere positivo o zero";
}

// The arrivals text is read first and divided into 60 at once, so a zero there wins over faults in
// the other texts. Zero means a count of zero ten-thousandths, which is why a lone full stop, -0
// and 0.00001 all end in the same fault.
INSTANTIATE_TEST_SUITE_P(
    Arrivi, CalcoloRifiutato,
    ::testing::Values(rifiutato("testo", richiesta("abc", "30", "2", 1, 1),
                                "'abc' is not a valid floating point value"),
                      rifiutato("tabulazione", richiesta("\t6", "30", "2", 1, 1),
                                "'\t6' is not a valid floating point value"),
                      perZero("lambda 0", richiesta("0", "30", "2", 1, 1)),
                      perZero("0 minuti", richiesta("0", "30", "2", 0, 1)),
                      perZero("punto da solo", richiesta(".", "30", "2", 1, 0)),
                      perZero("-0", richiesta("-0", "30", "2", 1, 1)),
                      perZero("sotto il decimillesimo", richiesta("0.00001", "30", "2", 0, 1)),
                      // The division by the rate comes before the later readings.
                      perZero("prima del numero malformato", richiesta("0", "30", "7x", 1, 1)),
                      perZero("prima dell'intervallo negativo", richiesta("0", "-5", "2", 1, 1)),
                      perZero("prima dell'intervallo malformato",
                              richiesta("0", "abc", "2", 0, 1))));

// The limit lies at one ten-thousandth: -1e-4 is a count of -1 and is refused, while anything
// closer to zero reads as 0. The sign is checked right after each reading, so the arrivals are
// refused before the other texts are read and the interval before the number.
INSTANTIATE_TEST_SUITE_P(
    ValoriNegativi, CalcoloRifiutato,
    ::testing::Values(
        rifiutato("lambda negativo", richiesta("-6", "30", "2", 1, 1), nonAmmesso("-6")),
        rifiutato("minuti negativi con spazi", richiesta("  -0.0001 ", "30", "2", 0, 1),
                  nonAmmesso("  -0.0001 ")),
        rifiutato("un decimillesimo sotto zero", richiesta("-1e-4", "30", "2", 1, 1),
                  nonAmmesso("-1e-4")),
        rifiutato("arrivi prima degli altri testi", richiesta("-6", "x", "y", 1, 1),
                  nonAmmesso("-6")),
        // Read as it comes, this would give a probability beyond the 64-bit range.
        rifiutato("lambda -30", richiesta("-30", "60", "1", 1, 1), nonAmmesso("-30")),
        rifiutato("intervallo negativo", richiesta("6", "-30", "2", 1, 1), nonAmmesso("-30")),
        rifiutato("intervallo prima del numero", richiesta("6", "-30", "x", 1, 0),
                  nonAmmesso("-30"))));

// The number follows stricter rules than the interval: no decimals, no blank at the end, nothing
// above 2147483647. A text of one blank is not empty, so it passes the check for missing values
// and is rejected on reading.
INSTANTIATE_TEST_SUITE_P(
    IntervalloENumero, CalcoloRifiutato,
    ::testing::Values(rifiutato("intervallo con la virgola", richiesta("6", "3,0", "2", 1, 1),
                                "'3,0' is not a valid floating point value"),
                      rifiutato("intervallo prima del numero", richiesta("6", "abc", "x", 1, 1),
                                "'abc' is not a valid floating point value"),
                      rifiutato("numero di un solo spazio", richiesta("6", "30", " ", 1, 1),
                                "' ' is not a valid integer value"),
                      rifiutato("numero con decimali", richiesta("6", "30", "2.0", 1, 1),
                                "'2.0' is not a valid integer value"),
                      rifiutato("numero oltre 32 bit", richiesta("6", "30", "2147483648", 1, 0),
                                "'2147483648' is not a valid integer value"),
                      rifiutato("numero con spazio finale", richiesta("6", "30", "2 ", 1, 1),
                                "'2 ' is not a valid integer value")));

// ---------------------------------------------------------------- missing values

class CalcoloMancante : public ::testing::TestWithParam<RichiestaCalcolo> {};

// A missing text is not an error: the call returns normally with the flag set and an empty result,
// and the earlier lines stay.
TEST_P(CalcoloMancante, NonLeggeNullaENonToccaLeRighe) {
    RighePassaggiRegistrate passaggi(righePrecedenti);
    const EsitoCalcolo esito = Calcola(GetParam(), passaggi, conSeparatore(U'.'));
    EXPECT_TRUE(esito.mancanti);
    EXPECT_EQ(esito.risultato, "");
    EXPECT_TRUE(passaggi.operazioni().empty());
    EXPECT_EQ(passaggi.righe(), righePrecedenti);
}

// One empty text out of three is enough, whichever it is and whatever the switches say.
INSTANTIATE_TEST_SUITE_P(
    Casi, CalcoloMancante,
    ::testing::Values(richiesta("", "30", "2", 1, 1), richiesta("6", "", "2", 1, 1),
                      richiesta("6", "30", "", 1, 0), richiesta("", "", "", 0, 0),
                      // Completeness comes before any reading or division.
                      richiesta("abc", "", "x", 1, 1), richiesta("0", "30", "", 1, 1),
                      richiesta("-5", "", "2", 1, 1), richiesta("", "-1", "$", 0, 1)));

// ---------------------------------------------------------------- factorial

struct CasoFattoriale {
    // Zero and negative values are allowed and give 1, the value of a product without factors.
    std::int32_t n;
    std::optional<double> atteso; // none: overflow
};

std::ostream& operator<<(std::ostream& os, const CasoFattoriale& c) {
    return os << c.n << '!';
}

class FattorialeTabella : public ::testing::TestWithParam<CasoFattoriale> {};

// Compares for exact equality on purpose, because the order of the multiplications decides the
// last bit. A failure prints the value in hexadecimal so that a difference of one bit can be seen.
TEST_P(FattorialeTabella, MoltiplicaInOrdineOppureTrabocca) {
    const auto& caso = GetParam();
    try {
        const double risultato = Fattoriale(caso.n);
        ASSERT_TRUE(caso.atteso) << "expected the overflow fault, got " << risultato;
        EXPECT_EQ(risultato, *caso.atteso) << std::hexfloat << risultato;
    } catch (const ErroreAritmetico& errore) {
        ASSERT_FALSE(caso.atteso) << "unexpected fault: " << errore.what();
        EXPECT_EQ(errore.tipo(), Tipo::overflow);
    }
}

// The largest factorial that fits in a double is 170!, about 7.26e306; 171! would be about
// 1.24e309, above the limit of roughly 1.8e308. The value for 20 is still exact, while 28 shows
// the rounding of the running product. The largest 32-bit number must end in the overflow fault
// too.
INSTANTIATE_TEST_SUITE_P(
    Casi, FattorialeTabella,
    ::testing::Values(CasoFattoriale{0, 1.0}, CasoFattoriale{1, 1.0}, CasoFattoriale{-5, 1.0},
                      CasoFattoriale{-2147483647 - 1, 1.0}, CasoFattoriale{2, 2.0},
                      CasoFattoriale{5, 120.0}, CasoFattoriale{20, 2432902008176640000.0},
                      // The products in order round below the double nearest 28!.
                      CasoFattoriale{28, 0x1.ec92dd23d6966p+97},
                      CasoFattoriale{170, 0x1.4ab7864418635p+1019},
                      CasoFattoriale{171, std::nullopt}, CasoFattoriale{1000, std::nullopt},
                      CasoFattoriale{2147483647, std::nullopt}));

} // namespace
} // namespace vantrelo
