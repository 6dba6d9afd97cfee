/*
 * Checks LeggiTestoFile on real files in a temporary folder: bytes come back unchanged, a dash
 * reads the stream passed in, and a path that cannot be read or a file over the limit throws
 * ErroreFileSottocomando with an exact message. The fixture makes the folder before each test and
 * removes it afterwards.
 */
#include "lettura/LetturaFile.h"

#include "uscita/ScritturaFile.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace vantrelo {
namespace {

namespace fs = std::filesystem;

class LetturaFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's own name goes into the folder name, so two tests of this fixture do not share
        // files even when run at the same time.
        cartella_ = fs::temp_directory_path() /
                    ("vantrelo-lettura-" +
                     std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(cartella_);
    }
    void TearDown() override { fs::remove_all(cartella_); }
    // A file of the folder by its UTF-8 name, with `contenuto`.
    std::string file(const std::string& nome, const std::string& contenuto) const {
        // Going through u8string makes the path take the bytes as UTF-8 instead of the platform's
        // narrow encoding.
        const fs::path percorso = cartella_ / fs::path(std::u8string(nome.begin(), nome.end()));
        // The unnamed stream is destroyed at the end of this statement, which closes the file, so
        // the content is written out before the reader opens it.
        std::ofstream(percorso, std::ios::binary) << contenuto;
        const auto testo = percorso.u8string();
        return {testo.begin(), testo.end()};
    }
    std::string cartella() const { return cartella_.string(); }

private:
    fs::path cartella_;
};

TEST_F(LetturaFile, IlFileComEScritto) {
    using namespace std::string_literals;
    // The s suffix keeps the full length of the literal; without it the string would end at the
    // NUL after 08:00;1.
    const std::string contenuto = "\xEF\xBB\xBFinizio;chiamate\r\n08:00;1\0;\r\nfine"s;
    const std::string percorso = file("previsione lunedi\xCC\x80.csv", contenuto);
    // Empty, so text taken from standard input by mistake would not match.
    std::istringstream nessuno;
    EXPECT_EQ(LeggiTestoFile(percorso, nessuno), contenuto);
    // Larger than one block of reading.
    const std::string lungo(200000, 'x');
    EXPECT_EQ(LeggiTestoFile(file("lungo.csv", lungo), nessuno), lungo);
}

TEST_F(LetturaFile, IlTrattinoELoStandardInput) {
    std::istringstream ingresso("inizio,chiamate\n08:00,1\n");
    EXPECT_EQ(LeggiTestoFile("-", ingresso), "inizio,chiamate\n08:00,1\n");
}

struct CasoErrore {
    std::string percorso;
    std::string messaggio;
};

TEST_F(LetturaFile, DicePercheNonSiLegge) {
    std::istringstream nessuno;
    const std::string grande = file("grande.csv", std::string(1000, 'x'));
    const std::vector<CasoErrore> casi{
        {cartella() + "/manca.csv", "impossibile leggere il file '" + cartella() +
                                        "/manca.csv': non esiste: controlla il nome e la cartella"},
        {cartella() + "/manca/dentro.csv",
         "impossibile leggere il file '" + cartella() +
             "/manca/dentro.csv': non esiste: controlla il nome e la cartella"},
        {cartella(), "impossibile leggere il file '" + cartella() +
                         "': e' una cartella: scrivi il nome di un file dentro di essa"},
        {"", "manca il nome del file (e' vuoto); serve FILE.csv, o - per lo standard input"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.percorso);
        try {
            LeggiTestoFile(caso.percorso, nessuno);
            ADD_FAILURE() << "nessun errore";
        } catch (const ErroreFileSottocomando& errore) {
            EXPECT_EQ(errore.what(), caso.messaggio);
        }
    }
    // The limit, named in MB; reading stops there.
    try {
        LeggiTestoFile(grande, nessuno, 999);
        ADD_FAILURE() << "nessun errore";
    } catch (const ErroreFileSottocomando& errore) {
        EXPECT_EQ(std::string(errore.what()),
                  "impossibile leggere il file '" + grande +
                      "': e' piu' lungo di 999 byte, il massimo che si legge");
    }
    // The limit is inclusive: 1000 bytes pass with 1000 and fail with 999.
    EXPECT_EQ(LeggiTestoFile(grande, nessuno, 1000).size(), 1000u);
}

} // namespace
} // namespace vantrelo
