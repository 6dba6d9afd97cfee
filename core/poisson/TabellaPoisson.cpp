#include "poisson/TabellaPoisson.h"

#include "poisson/RicerchePoisson.h"

#include <cfloat>
#include <cmath>

namespace vantrelo {
namespace {

// Neumaier's sum: the rounding of each addition is kept and added back at the end.
class SommaCompensata {
public:
    explicit SommaCompensata(double iniziale) : somma_(iniziale) {}
    void aggiungi(double termine) {
        const double t = somma_ + termine;
        correzione_ += std::fabs(somma_) >= std::fabs(termine) ? (somma_ - t) + termine
                                                               : (termine - t) + somma_;
        somma_ = t;
    }
    double valore() const { return somma_ + correzione_; }

private:
    double somma_;
    double correzione_ = 0.0;
};

// The first k of da..a whose cumulative value reaches the smallest normal double; a + 1 if
// none does. The cumulative value grows with k, so a bisection finds it.
std::int64_t primaRigaNormale(const DistribuzionePoisson& d, std::int64_t da, std::int64_t a) {
    if (d.cumulata(da) >= DBL_MIN) {
        return da;
    }
    if (d.cumulata(a) < DBL_MIN) {
        return a + 1;
    }
    std::int64_t lo = da; // below
    std::int64_t hi = a;  // reached
    while (hi - lo > 1) {
        const std::int64_t mezzo = lo + (hi - lo) / 2;
        (d.cumulata(mezzo) >= DBL_MIN ? hi : lo) = mezzo;
    }
    return hi;
}

} // namespace

std::int64_t FineTabellaPredefinita(const DistribuzionePoisson& distribuzione) {
    return CercaCapacita(distribuzione, std::nextafter(1e-12, 0.0)).k;
}

std::vector<RigaTabella> Tabella(const DistribuzionePoisson& distribuzione, std::int64_t da,
                                 std::int64_t a) {
    std::vector<RigaTabella> righe;
    righe.reserve(static_cast<std::size_t>(a - da + 1));
    const std::int64_t primaNormale = primaRigaNormale(distribuzione, da, a);
    for (std::int64_t k = da; k < primaNormale; ++k) {
        righe.push_back({k, 0.0, 0.0, 1.0});
    }
    if (primaNormale > a) {
        return righe;
    }
    SommaCompensata cumulata(distribuzione.cumulata(primaNormale));
    righe.push_back(
        {primaNormale, distribuzione.probabilita(primaNormale), cumulata.valore(), 0.0});
    for (std::int64_t k = primaNormale + 1; k <= a; ++k) {
        const double p = distribuzione.probabilita(k);
        cumulata.aggiungi(p);
        righe.push_back({k, p, cumulata.valore(), 0.0});
    }
    // Carried down from the last row; where it is still tiny it is taken from the library,
    // since sums of values below the normal doubles would lose their digits.
    SommaCompensata coda(distribuzione.coda(a));
    for (auto riga = righe.rbegin(); riga != righe.rend() && riga->k >= primaNormale; ++riga) {
        if (coda.valore() < 1e-290) {
            coda = SommaCompensata(distribuzione.coda(riga->k));
        }
        riga->coda = coda.valore();
        coda.aggiungi(riga->probabilita);
    }
    return righe;
}

} // namespace vantrelo
