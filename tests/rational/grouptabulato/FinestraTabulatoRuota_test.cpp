// The two single-wheel tabulato windows driven through the scenario runner as a user drives
// them: open, wheel, kind, calculate, step, highlight, tendency, sums, pairings, close-all,
// report and the same-seat panel, each checked against the calculation on the same archive.
#include "ArchiviProva.h"

#include "common/ArchivioLotto.h"
#include "common/Windows.h"
#include "rational/Windows.h"
#include "rational/followup/Prodotti.h"
#include "rational/grouptabulato/RapportoTabulatoRuota.h"
#include "rational/grouptabulato/Sfaldamenti.h"
#include "rational/grouptabulato/SfaldamentiRuota.h"
#include "rational/grouptabulato/TabulatoGruppi.h"
#include "rational/grouptabulato/frmDecCadFigRazionale.h"
#include "rational/grouptabulato/frmDecCadFigSestine.h"
#include "rational/grouptabulato/frmEvoluzione.h"
#include "rational/grouptabulato/frmSfaldamenti.h"
#include "shell/Windows.h"
#include "shell/frmProbabiliAbbinamenti.h"
#include "shell/frmTabelline.h"
#include "shell/frmTendenza.h"
#include "vb/vb.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

using namespace rational::grouptabulato;
using rational::seguito::Famiglia;
using rational::seguito::GruppiDi;

// Gives the tests one archive of 120 draws and registers the windows, so that scripts can open
// them by name. The helpers work out the expected figures from that same archive through the
// calculation code, without going through a window.
class TabulatoRuotaFinestra : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        Lotto(prova::ArchivioCasuale(120, "02/01/2024", 6305));
        // The registrations have to come before the first script, since its open command finds a
        // window by its name.
        common::RegisterCommonWindows();
        shell::RegisterShellWindows();
        rational::RegisterRationalWindows();
    }
    // Draws are numbered from 1, so the last number equals the archive's size. The end draws used
    // in the tests are numbers of this kind, turned into dates for the text boxes.
    common::TabellaEstrazioni Tabella() {
        const auto a = common::ctx().Estrazioni.Tutti();
        return common::TabellaLotto(a, 1, static_cast<std::int32_t>(a.size()), {});
    }
    // Expected counts for one wheel. The 27 agrees with txtNumeroVolte where the tests leave that
    // box alone or type 27 into it, and limite follows the index of optColpi, as 2 does for
    // optColpi(2).
    std::vector<std::int32_t> Conta(int ruota, std::int32_t fine, int limite, Famiglia f) {
        const rational::tabulatogruppi::SorgenteTabulato s(Tabella());
        return rational::tabulatogruppi::CalcolaTabulato(s, {{ruota}, f, fine, 27, limite, false}).Conteggi;
    }
    // dynamic_cast yields null for a form of another type, so the comparison adds 1 for a match
    // and 0 otherwise.
    template <class F>
    static int Quante() {
        int n = 0;
        for (ui::Form* w : ui::app().Forms()) n += dynamic_cast<F*>(w) != nullptr;
        return n;
    }
};

TEST_F(TabulatoRuotaFinestra, CalculatesStepsAndHandsOver) {
    // Ten of the 120 draws lie after this one, so the results agree only if the window stops at
    // the date typed and not at the archive's end.
    const std::int32_t fine = 110;
    const std::string data = common::DataEstrazione(fine);
    // The parameters come before cmdCalcola, because changing one afterwards empties the results,
    // as txtNumeroVolte shows further down.
    Esegui("open frmDecCadFigRazionale\n"
           "click frmDecCadFigRazionale.chkRuota(4)\n"
           "set frmDecCadFigRazionale.optTipo(1) 1\n"
           "set frmDecCadFigRazionale.txtDataFine " + data + "\n"
           "set frmDecCadFigRazionale.optColpi(2) 1\n"
           "click frmDecCadFigRazionale.cmdCalcola\n");
    auto& f = ui::form<frmDecCadFigRazionale>();
    EXPECT_EQ(f.Caption(), "Quintara - Tabulato decine/cadenze/figure");
    ASSERT_EQ(f.RuotaScelta, 4);
    const auto attesi = Conta(4, fine, 2, Famiglia::Cadenze);
    EXPECT_EQ(f.Tabulato().Conteggi, attesi);
    ASSERT_EQ(f.ListView1.Count(), 400);
    // List rows are counted from 1, unlike the label and cell indexes, which start at 0.
    EXPECT_EQ(f.ListView1.Item(1).Text(), "GENOVA Probabilità d'uscita dei numeri in cadenza 0");
    // The first cadenza is shown: nine members, row and column 9 empty.
    EXPECT_EQ(f.lblDescrizioneDecina.Caption(), "Cadenza  0");
    // Cadenza 0 begins with 10, since 0 is no Lotto number, and ends with 90 in seat 8.
    EXPECT_EQ(f.lblEtic[0].Caption(), "10");
    EXPECT_EQ(f.lblEtic[9].Caption(), "");
    EXPECT_EQ(f.lblTabella.Cell(9).Caption, "");
    Esegui("click frmDecCadFigRazionale.cmdPrecedente\n");
    EXPECT_EQ(f.lblDescrizioneDecina.Caption(), "Cadenza  0");
    // Nine clicks reach cadenza 9; the other three must leave it there instead of wrapping round
    // or running past the last group.
    for (int i = 0; i < 12; ++i) Esegui("click frmDecCadFigRazionale.cmdSuccessiva\n");
    EXPECT_EQ(f.lblDescrizioneDecina.Caption(), "Cadenza  9");
    // The end draw and the counts are what Griglia is given to rebuild the grid on display. Its
    // last argument, true, goes with optEvidenzia(1), which the script sets before the cells are
    // compared.
    rational::tabulatogruppi::TabulatoGruppi t;
    t.Fine = fine;
    t.Conteggi = attesi;
    const auto g = rational::tabulatogruppi::Griglia(&t, Famiglia::Cadenze, 9, true);
    Esegui("set frmDecCadFigRazionale.optEvidenzia(1) 1\n");
    // The grid is ten by ten and is compared whole, empty seats included, both in its text and in
    // the bold type that carries the highlight.
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(f.lblTabella.Cell(i).Caption, g.Celle[static_cast<std::size_t>(i)]);
        EXPECT_EQ(f.lblTabella.Cell(i).Bold, g.Evidenziate[static_cast<std::size_t>(i)]) << i;
    }

    // Sums and pairings read the grid shown; neither joins the close-all list.
    Esegui("click frmDecCadFigRazionale.cmdTabellina\n"
           "click frmDecCadFigRazionale.cmdProbabiliAbbinamenti\n");
    EXPECT_EQ(Quante<shell::frmTabelline>(), 1);
    // The sums are worked out from g, the highlighted grid of cadenza 9, because that is what the
    // window shows when cmdTabellina is clicked.
    const auto somme = rational::seguito::SommeDellaGriglia(g.Valori(), 270);
    for (ui::Form* w : ui::app().Forms())
        if (auto* tab = dynamic_cast<shell::frmTabelline*>(w)) {
            // The columns take indexes 0 to 9, and index 10, one past them, holds the mean.
            EXPECT_EQ(tab->lblSommaVert[10].Caption(), std::to_string(somme.Media));
            EXPECT_EQ(tab->lblScarto[0].Caption(), std::to_string(somme.Scarti[0]));
            EXPECT_EQ(tab->lblTabella[9].Caption(), "S"); // the empty tenth column of a cadenza
            EXPECT_EQ(tab->lblDescrizione.Caption(), "Ruota : Genova al " + data);
        }
    auto& abbinamenti = ui::form<shell::frmProbabiliAbbinamenti>();
    EXPECT_EQ(abbinamenti.Label1.Caption(), "Probabili abbinamenti in cadenza su Genova");
    const auto probabili = rational::tabulatogruppi::RigheProbabili(g);
    // With no probable pairs there is no first line to compare, so the list is checked only when
    // the calculation finds some.
    if (!probabili.empty()) {
        ASSERT_EQ(abbinamenti.lstPronostico.ListCount(), static_cast<int>(probabili.size()));
        EXPECT_EQ(abbinamenti.lstPronostico.List(0), probabili[0]);
    }
    Esegui("click frmDecCadFigRazionale.cmdCancellaAbbinamenti\n");
    EXPECT_EQ(Quante<shell::frmProbabiliAbbinamenti>(), 0);

    // A parameter change clears everything.
    Esegui("type frmDecCadFigRazionale.txtNumeroVolte 5\n");
    // The list and the group title must both go: a title left behind would name a group whose
    // counts belong to the old parameters.
    EXPECT_EQ(f.ListView1.Count(), 0);
    EXPECT_EQ(f.lblDescrizioneDecina.Caption(), "");

    // The tendency runs the calculation first, on decine; each window cascades, close-all ends them.
    Esegui("set frmDecCadFigRazionale.optTipo(0) 1\n"
           "set frmDecCadFigRazionale.txtNumeroVolte 27\n"
           "click frmDecCadFigRazionale.cmdTendenzaBreve\n"
           "click frmDecCadFigRazionale.cmdTendenzaBreve\n");
    // Decine start at group 1 where cadenze start at 0, so the change of family also changes the
    // first group shown.
    EXPECT_EQ(f.lblDescrizioneDecina.Caption(), "Decina  1");
    ASSERT_EQ(f.Risultati().Aperte().size(), 2u);
    // This is a copy of the list, and its pointers are used while both windows are still open.
    // After the close commands below they must not be followed.
    const auto aperte = f.Risultati().Aperte();
    EXPECT_EQ(aperte[1]->Left() - aperte[0]->Left(), 280);
    auto* tendenza = dynamic_cast<shell::frmTendenza*>(aperte[0]);
    EXPECT_EQ(tendenza->lblDescrizione.Caption(), "Tendenza a breve su Genova dopo il " + data);
    rational::seguito::OpzioniTendenza o;
    o.Soglia = 50;
    o.SoloDecina = true;
    // The expected lines rest on counts with limit 0, although optColpi(2) is the last limit the
    // script picked.
    const auto righe = rational::seguito::TendenzaBreve(Conta(4, fine, 0, Famiglia::Decine), Tabella(), 4, fine, o,
                                                         [](std::int32_t d) { return common::DataEstrazione(d); });
    ASSERT_EQ(tendenza->lstPronostico.ListCount(), static_cast<int>(righe.size()));
    // TendenzaBreve's lines pass through OrdinaliConGrado before the comparison, because the
    // window shows its ordinals in that converted form.
    for (int i = 0; i < tendenza->lstPronostico.ListCount(); ++i)
        EXPECT_EQ(tendenza->lstPronostico.List(i), vb::OrdinaliConGrado(righe[static_cast<std::size_t>(i)]));
    Esegui("close frmTendenza\n"); // one closed by the user is passed over
    Esegui("click frmDecCadFigRazionale.Command1\n");
    // Counting the forms shows that no tendency window is left, and the list check that the caller
    // holds no entry for one that has gone.
    EXPECT_EQ(Quante<shell::frmTendenza>(), 0);
    EXPECT_TRUE(f.Risultati().Aperte().empty());

    // The report: the default name from the wheel and the date, one line per number.
    const auto file = (dir.path() / "rapporto.txt").string();
    // The answer is queued ahead of the click, because the save dialog needs it while the click is
    // still being handled.
    Esegui("answer save " + file + "\nclick frmDecCadFigRazionale.cmdPrintToFile\n");
    std::ifstream in(file);
    std::string prima;
    std::getline(in, prima);
    // getline takes away the newline alone, so the carriage return of the line ending is still
    // part of the string.
    EXPECT_EQ(prima, "GENOVA probabilità di uscita dei numeri in decina al " + data + "\r");
    // Wheel code, day, month and the last two digits of the year: GE with 05/03/2024 would give
    // GE050324.
    EXPECT_EQ(FileTabulatoRuota("GE", data), "GE" + data.substr(0, 2) + data.substr(3, 2) + data.substr(8, 2));
}

// Stepping back from draw 19 leaves the date alone, and so does stepping forward from draw 120,
// the last one. Between these ends a click moves by one draw, as from 120 to 119.
TEST_F(TabulatoRuotaFinestra, DateStepsAndRefusedDates) {
    Esegui("open frmDecCadFigRazionale\n"
           "set frmDecCadFigRazionale.txtDataFine " + common::DataEstrazione(19) + "\n"
           "click frmDecCadFigRazionale.cmdDataPrec\n");
    auto& f = ui::form<frmDecCadFigRazionale>();
    EXPECT_EQ(f.txtDataFine.Text(), common::DataEstrazione(19));
    // The highlight before any calculation: decina 0 has no members, cadenza 0 shows its zeros.
    Esegui("set frmDecCadFigRazionale.optEvidenzia(1) 1\n");
    // No calculation has chosen a group yet, so the number shown is 0. No decina has that number,
    // hence the blank cell, and one step on gives the first real one.
    EXPECT_EQ(f.lblDescrizioneDecina.Caption(), "Decina  0");
    EXPECT_EQ(f.lblTabella.Cell(0).Caption, "");
    Esegui("click frmDecCadFigRazionale.cmdSuccessiva\n");
    EXPECT_EQ(f.lblDescrizioneDecina.Caption(), "Decina  1");
    // The change of family goes back from group 1 to group 0, which does exist for cadenze. Its
    // headings can be written and its counts read 0, while the tenth seat stays blank.
    Esegui("set frmDecCadFigRazionale.optTipo(1) 1\nset frmDecCadFigRazionale.optEvidenzia(0) 1\n");
    EXPECT_EQ(f.lblDescrizioneDecina.Caption(), "Cadenza  0");
    EXPECT_EQ(f.lblEtic[0].Caption(), "10");
    EXPECT_EQ(f.lblTabella.Cell(0).Caption, "0");
    EXPECT_EQ(f.lblTabella.Cell(9).Caption, "");
    Esegui("set frmDecCadFigRazionale.txtDataFine " + common::DataEstrazione(120) + "\n"
           "click frmDecCadFigRazionale.cmdDataSucc\n"
           "click frmDecCadFigRazionale.cmdDataPrec\n");
    EXPECT_EQ(f.txtDataFine.Text(), common::DataEstrazione(119));
    // A refused date: its message, nothing stepped, nothing calculated.
    Esegui("set frmDecCadFigRazionale.txtDataFine 99/99/2024\n"
           "answer msgbox ok\nclick frmDecCadFigRazionale.cmdDataPrec\n"
           "answer msgbox ok\nclick frmDecCadFigRazionale.cmdCalcola\n");
    // The refused text stays in the box as typed. Two answers were queued because both clicks, the
    // step and the calculation, raise the message.
    EXPECT_EQ(f.txtDataFine.Text(), "99/99/2024");
    EXPECT_EQ(f.ListView1.Count(), 0);
}

// Follows Lumira sestine from the tabulato to the same-seat panel, the evolutions and the
// histories. The steps depend on one another: sestina 11 must be on show for the panel, and one
// step on makes it 12 for what comes after.
TEST_F(TabulatoRuotaFinestra, SestineAndTheSameSeatPanel) {
    const std::int32_t fine = 115;
    Esegui("open frmDecCadFigSestine\n"
           "click frmDecCadFigSestine.chkRuota(1)\n"
           "set frmDecCadFigSestine.optTipo(3) 1\n"
           "set frmDecCadFigSestine.txtDataFine " + common::DataEstrazione(fine) + "\n"
           "click frmDecCadFigSestine.cmdSfaldamentiInSede\n"); // before a calculation: nothing
    auto& f = ui::form<frmDecCadFigSestine>();
    // Without results there is no group whose numbers the panel could offer, so the click leaves
    // it hidden.
    EXPECT_FALSE(f.fraSfaldamenti->Visible());
    Esegui("click frmDecCadFigSestine.cmdCalcola\n");
    // Numbers 15 apart share a Lumira sestina, which makes fifteen groups, here with 28 list lines
    // apiece.
    EXPECT_EQ(f.ListView1.Count(), 15 * 28);
    EXPECT_EQ(f.lblDescrizioneDecina.Caption(), "Sestina Lumira  1");
    // A sestina fills seats 0 to 5, so cell 6 is the first blank one.
    EXPECT_EQ(f.lblTabella.Cell(6).Caption, "");
    // From sestina 1 eleven steps lead to 12, and the step back settles on 11, whose members are
    // 11, 26, 41, 56, 71 and 86.
    for (int i = 0; i < 11; ++i) Esegui("click frmDecCadFigSestine.cmdSuccessiva\n");
    EXPECT_EQ(f.lblDescrizioneDecina.Caption(), "Sestina Lumira  12");
    Esegui("click frmDecCadFigSestine.cmdPrecedente\n");
    EXPECT_EQ(f.lblDescrizioneDecina.Caption(), "Sestina Lumira  11");

    const auto conteggi = Conta(1, fine, 0, Famiglia::SestineLumira);
    rational::tabulatogruppi::TabulatoGruppi t;
    t.Fine = fine;
    t.Conteggi = conteggi;
    const auto griglia = rational::tabulatogruppi::Griglia(&t, Famiglia::SestineLumira, 11, false);
    // The spy numbers offered are the members of the sestina shown, not the headings' text.
    for (int i = 0; i < 20; ++i) f.lblEtic[i].SetCaption("77");
    Esegui("click frmDecCadFigSestine.cmdSfaldamentiInSede\n");
    EXPECT_TRUE(f.fraSfaldamenti->Visible());
    EXPECT_EQ(f.lblDescrizioneRuote->Caption(), "Verifica segnalazioni sulle ruote di BA NA PA");
    EXPECT_EQ(f.cboNumero->Text(), "11");
    // Seat 0 stands for 11, the first member and the spy number that the panel has selected on
    // opening.
    const auto segnalati = NumeriSegnalati(griglia, 0);
    // The first entry is read from here on, so an empty list has to end the test at this point.
    ASSERT_FALSE(segnalati.empty());
    EXPECT_EQ((*f.lblNumeroSegnalato)[0].Caption(), std::to_string(segnalati[0]));
    // The search checks the number the panel put forward, whatever its label shows now.
    (*f.lblNumeroSegnalato)[0].SetCaption("77");

    // Elabora without a ticked number: the message, nothing listed.
    Esegui("answer msgbox ok\nclick frmDecCadFigSestine.cmdTrovaSfaldamenti\n");
    EXPECT_EQ(Messaggi().back(), "Selezionare almeno un numero da controllare!");
    Esegui("set frmDecCadFigSestine.chkSegnalato(0) 1\nclick frmDecCadFigSestine.cmdTrovaSfaldamenti\n");
    // Ruote holds BA, NA and PA by wheel number, in the order the panel names them. One number is
    // ticked, so the first place of Controllati is filled and the others keep their default.
    rational::tabulatogruppi::ParametriSede p;
    p.RuotaSpia = 1;
    p.Ruote = {1, 6, 7};
    p.Tipo = Famiglia::SestineLumira;
    p.Fine = fine;
    p.Spia = 11;
    p.Controllati[0] = segnalati[0];
    const auto r = rational::tabulatogruppi::SfaldamentiInSede(Tabella(), p);
    EXPECT_EQ(f.lvSfaldamenti->Count(), static_cast<int>(r.Righe.size()));
    // The labels come six to a wheel, so the first total of each is at 0, 6 and 12. Totali is
    // indexed by the wheel's number and not by its place in the panel: k = 1 reads Totali[6], for
    // NA.
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ((*f.lblTotale)[6 * k].Caption(), std::to_string(r.Totali[static_cast<std::size_t>(p.Ruote[static_cast<std::size_t>(k)])][0]));
    // Label 1 is the second checked number's place on the first wheel. Nothing is ticked for it,
    // so it stays blank instead of showing 0.
    EXPECT_EQ((*f.lblTotale)[1].Caption(), "");
    // Two clicks on "Data spia" sort by the spia's draw one way, then the other.
    ASSERT_GE(r.Righe.size(), 2u);
    // The click is on the date column, but the order is read from SubItem(4), the draw number.
    // Dates written day first do not compare in time order as text, whereas draw numbers do.
    auto chiave = [&](int riga) { return std::stoi(f.lvSfaldamenti->Item(riga).SubItem(4)); };
    Esegui("column frmDecCadFigSestine.lvSfaldamenti 1\n");
    const int ultima = f.lvSfaldamenti->Count();
    // The ends of the list are held against the extremes of the calculation, which a check of
    // first against last would not do. Rows sharing a draw cause no trouble, since just the draw
    // number is compared.
    const auto [meno, piu] = std::minmax_element(r.Righe.begin(), r.Righe.end(),
                                                 [](const auto& a, const auto& b) { return a.Uscita < b.Uscita; });
    EXPECT_EQ(chiave(1), static_cast<int>(piu->Uscita));
    EXPECT_GE(chiave(1), chiave(ultima));
    Esegui("column frmDecCadFigSestine.lvSfaldamenti 1\n");
    EXPECT_LE(chiave(1), chiave(ultima));
    EXPECT_EQ(chiave(1), static_cast<int>(meno->Uscita));
    // Each evolution opens one more ownerless window for the sestina shown; close-all ends them.
    Esegui("click frmDecCadFigSestine.cmdSuccessiva\n"
           "click frmDecCadFigSestine.cmdEvoluzione\nclick frmDecCadFigSestine.cmdEvoluzione\n");
    ASSERT_EQ(f.Evoluzioni().Aperte().size(), 2u);
    // Entry 1 is the window opened second. The cast to a reference throws if the form is of
    // another type, so the test cannot go on with a wrong one.
    const auto& e = dynamic_cast<rational::tabulatogruppi::frmEvoluzione&>(*f.Evoluzioni().Aperte()[1]);
    // One step on from sestina 11 gives 12; the wheel, the end draw and the family are those of
    // the last calculation.
    EXPECT_EQ(e.Dati().Gruppo, 12);
    EXPECT_EQ(e.Dati().Ruota, 1);
    EXPECT_EQ(e.Dati().Fine, fine);
    EXPECT_EQ(e.Dati().Tipo, Famiglia::SestineLumira);
    Esegui("click frmDecCadFigSestine.cmdCancellaEvoluzioni\n");
    EXPECT_TRUE(f.Evoluzioni().Aperte().empty());
    // A Lumira sestina opens six histories; a heading's drill-down spells Lumira as the others do.
    Esegui("click frmDecCadFigSestine.cmdProbabilitaGenerali\nclick frmDecCadFigSestine.lblEtic(11)\n");
    // Six members and one heading give seven windows. Heading 11 is seat 1 of the second heading
    // row, 11 - 10, and its member in sestina 12 is 12 + 15 = 27.
    ASSERT_EQ(f.Risultati().Aperte().size(), 7u);
    EXPECT_EQ(f.Risultati().Aperte()[0]->Caption(), "Sfaldamento sestina Lumira  12 - n.  12");
    EXPECT_EQ(f.Risultati().Aperte()[6]->Caption(), "Sfaldamento sestina Lumira  12 - n.  27");
    Esegui("click frmDecCadFigSestine.Command1\n");
    EXPECT_TRUE(f.Risultati().Aperte().empty());
    // Any parameter change hides the panel with the results.
    Esegui("set frmDecCadFigSestine.optColpi(1) 1\n");
    // The numbers offered in the panel came from counts that the change has just discarded, so it
    // must not stay open.
    EXPECT_FALSE(f.fraSfaldamenti->Visible());
    EXPECT_EQ(f.ListView1.Count(), 0);
}

TEST_F(TabulatoRuotaFinestra, PrintsTheTickedGroups) {
    Esegui("open frmDecCadFigRazionale\n"
           "click frmDecCadFigRazionale.chkRuota(1)\n"
           "set frmDecCadFigRazionale.optTipo(1) 1\n"
           "set frmDecCadFigRazionale.txtDataFine " + common::DataEstrazione(100) + "\n"
           "answer printer 1\nclick frmDecCadFigRazionale.cmdStampa\n"); // no results: nothing
    // Nothing may reach the printer here; otherwise the page checks below would also see what this
    // first click left behind.
    EXPECT_EQ(Esegui("dump printed\n"), "");
    // The boxes start ticked, so the loop unticks the eight groups not wanted and leaves 0 and 7.
    for (int g = 0; g <= 9; ++g)
        if (g != 0 && g != 7) Esegui("set frmDecCadFigRazionale.chkDecina(" + std::to_string(g) + ") 0\n");
    Esegui("set frmDecCadFigRazionale.optColpi(3) 1\n"
           "click frmDecCadFigRazionale.cmdCalcola\n"
           "answer printer 1\nclick frmDecCadFigRazionale.cmdStampa\n");
    const std::string stampa = Esegui("dump printed\n");
    // Two pages, cadenza 0 then cadenza 7, with the colpi limit in their titles.
    EXPECT_NE(stampa.find("BARI   Probabilità d'uscita dei numeri in cadenza  0 (entro il 3' colpo)"), std::string::npos);
    EXPECT_NE(stampa.find("BARI   Probabilità d'uscita dei numeri in cadenza  7 (entro il 3' colpo)"), std::string::npos);
    // A second page and no third show that the unticked groups are left out, not printed as blank
    // pages.
    EXPECT_NE(stampa.find("page 2"), std::string::npos);
    EXPECT_EQ(stampa.find("page 3"), std::string::npos);
}

// Histories open from the button, for the whole group shown, or from a heading, for one number.
// Both kinds join the same list, so the test empties it before counting the windows that the
// headings open. The search uses a separate window.
TEST_F(TabulatoRuotaFinestra, SfaldamentiOfEachNumberTheHeadingsAndTheSearch) {
    const std::int32_t fine = 112;
    Esegui("open frmDecCadFigRazionale\n"
           "click frmDecCadFigRazionale.chkRuota(2)\n"
           "set frmDecCadFigRazionale.optTipo(1) 1\n"
           "set frmDecCadFigRazionale.txtDataFine " + common::DataEstrazione(fine) + "\n"
           "click frmDecCadFigRazionale.lblEtic(3)\n"); // no group on display yet: nothing
    auto& f = ui::form<frmDecCadFigRazionale>();
    EXPECT_TRUE(f.Risultati().Aperte().empty());
    // The button calculates first, then opens one window per member of cadenza 0, in cascade.
    Esegui("click frmDecCadFigRazionale.cmdProbabilitaGenerali\n");
    ASSERT_EQ(f.Risultati().Aperte().size(), 9u);
    const auto aperte = f.Risultati().Aperte();
    EXPECT_EQ(aperte[0]->Caption(), "Sfaldamento cadenza  0 - n.  10");
    EXPECT_EQ(aperte[8]->Caption(), "Sfaldamento cadenza  0 - n.  90");
    EXPECT_EQ(aperte[1]->Top() - aperte[0]->Top(), 280);
    auto& primo = dynamic_cast<rational::tabulatogruppi::frmProbabiliDecCadFigure&>(*aperte[0]);
    EXPECT_EQ(primo.lblTitolo.Caption(), "Analisi n.10 in cadenza su Cagliari");
    // The expected history takes wheel 2 alone, number 10 and the same 27 as the counts, up to the
    // end draw typed in the window.
    const auto righe = rational::tabulatogruppi::SfaldamentoDelNumero(Tabella(), {2}, Famiglia::Cadenze, 10, fine, 27);
    EXPECT_EQ(primo.ListView2.Count(), static_cast<int>(righe.size()));
    // Each closed sfaldamento shows its colpo with the degree sign.
    for (int r = 1; r <= primo.ListView2.Count(); ++r) {
        // The list counts its rows from 1 and the vector from 0, hence r - 1.
        const auto& riga = righe[static_cast<std::size_t>(r - 1)];
        // A Sfaldamento of 0 marks an appearance not yet closed, which has no colpo to show.
        // Otherwise the colpo is the distance in draws: Uscita 100 and Sfaldamento 103 give "3°
        // colpo".
        if (riga.Sfaldamento != 0)
            EXPECT_EQ(primo.ListView2.CellText(r, 4), std::to_string(riga.Sfaldamento - riga.Uscita) + "° colpo") << r;
    }
    Esegui("click frmDecCadFigRazionale.cmdCancellaElenco\n");
    EXPECT_EQ(Quante<rational::tabulatogruppi::frmProbabiliDecCadFigure>(), 0);
    // Opened bare, before its caller names it, the window reads its word whole.
    EXPECT_NE(Esegui("open frmProbabiliDecCadFigure\ndump forms\n").find("frmProbabiliDecCadFigure shown \"  Probabilità\""),
              std::string::npos);

    // Either heading of a number opens its history alone; the empty tenth heading of a cadenza nothing.
    Esegui("click frmDecCadFigRazionale.lblEtic(3)\nclick frmDecCadFigRazionale.lblEtic(13)\n"
           "click frmDecCadFigRazionale.lblEtic(9)\n");
    // Three clicks open two windows. Headings 3 and 13 are both seat 3, whose member in cadenza 0
    // is 40, and heading 9 is the seat without a member.
    ASSERT_EQ(f.Risultati().Aperte().size(), 2u);
    EXPECT_EQ(f.Risultati().Aperte()[1]->Caption(), "Sfaldamento cadenza  0 - n.  40");

    // The search: its parameters checked, then the shared list of the group shown.
    Esegui("set frmDecCadFigRazionale.txtColpi 0\nanswer msgbox ok\nclick frmDecCadFigRazionale.cmdRicercaSfaldamenti\n");
    // A 0 for the colpi is refused with this message, so the script has to type a valid number
    // before it can go on to the search.
    EXPECT_EQ(Messaggi().back(), "Devi inserire il n. di colpi ed il numero delle sortite!");
    // cmdSuccessiva moves on from cadenza 0, so a search that reported on the first group instead
    // of the one shown would be found out.
    Esegui("set frmDecCadFigRazionale.txtColpi 3\nclick frmDecCadFigRazionale.cmdCalcola\n"
           "click frmDecCadFigRazionale.cmdSuccessiva\nclick frmDecCadFigRazionale.cmdRicercaSfaldamenti\n");
    auto& s = ui::form<rational::tabulatogruppi::frmNumeriSfaldati>();
    EXPECT_EQ(s.Label1.Caption(), "Numeri sfaldati in Cadenza  1 su Cagliari");
    EXPECT_EQ(s.Label2.Caption(), "nelle ultime  2 sortite entro  3 colpi");
    // The last two arguments are 3 colpi and 2 sortite, the reverse of the heading, which names
    // the sortite first.
    const auto attesi = SfaldatiDellaRuota(Tabella(), 2, Famiglia::Cadenze, 1, fine, 3, 2);
    std::vector<std::string> elenco;
    for (const int n : attesi) elenco.push_back(std::to_string(n));
    // When no number qualifies the window still lists one line, the notice, so the expected list
    // needs it too.
    if (elenco.empty()) elenco.emplace_back("Nessun numero presente");
    ASSERT_EQ(s.lstPronostico.ListCount(), static_cast<int>(elenco.size()));
    for (int i = 0; i < s.lstPronostico.ListCount(); ++i) EXPECT_EQ(s.lstPronostico.List(i), elenco[static_cast<std::size_t>(i)]);
}

// The table of sums, the drill-downs and the result windows take the headings, cells and titles
// the windows wrote, not what their labels show after.
TEST_F(TabulatoRuotaFinestra, HandOversAndResultPrintoutsTakeWhatTheWindowsWrote) {
    const std::int32_t fine = 110;
    const std::string data = common::DataEstrazione(fine);
    Esegui("open frmDecCadFigRazionale\nclick frmDecCadFigRazionale.chkRuota(4)\nset frmDecCadFigRazionale.optTipo(1) 1\n"
           "set frmDecCadFigRazionale.txtDataFine " + data + "\nclick frmDecCadFigRazionale.cmdCalcola\n");
    auto& f = ui::form<frmDecCadFigRazionale>();
    rational::tabulatogruppi::TabulatoGruppi t;
    t.Fine = fine;
    t.Conteggi = Conta(4, fine, 0, Famiglia::Cadenze);
    const auto g = rational::tabulatogruppi::Griglia(&t, Famiglia::Cadenze, 0, false);
    // Headings, cells and title are overwritten with false text. 77 is no member of cadenza 0 and
    // the title names cadenza 7, so a value read back from a label would show up in the checks
    // below.
    for (int i = 0; i < 20; ++i) f.lblEtic[i].SetCaption("77");
    for (int i = 0; i < 100; ++i) f.lblTabella.SetCaption(i, "77");
    f.lblDescrizioneDecina.SetCaption("Cadenza  7");

    Esegui("click frmDecCadFigRazionale.cmdTabellina\n");
    shell::frmTabelline* tab = nullptr;
    for (ui::Form* w : ui::app().Forms())
        if (auto* x = dynamic_cast<shell::frmTabelline*>(w)) tab = x;
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->lblEtic[0].Caption(), "10");
    // Index 18 is seat 8 of the second heading row, where 90, the ninth and last member of cadenza
    // 0, belongs.
    EXPECT_EQ(tab->lblEtic[18].Caption(), "90");
    const auto valori = g.Valori();
    for (int i = 0; i < 100; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // A cell whose percentage is 0 is handed over as "S", whatever its text in the grid; the
        // others keep the text that Griglia gave them.
        EXPECT_EQ(tab->lblTabella[i].Caption(), valori.Percentuali[k] == 0 ? "S" : g.Celle[k]) << i;
    }
    // Seat 3 must still give 40, although its label now reads 77.
    Esegui("click frmDecCadFigRazionale.lblEtic(3)\n");
    ASSERT_EQ(f.Risultati().Aperte().size(), 1u);
    EXPECT_EQ(f.Risultati().Aperte()[0]->Caption(), "Sfaldamento cadenza  0 - n.  40");
    Esegui("click frmDecCadFigRazionale.cmdRicercaSfaldamenti\n");
    auto& s = ui::form<rational::tabulatogruppi::frmNumeriSfaldati>();
    // The title label reads "Cadenza  7" at this point, so the 0 shows that the search uses the
    // group the window is on.
    EXPECT_EQ(s.Label1.Caption(), "Numeri sfaldati in Cadenza  0 su Genova");

    // The result windows print the titles they were given.
    auto& storia = dynamic_cast<rational::tabulatogruppi::frmProbabiliDecCadFigure&>(*f.Risultati().Aperte()[0]);
    // The true title and the first list line are saved before being overwritten, so that the
    // printout can be searched for them.
    const std::string titolo = storia.lblTitolo.Caption();
    storia.lblTitolo.SetCaption("altro");
    const std::string primo = s.lstPronostico.List(0);
    s.Label1.SetCaption("altro");
    s.Label2.SetCaption("altro");
    s.lstPronostico.AddItem("altro");
    Esegui("answer printer 1\nclick frmProbabiliDecCadFigure.cmdStampa\nanswer printer 1\nclick frmNumeriSfaldati.cmdStampa\n");
    const std::string stampa = Esegui("dump printed\n");
    // The quotation marks tie the match to a whole printed item, so a 1 is not found inside 10 or
    // in a page number.
    EXPECT_NE(stampa.find("\"" + primo + "\""), std::string::npos);
    if (storia.ListView2.Count() > 0) { // an empty history prints nothing
        EXPECT_NE(stampa.find(titolo), std::string::npos);
    }
    EXPECT_NE(stampa.find("Numeri sfaldati in Cadenza  0 su Genova"), std::string::npos);
    EXPECT_NE(stampa.find("nelle ultime  "), std::string::npos);
    // One search covers the overwritten titles and the added list line, since the same word was
    // put in each place.
    EXPECT_EQ(stampa.find("altro"), std::string::npos);
    const auto file = (dir.path() / "sfaldati.txt").string();
    Esegui("answer save " + file + "\nclick frmNumeriSfaldati.cmdPrintToFile\n");
    // Binary mode keeps the \r\n pairs as they stand in the file, whatever the platform.
    std::ifstream in(file, std::ios::binary);
    std::stringstream testo;
    testo << in.rdbuf();
    // In the file the first list line follows the title directly, while the printout also carries
    // the line about the sortite.
    EXPECT_NE(testo.str().find("Numeri sfaldati in Cadenza  0 su Genova\r\n" + primo + "\r\n"), std::string::npos) << testo.str();
    EXPECT_EQ(testo.str().find("altro"), std::string::npos);
}

} // namespace
