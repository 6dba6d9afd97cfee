/*
 * Checks LeggiInizio against two tables: texts that must parse, with the day and second they give,
 * and texts that must be refused, with the exact message. Both tests loop over their table and
 * open a SCOPED_TRACE with the text, so a failure tells which row it came from.
 */
#include "lettura/previsione/InizioIntervallo.h"

#include "comune/Errori.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vantrelo {
namespace {

struct CasoInizio {
    const char* testo;
    // A time without a date has conData false and giorno 0, which is also the day of 1970-01-01,
    // so this flag is what tells the two apart.
    bool conData;
    std::int64_t giorno; // days since 1970-01-01
    std::int64_t secondi;
};

TEST(InizioIntervallo, OgniForma) {
    // 2027-03-01 is day 20878 of the Unix calendar; 2024-02-29 is day 19782.
    const std::vector<CasoInizio> casi{
        {"08:30", false, 0, 30600},
        {"8:30", false, 0, 30600},
        {"00:00", false, 0, 0},
        {"23:59:59", false, 0, 86399},
        {"08:30:15", false, 0, 30615},
        {"2027-03-01 08:30", true, 20878, 30600},
        {"2027-03-01T08:30", true, 20878, 30600},
        {"2027-03-01 08:30:15", true, 20878, 30615},
        {"01/03/2027 08:30", true, 20878, 30600},
        {"1/3/2027 8:30", true, 20878, 30600},
        {"29/02/2024 00:15", true, 19782, 900},
        {"1970-01-01 00:00", true, 0, 0},
        {"1969-12-31 23:45", true, -1, 85500},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.testo);
        const InizioIntervallo inizio = LeggiInizio(caso.testo, "inizio");
        EXPECT_EQ(inizio.conData, caso.conData);
        EXPECT_EQ(inizio.giorno, caso.giorno);
        EXPECT_EQ(inizio.secondi, caso.secondi);
        // Days before the epoch are negative while the seconds still count forward from midnight:
        // 1969-12-31 23:45 gives -1 * 86400 + 85500 = -900.
        EXPECT_EQ(inizio.assoluto(), caso.giorno * 86400 + caso.secondi);
    }
}

struct CasoErrore {
    const char* testo;
    const char* messaggio;
};

TEST(InizioIntervallo, OgniGuasto) {
    const std::string forme = " non e' un inizio: si scrive HH:MM (08:30), AAAA-MM-GG HH:MM "
                              "(2027-03-01 08:30) o GG/MM/AAAA HH:MM (01/03/2027 08:30), anche "
                              "con i secondi";
    const std::string ora = " non e' un'ora del giorno: le ore vanno da 0 a 23, i minuti e i "
                            "secondi da 00 a 59";
    const std::string data = " non e' una data del calendario: il mese va da 1 a 12, il giorno "
                             "fino all'ultimo del mese";
    // Shape is judged apart from range: 08:60 is well formed and fails on the hour, while 8:5
    // fails on the form because minutes need two digits. One-digit days and months pass with
    // slashes but not with dashes.
    const std::vector<std::pair<std::string, std::string>> casi{
        {"25:00", ora},
        {"24:00", ora},
        {"08:60", ora},
        {"08:30:60", ora},
        {"2027-02-29 08:00", data},
        {"2027-13-01 08:00", data},
        {"31/04/2027 08:00", data},
        {"00/01/2027 08:00", data},
        {"8", forme},
        {"8:5", forme},
        {"08.30", forme},
        {"08:30 ", forme},
        {"2027-03-01", forme},
        {"2027-3-1 08:00", forme},
        {"01/03/27 08:00", forme},
        {"2027-03-01 08:30Z", forme},
        {"08:30:1", forme},
        {"", forme},
    };
    for (const auto& [testo, motivo] : casi) {
        SCOPED_TRACE(testo);
        try {
            LeggiInizio(testo, "riga 4, colonna inizio");
            ADD_FAILURE() << "nessun errore";
        } catch (const ErroreConversione& errore) {
            std::string atteso = "riga 4, colonna inizio: '";
            atteso += testo;
            atteso += "'";
            atteso += motivo;
            // The right side is a std::string, so characters are compared and not pointers.
            EXPECT_EQ(errore.what(), atteso);
        }
    }
}

} // namespace
} // namespace vantrelo
