/*
 * Drives the free-search window for one to four wheels around IndiceEstrazione, the 1-based index
 * of the draw on show. Stepping or searching lists the combinations of that draw, each row with
 * its key. A click on a row reads the key back, marks the numbers, can fill the boxes to play and
 * stores the wheels in ruote_, which the outcome check then uses. The stored formulas live in
 * elenco_, a list other windows may hold too; ListView2 mirrors it and ListView3 shows the
 * formulas present in the draw. Loading opens that list and unloading lets go of it.
 */
#include "cyclometry/freesearch/frmRicercaLibera.h"

#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/RighePagina.h"
#include "common/StampaProtetta.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "cyclometry/freesearch/RicercaLibera.h"
#include "cyclometry/freesearch/RuotaSingola.h"
#include "cyclometry/freesearch/StampaFormule.h"
#include "cyclometry/freesearch/frmReportRicercaLibera.h"
#include "cyclometry/shared/ControlliCiclometria.h"
#include "cyclometry/shared/ControlloEsiti.h"
#include "cyclometry/shared/TavolaFinestra.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>

namespace cyclometry {

namespace {

constexpr const char* App = "Quintara11";
// Indexed from 0 while the boxes count from 1, so box i takes entry i - 1.
constexpr const char* ScostamentiPredefiniti[] = {"+1", "-1", "+10", "-10"};

bool Spuntato(const ui::CheckBox& c) { return c.Value() == ui::vbChecked; }

// The three-wheel window asks with the question icon, the others with the warning icon.
int Domanda(const std::string& testo, int ruote) {
    // The second button is the default, so Enter alone answers No to a question asked through
    // here.
    return ui::MsgBox(testo, ui::vbYesNo + (ruote == 3 ? ui::vbQuestion : ui::vbExclamation) + ui::vbDefaultButton2,
                      "Conferma");
}

// An offset as stored: a whole number from -89 to 89, a plus before a positive one. Another
// value would make companions the up-down cannot reach, so it takes its default.
bool ScostamentoValido(const std::string& testo) {
    std::string_view t = testo;
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) t.remove_prefix(1);
    // The sign is already set aside, so the two-character limit counts digits only. "+" and "100"
    // are refused here, while "90" gets through and falls at the range test below.
    if (t.empty() || t.size() > 2 || t.find_first_not_of("0123456789") != std::string_view::npos) return false;
    return std::abs(vb::ValTroncato(testo, 1e6)) <= 89;
}

// 1 gives "+1", 0 gives "0" and -10 gives "-10", forms that ScostamentoValido accepts when they
// are read back.
std::string TestoScostamento(int v) { return (v > 0 ? "+" : "") + std::to_string(v); }

// The single-wheel search keeps its list's order under keys of its own.
std::string ChiaveOrdine(const char* chiave, int ruote) { return chiave + std::string(ruote == 1 ? "1" : "2"); }

} // namespace

FinestraRicercaLibera::FinestraRicercaLibera(const char* nome, int ruote) : ui::Form(nome), Ruote(ruote) {
    SetCaption(ruote == 4   ? " Ricerca libera - 4 RUOTE"
               : ruote == 3 ? " Ricerca libera - 3 RUOTE"
               : ruote == 1 ? " Ricerca libera - Ruota Singola"
                            : " Ricerca libera - Doppia Ruota");
    SetClientSize(13320, 7800);
    Frame2.SetCaption(ruote == 4   ? "Formule memorizzate - 2/3/4 Ruote"
                      : ruote == 3 ? "Formule memorizzate - 2/3 ruote"
                      : ruote == 1 ? "Formule memorizzate - Ruota singola"
                                   : "Formule memorizzate - Doppia ruota");
    // On one wheel there is nothing to line up or to follow.
    chkIsotopi.SetVisible(ruote > 1);
    chkConsecutive.SetVisible(ruote > 1);
    // One label for each wheel of the window. The size of lblR is later used as the number of
    // wheels that ruote_ must hold and that the outcome check needs.
    for (int r = 1; r <= ruote; ++r)
        lblR.push_back(std::make_unique<ui::Label>(*this, "lblR" + std::to_string(r),
                                                   ui::Rect{6700, 2700 + 300 * (r - 1), 600, 255}));
    // Eleven wheels of five numbers make the 55 boxes. They only show the draw, so typing is
    // locked.
    for (int e = 1; e <= 55; ++e) {
        txtEstratto[e].Locked = true;
        txtEstratto[e].MaxLength = 2;
    }
    txtDataFine.Locked = true;
    txtDataFine.MaxLength = 10;
    // Hidden but in use: Scorri looks up its starting draw from this date, and MostraEstrazione
    // rewrites it.
    txtDataFine.SetVisible(false);
    txtDataFine.SetToolTipText("Data fine ricerca");
    cmdPrecedente.SetToolTipText("-1 Estrazione");
    cmdSuccessiva.SetToolTipText("+1 Estrazione");
    cmdCancellaNumeriDaCercare.SetToolTipText("Cancella i numeri da ricercare");
    cmdCancellaNumeri.SetToolTipText("Cancella i numeri da giocare");
    cmdSalva.SetToolTipText("Salva l'archivio delle formule");
    cmdStampa.SetToolTipText("Stampa l'elenco delle formule");
    cmdCancellaElenco.SetToolTipText("Cancella l'intero elenco delle formule");
    for (int i = 1; i <= 4; ++i) {
        txtDistanza[i].MaxLength = 2;
        UpDown[i].SetMin(-89);
        UpDown[i].SetMax(89);
        UpDown[i].Buddy = &lblNumInGioco[i];
        // The up-downs start disabled and follow chkAbilitazione through its Click handler.
        UpDown[i].SetEnabled(false);
    }
    for (int i = 0; i <= 5; ++i) txtAmbata[i].MaxLength = 2;
    UpDown1.SetMin(1);
    UpDown1.SetMax(36);
    UpDown1.Buddy = &lblColpi;
    cboSuccPrec.Style = 2;
    cboSuccPrec.AddItem("colpi success.");
    // cmdControlla_Click compares the chosen entry with this exact wording, so the two texts must
    // change together.
    cboSuccPrec.AddItem("colpi preced.");
    ListView1.AddColumn("Combinazione", 2300);
    for (ui::ListView* l : {&ListView2, &ListView3}) {
        l->AddColumn("N. da cercare", 1500);
        l->AddColumn("N. da giocare", 2000);
        l->AddColumn("Gruppo", 1500);
    }
    ListView2.SetSorted(true);
    ListView3.SetSorted(true);

    // The handlers are attached after the ranges, lists and limits are set, so none of them runs
    // during the setup above.
    FormLoad = [this] { Form_Load(); };
    QueryUnload = [this](int& cancel, int) { Form_QueryUnload(cancel); };
    FormUnload = [this](int&) { Form_Unload(); };
    // Another window holding the same list may have changed it in the meantime, so the version is
    // compared at each activation.
    Activate = [this] { AggiornaElenco(); };
    cmdPrecedente.Click = [this] { Scorri(-1); };
    cmdSuccessiva.Click = [this] { Scorri(+1); };
    cboSuccPrec.Click = [this] { PulisciControllo(); };
    // The outcomes on show were worked out for the former number of colpi, so they are cleared
    // with the change.
    UpDown1.Change = [this] {
        lblColpi.SetCaption(std::to_string(UpDown1.Value()));
        PulisciControllo();
    };
    chkAbilitazione.Click = [this] {
        AbilitazioneCompagni = Spuntato(chkAbilitazione);
        for (int i = 1; i <= 4; ++i) UpDown[i].SetEnabled(AbilitazioneCompagni);
    };
    for (int i = 1; i <= 4; ++i) UpDown[i].Change = [this, i] { UpDown_Change(i); };
    for (int i = 1; i <= 4; ++i) CasellaNumero(txtDistanza[i]);
    for (int i = 0; i <= 5; ++i) CasellaNumero(txtAmbata[i]);
    cmdCancellaNumeriDaCercare.Click = [this] {
        for (int i = 1; i <= 4; ++i) txtDistanza[i].SetText("");
        ui::Fuoco(txtDistanza[1]);
    };
    cmdCancellaNumeri.Click = [this] {
        for (int i = 0; i <= 5; ++i) txtAmbata[i].SetText("");
        ui::Fuoco(txtAmbata[0]);
    };
    chkGruppo.Click = [this] {
        if (Spuntato(chkGruppo)) ui::Fuoco(txtNomeGruppo);
    };
    ListView1.ItemClick = [this](int i) { ListView1_ItemClick(i); };
    // Columns count from 1 and sort keys from 0. Each click flips the order, even when it picks
    // another column, and the new key and order are stored at once for the next opening.
    ListView2.ColumnClick = [this](int colonna) {
        ListView2.SetSortKey(colonna - 1);
        ListView2.SetSorted(true);
        ListView2.SetSortOrder(ListView2.SortOrder() == 0 ? 1 : 0);
        common::ScriviImpostazioni("Options",
                                   {{ChiaveOrdine("ColSortRicercaLibera", Ruote), std::to_string(ListView2.SortKey())},
                                    {ChiaveOrdine("OrdineSortRicercaLibera", Ruote), std::to_string(ListView2.SortOrder())}});
    };
    // Sorts in the same way as ListView2, but the choice lasts only as long as the window.
    ListView3.ColumnClick = [this](int colonna) {
        ListView3.SetSortKey(colonna - 1);
        ListView3.SetSorted(true);
        ListView3.SetSortOrder(ListView3.SortOrder() == 0 ? 1 : 0);
    };
    ListView3.ItemClick = [this](int i) { ListView3_ItemClick(i); };
    ListView2.DblClick = [this] { ListView2_DblClick(); };
    cmdControlla.Click = [this] { cmdControlla_Click(); };
    // ListView1 is emptied here as well because VerificaFormule returns early when no formula is
    // stored.
    cmdVerifica.Click = [this] {
        PulisciEsiti();
        ListView1.Clear();
        VerificaFormule();
    };
    cmdAggiungi.Click = [this] { cmdAggiungi_Click(); };
    cmdCancellaElenco.Click = [this] { cmdCancellaElenco_Click(); };
    cmdSalva.Click = [this] { cmdSalva_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdReport.Click = [this] { cmdReport_Click(); };
}

void FinestraRicercaLibera::Form_Load() {
    auto& c = common::ctx();
    std::string avviso;
    // The single-wheel window works on its own formula files, while the other three wheel counts
    // open the same set. A notice about the list is shown and loading goes on.
    elenco_ = ApriElencoFormule(c.PercorsoApp, Ruote == 1 ? freesearch::FormuleSingola : FormuleMultiruota, avviso);
    if (!avviso.empty()) ui::MsgBox(avviso, ui::vbExclamation);
    // A stored value outside 0 to massimo gives way to the default: a sort key of 5, with 2 as the
    // highest, becomes 2.
    const auto impostazione = [](const char* chiave, const char* predefinito, int massimo) {
        const int v = common::InteroIni(common::LeggiIni(App, "Options", chiave, predefinito), -1, true);
        return v >= 0 && v <= massimo ? v : vb::ValTroncato(predefinito, 1e6);
    };
    ListView2.SetSortKey(impostazione(ChiaveOrdine("ColSortRicercaLibera", Ruote).c_str(), "2", 2));
    ListView2.SetSortOrder(impostazione(ChiaveOrdine("OrdineSortRicercaLibera", Ruote).c_str(), "0", 1));
    AggiornaElenco(true);

    const std::string colpi = common::LeggiIni(App, "Options", "NumeroColpi", "9");
    lblColpi.SetCaption(colpi);
    UpDown1.SetValue(std::clamp(common::InteroIni(colpi, 9, true), 1, 36));
    // Setting the value can run the Change handler, which writes the caption itself, so the stored
    // text is put back afterwards.
    lblColpi.SetCaption(colpi);
    for (int i = 1; i <= 4; ++i) {
        const std::string chiave = std::to_string(i) + "NumeroRL";
        std::string v = common::LeggiIni(App, "Options", chiave, ScostamentiPredefiniti[i - 1]);
        // An offset that fails the check is replaced before it reaches the caption or the up-down,
        // so the two start from the same value.
        if (!ScostamentoValido(v)) v = ScostamentiPredefiniti[i - 1];
        lblNumInGioco[i].SetCaption(v);
        UpDown[i].SetValue(vb::ValTroncato(v, 1e6));
        // An offset stored as "5" could have been turned into "+5" by UpDown_Change; the caption
        // goes back to the text as read.
        lblNumInGioco[i].SetCaption(v);
    }
    if (common::LeggiIni(App, "Options", "AbilitazioneRL", "1") == "1") chkAbilitazione.SetValue(ui::vbChecked);

    // The current form is set before the shared loaders run, since CaricaSettaggiRicerca is not
    // handed the window.
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::CaricaSettaggiRicerca(true);
    common::ImpostaColoriForm(*this);
    cboSuccPrec.SetListIndex(0);

    lblDataEstrazione.SetCaption(txtDataFine.Text());
    // With an empty archive the window still opens, only without a draw on show.
    if (c.NumeroEstrazioni < 1) return;
    const auto r = common::CercaEstrazione(txtDataFine.Text(), false);
    // A date that is refused opens the window on the last draw, whereas Scorri stops on such a
    // date.
    IndiceEstrazione = r.ErroreData ? c.NumeroEstrazioni : r.EstrazioneTrovata;
    MostraEstrazione();
}

void FinestraRicercaLibera::Form_QueryUnload(int& cancel) {
    // The list stays in memory for the other windows that use it; the last one asks.
    if (!elenco_ || !elenco_->Modificato() || elenco_.use_count() > 1) return;
    // Any answer other than Yes lets the window close without writing the list.
    if (Domanda("Salvare le modifiche all'elenco delle formule prima di uscire?", Ruote) != ui::vbYes) return;
    // A failed save cancels the closing, so the changes stay in memory and can be saved again.
    if (!cmdSalva_Click()) cancel = 1;
}

void FinestraRicercaLibera::Form_Unload() {
    common::SalvaPosizioneForm(*this, false);
    for (int i = 1; i <= 4; ++i) {
        const std::string v = lblNumInGioco[i].Caption();
        const double n = vb::Val(v);
        // The caption is stored as text, plus sign included. A value outside -89 to 89 is not
        // written; the default for that box takes its place.
        common::ScriviIni(App, "Options", std::to_string(i) + "NumeroRL",
                          n > -90 && n < 90 ? v : ScostamentiPredefiniti[i - 1]);
    }
    // The three-wheel search only reads the colpi.
    if (Ruote != 3) common::ScriviIni(App, "Options", "NumeroColpi", vb::FormatText(lblColpi.Caption(), "@@"));
    common::ScriviIni(App, "Options", "AbilitazioneRL", Spuntato(chkAbilitazione) ? "1" : "0");
    // Letting go of the list lowers the count that Form_QueryUnload tests, so the last window
    // still holding it is the one that asks about saving.
    elenco_.reset();
}

void FinestraRicercaLibera::MostraEstrazione() {
    const auto archivio = ArchivioLotto();
    // An index of 0 or one past the archive leaves the board and the dates as they are.
    if (IndiceEstrazione < 1 || IndiceEstrazione > static_cast<std::int32_t>(archivio.size())) return;
    Tavola.Carica(IndiceEstrazione, archivio[static_cast<std::size_t>(IndiceEstrazione - 1)]);
    const std::string data = common::DataEstrazione(IndiceEstrazione);
    lblDataEstrazione.SetCaption(data);
    // The date written here is the one the next Scorri starts from, so it must follow each change
    // of draw.
    txtDataFine.SetText(data);
    MostraTavola(*this, txtEstratto, Tavola);
}

// Clears the outcomes only. Unlike PulisciEsiti it leaves ruote_, the wheel labels and the
// last-appearance text in place.
void FinestraRicercaLibera::PulisciControllo() {
    for (int i = 0; i <= 5; ++i) txtAmbata[i].SetForeColor(ui::Nero);
    lblVincite.SetCaption("");
    lstRisultati.Clear();
}

void FinestraRicercaLibera::PulisciEsiti() {
    lstRisultati.Clear();
    lblCheckAmbata.SetCaption("");
    for (auto& l : lblR) l->SetCaption("");
    // Zeros are no valid wheels, so cmdControlla_Click finds nothing to check until a row of
    // ListView1 is clicked again.
    ruote_.assign(lblR.size(), 0);
    lblVincite.SetCaption("");
    for (int i = 0; i <= 5; ++i) txtAmbata[i].SetForeColor(ui::Nero);
}

std::vector<int> FinestraRicercaLibera::NumeriDaCercare() const {
    std::array<int, 4> caselle{};
    for (int i = 1; i <= 4; ++i) caselle[static_cast<std::size_t>(i - 1)] = vb::ValTroncato(txtDistanza[i].Text(), 1e6);
    return freesearch::ListaNumeri(caselle);
}

// Reads the option boxes at the moment of the call. Scelte keeps its default here; the report
// window is the one that fills it.
OpzioniInsiemi FinestraRicercaLibera::Opzioni() const {
    OpzioniInsiemi o;
    o.Ruote = Ruote;
    o.Isotopi = Spuntato(chkIsotopi);
    o.Consecutive = Spuntato(chkConsecutive);
    return o;
}

void FinestraRicercaLibera::Scorri(int direzione) {
    common::CMouse mouse;
    mouse.SetPointer(11);
    FermaScorrimento = false;
    PulisciEsiti();
    const auto& c = common::ctx();
    const auto archivio = ArchivioLotto();
    if (archivio.empty()) return;
    const auto r = common::CercaEstrazione(txtDataFine.Text(), false);
    // A refused date has been told: the step stops there rather than start from elsewhere.
    if (r.ErroreData) return;
    const std::int32_t da = r.EstrazioneTrovata;

    // The numbers and options hold still during the step: they are read once.
    const std::vector<int> numeri = NumeriDaCercare();
    const OpzioniInsiemi opzioni = Opzioni();
    const bool scorri = Spuntato(chkScorri);
    const auto rifiuto = freesearch::ControllaNumeri(numeri, Ruote, !scorri);
    std::vector<InsiemeRuote> trovate;
    // The callback answers true to stop at a draw. A refused list stops at the first one,
    // chkScorri stops there whatever it holds, and otherwise the step goes on until a combination
    // turns up. trovate is overwritten at each draw searched, so it ends up belonging to the last
    // one. The qualified name is needed because plain Scorri would mean this method.
    const std::int32_t fine = cyclometry::Scorri(da, direzione, c.NumeroEstrazioni, [&](std::int32_t i) {
        if (rifiuto != freesearch::RifiutoNumeri::Nessuno) return true;
        trovate = freesearch::CercaCombinazioni(archivio[static_cast<std::size_t>(i - 1)], numeri, opzioni);
        return scorri || !trovate.empty();
    });
    // With 0 there is no draw to move to, so the draw on show and the rows of ListView1 stay. The
    // outcomes were already cleared above.
    if (fine == 0) return;
    IndiceEstrazione = fine;
    MostraEstrazione();
    FermaScorrimento = true;
    ListView1.Clear();
    // The refusal is told only now, with the new draw already on the board: refused numbers do not
    // keep the window from stepping.
    if (rifiuto != freesearch::RifiutoNumeri::Nessuno) {
        ui::MsgBox(freesearch::MessaggioNumeri(rifiuto, Ruote, false), ui::vbExclamation);
        return;
    }
    MostraCombinazioni(trovate);
}

// Searches the draw already on show without stepping; a click on a formula in ListView3 ends here.
// FermaScorrimento comes out true when chkScorri is ticked, when the numbers are refused or when a
// combination is found.
void FinestraRicercaLibera::CercaCombinazioni() {
    const auto archivio = ArchivioLotto();
    FermaScorrimento = Spuntato(chkScorri);
    ListView1.Clear();
    if (IndiceEstrazione < 1 || IndiceEstrazione > static_cast<std::int32_t>(archivio.size())) return;
    const std::vector<int> numeri = NumeriDaCercare();
    const auto rifiuto = freesearch::ControllaNumeri(numeri, Ruote, !Spuntato(chkScorri));
    if (rifiuto != freesearch::RifiutoNumeri::Nessuno) {
        ui::MsgBox(freesearch::MessaggioNumeri(rifiuto, Ruote, false), ui::vbExclamation);
        FermaScorrimento = true;
        return;
    }
    const auto trovate =
        freesearch::CercaCombinazioni(archivio[static_cast<std::size_t>(IndiceEstrazione - 1)], numeri, Opzioni());
    if (!trovate.empty()) FermaScorrimento = true;
    MostraCombinazioni(trovate);
}

void FinestraRicercaLibera::MostraCombinazioni(const std::vector<InsiemeRuote>& trovate) {
    // The text is for reading and the Tag for the program: ListView1_ItemClick rebuilds the wheels
    // and positions from the key, not from the row's text.
    for (const auto& t : trovate) ListView1.Add(TestoCombinazione(t)).Tag = freesearch::ChiaveCombinazione(t);
}

void FinestraRicercaLibera::ListView1_ItemClick(int indice) {
    if (indice < 1 || indice > ListView1.Count()) return;
    // The marks of the row clicked before are removed first, otherwise two combinations would show
    // at once.
    Tavola.PulisciSegni();
    MostraTavola(*this, txtEstratto, Tavola);
    std::array<int, 4> scostamenti{};
    for (int i = 1; i <= 4; ++i)
        scostamenti[static_cast<std::size_t>(i - 1)] = vb::ValTroncato(lblNumInGioco[i].Caption(), 1e6);
    // Checked before anything is marked or filled in, so refused offsets leave a board without
    // marks and the boxes to play as they were.
    if (const auto errore = ControllaScostamenti(scostamenti); errore != ErroreScostamenti::Nessuno) {
        ui::MsgBox(MessaggioScostamenti(errore), ui::vbOKOnly);
        return;
    }
    InsiemeRuote insieme;
    if (!freesearch::LeggiChiaveCombinazione(ListView1.Item(indice).Tag, insieme)) return;
    // A position of 0 is an unused slot. Positions 4, 1, 0, 0 on wheel 3 mark the fourth and the
    // first number of that wheel.
    for (int r = 0; r < insieme.Quante; ++r)
        for (int k = 0; k < 4; ++k)
            if (const int p = insieme.Posizioni[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)]; p > 0)
                Tavola.Segna(insieme.Ruote[static_cast<std::size_t>(r)], p);
    MostraSegni(txtEstratto, Tavola);

    std::array<int, 4> cercati{};
    for (int i = 1; i <= 4; ++i) cercati[static_cast<std::size_t>(i - 1)] = vb::ValTroncato(txtDistanza[i].Text(), 1e6);
    const int ambata = Ambata(cercati);
    // The span covers the wheels in use and not the whole array, so its empty entries do not enter
    // the lookup.
    const std::span<const int> ruote(insieme.Ruote.data(), static_cast<std::size_t>(insieme.Quante));
    const int distanza = UltimaUscita(ArchivioLotto(), IndiceEstrazione, ruote, ambata);
    // Box k takes the companion made with offset k. Box 0 gets the ambata at the end of the method
    // and box 5 is not touched. With the companions switched off all six boxes keep what was
    // typed.
    if (AbilitazioneCompagni)
        for (int k = 1; k <= 4; ++k)
            txtAmbata[k].SetText(std::to_string(Compagno(ambata, scostamenti[static_cast<std::size_t>(k - 1)])));
    lblCheckAmbata.SetCaption(TestoUltimaUscita(ambata, distanza));
    // The wheels are kept here for cmdControlla_Click, one entry for each label. The loop is
    // bounded by both the set and the labels, so a set with more wheels than labels cannot run
    // past lblR.
    ruote_.resize(lblR.size());
    for (int r = 0; r < insieme.Quante && r < static_cast<int>(lblR.size()); ++r) {
        ruote_[static_cast<std::size_t>(r)] = insieme.Ruote[static_cast<std::size_t>(r)];
        lblR[static_cast<std::size_t>(r)]->SetCaption(std::to_string(ruote_[static_cast<std::size_t>(r)]));
    }
    if (AbilitazioneCompagni) txtAmbata[0].SetText(std::to_string(ambata));
}

void FinestraRicercaLibera::cmdControlla_Click() {
    const int colpi = vb::ValTroncato(lblColpi.Caption(), 1e6);
    const bool precedenti = cboSuccPrec.Text() == "colpi preced.";
    // Copied before PulisciEsiti, which fills ruote_ with 0; the check works on the copy.
    std::vector<int> ruote = ruote_;
    // When no row has been clicked the added entries are 0, and the range test below ends the
    // check.
    ruote.resize(lblR.size());
    common::CaricaNomiRuote();
    PulisciEsiti();
    std::array<int, 6> giocare{};
    for (int i = 0; i <= 5; ++i) giocare[static_cast<std::size_t>(i)] = vb::ValTroncato(txtAmbata[i].Text(), 1e6);
    // The old outcomes are already gone at this point, so a check that cannot run leaves an empty
    // result and not a stale one.
    if (colpi <= 0 || std::any_of(ruote.begin(), ruote.end(), [](int w) { return w < 1 || w > 11; })) return;
    const EsitoControllo esito = ControllaEsiti(ArchivioLotto(), IndiceEstrazione, colpi, precedenti, ruote, giocare);
    const auto& nomi = common::ctx().NomiRuote;
    for (const RigaEsito& riga : esito.Righe)
        lstRisultati.AddItem( // on screen "2° pos", "al 3° colpo"
            vb::OrdinaliConGrado(TestoRigaEsito(riga, vb::RTrim(nomi[static_cast<std::size_t>(riga.Ruota)]), precedenti)));
    // Entry i of Caselle belongs to box i because giocare was filled in box order. The colour
    // stays until one of the clearing methods sets it back to black.
    for (int i = 0; i <= 5; ++i)
        if (esito.Caselle[static_cast<std::size_t>(i)]) txtAmbata[i].SetForeColor(ui::Rosso);
    lblVincite.SetCaption(TestoVincite(esito.Classi, precedenti));
}

// Tests each stored formula against the draw on show and copies those that come out into
// ListView3.
void FinestraRicercaLibera::VerificaFormule() {
    AggiornaElenco();
    // With no stored formula the method leaves before clearing, so ListView3 and the number boxes
    // keep their contents.
    if (ListView2.Count() == 0) return;
    ListView1.Clear();
    ListView3.Clear();
    SvuotaNumeri();
    const auto archivio = ArchivioLotto();
    if (IndiceEstrazione < 1 || IndiceEstrazione > static_cast<std::int32_t>(archivio.size())) return;
    const auto& e = archivio[static_cast<std::size_t>(IndiceEstrazione - 1)];
    // The formulas are tested under the same options as the search, so ticking chkIsotopi or
    // chkConsecutive can change which ones are listed.
    const OpzioniInsiemi opzioni = Opzioni();
    for (int r = 1; r <= ListView2.Count(); ++r) {
        const ui::ListItem& riga = ListView2.Item(r);
        const FormulaRicerca f{riga.Text(), riga.SubItem(1), riga.SubItem(2)};
        if (freesearch::FormulaPresente(e, f, opzioni))
            ListView3.Add(f.NumeriDaCercare, {f.NumeriDaGiocare, f.NomeGruppo});
    }
}

void FinestraRicercaLibera::SvuotaNumeri() {
    for (int i = 1; i <= 4; ++i) txtDistanza[i].SetText("");
    for (int i = 0; i <= 5; ++i) {
        txtAmbata[i].SetText("");
        txtAmbata[i].SetForeColor(ui::Nero);
    }
}

void FinestraRicercaLibera::ListView3_ItemClick(int indice) {
    if (indice < 1 || indice > ListView3.Count()) return;
    const ui::ListItem& riga = ListView3.Item(indice);
    const FormulaRicerca f{riga.Text(), riga.SubItem(1), riga.SubItem(2)};
    if (f.NumeriDaCercare.size() < 3) return;
    std::vector<int> cercare, giocare;
    // A line the windows never write is passed over: it does not fit the boxes.
    if (!NumeriCelle(f.NumeriDaCercare, cercare) || cercare.size() > 4) return;
    const bool conGiocare = f.NumeriDaGiocare.size() >= 3;
    if (conGiocare && (!NumeriCelle(f.NumeriDaGiocare, giocare) || giocare.size() > 6)) return;
    // Both texts have been read by now, so a line that does not fit the boxes leaves the earlier
    // numbers standing.
    SvuotaNumeri();
    for (std::size_t k = 0; k < cercare.size(); ++k)
        txtDistanza[static_cast<int>(k) + 1].SetText(std::to_string(cercare[k]));
    // A text to play of fewer than three characters counts as none: the numbers to search are
    // filled in, but no search is run.
    if (!conGiocare) return;
    for (std::size_t k = 0; k < giocare.size(); ++k) txtAmbata[static_cast<int>(k)].SetText(std::to_string(giocare[k]));
    Tavola.PulisciSegni();
    MostraTavola(*this, txtEstratto, Tavola);
    // Searches with the numbers just placed, so ListView1 shows where the clicked formula stands
    // in the draw.
    CercaCombinazioni();
}

void FinestraRicercaLibera::AggiornaElenco(bool sempre) {
    // The version number spares a refill when nothing has changed. sempre forces the first fill,
    // when there is no earlier version to compare with.
    if (!elenco_ || (!sempre && elenco_->Versione() == versioneMostrata_)) return;
    versioneMostrata_ = elenco_->Versione();
    ListView2.Clear();
    // The sorted view puts the rows in another order than Voci, so each row carries the Id of its
    // entry; deleting and saving go by that Id and not by the row number.
    for (const auto& v : elenco_->Voci())
        ListView2.Add(v.Formula.NumeriDaCercare, {v.Formula.NumeriDaGiocare, v.Formula.NomeGruppo}).Tag =
            std::to_string(v.Id);
    ListView2.SetSorted(true);
    lblTotFormule.SetCaption(std::to_string(ListView2.Count()) + (ListView2.Count() == 1 ? " formula" : " formule") +
                             " in archivio");
}

void FinestraRicercaLibera::cmdAggiungi_Click() {
    AggiornaElenco();
    std::array<int, 4> cercare{};
    std::array<int, 6> giocare{};
    for (int i = 1; i <= 4; ++i) cercare[static_cast<std::size_t>(i - 1)] = vb::ValTroncato(txtDistanza[i].Text(), 1e6);
    for (int i = 0; i <= 5; ++i) giocare[static_cast<std::size_t>(i)] = vb::ValTroncato(txtAmbata[i].Text(), 1e6);
    // The boxes are judged in one place, which returns either a formula or a message with the box
    // to correct.
    const auto nuova = freesearch::FormulaDaCaselle(cercare, giocare, txtNomeGruppo.Text(), Ruote);
    if (!nuova.Messaggio.empty()) {
        ui::MsgBox(nuova.Messaggio, nuova.Avvertimento ? ui::vbExclamation : ui::vbOKOnly);
        // DaGiocare picks the row and Casella the index within it: 0 to 5 for txtAmbata, 1 to 4
        // for txtDistanza. The casts give both branches one type.
        ui::Fuoco(nuova.DaGiocare ? static_cast<ui::Control&>(txtAmbata[nuova.Casella])
                                  : static_cast<ui::Control&>(txtDistanza[nuova.Casella]));
        return;
    }
    // Only the numbers to search are compared, so the same search with other numbers to play also
    // counts as present. The loop ends at the first match, so the question comes once.
    for (int r = 1; r <= ListView2.Count(); ++r)
        if (ListView2.Item(r).Text() == nuova.Formula.NumeriDaCercare) {
            if (Domanda("Elemento già presente in archivio. Desideri aggiungerlo ugualmente?", Ruote) != ui::vbYes)
                return;
            break;
        }
    if (txtNomeGruppo.Text().empty() &&
        Domanda("Nome gruppo non presente. Desideri aggiungere ugualmente i numeri all'elenco?", Ruote) != ui::vbYes)
        return;
    elenco_->Aggiungi(nuova.Formula);
    AggiornaElenco();
}

void FinestraRicercaLibera::ListView2_DblClick() {
    // The refill comes before the selection is read, so the question names a row of the current
    // list.
    AggiornaElenco();
    const int i = ListView2.SelectedIndex();
    if (i < 1 || i > ListView2.Count()) return;
    const ui::ListItem& riga = ListView2.Item(i);
    // The Id is copied before the question is asked, so the removal does not depend on the row
    // still being there afterwards.
    const std::string id = riga.Tag;
    if (Domanda("Sei sicuro di cancellare la formula " + riga.Text() + " - " + riga.SubItem(1) + "?", Ruote) ==
        ui::vbYes)
        elenco_->Rimuovi(std::stoull(id));
    AggiornaElenco();
}

void FinestraRicercaLibera::cmdCancellaElenco_Click() {
    if (Domanda("Sei sicuro di cancellare l'intero elenco delle formule?", Ruote) == ui::vbYes) elenco_->Svuota();
    AggiornaElenco();
}

// Saves the formulas in the order the rows have on screen, passed as Ids. The result tells
// Form_QueryUnload whether the window may close.
bool FinestraRicercaLibera::cmdSalva_Click() {
    common::CMouse mouse;
    mouse.SetPointer(11);
    AggiornaElenco();
    std::vector<std::uint64_t> ordine;
    for (int r = 1; r <= ListView2.Count(); ++r) ordine.push_back(std::stoull(ListView2.Item(r).Tag));
    if (elenco_->Salva(ordine)) {
        AggiornaElenco();
        return true;
    }
    // A reason given by the list itself takes precedence; the general message is shown only when
    // there is none.
    const std::string rifiuto = elenco_->Rifiuto();
    ui::MsgBox(rifiuto.empty() ? "Impossibile salvare l'archivio delle formule nella cartella Formule: le modifiche "
                                 "non sono state salvate."
                               : rifiuto,
               ui::vbCritical, "Errore");
    return false;
}

void FinestraRicercaLibera::cmdStampa_Click() {
    AggiornaElenco();
    if (common::RifiutaStampaVuota(ListView2.Count() == 0)) return;
    std::vector<FormulaRicerca> formule;
    // The formulas are taken from the rows and not from elenco_, so the printout follows the
    // sorting on screen.
    for (int r = 1; r <= ListView2.Count(); ++r) {
        const auto& riga = ListView2.Item(r);
        formule.push_back({riga.Text(), riga.SubItem(1), riga.SubItem(2)});
    }
    std::optional<std::string> gruppo;
    // Left unset, gruppo lets all formulas through. Ticked with an empty name, it keeps only the
    // formulas that have no group.
    if (Spuntato(chkGruppo)) gruppo = txtNomeGruppo.Text();
    common::StampaConDialogo([&](ui::Printer& p, int copie) {
        // StampaFormule places its columns by counting characters, so they line up only in a
        // fixed-width font. The font is set before the number of lines that fit the sheet is asked
        // for.
        p.Font.Name = "Courier New";
        p.Font.Size = 10;
        StampaRighe(p, freesearch::StampaFormule(formule, gruppo, copie,
                                                 static_cast<std::size_t>(common::RigheCheStanno(p, 1000))));
    });
}

void FinestraRicercaLibera::cmdReport_Click() {
    // The report opens on this search's settings, stored as one setting in one write.
    const common::ImpostazioneUnica unaImpostazione;
    // The wheel count picks the report built with this window's name, where its Carica looks for
    // the numbers. The casts bring the four window types to their common base.
    ui::Form& report = Ruote == 4   ? static_cast<ui::Form&>(ui::form<frmReportRicercaLiberaQuattro>())
                       : Ruote == 3 ? static_cast<ui::Form&>(ui::form<frmReportRicercaLiberaTre>())
                       : Ruote == 1 ? static_cast<ui::Form&>(ui::form<frmReportRicercaLiberaSingola>())
                                    : static_cast<ui::Form&>(ui::form<frmReportRicercaLibera>());
    // Modeless, so the search window stays usable while the report is open.
    report.Show(ui::vbModeless, this);
}

void FinestraRicercaLibera::UpDown_Change(int indice) {
    // The up-down gives a plain number; the caption gets its plus sign here because it is also the
    // text that Form_Unload stores.
    lblNumInGioco[indice].SetCaption(TestoScostamento(UpDown[indice].Value()));
}

} // namespace cyclometry
