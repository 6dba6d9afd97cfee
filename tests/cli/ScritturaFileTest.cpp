#include "uscita/ScritturaFile.h"

#include "CartellaProva.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vantrelo::test {
namespace {

using Nomi = std::vector<std::string>;

// A new file, then the same name again: the second content replaces the first whole (on
// Windows an existing file is overwritten, not refused), and the temporary file written beside
// it is gone each time.
TEST(ScritturaFile, SostituisceSenzaLasciareFileTemporanei) {
    const CartellaProva cartella;
    const std::string file = (cartella / "grafico.svg").string();
    ScriviFileSottocomando(file, std::string(100000, 'a'));
    EXPECT_EQ(LeggiFile(file), std::string(100000, 'a'));
    EXPECT_EQ(cartella.nomi(), Nomi{"grafico.svg"});

    ScriviFileSottocomando(file, "<svg/>");
    EXPECT_EQ(LeggiFile(file), "<svg/>");
    EXPECT_EQ(cartella.nomi(), Nomi{"grafico.svg"});
}

// A file that cannot be written keeps the existing messages, and leaves nothing behind.
TEST(ScritturaFile, CartellaMancanteNonLasciaNulla) {
    const CartellaProva cartella;
    const std::string file = (cartella / "manca" / "g.svg").string();
    try {
        ScriviFileSottocomando(file, "<svg/>");
        ADD_FAILURE() << "scritto in una cartella che non esiste";
    } catch (const ErroreFileSottocomando& errore) {
        EXPECT_NE(std::string(errore.what()).find("non esiste: creala o scegline un'altra"),
                  std::string::npos)
            << errore.what();
    }
    EXPECT_EQ(cartella.nomi(), Nomi{});
}

} // namespace
} // namespace vantrelo::test
