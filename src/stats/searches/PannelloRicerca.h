#pragma once
// What the number and figure search windows show alike: the listed wheels of a search
// and its statistics panel of hits, expected hits and delays by sorte.
#include "common/Periodo.h"
#include "stats/searches/RicercaNumeri.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/ListView.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace common {
class BarraAvanzamento;
}
namespace ui {
class Form;
}

namespace stats {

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

// A value label of the statistics panel: row riga (1 estratti .. 5 cinquine), column i
// (0 hits, 1 expected, 2 maximum delay, 3 current delay) with its tooltip.
std::unique_ptr<ui::Label> EtichettaStatistica(ui::Frame& pannello, const char* nome, int riga, int i, int passo);
// The result list's columns: "Data", "1°" to "5°", "Rit.", "Ruota", "Prog.".
void ColonneRisultati(ui::ListView& lista);
// A header click: "Data" sorts by "Prog.", any other column by itself; the order flips.
void OrdinaRisultati(ui::ListView& lista, int colonna);
// The period of the date pickers, each moved to its draw and shown in its text box too;
// false after the message when a date was refused.
bool LeggiPeriodoRicerca(ui::DatePicker& da, ui::DatePicker& a, ui::TextBox& testoDa, ui::TextBox& testoA,
                         common::Periodo& periodo);

// The positions in play into p.Posizioni, their count into posizioni: the ticked boxes
// when positions are determined, else all five. False after the message when none is ticked.
bool LeggiPosizioni(const ui::CheckBox& chkPosDet, const ui::ControlArray<ui::CheckBox>& chkPosizione,
                    ParametriRicercaNumeri& p, int& posizioni);
// The ticked wheel boxes 0 to 11 into ruote; false after the message when none is ticked.
bool LeggiRuote(const ui::ControlArray<ui::CheckBox>& chkRuota, std::array<bool, 12>& ruote);

// One row per listed wheel; cella writes what a drawn number shows (the number or its figure).
void ElencaRighe(ui::ListView& lista, const RisultatoRicercaNumeri& r, const std::function<int(int)>& cella);

// The five rows of the panel, estratti to cinquine (element 0 unused).
using RigheStatistiche = std::array<ui::ControlArray<ui::Label>*, 6>;
// numeri: how many numbers were chosen, for the expected hits and the sorti they cannot
// make; 0 for figures, which show neither.
void MostraStatistiche(const RigheStatistiche& righe, const RisultatoRicercaNumeri& r, const ParametriRicercaNumeri& p,
                       int posizioni, std::size_t numeri);

// A search of the chosen wheels together ("Tutte" standing for Bari to Venezia), the bar
// following the draws.
RisultatoRicercaNumeri CercaInsieme(common::BarraAvanzamento& barra, ParametriRicercaNumeri p);

// A search run wheel by wheel into the shared report window, owned by chiamante: the
// ten wheels Bari to Venezia one pass each (whatever else is ticked, Nazionale included),
// each written to its row; the message loop gets a turn between passes.
struct RuotePerRuota {
    std::string Descrizione;   // the report's sorte and period line
    std::string NumeriCercati; // "Numeri : ..." or "Figure : ..."
    std::string Titolo;        // the report's caption at each pass; "" leaves it
    std::size_t Numeri = 0;    // chosen numbers for the expected hits; 0: none shown
};
// The report's lines of a number search: the sorte and the period of the two pickers, the numbers.
RuotePerRuota RuotePerRuotaNumeri(const ui::ComboBox& sorte, const ui::DatePicker& da, const ui::DatePicker& a,
                                  const std::vector<int>& numeri);
void CercaRuotePerRuota(ui::Form& chiamante, common::BarraAvanzamento& barra, ParametriRicercaNumeri p,
                        const RuotePerRuota& r);

} // namespace stats
