// The single-wheel tabulato report's default file name.
#include "rational/grouptabulato/RapportoTabulatoRuota.h"

#include <gtest/gtest.h>

namespace {

using rational::grouptabulato::FileTabulatoRuota;

TEST(RapportoTabulatoRuota, DefaultFileName) {
    EXPECT_EQ(FileTabulatoRuota("BA", "15/01/2024"), "BA150124");
    EXPECT_EQ(FileTabulatoRuota("NZ", "03/11/2005"), "NZ031105");
}

} // namespace
