// The Lotto books of the 90 numbers by decina driven as the user drives them: the one-wheel window
// (opened by name) and the window of the wheels ticked or a drawing seat, with their lists, grid,
// steps, hand-overs, text report and printouts.
#include "ArchiviProva.h"
#include "LibroProva.h"
#include "RuoteProva.h"

#include "RigheStampate.h"
#include "common/FileAtomico.h"
#include "common/Windows.h"
#include "rational/Windows.h"
#include "rational/books/FinestraLibro.h"
#include "rational/books/ListeLibro.h"
#include "rational/books/frmDecineComplete.h"
#include "rational/books/frmDecineCompleteTutte.h"
#include "shell/Windows.h"
#include "shell/frmProbabiliAbbinamenti.h"
#include "shell/frmTabelline.h"
#include "shell/frmTendenza.h"
#include "tidebar/_TidebarCtl.h"
#include "vb/vb.h"


namespace finestradecine {

using namespace rational::libri;

using ruoteprova::Giorno;
// The date's day, month and two-digit year, as the report's default name ends.
std::string Cifre(const std::string& d) { return d.substr(0, 2) + d.substr(3, 2) + d.substr(8, 2); }

bool Contiene(const std::vector<std::string>& righe, const std::string& testo) {
    return std::any_of(righe.begin(), righe.end(),
                       [&](const std::string& r) { return r.find(testo) != std::string::npos; });
}

const auto Voci = ruoteprova::Testi;

class DecineFinestra : public prova::Cartella {
protected:
    // Numbers from 1 to 30 on the first wheels, so outings and hits are frequent.
    void Apri(int ruote = 3, int quante = 80) {
        archivio = ruoteprova::ArchivioLotto(52102, quante, ruote, 30);
        Lotto(archivio);
        common::RegisterCommonWindows();
        shell::RegisterShellWindows();
        rational::RegisterRationalWindows();
    }
    Libro Atteso(const std::vector<int>& ruote, std::int32_t fine, int volte, int limite = 0, int differenza = -1) {
        const SorgenteLibro s(common::TabellaLotto(archivio, 1, static_cast<std::int32_t>(archivio.size()), {}),
                              ruote, FamigliaLibro::Decine);
        ParametriLibro p;
        p.Fine = fine;
        p.Volte = volte;
        p.LimiteColpi = limite;
        p.Differenza = differenza;
        return CalcolaLibro(s, p);
    }
    std::vector<common::RecordEstrazione> archivio;
};

TEST_F(DecineFinestra, OneWheelCalculatesListsAndHandsOver) {
    Apri();
    // Before a calculation the report writes nothing and asks for no file.
    Esegui("open frmDecineComplete\nclick frmDecineComplete.cmdPrintToFile\n");
    EXPECT_TRUE(platform.EventsOf("ShowSave").empty());
    auto& f = ui::form<frmDecineComplete>();
    EXPECT_EQ(f.Caption(), "Quintara - Tabulato decine (con i 90 n.)");
    EXPECT_EQ(f.cboPercentuale.Text(), "70");
    EXPECT_EQ(f.cboPercTendenza.Text(), "80");
    EXPECT_EQ(f.Label1[0].Caption(), "Ricerca del primo sortito in decina per ");
    Esegui("click frmDecineComplete.chkRuota(2)\nset frmDecineComplete.txtNumeroVolte 4\nclick "
           "frmDecineComplete.cmdCalcola\n");
    const std::string d = Giorno(79);
    const Libro atteso = Atteso({2}, 80, 4);
    ASSERT_NE(f.LibroCorrente(), nullptr);
    EXPECT_EQ(f.LibroCorrente()->Primi, atteso.Primi);
    EXPECT_EQ(Voci(f.ListView1), RigheTabulato(atteso, "CAGLIARI"));
    EXPECT_EQ(f.ListView1.Item(1).Text(), "CAGLIARI Probabilità d'uscita dei numeri da  1 a 10 ");
    EXPECT_EQ(f.ListView1.Item(4).Text(), "     --  --  --  --  --  --  --  --  --  --");
    EXPECT_EQ(Voci(f.ListView2), RigheAmbata(atteso, 7, d));
    EXPECT_EQ(Voci(f.ListView4), RigheAmbo(atteso, d));

    // The richiami, the probable pairings of the grid on view and the table of sums.
    Esegui("click frmDecineComplete.cmdSuccConfrontata\nclick frmDecineComplete.cmdRichiami\n");
    EXPECT_EQ(f.Frame1[0].Caption(), "Richiami");
    EXPECT_EQ(Voci(f.ListView3), RigheRichiami(atteso, 70, d));
    Esegui("click frmDecineComplete.cmdProbabiliAbbinamenti\n");
    auto& pa = ui::form<shell::frmProbabiliAbbinamenti>();
    EXPECT_EQ(pa.Label1.Caption(), "Probabili abbinamenti su Cagliari");
    const auto righe = RigheProbabiliAbbinamenti(Griglia(&atteso, FamigliaLibro::Decine, 1, 2, false));
    ASSERT_EQ(pa.lstPronostico.ListCount(), static_cast<int>(righe.empty() ? 2 : righe.size()));
    if (!righe.empty()) {
        EXPECT_EQ(pa.lstPronostico.List(0), righe[0]);
    }
    Esegui("click frmDecineComplete.cmdTabellina\n");
    shell::frmTabelline* s = libroprova::Ultima<shell::frmTabelline>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->lblDescrizione.Caption(), "Ruota : Cagliari al " + d);
    Esegui("click frmDecineComplete.cmdTendenzaBreve\n");
    shell::frmTendenza* t = libroprova::Ultima<shell::frmTendenza>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->lblDescrizione.Caption(), "Tendenza a breve su Cagliari dopo il " + d);

    // The report holds the tabulato whatever list is on view, under the wheel's code and the date.
    const auto file = dir.path() / "decine.txt";
    Esegui("answer save " + file.string() + "\nclick frmDecineComplete.cmdPrintToFile\n");
    EXPECT_EQ(platform.EventsOf("ShowSave").back().args[2], "CA" + Cifre(d));
    std::string byte;
    ASSERT_TRUE(common::LeggiFileIntero(file, byte));
    EXPECT_EQ(byte.substr(0, 12 + 9), std::string(10, ' ') + "\r\nCAGLIARI ");

    // The list on view prints under the padded wheel name; the tabulato prints a page a number.
    Esegui("answer printer 1\nclick frmDecineComplete.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    EXPECT_TRUE(Contiene(prova::RigheStampate(platform.Documents()[0].Pages.at(0)), "Cagliari"));
    Esegui("click frmDecineComplete.cmdTabulato\n");
    for (int i = 2; i <= 9; ++i) Esegui("set frmDecineComplete.chkDecina(" + std::to_string(i) + ") 0\n");
    Esegui("answer printer 1\nclick frmDecineComplete.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 2u);
    EXPECT_EQ(platform.Documents()[1].Pages.size(), 10u);
    EXPECT_TRUE(Contiene(prova::RigheStampate(platform.Documents()[1].Pages.at(6)),
                         "CAGLIARI   Probabilità d'uscita del numero: 7"));

    // The date steps: the end date never passes the last draw; a step back clears the results;
    // a forecast-date step puts the end date on the draw before it.
    Esegui("click frmDecineComplete.cmdDataSucc\n");
    EXPECT_EQ(f.txtDataFine.Text(), d);
    EXPECT_NE(f.LibroCorrente(), nullptr);
    Esegui("click frmDecineComplete.cmdDataPrec\n");
    EXPECT_EQ(f.txtDataFine.Text(), Giorno(78));
    EXPECT_EQ(f.ListView1.Count(), 0);
    Esegui("set frmDecineComplete.txtDataEstrazione " + Giorno(40) + "\nclick frmDecineComplete.cmdPrecedente\n");
    EXPECT_EQ(f.txtDataEstrazione.Text(), Giorno(39));
    EXPECT_EQ(f.txtDataFine.Text(), Giorno(38));
    Esegui("click frmDecineComplete.cmdCalcola\n");
    // A new colpi limit clears the results; a refused end date then steps nowhere.
    Esegui("click frmDecineComplete.optColpi(2)\n");
    EXPECT_EQ(f.LibroCorrente(), nullptr);
    EXPECT_EQ(f.ListView1.Count(), 0);
    Esegui("set frmDecineComplete.txtDataFine 31/02/2005\nanswer msgbox ok\nclick frmDecineComplete.cmdDataPrec\n");
    EXPECT_EQ(f.txtDataFine.Text(), "31/02/2005");
}

TEST_F(DecineFinestra, OneWheelForecastPrintouts) {
    Apri();
    Esegui("open frmDecineComplete\nclick frmDecineComplete.chkRuota(1)\nset frmDecineComplete.txtNumeroVolte 3\n"
           "set frmDecineComplete.txtDataEstrazione " +
           Giorno(70) +
           "\nset frmDecineComplete.txtNumeroColpi 9\nanswer printer 1\nclick frmDecineComplete.cmdStampaEstrazioni\n");
    auto& f = ui::form<frmDecineComplete>();
    // The series: the book ends at the draw before the first printed one; eight draws a page.
    EXPECT_EQ(f.txtDataFine.Text(), Giorno(69));
    ASSERT_NE(f.LibroCorrente(), nullptr);
    EXPECT_EQ(f.LibroCorrente()->Primi, Atteso({1}, 70, 3).Primi);
    ASSERT_EQ(platform.Documents().size(), 1u);
    ASSERT_EQ(platform.Documents()[0].Pages.size(), 2u);
    const auto serie = prova::RigheStampate(platform.Documents()[0].Pages[0]);
    EXPECT_TRUE(Contiene(serie, "Bari"));
    EXPECT_TRUE(Contiene(serie, "Estrazione  1"));
    EXPECT_TRUE(Contiene(serie, "Estrazione  8"));
    // The detailed form: the book ends on the draw itself.
    Esegui("set frmDecineComplete.chkDettagliata 1\nanswer printer 1\nclick frmDecineComplete.cmdStampaEstrazioni\n");
    EXPECT_EQ(f.txtDataFine.Text(), Giorno(70));
    ASSERT_EQ(platform.Documents().size(), 2u);
    const auto dettaglio = prova::RigheStampate(platform.Documents()[1].Pages.at(0));
    EXPECT_TRUE(Contiene(dettaglio, "Conf.tot"));
    EXPECT_TRUE(Contiene(dettaglio, "Freq.tot"));
    // Both forms place their dates, rulers and maps a character at a time, 90 twips apart, in
    // the font the settings name ("Arial Narrow" 9 at first).
    for (const auto& documento : platform.Documents())
        for (const auto& pagina : documento.Pages) EXPECT_EQ(prova::FontStampati(pagina).back(), "Arial Narrow 9");
}

// The bar steps as the scan goes through the numbers 1 to 90, up to its end, never jumping there
// at once: number by number, or group by group where the window counts the groups' passes.
TEST_F(DecineFinestra, TheBarStepsThroughTheScan) {
    Apri();
    const struct {
        const char* finestra;
        int passi;
    } casi[] = {{"frmDecineComplete", 90}, {"frmSestineLumiraComplete", 90}, {"frmQuindicineComplete", 90},
                {"frmLibroCompleto", 6},   {"frmDecineCompleteTutte", 9}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.finestra);
        const std::string nome = c.finestra;
        Esegui("open " + nome + "\nclick " + nome + ".chkRuota(2)\n");
        auto* f = dynamic_cast<FinestraLibro*>(ui::app().FindLoaded(nome));
        ASSERT_NE(f, nullptr);
        ASSERT_NE(f->ProgressBar1.Tidebar(), nullptr);
        std::vector<int> valori;
        f->ProgressBar1.Tidebar()->ChangeValue = [&](std::int16_t&) {
            const int v = static_cast<int>(f->ProgressBar1.Value());
            if (v > 0 && (valori.empty() || valori.back() != v)) valori.push_back(v);
        };
        Esegui("click " + nome + ".cmdCalcola\n");
        f->ProgressBar1.Tidebar()->ChangeValue = nullptr;
        ASSERT_NE(f->LibroCorrente(), nullptr);
        EXPECT_EQ(f->ProgressBar1.Max(), c.passi);
        std::vector<int> attesi(static_cast<std::size_t>(c.passi));
        for (int i = 1; i <= c.passi; ++i) attesi[static_cast<std::size_t>(i - 1)] = i;
        EXPECT_EQ(valori, attesi);
    }
}

TEST_F(DecineFinestra, SeatComparisonAndTheListOnView) {
    Apri();
    Esegui("open frmDecineCompleteTutte\nclick frmDecineCompleteTutte.cmdSede(0)\n"
           "set frmDecineCompleteTutte.txtNumeroVolte 3\nclick frmDecineCompleteTutte.cmdCalcola\n");
    auto& f = ui::form<frmDecineCompleteTutte>();
    // The seat of Roma holds Cagliari of the three wheels drawn here.
    const Libro atteso = Atteso({2, 3, 8, 11}, 80, 3, 0, 1);
    ASSERT_NE(f.LibroCorrente(), nullptr);
    EXPECT_EQ(f.LibroCorrente()->Confronto, atteso.Confronto);
    EXPECT_EQ(f.ListView1.Item(1).Text(), "Sede di Roma Probabilità d'uscita dei numeri da  1 a 10 ");
    Esegui("click frmDecineCompleteTutte.Command1\n");
    EXPECT_EQ(f.Frame1[0].Caption(), "Comparativa");
    ASSERT_TRUE(f.ListView5->Visible());
    EXPECT_FALSE(f.ListView1.Visible());
    EXPECT_EQ(Voci(*f.ListView5), RigheConfronto(atteso, "Sede di Roma"));
    EXPECT_EQ(f.ListView5->Item(1).Text(), "Sede di Roma Comparativa dei numeri da  1 a 10  (Diff. 1)");

    // The report writes the list on view, under the seat's name; the print heads it with the seat.
    const auto file = dir.path() / "comparativa.txt";
    Esegui("answer save " + file.string() + "\nclick frmDecineCompleteTutte.cmdPrintToFile\n");
    EXPECT_EQ(platform.EventsOf("ShowSave").back().args[2], "Sede di Roma" + Cifre(Giorno(79)));
    std::string byte;
    ASSERT_TRUE(common::LeggiFileIntero(file, byte));
    EXPECT_EQ(byte.substr(0, 12 + 24), std::string(10, ' ') + "\r\nSede di Roma Comparativa");
    Esegui("answer printer 1\nclick frmDecineCompleteTutte.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    EXPECT_TRUE(Contiene(prova::RigheStampate(platform.Documents()[0].Pages.at(0)), "Sede di Roma"));

    // Hand-overs name the seat; the forecasts and the tendency wait for one wheel.
    Esegui("click frmDecineCompleteTutte.cmdProbabiliAbbinamenti\nclick frmDecineCompleteTutte.cmdTabellina\n");
    EXPECT_EQ(ui::form<shell::frmProbabiliAbbinamenti>().Label1.Caption(), "Probabili abbinamenti su Sede di Roma");
    EXPECT_EQ(ui::form<shell::frmProbabiliAbbinamenti>().Tag(), "Sede di Roma");
    shell::frmTabelline* s = libroprova::Ultima<shell::frmTabelline>();
    ASSERT_NE(s, nullptr);
    // The table of sums names several wheels as all of them.
    EXPECT_EQ(s->lblDescrizione.Caption(), "Ruota : Tutte al " + Giorno(79));
    EXPECT_FALSE(f.cmdStampaEstrazioni.Enabled());

    // A wider comparison window: Differenza 2.
    Esegui("set frmDecineCompleteTutte.txtNumeroDifferenza 2\nclick frmDecineCompleteTutte.cmdCalcola\n");
    EXPECT_EQ(f.LibroCorrente()->Confronto, Atteso({2, 3, 8, 11}, 80, 3, 0, 2).Confronto);
    EXPECT_EQ(f.ListView5->Item(1).Text(), "Sede di Roma Comparativa dei numeri da  1 a 10  (Diff. 2)");
    // A distance beyond 16 bits is refused and leaves the results as they were.
    Esegui("set frmDecineCompleteTutte.txtNumeroDifferenza 40000\nclick frmDecineCompleteTutte.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Inserire un numero valido!");
    ASSERT_NE(f.LibroCorrente(), nullptr);
    EXPECT_EQ(f.LibroCorrente()->Differenza, 2);
    EXPECT_EQ(f.ListView5->Item(1).Text(), "Sede di Roma Comparativa dei numeri da  1 a 10  (Diff. 2)");
}

TEST_F(DecineFinestra, SeatsAndWheelsCalculateAndShowTheGridOfTwoDecine) {
    Apri(11, 60);
    Esegui("open frmDecineCompleteTutte\n");
    auto& f = ui::form<frmDecineCompleteTutte>();
    EXPECT_EQ(f.Caption(), "Quintara - Tabulato decine (con i 90 n.) ");
    EXPECT_EQ(f.Lato, 10);
    EXPECT_EQ(f.cmdRichiami.Caption(), "Richiami (in dec.)");

    // The seat of Napoli: Bari, Napoli and Palermo, one description, the one-wheel buttons off.
    Esegui("click frmDecineCompleteTutte.cmdSede(2)\n");
    EXPECT_EQ(f.DescrizioneRuote, "Sede di Napoli");
    EXPECT_EQ(f.NumeroRuote, 3);
    EXPECT_EQ(f.RuotaSingola, 0);
    EXPECT_FALSE(f.cmdTendenzaBreve.Enabled());
    Esegui("set frmDecineCompleteTutte.txtNumeroVolte 4\nclick frmDecineCompleteTutte.cmdCalcola\n");
    ASSERT_NE(f.LibroCorrente(), nullptr);
    const Libro atteso = Atteso({1, 6, 7}, 60, 4, 0, 1);
    EXPECT_EQ(f.LibroCorrente()->Primi, atteso.Primi);
    EXPECT_EQ(f.lblDescrizioneConsiderata.Caption(), "Decina considerata  1");
    EXPECT_EQ(f.lblDescrizioneConfrontata.Caption(), "Decina confrontata  1");

    // Considered decina 3 against compared decina 5: heads 41..50 above, 21..30 at the left, and
    // cell 12 the count of (22, 43).
    Esegui("click frmDecineCompleteTutte.cmdSuccConsiderata\nclick frmDecineCompleteTutte.cmdSuccConsiderata\n");
    for (int i = 0; i < 4; ++i) Esegui("click frmDecineCompleteTutte.cmdSuccConfrontata\n");
    EXPECT_EQ(f.lblDescrizioneConsiderata.Caption(), "Decina considerata  3");
    EXPECT_EQ(f.lblDescrizioneConfrontata.Caption(), "Decina confrontata  5");
    EXPECT_EQ(f.lblEtic[0].Caption(), "41");
    EXPECT_EQ(f.lblEtic[9].Caption(), "50");
    EXPECT_EQ(f.lblEtic[10].Caption(), "21");
    EXPECT_EQ(f.lblEtic[19].Caption(), "30");
    const auto g = Griglia(&atteso, FamigliaLibro::Decine, 3, 5, false);
    EXPECT_EQ(f.lblTabella.Cell(12).Caption,
              std::to_string(rational::seguito::PercentualeTabulato(atteso.Conteggio(22, 43))));
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(f.lblTabella.Cell(i).Caption, g.Celle[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(f.lblTabella.Cell(i).Bold, g.Evidenziate[static_cast<std::size_t>(i)]) << i;
    }
    // ">" at decina 9 redraws decina 9.
    for (int i = 0; i < 6; ++i) Esegui("click frmDecineCompleteTutte.cmdSuccConsiderata\n");
    EXPECT_EQ(f.lblDescrizioneConsiderata.Caption(), "Decina considerata  9");

    // Completing a seat by hand still clears what was counted on other wheels.
    Esegui("click frmDecineCompleteTutte.chkRuota(1)\n");
    EXPECT_EQ(f.LibroCorrente(), nullptr);
    EXPECT_EQ(f.ListView1.Count(), 0);
    EXPECT_EQ(f.DescrizioneRuote, "NA PA ");
    EXPECT_EQ(f.lblTabella.Cell(0).Caption, "");
    Esegui("click frmDecineCompleteTutte.chkRuota(1)\n");
    EXPECT_EQ(f.DescrizioneRuote, "Sede di Napoli");
    EXPECT_EQ(f.LibroCorrente(), nullptr);

    // One wheel: its codes, and the tendency and forecasts read it.
    Esegui("click frmDecineCompleteTutte.chkRuota(6)\nclick frmDecineCompleteTutte.chkRuota(7)\n");
    EXPECT_EQ(f.DescrizioneRuote, "BA ");
    EXPECT_EQ(f.RuotaSingola, 1);
    EXPECT_TRUE(f.cmdTendenzaBreve.Enabled());
    EXPECT_TRUE(f.cmdStampaEstrazioni.Enabled());
    Esegui("click frmDecineCompleteTutte.cmdCalcola\n");
    ASSERT_NE(f.LibroCorrente(), nullptr);
    EXPECT_EQ(f.LibroCorrente()->Primi, Atteso({1}, 60, 4, 0, 1).Primi);
    // The forecast printout of that wheel recalculates up to the draw before the first printed.
    Esegui("set frmDecineCompleteTutte.txtDataEstrazione " + Giorno(50) +
           "\nset frmDecineCompleteTutte.txtNumeroColpi 2\nanswer printer 1\nclick "
           "frmDecineCompleteTutte.cmdStampaEstrazioni\n");
    EXPECT_EQ(f.txtDataFine.Text(), Giorno(49));
    ASSERT_NE(f.LibroCorrente(), nullptr);
    EXPECT_EQ(f.LibroCorrente()->Primi, Atteso({1}, 50, 4, 0, 1).Primi);
    ASSERT_EQ(platform.Documents().size(), 1u);
    EXPECT_TRUE(Contiene(prova::RigheStampate(platform.Documents()[0].Pages.at(0)), "Estrazione  2"));

    // All wheels, and with Nazionale.
    Esegui("click frmDecineCompleteTutte.chkRuota(0)\n");
    EXPECT_EQ(f.DescrizioneRuote, "Tutte");
    EXPECT_EQ(f.NumeroRuote, 10);
    Esegui("click frmDecineCompleteTutte.chkRuota(11)\n");
    EXPECT_EQ(f.DescrizioneRuote, "Tutte + NZ");
    Esegui("click frmDecineCompleteTutte.cmdCalcola\n");
    ASSERT_NE(f.LibroCorrente(), nullptr);
    EXPECT_EQ(f.LibroCorrente()->Primi, Atteso({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 50, 4, 0, 1).Primi);
}

// The comparison shows each change on the tabulato scale with its sign; no change is blank.
TEST(DecineConfronto, ChangesOnTheScale) {
    Libro l;
    l.Famiglia = FamigliaLibro::Decine;
    l.Differenza = 1;
    l.Confronto.assign(91 * 91, 0);
    auto cella = [](int n, int x) { return static_cast<std::size_t>(n * 91 + x); };
    l.Primi[cella(1, 1)] = 12;     // +12 shows +93
    l.Confronto[cella(1, 2)] = 12; // -12 shows -93
    l.Primi[cella(1, 3)] = 2;
    l.Confronto[cella(1, 3)] = 5; // -3 shows -30
    l.Primi[cella(1, 4)] = 4;
    l.Confronto[cella(1, 4)] = 4; // no change
    l.Primi[cella(1, 5)] = 1;     // +1 shows +10
    const auto r = RigheConfronto(l, "Tutte");
    EXPECT_EQ(r[0], "Tutte Comparativa dei numeri da  1 a 10  (Diff. 1)");
    EXPECT_EQ(r[2], " 1)   1   2   3   4   5   6   7   8   9  10  ");
    EXPECT_EQ(r[4], "    +93 -93 -30     +10 " + std::string(5 * 4, ' ') + "  %");
    // Nine blocks of a heading, a blank line and ten numbers of nine decine in four lines.
    EXPECT_EQ(r.size(), 9u * (2 + 10 * 9 * 4));
}

// The probable pairings of the decine grid: a row pairs its highest and second values, then the
// other rows holding the highest value of a column it paired; a row of zeros has 0 as its highest
// value, so it pairs every column and, column by column, the rows still free whose cell is that
// column's highest.
TEST(DecineAbbinamenti, PairedColumnsOnlyAndRowsOfZeros) {
    const Libro l = libroprova::Fatto(FamigliaLibro::Decine, {{1, 12, 7}, {1, 15, 7}, {3, 12, 9}});
    const auto righe = RigheProbabiliAbbinamenti(Griglia(&l, FamigliaLibro::Decine, 1, 2, false));
    ASSERT_EQ(righe.size(), 10u);
    EXPECT_EQ(righe[0], "1: 12,3,15");
    EXPECT_EQ(righe[1], "2: 11,1,3,4,5,6,7,8,9,10,12,13,14,15,16,17,18,19,20");
    EXPECT_EQ(righe[2], "3: 12");
    EXPECT_EQ(righe[9], "10: 11,1,2,3,4,5,6,7,8,9,12,13,14,15,16,17,18,19,20");
}

} // namespace finestradecine
