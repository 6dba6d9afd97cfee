#pragma once

namespace vantrelo {

// The exit statuses of vantrelo-calc; scripts rely on them.
enum StatoUscita : int {
    uscitaRiuscita = 0,
    uscitaErrore = 1,  // a conversion or arithmetic error, or an unexpected failure
    uscitaUso = 2,     // a bad option or a wrong number of values
    uscitaMancanti = 3 // an empty value: "Devi inserire tutti i valori."
};

} // namespace vantrelo
