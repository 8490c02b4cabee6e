/*
 * Lays the eleven wheels' residual numbers side by side and renders them as a coloured screen or
 * as text lines. CaricaTabelloni builds the rows, newest first, and the other functions read them:
 * EvidenziaFigura and CancellaFigura keep mark bits parallel to the rows, while CaricaSortiti
 * supplies the numbers of a draw to be shown in red. VisualizzaTabelloni combines rows, marks and
 * drawn numbers into the grid and, on request, lets EvidenziaSaturazione paint over it. The report
 * and print functions use the rows alone, walking them backwards so the oldest comes first.
 */
#include "common/SoloCalcolo.h"
#include "stats/tables/TabelloniUndici.h"

#include "vb/vb.h"

#include <algorithm>

namespace stats::undici {

namespace {

// Indexed by wheel number from 1, hence the empty first entry. Testata spaces names 16 columns
// apart, so a longer name must stay within that width.
constexpr std::array<std::string_view, 12> NomiMaiuscoli = {"",       "BARI",    "CAGLIARI", "FIRENZE",
                                                             "GENOVA", "MILANO",  "NAPOLI",   "PALERMO",
                                                             "ROMA",   "TORINO",  "VENEZIA",  "NAZIONALE"};

std::string Testata(std::size_t colonnaRit, std::size_t colonnaRitFinale) {
    // The columns passed in count from 1. For 183 the line is 185 long and the last "Rit" fills
    // offsets 182 to 184, under which RigaTabelloni repeats the delay.
    std::string h(colonnaRitFinale + 2, ' ');
    h.replace(colonnaRit - 1, 3, "Rit");
    for (std::size_t w = 1; w <= static_cast<std::size_t>(Ruote); ++w)
        h.replace(7 + 16 * (w - 1), NomiMaiuscoli[w].size(), NomiMaiuscoli[w]);
    h.replace(colonnaRitFinale - 1, 3, "Rit");
    return h;
}

// The cells of screen row r (1..36) of wheel w (1..11).
CellaSchermo* CelleRuota(Schermo& s, int r, int w) {
    // Points at five adjacent cells. The last group, r = 36 and w = 11, starts at 35 * 55 + 50 =
    // 1975 and ends at 1979, the grid's last cell.
    return &s.Celle[static_cast<std::size_t>((r - 1) * Celle + (w - 1) * 5)];
}

// Screen rows where no table row falls hold cells with number 0, so they never count as full.
bool Piena(const CellaSchermo* c) {
    return std::all_of(c, c + 5, [](const CellaSchermo& x) { return x.Numero >= 1; });
}

void Satura(CellaSchermo* c) {
    for (int q = 0; q < 5; ++q) {
        // The black background is also the sign by which EvidenziaSaturazione recognises a
        // saturated cell.
        c[q].Sfondo = Nero;
        c[q].Testo = Giallo;
        c[q].Grassetto = true;
    }
}

} // namespace

const char* const TestataFileTabelloni = [] {
    // Static, so the characters outlive the lambda and the exported pointer stays valid.
    static const std::string h = Testata(1, 183);
    return h.c_str();
}();
const char* const TestataStampaTabelloni = [] {
    // Only the two "Rit" columns move one place right here; the wheel names stay where they are in
    // the file header.
    static const std::string h = Testata(2, 184);
    return h.c_str();
}();

Tabelloni CaricaTabelloni(std::span<const common::RecordEstrazione> archivio, std::int32_t a) {
    Tabelloni t;
    // The lower limit also protects the look-back: at draw 5300 the oldest index read is 5300 -
    // 300 - 1 = 4999, so it cannot go below zero.
    if (a < PrimaEstrazione || a > static_cast<std::int32_t>(archivio.size())) return t;
    t.Estrazione = a;
    // A number stays only in the draw of its current delay on its wheel: the first met going back.
    std::array<std::array<std::int16_t, 91>, 12> ritardo{};
    // 0 is a real delay, that of draw a itself, so "not met yet" needs -1.
    for (auto& r : ritardo) r.fill(-1);
    for (std::int32_t d = 0; d < Campo; ++d) {
        const auto& record = archivio[static_cast<std::size_t>(a - d - 1)];
        std::array<std::uint8_t, Celle> riga{};
        bool piena = false;
        for (int w = 1; w <= Ruote; ++w)
            for (int p = 0; p < 5; ++p) {
                const int c = record.Ruote[w - 1][p];
                if (c < 1 || c > 90) continue;
                auto& rit = ritardo[static_cast<std::size_t>(w)][static_cast<std::size_t>(c)];
                // The first meeting fixes the delay and the next test lets it through; older
                // meetings fail it. A number met at delays 4 and 9 on a wheel is kept in the row
                // of delay 4 and left empty at 9.
                if (rit < 0) rit = static_cast<std::int16_t>(d);
                if (rit != d) continue;
                riga[static_cast<std::size_t>((w - 1) * 5 + p)] = static_cast<std::uint8_t>(c);
                piena = true;
            }
        // Draws with nothing left give no row, so Rit can have gaps and a row's position is not
        // its delay. Rit and Numeri must grow together.
        if (!piena) continue;
        t.Rit.push_back(d);
        t.Numeri.push_back(riga);
    }
    return t;
}

void EvidenziaFigura(const Tabelloni& t, int kind, SegniFigura& segni) {
    if (kind < 5 || kind > 8) return;
    // Marks already set for other kinds are kept; rows added by the resize start without marks.
    segni.resize(t.Numeri.size());
    const int quanti = 10 - kind;
    // Kind 5 looks for five numbers and uses bit 1, kind 8 looks for two and uses bit 8, so the
    // kinds can be set and cleared independently.
    const auto bit = static_cast<std::uint8_t>(1u << (kind - 5));
    for (int w = 0; w < Ruote; ++w)
        for (int j = t.Righe() - 1; j >= 1; --j) {
            const auto& riga = t.Numeri[static_cast<std::size_t>(j)];
            const auto inizio = riga.begin() + w * 5;
            if (std::count_if(inizio, inizio + 5, [](std::uint8_t n) { return n >= 1; }) != quanti) continue;
            // The bit goes on all five cells, empty ones included; the display reads it only from
            // cells holding a number.
            for (int q = 0; q < 5; ++q) segni[static_cast<std::size_t>(j)][static_cast<std::size_t>(w * 5 + q)] |= bit;
            break;
        }
}

void CancellaFigura(int kind, SegniFigura& segni) {
    if (kind < 5 || kind > 8) return;
    const auto bit = static_cast<std::uint8_t>(1u << (kind - 5));
    for (auto& riga : segni)
        for (auto& s : riga) s = static_cast<std::uint8_t>(s & ~bit);
}

NumeriSortiti CaricaSortiti(std::span<const common::RecordEstrazione> archivio, std::int32_t b) {
    NumeriSortiti s{};
    if (b < 1 || b > static_cast<std::int32_t>(archivio.size())) return s;
    const auto& record = archivio[static_cast<std::size_t>(b - 1)];
    // A wheel not drawn has zeros: no number of it counts as drawn, so no empty cell turns red.
    for (int w = 1; w <= Ruote; ++w)
        for (int p = 0; p < 5; ++p)
            if (const int c = record.Ruote[w - 1][p]; c >= 1 && c <= 90)
                s[static_cast<std::size_t>(w)][static_cast<std::size_t>(c)] = true;
    return s;
}

void VisualizzaTabelloni(const Tabelloni& t, const SegniFigura& segni, const NumeriSortiti& sortiti, int p,
                         bool& rigaAlternata, bool saturazione, Schermo& s) {
    // One flip per display plus one per row. After a full screen of 36 rows the net change is a
    // single flip, so scrolling by one row leaves each row in its own stripe colour.
    rigaAlternata = !rigaAlternata;
    const int righe = t.Righe();
    // With 100 rows p is held to 0..64. With fewer than 36 the upper limit is negative, and the
    // outer max brings p back to 0.
    p = std::max(0, std::min(p, righe - RigheSchermo));
    s.Primo = p;
    s.Rit.fill(-1);
    s.Celle.fill(CellaSchermo{});
    for (int r = RigheSchermo; r >= 1; --r) {
        // The screen fills from the bottom: row p lies on screen row 36 and row p + 35 on screen
        // row 1. A short table leaves the upper rows blank.
        const int k = p + (RigheSchermo - r);
        if (k >= righe) break;
        const auto uk = static_cast<std::size_t>(k);
        s.Rit[static_cast<std::size_t>(r - 1)] = t.Rit[uk];
        rigaAlternata = !rigaAlternata;
        const std::uint32_t sfondo = rigaAlternata ? SfondoRigaChiara : SfondoRigaScura;
        for (int w = 1; w <= Ruote; ++w) {
            int marcata = 0;
            CellaSchermo* c = CelleRuota(s, r, w);
            for (int q = 0; q < 5; ++q) {
                const auto i = static_cast<std::size_t>((w - 1) * 5 + q);
                c[q] = CellaSchermo{t.Numeri[uk][i], sfondo, Nero, false};
                // The marks may have fewer rows than the table, or none at all, so the row is
                // checked before segni is read.
                if (c[q].Numero < 1 || uk >= segni.size()) continue;
                for (int kind = 5; kind <= 8; ++kind)
                    if (segni[uk][i] & (1u << (kind - 5))) {
                        c[q].Grassetto = true;
                        marcata = kind;
                    }
            }
            if (marcata == 0) continue;
            // One marked number colours the wheel's whole group of five. Empty cells look up entry
            // 0, which CaricaSortiti never sets, so they take the figure's colour and not red.
            for (int q = 0; q < 5; ++q) {
                const bool uscito = sortiti[static_cast<std::size_t>(w)][c[q].Numero];
                c[q].Sfondo = uscito ? Rosso : SfondoEvidenza[static_cast<std::size_t>(marcata)];
                c[q].Testo = uscito ? Giallo : TestoEvidenza[static_cast<std::size_t>(marcata)];
            }
        }
    }
    // Comes last because it replaces the stripe and figure colours of the cells it paints.
    if (saturazione) EvidenziaSaturazione(s, sortiti, 30);
}

void EvidenziaSaturazione(Schermo& s, const NumeriSortiti& sortiti, int n) {
    auto rossoSeUscito = [&](CellaSchermo& c, int w) {
        // Only saturated cells change, so figure and stripe backgrounds pass through untouched.
        if (c.Sfondo == Nero && sortiti[static_cast<std::size_t>(w)][c.Numero]) c.Sfondo = Rosso;
    };
    // Runs of full rows of one wheel, from the lowest screen row up over 18 rows (t = 0 the
    // lowest). A run starts on the row after the last one that was not full.
    for (int w = 1; w <= Ruote; ++w) {
        int run = 0, inizio = 0, dipinte = 0;
        for (int t = 0; t < 18; ++t) {
            if (!Piena(CelleRuota(s, RigheSchermo - t, w))) {
                run = 0;
                inizio = t + 1;
                continue;
            }
            run += 5;
            // The threshold is in cells, five to a row: 30 means six full rows in succession.
            if (run < n) continue;
            dipinte = 0;
            // Each further full row repaints the run from its start. If t = 2 to 7 are full, the
            // run reaches 30 at t = 7 and screen rows 34 up to 29 are painted.
            for (int u = inizio; u <= t && dipinte < run; ++u) {
                Satura(CelleRuota(s, RigheSchermo - u, w));
                dipinte += 5;
            }
        }
        // A later run that is too short does not reset dipinte, so this asks whether any run on
        // the wheel was painted.
        if (dipinte < n) continue;
        // Red waits until all runs are done, because each repaint by Satura would turn the cells
        // black again.
        for (int t = 0; t < 18; ++t) {
            CellaSchermo* c = CelleRuota(s, RigheSchermo - t, w);
            for (int q = 0; q < 5; ++q) rossoSeUscito(c[q], w);
        }
    }
    // Rows where three or more wheels are full together, over the middle 18 screen rows.
    for (int r = 27; r >= 10; --r) {
        std::array<bool, 12> piene{};
        int quante = 0;
        for (int w = 1; w <= Ruote; ++w)
            if ((piene[static_cast<std::size_t>(w)] = Piena(CelleRuota(s, r, w)))) ++quante;
        if (quante < 3) continue;
        for (int w = 1; w <= Ruote; ++w)
            if (piene[static_cast<std::size_t>(w)]) Satura(CelleRuota(s, r, w));
        for (int w = 1; w <= Ruote; ++w) {
            CellaSchermo* c = CelleRuota(s, r, w);
            for (int q = 0; q < 5; ++q) rossoSeUscito(c[q], w);
        }
    }
}

std::string TitoloTabelloni(const std::string& data) { return " Tabelloni analitici delle 11 ruote al " + data; }

std::string RigaTabelloni(const Tabelloni& t, int riga) {
    std::string l(190, ' ');
    const auto uk = static_cast<std::size_t>(riga);
    const std::string rit = vb::ADestra(t.Rit[uk], 3);
    // Five characters replace five, as the other replacements also match in length, so the line
    // stays at 190.
    l.replace(0, 5, rit + " |");
    for (std::size_t w = 1; w <= static_cast<std::size_t>(Ruote); ++w) {
        for (std::size_t q = 1; q <= 5; ++q) {
            const int n = t.Numeri[uk][(w - 1) * 5 + q - 1];
            const std::string testo = n >= 1 ? std::to_string(n) : ".";
            // Wheels are 16 columns apart and numbers 3: the second number of wheel 2 starts at 16
            // + 3 + 6 = 25. Numbers are left-aligned, and a dot stands for an empty cell.
            l.replace(16 * (w - 1) + 3 * (q - 1) + 6, testo.size(), testo);
        }
        l[16 * (w - 1) + 20] = '|';
    }
    l.replace(182, 3, rit);
    return l;
}

std::vector<std::string> RigheReportTabelloni(const Tabelloni& t, const std::string& data) {
    std::vector<std::string> righe{TitoloTabelloni(data), std::string(195, ' '), TestataFileTabelloni,
                                   std::string(190, ' ')};
    for (int k = t.Righe() - 1; k >= 0; --k) righe.push_back(RigaTabelloni(t, k));
    righe.push_back(std::string(195, ' '));
    righe.push_back(TestataFileTabelloni);
    return righe;
}

std::vector<std::string> RigheStampaTabelloni(const Tabelloni& t, const std::string& data) {
    std::vector<std::string> righe{"", TitoloTabelloni(data), TestataStampaTabelloni, ""};
    // The leading blank puts the delays under the "Rit" columns of the print header, which sit one
    // place further right than in the file header.
    for (int k = t.Righe() - 1; k >= 0; --k) righe.push_back(" " + RigaTabelloni(t, k));
    return righe;
}

std::vector<std::string> TestataPagineTabelloni() { return {"", TestataStampaTabelloni, ""}; }

} // namespace stats::undici
