/*
 * Turns each draw of a period into one or more rows of marks. The main path first indexes the
 * archive into ascending outing lists, then for each drawn number walks back over its latest
 * outings and tallies the numbers of the draws in a window around each. One shared loop picks the
 * draws and lays out the rows, and asks a generator callback only for the marks. A second entry
 * point gives the same loop the draw-by-draw generators, so the two tables can differ only in
 * their mark strings.
 */
#include "rational/probtables/TabellaProbabilistica.h"
#include "common/SoloCalcolo.h"

#include <algorithm>
#include <array>
#include <span>

namespace rational::probtables {

namespace {

using common::ConteggiRiga;

// Takes eight characters as day, month and four-digit year and drops the century: "24031998" gives
// "24/03/98". The lengths are fixed, so the source needs no terminating null.
std::string DataBreve(const char* data) {
    return std::string(data, 2) + "/" + std::string(data + 2, 2) + "/" + std::string(data + 6, 2);
}

// The outing lists of one draw source: for each line (a wheel, or SuperEnalotto's one line),
// position and number, the draws that held the number there, ascending.
class Uscite {
public:
    // Lotto: the chosen wheels only.
    Uscite(common::ArchivioEstrazioni a, const std::vector<int>& ruote) : lotto_(a), posizioni_(5) {
        liste_.resize(12 * 5 * 256);
        for (std::size_t n = 0; n < a.size(); ++n)
            for (int w : ruote)
                for (int p = 0; p < 5; ++p) {
                    // Draws are stored from 1. Visiting them in archive order is what keeps each
                    // list ascending, and the binary search in Prima depends on that.
                    liste_[Chiave(w, p, a[n].Ruote[w - 1][p])].push_back(static_cast<std::int32_t>(n + 1));
                }
    }
    explicit Uscite(common::ArchivioSuper a) : super_(a), posizioni_(6) {
        liste_.resize(6 * 256);
        for (std::size_t n = 0; n < a.size(); ++n)
            for (int p = 0; p < 6; ++p)
                liste_[Chiave(0, p, a[n].Numeri[p])].push_back(static_cast<std::int32_t>(n + 1));
    }

    // The outings strictly before d, so the draw being turned into a row is never its own outing.
    // The span points into liste_ and is valid only while this object lives.
    std::span<const std::int32_t> Prima(int w, int p, int x, std::int32_t d) const {
        const auto& l = liste_[Chiave(w, p, x)];
        return {l.data(), static_cast<std::size_t>(std::lower_bound(l.begin(), l.end(), d) - l.begin())};
    }
    // Adds every number of line w in draws e + da .. e + a that exist.
    void Finestra(ConteggiRiga& t, int w, std::int32_t e, int da, int a) const {
        // An empty super_ means the Lotto source. If the SuperEnalotto archive itself is empty,
        // lotto_ is empty too, the count is 0 and the loop below does not run.
        const auto quante = static_cast<std::int32_t>(super_.empty() ? lotto_.size() : super_.size());
        // The window is cut to the archive at both ends: outing 100 with 0..9 in an archive of 105
        // draws reads draws 100 to 105.
        for (std::int32_t k = std::max<std::int32_t>(e + da, 1); k <= e + a && k <= quante; ++k) {
            const std::uint8_t* numeri = super_.empty() ? lotto_[static_cast<std::size_t>(k - 1)].Ruote[w - 1]
                                                        : super_[static_cast<std::size_t>(k - 1)].Numeri;
            for (int q = 0; q < posizioni_; ++q)
                if (numeri[q] <= 90) ++t[numeri[q]];
        }
    }

private:
    std::size_t Chiave(int w, int p, int x) const {
        // Every byte value has its list: a damaged record's number above 90 is sought as the
        // generators seek it.
        return (static_cast<std::size_t>(w) * static_cast<std::size_t>(posizioni_) + static_cast<std::size_t>(p)) *
                   256 +
               static_cast<std::size_t>(std::clamp(x, 0, 255));
    }
    common::ArchivioEstrazioni lotto_;
    common::ArchivioSuper super_;
    int posizioni_;
    std::vector<std::vector<std::int32_t>> liste_;
};

// The counts of position p (from 0) for number x drawn in draw d: the last V outings before d.
ConteggiRiga ContaRuota(const Uscite& u, int w, int p, int x, std::int32_t d, int volte, int da, int a) {
    // Works from the end of the list, latest outing first. A number with three earlier outings
    // gives three windows even when eight are asked, and a negative volte counts as none. Where
    // windows overlap, a draw is counted once for each of them.
    ConteggiRiga t{};
    const auto l = u.Prima(w, p, x, d);
    const auto quante = static_cast<std::size_t>(std::max(volte, 0));
    for (std::size_t i = 0; i < std::min(quante, l.size()); ++i) u.Finestra(t, w, l[l.size() - 1 - i], da, a);
    return t;
}

// The same with the outings sought on the seat's wheels: draws from the latest, the wheels of
// one draw in the seat's order, eight outings in all.
ConteggiRiga ContaSede(const Uscite& u, const common::RuoteDellaSede& sede, int p, int x, std::int32_t d) {
    ConteggiRiga t{};
    std::array<std::span<const std::int32_t>, 4> liste;
    // Seat entries outside 1..11 keep an empty span, which the merge below passes over.
    for (std::size_t i = 0; i < 4; ++i)
        if (sede[i] >= 1 && sede[i] <= 11) liste[i] = u.Prima(sede[i], p, x, d);
    for (int trovate = 0; trovate < 8; ++trovate) {
        int scelta = -1;
        // A merge from the back of up to four ascending lists. The comparison is strict, so when
        // two wheels drew the number in the same draw, the one earlier in the seat goes first;
        // this decides which gets the eighth place.
        for (std::size_t i = 0; i < 4; ++i)
            if (!liste[i].empty() && (scelta < 0 || liste[i].back() > liste[static_cast<std::size_t>(scelta)].back()))
                scelta = static_cast<int>(i);
        if (scelta < 0) break;
        auto& l = liste[static_cast<std::size_t>(scelta)];
        // The window is read on the wheel where the outing occurred, not on the wheel of the row.
        u.Finestra(t, sede[static_cast<std::size_t>(scelta)], l.back(), 0, 9);
        // l refers to the entry in liste, so shortening it uses up this outing for the next round.
        l = l.first(l.size() - 1);
    }
    return t;
}

// What the table loop asks of a row generator: the row of a draw (on a wheel for Lotto), over
// every position (posizione 0) or one.
using Generatore = std::function<std::string(std::int32_t draw, int ruota, int posizione)>;

bool Sestine(const ParametriTabella& p) { return p.Tipo == Variante::Sestine; }

// Gives both the wheels that get rows and the wheels Uscite indexes, so a row cannot ask for a
// wheel without lists. A single wheel outside 1..11 yields no wheels, and so an empty table.
std::vector<int> RuoteRighe(const ParametriTabella& p) {
    if (p.Tipo == Variante::Super) return {0};
    if (p.Tipo != Variante::Sedi) return p.Ruota >= 1 && p.Ruota <= 11 ? std::vector<int>{p.Ruota} : std::vector<int>{};
    std::vector<int> ruote;
    for (std::int16_t w : p.Sede)
        if (w >= 1 && w <= 11) ruote.push_back(w);
    return ruote;
}

// Without positions, one row holds all the numbers. With them, five numbers give six rows: five
// position rows, only the first of them dated, then a separator that carries just the wheel.
void AggiungiRighe(std::vector<RigaTabella>& righe, const std::string& data, const std::uint8_t* numeri, int quanti,
                   int ruota, bool posizioni, std::int32_t m, const Generatore& genera) {
    if (!posizioni) {
        RigaTabella r;
        r.Data = data;
        r.Codice = genera(m, ruota, 0);
        for (int q = 0; q < quanti; ++q) r.Numeri.push_back(std::to_string(numeri[q]));
        r.Ruota = ruota;
        righe.push_back(std::move(r));
        return;
    }
    for (int q = 1; q <= quanti; ++q) {
        RigaTabella r;
        r.Data = q == 1 ? data : " ";
        r.Codice = genera(m, ruota, q);
        r.Numeri = {std::to_string(numeri[q - 1]), "", std::to_string(q) + "'"};
        r.Ruota = ruota;
        righe.push_back(std::move(r));
    }
    RigaTabella s;
    s.Separatore = true;
    s.Ruota = ruota;
    righe.push_back(std::move(s));
}

std::vector<RigaTabella> Tabella(common::ArchivioEstrazioni lotto, common::ArchivioSuper super,
                                 const ParametriTabella& p, const std::function<bool(std::int32_t)>& stop,
                                 const Generatore& genera) {
    std::vector<RigaTabella> righe;
    const std::vector<int> ruote = RuoteRighe(p);
    const bool isSuper = p.Tipo == Variante::Super;
    const auto quante = static_cast<std::int32_t>(isSuper ? super.size() : lotto.size());
    // The period is cut to draws that exist, so 0 to 9999 over 500 draws runs from 1 to 500. A
    // stop ends the loop but keeps the rows made so far.
    for (std::int32_t m = std::max(p.Periodo.Inizio, 1); m <= std::min(p.Periodo.Fine, quante); ++m) {
        if (stop && stop(m)) break;
        if (isSuper) {
            const common::RecordSuperEnalotto& r = super[static_cast<std::size_t>(m - 1)];
            // A SuperEnalotto draw is left out if one of its six numbers is 0. For Lotto only the
            // first number of a wheel is tested, and the other wheels of that draw still get their
            // rows.
            if (std::any_of(r.Numeri, r.Numeri + 6, [](std::uint8_t x) { return x < 1; })) continue;
            AggiungiRighe(righe, DataBreve(r.Data), r.Numeri, 6, 0, p.Posizioni, m, genera);
            continue;
        }
        const common::RecordEstrazione& r = lotto[static_cast<std::size_t>(m - 1)];
        for (int w : ruote) {
            if (r.Ruote[w - 1][0] == 0) continue;
            AggiungiRighe(righe, DataBreve(r.Data), r.Ruote[w - 1], 5, w, p.Posizioni, m, genera);
        }
    }
    return righe;
}

} // namespace

std::vector<RigaTabella> CalcolaTabella(common::ArchivioEstrazioni lotto, common::ArchivioSuper super,
                                        const ParametriTabella& p, const std::function<bool(std::int32_t)>& stop) {
    const bool isSuper = p.Tipo == Variante::Super;
    // The lists are built once for the whole archive, not just the period, because outings may lie
    // before its first draw.
    const Uscite u = isSuper ? Uscite(super) : Uscite(lotto, RuoteRighe(p));
    const int posizioni = isSuper ? 6 : 5;
    const bool sedi = p.Tipo == Variante::Sedi;
    // Only the sestine take their outings and window from the parameters; the other variants use
    // eight outings and draws 0 to 9 from each.
    const int volte = Sestine(p) ? p.Volte : 8;
    const int da = Sestine(p) ? p.Da : 0;
    const int a = Sestine(p) ? p.A : 9;
    const Generatore genera = [&](std::int32_t d, int w, int posizione) {
        const std::uint8_t* x = isSuper ? super[static_cast<std::size_t>(d - 1)].Numeri
                                        : lotto[static_cast<std::size_t>(d - 1)].Ruote[w - 1];
        const int riga = isSuper ? 0 : w;
        std::array<ConteggiRiga, 6> tabelle{};
        std::size_t usate = 0;
        for (int q = 1; q <= posizioni; ++q) {
            if (posizione != 0 && q != posizione) continue;
            // Reached by a Lotto wheel with a first number but a later 0. A whole-draw row then
            // becomes empty altogether, while in position mode only that position's row does.
            if (x[q - 1] == 0) return common::RigaVuota();
            tabelle[usate++] =
                sedi ? ContaSede(u, p.Sede, q - 1, x[q - 1], d) : ContaRuota(u, riga, q - 1, x[q - 1], d, volte, da, a);
        }
        // Only the tables filled are passed on: one for a single position, otherwise five for
        // Lotto or six for SuperEnalotto.
        return common::RigaDaConteggi(std::span<const ConteggiRiga>(tabelle.data(), usate), p.Soglia, Sestine(p));
    };
    return Tabella(lotto, super, p, stop, genera);
}

std::vector<RigaTabella> CalcolaTabellaPasso(common::ArchivioEstrazioni lotto, common::ArchivioSuper super,
                                             const ParametriTabella& p) {
    const auto ruota = [](int w) { return static_cast<std::int16_t>(w); };
    const auto s = static_cast<std::int32_t>(p.Soglia);
    // Position 0 selects the whole-draw generator, as in CalcolaTabella. Decine and Quindicine
    // share the default case because their rows are the same and only their display differs.
    const Generatore genera = [&](std::int32_t d, int w, int q) -> std::string {
        const auto pos = static_cast<std::int16_t>(q);
        const auto v = static_cast<std::int16_t>(p.Volte), da = static_cast<std::int16_t>(p.Da),
                   a = static_cast<std::int16_t>(p.A);
        switch (p.Tipo) {
        case Variante::Super:
            return q == 0 ? common::CalcolaRigaSuper(super, d, s) : common::CalcolaRigaSuperPosizione(super, d, s, pos);
        case Variante::Sestine:
            return q == 0 ? common::CalcolaRigaSestine(lotto, d, ruota(w), s, v, da, a)
                          : common::CalcolaRigaSestinePosizione(lotto, d, ruota(w), s, pos, v, da, a);
        case Variante::Sedi:
            return q == 0 ? common::CalcolaRigaSedi(lotto, p.Sede, d, ruota(w), s)
                          : common::CalcolaRigaSediPosizione(lotto, p.Sede, d, ruota(w), s, pos);
        default:
            return q == 0 ? common::CalcolaRigaTabella(lotto, d, ruota(w), s)
                          : common::CalcolaRigaPosizione(lotto, d, ruota(w), s, pos);
        }
    };
    // No stop callback is given, so this table always covers the whole period.
    return Tabella(lotto, super, p, {}, genera);
}

} // namespace rational::probtables
