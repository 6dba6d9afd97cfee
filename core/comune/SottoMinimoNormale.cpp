/*
 * Tells full-precision probabilities from subnormal or zero ones.
 */
#include "comune/SottoMinimoNormale.h"

#include <cfloat>

namespace vantrelo {

bool SottoMinimoNormale(double probabilita) {
    // Strict, since DBL_MIN itself is still normal; 0 gives true.
    return probabilita < DBL_MIN;
}

} // namespace vantrelo
