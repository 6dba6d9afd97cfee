#include "uscita/ScritturaFile.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace vantrelo {
namespace {

// A device is written as it is, never replaced by a file put in its place: as root, a
// rename over /dev/null would take the device away.
TEST(ScritturaDispositivo, RestaUnDispositivo) {
    ScriviFileSottocomando("/dev/null", "piano\n");
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

} // namespace
} // namespace vantrelo
