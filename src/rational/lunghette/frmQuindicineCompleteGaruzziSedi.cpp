/*
 * Fills a 15 by 15 table that crosses a vertical group of numbers with a horizontal one, for the
 * ticked wheels, up to a chosen draw. Changes of wheel, seat, limit or date step pass through
 * PremiVista, which presses the button of the current view; that button calls cmdCalcola_Click,
 * which empties the old results, checks the input, calculates and fills both the grid and the text
 * lines. Righe is the shared sign that a result exists: clearing empties it, and the printout and
 * the report hand its emptiness to the checks that come before any output. Loading only prepares
 * the choices and calculates nothing.
 */
#include "rational/lunghette/frmQuindicineCompleteGaruzziSedi.h"

#include "rational/followup/ValoriControlli.h"
#include "rational/lunghette/ControlliTabulati.h"

#include "common/CMouse.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/RighePagina.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>

namespace rational::lunghette {

namespace {

constexpr ui::Color SfondoCella = 0xFFFFC0, TestoCella = 0x800000, SfondoMassimo = 192, TestoMassimo = 0xFFFF;
// The lines of the printed text on its first sheet, under the heading.
constexpr int PrimaPagina = 62;

// Turns a row and column counted from 1 into the cell index counted from 0, row by row. Row 2,
// column 3 gives 15 + 2 = 17, and row 15, column 15 gives 224, the last of the 225 cells.
int Cella(int r, int c) { return (r - 1) * 15 + (c - 1); }

} // namespace

frmQuindicineCompleteGaruzziSedi::frmQuindicineCompleteGaruzziSedi() : ui::Form(FormName) {
    SetCaption("Quintara - Tabulato libero");
    SetClientSize(12050, 9400);
    cboOrizz.Style = 2;
    cboVert.Style = 2;
    // The first options are chosen before their Click handlers are attached further down, so
    // setting them can't start a calculation while the window is still being built.
    optColpi[0].SetValue(true);
    optEvidenzia[0].SetValue(true);
    cmdCalcola.SetToolTipText("Calcola");
    cmdStampa.SetToolTipText("Stampa");
    cmdPrintToFile.SetToolTipText("Salva su file");
    ListView1.AddColumn("", 11400);
    // The lines are aligned with spaces, so the list needs a font of fixed width; a proportional
    // one would break the columns.
    ui::Font fisso = ListView1.Font();
    fisso.Name = "Courier New";
    ListView1.SetFont(fisso);
    fraTabulato.SetVisible(false);
    for (int i = 0; i < 225; ++i) lblTabella.SetColors(i, TestoCella, SfondoCella);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this, false); };
    for (int i = 0; i <= 11; ++i) chkRuota[i].Click = [this, i] { chkRuota_Click(i); };
    for (int i = 0; i <= 2; ++i) cmdSede[i].Click = [this, i] { cmdSede_Click(i); };
    for (int i = 0; i <= 3; ++i)
        optColpi[i].Click = [this] {
            AzzeraRisultati();
            PremiVista();
        };
    // A new heading only fills its boxes and clears the table, without recalculating. This also
    // matters in Form_Load, which selects entry 0 when InCaricamento is already down.
    cboOrizz.Click = [this] {
        ImpostaGruppo(true);
        PulisciTabella();
    };
    cboVert.Click = [this] {
        ImpostaGruppo(false);
        PulisciTabella();
    };
    for (int i = 1; i <= 15; ++i)
        for (auto* t : {&txtOrizz[i], &txtVert[i]}) {
            // The pointer is captured by value, since t itself ends with the loop; the box it
            // points to is a member of the form. Selecting up to three characters lets the first
            // digit typed replace the old number.
            t->GotFocus = [t] {
                t->SelStart = 0;
                t->SelLength = 3;
            };
            t->KeyPress = [](int& k) { k = common::FiltraTastoNumerico(k, false, false); };
        }
    // Codes below 32 pass so that keys such as backspace (8) go on working, as do digits and the
    // two signs; any other key is set to 0, which drops it. The results are emptied in every case,
    // because they may no longer match the box.
    txtNumeroVolte.KeyPress = [this](int& k) {
        if (!(k < 32 || k == '+' || k == '-' || (k >= '0' && k <= '9'))) k = 0;
        AzzeraRisultati();
    };
    txtDataFine.Change = [this] { AzzeraRisultati(); };
    cmdDataPrec.Click = [this] { Naviga(-1); };
    cmdDataSucc.Click = [this] { Naviga(1); };
    // The view is recorded first, since PremiVista and the printout go by it. The frames are
    // switched after the calculation whatever its outcome, so a refused input still brings up the
    // chosen view, only empty.
    cmdTabella.Click = [this] {
        VistaTabulato = false;
        cmdCalcola_Click(!ricalcolo_);
        fraTabella.SetVisible(true);
        lblTabella.SetVisible(true);
        optEvidenzia[0].SetVisible(true);
        optEvidenzia[1].SetVisible(true);
        fraTabulato.SetVisible(false);
    };
    cmdTabulato.Click = [this] {
        VistaTabulato = true;
        cmdCalcola_Click(!ricalcolo_);
        fraTabella.SetVisible(false);
        lblTabella.SetVisible(false);
        optEvidenzia[0].SetVisible(false);
        optEvidenzia[1].SetVisible(false);
        fraTabulato.SetVisible(true);
    };
    for (int i = 0; i <= 1; ++i) optEvidenzia[i].Click = [this] { EvidenziaMassimi(); };
    // While a calculation runs the button does nothing; a change of view recalculates through
    // the same routine, and empties what the run would fill.
    cmdCalcola.Click = [this] {
        if (!common::Esecuzione::InCorso()) cmdCalcola_Click();
    };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
}

void frmQuindicineCompleteGaruzziSedi::Form_Load() {
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    // The saved wheels tick their boxes one by one: only the whole choice is calculated.
    InCaricamento = true;
    common::CaricaRuoteConNazionale();
    // The value -1 means that no single box was clicked: the count and the description are
    // refreshed from the ticks just loaded. It has to run before InCaricamento goes down, or it
    // would go on to calculate while the two combo boxes are still empty.
    chkRuota_Click(-1);
    InCaricamento = false;
    common::ImpostaColoriForm(*this);
    for (const auto& v : VociGruppi()) {
        cboVert.AddItem(v);
        cboOrizz.AddItem(v);
    }
    cboVert.SetListIndex(0);
    cboOrizz.SetListIndex(0);
}

int frmQuindicineCompleteGaruzziSedi::LimiteColpi() const {
    return seguito::LimiteColpi(optColpi);
}

void frmQuindicineCompleteGaruzziSedi::chkRuota_Click(int i) {
    // While the flag is up the click of a box does nothing. cmdSede_Click hands this flag to
    // SpuntaSede, so that ticking a whole seat need not start one calculation for each box.
    if (BloccoSede) return;
    common::ctx().FormCorrente = this;
    if (i >= 0) common::CambiaRuotaConNazionale(*this, i);
    const auto ruote = common::RuoteSelezionate(*this);
    // During loading the wheels are counted here directly, because ContaRuoteSelezionate also
    // warns the user when none is chosen. Slot 0 is skipped: the wheels take the places 1 to 11.
    NumeroRuote = InCaricamento ? static_cast<int>(std::count(ruote.begin() + 1, ruote.end(), true))
                                : common::ContaRuoteSelezionate(*this);
    DescrizioneRuote = DescriviRuote(chkRuota, RuotaSingola);
    lblDescrizioneRuote.SetCaption(DescrizioneRuote);
    if (InCaricamento) return;
    AzzeraRisultati();
    PremiVista();
}

void frmQuindicineCompleteGaruzziSedi::cmdSede_Click(int i) {
    DescrizioneRuote = SpuntaSede(chkRuota, i, BloccoSede);
    AzzeraRisultati();
    PremiVista();
}

void frmQuindicineCompleteGaruzziSedi::PremiVista() {
    // A recalculation the window makes itself (a wheel, a seat, a date step) says nothing of
    // groups not chosen yet: only a press of the user's does.
    ricalcolo_ = true;
    if (VistaTabulato) cmdTabulato.Click();
    else cmdTabella.Click();
    // Lowered only once the press has returned, because the button's handler reads the flag to
    // decide whether cmdCalcola_Click may complain about missing choices.
    ricalcolo_ = false;
}

// Copies the chosen entry into the fifteen boxes and into the matching array. Places count from 1,
// and a 0 stands for no number: it leaves its box empty, so a group shorter than fifteen ends in
// blank boxes.
void frmQuindicineCompleteGaruzziSedi::ImpostaGruppo(bool orizzontale) {
    auto& caselle = orizzontale ? txtOrizz : txtVert;
    auto& numeri = orizzontale ? NumeriOrizzontali : NumeriVerticali;
    const int voce = (orizzontale ? cboOrizz : cboVert).ListIndex();
    numeri = {};
    const auto gruppo = NumeriDellaVoce(voce);
    for (int i = 1; i <= 15; ++i) {
        const int n = gruppo[static_cast<std::size_t>(i)];
        caselle[i].SetText(n > 0 ? std::to_string(n) : "");
        // Only entry 0 lets the user type. For the other entries cmdCalcola_Click takes the
        // numbers stored here and doesn't read the boxes again, so without the lock a typed change
        // would be shown but not calculated.
        caselle[i].Locked = voce != 0;
        numeri[static_cast<std::size_t>(i)] = n;
    }
}

// Clears what is displayed along with Righe, which leaves nothing to print or save. The counts are
// left alone; AzzeraRisultati clears those as well.
void frmQuindicineCompleteGaruzziSedi::PulisciTabella() {
    for (int i = 0; i < 225; ++i) {
        lblTabella.SetCaption(i, "");
        lblTabella.SetColors(i, TestoCella, SfondoCella);
        lblTabella.SetBold(i, false);
    }
    ListView1.Clear();
    Righe.clear();
}

void frmQuindicineCompleteGaruzziSedi::AzzeraRisultati() {
    PulisciTabella();
    ConteggiTabella = {};
    lblDescrizioneRuote.SetCaption(DescrizioneRuote);
}

void frmQuindicineCompleteGaruzziSedi::Naviga(int verso) {
    // Recalculates only when the step succeeded; otherwise the results on screen stay as they are.
    if (PassoDataFine(txtDataFine, verso)) PremiVista();
}

void frmQuindicineCompleteGaruzziSedi::cmdCalcola_Click(bool chiesto) {
    if (InCaricamento) return;
    common::CMouse clessidra;
    clessidra.SetPointer(ui::vbHourglass);
    // The old results go before any check, so each early return below leaves an empty table rather
    // than figures that belong to earlier input.
    AzzeraRisultati();
    const auto fine = LeggiFineEVolte(txtDataFine, txtNumeroVolte);
    if (!fine) return;
    EstrazioneFine = fine->Fine;
    NumeroUscite = fine->Volte;
    if (NumeroRuote == 0) {
        // Said again to the user who asks (the wheel click's warning may be long gone); the
        // window's own recalculations stay quiet.
        if (chiesto) common::ContaRuoteSelezionate(*this);
        return;
    }
    common::ctx().FormCorrente = this;
    const auto ruote = common::RuoteSelezionate(*this);
    // Typed groups are read and checked, the horizontal one first.
    for (bool orizzontale : {true, false}) {
        // Any entry but 0 was already stored by ImpostaGruppo; only the typed group has to be read
        // from its boxes.
        if ((orizzontale ? cboOrizz : cboVert).ListIndex() != 0) continue;
        auto& caselle = orizzontale ? txtOrizz : txtVert;
        std::array<std::string, 16> testi;
        for (int i = 1; i <= 15; ++i) testi[static_cast<std::size_t>(i)] = caselle[i].Text();
        const auto l = LeggiGruppo(testi);
        // Wrong or repeated numbers are reported even in a recalculation the window started
        // itself, and the focus goes to the box at fault. A group with no number at all (3) is
        // reported only when the user asked.
        if (l.Errore == 1 || l.Errore == 2) {
            ui::MsgBox(l.Errore == 1 ? "Numero non valido !" : "Non \xC3\xA8 possibile inserire numeri doppi !",
                       ui::vbOKOnly, "Errore");
            ui::Fuoco(caselle[l.Posto]);
            return;
        }
        if (l.Errore == 3) {
            if (chiesto) {
                ui::MsgBox(std::string("Scegliere l'intestazione ") + (orizzontale ? "orizzontale" : "verticale") +
                               " o inserire almeno un numero nelle sue caselle !",
                           ui::vbExclamation, "Errore");
                ui::Fuoco(caselle[1]);
            }
            return;
        }
        (orizzontale ? NumeriOrizzontali : NumeriVerticali) = l.Numeri;
    }
    // The choices are gathered in p before the run, and the calculation reads p rather than the
    // controls. The same p then serves for the captions and the lines, so all three describe one
    // set of input.
    ParametriTabulatoLibero p;
    p.Verticali = NumeriVerticali;
    p.Orizzontali = NumeriOrizzontali;
    p.Ruote = ruote;
    p.Fine = EstrazioneFine;
    p.Volte = NumeroUscite;
    p.LimiteColpi = LimiteColpi();
    ProgressBar1.SetMax(15);
    ProgressBar1.SetValue(0);
    common::OpzioniEsecuzione o;
    o.Ingressi = {&cmdCalcola, &cmdTabella, &cmdTabulato, &cmdStampa, &cmdPrintToFile};
    o.Barra = &ProgressBar1;
    const auto esito = common::Esegui(*this, o, [&](common::Esecuzione& e) {
        // The key holds what the indexes depend on besides the draws: eleven wheel flags, then the
        // fifteen horizontal numbers in order. Wheels 1 and 3 with the numbers 5 and 12 give
        // "10100000000,5,12,0,0" and so on; the commas keep 1,12 apart from 11,2. Vertical
        // numbers, date, times and limit enter only in CalcolaTabulatoLibero, so changing them
        // leaves the key as it is. Whatever else IndiciTabulatoLibero comes to use must be added
        // here.
        std::string chiave;
        for (int w = 1; w <= 11; ++w) chiave += p.Ruote[static_cast<std::size_t>(w)] ? '1' : '0';
        for (int k = 1; k <= 15; ++k) chiave += "," + std::to_string(p.Orizzontali[static_cast<std::size_t>(k)]);
        const auto& ix = Indici.Di(chiave, [&](const common::TabellaEstrazioni& t) {
            return IndiciTabulatoLibero(t, p.Ruote, p.Orizzontali);
        });
        auto c = CalcolaTabulatoLibero(ix, p);
        e.Progresso(15);
        return c;
    });
    // A run that can't be shown ends here with the table still empty from the clearing above.
    if (!esito.Mostrabile()) return;
    // Here esito.Righe holds the counts returned by the calculation, not text; the form's own
    // Righe gets the text lines a little further on.
    ConteggiTabella = esito.Righe;
    const auto cap = CaptionTabulato(p, ConteggiTabella);
    for (int rr = 1; rr <= 15; ++rr)
        for (int cc = 1; cc <= 15; ++cc)
            lblTabella.SetCaption(Cella(rr, cc), cap[static_cast<std::size_t>(rr)][static_cast<std::size_t>(cc)]);
    // Has to follow the captions, because it reads them back from the grid to find the maxima.
    EvidenziaMassimi();
    Righe = RigheTabulatoLibero(p, ConteggiTabella, DescrizioneRuote);
    // The heading names a wheel only when a single one is chosen; any other choice is headed
    // "Tutte", while the lines themselves receive the full description.
    const std::string nome =
        RuotaSingola >= 1 ? vb::RTrim(common::ctx().NomiRuote[static_cast<std::size_t>(RuotaSingola)]) : "Tutte";
    TestataRighe = IntestazioneTabulatoLibero(nome, txtNumeroVolte.Text(), txtDataFine.Text(), LimiteColpi());
    ListView1.Clear();
    for (const auto& riga : Righe) ListView1.Add(riga);
}

// Works from the captions on screen, so switching the option needs no new calculation. All 225
// cells are repainted, the ordinary ones too, which removes the highlighting of the previous
// choice.
void frmQuindicineCompleteGaruzziSedi::EvidenziaMassimi() {
    std::array<std::array<std::string, 16>, 16> cap{};
    for (int r = 1; r <= 15; ++r)
        for (int c = 1; c <= 15; ++c)
            cap[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = lblTabella.Cell(Cella(r, c)).Caption;
    const auto m = MassimiTabulato(cap, optEvidenzia[0].Value());
    for (int r = 1; r <= 15; ++r)
        for (int c = 1; c <= 15; ++c) {
            const bool alto = m[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            lblTabella.SetColors(Cella(r, c), alto ? TestoMassimo : TestoCella, alto ? SfondoMassimo : SfondoCella);
            lblTabella.SetBold(Cella(r, c), alto);
        }
}

void frmQuindicineCompleteGaruzziSedi::cmdStampa_Click() {
    if (common::RifiutaStampaVuota(Righe.empty())) return;
    // The table view is printed as a picture of the window; only the tabulato view goes on to
    // print the text lines.
    if (!VistaTabulato) {
        common::StampaConDialogo([this](ui::Printer&, int) { ui::PrintForm(*this); }, common::AvvisoStampa::Testo);
        return;
    }
    const std::string& testata = TestataRighe;
    // Sets the bold type and the size for the heading alone, then goes back to plain 11 points,
    // which the lines after it rely on, on the first sheet as on the later ones.
    const auto intesta = [&](ui::Printer& pr, int corpo) {
        pr.Font.Size = corpo;
        pr.Print();
        pr.Font.Bold = true;
        pr.Tab(3);
        pr.Print(testata);
        pr.Font.Bold = false;
        pr.Font.Size = 11;
        pr.Print();
    };
    common::StampaConDialogo(
        [&](ui::Printer& pr, int) {
            pr.Font.Name = "Courier New";
            intesta(pr, 12);
            // Every later sheet opens with the heading at 14 points, the printer's own as well as
            // the one after line 62.
            common::RigheContate contate(pr, PrimaPagina, [&] { intesta(pr, 14); });
            for (std::size_t i = 0; i < Righe.size(); ++i) {
                // A block's numbers, rule and percentages stay on one sheet.
                if (InizioBloccoTabulatoLibero(i)) contate.PrimaDiRiga(LineeBloccoTabulatoLibero);
                pr.Tab(3);
                pr.Print(Righe[i]);
                // The argument is false after the last line, when nothing is left to carry over to
                // another sheet.
                contate.DopoRiga(i + 1 < Righe.size());
            }
        },
        common::AvvisoStampa::Testo);
}

void frmQuindicineCompleteGaruzziSedi::cmdPrintToFile_Click() {
    // As the books' reports: an empty table is no result to write.
    const std::string file =
        common::ChiediFileRapporto(Righe.empty(), NomeRapportoTabulatoLibero(DescrizioneRuote, txtDataFine.Text()));
    // An empty name means there is no file to write, so the routine ends without a message of its
    // own.
    if (file.empty()) return;
    // The report opens with a line of ten spaces and continues with the same lines the list shows;
    // the heading kept in TestataRighe is not written here.
    std::vector<std::string> righe{std::string(10, ' ')};
    righe.insert(righe.end(), Righe.begin(), Righe.end());
    common::ScriviRapporto(file, righe);
}

} // namespace rational::lunghette
