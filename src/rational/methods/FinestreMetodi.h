#pragma once
// What the windows of the rational forecasting tools share: the wheel of the Lotto archive
// with its indexes, from the follow-up engine's one cache; the ticked wheel; the date search.
#include "rational/methods/Sorgente.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"

#include <cstdint>
#include <optional>
#include <string>

namespace rational::metodi {

// The wheel of the archive open now (its indexes built at the first use after a change). Ask
// again for each calculation: what it returns keeps the draws as they were when asked.
Ruota RuotaLotto(int ruota);
// The draw of a date text (a date between two draws gives the earlier draw when precedente),
// noted as the program's last draw found; nothing after the search's own message.
std::optional<std::int32_t> CercaData(const std::string& data, bool precedente);
// The set-up every window of the folder does on loading: placed, the saved period and wheel
// pushed in, the colours (unless the window paints itself); answers the wheel ticked, Bari
// when none is.
int PreparaFinestra(ui::Form& f, bool colori = true);
// A wheel box clicked: while the settings are pushed in only the wheel is noted; otherwise the
// single-wheel rule ticks it alone and saves it. True when the window should go on with the click.
bool CambiaRuota(ui::Form& f, const ui::ControlArray<ui::CheckBox>& chkRuota, int indice, int& ruotaScelta);
// One draw back (passo -1) or forward (+1) from the draw of the date box, written back into the box:
// nothing after a refused date, back from below draw 20, or forward from the last draw.
std::optional<std::int32_t> PassoData(ui::TextBox& data, int passo);
// A box's whole number, as the runtime reads it; a value out of range stays in range.
int ValoreIntero(const std::string& testo);
// The wheel's name trimmed and its code.
std::string NomeRuota(int ruota);
std::string SiglaRuota(int ruota);

} // namespace rational::metodi
