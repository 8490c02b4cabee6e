// The month table, the monthly index and the game-wheel mask on hand-made calendars.
#include "ArchiviProva.h"
#include "forecast/monthlycycle/mBrenvoli.h"

#include <gtest/gtest.h>

namespace cicli_mensili_prova {

using namespace forecast::brenvoli;

TEST(CicliMensiliCalendario, MonthsIndexesAndMonthEnds) {
    // January has one draw, February two, and the archive ends on a Thursday: with Saturday
    // a draw day in March the last draw does not close its month; with only Thursdays it does.
    const std::vector<common::RecordEstrazione> arc = {
        prova::Estrazione("27/01/2004"), prova::Estrazione("03/02/2004"), prova::Estrazione("26/02/2004"),
        prova::Estrazione("04/03/2004"), prova::Estrazione("25/03/2004")};
    const auto c = CalendarioDaArchivio(arc, "NNYNYYY");
    EXPECT_EQ(c.NumeroEstrazioni(), 5);
    EXPECT_EQ(c.MeseEstrazione, (std::vector<std::int16_t>{0, 1, 2, 2, 3, 3}));
    EXPECT_EQ(c.IndiceMensile, (std::vector<std::int32_t>{0, 1, 1, 2, 1, 2}));
    EXPECT_EQ(c.FineMese, (std::vector<std::uint8_t>{0, 1, 0, 1, 0, 0}));
    EXPECT_EQ(CalendarioDaArchivio(arc, "NNNNYNN").FineMese.back(), 1);
}

TEST(CicliMensiliCalendario, GameWheelMask) {
    EXPECT_EQ(RuotaGiocoDaMaschera(LeggiMascheraRuotaGioco(MascheraRuotaGiocoPredefinita)), 1);
    const auto due = LeggiMascheraRuotaGioco("NNYNNNNYNNN");
    EXPECT_TRUE(due[3] && due[8]);
    EXPECT_EQ(RuotaGiocoDaMaschera(due), 8);
    EXPECT_EQ(RuotaGiocoDaMaschera(LeggiMascheraRuotaGioco("NNN")), 0);
    EXPECT_EQ(MascheraRuotaGioco(11), "NNNNNNNNNNY");
    EXPECT_EQ(MascheraRuotaGioco(0), "YNNNNNNNNNN");
}

} // namespace cicli_mensili_prova
