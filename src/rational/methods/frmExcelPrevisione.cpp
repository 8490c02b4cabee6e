/*
 * Runs the forecast window and its check popup. The shown draw fills a block of recent draws, the
 * two control grids and the labels by decina; the forecast is then computed from that block's
 * numbers and kept with a state that says whether it can be used. Highlighting, checking and
 * printing read the kept forecast through Previsto, TestoPrevisto and TestoPercentuale instead of
 * computing it again. Changing the wheel clears the forecast, while stepping the date computes a
 * new one.
 */
#include "rational/methods/frmExcelPrevisione.h"

#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/Context.h"
#include "common/StampaProtetta.h"
#include "common/TestataRapporto.h"
#include "common/modSettaggi.h"
#include "rational/methods/FinestreMetodi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>
#include <cctype>

namespace rational::metodi {

namespace {

// The highlight colour of each decina and whether its text turns yellow.
constexpr std::array<ui::Color, 10> Colori{0, 255, 16711680, 49152, 16711935, 33023, 65535, 12632256, 16576, 16776960};
// Both tables are indexed by decina 1 to 9 and entry 0 is a filler. Decina 6 has 65535 as its
// background, the same value EvidenziaDecine uses for the text, so its entry has to be false.
constexpr std::array<bool, 10> TestoGiallo{false, true, true, true, true, false, false, false, true, false};

// The order matters: Form_Load selects by position, and index 6 is "70". The text itself is later
// read as the minimum percentage.
const char* const Percentuali[] = {"10", "20", "30", "40", "50", "60", "70", "80", "90",
                                   "91", "92", "93", "94", "95", "96", "97", "98", "99"};

// Zero cancels the key. Control codes below 32 pass, so backspace still works.
void FiltroColpi(int& tasto) {
    if (tasto >= 32 && tasto != '+' && tasto != '-' && (tasto < '0' || tasto > '9')) tasto = 0;
}

} // namespace

frmVerificaColpi::frmVerificaColpi() : ui::Form(FormName) {
    SetCaption("   Verifica");
    SetClientSize(4440, 3550);
    FormLoad = [this] { common::ImpostaColoriForm(*this); };
    ui::ChiudeLaFinestra(cmdOk);
}

std::vector<int> frmExcelPrevisione::IndiciNumeroInDecina() {
    std::vector<int> v;
    for (int q = 1; q <= 9; ++q)
        for (int p = 1; p <= 5; ++p) v.push_back(p + 10 * (q - 1));
    return v;
}

frmExcelPrevisione::frmExcelPrevisione() : ui::Form(FormName) {
    SetCaption("Previsione");
    SetClientSize(18200, 7200);
    txtDataFine.MaxLength = 10;
    txtNumeroVolte.MaxLength = 2;
    txtNumeroColpi.MaxLength = 2;
    cboPercentuale.Style = 2;
    for (const char* p : Percentuali) cboPercentuale.AddItem(p);
    UDDecine.SetMin(0);
    UDDecine.SetMax(8);
    UDQuindicine.SetMin(0);
    UDQuindicine.SetMax(5);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    for (int i = 1; i <= 11; ++i) chkRuota[i].Click = [this, i] { chkRuota_Click(i); };
    cmdPrecedente.Click = [this] { Sposta(-1); };
    cmdSuccessiva.Click = [this] { Sposta(+1); };
    for (int q = 1; q <= 9; ++q) chkDecina[q].Click = [this] { EvidenziaDecine(); };
    txtNumeroVolte.KeyPress = FiltroColpi;
    txtNumeroColpi.KeyPress = FiltroColpi;
    cmdPrevisione.Click = [this] { cmdPrevisione_Click(); };
    // The window's one action: Return computes the forecast.
    SetDefaultButton(cmdPrevisione);
    cmdVerifica.Click = [this] { cmdVerifica_Click(); };
    for (int i = 0; i <= 2; ++i) cmdStampa[i].Click = [this, i] { cmdStampa_Click(i); };
    UDDecine.Change = [this] {
        // The heading is set before the refill, because a grid's contents depend on which groups
        // its heading names.
        Decine.Intesta(TipoGriglia::Decine, UDDecine.Value());
        RiempiGrigliaControllo();
    };
    UDQuindicine.Change = [this] {
        Quindicine.Intesta(TipoGriglia::Quindicine, UDQuindicine.Value());
        RiempiGrigliaControllo();
    };
}

void frmExcelPrevisione::Form_Load() {
    // The wheel comes first, since the draw shown below is read from it.
    RuotaScelta = PreparaFinestra(*this, false);
    // Only the background takes the game's colour: the table keeps its own.
    SetBackColor(static_cast<ui::Color>(std::max(0, common::InteroIni(common::ctx().Colori.ColoreForm, 0, true))));
    if (const auto d = CercaData(txtDataFine.Text(), false)) VisualizzaEstrazioni(*d);
    UDDecine.SetValue(0);
    UDQuindicine.SetValue(0);
    // The headings are set directly as well, so they are there whether or not setting a value of 0
    // raises Change.
    Decine.Intesta(TipoGriglia::Decine, 0);
    Quindicine.Intesta(TipoGriglia::Quindicine, 0);
    RiempiGrigliaControllo();
    cboPercentuale.SetListIndex(6);
    // EvidenziaDecine paints from this copy, not from the constant table.
    for (std::size_t q = 1; q <= 9; ++q) ColoriDecine[q] = Colori[q];
}

void frmExcelPrevisione::VisualizzaEstrazioni(std::int32_t d) {
    Blocco.VisualizzaEstrazioni(RuotaLotto(RuotaScelta), d);
    // All labels are emptied first, because the numbers of the previous draw may sit in other
    // decine.
    for (int i : IndiciNumeroInDecina()) lblNumeroInDecina[i].SetCaption("");
    for (int p = 1; p <= 5; ++p) {
        const int n = Blocco.Estratti()[static_cast<std::size_t>(p - 1)];
        // The row comes from the decina and the column from the drawing position: 37 drawn third
        // goes to label 3 + 30 = 33. A missing number, 0, gets no label.
        if (n >= 1 && n <= 90) lblNumeroInDecina[p + 10 * ((n - 1) / 10)].SetCaption(std::to_string(n));
    }
    RiempiGrigliaControllo();
}

void frmExcelPrevisione::RiempiGrigliaControllo() {
    // Both grids are filled from one copy of the block, so they describe the same draws.
    const BloccoEstrazioni b = Blocco.Letto();
    Decine.Riempi(b, TipoGriglia::Decine);
    Quindicine.Riempi(b, TipoGriglia::Quindicine);
}

void frmExcelPrevisione::RipristinaColoriNumeri() {
    // The labels are numbered from 1, five to a row, over all the rows of the block.
    for (int i = 1; i <= 5 * RigheBlocco; ++i) {
        Blocco.lblNumero[i].SetBackColor(ui::vbWhite);
        Blocco.lblNumero[i].SetFontBold(false);
        Blocco.lblNumero[i].SetForeColor(ui::vbBlack);
    }
}

void frmExcelPrevisione::PulisciPrevisione() {
    RipristinaColoriNumeri();
    stato_ = StatoPrevisione::Pulita;
    previsione_ = {};
    // Emptying the run is what makes the forecast's printout refuse until the next calculation.
    corsa_.Svuota();
    for (int n = 0; n <= 90; ++n) {
        lblVerificaDecine[n].SetCaption("");
        // Label 0 belongs to no number: it holds the highest percentage after a forecast and a
        // dash until then.
        lblPercDecine[n].SetCaption(n == 0 ? "-" : "");
    }
}

std::string frmExcelPrevisione::TestoPrevisto(int n) const {
    // Before the first forecast the text is a dash, after a clearing it is empty, and only a
    // computed forecast gives numbers.
    if (stato_ != StatoPrevisione::Calcolata) return stato_ == StatoPrevisione::Iniziale ? "-" : "";
    return previsione_.Mostrato[static_cast<std::size_t>(n)] ? std::to_string(n) : "";
}

std::string frmExcelPrevisione::TestoPercentuale(int n) const {
    if (stato_ != StatoPrevisione::Calcolata) return stato_ == StatoPrevisione::Iniziale ? "-" : "";
    const int perc = previsione_.Percentuale[static_cast<std::size_t>(n)];
    // A shown number whose percentage is 0 has an empty text here, as it has an empty label in the
    // window.
    return previsione_.Mostrato[static_cast<std::size_t>(n)] && perc > 0 ? std::to_string(perc) : "";
}

int frmExcelPrevisione::Previsto(int n) const {
    // 0 stands for "not forecast". This covers the two states without a forecast, so callers need
    // not test the state themselves.
    return stato_ == StatoPrevisione::Calcolata && previsione_.Mostrato[static_cast<std::size_t>(n)] ? n : 0;
}

void frmExcelPrevisione::chkRuota_Click(int Index) {
    if (!CambiaRuota(*this, chkRuota, Index, RuotaScelta)) return;
    if (const auto d = CercaData(txtDataFine.Text(), false)) VisualizzaEstrazioni(*d);
    // The forecast was computed on the other wheel, so it is dropped even when the date finds no
    // draw.
    PulisciPrevisione();
}

void frmExcelPrevisione::Sposta(int passo) {
    RipristinaColoriNumeri();
    const auto nuova = PassoData(txtDataFine, passo);
    if (!nuova) return;
    VisualizzaEstrazioni(*nuova);
    EvidenziaDecine();
    // The forecast takes its draw from the date box, not from nuova, and ends by painting the
    // highlights again.
    cmdPrevisione_Click();
}

void frmExcelPrevisione::EvidenziaDecine() {
    // Starting from plain labels is what removes the colour of a decina just unticked.
    RipristinaColoriNumeri();
    for (int q = 1; q <= 9; ++q) {
        if (!Spuntata(chkDecina[q])) continue;
        for (int n = 10 * (q - 1) + 1; n <= 10 * q; ++n) {
            const int b = Previsto(n);
            // Besides skipping numbers not forecast, this keeps 0 from matching the missing
            // numbers of the block.
            if (b <= 0) continue;
            for (int i = 1; i <= 5 * RigheBlocco; ++i) {
                // Label 13, for example, is row 2, column 2 of the block, both counted from 0.
                const auto r = static_cast<std::size_t>((i - 1) / 5), c = static_cast<std::size_t>((i - 1) % 5);
                if (Blocco.Letto().Numeri[r][c] != b) continue;
                Blocco.lblNumero[i].SetBackColor(ColoriDecine[static_cast<std::size_t>(q)]);
                Blocco.lblNumero[i].SetFontBold(true);
                if (TestoGiallo[static_cast<std::size_t>(q)]) Blocco.lblNumero[i].SetForeColor(65535);
            }
        }
    }
}

void frmExcelPrevisione::cmdPrevisione_Click() {
    common::CMouse mouse;
    mouse.SetPointer(11);
    const auto e = CercaData(txtDataFine.Text(), false);
    if (!e) return;
    // A date typed shows its draw first: the forecast reads the numbers of that draw, not of
    // the one shown before.
    VisualizzaEstrazioni(*e);
    ParametriPrevisione p;
    p.Fine = *e;
    p.Volte = ValoreIntero(txtNumeroVolte.Text());
    p.Minimo = ValoreIntero(cboPercentuale.Text());
    p.Numeri = Blocco.Estratti();
    // The old forecast is cleared before the calculation, so its labels do not remain beside the
    // new ones: the loop below writes only the numbers that are shown.
    PulisciPrevisione();
    const EsitoPrevisione r = CalcolaPrevisione(RuotaLotto(RuotaScelta), p);
    // State and result have to be stored before EvidenziaDecine runs, because Previsto answers 0
    // for every number until then.
    stato_ = StatoPrevisione::Calcolata;
    previsione_ = r;
    // The date, wheel and percentage are kept as texts for the printout, since the controls can
    // change afterwards.
    corsa_.Tieni({txtDataFine.Text(), NomeRuota(RuotaScelta), cboPercentuale.Text()});
    for (int n = 1; n <= 90; ++n) {
        if (!r.Mostrato[static_cast<std::size_t>(n)]) continue;
        lblVerificaDecine[n].SetCaption(std::to_string(n));
        const int perc = r.Percentuale[static_cast<std::size_t>(n)];
        if (perc > 0) lblPercDecine[n].SetCaption(std::to_string(perc));
    }
    lblPercDecine[0].SetCaption(std::to_string(r.Massimo));
    EvidenziaDecine();
}

void frmExcelPrevisione::cmdVerifica_Click() {
    const auto e = CercaData(txtDataFine.Text(), false);
    if (!e) return;
    ParametriVerifica p;
    p.Fine = *e;
    p.Colpi = ValoreIntero(txtNumeroColpi.Text());
    if (p.Colpi <= 0) {
        ui::MsgBox("Impostare il numero di colpi successivi !", ui::vbExclamation, "Errore");
        return;
    }
    bool spuntate = false;
    for (int q = 1; q <= 9; ++q) spuntate = spuntate || Spuntata(chkDecina[q]);
    if (!spuntate) {
        ui::MsgBox("Nessuna decina selezionata !", ui::vbExclamation, "Errore");
        return;
    }
    for (int n = 1; n <= 90; ++n) {
        const int b = Previsto(n);
        // Only forecast numbers in a ticked decina are checked: 37 gives (37 - 1) / 10 + 1 = 4, so
        // it needs the fourth box.
        if (b > 0 && b <= 90 && Spuntata(chkDecina[(b - 1) / 10 + 1])) p.Numeri.push_back(b);
    }
    // Reached also when no forecast has been computed, as Previsto then gives 0 throughout.
    if (p.Numeri.empty()) {
        ui::MsgBox("Nessun numero selezionato!", ui::vbExclamation, "Errore");
        return;
    }
    const EsitoVerifica v = VerificaColpi(RuotaLotto(RuotaScelta), p);
    auto& popup = ui::form<frmVerificaColpi>();
    popup.Show(0, this);
    // The popup is registered as a single instance, so it may still hold the lines of an earlier
    // check.
    popup.lstRisultati.Clear();
    for (const std::string& r : v.Righe) popup.lstRisultati.AddItem(r);
    popup.lstRisultati.AddItem(" ");
    // The closing line quotes the count returned by the check, not the one typed.
    popup.lstRisultati.AddItem(vb::UnoAlSingolare("Verifica effettuata su " + SiglaRuota(RuotaScelta) + " nei " +
                                                  vb::Str(v.Colpi) + " colpi successivi"));
}

void frmExcelPrevisione::cmdStampa_Click(int Index) {
    // The forecast's printout waits for a forecast: before one, or after the draw changed, there is none.
    if (Index == 2 && common::RifiutaStampaVuota(corsa_.Vuoto())) return;
    std::vector<std::string> righe;
    const std::string ruota = NomeRuota(RuotaScelta);
    if (Index == 0 || Index == 1) {
        GrigliaDisegnata& g = Index == 0 ? Decine : Quindicine;
        const BloccoEstrazioni& b = Blocco.Letto();
        // The printed grid is worked out again from the block and the heading on show, so it
        // follows the scroll position of its control.
        righe = RigheStampaGriglia(ruota, g.Titolo(), b,
                                   RiempiGriglia(b, Index == 0 ? TipoGriglia::Decine : TipoGriglia::Quindicine, g.Intestazione()));
    } else {
        std::string maiuscolo = corsa_->Ruota;
        // The character goes through unsigned char because toupper is undefined for negative
        // values, which accented letters can have in a signed char.
        std::transform(maiuscolo.begin(), maiuscolo.end(), maiuscolo.begin(), [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
        std::string r;
        common::MettiInColonna(
            r, 3, "Previsioni al " + corsa_->Data + " su " + maiuscolo + " - Perc. min: " + corsa_->Percentuale + "%");
        righe = {r, "", ""};
        r.clear();
        common::MettiInColonna(r, 4, "Decina");
        // A number is two wide from column 11 + 3p, so this heading's digit stands over its units:
        // for p = 1 the number fills 14 and 15 and the heading starts at 15.
        for (int p = 1; p <= 5; ++p) common::MettiInColonna(r, 12 + 3 * p, std::to_string(p) + "'");
        common::MettiInColonna(r, 32, "Previsioni");
        righe.push_back(r);
        righe.emplace_back();
        for (int q = 1; q <= 9; ++q) {
            std::string a, b;
            common::MettiInColonna(a, 3, DescrizioniDecine[static_cast<std::size_t>(q - 1)]);
            for (int p = 1; p <= 5; ++p) {
                // The draw's p-th number sits in the row of its decina.
                const int n = Blocco.Estratti()[static_cast<std::size_t>(p - 1)];
                common::MettiInColonna(a, 11 + 3 * p, vb::ADestra(n >= 1 && n <= 90 && (n - 1) / 10 + 1 == q ? std::to_string(n) : "", 2));
            }
            for (int c = 1; c <= 10; ++c) {
                // Each decina takes two lines, numbers above and percentages below, in the same
                // columns: 32 for the first number, 59 for the tenth, with the percent sign at 62.
                common::MettiInColonna(a, 3 * c + 29, TestoPrevisto(10 * (q - 1) + c));
                common::MettiInColonna(b, 3 * c + 29, TestoPercentuale(10 * (q - 1) + c));
            }
            common::MettiInColonna(b, 62, "%");
            righe.push_back(a);
            righe.push_back(b);
            righe.emplace_back();
        }
    }
    // The lines are complete before the dialog opens, so the print callback only has to write them
    // out.
    common::StampaConDialogo([&](ui::Printer& p, int) {
        p.Font.Name = "Courier New";
        p.Font.Size = 12;
        p.Print();
        for (const std::string& r : righe) p.Print(r);
    });
}

} // namespace rational::metodi
