// The draw browser driven as the user drives it, on small archives.
#include "ArchiviProva.h"
#include "ColoriProva.h"

#include "archive/browser/RicercheConsulta.h"
#include "archive/Windows.h"
#include "archive/browser/frmConsultaEstrazioni.h"
#include "archive/browser/frmRicercaNumeriLaterali.h"
#include "archive/browser/frmSommeDistanze.h"
#include "archive/browser/frmSommeDistanzeMeltrani.h"
#include "common/ArchivioLotto.h"
#include "common/clsIni.h"
#include "script/Runner.h"
#include "shell/frmAnalisi.h"
#include "ui/Constants.h"
#include "ui/Printer.h"
#include "vb/vb.h"
#include "support/ColonneLista.h"

#include <sstream>

using archive::frmConsultaEstrazioni;

namespace {

using prova::Rosso, prova::Blu, prova::Azzurro;

// Every wheel of draw k the same five numbers; Nazionale included.
std::vector<common::RecordEstrazione> Cinque() {
    return {prova::EstrazioneUguale("02/01/1990", {1, 2, 3, 4, 5}, 1),
            prova::EstrazioneUguale("04/01/1990", {6, 7, 8, 9, 10}, 2),
            prova::EstrazioneUguale("06/01/1990", {1, 11, 12, 13, 14}, 3),
            prova::EstrazioneUguale("09/01/1990", {20, 21, 22, 23, 24}, 4),
            prova::EstrazioneUguale("11/01/1990", {2, 15, 16, 17, 1}, 5)};
}

// Twelve draws; wheel w of draw k holds 10w + k - 9 and four numbers after it, no Nazionale.
std::vector<common::RecordEstrazione> Dodici() {
    std::vector<common::RecordEstrazione> out;
    std::int32_t giorno = vb::DateSerial(1990, 1, 2);
    for (int k = 1; k <= 12; ++k, giorno += 2) {
        std::vector<prova::Ruota> ruote;
        for (int w = 1; w <= 10; ++w) {
            const int n = (10 * w + k - 10) % 86 + 1;
            ruote.push_back({n, n + 1, n + 2, n + 3, n + 4});
        }
        out.push_back(prova::Estrazione(vb::FormatData(giorno), ruote, k));
    }
    return out;
}

class Browser : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        archive::RegisterArchiveWindows();
        ui::RegisterForm<shell::frmAnalisi>(ui::Instancing::Single);
    }
    frmConsultaEstrazioni& Apri(const std::vector<common::RecordEstrazione>& archivio) {
        Lotto(archivio);
        auto& f = static_cast<frmConsultaEstrazioni&>(ui::app().OpenForm("frmConsultaEstrazioni"));
        f.Show(ui::vbModeless);
        return f;
    }
    static std::string Casella(const frmConsultaEstrazioni& f, int i) { return f.txtEstratto[i].Text(); }
    static bool Marcata(const frmConsultaEstrazioni& f, int i) { return f.txtEstratto[i].BackColor() != Azzurro; }
    ui::ListBox& Rapporto() { return ui::form<shell::frmAnalisi>().lstAnalisi; }
};

TEST_F(Browser, OpensOnTheNewestDrawAndStepsWithinTheArchive) {
    const auto archivio = Dodici();
    auto& f = Apri(archivio);
    EXPECT_EQ(f.Caption(), "Quintara - Consulta estrazioni");
    EXPECT_EQ(f.EstrazioneCorrente, 12);
    EXPECT_EQ(f.lblTotaleEstrazioni.Caption(), " 12");
    EXPECT_EQ(f.Slider1.Max(), 12);
    EXPECT_EQ(f.Slider1.Value(), 12);
    EXPECT_EQ(Casella(f, 1), std::to_string(int(archivio[11].Ruote[0][0])));
    EXPECT_EQ(Casella(f, 50), std::to_string(int(archivio[11].Ruote[9][4])));
    EXPECT_EQ(Casella(f, 51), "0"); // no Nazionale yet
    EXPECT_EQ(f.txtEstratto[1].ToolTipText(), Casella(f, 1));
    EXPECT_EQ(f.txtEstratto[1].BackColor(), Azzurro);
    EXPECT_EQ(f.lblNumeroAnnoEstraz.Caption(), " 12");
    EXPECT_EQ(f.lblAnnoEstrazione.Caption(), "1990 / ");
    EXPECT_EQ(f.lblGiornoEstraz.Caption(), vb::NomeGiorno(vb::Weekday(prova::Data(archivio[11]))));
    EXPECT_EQ(f.DTPicker1.Value(), prova::Data(archivio[11]));
    EXPECT_EQ(f.SaltoEstrazioni, 10);
    EXPECT_EQ(f.Width(), 15585);
    EXPECT_FALSE(f.fraComandiSmall.Visible());
    f.cmdResize.Click();
    EXPECT_EQ(f.Width(), 4170);
    EXPECT_TRUE(f.fraComandiSmall.Visible());
    f.cmdResize.Click();
    EXPECT_EQ(f.Width(), 15585);
    EXPECT_FALSE(f.fraComandiSmall.Visible());

    struct Passo {
        ui::CommandButton frmConsultaEstrazioni::*pulsante;
        std::int32_t attesa;
    };
    const Passo passi[] = {{&frmConsultaEstrazioni::cmdSuccessiva, 12}, {&frmConsultaEstrazioni::cmdPrecedente, 11},
                           {&frmConsultaEstrazioni::cmdFastPrec, 1},     {&frmConsultaEstrazioni::cmdPrec, 1},
                           {&frmConsultaEstrazioni::cmdsucc, 2},         {&frmConsultaEstrazioni::cmdFastSucc, 12},
                           {&frmConsultaEstrazioni::cmdPrecPlus, 2},     {&frmConsultaEstrazioni::cmdSuccPlus, 12}};
    for (const Passo& p : passi) {
        (f.*p.pulsante).Click();
        EXPECT_EQ(f.EstrazioneCorrente, p.attesa) << (f.*p.pulsante).Name();
        EXPECT_EQ(f.Slider1.Value(), p.attesa);
        EXPECT_EQ(Casella(f, 1), std::to_string(int(archivio[static_cast<std::size_t>(p.attesa - 1)].Ruote[0][0])));
    }
    EXPECT_TRUE(f.Slider1.UserSet("5"));
    EXPECT_EQ(f.lblTotaleEstrazioni.Caption(), " 5");

    // A date between two draws gives the later; a date before the archive is refused.
    f.DTPicker1.SetValue(prova::Data(archivio[1]) - 1);
    f.cmdConferma.Click();
    EXPECT_EQ(f.EstrazioneCorrente, 2);
    EXPECT_TRUE(Messaggi().empty());
    f.DTPicker1.SetValue(vb::DateSerial(1980, 1, 1));
    f.cmdConferma.Click();
    EXPECT_EQ(f.EstrazioneCorrente, 2);
    EXPECT_EQ(Messaggi().size(), 1u);

    // A draw stored while the browser is open: the forward step and the slider follow it.
    auto nuova = archivio.back();
    nuova.NumeroAnno = 13;
    common::ScriviEstrazioni(13, std::span<const common::RecordEstrazione>(&nuova, 1));
    f.cmdSuccPlus.Click();
    f.cmdSuccessiva.Click();
    EXPECT_EQ(f.EstrazioneCorrente, 13);
    EXPECT_EQ(f.Slider1.Max(), 13);
    EXPECT_EQ(f.Slider1.Value(), 13);
    EXPECT_EQ(Messaggi().size(), 1u);
}

TEST_F(Browser, SingleWheelViewShowsTenDrawsEndingAtTheBrowsedOne) {
    const auto archivio = Dodici();
    auto& f = Apri(archivio);
    f.Slider1.SetValue(5);
    f.cmdRuota[2].Click();
    EXPECT_EQ(f.Label1.Caption(), "Cagliari");
    EXPECT_EQ(f.lblNazionale.Caption(), "");
    EXPECT_TRUE(f.lblData[0].Visible());
    // Below draw 10 the rows are draws 1 to 10; the browsed index stays.
    EXPECT_EQ(f.lblData[0].Caption(), "02/01/1990");
    EXPECT_EQ(f.lblData[9].Caption(), vb::FormatData(prova::Data(archivio[9])));
    EXPECT_EQ(Casella(f, 1), std::to_string(int(archivio[0].Ruote[1][0])));
    EXPECT_EQ(Casella(f, 46), std::to_string(int(archivio[9].Ruote[1][0])));
    EXPECT_EQ(Casella(f, 51), "");
    EXPECT_EQ(f.lblTotaleEstrazioni.Caption(), " 5");
    EXPECT_EQ(f.Slider1.Value(), 5);
    EXPECT_EQ(f.lblNumeroAnnoEstraz.Caption(), " 10");
    EXPECT_FALSE(f.cmdUsciti.Enabled());
    f.cmdSuccPlus.Click();
    EXPECT_EQ(f.lblData[9].Caption(), vb::FormatData(prova::Data(archivio[11])));
    f.cmdRuota[0].Click();
    EXPECT_EQ(f.lblNazionale.Caption(), "Nazionale");
    EXPECT_FALSE(f.lblData[0].Visible());
    EXPECT_TRUE(f.cmdUsciti.Enabled());
    // Ordered: the missing Nazionale numbers stay 0, the wheel sorted ascending.
    f.chkOrdin.SetValue(ui::vbChecked);
    EXPECT_EQ(Casella(f, 51), "0");
}

TEST_F(Browser, AnalysesOnTheFirstDrawAndRefusedValuesKeepThePreviousAnalysis) {
    auto& f = Apri(Cinque());
    f.Slider1.SetValue(1);
    f.cmdUscitiScorsa.Click();
    EXPECT_TRUE(Messaggi().empty()); // no previous draw, no error
    for (int i = 1; i <= 55; ++i) EXPECT_FALSE(Marcata(f, i)) << i;
    f.cmdNonUscitiScorsa.Click();
    EXPECT_TRUE(Messaggi().empty());
    for (int i = 1; i <= 55; ++i) EXPECT_EQ(f.txtEstratto[i].BackColor(), Rosso) << i;
    EXPECT_EQ(ui::form<shell::frmAnalisi>().Caption(), "Estrazione del 02/01/1990");
    EXPECT_TRUE(ui::form<shell::frmAnalisi>().Visible());
    EXPECT_EQ(Rapporto().List(0), "Non usciti la scorsa estrazione : 5 numeri");
    // On draw 2 the previous draw counts: 6 to 10 were not in draw 1.
    f.cmdSuccessiva.Click();
    EXPECT_EQ(Rapporto().List(2), "6,7,8,9,10,");

    f.cmdComplementari.Click();
    f.txtSomma.SetText("500");
    f.cmdSomma.Click();
    ASSERT_EQ(Messaggi(), (std::vector<std::string>{"inserisci un valore tra 2 e 180 !"}));
    EXPECT_EQ(f.TipoAnalisi, archive::AnalisiComplementari);
    EXPECT_EQ(f.lblDescrFamiglia.Caption(), "Ambi complementari");
    f.chkF90.SetValue(ui::vbChecked); // presses cmdSomma: refused again
    EXPECT_EQ(f.TipoAnalisi, archive::AnalisiComplementari);
    f.txtSomma.SetText("17");
    f.cmdSomma.Click();
    EXPECT_EQ(f.TipoAnalisi, archive::AnalisiSomma);
    EXPECT_EQ(f.lblDescrFamiglia.Caption(), "Somma 17");
    f.txtDistanza.SetText("0");
    f.cmdDistanza.Click();
    EXPECT_EQ(Messaggi().back(), "inserisci un valore tra 1 e 89 !");
    EXPECT_EQ(f.TipoAnalisi, archive::AnalisiSomma);

    // A class asks for its digit first; the digit runs it, and it follows the browsing.
    f.cmdDecine.Click();
    EXPECT_EQ(f.TipoAnalisi, archive::AnalisiDecina);
    EXPECT_FALSE(f.cmdNumero[9].Enabled());
    EXPECT_TRUE(f.cmdNumero[8].Enabled());
    EXPECT_FALSE(Marcata(f, 1));
    f.cmdNumero[0].Click();
    EXPECT_EQ(f.lblNFamiglia.Caption(), " 0");
    EXPECT_TRUE(Marcata(f, 1)); // 6 on draw 2
    f.cmdSuccessiva.Click();     // draw 3: 1 11 12 13 14
    EXPECT_TRUE(Marcata(f, 1));
    EXPECT_FALSE(Marcata(f, 2));
    f.cmdReset.Click();
    EXPECT_EQ(f.TipoAnalisi, 0);
    EXPECT_FALSE(Marcata(f, 1));
    EXPECT_FALSE(ui::app().FindLoaded("frmAnalisi"));
}

TEST_F(Browser, DelayAndFrequencyDisplaysMarkTheExtremes) {
    auto& f = Apri(Cinque());
    // Draw 5 holds 2 15 16 17 1: 2 last seen at draw 1, 1 at draw 3, the others never.
    f.optTipoVis[1].SetValue(true);
    EXPECT_EQ(f.lblVisualizzazione.Caption(), "Ritardi alla sortita");
    EXPECT_EQ(Casella(f, 1), "3");
    EXPECT_EQ(Casella(f, 2), "4");
    EXPECT_EQ(Casella(f, 5), "1");
    EXPECT_EQ(f.txtEstratto[2].BackColor(), Rosso);
    EXPECT_EQ(f.txtEstratto[55].BackColor(), Blu);
    EXPECT_FALSE(f.cmdDecine.Enabled());
    EXPECT_FALSE(f.mnuTrovaNumeri.Enabled());
    EXPECT_TRUE(f.Label7[1].Font().Bold);

    // Frequencies: 90 draws do not fit in five; the boxes keep the numbers.
    f.optTipoVis[2].SetValue(true);
    EXPECT_EQ(Casella(f, 1), "2");
    f.txtNumeroEstrazioni.SetText("5");
    EXPECT_EQ(Casella(f, 1), "2"); // 2 came out in draws 1 and 5
    EXPECT_EQ(Casella(f, 2), "1");
    EXPECT_EQ(Casella(f, 5), "3"); // 1 in draws 1, 3 and 5
    EXPECT_EQ(f.lblSorMedia.Caption(), "Sortita media: 0,3");
    EXPECT_EQ(f.txtEstratto[5].BackColor(), Rosso);
    EXPECT_EQ(f.txtEstratto[2].BackColor(), Blu);
    EXPECT_EQ(f.txtEstratto[1].BackColor(), Azzurro);
    // Draws 0..4 cannot be counted: refused, and nothing is redrawn.
    f.chkConsideraAttuale.SetValue(ui::vbChecked);
    EXPECT_EQ(Casella(f, 5), "3");
    f.txtNumeroEstrazioni.SetText("4"); // draws 1..4 without the browsed one
    EXPECT_EQ(Casella(f, 5), "2");
    EXPECT_TRUE(Messaggi().empty());

    f.optTipoVis[0].SetValue(true);
    EXPECT_TRUE(f.cmdDecine.Enabled());
    EXPECT_TRUE(f.cmdUsciti.Enabled());
}

TEST_F(Browser, FindsKeepRunningTotalsAndRowSumsFollowTheDraw) {
    auto& f = Apri(Cinque());
    f.mnuTrovaNumeri.Click();
    EXPECT_TRUE(f.fraTrovaNumeri.Visible());
    f.chkNumero[2].SetValue(ui::vbChecked);
    EXPECT_EQ(f.chkNumero[2].ForeColor(), Rosso);
    f.cmdOk.Click();
    EXPECT_FALSE(f.fraTrovaNumeri.Visible());
    EXPECT_EQ(f.txtEstratto[1].BackColor(), 0u);
    ASSERT_EQ(f.ListViewNumeri.Count(), 1);
    EXPECT_EQ(f.ListViewNumeri.Item(1).Text(), "  2");
    EXPECT_EQ(testsupport::Cella(f.ListViewNumeri, 1, "Sortite"), "  11"); // once on each wheel
    f.cmdPrecedente.Click();
    f.cmdSuccessiva.Click();
    EXPECT_EQ(testsupport::Cella(f.ListViewNumeri, 1, "Sortite"), "  22");

    // Sums: 2 + 15 and 16 + 1 on every wheel.
    f.mnuTrovaSomme.Click();
    EXPECT_FALSE(f.CercaNumeriAttivo);
    f.txtSommaTot[0].SetText("17");
    f.cmdOkSomme.Click();
    EXPECT_EQ(f.lblTotaleSomma[0].Caption(), "22");
    EXPECT_EQ(f.txtRiepilogoSomma[0].Text(), "17");
    EXPECT_EQ(f.txtEstratto[1].BackColor(), archive::ColoriRicerca[0].Sfondo);
    f.cmdAzzeraSomme.Click();
    EXPECT_EQ(f.lblTotaleSomma[0].Caption(), "0");
    // A display type ends the find.
    f.optTipoVis[1].SetValue(true);
    f.optTipoVis[0].SetValue(true);
    EXPECT_EQ(f.lblTotaleSomma[0].Caption(), "0");

    // Row sums: 2 15 16 17 1 gives 51; the steps refresh them.
    f.lblNazionale.Click();
    EXPECT_TRUE(f.fraSomma.Visible());
    EXPECT_EQ(f.lblSomma[0].Caption(), "51");
    f.cmdPrecedente.Click(); // 20 21 22 23 24: 110 less 90
    EXPECT_EQ(f.lblSomma[10].Caption(), "20");
}

TEST_F(Browser, PrintsTheGridAndReportsAFailedJob) {
    auto& f = Apri(Cinque());
    f.cmdPariDispari.Click();
    f.cmdStampa.Click();
    ASSERT_EQ(platform.Documents().size(), 1u);
    const std::string pagina = ui::Dump(platform.Documents()[0]);
    EXPECT_NE(pagina.find("Estrazione n.  5 del 11/01/1990"), std::string::npos);
    EXPECT_NE(pagina.find("Pari - Dispari"), std::string::npos);
    EXPECT_NE(pagina.find("Nazionale"), std::string::npos);

    struct Guasta : ui::HeadlessPlatform {
        void Print(const ui::PrintDocument&) override { throw ui::PrinterError(ui::ErrPrinter, "Errore della stampante"); }
    } guasta;
    ui::app().SetPlatform(&guasta);
    f.cmdStampa.Click();
    ui::app().SetPlatform(&platform);
    const auto box = guasta.EventsOf("MsgBox");
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0].args[2], "Errore");
    // The failed job is gone: the next one starts on a clean page.
    f.cmdStampa.Click();
    ASSERT_EQ(platform.Documents().size(), 2u);
    EXPECT_EQ(platform.Documents()[1].Pages.size(), 1u);
}

// What the window wrote is what it prints, hands over and reads back in its later steps:
// boxes and captions changed behind its back change none of them.
TEST_F(Browser, PrintoutHandOverAndLaterStepsFollowWhatTheWindowWrote) {
    auto& f = Apri(Cinque());
    f.cmdDecine.Click();
    f.cmdNumero[1].Click(); // 15 16 17 of draw 5 in the decina 1
    f.cmdStampa.Click();
    auto falsa = [&f] {
        for (int i = 1; i <= 55; ++i) {
            f.txtEstratto[i].SetText("88");
            f.txtEstratto[i].SetBackColor(ui::Giallo);
            f.txtEstratto[i].SetForeColor(ui::Rosso);
        }
        for (ui::Label* l : {&f.lblDescrFamiglia, &f.lblNFamiglia, &f.Label1, &f.lblNumeroAnnoEstraz, &f.lblTotaleEstrazioni})
            l->SetCaption("9");
    };
    falsa();
    f.cmdStampa.Click();
    ASSERT_EQ(platform.Documents().size(), 2u);
    EXPECT_EQ(ui::Dump(platform.Documents()[1]), ui::Dump(platform.Documents()[0]));
    EXPECT_NE(ui::Dump(platform.Documents()[0]).find("Decina  1"), std::string::npos);

    // The hand-over, the row sums and the running totals of a find read the kept values.
    falsa();
    f.cmdSommeDistanze.Click();
    EXPECT_EQ(ui::form<archive::frmSommeDistanze>().lblSomma[1].Caption(), "17"); // 2 + 15
    f.imgRuota[0].Click();
    EXPECT_EQ(f.lblSomma[0].Caption(), "51");
    f.cmdReset.Click();
    f.mnuTrovaSomme.Click();
    f.txtSommaTot[0].SetText("17");
    f.cmdOkSomme.Click();
    const int trovate = std::stoi(f.lblTotaleSomma[0].Caption());
    ASSERT_GT(trovate, 0);
    f.lblTotaleSomma[0].SetCaption("500");
    f.cmdPrecedente.Click(); // draw 4 has no sum 17; draw 5 counts again
    f.cmdSuccessiva.Click();
    EXPECT_EQ(f.lblTotaleSomma[0].Caption(), std::to_string(2 * trovate));
}

// The two boxes of the sums and distances say which equal values they mark.
TEST_F(Browser, TheSumsWindowsModeBoxesTellWhatTheyMark) {
    Lotto(Cinque());
    EXPECT_EQ(Esegui("open frmConsultaEstrazioni\nclick frmConsultaEstrazioni.cmdSommeDistanze\n"
                     "dump frmSommeDistanze.chkRighe tooltip\ndump frmSommeDistanze.chkColonne tooltip\n"),
              "Evidenzia valori uguali nelle righe\nEvidenzia valori uguali nelle colonne\n");
}

TEST_F(Browser, HandsOverToTheSumsAndDistancesWindows) {
    auto& f = Apri(Cinque());
    f.cmdSommeDistanze.Click();
    EXPECT_TRUE(common::ctx().SommeDistanzeAttivo);
    auto& s = ui::form<archive::frmSommeDistanze>();
    EXPECT_TRUE(s.Visible());
    EXPECT_EQ(s.lblRuota[1].Caption(), "Bari");
    EXPECT_EQ(s.lblDescrizioneRuota.Caption(), "11/01/1990");
    EXPECT_EQ(s.lblSomma[1].Caption(), "17");
    f.cmdPrecedente.Click(); // follows the browser: 20 + 21
    EXPECT_EQ(s.lblSomma[1].Caption(), "41");
    f.cmdRuota[1].Click();
    EXPECT_EQ(s.lblRuota[1].Caption(), "02/01/1990");
    EXPECT_EQ(s.lblRuota[11].Caption(), "");
    EXPECT_EQ(s.lblSomma[101].Caption(), "-");
    s.chkRighe.SetValue(ui::vbChecked); // refilled by the browser
    EXPECT_EQ(s.lblDescrizioneRuota.Caption(), common::ctx().NomiRuote[1]);
    s.Unload();
    EXPECT_FALSE(common::ctx().SommeDistanzeAttivo);
    f.cmdSuccessiva.Click();
    EXPECT_FALSE(ui::isLoaded<archive::frmSommeDistanze>());

    // The window is the browser's: it goes with it, and the flag with it.
    f.cmdSommeDistanze.Click();
    EXPECT_TRUE(common::ctx().SommeDistanzeAttivo);
    f.Unload();
    EXPECT_FALSE(ui::isLoaded<archive::frmSommeDistanze>());
    EXPECT_FALSE(common::ctx().SommeDistanzeAttivo);
}

TEST_F(Browser, IsotopeWindowOpensOnTheBrowsedDrawAndWheel) {
    auto archivio = Dodici();
    auto altre = Dodici();
    archivio.insert(archivio.end(), altre.begin(), altre.end());
    archivio.insert(archivio.end(), altre.begin(), altre.end());
    auto& f = Apri(archivio); // 36 draws
    f.cmdSommeDistanzeMeltrani[1].Click();
    auto& m = ui::form<archive::frmSommeDistanzeMeltrani>();
    EXPECT_EQ(common::ctx().EstrazioneTrovata, 36);
    EXPECT_TRUE(m.Visible());
    EXPECT_EQ(m.chkRuota[1].Value(), ui::vbChecked);
    EXPECT_EQ(m.lblDescrizione.Caption(), "Distanze uguali isotope");
}

TEST_F(Browser, EachBrowserHasItsOwnStateAndRemembersTheSummaryOption) {
    ui::form<shell::frmAnalisi>(); // the first window, as the main window is, is never counted
    auto& a = Apri(Dodici());
    auto& b = static_cast<frmConsultaEstrazioni&>(ui::app().OpenForm("frmConsultaEstrazioni"));
    EXPECT_NE(&a, &b);
    EXPECT_EQ(b.Left(), a.Left() + 500);
    EXPECT_EQ(b.Top(), a.Top() + 500);
    b.cmdPrecedente.Click();
    EXPECT_EQ(a.EstrazioneCorrente, 12);
    EXPECT_EQ(b.EstrazioneCorrente, 11);
    auto& condivisa = frmConsultaEstrazioni::Condivisa();
    EXPECT_TRUE(condivisa.ECondivisa());
    EXPECT_NE(&condivisa, &a);
    EXPECT_EQ(&frmConsultaEstrazioni::Condivisa(), &condivisa);

    EXPECT_TRUE(a.mnuVisualizzaRiepilogo.Checked());
    a.mnuVisualizzaRiepilogo.Click();
    EXPECT_FALSE(a.MostraRiepilogo);
    a.cmdEsci.Click();
    EXPECT_EQ(common::LeggiIni("Quintara11", "Options", "Riepilogo", ""), "False");
    // A value that is no truth value is reported and leaves the option off.
    common::ScriviImpostazioni("Options", {{"Riepilogo", "forse"}});
    auto& c = static_cast<frmConsultaEstrazioni&>(ui::app().OpenForm("frmConsultaEstrazioni"));
    EXPECT_FALSE(c.MostraRiepilogo);
    ASSERT_EQ(Messaggi().size(), 1u);
    EXPECT_NE(Messaggi()[0].find(" in riga 2 - Procedura ConsultaEstrazioni_FormLoad"), std::string::npos);
}

TEST_F(Browser, LinkedLateralWindowMarksTheGridAtEveryRedraw) {
    auto& f = Apri(Cinque());
    auto& l = ui::form<archive::frmRicercaNumeriLaterali>();
    // The lateral window's grid holds 2 and 15 in its first row; no decina is chosen.
    l.Griglia[1] = 2;
    l.Griglia[2] = 15;
    f.cmdVisualizza.Click(); // not linked: nothing
    EXPECT_FALSE(Marcata(f, 1));
    l.chkCollegamento.SetValue(ui::vbChecked);
    l.Griglia[1] = 2;
    l.Griglia[2] = 15;
    f.cmdVisualizza.Click();
    EXPECT_EQ(f.txtEstratto[1].BackColor(), archive::ColoriAnalisi[2].Sfondo);
    EXPECT_EQ(f.txtEstratto[52].BackColor(), archive::ColoriAnalisi[2].Sfondo);
    EXPECT_FALSE(Marcata(f, 3));
    // An analysis runs over the link marks: the blue boxes are not unmarked for it.
    f.txtSomma.SetText("17");
    f.cmdSomma.Click(); // 2 + 15 and 16 + 1
    EXPECT_EQ(f.txtEstratto[1].BackColor(), archive::ColoriAnalisi[2].Sfondo);
    EXPECT_EQ(f.txtEstratto[3].BackColor(), archive::ColoriAnalisi[0].Sfondo);
    EXPECT_TRUE(Messaggi().empty());
}

TEST_F(Browser, ScenarioBrowsesHighlightsFindsAndPrints) {
    Lotto(Cinque());
    script::Runner runner(platform, dir.path());
    std::istringstream in(R"(open frmConsultaEstrazioni
click frmConsultaEstrazioni.cmdPrecedente
dump frmConsultaEstrazioni.lblTotaleEstrazioni caption
click frmConsultaEstrazioni.cmdGemelli
click frmConsultaEstrazioni.cmdSuccessiva
set frmConsultaEstrazioni.txtSomma 500
click frmConsultaEstrazioni.cmdSomma
dump messages
dump frmConsultaEstrazioni.lblDescrFamiglia caption
set frmConsultaEstrazioni.txtSomma 90
click frmConsultaEstrazioni.cmdNumeriRipetuti
dump frmAnalisi.lstAnalisi
menu frmConsultaEstrazioni.mnuTrovaNumeri
set frmConsultaEstrazioni.chkNumero(15) 1
click frmConsultaEstrazioni.cmdOk
dump frmConsultaEstrazioni.ListViewNumeri
click frmConsultaEstrazioni.cmdStampa
dump printed
)");
    std::ostringstream out;
    EXPECT_EQ(runner.Run(in, out), 0) << out.str();
    const std::string testo = out.str();
    EXPECT_EQ(testo.find(" 4\n"), 0u) << testo;
    // The box refuses the sum as the click leaves it: the sum is not looked for, and the box
    // keeps the focus until it is mended.
    EXPECT_NE(testo.find("MsgBox \"inserisci un numero tra 2 e 180 !\" \"48\""), std::string::npos) << testo;
    EXPECT_NE(testo.find("ignored: click frmConsultaEstrazioni.cmdSomma\n"), std::string::npos) << testo;
    EXPECT_NE(testo.find("Gemelli\n"), std::string::npos) << testo;
    EXPECT_NE(testo.find("---> 5 numeri ripetuti <---"), std::string::npos) << testo;
    EXPECT_NE(testo.find("15 : BA,CA,FI,GE,MI,NA,PA,RO,TO,VE,NZ"), std::string::npos) << testo;
    EXPECT_NE(testo.find(" 15\t  11"), std::string::npos) << testo;
    EXPECT_NE(testo.find("Estrazione n.  5 del 11/01/1990"), std::string::npos) << testo;
}

} // namespace
