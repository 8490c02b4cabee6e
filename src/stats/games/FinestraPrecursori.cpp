/*
 * Runs one search window for three games: the constructor lays out the controls the game needs,
 * and cmdCalcola_Click turns them into parameters for CalcolaPrecursori and lists the result. Rows
 * pass through Elenca, which puts them in the list view and in mostrate_, while corsa_ keeps the
 * heading of the finished count. Printout and text report both start from Mostrati, which joins
 * that heading with the rows in their present order. A new calculation empties the lists and
 * corsa_ before it checks its input, so a refused or stopped one leaves the lists blank.
 */
#include "stats/games/FinestraPrecursori.h"

#include "bets/wagers/GiocaNumeri.h"
#include "common/CMouse.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "stats/games/FinestreGioco.h"
#include "stats/games/Precursori.h"
#include "stats/shared/ControlliComuni.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

namespace {

// Fills the mask from the right, so short numbers get leading blanks: 7 under "@@@" becomes two
// blanks and a 7. With one width per column, text order and number order agree.
std::string Campo(std::int64_t v, const char* maschera) { return vb::FormatText(std::to_string(v), maschera); }

// What the game changes in the window beyond the wheels and positions of the Lotto.
struct VariantePrecursori {
    const char* Titolo;
    std::array<const char*, 5> Ranghi; // the headings of the five precursor columns
    bool SceltaChiusa;                 // N chosen from the list only, its first item at load
    common::AvvisoStampa Avviso;       // what a failed printout says
    bool ScritteGiocaAiuto;            // "Gioca" and "?" on the bet and help buttons
};

// The variants are static, so the returned reference stays valid for the whole run. A game that is
// neither SuperEnalotto nor 10eLotto gets the Lotto texts.
const VariantePrecursori& Variante(std::int16_t gioco) {
    static const VariantePrecursori lotto{
        "Quintara - Precursori", {"1°", "2°", "3°", "4°", "5°"}, true, common::AvvisoStampa::Testo, true};
    static const VariantePrecursori dieci{
        "Quintara - Precursori 10eLotto", {"1°", "2°", "3°", "4°", "5°"}, true, common::AvvisoStampa::Testo, true};
    static const VariantePrecursori super{"Quintara - Precursori SuperEnalotto", {"1", "2", "3", "4", "5"}, false,
                                          common::AvvisoStampa::NumeroETesto, false};
    return gioco == common::GiocoSuperEnalotto ? super : gioco == common::Gioco10eLotto ? dieci : lotto;
}

} // namespace

FinestraPrecursori::FinestraPrecursori(const char* nome, std::int16_t gioco) : ui::Form(nome), GiocoFinestra(gioco) {
    SetCaption(Variante(gioco).Titolo);
    SetClientSize(11640, 8160);
    // The dates of the period as text, for the shared date routines only: the pickers show them.
    txtDataInizio.SetVisible(false);
    txtDataFine.SetVisible(false);
    // For the other games these three pointers stay null, so code that uses them has to sit behind
    // Ruote() or in a handler wired here.
    if (Ruote()) {
        // Wheels are 1 to 11, at 3840 + 405 * (i - 1): wheel 1 at 3840, wheel 11 at 7890. Index 0
        // falls on wheel 1's place, so it must stay hidden.
        chkRuota = std::make_unique<ui::ControlArray<ui::CheckBox>>(ui::Range(0, 11), [this](int i) {
            return std::make_unique<ui::CheckBox>(&Frame1, "chkRuota", ui::Rect{3840 + 405 * (i > 0 ? i - 1 : 0), 240, 390, 390},
                                                  "", i);
        });
        (*chkRuota)[0].SetVisible(false);
        chkPosDet = std::make_unique<ui::CheckBox>(&Frame1, "chkPosDet", ui::Rect{120, 1080, 2400, 255},
                                                   "Posizione determinata --->");
        chkPosizione = std::make_unique<ui::ControlArray<ui::CheckBox>>(ui::Range(1, 5), [this](int p) {
            return std::make_unique<ui::CheckBox>(&Frame1, "chkPosizione", ui::Rect{2580 + 420 * (p - 1), 1050, 390, 315},
                                                  std::to_string(p), p);
        });
        // Positions count only while chkPosDet is ticked, so their boxes start disabled and
        // chkPosDet_Click switches them.
        for (int p = 1; p <= 5; ++p) (*chkPosizione)[p].SetEnabled(false);
        for (int i = 1; i <= 11; ++i) (*chkRuota)[i].Click = [this, i] { chkRuota_Click(i); };
        chkPosDet->Click = [this] { chkPosDet_Click(); };
    }
    // Without this the box also takes typed text, so cmdCalcola_Click can't assume a number from
    // the list.
    if (Variante(gioco).SceltaChiusa) cboNumeroEstrazioni.Style = 2;
    cboNumeroEstrazioni.SetToolTipText("Estrazioni precedenti nelle quali cercare i precursori");
    ListView[0].SetToolTipText("Lista precursori");
    ListView[0].AddColumn("Numero", 900);
    // The order of these columns is the order in which cmdCalcola_Click adds its cells, rank 1
    // first.
    for (const char* c : Variante(gioco).Ranghi) ListView[0].AddColumn(c, 550, 2);
    ListView[1].SetToolTipText("Precursori attualmente presenti");
    ListView[1].AddColumn("   Numero", 1200);
    ListView[1].AddColumn("Valore precursori", 2250, 2);
    if (Variante(gioco).ScritteGiocaAiuto) {
        cmdGioca.SetCaption("Gioca");
        cmdHelp.SetCaption("?");
    }
    // There is nothing to print until a count has finished; the end of cmdCalcola_Click enables
    // both buttons.
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdGioca.Click = [this] { cmdGioca_Click(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(4170); };
    for (int k = 0; k <= 1; ++k) ListView[k].ColumnClick = [this, k](int c) { OrdinaAlClic(ListView[k], c); };
}

void FinestraPrecursori::Form_Load() {
    for (int n = 1; n <= 15; ++n) cboNumeroEstrazioni.AddItem(std::to_string(n));
    // A closed list is set by index, and item 0 is "1"; the open box takes the text itself. Both
    // start at one draw.
    if (Variante(GiocoFinestra).SceltaChiusa) cboNumeroEstrazioni.SetListIndex(0);
    else cboNumeroEstrazioni.SetText("1");
    for (int k = 0; k <= 1; ++k) ListView[k].SetSortOrder(1);
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::CaricaSettaggiRicerca(true);
    common::ImpostaColoriForm(*this);
}

// The wheel stored here is provisional: cmdCalcola_Click reads the boxes again and overwrites it
// before counting.
void FinestraPrecursori::chkRuota_Click(int Index) {
    common::ctx().FormCorrente = this;
    RuotaScelta = static_cast<std::int16_t>(common::CambiaModificaCancellaRuotaSingola(*this, Index));
}

// Disabling the boxes does not untick them, so ticking chkPosDet again brings back the earlier
// positions.
void FinestraPrecursori::chkPosDet_Click() {
    const bool attive = Spuntata(*chkPosDet);
    for (int p = 1; p <= 5; ++p) (*chkPosizione)[p].SetEnabled(attive);
}

void FinestraPrecursori::cmdCalcola_Click() {
    // A second entry during a run would clear the lists and corsa_ that the first one has yet to
    // fill.
    if (common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    ListView[0].Clear();
    ListView[1].Clear();
    corsa_.Svuota();
    Label5.SetCaption("");

    const bool super = GiocoFinestra == common::GiocoSuperEnalotto;
    common::Periodo periodo;
    if (!common::LeggiPeriodo(&DTPickerDa, DTPickerA, periodo, {.SpostaPicker = true, .SuperEnalotto = super}))
        return;
    // Set only for an accepted period; after a refused one the indices keep their earlier values
    // although the lists are already empty.
    IndiceDa = periodo.Inizio;
    IndiceA = periodo.Fine;
    auto& c = common::ctx();
    if (super) {
        // The SuperEnalotto search hands its period on to the windows opened after it.
        c.IndiceInizioRicerca = periodo.Inizio;
        c.IndiceFineRicerca = periodo.Fine;
    }
    // Typed text can give a number outside 1 to 15. With 0 or less the look-back loops, which run
    // while k < N from k = 0, read no draw and nothing is announced.
    EstrazioniDaAnalizzare = vb::ValTroncato(cboNumeroEstrazioni.Text(), vb::LimiteLng);

    ParametriPrecursori p;
    p.Periodo = periodo;
    p.Estrazioni = EstrazioniDaAnalizzare;
    p.Gioco = GiocoFinestra;
    if (Ruote()) {
        // The wheel later indexes Ruote[p.Ruota - 1], so an answer below 1 must be raised to 1.
        // Testata falls back to wheel 1 as well when no box is ticked.
        RuotaScelta = static_cast<std::int16_t>(std::max(1, common::RuotaSpuntata(*this)));
        p.Ruota = RuotaScelta;
        if (Spuntata(*chkPosDet)) {
            bool almenoUna = false;
            for (int q = 1; q <= 5; ++q) {
                p.Posizioni[static_cast<std::size_t>(q)] = Spuntata((*chkPosizione)[q]);
                almenoUna = almenoUna || p.Posizioni[static_cast<std::size_t>(q)];
            }
            // Without a position Usciti would find no outing in any draw, and the whole period
            // would be walked for nothing.
            if (!almenoUna) {
                ui::MsgBox("E' necessario selezionare almeno una posizione estrattiva !", ui::vbExclamation);
                return;
            }
        }
    }
    p.Filtro = common::FiltroCorrente();
    c.ElaborazioneAnnullata = false;
    // The count reports 90 * done / length, so the scale ends at 90 whatever the length of the
    // period.
    ProgressBar1.SetMax(90);

    common::OpzioniEsecuzione o;
    o.Esc = true;
    o.Barra = &ProgressBar1;
    // Both archives go along and p.Gioco decides which is read: the 10eLotto numbers come from the
    // Lotto records.
    const auto esito = common::Esegui(*this, o, [&](common::Esecuzione& e) {
        return CalcolaPrecursori(
            c.Estrazioni.Tutti(), c.SuperEnalotto.Tutti(), p, [&e](double v) { e.Progresso(v); }, [&e] { return e.Stop(); });
    });
    // A stopped count lists nothing: the lists stay empty, as the run left them.
    if (!esito.Mostrabile() || esito.Righe.Interrotto) return;
    const RisultatoPrecursori& r = esito.Righe;
    // One row for each allowed number in ascending order, even one without precursors. Ranks run
    // from 1 to 5; slot 0 is not read.
    for (std::int32_t n : r.Numeri) {
        std::vector<std::string> celle;
        for (std::size_t rango = 1; rango <= 5; ++rango)
            celle.push_back(Campo(r.Precursori[static_cast<std::size_t>(n)][rango].Numero, "@@@"));
        Elenca(0, Campo(n, "@@@@@"), celle);
    }
    for (const NumeroAnnunciato& a : r.Previsione) Elenca(1, Campo(a.Numero, "@@@@@@"), {Campo(a.Punteggio, "@@@@@")});
    // back() needs an element: when the restrictions refuse all 90 numbers, the label keeps its
    // former text.
    if (!r.Numeri.empty()) lblDescrizioneEl.SetCaption(std::to_string(r.Numeri.back()));
    // The last report of the count usually falls short of the end: for 120 draws it comes after
    // 100, at 75.
    ProgressBar1.SetValue(90);
    Label5.SetCaption(FrasePrevisione(EstrazioniDaAnalizzare, vb::FormatData(DTPickerA.Value())));
    // The returns after Svuota leave corsa_ empty, so a kept heading means a count that ran to its
    // end.
    corsa_.Tieni(Testata());
    cmdStampa.SetEnabled(true);
    cmdPrintToFile.SetEnabled(true);
}

// Takes the kept heading, then replaces its time and rows, so a list sorted by the user prints in
// that order without a new count. With corsa_ empty it starts from a default heading instead of
// reading one.
PrecursoriMostrati FinestraPrecursori::Mostrati() const {
    PrecursoriMostrati m = corsa_.Vuoto() ? PrecursoriMostrati{} : *corsa_;
    m.DataOra = common::DataOraTitolo();
    m.Precursori = mostrate_[0].InOrdine(ListView[0]);
    m.Previsione = mostrate_[1].InOrdine(ListView[1]);
    return m;
}

PrecursoriMostrati FinestraPrecursori::Testata() const {
    PrecursoriMostrati m;
    m.Gioco = GiocoFinestra;
    m.Estrazioni = cboNumeroEstrazioni.Text();
    const auto& c = common::ctx();
    if (Ruote()) {
        int ruota = 1;
        // Walking down makes the lowest ticked wheel win: with 3 and 8 ticked, ruota becomes 8 and
        // then 3.
        for (int w = 11; w >= 1; --w)
            if (Spuntata((*chkRuota)[w])) ruota = w;
        m.Ruota = c.NomiRuote[static_cast<std::size_t>(ruota)];
        m.Posizioni = common::DescrizionePosizioniDeterminate(const_cast<FinestraPrecursori&>(*this));
    }
    m.DataDa = vb::FormatData(DTPickerDa.Value());
    m.DataA = vb::FormatData(DTPickerA.Value());
    m.Restrizioni = common::DescrizioneRestrizioni(false);
    return m;
}

void FinestraPrecursori::Elenca(int lista, const std::string& testo, const std::vector<std::string>& celle) {
    auto& righe = mostrate_[static_cast<std::size_t>(lista)];
    // An empty view marks the first row of a new result, so the rows kept from the previous one
    // are dropped here, before the first is added.
    if (ListView[lista].Count() == 0) righe.Svuota();
    std::vector<std::string> riga{testo};
    riga.insert(riga.end(), celle.begin(), celle.end());
    righe.Aggiungi(ListView[lista], std::move(riga), testo, celle);
}

void FinestraPrecursori::cmdStampa_Click() {
    // Copied before the dialog opens. The lambda holds m by reference, so it must not be kept
    // beyond this call.
    const PrecursoriMostrati m = Mostrati();
    common::StampaConDialogo(corsa_, [&](ui::Printer& p, int copie) { StampaPrecursori(p, copie, m); },
                             Variante(GiocoFinestra).Avviso);
}

void FinestraPrecursori::cmdPrintToFile_Click() {
    const PrecursoriMostrati m = Mostrati();
    const std::string file = common::ChiediFileRapporto(corsa_, NomeRapportoPrecursori(m));
    // An empty path means there is no file to write, and the report lines are not even built.
    if (file.empty()) return;
    common::ScriviRapporto(file, RapportoPrecursori(m));
}

// The 10eLotto and SuperEnalotto share one function that takes a Gioco, so the window's game
// number is translated first. No listed numbers are passed on.
void FinestraPrecursori::cmdGioca_Click() {
    if (GiocoFinestra == common::GiocoLotto) bets::MostraGiocate();
    else MostraGiocateGioco(GiocoFinestra == common::Gioco10eLotto ? Gioco::DieciELotto : Gioco::SuperEnalotto);
}

} // namespace stats
