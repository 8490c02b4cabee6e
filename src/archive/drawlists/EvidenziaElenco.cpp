/*
 * Computes the colours, weight and tooltips of the draw grids' cells, and answers the dialog's
 * questions about formations. Both passes start from Strisce, which lays the stripes and advances
 * the caller's stripe flag, and then overwrite the cells to be marked with palette entries from
 * Tabelle. The passes read the choices without changing them; the three accessors hand out one
 * lasting object per game.
 */
#include "archive/drawlists/EvidenziaElenco.h"

#include "archive/drawlists/modIndiceMensile.h"
#include "common/GruppiNumeri.h"
#include "ui/Palette.h"
#include "vb/vb.h"

namespace archive {

// The static local is built at the first call and lives until the program ends, so callers share
// one object by reference.
SceltaEvidenziazione& SceltaLotto() {
    static SceltaEvidenziazione s;
    return s;
}
SceltaEvidenziazione& SceltaSuper() {
    static SceltaEvidenziazione s;
    return s;
}
SceltaEvidenziazione& Scelta10eLotto() {
    static SceltaEvidenziazione s;
    return s;
}

namespace {

using ui::GialloChiaro;

// True when b is a with its two digits swapped, as 37 and 73. Equal digits and any 0 or 9 are
// refused. Callers pass the smaller number first.
bool Vertibili(int a, int b) {
    const int da = a / 10, ua = a % 10;
    return a >= 10 && da != ua && ua != 0 && da != 0 && b == ua * 10 + da && b <= 90 && da != 9 && ua != 9;
}
// Pairs that add up to 90, as 20 and 70; 45 is left out because its complement is itself.
bool Complementari(int a, int b) { return a + b == 90 && a != 45; }

// Row stripes: white and pale yellow, black text, no tooltip, normal weight.
std::vector<ColoreCella> Strisce(std::size_t righe, std::size_t colonne, bool& rigaChiara) {
    std::vector<ColoreCella> celle(righe * colonne);
    // With ten rows and the flag false on entry, row 0 is white, row 1 yellow, and the flag ends
    // true. The next pass then opens on yellow, so the draw that moved up from row 1 to row 0
    // keeps its shade. This works out for an even number of rows.
    rigaChiara = !rigaChiara;
    for (std::size_t r = 0; r < righe; ++r) {
        for (std::size_t c = 0; c < colonne; ++c) celle[r * colonne + c].BackColor = rigaChiara ? ui::Bianco : GialloChiaro;
        rigaChiara = !rigaChiara;
    }
    return celle;
}

void SegnaDecina(ColoreCella& x, int n) {
    const TabelleElenco& t = Tabelle();
    const auto d = static_cast<std::size_t>(common::EtichettaDi(common::TipoGruppi::DecinaNaturale, n));
    x.BackColor = t.ColoriSfondoElenco[d];
    x.ForeColor = t.ColoriTestoElenco[d];
    x.Bold = true;
}

} // namespace

std::vector<ColoreCella> EvidenziaElenco(const std::vector<std::array<std::int32_t, 55>>& numeri,
                                         const SceltaEvidenziazione& scelta, bool& rigaChiara,
                                         const std::vector<NoteRiga>& note) {
    const TabelleElenco& t = Tabelle();
    const int righe = static_cast<int>(numeri.size());
    std::vector<ColoreCella> celle = Strisce(numeri.size(), 55, rigaChiara);
    auto cella = [&](int r, int c) -> ColoreCella& { return celle[static_cast<std::size_t>(r * 55 + c)]; };
    auto num = [&](int r, int c) { return numeri[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; };
    // Bold does more than set the weight: modes 3 to 5 read it back to learn that a cell is
    // already marked.
    auto segna = [&](int r, int c, int tavolozza) {
        ColoreCella& x = cella(r, c);
        x.BackColor = t.ColoriSfondoElenco[static_cast<std::size_t>(tavolozza)];
        x.ForeColor = t.ColoriTestoElenco[static_cast<std::size_t>(tavolozza)];
        x.Bold = true;
    };
    auto segnaDecina = [&](int r, int c) { segna(r, c, common::EtichettaDi(common::TipoGruppi::DecinaNaturale, num(r, c))); };

    const auto& sel = scelta.NumeriEvidenziati;
    auto scelto = [&](int n) { return n >= 1 && n <= 90 && sel[static_cast<std::size_t>(n)]; };
    switch (scelta.TipoEvidenziazione) {
    case 0: {
        const int minima = std::max(1, scelta.SorteMinima);
        for (int r = 0; r < righe; ++r)
            for (int w = 0; w < 11; ++w) {
                // The minimum is counted wheel by wheel, not over the row. With a minimum of 2 and
                // 12 and 40 chosen, a wheel holding both has both marked, and a wheel holding only
                // 12 stays plain.
                int quanti = 0;
                for (int p = 0; p < 5; ++p) quanti += scelto(num(r, w * 5 + p)) ? 1 : 0;
                if (quanti < minima) continue;
                for (int p = 0; p < 5; ++p)
                    if (scelto(num(r, w * 5 + p))) segnaDecina(r, w * 5 + p);
            }
        break;
    }
    case 1:
    case 2: {
        int colore = 0;
        // Each row is compared with the one below it, so the last row has no turn of its own and a
        // single row gets no marks.
        for (int r = 0; r + 1 < righe; ++r)
            for (int w = 0; w < 11; ++w) {
                // Counts one wheel over the two rows. As a draw does not repeat a number within a
                // wheel, a count of 2 means that both draws have it.
                std::array<int, 91> conta{};
                for (int dr = 0; dr < 2; ++dr)
                    for (int p = 0; p < 5; ++p) {
                        const int n = num(r + dr, w * 5 + p);
                        if (n >= 1 && n <= 90) ++conta[static_cast<std::size_t>(n)];
                    }
                auto doppio = [&](int n) { return conta[static_cast<std::size_t>(n)] == 2; };
                auto segnaNumero = [&](int n, int tavolozza) {
                    for (int dr = 0; dr < 2; ++dr)
                        for (int p = 0; p < 5; ++p)
                            if (num(r + dr, w * 5 + p) == n) segna(r + dr, w * 5 + p, tavolozza);
                };
                if (scelta.TipoEvidenziazione == 1) {
                    for (int n = 1; n <= 90; ++n)
                        if (doppio(n)) segnaNumero(n, common::EtichettaDi(common::TipoGruppi::DecinaNaturale, n));
                    continue;
                }
                // Every pair of repeated numbers takes its own colour, and a later pair paints
                // over an earlier one. If 5, 12 and 40 repeat and the colour starts at 0, the
                // pairs 5-12, 5-40 and 12-40 take 0, 1 and 2, which leaves 5 in colour 1 and the
                // others in 2.
                for (int s = 1; s <= 89; ++s)
                    for (int b = s + 1; b <= 90; ++b)
                        if (doppio(s) && doppio(b)) {
                            segnaNumero(s, colore);
                            segnaNumero(b, colore);
                            colore = colore == 8 ? 0 : colore + 1;
                        }
            }
        break;
    }
    case 3:
    case 4:
    case 5: {
        const int modo = scelta.TipoEvidenziazione;
        int colore = 0;
        for (int r = 0; r < righe; ++r) {
            // Mode 3 restarts the colours on each row; modes 4 and 5 let them run on down the
            // grid.
            if (modo == 3) colore = 0;
            // Pairs of the row, with the wheels that drew each.
            std::vector<std::array<int, 3>> coppie; // s, b, count
            std::array<std::array<int, 91>, 91> conta{};
            for (int w = 0; w < 11; ++w)
                for (int i = 0; i < 5; ++i)
                    for (int j = i + 1; j < 5; ++j) {
                        int a = num(r, w * 5 + i), b = num(r, w * 5 + j);
                        if (a < 1 || b < 1 || a > 90 || b > 90 || a == b) continue;
                        // Smaller number first, so that 12-5 and 5-12 add to the same count and
                        // the loops below, which visit only s < b, find it.
                        if (a > b) std::swap(a, b);
                        if (modo == 4 && !Vertibili(a, b)) continue;
                        if (modo == 5 && !Complementari(a, b)) continue;
                        ++conta[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
                    }
            for (int s = 1; s <= 89; ++s)
                for (int b = s + 1; b <= 90; ++b) {
                    const int k = conta[static_cast<std::size_t>(s)][static_cast<std::size_t>(b)];
                    // Mode 3 wants a pair drawn on at least two wheels of the row; for modes 4 and
                    // 5 one wheel is enough.
                    if (modo == 3 ? k <= 1 : k < 1) continue;
                    // The counts do not say where a pair was found, so the wheels are searched
                    // again for those holding both numbers.
                    for (int w = 0; w < 11; ++w) {
                        int cs = -1, cb = -1;
                        for (int p = 0; p < 5; ++p) {
                            if (num(r, w * 5 + p) == s) cs = w * 5 + p;
                            if (num(r, w * 5 + p) == b) cb = w * 5 + p;
                        }
                        if (cs < 0 || cb < 0) continue;
                        // A cell shared by two pairs turns to entry 8. If a wheel holds 5, 12 and
                        // 40, and 5-12 was painted with 0, then painting 5-40 with 1 gives 40
                        // entry 1 and 5 entry 8.
                        for (int c : {cs, cb}) segna(r, c, cella(r, c).Bold ? 8 : colore);
                    }
                    colore = colore == 8 ? 0 : colore + 1;
                }
        }
        break;
    }
    case 6:
        // The notes may be fewer than the rows, or absent by default; rows without notes keep
        // their plain stripes.
        for (int r = 0; r < righe && static_cast<std::size_t>(r) < note.size(); ++r)
            for (int c = 0; c < 55; ++c) {
                const std::string& nota = note[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
                if (nota.empty() || num(r, c) < 1 || num(r, c) > 90) continue;
                segnaDecina(r, c);
                cella(r, c).ToolTipText = nota;
            }
        break;
    default: break;
    }
    return celle;
}

std::vector<ColoreCella> EvidenziaScelti(const std::vector<std::vector<std::int32_t>>& numeri, std::size_t contate,
                                         const std::vector<bool>& extra, const SceltaEvidenziazione& scelta,
                                         bool& rigaChiara) {
    // The first row sets the width for the whole result.
    const std::size_t colonne = numeri.empty() ? contate + extra.size() : numeri.front().size();
    std::vector<ColoreCella> celle = Strisce(numeri.size(), colonne, rigaChiara);
    auto scelto = [&](std::int32_t n) { return n >= 1 && n <= 90 && scelta.NumeriEvidenziati[static_cast<std::size_t>(n)]; };
    for (std::size_t r = 0; r < numeri.size(); ++r) {
        const std::vector<std::int32_t>& riga = numeri[r];
        int quanti = 0;
        for (std::size_t c = 0; c < contate && c < riga.size(); ++c) quanti += scelto(riga[c]) ? 1 : 0;
        // The limit on colonne stops a row longer than the first from writing into the cells of
        // the next one.
        for (std::size_t c = 0; c < riga.size() && c < colonne; ++c) {
            if (!scelto(riga[c])) continue;
            // A minimum of 0 acts like 1 here, since a chosen cell among the counted ones already
            // makes quanti at least 1. With contate 6 and extra {true, false}, a chosen number in
            // cell 6 is marked and one in cell 7 is not.
            const bool segna = c < contate ? quanti >= scelta.SorteMinima
                                           : c - contate < extra.size() && extra[c - contate];
            if (segna) SegnaDecina(celle[r * colonne + c], riga[c]);
        }
    }
    return celle;
}

// Both ends are included, so {1, 8} leaves digits 0 and 9 disabled, and {1, 0} is a range no digit
// satisfies.
CifreAbilitate CifreFormazione(int formazione) {
    switch (formazione) {
    case 0:
    case 6: return {0, 9};
    case 1: return {0, 8};
    case 2: return {1, 9};
    case 7: return {1, 8};
    default: return {1, 0}; // gemelli and the pattern modes choose no digit
    }
}

// Formations without digits fall to false, so a digit press selects nothing for them; the dialog
// handles those on the formation button itself.
bool NumeroDellaFormazione(int formazione, int d, int n) {
    switch (formazione) {
    case 0: return common::EtichettaDi(common::TipoGruppi::Cadenza, n) == d;
    case 1: return common::EtichettaDi(common::TipoGruppi::DecinaNaturale, n) == d;
    case 2: return common::EtichettaDi(common::TipoGruppi::Figura, n) == d;
    // The controfigura 10 has the digit 0.
    case 6: return common::EtichettaDi(common::TipoGruppi::Controfigura, n) == (d == 0 ? 10 : d);
    case 7: return common::EtichettaDi(common::TipoGruppi::Radicali, n) == d;
    default: return false;
    }
}

} // namespace archive
