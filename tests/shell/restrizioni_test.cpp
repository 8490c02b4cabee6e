// The restriction editor and the restriction panel of the main window.
#include "Programma.h"

#include "common/Context.h"
#include "common/clsIni.h"
#include "shell/VerificaRestrizioni.h"
#include "shell/frmOpzioni.h"
#include "ui/App.h"

using namespace prova;

namespace {

// Drives the restriction editor and the main window's panel through scripted commands, with the
// [Restrizioni] section of the settings file as the state they share. A test seeds keys with
// Scrivi, opens the editor from the menu, changes boxes, confirms or cancels, then reads the
// section back or opens the editor again. The program has to be started first, as SetUp does,
// because the helpers work on its settings and loaded windows. The last test skips the editor and
// calls shell::VerificaRestrizioni directly on stored keys.
class Restrizioni : public Programma {
protected:
    void SetUp() override {
        Programma::SetUp();
        ASSERT_EQ(Avvia(), 0);
        Esegui("close frmTip");
    }
    void Scrivi(const std::string& chiave, const std::string& valore) {
        common::ScriviImpostazioni("Restrizioni", {{chiave, valore}});
    }
    // A window that is not loaded and one of another type both give null in the cast, so either
    // ends in the exception. The reference holds only while the editor stays open: call this again
    // after reopening it.
    shell::frmOpzioni& Editor() {
        auto* f = dynamic_cast<shell::frmOpzioni*>(ui::app().FindLoaded("frmOpzioni"));
        if (!f) throw std::runtime_error("the editor is not open");
        return *f;
    }
    // Cuts from the section header to the next '[' or the end of the file, so a value holding '['
    // would end it early. Without the header the second search starts at 0, harmlessly, because da
    // is tested first.
    std::string Sezione() {
        std::string ini = Ini();
        auto da = ini.find("[Restrizioni]");
        auto a = ini.find("[", da + 1);
        return da == std::string::npos ? "" : ini.substr(da, a == std::string::npos ? std::string::npos : a - da);
    }
};

TEST_F(Restrizioni, EditorRoundTrip) {
    std::string numeri(90, '1');
    // Character n-1 stands for number n: indexes 4 and 89 are numbers 5 and 90, and 90 - 2 gives
    // the 88 expected below.
    numeri[4] = numeri[89] = '0';
    // The steps for the window are given ahead of the menu command that opens it. 31 aprile does
    // not exist, and the save has to correct it to 30.
    Esegui("modal frmOpzioni: set frmOpzioni.chkNumeri 1; set frmOpzioni.chkNumero(5) 0; set frmOpzioni.chkNumero(90) 0; "
           "set frmOpzioni.chkGiorni 1; set frmOpzioni.chkDay(2) 0; set frmOpzioni.chkDay(6) 0; "
           "set frmOpzioni.chkPeriodo 1; set frmOpzioni.cboGiorno(0) 5; set frmOpzioni.cboMese(0) marzo; "
           "set frmOpzioni.cboGiorno(1) 31; set frmOpzioni.cboMese(1) aprile; "
           "set frmOpzioni.chkGiorniMese 1; set frmOpzioni.cboGiornoDal 2; set frmOpzioni.cboGiornoAl 20; "
           "click frmOpzioni.cmdOk\n"
           "menu frmMain.mnuStrumentiRestrizioni");
    EXPECT_EQ(ui::app().FindLoaded("frmOpzioni"), nullptr);
    // The period is stored as a two-digit day joined to the month name, while GiornoDal and
    // GiornoAl are plain numbers. Weekdays 2 and 6 are the N's of YNYYYNY. With Mese=N there is no
    // Mesi line, since a list goes when its switch is off.
    EXPECT_EQ(Sezione(), "[Restrizioni]\r\nNumeri=" + numeri +
                             "\r\nNumero=Y\r\nGiorno=Y\r\nMese=N\r\nPeriodo=Y\r\nDalAl=Y\r\nGiorni=YNYYYNY\r\n"
                             "Dal=05marzo\r\nAl=30aprile\r\nGiornoDal=2\r\nGiornoAl=20\r\n");
    // The restrictions are in force and the panel lists them.
    EXPECT_EQ(common::ctx().QuantiNumeriConsentiti, 88);
    // Labels 0 to 4 stand for numbers, weekdays, months, period and days of the month. Only the
    // months are unrestricted here, so label 2 alone is hidden.
    EXPECT_EQ(Esegui("dump frmMain.lblNessuna visible\ndump frmMain.lblRestrizioni(0) visible\n"
                     "dump frmMain.lblRestrizioni(1) visible\ndump frmMain.lblRestrizioni(2) visible\n"
                     "dump frmMain.lblRestrizioni(3) visible\ndump frmMain.lblRestrizioni(4) visible"),
              "False\nTrue\nTrue\nFalse\nTrue\nTrue\n");
    // Opened again, the editor shows what was saved, the corrected day included.
    Esegui("menu frmMain.mnuStrumentiRestrizioni");
    EXPECT_EQ(Esegui("dump frmOpzioni.lblSelezionati caption\ndump frmOpzioni.chkNumero(5)\ndump frmOpzioni.chkDay(2)\n"
                     "dump frmOpzioni.cboGiorno(1)\ndump frmOpzioni.cboMese(1)\ndump frmOpzioni.cboGiornoDal\n"
                     "dump frmOpzioni.chkNumero(5) forecolor\ndump frmOpzioni.chkNumero(6) backcolor"),
              "88\n0\n0\n30\naprile\n2\n255\n12648447\n");
}

TEST_F(Restrizioni, SwitchesOffRemoveTheirListsAndShowEverythingGreyed) {
    // The seeded lists exclude nearly everything, so a list that survived its switch would show as
    // six unticked weekdays and eleven unticked months on reopening.
    Scrivi("Giorno", "Y");
    Scrivi("Giorni", "NYNNNNN");
    Scrivi("Mese", "Y");
    Scrivi("Mesi", "YNNNNNNNNNNN");
    Esegui("menu frmMain.mnuStrumentiRestrizioni\nset frmOpzioni.chkGiorni 0\nset frmOpzioni.chkMesi 0\n"
           "click frmOpzioni.cmdOk");
    EXPECT_EQ(Chiave("Restrizioni", "Giorni"), "<none>");
    EXPECT_EQ(Chiave("Restrizioni", "Mesi"), "<none>");
    EXPECT_EQ(Chiave("Restrizioni", "Giorno"), "N");
    Esegui("menu frmMain.mnuStrumentiRestrizioni");
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(Editor().chkDay[i].Value(), 1) << i;
        EXPECT_FALSE(Editor().chkDay[i].Enabled()) << i;
    }
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(Editor().chkMese[i].Value(), 1) << i;
    // Never saved: the period shows 1 January to 31 December, greyed.
    EXPECT_EQ(Esegui("dump frmOpzioni.cboGiorno(0)\ndump frmOpzioni.cboMese(0)\ndump frmOpzioni.cboGiorno(1)\n"
                     "dump frmOpzioni.cboMese(1)\ndump frmOpzioni.cboMese(1) enabled"),
              "1\ngennaio\n31\ndicembre\nFalse\n");
}

TEST_F(Restrizioni, MonthsAndPeriodExcludeEachOther) {
    // Day 10 is chosen first so that the return to day 1 can be seen when ticking the months
    // clears the period.
    Esegui("menu frmMain.mnuStrumentiRestrizioni\nset frmOpzioni.chkPeriodo 1\nset frmOpzioni.cboGiorno(0) 10\n"
           "set frmOpzioni.chkMesi 1");
    EXPECT_EQ(Esegui("dump frmOpzioni.chkPeriodo\ndump frmOpzioni.cboGiorno(0)\ndump frmOpzioni.cboGiorno(0) enabled\n"
                     "dump frmOpzioni.chkMese(3) enabled"),
              "0\n1\nFalse\nTrue\n");
    EXPECT_EQ(Esegui("set frmOpzioni.chkPeriodo 1\ndump frmOpzioni.chkMesi\ndump frmOpzioni.chkMese(3) enabled\n"
                     "dump frmOpzioni.cboGiorno(0) backcolor"),
              "0\nFalse\n16777215\n");
}

TEST_F(Restrizioni, RefusedDayRangeKeepsTheEditorOpenAndWritesNothing) {
    // Taken before the editor opens, and possibly empty; comparing with it shows that neither the
    // refused OK nor the cancel wrote anything.
    const std::string prima = Sezione();
    Esegui("menu frmMain.mnuStrumentiRestrizioni\nset frmOpzioni.chkGiorni 1\nset frmOpzioni.chkGiorniMese 1\n"
           "set frmOpzioni.cboGiornoDal 20\nset frmOpzioni.cboGiornoAl 10\nclick frmOpzioni.cmdOk");
    EXPECT_EQ(Messaggi(), std::vector<std::string>{"Giorno finale minore del giorno iniziale nelle restrizioni!"});
    EXPECT_NE(ui::app().FindLoaded("frmOpzioni"), nullptr);
    EXPECT_EQ(Editor().chkGiorni.Value(), 1);
    EXPECT_EQ(Sezione(), prima);
    Esegui("click frmOpzioni.cmdAnnulla");
    EXPECT_EQ(ui::app().FindLoaded("frmOpzioni"), nullptr);
    EXPECT_EQ(Sezione(), prima);
    // The check holds also for a stored range whose switch is off.
    Scrivi("GiornoDal", "25");
    Scrivi("GiornoAl", "3");
    Esegui("menu frmMain.mnuStrumentiRestrizioni\nclick frmOpzioni.cmdOk");
    // The earlier Messaggi() call already took the first refusal, so this single message belongs
    // to the stored range 25 to 3.
    EXPECT_EQ(Messaggi().size(), 1u);
    EXPECT_NE(ui::app().FindLoaded("frmOpzioni"), nullptr);
}

TEST_F(Restrizioni, StoredValuesAreReadSafely) {
    std::string numeri(90, '0');
    // Sets the even indexes 0 to 88, which are the 45 odd numbers from 1 to 89.
    for (int n = 0; n < 45; ++n) numeri[size_t(n * 2)] = '1';
    Scrivi("Numeri", numeri);
    Scrivi("GiornoDal", "0");
    Scrivi("GiornoAl", "45");
    Scrivi("Dal", "31xyz");
    Esegui("menu frmMain.mnuStrumentiRestrizioni");
    // Days out of range go to the nearest limit: 0 to 1, 45 to 31. From 31xyz the day is kept and
    // the unknown month falls back to gennaio.
    EXPECT_EQ(Esegui("dump frmOpzioni.lblSelezionati caption\ndump frmOpzioni.cboGiornoDal\ndump frmOpzioni.cboGiornoAl\n"
                     "dump frmOpzioni.cboGiorno(0)\ndump frmOpzioni.cboMese(0)"),
              "45\n1\n31\n31\ngennaio\n");
}

TEST_F(Restrizioni, PanelLaysOutTheActiveRestrictions) {
    struct Caso {
        std::vector<std::pair<std::string, std::string>> chiavi;
        std::vector<int> etichette; // tops of labels 0..4, 0 when hidden
        int altezza, bottone;
    };
    const std::string poche = std::string(89, '1') + "0";
    // Visible labels stack from 510 in steps of 280, with no gap for hidden ones. The panel height
    // is 1215 and the button top 590, plus 280 for each label: three labels give 2055 and 1430. A
    // day range with only one end stored still counts when that end excludes a day.
    const Caso casi[] = {
        {{}, {0, 0, 0, 0, 0}, 1215, 590},
        {{{"Numero", "Y"}, {"Numeri", poche}, {"Mese", "Y"}, {"Mesi", "NYYYYYYYYYYY"}, {"DalAl", "Y"}, {"GiornoAl", "30"}},
         {510, 0, 790, 0, 1070},
         2055,
         1430},
        {{{"Numero", "Y"}, {"Numeri", poche}, {"Giorno", "Y"}, {"Giorni", "NYYYYYY"}, {"Mese", "Y"}, {"Mesi", "N"},
          {"Periodo", "Y"}, {"DalAl", "Y"}, {"GiornoDal", "2"}},
         {510, 790, 1070, 1350, 1630},
         2615,
         1990},
        // On, yet nothing excluded: all numbers, all weekdays, days 1 to 31.
        {{{"Numero", "Y"}, {"Giorno", "Y"}, {"Giorni", "YYYYYYY"}, {"DalAl", "Y"}, {"GiornoDal", "1"}, {"GiornoAl", "31"}},
         {0, 0, 0, 0, 0},
         1215,
         590},
    };
    for (const Caso& caso : casi) {
        // Removes the ten keys the cases write; otherwise Periodo=Y from the third case would
        // still show label 3 in the fourth.
        for (const char* k : {"Numero", "Numeri", "Giorno", "Giorni", "Mese", "Mesi", "Periodo", "DalAl", "GiornoDal", "GiornoAl"})
            common::ScriviImpostazioni("Restrizioni", {{k, std::nullopt}});
        for (auto& [k, v] : caso.chiavi) Scrivi(k, v);
        shell::VerificaRestrizioni();
        shell::frmMain& m = Principale();
        for (int i = 0; i <= 4; ++i) {
            const int top = caso.etichette[size_t(i)];
            EXPECT_EQ(m.lblRestrizioni[i].Visible(), top != 0) << i;
            if (top != 0) {
                EXPECT_EQ(m.lblRestrizioni[i].Top(), top) << i;
            }
        }
        EXPECT_EQ(m.lblNessuna.Visible(), caso.etichette == std::vector<int>(5, 0));
        EXPECT_EQ(m.Picture2.Height(), caso.altezza);
        EXPECT_EQ(m.cmdCambiaImpostazioniRestrizione.Top(), caso.bottone);
    }
}

} // namespace
