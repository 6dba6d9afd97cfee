#pragma once

#include "abbandoni/RicercheErlangA.h"
#include "piano/ModelloIntervallo.h"

namespace vantrelo {

// Each interval asked as erlang-a asks one traffic: the fewest agents N >= 1 meeting every
// target, by CercaAgentiErlangA, with the interval's own handling time and patience.
class ModelloErlangA final : public ModelloIntervallo {
public:
    // obiettivi.durataMedia and obiettivi.pazienza are not used: each interval brings its
    // own. Without a service level target, `sogliaLivello` (T in seconds) asks the service
    // level over the offered calls within T as well, as erlang-a's --soglia does.
    explicit ModelloErlangA(const ObiettiviErlangA& obiettivi,
                            std::optional<double> sogliaLivello = std::nullopt)
        : obiettivi_(obiettivi), sogliaLivello_(sogliaLivello) {}

    std::string_view nome() const override { return "erlang-a"; }
    // domanda.pazienza is required.
    std::optional<RispostaIntervallo> rispondi(const DomandaIntervallo& domanda) const override;
    bool livelloSuRisposte() const override {
        return obiettivi_.livello && obiettivi_.livello->suRisposte;
    }
    const ObiettiviErlangA& obiettivi() const { return obiettivi_; }

private:
    ObiettiviErlangA obiettivi_;
    std::optional<double> sogliaLivello_;
};

} // namespace vantrelo
