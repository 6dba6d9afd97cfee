#include "EsecuzioneProgramma.h"

#include <csignal>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace vantrelo::test {
namespace {

using Argomenti = std::vector<std::string>;

// A reader that has gone (`| head -1`): the conventional silent end by SIGPIPE, as the help
// says; with SIGPIPE ignored, the write error of a full disk. Windows has no such signal.
struct CasoStdoutChiuso {
    std::string nome;
    Argomenti argomenti;
    std::string erroreCalcolo; // what stderr holds before the write error, if anything
};

void PrintTo(const CasoStdoutChiuso& caso, std::ostream* flusso) {
    *flusso << caso.nome;
}

class StdoutChiuso : public ::testing::TestWithParam<CasoStdoutChiuso> {};

TEST_P(StdoutChiuso, FinisceInSilenzioPerSigpipe) {
    const EsitoProgramma esito =
        EseguiConUscitaChiusa(VANTRELO_CALC_PERCORSO, GetParam().argomenti, Sigpipe::predefinito);
    EXPECT_EQ(esito.stato, 128 + SIGPIPE);
    EXPECT_EQ(esito.errori, "");
}

TEST_P(StdoutChiuso, ConSigpipeIgnoratoFinisceConStatoUno) {
    const EsitoProgramma esito =
        EseguiConUscitaChiusa(VANTRELO_CALC_PERCORSO, GetParam().argomenti, Sigpipe::ignorato);
    EXPECT_EQ(esito.stato, 1);
    EXPECT_EQ(esito.errori,
              GetParam().erroreCalcolo + "vantrelo-calc: impossibile scrivere su stdout\n");
}

INSTANTIATE_TEST_SUITE_P(VantreloCalc, StdoutChiuso,
                         ::testing::Values(CasoStdoutChiuso{"righe", {"6", "30", "2"}, ""},
                                           CasoStdoutChiuso{
                                               "righePoiErrore",
                                               {"--scelta", "0", "--", "6", "30", "200"},
                                               "Floating point overflow.\n"},
                                           CasoStdoutChiuso{"json", {"--json", "6", "30", "2"}, ""},
                                           CasoStdoutChiuso{"aiuto", {"--help"}, ""},
                                           CasoStdoutChiuso{"versione", {"--version"}, ""}),
                         [](const auto& info) { return info.param.nome; });

} // namespace
} // namespace vantrelo::test
