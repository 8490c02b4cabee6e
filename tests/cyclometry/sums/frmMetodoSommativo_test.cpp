// The Metodo sommativo window driven as the user drives it: marks, the numbers to play with
// the last outing, the offsets from the settings and the spin buttons, stepping with the
// marks kept in place, the outcome check both ways and the settings written at closing.
#include "../../archive/RigheStampate.h"
#include "SommeProva.h"

#include "common/clsIni.h"
#include "cyclometry/sums/FinestraAmbata.h"
#include "cyclometry/sums/frmReportMetodoSommativo.h"
#include "vb/vb.h"
#include "ui/App.h"
#include "ui/Palette.h"

#include <gtest/gtest.h>

namespace {

// Both boards and the Metodo sommativo report are driven by script lines through Esegui, then read
// back through their controls. Each test calls Apri() first, because that installs the four-draw
// archive and registers the windows the scripts open. A settings value that a board must read at
// load is written between Apri() and the "open" line.
class MetodoSommativoFinestra : public sommeprova::FinestreSomme {
protected:
    cyclometry::frmMetodoSommativo& f() { return ui::form<cyclometry::frmMetodoSommativo>(); }
    cyclometry::frmSommeInterne& si() { return ui::form<cyclometry::frmSommeInterne>(); }
    // UltimaCasella is the index of the last box, not a count, hence the <=. The same helper so
    // returns six texts for Metodo sommativo and ten for Somme interne.
    static std::vector<std::string> Testi(cyclometry::FinestraAmbata& w) {
        std::vector<std::string> c;
        for (int i = 0; i <= w.UltimaCasella; ++i) c.push_back(w.txtAmbata[i].Text());
        return c;
    }
    std::vector<std::string> Caselle() { return Testi(f()); }
    using FinestreSomme::Lista;
    // Declaring this overload would hide the inherited Lista(w), which the using line brings back,
    // so the same name serves f() without an argument and si() with one.
    std::vector<std::string> Lista() { return Lista(f()); }
};

TEST_F(MetodoSommativoFinestra, MarksStepAndOutcomeCheck) {
    Apri();
    Esegui("open frmMetodoSommativo\n");
    // The board opens on the latest draw of the archive. Labels run five to a wheel: 1 to 5 are
    // Bari, 6 to 10 Cagliari, and 11 starts the next wheel, which this archive does not have.
    EXPECT_EQ(f().lblDataEstrazione.Caption(), "12/01/2021");
    EXPECT_EQ(f().lblEstratto[1].Caption(), "4");
    EXPECT_EQ(f().lblEstratto[11].Caption(), "-") << "a missing number";

    Esegui("click frmMetodoSommativo.lblEstratto(1)\nclick frmMetodoSommativo.lblEstratto(6)\n");
    // Worked from the last draw: Bari 4 + Cagliari 16 = 20, the ambata. Boxes 1 and 2 add the
    // offsets +1 and -1 to it (21, 19). Box 5 is the vertibile, 20 turned round to 2, and boxes 3
    // and 4 add +10 and -10 to that: 12, and -8 brought back into 1 to 90 as 82.
    EXPECT_EQ(Caselle(), (std::vector<std::string>{"20", "21", "19", "12", "82", "2"}));
    // The count starts from the draw on show: 09/01 is one back, and 07/01, where Bari has 20 in
    // third place, is two back.
    EXPECT_EQ(f().lblCheckAmbata.Caption(), "il  20 è uscito 2 estrazioni addietro");
    EXPECT_EQ(f().lblEstratto[6].BackColor(), ui::Rosso);
    EXPECT_TRUE(f().Tavola.Segni[1] && f().Tavola.Segni[6]) << "the marks live on the board";
    // A third mark is refused.
    Esegui("click frmMetodoSommativo.lblEstratto(2)\n");
    EXPECT_FALSE(f().Tavola.Segni[2]);

    // The check looks forward at this point, and no draw follows 12/01/2021, so an empty list and
    // "Nessuna vincita" are the right outcome.
    Esegui("click frmMetodoSommativo.cmdControlla\n");
    EXPECT_EQ(f().lstRisultati.ListCount(), 0);
    EXPECT_EQ(f().lblVincite.Caption(), "Nessuna vincita");

    Esegui("set frmMetodoSommativo.cboSuccPrec #1\nclick frmMetodoSommativo.cmdControlla\n");
    // Looking back, the nearest draw comes first. Within a line the ambata leads whatever its
    // position, which is why 20 in third place stands before 12 in second; the companions follow
    // in order of position. The draw of 05/01 has none of the six numbers and gets no line.
    EXPECT_EQ(Lista(), (std::vector<std::string>{" 19 in 1° pos  2 in 4° pos  su Cagliari  1 estrazione fa",
                                                 " 20 in 3° pos  12 in 2° pos  21 in 4° pos  su Bari  2 estrazioni fa"}));
    // An ambo secco pairs the ambata with a companion: 20-12 and 20-21 on Bari. A plain ambo pairs
    // two companions: 12-21 on Bari and 19-2 on Cagliari. Numbers on different wheels are not
    // paired.
    EXPECT_EQ(f().lblVincite.Caption(), "Usciti:  1 ambata   2 ambi secchi 2 ambi");
    EXPECT_EQ(f().txtAmbata[0].ForeColor(), ui::Rosso);
    EXPECT_EQ(f().txtAmbata[4].ForeColor(), ui::Nero) << "82 never came out";

    // Stepping keeps the marks on their positions and recomputes from the new draw.
    Esegui("click frmMetodoSommativo.cmdPrecedente\n");
    EXPECT_EQ(f().lblDataEstrazione.Caption(), "09/01/2021");
    // The same positions now hold 5 and 19, so the ambata is 24 and its vertibile 42, with 52 and
    // 32 ten either side.
    EXPECT_EQ(Caselle(), (std::vector<std::string>{"24", "25", "23", "52", "32", "42"}));
    // The red belonged to numbers of the previous draw, so a recomputed box goes back to black
    // even though the old result list stays.
    EXPECT_EQ(f().txtAmbata[0].ForeColor(), ui::Nero);
    EXPECT_EQ(f().lstRisultati.ListCount(), 2) << "stepping leaves the last check's list";
    // Two clicks reach 05/01 and the third has nowhere to go.
    Esegui("click frmMetodoSommativo.cmdPrecedente\nclick frmMetodoSommativo.cmdPrecedente\n"
           "click frmMetodoSommativo.cmdPrecedente\n");
    EXPECT_EQ(f().lblDataEstrazione.Caption(), "05/01/2021") << "the first draw stops the step";
    EXPECT_EQ(f().txtAmbata[0].Text(), "11");
    EXPECT_EQ(f().lblCheckAmbata.Caption(), "") << "no draw before the first";

    // Forward from the first draw: the ambata 11 on Bari at the first colpo with 12, an ambo
    // secco that the first wheel of the marks counts without writing it.
    Esegui("set frmMetodoSommativo.cboSuccPrec #0\nset frmMetodoSommativo.UpDown1 1\n"
           "click frmMetodoSommativo.cmdControlla\n");
    EXPECT_EQ(Lista(), (std::vector<std::string>{" 11 in 1° pos  su Bari al 1° colpo"}));
    EXPECT_EQ(f().lblVincite.Caption(), "Vincite:  1 ambata   1 ambo secco");

    // Removing a mark empties the boxes and keeps the last-outing line.
    Esegui("click frmMetodoSommativo.cmdSuccessiva\n");
    // On 07/01 the marks give 11 + 30 = 41, which Cagliari drew on 05/01.
    EXPECT_EQ(f().lblCheckAmbata.Caption(), "il  41 è uscito 1 estrazione addietro");
    Esegui("click frmMetodoSommativo.cmdSuccessiva\nclick frmMetodoSommativo.cmdSuccessiva\n"
           "click frmMetodoSommativo.cmdSuccessiva\n");
    EXPECT_EQ(f().lblDataEstrazione.Caption(), "12/01/2021") << "\">\" on the last draw does nothing";
    Esegui("click frmMetodoSommativo.lblEstratto(6)\n");
    EXPECT_EQ(Caselle(), (std::vector<std::string>(6, "")));
    EXPECT_EQ(f().lblCheckAmbata.Caption(), "il  20 è uscito 2 estrazioni addietro");

    Esegui("close frmMetodoSommativo\n");
    // Closing writes the offsets as well as the colpi: NumeroColpi carries the 1 set with the spin
    // button, while 3Numero was never touched and is written with its default.
    EXPECT_EQ(common::LeggiIni("Quintara11", "Options", "NumeroColpi", ""), "1");
    EXPECT_EQ(common::LeggiIni("Quintara11", "Options", "3Numero", ""), "+10");
}

TEST_F(MetodoSommativoFinestra, OffsetsFromSettingsAndSpinButtons) {
    Apri();
    common::ScriviImpostazioni("Options", {{"1Numero", "+5"}});
    common::ScriviImpostazioni("Options", {{"2Numero", "+5"}});
    common::ScriviImpostazioni("Options", {{"3Numero", "95"}});
    common::ScriviImpostazioni("Options", {{"NumeroColpi", "45"}});
    Esegui("open frmMetodoSommativo\n");
    EXPECT_EQ(f().lblNumInGioco[3].Caption(), "+10") << "an offset out of range takes its default at load";
    Esegui("click frmMetodoSommativo.lblEstratto(1)\nclick frmMetodoSommativo.lblEstratto(6)\n");
    // Offsets 1 and 2 are both +5, so the two companions of the ambata would be the same number.
    // The test for this comes with the second mark, when there is a sum to compute.
    EXPECT_EQ(Messaggi().back(), "Verificare le caselle +/- : non sono permessi numeri uguali!");
    EXPECT_EQ(f().txtAmbata[0].Text(), "") << "a refused offset computes nothing";
    // The spin buttons are never refused: the equal companion shows "-".
    Esegui("set frmMetodoSommativo.UpDown(2) 6\nset frmMetodoSommativo.UpDown(2) 5\n");
    EXPECT_EQ(f().lblNumInGioco[2].Caption(), "+5");
    // The marks survived the refusal, since the boxes fill without clicking them again. Going to 6
    // and back to 5 leaves offsets 1 and 2 equal once more: box 1 keeps 25 and box 2, the later
    // one, gives way to "-".
    EXPECT_EQ(Caselle(), (std::vector<std::string>{"20", "25", "-", "12", "82", "2"}));
    Esegui("set frmMetodoSommativo.UpDown(4) 0\n");
    EXPECT_EQ(f().txtAmbata[4].Text(), "-") << "offset 0 repeats the vertibile";
    // Stepping goes through the refusing check, unlike the spin buttons, so the pair of +5 offsets
    // that was just displayed brings the message back.
    Esegui("click frmMetodoSommativo.cmdPrecedente\n");
    EXPECT_EQ(Messaggi().back(), "Verificare le caselle +/- : non sono permessi numeri uguali!");
    Esegui("close frmMetodoSommativo\n");
    EXPECT_EQ(common::LeggiIni("Quintara11", "Options", "4Numero", ""), "0");
}

TEST_F(MetodoSommativoFinestra, SommeInterneBoxesOffsetsAndCheck) {
    Apri();
    common::ScriviImpostazioni("Options", {{"2NumSi", "+5"}});
    common::ScriviImpostazioni("Options", {{"3NumSi", "+5"}});
    common::ScriviImpostazioni("Options", {{"4NumSi", "120"}});
    Esegui("open frmSommeInterne\n");
    EXPECT_EQ(si().lblNumInGioco[4].Caption(), "+0") << "an offset out of range takes its default at load";
    // Equal offsets are normal here: no message. Bari 4 and Cagliari 16 marked: A = 20.
    Esegui("click frmSommeInterne.lblEstratto(6)\nclick frmSommeInterne.lblEstratto(1)\n");
    EXPECT_TRUE(Messaggi().empty());
    // Box 0 is 4 + 16. Boxes 1 to 4 add the marked Cagliari 16 to the other Bari numbers 7, 13,
    // 14, 15, and boxes 5 to 8 add the marked Bari 4 to Cagliari's 17, 18, 23, 24, each plus its
    // own offset. With +5 on boxes 2 and 3, 29 and 30 become 34 and 35. Box 9 is the vertibile of
    // 20.
    EXPECT_EQ(Testi(si()),
              (std::vector<std::string>{"20", "23", "34", "35", "31", "21", "22", "27", "28", "2"}));
    Esegui("set frmSommeInterne.UpDown(2) 0\nset frmSommeInterne.UpDown(3) 0\n");
    EXPECT_EQ(Testi(si()),
              (std::vector<std::string>{"20", "23", "29", "30", "31", "21", "22", "27", "28", "2"}));
    EXPECT_EQ(si().lblCheckAmbata.Caption(), "il  20 è uscito 2 estrazioni addietro");

    Esegui("set frmSommeInterne.cboSuccPrec #1\nclick frmSommeInterne.cmdControlla\n");
    // 30 and 31 make a line without the ambata, since two companions on one wheel are enough. The
    // three plain ambi counted below are 29-2, 21-22 and 30-31; the two ambi secchi are 20-21 and
    // 20-22.
    EXPECT_EQ(Lista(si()), (std::vector<std::string>{" 29 in 2° pos  2 in 4° pos  su Cagliari  1 estrazione fa",
                                                     " 20 in 3° pos  21 in 4° pos  22 in 5° pos  su Bari  2 estrazioni fa",
                                                     " 30 in 1° pos  31 in 2° pos  su Cagliari  2 estrazioni fa"}));
    EXPECT_EQ(si().lblVincite.Caption(), "Usciti:  1 ambata   2 ambi secchi 3 ambi");
    EXPECT_EQ(si().txtAmbata[9].ForeColor(), ui::Rosso);
    EXPECT_EQ(si().txtAmbata[1].ForeColor(), ui::Nero);

    // Removing a mark empties the ten boxes and the last-outing line too.
    Esegui("click frmSommeInterne.lblEstratto(1)\n");
    EXPECT_EQ(Testi(si()), (std::vector<std::string>(10, "")));
    EXPECT_EQ(si().lblCheckAmbata.Caption(), "");
    Esegui("close frmSommeInterne\n");
    // An offset moved to zero by the spin button is saved as "0", while the untouched default
    // keeps its sign as "+0". Both spellings can therefore be found in the settings.
    EXPECT_EQ(common::LeggiIni("Quintara11", "Options", "2NumSi", ""), "0");
    EXPECT_EQ(common::LeggiIni("Quintara11", "Options", "4NumSi", ""), "+0");
}

TEST_F(MetodoSommativoFinestra, ReportCopiesTheBoardCalculatesPrintsAndWrites) {
    Apri();
    common::ScriviImpostazioni("Options", {{"NumeroColpi", "45"}});
    Esegui("open frmMetodoSommativo\nclick frmMetodoSommativo.lblEstratto(1)\n"
           "click frmMetodoSommativo.lblEstratto(6)\nset frmMetodoSommativo.UpDown(1) 2\n"
           "click frmMetodoSommativo.cmdReport\n");
    auto& r = ui::form<cyclometry::frmReportMetodoSommativo>();
    EXPECT_TRUE(r.Segni[1] && r.Segni[6]) << "the board's marks come over";
    EXPECT_EQ(r.lblNumInGioco[1].Caption(), "+2");
    EXPECT_EQ(r.lblColpi.Caption(), "36") << "colpi beyond the report's table are brought within it";
    EXPECT_FALSE(r.cmdStampa.Enabled());
    // Later changes on the board stay there.
    Esegui("click frmMetodoSommativo.lblEstratto(6)\nset frmMetodoSommativo.UpDown(1) 1\n");
    EXPECT_TRUE(r.Segni[6]);
    EXPECT_EQ(r.lblNumInGioco[1].Caption(), "+2");

    Esegui("set frmReportMetodoSommativo.UpDown(1) 1\nset frmReportMetodoSommativo.UpDown1 2\n"
           "click frmReportMetodoSommativo.cmdCalcola\n");
    std::vector<std::string> righe;
    // The report list counts from 1, unlike lstRisultati. The texts are kept with their trailing
    // spaces because the saved file is compared with them whole further down; only the checks on
    // single lines trim them.
    for (int i = 1; i <= r.lstReport.Count(); ++i) righe.push_back(r.lstReport.Item(i).Text());
    // An ASSERT, so that a short report ends the test here instead of indexing past the end of
    // righe.
    ASSERT_GE(righe.size(), 10u);
    // The screen's ordinals with the degree sign; the printout and the file keep the report's "1'".
    EXPECT_EQ(vb::RTrim(righe[0]), " Metodo sommativo - 1° estratto su BA e 1° estratto su CA");
    EXPECT_EQ(vb::RTrim(righe[1]), " Controllo degli esiti dal 1° al 2° colpo successivo");
    EXPECT_EQ(vb::RTrim(righe[2]), " Periodo considerato: dal 05/01/2021 al 12/01/2021");
    EXPECT_EQ(vb::RTrim(righe[4]), " Mese GEN/2021:  4 estrazioni. Esito:");
    // With offsets +1, -1, +10, -10 and two colpi: 05/01 gives 11, out with 12 on Bari at the
    // first colpo; 07/01 gives 41, whose 4 and 14 come out on Bari at the second; 09/01 gives 24,
    // out with 23 on Cagliari at the first. That makes the two ambate and the two ambi secchi.
    EXPECT_EQ(vb::RTrim(righe[5]), " " "    2 ambate,     2 ambi secchi,     3 ambi,    0 terni,   0 quaterne,  0 cinquine.");
    // The draw of 12/01 counts as a case although no colpo follows it, so three positive cases out
    // of four give 75 per cent.
    EXPECT_EQ(vb::RTrim(righe[7]), " Totale periodo :     4 casi utili e     3 casi positivi (75,00 %)");
    EXPECT_TRUE(r.cmdStampa.Enabled());
    EXPECT_TRUE(r.cmdCalcola.Enabled()) << "the inputs come back after the report";

    // The answer to the printer dialog is queued before the click that opens it; the save dialog
    // below is handled the same way.
    Esegui("answer printer 1\nclick frmReportMetodoSommativo.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto stampate = prova::RigheStampate(platform.Documents()[0].Pages.at(0));
    EXPECT_NE(std::find_if(stampate.begin(), stampate.end(),
                           [](const std::string& s) { return s.find("    Pag. 1") != std::string::npos; }),
              stampate.end());
    const auto file = dir / "report.txt";
    Esegui("answer save " + file.string() + "\nclick frmReportMetodoSommativo.cmdPrintToFile\n");
    std::string atteso;
    for (const auto& s : righe) atteso += s + "\r\n";
    // The list holds the screen's degree signs, so the expected text is converted to apostrophes
    // before comparing. Each line, the last included, ends in CR LF.
    EXPECT_EQ(testsupport::ReadFile(file), vb::OrdinaliConApostrofo(atteso));
    EXPECT_NE(testsupport::ReadFile(file).find(" 1' estratto su BA e 1' estratto su CA"), std::string::npos);

    // Refusals: colpi reversed (the list stays), equal offsets, one mark.
    Esegui("set frmReportMetodoSommativo.UpDown2 3\nclick frmReportMetodoSommativo.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Verificare i colpi successivi <Da - A> minore di zero!");
    EXPECT_EQ(r.lstReport.Count(), static_cast<int>(righe.size()));
    // The first colpo goes back to 1 so that the run gets past the range check and reaches the
    // offsets. This refusal, unlike the previous one, empties the list.
    Esegui("set frmReportMetodoSommativo.UpDown2 1\nset frmReportMetodoSommativo.UpDown(2) 1\n"
           "click frmReportMetodoSommativo.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Verificare le caselle +/- : non sono permessi numeri uguali!");
    EXPECT_EQ(r.lstReport.Count(), 0);
    // Offset 2 is made different from offset 1 again, leaving the single mark as the only reason
    // to refuse.
    Esegui("set frmReportMetodoSommativo.UpDown(2) -1\nclick frmReportMetodoSommativo.lblEstratto(6)\n"
           "click frmReportMetodoSommativo.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Selezionare la posizione di 2 estratti nel tabellone!");
}

} // namespace
