// The Somme interne, two-wheel and one-wheel reports driven as the user drives them: opened
// from their boards with the board's marks, calculated, refused, stopped, printed and saved.
#include "../../archive/RigheStampate.h"
#include "SommeProva.h"

#include "common/clsIni.h"
#include "cyclometry/sums/FinestraAmbata.h"
#include "cyclometry/sums/FinestraVenticinque.h"
#include "cyclometry/sums/frmReportMetodoSommativo.h"
#include "ui/App.h"
#include "ui/Palette.h"
#include "vb/vb.h"

#include <gtest/gtest.h>

namespace {

class ReportSommeFinestra : public sommeprova::FinestreSomme {
protected:
    static cyclometry::frmReportMetodoSommativo& Report(const char* nome) {
        auto* f = dynamic_cast<cyclometry::frmReportMetodoSommativo*>(ui::app().FindLoaded(nome));
        EXPECT_NE(f, nullptr) << nome;
        return *f;
    }
    static std::vector<std::string> Righe(const cyclometry::frmReportMetodoSommativo& r) {
        std::vector<std::string> righe;
        for (const auto& s : r.Righe()) righe.push_back(vb::RTrim(s));
        return righe;
    }
    // Prints one copy and writes the text file: the page carries the heading, the file every line.
    void StampaESalva(const char* nome) {
        auto& r = Report(nome);
        const std::string n(nome);
        Esegui("answer printer 1\nclick " + n + ".cmdStampa\n");
        ASSERT_EQ(platform.Documents().size(), 1u);
        const auto stampate = prova::RigheStampate(platform.Documents()[0].Pages.at(0));
        EXPECT_NE(std::find_if(stampate.begin(), stampate.end(),
                               [](const std::string& s) { return s.find("    Pag. 1") != std::string::npos; }),
                  stampate.end());
        const auto file = dir / (n + ".txt");
        Esegui("answer save " + file.string() + "\nclick " + n + ".cmdPrintToFile\n");
        std::string atteso;
        for (const auto& s : r.Righe()) atteso += s + "\r\n";
        EXPECT_EQ(testsupport::ReadFile(file), atteso);
    }
};

TEST_F(ReportSommeFinestra, TwoWheelsFromTheBoard) {
    Apri();
    Esegui("open frmSommeRuote\nclick frmSommeRuote.cmdRuota(1)\nclick frmSommeRuote.cmdRuota(2)\n"
           "click frmSommeRuote.cmdReport\n");
    auto& r = Report("frmReportSommeRuote");
    EXPECT_EQ(r.Caption(), " Report Somma estratti tra 2 ruote");
    EXPECT_TRUE(r.Segni[1] && r.Segni[10] && !r.Segni[11]) << "the board's wheels come over";
    EXPECT_EQ(r.lblEstratto[6].BackColor(), ui::Rosso);
    EXPECT_EQ(r.lblNumInGioco.Count(), 0);
    // A third wheel marks nothing; a marked wheel's button unmarks it, and one wheel is
    // refused without a message.
    Esegui("click frmReportSommeRuote.cmdRuota(5)\nclick frmReportSommeRuote.cmdRuota(2)\n"
           "click frmReportSommeRuote.cmdCalcola\n");
    EXPECT_FALSE(r.Segni[21]);
    EXPECT_FALSE(r.Segni[6]);
    EXPECT_EQ(r.lstReport.Count(), 0);
    EXPECT_TRUE(Messaggi().empty());
    EXPECT_FALSE(r.cmdStampa.Enabled());

    Esegui("click frmReportSommeRuote.cmdRuota(2)\nset frmReportSommeRuote.UpDown1 2\n"
           "click frmReportSommeRuote.cmdCalcola\n");
    const std::vector<std::string> attese = {
        " Somma estratti tra le ruote di BA e CA",
        " Controllo degli esiti dal 1' al 2' colpo successivo",
        " Periodo considerato: dal 05/01/2021 al 12/01/2021",
        "",
        " Mese GEN/2021:  4 estrazioni. Esito:",
        "     1 ambate,     1 ambi,    1 terni,   1 quaterne,  0 cinquine.",
        std::string(85, '='),
        " Totale periodo :     4 casi utili e     2 casi positivi (50,00 %)",
        "",
        "1 ambate (25,00%)",
        "1 ambi (25,00%)",
        "1 terni (25,00%)",
        "1 quaterne (25,00%)",
        "0 cinquine (0,00%)",
        "",
        "Previsioni vincenti AL:",
        "1' colpo 2 (66,67%)",
        "2' colpo 1 (33,33%)",
        "",
        "Previsioni vincenti ENTRO IL:",
        "1' colpo 2 (66,67%)",
        "2' colpo 3 (100,00%)",
        std::string(85, '='),
    };
    EXPECT_EQ(Righe(r), attese);
    // The screen shows the lines as it shows its own words; the printout and the file keep them.
    const std::pair<int, const char*> mostrate[] = {
        {2, " Controllo degli esiti dal 1° al 2° colpo successivo"},
        {6, "     1 ambata,     1 ambo,    1 terno,   1 quaterna,  0 cinquine."},
        {10, "1 ambata (25,00%)"},
        {17, "1° colpo 2 (66,67%)"},
    };
    for (const auto& [riga, testo] : mostrate) EXPECT_EQ(vb::RTrim(r.lstReport.CellText(riga, 0)), testo) << riga;
    EXPECT_TRUE(r.cmdStampa.Enabled());
    StampaESalva("frmReportSommeRuote");
    const auto stampate = prova::RigheStampate(platform.Documents()[0].Pages.at(0));
    EXPECT_NE(std::find_if(stampate.begin(), stampate.end(),
                           [](const std::string& s) { return s.find("dal 1' al 2' colpo successivo") != std::string::npos; }),
              stampate.end());

    // Colpi reversed: the message, and the list stays.
    Esegui("set frmReportSommeRuote.UpDown2 3\nclick frmReportSommeRuote.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Verificare i colpi successivi <Da - A> minore di zero!");
    EXPECT_EQ(r.lstReport.Count(), static_cast<int>(attese.size()));
}

TEST_F(ReportSommeFinestra, OneWheelFromTheBoardSumThenDifference) {
    Apri();
    common::ScriviImpostazioni("Options", {{"NumeroColpi", "2"}});
    // The board's operation does not reach the report, which starts on "Somma".
    Esegui("open frmSommeRuotaSingola\nclick frmSommeRuotaSingola.cmdRuota(1)\n"
           "click frmSommeRuotaSingola.optOperazione(1)\nclick frmSommeRuotaSingola.cmdReport\n");
    auto& r = Report("frmReportSommeRuotaSingola");
    EXPECT_TRUE(r.Segni[1] && r.Segni[5] && !r.Segni[6]);
    EXPECT_TRUE(r.optOperazione[0].Value());
    Esegui("click frmReportSommeRuotaSingola.cmdCalcola\n");
    auto righe = Righe(r);
    ASSERT_GE(righe.size(), 8u);
    EXPECT_EQ(righe[0], " Somma estratti ruota di BA in 2 estrazioni successive");
    EXPECT_EQ(righe[1], " Controllo degli esiti dal 1' al 2' colpo successivo la 2' estrazione");
    // Three pairs: the first has an ambo (14 15) at its second colpo, the last no colpo at all.
    EXPECT_EQ(righe[4], " Mese GEN/2021:  3 estrazioni. Esito:");
    EXPECT_EQ(righe[5], "     0 ambate,     1 ambi,    0 terni,   0 quaterne,  0 cinquine.");
    EXPECT_EQ(righe[7], " Totale periodo :     3 casi utili e     1 casi positivi (33,33 %)");

    // Differences: 9 after the first pair, and all five of draw 4 after the second.
    Esegui("click frmReportSommeRuotaSingola.optOperazione(1)\nclick frmReportSommeRuotaSingola.cmdCalcola\n");
    righe = Righe(r);
    EXPECT_EQ(righe[0], " Differenza estratti ruota di BA in 2 estrazioni successive");
    EXPECT_EQ(righe[5], "     1 ambate,     0 ambi,    0 terni,   0 quaterne,  1 cinquine.");
    // Another wheel's button moves the mark.
    Esegui("click frmReportSommeRuotaSingola.cmdRuota(2)\n");
    EXPECT_TRUE(r.Segni[6] && !r.Segni[1]);
    StampaESalva("frmReportSommeRuotaSingola");
}

TEST_F(ReportSommeFinestra, SommeInterneFromTheBoardWithItsOffsets) {
    Apri();
    common::ScriviImpostazioni("Options", {{"NumeroColpi", "0"}});
    Esegui("open frmSommeInterne\nclick frmSommeInterne.lblEstratto(1)\nclick frmSommeInterne.lblEstratto(6)\n"
           "set frmSommeInterne.UpDown(2) 3\nclick frmSommeInterne.cmdReport\n");
    auto& r = Report("frmReportSommeInterne");
    EXPECT_EQ(r.Caption(), " Report Somme interne");
    EXPECT_TRUE(r.Segni[1] && r.Segni[6]);
    EXPECT_EQ(r.lblNumInGioco.Count(), 8);
    EXPECT_EQ(r.lblNumInGioco[2].Caption(), "+3");
    EXPECT_EQ(r.lblNumInGioco[1].Caption(), "+0");
    EXPECT_EQ(r.Label5[2].Caption(), "1° ruota");
    // A colpo A of 0 from the settings is refused when the report is asked for.
    EXPECT_EQ(r.lblColpi.Caption(), "0");
    Esegui("click frmReportSommeInterne.cmdCalcola\n");
    ASSERT_EQ(Messaggi().size(), 1u);
    EXPECT_EQ(Messaggi().back(), "Verificare i colpi successivi <Da - A> minore di zero!");
    // Equal and zero offsets are the Somme interne's normal: no message.
    Esegui("set frmReportSommeInterne.UpDown1 2\nclick frmReportSommeInterne.cmdCalcola\n");
    EXPECT_EQ(Messaggi().size(), 1u);
    const auto righe = Righe(r);
    ASSERT_GE(righe.size(), 8u);
    EXPECT_EQ(righe[0], " Somme interne - 1' estratto su BA e 1' estratto su CA");
    EXPECT_EQ(righe[4], " Mese GEN/2021:  4 estrazioni. Esito:");
    StampaESalva("frmReportSommeInterne");
    // One mark: the message of the ambata methods.
    Esegui("click frmReportSommeInterne.lblEstratto(6)\nclick frmReportSommeInterne.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Selezionare la posizione di 2 estratti nel tabellone!");
    EXPECT_EQ(r.lstReport.Count(), 0);
}

TEST_F(ReportSommeFinestra, StopLeavesAnEmptyListAndTheInputsBack) {
    Apri(prova::ArchivioCasuale(120, "05/01/2021", 43));
    Esegui("open frmSommeRuotaSingola\nclick frmSommeRuotaSingola.cmdRuota(3)\nclick frmSommeRuotaSingola.cmdReport\n"
           "during-yield click frmStoppaElaborazioni.cmdStop\nclick frmReportSommeRuotaSingola.cmdCalcola\n");
    auto& r = Report("frmReportSommeRuotaSingola");
    EXPECT_EQ(r.lstReport.Count(), 0);
    EXPECT_FALSE(r.cmdStampa.Enabled());
    EXPECT_TRUE(r.cmdCalcola.Enabled());
    EXPECT_TRUE(r.cmdRuota[1].Enabled());
    Esegui("click frmReportSommeRuotaSingola.cmdCalcola\n");
    EXPECT_GT(r.lstReport.Count(), 10);
    EXPECT_TRUE(r.cmdStampa.Enabled());
}

} // namespace
