#include "EsecuzioneProgramma.h"
#include "uscita/grafici/GraficoTerminale.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace vantrelo::test {
namespace {

using Argomenti = std::vector<std::string>;

EsitoProgramma esegui(const Argomenti& argomenti) {
    return EseguiProgramma(VANTRELO_CALC_PERCORSO, argomenti);
}

// Columns on a terminal: code points, each block character one column.
std::size_t colonne(const std::string& riga) {
    return static_cast<std::size_t>(std::count_if(riga.begin(), riga.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Whether each character's bytes are all there: a lead byte and as many continuations as
// it announces.
bool utf8Intero(const std::string& testo) {
    std::size_t mancanti = 0;
    for (const char c : testo) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) == 0x80) {
            if (mancanti == 0) {
                return false;
            }
            --mancanti;
            continue;
        }
        if (mancanti != 0) {
            return false;
        }
        mancanti = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
    }
    return mancanti == 0;
}

bool iniziaCon(const std::string& testo, const std::string& inizio) {
    return testo.rfind(inizio, 0) == 0;
}

struct CasoTerminale {
    std::string nome;
    Argomenti valori;
    std::string titolo; // the whole title, which may be wrapped but never cut
    bool raggruppate;   // whether each row holds several values of k
};

struct Larghezza {
    std::string columns;
    std::size_t limite;
};

void PrintTo(const CasoTerminale& caso, std::ostream* flusso) {
    *flusso << caso.nome;
}

void PrintTo(const Larghezza& larghezza, std::ostream* flusso) {
    *flusso << "COLUMNS=" << larghezza.columns;
}

class GraficoTerminale : public ::testing::TestWithParam<std::tuple<CasoTerminale, Larghezza>> {};

// Never wider than the terminal (at least 30 columns) nor than 160; the title and the legend
// wrapped between words, so that their text is all there, the title's "%" with it; each row
// with its value in percent; rows of several values said so in the header.
TEST_P(GraficoTerminale, EntroLaLarghezzaSenzaTagliare) {
    const auto& [caso, larghezza] = GetParam();
    ImpostaAmbiente("COLUMNS", larghezza.columns);
    Argomenti argomenti{"grafico", "--terminale"};
    argomenti.insert(argomenti.end(), caso.valori.begin(), caso.valori.end());
    const EsitoProgramma esito = esegui(argomenti);
    ASSERT_EQ(esito.stato, 0) << esito.errori;
    const auto righe = RigheDi(esito.uscita);
    std::size_t piuLarga = 0;
    for (const auto& riga : righe) {
        EXPECT_LE(colonne(riga), larghezza.limite) << riga;
        piuLarga = std::max(piuLarga, colonne(riga));
    }
    // The bars take the room there is: a wide terminal gets wide bars.
    EXPECT_GT(piuLarga, larghezza.limite * 3 / 4);

    const auto prima = std::find_if(righe.begin(), righe.end(),
                                    [](const std::string& r) { return r.find(" |") != r.npos; });
    ASSERT_NE(prima, righe.end());
    std::string sopra;
    for (auto r = righe.begin(); r != prima; ++r) {
        // The header's lines are indented to the bars.
        if (!sopra.empty()) {
            sopra += ' ';
        }
        sopra += r->substr(std::min(r->find_first_not_of(' '), r->size()));
    }
    EXPECT_NE(sopra.find(caso.titolo), std::string::npos) << sopra;
    EXPECT_EQ(sopra.find("= <"), std::string::npos) << sopra;
    // A sign stays with what it relates: no line above the bars ends in "=" or "<".
    for (auto r = righe.begin(); r != prima; ++r) {
        EXPECT_EQ(r->find_last_not_of("<>="), r->size() - 1) << *r;
    }
    if (caso.valori.size() > 2) {
        EXPECT_NE(sopra.find("altri valori"), std::string::npos) << sopra;
        EXPECT_NE(sopra.find("evento: " + caso.titolo.substr(2, caso.titolo.find(')') - 2)),
                  std::string::npos)
            << sopra;
    }
    EXPECT_EQ(sopra.find("P(N = k)") == std::string::npos, caso.raggruppate) << sopra;
    EXPECT_EQ(sopra.find("valori a riga") != std::string::npos, caso.raggruppate) << sopra;
    for (auto r = prima; r != righe.end(); ++r) {
        EXPECT_EQ(r->substr(r->size() - 2), " %") << *r;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Grafico, GraficoTerminale,
    ::testing::Combine(
        ::testing::Values(
            CasoTerminale{"esempio", {"6", "30", "minori", "2"}, "P(N < 2) = 19.91482735 %", false},
            CasoTerminale{"tra",
                          {"6e7", "1", "tra", "999000", "1001000"},
                          "P(999000 <= N <= 1001000) = 68.29314226 %",
                          true},
            CasoTerminale{"m1e9",
                          {"6e10", "1", "maggiori", "1000000000"},
                          "P(N > 1000000000) = 49.99915896 %",
                          true},
            CasoTerminale{"m0", {"0", "30", "almeno", "1"}, "P(N >= 1) = 0 %", false},
            CasoTerminale{"sottoIlMinimo",
                          {"6", "30", "maggiori", "3000"},
                          "P(N > 3000) < 2.3e-306 %",
                          false}),
        ::testing::Values(Larghezza{"20", 30}, Larghezza{"30", 30}, Larghezza{"40", 40},
                          Larghezza{"80", 80}, Larghezza{"100000", 160})),
    [](const auto& info) {
        return std::get<0>(info.param).nome + "_COLUMNS" + std::get<1>(info.param).columns;
    });

// A word longer than the line is cut between characters, never inside one: each line is
// whole UTF-8, and the lines together give the word back.
TEST(Grafico, ParolaLungaTagliataTraCaratteri) {
    std::string parola;
    for (int i = 0; i < 40; ++i) {
        parola += i % 3 == 0 ? "a" : "\u00E8";
    }
    const std::vector<Barra> barre{{0, 0, 1.0, 0.0, true, true}};
    const auto righe = vantrelo::GraficoTerminale(barre, {parola, "m = 0", "", ""}, 30);
    ASSERT_GE(righe.size(), 2U);
    EXPECT_EQ(righe[0] + righe[1], parola);
    for (const auto& riga : righe) {
        EXPECT_TRUE(utf8Intero(riga)) << riga;
        EXPECT_LE(colonne(riga), 30U) << riga;
    }
    EXPECT_EQ(colonne(righe[0]), 30U);
}

// A name beyond ASCII is the file's name: on Windows a plain narrow name would be read in
// the ANSI code page and the chart written under another.
TEST(Grafico, NomeOltreAscii) {
    const auto file = std::filesystem::temp_directory_path() /
                      std::filesystem::path(u8"vantrelo-grafico-più.svg");
    const auto utf8 = file.u8string();
    const std::string nome(utf8.begin(), utf8.end());
    std::filesystem::remove(file);
    const EsitoProgramma esito = esegui({"grafico", "6", "30", "-o", nome});
    EXPECT_EQ(esito.stato, 0) << esito.errori;
    EXPECT_TRUE(std::filesystem::is_regular_file(file)) << nome;
    EXPECT_EQ(RigheDi(esito.uscita).back(), "Grafico: 15 barre in " + nome);
    std::filesystem::remove(file);
}

// -o FILE.svg and --terminale together write both, and the usage line says they may.
TEST(Grafico, FileETerminaleInsieme) {
    ImpostaAmbiente("COLUMNS", "80");
    const auto file = std::filesystem::temp_directory_path() / "vantrelo-grafico-entrambi.svg";
    std::filesystem::remove(file);
    const EsitoProgramma esito =
        esegui({"grafico", "6", "30", "minori", "2", "-o", file.string(), "--terminale"});
    EXPECT_EQ(esito.stato, 0) << esito.errori;
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
    std::filesystem::remove(file);
    EXPECT_EQ(RigheDi(esito.uscita).front(), "P(N < 2) = 19.91482735 %");
    const auto uso = RigheDi(esegui({"grafico", "--help"}).uscita).front();
    EXPECT_NE(uso.find(" [-o FILE.svg] [--terminale] "), std::string::npos) << uso;
}

// With no arrivals every value is exact: 0 is 0, not a value too small to show.
TEST(Grafico, SenzaArriviLoZeroEZero) {
    ImpostaAmbiente("COLUMNS", "80");
    const EsitoProgramma esito = esegui({"grafico", "0", "30", "minori", "2", "--terminale"});
    ASSERT_EQ(esito.stato, 0) << esito.errori;
    const auto righe = RigheDi(esito.uscita);
    EXPECT_EQ(righe.front(), "P(N < 2) = 100 %");
    EXPECT_NE(std::find(righe.begin(), righe.end(), "1 | 0 %"), righe.end()) << esito.uscita;
    EXPECT_EQ(esito.uscita.find('<' + std::string(" 2.2")), std::string::npos) << esito.uscita;

    const auto file = std::filesystem::temp_directory_path() / "vantrelo-grafico-zero.svg";
    const auto documento = nlohmann::json::parse(
        esegui({"grafico", "--json", "0", "30", "maggiori", "2", "-o", file.string()}).uscita);
    std::filesystem::remove(file);
    EXPECT_EQ(documento["probabilita"], 0.0);
    EXPECT_EQ(documento["sotto_minimo_normale"], false);
    for (const auto& barra : documento["barre"]) {
        EXPECT_EQ(barra["sotto_minimo_normale"], false) << barra;
    }
    EXPECT_EQ(documento["barre"][1]["p"], 0.0);
}

// One of a unit is said in the singular, in the terminal as in the SVG.
TEST(Grafico, UnMinutoUnArrivoAllOra) {
    ImpostaAmbiente("COLUMNS", "80");
    const EsitoProgramma esito = esegui({"grafico", "1", "1", "--terminale"});
    ASSERT_EQ(esito.stato, 0) << esito.errori;
    EXPECT_EQ(RigheDi(esito.uscita).at(1), "1 arrivo all'ora, 1 minuto: m = 0.01666666667");
    const EsitoProgramma svg = esegui({"grafico", "--dato", "minuti", "60", "1", "-o", "-"});
    EXPECT_NE(svg.uscita.find(">1 arrivo all'ora, 1 minuto: m = 0.01666666667<"),
              std::string::npos);
}

// The file's lines: its name, and the values in one column after the tab.
TEST(Grafico, IPassaggiAllineati) {
    const auto file = std::filesystem::temp_directory_path() / "vantrelo-grafico-passi.svg";
    const EsitoProgramma esito =
        esegui({"grafico", "6e7", "1", "tra", "999000", "1001000", "-o", file.string()});
    ASSERT_EQ(esito.stato, 0) << esito.errori;
    EXPECT_TRUE(std::filesystem::file_size(file) > 1000);
    std::filesystem::remove(file);
    const auto righe = RigheDi(esito.uscita);
    EXPECT_EQ(righe.back(), "Grafico: 120 barre in " + file.string());
    std::size_t conTab = 0;
    for (const auto& riga : righe) {
        if (const auto tab = riga.find('\t'); tab != std::string::npos) {
            EXPECT_EQ(tab, righe.front().find('\t')) << riga;
            ++conTab;
        }
    }
    EXPECT_EQ(conTab, 6U);
    EXPECT_TRUE(iniziaCon(righe.at(6), "P(999000 <= N <= 1001000)\t= 0.68293142"));
}

// The answer's object: the derived quantities and the steps first, then the answer; each
// object of probabilities says whether one is below the smallest normal double. With
// --terminale the chart's lines, exactly as the terminal gets them.
TEST(Grafico, OggettoJson) {
    ImpostaAmbiente("COLUMNS", "60");
    const auto file = std::filesystem::temp_directory_path() / "vantrelo-grafico-json.svg";
    const Argomenti valori{"6", "30", "minori", "2", "--terminale"};
    Argomenti conJson{"grafico", "--json", "-o", file.string()};
    conJson.insert(conJson.end(), valori.begin(), valori.end());
    const EsitoProgramma esito = esegui(conJson);
    ASSERT_EQ(esito.stato, 0) << esito.errori;
    EXPECT_EQ(esito.errori, "");
    const auto documento = nlohmann::ordered_json::parse(esito.uscita);
    std::vector<std::string> chiavi;
    for (const auto& [chiave, valore] : documento.items()) {
        chiavi.push_back(chiave);
    }
    EXPECT_EQ(chiavi, (std::vector<std::string>{"esito", "sottocomando", "grandezze", "passaggi",
                                                "evento", "probabilita", "sotto_minimo_normale",
                                                "file", "terminale", "barre"}));
    EXPECT_EQ(documento["grandezze"]["m"], 3.0);
    EXPECT_EQ(documento["passaggi"].back(), "P(N < 2)\t= 0.1991482735");
    EXPECT_EQ(documento["sotto_minimo_normale"], false);
    EXPECT_EQ(documento["barre"].size(), 15U);
    for (const auto& barra : documento["barre"]) {
        EXPECT_EQ(barra["sotto_minimo_normale"], false) << barra;
    }
    Argomenti senzaJson{"grafico"};
    senzaJson.insert(senzaJson.end(), valori.begin(), valori.end());
    EXPECT_EQ(documento["terminale"].get<std::vector<std::string>>(),
              RigheDi(esegui(senzaJson).uscita));
    std::filesystem::remove(file);
}

// Far out in the tail, the event's probability is below the smallest normal double: said so,
// and in the SVG's title as a bound, as in the terminal's.
TEST(Grafico, BarreSottoIlMinimoNormale) {
    const auto documento = nlohmann::json::parse(
        esegui({"grafico", "--json", "6", "30", "maggiori", "3000", "--terminale"}).uscita);
    EXPECT_EQ(documento["probabilita"], 0.0);
    EXPECT_EQ(documento["sotto_minimo_normale"], true);
    const std::string svg = esegui({"grafico", "1", "60", ">", "500", "-o", "-"}).uscita;
    EXPECT_NE(svg.find("<title>P(N &gt; 500) &lt; 2.3e-306 %"), std::string::npos) << svg;
    EXPECT_EQ(svg.find("= &lt;"), std::string::npos) << svg;
}

struct CasoNota {
    std::string nome;
    Argomenti valori;
    std::string nota; // how the line under the subtitle starts; empty: none
};

void PrintTo(const CasoNota& caso, std::ostream* flusso) {
    *flusso << caso.nome;
}

class NotaSottoIlTitolo : public ::testing::TestWithParam<CasoNota> {};

// An event the bars cannot show is said so under the title, in the terminal and in the SVG.
TEST_P(NotaSottoIlTitolo, QuandoLEventoNonSiVede) {
    const auto& caso = GetParam();
    ImpostaAmbiente("COLUMNS", "200");
    Argomenti argomenti{"grafico", "--terminale"};
    argomenti.insert(argomenti.end(), caso.valori.begin(), caso.valori.end());
    const auto righe = RigheDi(esegui(argomenti).uscita);
    ASSERT_GT(righe.size(), 3U);
    if (caso.nota.empty()) {
        EXPECT_TRUE(iniziaCon(righe[2], "\u2588 evento: ")) << righe[2];
    } else {
        EXPECT_TRUE(iniziaCon(righe[2], caso.nota)) << righe[2];
    }
    argomenti = {"grafico", "-o", "-"};
    argomenti.insert(argomenti.end(), caso.valori.begin(), caso.valori.end());
    const std::string svg = esegui(argomenti).uscita;
    // The SVG writes the words with their accents: the part without them is looked for.
    for (const std::string parte : {"stretto di una barra", "fuori dai valori disegnati"}) {
        EXPECT_EQ(svg.find(parte) != std::string::npos, caso.nota.find(parte) != std::string::npos)
            << parte << "\n"
            << svg;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Grafico, NotaSottoIlTitolo,
    ::testing::Values(CasoNota{"UnValoreFraMigliaia",
                               {"--media", "1e9", "=", "1000000000"},
                               "l'evento e' piu' stretto di una barra ("},
                      CasoNota{"OltreIValoriDisegnati",
                               {"--media", "10", ">", "100"},
                               "l'evento e' fuori dai valori disegnati (da 0 a "},
                      CasoNota{"PrimaDeiValoriDisegnati",
                               {"--media", "1e6", "<", "10"},
                               "l'evento e' fuori dai valori disegnati"},
                      CasoNota{"UnaBarraPerValore", {"6", "30", "=", "2"}, ""},
                      CasoNota{"LargoQuantoLeBarre", {"--media", "1e9", ">", "1000000000"}, ""}),
    [](const auto& info) { return info.param.nome; });

struct CasoRifiutato {
    std::string nome;
    Argomenti argomenti;
    std::string messaggio; // a piece of the message
};

void PrintTo(const CasoRifiutato& caso, std::ostream* flusso) {
    *flusso << caso.nome;
}

class GraficoRifiutato : public ::testing::TestWithParam<CasoRifiutato> {};

// Two charts on one stdout, or a name that promises another format: a usage fault, saying
// why, and nothing written on stdout.
TEST_P(GraficoRifiutato, ConIlMotivo) {
    const auto& caso = GetParam();
    Argomenti argomenti{"grafico"};
    argomenti.insert(argomenti.end(), caso.argomenti.begin(), caso.argomenti.end());
    const EsitoProgramma esito = esegui(argomenti);
    EXPECT_EQ(esito.stato, 2);
    EXPECT_EQ(esito.uscita, "");
    EXPECT_NE(esito.errori.find(caso.messaggio), std::string::npos) << esito.errori;

    argomenti.insert(argomenti.begin() + 1, "--json");
    const auto documento = nlohmann::json::parse(esegui(argomenti).uscita);
    EXPECT_EQ(documento["errore"]["tipo"], "uso");
    EXPECT_NE(documento["errore"]["messaggio"].get<std::string>().find(caso.messaggio),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Grafico, GraficoRifiutato,
    ::testing::Values(CasoRifiutato{"OStdoutETerminale",
                                    {"6", "30", "-o", "-", "--terminale"},
                                    "entrambi su stdout"},
                      CasoRifiutato{"TerminaleEOStdout",
                                    {"6", "30", "--terminale", "-o", "-"},
                                    "entrambi su stdout"},
                      CasoRifiutato{"Png", {"6", "30", "-o", "g.png"}, "solo in SVG"},
                      CasoRifiutato{"SoloEstensione",
                                    {"6", "30", "-o", ".svg"},
                                    "il file '.svg' ha solo un'estensione, senza nome"},
                      CasoRifiutato{"SoloEstensioneInUnaCartella",
                                    {"6", "30", "-o", "cartella/.SVG", "--terminale"},
                                    "ha solo un'estensione"},
                      CasoRifiutato{"PdfMaiuscolo",
                                    {"6", "30", "minori", "2", "-o", "g.PDF", "--terminale"},
                                    "solo in SVG"}),
    [](const auto& info) { return info.param.nome; });

struct CasoNome {
    std::string dato;
    std::string scritto; // the file written
};

class NomiAccettati : public ::testing::TestWithParam<CasoNome> {};

// Upper case is still SVG; a name without an extension gets ".svg", and the steps say so,
// after the chart when it is drawn in the terminal too.
TEST_P(NomiAccettati, IlFileScrittoELoDice) {
    const auto& caso = GetParam();
    const auto cartella = std::filesystem::temp_directory_path();
    const auto file = cartella / caso.scritto;
    std::filesystem::remove(file);
    std::filesystem::remove(cartella / caso.dato);
    const std::string nota = "= " + file.string() + " (aggiunto .svg al nome dato";
    for (const bool terminale : {false, true}) {
        Argomenti argomenti{"grafico", "6", "30", "-o", (cartella / caso.dato).string()};
        if (terminale) {
            argomenti.emplace_back("--terminale");
        }
        const EsitoProgramma esito = esegui(argomenti);
        EXPECT_EQ(esito.stato, 0) << esito.errori;
        EXPECT_EQ(esito.uscita.find(nota) != std::string::npos, caso.dato != caso.scritto)
            << esito.uscita;
        EXPECT_FALSE(caso.dato != caso.scritto && std::filesystem::exists(cartella / caso.dato))
            << "scritto senza estensione";
        argomenti.insert(argomenti.begin() + 1, "--json");
        const auto documento = nlohmann::json::parse(esegui(argomenti).uscita);
        EXPECT_EQ(documento["file"], file.string());
        std::string inizio;
        {
            // Closed before the removal: Windows removes no file that is open.
            std::ifstream letto(file);
            std::getline(letto, inizio);
        }
        EXPECT_EQ(inizio, "<?xml version='1.0' encoding='UTF-8'?>");
        std::filesystem::remove(file);
    }
}

INSTANTIATE_TEST_SUITE_P(Grafico, NomiAccettati,
                         ::testing::Values(CasoNome{"vantrelo-G.SVG", "vantrelo-G.SVG"},
                                           CasoNome{"vantrelo-grafico", "vantrelo-grafico.svg"},
                                           CasoNome{".vantrelo-g.svg", ".vantrelo-g.svg"}));

} // namespace
} // namespace vantrelo::test
