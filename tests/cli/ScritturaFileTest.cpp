#include "uscita/ScritturaFile.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace vantrelo {
namespace {

namespace fs = std::filesystem;

class ScritturaFile : public ::testing::Test {
protected:
    void SetUp() override {
        cartella_ = fs::temp_directory_path() /
                    ("vantrelo-scrittura-" +
                     std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(cartella_);
        fs::create_directories(cartella_);
    }
    void TearDown() override { fs::remove_all(cartella_); }
    fs::path cartella() const { return cartella_; }
    static std::string leggi(const fs::path& percorso) {
        std::ifstream flusso(percorso, std::ios::binary);
        return {std::istreambuf_iterator<char>(flusso), {}};
    }
    std::size_t file() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(cartella_), {}));
    }

private:
    fs::path cartella_;
};

// A new file, and an old one replaced whole: no temporary file stays beside them.
TEST_F(ScritturaFile, ScriveESostituisceSenzaResti) {
    const fs::path percorso = cartella() / "piano.csv";
    ScriviFileSottocomando(percorso.string(), "prima\n");
    EXPECT_EQ(leggi(percorso), "prima\n");
    ScriviFileSottocomando(percorso.string(), "dopo, piu' lungo\n");
    EXPECT_EQ(leggi(percorso), "dopo, piu' lungo\n");
    ScriviFileSottocomando(percorso.string(), "");
    EXPECT_EQ(leggi(percorso), "");
    EXPECT_EQ(file(), 1U);
}

// A fault found before writing leaves the old file as it was, and no temporary one.
TEST_F(ScritturaFile, UnErroreLasciaIlFileComEra) {
    const fs::path dentro = cartella() / "manca" / "piano.csv";
    EXPECT_THROW(ScriviFileSottocomando(dentro.string(), "x"), ErroreFileSottocomando);
    EXPECT_THROW(ScriviFileSottocomando(cartella().string(), "x"), ErroreFileSottocomando);
    EXPECT_TRUE(fs::is_directory(cartella()));
    EXPECT_EQ(file(), 0U);
}

} // namespace
} // namespace vantrelo
