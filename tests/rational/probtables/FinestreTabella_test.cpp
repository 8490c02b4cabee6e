// The probabilistic table windows driven as the user drives them: the period checks, the
// rows against the generators called draw by draw, the file, the printout, the seat buttons,
// the sestine's parameters and the grid windows with their pages and groupings.
#include "ArchiviProva.h"
#include "PaginaStampabile.h"

#include "common/ArchivioLotto.h"
#include "common/clsIni.h"
#include "rational/Windows.h"
#include "rational/probtables/LayoutTabella.h"
#include "rational/probtables/frmGeneraTabella.h"
#include "rational/probtables/frmGeneraTabella15.h"
#include "rational/probtables/frmGeneraTabellaSedi.h"
#include "rational/probtables/frmGeneraTabellaSestine.h"
#include "rational/probtables/frmGeneraTabellaSuper.h"
#include "rational/probtables/frmTabellaPR.h"
#include "support/ColonneLista.h"
#include "support/testsupport.h"
#include "ui/Printer.h"
#include "ui/TextMetrics.h"
#include "vb/vb.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <numeric>
#include <random>
#include <variant>

namespace {

using namespace rational::probtables;

// The printed texts of the first page as "text@x".
std::vector<std::string> Testi(const ui::PrintDocument& d) {
    std::vector<std::string> t;
    for (const auto& op : d.Pages[0].Ops)
        if (const auto* testo = std::get_if<ui::TextOp>(&op))
            t.push_back(testo->Text + "@" + std::to_string(static_cast<int>(testo->X)));
    return t;
}
// The texts that run over the next one on their line: a text placed past the edge and pushed back.
std::vector<std::string> Sovrapposti(const ui::PrintDocument& d) {
    std::vector<std::string> out;
    for (const auto& pagina : d.Pages) {
        std::map<long, std::vector<const ui::TextOp*>> righe;
        for (const auto& op : pagina.Ops)
            if (const auto* t = std::get_if<ui::TextOp>(&op)) righe[std::lround(t->Y)].push_back(t);
        for (auto& [y, testi] : righe) {
            std::stable_sort(testi.begin(), testi.end(), [](auto* a, auto* b) { return a->X < b->X; });
            for (std::size_t i = 0; i + 1 < testi.size(); ++i)
                if (testi[i]->X + ui::PrintTextMeasurer().LineWidth(testi[i]->Text, testi[i]->Font) > testi[i + 1]->X + 0.5)
                    out.push_back("\"" + testi[i]->Text + "\" at " + std::to_string(testi[i]->X) + "," + std::to_string(y));
        }
    }
    return out;
}

bool Stampato(const std::vector<std::string>& t, const std::string& cercato) {
    return std::find(t.begin(), t.end(), cercato) != t.end();
}

class FinestreTabella : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        // Draw 4123, the first a table may start on, falls in 1947; SuperEnalotto's records
        // follow the Lotto draws from draw 3966 on, fillers before.
        lotto_ = prova::ArchivioCasuale(4200, "05/01/1921", 11);
        std::mt19937 g(5);
        for (std::size_t n = 0; n < lotto_.size(); ++n) {
            const std::string data = vb::FormatData(prova::Data(lotto_[n]));
            if (n + 1 < 3966) {
                super_.push_back(prova::Super(data, {0, 0, 0, 0, 0, 0}));
                continue;
            }
            std::vector<int> v(90);
            std::iota(v.begin(), v.end(), 1);
            std::shuffle(v.begin(), v.begin() + 30, g);
            super_.push_back(prova::Super(data, {v[0], v[1], v[2], v[3], v[4], v[5]}));
        }
        Lotto(lotto_);
        SuperEnalotto(super_);
        common::CaricaNomiRuote();
        rational::RegisterRationalWindows();
    }
    std::string DataDi(int n) const { return vb::FormatData(prova::Data(lotto_[static_cast<std::size_t>(n - 1)])); }
    std::string Periodo(const std::string& f, int da, int a) {
        return "set " + f + ".txtDataInizio " + DataDi(da) + "\nset " + f + ".txtDataFine " + DataDi(a) + "\n";
    }
    // The list's rows after the leading three, as the generators give them draw by draw; the
    // list shows a position ("2'" in the file) with its degree sign.
    void AttesoComeLista(const ui::ListView& lista, const ParametriTabella& p) {
        const auto righe = CalcolaTabellaPasso(lotto_, super_, p);
        ASSERT_EQ(lista.Count(), 3 + static_cast<int>(righe.size()));
        for (std::size_t i = 0; i < righe.size(); ++i) {
            const RigaLista attesa = RigaDellaLista(p.Tipo, righe[i]);
            const ui::ListItem& voce = lista.Item(4 + static_cast<int>(i));
            ASSERT_EQ(voce.Text(), attesa.Testo) << i;
            for (std::size_t k = 0; k < attesa.Celle.size(); ++k) {
                const std::string& c = attesa.Celle[k];
                const bool posizione = c.size() == 2 && c[0] >= '1' && c[0] <= '6' && c[1] == '\'';
                ASSERT_EQ(voce.SubItem(static_cast<int>(k) + 1), posizione ? c.substr(0, 1) + "°" : c)
                    << "row " << i << " cell " << k;
            }
        }
    }
    // The file of the table: its view's titles, the rulers and every row as the generators give them.
    std::vector<std::string> AttesoComeFile(const ParametriTabella& p) {
        std::vector<RigaLista> lista = RigheIntestazione(p.Tipo);
        for (const RigaTabella& r : CalcolaTabellaPasso(lotto_, super_, p)) lista.push_back(RigaDellaLista(p.Tipo, r));
        return RigheCsv(p.Tipo, p.Posizioni, lista);
    }
    std::vector<std::string> Righe(const std::filesystem::path& f) {
        std::ifstream in(f);
        std::vector<std::string> r;
        for (std::string s; std::getline(in, s);) r.push_back(s.substr(0, s.size() - (!s.empty() && s.back() == '\r')));
        return r;
    }
    std::vector<common::RecordEstrazione> lotto_;
    std::vector<common::RecordSuperEnalotto> super_;
};

TEST_F(FinestreTabella, DecadeTablePeriodChecksRowsFileAndPrintout) {
    Esegui("open frmGeneraTabella\nset frmGeneraTabella.chkRuota(3) 1\n");
    auto& f = ui::form<frmGeneraTabella>();
    EXPECT_EQ(f.cboMinimo.Text(), "9");
    EXPECT_EQ(f.RuotaTabella, 3);
    // A start at draw 4122 or before, then an end before the start: refused, list unchanged.
    platform.AnswerMsgBox(1);
    platform.AnswerMsgBox(1);
    Esegui(Periodo("frmGeneraTabella", 4100, 4150) + "click frmGeneraTabella.cmdCalcola\n" +
           Periodo("frmGeneraTabella", 4160, 4150) + "click frmGeneraTabella.cmdCalcola\n");
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{"Data non supportata!", "Data fine minore della data inizio!"}));
    EXPECT_EQ(f.ListView2.Count(), 0);

    Esegui(Periodo("frmGeneraTabella", 4150, 4170) + "click frmGeneraTabella.cmdCalcola\n");
    ParametriTabella p;
    p.Periodo.Inizio = 4150;
    p.Periodo.Fine = 4170;
    p.Ruota = 3;
    AttesoComeLista(f.ListView2, p);
    EXPECT_EQ(testsupport::Cella(f.ListView2, 1, "Decina 0"), "0000000001");
    // The list's headings with the degree sign, the file's as its readers split them.
    EXPECT_EQ(f.ListView2.ColumnHeaders()[10].Text, "1°");
    EXPECT_EQ(f.ListView2.ColumnHeaders()[14].Text, "5°");

    // The file under its proposed name; an existing one kept when the user says no.
    const auto file = dir.path() / "tabella.csv";
    platform.AnswerSave(file.string());
    Esegui("click frmGeneraTabella.cmdExcel\n");
    EXPECT_EQ(platform.EventsOf("ShowSave").back().args[2], "Tabella_probabilistica_FI.csv");
    auto righe = Righe(file);
    ASSERT_EQ(righe.size(), 2u + 3u + 21u);
    EXPECT_EQ(righe[0], "Data;Decina 0;Decina 1;Decina 2;Decina 3;Decina 4;Decina 5;Decina 6;Decina 7;Decina 8;1';2';3';4';5'");
    EXPECT_EQ(righe, AttesoComeFile(p));
    EXPECT_EQ(righe[5], RigheCsv(Variante::Decine, false,
                                 {RigaLista{}, RigaLista{}, RigaLista{},
                                  RigaDellaLista(Variante::Decine, CalcolaTabellaPasso(lotto_, super_, p)[0])})[5]);
    platform.AnswerSave(file.string());
    platform.AnswerMsgBox(ui::vbNo);
    Esegui("set frmGeneraTabella.cboVisualizza \"Visualizza singole posizioni\"\nclick frmGeneraTabella.cmdExcel\n");
    EXPECT_EQ(Righe(file)[0], righe[0]) << "not overwritten";
    // An unwritable file is told and nothing is left half written.
    platform.AnswerSave((dir.path() / "manca" / "t.csv").string());
    platform.AnswerMsgBox(1);
    Esegui("click frmGeneraTabella.cmdExcel\n");
    EXPECT_EQ(Messaggi().back().substr(0, 28), "Impossibile scrivere il file");

    // The printout: the wheel in bold in the header, the drawn numbers red and underlined.
    Esegui("set frmGeneraTabella.cboVisualizza #0\n");
    platform.AnswerPrinter(1);
    Esegui("click frmGeneraTabella.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    int rossi = 0;
    bool ruota = false;
    for (const auto& op : platform.Documents()[0].Pages[0].Ops)
        if (const auto* t = std::get_if<ui::TextOp>(&op)) {
            if (t->Color == 255 && t->Font.Underline) ++rossi;
            if (t->Font.Bold && t->Text == "Firenze   ") ruota = true;
        }
    EXPECT_TRUE(ruota);
    EXPECT_EQ(rossi, 21 * 5);
    // Portrait: slots of 90 twips from 800; number n at slot n + (n - 1) / 10, the first
    // drawn number at slot 101.
    const auto t = Testi(platform.Documents()[0]);
    EXPECT_TRUE(Stampato(t, "0@890")) << "the tens ruler's first digit";
    EXPECT_TRUE(Stampato(t, "9@" + std::to_string(800 + 90 * 98)));
    EXPECT_TRUE(Stampato(t, vb::ADestra(testsupport::Cella(f.ListView2, 4, "1°"), 2) + "@" + std::to_string(800 + 90 * 101)));
    // A cancelled printer dialog prints nothing and says nothing.
    platform.AnswerPrinter(0);
    const auto messaggi = Messaggi().size();
    Esegui("click frmGeneraTabella.cmdStampa\n");
    EXPECT_EQ(platform.Documents().size(), 1u);
    EXPECT_EQ(Messaggi().size(), messaggi);
}

TEST_F(FinestreTabella, ACalculationHoldsItsInputsAndStopsAtTheCloseBox) {
    const std::string out = Esegui("open frmGeneraTabella\nset frmGeneraTabella.chkRuota(4) 1\n" +
                                   Periodo("frmGeneraTabella", 4123, 4200) +
                                   "during-yield dump frmGeneraTabella.cmdCalcola enabled\n"
                                   "during-yield dump frmGeneraTabella.chkRuota(4) enabled\n"
                                   "click frmGeneraTabella.cmdCalcola\n"
                                   "dump frmGeneraTabella.cmdCalcola enabled\n"
                                   "dump frmGeneraTabella.chkRuota(4) enabled\n");
    EXPECT_NE(out.find("False\nFalse\nTrue\nTrue\n"), std::string::npos) << out;
    EXPECT_EQ(ui::form<frmGeneraTabella>().ListView2.Count(), 3 + 78);
    Esegui("during-yield close frmGeneraTabella\nclick frmGeneraTabella.cmdCalcola\n");
    EXPECT_EQ(ui::app().FindLoaded("frmGeneraTabella"), nullptr) << "stopped, then closed";
}

// "T" before a calculation opens no grid and says why, as the print button does.
TEST_F(FinestreTabella, TBeforeACalculationSaysThereIsNothingToShow) {
    const std::string out = Esegui("open frmGeneraTabella\nclick frmGeneraTabella.cmdTabella\ndump messages\ndump forms");
    EXPECT_NE(out.find("MsgBox \"Non c'\xC3\xA8 nulla da visualizzare!\" \"48\""), std::string::npos) << out;
    for (ui::Form* f : ui::app().Forms()) EXPECT_EQ(dynamic_cast<frmTabellaPR*>(f), nullptr) << "no grid";
}

TEST_F(FinestreTabella, GridWindowsPageAndRegroupTheTableTheyWereOpenedOn) {
    Esegui("open frmGeneraTabella\nset frmGeneraTabella.chkRuota(1) 1\n" + Periodo("frmGeneraTabella", 4131, 4190) +
           "click frmGeneraTabella.cmdCalcola\nclick frmGeneraTabella.cmdTabella\nclick frmGeneraTabella.cmdTabella\n");
    auto& tabella = ui::form<frmGeneraTabella>();
    std::vector<frmTabellaPR*> griglie;
    for (ui::Form* f : ui::app().Forms())
        if (auto* g = dynamic_cast<frmTabellaPR*>(f)) griglie.push_back(g);
    ASSERT_EQ(griglie.size(), 2u) << "a new grid at each T";
    frmTabellaPR& g = *griglie[0];
    EXPECT_EQ(g.lblRuota.Caption(), "BARI");
    EXPECT_EQ(g.Caption(), "Tabella mastro lettere Decine");
    // 60 rows: the first page shown is the last one, rows 37 to 63.
    EXPECT_EQ(g.PrimaRiga, 37);
    EXPECT_EQ(g.UltimaRiga, 63);
    EXPECT_EQ(griglie[1]->Left() - g.Left(), 400);
    EXPECT_EQ(g.lblData.Cell(1).Caption, tabella.ListView2.Item(37).Text());
    // Each row marks its five drawn numbers.
    int rossi = 0;
    for (int k = 1; k <= g.lblGrid.CellCount(); ++k) rossi += g.lblGrid.Cell(k).ForeColor == 255;
    EXPECT_EQ(rossi, 27 * 5);
    // The script reaches the first grid opened.
    Esegui("click frmTabellaPR.cmdInizio\n");
    EXPECT_EQ(g.PrimaRiga, 4);
    Esegui("click frmTabellaPR.cmdPiu\n");
    EXPECT_EQ(g.PrimaRiga, 5);
    Esegui("set frmTabellaPR.FlatScrollBar1 20\n");
    EXPECT_EQ(g.PrimaRiga, 20);
    EXPECT_EQ(g.UltimaRiga, 46);
    const std::string primo = g.lblGrid.Cell(1).Caption;
    EXPECT_EQ(primo, common::MidRiga(testsupport::Cella(tabella.ListView2, 20, "Decina 0"), 1, 1));
    // Every grouping keeps the page; under Cadenze the first column is number 10.
    for (const char* voce : {"Quindicine", "Cadenze", "Figure", "Sest. Lumira", "Decine"}) {
        Esegui("set frmTabellaPR.cboFormazione \"" + std::string(voce) + "\"\n");
        EXPECT_EQ(g.Caption(), std::string("Tabella mastro lettere ") + voce);
        EXPECT_EQ(g.PrimaRiga, 20);
        if (std::string(voce) == "Cadenze") {
            EXPECT_EQ(g.lblGridDecina.Cell(1).Caption + g.lblGridUnita.Cell(1).Caption, "10");
            EXPECT_EQ(g.lblGrid.Cell(1).Caption, common::MidRiga(testsupport::Cella(tabella.ListView2, 20, "Decina 0"), 10, 1));
            EXPECT_TRUE(g.lblDescrizione[9].Visible());
            EXPECT_FALSE(g.lblDescrizione[10].Visible());
        }
    }
    // A wheel click empties the table: the next page move finds no rows.
    Esegui("set frmGeneraTabella.chkRuota(2) 1\n");
    g.MostraPagina(1, false);
    EXPECT_EQ(g.lblData.Cell(1).Caption, "");
    // The print is the window's image in landscape.
    platform.AnswerPrinter(1);
    Esegui("click frmTabellaPR.cmdStampa\n");
    EXPECT_EQ(platform.Documents().size(), 1u);
    // Closing the table window takes its grids with it.
    Esegui("close frmGeneraTabella\n");
    for (ui::Form* f : ui::app().Forms()) EXPECT_EQ(dynamic_cast<frmTabellaPR*>(f), nullptr);
}

TEST_F(FinestreTabella, AGridWhoseTableHasGoneShowsNothing) {
    auto tabella = std::make_shared<TabellaMostrata>();
    tabella->Intestata = true;
    RigaTabella r;
    r.Data = "01/01/48";
    r.Codice = std::string(90, '5');
    r.Numeri = {"1", "2", "3", "4", "5"};
    tabella->Righe.assign(40, r);
    auto& g = dynamic_cast<frmTabellaPR&>(ui::app().OpenForm(frmTabellaPR::FormName));
    g.Collega(tabella, "BARI");
    g.MostraPagina(-1, false);
    EXPECT_EQ(g.lblData.Cell(1).Caption, "01/01/48");
    // A position row marks its own number, never the number its position label reads as.
    r.Numeri = {"5", "", "3'"};
    tabella->Righe.assign(40, r);
    g.MostraPagina(-100, false);
    int rossi = 0;
    for (int k = 1; k <= 90; ++k) rossi += g.lblGrid.Cell(k).ForeColor == 255;
    EXPECT_EQ(rossi, 1);
    EXPECT_EQ(g.lblGrid.Cell(5).ForeColor, 255u);
    EXPECT_EQ(g.lblGridNumero.Cell(3).Caption, "3°");
    tabella.reset();
    g.MostraPagina(-100, false);
    EXPECT_EQ(g.lblData.Cell(1).Caption, "");
    EXPECT_EQ(g.lblGrid.Cell(1).Caption, "");
}

TEST_F(FinestreTabella, SeatTableButtonsChecksAndRows) {
    // The stored wheels ("Tutte" and Nazionale) form no seat: the window opens on Roma,
    // calculates at once, and stores nothing until a seat is picked.
    Esegui("open frmGeneraTabellaSedi\n" + Periodo("frmGeneraTabellaSedi", 4140, 4141) +
           "click frmGeneraTabellaSedi.cmdCalcola\n");
    auto& f = ui::form<frmGeneraTabellaSedi>();
    EXPECT_EQ(f.lblSede.Caption(), "Sede estraz. di Roma");
    EXPECT_TRUE(Messaggi().empty()) << Messaggi().front();
    EXPECT_EQ(testsupport::Cella(f.ListView2, 4, "R"), "RO");
    EXPECT_EQ(common::LeggiIni("Quintara11", "Settings", "RuoteConNz", "<assente>"), "<assente>");
    // Wheels that form no seat are refused.
    f.chkRuota[1].SetValue(ui::vbChecked);
    platform.AnswerMsgBox(1);
    Esegui("click frmGeneraTabellaSedi.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Le ruote selezionate non corrispondono ad una sede estrazionale!");
    for (int i = 0; i <= 11; ++i) EXPECT_EQ(f.chkRuota[i].Value(), 0);
    // With no wheel ticked the count's warning comes first.
    platform.AnswerMsgBox(1);
    platform.AnswerMsgBox(1);
    Esegui("click frmGeneraTabellaSedi.cmdCalcola\n");
    const auto m = Messaggi();
    EXPECT_EQ(m[m.size() - 2], "E' necessario selezionare almeno una ruota!");

    Esegui("click frmGeneraTabellaSedi.cmdSede(2)\n" + Periodo("frmGeneraTabellaSedi", 4140, 4150) +
           "click frmGeneraTabellaSedi.cmdCalcola\n");
    EXPECT_EQ(f.lblSede.Caption(), "Sede estraz. di Napoli");
    EXPECT_EQ(common::LeggiIni("Quintara11", "Settings", "RuoteConNz", ""), "YNNNNYYNNNN");
    EXPECT_EQ(f.picRuota[6].BackColor(), f.picRuota[1].BackColor());
    EXPECT_NE(f.picRuota[6].BackColor(), f.picRuota[2].BackColor());
    ParametriTabella p;
    p.Tipo = Variante::Sedi;
    p.Periodo.Inizio = 4140;
    p.Periodo.Fine = 4150;
    p.Sede = {6, 1, 7, 0};
    AttesoComeLista(f.ListView2, p);
    EXPECT_EQ(testsupport::Cella(f.ListView2, 4, "R"), "NA");
    EXPECT_EQ(testsupport::Cella(f.ListView2, 5, "R"), "BA");
    EXPECT_EQ(testsupport::Cella(f.ListView2, 6, "R"), "PA");
    platform.AnswerSave((dir.path() / "sede.csv").string());
    Esegui("click frmGeneraTabellaSedi.cmdExcel\n");
    EXPECT_EQ(platform.EventsOf("ShowSave").back().args[2], "Tabella_probabilistica_Sede_NA.csv");
    EXPECT_EQ(Righe(dir.path() / "sede.csv")[0].substr(Righe(dir.path() / "sede.csv")[0].size() - 2), ";R");
    // Landscape, one row per position: slots from 1100, the position label at slot 108 and the
    // wheel code at slot 112, the slots of 135 twips narrowed so that the code ends within the
    // printable width.
    Esegui("set frmGeneraTabellaSedi.cboVisualizza \"Visualizza singole posizioni\"\n"
           "set frmGeneraTabellaSedi.chkStampaOrizzontale 1\nclick frmGeneraTabellaSedi.cmdCalcola\n");
    // The title is the seat the window found, whatever its label shows now.
    f.lblSede.SetCaption("Sede estraz. di Roma");
    platform.AnswerPrinter(1);
    Esegui("click frmGeneraTabellaSedi.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto t = Testi(platform.Documents()[0]);
    EXPECT_TRUE(Stampato(t, "Sede estraz. di Napoli@0"));
    const int passo = static_cast<int>((16838 - 2 * ui::PrintMargin - 1100) / 114);
    ASSERT_LT(passo, 135);
    EXPECT_TRUE(Stampato(t, "0@" + std::to_string(1100 + passo)));
    EXPECT_TRUE(Stampato(t, "1'@" + std::to_string(1100 + passo * 108))) << "the printout keeps the apostrophe";
    // The file of the positions keeps "1'" in its cells, where the list shows "1°".
    platform.AnswerSave((dir.path() / "posizioni.csv").string());
    Esegui("click frmGeneraTabellaSedi.cmdExcel\n");
    p.Posizioni = true;
    const auto posizioni = Righe(dir.path() / "posizioni.csv");
    EXPECT_EQ(posizioni, AttesoComeFile(p));
    ASSERT_GT(posizioni.size(), 5u);
    EXPECT_EQ(posizioni[5].substr(posizioni[5].size() - 11), ";4;;1';;;NA") << posizioni[5];
    AttesoComeLista(f.ListView2, p);
    EXPECT_TRUE(Stampato(t, "NA@" + std::to_string(1100 + passo * 112)));
    EXPECT_TRUE(Stampato(t, "PA@" + std::to_string(1100 + passo * 112)));
    EXPECT_EQ(Sovrapposti(platform.Documents()[0]), std::vector<std::string>{});
    // A seat change empties the table once; the window opens again on the stored seat.
    Esegui("click frmGeneraTabellaSedi.cmdSede(0)\n");
    EXPECT_EQ(f.ListView2.Count(), 0);
    EXPECT_EQ(f.RuoteSede, (std::array<std::int16_t, 4>{8, 2, 3, 11}));
    Esegui("close frmGeneraTabellaSedi\nopen frmGeneraTabellaSedi\n");
    EXPECT_EQ(ui::form<frmGeneraTabellaSedi>().lblSede.Caption(), "Sede estraz. di Roma");
}

TEST_F(FinestreTabella, NoTablePrintsNothing) {
    // Before any calculation, and after one the window refused, the print button prints no sheet.
    for (const char* w : {"frmGeneraTabella", "frmGeneraTabellaSestine", "frmGeneraTabellaSuper"}) {
        const std::string f = w;
        Esegui("open " + f + "\nanswer printer 1\nclick " + f + ".cmdStampa\n" + Periodo(f, 4150, 4140) +
               "answer msgbox ok\nclick " + f + ".cmdCalcola\nanswer printer 1\nclick " + f + ".cmdStampa\n");
        EXPECT_TRUE(platform.Documents().empty()) << f;
    }
}

TEST_F(FinestreTabella, SestineParametersExtendedViewAndQuindicineAndSuperEnalotto) {
    Esegui("open frmGeneraTabellaSestine\nset frmGeneraTabellaSestine.chkRuota(5) 1\n" +
           Periodo("frmGeneraTabellaSestine", 4140, 4150) +
           "set frmGeneraTabellaSestine.txtEstrazioniDa 5\n"
           "set frmGeneraTabellaSestine.txtEstrazioniA 2\n");
    platform.AnswerMsgBox(1);
    Esegui("click frmGeneraTabellaSestine.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Numero estrazioni non valido!");
    Esegui("set frmGeneraTabellaSestine.txtEstrazioniDa 1\nset frmGeneraTabellaSestine.txtEstrazioniA 12\n"
           "set frmGeneraTabellaSestine.txtVolte 20\nset frmGeneraTabellaSestine.cboMinimo 3\n"
           "set frmGeneraTabellaSestine.cboVisualizza \"Visualizza singole posizioni\"\n"
           "click frmGeneraTabellaSestine.cmdCalcola\nset frmGeneraTabellaSestine.chkEstesa 1\n");
    auto& s = ui::form<frmGeneraTabellaSestine>();
    ParametriTabella p;
    p.Tipo = Variante::Sestine;
    p.Periodo.Inizio = 4140;
    p.Periodo.Fine = 4150;
    p.Ruota = 5;
    p.Soglia = 3;
    p.Posizioni = true;
    p.Volte = 20;
    p.Da = 1;
    p.A = 12;
    AttesoComeLista(s.ListView2, p);
    EXPECT_TRUE(s.ListView3.Visible());
    EXPECT_EQ(s.ListView3.Count(), s.ListView2.Count() - 3);
    EXPECT_EQ(testsupport::Cella(s.ListView3, 1, " 1 16 31 46 61 76 ").size(), 24u);
    EXPECT_EQ(s.ListView3.ColumnHeaders()[1].Text, " 1 16 31 46 61 76 ");
    // The extended list titles and shows the positions as the compact one does.
    EXPECT_EQ(s.ListView3.ColumnHeaders()[16].Text, "n.");
    EXPECT_EQ(s.ListView3.Item(1).SubItem(18), s.ListView2.Item(4).SubItem(18));
    EXPECT_EQ(s.ListView3.Item(1).SubItem(18), "1°");
    Esegui("set frmGeneraTabellaSestine.cboVisualizza \"Visualizza estrazioni intere\"\n"
           "click frmGeneraTabellaSestine.cmdCalcola\n");
    EXPECT_EQ(s.ListView3.ColumnHeaders()[16].Text, "1°");
    EXPECT_EQ(s.ListView3.ColumnHeaders()[20].Text, "5°");
    // Landscape sestine: slots of 125 twips; the tens ruler reads 013467 then a blank.
    platform.AnswerPrinter(1);
    Esegui("set frmGeneraTabellaSestine.chkStampaOrizzontale 1\nclick frmGeneraTabellaSestine.cmdStampa\n");
    const auto t = Testi(platform.Documents().back());
    for (auto [cifra, slot] : {std::pair{"0", 1}, {"1", 2}, {"7", 6}, {"0", 8}, {"9", 104}})
        EXPECT_TRUE(Stampato(t, std::string(cifra) + "@" + std::to_string(1100 + 125 * slot))) << slot;
    // In portrait the five numbers after the sestine's groups end within the printable width: the
    // slots narrow to fit, and no text is pushed back over the one before it.
    platform.AnswerPrinter(1);
    Esegui("set frmGeneraTabellaSestine.chkStampaOrizzontale 0\nclick frmGeneraTabellaSestine.cmdStampa\n");
    EXPECT_EQ(Sovrapposti(platform.Documents().back()), std::vector<std::string>{});
    EXPECT_EQ(prova::TestiFuoriPagina(platform.Documents().back()), std::vector<std::string>{});
    // A wheel click empties the compact list and leaves the extended one.
    Esegui("set frmGeneraTabellaSestine.chkRuota(6) 1\n");
    EXPECT_EQ(s.ListView2.Count(), 0);
    EXPECT_GT(s.ListView3.Count(), 0);

    Esegui("open frmGeneraTabella15\nset frmGeneraTabella15.chkRuota(2) 1\n" +
           Periodo("frmGeneraTabella15", 4140, 4150) + "click frmGeneraTabella15.cmdCalcola\n");
    p = {};
    p.Tipo = Variante::Quindicine;
    p.Periodo.Inizio = 4140;
    p.Periodo.Fine = 4150;
    p.Ruota = 2;
    AttesoComeLista(ui::form<rational::probtables::frmGeneraTabella15>().ListView2, p);
    platform.AnswerSave((dir.path() / "q.csv").string());
    Esegui("click frmGeneraTabella15.cmdExcel\n");
    EXPECT_EQ(platform.EventsOf("ShowSave").back().args[2], "Tabella_probabilistica_15_CA.csv");

    Esegui("open frmGeneraTabellaSuper\n" + Periodo("frmGeneraTabellaSuper", 4140, 4150) +
           "click frmGeneraTabellaSuper.cmdCalcola\n");
    p = {};
    p.Tipo = Variante::Super;
    p.Periodo.Inizio = 4140;
    p.Periodo.Fine = 4150;
    AttesoComeLista(ui::form<rational::probtables::frmGeneraTabellaSuper>().ListView2, p);
    platform.AnswerPrinter(1);
    Esegui("click frmGeneraTabellaSuper.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 3u);
    // Six numbers marked a row; the sixth at slot 116.
    int rossi = 0;
    for (const auto& op : platform.Documents().back().Pages[0].Ops)
        if (const auto* testo = std::get_if<ui::TextOp>(&op); testo && testo->Color == 255) ++rossi;
    EXPECT_EQ(rossi, 6 * (ui::form<rational::probtables::frmGeneraTabellaSuper>().ListView2.Count() - 3));
    // An archive one record out of step with the Lotto one: the dates still find the draws.
    super_.insert(super_.begin(), prova::Super("01/01/1921", {0, 0, 0, 0, 0, 0}));
    SuperEnalotto(super_);
    Esegui("click frmGeneraTabellaSuper.cmdCalcola\n");
    p.Periodo.Inizio = 4141;
    p.Periodo.Fine = 4151;
    AttesoComeLista(ui::form<rational::probtables::frmGeneraTabellaSuper>().ListView2, p);
}

} // namespace
