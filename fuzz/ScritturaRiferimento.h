#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantrelo::fuzz {

// The display form "#.##0" worked digit by digit on the decimal image, for magnitudes below
// 10^17, where every power of ten the image needs is an exact double. Empty above that and for
// infinities and not-a-numbers. `separatore` is the decimal separator as UTF-8.
std::optional<std::string> ScriviRealeRiferimento(double valore, std::string_view separatore);

// The percentage form of a count of ten-thousandths.
std::string ScriviPercentualeRiferimento(std::int64_t conteggio, std::string_view separatore);

} // namespace vantrelo::fuzz
