/*
 * Runs the SuperEnalotto pairing search and shows, prints and saves its outcome. The calculate
 * button turns the two dates into draw numbers, searches between them and stores the tables in
 * Risultato; RiempiElenchi then works out the rows for the chosen group width, so a new width
 * needs no new search. Moving the reference date empties the rows on screen. The printout is made
 * from the rows shown and the text file from the tables, both under the heading kept in corsa_. A
 * click on a row opens a viewer that shares this window's signal flags.
 */
#include "forecast/pairingsearch/frmMorvelaSuper.h"

#include "common/CMouse.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "forecast/pairingsearch/ControlliAbbinamenti.h"
#include "forecast/pairingsearch/EstrazioniScelte.h"
#include "forecast/pairingsearch/frmVisualizzaEstrazScelteSuper.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>

namespace forecast::pairingsearch {

namespace {

// The span owns nothing, so it is meant to be used within one call and not kept while the archive
// may change.
std::span<const common::RecordSuperEnalotto> ArchivioSuper() { return common::ctx().SuperEnalotto.Tutti(); }

// Draws are numbered from 1, so the size of the archive is also the number of its last draw, and 0
// means that there are none.
std::int32_t UltimaSuper() { return static_cast<std::int32_t>(ArchivioSuper().size()); }

// The date of a SuperEnalotto draw as dd/mm/yyyy, whatever the current game.
std::string DataSuper(std::int32_t n) { return RigaEstrazione(ArchivioSuper(), n, 0).Data; }

} // namespace

// Connects the controls to the handlers. The three navigation buttons share Naviga, with -1 for
// back, 1 for forward and 0 for the last draw.
frmMorvelaSuper::frmMorvelaSuper() : ui::Form(FormName) {
    SetCaption("Morvela SuperEnalotto");
    SetClientSize(14136, 10752);
    PreparaMorvela(*this, [this](int l, int riga) { ListView1_ItemClick(l, riga); });

    FormLoad = [this] { Form_Load(); };
    Resize = [this] { Form_Resize(); };
    FormUnload = [this](int&) { Form_Unload(); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdDataPrec.Click = [this] { Naviga(-1); };
    cmdDataSucc.Click = [this] { Naviga(1); };
    cmdUltima.Click = [this] { Naviga(0); };
    cmdOpzioni.Click = [this] { fraOpzioni.SetVisible(true); };
    cmdOk.Click = [this] { fraOpzioni.SetVisible(false); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cboDecQui.Click = [this] { cboDecQui_Click(); };
    // A reference date typed or picked is the one the arrows step from, and no search of
    // another draw stays beside it.
    data_.Collega(DTPickerA, [this] {
        txtDataFine.SetText(vb::FormatData(DTPickerA.Value()));
        AzzeraRisultati();
    });
}

void frmMorvelaSuper::Form_Load() {
    // Holds off Form_Resize while the window is being sized and placed; one explicit call at the
    // end then lays out the lists.
    CaricamentoForm = true;
    ApplicaAltezzaMorvela(*this);
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    data_.DaCodice([] { common::CaricaSettaggiRicerca(false); });
    common::ImpostaColoriForm(*this);
    // The signal draws start as the reference draw and the five before it; offsets 6 to 9 stay
    // unticked.
    for (int k = 0; k <= 5; ++k) (*EstrazioniScelte)[static_cast<std::size_t>(k)] = true;
    cboDecQui.SetListIndex(0);
    CaricamentoForm = false;
    Form_Resize();
}

void frmMorvelaSuper::Form_Resize() {
    if (!CaricamentoForm) DisponiListe(*this, fraContenitore, ListView1, 2550);
}

void frmMorvelaSuper::Form_Unload() { SalvaFinestraMorvela(*this); }

// Empties the screen but leaves Risultato and corsa_ alone. That is why the print and save
// commands also look at the row count of the first list, and not just at whether a search was
// made.
void frmMorvelaSuper::AzzeraRisultati() {
    SvuotaListe(ListView1, Mostrata);
    for (int i = 1; i <= 6; ++i) {
        Sestina[static_cast<std::size_t>(i - 1)].clear();
        lblNumero[i].SetCaption("");
    }
    AzzeraTotali(lblRisultatoDecina, Mostrata);
}

void frmMorvelaSuper::cmdCalcola_Click() {
    // A click that arrives while a run is in progress is dropped before it can change the draw
    // numbers or the lists.
    if (common::Esecuzione::InCorso()) return;
    common::CMouse clessidra;
    clessidra.SetPointer(ui::vbHourglass);
    common::ctx().FormCorrente = this;
    EstrazioniAnalizzate = {};
    // The boxes are copied once, so ticking one later has no effect until the next search.
    for (int k = 0; k <= 9; ++k) EstrazioniAnalizzate[static_cast<std::size_t>(k)] = chkEstraMeno[k].Value() == ui::vbChecked;
    // Both dates give the later draw when they fall between two; a refused one has had its
    // message and stops the search.
    const auto da = common::CercaEstrazioneSuperEnalotto(vb::FormatData(DTPickerDa.Value()), false);
    if (da.ErroreData) return;
    EstrazioneDal = da.EstrazioneTrovata;
    // The picker moves onto the date of the draw found. Intestazione reads the pickers further
    // down, so the heading names the draws searched and not the dates typed.
    DTPickerDa.SetValue(da.DataEstrazioneTrovata);
    const auto a = common::CercaEstrazioneSuperEnalotto(vb::FormatData(DTPickerA.Value()), false);
    if (a.ErroreData) return;
    EstrazioneAl = a.EstrazioneTrovata;
    // Written through data_, which watches this picker, as are the other changes that code makes
    // to it.
    data_.DaCodice([&] { DTPickerA.SetValue(a.DataEstrazioneTrovata); });
    // The old rows go before the run starts, so a run that cannot be shown leaves empty lists and
    // not rows that belong to other dates.
    SvuotaListe(ListView1, Mostrata);
    ParametriAbbinamentiSuper p;
    p.Analizzate = EstrazioniAnalizzate;
    p.Inizio = EstrazioneDal;
    p.Riferimento = EstrazioneAl;
    // One step without a stop, through the runner as every search, which keeps its heading.
    common::OpzioniEsecuzione o;
    o.IngressiLiberi = true;
    auto esito = common::Esegui(*this, o, corsa_, Intestazione(),
                                [&](common::Esecuzione&, const auto&) { return CercaAbbinamenti(ArchivioSuper(), p); });
    // Returns before Risultato is replaced, so the tables are overwritten only by a run that may
    // be shown.
    if (!esito.Mostrabile()) return;
    Risultato = std::move(esito.Righe);
    RiempiElenchi();
}

void frmMorvelaSuper::RiempiElenchi() {
    // Also reached before any search, when the reference is still 0. The last draw then stands in:
    // with 3000 draws in the archive, EstrazioneAl becomes 3000, and a viewer opened from a row
    // has a draw to start from.
    if (EstrazioneAl == 0) EstrazioneAl = UltimaSuper();
    VistaAbbinamenti v;
    v.Ampiezza = cboDecQui.ListIndex() == 1 ? 15 : 10;
    v.Scelte = *EstrazioniScelte;
    // A copy takes the reference draw, because Risultato.Riferimento must stay 0 until a search
    // has run: the print and save commands read that 0 as nothing to print.
    AbbinamentiSuper mostrati = Risultato;
    mostrati.Riferimento = EstrazioneAl;
    const auto l = MostraAbbinamenti(ArchivioSuper(), mostrati, v);
    // A label keeps what it showed where the search left no reference number.
    for (int i = 1; i <= 6; ++i) {
        // Three indexes meet here: the number in l.Sestina[1] goes to Sestina[0] and to the label
        // lblNumero[1].
        const int n = l.Sestina[static_cast<std::size_t>(i)];
        if (n <= 0) continue;
        Sestina[static_cast<std::size_t>(i - 1)] = std::to_string(n);
        lblNumero[i].SetCaption(Sestina[static_cast<std::size_t>(i - 1)]);
    }
    RiempiListe(ListView1, lblRisultatoDecina, l, Mostrata);
}

// Starts from the date in txtDataFine and not from the picker. An empty archive, a refused date or
// a step that gives 0 leaves the window as it was.
void frmMorvelaSuper::Naviga(int verso) {
    const std::int32_t ultima = UltimaSuper();
    if (ultima < 1) return;
    // A date the search refuses has had its message and leaves the window as it was.
    const auto r = common::CercaEstrazioneSuperEnalotto(txtDataFine.Text(), true);
    if (r.ErroreData) return;
    const std::int32_t nuova = PassoEstrazione(verso, r.EstrazioneTrovata, ultima);
    if (nuova == 0) return;
    const std::string data = DataSuper(nuova);
    txtDataFine.SetText(data);
    std::int32_t seriale = 0;
    // The picker takes a serial day number, so the text is parsed first; if it does not parse, the
    // picker keeps its value.
    if (vb::ParseData(data, seriale)) data_.DaCodice([&] { DTPickerA.SetValue(seriale); });
    AzzeraRisultati();
}

// The group headings change first, then the rows and totals are worked out again from Risultato
// for the new width.
void frmMorvelaSuper::cboDecQui_Click() {
    MostraGruppi(lblDecina, lblRisultatoDecina, cboDecQui.ListIndex() != 1);
    RiempiElenchi();
}

// Mostrata, written together with the lists, is what turns a list and row position back into a
// number and its pairings.
void frmMorvelaSuper::ListView1_ItemClick(int lista, int riga) {
    // The blank rows between groups open nothing.
    const RigaAbbinamenti* r = RigaCliccata(Mostrata, ListView1, lista, riga);
    if (r == nullptr) return;
    // The cast is unchecked, so the form name passed to OpenForm and the type named here must
    // change together.
    auto& v = static_cast<frmVisualizzaEstrazScelteSuper&>(ui::app().OpenForm(frmVisualizzaEstrazScelteSuper::FormName));
    // The wheel is 0, since this game has none. The flags are passed as a shared pointer, so ticks
    // made in the viewer reach this window too.
    v.Apri(r->Numero, r->Abbinamenti, 0, EstrazioneAl, EstrazioniScelte, *this);
}

// Reads the controls as they stand at the call. A search passes the result to the runner; a
// printout combines a fresh one with the heading of its run.
IntestazioneAbbinamenti frmMorvelaSuper::Intestazione() const {
    IntestazioneAbbinamenti t;
    t.DataDa = vb::FormatData(DTPickerDa.Value());
    t.DataA = vb::FormatData(DTPickerA.Value());
    t.Ampiezza = cboDecQui.ListIndex() == 1 ? 15 : 10;
    t.Scelte = *EstrazioniScelte;
    t.Gioco = "Superenalotto";
    return t;
}

std::array<std::string, 6> frmMorvelaSuper::NumeriMostrati() const { return Sestina; }

void frmMorvelaSuper::cmdStampa_Click() {
    // The lists stand from the start with every number and no pairing: a search fills them.
    if (common::RifiutaStampaVuota(Risultato.Riferimento == 0 || ListView1[0].Count() == 0 || corsa_.Vuoto())) return;
    const IntestazioneAbbinamenti t = IntestazioneDellaCorsa(Intestazione(), *corsa_);
    // The title is set on a copy, so that printing does not alter the record of what the lists
    // show.
    VistaMostrata v = Mostrata;
    v.Titolo = TitoloSestina(t, NumeriMostrati(), true);
    const auto pagina = StampaSintetica(t, v);
    // The bar chart a size larger with quindicine, whose rulers are shorter.
    common::StampaConDialogo([&](ui::Printer& pr, int copie) { StampaPaginaSintetica(pr, copie, pagina, t.Ampiezza == 10 ? 9 : 10); });
}

// An empty name means that there is no file to write, and it has to be tested before *corsa_ is
// read below.
void frmMorvelaSuper::cmdPrintToFile_Click() {
    const std::string file = common::ChiediFileRapporto(
        Risultato.Riferimento == 0 || ListView1[0].Count() == 0 || corsa_.Vuoto(), "Morvela_Superenalotto.txt");
    if (file.empty()) return;
    common::ScriviRapporto(file,
                           RapportoAbbinamenti(Risultato, IntestazioneDellaCorsa(Intestazione(), *corsa_), NumeriMostrati()));
}

} // namespace forecast::pairingsearch
