#pragma once

#include "erlang/RicercheErlang.h"
#include "piano/ModelloIntervallo.h"

namespace vantrelo {

// Each interval asked as erlang-c asks one traffic: the fewest agents N > A meeting the target
// (and the occupancy), by CercaAgentiErlangC, with the interval's own handling time.
class ModelloErlangC final : public ModelloIntervallo {
public:
    // obiettivo.durataMedia is not used: each interval brings its own. With an ASA target,
    // `sogliaLivello` (T in seconds) asks the service level within T as well, as erlang-c's
    // --soglia does; a service level target has its own T.
    explicit ModelloErlangC(const ObiettivoAttesa& obiettivo,
                            std::optional<double> sogliaLivello = std::nullopt)
        : obiettivo_(obiettivo), sogliaLivello_(sogliaLivello) {}

    std::string_view nome() const override { return "erlang-c"; }
    std::optional<RispostaIntervallo> rispondi(const DomandaIntervallo& domanda) const override;
    const ObiettivoAttesa& obiettivo() const { return obiettivo_; }

private:
    ObiettivoAttesa obiettivo_;
    std::optional<double> sogliaLivello_;
};

} // namespace vantrelo
