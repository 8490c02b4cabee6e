// The free-search windows driven as the user drives them: stepping, a combination and its
// ambata, the outcome check, the formulas and their verification, the report with its print
// and text file, and closing with formulas not yet saved.
#include "../../archive/RigheStampate.h"
#include "ArchiviProva.h"

#include "common/ArchivioLotto.h"
#include "common/FileAtomico.h"
#include "common/Giornale.h"
#include "common/Windows.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "cyclometry/Windows.h"
#include "cyclometry/freesearch/frmReportRicercaLibera.h"
#include "cyclometry/freesearch/frmRicercaLibera.h"
#include "ui/App.h"
#include "ui/Palette.h"
#include "vb/vb.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using prova::Ruota;

// Filler for Firenze on the draws where that wheel plays no part: 60 to 64 are not among the
// numbers these tests search for or play.
const Ruota altriFinestra{60, 61, 62, 63, 64};

// Every test calls Apri, sends user actions through Esegui and checks controls, messages, printed
// pages or files. The formula list is shared by the two- and four-wheel windows and reaches the
// disk on "Salva" or on a closing answered with yes, so the order of adding, saving and closing
// decides what the files hold.
class RicercaLiberaFinestra : public prova::Cartella {
protected:
    // 12 and 30 come out over Bari - Cagliari on 30/01 and over Bari - Firenze and Cagliari -
    // Firenze on 05/02; the ambata 42 and its companion 43 follow each time.
    void Apri() {
        // Only three wheels are given in each draw, so the boxes from 16 on have no number to
        // show.
        Lotto({
            prova::Estrazione("30/01/2021", {{12, 1, 2, 3, 4}, {30, 5, 6, 7, 8}, altriFinestra}),
            prova::Estrazione("01/02/2021", {{42, 43, 9, 10, 11}, {50, 13, 14, 15, 16}, altriFinestra}),
            prova::Estrazione("03/02/2021", {{17, 18, 19, 20, 21}, {22, 23, 24, 25, 26}, altriFinestra}),
            prova::Estrazione("05/02/2021", {{12, 1, 2, 3, 4}, {12, 5, 6, 7, 8}, {30, 61, 62, 63, 64}}),
            prova::Estrazione("06/02/2021", {{44, 43, 42, 3, 4}, {1, 5, 6, 7, 8}, altriFinestra}),
        });
        // Most tests need the folder ready for their saves. The test of the first save removes it
        // again after this call.
        std::filesystem::create_directories(dir / "Formule");
        common::CaricaNomiRuote();
        common::InizializzaPrimaEstrazioneRuote();
        common::SettaRestrizioni();
        // Registration comes before any script, since "open" finds a window by its name.
        common::RegisterCommonWindows();
        cyclometry::RegisterCyclometryWindows();
    }
    // The form is asked for at each use, so no reference is held across the closing and reopening
    // that some tests do.
    cyclometry::frmRicercaLiberaDoppia& f() { return ui::form<cyclometry::frmRicercaLiberaDoppia>(); }
    cyclometry::frmReportRicercaLibera& r() { return ui::form<cyclometry::frmReportRicercaLibera>(); }
    // Index 1 holds the numbers to search, 2 the numbers to play and 3 the group names. The same
    // line in all three makes one formula.
    std::string Formule(int i) {
        return testsupport::ReadFile(dir / "Formule" / ("Formule" + std::to_string(i) + ".ind"));
    }
    // This reads the rows as the list shows them. The report form has a Righe of its own, used for
    // the text file, whose wording differs in places.
    std::vector<std::string> Righe(const ui::ListView& l) {
        std::vector<std::string> righe;
        for (int i = 1; i <= l.Count(); ++i) righe.push_back(l.Item(i).Text());
        return righe;
    }
};

// The whole search cycle runs in one window, and each part starts from the draw where the last one
// stopped, so the expected dates depend on all the clicks before them.
TEST_F(RicercaLiberaFinestra, StepPickCombinationAmbataAndOutcomes) {
    Apri();
    Esegui("open frmRicercaLiberaDoppia\n");
    EXPECT_EQ(f().lblDataEstrazione.Caption(), "06/02/2021");
    EXPECT_EQ(f().txtEstratto[1].Text(), "44");
    // With five boxes to a wheel, 16 is the first box of the fourth wheel, which has no draw in
    // this archive.
    EXPECT_EQ(f().txtEstratto[16].Text(), "-") << "a missing number";

    // "<" moves on to the nearest earlier draw with a combination.
    Esegui("set frmRicercaLiberaDoppia.txtDistanza(1) 12\nset frmRicercaLiberaDoppia.txtDistanza(2) 30\n"
           "click frmRicercaLiberaDoppia.cmdPrecedente\n");
    EXPECT_EQ(f().lblDataEstrazione.Caption(), "05/02/2021");
    // On 05/02 the 12 is on both Bari and Cagliari and the 30 on Firenze. That gives two pairs,
    // while Bari - Cagliari is not one because it lacks the 30.
    EXPECT_EQ(Righe(f().ListView1), (std::vector<std::string>{"BA - FI", "CA - FI"}));

    Esegui("click frmRicercaLiberaDoppia.ListView1 1\n");
    // The ambata is the sum 12 + 30 = 42. The companions are 42+1, 42-1, 42+10 and 42-10, and the
    // last box stays empty.
    const std::vector<std::string> giocare = {"42", "43", "41", "52", "32", ""};
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(f().txtAmbata[i].Text(), giocare[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(f().lblR[0]->Caption(), "1");
    EXPECT_EQ(f().lblR[1]->Caption(), "3");
    // Counting back from 05/02, 03/02 is one draw away and 01/02, where Bari has 42, is two.
    EXPECT_EQ(f().lblCheckAmbata.Caption(), "il  42 è uscito 2 estrazioni addietro");
    EXPECT_EQ(f().txtEstratto[1].BackColor(), ui::Rosso);
    EXPECT_EQ(f().txtEstratto[11].BackColor(), ui::Rosso);
    // Box 6 is the first of Cagliari and also shows 12, but the picked row is Bari - Firenze, so
    // it must stay unmarked.
    EXPECT_NE(f().txtEstratto[6].BackColor(), ui::Rosso);
    EXPECT_TRUE(f().Tavola.Segni[1] && f().Tavola.Segni[11] && !f().Tavola.Segni[6]) << "the marks live on the board";

    // The check plays on the combination's wheels, whatever the hidden labels were set to since.
    f().lblR[0]->SetCaption("5");
    f().lblR[1]->SetCaption("6");
    Esegui("click frmRicercaLiberaDoppia.cmdControlla\n");
    ASSERT_EQ(f().lstRisultati.ListCount(), 1);
    // One draw is left after 05/02. On 06/02 Bari has 44, 43, 42, so 43 is second and 42 third;
    // the 44 is not among the numbers played.
    EXPECT_EQ(f().lstRisultati.List(0), " 42 in 3° pos  43 in 2° pos  su Bari al 1° colpo");
    EXPECT_EQ(f().lblVincite.Caption(), "Vincite:  1 ambo");
    EXPECT_EQ(f().txtAmbata[0].ForeColor(), ui::Rosso);
    EXPECT_EQ(f().lblR[0]->Caption(), "") << "each check needs a fresh pick";
    Esegui("click frmRicercaLiberaDoppia.cmdControlla\n");
    // With no new pick the second check finds no wheels to play on and leaves the result list
    // empty.
    EXPECT_EQ(f().lstRisultati.ListCount(), 0);

    // Entry #1 turns the check towards the earlier draws. The row is picked again first because
    // the last check used up the pick.
    Esegui("set frmRicercaLiberaDoppia.cboSuccPrec #1\nclick frmRicercaLiberaDoppia.ListView1 1\n"
           "click frmRicercaLiberaDoppia.cmdControlla\n");
    ASSERT_EQ(f().lstRisultati.ListCount(), 1);
    // Looking back from 05/02, 03/02 brings nothing on Bari or Firenze, and 01/02 has 42 and 43 in
    // the first two places on Bari.
    EXPECT_EQ(f().lstRisultati.List(0), " 42 in 1° pos  43 in 2° pos  su Bari  2 estrazioni fa");
    EXPECT_EQ(f().lblVincite.Caption(), "Usciti:  1 ambo");

    // One draw a click with "Scorri estr."; the first draw stops the step.
    Esegui("set frmRicercaLiberaDoppia.chkScorri 1\nclick frmRicercaLiberaDoppia.cmdPrecedente\n");
    EXPECT_EQ(f().lblDataEstrazione.Caption(), "03/02/2021");
    // With "Scorri estr." on, the step stops on the very next draw even though it holds no
    // combination, so the list is empty.
    EXPECT_EQ(f().ListView1.Count(), 0);
    Esegui("set frmRicercaLiberaDoppia.chkScorri 0\nclick frmRicercaLiberaDoppia.cmdPrecedente\n"
           "click frmRicercaLiberaDoppia.cmdPrecedente\n");
    // The first click passes over 01/02, which has no combination, and stops on 30/01. The second
    // has nowhere to go, and both the date and the list stay.
    EXPECT_EQ(f().lblDataEstrazione.Caption(), "30/01/2021");
    EXPECT_EQ(Righe(f().ListView1), (std::vector<std::string>{"BA - CA"}));

    // Refusals: one number, three equal numbers, a zero offset.
    Esegui("set frmRicercaLiberaDoppia.txtDistanza(2) \"\"\nclick frmRicercaLiberaDoppia.cmdSuccessiva\n");
    EXPECT_EQ(Messaggi().back(), "Devono essere valorizzati almeno 2 numeri!");
    EXPECT_EQ(f().lblDataEstrazione.Caption(), "01/02/2021")
        << "the step stops on the draw where the numbers were refused";
    Esegui("set frmRicercaLiberaDoppia.txtDistanza(2) 12\nset frmRicercaLiberaDoppia.txtDistanza(3) 12\n"
           "click frmRicercaLiberaDoppia.cmdSuccessiva\n");
    EXPECT_EQ(Messaggi().back(), "Non sono permessi 3 numeri uguali!");
    Esegui("set frmRicercaLiberaDoppia.txtDistanza(2) 30\nset frmRicercaLiberaDoppia.txtDistanza(3) \"\"\n"
           "click frmRicercaLiberaDoppia.cmdSuccessiva\nset frmRicercaLiberaDoppia.UpDown(2) 0\n"
           "click frmRicercaLiberaDoppia.ListView1 1\n");
    // The zero is accepted by the spin control and shown without a sign. It is refused only when a
    // row is picked and the numbers to play have to be worked out.
    EXPECT_EQ(f().lblNumInGioco[2].Caption(), "0");
    EXPECT_EQ(Messaggi().back(), "Verificare le caselle +/- : lo zero non è permesso!");
    Esegui("set frmRicercaLiberaDoppia.UpDown(2) 2\n");
    // A positive offset is shown with its plus sign, and it is this text that closing stores under
    // 2NumeroRL.
    EXPECT_EQ(f().lblNumInGioco[2].Caption(), "+2");

    // ">" on the last draw only clears.
    Esegui("set frmRicercaLiberaDoppia.chkScorri 1\nclick frmRicercaLiberaDoppia.cmdSuccessiva\n"
           "click frmRicercaLiberaDoppia.cmdSuccessiva\n");
    // The first click goes from 05/02 to 06/02, the second finds no later draw and must not move
    // the date.
    EXPECT_EQ(f().lblDataEstrazione.Caption(), "06/02/2021");

    Esegui("close frmRicercaLiberaDoppia\n");
    // The colpi are not touched in this test, so 9 is what the window writes back when nothing was
    // set or stored before.
    EXPECT_EQ(common::LeggiIni("Quintara11", "Options", "NumeroColpi", ""), "9");
    EXPECT_EQ(common::LeggiIni("Quintara11", "Options", "2NumeroRL", ""), "+2");
}

// A formula is followed from its entry through verification, report, print and text file to the
// save on closing. Both settings are written before the window opens because the offset is read at
// load.
TEST_F(RicercaLiberaFinestra, FormulasVerifyPickReportPrintFileAndClose) {
    Apri();
    common::ScriviImpostazioni("Options", {{"1NumeroRL", "95"}});
    common::ScriviImpostazioni("Options", {{"NumeroColpi", "45"}});
    Esegui("open frmRicercaLiberaDoppia\n");
    EXPECT_EQ(f().lblNumInGioco[1].Caption(), "+1") << "an offset out of range takes its default at load";
    EXPECT_EQ(f().lblTotFormule.Caption(), "0 formule in archivio");

    Esegui("set frmRicercaLiberaDoppia.txtDistanza(1) 12\nset frmRicercaLiberaDoppia.txtDistanza(2) 30\n"
           "set frmRicercaLiberaDoppia.txtAmbata(0) 42\nset frmRicercaLiberaDoppia.txtAmbata(1) 43\n"
           "set frmRicercaLiberaDoppia.txtNomeGruppo prova\nclick frmRicercaLiberaDoppia.cmdAggiungi\n"
           "answer msgbox no\nclick frmRicercaLiberaDoppia.cmdAggiungi\n");
    // Answering no must leave the list as it was, so the count checked next is still 1.
    EXPECT_EQ(Messaggi().back(), "Elemento già presente in archivio. Desideri aggiungerlo ugualmente?");
    EXPECT_EQ(f().lblTotFormule.Caption(), "1 formula in archivio");
    EXPECT_TRUE(f().ElencoModificato());
    Esegui("set frmRicercaLiberaDoppia.txtAmbata(2) 43\nclick frmRicercaLiberaDoppia.cmdAggiungi\n");
    // Box 2 repeats the 43 of box 1, so this version is refused and the list keeps the formula
    // with 42 and 43 only.
    EXPECT_EQ(Messaggi().back(), "Non sono permessi numeri da giocare uguali!");

    // The verification on the first draw finds the formula; its pick runs the search.
    Esegui("set frmRicercaLiberaDoppia.chkScorri 1\n"
           "click frmRicercaLiberaDoppia.cmdPrecedente\nclick frmRicercaLiberaDoppia.cmdPrecedente\n"
           "click frmRicercaLiberaDoppia.cmdPrecedente\nclick frmRicercaLiberaDoppia.cmdPrecedente\n"
           "click frmRicercaLiberaDoppia.cmdVerifica\n");
    // The four clicks go through 05/02, 03/02, 01/02 and 30/01, one draw each because "Scorri
    // estr." is on.
    EXPECT_EQ(f().lblDataEstrazione.Caption(), "30/01/2021");
    EXPECT_EQ(Righe(f().ListView3), (std::vector<std::string>{" 12 30"}));
    // The verification empties the number boxes, so what they hold after the pick can only come
    // from the stored formula.
    EXPECT_EQ(f().txtDistanza[1].Text(), "");
    Esegui("click frmRicercaLiberaDoppia.ListView3 1\n");
    EXPECT_EQ(f().txtDistanza[2].Text(), "30");
    EXPECT_EQ(f().txtAmbata[1].Text(), "43");
    // The pick of a formula also searches the draw on show: on 30/01 the 12 is on Bari and the 30
    // on Cagliari.
    EXPECT_EQ(Righe(f().ListView1), (std::vector<std::string>{"BA - CA"}));

    // The report takes the formula once, with "Tutte" and Nazionale.
    Esegui("click frmRicercaLiberaDoppia.cmdReport\n");
    EXPECT_EQ(r().txtNumeroDaCercare[1].Text(), "12");
    EXPECT_EQ(r().txtNumeroDaGiocare[2].Text(), "43");
    EXPECT_EQ(r().chkRuota[0].Value(), 1);
    EXPECT_EQ(r().chkRuota[11].Value(), 1);
    // The stored 45 is cut to 36, the most the report accepts.
    EXPECT_EQ(r().lblColpi.Caption(), "36") << "colpi beyond the report's table are brought within it";
    // There is nothing to print until a calculation has filled the list.
    EXPECT_FALSE(r().cmdStampa.Enabled());
    Esegui("set frmReportRicercaLibera.DTPickerDa 30/01/2021\nset frmReportRicercaLibera.UpDown1 2\n"
           "click frmReportRicercaLibera.cmdCalcola\n");
    const auto righe = Righe(r().lstReport);
    // The four heading rows are read by index just below, so a short list has to end the test
    // here.
    ASSERT_GE(righe.size(), 10u);
    EXPECT_EQ(vb::RTrim(righe[0]), " Numeri cercati: 12-30");
    EXPECT_EQ(vb::RTrim(righe[1]), " I numeri da giocare:42,43");
    EXPECT_EQ(vb::RTrim(righe[2]), " Controllo degli esiti dal 1° al 2° colpo successivo");
    EXPECT_EQ(vb::RTrim(righe[3]), " Periodo considerato: dal 30/01/2021 al 06/02/2021");
    EXPECT_NE(std::find_if(righe.begin(), righe.end(),
                           [](const std::string& s) {
                               // The width is checked before trimming: the row must be padded to
                               // exactly 85 characters. The 3 cases are Bari - Cagliari on 30/01
                               // and the two pairs of 05/02. Cagliari - Firenze brings neither 42
                               // nor 43 on 06/02, so 2 of 3 are positive, 66,67 %.
                               return s.size() == 85 &&
                                      vb::RTrim(s) ==
                                          " Totale periodo :     3 casi utili e     2 casi positivi (66,67 %)";
                           }),
              righe.end());
    EXPECT_TRUE(r().cmdStampa.Enabled());

    Esegui("answer printer 1\nclick frmReportRicercaLibera.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    // The print is read back as whole rows, which lets the search below ask for the numbers and
    // the page number on the same row.
    const auto stampate = prova::RigheStampate(platform.Documents()[0].Pages.at(0));
    EXPECT_NE(std::find_if(stampate.begin(), stampate.end(),
                           [](const std::string& s) {
                               return s.find("Numeri cercati: 12-30") != std::string::npos &&
                                      s.find("    Pag. 1") != std::string::npos;
                           }),
              stampate.end());
    const auto file = dir / "report.txt";
    Esegui("answer save " + file.string() + "\nclick frmReportRicercaLibera.cmdPrintToFile\n");
    // The file keeps the report's words: "dal 1' al 2' colpo".
    std::string atteso;
    // The expected text comes from the report's own lines and not from the screen list, which
    // writes the degree sign in place of the apostrophe.
    for (const auto& s : r().Righe()) atteso += s + "\r\n";
    EXPECT_EQ(testsupport::ReadFile(file), atteso);
    EXPECT_NE(atteso.find(" Controllo degli esiti dal 1' al 2' colpo successivo"), std::string::npos);

    // A reversed colpi range leaves the report as it was.
    Esegui("set frmReportRicercaLibera.UpDown2 3\nclick frmReportRicercaLibera.cmdCalcola\n");
    // The range would run from colpo 3 to colpo 2, since UpDown1 was set to 2 before.
    EXPECT_EQ(Messaggi().back(), "Verificare i colpi successivi <Da - A> minore di zero!");
    EXPECT_EQ(Righe(r().lstReport), righe);

    // The formula list printed; then closing asks to save the formulas.
    Esegui("answer printer 1\nclick frmRicercaLiberaDoppia.cmdStampa\n");
    // The report was the first document, so the formula list is the second, at index 1.
    ASSERT_EQ(platform.Documents().size(), 2u);
    const auto lista = prova::RigheStampate(platform.Documents()[1].Pages.at(0));
    EXPECT_NE(std::find_if(lista.begin(), lista.end(), [](const std::string& s) { return s.find(" 12 30") == 3; }),
              lista.end());
    Esegui("answer msgbox yes\nclose frmRicercaLiberaDoppia\n");
    EXPECT_EQ(Messaggi().back(), "Salvare le modifiche all'elenco delle formule prima di uscire?");
    // The files are written by the save offered at closing; this test never clicks "Salva".
    EXPECT_EQ(Formule(1), " 12 30\r\n");
    // The second file has just 42 and 43, which shows that the refused third number never reached
    // the list.
    EXPECT_EQ(Formule(2), " 42 43\r\n");
    EXPECT_EQ(Formule(3), "prova\r\n");
    EXPECT_EQ(common::LeggiIni("Quintara11", "Options", "1NumeroRL", ""), "+1") << "closing puts the default back";
}

// The list belongs to the windows together, so what matters is which one closes last: the first to
// go must neither ask nor write, and the last must save the formulas of both.
TEST_F(RicercaLiberaFinestra, TwoWindowsShareOneFormulaList) {
    Apri();
    Esegui("open frmRicercaLiberaDoppia\nopen frmRicercaLiberaQuattro\n"
           "set frmRicercaLiberaDoppia.txtDistanza(1) 12\nset frmRicercaLiberaDoppia.txtDistanza(2) 30\n"
           "set frmRicercaLiberaDoppia.txtAmbata(0) 42\nset frmRicercaLiberaDoppia.txtNomeGruppo due\n"
           "click frmRicercaLiberaDoppia.cmdAggiungi\n"
           "set frmRicercaLiberaQuattro.txtDistanza(1) 1\nset frmRicercaLiberaQuattro.txtDistanza(2) 2\n"
           "set frmRicercaLiberaQuattro.txtDistanza(3) 3\nset frmRicercaLiberaQuattro.txtDistanza(4) 4\n"
           "set frmRicercaLiberaQuattro.txtAmbata(0) 10\nset frmRicercaLiberaQuattro.txtNomeGruppo quattro\n"
           "click frmRicercaLiberaQuattro.cmdAggiungi\n");
    auto& q = ui::form<cyclometry::frmRicercaLiberaQuattro>();
    // The four-wheel window counts both formulas, its own and the one added in the two-wheel
    // window.
    EXPECT_EQ(q.lblTotFormule.Caption(), "2 formule in archivio");
    // The two-wheel window closes without a question: the four-wheel one still holds the list.
    const auto domande = Messaggi().size();
    Esegui("close frmRicercaLiberaDoppia\n");
    EXPECT_EQ(Messaggi().size(), domande);
    // Closing the first window must not write the list either; the formulas are still only in
    // memory.
    EXPECT_FALSE(std::filesystem::exists(dir / "Formule" / "Formule1.ind"));
    Esegui("answer msgbox yes\nclose frmRicercaLiberaQuattro\n");
    // Each number takes three columns, so the formula of four gives a row of twelve characters.
    // Its group name stands on the same line of the third file.
    EXPECT_EQ(Formule(1), " 12 30\r\n  1  2  3  4\r\n") << "sorted by group, as the list shows them";
    EXPECT_EQ(Formule(3), "due\r\nquattro\r\n");

    // Both windows open again on the saved list.
    Esegui("open frmRicercaLiberaQuattro\n");
    EXPECT_EQ(ui::form<cyclometry::frmRicercaLiberaQuattro>().lblTotFormule.Caption(), "2 formule in archivio");
}

// A program folder made from nothing has no "Formule": the first "Salva" makes it and the next
// opening shows the formula; a "Formule" that is a link to a missing folder is not followed.
TEST_F(RicercaLiberaFinestra, TheFirstSaveMakesTheFormulasFolder) {
    Apri();
    // Apri has just made this folder; it is taken away so that the save has to create it.
    std::filesystem::remove_all(dir / "Formule");
    // The same steps serve twice, once with the folder missing and once with the link in its
    // place, so the two outcomes differ only by what stands at that path.
    const std::string salva = "open frmRicercaLiberaDoppia\nset frmRicercaLiberaDoppia.txtDistanza(1) 12\n"
                              "set frmRicercaLiberaDoppia.txtDistanza(2) 30\nset frmRicercaLiberaDoppia.txtAmbata(0) 42\n"
                              "set frmRicercaLiberaDoppia.txtNomeGruppo prova\nclick frmRicercaLiberaDoppia.cmdAggiungi\n"
                              "click frmRicercaLiberaDoppia.cmdSalva\n";
    Esegui(salva);
    EXPECT_EQ(Messaggi(), std::vector<std::string>{});
    Esegui("close frmRicercaLiberaDoppia\n");
    EXPECT_EQ(Formule(1), " 12 30\r\n");
    EXPECT_EQ(Formule(2), " 42\r\n");
    EXPECT_EQ(Formule(3), "prova\r\n");
    // A finished save leaves no journal file beside the three archives.
    EXPECT_FALSE(std::filesystem::exists(dir / "Formule" / common::NomeGiornale));
    Esegui("open frmRicercaLiberaDoppia\n");
    EXPECT_EQ(f().lblTotFormule.Caption(), "1 formula in archivio");
    Esegui("close frmRicercaLiberaDoppia\n");

    // A second temporary folder lies outside the program's own, so anything made by following the
    // link would show up in it.
    testsupport::TempDir fuori;
    std::filesystem::remove_all(dir / "Formule");
    // The link points to a folder that does not exist, so a save that followed it would have to
    // make that folder.
    std::filesystem::create_symlink(fuori / "Formule", dir / "Formule");
    // The formula is still unsaved after the refusal, so closing asks about it; the answer no lets
    // the window go.
    Esegui(salva + "answer msgbox no\nclose frmRicercaLiberaDoppia\n");
    // Index 0 is the failed save, because the first part of the test ended without a message and
    // the closing question comes after it.
    EXPECT_NE(Messaggi().at(0).find("Impossibile salvare l'archivio delle formule"), std::string::npos)
        << Messaggi().at(0);
    EXPECT_TRUE(std::filesystem::is_empty(fuori.path())) << "nothing made where the link points";
}

TEST_F(RicercaLiberaFinestra, FourWheelsNeedFourNumbersAndEnterMovesOn) {
    Apri();
    Esegui("open frmRicercaLiberaQuattro\nset frmRicercaLiberaQuattro.txtDistanza(1) 12\n"
           "set frmRicercaLiberaQuattro.txtDistanza(2) 30\nclick frmRicercaLiberaQuattro.cmdPrecedente\n");
    EXPECT_EQ(Messaggi().back(), "Devono essere valorizzati 4 numeri!");
    auto& q = ui::form<cyclometry::frmRicercaLiberaQuattro>();
    // The step moves one draw back from 06/02 before the numbers are checked, so the refusal
    // leaves the window on 05/02.
    EXPECT_EQ(q.lblDataEstrazione.Caption(), "05/02/2021");
    ui::Fuoco(q.txtDistanza[1]);
    // KeyPress takes the key by reference and sets it to 0 when it has dealt with it, so a
    // variable is needed and its value is checked afterwards.
    int tasto = 13;
    q.txtDistanza[1].KeyPress(tasto);
    EXPECT_EQ(tasto, 0);
    EXPECT_EQ(q.ActiveControl(), &q.txtDistanza[2]);
    tasto = 'a';
    q.txtDistanza[2].KeyPress(tasto);
    EXPECT_EQ(tasto, 0) << "letters are dropped";
}

// The report is opened with a formula that is not complete, which is allowed: the count of four
// numbers is checked only on "Calcola".
TEST_F(RicercaLiberaFinestra, ReportNumberBoxes) {
    Apri();
    Esegui("open frmRicercaLiberaQuattro\nset frmRicercaLiberaQuattro.txtDistanza(1) 12\n"
           "set frmRicercaLiberaQuattro.txtAmbata(0) 42\nclick frmRicercaLiberaQuattro.cmdReport\n");
    auto& q = ui::form<cyclometry::frmReportRicercaLiberaQuattro>();
    EXPECT_EQ(q.Caption(), "Report statistiche a ricerca libera - 4 RUOTE");
    EXPECT_EQ(q.txtNumeroDaCercare[1].Text(), "12");
    EXPECT_EQ(q.txtNumeroDaGiocare[1].Text(), "42");
    Esegui(
        "set frmReportRicercaLiberaQuattro.txtNumeroDaCercare(2) 30\nclick frmReportRicercaLiberaQuattro.cmdCalcola\n");
    // Two of the four boxes are filled here, 12 from the search window and 30 typed into the
    // report.
    EXPECT_EQ(Messaggi().back(), "Devono essere valorizzati 4 numeri da ricercare!");
    EXPECT_EQ(q.lstReport.Count(), 0);
    EXPECT_FALSE(q.cmdPrintToFile.Enabled());

    // A number above 90 is told when the box is left, and its box takes the focus back.
    Esegui("set frmReportRicercaLiberaQuattro.txtNumeroDaCercare(3) 91\n");
    ui::Fuoco(q.txtNumeroDaCercare[3]);
    int invio = 13;
    q.txtNumeroDaCercare[3].KeyPress(invio);
    // Enter moves the focus on, and leaving the box sets off the range check, so the message comes
    // from the key press and not from setting the text.
    EXPECT_EQ(Messaggi().back(), "Numero errato");
    EXPECT_EQ(q.ActiveControl(), &q.txtNumeroDaCercare[3]);
    Esegui("set frmReportRicercaLiberaQuattro.txtNumeroDaCercare(3) 90\n");
    // The key is set again because the handler may have changed it. 90 is the highest number
    // allowed and lets the focus pass to box 4.
    invio = 13;
    q.txtNumeroDaCercare[3].KeyPress(invio);
    EXPECT_EQ(q.ActiveControl(), &q.txtNumeroDaCercare[4]);

    // A number to play given twice is taken out of the box just left.
    Esegui("set frmReportRicercaLiberaQuattro.txtNumeroDaGiocare(3) 42\n");
    ui::Fuoco(q.txtNumeroDaGiocare[3]);
    // Moving the focus to box 4 is what triggers the check of box 3. Its 42 repeats box 1, so box
    // 3 is emptied and the earlier box keeps its number.
    ui::Fuoco(q.txtNumeroDaGiocare[4]);
    EXPECT_EQ(Messaggi().back(), "Numero già presente!");
    EXPECT_EQ(q.txtNumeroDaGiocare[3].Text(), "");
    EXPECT_EQ(q.txtNumeroDaGiocare[1].Text(), "42");
}

} // namespace

// A formula archive that could not be read whole loads what it can and is never written over
// by "Salva", nor by the save that closing offers: the message names the file, the three files
// stay as they were, and the user may still close without saving.
TEST_F(RicercaLiberaFinestra, AnArchiveNotReadWholeIsNeverWrittenOver) {
    Apri();
    // The three archives are numbered 1 to 3, and the same path goes into the expected refusal,
    // which has to name the damaged file.
    const auto percorso = [this](int i) { return dir / "Formule" / ("Formule" + std::to_string(i) + ".ind"); };
    // A file over the limit is known by its size, without reading it.
    const auto Impronta = [](const std::filesystem::path& p) {
        // Files over the limit are compared by size alone, so the 64 MB one is not loaded into
        // memory.
        const auto n = std::filesystem::file_size(p);
        return n > common::MassimoFileIntero ? std::to_string(n) : testsupport::ReadFile(p);
    };
    // Each case says which file is damaged, how, and the reason that the refusal must give in
    // brackets.
    struct Caso {
        const char* nome;
        int file;
        std::function<void(const std::filesystem::path&)> guasta;
        const char* motivo;
    };
    const std::vector<Caso> casi = {
        {"a folder in the place of the second file", 2,
         [](const std::filesystem::path& p) {
             // The folder gets a subfolder so that it is not empty; a plain remove of the path
             // could not clear it away.
             std::filesystem::remove(p);
             std::filesystem::create_directories(p / "dentro");
         },
         "al suo posto c'è una cartella"},
        // Sparse: told by its size before anything is read.
        {"a third file over the size limit", 3,
         [](const std::filesystem::path& p) {
             // One byte over the limit is the smallest size that must be refused.
             std::filesystem::resize_file(p, common::MassimoFileIntero + 1);
         },
         "è più grande di 64 MB"},
        {"the third file missing beside the others", 3, [](const std::filesystem::path& p) { std::filesystem::remove(p); },
         "il file non esiste"},
    };
    for (const Caso& c : casi) {
        // remove_all is needed because an earlier case may have left a folder with contents in the
        // place of a file.
        for (int i = 1; i <= 3; ++i) std::filesystem::remove_all(percorso(i));
        testsupport::WriteFile(percorso(1), " 12 30\r\n  1  2\r\n");
        testsupport::WriteFile(percorso(2), " 42 43\r\n 10\r\n");
        testsupport::WriteFile(percorso(3), "uno\r\ndue\r\n");
        c.guasta(percorso(c.file));
        std::map<int, std::string> prima;
        // Only regular files are recorded. A path without an entry is the folder or the missing
        // file, and the last loop checks that no file has appeared there.
        for (int i = 1; i <= 3; ++i)
            if (std::filesystem::is_regular_file(percorso(i))) prima[i] = Impronta(percorso(i));
        Esegui("open frmRicercaLiberaDoppia\n");
        EXPECT_EQ(Messaggi().back(), "Impossibile leggere l'archivio delle formule: vengono caricate solo le formule "
                                     "complete.")
            << c.nome;
        // Two formulas were written, but in each case one of the three files gives nothing, so no
        // formula is complete and none is loaded.
        EXPECT_EQ(f().lblTotFormule.Caption(), "0 formule in archivio") << c.nome;
        // A new formula makes the list differ from the disk. A save that went through would put
        // this single formula in place of the two stored ones.
        Esegui("set frmRicercaLiberaDoppia.txtDistanza(1) 5\nset frmRicercaLiberaDoppia.txtDistanza(2) 6\n"
               "set frmRicercaLiberaDoppia.txtAmbata(0) 7\nset frmRicercaLiberaDoppia.txtNomeGruppo tre\n"
               "click frmRicercaLiberaDoppia.cmdAggiungi\nclick frmRicercaLiberaDoppia.cmdSalva\n");
        EXPECT_EQ(f().lblTotFormule.Caption(), "1 formula in archivio") << c.nome;
        const std::string rifiuto = "Impossibile leggere il file " + percorso(c.file).string() + " (" + c.motivo +
                                    "): non viene sovrascritto e le modifiche non sono state salvate.";
        EXPECT_EQ(Messaggi().back(), rifiuto) << c.nome;
        // Closing with yes goes through the same refusal. The closing question comes in between,
        // so finding the refusal last again shows that it was given a second time.
        Esegui("answer msgbox yes\nclose frmRicercaLiberaDoppia\n");
        EXPECT_EQ(Messaggi().back(), rifiuto) << c.nome;
        EXPECT_TRUE(ui::app().FindLoaded("frmRicercaLiberaDoppia")) << c.nome << ": the failed save keeps the window";
        // Answering no gives up the new formula and unloads the window, which the next case needs
        // in order to load its own files at opening.
        Esegui("answer msgbox no\nclose frmRicercaLiberaDoppia\n");
        EXPECT_FALSE(ui::app().FindLoaded("frmRicercaLiberaDoppia")) << c.nome;
        for (int i = 1; i <= 3; ++i) {
            // count is asked first because prima[i] would add an empty entry for a path that was
            // not recorded.
            if (prima.count(i)) EXPECT_EQ(Impronta(percorso(i)), prima[i]) << c.nome << " " << i;
            else EXPECT_FALSE(std::filesystem::is_regular_file(percorso(i))) << c.nome << " " << i;
        }
    }
}
