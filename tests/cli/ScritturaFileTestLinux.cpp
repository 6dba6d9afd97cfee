#include "CartellaProva.h"
#include "uscita/ScritturaFile.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

namespace vantrelo::test {
namespace {

namespace fs = std::filesystem;
using Nomi = std::vector<std::string>;

// The message of a write that fails, or "" where it did not fail.
std::string erroreDi(const fs::path& file, const std::string& contenuto) {
    try {
        ScriviFileSottocomando(file.string(), contenuto);
    } catch (const ErroreFileSottocomando& errore) {
        return errore.what();
    }
    return {};
}

// Files may not grow beyond 4 KiB in this process while it lives, and the signal that would
// end it is ignored: a write fails midway with EFBIG, as on a full disk, even for root.
class LimiteDimensione {
public:
    LimiteDimensione() {
        getrlimit(RLIMIT_FSIZE, &prima_);
        rlimit limite = prima_;
        limite.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &limite);
        segnale_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~LimiteDimensione() {
        setrlimit(RLIMIT_FSIZE, &prima_);
        std::signal(SIGXFSZ, segnale_);
    }
    LimiteDimensione(const LimiteDimensione&) = delete;
    LimiteDimensione& operator=(const LimiteDimensione&) = delete;

private:
    rlimit prima_{};
    void (*segnale_)(int) = nullptr;
};

TEST(ScritturaFile, UnaScritturaFallitaLasciaIlFileDiPrima) {
    const CartellaProva cartella;
    const fs::path file = cartella / "grafico.svg";
    CreaFile(file, "il grafico di ieri");
    std::string errore;
    {
        const LimiteDimensione limite;
        errore = erroreDi(file, std::string(100000, 'x'));
    }
    EXPECT_EQ(errore, "impossibile scrivere il file '" + file.string() +
                          "': il file supererebbe la dimensione massima consentita");
    EXPECT_EQ(LeggiFile(file), "il grafico di ieri");
    EXPECT_EQ(cartella.nomi(), Nomi{"grafico.svg"});
}

// A link to a file in another folder: the link stays a link, its target gets the new content,
// and neither folder keeps a temporary file (it was written beside the target).
TEST(ScritturaFile, IlCollegamentoSimbolicoResta) {
    const CartellaProva cartella;
    fs::create_directories(cartella / "dati");
    fs::create_directories(cartella / "link");
    CreaFile(cartella / "dati" / "g.svg", "vecchio");
    fs::create_symlink("../dati/g.svg", cartella / "link" / "g.svg");

    EXPECT_EQ(erroreDi(cartella / "link" / "g.svg", "<svg/>"), "");
    EXPECT_TRUE(fs::is_symlink(cartella / "link" / "g.svg"));
    EXPECT_EQ(fs::read_symlink(cartella / "link" / "g.svg"), "../dati/g.svg");
    EXPECT_EQ(LeggiFile(cartella / "dati" / "g.svg"), "<svg/>");
    EXPECT_EQ(CartellaProva::nomiIn(cartella / "dati"), Nomi{"g.svg"});
    EXPECT_EQ(CartellaProva::nomiIn(cartella / "link"), Nomi{"g.svg"});
}

// A link whose target does not exist yet creates it; a loop of links is refused, and nothing
// is created.
TEST(ScritturaFile, CollegamentiSenzaFileOInCiclo) {
    const CartellaProva cartella;
    fs::create_symlink("nuovo.svg", cartella / "g.svg");
    EXPECT_EQ(erroreDi(cartella / "g.svg", "<svg/>"), "");
    EXPECT_EQ(LeggiFile(cartella / "nuovo.svg"), "<svg/>");
    EXPECT_TRUE(fs::is_symlink(cartella / "g.svg"));

    fs::create_symlink("b.svg", cartella / "a.svg");
    fs::create_symlink("a.svg", cartella / "b.svg");
    EXPECT_EQ(erroreDi(cartella / "a.svg", "<svg/>"),
              "impossibile scrivere il file '" + (cartella / "a.svg").string() +
                  "': troppi collegamenti simbolici di seguito (forse un ciclo)");
    EXPECT_EQ(cartella.nomi(), (Nomi{"a.svg", "b.svg", "g.svg", "nuovo.svg"}));
}

fs::perms permessi(const fs::path& file) {
    return fs::status(file).permissions();
}

// An existing file keeps its permissions; a new one gets those of any new file, under the
// umask.
TEST(ScritturaFile, IPermessiRestano) {
    const CartellaProva cartella;
    const fs::path esistente = cartella / "esistente.svg";
    CreaFile(esistente, "vecchio");
    const fs::perms voluti = fs::perms::owner_read | fs::perms::owner_write |
                             fs::perms::group_read | fs::perms::others_exec;
    fs::permissions(esistente, voluti);
    EXPECT_EQ(erroreDi(esistente, "<svg/>"), "");
    EXPECT_EQ(permessi(esistente), voluti);

    const mode_t maschera = umask(022);
    umask(maschera);
    EXPECT_EQ(erroreDi(cartella / "nuovo.svg", "<svg/>"), "");
    EXPECT_EQ(permessi(cartella / "nuovo.svg"), static_cast<fs::perms>(0666 & ~maschera));
}

// A device takes the bytes in place: /dev/null is not replaced by a regular file.
TEST(ScritturaFile, UnDispositivoSiScriveSulPosto) {
    EXPECT_EQ(erroreDi("/dev/null", "<svg/>"), "");
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

} // namespace
} // namespace vantrelo::test
