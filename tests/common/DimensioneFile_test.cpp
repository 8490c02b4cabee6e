// The size check before a read: by the size on disk alone, whatever the file would cost to read.
#include "common/DimensioneFile.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

namespace {

TEST(DimensioneAmmessa, ASizeWithinTheLimitPassesAndAnythingElseIsRefused) {
    testsupport::TempDir dir;
    const auto dieci = dir / "dieci.txt";
    testsupport::WriteFile(dieci, "0123456789");
    // A sparse file costs no disk: 3 GB measured, never read.
    const auto enorme = dir / "enorme.LZQ";
    testsupport::WriteFile(enorme, "BA;");
    std::filesystem::resize_file(enorme, std::uintmax_t{3} << 30);
    const struct {
        std::filesystem::path percorso;
        std::uintmax_t massimo;
        bool ammessa;
    } casi[] = {
        {dieci, 10, true},
        {dieci, 9, false},
        {dieci, 0, false},
        {enorme, std::uintmax_t{64} << 20, false},
        {enorme, std::uintmax_t{3} << 30, true},
        {dir / "manca.txt", 100, false},
        {dir.path(), std::uintmax_t{1} << 40, false}, // a folder has no size of a file
    };
    for (const auto& c : casi)
        EXPECT_EQ(common::DimensioneAmmessa(c.percorso, c.massimo), c.ammessa) << c.percorso << " " << c.massimo;
}

} // namespace
