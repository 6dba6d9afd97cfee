/*
 * Runs the calculator without a subcommand, as a child process, on its three values and few
 * options, and compares stdout, stderr and the exit status. Most suites are tables of cases: a
 * case holds the arguments and the expected texts, which are put together from the constants and
 * small builders here, so a change of wording is made in one place. The statuses are 0 for a
 * result, help or version, 1 for a failed conversion, calculation or write, 2 for a bad command
 * line and 3 for missing values. Further tests compare runs with each other, plain against JSON
 * and one form of an index against another.
 */
#include "EsecuzioneProgramma.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

namespace vantrelo::test {
namespace {

using Argomenti = std::vector<std::string>;

EsitoProgramma esegui(const Argomenti& argomenti) {
    return EseguiProgramma(VANTRELO_CALC_PERCORSO, argomenti);
}

// The last line gets its newline too, and an empty list gives an empty text, which is what stdout
// holds when nothing was calculated.
std::string unisciRighe(const std::vector<std::string>& righe) {
    std::string testo;
    for (const auto& riga : righe) {
        testo += riga + '\n';
    }
    return testo;
}

// λ = 6, x = 30, k = 2, fewer than k: the worked example of the main window.
const std::vector<std::string> righeEsempio = {"arrivi\t= 10.000",
                                               "lambda\t= 6.000",
                                               "x\t= 30.000",
                                               "t\t= .500",
                                               "",
                                               "P(k = 0)\t= .050",
                                               "P(k = 1)\t= .149",
                                               "",
                                               "Probabilita' = 19.9148 %"};
// Built from righeEsempio, which has to stay defined above it: constants of one source file are
// initialised in order of definition. The probability shows twice, as 19.9148 in the last step and
// rounded to three decimals, 19.915, in the result.
const std::string uscitaEsempio = unisciRighe(righeEsempio) + "Probabilita' [%]: 19.915\n";

// The same, more than k: one term more.
const std::string uscitaEsempioMaggiori =
    unisciRighe({"arrivi\t= 10.000", "lambda\t= 6.000", "x\t= 30.000", "t\t= .500", "",
                 "P(k = 0)\t= .050", "P(k = 1)\t= .149", "P(k = 2)\t= .224", "",
                 "Probabilita' = 57.681 %", "Probabilita' [%]: 57.681"});

// No term at all, fewer than k.
const std::string uscitaSenzaTermini =
    unisciRighe({"arrivi\t= 10.000", "lambda\t= 6.000", "x\t= 30.000", "t\t= .500", "", "",
                 "Probabilita' = 0 %", "Probabilita' [%]: .000"});

// Shared by two expectations: the help begins with it and a usage error carries it after the
// reason, so both must show the same synopsis.
const std::string uso =
    "Uso: vantrelo-calc [--dato INDICE] [--scelta INDICE] [--json] [--] ARRIVI INTERVALLO "
    "NUMERO\n";

std::string erroreUso(const std::string& motivo) {
    return "vantrelo-calc: " + motivo + "\n" + uso + "Per l'aiuto: vantrelo-calc --help\n";
}

// ---------------------------------------------------------------------------------------
// Plain output: the whole of stdout, stderr and the status.

struct CasoInChiaro {
    // Becomes part of the test's name, so it has to be unique within the suite and made of
    // letters, digits or underscores.
    std::string nome;
    Argomenti argomenti;
    int stato;
    std::string uscita;
    std::string errori;
};

// GoogleTest finds this overload through the namespace of the type and prints the name in its
// reports, where it would otherwise show the raw bytes of the struct.
void PrintTo(const CasoInChiaro& caso, std::ostream* flusso) {
    *flusso << caso.nome;
}

class UscitaInChiaro : public ::testing::TestWithParam<CasoInChiaro> {};

// The two streams are compared whole, so an extra line on either one fails the case as much as a
// missing one.
TEST_P(UscitaInChiaro, ScriveRigheRisultatoEMessaggi) {
    const CasoInChiaro& caso = GetParam();
    const EsitoProgramma esito = esegui(caso.argomenti);
    EXPECT_EQ(esito.uscita, caso.uscita);
    EXPECT_EQ(esito.errori, caso.errori);
    EXPECT_EQ(esito.stato, caso.stato);
}

const std::string mancanti = "Devi inserire tutti i valori.\n";

// What the child really receives for a byte that is not UTF-8. On Windows the argument goes
// through UTF-16, where the byte turns into the replacement character, so the expected message is
// built from the converted text and not from the bytes sent.
const std::string byteNonUtf8Ricevuto = ArgomentoRicevuto("6\xff");

// Without options the rate is read as lambda and the event is "more than k". That event is found
// from the terms up to k: for k = 2 they add up to 8.5 e^-3 = 42.319 %, which leaves 57.681 %. A
// negative k has no terms, which gives 0 % for fewer and 100 % for more. Spaces around a decimal
// value are accepted, but an integer allows them in front and not behind. Empty values are looked
// for before a conversion is tried, so an empty first value with "x" and "y" after it gives status
// 3, not 1.
INSTANTIATE_TEST_SUITE_P(
    VantreloCalc, UscitaInChiaro,
    ::testing::Values(
        CasoInChiaro{"esempio",
                     {"--dato", "1", "--scelta", "1", "--", "6", "30", "2"},
                     0,
                     uscitaEsempio,
                     ""},
        CasoInChiaro{"esempioConLeParole",
                     {"--dato", "lambda", "--scelta", "minori", "6", "30", "2"},
                     0,
                     uscitaEsempio,
                     ""},
        CasoInChiaro{"minutiFraArrivi",
                     {"--dato", "minuti", "--scelta", "1", "10", "30", "2"},
                     0,
                     uscitaEsempio,
                     ""},
        CasoInChiaro{"predefinitiLambdaEMaggiori", {"6", "30", "2"}, 0, uscitaEsempioMaggiori, ""},
        CasoInChiaro{
            "opzioniDopoIValori", {"6", "30", "2", "--scelta", "minori"}, 0, uscitaEsempio, ""},
        CasoInChiaro{
            "nessunTermine", {"--scelta", "minori", "6", "30", "0"}, 0, uscitaSenzaTermini, ""},
        CasoInChiaro{"kMinimo",
                     {"--scelta", "1", "--", "6", "30", "-2147483648"},
                     0,
                     uscitaSenzaTermini,
                     ""},
        CasoInChiaro{"kNegativoMaggiori",
                     {"--", "6", "30", "-1"},
                     0,
                     unisciRighe({"arrivi\t= 10.000", "lambda\t= 6.000", "x\t= 30.000", "t\t= .500",
                                  "", "", "Probabilita' = 100 %", "Probabilita' [%]: 100.000"}),
                     ""},
        CasoInChiaro{"virgolaDecimale",
                     {"1,5", "30", "2"},
                     1,
                     "",
                     "'1,5' is not a valid floating point value.\n"},
        CasoInChiaro{"frequenzaNegativa",
                     {"--", "-6", "30", "2"},
                     1,
                     "",
                     "'-6' non e' un valore ammesso: deve essere positivo o zero.\n"},
        CasoInChiaro{"intervalloNegativo",
                     {"--", "6", "-30", "2"},
                     1,
                     "",
                     "'-30' non e' un valore ammesso: deve essere positivo o zero.\n"},
        CasoInChiaro{
            "soloUnoSpazio", {" ", "30", "2"}, 1, "", "' ' is not a valid floating point value.\n"},
        CasoInChiaro{"spazioDopoIlNumeroNonTolto",
                     {"6", "30", "2 "},
                     1,
                     "",
                     "'2 ' is not a valid integer value.\n"},
        CasoInChiaro{
            "spaziAttornoAllIntervallo", {"6", " 30 ", " 2"}, 0, uscitaEsempioMaggiori, ""},
        CasoInChiaro{"tabulazioneEACapoIntatti",
                     {"6", "3\t0\n", "2"},
                     1,
                     "",
                     "'3\t0\n' is not a valid floating point value.\n"},
        CasoInChiaro{
            "aCapoNelNumero", {"6", "30", "2\n"}, 1, "", "'2\n' is not a valid integer value.\n"},
        CasoInChiaro{"byteNonUtf8",
                     {"6\xff", "30", "2"},
                     1,
                     "",
                     "'" + byteNonUtf8Ricevuto + "' is not a valid floating point value.\n"},
        CasoInChiaro{"testoNonAscii",
                     {"6\xe2\x82\xac", "30", "2"},
                     1,
                     "",
                     "'6\xe2\x82\xac' is not a valid floating point value.\n"},
        // Outside code page 1252 and outside the 16-bit plane: an argument of the Windows
        // C runtime's argv would have lost them.
        CasoInChiaro{"testoFuoriDalCodice1252",
                     {"\xce\xbb\xf0\x9f\x98\x80", "30", "2"},
                     1,
                     "",
                     "'\xce\xbb\xf0\x9f\x98\x80' is not a valid floating point value.\n"},
        // Quotes and backslashes as a Windows command line has to escape them.
        CasoInChiaro{"virgoletteEBarre",
                     {"a \"b\" c\\\\ d\\", "30", "2"},
                     1,
                     "",
                     "'a \"b\" c\\\\ d\\' is not a valid floating point value.\n"},
        // No wildcard expansion by the program: that is the shell's business.
        CasoInChiaro{
            "asterisco", {"*", "30", "2"}, 1, "", "'*' is not a valid floating point value.\n"},
        CasoInChiaro{"frequenzaZero",
                     {"--dato", "minuti", "0", "30", "x"},
                     1,
                     "",
                     "Floating point division by zero.\n"},
        CasoInChiaro{"arriviVuoto", {"", "30", "2"}, 3, "", mancanti},
        CasoInChiaro{"intervalloVuoto", {"6", "", "2"}, 3, "", mancanti},
        CasoInChiaro{"numeroVuoto", {"6", "30", ""}, 3, "", mancanti},
        CasoInChiaro{"vuotoPrimaDiOgniLettura", {"", "x", "y"}, 3, "", mancanti}),
    [](const auto& info) { return info.param.nome; });

// ---------------------------------------------------------------------------------------
// JSON output: the exact text of the one object, with nothing on stderr.

struct CasoJson {
    std::string nome;
    // Without --json, which the test adds itself.
    Argomenti argomenti;
    int stato;
    // The object without its final newline, which the test adds to the expected text.
    std::string json;
};

void PrintTo(const CasoJson& caso, std::ostream* flusso) {
    *flusso << caso.nome;
}

class UscitaJson : public ::testing::TestWithParam<CasoJson> {};

TEST_P(UscitaJson, ScriveUnSoloOggetto) {
    const CasoJson& caso = GetParam();
    // --json comes first because some cases contain "--", after which it would count as a fourth
    // value.
    Argomenti argomenti{"--json"};
    argomenti.insert(argomenti.end(), caso.argomenti.begin(), caso.argomenti.end());
    const EsitoProgramma esito = esegui(argomenti);
    EXPECT_EQ(esito.uscita, caso.json + "\n");
    // Comparing the text does not prove that it is JSON, as a slip in an expected string could
    // match a slip of the program; accept parses it without throwing.
    EXPECT_TRUE(nlohmann::json::accept(esito.uscita)) << esito.uscita;
    EXPECT_EQ(esito.errori, "");
    EXPECT_EQ(esito.stato, caso.stato);
}

// The message is inserted as it stands, so the caller passes it already escaped for JSON. The list
// of steps is fixed as empty, which suits errors met before a first line is written; the overflow
// cases further down compare their parts separately.
std::string erroreJson(const std::string& tipo, const std::string& messaggio) {
    return R"({"esito":"errore","errore":{"tipo":")" + tipo + R"(","messaggio":")" + messaggio +
           R"("},"passaggi":[]})";
}

// In the raw strings \t is a backslash and a letter, the escape that JSON has to show, whereas in
// the arguments it is a real tab. Literals such as "\xff" "6" are split because a hex escape takes
// in as many hex digits as follow and would swallow the 6. JSON messages lack the full stop that
// the plain ones end with.
INSTANTIATE_TEST_SUITE_P(
    VantreloCalc, UscitaJson,
    ::testing::Values(
        CasoJson{"esempio",
                 {"--dato", "1", "--scelta", "1", "--", "6", "30", "2"},
                 0,
                 R"({"esito":"risultato","passaggi":["arrivi\t= 10.000","lambda\t= 6.000",)"
                 R"("x\t= 30.000","t\t= .500","","P(k = 0)\t= .050","P(k = 1)\t= .149","",)"
                 R"("Probabilita' = 19.9148 %"],"risultato":"19.915"})"},
        CasoJson{"mancanti", {"6", "30", ""}, 3, R"({"esito":"mancanti","passaggi":[]})"},
        CasoJson{"virgolaDecimale",
                 {"1,5", "30", "2"},
                 1,
                 erroreJson("conversione", "'1,5' is not a valid floating point value")},
        CasoJson{"frequenzaNegativa",
                 {"--", "-6", "30", "2"},
                 1,
                 erroreJson("conversione",
                            "'-6' non e' un valore ammesso: deve essere positivo o zero")},
        CasoJson{"numeroNonIntero",
                 {"6", "30", "2.5"},
                 1,
                 erroreJson("conversione", "'2.5' is not a valid integer value")},
        CasoJson{"tabulazioneEACapoIntatti",
                 {"6", "3\t0\n", "2"},
                 1,
                 erroreJson("conversione", R"('3\t0\n' is not a valid floating point value)")},
        CasoJson{"virgolette",
                 {"6\"\\", "30", "2"},
                 1,
                 erroreJson("conversione", R"('6\"\\' is not a valid floating point value)")},
        CasoJson{"byteNonUtf8Sostituito",
                 {"\xff"
                  "6",
                  "30", "2"},
                 1,
                 erroreJson("conversione", "'\xef\xbf\xbd"
                                           "6' is not a valid floating point value")},
        CasoJson{"testoNonAscii",
                 {"6\xe2\x82\xac", "30", "2"},
                 1,
                 erroreJson("conversione", "'6\xe2\x82\xac' is not a valid floating point value")},
        CasoJson{"testoFuoriDalCodice1252",
                 {"\xce\xbb\xf0\x9f\x98\x80", "30", "2"},
                 1,
                 erroreJson("conversione",
                            "'\xce\xbb\xf0\x9f\x98\x80' is not a valid floating point value")},
        CasoJson{"frequenzaZero",
                 {"0", "30", "2"},
                 1,
                 erroreJson("aritmetico", "Floating point division by zero")}),
    [](const auto& info) { return info.param.nome; });

// Whatever bytes an argument holds, the object stays valid JSON and the program does not
// crash.
class ByteNonUtf8 : public ::testing::TestWithParam<std::string> {};

// The text is tried as a decimal and as an integer, since the two conversions build their messages
// separately in the output. parse rejects strings that are not valid UTF-8, so it is itself the
// check that the bytes were replaced.
TEST_P(ByteNonUtf8, DannoJsonValido) {
    const std::string& testo = GetParam();
    for (const Argomenti& argomenti :
         {Argomenti{"--json", testo, "30", "2"}, Argomenti{"--json", "6", "30", testo}}) {
        const EsitoProgramma esito = esegui(argomenti);
        ASSERT_EQ(esito.stato, 1) << esito.errori;
        const auto documento = nlohmann::json::parse(esito.uscita);
        EXPECT_EQ(documento.at("esito"), "errore");
        EXPECT_EQ(documento.at("errore").at("tipo"), "conversione");
        EXPECT_EQ(esito.errori, "");
    }
}

// The kinds of malformed UTF-8: a byte that cannot occur, sequences cut short, a continuation byte
// on its own, an overlong form, an encoded surrogate and a value past the end of Unicode.
INSTANTIATE_TEST_SUITE_P(VantreloCalc, ByteNonUtf8,
                         ::testing::Values("\xff", "\xc3", "6\x80", "\xe2\x82", "\xc0\xaf",
                                           "\xed\xa0\x80", "\xf4\x90\x80\x80"));

// ---------------------------------------------------------------------------------------
// Lines end with '\n' alone on every system, so that a script reads the same bytes: on
// Windows the program does not let its runtime turn them into "\r\n".

class FineRiga : public ::testing::TestWithParam<Argomenti> {};

TEST_P(FineRiga, SoloAcapoSuEntrambiIFlussi) {
    const EsitoProgramma esito = esegui(GetParam());
    // Without this a run that wrote nothing would pass, as both checks below hold for an empty
    // stream.
    ASSERT_FALSE(esito.uscita.empty() && esito.errori.empty());
    // Pointers let one loop go over both streams without copying them.
    for (const std::string* flusso : {&esito.uscita, &esito.errori}) {
        EXPECT_EQ(flusso->find('\r'), std::string::npos) << *flusso;
        if (!flusso->empty()) {
            EXPECT_EQ(flusso->back(), '\n');
        }
    }
}

// The cases reach stdout and stderr by different ways: a result, JSON, missing values, a failed
// conversion, help and a usage error. The one with 200 writes to both, its lines first and then
// the overflow message.
INSTANTIATE_TEST_SUITE_P(VantreloCalc, FineRiga,
                         ::testing::Values(Argomenti{"6", "30", "2"},
                                           Argomenti{"--json", "6", "30", "2"},
                                           Argomenti{"6", "30", "200"}, Argomenti{"6", "", "2"},
                                           Argomenti{"x", "30", "2"}, Argomenti{"--help"},
                                           Argomenti{"--bogus"}));

// ---------------------------------------------------------------------------------------
// The longest calculation that fails: 171 terms are written, then 171! overflows.

void verificaRigheFinoAlTermine170(const std::vector<std::string>& righe) {
    // Five lines come before the terms, namely four values and a blank one, and the terms run from
    // k = 0 to 170: 5 + 171 = 176. The size is asserted because the fixed indices below rely on
    // it.
    ASSERT_EQ(righe.size(), 176U);
    // The first seven lines are the five of the heading and the terms for 0 and 1, which do not
    // depend on k and so match the worked example.
    EXPECT_EQ(std::vector<std::string>(righe.begin(), righe.begin() + 7),
              std::vector<std::string>(righeEsempio.begin(), righeEsempio.begin() + 7));
    for (int i = 0; i <= 170; ++i) {
        EXPECT_EQ(righe[5 + i].rfind("P(k = " + std::to_string(i) + ")\t= ", 0), 0U)
            << righe[5 + i];
    }
    // The blank line and the probability that close a finished calculation must be absent. 170! is
    // about 7.3e306 and still fits a double, while 171! is about 1.2e309 and does not.
    EXPECT_EQ(righe.back(), "P(k = 170)\t= .000");
}

TEST(VantreloCalc, OverflowDelFattorialeDopo176RigheInChiaro) {
    // "More than 200" needs the terms from 0 up to 200, so the calculation gets to 171 on its way.
    // The lines written before the failure stay on stdout.
    const EsitoProgramma esito = esegui({"--scelta", "0", "--", "6", "30", "200"});
    EXPECT_EQ(esito.stato, 1);
    EXPECT_EQ(esito.errori, "Floating point overflow.\n");
    ASSERT_EQ(esito.uscita.back(), '\n');
    verificaRigheFinoAlTermine170(RigheDi(esito.uscita));
}

TEST(VantreloCalc, OverflowDelFattorialeDopo176RigheInJson) {
    const EsitoProgramma esito = esegui({"--json", "--scelta", "0", "--", "6", "30", "200"});
    EXPECT_EQ(esito.stato, 1);
    EXPECT_EQ(esito.errori, "");
    const auto documento = nlohmann::json::parse(esito.uscita);
    EXPECT_EQ(documento.at("esito"), "errore");
    // Comparing the whole object also rules out further keys beside the type and the message.
    EXPECT_EQ(documento.at("errore"),
              nlohmann::json({{"tipo", "aritmetico"}, {"messaggio", "Floating point overflow"}}));
    // The steps found before the overflow are kept in the error object, the same 176 lines as in
    // plain text.
    verificaRigheFinoAlTermine170(documento.at("passaggi").get<std::vector<std::string>>());
}

// A full disk must not pass for a complete output.
class StdoutPieno : public ::testing::TestWithParam<Argomenti> {};

TEST_P(StdoutPieno, FinisceConStatoUno) {
    // The third argument sends the child's stdout to this path instead of a pipe. On Linux the
    // device refuses what is written to it for lack of space. A short text such as the version may
    // meet that error only when the buffer is flushed, so checking the earlier writes would not be
    // enough.
    const EsitoProgramma esito = EseguiProgramma(VANTRELO_CALC_PERCORSO, GetParam(), "/dev/full");
    EXPECT_EQ(esito.stato, 1);
    EXPECT_EQ(esito.errori, "vantrelo-calc: impossibile scrivere su stdout\n");
}

INSTANTIATE_TEST_SUITE_P(VantreloCalc, StdoutPieno,
                         ::testing::Values(Argomenti{"6", "30", "2"},
                                           Argomenti{"--json", "6", "30", "2"}, Argomenti{"--help"},
                                           Argomenti{"--version"}));

TEST(VantreloCalc, LAiutoDiceComeFinisceSuUnaPipeChiusa) {
    const EsitoProgramma esito = esegui({"--help"});
    EXPECT_NE(esito.uscita.find("SIGPIPE"), std::string::npos);
    // 141 is 128 + 13, the status a shell reports for a process ended by SIGPIPE on Linux.
    EXPECT_NE(esito.uscita.find("141"), std::string::npos);
}

// ---------------------------------------------------------------------------------------
// The two outputs tell the same story: same status, same lines, same message.

class StessoEsitoNeiDueModi : public ::testing::TestWithParam<Argomenti> {};

// Rebuilds the plain output from the JSON document: its steps, plus the result line when there is
// one, must give the plain stdout byte for byte. The kind of outcome named in the document then
// decides which status and which stderr the plain run should have had.
TEST_P(StessoEsitoNeiDueModi, RigheEMessaggiCoincidono) {
    const Argomenti& argomenti = GetParam();
    Argomenti argomentiJson{"--json"};
    argomentiJson.insert(argomentiJson.end(), argomenti.begin(), argomenti.end());
    const EsitoProgramma inChiaro = esegui(argomenti);
    const EsitoProgramma json = esegui(argomentiJson);
    ASSERT_EQ(json.stato, inChiaro.stato);

    const auto documento = nlohmann::json::parse(json.uscita);
    // A copy, because the result line is added to it below.
    auto righe = documento.at("passaggi").get<std::vector<std::string>>();
    const std::string esitoJson = documento.at("esito");
    if (esitoJson == "risultato") {
        EXPECT_EQ(inChiaro.stato, 0);
        // The result is a string in the document, already rounded as in plain text, so no number
        // is formatted here.
        righe.push_back("Probabilita' [%]: " + documento.at("risultato").get<std::string>());
        EXPECT_EQ(inChiaro.errori, "");
    } else if (esitoJson == "mancanti") {
        EXPECT_EQ(inChiaro.stato, 3);
        EXPECT_EQ(inChiaro.errori, mancanti);
    } else {
        EXPECT_EQ(inChiaro.stato, 1);
        const std::string messaggio = documento.at("errore").at("messaggio");
        // The plain message may end with a full stop that the JSON one leaves out, so both
        // spellings are accepted.
        EXPECT_TRUE(inChiaro.errori == messaggio + "\n" || inChiaro.errori == messaggio + ".\n")
            << inChiaro.errori;
    }
    EXPECT_EQ(inChiaro.uscita, unisciRighe(righe));
}

// Chosen at the edges of the calculation. An interval of 0 gives a mean of 0, and 60 an hour over
// 800 minutes gives a mean of 800, for which e^-800 is too small for a double. Fewer than 171 ends
// with the term for 170, the last whose factorial fits, while fewer than 172 needs 171!. In the
// case with an empty value and "x" the missing value has to win in both modes.
INSTANTIATE_TEST_SUITE_P(VantreloCalc, StessoEsitoNeiDueModi,
                         ::testing::Values(Argomenti{"6", "30", "2"},
                                           Argomenti{"--dato", "minuti", "2.5", "45.25", "12"},
                                           Argomenti{"--scelta", "minori", "6", "0", "3"},
                                           Argomenti{"--scelta", "minori", "60", "800", "10"},
                                           Argomenti{"60", "800", "200"},
                                           Argomenti{"6", "30", "200"},
                                           Argomenti{"--scelta", "minori", "6", "30", "171"},
                                           Argomenti{"--scelta", "minori", "6", "30", "172"},
                                           Argomenti{"6", "30", "x"}, Argomenti{"6", "", "x"},
                                           Argomenti{"--", "-0", "30", "2"}));

// ---------------------------------------------------------------------------------------
// Every accepted form of an index behaves as the number it stands for.

struct CasoIndice {
    std::string opzione;
    // The spelling under test, a word or a number.
    std::string forma;
    std::string numero; // the canonical index: 0 or 1
};

void PrintTo(const CasoIndice& caso, std::ostream* flusso) {
    *flusso << caso.opzione << ' ' << caso.forma;
}

class FormeDellIndice : public ::testing::TestWithParam<CasoIndice> {};

// Three runs are made: the canonical number, the other number and the form under test. The first
// two must differ, or else a match with the expected output would not show which index the form
// was taken for.
TEST_P(FormeDellIndice, ValgonoQuantoIlNumero) {
    const CasoIndice& caso = GetParam();
    // Rate 6 and k = 2 give different lines for each value of either index.
    const Argomenti valori{"6", "30", "2"};
    // The option comes before the values and its text is a separate argument, so a form such as
    // "-1" has to be read as the value of the option and not as an option of its own.
    auto conOpzione = [&](const std::string& forma) {
        Argomenti argomenti{caso.opzione, forma};
        argomenti.insert(argomenti.end(), valori.begin(), valori.end());
        return esegui(argomenti);
    };
    const EsitoProgramma atteso = conOpzione(caso.numero);
    const EsitoProgramma altro = conOpzione(caso.numero == "0" ? "1" : "0");
    ASSERT_EQ(atteso.stato, 0);
    ASSERT_NE(atteso.uscita, altro.uscita);

    const EsitoProgramma esito = conOpzione(caso.forma);
    EXPECT_EQ(esito.stato, 0) << esito.errori;
    EXPECT_EQ(esito.uscita, atteso.uscita);
}

// A number other than 0 acts as 1, whatever its sign or size within 32 bits, and a signed zero is
// still 0. Both ends of the range are here; the numbers just past them are among the usage errors
// below.
INSTANTIATE_TEST_SUITE_P(
    VantreloCalc, FormeDellIndice,
    ::testing::Values(CasoIndice{"--dato", "minuti", "0"}, CasoIndice{"--dato", "lambda", "1"},
                      CasoIndice{"--dato", "-1", "1"}, CasoIndice{"--dato", "+0", "0"},
                      CasoIndice{"--dato", "-0", "0"}, CasoIndice{"--dato", "007", "1"},
                      CasoIndice{"--dato", "2147483647", "1"},
                      CasoIndice{"--dato", "-2147483648", "1"},
                      CasoIndice{"--scelta", "maggiori", "0"},
                      CasoIndice{"--scelta", "minori", "1"}, CasoIndice{"--scelta", "-1", "1"},
                      CasoIndice{"--scelta", "7", "1"},
                      CasoIndice{"--scelta", "-2147483648", "1"}));

// A value joined by "=" may be a negative number or a word. Index -1 acts as 1, so the output is
// that of the worked example.
TEST(VantreloCalc, IndiceConUguale) {
    const EsitoProgramma esito = esegui({"--dato=-1", "--scelta=minori", "6", "30", "2"});
    EXPECT_EQ(esito.stato, 0);
    EXPECT_EQ(esito.uscita, uscitaEsempio);
}

// ---------------------------------------------------------------------------------------
// Bad command lines: an Italian usage on stderr, status 2, nothing run.

struct CasoUso {
    std::string nome;
    Argomenti argomenti;
    // The reason alone; erroreUso puts the program's name before it and the usage after it.
    std::string motivo;
};

void PrintTo(const CasoUso& caso, std::ostream* flusso) {
    *flusso << caso.nome;
}

class ErroreDUso : public ::testing::TestWithParam<CasoUso> {};

// Runs the case without and with --json and expects the same plain text on stderr both times:
// without a subcommand, a bad command line gives no JSON object.
TEST_P(ErroreDUso, UsoBreveInItaliano) {
    const CasoUso& caso = GetParam();
    for (const bool json : {false, true}) {
        Argomenti argomenti = caso.argomenti;
        if (json) {
            // Placed in front, so that it is neither taken as the missing value of a last option
            // nor counted as a value after "--". In the cases that already hold --json it becomes
            // one more repetition, and the reason must not change for it.
            argomenti.insert(argomenti.begin(), "--json");
        }
        const EsitoProgramma esito = esegui(argomenti);
        EXPECT_EQ(esito.stato, 2);
        EXPECT_EQ(esito.uscita, "");
        EXPECT_EQ(esito.errori, erroreUso(caso.motivo));
    }
}

// The count takes in what follows "--", so an option written there is one value more.
std::string treValori(int dati) {
    return "servono tre valori, ARRIVI INTERVALLO NUMERO; ne sono stati dati " +
           std::to_string(dati);
}

// The words listed belong to this option alone: "minori" is refused here, and "minuti" is refused
// for --scelta.
std::string indiceDato(const std::string& testo) {
    return "INDICE non valido per --dato: '" + testo +
           R"(' (serve un intero a 32 bit, "minuti" o "lambda"))";
}

std::string indiceScelta(const std::string& testo) {
    return "INDICE non valido per --scelta: '" + testo +
           R"(' (serve un intero a 32 bit, "maggiori" o "minori"))";
}

std::string ripetuta(const std::string& opzione) {
    return "opzione ripetuta: " + opzione + " (va data una volta sola)";
}

// For an option that ends the command line or has nothing after its "=". An empty argument given
// separately does count as a value and gets the message of an invalid index.
std::string senzaValore(const std::string& opzione) {
    return "manca il valore di " + opzione + " (INDICE)";
}

// Refused whatever the value is, 0 or 1. With --json added in front this reason still comes before
// that of a repeated option.
const std::string jsonConValore = "--json non accetta un valore";

// Several cases fix which fault is reported when there are two. An unknown option comes before a
// wrong number of values, and so does an option without its value: "--dato" alone is not reported
// as zero values. Unknown options are gathered into one message, in the order given. An index has
// to be a plain decimal integer or the exact word, so a space, a fraction, a double sign, a
// hexadecimal number and a capital letter are refused, as are 2147483648 and -2147483649, one step
// outside 32 bits.
INSTANTIATE_TEST_SUITE_P(
    VantreloCalc, ErroreDUso,
    ::testing::Values(
        CasoUso{"nessunValore", {}, treValori(0)}, CasoUso{"dueValori", {"6", "30"}, treValori(2)},
        CasoUso{"quattroValori", {"6", "30", "2", "4"}, treValori(4)},
        CasoUso{"opzioneDopoIlSeparatoreEUnValore", {"--", "6", "30", "2", "--json"}, treValori(4)},
        CasoUso{"opzioneSconosciuta", {"--bogus", "6", "30", "2"}, "opzione sconosciuta: --bogus"},
        CasoUso{"opzioneBreveSconosciuta", {"-x", "6", "30", "2"}, "opzione sconosciuta: -x"},
        CasoUso{"opzioneSconosciutaConValore",
                {"6", "30", "2", "--dato-bis=1"},
                "opzione sconosciuta: --dato-bis=1"},
        CasoUso{"opzioneSconosciutaPrimaDelSeparatore",
                {"--bogus", "--", "6", "30", "2"},
                "opzione sconosciuta: --bogus"},
        CasoUso{"dueOpzioniSconosciute",
                {"-x", "6", "30", "2", "--verbose"},
                "opzioni sconosciute: -x, --verbose"},
        CasoUso{
            "opzioneSconosciutaEValoriSbagliati", {"--bogus", "6"}, "opzione sconosciuta: --bogus"},
        CasoUso{"datoSenzaValore", {"6", "30", "2", "--dato"}, senzaValore("--dato")},
        CasoUso{"sceltaSenzaValore", {"6", "30", "2", "--scelta"}, senzaValore("--scelta")},
        CasoUso{
            "sceltaConUgualeSenzaValore", {"6", "30", "2", "--scelta="}, senzaValore("--scelta")},
        CasoUso{"soloDatoSenzaValore", {"--dato"}, senzaValore("--dato")},
        CasoUso{"datoRipetuto", {"--dato", "1", "--dato", "1", "6", "30", "2"}, ripetuta("--dato")},
        CasoUso{"sceltaRipetutaNelleDueForme",
                {"--scelta=minori", "6", "30", "2", "--scelta", "0"},
                ripetuta("--scelta")},
        CasoUso{"jsonRipetuto", {"--json", "--json", "6", "30", "2"}, ripetuta("--json")},
        CasoUso{"jsonConValore", {"--json=0", "6", "30", "2"}, jsonConValore},
        CasoUso{"jsonConValoreUno", {"6", "30", "2", "--json=1"}, jsonConValore},
        CasoUso{"datoParola", {"--dato", "x", "6", "30", "2"}, indiceDato("x")},
        CasoUso{
            "datoTroppoGrande", {"--dato", "2147483648", "6", "30", "2"}, indiceDato("2147483648")},
        CasoUso{"datoTroppoPiccolo",
                {"--dato", "-2147483649", "6", "30", "2"},
                indiceDato("-2147483649")},
        CasoUso{"datoConSpazio", {"--dato", " 1", "6", "30", "2"}, indiceDato(" 1")},
        CasoUso{"datoDecimale", {"--dato", "1.0", "6", "30", "2"}, indiceDato("1.0")},
        CasoUso{"datoVuoto", {"--dato", "", "6", "30", "2"}, indiceDato("")},
        CasoUso{"datoDoppioSegno", {"--dato", "+-1", "6", "30", "2"}, indiceDato("+-1")},
        CasoUso{"datoMaiuscolo", {"--dato", "Lambda", "6", "30", "2"}, indiceDato("Lambda")},
        CasoUso{
            "datoParolaDellaScelta", {"--dato", "minori", "6", "30", "2"}, indiceDato("minori")},
        CasoUso{
            "sceltaParolaDelDato", {"--scelta", "minuti", "6", "30", "2"}, indiceScelta("minuti")},
        CasoUso{"sceltaEsadecimale", {"--scelta", "0x1", "6", "30", "2"}, indiceScelta("0x1")}),
    [](const auto& info) { return info.param.nome; });

// ---------------------------------------------------------------------------------------
// Help: Italian usage on stdout, status 0, nothing run.

class Aiuto : public ::testing::TestWithParam<Argomenti> {};

// The help must open with the same usage as the errors. The last check looks for the first line of
// a calculation, whose absence shows that the values given beside --help were not used.
TEST_P(Aiuto, SuStdoutConStatoZero) {
    const EsitoProgramma esito = esegui(GetParam());
    EXPECT_EQ(esito.stato, 0);
    EXPECT_EQ(esito.errori, "");
    EXPECT_EQ(esito.uscita.rfind(uso, 0), 0U) << esito.uscita;
    EXPECT_NE(esito.uscita.find("Stato di uscita:"), std::string::npos);
    EXPECT_NE(esito.uscita.find("\n  --version "), std::string::npos);
    EXPECT_EQ(esito.uscita.find("arrivi\t="), std::string::npos);
}

// --help wins over valid values, over --json and over an unknown option that would otherwise end
// with status 2.
INSTANTIATE_TEST_SUITE_P(VantreloCalc, Aiuto,
                         ::testing::Values(Argomenti{"--help"}, Argomenti{"-h"},
                                           Argomenti{"6", "30", "2", "--help"},
                                           Argomenti{"--json", "--help", "--bogus"}));

// ---------------------------------------------------------------------------------------
// Version: the project's own, on stdout, status 0, nothing run.

class Versione : public ::testing::TestWithParam<Argomenti> {};

TEST_P(Versione, QuellaDelProgettoSuStdout) {
    const EsitoProgramma esito = esegui(GetParam());
    // The number comes from a macro, so a new version needs no change here. Comparing the whole
    // text also shows that no calculation was run.
    EXPECT_EQ(esito.uscita, std::string("vantrelo-calc ") + VANTRELO_VERSIONE_PROGETTO + "\n");
    EXPECT_EQ(esito.errori, "");
    EXPECT_EQ(esito.stato, 0);
}

// Like the help, the version wins over values, --json and an unknown option, whichever side of the
// values it is on, and it stays plain text.
INSTANTIATE_TEST_SUITE_P(VantreloCalc, Versione,
                         ::testing::Values(Argomenti{"--version"},
                                           Argomenti{"--version", "6", "30", "2"},
                                           Argomenti{"6", "30", "2", "--version"},
                                           Argomenti{"--json", "--version"},
                                           Argomenti{"--version", "--bogus"}));

} // namespace
} // namespace vantrelo::test
