/*
 * Checks, for one wheel and one decina up to an end draw, which numbers the latest outings point
 * to, and shows scores, signals and ranking. A calculation reads the boxes into ParametriVerifica,
 * runs VerificaSegnali through common::Esegui and keeps the result in verifica_ with its title and
 * wheel code. The table, lists, printout and text report are all drawn from that stored result,
 * not from the boxes. Changing the wheel or the end date clears the display but leaves verifica_
 * as it was.
 */
#include "rational/signals/frmVerificaSegnalazioni.h"

#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "rational/followup/ArchiviAperti.h"
#include "rational/methods/FinestreMetodi.h"
#include "ui/Constants.h"
#include "vb/vb.h"

namespace rational::segnali {

namespace {

// Colours hold blue in the high byte and red in the low one: 0x800000 is a dark blue, and 0xFFFF
// is red plus green, hence yellow.
constexpr ui::Color Blu = 0x800000, Rosso = 0xC0, Giallo = 0xFFFF;

// A length limit already set is kept and only a missing one becomes 2, so the one-character boxes
// must get theirs before this call. With senzaNove the key 9 is swallowed by turning it into 0,
// because the decine run from 0 to 8.
void SoloCifre(ui::TextBox& t, bool senzaNove = false) {
    t.MaxLength = t.MaxLength ? t.MaxLength : 2;
    t.KeyPress = [senzaNove](int& tasto) {
        tasto = senzaNove && tasto == '9' ? 0 : common::FiltraTastoNumerico(tasto);
    };
}

} // namespace

frmVerificaSegnalazioni::frmVerificaSegnalazioni() : ui::Form(FormName) {
    SetCaption("Verifica segnalazioni");
    SetClientSize(11300, 6900);
    txtNumeroNumeri.MaxLength = 1;
    txtDecina.MaxLength = 1;
    txtDataFine.MaxLength = 10;
    txtDataInizio.Locked = true;
    txtDataFine.Locked = true;
    SoloCifre(txtNumeroNumeri);
    SoloCifre(txtDecina, true);
    SoloCifre(txtNumeroVolte);
    SoloCifre(txtEstrazioni);
    chkNonSegnalare.SetValue(ui::vbChecked);
    // Chosen before the Click handlers are attached below, so it cannot reach MostraTabella while
    // the window is being built.
    optEvidenzia[0].SetValue(true);
    cmdUltima.SetToolTipText("Ultima estrazione");
    for (ui::ListBox* l : {&lstRisultati, &lstClassifica}) l->SetFont(ui::Font{"Courier New", 9});

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) {
        common::SalvaPosizioneForm(*this);
        // An emptied box is not saved, so the count stored earlier stays for the next opening.
        if (!txtEstrazioni.Text().empty())
            common::ScriviIni("Quintara11", "Settings", "ColpiVerificaSegnalazioni", txtEstrazioni.Text());
    };
    for (int i = 1; i <= 11; ++i) chkRuota[i].Click = [this, i] { chkRuota_Click(i); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdDataPrec.Click = [this] { Passo(-1); };
    cmdDataSucc.Click = [this] { Passo(1); };
    // A date that matches no draw stops here. When the end date is already the last draw it stays,
    // yet the results are still cleared.
    cmdUltima.Click = [this] {
        const auto d = metodi::CercaData(txtDataFine.Text(), false);
        if (!d) return;
        auto& c = common::ctx();
        if (*d < c.NumeroEstrazioni) {
            c.EstrazioneTrovata = c.NumeroEstrazioni;
            txtDataFine.SetText(common::DataEstrazione(c.NumeroEstrazioni));
        }
        PulisciTabella();
        AggiornaEtichettaEstrazioni();
    };
    txtEstrazioni.Change = [this] {
        if (caricata_) AggiornaEtichettaEstrazioni();
    };
    // Either option redraws the decina of the last calculation.
    for (int i = 0; i <= 1; ++i) optEvidenzia[i].Click = [this] { MostraTabella(); };
    cmdStampa.Click = [this] {
        // The list decides whether there is something to print: clearing the display empties it
        // while verifica_ still holds the previous check.
        if (common::RifiutaStampaVuota(lstRisultati.ListCount() == 0)) return;
        common::StampaConDialogo([&](ui::Printer& p, int copie) {
            p.Font.Name = "Courier New";
            p.Font.Size = 10;
            for (int c = 1; c <= copie; ++c) {
                p.Print();
                p.Print(Titolo());
                p.Print();
                for (const auto& s : verifica_.Segnali) p.Print(s.Riga);
                p.Print();
                p.Print();
                for (const auto& r : RigheClassifica(verifica_)) p.Print(r);
                // The page break goes between copies only, so two copies take one break and no
                // blank page follows the last.
                if (c < copie) p.NewPage();
            }
        });
    };
    cmdPrintToFile.Click = [this] {
        // The suggested name carries the wheel of the calculated check, even if another has been
        // ticked since.
        const std::string file = common::ChiediFileRapporto(
            lstRisultati.ListCount() == 0, "Verifica_Segnalazioni_." + siglaRuota_ + ".txt");
        if (file.empty()) return;
        common::ScriviRapporto(file, RigheRapportoVerifica(Titolo(), verifica_));
    };
}

// Built when the calculation ends, so later edits to the boxes do not alter the heading of its
// outputs.
std::string frmVerificaSegnalazioni::Titolo() const {
    return titolo_;
}

void frmVerificaSegnalazioni::Form_Load() {
    RuotaScelta = metodi::PreparaFinestra(*this);
    PulisciTabella();
    // caricata_ is still false, so a Change raised here is ignored; the label is set once, below,
    // when everything is in place.
    txtEstrazioni.SetText(common::LeggiIni("Quintara11", "Settings", "ColpiVerificaSegnalazioni", "5"));
    caricata_ = true;
    AggiornaEtichettaEstrazioni();
}

void frmVerificaSegnalazioni::chkRuota_Click(int Index) {
    if (!metodi::CambiaRuota(*this, chkRuota, Index, RuotaScelta) || !caricata_) return;
    PulisciTabella();
}

void frmVerificaSegnalazioni::Passo(int verso) {
    if (!metodi::PassoData(txtDataFine, verso)) return;
    PulisciTabella();
    AggiornaEtichettaEstrazioni();
}

// Words the label by how many draws follow the end date. With 1000 draws in the archive and a
// count of 5, an end at draw 990 leaves 10, more than 5, and gives the "successive" text; an end
// at 996 leaves 4 and gives the "ultime" one. Exactly 5 also gives the latter.
void frmVerificaSegnalazioni::AggiornaEtichettaEstrazioni() {
    const auto d = metodi::CercaData(txtDataFine.Text(), false);
    if (!d) return;
    const bool dopo = common::ctx().NumeroEstrazioni - *d > metodi::ValoreIntero(txtEstrazioni.Text());
    Label3.SetCaption(dopo ? " estrazioni successive alla data ricerca" : " ultime estrazioni in archivio");
}

void frmVerificaSegnalazioni::PulisciTabella() {
    const ui::Color liste =
        static_cast<ui::Color>(std::max(0, vb::ValTroncato(common::ctx().Colori.ColoreListe, vb::LimiteLng)));
    for (int i = 0; i <= 99; ++i) {
        ui::Label& l = lblTabella[i];
        ui::Font f = l.Font();
        f.Bold = false;
        l.SetFont(f);
        l.SetForeColor(Blu);
        l.SetBackColor(liste);
        l.SetCaption("");
    }
    // Clamped because the text may be blank or out of range. Decina 2 labels its numbers 21 to 30,
    // and decina 8 ends at 90.
    const int d = std::clamp(metodi::ValoreIntero(txtDecina.Text()), 0, 8);
    for (int j = 0; j < 10; ++j) {
        lblEtic[j].SetCaption(std::to_string(10 * d + j + 1));
        lblEtic[j + 10].SetCaption(std::to_string(10 * d + j + 1));
    }
    // Emptying this list also blocks printing and the text report until a calculation fills it
    // again.
    lstRisultati.Clear();
    lstClassifica.Clear();
    lstClassifica.AddItem(" N.  Valore");
    lstClassifica.AddItem(" ");
}

void frmVerificaSegnalazioni::MostraTabella() {
    const ui::Color liste =
        static_cast<ui::Color>(std::max(0, vb::ValTroncato(common::ctx().Colori.ColoreListe, vb::LimiteLng)));
    // Taken from the result and not from txtDecina, which may have been edited since, so the
    // labels match the scores shown.
    const int d = verifica_.Decina;
    for (int j = 0; j < 10; ++j) {
        lblEtic[j].SetCaption(std::to_string(10 * d + j + 1));
        lblEtic[j + 10].SetCaption(std::to_string(10 * d + j + 1));
    }
    // The first option picks the highest values along the rows, the other down the columns.
    const auto alte = Evidenziate(verifica_.Valori, optEvidenzia[0].Value());
    for (std::size_t a = 0; a < 10; ++a)
        for (std::size_t b = 0; b < 10; ++b) {
            // Cells are stored row by row: row 2, column 7 is label 27. Font and both colours are
            // set on each cell, so an earlier highlight does not linger.
            ui::Label& l = lblTabella[static_cast<int>(10 * a + b)];
            ui::Font f = l.Font();
            f.Bold = alte[a][b];
            l.SetFont(f);
            l.SetForeColor(alte[a][b] ? Giallo : Blu);
            l.SetBackColor(alte[a][b] ? Rosso : liste);
            l.SetCaption(std::to_string(verifica_.Valori[a][b]));
        }
}

void frmVerificaSegnalazioni::cmdCalcola_Click() {
    // A second click during a running calculation is dropped here, before it can clear the table.
    if (common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    if (!common::ConteggiInteri({&txtNumeroVolte, &txtNumeroNumeri, &txtEstrazioni})) return;
    ParametriVerifica p;
    p.Decina = std::clamp(metodi::ValoreIntero(txtDecina.Text()), 0, 8);
    // Comes before the date lookup, so a date with no draw leaves an empty table and not the
    // scores of an earlier check.
    PulisciTabella();
    const auto fine = metodi::CercaData(txtDataFine.Text(), false);
    if (!fine) return;
    // Shows the date of the draw actually used; the title below is built from this text.
    txtDataFine.SetText(common::DataEstrazione(*fine));
    p.Fine = *fine;
    p.Volte = std::max(0, metodi::ValoreIntero(txtNumeroVolte.Text()));
    p.Segnali = std::max(0, metodi::ValoreIntero(txtNumeroNumeri.Text()));
    // Zero means no exclusion: an unticked box makes the count beside it irrelevant.
    p.Esclusione = chkNonSegnalare.Value() == ui::vbChecked ? std::max(0, metodi::ValoreIntero(txtEstrazioni.Text())) : 0;

    common::OpzioniEsecuzione o;
    o.Ingressi = {&Frame1, &Frame3};
    const auto archivio = seguito::ArchivioLotto();
    const auto ix = archivio->IndiciDi({RuotaScelta}, seguito::GruppiDi(seguito::Famiglia::Decine));
    auto esito = common::Esegui(*this, o, [&](common::Esecuzione&) { return VerificaSegnali(*ix, p); });
    // Leaves verifica_, titolo_ and siglaRuota_ untouched, so the three keep describing the same
    // check.
    if (!esito.Mostrabile()) return;
    verifica_ = std::move(esito.Righe);
    titolo_ = TitoloVerifica(txtNumeroNumeri.Text(), txtDecina.Text(), txtDataFine.Text());
    siglaRuota_ = metodi::SiglaRuota(RuotaScelta);
    // The scores are read with the row maxima shown: the table ends that way once a signal scored.
    if (!verifica_.Segnali.empty()) optEvidenzia[0].SetValue(true);
    // Called explicitly because the option above is set only when there are signals, while the
    // scores must be drawn in either case.
    MostraTabella();
    for (const auto& s : verifica_.Segnali) lstRisultati.AddItem(s.Riga);
    lstClassifica.Clear();
    for (const auto& r : RigheClassifica(verifica_)) lstClassifica.AddItem(r);
    // Empty lists are no failure: the signals all came out in the draws excluded (at the last
    // draw, the archive's last E draws hold the latest outings themselves). Say so.
    AggiornaEtichettaEstrazioni();
    // The notice quotes Label3's caption, so the label has to be refreshed first. An empty text
    // means there is nothing to report.
    const std::string avviso = AvvisoNessunSegnale(verifica_, p.Esclusione, Label3.Caption(), txtDataFine.Text());
    if (!avviso.empty()) ui::MsgBox(avviso, ui::vbInformation, "Verifica segnalazioni");
}

} // namespace rational::segnali
