/*
 * Runs the board window for both games: super_ selects the SuperEnalotto with six numbers a row,
 * otherwise one Lotto wheel with five. SpostaFine and FineScelta tie the date picker to a draw
 * index kept in fine_; cmdCalcola_Click computes the rows up to that draw, sorts them and lets
 * Riempi show them. The rows live in voci_ or vociSuper_, and PerVoci hands out the one in use.
 * Sorting, highlighting, copying, printing and the report work on these rows, not on the list. A
 * new end draw or wheel empties them through ImpostaColonneTabellone, so the board must then be
 * calculated again.
 */
#include "stats/tables/frmAmbataTabellone.h"

#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/Context.h"
#include "common/FileAtomico.h"
#include "common/Giornale.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "stats/tables/StampaCarta.h"
#include "stats/tables/StampaTabellone.h"
#include "stats/tables/StoreTabellone.h"
#include "stats/tables/TabelloneSuper.h"
#include "stats/tables/frmAmbataTabelloneStorico.h"
#include "stats/tables/frmTabelloneStoricoSuperenalotto.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

namespace {

// The indexes follow the order in which the constructor fills cboOrdinamento. Index 0, and any
// value other than 1 or 2 such as -1 for no selection, gives RC.
OrdineTabellone OrdineDa(int indice) {
    return indice == 1 ? OrdineTabellone::RLS : indice == 2 ? OrdineTabellone::Rapporto : OrdineTabellone::RC;
}

} // namespace

frmAmbataTabellone::frmAmbataTabellone(const char* nome, bool superEnalotto)
    : ui::Form(nome), super_(superEnalotto), posti_(superEnalotto ? 6 : 5) {
    SetCaption(super_ ? "Tabellone analitico SuperEnalotto" : "Tabellone analitico");
    SetClientSize(10680, 8820);
    // Wheels are numbered 1 to 11. Box 0 would lie exactly on box 1, since the header places both
    // at x = 120.
    chkRuota[0].SetVisible(false);
    // The SuperEnalotto has no wheels.
    if (super_)
        for (int i = 1; i <= 11; ++i) chkRuota[i].SetVisible(false);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&txtNumEstrazioneInizio, &txtNumEstrazioneFine, &cboArchivio})
        c->SetVisible(false);
    cmdPrecedente.SetToolTipText("-1 Estrazione");
    cmdSuccessiva.SetToolTipText("+1 Estrazione");
    cmdUltima.SetToolTipText(("Ultima estrazione"));
    cboOrdinamento.Style = 2;
    for (const char* v : {"Ordina per ritardo cronologico", "Ordina per ritardo di liv. sincrono", "Ordina per rapporto RLS/RC"})
        cboOrdinamento.AddItem(v);
    ListView.SetFont(ui::Font{"Arial", 8});
    // Riempi fills the cells by position, so both must keep the same order: 0 is RC, 1 to posti_
    // are the numbers, then come RLS, RLS/RC, QN and the date. Those last four are cells 6 to 9
    // with five numbers and 7 to 10 with six.
    ListView.AddColumn("RC", 950);
    for (int p = 1; p <= posti_; ++p) ListView.AddColumn(vb::Ordinale(p), 550, ui::vbCenter);
    ListView.AddColumn("RLS", 800, ui::vbCenter);
    ListView.AddColumn("RLS/RC", 1100, ui::vbCenter);
    // One unit wide, so QN is practically out of sight, yet it still takes a cell and pushes the
    // date one place on.
    ListView.AddColumn("QN", 1, ui::vbCenter);
    ListView.AddColumn("Ult. sortita", 1420, ui::vbCenter);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { Form_Unload(); };
    for (int i = 1; i <= 11; ++i) chkRuota[i].Click = [this, i] { chkRuota_Click(i); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    // The level applies to this one calculation: it is set before the call and cleared after it,
    // so the plain Calcola button runs with 0, which stands for all levels.
    for (int k = 1; k <= posti_; ++k)
        cmdLivello[k].Click = [this, k] {
            LivelloScelto = k;
            cmdCalcola_Click();
            LivelloScelto = 0;
        };
    for (int k = 0; k < 5 * posti_; ++k) cmdEvidenzia[k].Click = [this, k] { cmdEvidenzia_Click(k); };
    cboOrdinamento.Click = [this] { cboOrdinamento_Click(); };
    cmdUscitiProx.Click = [this] { cmdUscitiProx_Click(); };
    cmdReset.Click = [this] { cmdReset_Click(); };
    cmdCopia.Click = [this] { cmdCopia_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdHelp.Click = [this] { common::ctx().Guida.HelpContext(super_ ? 21040 : 1040); };
    cmdMaxStorici.Click = [this] { cmdMaxStorici_Click(); };
    cmdPrecedente.Click = [this] {
        // FineScelta reads the picker again and returns 0 for a refused date, so the one test fine
        // > 1 covers both a refusal and the first draw.
        if (const std::int32_t fine = FineScelta(); fine > 1) SpostaFine(fine - 1);
    };
    cmdSuccessiva.Click = [this] {
        // The test fine > 0 is needed because a refused date gives 0, which would pass fine <
        // Conta() and jump to draw 1.
        if (const std::int32_t fine = FineScelta(); fine > 0 && fine < Conta()) SpostaFine(fine + 1);
    };
    cmdUltima.Click = [this] { SpostaFine(Conta()); };
    // Called for its effects, the result being ignored: it brings fine_, the hidden box and the
    // state of cmdUscitiProx in line with the date left in the picker.
    DTPickerA.LostFocus = [this] { FineScelta(); };
    // An end typed or picked: no board of another end draw stays beside it.
    data_.Collega(DTPickerA, [this] { ImpostaColonneTabellone(true); });
    if (super_) {
        // A click switches the list between leaving room for the commands and covering
        // them; a double click the window between the screen's height and its own.
        ListView.Click = [this] { CambiaAltezza(false); };
        ListView.DblClick = [this] { CambiaAltezza(true); };
        QueryUnload = [this](int&, int) {
            // The maxima windows it opened stop their scans before the board goes.
            const auto aperte = ui::app().Forms();
            // A stored pointer may belong to a window already closed, so it is first looked up by
            // address among the open forms and only then dereferenced.
            for (ui::Form* f : FinestreMassimi)
                if (std::find(aperte.begin(), aperte.end(), f) != aperte.end())
                    if (auto* m = dynamic_cast<frmTabelloneStoricoSuperenalotto*>(f)) m->Ferma();
        };
    }
}

// Draws are numbered from 1, so this count is also the number of the last draw, and draw n sits at
// position n - 1 of the archive.
std::int32_t frmAmbataTabellone::Conta() const {
    return super_ ? common::ctx().NumeroEstrazioniSuper : common::ctx().NumeroEstrazioni;
}

// Heights are derived from the window's own. At 10275 the list is 5175 high with the commands in
// view, or 8875 when it covers them, and the command frame starts at 6350.
void frmAmbataTabellone::CambiaAltezza(bool schermo) {
    auto lista = [this](int altezza) { ListView.Move(ListView.Left(), ListView.Top(), -1, std::max(0, altezza)); };
    auto comandi = [this, lista] {
        lista(Height() - 5100);
        fraComandi.Move(fraComandi.Left(), Height() - 3925);
    };
    if (!schermo) {
        // No flag is kept: the list's present height tells which of the two states it is in.
        if (ListView.Height() != Height() - 5100) comandi();
        else lista(Height() - 1400);
        return;
    }
    const int alto = ui::app().platform().ScreenHeight();
    if (Height() != alto) Move(Left(), 0, -1, alto);
    else Move(Left(), Top(), -1, 10275);
    // Height() is read inside the lambda when it runs, so this call has to follow Move to lay the
    // controls out for the new height.
    comandi();
}

void frmAmbataTabellone::Form_Load() {
    auto& c = common::ctx();
    common::CaricaNomiRuote();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::CaricaSettaggiRicerca(!super_);
    common::ImpostaColoriForm(*this);
    // Later matches overwrite earlier ones, so the highest checked wheel is kept; with none
    // checked RuotaScelta stays as it was.
    for (int i = 1; i <= 11; ++i)
        if (!super_ && chkRuota[i].Value() == ui::vbChecked) RuotaScelta = i;
    // The SuperEnalotto board starts at draw 3966 when the archive reaches it.
    inizio_ = super_ && Conta() >= common::EstrazioneInizio1947 ? common::EstrazioneInizio1947 : 1;
    txtNumEstrazioneInizio.SetText(std::to_string(inizio_));
    cmdStampa.SetEnabled(false);
    // With an empty archive SpostaFine returns at once and fine_ stays 0, below the first valid
    // draw.
    SpostaFine(Conta());
    cboOrdinamento.SetListIndex(0);
}

void frmAmbataTabellone::Form_Unload() {
    common::SalvaPosizioneForm(*this);
    // Cleared only when it still points here, because another window may have made itself the
    // current one in the meantime.
    if (common::ctx().FormCorrente == this) common::ctx().FormCorrente = nullptr;
}

std::int32_t frmAmbataTabellone::FineScelta() {
    if (super_) {
        // The board's own lookup over its whole archive: the last draw dated on or before
        // the end date, a date outside the archive refused.
        const auto archivio = common::ctx().SuperEnalotto.Tutti();
        if (archivio.empty()) return 0;
        std::int32_t primo = 0, ultimo = 0;
        common::DataRecord(archivio.front(), primo);
        common::DataRecord(archivio.back(), ultimo);
        const std::int32_t data = DTPickerA.Value();
        if (data < primo || data > ultimo) {
            ui::MsgBox(data < primo ? "La data non può essere inferiore alla data inizio archivio (" +
                                          vb::FormatData(primo) + ")"
                                    : "La data non può essere superiore alla data ultima estrazione inserita (" +
                                          vb::FormatData(ultimo) + ")",
                       ui::vbExclamation);
            ui::Fuoco(DTPickerA);
            return 0;
        }
        // Walks back from the last draw to the first one dated on or before the picked date,
        // passing over records whose date can't be read. With draws dated 1, 4 and 8 and a picked
        // date of 6, draw 3 is too late and draw 2 is taken. The walk may stop at draw 1 untested,
        // since dates before the first draw were refused above.
        std::int32_t fine = Conta();
        for (std::int32_t seriale = 0; fine > 1; --fine)
            if (common::DataRecord(archivio[static_cast<std::size_t>(fine - 1)], seriale) && seriale <= data) break;
        MostraFine(fine);
        cmdUscitiProx.SetEnabled(fine < Conta());
        return fine;
    }
    common::Periodo periodo;
    // An empty archive returns before LeggiPeriodo is asked. As MostraFine is reached only with an
    // accepted date, a result of 0 leaves fine_ unchanged.
    if (Conta() < 1 || !common::LeggiPeriodo(nullptr, DTPickerA, periodo)) return 0;
    MostraFine(periodo.Fine);
    cmdUscitiProx.SetEnabled(periodo.Fine < Conta());
    return periodo.Fine;
}

// Moves the end to draw n and ignores numbers outside 1 to Conta(), which also covers an empty
// archive. The picker takes the date of that draw, so date and fine_ agree, and the old rows are
// dropped because they belong to another end.
void frmAmbataTabellone::SpostaFine(std::int32_t n) {
    if (n < 1 || n > Conta()) return;
    std::int32_t seriale = 0;
    if (super_) common::DataRecord(common::ctx().SuperEnalotto.Tutti()[static_cast<std::size_t>(n - 1)], seriale);
    else seriale = common::SerialeEstrazione(n);
    DTPickerA.SetValue(seriale);
    MostraFine(n);
    cmdUscitiProx.SetEnabled(n < Conta());
    ImpostaColonneTabellone(true);
}

void frmAmbataTabellone::MostraFine(std::int32_t fine) {
    fine_ = fine;
    txtNumEstrazioneFine.SetText(std::to_string(fine));
}

// Rows and list are emptied together, since the list is only a view of the rows. cmdStampa keeps
// its state here, which is why cmdStampa_Click tests for an empty board itself.
void frmAmbataTabellone::ImpostaColonneTabellone(bool pulisci) {
    if (!pulisci) return;
    for (int j = 1; j <= posti_; ++j) {
        lblQtaNUmeri[j].SetCaption("0");
        lblMediaNumeri[j].SetCaption("-");
    }
    voci_.clear();
    vociSuper_.clear();
    ListView.Clear();
    lblSelezionati.SetCaption("0");
}

void frmAmbataTabellone::chkRuota_Click(int Index) {
    // Boxes changed while settings are loading are not a choice made by the user; Form_Load reads
    // the checked wheel itself once the settings call has returned.
    if (common::ctx().CaricamentoImpostazioni) return;
    common::ctx().FormCorrente = this;
    RuotaScelta = common::CambiaModificaCancellaRuotaSingola(*this, Index);
    ImpostaColonneTabellone(true);
}

void frmAmbataTabellone::cmdCalcola_Click() {
    common::CMouse mouse;
    mouse.SetPointer(11);
    auto& c = common::ctx();
    common::CaricaNomiRuote();
    const std::int32_t fine = fine_;
    if (fine < FineMinimaTabellone) {
        ui::MsgBox("Funzione attiva solamente con archivi di almeno 500 estrazioni !", ui::vbOKOnly);
        return;
    }
    int ruota = 0;
    for (int i = 1; i <= 11; ++i)
        if (!super_ && chkRuota[i].Value() == ui::vbChecked) ruota = i;
    if (!super_ && ruota == 0) {
        ui::MsgBox("Selezionare almeno una ruota!", ui::vbOKOnly);
        return;
    }
    // Kept for cmdUscitiProx_Click and cmdMaxStorici_Click, which work on this wheel and don't
    // read the boxes again.
    RuotaScelta = ruota;
    std::string rifiuto;
    // A failure to create the level file is held in rifiuto and does not stop the calculation; the
    // message comes after Riempi, when the table is already on view.
    const std::string livelli = FileLivelli(ruota, rifiuto);
    const OrdineTabellone ordine = OrdineDa(cboOrdinamento.ListIndex());
    // Each game's rows, quantities and deviations, shown alike.
    auto mostra = [&](auto r, auto& voci, const auto& scarti) {
        // Only Voci is moved out of r, so r.Quantita can still be read in the loop below.
        voci = std::move(r.Voci);
        OrdinaTabellone(voci, ordine);
        for (int j = 1; j <= posti_; ++j) {
            const auto k = static_cast<std::size_t>(j);
            // With a single level chosen the other labels show 0: for LivelloScelto 3, label 3
            // shows its quantity and the rest are zero.
            lblQtaNUmeri[j].SetCaption(LivelloScelto == 0 || LivelloScelto == j ? std::to_string(r.Quantita[k]) : "0");
            lblMediaNumeri[j].SetCaption(scarti[k]);
        }
    };
    if (super_) {
        // The cap keeps the end inside the archive should it now hold fewer draws than when fine_
        // was set.
        auto r = CalcolaTabelloneSuper(c.SuperEnalotto.Tutti(), std::min(fine, Conta()), LivelloScelto);
        // Worked out before mostra takes r over, because the deviations are computed from
        // r.Quantita.
        const auto scarti = ScostamentiLivelliSuper(livelli, r.Quantita, LivelloScelto);
        mostra(std::move(r), vociSuper_, scarti);
    } else {
        auto r = CalcolaTabelloneAnalitico(c.Estrazioni.Tutti(), std::min(fine, Conta()), ruota, LivelloScelto);
        const auto scarti = ScostamentiLivelli(livelli, r.Quantita, LivelloScelto);
        mostra(std::move(r), voci_, scarti);
    }
    Riempi();
    cmdStampa.SetEnabled(true);
    // The table is on view: only its level file was not made.
    if (!rifiuto.empty()) ui::MsgBox(rifiuto, ui::vbCritical, "Errore");
}

// An empty result means that no mean is available: the paths were refused, the file was missing
// and had to be made, or the store doesn't match the archive. Lotto and SuperEnalotto differ only
// in how the paths and the draw count are obtained.
std::string frmAmbataTabellone::FileLivelli(int ruota, std::string& rifiuto) {
    // Only the maxima window fills the level file; a missing one is created empty here, so
    // the store exists from its first table on. Made inside the folder's hold and only while it is
    // still missing there: a store another program built meanwhile keeps its own level file.
    std::string livelli;
    const auto cartella = common::ctx().PercorsoApp / "Tabelle";
    std::error_code ec;
    FileTabellone file;
    if (super_) file = PercorsiTabelloneSuper(cartella);
    else if (!PercorsiTabellone(cartella, ruota, vb::Trim(cboArchivio.Text()), file)) return livelli;
    if (!std::filesystem::exists(file.Livelli, ec)) {
        // The folder first: a folder that is not there yet can't be held.
        common::CreaCartella(cartella);
        common::ContenutoLetto mancante = common::ContenutoLetto::Mancante();
        if (common::SalvaFileLetto(file.Livelli, "", mancante)) return livelli;
        // Not made: a level file another program's store put there meanwhile is read as any other; none
        // there (the folder held all the wait, a failing disk) is told.
        if (common::EsisteSulDisco(file.Livelli)) common::RifiutoSalvataggio(file.Livelli);
        else rifiuto = common::MessaggioNonScritto("Impossibile creare il file", file.Livelli);
    }
    // A pair damaged or out of step with the archive gives no mean to compare with: the maxima
    // window offers its rebuild.
    const auto& c = common::ctx();
    const std::int32_t draws =
        super_ ? DrawsTabelloneSuper(file, c.SuperEnalotto.Tutti()) : DrawsTabellone(file, c.Estrazioni.Tutti(), ruota);
    // A negative count marks a pair that can't be used, while 0 is accepted.
    if (draws >= 0) common::LeggiFileIntero(file.Livelli, livelli);
    return livelli;
}

// Rebuilds the whole list from the rows, so a handler that changes a row's flags or the order has
// to call it for the change to appear. It ends by counting the highlights, which keeps
// lblSelezionati in step.
void frmAmbataTabellone::Riempi() {
    ListView.Clear();
    const int posti = posti_;
    PerVoci([&](const auto& voci) {
        for (const auto& v : voci) {
            auto& voce = ListView.Add(v.RC);
            voce.SetCellStyle(0, ui::RossoScuro, true);
            for (int p = 0; p < posti; ++p) {
                voce.SetSubItem(p + 1, v.Numeri[static_cast<std::size_t>(p)]);
                if (v.Evidenziato[static_cast<std::size_t>(p)]) voce.SetCellStyle(p + 1, ui::Rosso, true);
                else voce.SetCellStyle(p + 1, ui::BluScuro, false);
            }
            voce.SetSubItem(posti + 1, v.RLS);
            voce.SetCellStyle(posti + 1, ui::RossoScuro, true);
            voce.SetSubItem(posti + 2, v.Rapporto);
            voce.SetCellStyle(posti + 2, ui::VerdeScuro, true);
            voce.SetSubItem(posti + 3, v.QN);
            voce.SetCellStyle(posti + 3, ui::Rosso, true);
            voce.SetSubItem(posti + 4, v.Data);
        }
    });
    ContaEvidenziati();
}

void frmAmbataTabellone::ContaEvidenziati() {
    int n = 0;
    PerVoci([&](const auto& voci) {
        // A highlight button marks a whole column of a level, including cells without a number, so
        // empty cells are left out. cmdCopia_Click uses the same condition, and the count
        // therefore equals the numbers it copies.
        for (const auto& v : voci)
            for (std::size_t p = 0; p < v.Numeri.size(); ++p) n += v.Evidenziato[p] && !v.Numeri[p].empty();
    });
    lblSelezionati.SetCaption(std::to_string(n));
}

void frmAmbataTabellone::cboOrdinamento_Click() {
    // Sorts the existing rows without a new calculation. The highlight flags are part of each row
    // and so move with it.
    PerVoci([&](auto& voci) { OrdinaTabellone(voci, OrdineDa(cboOrdinamento.ListIndex())); });
    Riempi();
}

void frmAmbataTabellone::cmdEvidenzia_Click(int Index) {
    // The index runs through the positions of level 1, then level 2 and so on. For index 7 a Lotto
    // board gives 7 / 5 + 1 = level 2 and column 7 % 5 = 2, the button A3; with six numbers it
    // gives level 2 and column 1, the button A2.
    const int livello = Index / posti_ + 1;
    const auto colonna = static_cast<std::size_t>(Index % posti_);
    PerVoci([&](auto& voci) {
        // Flags are only added, so highlights from earlier clicks remain until cmdReset_Click
        // clears them.
        for (auto& v : voci)
            if (v.Livello == livello) v.Evidenziato[colonna] = true;
    });
    Riempi();
}

void frmAmbataTabellone::cmdUscitiProx_Click() {
    const auto& c = common::ctx();
    // With fine_ at 1000 the next draw is 1001, stored at position 1000. Nothing happens when the
    // end is already the last draw, or on a Lotto board without a wheel, whose index RuotaScelta -
    // 1 would be negative.
    const std::int32_t prossima = fine_ + 1;
    if (prossima < 1 || prossima > Conta() || (!super_ && RuotaScelta < 1)) return;
    std::vector<int> estratti;
    if (super_) {
        const auto& r = c.SuperEnalotto.Tutti()[static_cast<std::size_t>(prossima - 1)];
        estratti.assign(std::begin(r.Numeri), std::end(r.Numeri));
    } else {
        const auto& r = c.Estrazioni.Tutti()[static_cast<std::size_t>(prossima - 1)].Ruote[RuotaScelta - 1];
        estratti.assign(std::begin(r), std::end(r));
    }
    bool vuota = true;
    PerVoci([&](auto& voci) {
        vuota = voci.empty();
        for (auto& v : voci)
            for (std::size_t p = 0; p < v.Numeri.size(); ++p) {
                // std::stoi throws on empty text, so cells without a number must be passed over
                // before the conversion.
                if (v.Numeri[p].empty()) continue;
                const int numero = std::stoi(v.Numeri[p]);
                if (std::find(estratti.begin(), estratti.end(), numero) != estratti.end()) v.Evidenziato[p] = true;
            }
    });
    if (!vuota) Riempi();
}

void frmAmbataTabellone::cmdReset_Click() {
    PerVoci([](auto& voci) {
        for (auto& v : voci) v.Evidenziato.fill(false);
    });
    Riempi();
}

// Takes the highlighted numbers in list order, each followed by a space. With no highlight an
// empty text goes to the clipboard.
void frmAmbataTabellone::cmdCopia_Click() {
    std::string testo;
    PerVoci([&](const auto& voci) {
        for (const auto& v : voci)
            for (std::size_t p = 0; p < v.Numeri.size(); ++p)
                if (v.Evidenziato[p] && !v.Numeri[p].empty()) testo += v.Numeri[p] + " ";
    });
    ui::app().platform().SetClipboardText(testo);
}

std::string frmAmbataTabellone::TitoloStampa() const {
    if (super_) return TitoloTabelloneSuper(vb::FormatData(DTPickerA.Value()));
    int w = 0;
    // Counting down leaves the lowest checked wheel in w; with none checked w stays 0 and the
    // title gets an empty name.
    for (int i = 11; i >= 1; --i)
        if (chkRuota[i].Value() == ui::vbChecked) w = i;
    const auto& nomi = common::ctx().NomiRuote;
    return TitoloTabellone(w > 0 ? nomi[static_cast<std::size_t>(w)] : "", vb::FormatData(DTPickerA.Value()));
}

void frmAmbataTabellone::cmdStampa_Click() {
    if (!cmdStampa.Enabled()) return;
    // A board with no row (a wheel not yet drawn at the date) is no sheet of headings alone.
    if (common::RifiutaStampaVuota(voci_.empty() && vociSuper_.empty())) return;
    const std::string titolo = TitoloStampa();
    std::vector<std::string> righe;
    // Only the vector of this window's game is ever filled, so one of the two loops finds nothing
    // and the rows never mix.
    for (const auto& v : voci_) righe.push_back(RigaStampaTabellone(v));
    for (const auto& v : vociSuper_) righe.push_back(RigaStampaTabelloneSuper(v));
    common::StampaConDialogo([&](ui::Printer& p, int copie) {
        StampaDocumentoTabellone(p, copie, {titolo}, super_ ? TestataStampaTabelloneSuper() : TestataStampaTabellone(),
                                 righe);
    });
}

void frmAmbataTabellone::cmdPrintToFile_Click() {
    if (super_) {
        const std::string file = common::ChiediFileRapporto(vociSuper_.empty(), "TabelloneAnaliticoSuperenalotto");
        if (!file.empty()) common::ScriviRapporto(file, RigheReportTabelloneSuper(TitoloStampa(), vociSuper_));
        return;
    }
    int w = 0;
    for (int i = 11; i >= 1; --i)
        if (chkRuota[i].Value() == ui::vbChecked) w = i;
    const std::string file = common::ChiediFileRapporto(
        voci_.empty(), "TabelloneAnalitico_" + std::string(common::SigleRuoteLotto[static_cast<std::size_t>(w)]));
    // An empty path means there is no file to write, so the report is skipped.
    if (file.empty()) return;
    common::ScriviRapporto(file, RigheReportTabellone(TitoloStampa(), voci_));
}

void frmAmbataTabellone::cmdMaxStorici_Click() {
    if (super_) {
        auto& f = static_cast<frmTabelloneStoricoSuperenalotto&>(
            ui::app().OpenForm(frmTabelloneStoricoSuperenalotto::FormName));
        // The period is handed over before Show, so the window already has it when the user can
        // press its buttons.
        f.Imposta(inizio_, fine_);
        f.SetCaption(" Tabellone analitico - Max storici  ");
        // Forget the windows closed since, keep this one.
        const auto aperte = ui::app().Forms();
        std::erase_if(FinestreMassimi,
                      [&](ui::Form* x) { return std::find(aperte.begin(), aperte.end(), x) == aperte.end(); });
        FinestreMassimi.push_back(&f);
        f.Show(0, this);
        return;
    }
    // The Lotto maxima belong to one wheel, and the name lookup below needs an index from 1 to 11.
    if (RuotaScelta < 1) return;
    const std::string nome = vb::Trim(cboArchivio.Text());
    auto& f = static_cast<frmAmbataTabelloneStorico&>(ui::app().OpenForm(frmAmbataTabelloneStorico::FormName));
    f.Imposta(RuotaScelta, common::ctx().NomiRuote[static_cast<std::size_t>(RuotaScelta)], nome, inizio_, fine_);
    f.SetCaption(" Tabellone analitico - Max storici  " + nome);
    f.Show(0, this);
}

} // namespace stats
