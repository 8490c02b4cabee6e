#pragma once
// What the spy windows do alike with their result lists: filling the spied list from the ranked
// rows, reading a list back for the reports, and printing the pages of a list.
#include "common/BarraAvanzamento.h"
#include "common/Periodo.h"
#include "common/RigheMostrate.h"
#include "common/RisultatoCorsa.h"
#include "forecast/spies/NumeriSimpatici.h"
#include "forecast/spies/StampaSpie.h"
#include "forecast/spies/UsciteSpia.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/ListView.h"

#include <string>
#include <vector>

namespace forecast::spie {

// The interval and period a spy search starts from: N from the options (0 for the same draw),
// the period of the pickers (moved to the dates of its draws), the note on the last N draws.
// False after the message that says why no search can run; a refused date changes nothing.
bool LeggiIntervalloSpie(const ui::OptionButton& successive, const ui::TextBox& quante, ui::DatePicker& da,
                         ui::DatePicker& a, ui::Label& messaggio, ui::Label& considerate, bool superEnalotto,
                         std::int32_t& n, common::Periodo& periodo);
// The wheels of the boxes 1 to 11, box 0 standing for Bari to Venezia, and their text for the
// reports (" BA NA", " Tutte").
std::array<bool, 12> RuoteSpie(const ui::ControlArray<ui::CheckBox>& chkRuota, std::string& testo);
// The positions of a determined-position box and its five boxes, all five when it is unticked,
// and their text for the reports ("Pos. determinata <nome> : 1 3"). False after avviso when
// the box is ticked with no position.
bool PosizioniSpie(const ui::CheckBox& determinata, const ui::ControlArray<ui::CheckBox>& caselle, const std::string& nome,
                   const std::string& avviso, std::uint32_t& posti, std::string& testo);
// The inputs of a search as the headings of its printouts and report write them, read as the
// search ends: a period, an interval, a wheel or a position chosen since heads nothing.
struct TestataSpie {
    std::string Valori;           // the numbers or the sums searched, " -" between them
    std::string Dal, Al;          // dd/mm/yyyy
    std::string Intervallo;       // " nelle 5 estrazioni successive", " nella stessa estrazione"
    std::string IntervalloTitolo; // "Nelle 5 estrazioni successive", "Nella stessa estrazione"
    std::string Ruote;            // " BA NA", " Tutte"
    std::string Posizioni;        // the determined positions' text, "" when none
    std::vector<std::string> Restrizioni;
    std::string DopoRestrizioni;  // the twins' determined positions line
    bool Estratti = false;        // the search was for single numbers (Lotto)
    std::string Periodo() const { return " Dal " + Dal + " al " + Al; }
};
// The spied and the searched lists of a window, with the rows they show and the inputs of the
// search that found them: the reports take the rows in each list's current order.
class ElenchiSpie {
public:
    ElenchiSpie(ui::ListView& spiati, ui::ListView& ricercati) : spiati_(spiati), ricercati_(ricercati) {}

    void Svuota();
    // Both lists filled from a search made with testata. Spied rows in bold: the text (a number
    // right-aligned in 10, "    a-b", "  a-b-c"), the count in 4 and, with colonnePosizioni, the
    // five position counts in 3 ("-" for a position not spied); each count of the searched list
    // after prefisso.
    void Mostra(const RisultatoSimpatici& r, Sorte tipo, std::uint32_t posti, bool colonnePosizioni,
                const std::string& prefisso, TestataSpie testata);
    // The rows of one of the two lists in its order; posizioni takes the five position cells too.
    std::vector<VoceSpia> Voci(const ui::ListView& lista, bool posizioni) const;
    // The inputs of the search shown (only while Vuoto() is false).
    const TestataSpie& Testata() const { return *corsa_; }
    // No search shown, or one that filled neither list: nothing to give out.
    bool Vuoto() const { return corsa_.Vuoto() || (spiati_.Count() == 0 && ricercati_.Count() == 0); }

private:
    ui::ListView& spiati_;
    ui::ListView& ricercati_;
    common::RigheMostrate<VoceSpia> vociSpiati_, vociRicercati_;
    common::RisultatoCorsa<TestataSpie> corsa_;
};
// Prints the list copy after copy in Courier New of that size, in pages that each fit a sheet;
// an empty line closes each copy.
void StampaPagineSpie(const StampaElencoSpie& elenco, int dimensione);

} // namespace forecast::spie
