/*
 * Searches one wheel over a period for chosen numbers and their laterali, lists the draws found
 * and prints or saves that list. The boxes are gathered into an InputLaterali, the search runs as
 * a job, and its rows go into the list view and into Righe, which print and file read back in the
 * list's order. Clicking a listed draw fills Griglia with that draw and the four on either side;
 * decade colouring, copying to frmInput and the overlay shared with the browser window work from
 * those cells. The highlight flags lie outside the form, so the free function at the end can apply
 * them to browser and grid together.
 */
#include "archive/browser/frmRicercaNumeriLaterali.h"

#include "archive/browser/SommeDistanze.h"
#include "archive/browser/frmInput.h"
#include "common/ArchivioLotto.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/GruppiNumeri.h"
#include "common/Lotto.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/TestataRapporto.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>
#include <sstream>

namespace archive {

namespace {

using ui::Bianco, ui::Blu, ui::Giallo, ui::GialloChiaro, ui::Rosso, ui::VerdeScuro, ui::Viola;
// Zero-based sort key of "Prog.", the tenth column the constructor adds.
constexpr int ColonnaProgressivo = 9;
// Shared by the printed pages and the saved report. Its spacing is matched by hand to the Tab and
// Metti columns of the rows, so a change here has to be made there too.
const char* const TestataStampa = "   Data     Numeri  estratti   Ritardo  Ruota";


// The text laid over a line of blanks from column (1-based), cut where the line ends.
void Metti(std::string& riga, std::size_t colonna, const std::string& testo) {
    // A column of 0 wraps to the largest size_t and is dropped here as well, like one beyond the
    // end.
    if (colonna - 1 >= riga.size()) return;
    // The line keeps its length because no more is replaced than is left of it: from column 48 of
    // a 56-character line, 56 - 47 = 9 characters fit.
    riga.replace(colonna - 1, std::min(testo.size(), riga.size() - (colonna - 1)), testo.substr(0, riga.size() - (colonna - 1)));
}

// Presses a button on another form by its control name, running its own Click handler. Where the
// name yields no command button the cast gives null and nothing happens.
void Premi(ui::Form& f, const char* nome, int indice = -1) {
    if (auto* b = dynamic_cast<ui::CommandButton*>(f.FindControl(nome, indice))) b->Raise(b->Click);
}

// The colour of a hit number: red a chosen number, blue a laterale.
ui::Color ColoreColpo(char colpo) { return colpo == 'N' ? Rosso : Blu; }

// The lengths are given explicitly, so the fields need no terminator between them: "05031998"
// becomes "05/03/1998".
std::string DataDiRecord(const common::RecordEstrazione& r) {
    return std::string(r.Data, 2) + "/" + std::string(r.Data + 2, 2) + "/" + std::string(r.Data + 4, 4);
}

// Turns a draw's number into the date serial that the date pickers take.
std::int32_t SerialeDi(std::int32_t n) {
    std::int32_t s = 0;
    vb::ParseData(common::DataEstrazione(n), s);
    return s;
}

// Finds the loaded window by its type, or null when there is none, so that the overlay function
// can reach it without holding a pointer.
frmRicercaNumeriLaterali* FinestraLaterali() {
    for (ui::Form* f : ui::app().Forms())
        if (auto* l = dynamic_cast<frmRicercaNumeriLaterali*>(f)) return l;
    return nullptr;
}

} // namespace

// Default values are set first and handlers attached afterwards, so the defaults don't set off
// handlers that clear results or move the focus. That is also why the second minimum box is
// disabled by hand here.
frmRicercaNumeriLaterali::frmRicercaNumeriLaterali() : ui::Form(FormName) {
    SetCaption("Metodo Laterale");
    SetClientSize(12120, 8580);
    // The middle row of offsets is the draw's own: its date shows there instead.
    lblOffset[5].SetVisible(false);
    chkAggiungiLaterali.SetValue(ui::vbChecked);
    // Ticks the diagonal: number 1 in position 1, number 2 in position 2, and so on.
    for (int k = 1; k <= 5; ++k) Posizioni(k)[k].SetValue(ui::vbChecked);
    for (int i = 0; i <= 1; ++i) txtMinimo[i].MaxLength = 1;
    optPosizioneNumeri[0].SetValue(true);
    txtMinimo[1].SetEnabled(false);
    cmdPrecedente.SetToolTipText("-1 Estrazione");
    cmdSuccessiva.SetToolTipText("+1 Estrazione");
    cmdUltima.SetToolTipText("Ultima estrazione");
    cboSorte.Style = 2;
    // The order is part of the search input: list index + 1 is the minimum sorte, so "Ambi" at
    // index 1 gives 2.
    for (const char* s : {"Estratti", "Ambi", "Terni", "Quaterne", "Cinquine"}) cboSorte.AddItem(s);
    chkRuota[0].SetVisible(false);
    lblRuotaNascosta.SetVisible(false);
    ListView1.SetToolTipText("Lista risultati");
    ListView1.AddColumn("Data", 2028);
    for (const char* t : {"1°", "2°", "3°", "4°", "5°"}) ListView1.AddColumn(t, 794, ui::vbCenter);
    ListView1.AddColumn("Rit.", 1411, ui::vbCenter);
    ListView1.AddColumn("", 829);
    ListView1.AddColumn("Ruota", 1411);
    ListView1.AddColumn("Prog.", 1411);
    // PrimeDelleRighe gives the first cell of the grid rows, and chkRiga is indexed by that cell,
    // not by a row number.
    for (int f : PrimeDelleRighe()) chkRiga[f].SetValue(ui::vbChecked);
    chkEvidenziaAmbi.SetEnabled(false);
    chkEvidenziaNUmeriEstratti.SetEnabled(false);
    cmdCopia.SetEnabled(false);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { Form_Unload(); };
    for (int i = 1; i <= 11; ++i) chkRuota[i].Click = [this, i] { chkRuota_Click(i); };
    // The listed rows were found with the previous sorte, so choosing another one drops them.
    cboSorte.Click = [this] { AzzeraRisultati(); };
    auto selezionaDue = [](ui::TextBox& t) {
        t.SelStart = 0;
        t.SelLength = 2;
    };
    auto soloCifre = [](int& tasto) { tasto = common::FiltraTastoNumerico(tasto); };
    for (int k = 1; k <= 5; ++k) {
        auto& t = txtNumero[k];
        t.GotFocus = [&t, selezionaDue] { selezionaDue(t); };
        t.KeyPress = soloCifre;
        t.LostFocus = [this, k] { txtNumero_LostFocus(k); };
    }
    // Boxes 2k and 2k+1 hold the low and high laterale of number k, so number 3 owns boxes 6 and 7
    // and the array starts at 2.
    for (int i = 2; i <= 11; ++i) {
        auto& t = txtLaterale[i];
        t.GotFocus = [&t, selezionaDue] { selezionaDue(t); };
        t.KeyPress = soloCifre;
    }
    for (int i = 0; i <= 1; ++i) {
        txtMinimo[i].KeyPress = [soloCifre](int& tasto) {
            soloCifre(tasto);
            // After the digit filter only '6' to '9' are left to stop here; control keys such as
            // backspace have lower codes and pass.
            if (tasto > '5') tasto = 0;
        };
        optPosizioneNumeri[i].Click = [this, i] { optPosizioneNumeri_Click(i); };
    }
    cmdSelezionaTutti.Click = [this] {
        for (int k = 1; k <= 5; ++k)
            for (int p = 1; p <= 5; ++p) Posizioni(k)[p].SetValue(ui::vbChecked);
    };
    Command1.Click = [this] {
        for (int k = 1; k <= 5; ++k)
            for (int p = 1; p <= 5; ++p) Posizioni(k)[p].SetValue(ui::vbUnchecked);
    };
    cmdOk.Click = [this] { cmdOk_Click(); };
    cmdPrecedente.Click = [this] { SpostaRiferimento(-1); };
    cmdSuccessiva.Click = [this] { SpostaRiferimento(+1); };
    cmdUltima.Click = [this] { cmdUltima_Click(); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    ListView1.ColumnClick = [this](int c) { ListView1_ColumnClick(c); };
    ListView1.ItemClick = [this](int i) { ListView1_ItemClick(i); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(6070); };
    for (int d = 0; d <= 8; ++d) cmdNumero[d].Click = [this, d] { cmdNumero_Click(d); };
    cmdEliminaDistanze.Click = [this] { cmdEliminaDistanze_Click(); };
    chkEvidenziaAmbi.Click = [this] { chkEvidenziaAmbi_Click(); };
    chkEvidenziaNUmeriEstratti.Click = [this] { chkEvidenziaNUmeriEstratti_Click(); };
    chkCollegamento.Click = [this] { chkCollegamento_Click(); };
    cmdCopia.Click = [this] { cmdCopia_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
}

// The position boxes of number k. Whatever is not 1 to 4 falls to the fifth array, so a reference
// is returned in all cases; callers pass 1 to 5.
ui::ControlArray<ui::CheckBox>& frmRicercaNumeriLaterali::Posizioni(int k) {
    switch (k) {
    case 1: return chkPos1;
    case 2: return chkPos2;
    case 3: return chkPos3;
    case 4: return chkPos4;
    default: return chkPos5;
    }
}

void frmRicercaNumeriLaterali::Form_Load() {
    for (int i = 1; i <= 45; ++i) lblNumero[i].SetCaption("--");
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    common::CaricaSettaggiRicerca(true);
    // chkRuota_Click returns early while settings are being loaded, so the wheel is read from the
    // boxes here. If several were ticked, the last would win.
    for (int i = 1; i <= 11; ++i)
        if (chkRuota[i].Value() == ui::vbChecked) {
            RuotaAnalizzata = RuotaNascosta = i;
            lblRuotaNascosta.SetCaption(std::to_string(i));
        }
    DTPickerEstrazione.SetValue(DTPickerA.Value());
    cboSorte.SetListIndex(0);
    DecinaSelezionata = 10;
    // The highlight boxes start unticked and no decade is chosen: the flags say so too.
    EvidenziaDecinaAttiva = EvidenziaNumeriIsotopi = EvidenziaAmbiUguali = false;
    // Opens the gate that SovrapposizioneLateraleBrowser checks first; Form_Unload closes it
    // again.
    MetodoLateraleAttivo = true;
}

void frmRicercaNumeriLaterali::Form_Unload() {
    MetodoLateraleAttivo = false;
    common::SalvaPosizioneForm(*this);
}

// Results and grid belong to one wheel, so a new choice clears both. The check on
// CaricamentoImpostazioni keeps a settings load from doing the same.
void frmRicercaNumeriLaterali::chkRuota_Click(int i) {
    if (common::ctx().CaricamentoImpostazioni) return;
    RuotaAnalizzata = RuotaNascosta = common::CambiaModificaCancellaRuotaSingola(*this, i);
    lblRuotaNascosta.SetCaption(std::to_string(RuotaAnalizzata));
    AzzeraRisultati();
}

// Empties list, grid cells and grid colours together, since they describe the same search. With
// calcolata_ false, print and save are refused, and copying waits for the next click on a row. The
// input boxes keep their content.
void frmRicercaNumeriLaterali::AzzeraRisultati() {
    for (int i = 1; i <= 45; ++i) lblNumero[i].SetCaption("--");
    Griglia = {};
    RipristinaColoriGriglia();
    ListView1.Clear();
    calcolata_ = false;
    cmdCopia.SetEnabled(false);
}

// Base colours of the grid: the first row, which holds the clicked draw, stands out from the eight
// around it.
void frmRicercaNumeriLaterali::RipristinaColoriGriglia() {
    for (int i = 1; i <= 45; ++i) {
        lblNumero[i].SetBackColor(i <= 5 ? GialloChiaro : Bianco);
        lblNumero[i].SetForeColor(0);
    }
}

// Only adds colour to the matching cells, so callers restore the base colours first or an earlier
// decade would stay red. Cells holding 0 have no draw behind them and are skipped.
void frmRicercaNumeriLaterali::EvidenziaDecinaGriglia() {
    for (int i = 1; i <= 45; ++i) {
        const int n = Griglia[static_cast<std::size_t>(i)];
        if (n > 0 && common::EtichettaDi(common::TipoGruppi::DecinaNaturale, n, 1) == DecinaSelezionata) {
            lblNumero[i].SetBackColor(Rosso);
            lblNumero[i].SetForeColor(Giallo);
        }
    }
}

// Gives the colouring routine 0 for "no decade", in place of the 10 the form uses internally.
int frmRicercaNumeriLaterali::DecinaScelta() const {
    // DecinaSelezionata is 10 while no decade is chosen.
    return DecinaSelezionata >= 1 && DecinaSelezionata <= 9 ? DecinaSelezionata : 0;
}

// Proposes the two laterali when a number box is left. It also runs for draws filled in by
// cmdOk_Click, which moves the focus for this purpose.
void frmRicercaNumeriLaterali::txtNumero_LostFocus(int k) {
    const std::string testo = vb::Trim(txtNumero[k].Text());
    if (testo.empty() || chkAggiungiLaterali.Value() != ui::vbChecked) return;
    // The unsigned char parameter matters: isdigit is undefined for negative char values, which
    // accented letters can have. Text with a sign or a decimal point gets no laterali.
    if (!std::all_of(testo.begin(), testo.end(), [](unsigned char ch) { return std::isdigit(ch); })) return;
    const int n = vb::ValTroncato(testo, vb::LimiteLng);
    if (n <= 0) return;
    // The focus goes back to the box and its laterali stay as they were.
    if (n > 90) {
        ui::MsgBox("Numero non permesso", ui::vbExclamation);
        ui::Fuoco(txtNumero[k]);
        return;
    }
    const auto [basso, alto] = LateraliDi(n);
    txtLaterale[2 * k].SetText(std::to_string(basso));
    txtLaterale[2 * k + 1].SetText(std::to_string(alto));
}

// The two minimums exclude each other. The other box is emptied as well as disabled because
// cmdCalcola_Click reads whichever box has text, and text in box 1 switches the search to
// laterali.
void frmRicercaNumeriLaterali::optPosizioneNumeri_Click(int i) {
    txtMinimo[1 - i].SetText("");
    txtMinimo[1 - i].SetEnabled(false);
    txtMinimo[i].SetEnabled(true);
    ui::Fuoco(txtMinimo[i]);
}

// Copies the five numbers of the reference draw on the current wheel into the number boxes.
void frmRicercaNumeriLaterali::cmdOk_Click() {
    auto& c = common::ctx();
    // The reference draw is the one on the date or, between two draws, the later one.
    const auto r = common::CercaEstrazione(vb::FormatData(DTPickerEstrazione.Value()), false);
    // Checked before anything is cleared, so a date without a usable draw leaves the boxes alone.
    if (r.ErroreData || r.EstrazioneTrovata < 1 || r.EstrazioneTrovata > c.NumeroEstrazioni) return;
    const auto& rec = c.Estrazioni[r.EstrazioneTrovata];
    // Emptied first: with automatic laterali switched off, nothing else would remove those of the
    // previous numbers.
    for (int i = 2; i <= 11; ++i) txtLaterale[i].SetText("");
    // The focus passes through the five boxes, so each fills its laterali on leaving.
    for (int p = 1; p <= 5; ++p) {
        // RuotaAnalizzata and p count from 1, the record's arrays from 0.
        txtNumero[p].SetText(std::to_string(rec.Ruote[RuotaAnalizzata - 1][p - 1]));
        ui::Fuoco(txtNumero[p]);
    }
    // Takes the focus off the fifth box, whose laterali would otherwise not be filled yet.
    ui::Fuoco(cmdOk);
}

// Moves the reference date by whole draws, counting from the draw found for the present date. A
// step past either end changes nothing: from draw 1, -1 gives 0 and returns with the results still
// shown.
void frmRicercaNumeriLaterali::SpostaRiferimento(int passo) {
    auto& c = common::ctx();
    const auto r = common::CercaEstrazione(vb::FormatData(DTPickerEstrazione.Value()), false);
    if (r.ErroreData) return;
    const std::int32_t n = r.EstrazioneTrovata + passo;
    if (n < 1 || n > c.NumeroEstrazioni) return;
    DTPickerEstrazione.SetValue(SerialeDi(n));
    AzzeraRisultati();
}

void frmRicercaNumeriLaterali::cmdUltima_Click() {
    DTPickerEstrazione.SetValue(SerialeDi(common::ctx().NumeroEstrazioni));
    AzzeraRisultati();
}

// Checks the boxes, then the period, then runs the search and fills the list and totals. Each
// refusal returns before the list is touched, so the last results survive bad input.
void frmRicercaNumeriLaterali::cmdCalcola_Click() {
    auto& c = common::ctx();
    // While another job runs the click changes nothing, not even the boxes it would tidy.
    if (c.ElaborazioneInCorso() != 0 || common::Esecuzione::InCorso()) return;
    InputLaterali in;
    // A box's number: 0 when empty or 0, -1 after the message for one out of range.
    auto leggi = [](ui::TextBox& t) {
        const std::string testo = vb::Trim(t.Text());
        if (testo.empty()) return 0;
        // Val reads the leading number and the cast cuts decimals: "12.7" gives 12, while "90.5"
        // is refused because the range is checked before the cut.
        const double v = vb::Val(testo);
        if (v < 0 || v > 90) {
            ui::MsgBox("Numero non permesso!", ui::vbExclamation);
            ui::Fuoco(t);
            return -1;
        }
        return static_cast<int>(v);
    };
    for (int k = 1; k <= 5; ++k) {
        // Laterali count only beside their number, so those of an empty box are removed from the
        // screen too.
        if (vb::Trim(txtNumero[k].Text()).empty()) {
            txtLaterale[2 * k].SetText("");
            txtLaterale[2 * k + 1].SetText("");
            continue;
        }
        const int n = leggi(txtNumero[k]);
        if (n < 0) return;
        if (n == 0) continue;
        in.NumeriRicerca[static_cast<std::size_t>(k)] = n;
        for (int j = 0; j <= 1; ++j) {
            const int l = leggi(txtLaterale[2 * k + j]);
            if (l < 0) return;
            // Laterali slots run from 1 to 10, one less than their box: for k = 3, boxes 6 and 7
            // fill slots 5 and 6.
            in.Laterali[static_cast<std::size_t>(2 * k - 1 + j)] = l;
        }
        // The search input is indexed by position and then number, the reverse of the boxes, which
        // are grouped by number.
        for (int p = 1; p <= 5; ++p)
            in.PosizioniAttive[static_cast<std::size_t>(p)][static_cast<std::size_t>(k)] =
                Posizioni(k)[p].Value() == ui::vbChecked;
    }
    if (ConteggioNumeri(in) == 0) {
        ui::MsgBox("Selezionare almeno un numero!", ui::vbCritical, "Errore");
        ui::Fuoco(txtNumero[1]);
        return;
    }
    // Empties on screen the slots PulisciLaterali reports, so the boxes agree with what is
    // searched; slot 1 sits in box 2.
    for (int j : PulisciLaterali(in)) txtLaterale[j + 1].SetText("");

    common::Periodo periodo;
    if (!common::LeggiPeriodo(&DTPickerDa, DTPickerA, periodo, {.SpostaPicker = true})) return;
    const std::int32_t inizio = common::InizioValidoRuota(periodo.Inizio, RuotaAnalizzata);
    const std::int32_t fine = periodo.Fine;

    // With nothing selected ListIndex is -1, which max raises to 0, giving a minimum of 1.
    in.SorteMinima = std::max(0, cboSorte.ListIndex()) + 1;
    // At most one of the two boxes has text, as optPosizioneNumeri_Click empties the other. Both
    // give the same minimum; the second also says that it applies to laterali.
    if (!vb::Trim(txtMinimo[0].Text()).empty()) in.MinimoIsotopi = vb::ValTroncato(txtMinimo[0].Text(), vb::LimiteLng);
    if (!vb::Trim(txtMinimo[1].Text()).empty()) {
        in.MinimoIsotopi = vb::ValTroncato(txtMinimo[1].Text(), vb::LimiteLng);
        in.IsotopiLaterali = true;
    }
    common::OpzioniEsecuzione o;
    o.Esc = true;
    o.Barra = &ProgressBar1;
    // TestataOra() is evaluated before the job starts and after the laterali boxes were tidied. It
    // is stored with the run, so a later report is headed by the search that produced the rows
    // even if the controls have changed.
    const auto esito = common::Esegui(*this, o, corsa_, TestataOra(), [&](common::Esecuzione& e, const auto&) {
        ProgressBar1.SetMax(fine - inizio);
        ListView1.Clear();
        Righe.Svuota();
        // Stays false until the stop check below has passed, so an interrupted search can't be
        // printed or saved.
        calcolata_ = false;
        return RicercaLaterali(
            c.Estrazioni.Tutti(), RuotaAnalizzata, inizio, fine, in, [&e](std::int32_t v) { e.Progresso(v); },
            [&e] { return e.Stop(); });
    });
    // A stopped search lists nothing and leaves the totals of the last one.
    if (!esito.Avviata || esito.Fermata) return;
    calcolata_ = true;
    const RisultatoLaterali& r = esito.Righe;
    const std::string sigla = c.SigleRuote[static_cast<std::size_t>(RuotaAnalizzata)];
    // Padding to a fixed width lets the list sort this column as text and still get numeric order:
    // "     9" comes before "    10". The delay is padded for the same reason.
    int progressivo = 0;
    for (const auto& riga : r.Righe) {
        const std::string data = DataDiRecord(c.Estrazioni[riga.Estrazione]);
        std::vector<std::string> celle;
        for (int p = 1; p <= 5; ++p) celle.push_back(vb::ADestra(riga.Numeri[static_cast<std::size_t>(p)], 2));
        celle.insert(celle.end(), {vb::ADestra(riga.Ritardo, 5), LetteraSorte(riga.Punti), sigla,
                                   vb::ADestra(++progressivo, 6)});
        // Stores the full row beside the visible cells, so that printing and saving take numbers,
        // hits and date from Righe instead of parsing the list.
        auto& voce = Righe.Aggiungi(ListView1, {riga, data, sigla}, data, celle);
        // The draw number travels with the item, so ListView1_ItemClick finds the right draw
        // however the list is sorted.
        voce.Tag = std::to_string(riga.Estrazione);
        voce.SetCellColor(0, VerdeScuro);
        for (int p = 1; p <= 5; ++p) {
            const char colpo = riga.Colpo[static_cast<std::size_t>(p)];
            if (colpo == 0) continue;
            voce.SetCellColor(p, ColoreColpo(colpo));
            voce.SetCellBold(p, true);
        }
        voce.SetCellColor(6, VerdeScuro);
        voce.SetCellBold(6, true);
        voce.SetCellColor(7, Viola);
        voce.SetCellColor(8, Blu);
    }
    ProgressBar1.SetValue(ProgressBar1.Max());

    // Kept as text because the saved report repeats the figure shown here.
    AnalizzateMostrate = std::to_string(r.Analizzate);
    lblNUmeroEstrazioni.SetCaption(AnalizzateMostrate);
    const int m = ConteggioNumeri(in) + ConteggioLaterali(in);
    for (int sorte = 1; sorte <= 5; ++sorte) {
        const long long t = r.Totali[static_cast<std::size_t>(sorte)];
        // A sorte needing more numbers than were entered is marked as not available: with m = 3,
        // quaterne and cinquine show "N.d.". A possible sorte that never came out shows a blank,
        // not 0.
        TotaliMostrati[static_cast<std::size_t>(sorte)] = sorte > 1 && m < sorte ? "N.d."
                                                          : t == 0                ? " "
                                                                                  : std::to_string(t) + " ";
    }
    lblestratti[0].SetCaption(TotaliMostrati[1]);
    lblAmbi[0].SetCaption(TotaliMostrati[2]);
    lblTerni[0].SetCaption(TotaliMostrati[3]);
    lblQuaterne[0].SetCaption(TotaliMostrati[4]);
    lblCinquine[0].SetCaption(TotaliMostrati[5]);
}

void frmRicercaNumeriLaterali::ListView1_ColumnClick(int colonna) {
    // Dates don't sort as text: "Data" sorts by the listing order instead.
    ListView1.SetSortOrder(ListView1.SortOrder() == 0 ? 1 : 0);
    ListView1.SetSortKey(colonna == 1 ? ColonnaProgressivo : colonna - 1);
    ListView1.SetSorted(true);
}

// Rebuilds the nine-draw grid around the clicked row. The list is 1-based, and the draw comes from
// the item's Tag, not from its place in the list.
void frmRicercaNumeriLaterali::ListView1_ItemClick(int indice) {
    if (indice < 1 || indice > ListView1.Count()) return;
    const auto& c = common::ctx();
    const auto cliccata = vb::ValTroncato(ListView1.Item(indice).Tag, vb::LimiteLng);
    if (cliccata < 1 || cliccata > c.NumeroEstrazioni) return;
    lblData.SetCaption(common::DataEstrazione(cliccata));
    // Pairs of first cell and offset from the clicked draw: cells 1-5 are that draw, 6-25 the four
    // before it going back, 26-45 the four after it. Cell 11 thus starts the draw two before.
    static const std::array<std::pair<int, int>, 9> righe{
        {{1, 0}, {6, -1}, {11, -2}, {16, -3}, {21, -4}, {26, 1}, {31, 2}, {36, 3}, {41, 4}}};
    for (const auto& [prima, scarto] : righe) {
        const std::int32_t n = cliccata + scarto;
        for (int p = 0; p < 5; ++p) {
            // Draws before the first or after the last show "--".
            const bool fuori = n < 1 || n > c.NumeroEstrazioni;
            const int numero = fuori ? 0 : c.Estrazioni[n].Ruote[RuotaAnalizzata - 1][p];
            // A missing draw is stored as 0, which decade colouring skips and cmdCopia_Click
            // treats as an incomplete row.
            Griglia[static_cast<std::size_t>(prima + p)] = numero;
            lblNumero[prima + p].SetCaption(fuori ? "--" : vb::ADestra(numero, 2));
        }
    }
    // Base colours, then the decade, then the browser. The redraw comes last because the overlay
    // function, when it applies, sets the colours of all 45 cells.
    RipristinaColoriGriglia();
    EvidenziaDecinaGriglia();
    RidisegnaBrowser();
    cmdCopia.SetEnabled(true);
}

// Buttons 0 to 8 stand for decades numbered from 1 inside the form: button 3 stores 4 while the
// label shows 3.
void frmRicercaNumeriLaterali::cmdNumero_Click(int d) {
    DecinaSelezionata = d + 1;
    RipristinaColoriGriglia();
    EvidenziaDecinaGriglia();
    lblDecinaEvidenziata.SetCaption(std::to_string(d));
    EvidenziaDecinaAttiva = true;
    RidisegnaBrowser();
}

void frmRicercaNumeriLaterali::cmdEliminaDistanze_Click() {
    RipristinaColoriGriglia();
    DecinaSelezionata = 10;
    lblDecinaEvidenziata.SetCaption("--");
    EvidenziaDecinaAttiva = false;
    RidisegnaBrowser();
}

// The two highlight boxes exclude each other. inAmbi_ is up while the other box is unticked, so
// that its Click returns at once instead of recolouring and redrawing a second time.
void frmRicercaNumeriLaterali::chkEvidenziaAmbi_Click() {
    if (inIsotopi_) return;
    inAmbi_ = true;
    if (chkEvidenziaAmbi.Value() == ui::vbChecked) {
        EvidenziaAmbiUguali = true;
        chkEvidenziaNUmeriEstratti.SetValue(ui::vbUnchecked);
        // Cleared by hand because the other box's handler, held back by inAmbi_, doesn't do it.
        EvidenziaNumeriIsotopi = false;
    } else {
        EvidenziaAmbiUguali = false;
        RipristinaColoriGriglia();
        EvidenziaDecinaGriglia();
    }
    inAmbi_ = false;
    RidisegnaBrowser();
}

// Mirror of chkEvidenziaAmbi_Click, with inIsotopi_ holding back the other handler.
void frmRicercaNumeriLaterali::chkEvidenziaNUmeriEstratti_Click() {
    if (inAmbi_) return;
    inIsotopi_ = true;
    if (chkEvidenziaNUmeriEstratti.Value() == ui::vbChecked) {
        EvidenziaNumeriIsotopi = true;
        chkEvidenziaAmbi.SetValue(ui::vbUnchecked);
        EvidenziaAmbiUguali = false;
    } else {
        EvidenziaNumeriIsotopi = false;
        RipristinaColoriGriglia();
        EvidenziaDecinaGriglia();
    }
    inIsotopi_ = false;
    RidisegnaBrowser();
}

ui::Form* frmRicercaNumeriLaterali::Browser(bool apri) {
    // The link works with one browser window of its own, loaded by the first use.
    const auto caricate = ui::app().Forms();
    // The user may have closed the browser since the last use. The stored pointer is only compared
    // with the loaded forms, not dereferenced, until it is found among them.
    if (browser_ && std::find(caricate.begin(), caricate.end(), browser_) != caricate.end()) return browser_;
    browser_ = nullptr;
    // With apri false the function never opens a window and may return null, as it does when the
    // form isn't registered.
    if (apri && ui::app().HasForm("frmConsultaEstrazioni")) browser_ = &ui::app().OpenForm("frmConsultaEstrazioni");
    return browser_;
}

void frmRicercaNumeriLaterali::RidisegnaBrowser() {
    if (chkCollegamento.Value() != ui::vbChecked) return;
    if (ui::Form* b = Browser(true)) Premi(*b, "cmdVisualizza");
}

void frmRicercaNumeriLaterali::chkCollegamento_Click() {
    if (chkCollegamento.Value() != ui::vbChecked) {
        // The link is already off at this point, so the redraws these changes would trigger return
        // without touching the browser.
        chkEvidenziaNUmeriEstratti.SetValue(ui::vbUnchecked);
        chkEvidenziaNUmeriEstratti.SetEnabled(false);
        chkEvidenziaAmbi.SetEnabled(false);
        chkEvidenziaAmbi.SetValue(ui::vbUnchecked);
        return;
    }
    if (ui::Form* b = Browser(true)) {
        Premi(*b, "cmdVisualizza");
        // Sets the browser 4200 units to the left of this window. With Left at 5000 it goes to
        // 800; with Left at 3000 the result is -1200, so the browser goes to 0 and this window
        // moves to 4200.
        const int x = Left() - 4200;
        if (x < 0) {
            b->Move(0, Top());
            Move(4200, Top());
        } else {
            b->Move(x, Top());
        }
        // Left() is read after the possible move above, so the main window is aligned with the
        // final place.
        if (ui::Form* principale = ui::app().FindLoaded("frmMain"); principale && principale->Left() < Left())
            principale->Move(Left(), principale->Top());
        if (b->Width() > 10000) Premi(*b, "cmdResize");
        Premi(*b, "cmdRuota", RuotaAnalizzata);
    }
    chkEvidenziaNUmeriEstratti.SetEnabled(true);
    chkEvidenziaAmbi.SetEnabled(true);
}

// Sends the ticked, complete grid rows to frmInput as five numbers separated by blanks, such as "5
// 12 33 47 90", in the order PrimeDelleRighe gives.
void frmRicercaNumeriLaterali::cmdCopia_Click() {
    std::vector<std::string> cinquine;
    for (int f : PrimeDelleRighe()) {
        if (chkRiga[f].Value() != ui::vbChecked) continue;
        std::string riga;
        bool completa = true;
        for (int p = 0; p < 5; ++p) {
            const int n = Griglia[static_cast<std::size_t>(f + p)];
            if (n <= 0) completa = false;
            riga += (p ? " " : "") + std::to_string(n);
        }
        if (completa) cinquine.push_back(riga);
    }
    ui::form<frmInput>().AggiungiCinquine(cinquine, this);
    // Keeps a second click from appending the same rows again; clicking a listed draw enables the
    // button once more.
    cmdCopia.SetEnabled(false);
}

void frmRicercaNumeriLaterali::cmdStampa_Click() {
    // A search that found nothing lists nothing: no sheet of the column heading alone.
    if (common::RifiutaStampaVuota(!calcolata_ || ListView1.Count() == 0 || corsa_.Vuoto())) return;
    // The bar stays hidden only while the pages are drawn.
    struct BarraNascosta {
        ui::Control& barra;
        explicit BarraNascosta(ui::Control& b) : barra(b) { barra.SetVisible(false); }
        // Runs however the function is left, so the bar returns after a cancelled dialog or an
        // exception as well.
        ~BarraNascosta() { barra.SetVisible(true); }
    } nascosta(ProgressBar1.Controllo());
    common::StampaConDialogo([this](ui::Printer& p, int copie) {
        p.Font.Name = "Courier New";
        p.Font.Size = 12;
        auto testata = [&p] {
            p.Font.Bold = true;
            p.Print();
            p.Print();
            p.Tab(6);
            p.Print(TestataStampa);
            p.Print();
            p.Font.Bold = false;
        };
        // A page holds the rows that fit on it; the next opens with the page head.
        ui::PageHeadingScope testataPagine(p, [&](ui::Printer&) { testata(); });
        for (int copia = 1; copia <= copie; ++copia) {
            if (copia > 1) p.NewPage();
            testata();
            // Taken in the list's present order, so the sheet follows the column the user sorted
            // by.
            const auto righe = Righe.InOrdine(ListView1);
            for (std::size_t i = 0; i < righe.size(); ++i) {
                const RigaLaterale& r = righe[i].Riga;
                p.Font.Bold = true;
                p.Tab(6);
                p.PrintInline(righe[i].Data);
                // The hit numbers in bold and in their list colour.
                for (int k = 1; k <= 5; ++k) {
                    const char colpo = r.Colpo[static_cast<std::size_t>(k)];
                    p.Font.Bold = colpo != 0;
                    p.ForeColor = colpo != 0 ? ColoreColpo(colpo) : 0;
                    // Three columns per number, from 19 to 31: two digits and a gap.
                    p.Tab(16 + 3 * k);
                    p.PrintInline(vb::ADestra(r.Numeri[static_cast<std::size_t>(k)], 2));
                }
                p.Font.Bold = false;
                p.ForeColor = 0;
                p.Tab(39);
                p.PrintInline(vb::ADestra(r.Ritardo, 4));
                p.Tab(46);
                p.Print(righe[i].Sigla);
            }
        }
    });
}

// Reads the heading texts from the controls as they are now. It is called when a search starts,
// and by the report only if corsa_ holds no stored heading.
frmRicercaNumeriLaterali::TestataLaterali frmRicercaNumeriLaterali::TestataOra() const {
    const auto& c = common::ctx();
    TestataLaterali t;
    t.Periodo = " Dal " + vb::FormatData(DTPickerDa.Value()) + " al " + vb::FormatData(DTPickerA.Value());
    t.Ruota = "Ruota : " + c.NomiRuote[static_cast<std::size_t>(RuotaAnalizzata)];
    t.Numeri = "Numeri : ";
    // Groups each number between its low and high laterale; empty and zero boxes are left out.
    for (int k = 1; k <= 5; ++k)
        for (const ui::TextBox* b : {&txtLaterale[2 * k], &txtNumero[k], &txtLaterale[2 * k + 1]})
            if (vb::Val(b->Text()) > 0) t.Numeri += vb::Trim(b->Text()) + " ";
    t.Restrizioni = common::DescrizioneRestrizioni(false);
    return t;
}

std::vector<std::string> frmRicercaNumeriLaterali::RigheRapporto() const {
    const std::string titolo = "Ricerca numeri e laterali in posizioni multiple";
    // Headed by the search shown, whatever the period, the wheel and the numbers show since.
    const TestataLaterali t = corsa_.Oppure([this] { return TestataOra(); });
    const std::string& numeri = t.Numeri;
    const std::string dieci(10, ' ');
    std::vector<std::string> righe = common::TestataRapporto({{titolo, t.Periodo, t.Ruota}});
    std::istringstream restrizioni(t.Restrizioni);
    for (std::string r; std::getline(restrizioni, r);) {
        // getline splits at the line feed and leaves the carriage return of a CR LF pair, which
        // would otherwise end up in the report.
        if (!r.empty() && r.back() == '\r') r.pop_back();
        righe.push_back(r);
    }
    righe.push_back("");
    righe.push_back(dieci);
    // Pieces of 78 characters after two blanks keep lines within 80; at most four are written.
    for (std::size_t i = 0, n = 0; i < numeri.size() && n < 4; i += 78, ++n) righe.push_back("  " + numeri.substr(i, 78));
    righe.push_back("  Estrazioni analizzate :  " + vb::RTrim(AnalizzateMostrate));
    righe.push_back(dieci);
    for (int s = 1; s <= 5; ++s) {
        std::string r(80, ' ');
        Metti(r, 3, TestiStatisticheLaterali[s]);
        Metti(r, 15, TotaliMostrati[static_cast<std::size_t>(s)]);
        righe.push_back(r);
    }
    righe.push_back(dieci);
    righe.push_back(dieci);
    righe.push_back(std::string(6, ' ') + TestataStampa);
    righe.push_back(dieci);
    for (const RigaLateraleMostrata& m : Righe.InOrdine(ListView1)) {
        // Fixed-width row: the date starts in column 7, under the heading with its six leading
        // blanks, and numbers fall in columns 19 to 31.
        std::string r(56, ' ');
        Metti(r, 7, m.Data);
        for (int k = 1; k <= 5; ++k)
            Metti(r, static_cast<std::size_t>(16 + 3 * k), vb::ADestra(m.Riga.Numeri[static_cast<std::size_t>(k)], 2));
        Metti(r, 39, vb::ADestra(m.Riga.Ritardo, 4));
        Metti(r, 48, m.Sigla);
        righe.push_back(r);
    }
    return righe;
}

void frmRicercaNumeriLaterali::cmdPrintToFile_Click() {
    const std::string file =
        common::ChiediFileRapporto(!calcolata_ || ListView1.Count() == 0 || corsa_.Vuoto(), "Ricerca_numeri_pos_multiple");
    // An empty name means there is nothing to write to, and the rows are not built.
    if (file.empty()) return;
    common::ScriviRapporto(file, RigheRapporto());
}

// Applies the highlights to browser and grid in one pass. It returns false, with the caller's
// colours untouched, unless the window is loaded and linked. Elements 1 to 55 are used; element 0
// is left alone.
bool SovrapposizioneLateraleBrowser(const std::array<int, 56>& numeri, std::array<ui::Color, 56>& sfondo,
                                    std::array<ui::Color, 56>& testo) {
    frmRicercaNumeriLaterali* l = FinestraLaterali();
    if (!MetodoLateraleAttivo || !l || l->chkCollegamento.Value() != ui::vbChecked) return false;
    SovrapposizioneLaterale colori;
    // The browser's own colours go in as the starting point, so cells without a highlight can keep
    // them.
    for (std::size_t i = 1; i <= 55; ++i) {
        colori.SfondoBrowser[i] = sfondo[i];
        colori.TestoBrowser[i] = testo[i];
    }
    ColoraSovrapposizioneLaterale(numeri, l->NumeriGriglia(), l->DecinaScelta(), EvidenziaDecinaAttiva,
                                  EvidenziaNumeriIsotopi, EvidenziaAmbiUguali, colori);
    for (std::size_t i = 1; i <= 55; ++i) {
        sfondo[i] = colori.SfondoBrowser[i];
        testo[i] = colori.TestoBrowser[i];
    }
    // Repaints the whole grid from the same result, replacing what EvidenziaDecinaGriglia had
    // painted.
    for (int j = 1; j <= 45; ++j) {
        l->lblNumero[j].SetBackColor(colori.SfondoGriglia[static_cast<std::size_t>(j)]);
        l->lblNumero[j].SetForeColor(colori.TestoGriglia[static_cast<std::size_t>(j)]);
    }
    return true;
}

} // namespace archive
