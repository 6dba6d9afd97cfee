#pragma once

namespace vantrelo {

// A probability below the smallest normal double may be 0 or have lost digits: it is to be
// reported as such rather than shown. The exact rooms (poisson, erlang) reach such tails.
bool SottoMinimoNormale(double probabilita);

} // namespace vantrelo
