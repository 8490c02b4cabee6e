/*
 * Drives the panel that sets the search period and checks that its sliders, number boxes, date
 * pickers, bar and stored settings agree after each kind of change. The fixture loads an archive
 * of 300 draws and keeps the same draws in a vector, so dates on the panel can be compared with
 * known ones. Draw numbers start at 1 and the vector at 0, so draw n is estrazioni[n - 1]. A
 * restart is played by resetting application and context on the same folder, which leaves only
 * what was stored on disk.
 */
#include "ArchiviProva.h"

#include "common/ArchivioLotto.h"
#include "common/Windows.h"
#include "common/clsIni.h"
#include "common/frmDati.h"
#include "ui/Constants.h"
#include "vb/vb.h"

using namespace common;

namespace {

class Pannello : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        RegisterCommonWindows();
        estrazioni = prova::ArchivioCasuale(300, "02/01/1990", 11);
        Lotto(estrazioni);
    }
    frmDati& Apri() {
        frmDati& f = ui::form<frmDati>();
        f.Show();
        return f;
    }
    // Order matters: with the lock on, moving one slider would drag the other, and a start set
    // above the old end would clash with it. So it unlocks, moves the end out to 300, then sets
    // start and end. Expects inizio <= fine <= 300.
    void Periodo(frmDati& f, int inizio, int fine) {
        f.chkLock.SetValue(0);
        f.SliderAl.SetValue(300);
        f.SliderDal.SetValue(inizio);
        f.SliderAl.SetValue(fine);
    }
    // The odd default tells a key that was never stored from one stored with any real value.
    static std::string Letto(const char* chiave) { return LeggiIni("Quintara11", "Settings", chiave, "(none)"); }
    // The program ends and starts again on the same folder.
    void Riavvia() {
        // The reset drops the windows and the platform link, and the new context knows no paths,
        // so platform, folder and settings file are set again before the archives are opened.
        ui::app().Reset();
        ui::app().SetPlatform(&platform);
        ResetContext();
        ctx().PercorsoApp = dir.path();
        ctx().IniApp.FileName((dir / "IniFile/Quintara11.ini").string());
        ApriArchivi();
        RegisterCommonWindows();
    }
    std::vector<RecordEstrazione> estrazioni;
};

TEST_F(Pannello, FirstOpeningShowsTheWholeArchive) {
    frmDati& f = Apri();
    EXPECT_EQ(f.Caption(), "  Impostazione date per il Lotto");
    EXPECT_EQ(f.SliderDal.Value(), 1);
    EXPECT_EQ(f.SliderAl.Value(), 300);
    EXPECT_EQ(f.txtNumEstrazioneInizio.Text(), "1");
    EXPECT_EQ(f.txtNumEstrazioneFine.Text(), "300");
    EXPECT_EQ(f.lblQuanteEstrazioni.Caption(), "(300)");
    EXPECT_EQ(f.dtpDataInizio.Value(), prova::Data(estrazioni.front()));
    EXPECT_EQ(f.dtpDataFine.Value(), prova::Data(estrazioni.back()));
    // One draw is 4000 / 300 = 13.33 units wide, so the bar starts at 1390 + 13 = 1403 and is 299
    // * 13.33 = 3986 wide, both cut to whole numbers.
    EXPECT_EQ(f.Picture1.Left(), 1390 + static_cast<int>(4000.0 / 300));
    EXPECT_EQ(f.Picture1.Width(), static_cast<int>(299 * (4000.0 / 300)));
    // The bar stands out of the window's colour, as the sliders' ends do not.
    EXPECT_NE(f.Picture1.BackColor(), f.BackColor());
    EXPECT_EQ(f.cmdCambioData[10].ToolTipText(), "Aumenta di 100 estrazioni la data di fine ricerca");
    EXPECT_EQ(f.Left(), 28800 - 9405);
    EXPECT_EQ(f.Top(), 0);
    EXPECT_EQ(Letto("UltimaEstrazione"), "(none)") << "loading stores nothing";
}

TEST_F(Pannello, StepButtonsAndTheLock) {
    frmDati& f = Apri();
    // Unlocked, a button moves one end and stops one draw short of the other: 100-105 with button
    // 6 gives 100-101. Locked, the moved end is limited in the same way first and the other then
    // follows at the old distance: 100-150 with button 11 takes the end to 101, so the start lands
    // on 51.
    struct Caso {
        int inizio, fine;
        bool blocco;
        int pulsante;
        int attesoInizio, attesoFine;
    } casi[] = {
        {100, 200, false, 1, 99, 200},  {100, 200, false, 2, 90, 200},   {31, 200, false, 9, 1, 200},
        {199, 200, false, 4, 199, 200}, {100, 200, false, 3, 110, 200},  {150, 200, false, 12, 199, 200},
        {100, 200, false, 5, 100, 199}, {100, 105, false, 6, 100, 101},  {100, 200, false, 11, 100, 101},
        {100, 295, false, 7, 100, 300}, {100, 200, false, 10, 100, 300}, {100, 299, false, 8, 100, 300},
        {250, 300, true, 4, 250, 300},  {100, 150, true, 10, 200, 250},  {100, 150, true, 2, 90, 140},
        {100, 150, true, 11, 51, 101},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.inizio) + "-" + std::to_string(c.fine) + (c.blocco ? " locked" : "") +
                     " button " + std::to_string(c.pulsante));
        Periodo(f, c.inizio, c.fine);
        // Locked only once the period is set, because the distance to keep is the one between the
        // two ends at that moment.
        if (c.blocco) f.chkLock.UserClick();
        ASSERT_TRUE(f.cmdCambioData[c.pulsante].UserClick());
        EXPECT_EQ(f.SliderDal.Value(), c.attesoInizio);
        EXPECT_EQ(f.SliderAl.Value(), c.attesoFine);
        EXPECT_EQ(f.txtNumEstrazioneInizio.Text(), std::to_string(c.attesoInizio));
        // Both ends count, so 99-200 shows (102).
        EXPECT_EQ(f.lblQuanteEstrazioni.Caption(), "(" + std::to_string(c.attesoFine - c.attesoInizio + 1) + ")");
        EXPECT_EQ(Letto("FineRicerca"), std::to_string(c.attesoFine)) << "every change is stored at once";
    }
    // Locked at 50, the end dragged to the minimum + 10: the period starts at the minimum.
    Periodo(f, 100, 150);
    f.chkLock.UserClick();
    // An end at 11 would put the start at -39. The start is held at 1 and the end is pushed back
    // to 51 to keep the distance.
    f.SliderAl.UserSet("11");
    EXPECT_EQ(f.SliderDal.Value(), 1);
    EXPECT_EQ(f.SliderAl.Value(), 51);
    // Unlocked, the end dragged below the start lands on it.
    Periodo(f, 100, 150);
    // Unlike the buttons, a drag may bring both ends onto the same draw.
    f.SliderAl.UserSet("80");
    EXPECT_EQ(f.SliderAl.Value(), 100);
    EXPECT_EQ(f.lblQuanteEstrazioni.Caption(), "(1)");
}

TEST_F(Pannello, IndexBoxesAndDatePickers) {
    frmDati& f = Apri();
    f.txtNumEstrazioneInizio.SetFocus();
    f.txtNumEstrazioneInizio.UserSet("abc");
    // What was typed takes effect when the box loses the focus, so each edit is followed by a move
    // to the other box.
    f.txtNumEstrazioneFine.SetFocus();
    EXPECT_EQ(f.SliderDal.Value(), 1) << "no number counts as 0, brought to the minimum";
    EXPECT_EQ(f.txtNumEstrazioneInizio.Text(), "1");
    f.txtNumEstrazioneFine.UserSet("1e9");
    f.txtNumEstrazioneInizio.SetFocus();
    EXPECT_EQ(f.SliderAl.Value(), 300);

    // A date without a draw: the later draw starts the period, the earlier one ends it.
    ASSERT_TRUE(f.dtpDataInizio.UserSet(vb::FormatData(prova::Data(estrazioni[9]) + 1)));
    EXPECT_EQ(f.SliderDal.Value(), 11);
    EXPECT_EQ(f.dtpDataInizio.Value(), prova::Data(estrazioni[10]));
    ASSERT_TRUE(f.dtpDataFine.UserSet(vb::FormatData(prova::Data(estrazioni[99]) + 1)));
    EXPECT_EQ(f.SliderAl.Value(), 100);
    // A date the search refuses leaves the period as it was.
    ASSERT_TRUE(f.dtpDataFine.UserSet("01/01/2050"));
    EXPECT_EQ(Messaggi().size(), 1u);
    EXPECT_EQ(f.SliderAl.Value(), 100);
    EXPECT_EQ(f.dtpDataFine.Value(), prova::Data(estrazioni[99]));
}

TEST_F(Pannello, PeriodSurvivesARestartAndFollowsANewDraw) {
    frmDati& f = Apri();
    Periodo(f, 40, 120);
    f.chkLock.UserClick();
    f.Unload();
    Riavvia();
    frmDati& g = Apri();
    EXPECT_EQ(g.SliderDal.Value(), 40);
    EXPECT_EQ(g.SliderAl.Value(), 120);
    EXPECT_EQ(g.chkLock.Value(), 1);
    EXPECT_EQ(Letto("DataInizioRicerca"), vb::FormatData(prova::Data(estrazioni[39])));

    // Not on the last draw: a new draw leaves the end where it is.
    auto nuova = [&](int n) {
        // Adds the draw to the vector as well as to the archive, so estrazioni.back() remains the
        // last draw in both.
        std::int32_t dopo = prova::Data(estrazioni.back()) + 2 * n;
        RecordEstrazione r = prova::EstrazioneUguale(vb::FormatData(dopo), {1, 2, 3, 4, 5});
        estrazioni.push_back(r);
        ScriviEstrazioni(ctx().NumeroEstrazioni + 1, std::span<const RecordEstrazione>(&r, 1));
        AggiornaUltimaEstrazione();
    };
    nuova(1);
    // The form is fetched again after each new draw, so the check holds whether the update keeps
    // the window or opens another.
    EXPECT_EQ(ui::form<frmDati>().SliderAl.Value(), 120);

    // On the last draw, the end follows the new draw and keeps following after a restart.
    frmDati& h = ui::form<frmDati>();
    // The lock came back on with the restart; this click releases it, so the buttons move the end
    // alone: 120, 220, then 301, the last draw.
    h.chkLock.UserClick();
    h.cmdCambioData[10].UserClick();
    h.cmdCambioData[10].UserClick();
    ASSERT_EQ(h.SliderAl.Value(), 301);
    nuova(1);
    frmDati& k = ui::form<frmDati>();
    EXPECT_TRUE(k.Visible());
    EXPECT_EQ(k.SliderAl.Value(), 302);
    EXPECT_EQ(k.dtpDataFine.Value(), prova::Data(estrazioni.back()));
    EXPECT_EQ(Letto("UltimaEstrazione"), "Y");
    Riavvia();
    // Added while no panel is open: only the stored "Y" can tell the panel opened after the next
    // restart to move its end to 303.
    nuova(1);
    Riavvia();
    EXPECT_EQ(Apri().SliderAl.Value(), 303);
}

TEST_F(Pannello, ShortArchivesOfTheLaterGamesNeverBreakTheScale) {
    for (std::int16_t gioco : {Gioco10eLotto, GiocoSuperEnalotto}) {
        SCOPED_TRACE(gioco);
        ctx().GiocoCorrente = gioco;
        frmDati& f = Apri();
        // The scale divides by the draws past 3966. An archive that doesn't get that far leaves
        // nothing to divide by, so the scale must be 0.
        EXPECT_EQ(f.ScalaBarra(), 0);
        EXPECT_EQ(f.SliderDal.Min(), 3966);
        EXPECT_GE(f.SliderAl.Max(), f.SliderAl.Min());
        EXPECT_GE(f.Picture1.Width(), 0);
        f.cmdCambioData[10].UserClick();
        f.cmdCambioData[1].UserClick();
        EXPECT_EQ(f.SliderDal.Value(), 3966);
        // The next game needs a panel loaded anew under its own number.
        f.Unload();
    }
    EXPECT_TRUE(Messaggi().empty());
}

TEST_F(Pannello, SuperEnalottoPeriodInItsOwnArchive) {
    // Daily draws, so that draw 3966 falls on 04/01/1947.
    std::vector<RecordSuperEnalotto> super;
    // The draw at index i falls on primo + i, so draw 3966, index 3965, falls on 04/01/1947, and
    // primo + 3999 further down is draw 4000.
    const std::int32_t primo = vb::DateSerial(1947, 1, 4) - 3965;
    for (int i = 0; i < 4100; ++i) super.push_back(prova::Super(vb::FormatData(primo + i), {1, 2, 3, 4, 5, 6}));
    SuperEnalotto(super);
    ctx().GiocoCorrente = GiocoSuperEnalotto;
    frmDati& f = Apri();
    EXPECT_EQ(f.Caption(), "  Impostazione date per il SuperEnalotto");
    EXPECT_EQ(f.SliderDal.Value(), 3966);
    EXPECT_EQ(f.SliderAl.Value(), 4100);
    EXPECT_DOUBLE_EQ(f.ScalaBarra(), 4000.0 / (4100 - 3966));
    f.SliderAl.SetValue(4050);
    f.cmdCambioData[10].UserClick();
    EXPECT_EQ(f.SliderAl.Value(), 4100);
    f.dtpDataInizio.UserSet(vb::FormatData(primo + 3999));
    EXPECT_EQ(f.SliderDal.Value(), 4000);
    // This game's period is kept in a section of its own, apart from the "Settings" section used
    // for the Lotto.
    EXPECT_EQ(LeggiIni("Quintara11", "SettingsSuper", "InizioRicerca", ""), "4000");
}

TEST_F(Pannello, APlaceOffTheScreenBringsThePanelBackToTheCorner) {
    // Only the left is stored. 28000 is replaced by 28800 - 9405 = 19395, the left of a first
    // opening, though the top is then -120 and not 0.
    ScriviImpostazioni("Forms", {{"frmDatiLeft", "28000"}});
    frmDati& f = Apri();
    EXPECT_EQ(f.Left(), 28800 - 9405);
    EXPECT_EQ(f.Top(), -120);
}

} // namespace
