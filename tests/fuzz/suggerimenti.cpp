// The tips file "Dati/TIPOFDAY.TXT" as the tips window reads it, whatever it holds: read,
// shown, and paged forwards and backwards past either end.
#include "Cartella.h"

#include "shell/frmTip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::Scrivi("Dati/TIPOFDAY.TXT", fuzz::Testo(data, size));
    fuzz::ComeUnaFinestra([&] {
        shell::frmTip tip;
        if (!tip.LoadTips(file.string())) return;
        for (int i = 0; i < 3; ++i) tip.cmdNextTip.UserClick();
        for (int i = 0; i < 5; ++i) tip.cmdPrevTip.UserClick();
        tip.DisplayCurrentTip();
    });
    return 0;
}
