/*
 * Builds, shows and prints a grid of formation groups by decina, for the numbers of a draw or for
 * one chosen number. The base window handles wheel, date, count, grid and printing, and asks the
 * derived window through virtual calls what to search and how to describe it. A calculation runs
 * in a fixed order: MostraEstrazione, Cercati, Descrizione, then CalcolaGruppiEstrazione, because
 * each derived window prepares in an earlier step what a later one reads. Changing the wheel or
 * the draw discards the grid.
 */
#include "rational/methods/FinestraGruppiEstrazione.h"

#include "common/CarattereStampa.h"
#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/StampaProtetta.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "rational/methods/FinestreMetodi.h"
#include "rational/methods/StampaGruppiFormazione.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

namespace rational::metodi {

// The handlers are merely stored here. The virtual methods they lead to must not be called from
// this constructor, as the derived part does not exist yet.
FinestraGruppiEstrazione::FinestraGruppiEstrazione(const char* nome, bool intera) : ui::Form(nome), intera_(intera) {
    SetClientSize(14820, 8400);
    txtDataFine.MaxLength = 10;
    txtNumeroVolte.MaxLength = 3;
    ListView2.SetFont(ui::Font{"Courier New", 9});
    ListView2.AddColumn("Data", 1300);
    for (int d = 0; d < 9; ++d) ListView2.AddColumn("Decina " + std::to_string(d), 1300);
    ListView2.AddColumn("", 500);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    for (int i = 1; i <= 11; ++i) chkRuota[i].Click = [this, i] { chkRuota_Click(i); };
    cmdPrecedente.Click = [this] { Sposta(-1); };
    cmdSuccessiva.Click = [this] { Sposta(+1); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    // Selects as many characters as MaxLength allows, so typing replaces the whole value.
    txtNumeroVolte.GotFocus = [this] {
        txtNumeroVolte.SelStart = 0;
        txtNumeroVolte.SelLength = 3;
    };
    txtNumeroVolte.KeyPress = [](int& tasto) { tasto = common::FiltraTastoNumerico(tasto); };
}

void FinestraGruppiEstrazione::Form_Load() {
    RuotaScelta = PreparaFinestra(*this);
    if (const auto d = CercaData(txtDataFine.Text(), false)) MostraEstrazione(*d);
}

// With righe_ empty the print button refuses. volte_ may keep its old text, because it is read
// only when there are rows and is set again before they are.
void FinestraGruppiEstrazione::AzzeraRisultati() {
    ListView2.Clear();
    righe_.clear();
    descrizione_.clear();
    lblDescrizione.SetCaption(descrizione_);
}

void FinestraGruppiEstrazione::chkRuota_Click(int Index) {
    if (!CambiaRuota(*this, chkRuota, Index, RuotaScelta)) return;
    // The same date is shown again because the numbers drawn depend on the wheel.
    if (const auto d = CercaData(txtDataFine.Text(), false)) MostraEstrazione(*d);
    AzzeraRisultati();
}

void FinestraGruppiEstrazione::Sposta(int passo) {
    const auto nuova = PassoData(txtDataFine, passo);
    if (!nuova) return;
    MostraEstrazione(*nuova);
    AzzeraRisultati();
}

void FinestraGruppiEstrazione::cmdCalcola_Click() {
    const auto fine = CercaData(txtDataFine.Text(), false);
    if (!fine) return;
    // The box takes the date of the draw found, which the whole-draw description then quotes.
    // MostraEstrazione has to precede Cercati, which in that window returns the numbers just
    // shown.
    txtDataFine.SetText(common::DataEstrazione(*fine));
    MostraEstrazione(*fine);
    const double volte = vb::Val(txtNumeroVolte.Text());
    // Val reads leading digits and ignores what follows, so "12a" would count as 12; TestoIntero
    // is tested for that reason. An empty box gives 0 and is refused by the range 1 to 999.
    if (!common::TestoIntero(txtNumeroVolte.Text()) || volte < 1 || volte > 999) {
        ui::MsgBox("Inserisci il n. di volte di cui cercare il numero!", ui::vbInformation);
        ui::Fuoco(txtNumeroVolte);
        return;
    }
    const auto cercati = Cercati();
    if (!cercati) return;
    ParametriGruppiEstrazione p;
    p.Fine = *fine;
    p.Volte = ValoreIntero(txtNumeroVolte.Text());
    p.Cercati = *cercati;
    p.Intera = intera_;
    // Must come before the next assignments, since it empties descrizione_. The count is kept as
    // text so that the printout still names the searched one after the box is edited.
    AzzeraRisultati();
    descrizione_ = Descrizione(*cercati);
    volte_ = txtNumeroVolte.Text();
    lblDescrizione.SetCaption(descrizione_);
    EsitoGruppiEstrazione e = CalcolaGruppiEstrazione(RuotaLotto(RuotaScelta), p);
    righe_ = std::move(e.Righe);
    for (const RigaGriglia& r : righe_) {
        // Nine decine and Ultima make ten cells, which with the row's text fill the eleven
        // columns. Column 0 is that text, so decina d is styled at d + 1.
        std::vector<std::string> celle(r.Decine.begin(), r.Decine.end());
        celle.push_back(r.Ultima);
        auto& voce = ListView2.Add(r.Testo, celle);
        for (int d = 0; d < 9; ++d)
            if (r.Evidenziata[static_cast<std::size_t>(d)]) voce.SetCellStyle(d + 1, ui::RGB(192, 0, 0));
    }
    // Only Righe was moved out of e, so Incompleti can still be read.
    AvvisaIncompleti(e.Incompleti, p.Volte);
}

void FinestraGruppiEstrazione::cmdStampa_Click() {
    // Before a calculation (or after one refused) there is no grid to print.
    if (common::RifiutaStampaVuota(righe_.empty())) return;
    const ui::Font font = common::CarattereStampa();
    const std::string descrizione = descrizione_, volte = volte_;
    common::StampaConDialogo(
        [&](ui::Printer& p, int) { StampaGruppiEstrazione(p, descrizione, volte, font.Name, font.Size, righe_); });
}

// --- the whole draw ------------------------------------------------------------------

frmGruppiFormazione2::frmGruppiFormazione2() : FinestraGruppiEstrazione(FormName, true) {
    SetCaption("Gruppi di formazione (estrazione intera)");
    for (int i = 1; i <= 5; ++i) lblEstrazione[i].SetFont(ui::Font{"Arial", 10, true});
}

// Positions run from 1 to 5 and are stored at 0 to 4. A draw the wheel does not contain gives five
// zeros, so no numbers of the previous draw remain.
void frmGruppiFormazione2::MostraEstrazione(std::int32_t d) {
    const Ruota& r = RuotaLotto(RuotaScelta);
    for (int i = 1; i <= 5; ++i) {
        estratti_[static_cast<std::size_t>(i - 1)] = r.Contiene(d) ? r.Numeri(d)[i - 1] : 0;
        lblEstrazione[i].SetCaption(std::to_string(estratti_[static_cast<std::size_t>(i - 1)]));
    }
}

// Each number carries a mask in which bit i - 1 stands for position i. With the same position
// required the third number gets 1 << 2 = 4; otherwise 0x1F admits all five positions. This window
// never refuses the search.
std::optional<std::vector<Cercato>> frmGruppiFormazione2::Cercati() {
    std::vector<Cercato> c;
    const bool stessa = Spuntata(chkStessaPosizione);
    for (int i = 1; i <= 5; ++i)
        c.push_back({estratti_[static_cast<std::size_t>(i - 1)], static_cast<std::uint8_t>(stessa ? 1u << (i - 1) : 0x1Fu)});
    return c;
}

std::string frmGruppiFormazione2::Descrizione(const std::vector<Cercato>& cercati) {
    std::string s = " Ruota di " + NomeRuota(RuotaScelta) + " - Estrazione del " + txtDataFine.Text() + " - Numeri sortiti: ";
    for (const Cercato& c : cercati) s += vb::ADestra(c.Numero, 2) + " ";
    return s;
}

// One message for each number that fell short, as several of the five can.
void frmGruppiFormazione2::AvvisaIncompleti(const std::vector<int>& numeri, int volte) {
    for (int n : numeri)
        ui::MsgBox("Attenzione: il numero " + std::to_string(n) + " non ha raggiunto il limite impostato di " +
                   std::to_string(volte) + "!");
}

// --- the single number ---------------------------------------------------------------

frmGruppiFormazione3::frmGruppiFormazione3() : FinestraGruppiEstrazione(FormName, false) {
    SetCaption("Gruppi di formazione (singolo numero)");
    cboNumeri.Style = 2;
    for (int n = 1; n <= 90; ++n) cboNumeri.AddItem(vb::ADestra(n, 2));
    cboNumeri.SetListIndex(0);
    // The position boxes can be ticked only while chkPosDet is. Clicking one discards the grid,
    // which was computed for other positions.
    for (int i = 1; i <= 5; ++i) {
        chkPosizione[i].SetEnabled(false);
        chkPosizione[i].Click = [this] { AzzeraRisultati(); };
    }
    chkPosDet.Click = [this] {
        for (int i = 1; i <= 5; ++i) chkPosizione[i].SetEnabled(Spuntata(chkPosDet));
    };
    Activate = [this] { common::ctx().FormCorrente = this; };
}

// Returning nothing ends the calculation before the old grid is cleared. The text of the positions
// is copied from the shared context straight after the selection, and Descrizione uses that copy,
// so this method has to run first.
std::optional<std::vector<Cercato>> frmGruppiFormazione3::Cercati() {
    common::ctx().FormCorrente = this;
    if (common::ContaPosizioniDeterminate(*this) == 0) return std::nullopt;
    const auto scelte = common::SelezionaPosizioniDeterminate(*this);
    posizioni_ = common::ctx().TestoPosizioniDeterminate;
    // Positions 1 and 3 give 1 + 4 = 5.
    std::uint8_t maschera = 0;
    for (int i = 1; i <= 5; ++i)
        if (scelte[static_cast<std::size_t>(i)]) maschera = static_cast<std::uint8_t>(maschera | (1u << (i - 1)));
    return std::vector<Cercato>{{ValoreIntero(cboNumeri.Text()), maschera}};
}

std::string frmGruppiFormazione3::Descrizione(const std::vector<Cercato>& cercati) {
    return " Ruota di " + NomeRuota(RuotaScelta) + " - Numero " + vb::Str(cercati.front().Numero) + " - " + posizioni_;
}

// A single number is searched, so one message is enough and need not name it.
void frmGruppiFormazione3::AvvisaIncompleti(const std::vector<int>& numeri, int volte) {
    if (!numeri.empty())
        ui::MsgBox("Attenzione: il numero non ha raggiunto il limite impostato di " + std::to_string(volte) + "!");
}

} // namespace rational::metodi
