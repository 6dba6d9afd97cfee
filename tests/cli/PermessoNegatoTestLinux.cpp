#include "EsecuzioneProgramma.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace vantrelo::test {
namespace {

// A folder that refuses writing: "permesso negato", by Linux's permission bits. As root every
// folder takes a file, so the case needs a file system that refuses even root (sysfs), or an
// ordinary user.
TEST(Grafico, PermessoNegato) {
    const auto cartella = std::filesystem::temp_directory_path() / "vantrelo-grafico-chiusa";
    std::filesystem::create_directories(cartella);
    std::filesystem::permissions(cartella, std::filesystem::perms::owner_read |
                                               std::filesystem::perms::owner_exec);
    std::string percorso = (cartella / "g.svg").string();
    if (std::ofstream(percorso)) {
        std::filesystem::remove(percorso);
        percorso = "/sys/vantrelo-grafico.svg";
        if (!std::filesystem::is_directory("/sys") || std::ofstream(percorso)) {
            GTEST_SKIP() << "nothing here refuses a file";
        }
    }
    const EsitoProgramma esito =
        EseguiProgramma(VANTRELO_CALC_PERCORSO, {"grafico", "6", "30", "-o", percorso});
    std::filesystem::permissions(cartella, std::filesystem::perms::owner_all);
    std::filesystem::remove_all(cartella);
    EXPECT_EQ(esito.stato, 1);
    EXPECT_NE(esito.errori.find("'" + percorso + "': permesso negato"), std::string::npos)
        << esito.errori;
}

} // namespace
} // namespace vantrelo::test
