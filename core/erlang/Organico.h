#pragma once

#include <cstdint>
#include <optional>

namespace vantrelo {

// The staff to schedule so that N agents are at work when a share S of the staff is away
// (shrinkage: breaks, training, absence): the smallest whole M with M (1 - S) >= N, computed
// on S as the decimal it was written as, so that 21 agents at 30 % give 30, not 31.
// agenti >= 0 and 0 <= assenze, checked by the caller; nullopt when no staff is enough
// (assenze >= 1 with agenti > 0) and when the staff is more than an int64 counts.
std::optional<std::int64_t> PersonaleConAssenze(std::int64_t agenti, double assenze);

} // namespace vantrelo
