// The 25-sum boards driven as the user drives them: wheel buttons, sums and differences,
// stepping, and the check of distinct numbers per wheel both ways.
#include "SommeProva.h"

#include "cyclometry/sums/FinestraVenticinque.h"
#include "ui/App.h"
#include "ui/Palette.h"

#include <gtest/gtest.h>

namespace {

class SommeRuoteFinestra : public sommeprova::FinestreSomme {
protected:
    static std::string Casella(const cyclometry::FinestraVenticinque& w, int i) { return w.txtAmbata[i].Text(); }
};

TEST_F(SommeRuoteFinestra, TwoWheelsSumsAndCheck) {
    Apri();
    Esegui("open frmSommeRuote\nclick frmSommeRuote.cmdRuota(2)\nclick frmSommeRuote.cmdRuota(1)\n");
    auto& f = ui::form<cyclometry::frmSommeRuote>();
    // Bari comes first whatever the order of the clicks.
    EXPECT_EQ(Casella(f, 1), "20");
    EXPECT_EQ(Casella(f, 5), "28");
    EXPECT_EQ(Casella(f, 21), "31");
    EXPECT_EQ(Casella(f, 25), "39");
    EXPECT_EQ(f.lblEstratto[10].BackColor(), ui::Rosso);

    Esegui("set frmSommeRuote.cboSuccPrec #1\nclick frmSommeRuote.cmdControlla\n");
    EXPECT_EQ(Lista(f), (std::vector<std::string>{" 29  su Cagliari  1 estrazione fa",
                                                  " 20  21  22  su Bari  2 estrazioni fa",
                                                  " 30  31  32  33  su Cagliari  2 estrazioni fa"}));
    EXPECT_EQ(f.lblVincite.Caption(), "Usciti:  1 ambata   1 terno 1 quaterna");

    // A third wheel marks nothing; unmarking empties the boxes; a missing wheel adds 0.
    Esegui("click frmSommeRuote.cmdRuota(5)\n");
    EXPECT_EQ(f.RuoteSegnate(), (std::vector<int>{1, 2}));
    Esegui("click frmSommeRuote.cmdRuota(1)\n");
    EXPECT_EQ(Casella(f, 1), "");
    Esegui("click frmSommeRuote.cmdRuota(5)\n");
    EXPECT_EQ(Casella(f, 1), "16");
    // Stepping keeps the wheels and sums the new draw; the list stays.
    Esegui("click frmSommeRuote.cmdPrecedente\n");
    EXPECT_EQ(Casella(f, 1), "19");
    EXPECT_EQ(Lista(f).size(), 3u);
    // One wheel only: the check finds nothing.
    Esegui("click frmSommeRuote.cmdRuota(5)\nclick frmSommeRuote.cmdControlla\n");
    EXPECT_TRUE(Lista(f).empty());
    EXPECT_EQ(f.lblVincite.Caption(), "");
}

TEST_F(SommeRuoteFinestra, OneWheelTwoDrawsSumsDifferencesAndCheck) {
    Apri();
    Esegui("open frmSommeRuotaSingola\n");
    auto& f = ui::form<cyclometry::frmSommeRuotaSingola>();
    // The range ends on the archive's last draw: the boards show the last two draws.
    EXPECT_EQ(f.lblDataEstrazione.Caption(), "09/01/2021");
    EXPECT_EQ(f.lblDataEstrazioneSucc.Caption(), "12/01/2021");
    EXPECT_EQ(f.lblEstrattoSucc[0]->Caption(), "4");
    Esegui("click frmSommeRuotaSingola.cmdRuota(1)\n");
    EXPECT_EQ(Casella(f, 1), "9");
    EXPECT_EQ(Casella(f, 5), "20");
    EXPECT_EQ(Casella(f, 25), "25");
    Esegui("click frmSommeRuotaSingola.optOperazione(1)\n");
    EXPECT_EQ(Casella(f, 1), "1");
    EXPECT_EQ(Casella(f, 2), "2");
    EXPECT_EQ(Casella(f, 12), "90") << "equal extracts differ by 90";

    // Backward from the first draw of the pair; forward from the second finds nothing.
    Esegui("set frmSommeRuotaSingola.cboSuccPrec #1\nclick frmSommeRuotaSingola.cmdControlla\n");
    EXPECT_EQ(Lista(f), (std::vector<std::string>{" 3  su Bari  2 estrazioni fa"}));
    EXPECT_EQ(f.lblVincite.Caption(), "Usciti:  1 ambata  ");
    Esegui("set frmSommeRuotaSingola.cboSuccPrec #0\nclick frmSommeRuotaSingola.cmdControlla\n");
    EXPECT_EQ(f.lblVincite.Caption(), "Nessuna vincita");

    // ">" stops a draw before the end; another wheel moves the mark on both boards.
    Esegui("click frmSommeRuotaSingola.cmdSuccessiva\n");
    EXPECT_EQ(f.lblDataEstrazione.Caption(), "09/01/2021");
    Esegui("click frmSommeRuotaSingola.cmdRuota(2)\n");
    EXPECT_EQ(f.RuoteSegnate(), (std::vector<int>{2}));
    EXPECT_EQ(f.lblEstrattoSucc[5]->BackColor(), ui::Rosso);
    EXPECT_NE(f.lblEstrattoSucc[0]->BackColor(), ui::Rosso);
    Esegui("click frmSommeRuotaSingola.cmdPrecedente\n");
    EXPECT_EQ(f.lblDataEstrazioneSucc.Caption(), "09/01/2021");
    EXPECT_EQ(Casella(f, 1), "11") << "|30 - 19|";
}

} // namespace
