#pragma once

#include "abbandoni/RicercheErlangA.h"
#include "lettura/LetturaOpzioni.h"
#include "uscita/risposta/DocumentoJson.h"

#include <string>
#include <string_view>
#include <vector>

namespace vantrelo {

// The most the patience may be over the mean handling time: x = N pazienza / durata and
// y = A pazienza / durata stay far below the largest double at the limits of N and A (1e7),
// where the measures' sums overflow.
inline constexpr double rapportoMassimoPazienza = 1e250;

// --pazienza, the callers' mean patience, in seconds: a DURATA above 0, at most
// rapportoMassimoPazienza times the mean handling time (in seconds, > 0). ErroreConversione
// otherwise, as LeggiDurata's, and for 0 (callers who never wait).
double LeggiPazienza(std::string_view testo, double durataMedia);
// The same without the bound, for a plan whose rows each have their handling time (each
// checked by PazienzaEntroIlRapporto).
double LeggiPazienza(std::string_view testo);
bool PazienzaEntroIlRapporto(double pazienza, double durataMedia);

// --livello-su offerte (false, also when absent) or risposte (true): which calls --livello
// counts. ErroreUsoSottocomando for another word, as --dato's.
bool LivelloSuRisposte(const OpzioniSottocomando& opzioni);

// --abbandono-max X: the share of the offered calls that may hang up, in (0, 1) or in percent.
double LeggiAbbandonoMassimo(std::string_view testo);

// The targets' checks of form that erlang-a and piano with a patience share, before any value
// is read: --livello-su only with --livello and with one of its words, --soglia not beside
// --livello, and --asa or --livello-su risposte only with --abbandono-max (targets on the
// answered calls alone are met by letting callers hang up). Raises ErroreUsoSottocomando.
void ControllaObiettiviErlangA(const OpzioniSottocomando& opzioni);
// Any of --livello, --asa, --abbandono-max, --occupazione-max.
bool HaObiettivoErlangA(const OpzioniSottocomando& opzioni);

// The targets given, read; durataMedia and pazienza are left to the caller.
ObiettiviErlangA LeggiObiettiviErlangA(const OpzioniSottocomando& opzioni);

// The steps "obiettivo\t= ..." of each target, and the same in "grandezze".
void RigheObiettiviErlangA(const ObiettiviErlangA& obiettivi, std::vector<std::string>& righe);
void JsonObiettiviErlangA(const ObiettiviErlangA& obiettivi, DocumentoJson& grandezze);

} // namespace vantrelo
