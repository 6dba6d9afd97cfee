/*
 * Builds the plan's exception: what() gets one of two fixed texts by reason, without the
 * interval's index, which only intervallo() carries.
 */
#include "piano/ErrorePiano.h"

namespace vantrelo {

ErrorePiano::ErrorePiano(MotivoErrorePiano motivo, std::size_t intervallo)
    : std::runtime_error(motivo == MotivoErrorePiano::obiettivoIrraggiungibile
                             ? "nessun numero di operatori raggiunge l'obiettivo"
                             : "il personale in turno supera quanto si puo' contare"),
      motivo_(motivo), intervallo_(intervallo) {}

} // namespace vantrelo
