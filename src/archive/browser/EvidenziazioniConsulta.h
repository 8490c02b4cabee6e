#pragma once
// The highlight analyses of the draw browser: what each analysis marks among the 55
// numbers on the screen, which rows get an asterisk, which texts become signs and the
// lines of the report window. Plain functions over the grid; the window paints.
#include "ui/Color.h"
#include "ui/Palette.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace archive {

// The 55 boxes as numbers (box i at index i - 1, five a row, eleven rows); 0 is an
// empty box or a missing number.
using GrigliaConsulta = std::array<int, 55>;

struct CoppiaColori {
    ui::Color Sfondo, Testo;
    bool operator==(const CoppiaColori&) const = default;
};
// The thirteen pairs that tell apart the items an analysis finds, used in turn.
extern const std::array<CoppiaColori, 13> ColoriAnalisi;
// The standard mark: yellow on red.
inline constexpr CoppiaColori MarcaStandard{ui::Rosso, ui::Giallo};

// The values of TipoAnalisi.
enum TipoAnalisiConsulta {
    AnalisiNessuna = 0,
    AnalisiDecina = 1, AnalisiCadenza = 2, AnalisiFigura = 3, AnalisiQuindicina = 4,
    AnalisiComplementari = 5, AnalisiSimmetrici = 6, AnalisiGemelli = 7, AnalisiVertibili = 8,
    AnalisiRadicali = 9, AnalisiNumeriRipetuti = 10, AnalisiAmbiRipetuti = 11,
    AnalisiUsciti = 12, AnalisiNonUsciti = 13, AnalisiUscitiScorsa = 14, AnalisiNonUscitiScorsa = 15,
    Analisi1X2 = 16, AnalisiPariDispari = 17,
    AnalisiSomma = 51, AnalisiSommeUguali = 52, AnalisiDistanzeUguali = 53, AnalisiDistanza = 54,
    AnalisiDecCadFig = 100, AnalisiUltimoRitardo = 105, AnalisiTerzine = 110
};

struct ParametriAnalisi {
    bool TutteLeRuote = true;  // all-wheels view; else ten draws of one wheel
    int Cifra = 0;             // the digit of the class analyses
    bool Isotopi = false;      // the "isotopi" box of the analysis
    bool Fuori90 = false;      // somma: a sum above 90 is reduced by 90
    int Obiettivo = 0;         // the sum or distance sought
    // The numbers of the draw before the browsed one; none on the archive's first draw.
    std::optional<std::array<bool, 91>> Precedente;
    // What a report line names after a number, per row 1..11 (index 0 unused): the wheel
    // codes in the all-wheels view, the row's date in the single-wheel view.
    std::array<std::string, 12> EtichetteRighe;
    // Marks already painted in this run (the link marks): a marked box is not "unmarked".
    std::array<std::optional<CoppiaColori>, 55> ColoriIniziali;
};

struct EsitoAnalisi {
    std::array<std::optional<CoppiaColori>, 55> Colori; // nullopt: left unmarked
    std::array<bool, 12> Asterisco{};                   // rows 1..11
    std::array<std::string, 55> Segni;                  // 1-X-2: the sign replacing the number, else empty
    bool Titolo = false;                                // the report window's caption is set
    bool Rapporto = false;                              // the report list is cleared and refilled
    std::vector<std::string> Righe;                     // its lines
};

// One run of analysis tipo over the grid. A type that is not an analysis of the grid
// (0, 100, 105, unknown) gives an empty result.
EsitoAnalisi EseguiAnalisi(int tipo, const GrigliaConsulta& griglia, const ParametriAnalisi& parametri);

// Box index (1..55) to its row 1..11; 0 outside.
int RigaCasella(int indice);

} // namespace archive
