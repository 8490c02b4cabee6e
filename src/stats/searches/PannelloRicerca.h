#pragma once
// What the number and figure search windows show alike: the listed wheels of a search
// and its statistics panel of hits, expected hits and delays by sorte.
#include "common/CMouse.h"
#include "common/Context.h"
#include "common/Periodo.h"
#include "common/RigheMostrate.h"
#include "common/RisultatoCorsa.h"
#include "stats/searches/RicercaAvanzata.h"
#include "common/Esecuzione.h"
#include "common/modSettaggi.h"
#include "stats/searches/RicercaNumeri.h"
#include "stats/searches/StampaRicercaNumeri.h"
#include "ui/Constants.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/ListView.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace common {
class BarraAvanzamento;
}
namespace ui {
class Form;
}

namespace stats {

// A listed row of a search as its printouts and reports take it: the date, the five
// numbers, the delay and the wheel; the numbers shown in red; "Prog.".
struct RigaNumeriMostrata {
    std::array<std::string, 8> Celle;
    std::array<bool, 5> Colpiti{};
    std::string Progressivo;
};
// A search window's rows beside its result list, which the user may sort.
using RigheRicerca = common::RigheMostrate<RigaNumeriMostrata>;

// The grid of a search window: a chosen cell is yellow with red text, a free one light
// cyan with navy text; the chosen cells are found by their colour.
void SegnaCella(ui::Label& cella, bool scelta);
bool CellaLibera(const ui::Label& cella);
// The numbers (cell k standing for k + 1) of the chosen cells 0..quante-1, ascending.
std::vector<int> CelleScelte(const ui::ControlArray<ui::Label>& tabella, int quante);

// The sorte entries of the number search windows, each exactly eight characters as the
// searches compare them, with their minimum sorte; nullptr for a text that is none.
struct VoceSorte {
    const char* testo;
    int sorte;
    bool ambetti;
};
extern const std::array<VoceSorte, 6> VociSorte;
const VoceSorte* CercaVoceSorte(const std::string& testo);

// The quick formations of the number grids: the digit buttons a preset kind enables
// (0 cadenza 0-9, 1 decina 0-8, 2 figura 1-9, 3 gemelli none), and the formation of that
// kind number n belongs to (its last digit, its decina less 1, its figura; -1 for gemelli).
void AbilitaCifreFormazione(ui::ControlArray<ui::CommandButton>& cifre, int tipo);
int FormazioneDelNumero(int tipo, int n);

// The load of a search window: the grid cells of the numbers 1..ultimo that the number
// restriction excludes hidden, the mode "Globale", the list sorted descending, then the
// window placed and coloured.
void PreparaFinestraRicerca(ui::Form& finestra, ui::ControlArray<ui::Label>& tabella, int ultimo,
                            ui::ComboBox& sceltaElaborazione, ui::ListView& lista);

// The result list's columns: "Data", "1°" to "5°", "Rit.", "Ruota", "Prog.".
void ColonneRisultati(ui::ListView& lista);
// A header click: "Data" sorts by "Prog.", any other column by itself; the order flips.
void OrdinaRisultati(ui::ListView& lista, int colonna);
// The 90 grid cells in Arial bold 12 with their tooltip, a click on cell k calling clic(k).
void PreparaGriglia(ui::ControlArray<ui::Label>& tabella, const std::function<void(int)>& clic);
// The print chooser opened: the analytic button's caption by the pages the list would
// take; disabled with no caption when the results went wheel by wheel to the report.
void ApriSceltaStampa(ui::Frame& scelta, ui::CommandButton& analitica, const ui::ComboBox& sceltaElaborazione,
                      const ui::ListView& lista);
// A printout beyond 700 pages goes ahead only when the user confirms it; true to go on.
bool ConfermaPagine(std::size_t pagine);

// The period of the date pickers, each moved to its draw and shown in its text box too;
// false after the message when a date was refused.
bool LeggiPeriodoRicerca(ui::DatePicker& da, ui::DatePicker& a, ui::TextBox& testoDa, ui::TextBox& testoA,
                         common::Periodo& periodo);

// The positions in play into p.Posizioni, their count into posizioni: the ticked boxes
// when positions are determined, else all five. False after the message when none is ticked.
bool LeggiPosizioni(const ui::CheckBox& chkPosDet, const ui::ControlArray<ui::CheckBox>& chkPosizione,
                    ParametriRicercaNumeri& p, int& posizioni);
// How many of the position boxes 1 to 5 are ticked.
int PosizioniSpuntate(const ui::ControlArray<ui::CheckBox>& chkPosizione);
// A tick of "Posizione determinata" in window f: its position boxes enabled with it (not
// while a run of the window yields), all five positions in play without it.
template <typename F>
void SegnaPosizioneDeterminata(F& f, bool inCorso) {
    f.PosizioneDeterminata = f.chkPosDet.Value() == ui::vbChecked;
    for (int q = 1; q <= 5; ++q) f.chkPosizione[q].SetEnabled(f.PosizioneDeterminata && !inCorso);
    if (!f.PosizioneDeterminata) f.NumeroPosizioni = 5;
}
// The inputs every number search window f has, locked while its run yields and given
// back after; the print buttons come back as they were, their state kept in stampabile.
template <typename F>
void BloccaInputRicerca(F& f, bool bloccato, bool& stampabile) {
    if (bloccato) stampabile = f.cmdStampa.Enabled();
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&f.cmdCancella, &f.chkPosDet, &f.cboSorte, &f.DTPickerDa, &f.DTPickerA})
        c->SetEnabled(!bloccato);
    f.cmdStampa.SetEnabled(!bloccato && stampabile);
    f.cmdPrintToFile.SetEnabled(!bloccato && stampabile);
    for (int q = 1; q <= 5; ++q) f.chkPosizione[q].SetEnabled(!bloccato && f.PosizioneDeterminata);
}
// The start of refilling a sorte combo for so many numbers: emptied, then left empty with
// no number or no position in play, or holding "Estratti" alone, chosen, when positions
// are determined. True when that is all it gets.
bool AvviaSorti(ui::ComboBox& sorte, int numeri, int posizioni, bool determinata);
// The ticked wheel boxes 0 to 11 into ruote; false after the message when none is ticked.
bool LeggiRuote(const ui::ControlArray<ui::CheckBox>& chkRuota, std::array<bool, 12>& ruote);
// "E' necessario selezionare la sorte minima da rilevare !"
void MessaggioSorteMancante();

// One row per listed wheel; cella writes what a drawn number shows (the number or its figure).
// The rows are kept in righe too, which an empty list starts afresh.
void ElencaRighe(ui::ListView& lista, RigheRicerca& righe, const RisultatoRicercaNumeri& r,
                 const std::function<int(int)>& cella);

// The rows of an advanced search: each hit row tagged with its wheel ("00") and draw
// ("00000"), a blank row tagged "salto" after each occurrence. Kept in righe as above.
void ElencaRigheAvanzate(ui::ListView& lista, RigheRicerca& righe, const RisultatoRicercaAvanzata& r);

// The listed rows into what the outputs print, in the list's current order.
void MettiRigheElenco(const ui::ListView& lista, const RigheRicerca& righe, DatiRicercaNumeri& d);

// Where a window places its statistics panel: the frame, the step between the value
// columns, and the titles (the draws analysed, then estratti to cinquine).
struct AspettoPannello {
    ui::Rect Cornice;
    int Passo;
    std::array<const char*, 6> Titoli;
    // The rows drawn on stripes of colour inside a bordered summary box, the values
    // transparent over them (the figure search's panel).
    bool Riepilogo;
};

// The statistics panel of a search window: the draws analysed and, by sorte 1 (estratti)
// to 5 (cinquine), four values (0 hits, 1 expected hits, 2 greatest delay, 3 current
// delay) under their titles. Each caption is written here and kept beside its label, so
// the outputs take what the search wrote, whatever a label shows later; so is the heading
// of the search shown (Corsa), made from its parameter record as its figures are shown and
// gone with them. The controls keep the window's names ("Frame6", "Label8",
// "lblNUmeroEstrazioni", "lblestratti" to "lblCinquine") and are made in this order, where
// the window declares the panel.
class PannelloStatistiche {
public:
    PannelloStatistiche(ui::Form& finestra, const AspettoPannello& aspetto);

    ui::Frame Frame6;
    // With Riepilogo only: made before the titles and values, so that they lie under them.
    std::unique_ptr<ui::Label> LabelContenitore;
    // The stripe behind each row: 5 behind the draws analysed, 0 (estratti) to 4 (cinquine).
    std::unique_ptr<ui::ControlArray<ui::Label>> lblSfondo;
    ui::ControlArray<ui::Label> Label8; // the titles, 0 the draws analysed
    ui::Label lblNUmeroEstrazioni;
    ui::ControlArray<ui::Label> lblestratti, lblAmbi, lblTerni, lblQuaterne, lblCinquine;

    void Valore(int sorte, int i, const std::string& testo);
    void Analizzate(const std::string& testo);
    // The title of row riga (0 the draws analysed).
    void Titolo(int riga, const std::string& testo);
    // The draws analysed and every value empty; the titles stay.
    void Azzera();
    // A search's figures, and its heading from p. numeri: how many numbers were chosen, for
    // the expected hits and the sorti they cannot make; 0 for figures, which show neither.
    void Mostra(const RisultatoRicercaNumeri& r, const ParametriRicercaNumeri& p, int posizioni, std::size_t numeri);
    // The heading of the search shown, then the titles and figures, as the outputs print them.
    void MettiIn(DatiRicercaNumeri& d) const;
    // The heading (period, wheels, restrictions, positions, the chosen entries) of the search
    // whose figures the panel shows: none before a search, after one refused or stopped, and
    // once the panel is emptied.
    common::RisultatoCorsa<DatiRicercaNumeri> Corsa;
    // The value labels of sorte 1 (estratti) to 5 (cinquine).
    ui::ControlArray<ui::Label>& Riga(int sorte);

private:
    ui::Form& finestra_;
    std::array<std::string, 6> titoli_;
    std::string estrazioni_;
    std::array<std::array<std::string, 4>, 6> valori_{}; // by sorte 1..5, element 0 unused
};

// What a search window shows, as its outputs read it.
struct SchermoRicerca {
    ui::Form& Finestra;
    const ui::ListView& Lista;
    const RigheRicerca& Elenco; // the list's rows
    const PannelloStatistiche& Pannello;
    const ui::ControlArray<ui::CheckBox>& Ruote;
};
template <typename F>
SchermoRicerca SchermoDi(F& f) {
    return {f, f.ListView1, f.RigheElenco, f.Pannello, f.chkRuota};
}
// The heading of a search's outputs as it was asked for: its period, the wheels ticked (0 for
// "Tutte"), the restrictions and positions of the window, the entries chosen.
DatiRicercaNumeri TestataRicerca(ui::Form& finestra, const common::Periodo& periodo, const std::array<bool, 12>& ruote,
                                 const std::vector<int>& scelti);
// What the outputs print of the search shown: its heading and statistics as the panel keeps
// them (Corsa; nothing while it holds none) and the list's rows in its current order.
DatiRicercaNumeri DatiMostrati(const SchermoRicerca& s);

// A search window's run, as the program's one calculation: nothing while a calculation runs
// anywhere in the program or the window's own run (inCorso) yields between wheels; else
// corpo(Esecuzione&) runs with the window locked (blocca(true)) and the busy pointer, the lock
// and the busy flag lifted however it ends. Esc and the close box stop it. The search shown
// before (risultato) is gone as it starts: a stopped run leaves nothing of it to print.
template <typename Blocca, typename Corpo>
void EseguiRicercaBloccata(ui::Form& finestra, bool inCorso, common::RisultatoTenuto& risultato, Blocca blocca,
                           Corpo corpo) {
    auto& c = common::ctx();
    if (c.ElaborazioneInCorso() != 0 || c.ElaborazioneAttiva() != 0 || inCorso) return;
    common::OpzioniEsecuzione o;
    o.Stop = common::FinestraStop::Guardia;
    o.Esc = true;
    o.Abilita = [&blocca](bool abilita) { blocca(!abilita); };
    o.Risultato = &risultato;
    common::Esegui(finestra, o, [&corpo](common::Esecuzione& e) {
        common::CMouse mouse;
        mouse.SetPointer(11);
        corpo(e);
    });
}

// A search of the chosen wheels together ("Tutte" standing for Bari to Venezia), the bar
// following the draws; none when the run is stopped (the bar then back at 0).
std::optional<RisultatoRicercaNumeri> CercaInsieme(common::BarraAvanzamento& barra, ParametriRicercaNumeri p,
                                                   common::Esecuzione& e);

// A search run wheel by wheel into the shared report window, owned by chiamante: the
// ten wheels Bari to Venezia one pass each (whatever else is ticked, Nazionale included),
// each written to its row; the message loop gets a turn between passes. Esc and the close
// box stop it between or within passes: the report is then put back as it was before (closed
// when it was), the bar back at 0, and the answer is false.
struct RuotePerRuota {
    std::string Descrizione;   // the report's sorte and period line
    std::string NumeriCercati; // "Numeri : ..." or "Figure : ..."
    std::string Titolo;        // the report's caption at each pass; "" leaves it
    std::size_t Numeri = 0;    // chosen numbers for the expected hits; 0: none shown
    bool BarraOgniEstrazione = false; // row bars moved at every admitted draw, not every 50th
};
// The report's lines of a number search: the sorte and the period of the two pickers, the numbers.
RuotePerRuota RuotePerRuotaNumeri(const ui::ComboBox& sorte, const ui::DatePicker& da, const ui::DatePicker& a,
                                  const std::vector<int>& numeri);
bool CercaRuotePerRuota(ui::Form& chiamante, common::BarraAvanzamento& barra, ParametriRicercaNumeri p,
                        const RuotePerRuota& r, common::Esecuzione& e);

} // namespace stats
