#pragma once
// What the statistics windows do alike with their controls.
#include "common/TestataRapporto.h"
#include "ui/Controls.h"
#include "ui/ControlArray.h"
#include "ui/ListView.h"

#include <cstdint>
#include <string>
#include <vector>

namespace stats {

// A click on the header of column colonna (from 1): the list is sorted by that column's
// text, a list sorted descending turning ascending and any other descending.
void OrdinaAlClic(ui::ListView& lista, int colonna);

// The tooltip of a count of analysed draws, beside its caption "Estrazioni analizzate : ".
inline constexpr const char* SuggerimentoEstrazioniAnalizzate =
    "Estrazioni effettivamente avvenute tra le 2 date di ricerca (Se sono state selezionate 2 o più ruote - sono "
    "valide le estrazioni in cui è presente almeno una ruota)";

// The caption of the print choice's button that prints the whole list: its words, then the
// estimate of pages ("Stampa tutto (circa 135 pagine)", "Stampa la lista (circa 1 pagina)");
// past 700 pages "Stampa tutto (oltre 700 pagine!)".
std::string DidascaliaStampaTutto(const std::string& parole, int pagine);
// The print choice frame starts hidden; its cancel button closes it, and so does Esc while
// it shows (the button is the window's cancel button, and takes no key while hidden).
void CollegaSceltaStampa(ui::Frame& scelta, ui::CommandButton& annulla);

// The codes (SigleRuote) of the ticked wheel boxes 1 to 11, in wheel order.
std::vector<std::string> SigleRuoteSpuntate(const ui::ControlArray<ui::CheckBox>& chkRuota);

// The headings of an analysis as the window shows its inputs now: the end date of the picker,
// the ticked wheels, the restrictions and the determined positions. A window keeps them with
// the run it lists, which they head from then on.
common::IntestazioneAnalisi IntestazioneDeiControlli(ui::Form& finestra, const ui::DatePicker& fine,
                                                     const ui::ControlArray<ui::CheckBox>& chkRuota);

} // namespace stats
