#pragma once

#include "lettura/LetturaOpzioni.h"
#include "poisson/EventoPoisson.h"
#include "sottocomandi/poisson/GrandezzeTraffico.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vantrelo {

// Where the values after the traffic's start: 2, after ARRIVI INTERVALLO, or 0 with --media M,
// which stands for them. With --media, --dato or ARRIVI INTERVALLO given too (two numbers
// where at least `altriMinimi` values more are wanted) are an ErroreUsoSottocomando.
std::size_t InizioDopoTraffico(const OpzioniSottocomando& opzioni, std::size_t altriMinimi);

// Exactly the traffic's values (ARRIVI INTERVALLO, or none with --media) and `altri` more,
// named `nomiAltri` in the message: ErroreUsoSottocomando otherwise.
void RichiediValoriDopoTraffico(const OpzioniSottocomando& opzioni, std::size_t altri,
                                const std::string& nomiAltri);

// FORMA K [K2] from valori[da] on, which must end there: ErroreUsoSottocomando for a fault of
// form, ErroreConversione for a K that is not a whole number >= 0 or a K2 below K.
EventoPoisson LeggiEvento(const std::vector<std::string>& valori, std::size_t da);

// Exactly `numero` values, named `nomi` in the message: ErroreUsoSottocomando otherwise.
void RichiediValori(const OpzioniSottocomando& opzioni, std::size_t numero,
                    const std::string& nomi);

// ARRIVI INTERVALLO, the first two values, read as --dato says; or m alone from --media.
GrandezzeTraffico GrandezzeDi(const OpzioniSottocomando& opzioni);

// Each raises ErroreConversione with an Italian message naming the value, as LeggiNumero does.
GrandezzeTraffico LeggiGrandezze(std::string_view arrivi, std::string_view intervallo,
                                 bool datoMinuti);
// --media M: m alone, from 0 up to the largest mean the distribution takes.
GrandezzeTraffico LeggiMedia(std::string_view media);
double LeggiIntervallo(std::string_view testo, bool maggioreDiZero = false);

} // namespace vantrelo
