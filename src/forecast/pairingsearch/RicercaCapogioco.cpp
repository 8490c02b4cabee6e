/*
 * Finds the draws of one wheel in which a searched number falls at its searched position, and
 * counts which numbers or decine come out with them. CercaCapogioco first gathers these cases and
 * their counts over the period, then writes the statistics lines, then builds the result rows by
 * setting each count beside the presences in a closing window. Each window is read through
 * UsciteNellaFinestra, whose rising draw order lets the callbacks notice when a new draw begins.
 * The Cella methods turn a finished row into text.
 */
#include "common/SoloCalcolo.h"
#include "forecast/pairingsearch/RicercaCapogioco.h"

#include "common/GruppiNumeri.h"
#include "vb/vb.h"

#include <algorithm>

namespace forecast::pairingsearch {

namespace {

// The result indexes arrays of nine, so it must lie within 0..8. Callers pass only numbers that
// UsciteNellaFinestra has already limited to 1..90.
int DecinaIndice(int n) { return common::EtichettaDi(common::TipoGruppi::DecinaNaturale, n); }

std::string TestoPresenze(std::int32_t n) {
    if (n <= 0) return {};
    return n == 1 ? "1 presenza" : std::to_string(n) + " presenze";
}

} // namespace

// Reports the valid numbers of draws da..a, cut to draw 1 below and to limite and the archive's
// end above, so callers may pass a window that sticks out on either side. Draws come in rising
// order with their positions together; callers that keep per-draw counts depend on it. A draw
// without a valid number is not reported at all. ruota must be within 1..11.
void UsciteNellaFinestra(std::span<const common::RecordEstrazione> archivio, int ruota, std::int32_t da, std::int32_t a,
                         std::int32_t limite, const std::function<void(std::int32_t d, int pos, int n)>& conta) {
    const std::int32_t ultima = std::min(limite, static_cast<std::int32_t>(archivio.size()));
    for (std::int32_t f = std::max<std::int32_t>(da, 1); f <= std::min(a, ultima); ++f)
        for (int pos = 1; pos <= 5; ++pos) {
            const int n = archivio[static_cast<std::size_t>(f - 1)].Ruote[ruota - 1][pos - 1];
            if (n >= 1 && n <= 90) conta(f, pos, n);
        }
}

std::string RigaCapogioco::CellaValore() const { return vb::ADestra(Valore, 2); }
std::string RigaCapogioco::CellaSortite() const { return vb::ADestra(Sortite, 4); }
std::string RigaCapogioco::CellaPercentuale(std::int32_t casi) const {
    // Sortite 7 over 20 casi gives 35. The result can pass 100, since one case may count a number
    // in several draws of its window; with no cases it is 0 rather than a division by zero.
    const double pct = casi > 0 ? static_cast<double>(Sortite) * 100.0 / casi : 0.0;
    // The users' regional settings are Italian: the decimal comma.
    return vb::ADestra(vb::Format(pct, "##0.00", true), 6) + " %";
}
std::string RigaCapogioco::CellaRange() const { return TestoPresenze(Presenze); }

RisultatoCapogioco CercaCapogioco(std::span<const common::RecordEstrazione> archivio, const ParametriCapogioco& p,
                                  const std::function<void(std::int32_t)>& progresso) {
    RisultatoCapogioco r;
    if (p.Ruota < 1 || p.Ruota > 11) return r;
    const auto ultima = static_cast<std::int32_t>(archivio.size());
    const std::int32_t fine = std::min(p.Periodo.Fine, ultima);
    const int w = p.Ruota;
    const auto numero = [&](std::int32_t d, int pos) { return static_cast<int>(archivio[static_cast<std::size_t>(d - 1)].Ruote[w - 1][pos - 1]); };
    // Leaves out the searched number only in the case's own draw and at its own position; the same
    // number elsewhere in the window counts.
    const auto escluso = [&](std::int32_t f, std::int32_t d, int pos, int n) {
        return f == d && n == p.Numeri[static_cast<std::size_t>(pos)];
    };
    // The threshold follows the numeric value of Tipo, so renumbering the enum would change how
    // many numbers of one decina a draw needs.
    const int soglia = static_cast<int>(p.Tipo) - 1;
    for (std::int32_t d = std::max<std::int32_t>(p.Periodo.Inizio, 1); d <= fine; ++d) {
        if (progresso && (d - p.Periodo.Inizio) % 50 == 0) progresso(d - p.Periodo.Inizio);
        bool uscita = false, scartata = false;
        for (int pos = 1; pos <= 5; ++pos) {
            if (!p.Posizioni[static_cast<std::size_t>(pos)]) continue;
            const int n = numero(d, pos);
            if (n == 0) {
                // A draw without a number at a searched position is no candidate; the
                // positions already matched in it stay counted.
                scartata = true;
                break;
            }
            if (n == p.Numeri[static_cast<std::size_t>(pos)]) {
                uscita = true;
                ++r.SortitePerPosizione[static_cast<std::size_t>(pos)];
            }
        }
        if (scartata || !uscita) continue;
        // A draw is one case however many positions match: hits at positions 1 and 3 add 1 to Casi
        // but 2 to the total of the sortite.
        ++r.Casi;
        switch (p.Tipo) {
        case TipoCapogioco::Abbinamento:
            for (int pos = 1; pos <= 5; ++pos) {
                const int n = numero(d, pos);
                if (n >= 1 && n <= 90 && n != p.Numeri[static_cast<std::size_t>(pos)]) ++r.ContaAbbinati[static_cast<std::size_t>(n)];
            }
            break;
        case TipoCapogioco::Capogioco:
            // Windows of nearby cases may overlap, and a shared draw counts once for each case.
            // With Prima 0 and Dopo 3, cases at draws 100 and 102 both count draws 102 and 103.
            // Draws after the end of the period are left out.
            UsciteNellaFinestra(archivio, w, d - p.Prima, d + p.Dopo, fine, [&](std::int32_t f, int pos, int n) {
                if (!escluso(f, d, pos, n)) ++r.ContaAbbinati[static_cast<std::size_t>(n)];
            });
            break;
        default: {
            std::int32_t corrente = 0;
            std::array<int, 9> decine{};
            // Closes one draw: a decina that reaches soglia adds 1 whatever its surplus, so with
            // soglia 2 three numbers of one decina still add 1.
            const auto chiudi = [&] {
                for (std::size_t k = 0; k < 9; ++k)
                    if (decine[k] >= soglia) ++r.ConteggioDecine[k];
                decine = {};
            };
            UsciteNellaFinestra(archivio, w, d - p.Prima, d + p.Dopo, fine, [&](std::int32_t f, int pos, int n) {
                if (f != corrente && corrente != 0) chiudi();
                corrente = f;
                if (!escluso(f, d, pos, n)) ++decine[static_cast<std::size_t>(DecinaIndice(n))];
            });
            // The last draw of the window has no successor to close it. corrente is 0 only when
            // nothing was reported, as draws start at 1.
            if (corrente != 0) chiudi();
            break;
        }
        }
        if (p.Tipo != TipoCapogioco::Abbinamento) {
            // Overwritten at each case, so after the loop it holds the last case's window, which
            // the decina presences below read again.
            r.UltimaDa = d - p.Prima;
            r.UltimaA = d + p.Dopo;
        }
    }
    // The floor of 0 covers a period that ends before it starts.
    if (progresso) progresso(std::max<std::int32_t>(fine - p.Periodo.Inizio, 0));
    if (r.Casi == 0) {
        r.Statistica = {"Nessun caso presente"};
        return r;
    }
    std::int32_t totale = 0;
    for (int pos = 1; pos <= 5; ++pos) {
        if (!p.Posizioni[static_cast<std::size_t>(pos)]) continue;
        r.Statistica.push_back("Sortite " + vb::ConArticolo("del", p.Numeri[static_cast<std::size_t>(pos)]) + " in " +
                               std::to_string(pos) + "' posizione : " +
                               std::to_string(r.SortitePerPosizione[static_cast<std::size_t>(pos)]));
        totale += r.SortitePerPosizione[static_cast<std::size_t>(pos)];
    }
    r.Statistica.push_back(" ");
    r.Statistica.push_back("Totale sortite : " + std::to_string(totale));

    if (p.Tipo == TipoCapogioco::Capogioco || p.Tipo == TipoCapogioco::Abbinamento) {
        const bool finestra = p.Tipo == TipoCapogioco::Capogioco;
        std::array<std::int32_t, 91> presenze{};
        std::int32_t ultimaContata = 0;
        std::array<bool, 91> vista{};
        // The limit here is the archive's end, not the period's. With fine 500, Prima 1 and Dopo 2
        // the window is 499..502 as far as draws exist; for Abbinamento it is draw fine alone.
        UsciteNellaFinestra(archivio, w, finestra ? fine - p.Prima : fine, finestra ? fine + p.Dopo : fine, ultima,
                            [&](std::int32_t f, int, int n) {
                                if (f != ultimaContata) {
                                    vista = {};
                                    ultimaContata = f;
                                }
                                // vista makes a number count once per draw even if the draw holds
                                // it twice.
                                if (!vista[static_cast<std::size_t>(n)]) ++presenze[static_cast<std::size_t>(n)];
                                vista[static_cast<std::size_t>(n)] = true;
                            });
        for (int n = 1; n <= 90; ++n)
            if (r.ContaAbbinati[static_cast<std::size_t>(n)] > 0)
                r.Righe.push_back({n, r.ContaAbbinati[static_cast<std::size_t>(n)], presenze[static_cast<std::size_t>(n)]});
    } else {
        std::array<std::int32_t, 9> presenze{};
        std::int32_t corrente = 0;
        std::array<int, 9> c{};
        // A draw with three numbers of one decina adds 3 for DecinaEstratti and at most 1 for the
        // other types.
        const auto chiudi = [&] {
            for (std::size_t k = 0; k < 9; ++k)
                presenze[k] += p.Tipo == TipoCapogioco::DecinaEstratti ? c[k] : (c[k] >= soglia ? 1 : 0);
            c = {};
        };
        UsciteNellaFinestra(archivio, w, r.UltimaDa, r.UltimaA, ultima, [&](std::int32_t f, int, int n) {
            if (f != corrente && corrente != 0) chiudi();
            corrente = f;
            ++c[static_cast<std::size_t>(DecinaIndice(n))];
        });
        if (corrente != 0) chiudi();
        // Here the first field of a row is the decina index 0..8, not a number, and decine that
        // were never counted get no row.
        for (int k = 0; k <= 8; ++k)
            if (r.ConteggioDecine[static_cast<std::size_t>(k)] > 0)
                r.Righe.push_back({k, r.ConteggioDecine[static_cast<std::size_t>(k)], presenze[static_cast<std::size_t>(k)]});
    }
    return r;
}

} // namespace forecast::pairingsearch
