// The classic formations window of the 10eLotto menu, driven through the script: its
// defaults, the proposed minimum delays, the search of sixes and sevens with its checks
// and its stop, the printout and the report.
#include "FinestraFormazioniProva.h"
#include "RigheStampate.h"

#include "stats/formations/FormazioniScelte.h"
#include "stats/formations/frmFormazioniClassiche10eLottoOttNovDec.h"
#include "stats/games/FinestreGioco.h"
#include "support/ColonneLista.h"
#include "vb/vb.h"

#include <sstream>

namespace {

// The prefix of the script lines, with the dot included so that a control's name can follow
// directly.
const std::string F = "frmFormazioniClassiche10eLottoOttNovDec.";

// The base class has already opened the window and set the period to draws 1 to 300 when a test
// begins, so the tests only choose numbers, size and sorte before they search.
class FormazioniDaSeiFinestra : public prova::FinestraFormazioniProva<stats::frmFormazioniClassiche10eLottoOttNovDec> {
protected:
    // Ticks the numbers one by one.
    void Spunta(std::initializer_list<int> numeri) {
        std::string s;
        for (int n : numeri) s += "set " + F + "chkNumero(" + std::to_string(n) + ") 1\n";
        Esegui(s);
    }
    // Pairs the numbers of a row with its delay as the list shows them. Rows count from 1, and the
    // delay is text padded on the left, so expected values must be padded in the same way.
    std::vector<std::pair<std::string, std::string>> Righe() {
        std::vector<std::pair<std::string, std::string>> v;
        for (int r = 1; r <= f().ListView1.Count(); ++r)
            v.emplace_back(f().ListView1.Item(r).Text(), testsupport::Cella(f().ListView1, r, "Ritardo"));
        return v;
    }
};

TEST_F(FormazioniDaSeiFinestra, OpensEmptyAndProposesTheMinimumDelayBySizeAndSorte) {
    EXPECT_EQ(f().cboTipoFormazioni.ListCount(), 5);
    EXPECT_EQ(f().cboTipoFormazioni.Text(), "Decine");
    EXPECT_EQ(f().cboSorte.Text(), "Uno");
    EXPECT_EQ(f().lblSelezionati.Caption(), "0");
    EXPECT_EQ(f().lblFormazioni.Caption(), "0");
    EXPECT_EQ(f().lblElaborate.Caption(), "0");
    EXPECT_EQ(f().lblClassificate.Caption(), "0");
    EXPECT_EQ(f().txtRitMin.Text(), "1");
    EXPECT_FALSE(f().cmdStampa.Enabled());
    EXPECT_FALSE(f().cmdPrintToFile.Enabled());
    EXPECT_FALSE(f().fraGruppi.Visible());

    struct Caso {
        const char* misura;
        const char* sorte;
        const char* atteso;
    };
    for (const Caso& c :
         {Caso{"Decine", "Quattro", "70"}, Caso{"Novine", "Sei", "3500"}, Caso{"Ottine", "Cinque", "900"},
          Caso{"Ottine", "Sei", "1"}, Caso{"Settine", "Quattro", "1"}, Caso{"Sestine", "Cinque", "1"}}) {
        // The 77 is typed before each choice, so that a proposal of 1 can be told from a box
        // nobody touched. The size and sorte follow, since they are what writes the proposal.
        Esegui("set " + F + "txtRitMin 77\nset " + F + "cboTipoFormazioni " + c.misura + "\nset " + F + "cboSorte " +
               c.sorte + "\n");
        EXPECT_EQ(f().txtRitMin.Text(), c.atteso) << c.misura << " " << c.sorte;
    }
    // A classic kind leaves the box as typed; back to the chosen numbers, the proposal returns.
    Esegui("set " + F + "txtRitMin 77\nclick " + F + "optOrdine(5)\nset " + F + "cboTipoFormazioni Decine\nset " + F +
           "cboSorte Quattro\n");
    EXPECT_EQ(f().txtRitMin.Text(), "77");
    Esegui("click " + F + "optOrdine(0)\n");
    // The size and sorte were changed while a classic kind was active. Going back applies the
    // proposal for Decine and Quattro, the same 70 as in the first case.
    EXPECT_EQ(f().txtRitMin.Text(), "70");

    Spunta({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    EXPECT_EQ(f().lblSelezionati.Caption(), "12");
    // The label counts the formations to examine: 12 numbers make 66 tens and, below, 495 eights.
    EXPECT_EQ(f().lblFormazioni.Caption(), "66");
    Esegui("set " + F + "cboTipoFormazioni Ottine\n");
    EXPECT_EQ(f().lblFormazioni.Caption(), "495");
    Esegui("click " + F + "cmdSeleziona\nset " + F + "cboTipoFormazioni Sestine\n");
    // Now all 90 numbers are ticked, and the count of sixes is shown with dots between the
    // thousands.
    EXPECT_EQ(f().lblFormazioni.Caption(), "622.614.630");
}

TEST_F(FormazioniDaSeiFinestra, SearchOfSixesAndSevensListsWhatTheEngineFinds) {
    // Kept in rising order and equal to the numbers ticked below: the engine is called with this
    // list directly, and its rows must come out in the window's order.
    const std::vector<int> numeri{3, 14, 15, 22, 35, 41, 48, 56, 63, 70, 88, 90};
    Spunta({3, 14, 15, 22, 35, 41, 48, 56, 63, 70, 88, 90});
    const stats::ArchivioGioco archivio = stats::ArchivioCorrente(stats::Gioco::DieciELotto);
    struct Caso {
        const char* misura;
        int k;
        const char* sorte;
        int s;
        int minimo;
    };
    // The sorte that can't be reached comes last on purpose, because the checks after the loop
    // read the list it leaves.
    for (const Caso& c :
         {Caso{"Sestine", 6, "Tre", 3, 1}, Caso{"Settine", 7, "Quattro", 4, 5}, Caso{"Sestine", 6, "Sette", 7, 1}}) {
        Esegui("set " + F + "cboTipoFormazioni " + c.misura + "\nset " + F + "cboSorte " + c.sorte + "\nset " + F +
               "txtRitMin " + std::to_string(c.minimo) + "\nclick " + F + "cmdCalcola\n");
        // The engine gets the same period as the window and the cap for the size. With 300 draws
        // no cap is reached.
        const stats::PresenzeFormazioni presenze(archivio, 1, 300, stats::LimiteEstrazioniFormazioni(c.k));
        const auto esito = stats::CercaFormazioniScelte(presenze, numeri, c.k, c.s, c.minimo);
        std::vector<std::pair<std::string, std::string>> attese;
        // The window shows the delay four characters wide, so 300 becomes " 300".
        for (const auto& t : esito.Trovate) attese.emplace_back(t.Testo(), vb::ADestra(t.Ritardo, 4));
        EXPECT_EQ(Righe(), attese) << c.misura << " " << c.sorte;
        // This label counts the formations examined, 924 sixes or 792 sevens of twelve numbers,
        // whatever the minimum delay. The next one counts those listed.
        EXPECT_EQ(f().lblElaborate.Caption(), c.k == 6 ? "924" : "792");
        EXPECT_EQ(f().lblClassificate.Caption(), std::to_string(attese.size()));
        EXPECT_EQ(f().ProgressBar1.Value(), f().ProgressBar1.Max());
        EXPECT_TRUE(f().cmdStampa.Enabled());
    }
    // Seven hits can't come to six numbers: each formation waits for every draw.
    ASSERT_EQ(f().ListView1.Count(), 924);
    EXPECT_EQ(f().ListView1.Item(1).Text(), " 3.14.15.22.35.41");
    EXPECT_EQ(testsupport::Cella(f().ListView1, 1, "Ritardo"), " 300");
    // A search of chosen numbers leaves this column with a single blank.
    EXPECT_EQ(testsupport::Cella(f().ListView1, 1, "Rit. storico"), " ");
}

TEST_F(FormazioniDaSeiFinestra, RefusedSearchesLeaveNothingToPrint) {
    Spunta({1, 2, 3, 4, 5});
    Esegui("set " + F + "cboSorte Sei\nclick " + F + "cmdCalcola\n");
    // Five numbers are too few for tens as well, but the message left is the one about the sorte.
    // With a sorte that five numbers can give, the next search is refused for their count.
    EXPECT_EQ(Messaggi().back(), "Impossibile cercare la sorte selezionata!");
    Esegui("set " + F + "cboSorte Tre\nclick " + F + "cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Selezionare almeno 10 numeri!");
    EXPECT_FALSE(f().cmdStampa.Enabled());
    EXPECT_EQ(f().ProgressBar1.Value(), 0);
    Spunta({6, 7, 8, 9, 10});
    // The ten numbers and sorte Tre now pass, so the delay of 0 is the one thing left to refuse.
    // The focus must go to its box.
    Esegui("set " + F + "txtRitMin 0\nclick " + F + "cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Indicare il ritardo minimo desiderato!");
    EXPECT_EQ(f().ActiveControl(), &f().txtRitMin);
    EXPECT_FALSE(f().cmdPrintToFile.Enabled()) << "a refused search is no search to report";
    EXPECT_TRUE(f().fraNumeriScelti.Enabled());
    // Dieci of a kind of nine-number groups; Cinque of the radicali.
    Esegui("click " + F + "optOrdine(4)\nset " + F + "cboSorte Dieci\nclick " + F + "cmdCalcola\nclick " + F +
           "optOrdine(8)\nset " + F + "cboSorte Cinque\nclick " + F + "cmdCalcola\n");
    // Three refusals above and two here, one for each classic kind, make five messages.
    EXPECT_EQ(Messaggi().size(), 5u);
    EXPECT_EQ(f().ListView1.Count(), 0);
    Esegui("set " + F + "cboSorte Quattro\nclick " + F + "cmdCalcola\n");
    // One row for each of the eight radicali; the empty entry at index 0 gets none.
    EXPECT_EQ(f().ListView1.Count(), 8);
    EXPECT_EQ(f().ListView1.Item(8).Text(), " 8.80.88.89");
    // The classic kinds don't go through the search of chosen numbers, so its counter stays at 0.
    EXPECT_EQ(f().lblElaborate.Caption(), "0");
}

// Every number ticked: the tens of 90 numbers (work of days) are refused up front with
// their count; the sixes of all 90 are within the bound, and a minimum delay that lists
// nearly all of them stops at the rows' cap with the rows found, instead of filling memory.
TEST_F(FormazioniDaSeiFinestra, ASelectionTooLargeIsRefusedAndTooManyRowsStop) {
    Esegui("click " + F + "cmdSeleziona\nset " + F + "cboTipoFormazioni Decine\nclick " + F + "cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Le formazioni da esaminare sarebbero 5.720.645.481.903, troppe per una ricerca (al "
                                 "massimo 1.000.000.000). Selezionare meno numeri o formazioni più piccole.");
    EXPECT_EQ(f().ListView1.Count(), 0);
    EXPECT_FALSE(f().cmdStampa.Enabled());
    Esegui("set " + F + "cboTipoFormazioni Sestine\nset " + F + "cboSorte Uno\nset " + F + "txtRitMin 1\nclick " + F +
           "cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(),
              "Trovate 250.000 formazioni: la ricerca si ferma qui. Indicare un ritardo minimo più alto per restringerla.");
    EXPECT_EQ(f().ListView1.Count(), 250000);
    // Reaching the cap isn't treated as a refusal: the rows found can be printed and a new search
    // can be started.
    EXPECT_TRUE(f().cmdStampa.Enabled());
    EXPECT_TRUE(f().cmdCalcola.Enabled());
}

TEST_F(FormazioniDaSeiFinestra, StopKeepsTheRowsAndTheReportWaitsForTheEnd) {
    // Twenty numbers make 38,760 sixes: the stop button ends the search at 10,000.
    Esegui("set " + F + "chkDecina(0) 1\nset " + F + "chkDecina(1) 1\nset " + F + "cboTipoFormazioni Sestine\nset " +
           F + "cboSorte Otto\nset " + F + "txtRitMin 1\nduring-yield click frmElaborazioni.cmdStop\nclick " + F +
           "cmdCalcola\n");
    EXPECT_EQ(f().lblFormazioni.Caption(), "38.760");
    EXPECT_EQ(f().lblElaborate.Caption(), "10.000");
    EXPECT_EQ(f().lblClassificate.Caption(), "10.000");
    EXPECT_EQ(f().ListView1.Count(), 10000);
    EXPECT_EQ(f().ProgressBar1.Value(), f().ProgressBar1.Max());
    EXPECT_TRUE(f().cmdCalcola.Enabled());
    EXPECT_TRUE(f().fraNumeriScelti.Enabled());
    // Rows from a stopped search can still be reported, unlike after a refused one.
    EXPECT_TRUE(f().cmdPrintToFile.Enabled());
    EXPECT_EQ(common::ctx().ElaborazioneInCorso(), 0);

    // A report asked for while the search yields writes nothing; the search runs to its end.
    Esegui("during-yield click " + F + "cmdPrintToFile\nclick " + F + "cmdCalcola\n");
    // No save request at all may have been made, which shows the report was turned down before
    // asking for a file name.
    EXPECT_TRUE(platform.EventsOf("ShowSave").empty());
    EXPECT_EQ(f().lblElaborate.Caption(), "38.760");
    // The close box while it searches is a stop too.
    Esegui("during-yield close frmFormazioniClassiche10eLottoOttNovDec\nclick " + F + "cmdCalcola\n");
    // The counter must be back at 0 however the search ends, or the program would go on as if one
    // were running. The window was asked to close, so nothing more is read from it.
    EXPECT_EQ(common::ctx().ElaborazioneInCorso(), 0);
}

TEST_F(FormazioniDaSeiFinestra, ReportAndPrintoutOfTheList) {
    Spunta({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    Esegui("set " + F + "cboTipoFormazioni Novine\nset " + F + "cboSorte Cinque\nset " + F + "txtRitMin 1\nclick " + F +
           "cmdCalcola\n");
    const int trovate = f().ListView1.Count();
    ASSERT_GT(trovate, 0);
    // The period of the run, written down here before the pickers move to draws 5 and 200.
    const std::string periodo = "Dal " + common::DataEstrazione(1) + " al " + common::DataEstrazione(300);
    // Another size, sorte or period keeps the list: the outputs name the run it comes from.
    Esegui("set " + F + "cboTipoFormazioni Ottine\nset " + F + "cboSorte Sei\nset " + F + "DTPickerDa " +
           common::DataEstrazione(5) + "\nset " + F + "DTPickerA " + common::DataEstrazione(200) + "\n");
    ASSERT_EQ(f().ListView1.Count(), trovate);
    const auto file = dir / "nov.txt";
    Esegui("answer save " + file.string() + "\nclick " + F + "cmdPrintToFile\n");
    // The proposed name still says Novine and Cinque, though the window now shows Ottine and Sei.
    EXPECT_EQ(platform.EventsOf("ShowSave").at(0).args.at(2), "10eLotto_Novine_per_Cinque");
    std::vector<std::string> linee;
    std::istringstream in(testsupport::ReadFile(file));
    // Lines end in CR LF: getline cuts at the LF and substr drops the CR that is left.
    for (std::string r; std::getline(in, r, '\n');) linee.push_back(r.substr(0, r.size() - 1));
    // Nine lines come before the rows, so linee[9] is the first of them, and one line follows the
    // last row.
    ASSERT_EQ(linee.size(), 10u + static_cast<std::size_t>(f().ListView1.Count()));
    EXPECT_EQ(vb::Trim(linee[3]), "Ricerca di Novine - Sorte ricercata : Cinque");
    EXPECT_NE(testsupport::ReadFile(file).find(periodo), std::string::npos);
    Esegui("answer printer 1\nclick " + F + "cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto stampate = prova::RigheStampate(platform.Documents()[0].Pages.at(0));
    ASSERT_GE(stampate.size(), 3u);
    EXPECT_EQ(vb::Trim(stampate[1]), "Ricerca di Novine - Sorte ricercata : Cinque");
    EXPECT_EQ(vb::Trim(stampate[2]), periodo);
    // Nine numbers of two digits with eight dots take 26 characters, after a margin of two. The
    // delay is four characters wide and starts at 35.
    EXPECT_EQ(linee[9].substr(2, 26), f().ListView1.Item(1).Text());
    EXPECT_EQ(linee[9].substr(35, 4), testsupport::Cella(f().ListView1, 1, "Ritardo"));
    EXPECT_EQ(linee[9].size(), 80u);

    // Answering No to the overwrite question leaves the file as it was.
    const std::string prima = testsupport::ReadFile(file);
    Esegui("set " + F + "cboSorte Uno\nanswer save " + file.string() + "\nanswer msgbox no\nclick " + F +
           "cmdPrintToFile\n");
    EXPECT_EQ(testsupport::ReadFile(file), prima);

    // Sixes of sixteen numbers for sorte Sette: 8,008 rows run over many pages, each
    // row within its page; two copies, each starting with the title.
    Spunta({12, 13, 14, 15, 16});
    Esegui("set " + F + "cboTipoFormazioni Sestine\nset " + F + "cboSorte Sette\nclick " + F + "cmdCalcola\n");
    // Sixteen numbers make 8,008 sixes, and none of them can be hit seven times, so they all have
    // the longest delay and all are listed.
    ASSERT_EQ(f().ListView1.Count(), 8008);
    Esegui("answer printer 2\nclick " + F + "cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 2u);
    // The first document is the earlier printout of the nines.
    const auto& doc = platform.Documents()[1];
    int titoli = 0;
    std::size_t righe = 0;
    for (const auto& pagina : doc.Pages) {
        for (const auto& op : pagina.Ops) {
            // A page also holds drawing operations that aren't text; get_if gives null for those
            // and they are passed over.
            const auto* t = std::get_if<ui::TextOp>(&op);
            if (!t) continue;
            EXPECT_LT(t->Y, pagina.Height) << t->Text;
            if (t->Text == "Quintara - Formazioni classiche 10eLotto") ++titoli;
            // The first row of the list is unique within a copy, so counting it counts the copies.
            if (t->Text == " 1. 2. 3. 4. 5. 6") ++righe;
        }
    }
    // Both copies are in the one document, and the title appears once in each, not on every page.
    EXPECT_EQ(titoli, 2);
    EXPECT_EQ(righe, 2u);
    EXPECT_GT(doc.Pages.size(), 20u);
}

} // namespace
