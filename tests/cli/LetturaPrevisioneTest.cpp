/*
 * Checks how the text of a CSV forecast becomes a Previsione, and how that becomes the
 * RichiestaPiano handed to the planner. Two tables carry most of the weight: one pairs accepted
 * texts with the fields they must give, the other pairs refused texts with the whole message of
 * the ErroreConversione they must raise. Both go through LeggiPrevisione, together with a
 * RegolePrevisione that stands for the command-line options. The later tests cover the limit on
 * rows, the digits kept as they were typed, and RichiestaDi, which takes a forecast already read.
 * Numbers are compared without tolerance, so a change in how units or decimals are converted shows
 * up here.
 */
#include "lettura/previsione/LetturaPrevisione.h"

#include "comune/Errori.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace vantrelo {
namespace {

// The fields expected from one data row, after units and dates have been resolved; the rows of a
// case stand in file order.
struct RigaAttesa {
    std::size_t riga;
    // The start as typed, not normalised: "1/3/2027 8:30:00" stays so, even though its day and
    // seconds are worked out.
    std::string inizio;
    // Days since 1970-01-01, or 0 when the start has only a time.
    std::int64_t giorno;
    // Seconds from midnight of that day: 08:15 is 8 * 3600 + 15 * 60 = 29700. A start at midnight
    // on the next date goes back to 0 and raises the day by one.
    std::int64_t secondi;
    double chiamate;
    // Seconds, whatever unit the header or the value used: 3,5 with a header in minutes becomes
    // 210, and 0.05h becomes 180.
    double durataMedia;
    // Empty when neither the row nor the rules give a patience, which differs from a patience of
    // zero.
    std::optional<double> pazienza;
};

// An accepted text with the options that go with it and everything the reader must report about
// it.
struct CasoFormato {
    const char* nome;
    std::string testo;
    // The values are in seconds, in the order interval, handling time, patience; an empty one
    // means the option was not given.
    RegolePrevisione regole;
    // The separator the reader has to find by itself, since the rules don't name one.
    char separatore;
    // Seconds. Without an interval in the rules it is the smallest gap between two consecutive
    // starts: 08:00, 08:15 and 09:00 leave gaps of 900 and 2700, so 900.
    double durataIntervallo;
    // True when the length came from the gaps between starts, false when the rules gave it, even
    // if the two would agree.
    bool dalleRighe;
    // True when the starts carry a date; a file must have dates in every row or in none.
    bool conDate;
    std::vector<RigaAttesa> righe;
};

// Checked by hand: 57 years of 365 days and 14 leap days reach 2027-01-01 at 20819, and 59 more
// days reach the first of March.
constexpr std::int64_t primoMarzo = 20878; // 2027-03-01, in days since 1970-01-01

TEST(LetturaPrevisione, OgniParteDelFormato) {
    // No option given, so every value must come from the text itself.
    const RegolePrevisione nessuna;
    // A cell in the row wins over the option: with 200 s in the rules, the empty cells take 200
    // while the row that says 240 keeps it. The interval from the rules also allows a gap, as
    // between 08:30 and 10:00. A quoted cell may hold the separator or a line break, and rows made
    // only of separators are skipped but still counted in the line numbers.
    const std::vector<CasoFormato> casi{
        {"virgola, unita' nell'intestazione",
         "inizio,chiamate,durata_media_s\n08:00,12,180\n08:15,7.5,210\n",
         nessuna,
         ',',
         900.0,
         true,
         false,
         {{2, "08:00", 0, 28800, 12.0, 180.0, {}}, {3, "08:15", 0, 29700, 7.5, 210.0, {}}}},
        {"punto e virgola, virgola decimale, BOM, CRLF, maiuscole e spazi nei nomi",
         "\xEF\xBB\xBF Inizio ; CHIAMATE ;Durata_Media_Min\r\n08:00;12,5;3,5\r\n08:30;0;3\r\n",
         nessuna,
         ';',
         1800.0,
         true,
         false,
         {{2, "08:00", 0, 28800, 12.5, 210.0, {}}, {3, "08:30", 0, 30600, 0.0, 180.0, {}}}},
        {"tabulazione, unita' in ogni valore, anche con la virgola",
         "inizio\tchiamate\tdurata_media\n08:00\t3\t180s\n09:00\t4\t3,5min\n10:00\t5\t0.05h\n",
         nessuna,
         '\t',
         3600.0,
         true,
         false,
         {{2, "08:00", 0, 28800, 3.0, 180.0, {}},
          {3, "09:00", 0, 32400, 4.0, 210.0, {}},
          {4, "10:00", 0, 36000, 5.0, 180.0, {}}}},
        {"virgolette, colonne in altro ordine e colonne ignorate",
         "nota,chiamate,\"inizio\",durata_media_s\n\"picco, lunedi'\",\" 12.5 \",\"08:00\",180\n"
         "\"a\ncapo\",3,08:15,200\n",
         nessuna,
         ',',
         900.0,
         true,
         false,
         {{2, "08:00", 0, 28800, 12.5, 180.0, {}}, {3, "08:15", 0, 29700, 3.0, 200.0, {}}}},
        {"piu' giorni, oltre la mezzanotte",
         "inizio;chiamate\n2027-03-01 23:30;4\n2027-03-01T23:45;3\n2027-03-02 00:00;1\n",
         {std::nullopt, 180.0, std::nullopt},
         ';',
         900.0,
         true,
         true,
         {{2, "2027-03-01 23:30", primoMarzo, 84600, 4.0, 180.0, {}},
          {3, "2027-03-01T23:45", primoMarzo, 85500, 3.0, 180.0, {}},
          {4, "2027-03-02 00:00", primoMarzo + 1, 0, 1.0, 180.0, {}}}},
        {"la data del foglio di calcolo italiano",
         "inizio;chiamate;durata_media_s\n01/03/2027 08:00;4;180\n1/3/2027 8:30:00;5;180\n",
         nessuna,
         ';',
         1800.0,
         true,
         true,
         {{2, "01/03/2027 08:00", primoMarzo, 28800, 4.0, 180.0, {}},
          {3, "1/3/2027 8:30:00", primoMarzo, 30600, 5.0, 180.0, {}}}},
        {"--durata-media per le celle vuote, --intervallo con un'ora chiusa",
         "inizio,chiamate,durata_media_s\n08:00,12,\n08:30,10,240\n10:00,8,\n",
         {1800.0, 200.0, std::nullopt},
         ',',
         1800.0,
         false,
         false,
         {{2, "08:00", 0, 28800, 12.0, 200.0, {}},
          {3, "08:30", 0, 30600, 10.0, 240.0, {}},
          {4, "10:00", 0, 36000, 8.0, 200.0, {}}}},
        {"l'intervallo piu' breve fra due inizi, con i secondi",
         "inizio,chiamate\n08:00:00,1\n08:15:00,2\n09:00:00,3\n",
         {std::nullopt, 180.0, std::nullopt},
         ',',
         900.0,
         true,
         false,
         {{2, "08:00:00", 0, 28800, 1.0, 180.0, {}},
          {3, "08:15:00", 0, 29700, 2.0, 180.0, {}},
          {4, "09:00:00", 0, 32400, 3.0, 180.0, {}}}},
        {"righe vuote e righe di soli separatori",
         "\ninizio;chiamate;durata_media_s\n\n08:00;1;180\n;;\n\n08:15;2;180\n;;\n",
         nessuna,
         ';',
         900.0,
         true,
         false,
         {{4, "08:00", 0, 28800, 1.0, 180.0, {}}, {7, "08:15", 0, 29700, 2.0, 180.0, {}}}},
        {"la pazienza in ogni riga e da --pazienza",
         "inizio,chiamate,durata_media_s,pazienza_min\n08:00,1,180,1.5\n08:15,2,180,\n",
         {std::nullopt, std::nullopt, 45.0},
         ',',
         900.0,
         true,
         false,
         {{2, "08:00", 0, 28800, 1.0, 180.0, 90.0}, {3, "08:15", 0, 29700, 2.0, 180.0, 45.0}}},
        {"una colonna della pazienza vuota: senza pazienza",
         "inizio,chiamate,durata_media_s,pazienza_s\n08:00,1,180,\n08:15,2,180,\n",
         nessuna,
         ',',
         900.0,
         true,
         false,
         {{2, "08:00", 0, 28800, 1.0, 180.0, {}}, {3, "08:15", 0, 29700, 2.0, 180.0, {}}}},
        {"una riga sola con --intervallo, e frazioni di chiamata",
         "inizio,chiamate,durata_media_h\n08:00,0.25,0.05\n",
         {1800.0, std::nullopt, {}},
         ',',
         1800.0,
         false,
         false,
         {{2, "08:00", 0, 28800, 0.25, 180.0, {}}}},
    };
    for (const auto& caso : casi) {
        // The loop shares one test body, so a failure would not tell which text caused it without
        // this name.
        SCOPED_TRACE(caso.nome);
        const Previsione p = LeggiPrevisione(caso.testo, caso.regole);
        EXPECT_EQ(p.separatore, caso.separatore);
        // Exact equality on doubles is meant: the conversion must land on the same value as the
        // literal, with no rounding left over from the unit.
        EXPECT_EQ(p.durataIntervallo, caso.durataIntervallo);
        EXPECT_EQ(p.intervalloDalleRighe, caso.dalleRighe);
        EXPECT_EQ(p.conDate, caso.conDate);
        // This has to stop the test on a mismatch, because the loop below runs over the rows read
        // and uses the same index on the expected ones. The cases that follow are then not run.
        ASSERT_EQ(p.righe.size(), caso.righe.size());
        for (std::size_t i = 0; i < p.righe.size(); ++i) {
            SCOPED_TRACE(i);
            const auto& letta = p.righe[i];
            const auto& attesa = caso.righe[i];
            EXPECT_EQ(letta.riga, attesa.riga);
            EXPECT_EQ(letta.inizio, attesa.inizio);
            EXPECT_EQ(letta.giorno, attesa.giorno);
            EXPECT_EQ(letta.secondi, attesa.secondi);
            EXPECT_EQ(letta.chiamate, attesa.chiamate);
            EXPECT_EQ(letta.durataMedia, attesa.durataMedia);
            // Compares two optionals: an empty one equals only another empty one, so a missing
            // patience read as 0 would fail.
            EXPECT_EQ(letta.pazienza, attesa.pazienza);
        }
    }
}

// A refused text, the options that go with it and the message it must give.
struct CasoGuasto {
    const char* nome;
    std::string testo;
    RegolePrevisione regole;
    // Compared whole, so any change to the wording, the line or the column in the reader's
    // messages has to be made here too.
    std::string messaggio;
};

const std::string intestazione = "inizio;chiamate;durata_media_s\n";

TEST(LetturaPrevisione, OgniGuastoDiceRigaEColonna) {
    const RegolePrevisione nessuna;
    // Supplies a handling time of 180 s for texts without that column, so that its absence can't
    // be the error raised in place of the one under test.
    const RegolePrevisione conDurata{std::nullopt, 180.0, std::nullopt};
    // The text with a NUL is built with its length, 13 bytes, since a plain literal would end at
    // the NUL and lose the rest of the row. A cell beyond the header's columns has no name, so the
    // message gives its number, as in column 4. In the last case the gap is 60 s, and 1e9 calls *
    // 180 / 60 = 3000000000 Erlang passes the maximum of 10000000, although 1e9 calls alone are
    // still allowed.
    const std::vector<CasoGuasto> casi{
        {"manca la colonna chiamate", "inizio;volume\n08:00;3\n", nessuna,
         "riga 1: manca la colonna chiamate; l'intestazione, letta con il separatore ';', ha "
         "'inizio', 'volume' (servono almeno inizio e chiamate, per esempio "
         "inizio;chiamate;durata_media_s)"},
        {"manca la colonna inizio, letta con un altro separatore", "ora|chiamate\n", nessuna,
         "riga 1: manca la colonna inizio; l'intestazione, letta con il separatore ',', ha "
         "'ora|chiamate' (servono almeno inizio e chiamate, per esempio "
         "inizio;chiamate;durata_media_s)"},
        {"una colonna due volte", "inizio;chiamate;Chiamate\n", nessuna,
         "riga 1, colonna chiamate: c'e' gia' la colonna chiamate (la 2a): ne serve una sola"},
        {"la durata in due colonne", "inizio;chiamate;durata_media_s;durata_media\n", nessuna,
         "riga 1, colonna durata_media: c'e' gia' la colonna durata_media_s (la 3a): ne serve "
         "una sola"},
        {"un'unita' sconosciuta nell'intestazione", "inizio;chiamate;durata_media_sec\n", nessuna,
         "riga 1, colonna durata_media_sec: l'unita' 'sec' non e' s, min o h (per esempio "
         "durata_media_s o durata_media_min)"},
        {"non un numero, con la virgola decimale", intestazione + "08:00;1;180\n08:15;12,5x;180\n",
         nessuna,
         "riga 3, colonna chiamate: '12,5x' non e' un numero (si scrive con il punto, per "
         "esempio 0.5 o 1e-6)"},
        {"un conto negativo", intestazione + "08:00;-1;180\n", nessuna,
         "riga 2, colonna chiamate: '-1' non e' ammesso: le chiamate previste sono un numero "
         "positivo o zero"},
        {"NaN", intestazione + "08:00;NaN;180\n", nessuna,
         "riga 2, colonna chiamate: 'NaN' non e' ammesso: serve un numero finito, scritto in "
         "cifre (per esempio 6 o 1e3)"},
        {"infinito", intestazione + "08:00;-inf;180\n", nessuna,
         "riga 2, colonna chiamate: '-inf' non e' ammesso: serve un numero finito, scritto in "
         "cifre (per esempio 6 o 1e3)"},
        {"troppe chiamate", intestazione + "08:00;2e9;180\n", nessuna,
         "riga 2, colonna chiamate: '2e9' non e' ammesso: al massimo 1000000000 chiamate in un "
         "intervallo"},
        {"la virgola con il separatore virgola",
         "inizio,chiamate,durata_media_s\n08:00,\"12,5\",180\n", nessuna,
         "riga 2, colonna chiamate: '12,5' ha una virgola: con il separatore ',' i decimali si "
         "scrivono con il punto (12.5); la virgola decimale va con il separatore ';'"},
        {"il punto e la virgola", intestazione + "08:00;1.234,5;180\n", nessuna,
         "riga 2, colonna chiamate: '1.234,5' ha il punto e la virgola: i decimali si scrivono "
         "con uno dei due, senza separatore delle migliaia (1234,5 o 1234.5)"},
        {"un'ora che non c'e'", intestazione + "25:00;1;180\n", nessuna,
         "riga 2, colonna inizio: '25:00' non e' un'ora del giorno: le ore vanno da 0 a 23, i "
         "minuti e i secondi da 00 a 59"},
        {"un inizio ripetuto", intestazione + "02:00;1;180\n02:30;1;180\n02:30;1;180\n", nessuna,
         "riga 4, colonna inizio: '02:30' ripete l'inizio della riga 3 ('02:30'): due intervalli "
         "con lo stesso inizio si sovrappongono, e gli inizi devono crescere (l'ora ripetuta "
         "quando torna l'ora solare va scritta una volta sola, o gli inizi in UTC)"},
        {"un giorno che passa la mezzanotte", intestazione + "23:30;1;180\n00:00;1;180\n", nessuna,
         "riga 3, colonna inizio: '00:00' viene prima della riga 2 ('23:30'): gli inizi devono "
         "crescere, riga dopo riga; un giorno scritto come HH:MM non passa la mezzanotte: per "
         "piu' giorni scrivi le date (2027-03-01 08:30)"},
        {"con le date, un inizio che torna indietro",
         intestazione + "2027-03-02 08:00;1;180\n2027-03-01 08:15;1;180\n", nessuna,
         "riga 3, colonna inizio: '2027-03-01 08:15' viene prima della riga 2 ('2027-03-02 "
         "08:00'): gli inizi devono crescere, riga dopo riga (le righe in ordine di tempo)"},
        {"la data in alcune righe sole", intestazione + "2027-03-01 08:00;1;180\n08:15;1;180\n",
         nessuna,
         "riga 3, colonna inizio: '08:15' non ha la data, e la riga 2 ('2027-03-01 08:00') si': "
         "scrivi la data in ogni riga (piu' giorni) o in nessuna (un giorno)"},
        {"una cella mancante", intestazione + "08:00;1;180\n08:15\n", nessuna,
         "riga 3, colonna chiamate: manca la cella (la riga ne ha 1, l'intestazione ne ha 2 fino "
         "a questa)"},
        {"una cella vuota", intestazione + "08:00;;180\n", nessuna,
         "riga 2, colonna chiamate: manca il valore (e' vuoto); serve un numero, per esempio 6 o "
         "0.5"},
        {"una cella di troppo, la virgola decimale con la virgola", "inizio,chiamate\n08:00,12,5\n",
         conDurata,
         "riga 2: 3 celle, ma l'intestazione ne ha 2 (una virgola decimale? con il separatore "
         "',' i decimali si scrivono con il punto, o il numero va fra virgolette)"},
        {"una durata senza unita'", "inizio;chiamate;durata_media\n08:00;1;180\n", nessuna,
         "riga 2, colonna durata_media: '180' non dice l'unita': scrivila nel valore (180s, "
         "3min o 0.05h) o nell'intestazione (durata_media_s, durata_media_min o durata_media_h)"},
        {"l'unita' due volte", intestazione + "08:00;1;180s\n", nessuna,
         "riga 2, colonna durata_media_s: '180s' ha un'unita', e l'intestazione durata_media_s "
         "ne dice gia' una: scrivi solo il numero"},
        {"una durata negativa con la virgola", "inizio;chiamate;durata_media_min\n08:00;1;-3,5\n",
         nessuna,
         "riga 2, colonna durata_media_min: '-3,5' non e' ammesso: una durata e' positiva o "
         "zero"},
        {"una durata che non e' un numero", "inizio;chiamate;pazienza\n08:00;1;tre minuti\n",
         conDurata,
         "riga 2, colonna pazienza: 'tre minuti' non e' una durata: si scrive con la sua "
         "unita': 180s, 3min o 0.05h"},
        {"una durata di zero", intestazione + "08:00;1;0\n", nessuna,
         "riga 2, colonna durata_media_s: una chiamata di durata 0 non occupa nessuno; serve "
         "una durata maggiore di zero"},
        {"nessuna durata", "inizio;chiamate\n08:00;1\n", nessuna,
         "riga 2: manca la durata media delle chiamate: una colonna durata_media_s (o "
         "durata_media con l'unita' in ogni valore), oppure --durata-media DURATA"},
        {"una durata mancante senza --durata-media", intestazione + "08:00;1;180\n08:15;1;\n",
         nessuna,
         "riga 3, colonna durata_media_s: manca il valore, e non c'e' --durata-media DURATA per "
         "le righe senza"},
        {"la pazienza in alcune righe sole",
         "inizio;chiamate;pazienza_s\n08:00;1;\n08:15;1;60\n08:30;1;\n", conDurata,
         "riga 2, colonna pazienza_s: manca il valore, ma la riga 3 ha la pazienza: un piano ha "
         "un solo modello; scrivila in ogni riga o dai --pazienza DURATA per le righe senza"},
        {"un file vuoto", "", nessuna,
         "il file e' vuoto: servono un'intestazione (per esempio inizio;chiamate;durata_media_s) "
         "e una riga per intervallo"},
        {"un file di sole righe vuote", "\r\n\r\n;;\n", nessuna,
         "il file e' vuoto: servono un'intestazione (per esempio inizio;chiamate;durata_media_s) "
         "e una riga per intervallo"},
        {"solo l'intestazione", intestazione + "\n", nessuna,
         "il file ha solo l'intestazione (riga 1): servono le righe degli intervalli, una per "
         "intervallo"},
        {"non UTF-8", intestazione + "08:00;1;180;citt\xE0\n", nessuna,
         "riga 2, colonna 4: il file non e' in UTF-8: salvalo come \"CSV UTF-8\" (il foglio di "
         "calcolo lo offre fra i formati)"},
        {"un NUL", intestazione + std::string("08:00;1\0;180\n", 13), nessuna,
         "riga 2, colonna chiamate: il file contiene un byte NUL: non e' un file di testo CSV"},
        {"virgolette mai chiuse", intestazione + "08:00;\"1;180\n", nessuna,
         "riga 2, colonna chiamate: le virgolette aperte qui non si chiudono fino alla fine del "
         "file"},
        {"una riga sola senza --intervallo", intestazione + "08:00;1;180\n", nessuna,
         "riga 2, colonna inizio: con un intervallo solo, la sua durata non si ricava dagli "
         "inizi: dai --intervallo DURATA (per esempio 15min)"},
        {"intervalli che si sovrappongono",
         intestazione + "08:00;1;180\n08:15;1;180\n",
         {1800.0, std::nullopt, std::nullopt},
         "riga 3, colonna inizio: '08:15' comincia prima che finisca l'intervallo della riga 2 "
         "('08:00' piu' 30 min di --intervallo): gli intervalli non si sovrappongono"},
        {"un traffico oltre il massimo", intestazione + "08:00;1e9;180\n08:01;1;180\n", nessuna,
         "riga 2, colonna chiamate: il traffico A = chiamate * durata media / intervallo = "
         "3000000000 Erlang supera il massimo, 10000000"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        try {
            LeggiPrevisione(caso.testo, caso.regole);
            // Reached only when the text was accepted. Without it a reader that stopped refusing
            // the text would pass unnoticed; it records the failure and lets the other cases run.
            ADD_FAILURE() << "nessun errore";
        } catch (const ErroreConversione& errore) {
            // Only ErroreConversione is caught, so another type of exception leaves the loop and
            // fails the test as a whole.
            EXPECT_EQ(errore.what(), caso.messaggio);
        }
    }
}

// A plan holds a million rows; one more is refused, naming the line and the limit.
TEST(LetturaPrevisione, UnMilioneDiRigheAlPiu) {
    // The shortest rows that a million of can hold: quarters of an hour over 28 years.
    std::string testo = "inizio,chiamate\n";
    // A fixed first day, from which every row's date is counted; sys_days makes adding days cross
    // months and leap years correctly.
    const auto primo = std::chrono::sys_days(std::chrono::year(2027) / 1 / 1);
    // Builds row i from its index alone, so the row that breaks the limit continues the series. A
    // day has 96 quarters of an hour: i = 100 is day 1, quarter 4, and gives "2/1/2027 1:00,0".
    const auto riga = [&](std::size_t i) {
        const std::chrono::year_month_day giorno(primo + std::chrono::days(i / 96));
        const std::size_t quarto = i % 96;
        // snprintf cuts a longer text without any error, so the buffer must hold the longest row:
        // "31/12/2054 23:45,0" with its line feed and the final NUL takes 20 bytes.
        std::array<char, 32> testoRiga{};
        // Day, month and hour go without padding to keep the text short, while minutes need both
        // digits. The calls are 0, which keeps the traffic at zero in every row.
        std::snprintf(testoRiga.data(), testoRiga.size(), "%u/%u/%d %zu:%02zu,0\n",
                      static_cast<unsigned>(giorno.day()), static_cast<unsigned>(giorno.month()),
                      static_cast<int>(giorno.year()), quarto / 4, quarto % 4 * 15);
        return std::string(testoRiga.data());
    };
    // Fills the forecast exactly to the limit, which must still be accepted.
    for (std::size_t i = 0; i < righeMassimePrevisione; ++i) {
        testo += riga(i);
    }
    // The header has no duration column, so the handling time has to come from the rules.
    const RegolePrevisione regole{std::nullopt, 180.0, std::nullopt};
    const Previsione piena = LeggiPrevisione(testo, regole);
    EXPECT_EQ(piena.righe.size(), righeMassimePrevisione);
    EXPECT_EQ(piena.durataIntervallo, 900.0);
    testo += riga(righeMassimePrevisione);
    try {
        LeggiPrevisione(testo, regole);
        ADD_FAILURE() << "nessun errore";
    } catch (const ErroreConversione& errore) {
        // The conversion to std::string matters here: the other side is a literal, and two
        // character pointers would be compared by address.
        EXPECT_EQ(std::string(errore.what()),
                  "riga 1000002: il file ha piu' di 1000000 intervalli, il massimo di un piano");
    }
}

// The digits as typed: the calls, the handling time with its unit, the length from the gap
// or from --intervallo; a duration written otherwise has none.
TEST(LetturaPrevisione, IValoriDigitati) {
    // The second row leaves its duration empty so that it falls back on the rules, whose last
    // field carries the typed digits of the duration beside its value in seconds.
    const Previsione p =
        LeggiPrevisione("inizio;chiamate;durata_media_min\n08:00;510;8,3\n09:00;40,5;\n",
                        {std::nullopt, 498.0, std::nullopt, std::nullopt, DurataDigitata("0.14h")});
    ASSERT_EQ(p.righe.size(), 2U);
    // Tests the optionals of the first row and of the interval before they are dereferenced below;
    // an empty one would otherwise be undefined behaviour.
    ASSERT_TRUE(p.righe[0].chiamateDigitate && p.righe[0].durataDigitata && p.intervalloDigitato);
    EXPECT_EQ(p.righe[0].chiamateDigitate->cifre, 510);
    // A typed number is kept as whole digits and a power of ten, so 40,5 is 405 with exponent -1
    // and no binary rounding enters.
    EXPECT_EQ(p.righe[1].chiamateDigitate->cifre, 405);
    EXPECT_EQ(p.righe[1].chiamateDigitate->esponente, -1);
    // A typed duration is a product: the number as written, then the seconds in its unit. Here 8,3
    // minutes give 83 with exponent -1, and 60.
    const auto& durata = p.righe[0].durataDigitata->fattori;
    ASSERT_EQ(durata.size(), 2U);
    EXPECT_EQ(durata[0].cifre, 83);
    EXPECT_EQ(durata[0].esponente, -1);
    EXPECT_EQ(durata[1].cifre, 60);
    // The second row takes --durata-media's digits, 0.14 h.
    EXPECT_EQ(p.righe[1].durataDigitata->fattori[0].cifre, 14);
    EXPECT_EQ(p.righe[1].durataDigitata->fattori[1].cifre, 3600);
    // With no typed interval in the rules, the digits come from the gap between the starts: 08:00
    // to 09:00 is 3600 s.
    EXPECT_EQ(p.intervalloDigitato->fattori[0].cifre, 3600);
    // 510 * 8.3 * 60 / 3600, the length's seconds dividing.
    const RichiestaPiano r = RichiestaDi(p, std::nullopt);
    ASSERT_TRUE(r.intervalli[0].trafficoDigitato);
    // The calls add one factor to the two of the duration. The division is kept apart as a divisor
    // and not carried out, which leaves the quotient 70.55 exact.
    EXPECT_EQ(r.intervalli[0].trafficoDigitato->fattori.size(), 3U);
    ASSERT_EQ(r.intervalli[0].trafficoDigitato->divisori.size(), 1U);
    EXPECT_EQ(r.intervalli[0].trafficoDigitato->divisori[0].cifre, 3600);
    // A space before the unit, or no unit at all, gives no typed digits.
    EXPECT_FALSE(DurataDigitata("3 min"));
    EXPECT_FALSE(DurataDigitata("180"));
}

// The core's question, one interval per row, in order.
TEST(LetturaPrevisione, LaRichiestaDelPiano) {
    // The two starts lie on either side of midnight, so the length of 1800 s comes out only if day
    // and seconds are taken together. Empty rules suffice, as the columns give every value.
    const Previsione p =
        LeggiPrevisione("inizio;chiamate;durata_media_s;pazienza_s\n2027-03-01 23:30;4;180;60\n"
                        "2027-03-02 00:00;0;200;50\n",
                        {});
    // The second argument is the reduction as a fraction, 0.3 for 30 %. It doesn't belong to the
    // forecast, so it is passed beside it.
    const RichiestaPiano r = RichiestaDi(p, 0.3);
    EXPECT_EQ(r.durataIntervallo, 1800.0);
    EXPECT_EQ(r.riduzione, 0.3);
    ASSERT_EQ(r.intervalli.size(), 2u);
    EXPECT_EQ(r.intervalli[0].giorno, primoMarzo);
    EXPECT_EQ(r.intervalli[1].giorno, primoMarzo + 1);
    EXPECT_EQ(r.intervalli[0].chiamate, 4.0);
    // The row has no calls, yet it stays in the request with its own duration and patience: rows
    // are not filtered out, and the indexes match those of the forecast.
    EXPECT_EQ(r.intervalli[1].durataMedia, 200.0);
    EXPECT_EQ(r.intervalli[1].pazienza, 50.0);
}

} // namespace
} // namespace vantrelo
