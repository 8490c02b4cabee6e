#include "common/SoloCalcolo.h"
#include "stats/searches/TerzineAmbo.h"

#include "vb/vb.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace stats {

namespace {

constexpr std::size_t LatoTerzine = 91;

constexpr std::size_t Indice(int a, int b, int c) {
    return (static_cast<std::size_t>(a) * LatoTerzine + static_cast<std::size_t>(b)) * LatoTerzine +
           static_cast<std::size_t>(c);
}

// Calls visita(a, b, c, index) for every triple a < b < c of 1..90 in ascending order.
template <class Visita>
void OgniTerzina(Visita&& visita) {
    for (int a = 1; a <= 88; ++a)
        for (int b = a + 1; b <= 89; ++b)
            for (int c = b + 1; c <= 90; ++c) visita(a, b, c, Indice(a, b, c));
}

// A triple's numbers from its index.
std::array<int, 3> Numeri(std::size_t i) {
    return {static_cast<int>(i / (LatoTerzine * LatoTerzine)), static_cast<int>(i / LatoTerzine % LatoTerzine),
            static_cast<int>(i % LatoTerzine)};
}

// The date of a draw index as the list writes it: the first draw's below 1, the last's
// beyond the archive.
std::string DataIndice(std::span<const common::RecordEstrazione> archivio, std::int32_t n) {
    if (archivio.empty()) return "07/01/1871";
    const std::size_t i =
        static_cast<std::size_t>(std::clamp<std::int32_t>(n, 1, static_cast<std::int32_t>(archivio.size())) - 1);
    const char* d = archivio[i].Data;
    std::string s = "  /  /    ";
    std::copy(d, d + 2, s.begin());
    std::copy(d + 2, d + 4, s.begin() + 3);
    std::copy(d + 4, d + 8, s.begin() + 6);
    return s;
}

// A wheel's distinct numbers in ascending order (their count returned), marked in estratto.
int NumeriRuota(const std::uint8_t* ruota, std::array<int, 5>& v, std::array<bool, 91>& estratto) {
    int k = 0;
    for (int q = 0; q < 5; ++q) {
        const int n = ruota[q];
        // A byte outside 1..90 is no Lotto number: read past, never used as an index.
        if (n < 1 || n > 90 || estratto[static_cast<std::size_t>(n)]) continue;
        estratto[static_cast<std::size_t>(n)] = true;
        v[static_cast<std::size_t>(k++)] = n;
    }
    std::sort(v.begin(), v.begin() + k);
    return k;
}

// The draws of a group for its frequencies: those the restrictions accept in which every
// wheel was drawn.
bool Conteggiata(const common::RecordEstrazione& rec, const std::vector<int>& ruote, const common::Filtro& filtro) {
    if (!filtro.ValidaEstrazione(std::string_view(rec.Data, 8), rec.GiornoSettimana)) return false;
    for (int w : ruote)
        if (rec.Ruote[w - 1][0] == 0) return false;
    return true;
}

// The draws of a group for its delays: those the restrictions accept in which one of its
// wheels was drawn. A draw a wheel did not draw lengthens no delay of that wheel, and takes
// none from the others.
bool ContataPerRitardi(const common::RecordEstrazione& rec, const std::vector<int>& ruote, const common::Filtro& filtro) {
    if (!filtro.ValidaEstrazione(std::string_view(rec.Data, 8), rec.GiornoSettimana)) return false;
    return std::any_of(ruote.begin(), ruote.end(), [&](int w) { return common::RuotaEstratta(rec, w); });
}

class Interruzione {};

// --- Outings by pair

// By group and wheel, the outings of every pair of numbers as lists of the group's counts:
// a triple wins on a wheel exactly at the draws where one of its three pairs comes out, so
// a triple's outings are the union of three short lists and each triple can be followed on
// its own, draw after draw, without ageing 117,480 delays at every draw.
constexpr std::size_t CelleCoppie = LatoTerzine * LatoTerzine;

struct UsciteCoppie {
    std::vector<std::uint32_t> inizio; // by pair a*91+b: where its list begins in dati
    std::vector<std::int32_t> dati;
};

// The pairs each chosen wheel drew, by draw of the searched period, read once per search:
// up to ten cells a*91+b (a < b), 0 after the last.
struct ArchivioCoppie {
    std::int32_t primo = 1, ultimo = 0;
    std::array<std::vector<std::array<std::uint16_t, 10>>, 12> ruote;
    const std::array<std::uint16_t, 10>& Di(int ruota, std::int32_t n) const {
        return ruote[static_cast<std::size_t>(ruota)][static_cast<std::size_t>(n - primo)];
    }
};

ArchivioCoppie CostruisciCoppie(std::span<const common::RecordEstrazione> archivio, const ParametriTerzineAmbo& p) {
    ArchivioCoppie a;
    a.primo = std::max<std::int32_t>(p.Periodo.Inizio, 1);
    a.ultimo = std::min<std::int32_t>(p.Periodo.Fine, static_cast<std::int32_t>(archivio.size()));
    const std::size_t estrazioni = static_cast<std::size_t>(std::max(a.ultimo - a.primo + 1, 0));
    for (int w = 1; w <= 11; ++w) {
        if (!p.Ruote[static_cast<std::size_t>(w)]) continue;
        auto& celle = a.ruote[static_cast<std::size_t>(w)];
        celle.assign(estrazioni, {});
        for (std::size_t i = 0; i < estrazioni; ++i) {
            std::array<int, 5> v{};
            std::array<bool, 91> estratto{};
            const int k = NumeriRuota(archivio[static_cast<std::size_t>(a.primo - 1) + i].Ruote[w - 1], v, estratto);
            std::size_t d = 0;
            for (int x = 0; x < k; ++x)
                for (int y = x + 1; y < k; ++y)
                    celle[i][d++] = static_cast<std::uint16_t>(v[static_cast<std::size_t>(x)] * 91 +
                                                               v[static_cast<std::size_t>(y)]);
        }
    }
    return a;
}

// Calls uscita(n) once for each value of up to three ascending lists [p, e), in order.
template <class Uscita>
void UnisciListe(std::array<const std::int32_t*, 3> p, const std::array<const std::int32_t*, 3>& e, Uscita&& uscita) {
    constexpr std::int32_t Oltre = INT32_MAX;
    for (;;) {
        const std::int32_t x = p[0] < e[0] ? *p[0] : Oltre, y = p[1] < e[1] ? *p[1] : Oltre,
                           z = p[2] < e[2] ? *p[2] : Oltre;
        const std::int32_t m = std::min({x, y, z});
        if (m == Oltre) return;
        uscita(m);
        if (x == m) ++p[0];
        if (y == m) ++p[1];
        if (z == m) ++p[2];
    }
}

// A wheel's pair outings by the counts of a group (from 1), the draws the group does not
// count left out; by pair its last outing (0: none) and its longest delay, closed or running.
struct CoppieContate {
    UsciteCoppie uscite;
    std::vector<std::int32_t> ultima, massimo;
};

// A group's counted draws and its wheels' pair outings; when asked, by pair its last outing
// and its longest delay on the group's wheels united, where a pair comes out whenever it
// comes out on any of them.
struct CoppieGruppo {
    std::vector<std::int32_t> estrazioneDelConteggio{0}; // count -> draw index
    // By wheel (slot) and count: the draws that wheel drew up to that count. A wheel's delay
    // counts its own draws: from count u to count c it is proprie[q][c] - proprie[q][u].
    std::vector<std::vector<std::int32_t>> proprie;
    std::vector<std::shared_ptr<const CoppieContate>> ruote;
    std::shared_ptr<const std::vector<std::int32_t>> ultimaUnite, massimoUnite;
    std::int32_t conteggiate = 0;
};

// What was computed for a wheel over a group's counted draws, kept for the groups that count
// the same draws (found by the wheel, a hash of the draws, then the draws): the latest used
// are kept.
template <class T>
class Tenute {
public:
    template <class Costruisci>
    std::shared_ptr<const T> Di(int ruota, const std::vector<std::int32_t>& estrazioni, Costruisci&& costruisci) {
        std::uint64_t h = 1469598103934665603ull;
        for (std::int32_t n : estrazioni) h = (h ^ static_cast<std::uint32_t>(n)) * 1099511628211ull;
        ++orologio_;
        for (Voce& v : voci_)
            if (v.ruota == ruota && v.chiave == h && v.estrazioni == estrazioni) {
                v.uso = orologio_;
                return v.valore;
            }
        if (voci_.size() >= Quante)
            voci_.erase(std::min_element(voci_.begin(), voci_.end(),
                                         [](const Voce& x, const Voce& y) { return x.uso < y.uso; }));
        voci_.push_back({ruota, h, estrazioni, std::make_shared<const T>(costruisci()), orologio_});
        return voci_.back().valore;
    }

private:
    static constexpr std::size_t Quante = 40;
    struct Voce {
        int ruota = 0;
        std::uint64_t chiave = 0;
        std::vector<std::int32_t> estrazioni;
        std::shared_ptr<const T> valore;
        std::uint64_t uso = 0;
    };
    std::vector<Voce> voci_;
    std::uint64_t orologio_ = 0;
};
using ContateRuote = Tenute<CoppieContate>;

// The group's counted draws, its wheels' pair outings by count (through the kept ones) and,
// when unite, its pairs' outings on its wheels united.
CoppieGruppo ContaGruppo(std::span<const common::RecordEstrazione> archivio, const ParametriTerzineAmbo& p,
                         const ArchivioCoppie& coppie, const std::vector<int>& ruote,
                         const std::function<bool(std::int32_t)>& controllo, bool unite, ContateRuote& tenute) {
    CoppieGruppo g;
    for (std::int32_t n = coppie.primo; n <= coppie.ultimo; ++n) {
        if (controllo && n % 50 == 0 && controllo(n)) throw Interruzione{};
        if (!ContataPerRitardi(archivio[static_cast<std::size_t>(n - 1)], ruote, p.Filtro)) continue;
        ++g.conteggiate;
        g.estrazioneDelConteggio.push_back(n);
    }
    const std::int32_t k = g.conteggiate;
    for (int w : ruote) {
        std::vector<std::int32_t>& proprie = g.proprie.emplace_back(static_cast<std::size_t>(k) + 1, 0);
        for (std::int32_t c = 1; c <= k; ++c)
            proprie[static_cast<std::size_t>(c)] =
                proprie[static_cast<std::size_t>(c - 1)] +
                (common::RuotaEstratta(archivio[static_cast<std::size_t>(g.estrazioneDelConteggio[static_cast<std::size_t>(c)] - 1)], w) ? 1 : 0);
    }
    // Draw after draw the pairs the wheels given drew, each once a draw.
    const auto ogniCoppia = [&](const std::vector<int>& insieme, std::vector<std::int32_t>& ultima,
                                std::vector<std::int32_t>& massimo, auto&& uscita) {
        ultima.assign(CelleCoppie, 0);
        massimo.assign(CelleCoppie, 0);
        for (std::int32_t c = 1; c <= k; ++c) {
            const std::int32_t n = g.estrazioneDelConteggio[static_cast<std::size_t>(c)];
            for (int w : insieme)
                for (const std::uint16_t cella : coppie.Di(w, n)) {
                    if (cella == 0) break;
                    if (ultima[cella] == c) continue;
                    uscita(cella, c);
                    massimo[cella] = std::max(massimo[cella], c - 1 - ultima[cella]);
                    ultima[cella] = c;
                }
        }
        for (std::size_t c = 0; c < CelleCoppie; ++c) massimo[c] = std::max(massimo[c], k - ultima[c]);
    };
    // One wheel's: counted, then placed.
    const auto rinumera = [&](int w) {
        CoppieContate r;
        UsciteCoppie& u = r.uscite;
        u.inizio.assign(CelleCoppie + 1, 0);
        ogniCoppia({w}, r.ultima, r.massimo, [&](std::size_t cella, std::int32_t) { ++u.inizio[cella + 1]; });
        for (std::size_t c = 0; c < CelleCoppie; ++c) u.inizio[c + 1] += u.inizio[c];
        u.dati.resize(u.inizio[CelleCoppie]);
        std::vector<std::uint32_t> pos(u.inizio.begin(), u.inizio.end() - 1);
        ogniCoppia({w}, r.ultima, r.massimo, [&](std::size_t cella, std::int32_t c) { u.dati[pos[cella]++] = c; });
        return r;
    };
    for (int w : ruote) g.ruote.push_back(tenute.Di(w, g.estrazioneDelConteggio, [&] { return rinumera(w); }));
    if (unite && ruote.size() == 1) {
        g.ultimaUnite = std::shared_ptr<const std::vector<std::int32_t>>(g.ruote[0], &g.ruote[0]->ultima);
        g.massimoUnite = std::shared_ptr<const std::vector<std::int32_t>>(g.ruote[0], &g.ruote[0]->massimo);
    } else if (unite) {
        auto ultima = std::make_shared<std::vector<std::int32_t>>();
        auto massimo = std::make_shared<std::vector<std::int32_t>>();
        ogniCoppia(ruote, *ultima, *massimo, [](std::size_t, std::int32_t) {});
        g.ultimaUnite = std::move(ultima);
        g.massimoUnite = std::move(massimo);
    }
    return g;
}

// One wheel's outings of a triple as counts, in order: the union of its three pairs' lists.
template <class Uscita>
void OgniUscita(const UsciteCoppie& u, std::size_t ab, std::size_t ac, std::size_t bc, Uscita&& uscita) {
    const std::int32_t* d = u.dati.data();
    UnisciListe({d + u.inizio[ab], d + u.inizio[ac], d + u.inizio[bc]},
                {d + u.inizio[ab + 1], d + u.inizio[ac + 1], d + u.inizio[bc + 1]}, uscita);
}
void UnisciTre(const UsciteCoppie& u, std::size_t ab, std::size_t ac, std::size_t bc, std::vector<std::int32_t>& out) {
    out.clear();
    OgniUscita(u, ab, ac, bc, [&](std::int32_t n) { out.push_back(n); });
}

// The triples in ascending order, counted from 0.
const std::vector<std::array<int, 3>>& TerzineInOrdine() {
    static const std::vector<std::array<int, 3>> elenco = [] {
        std::vector<std::array<int, 3>> v;
        v.reserve(TerzineTotali);
        OgniTerzina([&](int a, int b, int c, std::size_t) { v.push_back({a, b, c}); });
        return v;
    }();
    return elenco;
}
// A triple's three pairs as cells of the pair tables.
struct CoppieTerzina {
    std::size_t ab, ac, bc;
};
CoppieTerzina CoppieDi(const std::array<int, 3>& t) {
    const auto cella = [](int x, int y) {
        return static_cast<std::size_t>(x) * LatoTerzine + static_cast<std::size_t>(y);
    };
    return {cella(t[0], t[1]), cella(t[0], t[2]), cella(t[1], t[2])};
}
// A triple wins on a wheel exactly when one of its pairs comes out there: its last outing
// is its pairs' latest, and none of its delays outlasts the longest of any of its pairs.
// Both read off the pair tables, so a group never walks its draws triple by triple.
std::int32_t UltimaSullaRuota(const CoppieGruppo& g, std::size_t q, const CoppieTerzina& t) {
    const std::vector<std::int32_t>& u = g.ruote[q]->ultima;
    return std::max({u[t.ab], u[t.ac], u[t.bc]});
}

// A triple's longest delay on one wheel alone over k counted draws, closed or running.
std::int32_t MassimoSullaRuota(const UsciteCoppie& u, const CoppieTerzina& t, std::int32_t k) {
    std::int32_t prima = 0, lungo = 0;
    OgniUscita(u, t.ab, t.ac, t.bc, [&](std::int32_t n) {
        lungo = std::max(lungo, n - 1 - prima);
        prima = n;
    });
    return std::max(lungo, k - prima);
}

// For every triple in ascending order (its rank j): out[j] = op(out[j], v[ab], v[ac], v[bc])
// over a table by pair cell, row after row, the third number running along adjacent cells.
template <class Op>
void PerTerzina(const std::vector<std::int32_t>& v, std::vector<std::int32_t>& out, Op op) {
    std::int32_t* o = out.data();
    for (std::size_t a = 1; a <= 88; ++a) {
        const std::int32_t* ra = v.data() + a * LatoTerzine;
        for (std::size_t b = a + 1; b <= 89; ++b) {
            const std::int32_t* rb = v.data() + b * LatoTerzine;
            const std::int32_t ab = ra[b];
            const std::size_t n = 90 - b;
            for (std::size_t i = 0; i < n; ++i) o[i] = op(o[i], ab, ra[b + 1 + i], rb[b + 1 + i]);
            o += n;
        }
    }
}

// By wheel, each triple's longest delay on that wheel alone over the wheel's own draws from
// a group's first counted draw on: one walk per wheel from the last draw back, read off at
// the first draw of each group holding the wheel. A group counts every draw one of its wheels
// drew, so each wheel's share of a total is its delay over exactly those draws, and the sum
// over the wheels bounds the totals.
class MassimiRuote {
public:
    // The first counted draw of each group, by wheel, before any group is searched.
    void Prepara(std::span<const common::RecordEstrazione> archivio, const ParametriTerzineAmbo& p,
                 const std::vector<std::vector<int>>& gruppi, std::int32_t primo, std::int32_t ultimo) {
        primo_ = primo;
        ultimo_ = ultimo;
        for (const std::vector<int>& ruote : gruppi)
            for (std::int32_t n = primo; n <= ultimo; ++n)
                if (ContataPerRitardi(archivio[static_cast<std::size_t>(n - 1)], ruote, p.Filtro)) {
                    for (int w : ruote) {
                        Ruota& r = ruote_[static_cast<std::size_t>(w)];
                        r.inizi.push_back(n);
                        ++r.gruppiRestanti;
                    }
                    break;
                }
        for (Ruota& r : ruote_) {
            std::sort(r.inizi.begin(), r.inizi.end());
            r.inizi.erase(std::unique(r.inizi.begin(), r.inizi.end()), r.inizi.end());
        }
    }

    // Adds to tetto (by rank) the bound of the group's triples' delays on its wheel ruota.
    void Aggiungi(std::span<const common::RecordEstrazione> archivio, const ParametriTerzineAmbo& p,
                  const CoppieGruppo& g, int ruota, std::vector<std::int32_t>& tetto) {
        Ruota& r = ruote_[static_cast<std::size_t>(ruota)];
        if (r.tabelle.empty()) Cammina(archivio, p, ruota, r);
        // The group's first counted draw is one the wheel's walk was read off at (Prepara).
        const auto dove = std::lower_bound(r.inizi.begin(), r.inizi.end(), g.estrazioneDelConteggio[1]);
        const std::vector<std::int32_t>& m = r.tabelle[static_cast<std::size_t>(dove - r.inizi.begin())];
        for (std::size_t j = 0; j < TerzineTotali; ++j) tetto[j] += m[j];
        if (--r.gruppiRestanti <= 0) r = Ruota{};
    }

private:
    struct Ruota {
        std::vector<std::int32_t> inizi;                // the groups' first counted draws, ascending
        std::vector<std::vector<std::int32_t>> tabelle; // by first draw, the bound by triple rank
        std::vector<std::int32_t> rango;                // by draw from the first searched: its count, 0 if not drawn
        int gruppiRestanti = 0;
    };

    void Cammina(std::span<const common::RecordEstrazione> archivio, const ParametriTerzineAmbo& p, int ruota,
                 Ruota& r) const {
        r.rango.assign(static_cast<std::size_t>(std::max(ultimo_ - primo_ + 1, 0)), 0);
        const std::vector<int> sola{ruota};
        std::int32_t k = 0;
        for (std::int32_t n = primo_; n <= ultimo_; ++n)
            if (ContataPerRitardi(archivio[static_cast<std::size_t>(n - 1)], sola, p.Filtro))
                r.rango[static_cast<std::size_t>(n - primo_)] = ++k;
        Indietro(archivio, ruota, r, k);
    }

    // The walk over the draws of r.rango (k of them), read off at each of r.inizi. Counts held
    // in 16 bits while they fit: the walk's tables then stay in a closer cache.
    void Indietro(std::span<const common::RecordEstrazione> archivio, int ruota, Ruota& r, std::int32_t k) const {
        if (k < 32766) Indietro<std::int16_t>(archivio, ruota, r, k);
        else Indietro<std::int32_t>(archivio, ruota, r, k);
    }

    // A triple's win at a draw is a win of one of its pairs; the delay after it runs to the
    // next outing of any of its three pairs. So the walk keeps, by pair, its next outing and,
    // by pair and third number, the longest delay after a win of that pair: at each draw
    // each pair drawn updates the 88 triples it forms along one row.
    template <class Conto>
    void Indietro(std::span<const common::RecordEstrazione> archivio, int ruota, Ruota& r, std::int32_t k) const {
        constexpr std::size_t Riga = 96; // numbers 0..90, padded
        // By pair both ways: the count of its next outing (k + 1: none yet).
        std::vector<Conto> prossima(LatoTerzine * Riga, static_cast<Conto>(k + 1));
        // By pair cell a*91+b and third number: the longest delay after a win of that pair.
        std::vector<Conto> dopoVinta(CelleCoppie * Riga, 0);
        r.tabelle.resize(r.inizi.size());
        std::size_t t = r.inizi.size();
        std::int32_t dopo = k + 1; // the count of the first draw of the wheel from n on
        const auto& elenco = TerzineInOrdine();
        for (std::int32_t n = ultimo_; n >= primo_ && t > 0; --n) {
            if (const std::int32_t c = r.rango[static_cast<std::size_t>(n - primo_)]; c > 0) {
                std::array<int, 5> v{};
                std::array<bool, 91> estratto{};
                const int quanti = NumeriRuota(archivio[static_cast<std::size_t>(n - 1)].Ruote[ruota - 1], v, estratto);
                const Conto oltre = static_cast<Conto>(c + 1);
                for (int x = 0; x < quanti; ++x)
                    for (int y = x + 1; y < quanti; ++y) {
                        const auto f = static_cast<std::size_t>(v[static_cast<std::size_t>(x)]),
                                   g = static_cast<std::size_t>(v[static_cast<std::size_t>(y)]);
                        const Conto* pf = prossima.data() + f * Riga;
                        const Conto* pg = prossima.data() + g * Riga;
                        const Conto fg = pf[g];
                        Conto* m = dopoVinta.data() + (f * LatoTerzine + g) * Riga;
                        for (std::size_t e = 0; e < Riga; ++e)
                            m[e] = std::max(m[e], static_cast<Conto>(std::min(std::min(pf[e], pg[e]), fg) - oltre));
                    }
                for (int x = 0; x < quanti; ++x)
                    for (int y = x + 1; y < quanti; ++y) {
                        const auto f = static_cast<std::size_t>(v[static_cast<std::size_t>(x)]),
                                   g = static_cast<std::size_t>(v[static_cast<std::size_t>(y)]);
                        prossima[f * Riga + g] = prossima[g * Riga + f] = static_cast<Conto>(c);
                    }
                dopo = c;
            }
            for (; t > 0 && r.inizi[t - 1] == n; --t) {
                std::vector<std::int32_t>& m = r.tabelle[t - 1];
                m.resize(TerzineTotali);
                for (std::size_t j = 0; j < TerzineTotali; ++j) {
                    const auto a = static_cast<std::size_t>(elenco[j][0]), b = static_cast<std::size_t>(elenco[j][1]),
                               cc = static_cast<std::size_t>(elenco[j][2]);
                    const std::int32_t prima =
                        std::min({prossima[a * Riga + b], prossima[a * Riga + cc], prossima[b * Riga + cc]});
                    m[j] = std::max<std::int32_t>({dopoVinta[(a * LatoTerzine + b) * Riga + cc],
                                                   dopoVinta[(a * LatoTerzine + cc) * Riga + b],
                                                   dopoVinta[(b * LatoTerzine + cc) * Riga + a], prima - dopo});
                }
            }
        }
    }

    std::int32_t primo_ = 1, ultimo_ = 0;
    std::array<Ruota, 12> ruote_;
};

// The work arrays of a group's triples (by rank), kept from group to group.
struct LavoroTerzine {
    std::vector<std::int32_t> ultima, massimo, inizioMassimo, fineMassimo, tetto, finale;
    std::vector<std::int32_t> unione;
    MassimiRuote massimiRuote;
    ContateRuote contate;
    // By wheel, its figures for the groups listing a minimum total.
    std::array<std::shared_ptr<const FigureRuota>, 12> figure;
    LavoroTerzine()
        : ultima(TerzineTotali), massimo(TerzineTotali), inizioMassimo(TerzineTotali), fineMassimo(TerzineTotali),
          tetto(TerzineTotali), finale(TerzineTotali) {}
};

// A triple's outings on each of the group's wheels.
void UsciteDellaTerzina(const CoppieGruppo& g, const CoppieTerzina& t,
                        std::array<std::vector<std::int32_t>, 3>& uscite) {
    for (std::size_t q = 0; q < g.ruote.size(); ++q) UnisciTre(g.ruote[q]->uscite, t.ab, t.ac, t.bc, uscite[q]);
}

// The triples (by rank) whose bound reaches soglia, the highest bound first.
std::vector<std::uint32_t> Candidate(const std::vector<std::int32_t>& tetto, std::int32_t soglia) {
    std::vector<std::uint32_t> dentro(tetto.size());
    std::size_t n = 0;
    std::int32_t alto = soglia - 1;
    for (std::size_t j = 0; j < tetto.size(); ++j) {
        dentro[n] = static_cast<std::uint32_t>(j);
        n += tetto[j] >= soglia ? 1 : 0;
        alto = std::max(alto, tetto[j]);
    }
    if (n == 0) return {};
    dentro.resize(n);
    std::vector<std::uint32_t> primo(static_cast<std::size_t>(alto - soglia) + 2, 0);
    for (const std::uint32_t j : dentro) ++primo[static_cast<std::size_t>(alto - tetto[j]) + 1];
    for (std::size_t t = 1; t < primo.size(); ++t) primo[t] += primo[t - 1];
    std::vector<std::uint32_t> scelte(n);
    for (const std::uint32_t j : dentro) scelte[primo[static_cast<std::size_t>(alto - tetto[j])]++] = j;
    return scelte;
}

// --- Ritardo totale

// A triple's state on the group's wheels at some count: by wheel its last outing and
// its frequency.
struct StatoTerzina {
    std::array<std::int32_t, 3> ultima{}, frequenza{};
};

// A triple's delay on the group's wheel q at count k: the draws that wheel drew since its
// last outing there.
std::int32_t RitardoDellaRuota(const CoppieGruppo& g, std::size_t q, const StatoTerzina& t, std::int32_t k) {
    const std::vector<std::int32_t>& proprie = g.proprie[q];
    return proprie[static_cast<std::size_t>(k)] - proprie[static_cast<std::size_t>(t.ultima[q])];
}
std::int32_t Totale(const CoppieGruppo& g, std::size_t slot, const StatoTerzina& t, std::int32_t k) {
    std::int32_t totale = 0;
    for (std::size_t q = 0; q < slot; ++q) totale += RitardoDellaRuota(g, q, t, k);
    return totale;
}

// "total-frequency (detail)" of a triple at count k.
std::string TestoMultiruota(const CoppieGruppo& g, const StatoTerzina& t, std::size_t slot, std::int32_t k) {
    std::array<std::int32_t, 3> ritardi{};
    for (std::size_t q = 0; q < slot; ++q) ritardi[q] = RitardoDellaRuota(g, q, t, k);
    return TestoFigure(std::span(ritardi).first(slot), std::span(t.frequenza).first(slot));
}

// A wheel's figures of every triple after the period: the wheel's own draws counted (those the
// restrictions accept in which it drew), by pair its last outing among them and its outings,
// by triple its outings with all three numbers; a triple's frequency is its pairs' outings less
// twice those.
FigureRuota FigureDellaRuota(std::span<const common::RecordEstrazione> archivio, const ParametriTerzineAmbo& p,
                             const ArchivioCoppie& coppie, int ruota) {
    std::vector<std::int32_t> ultima(CelleCoppie, 0), uscite(CelleCoppie, 0), terni(TerzineTotali, 0);
    // The rank of the triple a, b, b + 1; of a, b, c it is c - b - 1 further.
    static const std::vector<std::uint32_t> base = [] {
        std::vector<std::uint32_t> v(CelleCoppie, 0);
        std::uint32_t r = 0;
        OgniTerzina([&](int a, int b, int c, std::size_t) {
            if (c == b + 1) v[static_cast<std::size_t>(a) * LatoTerzine + static_cast<std::size_t>(b)] = r;
            ++r;
        });
        return v;
    }();
    const std::vector<int> sola{ruota};
    std::int32_t k = 0;
    for (std::int32_t n = coppie.primo; n <= coppie.ultimo; ++n) {
        const common::RecordEstrazione& rec = archivio[static_cast<std::size_t>(n - 1)];
        if (!ContataPerRitardi(rec, sola, p.Filtro)) continue;
        ++k;
        for (const std::uint16_t cella : coppie.Di(ruota, n)) {
            if (cella == 0) break;
            ultima[cella] = k;
            ++uscite[cella];
        }
        std::array<int, 5> v{};
        std::array<bool, 91> estratto{};
        const int quanti = NumeriRuota(rec.Ruote[ruota - 1], v, estratto);
        for (int x = 0; x < quanti; ++x)
            for (int y = x + 1; y < quanti; ++y)
                for (int z = y + 1; z < quanti; ++z) {
                    const auto a = static_cast<std::size_t>(v[static_cast<std::size_t>(x)]),
                               b = static_cast<std::size_t>(v[static_cast<std::size_t>(y)]);
                    ++terni[base[a * LatoTerzine + b] + static_cast<std::size_t>(v[static_cast<std::size_t>(z)]) - b - 1];
                }
    }
    FigureRuota f;
    f.Ritardo.assign(TerzineTotali, 0);
    f.Frequenza.assign(TerzineTotali, 0);
    PerTerzina(ultima, f.Ritardo, [k](std::int32_t, std::int32_t ab, std::int32_t ac, std::int32_t bc) {
        return k - std::max({ab, ac, bc});
    });
    PerTerzina(uscite, f.Frequenza, [](std::int32_t, std::int32_t ab, std::int32_t ac, std::int32_t bc) {
        return ab + ac + bc;
    });
    for (std::size_t j = 0; j < TerzineTotali; ++j) f.Frequenza[j] -= 2 * terni[j];
    return f;
}

void GruppoTotale(std::span<const common::RecordEstrazione> archivio, const ParametriTerzineAmbo& p,
                  const ArchivioCoppie& coppie, LavoroTerzine& lavoro, const std::vector<int>& ruote,
                  const std::function<bool(std::int32_t)>& controllo, GruppoTerzine& g) {
    const std::size_t slot = ruote.size();
    const CoppieGruppo cg = ContaGruppo(archivio, p, coppie, ruote, controllo, false, lavoro.contate);
    g.Conteggiate = cg.conteggiate;
    const std::int32_t k = g.Conteggiate;
    // A triple's total grows by one per wheel at every counted draw until it wins, so its
    // highest totals are those just before each of its wins and the one after the last
    // draw. Among equal totals the earliest count wins, then the first triple.
    std::int32_t migliore = 0, conteggioMigliore = 0;
    std::size_t sceltaMigliore = 0;
    StatoTerzina statoMigliore;
    const auto candidata = [&](std::size_t i, std::int32_t totale, std::int32_t conteggio, const StatoTerzina& st) {
        if (totale <= 100 || totale < migliore) return;
        if (totale == migliore &&
            (conteggio > conteggioMigliore || (conteggio == conteggioMigliore && i > sceltaMigliore)))
            return;
        migliore = totale;
        conteggioMigliore = conteggio;
        sceltaMigliore = i;
        statoMigliore = st;
    };
    const auto& elenco = TerzineInOrdine();
    // After the last draw: by wheel the last outing and the frequency, the union of the
    // pairs' outings counted only for the triples a row shows.
    const auto finale = [&](std::size_t j) {
        const CoppieTerzina t = CoppieDi(elenco[j]);
        StatoTerzina st;
        for (std::size_t q = 0; q < slot; ++q) {
            st.ultima[q] = UltimaSullaRuota(cg, q, t);
            UnisciTre(cg.ruote[q]->uscite, t.ab, t.ac, t.bc, lavoro.unione);
            st.frequenza[q] = static_cast<std::int32_t>(lavoro.unione.size());
        }
        return st;
    };
    // After the last draw, each triple's total: by wheel the wheel's draws since its pairs'
    // latest outing there. The best total reached is at least the highest of these.
    std::vector<std::int32_t>& totali = lavoro.finale;
    std::fill(totali.begin(), totali.end(), 0);
    std::int32_t proprieTutte = 0;
    for (std::size_t q = 0; q < slot; ++q) {
        const std::vector<std::int32_t>& proprie = cg.proprie[q];
        const std::int32_t fine = proprie[static_cast<std::size_t>(k)];
        proprieTutte += fine;
        PerTerzina(cg.ruote[q]->ultima, totali,
                   [&proprie, fine](std::int32_t t, std::int32_t ab, std::int32_t ac, std::int32_t bc) {
                       return t + fine - proprie[static_cast<std::size_t>(std::max({ab, ac, bc}))];
                   });
    }
    const std::int32_t totaleMassimo = *std::max_element(totali.begin(), totali.end());
    // No total of a triple exceeds the sum over the wheels of its longest delays there, nor
    // on one wheel its pairs' longest: the triples are followed exactly from the highest
    // bound down, until the bound falls below the best total found.
    std::vector<std::int32_t>& tetto = lavoro.tetto;
    // Over so few draws that no total can pass 100, nothing to follow.
    const bool oltreCento = proprieTutte > 100;
    if (oltreCento && slot == 1) {
        PerTerzina(cg.ruote[0]->massimo, tetto, [](std::int32_t, std::int32_t ab, std::int32_t ac, std::int32_t bc) {
            return std::min({ab, ac, bc});
        });
    } else if (oltreCento) {
        std::fill(tetto.begin(), tetto.end(), 0);
        for (std::size_t q = 0; q < slot; ++q) lavoro.massimiRuote.Aggiungi(archivio, p, cg, ruote[q], tetto);
    }
    std::array<std::vector<std::int32_t>, 3> uscite;
    const std::vector<std::uint32_t> candidate =
        oltreCento ? Candidate(tetto, std::max<std::int32_t>(101, totaleMassimo)) : std::vector<std::uint32_t>{};
    for (const std::uint32_t j : candidate) {
        if (tetto[j] < migliore) break;
        const CoppieTerzina t = CoppieDi(elenco[j]);
        // On one wheel, then the closer bound of its own longest delay.
        if (slot == 1)
            if (const std::int32_t vicino = MassimoSullaRuota(cg.ruote[0]->uscite, t, k);
                vicino <= 100 || vicino < migliore)
                continue;
        const auto [a, b, c] = elenco[j];
        const std::size_t i = Indice(a, b, c);
        UsciteDellaTerzina(cg, t, uscite);
        StatoTerzina st;
        std::array<std::size_t, 3> pos{};
        for (;;) {
            std::int32_t prossima = INT32_MAX;
            for (std::size_t q = 0; q < slot; ++q)
                if (pos[q] < uscite[q].size()) prossima = std::min(prossima, uscite[q][pos[q]]);
            if (prossima == INT32_MAX) break;
            // The total grows at every counted draw until a win: its highest is just before.
            candidata(i, Totale(cg, slot, st, prossima - 1), prossima - 1, st);
            for (std::size_t q = 0; q < slot; ++q)
                if (pos[q] < uscite[q].size() && uscite[q][pos[q]] == prossima) {
                    st.ultima[q] = prossima;
                    ++st.frequenza[q];
                    ++pos[q];
                }
        }
        candidata(i, Totale(cg, slot, st, k), k, st);
    }
    const std::string testoGruppo = TestoGruppo(ruote, slot == 3);

    // The situation after the last draw.
    std::string attuale = " - ";
    if (slot > 1 && p.SogliaMinima > 0) {
        // A low minimum over a short period takes nearly every triple: they are held as the set
        // of those reaching it and their wheels' figures, an entry's text made when asked for.
        g.Voci = true;
        g.TestoRuote = testoGruppo;
        for (int w : ruote) {
            auto& f = lavoro.figure[static_cast<std::size_t>(w)];
            if (!f) f = std::make_shared<const FigureRuota>(FigureDellaRuota(archivio, p, coppie, w));
            g.Figure.push_back(f);
        }
        for (std::size_t j = 0; j < TerzineTotali; ++j)
            if (totali[j] >= p.SogliaMinima) {
                if (g.PrimaVoce) g.Pari.Aggiungi(static_cast<std::uint32_t>(j));
                else g.PrimaVoce = static_cast<std::uint32_t>(j);
            }
        if (g.PrimaVoce) attuale = g.Voce(*g.PrimaVoce);
    } else {
        std::int32_t massimo = 0;
        std::size_t sceltaJ = TerzineTotali;
        for (std::size_t j = 0; j < TerzineTotali; ++j)
            if (totali[j] > massimo) {
                massimo = totali[j];
                sceltaJ = j;
            }
        if (sceltaJ < TerzineTotali) {
            const auto [a, b, c] = elenco[sceltaJ];
            attuale = slot == 1 ? vb::ADestra(massimo, 5) + " - " + std::to_string(finale(sceltaJ).frequenza[0]) + ": " +
                                      TerzinaSemplice(a, b, c)
                                : TestoMultiruota(cg, finale(sceltaJ), slot, k) + ": " + TerzinaAllineata(a, b, c);
        }
    }

    RigaTerzine riga;
    if (migliore > 0) {
        const auto [a, b, c] = Numeri(sceltaMigliore);
        riga.Terzina = TerzinaAllineata(a, b, c);
        riga.Valore = slot == 1 ? vb::ADestra(migliore, 5) + " - " + std::to_string(statoMigliore.frequenza[0])
                                : TestoMultiruota(cg, statoMigliore, slot, conteggioMigliore);
    } else {
        riga.Valore = slot == 1 ? vb::ADestra(0, 5) + " - " : vb::ADestra(0, 5) + "-0 ()";
    }
    riga.Ruote = testoGruppo;
    riga.Dal = " - ";
    riga.Al = DataIndice(archivio, cg.estrazioneDelConteggio[static_cast<std::size_t>(conteggioMigliore)]);
    riga.Attuale = attuale;
    g.Proprie.push_back(riga);
}

// --- Ritardo relativo and frequencies

void GruppoRelativo(std::span<const common::RecordEstrazione> archivio, const ParametriTerzineAmbo& p,
                    const ArchivioCoppie& coppie, LavoroTerzine& lavoro, const std::vector<int>& ruote,
                    const std::function<bool(std::int32_t)>& controllo, GruppoTerzine& g) {
    const CoppieGruppo cg = ContaGruppo(archivio, p, coppie, ruote, controllo, true, lavoro.contate);
    g.Conteggiate = cg.conteggiate;
    if (g.Conteggiate == 0) return;
    const std::int32_t k = g.Conteggiate;
    // A triple's delay on the group is the count since it last won on any of its wheels,
    // that is since one of its pairs last came out on the group's wheels united: never
    // longer than any of its pairs' delays there. The closed delays are followed exactly
    // only for the triples whose bound can reach the answer, and for those whose running
    // delay is the answer (their rows show their closed one).
    // By triple rank: its last win, its longest closed delay (-1: not followed), the first
    // draw of that delay and the draw that closed it.
    std::vector<std::int32_t>&ultima = lavoro.ultima, &massimo = lavoro.massimo,
                      &inizioMassimo = lavoro.inizioMassimo, &fineMassimo = lavoro.fineMassimo, &tetto = lavoro.tetto;
    const auto& elenco = TerzineInOrdine();
    PerTerzina(*cg.massimoUnite, tetto, [](std::int32_t, std::int32_t ab, std::int32_t ac, std::int32_t bc) {
        return std::min({ab, ac, bc});
    });
    PerTerzina(*cg.ultimaUnite, ultima, [](std::int32_t, std::int32_t ab, std::int32_t ac, std::int32_t bc) {
        return std::max({ab, ac, bc});
    });
    std::fill(massimo.begin(), massimo.end(), -1);
    std::fill(fineMassimo.begin(), fineMassimo.end(), 0);
    const std::int32_t correnteMassimo = k - *std::min_element(ultima.begin(), ultima.end());
    // A followed triple's wins as bits by count: its three pairs' outings on every wheel.
    std::vector<std::uint64_t> vinte(static_cast<std::size_t>(k) / 64 + 1, 0);
    const auto segui = [&](std::size_t j) {
        if (massimo[j] >= 0) return;
        massimo[j] = 0;
        const CoppieTerzina t = CoppieDi(elenco[j]);
        for (const auto& r : cg.ruote)
            for (const std::size_t cella : {t.ab, t.ac, t.bc})
                for (std::uint32_t i = r->uscite.inizio[cella]; i < r->uscite.inizio[cella + 1]; ++i) {
                    const auto n = static_cast<std::uint32_t>(r->uscite.dati[i]);
                    vinte[n / 64] |= std::uint64_t{1} << (n % 64);
                }
        std::int32_t ultimaVinta = 0;
        for (std::size_t w = 0; w < vinte.size(); ++w)
            for (std::uint64_t b = std::exchange(vinte[w], 0); b != 0; b &= b - 1) {
                const std::int32_t n = static_cast<std::int32_t>(w * 64) + std::countr_zero(b);
                if (const std::int32_t ritardo = n - ultimaVinta - 1; massimo[j] < ritardo) {
                    massimo[j] = ritardo;
                    // Counted from the first draw the group counted after the win before: a
                    // draw its wheels missed is never where a delay starts.
                    inizioMassimo[j] = cg.estrazioneDelConteggio[static_cast<std::size_t>(ultimaVinta + 1)];
                    fineMassimo[j] = cg.estrazioneDelConteggio[static_cast<std::size_t>(n)];
                }
                ultimaVinta = n;
            }
    };
    std::int32_t chiusoMassimo = 0;
    for (const std::uint32_t j : Candidate(tetto, correnteMassimo)) {
        const std::int32_t soglia = std::max(chiusoMassimo, correnteMassimo);
        if (tetto[j] < soglia) break;
        segui(j);
        chiusoMassimo = std::max(chiusoMassimo, massimo[j]);
    }
    const std::int32_t risposta = std::max(chiusoMassimo, correnteMassimo);
    for (std::size_t j = 0; j < TerzineTotali; ++j)
        if (k - ultima[j] == risposta) segui(j);
    std::int32_t m = 0;
    for (std::size_t j = 0; j < TerzineTotali; ++j) m = std::max(m, massimo[j]);
    bool record = false;
    for (std::size_t j = 0; j < TerzineTotali; ++j)
        if (k - ultima[j] > m) {
            m = k - ultima[j];
            record = true;
        }
    std::string attuale = "--";
    if (!record) {
        std::int32_t corrente = 0;
        for (std::size_t j = 0; j < TerzineTotali; ++j)
            if (k - ultima[j] > corrente) {
                corrente = k - ultima[j];
                const auto [a, b, c] = elenco[j];
                attuale = vb::ADestra(corrente, 5) + ":  " + TerzinaSemplice(a, b, c);
            }
        if (corrente == 0) attuale = vb::ADestra(0, 5) + ":  ";
    }
    // A search over few draws ties most triples: the rows are the set of the tied triples
    // and the texts they share; only a closed delay's dates are a triple's own.
    g.Ritardi = true;
    g.Valore = vb::ADestra(m, 5);
    g.TestoRuote = TestoGruppo(ruote);
    g.Attuale = record ? "--" : attuale;
    // A delay of m still running began after the win at count k - m, the same for all.
    if (m >= 1 && m <= k) g.DalInCorso = DataIndice(archivio, cg.estrazioneDelConteggio[static_cast<std::size_t>(k - m + 1)]);
    for (std::size_t j = 0; j < TerzineTotali; ++j) {
        if (massimo[j] != m && k - ultima[j] != m) continue;
        g.Pari.Aggiungi(static_cast<std::uint32_t>(j));
        if (massimo[j] == m)
            g.Chiuse.push_back({static_cast<std::uint32_t>(j), DataIndice(archivio, inizioMassimo[j]),
                                DataIndice(archivio, fineMassimo[j])});
    }
}

// A triple wins one ambo for each of its pairs that comes out on a wheel (three when all
// its numbers do): its count is the sum of its three pairs' counts, so a group counts the
// pairs of its counted draws, ten a wheel, and adds them up triple by triple once.
void GruppoFrequenza(std::span<const common::RecordEstrazione> archivio, const ParametriTerzineAmbo& p,
                     const ArchivioCoppie& coppie, const std::vector<int>& ruote,
                     const std::function<bool(std::int32_t)>& controllo, GruppoTerzine& g) {
    std::vector<std::int32_t> coppia(CelleCoppie, 0);
    std::int32_t k = 0;
    for (std::int32_t n = coppie.primo; n <= coppie.ultimo; ++n) {
        if (controllo && n % 50 == 0 && controllo(n)) throw Interruzione{};
        if (!Conteggiata(archivio[static_cast<std::size_t>(n - 1)], ruote, p.Filtro)) continue;
        ++k;
        for (int w : ruote)
            for (const std::uint16_t cella : coppie.Di(w, n)) {
                if (cella == 0) break;
                ++coppia[cella];
            }
    }
    g.Conteggiate = k;
    if (k == 0) return;
    std::vector<std::int32_t> ambi(TerzineTotali, 0);
    PerTerzina(coppia, ambi,
               [](std::int32_t, std::int32_t ab, std::int32_t ac, std::int32_t bc) { return ab + ac + bc; });
    const bool meno = p.Analisi == AnalisiTerzine::MenoFrequente;
    const std::int32_t m =
        meno ? std::min(100000, *std::min_element(ambi.begin(), ambi.end())) : std::max(0, *std::max_element(ambi.begin(), ambi.end()));
    g.TestoRuote = TestoGruppo(ruote);
    g.Valore = vb::ADestra(m, 5) + "  (" + vb::Format(m * 100.0 / k, "#0.00", true) + " %)";
    g.Attuale = "--";
    for (std::size_t j = 0; j < TerzineTotali; ++j)
        if (ambi[j] == m) g.Pari.Aggiungi(static_cast<std::uint32_t>(j));
}

} // namespace

// Written by hand: a search over a few draws lists most of the 117,480 triples, and their
// texts are made again each time a row is shown, sorted or printed.
std::string TerzinaAllineata(int a, int b, int c) {
    std::string s = "  .  .  ";
    std::size_t at = 0;
    for (int n : {a, b, c}) {
        if (n >= 10) s[at] = static_cast<char>('0' + n / 10);
        s[at + 1] = static_cast<char>('0' + n % 10);
        at += 3;
    }
    return s;
}
std::string TerzinaSemplice(int a, int b, int c) {
    return std::to_string(a) + "." + std::to_string(b) + "." + std::to_string(c);
}

std::array<int, 3> NumeriTerzina(std::uint32_t r) { return TerzineInOrdine().at(r); }

std::string TestoTerzinaPari(bool allineata, std::uint32_t r) {
    const auto [a, b, c] = NumeriTerzina(r);
    return allineata ? TerzinaAllineata(a, b, c) : TerzinaSemplice(a, b, c);
}

const std::string& RigaTerzine::Colonna(int c) const {
    static const std::string vuoto;
    switch (c) {
    case 0: return Terzina;
    case 1: return Valore;
    case 2: return Ruote;
    case 3: return Dal;
    case 4: return Al;
    case 5: return Attuale;
    default: return vuoto;
    }
}

InsiemeTerzine::InsiemeTerzine() : bit_((TerzineTotali + 63) / 64, 0), prima_(bit_.size(), 0) {}

void InsiemeTerzine::Aggiungi(std::uint32_t terzina) {
    const std::size_t w = terzina / 64;
    for (std::size_t x = fino_ + 1; x <= w; ++x) prima_.at(x) = static_cast<std::uint32_t>(quante_);
    fino_ = std::max(fino_, w);
    bit_.at(w) |= std::uint64_t{1} << (terzina % 64);
    ++quante_;
}

std::size_t InsiemeTerzine::Rango(std::uint32_t terzina) const {
    const std::size_t w = terzina / 64;
    const std::uint64_t prima = bit_.at(w) & ((std::uint64_t{1} << (terzina % 64)) - 1);
    return prima_.at(std::min(w, fino_)) + static_cast<std::size_t>(std::popcount(prima));
}

std::uint32_t InsiemeTerzine::Terzina(std::size_t i) const {
    if (i >= quante_) throw std::out_of_range("InsiemeTerzine");
    // The word holding it: the last, up to the last word written, whose count before it is
    // at most i.
    const auto fine = prima_.begin() + static_cast<std::ptrdiff_t>(fino_ + 1);
    const std::size_t w = static_cast<std::size_t>(
        std::upper_bound(prima_.begin(), fine, static_cast<std::uint32_t>(i)) - prima_.begin() - 1);
    std::uint64_t b = bit_[w];
    for (std::size_t salta = i - prima_[w]; salta > 0; --salta) b &= b - 1;
    return static_cast<std::uint32_t>(w * 64 + static_cast<std::size_t>(std::countr_zero(b)));
}

std::string TestoTotaleVoce(std::int32_t totale) { return vb::ADestra(totale, 5); }
std::string TestoNumeroVoce(std::int32_t n) { return std::to_string(n); }

std::string TestoFigure(std::span<const std::int32_t> ritardi, std::span<const std::int32_t> frequenze) {
    std::int32_t totale = 0, somma = 0;
    std::string dettaglio;
    for (std::size_t q = 0; q < ritardi.size(); ++q) {
        totale += ritardi[q];
        somma += frequenze[q];
        if (q > 0) dettaglio += " + ";
        dettaglio += TestoNumeroVoce(ritardi[q]) + "-" + TestoNumeroVoce(frequenze[q]);
    }
    return TestoTotaleVoce(totale) + "-" + TestoNumeroVoce(somma) + " (" + dettaglio + ")";
}

std::string GruppoTerzine::Voce(std::uint32_t r) const {
    std::array<std::int32_t, 3> ritardi{}, frequenze{};
    for (std::size_t q = 0; q < Figure.size(); ++q) {
        ritardi[q] = Figure[q]->Ritardo.at(r);
        frequenze[q] = Figure[q]->Frequenza.at(r);
    }
    return TestoFigure(std::span(ritardi).first(Figure.size()), std::span(frequenze).first(Figure.size())) + ": " +
           TestoTerzinaPari(true, r);
}

RigaTerzine GruppoTerzine::RigaPari(std::uint32_t r) const {
    if (Voci) return {" ", " - ", TestoRuote, " - ", " - ", Voce(r), false};
    RigaTerzine riga;
    riga.Terzina = TestoTerzinaPari(Ritardi, r);
    riga.Valore = Valore;
    riga.Ruote = TestoRuote;
    riga.Attuale = Attuale;
    if (!Ritardi) {
        riga.Dal = riga.Al = "--";
    } else if (const auto chiusa = std::lower_bound(Chiuse.begin(), Chiuse.end(), r,
                                                    [](const Chiusa& x, std::uint32_t t) { return x.Terzina < t; });
               chiusa != Chiuse.end() && chiusa->Terzina == r) {
        riga.Dal = chiusa->Dal;
        riga.Al = chiusa->Al;
    } else {
        riga.Dal = DalInCorso;
        riga.Al = "In corso";
        riga.InCorso = true;
    }
    return riga;
}

GruppoTerzine::Variazione GruppoTerzine::Varia(int colonna) const {
    if (Voci) return colonna == 5 ? Variazione::Voce : Variazione::Nessuna;
    if (colonna == 0) return Variazione::Terzina;
    if (Ritardi && (colonna == 3 || colonna == 4)) return Variazione::Chiusa;
    return Variazione::Nessuna;
}

RigaTerzine GruppoTerzine::Riga(std::size_t i) const {
    if (i < Proprie.size()) return Proprie[i];
    return RigaPari(Pari.Terzina(i - Proprie.size()));
}

std::vector<RigaTerzine> GruppoTerzine::Righe() const {
    std::vector<RigaTerzine> v = Proprie;
    Pari.Ogni([&](std::uint32_t r) { v.push_back(RigaPari(r)); });
    return v;
}

std::vector<std::vector<int>> GruppiRuote(const std::array<bool, 12>& ruote, int contemporanee) {
    std::vector<int> scelte;
    for (int w = 1; w <= 11; ++w)
        if (ruote[static_cast<std::size_t>(w)]) scelte.push_back(w);
    std::vector<std::vector<int>> gruppi;
    const std::size_t n = scelte.size();
    if (contemporanee == 2) {
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = i + 1; j < n; ++j) gruppi.push_back({scelte[i], scelte[j]});
    } else if (contemporanee == 3) {
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = i + 1; j < n; ++j)
                for (std::size_t x = j + 1; x < n; ++x) gruppi.push_back({scelte[i], scelte[j], scelte[x]});
    } else {
        for (int w : scelte) gruppi.push_back({w});
    }
    return gruppi;
}

std::string TestoGruppo(const std::vector<int>& ruote, bool compatto) {
    std::string s;
    for (int w : ruote) {
        if (!s.empty()) s += compatto ? "-" : " - ";
        s += common::SigleRuoteLotto[static_cast<std::size_t>(w)];
    }
    return s;
}

RisultatoTerzineAmbo CercaTerzine(std::span<const common::RecordEstrazione> archivio, const ParametriTerzineAmbo& p,
                                  const std::function<bool(std::int32_t)>& controllo,
                                  const std::function<void(const std::vector<int>&)>& inizioGruppo) {
    RisultatoTerzineAmbo r;
    // The pairs each wheel drew, by draw; built at the first group.
    std::optional<ArchivioCoppie> tabella;
    // Allocated at the first delay group and reused by the others.
    std::optional<LavoroTerzine> lavoro;
    const std::vector<std::vector<int>> gruppi = GruppiRuote(p.Ruote, p.Contemporanee);
    const auto coppie = [&]() -> const ArchivioCoppie& {
        if (!tabella) {
            tabella = CostruisciCoppie(archivio, p);
            lavoro.emplace();
            if (p.Analisi == AnalisiTerzine::RitardoTotale && gruppi.front().size() > 1)
                lavoro->massimiRuote.Prepara(archivio, p, gruppi, tabella->primo, tabella->ultimo);
        }
        return *tabella;
    };
    for (const std::vector<int>& ruote : gruppi) {
        if (inizioGruppo) inizioGruppo(ruote);
        GruppoTerzine g;
        g.Ruote = ruote;
        try {
            switch (p.Analisi) {
            case AnalisiTerzine::RitardoTotale: {
                const ArchivioCoppie& c = coppie();
                GruppoTotale(archivio, p, c, *lavoro, ruote, controllo, g);
                break;
            }
            case AnalisiTerzine::RitardoRelativo: {
                const ArchivioCoppie& c = coppie();
                GruppoRelativo(archivio, p, c, *lavoro, ruote, controllo, g);
                break;
            }
            default: GruppoFrequenza(archivio, p, coppie(), ruote, controllo, g); break;
            }
        } catch (const Interruzione&) {
            r.Interrotta = true;
            return r;
        }
        r.Gruppi.push_back(std::move(g));
    }
    return r;
}

} // namespace stats
