/*
 * Works a window that takes five numbers from the archive draw on the picker's date for the chosen
 * wheel, or from the keyboard, and lists the wheels for each. cmdCalcola_Click fills righe_, the
 * five lists and, when some row came out, the headings kept in corsa_. The header switch, the
 * printout and the text report then work from those stored rows, not from a new calculation. A
 * move to another draw goes through PulisciListe, which empties rows, lists and headings together.
 * righe_, the boxes and the lists count from 1, while the arrays handed to printout and report
 * count from 0.
 */
#include "forecast/named/frmCapogiocoOrbelli.h"

#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/Context.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "forecast/named/ValoriImpostati.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/TextMetrics.h"
#include "ui/Platform.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>

namespace forecast::named {

frmCapogiocoOrbelli::frmCapogiocoOrbelli() : ui::Form(FormName) {
    SetCaption("Ambata capogioco multiruota");
    SetClientSize(11160, 5760);
    cmdPrecedente.SetToolTipText("-1 Estrazione");
    cmdSuccessiva.SetToolTipText("+1 Estrazione");
    txtDataFine.SetVisible(false);
    cboCicli.Style = 2;
    cboColpi.Style = 2;
    for (const char* v : {"5", "10", "15", "20", "25", "30", "40", "50"}) cboCicli.AddItem(v);
    for (const char* v : {"1", "3", "6", "9", "12", "18", "27", "36"}) cboColpi.AddItem(v);
    for (int i = 1; i <= 5; ++i) {
        txtEstrazione[i].SetFont(ui::Font{"Arial", 12, true});
        txtEstrazione[i].Alignment = ui::vbCenter;
        txtEstrazione[i].MaxLength = 2;
        txtEstrazione[i].Locked = true;
        txtEstrazione[i].GotFocus = [this, i] { SelezionaInizio(txtEstrazione[i], 3); };
        txtEstrazione[i].KeyPress = [](int& k) { k = common::FiltraTastoNumerico(k); };
        ListView[i].AddColumn("Ruota", 800);
        ListView[i].AddColumn("Sortite", 1200);
        // The click counts columns from 1, so 2 is "Sortite"; SetSubItem counts cells from 0 and
        // knows the same column as 1.
        ListView[i].ColumnClick = [this](int c) {
            if (c == 2) ScambiaSortite();
        };
    }

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    for (int i = 1; i <= 11; ++i) chkRuota[i].Click = [this, i] { chkRuota_Click(i); };
    // Ticking only unlocks the boxes. Unticking locks them again, and typed numbers stay there
    // until a change of draw or wheel writes over them.
    chkInserimentoManuale.Click = [this] {
        for (int i = 1; i <= 5; ++i) txtEstrazione[i].Locked = chkInserimentoManuale.Value() != ui::vbChecked;
    };
    cmdPrecedente.Click = [this] { Sposta(-1); };
    cmdSuccessiva.Click = [this] { Sposta(1); };
    cmdUltima.Click = [this] { cmdUltima_Click(); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(2010); };
    // DataScritta answers the user's own dates; code that moves the picker does so inside
    // data_.DaCodice and then refreshes boxes and lists itself.
    data_.Collega(DTPickerA, [this] { DataScritta(); });
}

void frmCapogiocoOrbelli::Form_Load() {
    data_.DaCodice([&] { CaricaFinestraRuotaSingola(*this, cmdCalcola); });
    // cmdCalcola_Click reads both combos as numbers, so each needs a choice from the start.
    cboCicli.SetListIndex(1);
    cboColpi.SetListIndex(2);
    if (const auto n = EstrazioneDelPicker(DTPickerA)) MostraEstrattiRuota(*n);
}

void frmCapogiocoOrbelli::chkRuota_Click(int Index) {
    if (!ScegliRuotaSingola(*this, Index, RuotaScelta)) return;
    const auto n = EstrazioneDelPicker(DTPickerA);
    if (!n) return;
    MostraEstrattiRuota(*n);
    // The rows were counted for the wheel chosen before, so they cannot stay beside the new
    // wheel's numbers.
    PulisciListe();
}

void frmCapogiocoOrbelli::MostraEstrattiRuota(std::int32_t n) {
    // The wheel, the arrows and the date all write the boxes through here, so this one test keeps
    // typed numbers from being overwritten.
    if (chkInserimentoManuale.Value() == ui::vbChecked) return;
    const auto numeri = NumeriRuota(n, RuotaScelta);
    for (int k = 1; k <= 5; ++k) txtEstrazione[k].SetText(std::to_string(numeri[static_cast<std::size_t>(k - 1)]));
}

void frmCapogiocoOrbelli::DataScritta() {
    if (const auto n = common::EstrazioneDelGiorno(DTPickerA.Value())) {
        MostraEstrattiRuota(*n);
    } else if (chkInserimentoManuale.Value() != ui::vbChecked) {
        // A day outside the archive has no numbers; the run says why.
        for (int k = 1; k <= 5; ++k) txtEstrazione[k].SetText("");
    }
    // Typed numbers survive a new date but the rows do not, since a run is measured from the draw
    // of that date.
    PulisciListe();
}

void frmCapogiocoOrbelli::PulisciListe() {
    for (int i = 1; i <= 5; ++i) ListView[i].Clear();
    for (auto& r : righe_) r.clear();
    // A new run writes shares into the cells and counts into the tags. The flag must go back to
    // false with the rows, or the next header click would show what is already there.
    conteggi_ = false;
    corsa_.Svuota();
}

void frmCapogiocoOrbelli::Sposta(int verso) {
    bool spostata = false;
    data_.DaCodice([&] { spostata = SpostaDataEstrazione(DTPickerA, verso); });
    // Without a move the lists still match the date, so they are kept.
    if (!spostata) return;
    if (const auto n = EstrazioneDelPicker(DTPickerA)) MostraEstrattiRuota(*n);
    PulisciListe();
}

void frmCapogiocoOrbelli::cmdUltima_Click() {
    const std::int32_t ultima = common::ctx().NumeroEstrazioni;
    const auto n = EstrazioneDelPicker(DTPickerA);
    if (!n || *n == ultima) return;
    data_.DaCodice([&] { DTPickerA.SetValue(common::SerialeEstrazione(ultima)); });
    MostraEstrattiRuota(ultima);
    PulisciListe();
}

void frmCapogiocoOrbelli::cmdCalcola_Click() {
    common::CMouse mouse;
    mouse.SetPointer(11);
    std::array<int, 6> v{};
    for (int i = 1; i <= 5; ++i) {
        const double valore = vb::Val(txtEstrazione[i].Text());
        // Slot 0 stays unused so that the index is the box number. Decimals are cut, and a
        // negative or empty box becomes 0, which both loops below skip.
        v[static_cast<std::size_t>(i)] = valore > 90 || valore < 0 ? 0 : static_cast<int>(valore);
        // A number above 90 stops the run before PulisciListe, so the rows of the last run stay
        // while the user corrects the box.
        if (valore > 90) {
            ui::MsgBox("Numero errato !", ui::vbExclamation, "Errore");
            ui::Fuoco(txtEstrazione[i]);
            return;
        }
    }
    PulisciListe();
    const auto trovata = EstrazioneDelPicker(DTPickerA);
    if (!trovata) return;
    ParametriCapogioco p;
    p.Estrazione = *trovata;
    p.Ruota = RuotaScelta;
    p.Cicli = vb::ValTroncato(cboCicli.Text(), vb::LimiteLng);
    p.Colpi = vb::ValTroncato(cboColpi.Text(), vb::LimiteLng);
    std::array<EsitoCapogioco, 6> esiti;
    for (int i = 1; i <= 5; ++i) {
        const int n = v[static_cast<std::size_t>(i)];
        if (n < 1) continue;
        esiti[static_cast<std::size_t>(i)] = CalcolaCapogioco(common::ctx().Estrazioni.Tutti(), p, n);
        // Too few appearances only bring a warning, as with 7 found where 10 were asked; the
        // result is listed all the same.
        if (esiti[static_cast<std::size_t>(i)].Apparizioni < p.Cicli)
            ui::MsgBox("Attenzione: il numero " + std::to_string(n) + " non ha raggiunto il limite impostato di " +
                       std::to_string(p.Cicli) + "!");
    }
    // The lists are filled once every number is calculated. Items are added in the order of
    // righe_, and ScambiaSortite relies on that to pair them.
    for (int i = 1; i <= 5; ++i) {
        if (v[static_cast<std::size_t>(i)] < 1) continue;
        righe_[static_cast<std::size_t>(i)] = RigheCapogioco(esiti[static_cast<std::size_t>(i)]);
        for (const RigaCapogioco& r : righe_[static_cast<std::size_t>(i)]) {
            ui::ListItem& voce = ListView[i].Add(r.Sigla, {r.Percentuale});
            voce.SetCellBold(0, true);
            // The tag holds the form that is not on show; ScambiaSortite swaps the two.
            voce.Tag = r.Conteggio;
        }
    }
    // Five empty boxes list nothing, and leave nothing to print.
    if (std::any_of(righe_.begin(), righe_.end(), [](const auto& lista) { return !lista.empty(); }))
        corsa_.Tieni(Intestazione());
}

// The "Sortite" header switches every list between shares and counts; the order stays.
void frmCapogiocoOrbelli::ScambiaSortite() {
    conteggi_ = !conteggi_;
    for (int i = 1; i <= 5; ++i) {
        const auto& righe = righe_[static_cast<std::size_t>(i)];
        // Item r of the list is element r - 1 of righe_; the loop ends with the shorter of the
        // two.
        for (int r = 1; r <= ListView[i].Count() && r <= static_cast<int>(righe.size()); ++r) {
            const RigaCapogioco& x = righe[static_cast<std::size_t>(r - 1)];
            ui::ListItem& voce = ListView[i].Item(r);
            voce.SetSubItem(1, conteggi_ ? x.Conteggio : x.Percentuale);
            voce.Tag = conteggi_ ? x.Percentuale : x.Conteggio;
        }
    }
}

// Builds the headings from the controls as they stand at the call, with the text of the boxes as
// typed, not the whole number the run made of it.
frmCapogiocoOrbelli::CorsaCapogioco frmCapogiocoOrbelli::Intestazione() const {
    CorsaCapogioco c;
    c.Titoli = {"Quintara - Ambata capogioco multiruota",
                "Estrazione del " + vb::FormatData(DTPickerA.Value()) + " ruota di " +
                    vb::RTrim(common::ctx().NomiRuote[static_cast<std::size_t>(RuotaScelta)]),
                "Ricerca di ogni numero per " + cboCicli.Text() + " volte nelle " + cboColpi.Text() +
                    " estrazioni successive"};
    for (int i = 1; i <= 5; ++i) c.Numeri[static_cast<std::size_t>(i - 1)] = txtEstrazione[i].Text();
    return c;
}

// Serves both the printout and the text report, so the two agree and follow the header switch:
// after a click on "Sortite" they carry counts.
DatiCapogioco frmCapogiocoOrbelli::Mostrati() const {
    const CorsaCapogioco c = corsa_.Oppure([this] { return Intestazione(); });
    DatiCapogioco d;
    d.Titoli = c.Titoli;
    d.Numeri = c.Numeri;
    for (int i = 1; i <= 5; ++i) {
        const std::size_t j = static_cast<std::size_t>(i - 1);
        for (const RigaCapogioco& r : righe_[static_cast<std::size_t>(i)])
            d.Liste[j].emplace_back(r.Sigla, conteggi_ ? r.Conteggio : r.Percentuale);
    }
    return d;
}

void frmCapogiocoOrbelli::cmdStampa_Click() {
    // The data is gathered before the dialog opens, and each copy is printed from it.
    const DatiCapogioco d = Mostrati();
    // Before a calculation, or once the lists were emptied, there is nothing to print.
    common::StampaConDialogo(corsa_, [&](ui::Printer& p, int copie) {
        // The frame's lines run 96 columns after an indent of one: at 10 points they would
        // run past a portrait sheet's printable width, so the size is the one that holds them.
        std::size_t colonne = 0;
        // Frame lines are printed from column 2, hence the added one: a line of 96 characters
        // needs 97 columns, and the font is chosen for a 97th of the width.
        for (const std::string& t : TestataCapogioco()) colonne = std::max(colonne, vb::Len(t) + 1);
        p.Font = ui::ColumnFont("Courier New", 10, p.ScaleWidth() / static_cast<double>(std::max<std::size_t>(colonne, 1)));
        for (int copia = 0; copia < copie; ++copia) {
            if (copia > 0) p.NewPage();
            // The frame and the rows leave bold off, so each copy turns it on again for its
            // titles.
            p.Font.Bold = true;
            p.Print();
            p.Print();
            for (std::size_t t = 0; t < 3; ++t) {
                p.Tab(RientroCapogioco(d.Titoli[t]));
                p.Print(d.Titoli[t]);
                p.Print();
            }
            p.Font.Bold = false;
            for (const std::string& t : TestataCapogioco()) {
                p.Tab(2);
                p.Print(t);
            }
            p.Print();
            for (int i = 1; i <= 11; ++i) {
                // A row comes in pieces because bold can change within it. PrintInline stays on
                // the line, and the bare Print after the loop ends it.
                for (const PezzoCapogioco& pz : PezziRigaCapogioco(d, i)) {
                    p.Font.Bold = pz.Grassetto;
                    p.Tab(static_cast<int>(pz.Colonna));
                    p.PrintInline(pz.Testo);
                }
                p.Font.Bold = false;
                p.Print();
            }
        }
        // A single EndDoc after the loop keeps all the copies in one print job.
        p.EndDoc();
    });
}

void frmCapogiocoOrbelli::cmdPrintToFile_Click() {
    const std::string file = common::ChiediFileRapporto(
        corsa_, "AmbataMultiruota_" + std::string(common::SigleRuoteLotto[static_cast<std::size_t>(RuotaScelta)]));
    // An empty name ends the click with nothing written.
    if (file.empty()) return;
    common::ScriviRapporto(file, RapportoCapogioco(Mostrati()));
}

} // namespace forecast::named
