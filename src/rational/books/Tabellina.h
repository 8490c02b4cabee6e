#pragma once
// The table of sums of a window's grid, opened owned by the window: the headings and cells as
// the window painted them ("S" in red on yellow where the value is 0) with the sums of its values.
#include "rational/followup/Prodotti.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rational::libri {

// The headings of a grid's columns and rows, kept as the window writes them beside their labels,
// so that what it hands over takes the texts it wrote and never reads a caption back.
class IntestazioniGriglia {
public:
    explicit IntestazioniGriglia(ui::ControlArray<ui::Label>& etichette);
    void Scrivi(int i, const std::string& testo);
    void Svuota();
    const std::string& Testo(int i) const { return testi_.at(static_cast<std::size_t>(i)); }
    const std::vector<std::string>& Testi() const { return testi_; }

private:
    ui::ControlArray<ui::Label>& etichette_;
    std::vector<std::string> testi_;
};

// The cells of a grid as painted: each caption and whether it is highlighted.
struct CelleDipinte {
    template <class T, class E>
    CelleDipinte(const T& testi, const E& evidenziate)
        : Testi(testi.begin(), testi.end()), Evidenziate(evidenziate.begin(), evidenziate.end()) {}
    std::vector<std::string> Testi;
    std::vector<bool> Evidenziate;
};

// etichette: the lato column headings, then the lato row headings; riferimento: the value
// the sums' deviations are measured from (ten times the outings counted).
void ApriTabellina(ui::Form& finestra, const IntestazioniGriglia& etichette, const CelleDipinte& celle, int lato,
                   const seguito::Griglia& valori, std::int32_t riferimento, const std::string& descrizione);

// What every tabulato window reads for its table at the click, whatever its last calculation
// used: ten times the outings its box txtNumeroVolte names as it stands (an empty box names none),
// and the line naming the wheel ("Tutte" for several) and the end date as shown.
std::int32_t RiferimentoTabellina(const std::string& volte);
std::string DescrizioneTabellina(const std::string& ruota, const std::string& dataFine);

} // namespace rational::libri
