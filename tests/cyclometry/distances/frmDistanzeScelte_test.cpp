// The chosen distances window driven as the user drives it: the triangles of the draw
// shown, a pick with its ambata, pairings and vertibile, the outcome check, the checks of
// the distances at a step and of the previous draws, the settings at closing.
#include "ArchiviProva.h"

#include "common/ArchivioLotto.h"
#include "common/Windows.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "cyclometry/Windows.h"
#include "cyclometry/distances/DistanzeScelte.h"
#include "cyclometry/distances/frmDistanzeScelte.h"
#include "cyclometry/shared/ControlliCiclometria.h"
#include "ui/App.h"
#include "ui/Palette.h"

#include <gtest/gtest.h>

namespace {

class DistanzeScelteFinestra : public prova::Cartella {
protected:
    void Apri() {
        auto a = prova::ArchivioCasuale(260, "02/01/2020", 5);
        const prova::Ruota doppi{60, 61, 62, 63, 64};
        // Draw 250: Bari 10 and 28, Milano 55, every other number drawn twice.
        std::vector<prova::Ruota> ruote(11, doppi);
        ruote[0] = {10, 28, 1, 2, 60};
        ruote[4] = {55, 1, 2, 61, 62};
        const auto speciale = prova::Estrazione("01/01/2000", ruote);
        std::copy(&speciale.Ruote[0][0], &speciale.Ruote[0][0] + 55, &a[249].Ruote[0][0]);
        // Draw 251: the ambata 3 with 30 on Bari.
        a[250].Ruote[0][0] = 3;
        a[250].Ruote[0][1] = 30;
        for (int p = 2; p < 5; ++p)
            if (a[250].Ruote[0][p] == 3 || a[250].Ruote[0][p] == 30) a[250].Ruote[0][p] = 89;
        Lotto(a);
        common::ScriviIni("Quintara11", "Settings", "FineRicerca", "250");
        common::CaricaNomiRuote();
        common::InizializzaPrimaEstrazioneRuote();
        common::SettaRestrizioni();
        common::RegisterCommonWindows();
        cyclometry::RegisterCyclometryWindows();
    }
    cyclometry::frmDistanzeScelte& f() { return ui::form<cyclometry::frmDistanzeScelte>(); }
};

TEST_F(DistanzeScelteFinestra, TrianglePickPairingsAndOutcomes) {
    Apri();
    Esegui("open frmDistanzeScelte\n");
    EXPECT_EQ(f().IndiceEstrazione, 250);
    EXPECT_EQ(f().lblNumFine.Caption(), "250");
    ASSERT_EQ(f().ListView1.Count(), 1);
    EXPECT_EQ(f().ListView1.Item(1).Text(), "10 - 28 - 55");
    EXPECT_EQ(f().ListView1.Item(1).Tag, "0105");
    EXPECT_FALSE(f().cmdReport.Enabled()) << "no period report to open yet";

    Esegui("click frmDistanzeScelte.ListView1 1\n");
    const auto archivio = cyclometry::ArchivioLotto();
    const auto conteggi = cyclometry::distances::Abbinamenti(archivio, 1, 250, 1, 5, 3);
    const auto ordine = cyclometry::distances::OrdineAbbinamenti(conteggi, 3);
    EXPECT_EQ(f().txtAmbata[0].Text(), "3");
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(cyclometry::ValoreCasella(f().txtAmbata[i].Text()), ordine[static_cast<std::size_t>(i - 1)]) << i;
    const bool trenta = std::find(ordine.begin(), ordine.begin() + 4, 30) != ordine.begin() + 4;
    EXPECT_EQ(f().txtAmbata[5].Text(), trenta ? "" : "30");
    EXPECT_EQ(f().ListView[1].Count(), 89);
    EXPECT_EQ(f().lblR1.Caption(), "1");
    EXPECT_EQ(f().lblR2.Caption(), "5");
    for (int e : {1, 2, 21}) EXPECT_EQ(f().txtEstratto[e].BackColor(), ui::Rosso) << e;

    // The six numbers on the triangle's two wheels, one outcome per wheel and draw.
    Esegui("set frmDistanzeScelte.UpDown1 1\nclick frmDistanzeScelte.cmdControlla\n");
    ASSERT_GE(f().lstRisultati.ListCount(), 1);
    EXPECT_EQ(f().lstRisultati.List(0).rfind(" 3 in 1' pos ", 0), 0u) << f().lstRisultati.List(0);
    EXPECT_EQ(f().txtAmbata[0].ForeColor(), ui::Rosso);

    // Too few previous draws.
    Esegui("set frmDistanzeScelte.txtEstrazioniPrec 199\nclick frmDistanzeScelte.ListView1 1\n");
    EXPECT_EQ(Messaggi().back(), "Il numero minimo delle estrazioni precedenti è 200!");
    EXPECT_EQ(f().txtAmbata[0].Text(), "");

    // One draw a click; a sum under 90 asks first, and No keeps the draw.
    Esegui("set frmDistanzeScelte.txtEstrazioniPrec 300\nclick frmDistanzeScelte.cmdPrecedente\n");
    EXPECT_EQ(f().IndiceEstrazione, 249);
    EXPECT_EQ(f().lblNumFine.Caption(), "249");
    Esegui("set frmDistanzeScelte.txtDistanza(3) 44\nanswer msgbox no\nclick frmDistanzeScelte.cmdSuccessiva\n");
    EXPECT_EQ(Messaggi().back(), "Il totale delle distanze è inferiore a 90. Prosegui?");
    EXPECT_EQ(f().IndiceEstrazione, 249);
    Esegui("set frmDistanzeScelte.txtDistanza(3) 46\nclick frmDistanzeScelte.cmdSuccessiva\n");
    EXPECT_EQ(Messaggi().back(), "Il totale delle distanze supera il 90 - Ricerca impossibile!");
    Esegui("set frmDistanzeScelte.txtDistanza(3) 0\nclick frmDistanzeScelte.cmdSuccessiva\n");
    EXPECT_EQ(Messaggi().back(), "Una delle caselle delle distanze ha valore zero!");
    EXPECT_EQ(f().IndiceEstrazione, 249);

    Esegui("set frmDistanzeScelte.txtDistanza(1) 5\nset frmDistanzeScelte.txtEstrazioniPrec \"\"\n"
           "close frmDistanzeScelte\n");
    EXPECT_EQ(common::LeggiIni("Quintara11", "Options", "PrimaDistanza", ""), "5");
    EXPECT_EQ(common::LeggiIni("Quintara11", "Options", "TerzaDistanza", ""), "45");
    EXPECT_EQ(common::LeggiIni("Quintara11", "Options", "EstrazioniPrecedenti", ""), "300");
}

} // namespace
