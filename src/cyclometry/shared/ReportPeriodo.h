#pragma once
// The period report of the cyclometric report windows: a formula replayed over every draw
// of a period, its useful cases found draw by draw, each case's outcomes counted from colpo
// Da to colpo A, written month by month with the period's totals and its wins by colpo.
// The window finds the cases and counts their outcomes; the report keeps the counts and
// writes the lines in their fixed layout, which the window shows, prints and saves.
#include "common/Periodo.h"
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cyclometry {

// The month abbreviations of the reports, element 1 "GEN" to 12 "DIC".
const std::array<std::string_view, 13>& NomiMesi();

// The highest colpo a report counts.
inline constexpr int ColpoMassimo = 36;

// The period and colpi of a report as its window reads them: the period with the dates
// its heading writes, colpi Da and A with the texts their labels show.
struct PeriodoReport {
    common::Periodo Periodo;
    int ColpoDa = 1, ColpoA = 9;
    std::string TestoColpoDa = "1", TestoColpoA = "9";
};

// At every draw whose index is a multiple of 50: tells avanzamento, then asks stop. True
// when the report is to stop.
bool InterrompiReport(std::int32_t d, const std::function<void(std::int32_t)>& avanzamento,
                      const std::function<bool()>& stop);

// A useful case: the wheels over which the formula came out in a draw. A finder whose cases
// are more than their wheels numbers them in Indice, its own order within the draw.
struct CasoReport {
    int Quante = 0;
    std::array<int, 4> Ruote{};
    std::size_t Indice = 0;
};

// Outcomes by kind: 1 ambate, 2 ambi secchi, 3 ambi, 4 terni, 5 quaterne, 6 cinquine.
using EsitiReport = std::array<std::int32_t, 7>;

struct ParametriReport {
    common::Periodo Periodo;           // draw indexes of the period
    int ColpoDa = 1, ColpoA = 9;       // brought within 1..ColpoMassimo
};

// The useful cases of one draw, in the order their rows are written.
using CasiEstrazione = std::function<void(const common::RecordEstrazione&, std::vector<CasoReport>&)>;
// What a case gave in one following draw: whether it counted any outcome, the wins it adds
// at that colpo, and whether it plays on at the next colpo.
struct ColpoReport {
    bool Contato = false;
    std::int32_t Vincite = 0;
    bool Continua = true;
};
// Adds the outcomes of a case in one following draw.
using EsitiColpo = std::function<ColpoReport(const CasoReport&, const common::RecordEstrazione&, EsitiReport&)>;

struct RisultatoReport {
    std::vector<std::string> Righe; // the body: month blocks and summary
    std::int32_t Casi = 0, Positivi = 0;
    EsitiReport Esiti{};
    std::array<std::int32_t, ColpoMassimo + 1> VinciteColpo{};
    bool Interrotto = false; // stopped: nothing else is filled
};

// What a report may change of the body's layout.
struct FormaReport {
    // The counts line of a month; empty: RigaEsitiReport.
    std::function<std::string(const EsitiReport&)> RigaEsiti;
    // The period's last month gets its block even without useful cases; otherwise the
    // report ends on the last month that has them.
    bool UltimoMeseSempre = false;
    // The closing lines from the counts and the colpi brought within range; empty: ChiudiReport.
    std::function<void(RisultatoReport&, int, int)> Chiusura;
};

// The body of the report over the archive (draw n is archivio[n - 1]); avanzamento and stop
// as InterrompiReport, a true answer ending the walk with a report that is only Interrotto.
RisultatoReport CorpoReport(std::span<const common::RecordEstrazione> archivio, const ParametriReport& p,
                            const CasiEstrazione& casi, const EsitiColpo& esiti,
                            const std::function<void(std::int32_t)>& avanzamento = {},
                            const std::function<bool()>& stop = {}, const FormaReport& forma = {});

// The closing lines of a report from its counts: the period's totals, the share of each
// sorte, the wins at each colpo Da..A and within each colpo.
void ChiudiReport(RisultatoReport& r, int da, int a);

// A month's heading: "Mese GEN/2020:" then its cases in width 3, " Casi utili. " and coda
// ("Esito:", "Date ed esito:"); meseAnno is the record's "mmyyyy".
std::string RigaMeseReport(std::string_view meseAnno, std::int32_t casi, std::string_view coda);
// The counts line of the six outcome kinds (element 0 unused).
std::string RigaEsitiReport(const EsitiReport& esiti);

// A line of 85 characters: a blank, the text, blanks; cut at 85.
std::string RigaLarga(std::string_view testo);
// The number formatted with the pattern, right-aligned in w (a longer text is kept whole).
std::string NumeroIn(double valore, int w, std::string_view pattern);

// One printed line of a report: its text, bold, or a new page before it.
struct RigaStampaReport {
    std::string Testo;
    bool Grassetto = false;
    bool NuovaPagina = false;
};
// The report printed in copies: a heading (lines 1 to 4, the page number after line 1) on
// each page, the body from line 5, a new page after a line beginning with "--" once more than
// 61 lines stand on the page or when the block it closes is followed by one that a sheet of
// righeFoglio lines no longer holds; a block longer than a sheet goes on, under the heading, on
// the next. Each copy starts a page of its own, numbered from 1; the page number stays within
// the colonne characters a line of the sheet holds. Nothing when the report has fewer than five
// lines.
std::vector<RigaStampaReport> StampaReport(const std::vector<std::string>& righe, int copie,
                                           std::size_t righeFoglio = std::numeric_limits<std::size_t>::max(),
                                           std::size_t colonne = std::numeric_limits<std::size_t>::max());

} // namespace cyclometry
