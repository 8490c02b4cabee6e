/*
 * Composes 10eLotto bets, keeps them in a list and prints them on one of two slip layouts or as a
 * tabulato. The list rows are the working data: adding a bet writes one from the number boxes and
 * the chosen stake, CaricaRighe and ScriviRighe convert rows from and to file records, and list
 * printing reads their texts back. Slip marks are made inside callbacks given to StampaSuSchedina,
 * which call ImpostaLayout before the first mark. StampaDaDettaglio and ImportiDiversi tell
 * StampaBollettaElenco which stake and panel to use, and both are down again once a job ends.
 */
#include "bets/wagers/frmGiocate10eLotto.h"

#include "bets/slips/frmProvaStampaD.h"
#include "bets/slips/frmProvaStampaG.h"
#include "bets/slips/modStampaSchedina.h"
#include "bets/slips/modStampaSchedinaD.h"
#include "bets/slips/modStampaSchedinaG.h"
#include "bets/wagers/StampaGiocate.h"
#include "bets/wagers/frmStampaBollette10eLotto.h"
#include "common/Context.h"
#include "common/TestataRapporto.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

namespace bets {

namespace {
// SubItem positions, in the order in which cmdAggiungi_Click and CaricaRighe pass the texts to
// ListView1.Add. The row number is the item's own text and has no position here.
constexpr int ColonnaNumeri10 = 1, ColonnaImporto10 = 2;
// Indexed by optImporto: option 3 gives "2,00". Entry 0 keeps the indexes aligned with the options
// and stands for no stake.
const char* const TestiImporto[] = {"", "1,00", "1,50", "2,00", "3,00", "5,00", "10,00"};
} // namespace

frmGiocate10eLotto::frmGiocate10eLotto()
    : FinestraGiocate(FormName, {"File giocate 10eLotto (*.Gi1)|*.Gi1", "File_Bollette10eLotto",
                                 "\\Giocate\\Default.gi1", "frmGiocate10eLotto"}) {
    SetCaption("Giocate 10eLotto");
    SetClientSize(9495, 10095);
    AccostaElenco(*this);
    MostraFrameDettaglio(*this, false); // until a row is double-clicked
    ListView1.AddColumn("N.", 600);
    ListView1.AddColumn("Numeri", 3500);
    ListView1.AddColumn("Importo", 1200);
    lblTotaleGiocate.SetToolTipText("Spesa totale delle giocate in elenco");
    // The order of the two entries matters: LayoutG tests for index 1, so "2" means slip G and "1"
    // slip D.
    cboSchedina.Style = 2;
    cboSchedina.AddItem("1");
    cboSchedina.AddItem("2");
    for (int i = 1; i <= 10; ++i) txtEstratto[i].SetFont(ui::Font{"Arial", 9.75, true});
    // A stake of 1,00 is preselected, so a bet without a stake takes a deliberate choice of option
    // 0.
    optImporto[1].SetValue(true);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int& Cancel) { Form_Unload(Cancel); };
    cmdAggiungi.Click = [this] { cmdAggiungi_Click(); };
    cmdVediSchedina.Click = [this] { cmdVediSchedina_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdStampaBollettainArchivio.Click = [this] { cmdStampaBollettainArchivio_Click(); };
    cmdStampaBollette.Click = [this] { cmdStampaBollette_Click(); };
    cmdStampaTabulato.Click = [this] { cmdStampaTabulato_Click(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(17030); };
}

void frmGiocate10eLotto::Form_Load() {
    CaricaAllAvvio();
    common::ctx().FormCorrente = this;
    common::PosizionaForm(*this, common::ctx().PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    SuggerimentiGiocate(*this);
    fraDettaglio.SetBackColor(ui::Giallo);
    cboSchedina.SetListIndex(0);
}

void frmGiocate10eLotto::Form_Unload(int&) {
    ScriviPercorsoIni();
    common::SalvaPosizioneForm(*this);
}

// The search starts at 1, so option 0, or no option at all, falls through to the empty text.
std::string frmGiocate10eLotto::ImportoScelto() const {
    for (int i = 1; i <= 6; ++i)
        if (optImporto[i].Value()) return TestiImporto[i];
    return "";
}

// The boxes are checked and sorted before their text is taken, so the row holds the numbers in the
// order OrdinaNumeriGiocata leaves. With three bets in the list the new one becomes "4".
void frmGiocate10eLotto::cmdAggiungi_Click() {
    if (!ControllaGiocata()) return;
    OrdinaNumeriGiocata();
    ListView1.Add(std::to_string(ListView1.Count() + 1), {TestoNumeri(NumeriBox()), ImportoScelto()});
    ListaCambiata();
    AggiornaTotaleElenco();
    cmdStampaBollette.SetEnabled(true);
    cmdStampaTabulato.SetEnabled(true);
}

void frmGiocate10eLotto::cmdVediSchedina_Click() {
    if (LayoutG()) ui::form<frmProvaStampaG>().Show(ui::vbModeless, this);
    else ui::form<frmProvaStampaD>().Show(ui::vbModeless, this);
}

EsitoFileGiocate frmGiocate10eLotto::CaricaRighe(const std::filesystem::path& file, common::ContenutoLetto& letto) {
    std::vector<RecordGiocata10eLotto> records;
    // Whatever records the reader delivered are shown, and its result goes back to the caller
    // unchanged. Row numbers are not taken from the records but counted from 1.
    EsitoFileGiocate esito = LeggiFileGiocate10eLotto(file, records, &letto);
    int i = 0;
    for (const RecordGiocata10eLotto& r : records)
        ListView1.Add(std::to_string(++i), {TestoNumeri(NumeriRecord(r.Numeri)), TestoImportoRecord(r)});
    return esito;
}

// Records are rebuilt from the row texts, so what TestoNumeri and TestoImportoRecord produce must
// stay readable by NumeriDaTesto and ImpostaImportoRecord. Changing the display format of a column
// changes what gets saved.
bool frmGiocate10eLotto::ScriviRighe(const std::filesystem::path& file, common::ContenutoLetto& letto) {
    std::vector<RecordGiocata10eLotto> records;
    for (int i = 1; i <= ListView1.Count(); ++i) {
        RecordGiocata10eLotto r;
        ImpostaNumeriRecord(r.Numeri, NumeriDaTesto(ListView1.Item(i).SubItem(ColonnaNumeri10)));
        ImpostaImportoRecord(r, ListView1.Item(i).SubItem(ColonnaImporto10));
        records.push_back(r);
    }
    return ScriviFileGiocate10eLotto(file, records, &letto);
}

void frmGiocate10eLotto::MostraDettaglio(int riga) {
    MostraIndiceDettaglio(riga);
    lblDettaglioNumero.SetCaption(ListView1.Item(riga).SubItem(ColonnaNumeri10));
    // Kept beside the label because printing from the detail panel takes the stake from here, not
    // from the row.
    importoDettaglio_ = ListView1.Item(riga).SubItem(ColonnaImporto10);
    lblImporto.SetCaption(importoDettaglio_);
    MostraFrameDettaglio(*this, true);
}

// --- Printing ------------------------------------------------------------------------

void frmGiocate10eLotto::ImpostaLayout() const {
    if (LayoutG()) ImpostaSchedina10eLotto2();
    else ImpostaSchedina10eLotto();
}

void frmGiocate10eLotto::StampaImporto(Importo importo) const {
    // A zero or negative stake leaves the stake area blank. This is how a bet with "Nessun
    // importo" gets through the list printing.
    if (importo <= Importo()) return;
    if (LayoutG()) StampaImporto10eLotto2(importo);
    else StampaImporto10eLotto(importo);
}

void frmGiocate10eLotto::cmdStampa_Click() {
    // Prints what is in the boxes without adding it to the list, so it has to make the same check
    // and sort as cmdAggiungi_Click.
    if (!ControllaGiocata()) return;
    OrdinaNumeriGiocata();
    StampaSuSchedina(LayoutG() ? Schedina::G : Schedina::D, true, [this] {
        ImpostaLayout();
        for (int i = 1; i <= 10; ++i) {
            int v = ValoreBox(i);
            // Boxes without a number from 1 to 90 are skipped, because a bet may use fewer than
            // ten.
            if (v < 1 || v > 90) continue;
            if (LayoutG()) StampaNumero10eLotto2(v, 0);
            else StampaPuntoNumero(v);
        }
        const auto& c = common::ctx();
        // The option index selects the mark directly: "€ 2,00" is option 3 and uses
        // CaselleImporti[3][0]. Option 0 lies outside the loop and marks nothing. The positions
        // are read after ImpostaLayout has run.
        for (std::size_t k = 1; k <= 6; ++k)
            if (optImporto[static_cast<int>(k)].Value()) StampaPunto(c.CaselleImporti[k][0].X, c.CaselleImporti[k][0].Y);
    }, FormName);
}

// Serves both the list job and the detail panel. On slip D the panel number has no effect; on slip
// G a print from the detail panel goes to panel 0 whatever the caller passes.
void frmGiocate10eLotto::StampaBollettaElenco(int n, int pannello) {
    const ui::ListItem& r = ListView1.Item(n);
    Importo importo = ImportoDaTesto(StampaDaDettaglio ? importoDettaglio_ : r.SubItem(ColonnaImporto10));
    for (int v : NumeriDaTesto(r.SubItem(ColonnaNumeri10))) {
        if (v < 1 || v > 90) continue;
        if (LayoutG()) StampaNumero10eLotto2(v, StampaDaDettaglio ? 0 : pannello);
        else StampaPuntoNumero(v);
    }
    // The stake takes no panel number, so the bets sharing a slip G also share one stake; it is
    // left out when they differ. On slip D each bet has its own page and ImportiDiversi plays no
    // part.
    if (!LayoutG() || !ImportiDiversi) StampaImporto(importo);
}

void frmGiocate10eLotto::cmdStampaBollettainArchivio_Click() {
    OrdinaNumeriGiocata();
    const int n = IndiceDettaglio;
    Importo importo = ImportoDaTesto(importoDettaglio_);
    // Only a positive stake is checked, since StampaImporto marks nothing for zero.
    if (importo > Importo() && !ControllaImporto10eLotto(importo)) return;
    StampaSuSchedina(LayoutG() ? Schedina::G : Schedina::D, false, [this, n, importo] {
        ImpostaLayout();
        StampaDaDettaglio = true;
        // With an index outside the list there is no row to take numbers from, and the stake alone
        // is marked.
        if (n > 0 && n <= ListView1.Count()) StampaBollettaElenco(n, 1);
        else StampaImporto(importo);
        StampaDaDettaglio = false;
    }, FormName);
    // Lowered a second time so that a callback that ended early cannot leave it raised: the next
    // list job would then print the detail stake on every row.
    StampaDaDettaglio = false;
}

void frmGiocate10eLotto::cmdStampaBollette_Click() {
    // Emptied first so that no range from an earlier print is still in the labels when the dialog
    // opens.
    lblStampaDalla.SetCaption("");
    lblStampaAlla.SetCaption("");
    auto& dialogo = ui::form<frmStampaBollette10eLotto>();
    dialogo.Show(ui::vbModal, this);
    // Show is modal, so this runs once the dialog has closed or hidden itself; one that is merely
    // hidden is unloaded here.
    if (ui::isLoaded<frmStampaBollette10eLotto>()) dialogo.Unload();
    int dalla = 0, alla = 0;
    if (!IntervalloStampa(dalla, alla)) return;
    ImportiDiversi = false;
    // Slip G carries several bets but one stake, so every row is compared with the first of the
    // range. With 1,00, 1,00 and 2,00 the third row raises the flag, the user is told once and the
    // search stops.
    if (LayoutG()) {
        std::string riferimento = vb::Trim(ListView1.Item(dalla).SubItem(ColonnaImporto10));
        for (int n = dalla; n <= alla; ++n)
            if (ImportoDaTesto(ListView1.Item(n).SubItem(ColonnaImporto10)) != ImportoDaTesto(riferimento)) {
                ImportiDiversi = true;
                ui::MsgBox("Gli importi delle singole giocate sono differenti tra loro e non saranno stampati sulla "
                           "schedina multipla",
                           ui::vbOKOnly + ui::vbInformation, "Avviso");
                break;
            }
    }
    // All stakes are checked before printing starts, so a refused one stops the job with no slip
    // printed. When the stakes differ on slip G they will not be marked, and the check is skipped.
    for (int n = dalla; n <= alla; ++n) {
        Importo importo = ImportoDaTesto(ListView1.Item(n).SubItem(ColonnaImporto10));
        if (!ImportiDiversi && importo > Importo() && !ControllaImporto10eLotto(importo)) {
            ImportiDiversi = false;
            return;
        }
    }
    StampaSuSchedina(LayoutG() ? Schedina::G : Schedina::D, false, [this, dalla, alla] {
        ImpostaLayout();
        if (!LayoutG()) {
            // On slip D every bet takes a page of its own, and the page is closed after each bet,
            // the last included.
            for (int n = dalla; n <= alla; ++n) {
                StampaBollettaElenco(n, 1);
                ui::ThePrinter().NewPage();
            }
            return;
        }
        int pannello = 0;
        for (int n = dalla; n <= alla; ++n) {
            StampaBollettaElenco(n, pannello);
            // Panels run from 0 to 4 and a full slip closes its page. Seven bets fill panels 0 to
            // 4 of one slip and panels 0 and 1 of the next, for which no NewPage is issued here.
            if (++pannello == 5) {
                pannello = 0;
                ui::ThePrinter().NewPage();
            }
        }
    }, FormName);
    // Must be down again: a later print from the detail panel on slip G would otherwise lose its
    // stake.
    ImportiDiversi = false;
}

void frmGiocate10eLotto::cmdStampaTabulato_Click() {
    if (!cmdStampaTabulato.Enabled()) return;
    StampaTabulato(
        ListView1.Count(),
        [this](int i) {
            const ui::ListItem& r = ListView1.Item(i);
            std::string riga;
            // The columns 2, 11 and 41 used here must agree with the heading text below. The
            // number is padded to five places so that units line up.
            common::MettiInColonna(riga, 2, vb::ADestra(vb::Format(vb::Val(r.Text()), "####0"), 5));
            common::MettiInColonna(riga, 11, r.SubItem(ColonnaNumeri10));
            common::MettiInColonna(riga, 41, r.SubItem(ColonnaImporto10));
            return riga;
        },
        [this](int pagina) {
            std::string pag, titoli;
            common::MettiInColonna(pag, 80, "Pag. " + vb::Str(pagina) + " ");
            // The spacing inside this text is part of the layout: starting at column 5, "Numeri"
            // falls on column 11 and "Importo" on column 41, above their data.
            common::MettiInColonna(titoli, 5, " N.   Numeri                        Importo");
            return std::vector<std::string>{"", TitoloTabulato(NomeElencoMostrato), "", pag, "", titoli, ""};
        },
        FormName, false);
}

void frmGiocate10eLotto::AggiornaTotaleElenco() { lblTotaleGiocate.SetCaption(TestoTotaleElenco(ColonnaImporto10)); }

} // namespace bets
