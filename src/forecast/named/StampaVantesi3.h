#pragma once
// The forecast printout: the chosen numbers and wheel, the frequency and delay columns, the
// present precursors, the final ranking with its probable positions and the ambo table, all
// as the window shows them after a calculation.
#include <array>
#include <string>
#include <vector>

namespace ui {
class Printer;
}

namespace forecast::named {

// A result box with its companion label.
struct CasellaVantesi {
    std::string Numero, Etichetta;
};

struct DatiStampaVantesi {
    std::string Data;                        // dd/mm/yyyy of the forecast draw
    std::vector<std::string> Numeri;         // the non-empty number boxes, in box order
    std::vector<std::string> Capogioco;      // the numbers of the ticked capogioco boxes
    std::string Ruote;                       // the ticked wheels' names, trimmed and joined
    std::string Estrazioni, Media, Precursori; // txtEstrazioni, lblMedia, the Q combo's text
    std::array<CasellaVantesi, 40> Risultati; // txtNumeroTrovato 0 to 39 with their labels
    std::vector<std::array<std::string, 4>> Ambi; // the ambo list's rows
};

// A piece of a printed line: from a column (from 1), bold or not.
struct PezzoVantesi {
    int Colonna = 1;
    std::string Testo;
    bool Grassetto = false;
};
struct RigaVantesi {
    std::vector<PezzoVantesi> Pezzi; // none: an empty line
    bool NuovaPagina = false;        // a page break in place of a line
};

// One copy of the report; false in the refusal below.
std::vector<RigaVantesi> RigheStampaVantesi(const DatiStampaVantesi& d);
// Nothing is printable before a calculation has filled the result columns.
bool StampabileVantesi(const DatiStampaVantesi& d);
void StampaVantesi(ui::Printer& p, int copie, const DatiStampaVantesi& d);

} // namespace forecast::named
