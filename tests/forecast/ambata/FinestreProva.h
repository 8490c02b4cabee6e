#pragma once
// What every forecasting window test opens its window with: the wheel tables, the search
// restrictions and the windows the forecasting windows open.
#include "bets/Windows.h"
#include "common/ArchivioLotto.h"
#include "common/Windows.h"
#include "common/modSettaggi.h"
#include "forecast/Windows.h"

namespace finestreprova {

inline void RegistraFinestre() {
    common::CaricaNomiRuote();
    common::InizializzaPrimaEstrazioneRuote();
    common::SettaRestrizioni();
    common::RegisterCommonWindows();
    bets::RegisterBetsWindows();
    forecast::RegisterForecastWindows();
}

} // namespace finestreprova
