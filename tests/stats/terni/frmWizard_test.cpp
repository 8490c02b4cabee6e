// The two greatest-delay windows driven as the user drives them: the run and its list,
// the draw buttons, a stop after the first wheel set, the printout, the report and the
// bet window.
#include "ArchiviProva.h"
#include "terni/FinestreProva.h"

#include "RigheStampate.h"
#include "common/Context.h"
#include "stats/terni/frmWizard.h"
#include "ui/App.h"
#include "vb/vb.h"

#include <gtest/gtest.h>

namespace {

using namespace stats;
using testsupport::ReadFile;

// Drives the windows with script text given to Esegui, then compares the rows they show with the
// lines of a direct search over the same draws. SetUp fills the archive and the date of its last
// draw, which the tests share. The expected lines come from Attese in the order of the search;
// InLista sorts and formats them as the list does, and Righe reads the shown rows, so two plain
// vectors can be compared. Checks made during a run hang on the moments when the search yields,
// and must be set up before the click that starts it.
class WizardFinestra : public finestreprova::Finestra {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        archivio = prova::ArchivioCasuale(60, "05/01/2021", 11);
        Apri(archivio);
        ultima = vb::FormatData(prova::Data(archivio.back()));
    }
    frmWizard& f() { return ui::form<frmWizard>(); }
    frmWizardTerni& t() { return ui::form<frmWizardTerni>(); }
    // The lines of the search the window runs, greatest last.
    std::vector<std::string> Attese(maggiorritardo::Sorte sorte, maggiorritardo::Tipo tipo) {
        maggiorritardo::Parametri p;
        p.Gioco = sorte;
        p.Formazione = tipo;
        // The period ends at the archive's size, 60 here, so the expected search reaches the last
        // draw, as the window does with the date it opens on.
        p.Periodo.Fine = static_cast<std::int32_t>(archivio.size());
        return maggiorritardo::CercaMaggiorRitardo(archivio, p).Righe;
    }
    static std::string Riga(const ui::ListView& l, int r) { return finestreprova::Riga(l, r); }
    // The rows as the list orders them: by the cycles text, greatest first, equal ones in
    // the order they were added.
    static std::vector<std::string> InLista(std::vector<std::string> righe) {
        // The sort must be stable, or rows with equal cycles could swap and no longer match the
        // list. The comparison is of text, where "9" comes ahead of "10". The lines were passed by
        // value, so the caller's keep the order of the search.
        std::stable_sort(righe.begin(), righe.end(), [](const std::string& x, const std::string& y) {
            return maggiorritardo::Campi(x).Cicli > maggiorritardo::Campi(y).Cicli;
        });
        std::vector<std::string> m;
        for (const std::string& r : righe) m.push_back(Mostrata(r));
        return m;
    }
    static std::vector<std::string> Righe(const ui::ListView& l) {
        std::vector<std::string> v;
        // Rows count from 1 up to and including Count; an empty list gives an empty vector.
        for (int r = 1; r <= l.Count(); ++r) v.push_back(Riga(l, r));
        return v;
    }
    static std::string Mostrata(const std::string& riga) {
        const auto c = maggiorritardo::Campi(riga);
        return c.Tipo + "|" + c.Numeri + "|" + c.Ruote + "|" + c.Ritardo + "|" + c.Cicli;
    }
    std::vector<common::RecordEstrazione> archivio;
    std::string ultima;
};

TEST_F(WizardFinestra, AmboRunListsTheGreatestCyclesFirstAndReports) {
    Esegui("open frmWizard\n");
    EXPECT_EQ(f().cboFormazione.Text(), "le cadenze");
    EXPECT_EQ(f().NumeroRuote(), 1);
    EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), ultima) << "no FineRicerca: the last draw";
    // Single wheels and the generic ambi count from the first draw.
    Esegui("set frmWizard.cboFormazione \"ambi generici\"\nclick frmWizard.cmdElabora\n");
    const auto attese = Attese(maggiorritardo::Sorte::Ambo, maggiorritardo::Tipo::AmbiGenerici);
    // An assertion that ends the test, since the row picked for the file and the counts of printed
    // lines below rest on these 50 rows.
    ASSERT_EQ(f().ListView1.Count(), 50);
    EXPECT_EQ(Righe(f().ListView1), InLista(attese));
    EXPECT_TRUE(f().cmdStampa.Enabled());
    EXPECT_EQ(common::ctx().ElaborazioneInCorso(), 0);
    EXPECT_EQ(ui::app().FindLoaded("frmElaborazioni"), nullptr);

    const auto file = dir / "w.txt";
    // The answer comes ahead of the click, so that it is ready when the button asks for a file.
    const std::string out = Esegui("answer save " + file.string() + "\nclick frmWizard.cmdPrintToFile\ndump messages\n");
    EXPECT_NE(out.find("ambi generici in ritardo per ambo su 1 ruote"), std::string::npos) << out;
    const auto righe = prova::RigheCrLf(ReadFile(file));
    // Six lines come before the rows, with the title at index 2 and the headings at index 4, so
    // the first row is at index 6 and the file has 56 lines.
    ASSERT_EQ(righe.size(), 6u + 50u);
    const std::string titolo = "ambi generici in ritardo per ambo su 1 ruote al " + ultima;
    EXPECT_EQ(righe[2], std::string(static_cast<std::size_t>(vb::RientroCentrato(titolo)), ' ') + titolo);
    EXPECT_EQ(righe[4], " Tipo              Numeri                         Ruote          Ritardo Cicli");
    // The search's lines are not in list order, so the one behind the first row shown is found by
    // its displayed form.
    const auto c = maggiorritardo::Campi(std::find_if(attese.begin(), attese.end(), [&](const std::string& r) {
                                             return Mostrata(r) == Riga(f().ListView1, 1);
                                         })[0]);
    // The row is laid over 78 blanks: type from column 1, numbers from 19, wheels from 50, delay
    // in columns 65 to 69, cycles in 71 to 77. Each replacement must be as long as what it covers,
    // or the fields after it would shift.
    std::string primo(78, ' ');
    primo.replace(1, c.Tipo.size(), c.Tipo);
    primo.replace(19, c.Numeri.size(), c.Numeri);
    primo.replace(50, c.Ruote.size(), c.Ruote);
    primo.replace(65, 5, c.Ritardo);
    primo.replace(71, 7, c.Cicli);
    EXPECT_EQ(righe[6], primo);

    // 50 rows: the printout stops after the 41st, the second copy never starts.
    Esegui("answer printer 2\nclick frmWizard.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    // The pages are joined into one run of lines, so the counts below do not depend on where a
    // page breaks.
    std::vector<std::string> stampate;
    for (const auto& pagina : platform.Documents()[0].Pages)
        for (const std::string& r : prova::RigheStampate(pagina)) stampate.push_back(r);
    EXPECT_EQ(vb::Trim(stampate.at(2)), "Quintara by Verdane");
    // On paper seven lines come before the first row, one more than in the file, and the expected
    // row is compared without its trailing blanks.
    EXPECT_EQ(stampate.at(7), vb::RTrim(primo));
    EXPECT_EQ(stampate.size(), 7u + 41u) << "41 rows, then the document ends";
    EXPECT_EQ(std::count_if(stampate.begin(), stampate.end(),
                            [&](const std::string& r) { return r.find("Quintara by Verdane") != std::string::npos; }),
              1);

    // The type or the wheel count empties the list; the draw buttons do not.
    Esegui("click frmWizard.cmdPrecedente\n");
    EXPECT_EQ(f().ListView1.Count(), 50);
    Esegui("click frmWizard.lblNruote(2)\n");
    EXPECT_EQ(f().NumeroRuote(), 2);
    EXPECT_EQ(f().ListView1.Count(), 0);
    EXPECT_FALSE(f().cmdStampa.Enabled());
    Esegui("click frmWizard.cmdGioca\n");
    EXPECT_NE(ui::app().FindLoaded("frmGiocate"), nullptr);
}

TEST_F(WizardFinestra, DrawButtonsStayInsideTheArchive) {
    Esegui("open frmWizard\nclick frmWizard.cmdSuccessiva\n");
    EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), ultima);
    Esegui("click frmWizard.cmdPrecedente\n");
    // Index 58 is the last draw but one of 60.
    EXPECT_EQ(f().DTPickerA.Value(), prova::Data(archivio[58]));
    Esegui("click frmWizard.cmdUltima\n");
    EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), ultima);
    const std::string prima = vb::FormatData(prova::Data(archivio[0]));
    Esegui("set frmWizard.DTPickerA " + prima + "\nclick frmWizard.cmdPrecedente\n");
    EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), prima);
    // A date between two draws runs up to the earlier one, and the picker shows it.
    Esegui("set frmWizard.DTPickerA " + vb::FormatData(prova::Data(archivio[10]) + 1) + "\nclick frmWizard.cmdElabora\n");
    EXPECT_EQ(f().DTPickerA.Value(), prova::Data(archivio[10]));
}

// While the search runs, the type, the wheel labels and "<" ">" do nothing and the print
// buttons are off; ">|" moves the date without touching the run, the bet window and the
// help open. Both windows alike.
TEST_F(WizardFinestra, DuringARunOnlyTheLastDrawTheBetWindowAndTheHelpWork) {
    for (const char* nome : {"frmWizard", "frmWizardTerni"}) {
        // The cast gives both branches the common base type, so that one reference can serve
        // either window.
        FinestraMaggiorRitardo& w = std::string(nome) == "frmWizard" ? static_cast<FinestraMaggiorRitardo&>(f()) : t();
        const std::string n = nome;
        // A draw halfway through the archive, so that the move to the last draw shows as a change
        // of date.
        const std::string meta = vb::FormatData(prova::Data(archivio[30]));
        Esegui("open " + n + "\nset " + n + ".DTPickerA " + meta + "\n");
        // Clears the events of the previous window, so that the single Help counted below belongs
        // to this one.
        platform.ClearEvents();
        std::string durante;
        // Only stored here: it runs inside the click on cmdElabora below, while the locals it
        // captures by reference still exist.
        platform.DuringYield([&] {
            durante = Esegui("click " + n + ".lblNruote(3)\nclick " + n + ".cboFormazione\nclick " + n +
                             ".cmdPrecedente\ndump " + n + ".cmdStampa enabled\ndump " + n + ".lblNruote(3) enabled\n");
            EXPECT_EQ(w.NumeroRuote(), 1) << n;
            EXPECT_EQ(vb::FormatData(w.DTPickerA.Value()), meta) << n;
            Esegui("click " + n + ".cmdUltima\nclick " + n + ".cmdGioca\nclick " + n + ".cmdHelp\n");
            EXPECT_EQ(vb::FormatData(w.DTPickerA.Value()), ultima) << n;
        });
        Esegui("click " + n + ".cmdElabora\n");
        // Had the run never yielded, this text would be empty and the comparison would fail.
        EXPECT_EQ(durante, "ignored: click " + n + ".lblNruote(3)\nignored: click " + n +
                               ".cboFormazione\nignored: click " + n + ".cmdPrecedente\nFalse\nFalse\n");
        EXPECT_NE(ui::app().FindLoaded("frmGiocate"), nullptr) << n;
        EXPECT_EQ(platform.CountOf("Help"), 1u) << n;
        EXPECT_GT(w.ListView1.Count(), 0) << n << ": the run went on up to its own date";
        EXPECT_TRUE(w.lblNruote[3].Enabled()) << n;
        // Closed so that in the next pass the bet window can be found only if that pass opened it.
        Esegui("close frmGiocate\n");
    }
}

TEST_F(WizardFinestra, AStopShowsTheAmboSetsMeasuredAndNoTerni) {
    // While it yields its inputs are off.
    const std::string durante = Esegui("open frmWizard\nset frmWizard.cboFormazione \"ambi generici\"\n"
                                       "during-yield dump frmWizard.cboFormazione enabled\nclick frmWizard.cmdElabora\n");
    EXPECT_NE(durante.find("False"), std::string::npos) << durante;
    EXPECT_TRUE(f().cboFormazione.Enabled());
    Esegui("during-yield click frmElaborazioni.cmdStop\nclick frmWizard.cmdElabora\n");
    // Five numbers make 5 x 4 / 2 = 10 pairs, against the 50 rows of a full run.
    EXPECT_EQ(f().ListView1.Count(), 10) << "Bari's ten ambi, the first set";
    EXPECT_TRUE(f().cmdStampa.Enabled());
    EXPECT_EQ(common::ctx().ElaborazioneInCorso(), 0);
    EXPECT_TRUE(f().cmdElabora.Enabled());

    Esegui("open frmWizardTerni\nclick frmWizardTerni.cmdElabora\n");
    const auto attese = Attese(maggiorritardo::Sorte::Terno, maggiorritardo::Tipo::Cadenze);
    // A full run comes first, so the empty list after the stop shows that its rows were cleared
    // and no partial ones took their place.
    EXPECT_EQ(Righe(t().ListView1), InLista(attese));
    EXPECT_EQ(t().Caption(), "Scopri dove hanno il maggior ritardo per terno...");
    Esegui("during-yield click frmElaborazioni.cmdStop\nclick frmWizardTerni.cmdElabora\n");
    EXPECT_EQ(t().ListView1.Count(), 0);
    EXPECT_FALSE(t().cmdStampa.Enabled());
    EXPECT_EQ(ui::app().FindLoaded("frmElaborazioni"), nullptr);
    // Closing while it searches is a stop; the window then goes.
    Esegui("during-yield close frmWizardTerni\nclick frmWizardTerni.cmdElabora\n");
    // The count of running searches is back to zero, so the close ended the search as well.
    EXPECT_EQ(common::ctx().ElaborazioneInCorso(), 0);
}

} // namespace
