/*
 * Shows sums and distances for the ten pairs of positions in each of eleven rows, and passes rows
 * or columns of that grid on to a chart window, the printer or a text file. Riempi takes in the
 * data: it stores captions, description and rows, computes the grid and paints the labels. The
 * charts and both reports then read that stored state, not the labels. The two mode boxes exclude
 * each other, and changing them triggers a new fill. The shape of the description, a date or other
 * text, decides how the charts name their points.
 */
#include "archive/browser/frmSommeDistanze.h"

#include "archive/browser/frmGraficoSomme.h"
#include "common/Context.h"
#include "common/StampaProtetta.h"
#include "common/TestataRapporto.h"
#include "ui/Palette.h"
#include "vb/vb.h"
#include "common/RapportoTesto.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

namespace archive {

namespace {

// Strips spaces at both ends only, so tabs stay; a string of nothing but spaces gives an empty
// one.
std::string Pulito(std::string s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    const auto b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

// Tests the shape, not the calendar: ten characters after trimming, with slashes at indexes 2 and
// 5. "05/03/2024" passes, and so would "99/99/9999".
bool EDataValida(const std::string& s) {
    const std::string t = Pulito(s);
    return t.size() == 10 && t[2] == '/' && t[5] == '/';
}
} // namespace

frmSommeDistanze::frmSommeDistanze() : ui::Form(FormName) {
    SetCaption("  Somme e distanze");
    SetClientSize(10800, 5500);
    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { Form_Unload(); };
    chkRighe.SetToolTipText("Evidenzia valori uguali nelle righe");
    chkColonne.SetToolTipText("Evidenzia valori uguali nelle colonne");
    chkRighe.Click = [this] { Modo_Click(chkRighe, chkColonne); };
    chkColonne.Click = [this] { Modo_Click(chkColonne, chkRighe); };
    // The row or column number is captured by value because the handler runs long after the loop
    // has ended.
    for (int r = 1; r <= 11; ++r) lblRuota[r].Click = [this, r] { GraficoRiga(r); };
    for (int k = 0; k <= 9; ++k) lblEtichetta[k].Click = [this, k] { GraficoColonna(k); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(1025); };
}

void frmSommeDistanze::Form_Load() {
    common::ctx().FormCorrente = this;
    common::PosizionaForm(*this);
    common::ImpostaColoriForm(*this);
    for (int i = 1; i <= 110; ++i) {
        lblSomma[i].SetCaption("");
        lblSomma[i].SetToolTipText("");
        Label1[i].SetCaption("");
        Label1[i].SetToolTipText("");
    }
    // A value that is not a number selects the rows mode.
    const std::string modo = common::LeggiIni("Quintara11", "Settings", "AnalisiSommeDistanze", "1");
    // The stored "1" means columns and "0" rows; with no stored setting the default "1" selects
    // columns.
    const bool colonne = std::atoi(modo.c_str()) > 0;
    // While this flag is up Modo_Click returns at once, so a Click raised by SetValue can neither
    // flip the other box nor start a fill.
    inCaricamento_ = true;
    chkColonne.SetValue(colonne ? ui::vbChecked : ui::vbUnchecked);
    chkRighe.SetValue(colonne ? ui::vbUnchecked : ui::vbChecked);
    inCaricamento_ = false;
    for (int r = 1; r <= 11; ++r) lblRuota[r].SetToolTipText("Un click per visualizzare il grafico");
    for (int k = 0; k <= 9; ++k) lblEtichetta[k].SetToolTipText("Un click per visualizzare il grafico");
}

void frmSommeDistanze::Form_Unload() {
    common::ctx().SommeDistanzeAttivo = false;
    // Writes the same "1" or "0" that Form_Load reads back, so the mode survives closing the
    // window.
    common::ScriviIni("Quintara11", "Settings", "AnalisiSommeDistanze",
                      chkColonne.Value() == ui::vbChecked ? "1" : "0");
    common::SalvaPosizioneForm(*this);
}

// Gives the other box the opposite value, so exactly one stays ticked: unticking the rows box
// ticks the columns box. The grid is then rebuilt through Riempitore when one is set, otherwise
// from the rows already held.
void frmSommeDistanze::Modo_Click(ui::CheckBox& cliccato, ui::CheckBox& altro) {
    if (inCaricamento_) return;
    inCaricamento_ = true;
    altro.SetValue(cliccato.Value() == ui::vbChecked ? ui::vbUnchecked : ui::vbChecked);
    inCaricamento_ = false;
    if (Riempitore) Riempitore();
    else if (!righe_.empty()) {
        // Riempi takes references and overwrites these very members, so it is given copies.
        const auto didascalie = didascalie_;
        const auto descrizione = descrizione_;
        const auto righe = righe_;
        Riempi(didascalie, descrizione, righe);
    }
}

void frmSommeDistanze::Riempi(const std::array<std::string, 11>& didascalie, const std::string& descrizione,
                              const std::vector<RigaCinque>& righe) {
    righe_ = righe;
    // Fewer than eleven rows are padded with default ones and extra rows dropped, so the loops
    // below can index all eleven. It also means righe_ is empty only before the first fill, which
    // the reports test.
    righe_.resize(11, RigaCinque{});
    didascalie_ = didascalie;
    descrizione_ = descrizione;
    for (int r = 1; r <= 11; ++r) lblRuota[r].SetCaption(didascalie_[static_cast<std::size_t>(r - 1)]);
    lblDescrizioneRuota.SetCaption(descrizione_);
    griglia_ = CalcolaSommeDistanze(righe_, chkColonne.Value() == ui::vbChecked);
    const auto& griglia = griglia_;
    for (int r = 1; r <= 11; ++r) {
        const auto& numeri = righe_[static_cast<std::size_t>(r - 1)];
        for (int k = 0; k < 10; ++k) {
            const auto& cella = griglia[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(k)];
            // Labels run from 1 to 110, ten per row: row 3 with k = 4 gives 2 * 10 + 4 + 1 = 25.
            const int i = (r - 1) * 10 + k + 1;
            // The pair table holds positions counted from 1, hence the subtraction.
            const int a = numeri[static_cast<std::size_t>(CoppiePosizioni[static_cast<std::size_t>(k)].p - 1)];
            const int b = numeri[static_cast<std::size_t>(CoppiePosizioni[static_cast<std::size_t>(k)].q - 1)];
            const std::string suggerimento = " " + std::to_string(a) + " - " + std::to_string(b);
            // Sets every property for both cases, so a highlight left by an earlier fill is
            // cleared. Values below 1 get no tooltip.
            auto metti = [&](ui::Label& l, int valore, bool evidenziata, ui::Color sfondo) {
                l.SetCaption(TestoValore(valore));
                l.SetToolTipText(valore < 1 ? "" : suggerimento);
                l.SetFontBold(evidenziata);
                l.SetForeColor(evidenziata ? ui::Giallo : ui::Nero);
                l.SetBackColor(evidenziata ? 0 : sfondo);
            };
            metti(lblSomma[i], cella.Somma, cella.SommaEvidenziata, ui::SfondoSomma);
            metti(Label1[i], cella.Distanza, cella.DistanzaEvidenziata, ui::SfondoDistanza);
        }
    }
}

// Takes r from 1 and k from 0. The blank cell is static, so the returned reference stays valid.
const CellaSommaDistanza& frmSommeDistanze::Cella(int r, int k) const {
    // Before the first fill the grid is blank: its points lie at 0.
    static const CellaSommaDistanza vuota{};
    if (griglia_.empty()) return vuota;
    return griglia_[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(k)];
}

void frmSommeDistanze::GraficoRiga(int i) {
    const std::string& data = didascalie_[static_cast<std::size_t>(i - 1)];
    if (data.empty()) return;
    auto& grafico = ui::form<frmGraficoSomme>();
    grafico.Show(ui::vbModeless, this);
    // A date as description means the rows are wheels of one draw; otherwise the rows are draws
    // and their captions the dates. The title puts the wheel first either way.
    const bool tutteLeRuote = EDataValida(descrizione_);
    const std::string descrizione = tutteLeRuote ? Pulito(data) + " - " + Pulito(descrizione_)
                                                 : Pulito(descrizione_) + " - " + Pulito(data);
    std::vector<frmGraficoSomme::Punto> punti;
    for (int k = 0; k < 10; ++k) punti.push_back({EtichettaCoppia(k), Cella(i, k).Somma, Cella(i, k).Distanza});
    grafico.Riempi(descrizione, punti);
}

void frmSommeDistanze::GraficoColonna(int k) {
    auto& grafico = ui::form<frmGraficoSomme>();
    grafico.Show(ui::vbModeless, this);
    const bool tutteLeRuote = EDataValida(descrizione_);
    const std::string descrizione = Pulito(descrizione_) + " - Ambo " + EtichettaCoppia(k);
    std::vector<frmGraficoSomme::Punto> punti;
    // The eleventh row is charted only when the rows are wheels.
    const int righe = tutteLeRuote ? 11 : 10;
    for (int r = 1; r <= righe; ++r) {
        std::string etichetta;
        if (tutteLeRuote) {
            etichetta = common::ctx().SigleRuote[static_cast<std::size_t>(r)];
        } else {
            const std::string data = Pulito(didascalie_[static_cast<std::size_t>(r - 1)]);
            // Shortens the year to two digits: "05/03/2024" becomes "05/03/" plus "24". Captions
            // under eight characters stay whole.
            etichetta = data.size() >= 8 ? data.substr(0, 6) + data.substr(data.size() - 2) : data;
        }
        punti.push_back({etichetta, Cella(r, k).Somma, Cella(r, k).Distanza});
    }
    grafico.Riempi(descrizione, punti);
}

// Before the first fill there is no grid row to point at, so a null pointer is passed instead.
std::string frmSommeDistanze::RigaTesto(int r) const {
    return RigaSommeDistanze(didascalie_[static_cast<std::size_t>(r - 1)],
                             griglia_.empty() ? nullptr : &griglia_[static_cast<std::size_t>(r - 1)]);
}

void frmSommeDistanze::cmdStampa_Click() {
    if (common::RifiutaStampaVuota(righe_.empty())) return;
    common::StampaConDialogo([this](ui::Printer& p, int copie) {
        // Each copy is a document of its own, closed by EndDoc, and sets its font afresh.
        for (int copia = 1; copia <= copie; ++copia) {
            p.Font.Name = "Courier New";
            p.Font.Size = 12;
            const std::string titolo = "Quintara - Somme e distanze - " + common::DataOraTitolo();
            p.Font.Bold = true;
            p.Print();
            p.Print();
            common::StampaCentrata(p, titolo);
            p.Print();
            common::StampaCentrata(p, descrizione_);
            p.Print();
            p.Font.Bold = false;
            for (const auto& riga : CorniceSommeDistanze()) {
                p.Tab(5);
                p.Print(riga);
            }
            // Rows are cut at 76 characters and start at the margin, while the frame lines are
            // moved to column 5.
            for (int r = 1; r <= 11; ++r) p.Print(RigaTesto(r).substr(0, 76));
            p.Tab(5);
            p.Print(ChiusuraSommeDistanze());
            p.EndDoc();
        }
    }, common::AvvisoStampa::Testo);
}

void frmSommeDistanze::cmdPrintToFile_Click() {
    std::string nome = "SommeDistanze_" + vb::Trim(descrizione_);
    // A date in the description would put path separators in the file name: "05/03/2024" gives
    // "SommeDistanze_05_03_2024".
    std::replace(nome.begin(), nome.end(), '/', '_');
    const std::string file = common::ChiediFileRapporto(righe_.empty(), nome);
    if (file.empty()) return;
    std::vector<std::string> righe = common::TestataRapporto({{"Quintara - Somme e distanze"}, {descrizione_}});
    // Four spaces match the printout's Tab(5); the rows from RigaTesto are added without
    // indentation, and here uncut.
    for (const auto& riga : CorniceSommeDistanze()) righe.push_back("    " + riga);
    for (int r = 1; r <= 11; ++r) righe.push_back(RigaTesto(r));
    righe.push_back("    " + ChiusuraSommeDistanze());
    common::ScriviRapporto(file, righe);
}

} // namespace archive
