#pragma once
#include "ui/SoloFinestre.h"
// The selection controls of an analysis window, reached through the window's own members
// rather than looked up by name, and the reading of the whole selection from them into
// one value for the calculation.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "common/Periodo.h"
#include "common/Selezione.h"
#include "common/modSettaggi.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"

namespace common {

// A window lacks the controls it does not show: their entries stay null.
struct ControlliSelezione {
    std::array<ui::CheckBox*, 12> Ruote{};    // chkRuota: 0 "Tutte", 1..11 the wheels
    ui::CheckBox* PosDet = nullptr;           // chkPosDet
    std::array<ui::CheckBox*, 6> Posizioni{}; // chkPosizione 1..5; element 0 unused
    ui::DatePicker* Da = nullptr;             // DTPickerDa
    ui::DatePicker* A = nullptr;              // DTPickerA
    ui::DatePicker* ARit = nullptr;           // DTPickerARit
    ui::TextBox* TestoDa = nullptr;           // txtDataInizio
    ui::TextBox* TestoA = nullptr;            // txtDataFine
};

namespace dettaglio {

template <class T>
T* Controllo(T& c) {
    return &c;
}
template <class T>
T* Controllo(const std::unique_ptr<T>& c) {
    return c.get();
}
template <std::size_t N>
void Caselle(std::array<ui::CheckBox*, N>& caselle, ui::ControlArray<ui::CheckBox>& serie) {
    for (auto& [i, c] : serie)
        if (i >= 0 && static_cast<std::size_t>(i) < N) caselle[static_cast<std::size_t>(i)] = c.get();
}

} // namespace dettaglio

// The selection controls among the members of a window, by their declared names.
template <class F>
ControlliSelezione ControlliDi(F& f) {
    ControlliSelezione c;
    if constexpr (requires { f.chkRuota; }) dettaglio::Caselle(c.Ruote, f.chkRuota);
    if constexpr (requires { f.chkPosDet; }) c.PosDet = dettaglio::Controllo(f.chkPosDet);
    if constexpr (requires { f.chkPosizione; }) dettaglio::Caselle(c.Posizioni, f.chkPosizione);
    if constexpr (requires { f.DTPickerDa; }) c.Da = dettaglio::Controllo(f.DTPickerDa);
    if constexpr (requires { f.DTPickerA; }) c.A = dettaglio::Controllo(f.DTPickerA);
    if constexpr (requires { f.DTPickerARit; }) c.ARit = dettaglio::Controllo(f.DTPickerARit);
    if constexpr (requires { f.txtDataInizio; }) c.TestoDa = dettaglio::Controllo(f.txtDataInizio);
    if constexpr (requires { f.txtDataFine; }) c.TestoA = dettaglio::Controllo(f.txtDataFine);
    return c;
}

// The routines of modSettaggi.h on these controls; the ones there that take a window find
// its controls by name and come here. The loader returns the period it loaded, with the
// dates it gave the boxes and pickers; it also leaves it in IndiceInizioRicerca and
// IndiceFineRicerca.
Periodo CaricaSettaggiRicerca(const ControlliSelezione& finestra, bool ruotaSingola);
std::int16_t ContaRuoteSelezionate(const ControlliSelezione& c);
std::array<bool, 12> RuoteSelezionate(const ControlliSelezione& c);
int RuotaSpuntata(const ControlliSelezione& c);
std::int16_t ContaPosizioniDeterminate(const ControlliSelezione& c);
std::array<bool, 6> SelezionaPosizioniDeterminate(const ControlliSelezione& c);

// Where the period's start comes from.
enum class InizioPeriodo {
    Picker,  // the start picker, draw 1 without one (LeggiPeriodo)
    Pannello // the start draw typed in the analysis-period panel (LeggiPeriodoPannello)
};

// The selection of an analysis window, asked in the order the windows ask it, each part
// only where the window has its controls: the wheels (none chosen: the message of
// ContaRuoteSelezionate), the period (the end picker is needed; the messages of
// LeggiPeriodo), the positions (none chosen: the message of ContaPosizioniDeterminate;
// TestoPosizioniDeterminate is set), then the restrictions in force and the current game.
// Nothing after a message. Without wheel boxes no wheel is chosen; without the positions
// box every position is.
std::optional<Selezione> LeggiSelezione(const ControlliSelezione& c, const ModoPeriodo& modo = {},
                                        InizioPeriodo inizio = InizioPeriodo::Picker);

} // namespace common
