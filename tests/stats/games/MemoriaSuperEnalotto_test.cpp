// The SuperEnalotto pairs and terzine windows when memory runs short, driven as the user drives
// them: a list whose count cannot get its memory is told so and stays empty without a summary, as
// a list stopped by Esc does, and the next count lists it again.
#include "GiochiProva.h"

#include "common/Esecuzione.h"
#include "support/MemoriaMancante.h"
#include "ui/App.h"
#include "ui/Controls.h"
#include "ui/ControlArray.h"
#include "ui/ListView.h"

#include <string>

namespace {

using testsupport::MemoriaMancante;

class MemoriaSuper : public giochiprova::Cartella {};

TEST_F(MemoriaSuper, AListOutOfMemoryStaysEmptyWithoutASummary) {
    if (!MemoriaMancante::Possibile()) GTEST_SKIP() << "this build keeps the allocation functions";
    SuperEnalotto(giochiprova::SeiEstrazioni());
    Gioca(common::GiocoSuperEnalotto);
    for (const std::string w : {"frmAmbiSuperenalotto", "frmTerniSuperEnalotto"}) {
        Esegui("open " + w + "\nset " + w + ".DTPickerARit 14/01/2020\nset " + w + ".DTPickerDa 02/01/2020\nset " + w +
               ".DTPickerA 14/01/2020\n");
        ui::Form& f = *ui::app().FindLoaded(w);
        for (const int k : {0, 1}) {
            SCOPED_TRACE(w + " list " + std::to_string(k));
            const std::string i = "(" + std::to_string(k) + ")";
            auto& lista = static_cast<ui::ListView&>(*f.FindControl("ListView", k));
            auto& riepilogo = static_cast<ui::Label&>(*f.FindControl("lblEstrazioniConsiderate", k));
            const std::string calcola = "click " + w + ".cmdCalcola" + i + "\n";
            Esegui(calcola);
            const auto righe = lista.Dump();
            const std::string conteggio = riepilogo.Caption();
            ASSERT_FALSE(righe.empty());
            const std::size_t messaggi = Messaggi().size();
            {
                // Every pair's and every terzina's counts cannot be had.
                const MemoriaMancante poca(16 << 10);
                Esegui(calcola);
            }
            ASSERT_EQ(Messaggi().size(), messaggi + 1);
            EXPECT_EQ(Messaggi().back(), common::MemoriaInsufficienteCalcolo);
            EXPECT_EQ(lista.Count(), 0);
            EXPECT_EQ(riepilogo.Caption(), "");
            EXPECT_TRUE(f.FindControl("cmdCalcola", k)->Enabled());
            Esegui(calcola);
            EXPECT_EQ(lista.Dump(), righe);
            EXPECT_EQ(riepilogo.Caption(), conteggio);
        }
    }
}

} // namespace
