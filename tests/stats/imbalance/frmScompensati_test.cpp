// The imbalance table by cycles driven through the scenario runner: calculation on
// numbers and groups, the refusals, the date buttons, the header sort, the printout and
// the text report.
#include "RigheStampate.h"
#include "ScompensatiProva.h"
#include "support/ColonneLista.h"

#include "common/ArchivioLotto.h"
#include "common/Windows.h"
#include "stats/Windows.h"
#include "stats/imbalance/frmScompensati.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "vb/vb.h"

using testsupport::ReadFile;

namespace {

class frmScompensatiFinestra : public scompensatiprova::Finestre {
protected:
    // The base's Apri, which takes an archive, is named in full because the Apri without arguments
    // declared below hides it.
    void SetUp() override { scompensatiprova::Finestre::Apri(scompensatiprova::Archivio()); }
    stats::frmScompensati& f() { return ui::form<stats::frmScompensati>(); }
    // Two cycles of two draws up to the last draw, on Bari.
    void Apri() {
        // The script only opens the window and fills the fields. Nothing is calculated yet, so
        // each test can change the inputs or check the empty list before its first click on
        // cmdCalcola.
        Esegui("open frmScompensati\n"
               "set frmScompensati.DTPickerA 06/01/2021\n"
               "set frmScompensati.txtCicli 2\n"
               "set frmScompensati.txtEstrazioniPerCiclo 2\n");
    }
    // Rows count from 1 and columns from 0, as the list's own accessors do. The texts come back
    // with their leading blanks, so a comparison also checks the alignment.
    std::vector<std::string> Riga(int i) {
        std::vector<std::string> r;
        for (int c = 0; c <= 3; ++c) r.push_back(f().ListView.CellText(i, c));
        return r;
    }
};

TEST_F(frmScompensatiFinestra, CalculatesNumbersAndGroups) {
    Apri();
    EXPECT_EQ(f().Caption(), "Tabella scompensati/sovramedia");
    EXPECT_EQ(f().chkRuota[1].Value(), ui::vbChecked) << "the saved wheel, Bari by default";
    Esegui("click frmScompensati.cmdCalcola\n");
    ASSERT_EQ(f().ListView.Count(), 90);
    EXPECT_EQ(Riga(1), (std::vector<std::string>{"   1", "   1", "   1", "   -3"}));
    // The delay of 5 is the number of draws Bari made up to the end date. Counting draw 3, where
    // Bari did not draw, would give 6.
    EXPECT_EQ(Riga(90), (std::vector<std::string>{"  90", "   0", "   5", "   -9"})) << "draw 3 is no draw of Bari";
    const auto& cella = f().ListView.Item(1).cells;
    EXPECT_EQ(cella[0].ForeColor, ui::Verde);
    EXPECT_EQ(cella[3].ForeColor, ui::RossoScuro);
    EXPECT_EQ(f().ProgressBar1.Max(), 3);
    EXPECT_EQ(f().ProgressBar1.Value(), 3);

    // A grouping empties the list, renames and widens the first column and sets E to 9.
    Esegui("set frmScompensati.cboFormazione Decine\n");
    EXPECT_EQ(f().ListView.Count(), 0);
    EXPECT_EQ(f().ListView.ColumnHeaders()[0].Text, "Decine");
    EXPECT_EQ(f().ListView.ColumnHeaders()[0].Width, 1600);
    EXPECT_EQ(f().txtEstrazioniPerCiclo.Text(), "9");
    // The draws per cycle must be set again after the grouping: left at 9, two cycles would ask
    // for 18 draws, and the archive has six.
    Esegui("set frmScompensati.txtEstrazioniPerCiclo 2\nclick frmScompensati.cmdCalcola\n");
    ASSERT_EQ(f().ListView.Count(), 9);
    // The label runs one behind the row: row 2 is Decina 1 and row 5 is Decina 4.
    EXPECT_EQ(Riga(2), (std::vector<std::string>{"Decina 1", "   6", "   2", "   6"}));
    EXPECT_EQ(Riga(5), (std::vector<std::string>{"Decina 4", "   0", "   3", "  -7"}));

    // A header click sorts by that column, and the next calculation keeps the order.
    Esegui("column frmScompensati.ListView(0) 4\n");
    // The column in the script counts from 1, so 4 is Scompenso, the cell index 3 of Riga. The
    // text is kept before the next calculation fills the list again.
    const std::string primo = testsupport::Cella(f().ListView, 1, "Scompenso");
    Esegui("click frmScompensati.cmdCalcola\n");
    EXPECT_EQ(testsupport::Cella(f().ListView, 1, "Scompenso"), primo);

    // Back to the numbers: E is 18 again, whatever was typed.
    Esegui("set frmScompensati.cboFormazione Numeri\n");
    EXPECT_EQ(f().txtEstrazioniPerCiclo.Text(), "18");
}

// Esc stops the numbers' count and a grouping's: the inputs are off while it runs, the list
// stays empty, the inputs come back, and the next run lists the same rows.
TEST_F(frmScompensatiFinestra, EscStopsNumbersAndGroupsAndItListsNothing) {
    Apri();
    for (const char* formazione : {"Numeri", "Decine"}) {
        // The grouping is set before the draws per cycle, because choosing one overwrites that
        // field.
        Esegui(std::string("set frmScompensati.cboFormazione ") + formazione +
               "\nset frmScompensati.txtEstrazioniPerCiclo 2\nclick frmScompensati.cmdCalcola\n");
        // The finished run's rows are the reference for the run after the stop. The check on the
        // size keeps two empty lists from passing as equal.
        const auto righe = f().ListView.Dump();
        ASSERT_GT(righe.size(), 1u) << formazione;
        // The during-yield lines come before the click because they wait for the calculation to
        // yield. The two dumps answer in the order given, button first and then txtCicli, and only
        // after them does Esc stop the run.
        const std::string durante = Esegui("during-yield dump frmScompensati.cmdCalcola enabled\n"
                                           "during-yield dump frmScompensati.txtCicli enabled\n"
                                           "during-yield esc\nclick frmScompensati.cmdCalcola\n");
        EXPECT_EQ(durante, "False\nFalse\n") << formazione;
        // The list was full before this run, so zero rows show that a stopped run leaves neither
        // the old rows nor a part of the new ones.
        EXPECT_EQ(f().ListView.Count(), 0) << formazione;
        EXPECT_TRUE(f().txtCicli.Enabled()) << formazione;
        Esegui("click frmScompensati.cmdCalcola\n");
        // Equal rows after a stop show that the interrupted count left nothing behind that a later
        // run would add to.
        EXPECT_EQ(f().ListView.Dump(), righe) << formazione;
    }
}

TEST_F(frmScompensatiFinestra, RefusesBadCyclesAndAStretchBeforeTheArchive) {
    Apri();
    struct Caso {
        const char *cicli, *estrazioni, *messaggio;
    };
    // One case for each check: no cycles, an empty number of draws, and 7 cycles of 1 draw, one
    // more than the six draws of the archive.
    for (const Caso& c : {Caso{"0", "2", "Inserire correttemente il numero dei cicli!"},
                          Caso{"2", "", "Inserire correttemente il n. di estrazioni per ciclo!"},
                          Caso{"7", "1", "Ricerca impossibile!"}}) {
        // The values are quoted so that the empty one still reaches the field as an empty text.
        Esegui(std::string("set frmScompensati.txtCicli \"") + c.cicli + "\"\nset frmScompensati.txtEstrazioniPerCiclo \"" +
               c.estrazioni + "\"\nclick frmScompensati.cmdCalcola\n");
        // Only the latest message is read. Each case expects a text different from the one before,
        // so a case that showed nothing would fail here.
        EXPECT_EQ(Messaggi().back(), c.messaggio);
        EXPECT_EQ(f().ListView.Count(), 0);
    }
    // Six draws reach draw 1, but Bari drew five of them.
    Esegui("set frmScompensati.txtCicli 6\nclick frmScompensati.cmdCalcola\n");
    // The draws per cycle are still 1 from the last case. The stretch of 6 fits the archive, so
    // this refusal names the wheel, with its 5 draws against the 6 needed.
    EXPECT_EQ(Messaggi().back(), "Ricerca impossibile!\r\nLa ruota di Bari conta 5 estrazioni fino al 06/01/2021: "
                                 "6 cicli di 1 estrazione ne richiedono 6.");
    EXPECT_EQ(f().ListView.Count(), 0);
    // Five cycles of 1 draw use exactly the five draws of Bari: the limit itself is accepted.
    Esegui("set frmScompensati.txtCicli 5\nclick frmScompensati.cmdCalcola\n");
    EXPECT_EQ(f().ListView.Count(), 90);
}

// A stretch longer than the draws the wheel drew up to the end date is refused, naming them:
// Nazionale begins at draw 4 of 8, Bari draws them all.
class frmScompensatiRuotaTardiva : public scompensatiprova::Finestre {
protected:
    void SetUp() override {
        std::vector<std::vector<prova::Ruota>> ruote;
        for (int i = 1; i <= 8; ++i) {
            // All eleven wheels get the same five numbers, different at each draw: draw 4 holds 4,
            // 14, 24, 34 and 44.
            std::vector<prova::Ruota> r(11, prova::Ruota{i, 10 + i, 20 + i, 30 + i, 40 + i});
            // Index 10 is the wheel that chkRuota calls 11, the Nazionale. Emptied in draws 1 to
            // 3, it keeps five draws, 4 to 8.
            if (i < 4) r[10] = ritardiprova::Vuota;
            ruote.push_back(r);
        }
        Apri(ritardiprova::Archivio(ruote));
    }
};

TEST_F(frmScompensatiRuotaTardiva, AStretchLongerThanTheWheelsDrawsIsRefusedNamingThem) {
    struct Caso {
        int ruota;
        const char *data, *cicli, *estrazioni;
        std::string messaggio; // empty: the 90 rows
    };
    const std::string impossibile = "Ricerca impossibile!\r\nLa ruota di Nazionale conta ";
    // The draws needed are cycles times draws per cycle, counted back from the end date. For the
    // Nazionale 2 x 3 = 6 exceeds its 5, while 5 x 1 just fits. The cases with one draw or one
    // cycle check the singular wording, "richiede" included. Bari's 9 draws go past the archive's
    // 8, so that message is the short one, without a wheel.
    const Caso casi[]{
        {11, "08/01/2021", "2", "3", impossibile + "5 estrazioni fino al 08/01/2021: 2 cicli di 3 estrazioni ne richiedono 6."},
        {11, "08/01/2021", "5", "1", ""}, // its first draw is the stretch's first
        {11, "04/01/2021", "1", "2", impossibile + "1 estrazione fino al 04/01/2021: 1 ciclo di 2 estrazioni ne richiede 2."},
        {11, "03/01/2021", "1", "1", impossibile + "0 estrazioni fino al 03/01/2021: 1 ciclo di 1 estrazione ne richiede 1."},
        {1, "08/01/2021", "8", "1", ""},
        {1, "08/01/2021", "9", "1", "Ricerca impossibile!"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.ruota) + " " + c.data + " " + c.cicli + "x" + c.estrazioni);
        // Messages pile up over the cases, so each case counts from here: an accepted one must add
        // none and a refused one exactly one.
        const std::size_t prima = Messaggi().size();
        // Bari first, then the wheel asked for, as a user moves from the saved wheel.
        Esegui(std::string("open frmScompensati\nset frmScompensati.chkRuota(1) 1\nset frmScompensati.chkRuota(") +
                        std::to_string(c.ruota) + ") 1\nset frmScompensati.DTPickerA " + c.data +
                        "\nset frmScompensati.txtCicli " + c.cicli + "\nset frmScompensati.txtEstrazioniPerCiclo " + c.estrazioni +
                        "\nclick frmScompensati.cmdCalcola\n");
        // The reference is good only until the close at the end of this pass; the next case opens
        // the window again and takes a new one.
        const auto& l = ui::form<stats::frmScompensati>().ListView;
        if (c.messaggio.empty()) {
            EXPECT_EQ(Messaggi().size(), prima);
            EXPECT_EQ(l.Count(), 90);
        } else {
            ASSERT_EQ(Messaggi().size(), prima + 1);
            EXPECT_EQ(Messaggi().back(), c.messaggio);
            EXPECT_EQ(l.Count(), 0);
        }
        Esegui("close frmScompensati\n");
    }
}

TEST_F(frmScompensatiFinestra, DateButtonsStepWithinTheArchive) {
    Apri();
    Esegui("click frmScompensati.cmdCalcola\nclick frmScompensati.cmdSuccessiva\n");
    EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), "06/01/2021") << "already the last draw";
    // Two steps back from 06/01 give 04/01. The rows calculated for 06/01 stay listed although the
    // date has moved.
    Esegui("click frmScompensati.cmdPrecedente\nclick frmScompensati.cmdPrecedente\n");
    EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), "04/01/2021");
    EXPECT_EQ(f().ListView.Count(), 90) << "the date buttons keep the list";
    Esegui("click frmScompensati.cmdUltima\n");
    EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), "06/01/2021");
    Esegui("set frmScompensati.DTPickerA 01/01/2021\nclick frmScompensati.cmdCalcola\n"
           "click frmScompensati.cmdPrecedente\n");
    // 01/01/2021 is the first draw, so a step back leaves the date where it is.
    EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), "01/01/2021");
    // Another wheel empties the list.
    Esegui("set frmScompensati.chkRuota(2) 1\n");
    // One wheel is chosen at a time: checking wheel 2 clears wheel 1, and RuotaScelta follows.
    EXPECT_EQ(f().chkRuota[1].Value(), ui::vbUnchecked);
    EXPECT_EQ(f().RuotaScelta, 2);
    EXPECT_EQ(f().ListView.Count(), 0);
}

TEST_F(frmScompensatiFinestra, PrintsAndWritesTheListAsShown) {
    Apri();
    // With the list empty neither button does anything.
    Esegui("click frmScompensati.cmdStampa\nclick frmScompensati.cmdPrintToFile\n");
    EXPECT_TRUE(platform.Documents().empty());
    EXPECT_TRUE(platform.EventsOf("ShowSave").empty());

    // The answer to the printer dialog is given before the click that opens it. Two copies make
    // one document of two pages, one page a copy.
    Esegui("click frmScompensati.cmdCalcola\nanswer printer 2\nclick frmScompensati.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto& pagine = platform.Documents()[0].Pages;
    ASSERT_EQ(pagine.size(), 2u) << "a new page between copies";
    const auto righe = prova::RigheStampate(pagine[0]);
    const std::string titolo = "Quintara - Scompenso Numeri su Bari al 06/01/2021";
    EXPECT_EQ(righe.at(1), std::string(19, ' ') + titolo) << "from column (90 - 49) / 2, the half to even";
    // The same centring as the title: the text has 23 characters, (90 - 23) / 2 = 33.5 goes to the
    // even 34, and column 34 leaves 33 blanks before it.
    EXPECT_EQ(righe.at(2), std::string(33, ' ') + "2 cicli da 2 estrazioni");
    EXPECT_EQ(righe.at(5), " | Numero | Frequenza | Ritardo | Scompenso | | Numero | Frequenza | Ritardo | Scompenso |");
    // The 90 rows are laid out in two halves side by side, so 45 lines suffice: number 1 shares
    // its line with 46.
    const std::string prima = "      1           1         1         -3          46           0         5         -9";
    EXPECT_EQ(righe.at(7), prima);
    EXPECT_EQ(righe.size(), 7u + 45u);

    const auto file = dir / "scomp.txt";
    Esegui("answer save " + file.string() + "\nclick frmScompensati.cmdPrintToFile\n");
    // The name offered in the save dialog carries the code of the wheel, BA for Bari.
    EXPECT_EQ(platform.EventsOf("ShowSave").at(0).args.at(2), "Scompensati_BA.txt");
    const auto testo = prova::RigheCrLf(ReadFile(file));
    ASSERT_EQ(testo.size(), 8u + 45u);
    EXPECT_EQ(testo[1], titolo);
    EXPECT_EQ(testo[4], "*--------*-----------*---------*-----------*-*--------*-----------*---------*-----------*");
    // The file pads its rows: the 85 characters of the printed line and 10 blanks make 95, the
    // width of the blank row checked further down.
    EXPECT_EQ(testo[8], prima + std::string(10, ' '));

    // Groups: ten lines, the rows missing left blank.
    Esegui("set frmScompensati.cboFormazione Gemelli\nset frmScompensati.txtEstrazioniPerCiclo 2\n"
           "click frmScompensati.cmdCalcola\nanswer msgbox 6\nanswer save " + file.string() +
           "\nclick frmScompensati.cmdPrintToFile\n");
    const auto gemelli = prova::RigheCrLf(ReadFile(file));
    // The same file is written a second time. Ten lines after the heading, not 45 more, show that
    // the new report replaced the old one.
    ASSERT_EQ(gemelli.size(), 8u + 10u);
    EXPECT_EQ(gemelli[5], "| Gemelli       | Frequenza | Ritardo | Scompenso |");
    EXPECT_EQ(gemelli[8].substr(0, 48), "  Gemelli                0         3          -7");
    EXPECT_EQ(gemelli[9], std::string(95, ' '));
}

} // namespace
