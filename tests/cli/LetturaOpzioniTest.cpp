#include "lettura/LetturaOpzioni.h"

#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

namespace vantrelo::test {
namespace {

struct CasoMancante {
    Comando comando;
    std::vector<std::string> parole;
    std::string messaggio; // the whole message of the usage error
};

class ValoreMancante : public ::testing::TestWithParam<CasoMancante> {};

// An option that wants a value, followed by another option: the value is missing, said as at
// the end of the line, and the option after it is not taken for the value.
TEST_P(ValoreMancante, PrimaDiUnAltraOpzione) {
    const auto& caso = GetParam();
    const auto letto = LeggiOpzioniSottocomando(caso.parole, caso.comando);
    const auto* errore = std::get_if<ErroreUsoSottocomando>(&letto);
    ASSERT_NE(errore, nullptr);
    EXPECT_EQ(std::string(errore->what()), caso.messaggio);
}

INSTANTIATE_TEST_SUITE_P(
    LetturaOpzioni, ValoreMancante,
    ::testing::Values(
        CasoMancante{Comando::erlangB,
                     {"--traffico", "--linee", "10"},
                     "manca il valore di --traffico (A, il traffico offerto in Erlang): va "
                     "scritto subito dopo l'opzione"},
        CasoMancante{Comando::erlangB,
                     {"--traffico", "5", "--linee", "--json"},
                     "manca il valore di --linee (N, le linee): va scritto subito dopo l'opzione"},
        CasoMancante{Comando::erlangC,
                     {"--traffico", "10", "--durata-media", "-h"},
                     "manca il valore di --durata-media (una durata con l'unita', per esempio "
                     "180s): va scritto subito dopo l'opzione"},
        CasoMancante{Comando::erlangC,
                     {"--traffico", "10", "--durata-media", "--livello=80/20"},
                     "manca il valore di --durata-media (una durata con l'unita', per esempio "
                     "180s): va scritto subito dopo l'opzione"},
        // every subcommand, and a word of two hyphens that is no option of it
        CasoMancante{Comando::tabella,
                     {"--media", "--da", "3"},
                     "manca il valore di --media (M, gli arrivi attesi nell'intervallo): va "
                     "scritto subito dopo l'opzione"},
        CasoMancante{Comando::erlangB,
                     {"--traffico", "--", "5"},
                     "manca il valore di --traffico (A, il traffico offerto in Erlang): va "
                     "scritto subito dopo l'opzione"},
        CasoMancante{Comando::erlangB,
                     {"--linee", "--boh"},
                     "manca il valore di --linee (N, le linee): va scritto subito dopo "
                     "l'opzione"}));

// A word with one hyphen that names no option stays a value, for its reader to judge: a
// negative number, a minus alone, a word as "-inf".
TEST(LetturaOpzioni, IValoriCheInizianoConUnTrattino) {
    for (const std::string valore : {"-5", "-1s", "-.5", "-", "-inf"}) {
        const auto letto =
            LeggiOpzioniSottocomando({"--traffico", valore, "--linee", "3"}, Comando::erlangB);
        const auto* opzioni = std::get_if<OpzioniSottocomando>(&letto);
        ASSERT_NE(opzioni, nullptr) << valore;
        EXPECT_EQ(opzioni->valore(Opzione::traffico), valore);
        EXPECT_EQ(opzioni->valore(Opzione::linee), "3");
    }
}

} // namespace
} // namespace vantrelo::test
