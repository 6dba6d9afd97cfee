#pragma once

#include "erlang/RicercheErlang.h"
#include "piano/ModelloIntervallo.h"

namespace vantrelo {

// Each interval asked as erlang-c asks one traffic: the fewest agents N > A meeting the target
// (and the occupancy), by CercaAgentiErlangC, with the interval's own handling time.
class ModelloErlangC final : public ModelloIntervallo {
public:
    // obiettivo.durataMedia is not used: each interval brings its own.
    explicit ModelloErlangC(const ObiettivoAttesa& obiettivo) : obiettivo_(obiettivo) {}

    std::string_view nome() const override { return "erlang-c"; }
    std::optional<RispostaIntervallo> rispondi(const DomandaIntervallo& domanda) const override;
    const ObiettivoAttesa& obiettivo() const { return obiettivo_; }

private:
    ObiettivoAttesa obiettivo_;
};

} // namespace vantrelo
