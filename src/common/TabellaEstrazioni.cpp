/*
 * Turns archive records into flat tables of draws and builds lookups over them. The archive
 * builders clip the requested range to the records present, store unusable numbers as 0 and keep
 * each draw's verdict apart from its values. A table feeds IndicePresenze, which in turn feeds the
 * pooled lists and the next/previous index. IndicePresenze keeps a pointer to its table, which
 * must outlive it and stay in place, while IndiceProssimaPresenza holds its own data.
 */
#include "common/SoloCalcolo.h"
#include "common/TabellaEstrazioni.h"

#include "common/Deriva10eLotto.h"

#include <algorithm>

namespace common {

namespace {

TabellaEstrazioni Vuota(int ruote, int posizioni, std::int32_t inizio, std::int32_t fine) {
    TabellaEstrazioni t;
    t.Ruote = ruote;
    t.Posizioni = posizioni;
    t.Inizio = inizio;
    // An inverted range becomes an empty one: inizio 10 and fine 3 give Fine 9 and zero draws.
    // Without this the negative count would wrap to a huge size in the cast below.
    t.Fine = std::max(fine, inizio - 1);
    const auto quante = static_cast<std::size_t>(t.Fine - t.Inizio + 1);
    t.Valori.assign(quante * static_cast<std::size_t>(ruote * posizioni), 0);
    t.Valida.assign(quante, 0);
    return t;
}

std::uint8_t Numero(int n) { return n >= 1 && n <= 90 ? static_cast<std::uint8_t>(n) : 0; }

// Ruota only hands out const pointers; the cast is legitimate because t itself is not const here.
std::uint8_t* Scrivibile(TabellaEstrazioni& t, std::int32_t d, int r) { return const_cast<std::uint8_t*>(t.Ruota(d, r)); }

} // namespace

TabellaEstrazioni TabellaLotto(std::span<const RecordEstrazione> archivio, std::int32_t inizio, std::int32_t fine,
                         const Filtro& filtro, bool ordinate) {
    // Draws count from 1 and draw d sits at archivio[d - 1], so both ends are clipped before the
    // table is sized.
    inizio = std::max(inizio, 1);
    fine = std::min(fine, static_cast<std::int32_t>(archivio.size()));
    TabellaEstrazioni t = Vuota(11, 5, inizio, fine);
    for (std::int32_t d = t.Inizio; d <= t.Fine; ++d) {
        const auto& e = archivio[static_cast<std::size_t>(d - 1)];
        // The verdict comes from the filter alone: a wheel with missing numbers does not refuse
        // the draw, unlike in Gemello, where one gap does.
        t.Valida[static_cast<std::size_t>(d - t.Inizio)] =
            filtro.ValidaEstrazione(std::string_view(e.Data, 8), e.GiornoSettimana) ? 1 : 0;
        for (int r = 1; r <= 11; ++r) {
            std::uint8_t* v = Scrivibile(t, d, r);
            for (int p = 0; p < 5; ++p) v[p] = Numero(e.Ruote[r - 1][p]);
            // Zeros sort to the front: 40, 0, 12, 7, 88 becomes 0, 7, 12, 40, 88. Positions then
            // mean rank, not order in the record.
            if (ordinate) std::sort(v, v + 5);
        }
    }
    return t;
}

namespace {

// One draw of a twin game: readable when every number is there.
template <std::size_t N>
void Gemello(TabellaEstrazioni& t, std::int32_t d, const std::array<std::int32_t, N>& numeri, const char* data, char giorno,
             const Filtro& filtro) {
    std::uint8_t* v = Scrivibile(t, d, 1);
    bool completa = true;
    // The assignment stands left of && so that it runs for every position; with completa first,
    // the numbers after a gap would never be stored.
    for (std::size_t p = 0; p < N; ++p) completa = (v[p] = Numero(numeri[p])) != 0 && completa;
    t.Valida[static_cast<std::size_t>(d - t.Inizio)] =
        completa && filtro.ValidaEstrazione(std::string_view(data, 8), giorno) ? 1 : 0;
}

} // namespace

TabellaEstrazioni Tabella10eLotto(std::span<const RecordEstrazione> archivio, std::int32_t inizio,
                            std::int32_t fine, const Filtro& filtro) {
    inizio = std::max(inizio, 1);
    fine = std::min(fine, static_cast<std::int32_t>(archivio.size()));
    TabellaEstrazioni t = Vuota(1, 20, inizio, fine);
    for (std::int32_t d = t.Inizio; d <= t.Fine; ++d) {
        const auto& e = archivio[static_cast<std::size_t>(d - 1)];
        std::array<std::int32_t, 21> venti{};
        // A skipped draw keeps the zeros and the refused verdict that Vuota gave it, so its row
        // still exists and the indexing of later draws is unaffected.
        if (Deriva10eLotto(e, venti) < 0) continue;
        std::array<std::int32_t, 20> numeri{};
        // The derived numbers occupy slots 1 to 20; slot 0 is left out.
        std::copy(venti.begin() + 1, venti.end(), numeri.begin());
        Gemello(t, d, numeri, e.Data, e.GiornoSettimana, filtro);
    }
    return t;
}

TabellaEstrazioni TabellaSuperEnalotto(std::span<const RecordSuperEnalotto> archivio, std::int32_t inizio,
                                 std::int32_t fine, const Filtro& filtro) {
    inizio = std::max(inizio, 1);
    fine = std::min(fine, static_cast<std::int32_t>(archivio.size()));
    TabellaEstrazioni t = Vuota(1, 6, inizio, fine);
    for (std::int32_t d = t.Inizio; d <= t.Fine; ++d) {
        const auto& e = archivio[static_cast<std::size_t>(d - 1)];
        std::array<std::int32_t, 6> numeri{};
        std::copy(e.Numeri, e.Numeri + 6, numeri.begin());
        Gemello(t, d, numeri, e.Data, e.GiornoSettimana, filtro);
    }
    return t;
}

TabellaEstrazioni TabellaSomme(const TabellaEstrazioni& numeri, int massimo) {
    TabellaEstrazioni t = Vuota(numeri.Ruote, 10, numeri.Inizio, numeri.Fine);
    // The verdicts can be copied whole because both tables cover the same draws.
    t.Valida = numeri.Valida;
    for (std::int32_t d = t.Inizio; d <= t.Fine; ++d)
        for (int r = 1; r <= t.Ruote; ++r) {
            const std::uint8_t* n = numeri.Ruota(d, r);
            // A gap must not be summed: 0 + 34 would pass for a real sum of 34.
            if (std::find(n, n + 5, 0) != n + 5) continue;
            std::uint8_t* s = Scrivibile(t, d, r);
            int k = 0;
            for (int a = 0; a < 5; ++a)
                for (int b = a + 1; b < 5; ++b) {
                    int somma = n[a] + n[b];
                    // With massimo 90, 60 + 45 = 105 becomes 15 and 50 + 40 stays 90. The largest
                    // sum, 179, still fits the byte.
                    if (somma > massimo) somma -= massimo;
                    s[k++] = static_cast<std::uint8_t>(somma);
                }
        }
    return t;
}

// Works in two passes over the table: the first counts the entries of each (wheel, value) cell,
// the second writes them into one shared array, each cell in its own stretch.
IndicePresenze::IndicePresenze(const TabellaEstrazioni& t, std::span<const int> soloValori) : tabella_(&t) {
    const std::size_t celle = static_cast<std::size_t>(t.Ruote + 1) * ValoriPossibili;
    std::array<bool, ValoriPossibili> voluto{};
    voluto.fill(soloValori.empty());
    for (int v : soloValori)
        if (v >= 1 && v < ValoriPossibili) voluto[static_cast<std::size_t>(v)] = true;
    // Value 0 is switched off even when every value is wanted, so missing numbers never enter the
    // index.
    voluto[0] = false;
    std::vector<std::uint32_t> quante(celle, 0);
    for (std::int32_t d = t.Inizio; d <= t.Fine; ++d)
        for (int r = 1; r <= t.Ruote; ++r) {
            const std::uint8_t* v = t.Ruota(d, r);
            for (int p = 0; p < t.Posizioni; ++p)
                if (voluto[v[p]]) ++quante[static_cast<std::size_t>(r) * ValoriPossibili + v[p]];
        }
    inizio_.assign(celle, 0);
    // Running totals give each cell its start: counts 0, 3, 2 give starts 0, 0, 3.
    for (std::size_t i = 1; i < celle; ++i) inizio_[i] = inizio_[i - 1] + quante[i - 1];
    voci_.resize(celle == 0 ? 0 : inizio_[celle - 1] + quante[celle - 1]);
    // Each end begins at its cell's start and advances as entries are written. Merged duplicates
    // leave slack behind, so a cell's length is fine_ minus inizio_, not the distance to the next
    // start.
    fine_ = inizio_;
    for (std::int32_t d = t.Inizio; d <= t.Fine; ++d)
        for (int r = 1; r <= t.Ruote; ++r) {
            const std::uint8_t* v = t.Ruota(d, r);
            for (int p = 0; p < t.Posizioni; ++p) {
                if (!voluto[v[p]]) continue;
                const std::size_t cella = static_cast<std::size_t>(r) * ValoriPossibili + v[p];
                // A value twice in a wheel (a sum of two pairs) is one entry with two positions.
                std::uint32_t& fine = fine_[cella];
                // Draws are visited in ascending order, so a repeat can only match the cell's last
                // entry. The first test keeps an empty cell from looking into its neighbour's
                // entries. Positions 2 and 7 merge into the mask 2 + 64 = 66.
                if (fine > inizio_[cella] && voci_[fine - 1].Estrazione == d)
                    voci_[fine - 1].Posti |= Posto(p + 1);
                else
                    voci_[fine++] = {d, Posto(p + 1)};
            }
        }
}

std::span<const Presenza> IndicePresenze::Di(int ruota, int valore) const {
    // Anything out of range gives an empty span, so callers can loop over the result without
    // checking first.
    if (ruota < 1 || ruota > tabella_->Ruote || valore < 1 || valore >= ValoriPossibili) return {};
    const std::size_t cella = static_cast<std::size_t>(ruota) * ValoriPossibili + static_cast<std::size_t>(valore);
    return {voci_.data() + inizio_[cella], fine_[cella] - inizio_[cella]};
}

std::int32_t IndicePresenze::Prossima(int ruota, int valore, std::uint32_t posti, std::int32_t dopo,
                                      std::int32_t fino) const {
    const auto voci = Di(ruota, valore);
    // The binary search relies on the ascending order and lands strictly after dopo. The index
    // also holds refused draws, hence the Ammessa test in the loop.
    auto it = std::upper_bound(voci.begin(), voci.end(), dopo,
                               [](std::int32_t d, const Presenza& p) { return d < p.Estrazione; });
    for (; it != voci.end() && it->Estrazione <= fino; ++it)
        if ((it->Posti & posti) && tabella_->Ammessa(it->Estrazione)) return it->Estrazione;
    return 0;
}

std::vector<PresenzaPesata> PresenzeInRuote(const IndicePresenze& indice, std::span<const int> ruote, int valore) {
    std::vector<PresenzaPesata> tutte;
    for (int r : ruote)
        for (const Presenza& p : indice.Di(r, valore))
            tutte.push_back({p.Estrazione, std::popcount(p.Posti)});
    // The lists are ascending per wheel but not once joined; sorting puts equal draws side by side
    // for the merge. Draw 12 held once on one wheel and twice on another becomes a single entry
    // with Volte 3.
    std::sort(tutte.begin(), tutte.end(),
              [](const PresenzaPesata& a, const PresenzaPesata& b) { return a.Estrazione < b.Estrazione; });
    std::vector<PresenzaPesata> unite;
    for (const PresenzaPesata& p : tutte) {
        if (!unite.empty() && unite.back().Estrazione == p.Estrazione)
            unite.back().Volte += p.Volte;
        else
            unite.push_back(p);
    }
    return unite;
}

namespace {

// Flags each draw, counted from Inizio, where any of the values stands on any of the wheels.
// Refused draws are flagged too, since the verdict is not consulted.
std::vector<std::uint8_t> DrawsHolding(const IndicePresenze& indice, std::span<const int> ruote,
                                       std::span<const int> valori) {
    const TabellaEstrazioni& t = indice.Tabella();
    std::vector<std::uint8_t> presente(static_cast<std::size_t>(std::max(t.Fine - t.Inizio + 1, 0)), 0);
    for (int r : ruote)
        for (int v : valori)
            for (const Presenza& p : indice.Di(r, v)) presente[static_cast<std::size_t>(p.Estrazione - t.Inizio)] = 1;
    return presente;
}

} // namespace

// The temporary flags live until the delegated constructor finishes, which is long enough because
// it keeps no reference to them.
IndiceProssimaPresenza::IndiceProssimaPresenza(const IndicePresenze& indice, std::span<const int> ruote,
                                               std::span<const int> valori)
    : IndiceProssimaPresenza(indice.Tabella().Inizio, indice.Tabella().Fine, DrawsHolding(indice, ruote, valori)) {}

IndiceProssimaPresenza::IndiceProssimaPresenza(std::int32_t inizio, std::int32_t fine,
                                               std::span<const std::uint8_t> presente)
    : inizio_(inizio), fine_(fine) {
    // One cell per draw plus a sentinel at each end. For draws 5 to 7 with only 6 flagged, the
    // five cells stand for 4 to 8: prossima_ holds 6, 6, 6, 8, 8 and precedente_ 0, 0, 6, 6, 6.
    const std::size_t celle = static_cast<std::size_t>(std::max(fine_ - inizio_ + 3, 2));
    prossima_.assign(celle, fine_ + 1);
    precedente_.assign(celle, 0);
    // Cell i stands for draw inizio_ - 1 + i; the first and the last hold no draw.
    auto qui = [&](std::size_t i) { return i >= 1 && i <= presente.size() && presente[i - 1] != 0; };
    // Runs backwards from the last cell but one, since each cell may copy the one after it; the
    // last keeps fine_ + 1.
    for (std::size_t i = celle - 1; i-- > 0;)
        prossima_[i] = qui(i) ? inizio_ - 1 + static_cast<std::int32_t>(i) : prossima_[i + 1];
    for (std::size_t i = 1; i < celle; ++i)
        precedente_[i] = qui(i) ? inizio_ - 1 + static_cast<std::int32_t>(i) : precedente_[i - 1];
}

// A draw before the range is moved to the first sentinel, so it finds the first hit. A hit at d
// itself counts: to step past it, ask for d + 1.
std::int32_t IndiceProssimaPresenza::Prossima(std::int32_t d) const {
    if (d > fine_) return fine_ + 1;
    return prossima_[static_cast<std::size_t>(std::max(d, inizio_ - 1) - inizio_ + 1)];
}

// Mirrors Prossima: a draw beyond the range is moved to the last sentinel and finds the last hit.
std::int32_t IndiceProssimaPresenza::Precedente(std::int32_t d) const {
    if (d < inizio_) return 0;
    return precedente_[static_cast<std::size_t>(std::min(d, fine_ + 1) - inizio_ + 1)];
}

} // namespace common
