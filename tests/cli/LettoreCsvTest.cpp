/*
 * Runs whole CSV texts through LettoreCsv and compares the separator it picks, the records it
 * yields and the place it reports when it refuses the input. Both tests go through letti, which
 * builds a reader, asks for its separator and then drains it record by record. A fault thrown
 * while building or reading therefore reaches the catch of the second test.
 */
#include "lettura/previsione/LettoreCsv.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vantrelo {
namespace {

struct RecordAtteso {
    std::size_t riga;
    std::vector<std::string> campi;
};

struct CasoCsv {
    const char* nome;
    std::string testo;
    char separatore;
    std::vector<RecordAtteso> record;
};

std::vector<RecordAtteso> letti(const std::string& testo, char& separatore) {
    LettoreCsv lettore(testo);
    // Asked for before the first record, so the reader must know it by then. It is set even when
    // no record follows: the empty text gives a comma.
    separatore = lettore.separatore();
    std::vector<RecordAtteso> uscita;
    RecordCsv record;
    while (lettore.prossimo(record)) {
        // The same RecordCsv is passed to every call, so its fields are copied out before the next
        // one.
        uscita.push_back({record.riga, record.campi});
    }
    return uscita;
}

TEST(LettoreCsv, LeFormeDeiFogliDiCalcolo) {
    const std::vector<CasoCsv> casi{
        {"virgola e LF",
         "inizio,chiamate\n08:00,12\n08:15,7.5\n",
         ',',
         {{1, {"inizio", "chiamate"}}, {2, {"08:00", "12"}}, {3, {"08:15", "7.5"}}}},
        {"punto e virgola, CRLF, virgola decimale",
         "inizio;chiamate\r\n08:00;12,5\r\n",
         ';',
         {{1, {"inizio", "chiamate"}}, {2, {"08:00", "12,5"}}}},
        {"tabulazione",
         "inizio\tchiamate\n08:00\t3\n",
         '\t',
         {{1, {"inizio", "chiamate"}}, {2, {"08:00", "3"}}}},
        {"BOM",
         "\xEF\xBB\xBFinizio;chiamate\n08:00;1\n",
         ';',
         {{1, {"inizio", "chiamate"}}, {2, {"08:00", "1"}}}},
        {"CR da solo", "a,b\r1,2\r", ',', {{1, {"a", "b"}}, {2, {"1", "2"}}}},
        {"senza l'ultimo a capo", "a,b\n1,2", ',', {{1, {"a", "b"}}, {2, {"1", "2"}}}},
        {"virgolette con separatore, a capo e virgolette doppie",
         "nota,chiamate\n\"uno, \"\"due\"\"\ntre\",4\n5,6\n",
         ',',
         {{1, {"nota", "chiamate"}}, {2, {"uno, \"due\"\ntre", "4"}}, {4, {"5", "6"}}}},
        {"virgolette vuote e campi vuoti",
         "a;b;c\n\"\";;x\n",
         ';',
         {{1, {"a", "b", "c"}}, {2, {"", "", "x"}}}},
        {"spazi intorno ai campi, non dentro le virgolette",
         " a , b \n  1 ,\" 2 \" \n",
         ',',
         {{1, {"a", "b"}}, {2, {"1", " 2 "}}}},
        {"righe vuote e righe di soli separatori saltate",
         "\n\na;b\n\n;\n  \n1;2\n;;\n",
         ';',
         {{3, {"a", "b"}}, {7, {"1", "2"}}}},
        {"il separatore piu' frequente dell'intestazione",
         "inizio;chiamate;nota, varia\n",
         ';',
         {{1, {"inizio", "chiamate", "nota, varia"}}}},
        {"un separatore fra virgolette non conta", "\"a;b;c\",d\n", ',', {{1, {"a;b;c", "d"}}}},
        {"UTF-8 a piu' byte",
         "citta',nota\nRoma,\xE2\x82\xAC \xF0\x9F\x93\x9E\n",
         ',',
         {{1, {"citta'", "nota"}}, {2, {"Roma", "\xE2\x82\xAC \xF0\x9F\x93\x9E"}}}},
        {"la riga sep= di Excel",
         "sep=,\r\na;b,c\r\n1;2,3\r\n",
         ',',
         {{2, {"a;b", "c"}}, {3, {"1;2", "3"}}}},
        {"sep= con la tabulazione, dopo il BOM",
         "\xEF\xBB\xBFsep=\t\na\tb\n",
         '\t',
         {{2, {"a", "b"}}}},
        {"vuoto", "", ',', {}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        char separatore = 0;
        const auto record = letti(caso.testo, separatore);
        EXPECT_EQ(separatore, caso.separatore);
        // A wrong count ends the test here, since the loop below indexes both vectors with the
        // same i.
        ASSERT_EQ(record.size(), caso.record.size());
        for (std::size_t i = 0; i < record.size(); ++i) {
            EXPECT_EQ(record[i].riga, caso.record[i].riga);
            EXPECT_EQ(record[i].campi, caso.record[i].campi);
        }
    }
}

struct CasoErroreCsv {
    const char* nome;
    std::string testo;
    std::size_t riga;
    std::size_t campo;
    std::string inizioMessaggio;
};

TEST(LettoreCsv, OgniGuastoConLaSuaRigaEIlSuoCampo) {
    const std::vector<CasoErroreCsv> casi{
        {"virgolette mai chiuse", "a,b\n1,\"2\n3\n", 2, 1, "le virgolette aperte qui"},
        {"testo dopo le virgolette", "a,b\n1,\"2\"x\n", 2, 1, "dopo le virgolette che chiudono"},
        {"NUL", std::string("a,b\n1,2\n3,\0004\n", 13), 3, 1, "il file contiene un byte NUL"},
        {"Latin-1", "a,b\n1,citt\xE0\n", 2, 1, "il file non e' in UTF-8"},
        {"UTF-8 troppo lungo", "a,b\n\xC0\xAF,1\n", 2, 0, "il file non e' in UTF-8"},
        {"surrogato", "a,b\n\xED\xA0\x80,1\n", 2, 0, "il file non e' in UTF-8"},
        {"oltre U+10FFFF", "a,b\n\xF4\x90\x80\x80,1\n", 2, 0, "il file non e' in UTF-8"},
        {"sequenza troncata alla fine", "a,b\n1,\xE2\x82", 2, 1, "il file non e' in UTF-8"},
        {"UTF-16", std::string("\xFF\xFEi\0n\0", 6), 1, 0, "il file e' in UTF-16"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        try {
            char separatore = 0;
            letti(caso.testo, separatore);
            ADD_FAILURE() << "nessun errore";
        } catch (const ErroreCsv& errore) {
            EXPECT_EQ(errore.riga(), caso.riga);
            EXPECT_EQ(errore.campo(), caso.campo);
            EXPECT_TRUE(std::string(errore.what()).starts_with(caso.inizioMessaggio))
                << errore.what();
        }
    }
}

} // namespace
} // namespace vantrelo
