// "Tabelloni analitici" driven through the scenario runner: the last draw at opening, the
// stepping buttons and the picker, the scroll bar and the mouse wheel, the figure marks,
// saturation and next-draw numbers, a wheel's own table, the printout and the text report.
#include "ArchiviProva.h"
#include "PaginaStampabile.h"
#include "RigheStampate.h"

#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/Windows.h"
#include "common/clsIni.h"
#include "stats/Windows.h"
#include "stats/tables/frmAmbataTabellone.h"
#include "stats/tables/frmTabelloniAnalitici.h"
#include "support/testsupport.h"
#include "ui/Constants.h"
#include "ui/Printer.h"
#include "vb/vb.h"

namespace {

namespace u = stats::undici;

class UndiciFinestra : public prova::Cartella {
protected:
    void Apri(std::vector<common::RecordEstrazione> a) {
        archivio = std::move(a);
        Lotto(archivio);
        common::CaricaNomiRuote();
        common::RegisterCommonWindows();
        stats::RegisterStatsWindows();
        Esegui("open frmTabelloniAnalitici\n");
    }
    std::string DataDi(std::int32_t n) const { return vb::FormatData(prova::Data(archivio[static_cast<std::size_t>(n - 1)])); }
    stats::frmTabelloniAnalitici& f() { return ui::form<stats::frmTabelloniAnalitici>(); }
    std::string Mostrata() { return f().lblUltimaEstrazioneVisualizzata.Caption(); }
    // The captions of screen row r (1..36), wheel by wheel.
    std::vector<std::string> RigaSchermo(int r) {
        std::vector<std::string> v;
        for (int i = 1; i <= 55; ++i) v.push_back(f().lblGrid.Cell(55 * (r - 1) + i).Caption);
        return v;
    }
    std::vector<common::RecordEstrazione> archivio;
};

// 5401 dated draws with no wheel drawn but: Bari 1-5 and Roma 10-50 at 5400, Bari 1 6 7 8 9
// at 5399, Bari 2 60-63 at 5360, Nazionale 11-15 at 5100, and Bari 60 alone at 5401.
std::vector<common::RecordEstrazione> ArchivioMano() {
    auto a = prova::ArchivioCasuale(5401, "03/01/1950", 1);
    for (auto& r : a) std::fill_n(&r.Ruote[0][0], 55, std::uint8_t{0});
    auto metti = [&](int k, int w, std::array<int, 5> n) {
        for (std::size_t p = 0; p < 5; ++p) a[static_cast<std::size_t>(k - 1)].Ruote[w - 1][p] = static_cast<std::uint8_t>(n[p]);
    };
    metti(5400, 1, {1, 2, 3, 4, 5});
    metti(5400, 8, {10, 20, 30, 40, 50});
    metti(5399, 1, {1, 6, 7, 8, 9});
    metti(5360, 1, {2, 60, 61, 62, 63});
    metti(5100, 11, {11, 12, 13, 14, 15});
    metti(5401, 1, {60, 0, 0, 0, 0});
    return a;
}

TEST_F(UndiciFinestra, OpensAtTheLastDrawAndSteps) {
    Apri(prova::ArchivioCasuale(5450, "03/01/1950", 4));
    EXPECT_EQ(Mostrata(), "5450");
    EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), DataDi(5450));
    const int righe = f().Tabelle().Righe();
    EXPECT_EQ(f().VScroll1.Max(), righe);
    EXPECT_EQ(f().VScroll1.Value(), righe);
    EXPECT_EQ(f().lblIndice[36].Caption(), "0") << "the bottom row is the draw itself";
    EXPECT_EQ(f().lblIndice[72].Caption(), "0");
    EXPECT_EQ(f().lblIndice[1].Caption(), std::to_string(f().Tabelle().Rit[35]));
    EXPECT_EQ(f().lblRuota[11].Caption(), "Nazionale");
    const auto& ultima = archivio.back();
    for (int w = 1; w <= 11; ++w)
        for (int p = 0; p < 5; ++p)
            EXPECT_EQ(RigaSchermo(36)[static_cast<std::size_t>((w - 1) * 5 + p)], std::to_string(ultima.Ruote[w - 1][p]));

    struct Passo {
        const char* comando;
        const char* dopo;
    };
    for (const Passo& p : {Passo{"cmdPrecedente", "5449"}, Passo{"cmdPrecedentePag", "5413"},
                           Passo{"cmdSuccesivaPag", "5449"}, Passo{"cmdSuccesivaPag", "5450"},
                           Passo{"cmdPrecedentePag", "5414"}, Passo{"cmdUltima", "5450"}, Passo{"cmdSuccessiva", "5450"}}) {
        Esegui(std::string("click frmTabelloniAnalitici.") + p.comando + "\n");
        EXPECT_EQ(Mostrata(), p.dopo) << p.comando;
        EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), DataDi(std::stoi(p.dopo))) << p.comando;
    }
    // A date before the lowest draw shown goes to 5300, and "<" stays there.
    Esegui("set frmTabelloniAnalitici.DTPickerA " + DataDi(5200) + "\n");
    EXPECT_EQ(Mostrata(), "5300");
    EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), DataDi(5300));
    Esegui("click frmTabelloniAnalitici.cmdPrecedente\n");
    EXPECT_EQ(Mostrata(), "5300");
    // A date past the archive is refused by the date search: the tables stay.
    Esegui("set frmTabelloniAnalitici.DTPickerA " + vb::FormatData(prova::Data(archivio.back()) + 30) + "\n");
    EXPECT_EQ(Messaggi().size(), 1u);
    EXPECT_EQ(Mostrata(), "5300");
    // A date before the archive is refused and keeps the focus on the picker: a click on ">|"
    // leaves it, hears the refusal again and does nothing.
    platform.ClearEvents();
    Esegui("set frmTabelloniAnalitici.DTPickerA 01/01/1800\nclick frmTabelloniAnalitici.cmdUltima\n");
    EXPECT_EQ(Messaggi().size(), 2u);
    EXPECT_EQ(Mostrata(), "5300");
    EXPECT_EQ(f().ActiveControl(), &f().DTPickerA);
    // A date mended shows its draw and moves the focus away, and the picker's lost focus does
    // not start showing a draw again from inside it (it recursed until the stack ran out).
    Esegui("set frmTabelloniAnalitici.DTPickerA " + DataDi(5449) + "\nclick frmTabelloniAnalitici.cmdUltima\n");
    EXPECT_EQ(Mostrata(), "5450");
    EXPECT_EQ(f().ActiveControl(), &f().VScroll1);
    // A step counts from the draw the tables show, whatever the hidden label now reads.
    f().lblUltimaEstrazioneVisualizzata.SetCaption("5300");
    Esegui("click frmTabelloniAnalitici.cmdPrecedente\n");
    EXPECT_EQ(Mostrata(), "5449");
}

TEST_F(UndiciFinestra, ScrollBarAndMouseWheelMoveOneRow) {
    Apri(prova::ArchivioCasuale(5450, "03/01/1950", 4));
    const auto& t = f().Tabelle();
    const int R = t.Righe();
    ASSERT_GT(R, 40);
    auto rit = [&] { return f().lblIndice[36].Caption(); };
    EXPECT_EQ(f().ActiveControl(), &f().VScroll1);
    Esegui("wheel frmTabelloniAnalitici.VScroll1 120\n");
    EXPECT_EQ(rit(), std::to_string(t.Rit[1])) << "a notch away from the user: one row older";
    Esegui("wheel frmTabelloniAnalitici.VScroll1 30\n");
    EXPECT_EQ(rit(), std::to_string(t.Rit[2])) << "one row per message, whatever the delta";
    Esegui("wheel frmTabelloniAnalitici.VScroll1 -30\n");
    EXPECT_EQ(rit(), std::to_string(t.Rit[1])) << "a touchpad's part of a notch towards the user: one row newer";
    Esegui("wheel frmTabelloniAnalitici.VScroll1 30\n");
    Esegui("wheel frmTabelloniAnalitici.lblGrid -120\nwheel frmTabelloniAnalitici.VScroll1 -120\n"
           "wheel frmTabelloniAnalitici.VScroll1 -120\n");
    EXPECT_EQ(rit(), "0") << "never past the newest view";
    EXPECT_EQ(f().VScroll1.Value(), R);

    Esegui("set frmTabelloniAnalitici.VScroll1 1\n");
    EXPECT_EQ(f().VScroll1.Value(), 36) << "the view never starts above row R - 36";
    EXPECT_EQ(rit(), std::to_string(t.Rit[static_cast<std::size_t>(R - 36)]));
    EXPECT_EQ(f().lblIndice[1].Caption(), std::to_string(t.Rit.back()));
    Esegui("wheel frmTabelloniAnalitici.VScroll1 120\n");
    EXPECT_EQ(rit(), std::to_string(t.Rit[static_cast<std::size_t>(R - 36)]));

    // With the focus elsewhere the wheel leaves the tables alone.
    f().DTPickerA.SetFocus();
    Esegui("wheel frmTabelloniAnalitici.VScroll1 -120\n");
    EXPECT_EQ(f().VScroll1.Value(), 36);
}

TEST_F(UndiciFinestra, CompatibleModeInstallsNoWheel) {
    common::ctx().ModalitaCompatibile = true;
    Apri(prova::ArchivioCasuale(5310, "03/01/1950", 4));
    EXPECT_FALSE(f().VScroll1.UserMouseWheel(120));
    EXPECT_EQ(f().VScroll1.Value(), f().VScroll1.Max());
}

TEST_F(UndiciFinestra, AnArchiveShorterThanTheFirstTableShowsNothing) {
    Apri(prova::ArchivioCasuale(300, "03/01/1950", 4));
    const auto file = dir.path() / "Vuoto.txt";
    Esegui("click frmTabelloniAnalitici.cmdPrecedente\nclick frmTabelloniAnalitici.cmdUltima\n"
           "set frmTabelloniAnalitici.chkFigura(5) 1\nset frmTabelloniAnalitici.chkFigura(0) 1\n"
           "wheel frmTabelloniAnalitici.VScroll1 120\nanswer save " + file.string() + "\n"
           "click frmTabelloniAnalitici.cmdPrintToFile\n");
    EXPECT_EQ(f().Tabelle().Righe(), 0);
    EXPECT_EQ(Mostrata(), "");
    EXPECT_EQ(f().lblIndice[36].Caption(), "");
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(Messaggi(), std::vector<std::string>{"Non c'è nulla da stampare!"});
}

TEST_F(UndiciFinestra, FiguresSaturationAndTheNextDraw) {
    Apri(ArchivioMano());
    Esegui("set frmTabelloniAnalitici.DTPickerA " + DataDi(5400) + "\n");
    ASSERT_EQ(Mostrata(), "5400");
    EXPECT_EQ(f().lblIndice[33].Caption(), "300");
    EXPECT_EQ(f().lblIndice[32].Caption(), "") << "four rows: the screen above them is empty";
    EXPECT_FALSE(f().chkSortiti.Enabled());
    EXPECT_EQ(f().chkSortiti.Value(), ui::vbGrayed);
    auto cella = [&](int r, int w, int q) -> const ui::GridCell& { return f().lblGrid.Cell(55 * (r - 1) + 5 * (w - 1) + q); };

    // Quartine: Bari's oldest row of four, at Rit 40 (screen row 34); grayed counts as ticked.
    Esegui("set frmTabelloniAnalitici.chkFigura(6) 1\n");
    EXPECT_EQ(f().chkFigura[6].BackColor(), 65280u);
    EXPECT_EQ(cella(34, 1, 2).Caption, "60");
    EXPECT_TRUE(cella(34, 1, 2).Bold);
    EXPECT_EQ(cella(34, 1, 2).BackColor, u::Rosso) << "60 is drawn on Bari at the next draw";
    EXPECT_EQ(cella(34, 1, 3).BackColor, u::SfondoEvidenza[6]);
    EXPECT_EQ(cella(34, 1, 1).BackColor, u::SfondoEvidenza[6]);
    EXPECT_FALSE(cella(35, 1, 2).Bold) << "the newer row of four is not the oldest";

    // Cinquine: Nazionale at Rit 300, never row 0.
    Esegui("set frmTabelloniAnalitici.chkFigura(5) 1\n");
    EXPECT_EQ(cella(33, 11, 1).BackColor, u::SfondoEvidenza[5]);
    EXPECT_FALSE(cella(36, 1, 1).Bold);
    Esegui("set frmTabelloniAnalitici.chkFigura(6) 0\n");
    EXPECT_FALSE(cella(34, 1, 3).Bold);
    EXPECT_EQ(f().chkFigura[6].BackColor(), ui::vbWhite);

    // At the last draw nothing is drawn next.
    Esegui("set frmTabelloniAnalitici.chkFigura(6) 1\nclick frmTabelloniAnalitici.cmdUltima\n"
           "set frmTabelloniAnalitici.chkFigura(0) 1\n");
    EXPECT_TRUE(f().chkSortiti.Enabled());
    EXPECT_EQ(f().chkSortiti.Value(), ui::vbChecked);
    for (int i = 1; i <= 1980; ++i) EXPECT_NE(f().lblGrid.Cell(i).BackColor, u::Rosso) << i;
    Esegui("close frmTabelloniAnalitici\n");
    EXPECT_EQ(common::LeggiIni("Quintara11", "Options", "Saturazione", "0"), "1");
    Esegui("open frmTabelloniAnalitici\n");
    EXPECT_EQ(f().chkFigura[0].Value(), ui::vbChecked) << "saturation is kept between openings";
    EXPECT_EQ(f().chkFigura[6].Value(), ui::vbUnchecked);
}

TEST_F(UndiciFinestra, AWheelNameOpensItsTableAndTheReports) {
    Apri(prova::ArchivioCasuale(5310, "03/01/1950", 6));
    Esegui("click frmTabelloniAnalitici.lblRuota(8)\nclick frmTabelloniAnalitici.lblRuota(2)\n");
    std::vector<stats::frmAmbataTabellone*> aperte;
    for (ui::Form* x : ui::app().Forms())
        if (auto* t = dynamic_cast<stats::frmAmbataTabellone*>(x)) aperte.push_back(t);
    ASSERT_EQ(aperte.size(), 2u);
    EXPECT_EQ(aperte[0]->chkRuota[8].Value(), ui::vbChecked);
    EXPECT_GT(aperte[0]->ListView.Count(), 0) << "computed at once";
    EXPECT_EQ(aperte[1]->chkRuota[2].Value(), ui::vbChecked);
    EXPECT_EQ(aperte[1]->Left(), aperte[0]->Left() + 200) << "200 twips right and below the last one";
    EXPECT_EQ(aperte[1]->Top(), aperte[0]->Top() + 200);
    // The menu's table is a window of its own, not one of these.
    Esegui("open frmAmbataTabellone\n");
    EXPECT_EQ(ui::app().FindLoaded("frmAmbataTabellone")->Caption(), "Tabellone analitico");
    EXPECT_NE(ui::app().FindLoaded("frmAmbataTabellone"), aperte[0]);
    EXPECT_NE(ui::app().FindLoaded("frmAmbataTabellone"), aperte[1]);
    Esegui("click frmTabelloniAnalitici.lblRuota(5)\n");
    EXPECT_EQ(ui::app().Forms().back()->Left(), ui::app().FindLoaded("frmAmbataTabellone")->Left() + 200)
        << "after the last table window open, the menu's one included";

    const int R = f().Tabelle().Righe();
    const auto file = dir.path() / "Tabelloni.txt";
    Esegui("answer save " + file.string() + "\nclick frmTabelloniAnalitici.cmdPrintToFile\n");
    std::vector<std::string> righe;
    const std::string testo = testsupport::ReadFile(file);
    for (std::size_t i = 0, fine; (fine = testo.find("\r\n", i)) != std::string::npos; i = fine + 2)
        righe.push_back(testo.substr(i, fine - i));
    ASSERT_EQ(static_cast<int>(righe.size()), R + 6);
    EXPECT_EQ(righe[0], " Tabelloni analitici delle 11 ruote al " + DataDi(5310));
    EXPECT_EQ(righe[static_cast<std::size_t>(R) + 3].substr(0, 5), "  0 |");

    // A file that can't be written is told, not passed over.
    const auto altrove = dir.path() / "manca" / "Tabelloni.txt";
    Esegui("answer save " + altrove.string() + "\nclick frmTabelloniAnalitici.cmdPrintToFile\n");
    EXPECT_EQ(Messaggi().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(altrove));

    platform.AnswerPrinter(2);
    Esegui("click frmTabelloniAnalitici.cmdStampa\n");
    ASSERT_FALSE(platform.Documents().empty());
    const auto& documento = platform.Documents().back();
    EXPECT_EQ(documento.Orientation, ui::vbPRORLandscape);
    EXPECT_EQ(prova::TestiFuoriPagina(documento), std::vector<std::string>{});
    // The printable area of a landscape page holds 68 lines of Courier New 7: the 4 heading
    // lines and 64 rows, then on each page the rows fill the print header between blanks and 65
    // rows. Every copy from a new page, every row once, newest last.
    ASSERT_GT(R, 64) << "the table must run over a page";
    const std::size_t pagine = 1 + static_cast<std::size_t>((R - 64 + 64) / 65);
    ASSERT_EQ(documento.Pages.size(), 2 * pagine);
    for (std::size_t copia = 0; copia < 2; ++copia) {
        std::vector<std::string> stampate;
        for (std::size_t n = 0; n < pagine; ++n) {
            SCOPED_TRACE(n);
            const auto testi = prova::RigheStampate(documento.Pages[copia * pagine + n]);
            const std::size_t testata = n == 0 ? 4 : 3;
            ASSERT_GT(testi.size(), testata);
            EXPECT_EQ(testi[0], "");
            EXPECT_EQ(testi[testata - 2], stats::undici::TestataStampaTabelloni);
            EXPECT_EQ(testi[testata - 1], "");
            if (n == 0) EXPECT_EQ(testi[1], " Tabelloni analitici delle 11 ruote al " + DataDi(5310));
            if (n + 1 < pagine) EXPECT_EQ(testi.size(), 68u);
            stampate.insert(stampate.end(), testi.begin() + static_cast<long>(testata), testi.end());
        }
        ASSERT_EQ(static_cast<int>(stampate.size()), R);
        for (int k = 0; k < R; ++k)
            EXPECT_EQ(stampate[static_cast<std::size_t>(k)], " " + stats::undici::RigaTabelloni(f().Tabelle(), R - 1 - k));
    }
}

} // namespace
