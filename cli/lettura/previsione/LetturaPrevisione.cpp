/*
 * Turns the CSV text of a forecast into checked rows, and those into the request for a plan.
 * LeggiPrevisione finds the columns by the header's names, reads each row against them and
 * compares it with the row before, and then makes the checks that need all the rows: patience,
 * interval length, traffic. The length must be settled before the traffic, which divides by it.
 * Beside the doubles it keeps, where it can, the decimals as they were typed, and RichiestaDi
 * joins these into each interval's traffic as a quotient not yet worked out.
 */
#include "lettura/previsione/LetturaPrevisione.h"

#include "comune/Errori.h"
#include "lettura/LetturaDurate.h"
#include "lettura/LetturaNumero.h"
#include "lettura/previsione/InizioIntervallo.h"
#include "lettura/previsione/LettoreCsv.h"
#include "sottocomandi/erlang/LetturaErlang.h"
#include "uscita/ScritturaPienaPrecisione.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace vantrelo {
namespace {

// A column the plan reads: where it is, its name as the header has it (in lower case), and
// the unit the header gives its durations.
struct ColonnaLetta {
    // From 0, as in the record's fields; the messages show it plus one.
    std::size_t indice = 0;
    std::string nome;
    // Empty when the header names no unit: each value must then carry its own.
    std::optional<std::string> unita;
};

// What the header settles for every row. A column that is not there stays empty; leggiIntestazione
// returns only with `inizio` and `chiamate` set, so the code after it reads those two without
// asking. `celle` counts unknown columns too, being the most cells a row may have.
struct Intestazione {
    std::size_t riga = 1;
    std::size_t celle = 0;
    std::optional<ColonnaLetta> inizio;
    std::optional<ColonnaLetta> chiamate;
    std::optional<ColonnaLetta> durataMedia;
    std::optional<ColonnaLetta> pazienza;
};

// The units of a duration, with their seconds: in a header's name and in a value alike.
constexpr std::array<std::pair<std::string_view, std::int64_t>, 3> unitaDurata{{
    {"s", 1},
    {"min", 60},
    {"h", 3600},
}};

bool unitaNota(std::string_view unita) {
    return std::ranges::any_of(unitaDurata, [&](const auto& u) { return u.first == unita; });
}

std::string dove(std::size_t riga, std::string_view colonna) {
    return "riga " + std::to_string(riga) + ", colonna " + std::string(colonna);
}

// A tab between quotes could not be seen in a message, so it is named in words.
std::string nomeSeparatore(char separatore) {
    return separatore == '\t' ? std::string("la tabulazione")
                              : "'" + std::string(1, separatore) + "'";
}

// Case and the blanks around a name do not count.
std::string normalizzato(std::string_view nome) {
    const auto inizio = nome.find_first_not_of(" \t");
    // A blank name becomes an empty one, which matches no column.
    if (inizio == std::string_view::npos) {
        return {};
    }
    nome = nome.substr(inizio, nome.find_last_not_of(" \t") - inizio + 1);
    std::string uscita(nome);
    // Only A to Z are changed, whatever the locale; the bytes of accented letters stay as they
    // are.
    std::ranges::transform(uscita, uscita.begin(), [](char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return uscita;
}

// A duration column, "durata_media" or "durata_media_min": its unit, if the header gives one.
// Raises for a unit not among s, min and h.
std::optional<std::optional<std::string>> colonnaDurata(const std::string& nome,
                                                        std::string_view base, std::size_t riga) {
    // There are three answers: an empty outer optional for a name that is not this column, an
    // empty inner one for the column without a unit, and the unit itself, so that
    // "durata_media_min" gives "min".
    if (nome == base) {
        // Not std::nullopt, which would fill the outer optional's place and say that this is
        // another column.
        return std::optional<std::string>();
    }
    if (!nome.starts_with(std::string(base) + "_")) {
        return std::nullopt;
    }
    const std::string unita = nome.substr(base.size() + 1);
    // The match is exact: "durata_media_sec" is refused, and so is "durata_media_", whose unit is
    // empty.
    if (!unitaNota(unita)) {
        throw ErroreConversione(dove(riga, nome) + ": l'unita' '" + unita +
                                "' non e' s, min o h (per esempio " + std::string(base) + "_s o " +
                                std::string(base) + "_min)");
    }
    return std::optional<std::string>(unita);
}

// One place for each meaning, not for each name: "durata_media_s" and "durata_media_min" together
// are refused as two of the same column.
void assegna(std::optional<ColonnaLetta>& colonna, ColonnaLetta letta, std::size_t riga) {
    if (colonna) {
        throw ErroreConversione(dove(riga, letta.nome) + ": c'e' gia' la colonna " + colonna->nome +
                                " (la " + std::to_string(colonna->indice + 1) +
                                "a): ne serve una sola");
    }
    colonna = std::move(letta);
}

// Shows the fields as they were cut, before any change of case, so that a wrongly chosen separator
// can be seen in the message.
std::string elencoIntestazione(const RecordCsv& record) {
    std::string elenco;
    for (const auto& campo : record.campi) {
        elenco += (elenco.empty() ? "'" : ", '") + campo + "'";
    }
    return elenco;
}

Intestazione leggiIntestazione(const RecordCsv& record, char separatore) {
    Intestazione intestazione;
    intestazione.riga = record.riga;
    intestazione.celle = record.campi.size();
    for (std::size_t i = 0; i < record.campi.size(); ++i) {
        // A name that none of the branches below knows is ignored, so a file may have columns of
        // its own.
        ColonnaLetta colonna{i, normalizzato(record.campi[i]), std::nullopt};
        if (colonna.nome == "inizio") {
            assegna(intestazione.inizio, std::move(colonna), record.riga);
        } else if (colonna.nome == "chiamate") {
            assegna(intestazione.chiamate, std::move(colonna), record.riga);
        } else if (const auto durata = colonnaDurata(colonna.nome, "durata_media", record.riga)) {
            colonna.unita = *durata;
            assegna(intestazione.durataMedia, std::move(colonna), record.riga);
        } else if (const auto pazienza = colonnaDurata(colonna.nome, "pazienza", record.riga)) {
            colonna.unita = *pazienza;
            assegna(intestazione.pazienza, std::move(colonna), record.riga);
        }
    }
    // Only these two are required here. The duration may come from the command instead, and
    // leggiRiga asks for it row by row; the patience may be missing altogether.
    for (const auto* richiesta : {&intestazione.inizio, &intestazione.chiamate}) {
        if (!*richiesta) {
            throw ErroreConversione(
                "riga " + std::to_string(record.riga) + ": manca la colonna " +
                (richiesta == &intestazione.inizio ? "inizio" : "chiamate") +
                "; l'intestazione, letta con il separatore " + nomeSeparatore(separatore) +
                ", ha " + elencoIntestazione(record) +
                " (servono almeno inizio e chiamate, per esempio inizio;chiamate;durata_media_s)");
        }
    }
    return intestazione;
}

// Runs `leggi` on `letto`, the cell as the readers take it, and when it fails quotes `scritto`,
// the cell as the planner wrote it.
template <class Lettura>
double citandoScritto(std::string_view nome, std::string_view scritto, const std::string& letto,
                      Lettura leggi) {
    // A planner who wrote "12,5x" must not read a complaint about "12.5x", which the file does not
    // contain.
    try {
        return leggi(letto, nome);
    } catch (const ErroreConversione& errore) {
        // Nothing was changed in the cell, so the reader's message already quotes the right text.
        if (letto == scritto) {
            throw;
        }
        // When the message starts with the quoted text, only that beginning is replaced and the
        // reason after it is kept; otherwise the reason is a general one.
        const std::string messaggio = errore.what();
        const std::string quoto = Citato(nome, letto);
        throw ErroreConversione(Citato(nome, scritto) + (messaggio.starts_with(quoto)
                                                             ? messaggio.substr(quoto.size())
                                                             : " non e' un numero"));
    }
}

// The cell with the decimal comma as a point, where the separator leaves the comma free.
std::string conPunto(std::string_view cella, std::string_view nome, char separatore) {
    if (cella.find(',') == std::string_view::npos) {
        return std::string(cella);
    }
    // With ',' as separator a cell can hold a comma only if it was in quotes.
    if (separatore == ',') {
        throw ErroreConversione(
            Citato(nome, cella) +
            " ha una virgola: con il separatore ',' i decimali si scrivono "
            "con il punto (12.5); la virgola decimale va con il separatore ';'");
    }
    // "1.234,5" has a sign for thousands and "1,234.5" has one too: neither is guessed at.
    if (cella.find('.') != std::string_view::npos) {
        throw ErroreConversione(Citato(nome, cella) +
                                " ha il punto e la virgola: i decimali si scrivono con uno dei "
                                "due, senza separatore delle migliaia (1234,5 o 1234.5)");
    }
    std::string letto(cella);
    // All the commas are changed: "1,2,3" goes on as "1.2.3", for the number's reader to judge.
    std::ranges::replace(letto, ',', '.');
    return letto;
}

// The same cell twice: the double to calculate with, and the decimal as typed, which may be empty
// without making the cell wrong.
struct ChiamateLette {
    double valore = 0.0;
    std::optional<Decimale> digitate;
};

ChiamateLette leggiChiamate(std::string_view cella, std::string_view nome, char separatore) {
    const std::string letto = conPunto(cella, nome, separatore);
    const double valore =
        citandoScritto(nome, cella, letto,
                       [](std::string_view t, std::string_view n) { return LeggiNumero(t, n); });
    if (valore < 0.0) {
        throw ErroreConversione(Citato(nome, cella) +
                                " non e' ammesso: le chiamate previste sono un numero positivo o "
                                "zero");
    }
    // The limit itself is still accepted.
    if (valore > chiamateMassime) {
        throw ErroreConversione(Citato(nome, cella) + " non e' ammesso: al massimo " +
                                ScriviSignificative(chiamateMassime) +
                                " chiamate in un intervallo");
    }
    return {valore + 0.0, LeggiDecimale(letto)}; // -0 becomes 0
}

bool cifraOPunto(char c) {
    return (c >= '0' && c <= '9') || c == '.';
}

// `secondi` is in seconds whatever the unit written; `digitata` keeps the number and the unit as
// separate factors, or is empty.
struct DurataLetta {
    double secondi = 0.0;
    std::optional<QuozienteDecimali> digitata;
};

DurataLetta leggiDurataCella(std::string_view cella, const ColonnaLetta& colonna,
                             std::string_view nome, char separatore) {
    const std::string letto = conPunto(cella, nome, separatore);
    // Cuts at the second underscore. "durata_media" has one and "pazienza" none (npos + 1 is 0,
    // and that search fails as well), so both stay whole in the message below, which is reached
    // only when the header gives no unit.
    const auto base = colonna.nome.substr(0, colonna.nome.find('_', colonna.nome.find('_') + 1));
    // A cell that ends in a digit or a point has no unit of its own: "180" and "12." are bare,
    // "180s" is not.
    const bool nudo = !letto.empty() && cifraOPunto(letto.back());
    // The unit is said exactly once, by the header or by the value. Two could disagree, and none
    // would leave the number without a meaning.
    if (colonna.unita && !nudo) {
        throw ErroreConversione(Citato(nome, cella) + " ha un'unita', e l'intestazione " +
                                colonna.nome + " ne dice gia' una: scrivi solo il numero");
    }
    if (!colonna.unita && nudo) {
        throw ErroreConversione(Citato(nome, cella) +
                                " non dice l'unita': scrivila nel valore (180s, 3min o 0.05h) o "
                                "nell'intestazione (" +
                                base + "_s, " + base + "_min o " + base + "_h)");
    }
    const auto leggi = [](std::string_view t, std::string_view n) { return LeggiDurata(t, n); };
    // The header's unit is put after the number, so that one reader serves both ways of writing:
    // "3,5" under durata_media_min is read as "3.5min", 210 seconds.
    const std::string conUnita = letto + colonna.unita.value_or("");
    return {citandoScritto(nome, cella, conUnita, leggi), DurataDigitata(conUnita)};
}

// The cell of `colonna` in `record` without the blanks around it (quotes keep them), or a
// missing cell's fault.
std::string_view cella(const RecordCsv& record, const ColonnaLetta& colonna) {
    // A short row is a fault only when a column the plan reads falls outside it; missing cells in
    // the columns it ignores do no harm. The view returned points into `record`, and holds until
    // the next record is read into it.
    if (colonna.indice >= record.campi.size()) {
        throw ErroreConversione(colonna.nome + ": manca la cella (la riga ne ha " +
                                std::to_string(record.campi.size()) + ", l'intestazione ne ha " +
                                std::to_string(colonna.indice + 1) + " fino a questa)");
    }
    const std::string_view testo = record.campi[colonna.indice];
    const auto inizio = testo.find_first_not_of(" \t");
    // Blank and empty are the same; in a duration's column this means that the row gives no value.
    if (inizio == std::string_view::npos) {
        return {};
    }
    return testo.substr(inizio, testo.find_last_not_of(" \t") - inizio + 1);
}

std::string scriviSecondiIntervallo(double secondi) {
    // Whole minutes are written as minutes, anything else as seconds: 900 is 60 * 15, while 90 /
    // 60 is cut to 1, and 60 is not 90.
    if (secondi >= 60.0 &&
        secondi == 60.0 * static_cast<double>(static_cast<std::int64_t>(secondi / 60.0))) {
        return ScriviSignificative(secondi / 60.0) + " min";
    }
    return ScriviSignificative(secondi) + " s";
}

// The rows' starts grow: each after the one before.
void controllaOrdine(const RigaPrevisione& riga, const RigaPrevisione& prima, bool conDate,
                     std::string_view colonna) {
    // Without dates both days are 0 and the hours alone are compared: 00:00 after 23:45 is 0
    // against 85500, and is refused. Rows with and without a date would not compare, so
    // controllaDate has to come first.
    const std::int64_t adesso = riga.giorno * 86400 + riga.secondi;
    const std::int64_t prec = prima.giorno * 86400 + prima.secondi;
    if (adesso > prec) {
        return;
    }
    const std::string nome = dove(riga.riga, colonna);
    const std::string rigaPrima =
        " della riga " + std::to_string(prima.riga) + " ('" + prima.inizio + "')";
    // Told apart from a start that goes back, because the usual cause is another: the hour that
    // comes twice when the clocks change.
    if (adesso == prec) {
        throw ErroreConversione(Citato(nome, riga.inizio) + " ripete l'inizio" + rigaPrima +
                                ": due intervalli con lo stesso inizio si sovrappongono, e gli "
                                "inizi devono crescere (l'ora ripetuta quando torna l'ora solare "
                                "va scritta una volta sola, o gli inizi in UTC)");
    }
    throw ErroreConversione(Citato(nome, riga.inizio) + " viene prima" + rigaPrima +
                            ": gli inizi devono crescere, riga dopo riga" +
                            (conDate ? std::string(" (le righe in ordine di tempo)")
                                     : std::string("; un giorno scritto come HH:MM non passa la "
                                                   "mezzanotte: per piu' giorni scrivi le date "
                                                   "(2027-03-01 08:30)")));
}

// A row, and whether its start has a date.
std::pair<RigaPrevisione, bool> leggiRiga(const RecordCsv& record, const Intestazione& intestazione,
                                          const RegolePrevisione& regole, char separatore) {
    // Only too many cells are a fault here; too few are judged by cella, column by column. A
    // decimal comma in a file separated by ',' gives itself away like this, "12,5" making two
    // cells.
    if (record.campi.size() > intestazione.celle) {
        throw ErroreConversione(
            "riga " + std::to_string(record.riga) + ": " + std::to_string(record.campi.size()) +
            " celle, ma l'intestazione ne ha " + std::to_string(intestazione.celle) +
            (separatore == ','
                 ? " (una virgola decimale? con il separatore ',' i decimali si scrivono con il "
                   "punto, o il numero va fra virgolette)"
                 : " (un separatore " + nomeSeparatore(separatore) + " di troppo?)"));
    }
    RigaPrevisione riga;
    riga.riga = record.riga;
    bool conData = false;
    // The row's own value only; the command's is joined in after the checks, which must tell the
    // two apart.
    std::optional<double> durataMedia;
    // The cells' readers name the column alone; the line is added here, only on a fault (a
    // million rows would otherwise build their messages' beginnings for nothing).
    try {
        const ColonnaLetta& colInizio = *intestazione.inizio;
        riga.inizio = cella(record, colInizio);
        const InizioIntervallo inizio = LeggiInizio(riga.inizio, colInizio.nome);
        riga.giorno = inizio.giorno;
        riga.secondi = inizio.secondi;
        conData = inizio.conData;
        const ColonnaLetta& colChiamate = *intestazione.chiamate;
        const ChiamateLette chiamate =
            leggiChiamate(cella(record, colChiamate), colChiamate.nome, separatore);
        riga.chiamate = chiamate.valore;
        riga.chiamateDigitate = chiamate.digitate;
        // No such column and an empty cell give the same answer, so in both cases the command's
        // value can take its place.
        const auto durata =
            [&](const std::optional<ColonnaLetta>& colonna) -> std::optional<DurataLetta> {
            if (!colonna || cella(record, *colonna).empty()) {
                return std::nullopt;
            }
            return leggiDurataCella(cella(record, *colonna), *colonna, colonna->nome, separatore);
        };
        const auto durataLetta = durata(intestazione.durataMedia);
        if (durataLetta) {
            durataMedia = durataLetta->secondi;
            // The typed form must come from the same source as the value, the cell here and the
            // command below; otherwise the quotient that RichiestaDi builds would speak of another
            // duration.
            riga.durataDigitata = durataLetta->digitata;
        } else {
            riga.durataDigitata = regole.durataMediaDigitata;
        }
        // The column is there but this cell is empty. The file without the column is dealt with
        // after the try, as its message has no column to name.
        if (!durataMedia && intestazione.durataMedia && !regole.durataMedia) {
            throw ErroreConversione(intestazione.durataMedia->nome +
                                    ": manca il valore, e non c'e' --durata-media DURATA per le "
                                    "righe senza");
        }
        // False when the row has no value; when it has one, the column exists and its name can be
        // read.
        if (durataMedia == 0.0) {
            throw ErroreConversione(intestazione.durataMedia->nome +
                                    ": una chiamata di durata 0 non occupa nessuno; serve una "
                                    "durata maggiore di zero");
        }
        if (const auto pazienza = durata(intestazione.pazienza)) {
            riga.pazienza = pazienza->secondi;
        }
    } catch (const ErroreConversione& errore) {
        // The messages from inside begin with the column's name, so this beginning completes them:
        // "riga 4, colonna chiamate...".
        throw ErroreConversione("riga " + std::to_string(record.riga) + ", colonna " +
                                errore.what());
    }
    if (!durataMedia && !regole.durataMedia) {
        throw ErroreConversione("riga " + std::to_string(record.riga) +
                                ": manca la durata media delle chiamate: una colonna "
                                "durata_media_s (o durata_media con l'unita' in ogni valore), "
                                "oppure --durata-media DURATA");
    }
    // One of the two is there, by the check above; the last 0.0 only satisfies the expression and
    // is never taken.
    riga.durataMedia = durataMedia.value_or(regole.durataMedia.value_or(0.0));
    // May stay empty: whether that is allowed depends on the other rows, and controllaPazienza
    // decides it at the end.
    if (!riga.pazienza) {
        riga.pazienza = regole.pazienza;
    }
    return {std::move(riga), conData};
}

// A file of one day writes no dates, one of several days writes them all.
void controllaDate(const RigaPrevisione& riga, bool conData, const Previsione& previsione,
                   std::string_view colonna) {
    // The first row has set conDate for the file. This is called from the second row on, so the
    // front() below exists.
    if (conData == previsione.conDate) {
        return;
    }
    const std::string nome = dove(riga.riga, colonna);
    const RigaPrevisione& prima = previsione.righe.front();
    throw ErroreConversione(Citato(nome, riga.inizio) +
                            (conData ? " ha la data, e la riga " : " non ha la data, e la riga ") +
                            std::to_string(prima.riga) + " ('" + prima.inizio + "')" +
                            (conData ? " no" : " si'") +
                            ": scrivi la data in ogni riga (piu' giorni) o in nessuna (un giorno)");
}

// One plan has one model: a patience on every row, or on none.
void controllaPazienza(const Previsione& previsione, const Intestazione& intestazione) {
    const auto& righe = previsione.righe;
    // leggiRiga has already put in the command's patience, so a row still without one means that
    // the command gave none.
    const auto con =
        std::ranges::find_if(righe, [](const auto& r) { return r.pazienza.has_value(); });
    const auto senza = std::ranges::find_if(righe, [](const auto& r) { return !r.pazienza; });
    if (con == righe.end() || senza == righe.end()) {
        return;
    }
    // Rows of both kinds can only come from a column with some of its cells empty, so
    // intestazione.pazienza is set here.
    throw ErroreConversione(dove(senza->riga, intestazione.pazienza->nome) +
                            ": manca il valore, ma la riga " + std::to_string(con->riga) +
                            " ha la pazienza: un piano ha un solo modello; scrivila in ogni riga "
                            "o dai --pazienza DURATA per le righe senza");
}

// The interval's length, and no interval running into the next.
void fissaIntervallo(Previsione& previsione, const Intestazione& intestazione,
                     const RegolePrevisione& regole) {
    const auto& righe = previsione.righe;
    const std::string nome = intestazione.inizio->nome;
    if (regole.durataIntervallo) {
        previsione.durataIntervallo = *regole.durataIntervallo;
        previsione.intervalloDigitato = regole.durataIntervalloDigitata;
    } else {
        // One start has no distance to measure.
        if (righe.size() == 1) {
            throw ErroreConversione(dove(righe.front().riga, nome) +
                                    ": con un intervallo solo, la sua durata non si ricava dagli "
                                    "inizi: dai --intervallo DURATA (per esempio 15min)");
        }
        // The shortest distance between neighbours is the length: 08:00, 08:15 and 08:45 are 900
        // and 1800 seconds apart, and give 900. The longer one is a pause in the plan. The starts
        // grow, by controllaOrdine, so the result is at least 1 and can be divided by.
        auto minimo = std::numeric_limits<std::int64_t>::max();
        for (std::size_t i = 1; i < righe.size(); ++i) {
            minimo = std::min(minimo, (righe[i].giorno - righe[i - 1].giorno) * 86400 +
                                          righe[i].secondi - righe[i - 1].secondi);
        }
        previsione.durataIntervallo = static_cast<double>(minimo);
        // Whole seconds, so the decimal is exact and needs no divisors.
        previsione.intervalloDigitato = QuozienteDecimali{{Decimale{minimo, 0}}, {}};
        previsione.intervalloDalleRighe = true;
        // The shortest distance cannot run past any start, so the check below has nothing to find.
        return;
    }
    // Only a length given by the command can overlap: 30min with starts 15 minutes apart is 900
    // against 1800. Equal is allowed, since one interval then ends where the next begins, and so
    // is more, a gap in the day.
    for (std::size_t i = 1; i < righe.size(); ++i) {
        const auto distanza = static_cast<double>((righe[i].giorno - righe[i - 1].giorno) * 86400 +
                                                  righe[i].secondi - righe[i - 1].secondi);
        if (distanza < previsione.durataIntervallo) {
            throw ErroreConversione(Citato(dove(righe[i].riga, nome), righe[i].inizio) +
                                    " comincia prima che finisca l'intervallo della riga " +
                                    std::to_string(righe[i - 1].riga) + " ('" +
                                    righe[i - 1].inizio + "' piu' " +
                                    scriviSecondiIntervallo(previsione.durataIntervallo) +
                                    " di --intervallo): gli intervalli non si sovrappongono");
        }
    }
}

// Each interval's traffic within what the searches take.
void controllaTraffico(const Previsione& previsione, const Intestazione& intestazione) {
    for (const auto& riga : previsione.righe) {
        // 120 calls of 180 seconds in an interval of 900 make 120 * 180 / 900 = 24 Erlang.
        const double traffico =
            TrafficoIntervallo(riga.chiamate, riga.durataMedia, previsione.durataIntervallo);
        // Written as a negation so that a NaN, for which every comparison is false, is refused
        // too.
        if (!(traffico <= massimoErlang)) {
            throw ErroreConversione(dove(riga.riga, intestazione.chiamate->nome) +
                                    ": il traffico A = chiamate * durata media / intervallo = " +
                                    ScriviValore(traffico) + " Erlang supera il massimo, " +
                                    ScriviSignificative(massimoErlang));
        }
    }
}

} // namespace

Previsione LeggiPrevisione(std::string_view testo, const RegolePrevisione& regole) {
    Previsione previsione;
    // The header's names, for a fault of the text found by its field's place.
    std::vector<std::string> nomi;
    try {
        LettoreCsv lettore(testo);
        previsione.separatore = lettore.separatore();
        RecordCsv record;
        // The same record serves the header and then each row, so what the header says must be
        // copied out of it before the loop: Intestazione and `nomi` hold strings of their own.
        if (!lettore.prossimo(record)) {
            throw ErroreConversione("il file e' vuoto: servono un'intestazione (per esempio "
                                    "inizio;chiamate;durata_media_s) e una riga per intervallo");
        }
        for (const auto& campo : record.campi) {
            nomi.push_back(normalizzato(campo));
        }
        const Intestazione intestazione = leggiIntestazione(record, previsione.separatore);
        previsione.rigaIntestazione = intestazione.riga;
        while (lettore.prossimo(record)) {
            // Asked before the row is read: a file with exactly the maximum passes, and the first
            // row beyond it is refused whatever it holds.
            if (previsione.righe.size() == righeMassimePrevisione) {
                throw ErroreConversione(
                    "riga " + std::to_string(record.riga) + ": il file ha piu' di " +
                    std::to_string(righeMassimePrevisione) + " intervalli, il massimo di un piano");
            }
            auto [riga, conData] = leggiRiga(record, intestazione, regole, previsione.separatore);
            if (previsione.righe.empty()) {
                // The first row decides for the file whether starts have dates.
                previsione.conDate = conData;
            } else {
                const std::string& colonna = intestazione.inizio->nome;
                // In this order: the comparison of two starts means something only when both have
                // a date, or neither has.
                controllaDate(riga, conData, previsione, colonna);
                controllaOrdine(riga, previsione.righe.back(), previsione.conDate, colonna);
            }
            previsione.righe.push_back(std::move(riga));
        }
        // The maximum, the dates and the order were checked row by row; from here on the checks
        // take at least one row for granted, as fissaIntervallo does with front().
        if (previsione.righe.empty()) {
            throw ErroreConversione("il file ha solo l'intestazione (riga " +
                                    std::to_string(intestazione.riga) +
                                    "): servono le righe degli intervalli, una per intervallo");
        }
        // fissaIntervallo must come before controllaTraffico, which divides by the length it sets.
        controllaPazienza(previsione, intestazione);
        fissaIntervallo(previsione, intestazione, regole);
        controllaTraffico(previsione, intestazione);
    } catch (const ErroreCsv& errore) {
        // `nomi` is still empty if the fault is in the header or in the encoding, and a cell may
        // lie beyond the header or under a blank name; the column is then given by its number,
        // from 1.
        const std::size_t campo = errore.campo();
        const bool conNome = campo < nomi.size() && !nomi[campo].empty();
        throw ErroreConversione(
            dove(errore.riga(), conNome ? nomi[campo] : std::to_string(campo + 1)) + ": " +
            errore.what());
    }
    return previsione;
}

// Makes one interval for each row, in the rows' order, and takes for granted the checks of
// LeggiPrevisione. `riduzione` is handed on as it is.
RichiestaPiano RichiestaDi(const Previsione& previsione, std::optional<double> riduzione) {
    RichiestaPiano richiesta;
    richiesta.durataIntervallo = previsione.durataIntervallo;
    richiesta.riduzione = riduzione;
    richiesta.intervalli.reserve(previsione.righe.size());
    const auto& intervallo = previsione.intervalloDigitato;
    for (const auto& riga : previsione.righe) {
        auto& nuovo = richiesta.intervalli.emplace_back(
            IntervalloPiano{riga.giorno, riga.chiamate, riga.durataMedia, riga.pazienza, {}});
        // All three typed forms are needed. If one is missing the interval has no typed traffic,
        // and its doubles are all there is.
        if (riga.chiamateDigitate && riga.durataDigitata && intervallo) {
            // chiamate * AHT / length: the length's divisors multiply, its factors divide.
            QuozienteDecimali traffico = *riga.durataDigitata;
            // 120 calls of 3min in 15min give the factors 3, 60 and 120 over the divisors 15 and
            // 60: 21600 / 900 = 24. Nothing is multiplied or divided here, so nothing is rounded.
            traffico.fattori.push_back(*riga.chiamateDigitate);
            traffico.fattori.insert(traffico.fattori.end(), intervallo->divisori.begin(),
                                    intervallo->divisori.end());
            traffico.divisori.insert(traffico.divisori.end(), intervallo->fattori.begin(),
                                     intervallo->fattori.end());
            nuovo.trafficoDigitato = std::move(traffico);
        }
    }
    return richiesta;
}

// Gives a duration as a number times its unit's seconds, both still decimals. An empty result is
// no fault: it only says that there is no typed form to use beside the value in seconds.
std::optional<QuozienteDecimali> DurataDigitata(std::string_view testo) {
    // The unit is whatever follows the last digit or point: "0.05h" splits into "0.05" and "h".
    const auto fine = testo.find_last_of("0123456789.");
    if (fine == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view unita = testo.substr(fine + 1);
    const auto trovata =
        std::ranges::find_if(unitaDurata, [&](const auto& u) { return u.first == unita; });
    const auto numero = LeggiDecimale(testo.substr(0, fine + 1));
    // The unit must match a row of unitaDurata exactly, so a number without one ("180") or with a
    // blank before it ("3 min") gives nothing.
    if (trovata == unitaDurata.end() || !numero) {
        return std::nullopt;
    }
    // "0.05h" becomes the factors 0.05 and 3600, with no divisors.
    return QuozienteDecimali{{*numero, Decimale{trovata->second, 0}}, {}};
}

} // namespace vantrelo
