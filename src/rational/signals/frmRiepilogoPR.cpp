/*
 * Runs the tabulato summary window: its controls choose wheel, date, kind, group and limits, and a
 * run fills two lists that can be printed or saved. LeggiParametri turns the controls into one
 * parameter set, cmdCalcola_Click computes a single group, and cmdRicapitolo_Click covers all
 * groups of a kind for one wheel or all eleven, showing them in frmRicapitoloTabulati. Changing
 * the draw, wheel, kind or group empties the lists and the stored result together, so print and
 * file don't work on rows that no longer match. A second press during a run asks it to stop.
 */
#include "rational/signals/frmRiepilogoPR.h"

#include "common/ArchivioLotto.h"
#include "common/ComboDigitata.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/GestisciErrore.h"
#include "common/RapportoTesto.h"
#include "common/RighePagina.h"
#include "common/StampaProtetta.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "rational/followup/ArchiviAperti.h"
#include "rational/followup/ValoriControlli.h"
#include "rational/methods/FinestreMetodi.h"
#include "rational/signals/frmRicapitoloTabulati.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>

namespace rational::segnali {

namespace {

constexpr const char* Sezione = "RiepilogoPR";
// The most member columns a group can use. Both lists are built with this many after date and
// number, and narrower groups hide the surplus by giving it width 0.
constexpr int ColonneMembri = 15;

const char* const kPercentuali[] = {"10", "20", "30", "40", "50", "60", "70", "80", "90",
                                    "91", "92", "93", "94", "95", "96", "97", "98", "99"};

// The handler keeps a reference to the box, so the box must outlive it; the ones passed in are
// members of the form. The callers ask for a selection one longer than the maximum length, which
// covers the whole text.
void SoloCifre(ui::TextBox& t, int lunghezza, int selezione) {
    t.MaxLength = lunghezza;
    t.KeyPress = [](int& tasto) { tasto = common::FiltraTastoNumerico(tasto); };
    t.GotFocus = [&t, selezione] {
        t.SelStart = 0;
        t.SelLength = selezione;
    };
}

// One row into a list: the texts, then each coloured or bold cell as the row has it.
void AggiungiRiga(ui::ListView& lista, const RigaSegnali& r) {
    std::vector<std::string> celle{r.Numero.Testo};
    for (const auto& c : r.Membri) celle.push_back(c.Testo);
    // Pads a short group to all the member columns, so a row has 16 cells after the date whatever
    // the kind.
    celle.resize(1 + ColonneMembri, "");
    ui::ListItem& voce = lista.Add(r.Data.Testo, celle);
    // Column 0 is the date, 1 the number, and members start at 2. Only styles that differ from the
    // default are set on the cell.
    auto stile = [&](int colonna, const Cella& c) {
        if (c.Colore != ColoreNero) voce.SetCellColor(colonna, c.Colore);
        if (c.Grassetto) voce.SetCellBold(colonna, true);
    };
    stile(0, r.Data);
    stile(1, r.Numero);
    for (std::size_t m = 0; m < r.Membri.size(); ++m) stile(static_cast<int>(m) + 2, r.Membri[m]);
}

// The first and further pages of the summary's print: L rows on a page, the title block first.
void StampaRiga(ui::Printer& p, const RigaSegnali& r) {
    p.ForeColor = ui::vbBlack;
    p.Font.Bold = false;
    p.Tab(ColonnaData);
    p.PrintInline(r.Data.Testo);
    p.Font.Bold = true;
    p.ForeColor = r.Numero.Colore;
    p.Tab(ColonnaNumero);
    p.PrintInline(r.Numero.Testo);
    for (std::size_t m = 0; m < r.Membri.size(); ++m) {
        p.Font.Bold = r.Membri[m].Grassetto;
        p.ForeColor = r.Membri[m].Colore;
        p.Tab(ColonnaMembro(m));
        p.PrintInline(r.Membri[m].Testo);
    }
    p.Font.Bold = false;
    p.ForeColor = ui::vbBlack;
}

} // namespace

frmRiepilogoPR::frmRiepilogoPR() : ui::Form(FormName) {
    SetCaption("Riepilogo tabulati Previsionistica Razionale");
    SetClientSize(16350, 10500);
    // Items are added in the order of the Formazione values, because cboFormazione_Click casts the
    // list index straight to the kind.
    for (int i = 0; i < QuanteFormazioni; ++i) cboFormazione.AddItem(DatiDi(static_cast<Formazione>(i)).Voce);
    for (const char* v : kPercentuali) cboPercentualeVisualizzazione.AddItem(v);
    for (int i = 0; i <= 1; ++i) {
        // The extra "0" shifts these two lists by one against the display list: index 5 is "50"
        // here but "60" there. The default indexes in Form_Load depend on this.
        cboPercentualeSegnalazione[i].AddItem("0");
        for (const char* v : kPercentuali) cboPercentualeSegnalazione[i].AddItem(v);
    }
    // "% Probabilità considerate:" has nothing to head: the percentages beside it carry their own
    // labels, so it is not shown.
    Label[2].SetVisible(false);
    SoloCifre(txtNumeroEstrazioni, 2, 3);
    SoloCifre(txtNumeroVolte, 2, 3);
    SoloCifre(txtSommaMinima, 5, 6);
    cmdUltima.SetToolTipText("+1 Estrazione");
    // Set before the Click handlers are attached further down, so the initial choice triggers
    // nothing.
    optColpi[0].SetValue(true);
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &cmdPrecedenteConsiderata, &cmdSuccessivaConsiderata, &txtDataInizio, &txtDataFine,
             &lblIntestazioneDecinaConsiderata, &lblDescrizioneDecinaConsiderata})
        c->SetVisible(false);
    // Both lists get the same columns, since AggiungiRiga fills either one. Member columns start
    // hidden, and ImpostaColonneGruppo gives them width once a group is known.
    for (ui::ListView* l : {&ListView1, &ListViewRiepiloghi}) {
        l->SetFont(ui::Font{"Courier New", 9});
        l->AddColumn(" Data", 1300);
        l->AddColumn("Numeri", 1100);
        for (int i = 0; i < ColonneMembri; ++i) l->AddColumn("", 0);
    }

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { Form_Unload(); };
    Resize = [this] { Form_Resize(); };
    for (int i = 1; i <= 11; ++i) chkRuota[i].Click = [this, i] { chkRuota_Click(i); };
    cboFormazione.Click = [this] { cboFormazione_Click(); };
    cmdPrecedente.Click = [this] { PassoGruppo(-1); };
    cmdSuccessiva.Click = [this] { PassoGruppo(1); };
    cmdDataPrec.Click = [this] { PassoData(-1); };
    cmdDataSucc.Click = [this] { PassoData(1); };
    cmdUltima.Click = [this] { cmdUltima_Click(); };
    // A date typed or picked: no summary of another draw stays beside it.
    data_.Collega(DTPickerA, [this] { SvuotaListe(); });
    cboPercentualeVisualizzazione.Click = [this] {
        PercentualeVisualizzazione = metodi::ValoreIntero(cboPercentualeVisualizzazione.Text());
        SvuotaListe();
    };
    for (int i = 0; i <= 1; ++i)
        cboPercentualeSegnalazione[i].Click = [this] {
            // Either box refreshes both values. Unlike the display percentage, this leaves the
            // lists as they are, so new signalling percentages take effect at the next
            // calculation.
            PercentualeSegnalazioneO = metodi::ValoreIntero(cboPercentualeSegnalazione[0].Text());
            PercentualeSegnalazioneV = metodi::ValoreIntero(cboPercentualeSegnalazione[1].Text());
        };
    chk90.Click = [this] { chk90_Click(); };
    chkTipoAnalisi.Click = [this] { SvuotaListe(); };
    for (int i = 0; i <= 3; ++i) optColpi[i].Click = [this] { SvuotaListe(); };
    // While another window calculates the button does nothing; a change of group or of the
    // 90 numbers recalculates through the same routine, and empties the lists the run would fill.
    cmdCalcola.Click = [this] {
        if (!common::Esecuzione::InCorso() || common::Esecuzione::InCorso(*this)) cmdCalcola_Click();
    };
    for (int i = 0; i <= 1; ++i) cmdRicapitolo[i].Click = [this, i] { cmdRicapitolo_Click(i); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
}

void frmRiepilogoPR::Form_Load() {
    RuotaCorrente = metodi::PreparaFinestra(*this);
    cboFormazione.SetListIndex(0);
    // Until this is set, chk90_Click adjusts the boxes but starts no calculation.
    caricata_ = true;
    // Each setting through its control, as a user change would; one that can't be applied
    // leaves the control as designed.
    auto leggi = [](const char* chiave, const std::string& predefinito) {
        return common::LeggiIni("Quintara11", Sezione, chiave, predefinito);
    };
    // Accepts only digits, at most six of them so that std::stoi can't overflow, and only values
    // below quanti. With quanti 4, "3" gives 3, while "4", "-1" and an empty text give -1.
    auto indice = [](const std::string& testo, int quanti) -> int {
        const std::string t = vb::Trim(testo);
        if (t.empty() || !std::all_of(t.begin(), t.end(), [](unsigned char c) { return std::isdigit(c) != 0; }) ||
            t.size() > 6)
            return -1;
        const int v = std::stoi(t);
        return v < quanti ? v : -1;
    };
    txtNumeroVolte.SetText(leggi("NumeroVolte", "27"));
    txtNumeroEstrazioni.SetText(leggi("NumeroEstrazioni", "10"));
    if (const int k = indice(leggi("LimiteColpi", "0"), 4); k >= 0) optColpi[k].SetValue(true);
    // A stored value other than 0 or 1 leaves the box as it was.
    auto casella = [&](ui::CheckBox& c, const char* chiave, const char* predefinito) {
        if (const int v = indice(leggi(chiave, predefinito), 2); v >= 0) c.SetValue(v);
    };
    casella(chkTipoAnalisi, "AnalisiColpiPrecedenti", "0");
    casella(chkSeparazioneRighe, "SeparazioneRighe", "0");
    casella(chkEstrazioniVuote, "EstrazioniVuote", "0");
    casella(chkVediTuttiNumeri, "VediTuttiNumeri", "0");
    casella(chkNumeriOrdinati, "NumeriOrdinati", "1");
    casella(chkResetSegnalazioni, "ResetSegnalazioni", "1");
    // A percentage stored as no item of its list (an index past it, a box left empty) is the
    // default's: a box that opened empty would mark and show cells as for 0 without a word.
    const auto voce = [&](ui::ComboBox& c, const char* chiave, int predefinito) {
        const int v = indice(leggi(chiave, std::to_string(predefinito)), c.ListCount());
        c.SetListIndex(v >= 0 ? v : predefinito);
    };
    // The defaults are list indexes, not percentages: 0 is "10" in the display list, while 5 and 4
    // are "50" and "40" in the signalling lists, which start with "0".
    voce(cboPercentualeVisualizzazione, "PercentualeVisualizzata", 0);
    voce(cboPercentualeSegnalazione[0], "PercentualeSegnalataO", 5);
    voce(cboPercentualeSegnalazione[1], "PercentualeSegnalataV", 4);
    SvuotaListe();
}

// Writes the same keys that Form_Load reads, so a key renamed in one must be renamed in the other.
// Percentages are saved as list indexes, which means that inserting an item into kPercentuali
// would change what an existing setting selects. Kind, group, minimum sum and the 90 numbers box
// are not saved.
void frmRiepilogoPR::Form_Unload() {
    common::SalvaPosizioneForm(*this);
    auto scrivi = [](const char* chiave, const std::string& valore) {
        common::ScriviIni("Quintara11", Sezione, chiave, valore);
    };
    scrivi("NumeroVolte", txtNumeroVolte.Text());
    scrivi("NumeroEstrazioni", txtNumeroEstrazioni.Text());
    scrivi("LimiteColpi", std::to_string(LimiteColpi()));
    scrivi("AnalisiColpiPrecedenti", std::to_string(chkTipoAnalisi.Value()));
    scrivi("SeparazioneRighe", std::to_string(chkSeparazioneRighe.Value()));
    scrivi("EstrazioniVuote", std::to_string(chkEstrazioniVuote.Value()));
    scrivi("VediTuttiNumeri", std::to_string(chkVediTuttiNumeri.Value()));
    scrivi("NumeriOrdinati", std::to_string(chkNumeriOrdinati.Value()));
    scrivi("ResetSegnalazioni", std::to_string(chkResetSegnalazioni.Value()));
    scrivi("PercentualeVisualizzata", std::to_string(cboPercentualeVisualizzazione.ListIndex()));
    scrivi("PercentualeSegnalataO", std::to_string(cboPercentualeSegnalazione[0].ListIndex()));
    scrivi("PercentualeSegnalataV", std::to_string(cboPercentualeSegnalazione[1].ListIndex()));
}

void frmRiepilogoPR::Form_Resize() {
    // The tabulato takes the height; the summary and the bar keep to the bottom edge.
    const int barra = ScaleHeight() - 400, riepiloghi = barra - 60 - ListViewRiepiloghi.Height(),
              tabulato = riepiloghi - 60 - ListView1.Top();
    // A window too low for the tabulato keeps its last layout, as a negative height could not be
    // applied.
    if (tabulato <= 0) return;
    ListView1.Move(ListView1.Left(), ListView1.Top(), ListView1.Width(), tabulato);
    ListViewRiepiloghi.Move(ListViewRiepiloghi.Left(), riepiloghi);
    ProgressBar1.Controllo().Move(ProgressBar1.Controllo().Left(), barra);
}

int frmRiepilogoPR::LimiteColpi() const {
    return seguito::LimiteColpi(optColpi);
}

// Drops the stored result along with the rows, which is what makes cmdStampa_Click refuse to print
// after a setting has changed. testata_ stays, but it is replaced together with the next result.
void frmRiepilogoPR::SvuotaListe() {
    ListView1.Clear();
    ListViewRiepiloghi.Clear();
    risultato_ = {};
}

common::OpzioniEsecuzione frmRiepilogoPR::Opzioni() {
    common::OpzioniEsecuzione o;
    o.Esc = true;
    // The calculate and group buttons stay live: pressed during the run they stop it. The
    // boxes and steps of the dates the window does not show stay as they are.
    o.Restano = {&cmdCalcola,    &cmdPrecedente, &cmdSuccessiva, &cmdPrecedenteConsiderata, &cmdSuccessivaConsiderata,
                 &txtDataInizio, &txtDataFine};
    o.Richiesta = [this] { return richiestaStop_; };
    // Cleared for each new run; a request left over from the last one would stop this run at once.
    richiestaStop_ = false;
    return o;
}

// Called first by the buttons that start work. When this window is already running, the press
// becomes a stop request and the handler must return; the run ends only when it next polls the
// flag.
bool frmRiepilogoPR::FermaSeInCorso() {
    if (!common::Esecuzione::InCorso(*this)) return false;
    richiestaStop_ = true;
    return true;
}

void frmRiepilogoPR::chkRuota_Click(int Index) {
    // When the change of wheel is not taken, the lists still match RuotaCorrente and are kept.
    if (!metodi::CambiaRuota(*this, chkRuota, Index, RuotaCorrente)) return;
    SvuotaListe();
}

// Fits both lists to the members of the group: used columns get a width, the rest shrink to 0.
// Fifteen members get narrower columns than smaller groups. Only the upper list shows the member
// numbers as headings, while the lower one copies the widths so that its cells stay aligned
// underneath. Rows of another group would stand under the wrong headings, so the lists are
// emptied.
void frmRiepilogoPR::ImpostaColonneGruppo(int gruppo) {
    const auto membri = MembriDi(static_cast<Formazione>(TipoFormazione), gruppo);
    const int larghezza = membri.size() == 15 ? 900 : 1300;
    for (int i = 0; i < ColonneMembri; ++i) {
        const bool usata = static_cast<std::size_t>(i) < membri.size();
        auto& c = ListView1.ColumnHeaders()[static_cast<std::size_t>(i) + 2];
        c.Text = usata ? vb::FormatText(std::to_string(membri[static_cast<std::size_t>(i)]), "@@") : "";
        c.Width = usata ? larghezza : 0;
        ListViewRiepiloghi.ColumnHeaders()[static_cast<std::size_t>(i) + 2].Width = c.Width;
    }
    SvuotaListe();
}

void frmRiepilogoPR::cboFormazione_Click() {
    // A list index of -1, when nothing is selected, becomes kind 0.
    TipoFormazione = std::clamp(cboFormazione.ListIndex(), 0, QuanteFormazioni - 1);
    const auto tipo = static_cast<Formazione>(TipoFormazione);
    const DatiFormazione d = DatiDi(tipo);
    // The group is kept when the new kind also has it; otherwise the kind's first group is taken.
    // This must come before the members are read below, since they depend on both kind and group.
    if (GruppoConsiderato < d.PrimoGruppo || GruppoConsiderato > d.UltimoGruppo) GruppoConsiderato = d.PrimoGruppo;
    PrimoGruppo = d.PrimoGruppo;
    UltimoGruppo = d.UltimoGruppo;
    // Index of the last member column, counting date as 0 and number as 1: ten members end at
    // column 11.
    UltimaColonnaGruppo = static_cast<int>(MembriDi(tipo, GruppoConsiderato).size()) + 1;
    lblDescrizioneDecina.SetCaption(GruppoMostrato());
    if (tipo == Formazione::QuindicineLibro) {
        // This kind has no analysis of earlier draws here: the box is cleared as well as disabled,
        // and LeggiParametri tests the kind again.
        chkTipoAnalisi.SetValue(ui::vbUnchecked);
        chkTipoAnalisi.SetEnabled(false);
    } else {
        chkTipoAnalisi.SetEnabled(true);
    }
    ImpostaColonneGruppo(GruppoConsiderato);
}

// The kind and the percentages come from the boxes' Click: a text typed into one counts
// first as the item it names.
bool frmRiepilogoPR::LeggiCombo() {
    return common::LeggiComboDigitate({&cboFormazione, &cboPercentualeVisualizzazione, &cboPercentualeSegnalazione[0],
                                       &cboPercentualeSegnalazione[1]});
}

// Moves one group back or forward and recalculates at once. During a run the press only stops it
// and the group stays. At either end the clamp gives back the same group, so the lists are kept
// and nothing is calculated.
void frmRiepilogoPR::PassoGruppo(int verso) {
    if (FermaSeInCorso() || !LeggiCombo()) return;
    const int attuale = GruppoConsiderato;
    GruppoConsiderato = std::clamp(attuale + verso, PrimoGruppo, UltimoGruppo);
    lblDescrizioneDecina.SetCaption(GruppoMostrato());
    if (GruppoConsiderato == attuale) return;
    ImpostaColonneGruppo(GruppoConsiderato);
    ui::CommandButton& premuto = verso < 0 ? cmdPrecedente : cmdSuccessiva;
    // The pressed button is off only around the calculation it starts. cmdCalcola_Click reports
    // its own refusals and returns normally, so the button is enabled again in those cases too.
    premuto.SetEnabled(false);
    cmdCalcola_Click();
    premuto.SetEnabled(true);
}

// Steps from the draw found for the date in the box, not from the date itself. Going back from
// draw 1 gives 0, which the clamp returns to 1; going forward from the last draw does nothing.
void frmRiepilogoPR::PassoData(int verso) {
    const auto d = metodi::CercaData(vb::FormatData(DTPickerA.Value()), false);
    if (!d) return;
    const std::int32_t ultima = common::ctx().NumeroEstrazioni;
    if (verso < 0 && *d < 1) return;
    if (verso > 0 && *d >= ultima) return;
    DTPickerA.SetValue(common::SerialeEstrazione(std::clamp(*d + verso, std::int32_t{1}, ultima)));
    SvuotaListe();
}

void frmRiepilogoPR::cmdUltima_Click() {
    DTPickerA.SetValue(common::SerialeEstrazione(common::ctx().NumeroEstrazioni));
    SvuotaListe();
}

// With all 90 numbers shown, the options for empty draws and for all numbers are disabled. The
// recalculation goes through cmdCalcola_Click, so a click during this window's own run stops that
// run instead.
void frmRiepilogoPR::chk90_Click() {
    if (RicapitoloInCorso) return;
    const bool tutti = ui::Spuntata(chk90);
    chkEstrazioniVuote.SetEnabled(!tutti);
    chkVediTuttiNumeri.SetEnabled(!tutti);
    if (caricata_) cmdCalcola_Click();
}

// Fills the parameters from the controls and returns false when the date, or with avvisaEstrazioni
// a text box, is refused. cmdRicapitolo_Click passes false and checks the number of draws itself,
// because there a count below 1 must start nothing.
bool frmRiepilogoPR::LeggiParametri(ParametriRiepilogo& p, bool avvisaEstrazioni) {
    const auto fine = metodi::CercaData(vb::FormatData(DTPickerA.Value()), false);
    if (!fine) return false;
    // Puts the date of the draw actually found back into the box, so the window shows the draw
    // that is used.
    DTPickerA.SetValue(common::SerialeEstrazione(*fine));
    if (avvisaEstrazioni && (!common::ConteggiInteri({&txtNumeroEstrazioni}, "Inserire la quantit\xC3\xA0 di estrazioni!",
                                                     ui::vbExclamation, "Errore") ||
                             !common::ConteggiInteri({&txtNumeroVolte, &txtSommaMinima})))
        return false;
    const int n = metodi::ValoreIntero(txtNumeroEstrazioni.Text());
    if (n < 1 && avvisaEstrazioni) {
        ui::MsgBox("Inserire la quantit\xC3\xA0 di estrazioni!", ui::vbExclamation, "Errore");
        txtNumeroEstrazioni.SetFocus();
    }
    // The period includes both ends: 10 draws up to draw 500 run from 491 to 500, and 10 up to
    // draw 5 start at 1 instead of -4. A count below 1 gives a start just after the end, 501 to
    // 500, which holds no draws.
    p.Periodo = common::PeriodoEstrazioni(n < 1 ? *fine + 1 : std::max<std::int32_t>(1, *fine - n + 1), *fine);
    p.Ruota = RuotaCorrente;
    p.Tipo = static_cast<Formazione>(TipoFormazione);
    p.Gruppo = GruppoConsiderato;
    p.Volte = metodi::ValoreIntero(txtNumeroVolte.Text());
    p.LimiteColpi = LimiteColpi();
    p.SommaMinima = metodi::ValoreIntero(txtSommaMinima.Text());
    p.PercentualeVisualizzazione = PercentualeVisualizzazione;
    p.SegnalazioneO = PercentualeSegnalazioneO;
    p.SegnalazioneV = PercentualeSegnalazioneV;
    p.Tutti90 = ui::Spuntata(chk90);
    p.AnalisiZero = ui::Spuntata(chkTipoAnalisi) && p.Tipo != Formazione::QuindicineLibro;
    p.EstrazioniVuote = ui::Spuntata(chkEstrazioniVuote);
    p.VediTuttiNumeri = ui::Spuntata(chkVediTuttiNumeri);
    p.NumeriOrdinati = ui::Spuntata(chkNumeriOrdinati);
    p.SeparazioneRighe = ui::Spuntata(chkSeparazioneRighe);
    p.ResetSegnalazioni = ui::Spuntata(chkResetSegnalazioni);
    return true;
}

void frmRiepilogoPR::Mostra(const Riepilogo& r) {
    ListView1.Clear();
    ListViewRiepiloghi.Clear();
    for (const auto& x : r.Tabulato) AggiungiRiga(ListView1, x);
    for (const auto& x : r.Sommario) AggiungiRiga(ListViewRiepiloghi, x);
}

// Computes the summary of the current group. The parameters are read once into p, so the run does
// not go back to the controls. The lists are emptied before the run, and a stopped or failed run
// therefore leaves them empty rather than showing the former result beside new settings.
void frmRiepilogoPR::cmdCalcola_Click() {
    if (FermaSeInCorso() || !LeggiCombo()) return;
    ParametriRiepilogo p;
    if (!LeggiParametri(p, true)) return;
    SvuotaListe();
    const int n = std::max(0, metodi::ValoreIntero(txtNumeroEstrazioni.Text()));
    ProgressBar1.SetValue(0);
    // At least 1, so that a period without draws doesn't give the bar an empty range.
    ProgressBar1.SetMax(std::max(1, n));

    common::OpzioniEsecuzione o = Opzioni();
    o.Barra = &ProgressBar1;
    SetMousePointer(ui::vbHourglass);
    // Held in a local until the run returns, because the callback uses the archive through it.
    const auto archivio = seguito::ArchivioLotto();
    auto esito = common::Esegui(*this, o, [&](common::Esecuzione& e) {
        return CalcolaRiepilogo(
            *archivio, p, [&] { return e.Stop(); }, [&](int k) { e.Progresso(k); });
    });
    SetMousePointer(ui::vbDefault);
    if (!esito.Mostrabile()) return;
    // A summary of the draws counted before a stop would read as the whole period's: a stopped
    // run shows nothing new, and the bar goes back to its start.
    if (esito.Righe.Fermato) {
        ProgressBar1.SetValue(0);
        return;
    }
    risultato_ = std::move(esito.Righe);
    // Heading and result are stored together. Boxes such as the minimum sum can change afterwards
    // without emptying the lists, and the print must still describe the run that made the rows.
    testata_ = Testata();
    Mostra(risultato_);
}

std::string frmRiepilogoPR::GruppoMostrato() const {
    return DescrizioneGruppo(static_cast<Formazione>(TipoFormazione), GruppoConsiderato);
}

// Reads the controls as they stand now. cmdCalcola_Click keeps a copy for this window's own print
// and file, while frmRicapitoloTabulati calls it at the moment it prints or saves.
TestataRiepilogo frmRiepilogoPR::Testata() const {
    TestataRiepilogo t;
    t.Ruota = metodi::NomeRuota(RuotaCorrente);
    t.Estrazioni = txtNumeroEstrazioni.Text();
    t.Data = vb::FormatData(DTPickerA.Value());
    t.Volte = txtNumeroVolte.Text();
    t.Colpi = LimiteColpi();
    t.Gruppo = GruppoMostrato();
    t.Tutti90 = ui::Spuntata(chk90);
    t.Intestazione = IntestazioneDecinaConsiderata;
    t.Considerata = DescrizioneDecinaConsiderata;
    t.SommaMinima = txtSommaMinima.Text();
    return t;
}

// Index 1 covers all eleven wheels, any other value the current wheel. A press during this
// window's run stops it, and a run in another window makes the press do nothing. The result goes
// to frmRicapitoloTabulati, whose window is shown, emptied and titled before the run starts.
void frmRiepilogoPR::cmdRicapitolo_Click(int Index) {
    if (FermaSeInCorso() || common::Esecuzione::InCorso() || !LeggiCombo()) return;
    // The date and N are checked once: a refusal starts nothing.
    ParametriRiepilogo p;
    if (!LeggiParametri(p, false)) return;
    if (metodi::ValoreIntero(txtNumeroEstrazioni.Text()) < 1) {
        ui::MsgBox("Inserire la quantit\xC3\xA0 di estrazioni!", ui::vbExclamation, "Errore");
        txtNumeroEstrazioni.SetFocus();
        return;
    }
    // Makes chk90_Click return at once until the closing steps are done, so no single summary is
    // started in between.
    RicapitoloInCorso = true;
    auto& ric = ui::form<frmRicapitoloTabulati>();
    ric.Show(0, this);
    ric.Move(Left() + 3400, Top() + 3200);
    ric.Svuota();
    ric.ProgressBar1.SetValue(0);
    // The tag carries the kind of this run; the other window reads it when printing, even if the
    // kind has been changed here since.
    ric.SetTag(std::to_string(TipoFormazione));
    ric.Intitola(std::string(" Ricapitolo Tabulati Previsionistica Razionale ") + cboFormazione.Text());

    const int w0 = RuotaCorrente;
    std::vector<int> ruote;
    if (Index == 1)
        for (int w = 1; w <= 11; ++w) ruote.push_back(w);
    else ruote.push_back(w0);
    ListView1.SetVisible(false);
    ListViewRiepiloghi.SetVisible(false);
    ProgressBar1.Controllo().SetVisible(false);
    // One step for each group on each wheel: nine groups on eleven wheels would make 99.
    ric.ProgressBar1.SetMax((UltimoGruppo - PrimoGruppo + 1) * static_cast<int>(ruote.size()));

    common::OpzioniEsecuzione o = Opzioni();
    o.Barra = &ric.ProgressBar1;
    // Replaces the condition set by Opzioni, which knows only this window's buttons, with one that
    // also heeds the close box of the other window.
    o.Richiesta = [this, &ric] { return richiestaStop_ || ric.ChiusuraRichiesta; };
    // Must be set before the run starts: the run refers to ric and its progress bar, and this is
    // what makes that window refuse to close. It is cleared after the catch, so an error can't
    // leave the window locked.
    ric.Bloccata = true;
    ric.ChiusuraRichiesta = false;
    const auto archivio = seguito::ArchivioLotto();
    // Whatever happens to the run, the closing steps below give the window back.
    common::Esito<Ricapitolo> esito;
    try {
        esito = common::Esegui(*this, o, [&](common::Esecuzione& e) {
            return CalcolaRicapitolo(
                *archivio, p, ruote, [&] { return e.Stop(); }, [&](int k) { e.Progresso(k); });
        });
    } catch (...) {
        std::int32_t pulsanti = 0;
        common::GestisciErrore(common::ErroreCorrente(), Caption(), pulsanti,
                               Index == 1 ? "Ricapitolo tutte le ruote" : "Ricapitolo ruota " + metodi::SiglaRuota(w0));
    }
    ric.Bloccata = false;
    // Unlike cmdCalcola_Click, this makes no separate test for a stopped run: whatever Mostrabile
    // accepts is shown.
    if (esito.Mostrabile()) ric.Mostra(esito.Righe.Righe);

    // As after a complete run: the wheel started from, the kind's first group, empty lists.
    GruppoConsiderato = PrimoGruppo;
    lblDescrizioneDecina.SetCaption(GruppoMostrato());
    ImpostaColonneGruppo(GruppoConsiderato);
    ric.ProgressBar1.SetValue(ric.ProgressBar1.Max());
    ListView1.SetVisible(true);
    ListViewRiepiloghi.SetVisible(true);
    ProgressBar1.Controllo().SetVisible(true);
    RicapitoloInCorso = false;
}

// Prints the stored result under the heading stored with it, without reading the controls again.
void frmRiepilogoPR::cmdStampa_Click() {
    if (common::RifiutaStampaVuota(risultato_.Tabulato.empty())) return;
    const TestataRiepilogo t = testata_;
    // From 15 members on, a row needs the smaller font: 14 + 1 is not above 15, 15 + 1 is. The
    // smaller font also allows more lines to the page, 105 instead of 81, so font and limit must
    // be changed together.
    const bool largo = risultato_.Membri.size() + 1 > 15;
    const int limite = largo ? 105 : 81;
    const std::string intestazione = RigaIntestazione(risultato_.Membri);
    common::StampaConDialogo([&](ui::Printer& p, int copie) {
        p.Font = ui::Font{"Courier New", largo ? 7.0 : 9.0};
        // Handed to RigheContate below to head further pages; the first page prints its own
        // heading after the title block.
        auto testata = [&] {
            p.Print();
            p.Font.Bold = true;
            p.Print(intestazione);
            p.Font.Bold = false;
            p.Print();
        };
        for (int copia = 1; copia <= copie; ++copia) {
            if (copia > 1) p.NewPage();
            p.ForeColor = ui::vbBlack;
            p.Font.Bold = false;
            p.Print();
            p.Print(TitoloRiepilogo(t.Ruota));
            p.Print();
            p.Print(RigaPeriodo(t));
            p.Print(RigaRicerca(t));
            p.Print(RigaGruppo(t));
            p.Print();
            p.Font.Bold = true;
            p.Print(intestazione);
            p.Print();
            p.Font.Bold = false;
            // A page the rows fill before the count opens with the heading too, and the count
            // starts again.
            common::RigheContate contate(p, limite, testata, 6);
            for (std::size_t i = 0; i < risultato_.Tabulato.size(); ++i) {
                StampaRiga(p, risultato_.Tabulato[i]);
                contate.DopoRiga(i + 1 < risultato_.Tabulato.size());
                p.Print();
            }
            p.Print(RigaRegola(risultato_.Membri.size()));
            // The summary's rows stay together, on a sheet of their own under the heading when
            // the rule closes a full one.
            p.KeepLines(static_cast<int>(risultato_.Sommario.size()));
            for (const auto& r : risultato_.Sommario) {
                StampaRiga(p, r);
                p.Print();
            }
        }
    });
}

void frmRiepilogoPR::cmdPrintToFile_Click() {
    const TestataRiepilogo t = testata_;
    // substr(1) drops the first character of the title for use as the report's name. It needs a
    // title that is not empty, as std::string throws std::out_of_range when the start lies past
    // the end.
    common::SalvaRigheInCalce(risultato_.Tabulato.empty(), TitoloRiepilogo(t.Ruota).substr(1),
                              RigheRapportoRiepilogo(t, risultato_), ui::vbYesNoCancel);
}

} // namespace rational::segnali
