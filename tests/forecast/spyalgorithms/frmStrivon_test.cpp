// The spy algorithm search window driven as the user drives it, on six Bari draws.
#include "spies/SpieProva.h"
#include "ambata/FinestreProva.h"

#include "common/Context.h"
#include "common/FileAtomico.h"
#include "common/clsIni.h"
#include "forecast/spyalgorithms/RigheStrivon.h"
#include "forecast/spyalgorithms/frmCapoAbbinamentiStrivon.h"
#include "forecast/spyalgorithms/frmReportStrivon.h"
#include "forecast/spyalgorithms/frmStrivon.h"
#include "support/ColonneLista.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <set>

namespace {

using namespace forecast::strivon;
using forecast::algoritmi::TipoSpia;

class StrivonFinestra : public prova::Cartella {
protected:
    // Bari as the only search and game wheel, the whole period, two colpi checked to the end.
    void Apri() {
        Lotto(spieprova::Sei());
        common::ScriviImpostazioni("Settings", {{"RuoteConNz", "YNNNNNNNNNN"}});
        common::ScriviImpostazioni("Settings", {{"RuoteConNzGioco", "YNNNNNNNNNN"}});
        finestreprova::RegistraFinestre();
        Esegui("open frmStrivon\nset frmStrivon.cboColpi #1\nclick frmStrivon.chkUltime\n");
    }
    frmStrivon& f() { return ui::form<frmStrivon>(); }
    std::set<std::string> Tags() {
        std::set<std::string> t;
        for (int i = 1; i <= f().ListViewOrdin2.Count(); ++i) t.insert(f().ListViewOrdin2.Item(i).Tag);
        return t;
    }
    // What the window should list: the search core's rows for each spy.
    std::set<std::string> Attese(const std::vector<SpiaCercata>& voci, std::size_t quante, bool soloPari, ParametriRicercaSpia par) {
        std::set<std::string> t;
        for (const SpiaCercata& v : voci) {
            par.PosizioniSpia = v.PosizioniSpia;
            EsitoValoreSpia e;
            EXPECT_TRUE(CercaAlgoritmiSpia(common::ctx().Estrazioni.Tutti(), common::Filtro{}, par, v.Valore, e));
            for (const auto& r : MiglioriRighe(e.Righe, quante, soloPari)) t.insert(TestiRiga(r, v.Valore, e.CasiTrovati).Codice);
        }
        return t;
    }
    ParametriRicercaSpia SoloBari(TipoSpia tipo = TipoSpia::Numero) {
        ParametriRicercaSpia p;
        p.Periodo.Fine = 6;
        p.Colpi = 2;
        p.Tipo = tipo;
        p.RuoteRicerca[1] = p.RuoteGioco[1] = true;
        p.PosizioniSpia = p.PosizioniValide = {true, true, true, true, true, true};
        return p;
    }
};

TEST_F(StrivonFinestra, OpensWithItsSettingsAndFollowsTheOptions) {
    Apri();
    EXPECT_EQ(f().Caption(), "Strivon by Verdane");
    EXPECT_EQ(f().chkUltime.Caption(), "controllo delle ultime  2 estraz.");
    EXPECT_EQ(f().cboNumero.Text(), " 1");
    EXPECT_EQ(f().cboSortite.Text(), "10");
    EXPECT_EQ(f().txtDataFine.Text(), "16/01/2021");
    EXPECT_EQ(vb::FormatData(f().DTPickerDa.Value()), "05/01/2021") << "a year back, held at the first draw";
    EXPECT_TRUE(Messaggi().empty());
    EXPECT_TRUE(f().chkRuota[1].Value());
    EXPECT_TRUE(f().optTipo[2].Enabled()) << "one search wheel";
    // The 24 wheel boxes write no word of their own ("BA"): the screen shows each its wheel's
    // picture, as the main window's, yellow while ticked.
    const std::string controlli = "\n" + Esegui("dump controls frmStrivon\n");
    for (const char* nome : {"chkRuota(", "chkRuotaG("})
        for (int i = 0; i <= 11; ++i) {
            const std::string riga = nome + std::to_string(i) + ") CheckBox \"\" ";
            EXPECT_NE(controlli.find("\n" + riga), std::string::npos) << riga;
        }

    Esegui("set frmStrivon.optSpia(1) True\n");
    EXPECT_EQ(f().optTipo[0].Caption(), "Somma fissa");
    EXPECT_EQ(f().optTipo[2].Caption(), "Somme uscite il" + std::string(40, ' ') + "(una sola ruota di ricerca)");
    EXPECT_FALSE(f().chkPosDet.Enabled());
    Esegui("set frmStrivon.optSpia(0) True\n");
    EXPECT_TRUE(f().chkPosDet.Enabled());
    EXPECT_FALSE(f().chkPosDet.Value());

    // "Tutte" among the search wheels takes the date mode away and falls back to a fixed value.
    Esegui("set frmStrivon.optTipo(2) True\nclick frmStrivon.chkRuota(0)\n");
    EXPECT_FALSE(f().optTipo[2].Enabled());
    EXPECT_TRUE(f().optTipo[0].Value());
    EXPECT_EQ(common::LeggiIni("Quintara11", "Settings", "RuoteConNz", ""), "YYYYYYYYYYN");

    // No validity position: refused before anything is searched.
    for (int p = 1; p <= 5; ++p) Esegui("click frmStrivon.chkPosizioneA(" + std::to_string(p) + ")\n");
    EXPECT_FALSE(f().PosizioniValide[0]);
    Esegui("click frmStrivon.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Scegliere almeno una posizione validità algoritmo !");
}

TEST_F(StrivonFinestra, SearchesOneValueAllValuesAndByDate) {
    Apri();
    // Spy 5: cases in d1, d2 and d4, three outings; its first five rows.
    Esegui("set frmStrivon.cboNumero #4\nclick frmStrivon.cmdCalcola\n");
    EXPECT_EQ(f().lblSortite.Caption(), "Sortite del numero  5 sulle ruote di ricerca nel periodo considerato:  3");
    ASSERT_EQ(f().ListViewOrdin2.Count(), 5);
    auto par = SoloBari();
    EXPECT_EQ(Tags(), Attese({{5, par.PosizioniSpia}}, 5, false, par));
    EXPECT_EQ(testsupport::Cella(f().ListViewOrdin2, 1, "Sortite"), "   3");
    EXPECT_EQ(f().EstrazioneFinale, 6);

    // A row becomes the capogioco, valued on the draw of txtDataFine.
    Esegui("set frmStrivon.ListViewOrdin2 #1\n");
    const std::string codice = f().txtCapogioco.Tag();
    ASSERT_EQ(codice.size(), 17u);
    // The list shows the algorithm with the degree sign; the box holds it in its own notation.
    EXPECT_EQ(vb::OrdinaliConGrado(f().txtCapogioco.Text()), f().ListViewOrdin2.Item(1).Text());
    EXPECT_NE(f().txtCapogioco.Text().find("' su "), std::string::npos) << f().txtCapogioco.Text();
    const auto atteso = forecast::algoritmi::CalcolaAlgoritmo(codice, common::ctx().Estrazioni.Leggi(6));
    EXPECT_EQ(f().lblCapo.Caption(), std::to_string(atteso.Valore));
    // At the last draw ">" does nothing; below draw 19 neither does "<".
    Esegui("click frmStrivon.cmdSuccessiva\nclick frmStrivon.cmdPrecedente\n");
    EXPECT_EQ(f().txtDataFine.Text(), "16/01/2021");

    // The paired algorithms of the capogioco: at most three, each line a percentage and a description.
    Esegui("click frmStrivon.cmdAlgoAbbinati\n");
    const int abbinati = f().lstAlgoritmiAbbinati.ListCount();
    ASSERT_GT(abbinati, 0);
    EXPECT_LE(abbinati, 3);
    ASSERT_EQ(f().AlgoritmiAbbinati.size(), static_cast<std::size_t>(abbinati));
    EXPECT_EQ(f().AlgoritmiAbbinati[0].size(), 9u);
    EXPECT_EQ(f().lstAlgoritmiAbbinati.List(0).substr(3, 5), " %   ");
    auto capo = forecast::algoritmi::LeggiCodice(codice).Valore;
    EsitoAbbinati esito;
    ASSERT_TRUE(CercaAlgoritmiAbbinati(common::ctx().Estrazioni.Tutti(), common::Filtro{}, par, capo, 3, esito));
    EXPECT_EQ(f().AlgoritmiAbbinati[0], forecast::algoritmi::CodiceAbbinato(esito.Righe[0].Algoritmo));
    // The numbers to play after 16/01/2021: spy 5 is not out that day, which is only a warning.
    Esegui("click frmStrivon.cmdVediNumeri\n");
    EXPECT_EQ(Messaggi().back(), "Attenzione! Numero spia  5 non presente nelle ruote di ricerca il 16/01/2021");
    std::vector<frmCapoAbbinamentiStrivon*> aperte;
    for (ui::Form* w : ui::app().Forms())
        if (auto* c = dynamic_cast<frmCapoAbbinamentiStrivon*>(w)) aperte.push_back(c);
    ASSERT_EQ(aperte.size(), 1u);
    frmCapoAbbinamentiStrivon& giocata = *aperte[0];
    EXPECT_EQ(giocata.txtRuote.Text(), " BA");
    EXPECT_EQ(giocata.Label1[1].Caption(), "per  2 colpi dopo l'estrazione del 16/01/2021");
    EXPECT_EQ(giocata.txtCapoGioco.Text(), std::to_string(atteso.Valore));
    EXPECT_EQ(giocata.txtAbbinamentiAlgoritmi.Text().size(), 3u * static_cast<std::size_t>(abbinati));
    EXPECT_EQ(giocata.txtAbbinamentiCapogioco.Text(), "");
    const auto file = dir.path() / "numeri.txt";
    Esegui("answer save " + file.string() + "\n");
    giocata.cmdPrintToFile_Click();
    std::string testo;
    ASSERT_TRUE(common::LeggiFileIntero(file, testo));
    EXPECT_EQ(testo.substr(0, testo.find("\r\n")), "Numeri da giocare su :  BA dopo il 16/01/2021");
    EXPECT_NE(testo.find("Abbinamenti ricavati da algoritmi  : " + giocata.txtAbbinamentiAlgoritmi.Text() + "\r\n"), std::string::npos);
    // The boxes written over: the text file keeps the play the search handed over.
    for (auto* t :
         {&giocata.txtRuote, &giocata.txtCapoGioco, &giocata.txtAbbinamentiAlgoritmi, &giocata.txtAbbinamentiCapogioco})
        t->SetText("77");
    const auto file2 = dir.path() / "numeri2.txt";
    Esegui("answer save " + file2.string() + "\n");
    giocata.cmdPrintToFile_Click();
    std::string ancora;
    ASSERT_TRUE(common::LeggiFileIntero(file2, ancora));
    EXPECT_EQ(ancora, testo);
    Esegui("answer printer 1\n");
    giocata.cmdStampa_Click();
    EXPECT_EQ(platform.Documents().size(), 1u);
    // A second window opens a step below and right of the first.
    Esegui("click frmStrivon.cmdVediNumeri\n");
    frmCapoAbbinamentiStrivon* seconda = nullptr;
    for (ui::Form* w : ui::app().Forms())
        if (auto* c = dynamic_cast<frmCapoAbbinamentiStrivon*>(w); c && c != &giocata) seconda = c;
    ASSERT_NE(seconda, nullptr);
    EXPECT_EQ(seconda->Left(), giocata.Left() + 400);
    EXPECT_EQ(seconda->Top(), giocata.Top() + 400);

    // The paired numbers look back only to draw 100: none in six draws, and no message.
    const std::size_t messaggi = Messaggi().size();
    Esegui("click frmStrivon.cmdNumAbbinati\n");
    EXPECT_EQ(f().lstNumeriAbbinati.ListCount(), 0);
    EXPECT_EQ(Messaggi().size(), messaggi);
    Esegui("click frmStrivon.cmdCancellaAlgoritmiAbbinati\n");
    EXPECT_TRUE(f().AlgoritmiAbbinati.empty());

    // No search wheel: refused, and what the last search left stays.
    Esegui("click frmStrivon.chkRuota(1)\nclick frmStrivon.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Scegliere almeno una ruota di ricerca !");
    EXPECT_TRUE(f().RuoteRicerca[1]);
    Esegui("click frmStrivon.chkRuota(1)\n");
    Esegui("click frmStrivon.cmdAlgoAbbinati\nclick frmStrivon.cmdNumAbbinati\n");
    const auto m = Messaggi();
    EXPECT_EQ(m[m.size() - 2], "Impossibile calcolare gli abbinamenti: capogioco mancante.");
    EXPECT_EQ(m.back(), "Impossibile calcolare gli abbinamenti: capogioco mancante.");

    // All values: the ties of each value's best, at most five.
    Esegui("set frmStrivon.optTipo(1) True\nclick frmStrivon.cmdCalcola\n");
    EXPECT_EQ(f().lblSortite.Caption(), "");
    EXPECT_GT(f().ListViewOrdin2.Count(), 0);
    EXPECT_EQ(Tags(), Attese(TuttiIValori(par), 5, true, par));

    // The date mode: the five numbers of 12/01/2021 on Bari, each in its own position.
    Esegui("set frmStrivon.optTipo(2) True\nset frmStrivon.DTPRicerca 12/01/2021\nclick frmStrivon.chkStessaPosizione\n"
           "click frmStrivon.cmdCalcola\n");
    std::vector<SpiaCercata> voci;
    const int numeri[] = {5, 7, 11, 21, 31};
    for (std::size_t s = 0; s < 5; ++s) {
        SpiaCercata v{numeri[s], {}};
        v.PosizioniSpia[s + 1] = true;
        voci.push_back(v);
    }
    EXPECT_GT(f().ListViewOrdin2.Count(), 0);
    EXPECT_EQ(Tags(), Attese(voci, 3, true, par));
    EXPECT_EQ(f().txtDataFine.Text(), "16/01/2021");
}

TEST_F(StrivonFinestra, SummaryAndDetailOfTheCapogioco) {
    Apri();
    EXPECT_FALSE(f().cmdReport.Enabled()) << "no capogioco yet";
    Esegui("set frmStrivon.cboNumero #4\nclick frmStrivon.cmdCalcola\n");
    // The list's cells and tags written over: the click hands over the algorithm the search listed.
    auto& lista = f().ListViewOrdin2;
    ASSERT_GT(lista.Count(), 0);
    std::vector<std::pair<std::string, std::string>> elencati;
    for (int i = 1; i <= lista.Count(); ++i) {
        elencati.emplace_back(lista.Item(i).Text(), lista.Item(i).Tag);
        for (auto& cella : lista.Item(i).cells) cella.Text = "scritta sopra";
        lista.Item(i).Tag = "scritta sopra";
    }
    Esegui("set frmStrivon.ListViewOrdin2 #1\n");
    ASSERT_GE(lista.SelectedIndex(), 1);
    const auto& scelto = elencati.at(static_cast<std::size_t>(lista.SelectedIndex() - 1));
    EXPECT_EQ(vb::OrdinaliConGrado(f().txtCapogioco.Text()), scelto.first);
    EXPECT_EQ(f().txtCapogioco.Tag(), scelto.second);
    Esegui("click frmStrivon.cmdReport(0)\n");
    auto* report = dynamic_cast<frmReportStrivon*>(ui::app().FindLoaded("frmReportStrivon"));
    ASSERT_NE(report, nullptr);
    const auto& l = report->lstReport;
    ASSERT_GT(l.ListCount(), 20);
    EXPECT_EQ(l.List(0), "Strivon");
    EXPECT_EQ(l.List(5), "Condizione di gioco: sortita del n. 05 in qualsiasi posizione");
    EXPECT_EQ(l.List(6), "Ruota/e di ricerca condizione BA ");
    EXPECT_EQ(l.List(8), "Colpi di gioco  2 (con controllo delle ultime  2 estraz.)");
    // The replay agrees with the calculation run on the same settings.
    auto par = ParametriReplica{};
    par.Periodo.Fine = 6;
    par.Colpi = 2;
    par.RuoteRicerca[1] = par.RuoteGioco[1] = true;
    par.PosizioniValide = {true, true, true, true, true, true};
    const auto attesa = ReplicaTecnica(common::ctx().Estrazioni.Tutti(), common::Filtro{}, par, f().txtCapogioco.Tag(), {}, "");
    const auto risultato = RigheRisultato(attesa);
    EXPECT_EQ(l.List(l.ListCount() - 7), risultato[1]);
    EXPECT_EQ(l.List(l.ListCount() - 1), risultato[7]);
    EXPECT_FALSE(ui::app().FindLoaded("frmDettaglioStrivon")) << "the summary's replay closes the detail";

    const auto file = dir.path() / "report.txt";
    Esegui("answer save " + file.string() + "\n");
    report->cmdPrintToFile_Click();
    std::string testo;
    ASSERT_TRUE(common::LeggiFileIntero(file, testo));
    EXPECT_EQ(testo.substr(0, 9), "Strivon\r\n");
    // The summary names the capogioco as the list does; its file in the algorithm's notation.
    const std::string capogioco = f().txtCapogioco.Text();
    EXPECT_NE(testo.find("Calcolo capogioco:\r\n" + capogioco + "\r\n"), std::string::npos) << testo;
    bool mostrato = false;
    for (int i = 0; i + 1 < l.ListCount(); ++i)
        mostrato = mostrato || (l.List(i) == "Calcolo capogioco:" && l.List(i + 1) == vb::OrdinaliConGrado(capogioco));
    EXPECT_TRUE(mostrato) << capogioco;
    // The summary's lines written over on screen: the text file keeps the ones it was given.
    for (int i = 0; i < report->lstReport.ListCount(); ++i) report->lstReport.SetList(i, "scritta sopra");
    const auto file3 = dir.path() / "report2.txt";
    Esegui("answer save " + file3.string() + "\n");
    report->cmdPrintToFile_Click();
    std::string ancora;
    ASSERT_TRUE(common::LeggiFileIntero(file3, ancora));
    EXPECT_EQ(ancora, testo);

    // The detail: the same wins, one row each, printed in landscape and back to portrait.
    report->cmdDettaglio.Click();
    auto* dettaglio = dynamic_cast<frmDettaglioStrivon*>(ui::app().FindLoaded("frmDettaglioStrivon"));
    ASSERT_NE(dettaglio, nullptr);
    EXPECT_TRUE(dettaglio->Visible());
    ASSERT_EQ(dettaglio->lvDettaglioVincite.Count(), static_cast<int>(attesa.Righe.size()));
    ASSERT_GT(attesa.Righe.size(), 0u);
    EXPECT_EQ(dettaglio->Riga(2), attesa.Righe[1]);
    EXPECT_EQ(dettaglio->lblDescrizione.Caption(), "Condizione di gioco: sortita del n. 05 in qualsiasi posizione su BA ");
    dettaglio->lblDescrizione.SetCaption("scritta sopra"); // the outputs keep the condition they were given
    Esegui("answer printer 1\n");
    dettaglio->cmdStampa_Click();
    EXPECT_EQ(platform.Documents().size(), 1u);
    EXPECT_EQ(ui::ThePrinter().Orientation(), ui::vbPRORPortrait);
    const auto file2 = dir.path() / "dettaglio.txt";
    Esegui("answer save " + file2.string() + "\n");
    dettaglio->cmdPrintToFile_Click();
    ASSERT_TRUE(common::LeggiFileIntero(file2, testo));
    EXPECT_EQ(testo.substr(0, 112), std::string(110, ' ') + "\r\n");
    EXPECT_NE(testo.find("Condizione di gioco: sortita del n. 05"), std::string::npos);
    EXPECT_NE(testo.find(LineaDettaglio(attesa.Righe[1]) + "\r\n"), std::string::npos);
}

// With only the first validity position ticked the numbers in play read "in  1' pos.": on screen
// the detail shows the ordinal with its degree sign, its rows for the printout and file keep "'".
TEST_F(StrivonFinestra, TheDetailShowsTheValidityPositionWithItsDegreeSign) {
    Apri();
    std::string righe = "set frmStrivon.cboNumero #4\n";
    for (int p = 2; p <= 5; ++p) righe += "click frmStrivon.chkPosizioneA(" + std::to_string(p) + ")\n";
    Esegui(righe + "click frmStrivon.cmdCalcola\nset frmStrivon.ListViewOrdin2 #1\nclick frmStrivon.cmdReport(0)\n"
           "click frmReportStrivon.cmdDettaglio\n");
    auto* dettaglio = dynamic_cast<frmDettaglioStrivon*>(ui::app().FindLoaded("frmDettaglioStrivon"));
    ASSERT_NE(dettaglio, nullptr);
    int viste = 0;
    for (int i = 1; i <= dettaglio->lvDettaglioVincite.Count(); ++i) {
        const std::string schermo = dettaglio->lvDettaglioVincite.CellText(i, 2), riga = dettaglio->Riga(i)[2];
        if (riga.rfind("C:", 0) != 0) continue;
        ++viste;
        EXPECT_NE(riga.find(" in  1' pos."), std::string::npos) << riga;
        EXPECT_NE(schermo.find(" in  1° pos."), std::string::npos) << schermo;
    }
    EXPECT_GT(viste, 0);
}

TEST_F(StrivonFinestra, DetailHeaderCentredByCharactersNotBytes) {
    Apri();
    auto& d = static_cast<frmDettaglioStrivon&>(ui::app().OpenForm(frmDettaglioStrivon::FormName));
    d.Riempi({{"05/01/2021", "BA ", "C: 6", " 6", " ", "07/01/2021", " 1", "BA", "00001"}});
    // 34 characters but 35 bytes: (80 - 34) / 2 puts it at column 23.
    const std::string giorni = "Solo nelle estrazioni del  martedì";
    d.Descrivi("Condizione di gioco: sortita del n. 05 in qualsiasi posizione su BA ", giorni);
    Esegui("answer printer 1\n");
    d.cmdStampa_Click();
    ASSERT_EQ(platform.Documents().size(), 1u);
    double pag = -1, riga = -1;
    for (const ui::DrawOp& op : platform.Documents()[0].Pages.at(0).Ops)
        if (const auto* t = std::get_if<ui::TextOp>(&op)) {
            if (t->Text == "Pag.1") pag = t->X;
            if (t->Text == giorni) riga = t->X;
        }
    ASSERT_GT(pag, 0);
    ASSERT_GE(riga, 0);
    const double carattere = pag / 103; // "Pag." stands at column 104
    EXPECT_NEAR(riga / carattere, 22.0, 1e-6);
}

TEST_F(StrivonFinestra, AStopListsNothingAndLeavesTheWindowUsable) {
    Apri();
    Esegui("set frmStrivon.optTipo(1) True\n");
    const std::string out = Esegui("during-yield dump frmStrivon.fraRuote enabled\n"
                                   "during-yield click frmElaborazioni.cmdStop\nclick frmStrivon.cmdCalcola\n");
    EXPECT_EQ(out.find("True"), std::string::npos) << out;
    EXPECT_EQ(f().ListViewOrdin2.Count(), 0);
    EXPECT_TRUE(f().fraRuote.Enabled());
    EXPECT_FALSE(f().RicercaInCorso());
    EXPECT_EQ(common::ctx().ElaborazioneInCorso(), 0);

    // Esc stops the date mode the same way.
    Esegui("set frmStrivon.optTipo(2) True\nduring-yield esc\nclick frmStrivon.cmdCalcola\n");
    EXPECT_EQ(f().ListViewOrdin2.Count(), 0);
    EXPECT_EQ(f().ProgressBar1.Value(), 0);
    Esegui("click frmStrivon.cmdCalcola\n");
    EXPECT_GT(f().ListViewOrdin2.Count(), 0) << "the next search runs whole";
}

// Only Bari draws in Sei(): the other wheels stand for Nazionale before it was drawn. Their
// missing numbers are no outing on a game wheel, so no algorithm worth 0 (a silent place plus 0)
// is ever listed, and a silent search wheel gives the date mode no spy that finds a case.
TEST_F(StrivonFinestra, ASilentWheelIsNoOutingAndNoSpy) {
    Apri();
    Esegui("set frmStrivon.chkRuotaG(11) 1\nset frmStrivon.optTipo(1) True\nclick frmStrivon.cmdCalcola\n");
    ASSERT_GT(f().ListViewOrdin2.Count(), 0);
    for (int i = 1; i <= f().ListViewOrdin2.Count(); ++i) {
        const std::string descrizione = f().ListViewOrdin2.Item(i).Text();
        EXPECT_TRUE(descrizione.find(" su BA ") != std::string::npos || !descrizione.ends_with("+  0")) << descrizione;
    }

    Esegui("set frmStrivon.optTipo(2) True\nset frmStrivon.DTPRicerca 12/01/2021\nclick frmStrivon.chkRuota(1)\n"
           "click frmStrivon.chkRuota(11)\nclick frmStrivon.cmdCalcola\ndump messages\n");
    EXPECT_TRUE(Messaggi().empty());
    EXPECT_EQ(f().ListViewOrdin2.Count(), 0) << "Nazionale drew nothing on 12/01/2021";
}

} // namespace
