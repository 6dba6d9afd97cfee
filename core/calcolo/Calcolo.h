#pragma once

#include "calcolo/ImpostazioniFormato.h"
#include "calcolo/RighePassaggi.h"

#include <cstdint>
#include <string>

namespace vantrelo {

// The five inputs of one calculation, as the main window holds them.
struct RichiestaCalcolo {
    std::string arrivi;      // minutes between arrivals (dato 0) or lambda per hour
    std::string probabilita; // the interval, in minutes
    std::string numero;      // k
    std::int32_t dato = 1;   // 0: minutes between arrivals; any other: lambda
    std::int32_t scelta = 0; // 0: more than k; any other: fewer than k
};

struct EsitoCalcolo {
    bool mancanti = false; // one of the three texts was empty; nothing was done
    std::string risultato; // the probability in percent, for the result label
};

// Raises ErroreConversione or ErroreAritmetico; `passaggi` then holds the lines written so
// far. Every number is read and written with `impostazioni`.
EsitoCalcolo Calcola(const RichiestaCalcolo& richiesta, RighePassaggi& passaggi,
                     const ImpostazioniFormato& impostazioni = ImpostazioniCorrenti());

// n! as a double; 1 for every n <= 1; an overflow fault from 171 on.
double Fattoriale(std::int32_t n);

} // namespace vantrelo
