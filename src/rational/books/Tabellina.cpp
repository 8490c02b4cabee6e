/*
 * Keeps a grid's headings in step with their labels and turns what a window painted, together with
 * the values behind it, into the data of the table of sums. The stored headings, the painted cells
 * and the sums worked out by the follow-up code meet in one structure, which is handed to the
 * table window as the last step.
 */
#include "rational/books/Tabellina.h"

#include "rational/books/FinestraLibro.h"
#include "shell/frmTabelline.h"
#include "vb/vb.h"

#include <algorithm>

namespace rational::libri {

// One text for each index from 0 to UBound, so a text and its label share the same index.
IntestazioniGriglia::IntestazioniGriglia(ui::ControlArray<ui::Label>& etichette)
    : etichette_(etichette), testi_(static_cast<std::size_t>(etichette.UBound() + 1)) {}

// An index beyond the stored texts throws here, before the caption changes, so the two cannot
// part.
void IntestazioniGriglia::Scrivi(int i, const std::string& testo) {
    testi_.at(static_cast<std::size_t>(i)) = testo;
    etichette_[i].SetCaption(testo);
}

void IntestazioniGriglia::Svuota() {
    for (auto& [i, l] : etichette_) Scrivi(i, "");
}

void ApriTabellina(ui::Form& finestra, const IntestazioniGriglia& etichette, const CelleDipinte& celle, int lato,
                   const seguito::Griglia& valori, std::int32_t riferimento, const std::string& descrizione) {
    shell::DatiTabellina d;
    d.Lato = lato;
    for (int c = 0; c < lato; ++c) d.Colonne.push_back(etichette.Testo(c));
    // The row headings follow the column headings: with a lato of 15, row 0 reads index 15.
    for (int r = 0; r < lato; ++r) d.Righe.push_back(etichette.Testo(lato + r));
    const seguito::SommeGriglia s = seguito::SommeDellaGriglia(valori, riferimento);
    for (int i = 0; i < lato * lato; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // A value the grid lacks counts as 0 and so shows as "S", even where a caption was
        // painted.
        const bool zero = k >= valori.Percentuali.size() || valori.Percentuali[k] == 0;
        // A cell the grid never painted stands as an emptied one.
        const bool evidenziata = k < celle.Evidenziate.size() && celle.Evidenziate[k];
        const ColoriDiCella colori = ColoriCella(evidenziata);
        d.Celle.push_back({zero ? "S" : k < celle.Testi.size() ? celle.Testi[k] : "", zero ? ui::Color{192} : colori.Testo,
                           zero ? ui::Color{65535} : colori.Fondo});
    }
    d.SommeColonne = s.Colonne;
    d.Media = s.Media;
    d.SommeRighe = s.Righe;
    d.Scarti = s.Scarti;
    d.ColonneMinime = s.ColonneMinime;
    d.Descrizione = descrizione;
    shell::frmTabelline::Apri(finestra, d);
}

std::int32_t RiferimentoTabellina(const std::string& volte) {
    // Ten times the box's number, rounded after the product ("27.4" gives 274); a number beyond
    // any count stands at the widest a deviation can be measured from.
    double v = 0;
    try {
        v = vb::Val(volte);
    } catch (...) {
        return 0;
    }
    // The bound keeps the product within 32 bits: 10 times 214748364 is 2147483640.
    return static_cast<std::int32_t>(vb::Round(10 * std::clamp(v, -214748364.0, 214748364.0)));
}

std::string DescrizioneTabellina(const std::string& ruota, const std::string& dataFine) {
    return "Ruota : " + ruota + " al " + dataFine;
}

} // namespace rational::libri
