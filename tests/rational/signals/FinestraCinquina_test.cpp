// The three cinquina windows driven through the scenario runner: each shows, for the draw and
// wheel chosen, the grid its calculation gives on the same archive, with the refusals and warnings.
#include "methods/MetodiProva.h"
#include "RigheStampate.h"

#include "common/CercaEstrazione.h"
#include "rational/followup/ArchiviAperti.h"
#include "rational/signals/FinestraCinquina.h"
#include "support/ColonneLista.h"
#include "ui/App.h"
#include "vb/vb.h"

#include <gtest/gtest.h>

namespace finestre_cinquina {

using namespace rational::segnali;

class FinestreCinquina : public metodiprova::Finestre {
protected:
    void SetUp() override {
        archivio = metodiprova::Casuale(300, 90, 5, "01/01/1990");
        Apri(archivio);
    }
    std::string Data(std::int32_t d) const { return common::DataEstrazione(d); }
    // What the grid of the window shows, row by row: the item text and its ten cells.
    static std::vector<std::vector<std::string>> Griglia(const ui::ListView& l) {
        std::vector<std::vector<std::string>> g;
        for (int r = 1; r <= l.Count(); ++r) {
            std::vector<std::string> riga;
            for (int c = 0; c <= 10; ++c) riga.push_back(l.CellText(r, c));
            g.push_back(riga);
        }
        return g;
    }
    static std::vector<std::vector<std::string>> Attese(const std::vector<RigaCinquina>& righe) {
        std::vector<std::vector<std::string>> g;
        for (const auto& r : righe) {
            std::vector<std::string> riga{r.Testo};
            riga.insert(riga.end(), r.Decine.begin(), r.Decine.end());
            riga.push_back(r.Ultima);
            g.push_back(riga);
        }
        return g;
    }
    // The draw the window's date box shows (the box is read-only: the user steps it).
    static std::int32_t Mostrata(const ui::TextBox& t) { return common::CercaEstrazione(t.Text(), false).EstrazioneTrovata; }
    ParametriCinquina Parametri(int ruota, std::int32_t d, int volte) const {
        ParametriCinquina p;
        p.Ruota = ruota;
        p.Limite = d;
        p.Volte = volte;
        for (int k = 0; k < 5; ++k) p.Numeri[static_cast<std::size_t>(k)] = metodiprova::Num(archivio, d, ruota, k);
        return p;
    }

    metodiprova::Archivio archivio;
};

TEST_F(FinestreCinquina, MinusOneToPlusOneShowsTheCountsWarnsAndRefuses) {
    Esegui("open frmStatisticaCinquina\nset frmStatisticaCinquina.chkRuota(3) 1\nclick frmStatisticaCinquina.cmdPrecedente\n"
           "set frmStatisticaCinquina.txtNumeroVolte 0\nclick frmStatisticaCinquina.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Inserisci il n. di volte di cui cercare il numero!");
    // A refused calculation leaves nothing to print.
    Esegui("answer printer 1\nclick frmStatisticaCinquina.cmdStampa\n");
    EXPECT_TRUE(platform.Documents().empty());
    auto& f = ui::form<frmStatisticaCinquina>();
    const std::int32_t d0 = Mostrata(f.txtDataFine);
    ASSERT_GT(d0, 100);
    EXPECT_EQ(f.ListView2.Count(), 0);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(f.lblEstrazione[k].Caption(), std::to_string(metodiprova::Num(archivio, d0, 3, k - 1)));

    Esegui("set frmStatisticaCinquina.txtNumeroVolte 18\nset frmStatisticaCinquina.txtPresenze 1\nclick frmStatisticaCinquina.cmdCalcola\n");
    auto p = Parametri(3, d0, 18);
    const auto tabella = rational::seguito::ArchivioLotto()->Tabella();
    EXPECT_EQ(Griglia(f.ListView2), Attese(GrigliaMenoUnoPiuUno(p, ContaCinquina(tabella, p), 1)));
    EXPECT_EQ(f.lblDescrizione.Caption().substr(0, 10), " Ruota di ");
    Esegui("answer printer 1\nclick frmStatisticaCinquina.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto stampate = prova::RigheStampate(platform.Documents()[0].Pages.at(0));
    EXPECT_TRUE(std::any_of(stampate.begin(), stampate.end(), [](const std::string& r) {
        return r.find("Range 18 sortite - Visualizzazione a partire dal valore 1") != std::string::npos;
    }));
    // In the print font of the settings, "Arial Narrow" 9 while they name none.
    EXPECT_EQ(prova::FontStampati(platform.Documents()[0].Pages.at(0)), std::vector<std::string>{"Arial Narrow 9"});
    EXPECT_TRUE(std::any_of(stampate.begin(), stampate.end(), [](const std::string& r) {
        return r.find("Tot -1") != std::string::npos;
    }));

    // One step back: the draw before, with its results cleared; then volte too many for any number.
    const auto prima = Messaggi().size();
    Esegui("click frmStatisticaCinquina.cmdPrecedente\n");
    EXPECT_EQ(f.txtDataFine.Text(), Data(d0 - 1));
    EXPECT_EQ(f.ListView2.Count(), 0);
    Esegui("set frmStatisticaCinquina.txtNumeroVolte 999\nclick frmStatisticaCinquina.cmdCalcola\n");
    const auto m = Messaggi();
    ASSERT_EQ(m.size(), prima + 5) << "one warning per number";
    p = Parametri(3, d0 - 1, 999);
    EXPECT_EQ(m.back(), AvvisoLimite(p.Numeri[4], 999));
    EXPECT_EQ(Griglia(f.ListView2), Attese(GrigliaMenoUnoPiuUno(p, ContaCinquina(tabella, p), 1)));
}

TEST_F(FinestreCinquina, PlusThreeFillsTheSummaryAndDecinaItsOwnColumn) {
    Esegui("open frmStatisticaCinquinaBis\nset frmStatisticaCinquinaBis.chkRuota(5) 1\nclick frmStatisticaCinquinaBis.cmdCalcola\n");
    auto& b = ui::form<frmStatisticaCinquinaBis>();
    const std::int32_t d0 = Mostrata(b.txtDataFine);
    auto p = Parametri(5, d0, 27);
    p.Scarti = {1, 2, 3};
    const auto tabella = rational::seguito::ArchivioLotto()->Tabella();
    const auto c = ContaCinquina(tabella, p);
    EXPECT_EQ(Griglia(b.ListView2), Attese(GrigliaPiuTre(p, c, 0)));
    EXPECT_TRUE(b.fraRiepilogo.Visible());
    ASSERT_EQ(b.ListViewRiepilogo.Count(), 90);
    // Sorted by the +2 column (the order flips from ascending), the summary prints in that order.
    Esegui("column frmStatisticaCinquinaBis.ListViewRiepilogo 4\n"
           "answer printer 2\nclick frmStatisticaCinquinaBis.cmdStampaElenco\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    ASSERT_EQ(platform.Documents()[0].Pages.size(), 2u) << "one page per copy";
    const auto stampate = prova::RigheStampate(platform.Documents()[0].Pages[0]);
    const auto r = RiepilogoPiuTre(c);
    std::int32_t massimo = 0;
    for (const auto& x : r) massimo = std::max(massimo, x.Valori[2]);
    EXPECT_TRUE(std::any_of(stampate.begin(), stampate.end(), [](const std::string& s) {
        return s.find("| N. | Totale |   +1 |   +2 |   +3 ||") != std::string::npos;
    }));
    EXPECT_EQ(testsupport::Cella(b.ListViewRiepilogo, 1, "     +2"), "  " + vb::FormatText(std::to_string(massimo), "@@@@@"));
    Esegui("click frmStatisticaCinquinaBis.cmdOk\n");
    EXPECT_FALSE(b.fraRiepilogo.Visible());

    Esegui("open frmStatisticaCinquinaDecine\nset frmStatisticaCinquinaDecine.chkRuota(5) 1\n"
           "set frmStatisticaCinquinaDecine.txtAvanzamento 4\nclick frmStatisticaCinquinaDecine.cmdCalcola\n");
    auto& d = ui::form<frmStatisticaCinquinaDecine>();
    ASSERT_EQ(Mostrata(d.txtDataFine), d0);
    p.Scarti = {0, 1, 2, 3, 4};
    EXPECT_EQ(Griglia(d.ListView2), Attese(GrigliaDecina(p, ContaCinquina(tabella, p), 0)));
    EXPECT_EQ(d.ListView2.Count(), 12);
}

// The +1/+2/+3 summary comes up after the calculation beside the grid, under words that say
// what it holds, and leaves every row and column of the grid in sight; the sibling windows,
// with no summary, keep their width.
TEST_F(FinestreCinquina, PlusThreeSummaryStandsBesideTheGridUnderItsName) {
    Esegui("open frmStatisticaCinquinaBis\nset frmStatisticaCinquinaBis.chkRuota(1) 1\nclick frmStatisticaCinquinaBis.cmdCalcola\n");
    auto& b = ui::form<frmStatisticaCinquinaBis>();
    ASSERT_TRUE(b.fraRiepilogo.Visible());
    EXPECT_EQ(b.fraRiepilogo.Caption(), "Riepilogo dei 90 numeri");
    const ui::Control& griglia = b.ListView2;
    const ui::Control& riepilogo = b.fraRiepilogo;
    EXPECT_LE(griglia.Left() + griglia.Width(), riepilogo.Left()) << "the summary lies over the grid";
    EXPECT_LE(riepilogo.Left() + riepilogo.Width(), b.ScaleWidth());
    int colonne = 0;
    for (const ui::ColumnHeader& h : b.ListView2.ColumnHeaders()) colonne += h.Width;
    EXPECT_LT(colonne, griglia.Width()) << "the grid's columns fit beside its scroll bar";
    Esegui("open frmStatisticaCinquina\n");
    auto& s = ui::form<frmStatisticaCinquina>();
    EXPECT_LE(s.ListView2.Left() + s.ListView2.Width(), s.ScaleWidth());
    EXPECT_LT(s.ScaleWidth(), b.ScaleWidth());
}

// The printouts and a new search start from the cinquina and description the window kept, not
// from its labels.
TEST_F(FinestreCinquina, PrintoutsAndTheSearchTakeTheKeptCinquinaNotTheLabels) {
    Esegui("open frmStatisticaCinquinaBis\nset frmStatisticaCinquinaBis.chkRuota(5) 1\nclick frmStatisticaCinquinaBis.cmdCalcola\n");
    auto& b = ui::form<frmStatisticaCinquinaBis>();
    const auto griglia = Griglia(b.ListView2);
    auto stampa = [&](const std::string& pulsante) {
        Esegui("answer printer 1\nclick frmStatisticaCinquinaBis." + pulsante + "\n");
        return prova::RigheStampate(platform.Documents().back().Pages.at(0));
    };
    const auto tabella = stampa("cmdStampa"), elenco = stampa("cmdStampaElenco");
    b.lblDescrizione.SetCaption(" Ruota di nessuna");
    for (int k = 1; k <= 5; ++k) b.lblEstrazione[k].SetCaption("7");
    EXPECT_EQ(stampa("cmdStampa"), tabella);
    EXPECT_EQ(stampa("cmdStampaElenco"), elenco);
    Esegui("click frmStatisticaCinquinaBis.cmdCalcola\n");
    EXPECT_EQ(Griglia(b.ListView2), griglia);
}

} // namespace finestre_cinquina
