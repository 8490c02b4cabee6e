/*
 * Checks the ten number boxes, sorts their numbers, generates the ambetti and lists them.
 * Command1_Click keeps the heading, the count and the rows as texts in numeri_, combinazioni_ and
 * voci_. Printout and report work from those kept texts and not from the boxes, so editing a box
 * after the calculation does not change what is printed.
 */
#include "stats/delays/frmAmbetti.h"

#include "common/StampaProtetta.h"
#include "common/Context.h"
#include "common/RapportoTesto.h"
#include "common/mAmbetto.h"
#include "common/modSettaggi.h"
#include "common/modSort.h"
#include "stats/delays/StampaAmbetti.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>
#include <exception>

namespace stats {

namespace {

bool Vuota(const ui::TextBox& t) { return t.Text().empty(); }

// Pads to two places on the left, 5 becoming " 5", so the pairs line up.
std::string DueCifre(int n) { return vb::FormatText(std::to_string(n), "@@"); }

} // namespace

frmAmbetti::frmAmbetti() : ui::Form(FormName) {
    SetCaption("Generazione ambetti da una serie di numeri");
    SetClientSize(Larghezza, 4560);
    for (int i = 0; i <= 9; ++i) {
        ui::TextBox& t = txtNumero[i];
        t.MaxLength = 2;
        t.GotFocus = [&t] {
            t.SelStart = 0;
            t.SelLength = 3;
        };
        t.Validate = [this, i](int& cancel) { txtNumero_Validate(i, cancel); };
    }
    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    Command1.Click = [this] { Command1_Click(); };
    cmdCancella.Click = [this] { cmdCancella_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(3010); };
}

void frmAmbetti::Form_Load() {
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::ImpostaColoriForm(*this);
}

void frmAmbetti::txtNumero_Validate(int i, int& cancel) {
    ui::TextBox& t = txtNumero[i];
    // An empty box is accepted, since a series may have fewer than ten numbers; the calculation
    // skips it.
    if (Vuota(t)) return;
    // Val gives 0 for a text that does not begin with a number, so letters fail the range test
    // like a real 0.
    const double v = vb::Val(t.Text());
    if (v >= 1 && v <= 90) return;
    ui::MsgBox("inserisci un numero tra 1 e 90 !", ui::vbExclamation);
    t.SelStart = 0;
    t.SelLength = 20;
    cancel = 1;
}

void frmAmbetti::Command1_Click() {
    // A box out of range keeps the focus, so the button can't be reached while one
    // refuses: without a focus change (a script) the boxes are checked here.
    for (int i = 0; i <= 9; ++i) {
        int rifiuta = 0;
        txtNumero_Validate(i, rifiuta);
        if (rifiuta) {
            ui::Fuoco(txtNumero[i]);
            return;
        }
    }
    for (int i = 0; i <= 9; ++i)
        for (int j = 0; j <= 9; ++j) {
            if (j == i || Vuota(txtNumero[i]) || Vuota(txtNumero[j])) continue;
            // Compared as numbers, so "5" and "05" count as equal. The scan meets the earlier box
            // of the pair first as i, so the focus goes to the later one.
            if (vb::Val(txtNumero[i].Text()) == vb::Val(txtNumero[j].Text())) {
                ui::MsgBox("Non sono ammessi numeri uguali!", ui::vbCritical, "Errore");
                ui::Fuoco(txtNumero[j]);
                return;
            }
        }
    // Slot 0 is a filler: the series runs from 1 to n. Three filled boxes give a size of 4 and n =
    // 3, and the sort leaves slot 0 alone.
    std::vector<std::int16_t> serie{0};
    for (int i = 0; i <= 9; ++i)
        if (!Vuota(txtNumero[i])) serie.push_back(vb::CInt(vb::Val(txtNumero[i].Text())));
    const int n = static_cast<int>(serie.size()) - 1;
    common::OrdinaInteri(serie, 1, n);
    const common::TabellaAmbetti ambetti = common::GeneraAmbetti(serie, 0);
    // The generated table is read from 1 too, so its count is one less than its size.
    const int quanti = static_cast<int>(ambetti.size()) - 1;
    combinazioni_ = "Ambetti: " + vb::Str(quanti);
    numeri_ = RigaNumeriAmbetti(TestiNumeri());
    lblCombinazioni.SetCaption(combinazioni_);
    List1.Clear();
    voci_.clear();
    for (int k = 1; k <= quanti; ++k) {
        const auto& a = ambetti[static_cast<std::size_t>(k)];
        voci_.push_back(DueCifre(a[0]) + " - " + DueCifre(a[1]));
        List1.AddItem(voci_.back());
    }
}

void frmAmbetti::cmdCancella_Click() {
    for (int i = 0; i <= 9; ++i) txtNumero[i].SetText("");
    List1.Clear();
    // The kept texts go together with the list; an empty voci_ is what tells the print and report
    // buttons that there is nothing to write.
    voci_.clear();
    combinazioni_.clear();
    numeri_.clear();
    lblCombinazioni.SetCaption("");
    ui::Fuoco(txtNumero[0]);
}

std::vector<std::string> frmAmbetti::TestiNumeri() const {
    std::vector<std::string> testi;
    for (int i = 0; i <= 9; ++i)
        if (!Vuota(txtNumero[i])) testi.push_back(txtNumero[i].Text());
    return testi;
}

void frmAmbetti::cmdStampa_Click() {
    if (common::RifiutaStampaVuota(voci_.empty())) return;
    common::StampaConDialogo(
        [&](ui::Printer& p, int copie) { StampaGenerazioneAmbetti(p, numeri_, combinazioni_, voci_, copie); });
}

void frmAmbetti::cmdPrintToFile_Click() {
    const std::string file = common::ChiediFileRapporto(voci_.empty(), "Generazione_ambetti");
    // An empty name means no file to write to, and the report ends without a message from here.
    if (file.empty()) return;
    common::ScriviRapporto(file, RapportoGenerazioneAmbetti(numeri_, combinazioni_, voci_));
}

} // namespace stats
