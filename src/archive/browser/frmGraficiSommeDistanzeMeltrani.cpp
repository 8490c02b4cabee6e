/*
 * Fills a grid of sums and distances for the ten position pairs of one wheel over thirty
 * consecutive draws, and feeds the charts, the printout and the text report from it.
 * AggiornaSommeDistanze30 drives a refill: it shows the window, sets the first draw through
 * ImpostaInizio, then checks a wheel box, whose click handler runs CalcolaSommeDistanze. That
 * method stores its results in celle_, which the other outputs read, so an empty celle_ means that
 * no wheel has been calculated yet.
 */
#include "archive/browser/frmGraficiSommeDistanzeMeltrani.h"

#include "archive/browser/SommeDistanze.h"
#include "archive/browser/SommeIsotope.h"
#include "common/StampaProtetta.h"
#include "archive/browser/frmGrafico30Somme.h"
#include "archive/browser/frmGraficoSomme.h"
#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/RapportoTesto.h"
#include "common/TestataRapporto.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "vb/vb.h"

#include <algorithm>
#include <ctime>
#include <vector>

namespace archive {

namespace {
// Sums and distances take their marks from the same colour tables; these are the indices from
// which each of the two grids starts.
constexpr int PrimoColoreSomme = 0;
constexpr int PrimoColoreDistanze = 13;

} // namespace

frmGraficiSommeDistanzeMeltrani::frmGraficiSommeDistanzeMeltrani() : ui::Form(FormName) {
    SetCaption("  Somme e distanze 30 estrazioni");
    SetClientSize(15720, 5200);
    lblInizio.SetVisible(false);
    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) {
        SommeDistanze30Attivo = false;
        common::SalvaPosizioneForm(*this);
    };
    for (int i = 1; i <= 11; ++i) chkRuota[i].Click = [this, i] { chkRuota_Click(i); };
    for (int i = 0; i <= 1; ++i) optOrdinamento[i].Click = [this] { CalcolaSommeDistanze(); };
    for (int k = 0; k <= 19; ++k) lblEtichetta[k].Click = [this, k] { lblEtichetta_Click(k); };
    for (int r = 1; r <= Righe; ++r) lblRuota[r].Click = [this, r] { lblRuota_Click(r); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(1035); };
}

void frmGraficiSommeDistanzeMeltrani::Form_Load() {
    common::ctx().FormCorrente = this;
    common::PosizionaForm(*this, common::ctx().PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    for (int n = 1; n <= 10 * Righe; ++n) {
        for (ui::Label* l : {&lblSomma[n], &Label1[n]}) {
            l->SetCaption("");
            l->SetToolTipText("");
        }
    }
    for (int r = 1; r <= Righe; ++r) lblRuota[r].SetToolTipText("Un click per visualizzare il grafico");
    for (int k = 0; k <= 19; ++k) lblEtichetta[k].SetToolTipText("Un click per visualizzare il grafico");
}

// A click chooses wheel i even when it has just cleared that box, because the box is checked again
// here. One wheel therefore stays chosen after the first click.
void frmGraficiSommeDistanzeMeltrani::chkRuota_Click(int i) {
    // The boxes work as one choice: the handler's own changes must not come back here.
    if (inCambioRuota_) return;
    inCambioRuota_ = true;
    for (int w = 1; w <= 11; ++w) chkRuota[w].SetValue(ui::vbUnchecked);
    chkRuota[i].SetValue(ui::vbChecked);
    descrizione_ = common::ctx().NomiRuote[static_cast<std::size_t>(i)];
    lblDescrizioneRuota.SetCaption(descrizione_);
    RuotaScelta = i;
    inCambioRuota_ = false;
    CalcolaSommeDistanze();
}

void frmGraficiSommeDistanzeMeltrani::CalcolaSommeDistanze() {
    // The ordering buttons can call this before a wheel is chosen, and RuotaScelta - 1 would then
    // index below the first wheel.
    if (RuotaScelta == 0) return;
    const std::int32_t inizio = inizio_;
    const auto& archivio = common::ctx().Estrazioni;
    std::vector<std::array<int, 10>> somme(Righe), distanze(Righe);
    celle_.assign(Righe, {});
    for (int r = 1; r <= Righe; ++r) {
        // A draw beyond the end of a short archive has no numbers: its cells show "-".
        const std::int32_t n = inizio + r - 1;
        std::array<int, 5> numeri{};
        // Draws are numbered from 1 and wheels are stored from 0. A row outside the archive keeps
        // the five zeros set above.
        if (n >= 1 && n <= archivio.Conta())
            for (std::size_t p = 0; p < 5; ++p) numeri[p] = archivio[n].Ruote[RuotaScelta - 1][p];
        for (int k = 0; k < 10; ++k) {
            const int a = numeri[static_cast<std::size_t>(CoppiePosizioni[static_cast<std::size_t>(k)].p - 1)];
            const int b = numeri[static_cast<std::size_t>(CoppiePosizioni[static_cast<std::size_t>(k)].q - 1)];
            // A 0 stands for a missing number, so a pair with one has neither sum nor distance and
            // both stay 0.
            const int s = a == 0 || b == 0 ? 0 : SommaCoppia(a, b);
            const int d = a == 0 || b == 0 ? 0 : DistanzaCoppia(a, b);
            somme[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(k)] = s;
            distanze[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(k)] = d;
            celle_[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(k)] = {s, d};
            const std::string suggerimento = " " + std::to_string(a) + " - " + std::to_string(b);
            // Labels are numbered from 1 along the rows, the inverse of Cella in the header: row 3
            // with k = 4 gives 25.
            const int c = 10 * (r - 1) + k + 1;
            auto metti = [&](ui::Label& l, int valore, ui::Color sfondo) {
                l.SetCaption(TestoValore(valore));
                l.SetToolTipText(valore < 1 ? "" : suggerimento);
                // The labels are reused by each refill, so bold, colours and tag go back to plain
                // here; otherwise marks from the previous wheel or ordering would remain.
                l.SetFontBold(false);
                l.SetForeColor(0);
                l.SetBackColor(sfondo);
                l.SetTag("");
            };
            metti(lblSomma[c], s, ui::SfondoSomma);
            metti(Label1[c], d, ui::SfondoDistanza);
        }
    }
    const bool perColonne = optOrdinamento[0].Value();
    // Called only once the grid is complete, since equal values may lie in different rows and
    // writing a cell clears its mark. A negative index leaves the cell plain; the others pick a
    // text and a background colour and are kept in the tag.
    auto marca = [&](const std::vector<std::array<int, 10>>& valori, int primo, ui::ControlArray<ui::Label>& celle) {
        const auto colori = ColoriValoriUguali(valori, perColonne, primo);
        for (int r = 1; r <= Righe; ++r) {
            for (int k = 0; k < 10; ++k) {
                const int q = colori[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(k)];
                if (q < 0) continue;
                auto& l = celle[10 * (r - 1) + k + 1];
                l.SetFontBold(true);
                l.SetForeColor(static_cast<ui::Color>(ColoriTestoIsotopi[static_cast<std::size_t>(q)]));
                l.SetBackColor(static_cast<ui::Color>(ColoriSfondoIsotopi[static_cast<std::size_t>(q)]));
                l.SetTag(std::to_string(q));
            }
        }
    };
    marca(somme, PrimoColoreSomme, lblSomma);
    marca(distanze, PrimoColoreDistanze, Label1);
}

// Row r counts from 1 and pair k from 0. Before the first calculation the point carries only its
// label, with both values 0.
frmGraficoSomme::Punto frmGraficiSommeDistanzeMeltrani::PuntoCella(std::string etichetta, int r, int k) const {
    if (celle_.empty()) return {std::move(etichetta)};
    const auto& c = celle_[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(k)];
    return {std::move(etichetta), c.Somma, c.Distanza};
}

// The headings of the second panel repeat the ten pairs, so k % 10 gives the pair: headings 3 and
// 13 open the same chart over all thirty rows.
void frmGraficiSommeDistanzeMeltrani::lblEtichetta_Click(int k) {
    auto& grafico = ui::form<frmGrafico30Somme>();
    grafico.Show(ui::vbModeless, this);
    std::vector<frmGraficoSomme::Punto> punti;
    for (int r = 1; r <= Righe; ++r) {
        const std::string data = vb::Trim(date_[static_cast<std::size_t>(r - 1)]);
        // Keeps the first six characters and the last two, so dd/mm/yyyy becomes dd/mm/yy. Shorter
        // texts, such as the blank date of a row without a draw, pass unchanged.
        const std::string etichetta = data.size() >= 8 ? data.substr(0, 6) + data.substr(data.size() - 2) : data;
        punti.push_back(PuntoCella(etichetta, r, k % 10));
    }
    grafico.Riempi(vb::Trim(descrizione_) + " - Ambo " + EtichettaCoppia(k % 10), punti);
}

void frmGraficiSommeDistanzeMeltrani::lblRuota_Click(int r) {
    const std::string& data = date_[static_cast<std::size_t>(r - 1)];
    // A row past the last draw has no date and opens no chart.
    if (data.empty()) return;
    auto& grafico = ui::form<frmGraficoSomme>();
    grafico.Show(ui::vbModeless, this);
    std::vector<frmGraficoSomme::Punto> punti;
    for (int k = 0; k < 10; ++k) punti.push_back(PuntoCella(EtichettaCoppia(k), r, k));
    grafico.Riempi(vb::Trim(descrizione_) + " - " + vb::Trim(data), punti);
}

std::string frmGraficiSommeDistanzeMeltrani::RigaTesto(int r) const {
    return RigaSommeDistanze(date_[static_cast<std::size_t>(r - 1)],
                             celle_.empty() ? nullptr : &celle_[static_cast<std::size_t>(r - 1)]);
}

void frmGraficiSommeDistanzeMeltrani::cmdPrintToFile_Click() {
    // The wheel's name without the blanks that pad it to ten characters.
    std::string nome = "SommeDistanze_" + vb::Trim(descrizione_);
    // A slash in the wheel's name would be read as a folder separator in the file name.
    std::replace(nome.begin(), nome.end(), '/', '_');
    const std::string file = common::ChiediFileRapporto(celle_.empty(), nome);
    if (file.empty()) return;
    std::vector<std::string> righe = common::TestataRapporto({{"Quintara - Somme e distanze"}, {descrizione_}});
    // Four blanks put the frame where Tab(5) puts it on paper; the rows go in just as RigaTesto
    // returns them.
    for (const auto& riga : CorniceSommeDistanze()) righe.push_back("    " + riga);
    for (int r = 1; r <= Righe; ++r) righe.push_back(RigaTesto(r));
    righe.push_back("    " + ChiusuraSommeDistanze());
    common::ScriviRapporto(file, righe);
}

void frmGraficiSommeDistanzeMeltrani::cmdStampa_Click() {
    if (common::RifiutaStampaVuota(celle_.empty())) return;
    common::StampaConDialogo([this](ui::Printer& p, int copie) {
        const std::string h1 = "Quintara - Somme e distanze - " + common::DataOraTitolo();
        const std::string h2 = descrizione_;
        for (int copia = 1; copia <= copie; ++copia) {
            // Set again for each copy, because the previous one ended with bold off.
            p.Font.Name = "Courier New";
            p.Font.Size = 12;
            p.Font.Bold = true;
            p.Print();
            p.Print();
            common::StampaCentrata(p, h1);
            p.Print();
            common::StampaCentrata(p, h2);
            p.Print();
            p.Font.Bold = false;
            for (const auto& riga : CorniceSommeDistanze()) {
                p.Tab(5);
                p.Print(riga);
            }
            // Courier New at 12 points sets ten characters to the inch, so the cut holds a row to
            // 7.6 inches. The text report keeps the full row.
            for (int r = 1; r <= Righe; ++r) p.Print(RigaTesto(r).substr(0, 76));
            p.Tab(5);
            p.Print(ChiusuraSommeDistanze());
            // Each copy is a document of its own.
            p.EndDoc();
        }
    });
}

// Changes the captions and dates but does not itself recalculate the cells, so a calculation has
// to follow. The start must be at least 1, as only the upper end is tested here.
void frmGraficiSommeDistanzeMeltrani::ImpostaInizio(std::int32_t inizio) {
    inizio_ = inizio;
    lblInizio.SetCaption(std::to_string(inizio));
    optOrdinamento[0].SetValue(true);
    const std::int32_t ultima = common::ctx().NumeroEstrazioni;
    for (int r = 1; r <= Righe; ++r) {
        const std::int32_t n = inizio + r - 1;
        date_[static_cast<std::size_t>(r - 1)] = n <= ultima ? common::DataEstrazione(n) : "";
        lblRuota[r].SetCaption(date_[static_cast<std::size_t>(r - 1)]);
    }
}

void AggiornaSommeDistanze30(ui::Form* browser, std::int32_t estrazioneCorrente, int ruotaSelezionata) {
    auto& f = ui::form<frmGraficiSommeDistanzeMeltrani>();
    // Draw 100 gives rows 71 to 100; draw 30 and anything lower start at 1.
    const std::int32_t inizio = estrazioneCorrente >= 30 ? estrazioneCorrente - 29 : 1;
    // Form_Load blanks the cells, so the window has to be loaded before the grid is filled.
    f.Show(ui::vbModeless, browser);
    f.ImpostaInizio(inizio);
    const int w = ruotaSelezionata >= 1 && ruotaSelezionata <= 11 ? ruotaSelezionata : 1;
    f.lblDescrizioneRuota.SetCaption(common::ctx().NomiRuote[static_cast<std::size_t>(w)]);
    // Clearing and then checking changes the box at least once, even if this wheel was already
    // chosen. The change is what reaches chkRuota_Click and recalculates the grid for the new
    // first draw.
    f.chkRuota[w].SetValue(ui::vbUnchecked);
    f.chkRuota[w].SetValue(ui::vbChecked);
}

} // namespace archive
