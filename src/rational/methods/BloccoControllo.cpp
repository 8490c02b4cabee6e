/*
 * Shows a block of draws and the control grids derived from it, and formats a grid as text lines
 * for printing. Mostra displays a block and remembers it; Intesta sets a grid's header numbers,
 * and Riempi combines those headers with a block to fill cells and totals. The Griglia that Riempi
 * returns is what RigheStampaGriglia lays out, so the printout does not read the labels.
 */
#include "rational/methods/BloccoControllo.h"

#include "common/TestataRapporto.h"
#include "vb/vb.h"

#include <algorithm>
#include <cctype>
#include <memory>

namespace rational::metodi {

// Labels are indexed from 1 and placed row by row, five numbers to a row. Label 7 has column 6 % 5
// = 1 and row 6 / 5 = 1, so it sits at left + 1380, top + 240.
BloccoDisegnato::BloccoDisegnato(ui::Form& f, int left, int top)
    : lblDataEst(ui::Range(1, RigheBlocco),
                 [&](int r) {
                     return std::make_unique<ui::Label>(f, "lblDataEst", ui::Rect{left, top + 240 * (r - 1), 1000, 230}, "", r);
                 }),
      lblNumero(ui::Range(1, 5 * RigheBlocco),
                [&](int i) {
                    return std::make_unique<ui::Label>(
                        f, "lblNumero", ui::Rect{left + 1050 + 330 * ((i - 1) % 5), top + 240 * ((i - 1) / 5), 310, 230}, "88", i);
                }),
      lblEstrazione(ui::Range(1, 5), [&](int p) {
          return std::make_unique<ui::Label>(f, "lblEstrazione", ui::Rect{left + 1050 + 330 * (p - 1), top + 240 * RigheBlocco + 60, 310, 260}, "", p);
      }) {
    for (int i = 1; i <= 5 * RigheBlocco; ++i) lblNumero[i].SetBackColor(ui::vbWhite);
    // Keeps the remembered values equal to the "88" captions that the labels start with.
    for (auto& riga : mostrato_.Numeri) riga.fill(88);
}

// The last row of the block is the current draw: it is repeated in lblEstrazione and kept in
// estratti_. Number p of row r goes to label 5 * (r - 1) + p, so the last one is label 90.
void BloccoDisegnato::Mostra(const BloccoEstrazioni& b) {
    for (int r = 1; r <= RigheBlocco; ++r) {
        lblDataEst[r].SetCaption(b.Date[static_cast<std::size_t>(r - 1)]);
        for (int p = 1; p <= 5; ++p)
            lblNumero[5 * (r - 1) + p].SetCaption(std::to_string(b.Numeri[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(p - 1)]));
    }
    for (int p = 1; p <= 5; ++p) lblEstrazione[p].SetCaption(std::to_string(b.Numeri[RigheBlocco - 1][static_cast<std::size_t>(p - 1)]));
    mostrato_ = b;
    estratti_ = b.Numeri[RigheBlocco - 1];
}

void BloccoDisegnato::VisualizzaEstrazioni(const Ruota& ruota, std::int32_t d) { Mostra(LeggiBlocco(ruota, d)); }

GrigliaDisegnata::GrigliaDisegnata(ui::Form& f, const std::string& nome, int colonne, int left, int top,
                                   const std::string& titolo)
    : Colonne(colonne),
      lblDescrizione(ui::Range(0, colonne),
                     [&](int c) {
                         // Label 0 is the title across the full width of the grid; the others are
                         // one header per column, below it.
                         return c == 0 ? std::make_unique<ui::Label>(f, "lblDescrizioneControllo" + nome, ui::Rect{left, top, 330 * colonne, 230}, titolo, 0)
                                       : std::make_unique<ui::Label>(f, "lblDescrizioneControllo" + nome,
                                                                     ui::Rect{left + 330 * (c - 1), top + 240, 310, 230}, "-", c);
                     }),
      lblControllo(ui::Range(1, colonne * RigheBlocco),
                   [&](int i) {
                       return std::make_unique<ui::Label>(f, "lblControllo" + nome,
                                                          ui::Rect{left + 330 * ((i - 1) % colonne), top + 480 + 240 * ((i - 1) / colonne), 310, 230}, "-", i);
                   }),
      lblTotale(ui::Range(0, 3), [&](int t) {
          // Totals 1 to 3 start at the thirds of the grid's width: with 15 columns at 0, 1650 and
          // 3300 of 4950. Total 0 sits on its own line, 280 lower.
          return std::make_unique<ui::Label>(f, "lblTotaleControllo" + nome,
                                             ui::Rect{left + (t == 0 ? 0 : 110 * colonne * (t - 1)), top + 480 + 240 * RigheBlocco + (t == 0 ? 280 : 0), 600, 230}, "-", t);
      }),
      intestazione_(static_cast<std::size_t>(colonne), 0),
      titolo_(titolo) {}

// Must run before Riempi for the cells to have headers to work with, since intestazione_ starts as
// zeros. If the group supplies fewer numbers than there are columns, the remaining headers keep
// their previous value.
void GrigliaDisegnata::Intesta(TipoGriglia tipo, int v) {
    const std::vector<int> c = ColonneGriglia(tipo, v);
    for (int i = 1; i <= Colonne && i <= static_cast<int>(c.size()); ++i) {
        const int n = c[static_cast<std::size_t>(i - 1)];
        intestazione_[static_cast<std::size_t>(i - 1)] = n;
        lblDescrizione[i].SetCaption(std::to_string(n));
    }
    titolo_ = TitoloGriglia(tipo, v);
    lblDescrizione[0].SetCaption(titolo_);
}

Griglia GrigliaDisegnata::Riempi(const BloccoEstrazioni& b, TipoGriglia tipo) {
    const Griglia g = RiempiGriglia(b, tipo, Intestazione());
    for (int c = 1; c <= Colonne; ++c)
        for (int r = 1; r <= RigheBlocco; ++r) {
            const int v = g.Celle[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(r - 1)];
            // Cells are stored by column but the labels run by row: with 15 columns, row 2 column
            // 3 is label 15 + 3 = 18. A cell of 0 is shown blank, whereas totals show their zeros.
            lblControllo[Colonne * (r - 1) + c].SetCaption(v > 0 ? std::to_string(v) : "");
        }
    for (int t = 0; t <= 3; ++t) lblTotale[t].SetCaption(std::to_string(g.Totali[static_cast<std::size_t>(t)]));
    return g;
}

// Builds each line by placing pieces at fixed character columns, so the result lines up only in a
// fixed-width font. Grid column c starts at 4 * c + 12, which gives 16 for the first and 72 for
// the fifteenth.
std::vector<std::string> RigheStampaGriglia(const std::string& ruota, const std::string& titolo,
                                            const BloccoEstrazioni& b, const Griglia& g) {
    const bool quindicine = g.Tipo == TipoGriglia::Quindicine;
    // An empty cell still yields two characters, the same width as a number.
    auto cella = [](int v) { return v > 0 ? vb::ADestra(v, 2) : std::string(2, ' '); };
    std::vector<std::string> righe;
    std::string maiuscolo = vb::Trim(ruota);
    // The unsigned char parameter is needed because toupper is undefined for negative values,
    // which accented letters can have as plain char.
    std::transform(maiuscolo.begin(), maiuscolo.end(), maiuscolo.begin(), [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    std::string r;
    common::MettiInColonna(r, 3, "Direttrici " + maiuscolo + " : " + titolo);
    righe.push_back(r);
    righe.emplace_back();
    r.clear();
    for (std::size_t c = 0; c < g.Intestazione.size(); ++c)
        common::MettiInColonna(r, 4 * static_cast<std::ptrdiff_t>(c + 1) + 12, cella(g.Intestazione[c]));
    righe.push_back(r);
    righe.emplace_back();
    const std::vector<int> separatori = SeparatoriGriglia(g.Tipo);
    for (int riga = 0; riga < RigheBlocco; ++riga) {
        r.clear();
        common::MettiInColonna(r, 4, b.Date[static_cast<std::size_t>(riga)]);
        for (std::size_t c = 0; c < g.Celle.size(); ++c) {
            const auto col = static_cast<std::ptrdiff_t>(c + 1);
            common::MettiInColonna(r, 4 * col + 12, cella(g.Celle[c][static_cast<std::size_t>(riga)]));
            // The bar goes three characters after the start of its column, in the gap before the
            // next number.
            if (std::find(separatori.begin(), separatori.end(), static_cast<int>(col)) != separatori.end())
                common::MettiInColonna(r, 4 * col + 15, "|");
        }
        righe.push_back(r);
    }
    // The rule spans four characters per column: 15 * 4 = 60 or 10 * 4 = 40. Types other than
    // Quindicine share the shorter layout.
    const std::string regola(quindicine ? 60 : 40, '-');
    r.clear();
    common::MettiInColonna(r, 16, regola);
    righe.push_back(r);
    r.clear();
    // The bars continue the column formula 4 * c + 15: 35 and 55 fall after columns 5 and 10, 27
    // and 43 after columns 3 and 7. A change in the spacing of the cells must be carried over here
    // by hand.
    const std::array<int, 5> colonne = quindicine ? std::array<int, 5>{24, 35, 44, 55, 64} : std::array<int, 5>{20, 27, 34, 43, 48};
    common::MettiInColonna(r, colonne[0], vb::ADestra(g.Totali[1], 2));
    common::MettiInColonna(r, colonne[1], "|");
    common::MettiInColonna(r, colonne[2], vb::ADestra(g.Totali[2], 2));
    common::MettiInColonna(r, colonne[3], "|");
    common::MettiInColonna(r, colonne[4], vb::ADestra(g.Totali[3], 2));
    righe.push_back(r);
    r.clear();
    common::MettiInColonna(r, 16, regola);
    righe.push_back(r);
    r.clear();
    // The grand total stands under the second partial total, at the same column.
    common::MettiInColonna(r, quindicine ? 44 : 34, vb::ADestra(g.Totali[0], 2));
    righe.push_back(r);
    r.clear();
    common::MettiInColonna(r, 16, regola);
    righe.push_back(r);
    return righe;
}

} // namespace rational::metodi
