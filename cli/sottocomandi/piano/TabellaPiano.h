#pragma once

#include "lettura/previsione/LetturaPrevisione.h"
#include "piano/PianoOperatori.h"
#include "uscita/risposta/DocumentoJson.h"

#include <string>
#include <vector>

namespace vantrelo {

// The answer of vantrelo-calc piano in its three forms, from one list of fields: a table of
// aligned columns and the totals for a reader, CSV rows for a spreadsheet, JSON for a script.
// The fields' names are the contract: inizio, chiamate, traffico, operatori,
// operatori_in_turno (with a shrinkage), livello_servizio (with a service level target),
// asa_secondi, occupazione, abbandono (with a model of abandonment).

// Which fields the plan has.
struct FormaPiano {
    bool conLivello = false;        // --livello, or --soglia with --asa
    bool conTurno = false;          // --riduzione
    bool conAbbandono = false;      // Erlang A: callers who hang up
    bool livelloSuRisposte = false; // the day's service level weighted by the answered calls
};

// The header, then a row of cells per interval; an interval without calls has no service
// level, ASA, occupancy or abandonment: "-" in text, an empty cell in CSV. `tutteLeCifre`: each
// number the shortest text that reads back as the same double (CSV), else 10 significant digits.
std::vector<std::vector<std::string>> CellePiano(const Previsione& previsione, const Piano& piano,
                                                 const FormaPiano& forma, bool tutteLeCifre);

// The CSV text: a header row and one row per interval, no totals row, so that a spreadsheet
// can sum it. `virgola`: ';' between fields and the decimal comma.
std::string CsvPiano(const Previsione& previsione, const Piano& piano, const FormaPiano& forma,
                     bool virgola);

// The whole JSON text of the answer: `documento` (its "intervalli" a null placeholder) with
// the intervals' array written in place, one object at a time, so that a year of intervals
// is never a tree of objects in memory.
std::string TestoJsonPiano(const DocumentoJson& documento, const Previsione& previsione,
                           const Piano& piano, const FormaPiano& forma);
// "totali", and each object of "giorni" for a plan with dates.
DocumentoJson JsonTotali(const TotaliPiano& totali, const Previsione& previsione,
                         const FormaPiano& forma);

// The totals as step lines ("chiamate\t= 1234.5"), for the whole and then for each day.
std::vector<std::string> RigheTotali(const Previsione& previsione, const Piano& piano,
                                     const FormaPiano& forma);

// "2027-03-01": a day as the plan's JSON and totals name it.
std::string ScriviGiorno(std::int64_t giorno);

} // namespace vantrelo
