/*
 * Prints or saves the schede of a system window. Reduced systems take one set of stakes from the
 * boxes here; orthogonal ones bring an Ambo stake with each scheda. The list stays outside, behind
 * the callbacks of Elenco, and LeggiScheda reads the schede from it. Printing passes from the
 * range to the stake checks, then to a trial of the stakes against the slip's boxes, and last to
 * one page per scheda. Saving checks the whole list, asks for a file and writes the records in
 * pieces.
 */
#include "bets/systems/PannelloBollette.h"

#include "bets/wagers/RegoleGiocata.h"
#include "bets/wagers/StampaGiocate.h"
#include "bets/slips/modStampaSchedina.h"
#include "bets/slips/modStampaSchedinaC.h"
#include "common/Context.h"
#include "common/FileAtomico.h"
#include "common/Giornale.h"
#include "common/Lotto.h"
#include "common/RapportoTesto.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace bets {

namespace {

// The stake boxes of frmSistemi in the order the checks walk them, and the slip row
// each one marks: Estratto to Cinquina on rows 1 to 5, Ambetto on row 7.
constexpr std::array<int, 6> BoxImporti = {1, 2, 3, 4, 5, 11};
constexpr int RigaSchedina(int slot) { return slot == ImportoAmbetto ? 7 : slot; }
// The orthogonal schede are played on the Ambo.
constexpr std::array<int, 1> SortiOrtogonali = {ImportoAmbo};

using ui::Giallo;
constexpr int Domanda = ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2;
// Records written at a time when a system is saved.
constexpr std::size_t RecordPerPezzo = 8192;

std::vector<int> IndiciRuote() { return ui::Range(0, 11); }

std::vector<int> IndiciImporti(FinestraSistema tipo) {
    // With no indexes the orthogonal panel gets no stake labels or boxes, so code that touches
    // txtImporto has to ask Ridotti() first or loop over this list.
    if (tipo != FinestraSistema::Ridotti) return {};
    return {BoxImporti.begin(), BoxImporti.end()};
}

template <class T, class... A>
std::unique_ptr<T> SoloSe(bool crea, A&&... args) {
    // The arguments are evaluated even when nothing is built, so Frame2.get() may be null here.
    // Users of a control made this way test its pointer or Ridotti() before they follow it.
    return crea ? std::make_unique<T>(std::forward<A>(args)...) : nullptr;
}

// The rows of the panel: the range and its buttons stand below the stakes in frmSistemi.
int RigaComandi(FinestraSistema tipo) { return tipo == FinestraSistema::Ridotti ? 2700 : 900; }

void Seleziona(ui::TextBox& box) {
    // The focus moves only to a box that is shown and enabled; the selection of up to ten
    // characters is set in either case.
    if (box.Visible() && box.Enabled()) box.SetFocus();
    box.SelStart = 0;
    box.SelLength = 10;
}

// A whole number typed in a range box; an empty box counts 0.
std::int64_t NumeroIntervallo(const std::string& testo) {
    // The limits come before the cast because a double too large for the integer type has no
    // defined conversion. A value above 2.0e9 becomes 2147483648, more than a 32-bit count of
    // schede can reach, and one below -2.0e9 becomes -1, so LeggiIntervallo refuses both. Decimals
    // are cut: 2.9 counts as 2.
    double v = vb::Val(testo);
    if (v > 2.0e9) return std::numeric_limits<std::int32_t>::max() + std::int64_t{1};
    if (v < -2.0e9) return -1;
    return static_cast<std::int64_t>(std::trunc(v));
}

} // namespace

// --- Records --------------------------------------------------------------------------

std::string CodiceRuoteGiocata(const std::array<bool, 12>& spuntate) {
    // Tutte wins over the single wheels, and Nazionale beside it only selects the other code.
    // Without Tutte the code has one digit for each box from 1 to 11: boxes 1 and 11 ticked give
    // 10000000001.
    if (spuntate[0]) return std::string(spuntate[11] ? CodiceTutteNZ : CodiceTutte);
    std::string codice;
    for (int i = 1; i <= 11; ++i) codice += spuntate[static_cast<std::size_t>(i)] ? '1' : '0';
    return codice;
}

RecordGiocata RecordScheda(const SchedaBolletta& scheda, std::string_view codiceRuote, std::span<const int> giocate) {
    RecordGiocata r;
    // The count comes from outside this function, so it is held to 0 to 10 before it sets the
    // length of the copy.
    const int quanti = std::clamp(scheda.Quanti, 0, 10);
    std::copy_n(scheda.Numeri.begin(), quanti, r.Numeri.begin());
    ImpostaRuoteRecord(r, std::string(codiceRuote) + " ");
    for (int slot : giocate) {
        Importo importo = scheda.Importi[static_cast<std::size_t>(slot)];
        // A stake of zero is stored as an empty text, not as a written zero. Only the slots listed
        // in giocate are touched; the others keep what a new record holds.
        ImpostaImportoRecord(r, slot, importo > Importo() ? TestoImportoLotto(importo) : std::string());
    }
    return r;
}

// --- The panel ------------------------------------------------------------------------

PannelloBollette::PannelloBollette(ui::Form& finestra, FinestraSistema tipo)
    : finestra_(finestra), tipo_(tipo),
      picStampaBollette(finestra, "picStampaBollette",
                        tipo == FinestraSistema::Ridotti ? ui::Rect{120, 5520, 7455, 3330} : ui::Rect{120, 5520, 6015, 1530}),
      Label4(SoloSe<ui::Label>(!Ridotti(), &picStampaBollette, "Label4", ui::Rect{120, 60, 900, 255}, "Ruote")),
      Label5(SoloSe<ui::Label>(Ridotti(), &picStampaBollette, "Label5", ui::Rect{120, 60, 4000, 255},
                               "Impostazione della giocata")),
      Label6(SoloSe<ui::Label>(Ridotti(), &picStampaBollette, "Label6", ui::Rect{120, 2400, 7200, 255},
                               "Le ruote e gli importi inseriti saranno stampati/salvati su ciascuna bolletta.")),
      chkRuota(IndiciRuote(),
               [this](int i) {
                   // Box 11 starts at 120 + 450 * 11 = 5070 and ends at 5490, within the 6015 of
                   // the narrower panel.
                   return std::make_unique<ui::CheckBox>(&picStampaBollette, "chkRuota",
                                                         ui::Rect{120 + 450 * i, 360, 420, 420}, "", i);
               }),
      Frame2(SoloSe<ui::Frame>(Ridotti(), &picStampaBollette, "Frame2", ui::Rect{120, 900, 7200, 1395}, "Puntata")),
      lblSorte(IndiciImporti(tipo),
               [this](int i) {
                   static const char* nomi[] = {"", "Estratto", "Ambo", "Terno", "Quaterna", "Cinquina"};
                   // Ambetto has a slot number far from the others but stands right after
                   // Cinquina: column 5, at x = 120 + 900 * 5 = 4620. The stake boxes below use
                   // the same columns, so each stays under its label.
                   int colonna = i == ImportoAmbetto ? 5 : i - 1;
                   return std::make_unique<ui::Label>(Frame2.get(), "lblSorte", ui::Rect{120 + 900 * colonna, 240, 855, 255},
                                                      i == ImportoAmbetto ? "Ambetto" : nomi[i], i);
               }),
      txtImporto(IndiciImporti(tipo),
                 [this](int i) {
                     int colonna = i == ImportoAmbetto ? 5 : i - 1;
                     return std::make_unique<ui::TextBox>(Frame2.get(), "txtImporto",
                                                          ui::Rect{120 + 900 * colonna, 510, 855, 330}, "", i);
                 }),
      cmdCancellaImporti(SoloSe<ui::CommandButton>(Ridotti(), Frame2.get(), "cmdCancellaImporti",
                                                   ui::Rect{5640, 390, 495, 495})),
      lblTotale(SoloSe<ui::Label>(Ridotti(), Frame2.get(), "Label7", ui::Rect{1920, 1000, 1800, 255},
                                  "Totale bolletta ----->")),
      txtImportoTotale(SoloSe<ui::TextBox>(Ridotti(), Frame2.get(), "txtImportoTotale", ui::Rect{3780, 940, 1815, 375},
                                           Importo().TestoEuro())),
      lblStampaDalla(&picStampaBollette, "lblStampaDalla", {120, RigaComandi(tipo) + 120, 1095, 255}, "Stampa dalla"),
      txtDalla(&picStampaBollette, "txtDalla", {1260, RigaComandi(tipo) + 60, 855, 330}),
      lblStampaAlla(&picStampaBollette, "lblStampaAlla", {2220, RigaComandi(tipo) + 120, 495, 255}, "alla"),
      txtAlla(&picStampaBollette, "txtAlla", {2760, RigaComandi(tipo) + 60, 855, 330}),
      cmdOk(&picStampaBollette, "cmdOk", {Ridotti() ? 6120 : 4680, RigaComandi(tipo), 495, 495}),
      cmdSalvaInArchivio(&picStampaBollette, "cmdSalvaInArchivio", {Ridotti() ? 6120 : 4680, RigaComandi(tipo), 495, 495}),
      cmdEsci(&picStampaBollette, "cmdEsci", {Ridotti() ? 6720 : 5280, RigaComandi(tipo), 495, 495}) {
    // The panel stays hidden until MostraPerStampa or MostraPerSalvataggio chooses what it is for.
    picStampaBollette.SetVisible(false);
    Suggerimenti();

    // The handlers keep the address of this panel, which therefore must not move while its
    // controls can still raise events.
    for (int i : IndiciRuote()) chkRuota[i].Click = [this, i] { chkRuota_Click(i); };
    for (int i : IndiciImporti(tipo)) {
        auto& box = txtImporto[i];
        box.GotFocus = [&box] {
            box.SelStart = 0;
            box.SelLength = 10;
        };
        box.KeyPress = [this, i](int& k) { txtImporto_KeyPress(i, k); };
        box.Change = [this] { AggiornaTotale(); };
        box.LostFocus = [this, i] { txtImporto_LostFocus(i); };
    }
    if (cmdCancellaImporti) {
        cmdCancellaImporti->Click = [this] { cmdCancellaImporti_Click(); };
    }
    // The total is worked out by AggiornaTotale; a typed one would not reach the stakes.
    if (txtImportoTotale) txtImportoTotale->Locked = true;
    auto soloCifre = [](int& k) { k = common::FiltraTastoNumerico(k, false, false); };
    txtDalla.KeyPress = soloCifre;
    txtAlla.KeyPress = soloCifre;
    cmdOk.Click = [this] { cmdOk_Click(); };
    cmdSalvaInArchivio.Click = [this] { cmdSalvaInArchivio_Click(); };
    cmdEsci.Click = [this] { cmdEsci_Click(); };
}

void PannelloBollette::Suggerimenti() {
    picStampaBollette.SetBackColor(Giallo);
    txtDalla.SetToolTipText("Numero bolletta di inizio stampa");
    txtAlla.SetToolTipText("Numero bolletta di fine stampa");
    cmdOk.SetToolTipText("Stampa le bollette");
    cmdSalvaInArchivio.SetToolTipText("Salva il sistema");
    cmdEsci.SetToolTipText("Esci senza modificare nulla");
    if (cmdCancellaImporti) cmdCancellaImporti->SetToolTipText("Azzera tutti gli importi");
}

// --- Showing the panel ----------------------------------------------------------------

void PannelloBollette::MostraPerStampa() {
    inStampa_ = true;
    picStampaBollette.SetVisible(true);
    // cmdOk and cmdSalvaInArchivio occupy the same place on the panel, so showing one has to go
    // with hiding the other.
    for (ui::Control* c : {static_cast<ui::Control*>(&lblStampaDalla), static_cast<ui::Control*>(&lblStampaAlla),
                           static_cast<ui::Control*>(&txtDalla), static_cast<ui::Control*>(&txtAlla),
                           static_cast<ui::Control*>(&cmdOk)})
        c->SetVisible(true);
    cmdSalvaInArchivio.SetVisible(false);
    txtDalla.SetText("1");
    // The range opens on the whole list as it is now. With an empty list it reads 1 to 0, which
    // LeggiIntervallo refuses.
    txtAlla.SetText(std::to_string(QuanteSchede()));
}

void PannelloBollette::MostraPerSalvataggio() {
    inStampa_ = false;
    picStampaBollette.SetVisible(true);
    // A save takes the whole list, so the range boxes go away together with the print button.
    for (ui::Control* c : {static_cast<ui::Control*>(&lblStampaDalla), static_cast<ui::Control*>(&lblStampaAlla),
                           static_cast<ui::Control*>(&txtDalla), static_cast<ui::Control*>(&txtAlla),
                           static_cast<ui::Control*>(&cmdOk)})
        c->SetVisible(false);
    cmdSalvaInArchivio.SetVisible(true);
}

void PannelloBollette::cmdEsci_Click() { picStampaBollette.SetVisible(false); }

// --- Wheels and stakes ----------------------------------------------------------------

void PannelloBollette::chkRuota_Click(int i) {
    common::ctx().FormCorrente = &finestra_;
    common::CambiaModificaCancellaRuotaGiocate(finestra_, i);
    // The test of Ridotti() comes first because an orthogonal panel has no stake box 1 to select.
    if (Ridotti() && picStampaBollette.Visible()) Seleziona(txtImporto[1]);
}

bool PannelloBollette::RuotaSpuntata(int i) const { return chkRuota[i].Value() == ui::vbChecked; }

Importo PannelloBollette::ImportoBox(int i) const {
    std::string testo = txtImporto[i].Text();
    // The box rewrites its amount with the locale's grouping and decimal comma; as typed
    // it holds digits and a decimal point.
    if (testo.find(',') != std::string::npos) {
        // The comma tells a rewritten amount from a typed one. 1.234,50 loses its point and
        // becomes 1234.50; 12.5 has no comma, so its point stays the decimal one.
        testo.erase(std::remove(testo.begin(), testo.end(), '.'), testo.end());
        std::replace(testo.begin(), testo.end(), ',', '.');
    }
    // An empty box reads as 0. The limit below is tested as not less than, which also catches a
    // value that is not a number.
    double v = vb::Val(testo);
    // Far beyond any stake: kept finite and above the maximum, so the check refuses it.
    if (!(v < 1.0e9)) v = 1.0e9;
    return Importo::Da(v);
}

std::array<Importo, 12> PannelloBollette::ImportiBox() const {
    // The array is indexed by stake slot, not by position in BoxImporti. Slots without a box stay
    // at zero, as does the whole array for an orthogonal panel.
    std::array<Importo, 12> importi{};
    if (Ridotti())
        for (int i : BoxImporti) importi[static_cast<std::size_t>(i)] = ImportoBox(i);
    return importi;
}

void PannelloBollette::txtImporto_KeyPress(int, int& KeyAscii) {
    if (KeyAscii == '.') return;
    if (KeyAscii == ',') {
        // A typed comma is turned into a point so that a comma in the text can only mean grouped
        // form to ImportoBox. Letting it through would make that function drop the points of an
        // amount still being typed.
        KeyAscii = '.';
        return;
    }
    KeyAscii = common::FiltraTastoNumerico(KeyAscii, false, false);
}

void PannelloBollette::txtImporto_LostFocus(int i) {
    std::int64_t cent = CentesimiImporto(ImportoBox(i));
    // A refused stake keeps its text and gets the focus back, so the user can correct it.
    if (const char* e = ErroreImportoSorte(cent)) {
        ui::MsgBox(e, ui::vbOKOnly, "Errore");
        Seleziona(txtImporto[i]);
    } else if (cent > 0) {
        // The rewrite changes the look of the amount and not its value, so the flag keeps the
        // Change handler from adding up the boxes again. It has to be set before SetText and
        // lowered right after, or later typing would no longer update the total.
        FormattazioneInCorso = true;
        txtImporto[i].SetText(vb::Format(ImportoBox(i).Euro(), "##,##0.00", true));
        FormattazioneInCorso = false;
    } else {
        txtImporto[i].SetText("");
    }
}

void PannelloBollette::AggiornaTotale() {
    if (FormattazioneInCorso || !txtImportoTotale) return;
    Importo somma;
    // The sum takes the boxes as they stand, refused stakes included; the limits are applied by
    // ValidaGiocataSistema.
    for (int i : BoxImporti) somma += ImportoBox(i);
    txtImportoTotale->SetText(somma.TestoEuro());
}

void PannelloBollette::cmdCancellaImporti_Click() {
    // The total is not set here: it follows through the Change handler of the boxes.
    for (int i : BoxImporti) txtImporto[i].SetText("");
    Seleziona(txtImporto[1]);
}

// --- Checks ---------------------------------------------------------------------------

std::string PannelloBollette::RuoteScelte() const {
    // For a reduced system this is the text stored by the last ValidaGiocataSistema, not the boxes
    // as ticked now, so the check has to run before a caller uses it. An orthogonal panel reads
    // its boxes afresh.
    if (Ridotti()) return ruoteScelte_;
    std::string sigle;
    for (int i = 0; i <= 11; ++i)
        if (RuotaSpuntata(i)) sigle += common::ctx().SigleRuote[static_cast<std::size_t>(i)];
    return sigle;
}

std::string PannelloBollette::CodiceRuote() const {
    std::array<bool, 12> spuntate{};
    for (int i = 0; i <= 11; ++i) spuntate[static_cast<std::size_t>(i)] = RuotaSpuntata(i);
    return CodiceRuoteGiocata(spuntate);
}

bool PannelloBollette::ValidaGiocataSistema() {
    auto errore = [](const char* testo) {
        ui::MsgBox(testo, ui::vbOKOnly, "Errore");
        return false;
    };
    // The wheel text is emptied first and filled only after the stakes have passed, so a check
    // that fails leaves no wheels from an earlier one behind.
    ruoteScelte_.clear();
    std::int64_t totale = 0;
    std::array<bool, 12> giocata{};
    for (int i : BoxImporti) {
        std::int64_t cent = CentesimiImporto(ImportoBox(i));
        // A box that counts as zero is emptied and left out of both the total and the list of
        // played sorti.
        if (cent <= 0) {
            txtImporto[i].SetText("");
            continue;
        }
        if (const char* e = ErroreImportoSorte(cent)) {
            ui::MsgBox(e, ui::vbOKOnly, "Errore");
            Seleziona(txtImporto[i]);
            return false;
        }
        // The total adds whole cents, so it meets the limits without rounding: 1.50 and 0.05 make
        // 155.
        totale += cent;
        giocata[static_cast<std::size_t>(i)] = true;
    }
    // The total is judged once the single stakes have passed, and arrives as 0 when no box holds
    // one.
    if (const char* e = ErroreTotaleGiocata(totale)) return errore(e);
    // This check needs the numbers of the system, so it runs only when the window supplies
    // Sviluppo. The flags in giocata are indexed by stake slot.
    if (Elenco.Sviluppo)
        if (const char* e = ErroreNumeriGiocata(giocata, Elenco.Sviluppo())) return errore(e);
    for (int i = 0; i <= 11; ++i)
        if (RuotaSpuntata(i)) ruoteScelte_ += common::ctx().SigleRuote[static_cast<std::size_t>(i)];
    if (ruoteScelte_.empty()) return errore("Inserire almeno una ruota!");
    return true;
}

bool PannelloBollette::ControllaGiocataOrtogonale(std::int32_t dalla, std::int32_t alla) {
    if (RuoteScelte().empty()) {
        ui::MsgBox("Inserire almeno una ruota!", ui::vbOKOnly, "Errore");
        return false;
    }
    // Schede of one kind cost the same: each distinct stake is checked once.
    std::int64_t provato = -1;
    for (std::int32_t n = dalla; n <= alla; ++n) {
        // The stakes passed in matter only to a reduced system, so an empty set is enough here and
        // the scheda keeps its own.
        std::int64_t cent = CentesimiImporto(LeggiScheda(n, {}).Importi[ImportoAmbo]);
        // Only the last accepted stake is remembered: of 100, 100, 200, 100 cents the second is
        // skipped and the fourth is checked again. The starting -1 equals no stake of zero or
        // more, so a first stake of 0 is checked too.
        if (cent == provato) continue;
        const char* e = ErroreImportoSorte(cent);
        if (!e) e = ErroreTotaleGiocata(cent);
        if (e) {
            ui::MsgBox(e, ui::vbOKOnly, "Errore");
            return false;
        }
        provato = cent;
    }
    return true;
}

bool PannelloBollette::LeggiIntervallo(std::int32_t& dalla, std::int32_t& alla) {
    const std::int64_t quante = QuanteSchede();
    // The values stay in 64 bits until they are known to lie in the list, so the out-of-range
    // results of NumeroIntervallo survive the comparison.
    const std::int64_t da = NumeroIntervallo(txtDalla.Text()), a = NumeroIntervallo(txtAlla.Text());
    ui::TextBox* errato = nullptr;
    // The first box is blamed for a reversed range. With 50 schede, 30 to 20 selects txtDalla,
    // while 5 to 60 selects txtAlla.
    if (da < 1 || da > quante || da > a) errato = &txtDalla;
    else if (a < 1 || a > quante || a < da) errato = &txtAlla;
    if (errato) {
        ui::MsgBox("Valore errato!", ui::vbOKOnly, "Errore");
        Seleziona(*errato);
        return false;
    }
    // The caller's variables are written only for a valid range, and both values then fit because
    // they do not exceed a 32-bit count.
    dalla = static_cast<std::int32_t>(da);
    alla = static_cast<std::int32_t>(a);
    return true;
}

bool PannelloBollette::ImportiStampabili(std::int32_t dalla, std::int32_t alla) {
    if (Ridotti()) {
        // The stakes of a reduced system are the same on each slip, so the boxes are tried once
        // and the range plays no part.
        for (int i : BoxImporti) {
            Importo importo = ImportoBox(i);
            // This tries the same split into boxes that StampaImportoLotto makes later, which
            // would otherwise raise its error with slips already marked. A stake of 0.40 stops
            // here, since 0.20, 0.10 and 0.05 reach only 0.35.
            if (importo > Importo() && !ControllaImportoLotto(importo)) return false;
        }
        return true;
    }
    // A negative amount equals no stake of zero or more, so the first scheda is not skipped.
    Importo provato = Importo::Unita(-1);
    for (std::int32_t n = dalla; n <= alla; ++n) {
        Importo importo = LeggiScheda(n, {}).Importi[ImportoAmbo];
        if (importo == provato) continue;
        if (importo > Importo() && !ControllaImportoLotto(importo)) return false;
        provato = importo;
    }
    return true;
}

std::string PannelloBollette::NomeFilePredefinito() const {
    std::string centro = Elenco.NomeSistema ? Elenco.NomeSistema() : std::string();
    // For a reduced system the wheels are in the name only after ValidaGiocataSistema has passed.
    // The name may still hold characters a file cannot have; the caller passes it through
    // NomeFileValido.
    return (Ridotti() ? "Ridotto" : "Ortogonale") + centro + "_" + RuoteScelte();
}

// --- The list -------------------------------------------------------------------------

std::int32_t PannelloBollette::QuanteSchede() const { return Elenco.Quante ? std::max(Elenco.Quante(), 0) : 0; }

SchedaBolletta PannelloBollette::LeggiScheda(std::int32_t n, const std::array<Importo, 12>& importiBox) const {
    SchedaBolletta scheda;
    if (Elenco.Scheda) Elenco.Scheda(n, scheda);
    // The count is held to 0 to 10 here, so callers can use it as a loop limit or a copy length
    // without checking it again.
    scheda.Quanti = std::clamp(scheda.Quanti, 0, 10);
    // Whatever stakes the list gave a reduced scheda are replaced by those passed in; an
    // orthogonal scheda keeps its own.
    if (Ridotti()) scheda.Importi = importiBox;
    return scheda;
}

// --- Printing -------------------------------------------------------------------------

void PannelloBollette::StampaBollettaSistema(std::int32_t n) {
    const SchedaBolletta scheda = LeggiScheda(n, ImportiBox());
    // A scheda without numbers leaves before the first dot and before NewPage, so it uses up no
    // slip.
    if (scheda.Quanti == 0) return;
    for (int i = 0; i < scheda.Quanti; ++i) {
        int numero = scheda.Numeri[static_cast<std::size_t>(i)];
        if (numero >= 1 && numero <= 90) StampaPuntoNumero(numero);
    }
    // The same index serves the tick box and the slip's wheel box, from 0 for Tutte to 11 for
    // Nazionale.
    for (int w = 0; w <= 11; ++w)
        if (RuotaSpuntata(w)) StampaPuntoRuota(w);
    if (Ridotti()) {
        for (int i : BoxImporti)
            if (scheda.Importi[static_cast<std::size_t>(i)] > Importo())
                StampaImportoLotto(scheda.Importi[static_cast<std::size_t>(i)], RigaSchedina(i));
    } else if (scheda.Importi[ImportoAmbo] > Importo()) {
        // An orthogonal scheda has a stake on the Ambo alone, marked on row 2 of the stake area.
        StampaImportoLotto(scheda.Importi[ImportoAmbo], RigaSchedina(ImportoAmbo));
    }
    // The page is closed here so that the dots of the next scheda fall on a slip of their own.
    ui::ThePrinter().NewPage();
}

void PannelloBollette::cmdOk_Click() {
    std::int32_t dalla = 0, alla = 0;
    // The range comes first because the orthogonal checks walk it.
    if (!LeggiIntervallo(dalla, alla)) return;
    if (Ridotti() ? !ValidaGiocataSistema() : !ControllaGiocataOrtogonale(dalla, alla)) return;
    // A slip that cannot show its stake is refused before anything is printed.
    if (!ImportiStampabili(dalla, alla)) return;
    // The flag is raised only after the last slip of the range. If the print does not get that
    // far, the panel stays open with its entries.
    bool stampato = false;
    StampaSuSchedina(Schedina::C, false, [&] {
        // The box tables are shared by the slip layouts, so this one is set up before the first
        // scheda is marked; otherwise the dots would fall where an earlier layout put its boxes.
        ImpostaSchedinaLotto();
        for (std::int32_t n = dalla; n <= alla; ++n) StampaBollettaSistema(n);
        stampato = true;
    }, finestra_.Name());
    if (stampato) picStampaBollette.SetVisible(false);
}

// --- Saving ---------------------------------------------------------------------------

bool PannelloBollette::ScriviArchivio(const std::filesystem::path& file, const common::ContenutoLetto& confermato) {
    const std::int32_t quante = QuanteSchede();
    const std::string codice = CodiceRuote();
    std::span<const int> giocate = Ridotti() ? std::span<const int>(BoxImporti) : std::span<const int>(SortiOrtogonali);
    // Wheels and stakes are read once before the writing starts, so the records of one file agree
    // on them and the boxes are not parsed again for each scheda.
    const std::array<Importo, 12> importiBox = ImportiBox();
    return common::SalvaFileLettoAPezzi(file, [&](const common::ScriviPezzo& scrivi) {
        std::vector<RecordGiocata> pezzo;
        pezzo.reserve(RecordPerPezzo);
        // Schede with the same stakes share every field but the numbers: the stake texts
        // are written once for each run of equal stakes.
        RecordGiocata modello;
        std::optional<std::array<Importo, 12>> importiModello;
        for (std::int32_t n = 1; n <= quante; ++n) {
            const SchedaBolletta scheda = LeggiScheda(n, importiBox);
            // The optional starts empty and so differs from the first scheda's stakes, which makes
            // the first pass build the model.
            if (importiModello != scheda.Importi) {
                modello = RecordScheda(scheda, codice, giocate);
                importiModello = scheda.Importi;
            }
            RecordGiocata r = modello;
            // The model still carries the numbers of the scheda that began the run. Without the
            // zeros, a scheda of five numbers after one of six would keep the sixth.
            r.Numeri.fill(0);
            std::copy_n(scheda.Numeri.begin(), scheda.Quanti, r.Numeri.begin());
            pezzo.push_back(r);
            // The second condition sends off the last, partly filled piece: 20000 schede go out as
            // 8192, 8192 and 3616 records. An empty list calls scrivi not once and still returns
            // true.
            if (pezzo.size() == RecordPerPezzo || n == quante) {
                // A piece that could not be written ends the loop at once, and the false goes back
                // to the save routine.
                if (!scrivi(BytesGiocate(pezzo))) return false;
                pezzo.clear();
            }
        }
        return true;
    }, confermato);
}

void PannelloBollette::cmdSalvaInArchivio_Click() {
    // The save covers the list from 1 to its end, whatever the hidden range boxes hold. The check
    // also has to precede the proposed name, which takes a reduced system's wheels from it.
    if (Ridotti() ? !ValidaGiocataSistema() : !ControllaGiocataOrtogonale(1, QuanteSchede())) return;
    ui::FileDialogRequest richiesta;
    richiesta.DialogTitle = "Scegli il nome del File";
    richiesta.FileName = common::NomeFileValido(NomeFilePredefinito());
    richiesta.InitDir = common::PercorsoFile("\\Giocate").string();
    richiesta.Filter = "File giocate Quintara (*.Gio)|*.Gio";
    std::filesystem::path file;
    common::ContenutoLetto confermato;
    for (;;) {
        std::string nome = ui::app().platform().ShowSave(richiesta);
        // A path that ends in a separator names a folder and has no file name, so it is refused
        // like an empty answer, and the save is given up.
        if (nome.empty() || std::filesystem::path(nome).filename().empty()) {
            ui::MsgBox("Scegliere un nome di file valido!", ui::vbOKOnly, "Errore");
            return;
        }
        // No shows the dialog again, as does a file there that can't be read whole, once told. What the
        // user agrees to replace is the file as it is while asked: one another program saved there since
        // is not written over.
        if (!common::ConfermaSovrascrittura(nome, confermato)) continue;
        file = nome;
        break;
    }
    // confermato hands over the state of the file the user agreed to replace, so it must come from
    // the same turn of the loop as the name.
    if (!ScriviArchivio(file, confermato)) {
        // The old file, if any, is as it was.
        ui::MsgBox(common::MessaggioNonScritto("Impossibile salvare il file", file), ui::vbCritical, "Errore");
        return;
    }
    ui::MsgBox("Archivio " + file.string() + " salvato", ui::vbOKOnly, "Salvataggio effettuato");
    // The panel closes and the window is told only after a completed write; after a failure it
    // stays open for another try.
    picStampaBollette.SetVisible(false);
    if (SistemaSalvato) SistemaSalvato();
}

} // namespace bets
