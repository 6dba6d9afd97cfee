#include "ricerca/PassoRicerca.h"

#include <gtest/gtest.h>
#include <vector>

namespace vantrelo {
namespace {

// Each value tried is shown once, in the order first tried, with the value found then.
TEST(PassoRicerca, OgniProvatoUnaVolta) {
    std::vector<PassoRicerca> passi;
    AnnotaPasso(passi, 10, 0.5);
    AnnotaPasso(passi, 20, 0.25);
    AnnotaPasso(passi, 10, 0.75);
    AnnotaPasso(passi, 15, 0.3);
    ASSERT_EQ(passi.size(), 3U);
    EXPECT_EQ(passi[0].provato, 10);
    EXPECT_EQ(passi[0].valore, 0.5);
    EXPECT_EQ(passi[1].provato, 20);
    EXPECT_EQ(passi[2].provato, 15);
    EXPECT_EQ(passi[2].valore, 0.3);
}

} // namespace
} // namespace vantrelo
