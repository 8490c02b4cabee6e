/*
 * Runs the options side of the search window: it builds the controls, restores and saves the
 * ticked rows, shows the chosen draw with its neighbours in the panel and colours their classes.
 * The chosen date, RuotaScelta and the two period indices decide what MostraEstrazioneScelta reads
 * from the archive, so they must be set before it runs. AzzeraRisultati wipes results and panel
 * colours but leaves the panel's numbers, which is why several handlers call
 * EvidenziazionePannello after it. cboTipoRicerca_Click sets TipoRicercaEseguita and is called
 * again by other handlers to bring the window back to a state ready for a search. Several handlers
 * set boxes that have handlers of their own, so flags and early returns keep these chains short.
 */
#include "forecast/repetitions/frmTrevanza.h"

#include "forecast/repetitions/ControlliTrevanza.h"

#include "common/ArchivioLotto.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/Lotto.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/clsIni.h"
#include "common/frmDati.h"
#include "common/modSettaggi.h"
#include "stats/shared/ControlliComuni.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>

namespace forecast {

using namespace trevanzalayout;
namespace tz = trevanza;
using trevanzaui::ColoreTipoAmbo;
using trevanzaui::DataDelRecord;
using trevanzaui::Spunta;

namespace {

// Character r belongs to grid row r, with Y for ticked; Form_Load passes it as the default for the
// stored setting.
constexpr const char* ImpostazioneRighe = "NNNNNNNNNNNNYYYYYYYYYYNNN";
// The panel's normal numbers and the grid's.
constexpr ui::Color TestoPannello = ui::VerdeScuro;
constexpr ui::Color TestoGriglia = ui::BluScuro;

// The ambi-kind squares in kind order.
constexpr std::array<int, 5> QuadratiAmbo{0, 2, 1, 3, 13};

} // namespace

char frmTrevanza::LetteraRiga(int r) {
    return r == 0 ? 'M' : r <= 12 ? static_cast<char>('A' + r - 1) : static_cast<char>('N' + r - 13);
}

// The height on screen comes from SlotGriglia(r), not from r itself, because row 0 is the found
// draw and not the top line.
ui::Rect frmTrevanza::RigaTrovati(int r, int x, int larghezza) const {
    return {XTrovati + x, CimaGriglia + SlotGriglia(r) * AltezzaRiga, larghezza, 255};
}

std::unique_ptr<ui::Label> frmTrevanza::Quadrato(int i) {
    ui::Control* frame = &FrameSceltaAmbi;
    ui::Rect r{};
    const auto tipo = std::find(QuadratiAmbo.begin(), QuadratiAmbo.end(), i);
    // An ambi square is placed by its rank in QuadratiAmbo, not by its index: square 2 has rank 1
    // and sits at 615 + 330 = 945.
    if (tipo != QuadratiAmbo.end()) {
        r = {2500, 615 + 330 * static_cast<int>(tipo - QuadratiAmbo.begin()), 240, 225};
    } else if (i >= 4 && i <= 12) {
        frame = &FrameSceltaDecine;
        r = {1800, 1355 + 255 * (i - 4), 240, 225};
    } else if (i >= 14 && i <= 22) {
        // In the terni and numbers frames the indices run upwards from the bottom: square 22 is at
        // the top, for class 0, and 14 at the bottom. CaricaColori colours them as 22 - d and 31 -
        // d, so the two formulas must change together.
        frame = &frameSceltaTerni;
        r = {3500, 615 + 255 * (22 - i), 240, 225};
    } else if (i >= 23 && i <= 31) {
        frame = &FrameSceltaEstratti;
        r = {3300, 1500 + 240 * (31 - i), 240, 225};
    } else {
        // Squares 32..40 end up here and keep FrameSceltaAmbi, the frame set at the start.
        r = {3600, 615 + 255 * (i - 32), 240, 225};
    }
    return std::make_unique<ui::Label>(frame, "lblColore", r, "", i);
}

// The 27 labels form three runs of nine, one per frame. The middle run counts backwards like the
// squares beside it, so label 17 names Decina 0 next to square 31.
std::unique_ptr<ui::Label> frmTrevanza::Legenda(int i) {
    ui::Control* frame = &frameSceltaTerni;
    int d = 0; // the decina named, 0..8
    ui::Rect r{};
    if (i <= 8) {
        d = i;
        r = {3800, 600 + 255 * d, 1200, 255};
    } else if (i <= 17) {
        frame = &FrameSceltaEstratti;
        d = 17 - i;
        r = {3600, 1485 + 240 * d, 1200, 240};
    } else {
        frame = &FrameSceltaAmbi;
        d = i - 18;
        r = {3900, 600 + 255 * d, 1200, 255};
    }
    return std::make_unique<ui::Label>(frame, "Label29", r, "Decina " + std::to_string(d), i);
}

frmTrevanza::frmTrevanza() : ui::Form(FormName) {
    SetCaption(" Metodo Trevanza");
    SetClientSize(15600, 10620);
    cboTipoRicerca.Style = 2;
    for (const char* t : {"Estratti isotopi e non", "I 10 ambi dell'estrazione", "I 10 terni dell'estrazione",
                          "Ambi in decina/quindicina"})
        cboTipoRicerca.AddItem(t);
    cboDecinaQuindicina.Style = 2;
    cboDecinaQuindicina.AddItem("DECINE");
    cboDecinaQuindicina.AddItem("QUINDICINE");
    cboDecinaRicerca.Style = 2;
    ListView1.AddColumn("  N", 600);
    ListView1.AddColumn("Sortite", 800, 1);
    // One column per grid row, in letter order A..Y, after the label and the total.
    for (int r = 0; r < 25; ++r) ListView1.AddColumn(std::string(1, static_cast<char>('A' + r)), 500, 1);

    // Controls that exist for their behaviour but are never shown.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&txtDataInizio, &txtDataFine, &chkVediTutto, &lblVediTutto,
                                                              &lblColonnaVedi, &lblEvidenzia, &chkCarica, &cmdCarica,
                                                              &lblCarichi})
        c->SetVisible(false);
    for (int i = 0; i <= 2; ++i) optEvidenzia[i].SetVisible(false);
    for (int r = 0; r < 25; ++r) chkVedi[r].SetVisible(false);
    txtN[0].SetVisible(false);
    chkCarica.SetEnabled(false);
    cmdCarica.SetEnabled(false);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&cmdStampa, &cmdPrintToFile, &cmdProssima, &cmdStop,
                                                              &txtNrDeterminato})
        c->SetEnabled(false);
    for (int i = 0; i <= 40; ++i) lblColore[i].BorderStyle = 1;

    // Initial choices, before the handlers so that they run nothing.
    Spunta(chkIsotopi, true);
    for (int p = 1; p <= 5; ++p) Spunta(chkNumero[p], true);
    Spunta(chkVisualizza[1], true);
    Spunta(chkVisualizza[2], true);
    for (int d = 1; d <= 9; ++d) Spunta(chkDecina[d], true);
    optsingolo[0].SetValue(true);
    optRicercaEstrattiAmbiDecine[0].SetValue(true);
    optEvidenzia[0].SetValue(true);
    CaricaColori();
    // The found-draw cells are numbered 0..124 and the panel cells 1..125; mixing the two bases
    // shifts a cell by one.
    for (int r = 0; r < 125; ++r) Colori(Trovato(r), TestoGriglia, ui::Bianco);
    for (int i = 1; i <= 125; ++i) Colori(Numero(i), TestoPannello, ui::Bianco);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { Form_Unload(); };
    cboTipoRicerca.Click = [this] { cboTipoRicerca_Click(); };
    cboDecinaQuindicina.Click = [this] { cboDecinaQuindicina_Click(); };
    optRicercaEstrattiAmbiDecine.On(&ui::Control::Click, [this](int i) { optRicercaEstrattiAmbiDecine_Click(i); });
    chkDecina.On(&ui::Control::Click, [this](int) {
        // The reset turns the panel cells white, so the colouring has to come after it.
        AzzeraRisultati();
        EvidenziazionePannello();
    });
    chkIsotopi.Click = [this] { MostraEstrazioneScelta(); };
    chkNumero.On(&ui::Control::Click, [this](int) { MostraEstrazioneScelta(); });
    chkVisualizza.On(&ui::Control::Click, [this](int i) { chkVisualizza_Click(i); });
    optsingolo.On(&ui::Control::Click, [this](int i) { optsingolo_Click(i); });
    chkRuota.On(&ui::Control::Click, [this](int i) { chkRuota_Click(i); });
    chkQuale.On(&ui::Control::Click, [this](int r) { chkQuale_Click(r); });
    chkSelezionaTutto.Click = [this] { chkSelezionaTutto_Click(); };
    chkPasso.Click = [this] { chkPasso_Click(); };
    cmdProssima.Click = [this] { cmdProssima_Click(); };
    cmdPrecedente.Click = [this] { Naviga(-1); };
    cmdSuccessiva.Click = [this] { Naviga(1); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(6080); };
    // The handler takes the key by reference, so what FiltraTastoNumerico returns replaces the key
    // typed; four kinds of box share it.
    const auto numerico = [](int& k) { k = common::FiltraTastoNumerico(k, false, false); };
    txtN.On(&ui::Control::KeyPress, [numerico](int, int& k) { numerico(k); });
    txtNrDeterminato.KeyPress = numerico;
    txtRipetizioni.KeyPress = numerico;
    txtElementiInLista.KeyPress = numerico;
    txtElementiInLista.GotFocus = [this] {
        txtElementiInLista.SelStart = 0;
        txtElementiInLista.SelLength = 5;
    };
    txtCaricaIn.On(&ui::Control::GotFocus, [this](int r) {
        txtCaricaIn[r].SelStart = 0;
        txtCaricaIn[r].SelLength = 2;
    });
    txtCaricaIn.On(&ui::Control::KeyPress, [this](int, int& k) { txtCaricaIn_KeyPress(k); });
    txtNrDeterminato.Validate = [this](int& cancel) { txtNrDeterminato_Validate(cancel); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdStop.Click = [this] { cmdStop_Click(); };
    cmdCarica.Click = [this] { cmdCarica_Click(); };
    optEvidenzia.On(&ui::Control::Click, [this](int i) { optEvidenzia_Click(i); });
    ListView1.ItemClick = [this](int i) { ListView1_ItemClick(i); };
    ListView1.ColumnClick = [this](int c) { stats::OrdinaAlClic(ListView1, c); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
}

// --- Loading, the option logic and the panel -------------------------------------------

void frmTrevanza::Form_Load() {
    SelezioneEstrazioni = common::LeggiIni("Quintara11", "Settings", "CheckEstrazioni", ImpostazioneRighe);
    // While this is set chkQuale_Click returns at once; otherwise ticking a row here would also
    // tick chkVedi[0], whatever the stored string says.
    CaricamentoSelezioni = true;
    for (int r = 0; r < 25; ++r) {
        // A stored string shorter than 25 characters leaves the remaining rows unticked, and a
        // character other than Y counts as unticked.
        const bool si = static_cast<std::size_t>(r) < SelezioneEstrazioni.size() &&
                        SelezioneEstrazioni[static_cast<std::size_t>(r)] == 'Y';
        Spunta(chkQuale[r], si);
        Spunta(chkVedi[r], si);
    }
    CaricamentoSelezioni = false;

    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    // 0 marks that no wheel has been chosen yet. If it is still 0 once the settings are loaded,
    // the first ticked box is taken, and failing that wheel 1.
    RuotaScelta = 0;
    common::CaricaSettaggiRicerca(true);
    // A stored wheel string that ticks no box: the window works on Bari.
    if (RuotaScelta == 0) {
        for (int i = 1; i <= 11 && RuotaScelta == 0; ++i)
            if (Spuntata(chkRuota[i])) RuotaScelta = i;
        if (RuotaScelta == 0) {
            RuotaScelta = 1;
            Spunta(chkRuota[1], true);
        }
    }
    common::ImpostaColoriForm(*this);
    txtDataConsiderata.SetText(vb::FormatData(DTPickerA.Value()));
    // The panel's boxes may still hold what was typed: their draws are the ones the panel takes.
    const auto& dati = ui::form<common::frmDati>();
    // Both indices bound the draws shown in the panel, so they are read before
    // MostraEstrazioneScelta.
    IndiceFinePeriodo = dati.Indice(false);
    IndiceInizioPeriodo = dati.Indice(true);
    MostraEstrazioneScelta();
    // If the list already stands on its first entry, setting that entry again would be no change,
    // so the handler is called directly.
    if (cboDecinaQuindicina.ListIndex() == 0) cboDecinaQuindicina_Click();
    else cboDecinaQuindicina.SetListIndex(0);
    ListView1.SetSortOrder(1);
    // This list comes after the decine list, whose handler fills cboDecinaRicerca and writes Dec
    // or Qui in the first column header; the handler run here puts the header of the first search
    // type back.
    if (cboTipoRicerca.ListIndex() == 0) cboTipoRicerca_Click();
    else cboTipoRicerca.SetListIndex(0);
    // The game's label colour has painted the squares: they take their class colours again.
    CaricaColori();
}

void frmTrevanza::Form_Unload() {
    cmdStop_Click();
    common::SalvaPosizioneForm(*this);
    // Writes the same form Form_Load reads: 25 characters, one per row, with Y at the ticked ones.
    SelezioneEstrazioni = std::string(25, 'N');
    for (int r = 0; r < 25; ++r)
        if (Spuntata(chkQuale[r])) SelezioneEstrazioni[static_cast<std::size_t>(r)] = 'Y';
    common::ScriviIni("Quintara11", "Settings", "CheckEstrazioni", SelezioneEstrazioni);
    // With the flag down, the first wheel click of the next loading does not draw the panel before
    // the date and period are set.
    FinestraPronta = false;
}

// Fills the colour tables that EvidenziaDecinePannello reads and paints the squares from the same
// values, so legend and panel agree. The squares need only the first nine of the 13 pairs.
void frmTrevanza::CaricaColori() {
    static constexpr std::array<ui::Color, 13> sfondo{
        ui::RGB(0, 0, 0),       ui::RGB(255, 0, 0),     ui::RGB(0, 0, 255),   ui::RGB(255, 255, 0), ui::RGB(0, 255, 0),
        ui::RGB(128, 0, 0),     ui::RGB(64, 64, 64),    ui::RGB(255, 192, 192), ui::RGB(255, 255, 128),
        ui::RGB(128, 128, 0),   ui::RGB(0, 0, 0),       ui::RGB(128, 0, 128), ui::RGB(192, 192, 255)};
    static constexpr std::array<ui::Color, 13> testo{
        ui::RGB(255, 255, 0),   ui::RGB(255, 255, 0),   ui::RGB(255, 255, 0), ui::RGB(255, 0, 0),   ui::RGB(0, 0, 0),
        ui::RGB(255, 255, 255), ui::RGB(255, 255, 255), ui::RGB(0, 0, 0),     ui::RGB(0, 0, 0),
        ui::RGB(255, 255, 255), ui::RGB(255, 255, 255), ui::RGB(255, 255, 0), ui::RGB(255, 255, 0)};
    ColoriSfondoDecina = sfondo;
    ColoriTestoDecina = testo;
    const auto colora = [&](int quadrato, int d) {
        lblColore[quadrato].SetBackColor(sfondo[static_cast<std::size_t>(d)]);
        lblColore[quadrato].SetForeColor(testo[static_cast<std::size_t>(d)]);
    };
    // Class d has a square in each of the four frames, at the places Quadrato gives them: d = 2
    // paints squares 6, 20, 29 and 34.
    for (int d = 0; d <= 8; ++d) {
        colora(4 + d, d);
        colora(22 - d, d);
        colora(31 - d, d);
        colora(32 + d, d);
    }
    // The squares show the marks' colours, the lateral isotopic one in a lighter green.
    for (std::size_t k = 0; k < 5; ++k)
        lblColore[QuadratiAmbo[k]].SetBackColor(k == 1 ? ui::Verde : ColoreTipoAmbo(static_cast<int>(k) + 1));
}

// An index outside the stored cells throws instead of reading other memory.
int frmTrevanza::Valore(int indice) const {
    return vb::ValArrotondato(numeri_.at(static_cast<std::size_t>(indice)), 2e9);
}

// Panel cells 1..5 hold the chosen draw. Negative values become 0, which the search parameters
// take as no number.
std::array<int, 5> frmTrevanza::NumeriScelti() const {
    std::array<int, 5> n{};
    for (int k = 1; k <= 5; ++k) n[static_cast<std::size_t>(k - 1)] = std::max(0, Valore(k));
    return n;
}

void frmTrevanza::MostraEstrazioneScelta() {
    // The list and the output buttons are reset before the date is checked, so even a refused date
    // leaves no old ranking to print.
    ListView1.Clear();
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
    const auto trovata = common::CercaEstrazione(txtDataConsiderata.Text(), true);
    // A refused date has had its message: nothing is shown from an earlier draw.
    if (trovata.ErroreData) return;
    const auto& archivio = common::ctx().Estrazioni;
    const std::int32_t b = trovata.EstrazioneTrovata;
    // RuotaScelta counts from 1 and the archive from 0; a value of 0 or less falls back to the
    // first wheel, one above 11 to the last.
    const auto ruota = static_cast<std::size_t>(std::clamp(RuotaScelta, 1, 11) - 1);
    const auto& scelta = archivio.Leggi(b);
    for (int k = 1; k <= 5; ++k) {
        const int n = scelta.Ruote[ruota][static_cast<std::size_t>(k - 1)];
        // A position that is unticked, or whose number is 0, is left blank, which also takes it
        // out of what NumeriScelti returns.
        SetNumero(k, Spuntata(chkNumero[k]) && n != 0 ? std::to_string(n) : "");
    }
    for (int i = 6; i <= 125; ++i) {
        // Only text colour and bold go back to normal here; the backgrounds of the panel cells are
        // cleared by AzzeraRisultati.
        Numero(i).ForeColor = TestoPannello;
        Numero(i).Bold = false;
    }
    for (int i = 1; i <= 24; ++i) {
        const std::int32_t e = i <= 12 ? b - i : b + (i - 12);
        // Each side is checked only against the limits it can cross: start of period and draw 1
        // going back, end of period and archive size going forward. The test comes before Leggi,
        // so a draw outside the archive is never asked for.
        const bool fuori = i <= 12 ? e < IndiceInizioPeriodo || e < 1 : e > IndiceFinePeriodo || e > archivio.Conta();
        for (int k = 1; k <= 5; ++k) {
            std::string testo = "--";
            if (!fuori) {
                const int n = archivio.Leggi(e).Ruote[ruota][static_cast<std::size_t>(k - 1)];
                if (n >= 1) testo = std::to_string(n);
            }
            // Line i fills cells 5 * i + 1 to 5 * i + 5, so the 24 lines cover 6..125 and leave
            // the chosen draw in 1..5 alone.
            SetNumero(5 * i + k, testo);
        }
    }
    for (int i = 0; i < 125; ++i) {
        SetTrovato(i, "");
        Trovato(i).BackColor = ui::Bianco;
    }
    for (int r = 0; r < 25; ++r) {
        lblNumeroEst[r].SetCaption("");
        lblDataEst[r].SetCaption("");
    }
    for (int p = 1; p <= 5; ++p) {
        MostraRicorrenza(p, "");
        MostraRicorrenzaAmbi(p, "");
    }
    MostraTotaleRicorrenze();
    MostraTotaleRicorrenzeAmbi();
    lblNumero.Refresh();
    lblTrovati3.Refresh();
}

// Clears what a search has produced, including the finished or running state held in corsa_, and
// turns off the two output buttons because the list is empty.
void frmTrevanza::AzzeraRisultati() {
    MostraCarichi(0);
    for (int i = 0; i < 125; ++i) {
        SetTrovato(i, "");
        Trovato(i).BackColor = ui::Bianco;
        Trovato(i).ForeColor = TestoGriglia;
    }
    ListView1.Clear();
    for (int r = 0; r < 25; ++r) {
        lblNumeroEst[r].SetCaption("");
        lblNumeroEst[r].SetTag("");
        lblNumeroEst[r].SetToolTipText("");
        lblDataEst[r].SetCaption("");
        lblDataEst[r].SetToolTipText("");
    }
    for (int p = 1; p <= 5; ++p) {
        MostraRicorrenza(p, "");
        MostraRicorrenzaAmbi(p, "");
        lblPosizione[p].SetCaption("");
    }
    // The totals follow their emptied counts.
    MostraTotaleRicorrenze();
    MostraTotaleRicorrenzeAmbi();
    // The panel keeps its numbers and loses just its colours; a caller that needs the classes
    // marked must colour them again afterwards.
    for (int i = 1; i <= 125; ++i) {
        auto& c = Numero(i);
        c.ForeColor = TestoPannello;
        c.BackColor = ui::Bianco;
        c.Bold = false;
    }
    for (int d = 1; d <= 9; ++d) lblRicorrenzeDecine[d].SetCaption("");
    lblTotRicorrenzeDecine.SetCaption("");
    lblRipetizioni.SetCaption("");
    corsa_.Svuota();
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
    lblNumero.Refresh();
    lblTrovati3.Refresh();
}

// Colours the numbers of class k in panel line p (0 = the chosen draw) only if at least two of
// them are there, since a single number forms no ambo.
void frmTrevanza::EvidenziaDecinePannello(int k, int p) {
    std::array<int, 5> classi{};
    int quanti = 0;
    for (int c = 1; c <= 5; ++c) {
        const int n = std::max(0, Valore(5 * p + c));
        classi[static_cast<std::size_t>(c - 1)] = Quindicine() ? common::Quindicina(n) : common::Decina(n);
        if (classi[static_cast<std::size_t>(c - 1)] == k) ++quanti;
    }
    if (quanti < 2) return;
    for (int c = 1; c <= 5; ++c) {
        if (classi[static_cast<std::size_t>(c - 1)] != k) continue;
        auto& cella = Numero(5 * p + c);
        // Classes count from 1 and the colour tables from 0: if 12 and 17 are the two numbers of
        // class 2 in a line, both take pair 1.
        cella.ForeColor = ColoriTestoDecina[static_cast<std::size_t>(k - 1)];
        cella.BackColor = ColoriSfondoDecina[static_cast<std::size_t>(k - 1)];
        cella.Bold = true;
    }
}

void frmTrevanza::EvidenziazionePannello() {
    for (int p = 0; p <= 24; ++p)
        for (int k = 1; k <= 9; ++k)
            if (Spuntata(chkDecina[k])) EvidenziaDecinePannello(k, p);
    lblNumero.Refresh();
}

void frmTrevanza::cboTipoRicerca_Click() {
    const int voce = cboTipoRicerca.ListIndex();
    ui::Frame* frames[] = {&FrameSceltaEstratti, &FrameSceltaAmbi, &frameSceltaTerni, &FrameSceltaDecine};
    for (int i = 0; i < 4; ++i) {
        ui::Frame& f = *frames[i];
        // The option frames share one place: the chosen one moves to CimaOpzioni and the other
        // three out of view, without touching their visibility.
        f.Move(f.Left(), i == voce ? CimaOpzioni : FuoriVista);
    }
    // This is a reference to the header text itself, so the assignments below change the list
    // directly.
    auto& testa = ListView1.ColumnHeaders()[0].Text;
    const auto intestazione = [&] {
        for (int i = 0; i <= 2; ++i)
            if (optRicercaEstrattiAmbiDecine[i].Value()) testa = i == 0 ? "N." : i == 1 ? "Ambo" : "Decina";
    };
    // The decina search ranks just its own classes, so the choice between numbers, ambi and decine
    // is hidden for it.
    fraEstrattiAmbi.SetVisible(voce != 3);
    switch (voce) {
    case 0:
        TipoRicercaEseguita = 1;
        intestazione();
        break;
    case 1:
        TipoRicercaEseguita = 2;
        intestazione();
        break;
    case 2:
        // 6 is the terni choice before a search has run; the search itself goes under
        // TipoTrevanza::Terni, which is 7.
        TipoRicercaEseguita = 6;
        optEvidenzia[0].SetValue(true);
        break;
    case 3:
        TipoRicercaEseguita = 3;
        // The class list may still be empty, as cboDecinaQuindicina_Click is what fills it.
        if (cboDecinaRicerca.ListCount() > 0) cboDecinaRicerca.SetListIndex(0);
        testa = Quindicine() ? "Qui" : "Dec";
        break;
    default: break;
    }
    AzzeraRisultati();
    // AzzeraRisultati has just removed the class colours, so they are put back when the search or
    // the ranking works on classes.
    if (TipoRicercaEseguita == 3 || ClassificaDecine()) EvidenziazionePannello();
}

void frmTrevanza::cboDecinaQuindicina_Click() {
    const bool q = Quindicine();
    Label16[0].SetCaption(q ? "Quindicina da ricercare" : "Decina da ricercare");
    Label16[1].SetCaption(q ? "Quindicine da valutare:" : "Decine da valutare:");
    cboDecinaRicerca.Clear();
    if (q) {
        for (int k = 1; k <= 6; ++k)
            cboDecinaRicerca.AddItem("QUI " + std::to_string(k) + " (" + std::to_string(15 * k - 14) + "-" +
                                     std::to_string(15 * k) + ")");
    } else {
        for (int k = 0; k <= 8; ++k)
            cboDecinaRicerca.AddItem("DEC " + std::to_string(k) + " (" + std::to_string(10 * k + 1) + "-" +
                                     std::to_string(10 * k + 10) + ")");
    }
    cboDecinaRicerca.SetListIndex(0);
    // The box index is the class number, 1..9, but the decine captions start from 0, so box 1
    // reads "Decina 0".
    for (int k = 1; k <= 9; ++k)
        chkDecina[k].SetCaption(q ? "Quindicina " + std::to_string(k) : "Decina " + std::to_string(k - 1));
    // There are only six quindicine, so the boxes, counters and squares (10..12) of classes 7..9
    // are hidden.
    for (int k = 7; k <= 9; ++k) {
        chkDecina[k].SetVisible(!q);
        lblRicorrenzeDecine[k].SetVisible(!q);
        lblColore[k + 3].SetVisible(!q);
    }
    ListView1.ColumnHeaders()[0].Text = q ? "Qui" : "Dec";
    AzzeraRisultati();
    EvidenziazionePannello();
}

void frmTrevanza::optRicercaEstrattiAmbiDecine_Click(int i) {
    // Acts only for the option that is now on, so a click raised for one being switched off does
    // nothing.
    if (!optRicercaEstrattiAmbiDecine[i].Value()) return;
    ListView1.ColumnHeaders()[0].Text = i == 0 ? "N." : i == 1 ? "Ambo" : "Decina";
    const bool legende = i == 2;
    for (int k = 0; k <= 26; ++k) Label29[k].SetVisible(legende);
    // Square 13 is skipped because it belongs to the ambi kinds, not to a class; squares 0..3 are
    // outside the range for the same reason.
    for (int k = 4; k <= 40; ++k)
        if (k != 13) lblColore[k].SetVisible(legende);
    // The quindicine hide three classes of their own frame.
    if (Quindicine())
        for (int k = 10; k <= 12; ++k) lblColore[k].SetVisible(false);
    // Runs the search type's own handler, which sets the header that suits it, clears the old
    // results and colours the panel again if the decine ranking was chosen.
    cboTipoRicerca_Click();
}

void frmTrevanza::chkRuota_Click(int i) {
    common::ctx().FormCorrente = this;
    // A result of 0 keeps the wheel chosen before.
    if (const int spuntata = common::CambiaModificaCancellaRuotaSingola(*this, i)) RuotaScelta = spuntata;
    for (int c = 0; c < 125; ++c) {
        Colori(Trovato(c), TestoGriglia, ui::Bianco);
        Trovato(c).Bold = false;
    }
    for (int c = 1; c <= 125; ++c) {
        Colori(Numero(c), TestoPannello, ui::Bianco);
        Numero(c).Bold = false;
    }
    // The first call after loading starts only raises the flag; from the second on a wheel click
    // shows the draw again.
    if (FinestraPronta) MostraEstrazioneScelta();
    FinestraPronta = true;
}

// Box 5 and boxes 1..4 exclude each other. Unticking a box may run this handler again, but for an
// unticked box neither test holds, so it goes no further.
void frmTrevanza::chkVisualizza_Click(int i) {
    if (i == 5 && Spuntata(chkVisualizza[5]))
        for (int k = 1; k <= 4; ++k) Spunta(chkVisualizza[k], false);
    if (i < 5 && Spuntata(chkVisualizza[i])) Spunta(chkVisualizza[5], false);
    MostraEstrazioneScelta();
}

void frmTrevanza::optsingolo_Click(int i) {
    if (!optsingolo[i].Value()) return;
    MostraEstrazioneScelta();
    txtNrDeterminato.SetEnabled(i == 3);
    // Looking for one given number works on its own position only, so both boxes are forced and
    // then locked. Another option unlocks them but does not bring back their earlier values.
    if (i == 3) {
        Spunta(chkIsotopi, true);
        Spunta(chkNonIsotopi, false);
    }
    chkIsotopi.SetEnabled(i != 3);
    chkNonIsotopi.SetEnabled(i != 3);
}

void frmTrevanza::chkQuale_Click(int r) {
    if (CaricamentoSelezioni) return;
    // The found draw's row is shown whichever row was clicked; the other rows are shown exactly
    // when they are counted.
    Spunta(chkVedi[0], true);
    if (r > 0) Spunta(chkVedi[r], Spuntata(chkQuale[r]));
}

void frmTrevanza::chkSelezionaTutto_Click() {
    // Setting each box runs chkQuale_Click, which makes the shown rows follow the counted ones.
    for (int r = 0; r < 25; ++r) chkQuale[r].SetValue(chkSelezionaTutto.Value());
}

void frmTrevanza::chkPasso_Click() {
    PassoPasso = Spuntata(chkPasso);
    chkCarica.SetEnabled(PassoPasso);
    if (!PassoPasso) {
        Spunta(chkCarica, false);
        StopRicerca = false;
    }
    // The button is touched only while a search is running; before one starts it stays off.
    if (RicercaInCorso()) cmdProssima.SetEnabled(PassoPasso);
    // Unticked during the wait: the rest of the walk runs without stopping.
    if (!PassoPasso && inAttesa_) {
        inAttesa_ = false;
        Prosegui();
    }
}

void frmTrevanza::cmdProssima_Click() {
    // If the search is not waiting, the request stays set; if it is, the request is used up at
    // once and the walk goes on.
    PassoRichiesto = true;
    if (Spuntata(chkCarica)) cmdCarica.SetEnabled(true);
    if (inAttesa_) {
        // The wait is ended before Prosegui, because the walk may come to a new wait and set the
        // flag again.
        inAttesa_ = false;
        PassoRichiesto = false;
        Prosegui();
    }
}

// Moves the chosen draw by one, back for a negative verso and forward otherwise, and does nothing
// at the edge of the period or of the archive. If the period starts at draw 500 and b is 500,
// going back would give 499 and returns.
void frmTrevanza::Naviga(int verso) {
    const auto trovata = common::CercaEstrazione(txtDataConsiderata.Text(), true);
    if (trovata.ErroreData) return;
    const std::int32_t b = trovata.EstrazioneTrovata;
    std::int32_t nuova = 0;
    if (verso < 0) {
        nuova = b - 1;
        if (nuova < 1 || nuova < IndiceInizioPeriodo) return;
    } else {
        if (b >= IndiceFinePeriodo || b >= common::ctx().NumeroEstrazioni) return;
        nuova = b + 1;
    }
    // The date text is written first because MostraEstrazioneScelta looks the draw up from it.
    txtDataConsiderata.SetText(DataDelRecord(common::ctx().Estrazioni.Leggi(nuova)));
    MostraEstrazioneScelta();
    AzzeraRisultati();
    // Goes back to the search type as chosen in the list and colours the new panel where classes
    // are in use.
    cboTipoRicerca_Click();
}

void frmTrevanza::txtCaricaIn_KeyPress(int& k) {
    // Control keys such as backspace pass untouched. A lower-case 'c' (99) becomes 'C' (67), while
    // 'z' is not converted, lies above 'Y' and is dropped by setting the key to 0.
    if (k < 32) return;
    if (k >= 'a' && k <= 'y') k -= 'a' - 'A';
    if (k < 'A' || k > 'Y') k = 0;
}

void frmTrevanza::txtNrDeterminato_Validate(int& cancel) {
    const double v = vb::Val(txtNrDeterminato.Text());
    if (v >= 1 && v <= 90) return;
    ui::MsgBox("inserisci un numero tra 1 e 90 !", ui::vbExclamation);
    // Cancelling keeps the focus in the box, and the selection lets the next key replace the
    // refused text. Text that does not begin with a number reads as 0 and is refused too.
    cancel = 1;
    txtNrDeterminato.SelStart = 0;
    txtNrDeterminato.SelLength = 20;
}

} // namespace forecast
