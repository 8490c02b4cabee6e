/*
 * Runs a window that shows the draws up to a chosen date, derives the open direttrice of one group
 * there, and searches earlier draws for the same direttrice. Wheel, date and group changes all end
 * in RiempiGrigliaControllo, which renews direttrice_; cmdCalcola_Click passes that string to
 * CercaRicorrenze and fills the two lists from the outcome. The lists keep their records in
 * sortite_ and ricorrenze_, from which the printout is built, while corsa_ holds the headings of
 * the search. The flag daCodice_ separates date changes made by the code from those made by the
 * user.
 */
#include "rational/methods/FinestraDirettrici.h"

#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/Periodo.h"
#include "common/RighePagina.h"
#include "common/StampaProtetta.h"
#include "common/TestataRapporto.h"
#include "common/modSettaggi.h"
#include "rational/methods/FinestreMetodi.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>

namespace rational::metodi {

namespace {

constexpr ui::Color Navy = 8388608;
constexpr int RighePagina = 65;
// The page head: three title lines among blank ones, the column line and a blank line.
constexpr int LineeTestata = 8;

} // namespace

// The grid's arguments read the parameter tipo and not tipo_: Griglia is declared before tipo_, so
// it is initialised first, when tipo_ has no value yet.
FinestraDirettrici::FinestraDirettrici(const char* nome, Raggruppamento tipo)
    : ui::Form(nome),
      Griglia(*this, "Decine", tipo == Raggruppamento::Decine ? 10 : 6, 3300, 800,
              tipo == Raggruppamento::Decine ? "Decina 1 - 10" : "Sestina 1"),
      tipo_(tipo) {
    SetClientSize(13100, 6900);
    const bool decine = tipo == Raggruppamento::Decine;
    // These limits keep GruppoScelto within the groups CalcolaDirettrice accepts for the grouping.
    UDDecine.SetMin(decine ? 0 : 1);
    UDDecine.SetMax(decine ? 8 : 15);
    for (ui::ListView* l : {&ListView, &ListViewRicorrenze}) l->SetFont(ui::Font{"Arial", 8});
    ListView.AddColumn("N.", 700);
    ListView.AddColumn("Sortite", 900);
    ListViewRicorrenze.AddColumn("Data eventi", 1200);
    ListViewRicorrenze.AddColumn("Sortiti", 1200);
    // The zero-width column receives DataChiave, whose text order is date order. As dd/mm/yyyy
    // text 04/02/2000 comes before 05/01/1999, while 20000204 comes after 19990105.
    ListViewRicorrenze.AddColumn("", 0);
    cmdStampa[1].SetVisible(false);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    for (int i = 1; i <= 11; ++i) chkRuota[i].Click = [this, i] { chkRuota_Click(i); };
    cmdPrecedente.Click = [this] { Sposta(-1); };
    cmdSuccessiva.Click = [this] { Sposta(+1); };
    cmdUltima.Click = [this] { Sposta(0); };
    dtpData.Change = [this] {
        if (!daCodice_) dtpData_Change();
    };
    DTPickerDa.Change = [this] { PulisciRicorrenze(); };
    UDDecine.Change = [this] { UDDecine_Change(); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    // Rows carry a report in their Tag for decine alone, so the sestina window gets no click
    // handler here.
    if (decine) ListView.ItemClick = [this](int) { ListView_Click(); };
    ListViewRicorrenze.ItemClick = [this](int) { ListViewRicorrenze_Click(); };
    for (int i = 0; i <= 1; ++i) cmdStampa[i].Click = [this] { cmdStampa_Click(); };
}

frmDirettrici::frmDirettrici() : FinestraDirettrici(FormName, Raggruppamento::Decine) {
    SetCaption("Verifica direttrici decine");
}

frmDirettriciSestine::frmDirettriciSestine() : FinestraDirettrici(FormName, Raggruppamento::Sestine) {
    SetCaption("Verifica direttrici sestine Lumira");
}

// The date is set under daCodice_ so that dtpData_Change does not run halfway through the loading.
// The closing call to UDDecine_Change takes the group from the control without depending on
// SetValue to raise Change.
void FinestraDirettrici::Form_Load() {
    RuotaScelta = PreparaFinestra(*this);
    daCodice_ = true;
    dtpData.SetValue(DTPickerA.Value());
    daCodice_ = false;
    if (const auto d = CercaData(vb::FormatData(dtpData.Value()), true)) EstrazioneCorrente = *d;
    VisualizzaEstrazioni(EstrazioneCorrente);
    UDDecine.SetValue(UDDecine.Min());
    UDDecine_Change();
}

// The block is drawn first because the grid is filled from what it has read. The direttrice is
// computed at EstrazioneCorrente and not at d, so callers set EstrazioneCorrente to the same draw
// beforehand.
void FinestraDirettrici::VisualizzaEstrazioni(std::int32_t d) {
    Blocco.VisualizzaEstrazioni(RuotaLotto(RuotaScelta), d);
    RiempiGrigliaControllo();
}

// When Totali[0] is zero the direttrice is left empty, and cmdCalcola_Click then starts no search.
void FinestraDirettrici::RiempiGrigliaControllo() {
    const auto g = Griglia.Riempi(Blocco.Letto(), Tipo());
    direttrice_ = g.Totali[0] > 0 ? CalcolaDirettrice(RuotaLotto(RuotaScelta), tipo_, GruppoScelto, EstrazioneCorrente) : "";
    lblDirAperte.SetCaption(direttrice_);
}

// Lists, their records and the count are emptied together, so that no row outlives its record. The
// headings in corsa_ stay, but with sortite_ empty cmdStampa_Click refuses to print.
void FinestraDirettrici::PulisciRicorrenze() {
    ListView.Clear();
    ListViewRicorrenze.Clear();
    sortite_.Svuota();
    ricorrenze_.Svuota();
    conteggio_.clear();
    lblRicorrenze.SetCaption(conteggio_);
}

// GruppoScelto is updated first, since both the grid's title and the direttrice are taken from it.
void FinestraDirettrici::UDDecine_Change() {
    GruppoScelto = UDDecine.Value();
    Griglia.Intesta(Tipo(), GruppoScelto);
    PulisciRicorrenze();
    RiempiGrigliaControllo();
}

// If no draw is found for the date, EstrazioneCorrente keeps its value and that draw is shown for
// the new wheel.
void FinestraDirettrici::chkRuota_Click(int Index) {
    if (!CambiaRuota(*this, chkRuota, Index, RuotaScelta)) return;
    if (const auto d = CercaData(vb::FormatData(dtpData.Value()), true)) EstrazioneCorrente = *d;
    VisualizzaEstrazioni(EstrazioneCorrente);
    PulisciRicorrenze();
}

// Leaves the lists alone; Sposta clears them afterwards. The draw is also published in the shared
// context as EstrazioneTrovata.
void FinestraDirettrici::Vai(std::int32_t d) {
    daCodice_ = true;
    dtpData.SetValue(common::SerialeEstrazione(d));
    daCodice_ = false;
    EstrazioneCorrente = d;
    common::ctx().EstrazioneTrovata = d;
    VisualizzaEstrazioni(d);
}

// -1 and +1 step one draw, 0 goes to the last draw.
void FinestraDirettrici::Sposta(int passo) {
    // The step starts from the date in the picker, not from EstrazioneCorrente.
    const auto d = CercaData(vb::FormatData(dtpData.Value()), true);
    if (!d) return;
    const std::int32_t ultima = common::ctx().NumeroEstrazioni;
    // Stepping back ends at draw 18, the first with a full block of 18 draws: from 19 one step
    // reaches 18, from 18 there is none. The jump to the last draw, passo 0, passes both tests.
    if (passo < 0 && *d < 19) return;
    if (passo > 0 && *d >= ultima) return;
    Vai(passo == 0 ? ultima : *d + passo);
    PulisciRicorrenze();
}

void FinestraDirettrici::dtpData_Change() {
    PulisciRicorrenze();
    const auto d = CercaData(vb::FormatData(dtpData.Value()), true);
    if (!d) return;
    EstrazioneCorrente = *d;
    VisualizzaEstrazioni(*d);
}

void FinestraDirettrici::cmdCalcola_Click() {
    // A click during a run is dropped here, before it can clear the lists or reset esito_.
    if (common::Esecuzione::InCorso()) return;
    common::Periodo periodo;
    if (!common::LeggiPeriodo(&DTPickerDa, DTPickerA, periodo)) return;
    // The period cannot begin before the wheel's own first draw: a start at draw 1 on a wheel that
    // begins at draw 1500 becomes 1500. The clamp keeps the index within the wheels 1 to 11.
    const std::int32_t prima = common::ctx().PrimaEstrazioneRuota[static_cast<std::size_t>(std::clamp(RuotaScelta, 1, 11))];
    periodo = common::PeriodoEstrazioni(false, std::max(periodo.Inizio, prima), periodo.Fine);
    const Ruota& ruota = RuotaLotto(RuotaScelta);
    PulisciRicorrenze();
    esito_ = {};
    // Tested after the clearing, so with no open direttrice the window ends up empty instead of
    // showing the previous search.
    if (direttrice_.empty()) return;
    ParametriDirettrici p;
    p.Tipo = tipo_;
    p.Gruppo = GruppoScelto;
    p.Direttrice = direttrice_;
    p.Periodo = periodo;
    const std::int32_t limite = LimiteRicerca(ruota, tipo_, GruppoScelto, std::min(periodo.Fine, ruota.Ultima()));
    ProgressBar1.SetValue(0);
    // The callback receives the distance from the start, so the bar's maximum is a distance too:
    // start 1000 and limit 5000 give 4000.
    ProgressBar1.SetMax(static_cast<double>(limite - periodo.Inizio));
    common::OpzioniEsecuzione o;
    o.Stop = common::FinestraStop::Stoppa;
    o.FinestraAlPrimoControllo = true;
    o.Barra = &ProgressBar1;
    const bool decine = tipo_ == Raggruppamento::Decine;
    // Composed before the run from the controls as they stand, then handed over with corsa_, where
    // cmdStampa_Click reads it.
    TestataDirettrici testata;
    testata.Ruota = "Quintara - Verifica direttrici su " + NomeRuota(RuotaScelta);
    testata.Griglia = Griglia.Titolo() + " al " + vb::FormatData(dtpData.Value()) + " - " + "Direttrici aperte : " + direttrice_;
    testata.Periodo = "Verifica dal " + vb::FormatData(DTPickerDa.Value()) + " al " + vb::FormatData(DTPickerA.Value());
    auto esito = common::Esegui(*this, o, corsa_, std::move(testata), [&](common::Esecuzione& e, const auto&) {
        // The decina search moves the bar every 50 draws, the sestina search at every draw. Both
        // ask for a stop at multiples of 50 alone, beginning with 0, so a request can wait up to
        // 49 further draws.
        return CercaRicorrenze(ruota, p, [&](std::int32_t i) {
            if (i % 50 == 0 || !decine) e.Progresso(static_cast<double>(i));
            return i % 50 == 0 && e.Stop();
        });
    });
    if (!esito.Mostrabile()) return;
    esito_ = std::move(esito.Righe);
    for (const Ricorrenza& r : esito_.Ricorrenze) ricorrenze_.Aggiungi(ListViewRicorrenze, r, r.Data, {r.Sortiti, r.DataChiave});
    conteggio_ = "Rilevate " + std::to_string(esito_.Ricorrenze.size()) + " ricorrenze precedenti";
    lblRicorrenze.SetCaption(conteggio_);
    // The last update of the decina bar can fall short of the end by up to 49 draws, so it is
    // filled here.
    if (decine) ProgressBar1.SetValue(ProgressBar1.Max());
    for (int n = 1; n <= 90; ++n) {
        const int conta = esito_.Sortite[static_cast<std::size_t>(n)];
        if (conta <= 0) continue;
        auto& voce = sortite_.Aggiungi(ListView, {n, conta}, vb::ADestra(n, 4), {vb::ADestra(conta, 4)});
        voce.SetCellStyle(0, Navy);
        if (!decine) continue;
        std::string report = "Report N. " + std::to_string(n) + " dir. " + direttrice_ + " su " +
                             SiglaRuota(RuotaScelta) + "\r\n\r\n";
        // The mean weighs each colpo by its times: 2 times at colpo 3 and once at colpo 6 give
        // (2·3 + 1·6) / 3 = 4.00.
        const auto colpi = ColpiDi(esito_, n);
        for (const RigaColpo& c : colpi)
            report += std::to_string(c.Volte) + " volta/e al " + vb::Ordinale(c.Colpo) + " colpo\r\n";
        if (!colpi.empty()) report += "\r\nMedia colpi: " + vb::Format(MediaColpi(colpi), "#0.00", true);
        voce.Tag = report;
    }
}

void FinestraDirettrici::ListView_Click() {
    const int i = ListView.SelectedIndex();
    if (i < 1 || i > ListView.Count()) return;
    ui::MsgBox(ListView.Item(i).Tag, ui::vbOKOnly);
}

// Moves the window to the draw of the clicked recurrence but keeps the lists, so that other rows
// can be clicked in turn; without daCodice_ the date change would clear them. The direttrice under
// the grid becomes that of the new draw, and the next calculation searches for it.
void FinestraDirettrici::ListViewRicorrenze_Click() {
    const int i = ListViewRicorrenze.SelectedIndex();
    if (i < 1 || i > ListViewRicorrenze.Count()) return;
    std::int32_t data = 0;
    if (!vb::ParseData(ricorrenze_.DellaVoce(ListViewRicorrenze, i).Data, data)) return;
    daCodice_ = true;
    dtpData.SetValue(data);
    daCodice_ = false;
    if (const auto d = CercaData(vb::FormatData(data), true)) EstrazioneCorrente = *d;
    VisualizzaEstrazioni(EstrazioneCorrente);
}

void FinestraDirettrici::cmdStampa_Click() {
    const std::vector<Sortita> sortite = sortite_.InOrdine(ListView);
    const std::vector<Ricorrenza> ricorrenze = ricorrenze_.InOrdine(ListViewRicorrenze);
    // The list of numbers decides: a search with recurrences but no outcomes is refused as well.
    if (common::RifiutaStampaVuota(sortite.empty() || corsa_.Vuoto())) return;
    // Headed by the search shown, whatever the wheel, the grid and the dates show since.
    const std::string& riga1 = corsa_->Ruota;
    const std::string& riga2 = corsa_->Griglia;
    const std::string riga3 = corsa_->Periodo + " : " + conteggio_;
    std::vector<std::string> righe;
    // The two lists share the printed lines, and the longer one sets their count: 12 numbers
    // beside 30 recurrences give 30 lines, the last 18 with the right-hand columns alone.
    const std::size_t quante = std::max(sortite.size(), ricorrenze.size());
    for (std::size_t f = 0; f < quante; ++f) {
        std::string r;
        if (f < sortite.size()) {
            common::MettiInColonna(r, 8, vb::ADestra(sortite[f].Numero, 4));
            common::MettiInColonna(r, 16, vb::ADestra(sortite[f].Volte, 4));
        }
        if (f < ricorrenze.size()) {
            common::MettiInColonna(r, 31, ricorrenze[f].Data);
            common::MettiInColonna(r, 45, vb::ADestra(ricorrenze[f].Sortiti, 4));
        }
        righe.push_back(r);
    }
    common::StampaConDialogo([&](ui::Printer& p, int copie) {
        p.Font.Name = "Courier New";
        p.Font.Size = 10;
        // Prints exactly LineeTestata lines: a blank, the first title, a blank (the null entry),
        // two titles, a blank, the columns, a blank. A line added or removed here must be matched
        // in that constant, on which KeepLines relies.
        auto testata = [&] {
            p.Font.Bold = true;
            p.Print();
            for (const std::string* t : {&riga1, static_cast<const std::string*>(nullptr), &riga2, &riga3}) {
                if (!t) {
                    p.Print();
                    continue;
                }
                p.Print(std::string(static_cast<std::size_t>(vb::RientroCentrato(*t)), ' ') + *t);
            }
            p.Print();
            p.Tab(10);
            p.Print("N.   Sortite     -   Data eventi   Sortiti");
            p.Font.Bold = false;
            p.Print();
        };
        // A copy count of zero still prints one copy.
        for (int c = 0; c < std::max(1, copie); ++c) {
            // A copy follows the one before on its sheet; its heading and first row go
            // together onto the next sheet when they do not fit below it.
            p.KeepLines(LineeTestata + 1);
            testata();
            common::RigheContate contate(p, RighePagina, testata);
            for (std::size_t f = 0; f < righe.size(); ++f) {
                p.Print(righe[f]);
                // The argument is false after the last row of a copy, when no other row has to be
                // placed.
                contate.DopoRiga(f + 1 < righe.size());
            }
        }
    });
}

} // namespace rational::metodi
