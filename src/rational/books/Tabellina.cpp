#include "rational/books/Tabellina.h"

#include "shell/frmTabelline.h"

namespace rational::libri {

void ApriTabellina(ui::Form& finestra, const ui::ControlArray<ui::Label>& etichette, const ui::LabelGrid& griglia,
                   int lato, const seguito::Griglia& valori, std::int32_t riferimento, const std::string& descrizione) {
    shell::DatiTabellina d;
    d.Lato = lato;
    for (int c = 0; c < lato; ++c) d.Colonne.push_back(etichette[c].Caption());
    for (int r = 0; r < lato; ++r) d.Righe.push_back(etichette[lato + r].Caption());
    const seguito::SommeGriglia s = seguito::SommeDellaGriglia(valori, riferimento);
    for (int i = 0; i < lato * lato; ++i) {
        const ui::GridCell& sorgente = griglia.Cell(i);
        const auto k = static_cast<std::size_t>(i);
        const bool zero = k >= valori.Percentuali.size() || valori.Percentuali[k] == 0;
        d.Celle.push_back({zero ? "S" : sorgente.Caption, zero ? ui::Color{192} : sorgente.ForeColor,
                           zero ? ui::Color{65535} : sorgente.BackColor});
    }
    d.SommeColonne = s.Colonne;
    d.Media = s.Media;
    d.SommeRighe = s.Righe;
    d.Scarti = s.Scarti;
    d.ColonneMinime = s.ColonneMinime;
    d.Descrizione = descrizione;
    shell::frmTabelline::Apri(finestra, d);
}

} // namespace rational::libri
