#include "common/SoloCalcolo.h"
#include "stats/searches/TerzineAmbo.h"

#include "vb/vb.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <optional>
#include <string_view>

namespace stats {

namespace {

constexpr std::size_t LatoTerzine = 91;
constexpr std::size_t CelleTerzine = LatoTerzine * LatoTerzine * LatoTerzine;
constexpr std::size_t TerzineTotali = 117480;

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

// " 1. 2.33": each number right-aligned in two columns. Written by hand: a search over
// a few draws lists most of the 117,480 triples.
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

// The triples that a wheel's numbers win: weight 3 for three numbers drawn, 1 for two.
struct Toccate {
    std::vector<std::size_t> indici;
    std::vector<std::uint8_t> pesi;
};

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

// Calls visita(a, b, c, weight) for each triple a < b < c a wheel's numbers win, once.
template <class Visita>
void OgniToccata(const std::uint8_t* ruota, Visita&& visita) {
    std::array<int, 5> v{};
    std::array<bool, 91> estratto{};
    const int k = NumeriRuota(ruota, v, estratto);
    for (int x = 0; x < k; ++x)
        for (int y = x + 1; y < k; ++y) {
            const int f = v[static_cast<std::size_t>(x)], g = v[static_cast<std::size_t>(y)];
            for (int z = y + 1; z < k; ++z) visita(f, g, v[static_cast<std::size_t>(z)], 3);
            for (int e = 1; e <= 90; ++e) {
                if (estratto[static_cast<std::size_t>(e)]) continue;
                if (e < f) visita(e, f, g, 1);
                else if (e < g) visita(f, e, g, 1);
                else visita(f, g, e, 1);
            }
        }
}

void TerzineToccate(const std::uint8_t* ruota, Toccate& t) {
    t.indici.clear();
    t.pesi.clear();
    OgniToccata(ruota, [&](int a, int b, int c, std::uint8_t peso) {
        t.indici.push_back(Indice(a, b, c));
        t.pesi.push_back(peso);
    });
}

// The draws of a group: those the restrictions accept in which every wheel was drawn.
bool Conteggiata(const common::RecordEstrazione& rec, const std::vector<int>& ruote, const common::Filtro& filtro) {
    if (!filtro.ValidaEstrazione(std::string_view(rec.Data, 8), rec.GiornoSettimana)) return false;
    for (int w : ruote)
        if (rec.Ruote[w - 1][0] == 0) return false;
    return true;
}

class Interruzione {};

// Walks the group's draws; at each counted draw (its index n, its count k) hands the
// triples each wheel touched to perRuota(slot, toccate, k, n) and then calls dopo(n, k).
template <class PerRuota, class Dopo>
std::int32_t Scorri(std::span<const common::RecordEstrazione> archivio, const ParametriTerzineAmbo& p,
                    const std::vector<int>& ruote, std::int32_t fine,
                    const std::function<bool(std::int32_t)>& controllo, PerRuota&& perRuota, Dopo&& dopo) {
    Toccate t;
    std::int32_t k = 0;
    fine = std::min<std::int32_t>(fine, static_cast<std::int32_t>(archivio.size()));
    for (std::int32_t n = std::max<std::int32_t>(p.Periodo.Inizio, 1); n <= fine; ++n) {
        if (controllo && n % 50 == 0 && controllo(n)) throw Interruzione{};
        const common::RecordEstrazione& rec = archivio[static_cast<std::size_t>(n - 1)];
        if (!Conteggiata(rec, ruote, p.Filtro)) continue;
        ++k;
        for (std::size_t s = 0; s < ruote.size(); ++s) {
            TerzineToccate(rec.Ruote[ruote[s] - 1], t);
            perRuota(s, t, k, n);
        }
        dopo(n, k);
    }
    return k;
}

// --- Outings by pair

// Each wheel's outings of every pair of numbers as lists of draw indexes, built once per
// search: a triple wins on a wheel exactly at the draws where one of its three pairs comes
// out, so a triple's outings are the union of three short lists and each triple can be
// followed on its own, draw after draw, without ageing 117,480 delays at every draw.
constexpr std::size_t CelleCoppie = LatoTerzine * LatoTerzine;

struct UsciteCoppie {
    std::vector<std::uint32_t> inizio; // by pair a*91+b: where its list begins in dati
    std::vector<std::int32_t> dati;
};

UsciteCoppie CoppieRuota(std::span<const common::RecordEstrazione> archivio, int ruota, std::int32_t primo,
                         std::int32_t ultimo) {
    UsciteCoppie u;
    u.inizio.assign(CelleCoppie + 1, 0);
    const auto numeri = [&](std::int32_t n, std::array<int, 5>& v) {
        std::array<bool, 91> estratto{};
        return NumeriRuota(archivio[static_cast<std::size_t>(n - 1)].Ruote[ruota - 1], v, estratto);
    };
    std::array<int, 5> v{};
    for (int passo = 0; passo < 2; ++passo) {
        std::vector<std::uint32_t> pos(u.inizio.begin(), u.inizio.end() - 1);
        for (std::int32_t n = primo; n <= ultimo; ++n) {
            const int k = numeri(n, v);
            for (int x = 0; x < k; ++x)
                for (int y = x + 1; y < k; ++y) {
                    const std::size_t c = static_cast<std::size_t>(v[static_cast<std::size_t>(x)]) * LatoTerzine +
                                          static_cast<std::size_t>(v[static_cast<std::size_t>(y)]);
                    if (passo == 0) ++u.inizio[c + 1];
                    else u.dati[pos[c]++] = n;
                }
        }
        if (passo == 0) {
            for (std::size_t c = 0; c < CelleCoppie; ++c) u.inizio[c + 1] += u.inizio[c];
            u.dati.resize(u.inizio[CelleCoppie]);
        }
    }
    return u;
}

// The chosen wheels' pair outings over the searched draws.
struct ArchivioCoppie {
    std::int32_t primo = 1, ultimo = 0;
    std::array<UsciteCoppie, 12> ruote;
};

ArchivioCoppie CostruisciCoppie(std::span<const common::RecordEstrazione> archivio, const ParametriTerzineAmbo& p) {
    ArchivioCoppie a;
    a.primo = std::max<std::int32_t>(p.Periodo.Inizio, 1);
    a.ultimo = std::min<std::int32_t>(p.Periodo.Fine, static_cast<std::int32_t>(archivio.size()));
    for (int w = 1; w <= 11; ++w)
        if (p.Ruote[static_cast<std::size_t>(w)])
            a.ruote[static_cast<std::size_t>(w)] = CoppieRuota(archivio, w, a.primo, a.ultimo);
    return a;
}

// A group's counted draws and its wheels' pair outings renumbered by count (from 1),
// the outings in draws the group does not count left out.
struct CoppieGruppo {
    std::vector<std::int32_t> estrazioneDelConteggio{0}; // count -> draw index
    std::vector<UsciteCoppie> ruote;
    // By wheel and pair: its last outing (0: none) and its longest delay, closed or running.
    std::vector<std::vector<std::int32_t>> ultima, massimo;
    std::int32_t conteggiate = 0;
};

CoppieGruppo ContaGruppo(std::span<const common::RecordEstrazione> archivio, const ParametriTerzineAmbo& p,
                         const ArchivioCoppie& coppie, const std::vector<int>& ruote,
                         const std::function<bool(std::int32_t)>& controllo) {
    CoppieGruppo g;
    std::vector<std::int32_t> conteggio(static_cast<std::size_t>(std::max(coppie.ultimo, 0)) + 1, 0);
    for (std::int32_t n = coppie.primo; n <= coppie.ultimo; ++n) {
        if (controllo && n % 50 == 0 && controllo(n)) throw Interruzione{};
        if (!Conteggiata(archivio[static_cast<std::size_t>(n - 1)], ruote, p.Filtro)) continue;
        conteggio[static_cast<std::size_t>(n)] = ++g.conteggiate;
        g.estrazioneDelConteggio.push_back(n);
    }
    for (int w : ruote) {
        const UsciteCoppie& u = coppie.ruote[static_cast<std::size_t>(w)];
        UsciteCoppie r;
        r.inizio.assign(CelleCoppie + 1, 0);
        r.dati.reserve(u.dati.size());
        std::vector<std::int32_t> ultima(CelleCoppie), massimo(CelleCoppie);
        for (std::size_t c = 0; c < CelleCoppie; ++c) {
            std::int32_t prima = 0, lungo = 0;
            for (std::uint32_t j = u.inizio[c]; j < u.inizio[c + 1]; ++j)
                if (const std::int32_t k = conteggio[static_cast<std::size_t>(u.dati[j])]; k > 0) {
                    r.dati.push_back(k);
                    lungo = std::max(lungo, k - 1 - prima);
                    prima = k;
                }
            r.inizio[c + 1] = static_cast<std::uint32_t>(r.dati.size());
            ultima[c] = prima;
            massimo[c] = std::max(lungo, g.conteggiate - prima);
        }
        g.ruote.push_back(std::move(r));
        g.ultima.push_back(std::move(ultima));
        g.massimo.push_back(std::move(massimo));
    }
    return g;
}

// One wheel's outings of a triple as counts, in order: the union of its three pairs' lists.
template <class Uscita>
void OgniUscita(const UsciteCoppie& u, std::size_t ab, std::size_t ac, std::size_t bc, Uscita&& uscita) {
    const std::int32_t* p[3] = {u.dati.data() + u.inizio[ab], u.dati.data() + u.inizio[ac],
                                u.dati.data() + u.inizio[bc]};
    const std::int32_t* e[3] = {u.dati.data() + u.inizio[ab + 1], u.dati.data() + u.inizio[ac + 1],
                                u.dati.data() + u.inizio[bc + 1]};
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
void UnisciTre(const UsciteCoppie& u, std::size_t ab, std::size_t ac, std::size_t bc, std::vector<std::int32_t>& out) {
    out.clear();
    OgniUscita(u, ab, ac, bc, [&](std::int32_t n) { out.push_back(n); });
}

// The triples in ascending order, counted from 0.
const std::vector<std::array<int, 3>>& ElencoTerzine() {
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
    const std::vector<std::int32_t>& u = g.ultima[q];
    return std::max({u[t.ab], u[t.ac], u[t.bc]});
}
std::int32_t TettoSullaRuota(const CoppieGruppo& g, std::size_t q, const CoppieTerzina& t) {
    const std::vector<std::int32_t>& m = g.massimo[q];
    return std::min({m[t.ab], m[t.ac], m[t.bc]});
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

// A triple's place in ascending order (from 0): that of its first two numbers' first
// triple, by pair cell, plus the distance of its third.
const std::vector<std::int32_t>& PrimaDellaCoppia() {
    static const std::vector<std::int32_t> prima = [] {
        std::vector<std::int32_t> v(CelleCoppie, 0);
        std::int32_t j = 0;
        OgniTerzina([&](int a, int b, int c, std::size_t) {
            if (c == b + 1) v[static_cast<std::size_t>(a) * LatoTerzine + static_cast<std::size_t>(b)] = j;
            ++j;
        });
        return v;
    }();
    return prima;
}

// By wheel and set of counted draws, each triple's longest delay on that wheel alone: a
// closer bound than its pairs' for a group of several wheels, shared by the groups that
// count the same draws. A set is found by its wheel, its size and a hash of its draws
// before its draws are compared.
class MassimiRuote {
public:
    const std::vector<std::int32_t>& Di(std::span<const common::RecordEstrazione> archivio, int ruota,
                                        const std::vector<std::int32_t>& estrazioni) {
        std::uint64_t h = 1469598103934665603ull;
        for (std::int32_t n : estrazioni) h = (h ^ static_cast<std::uint32_t>(n)) * 1099511628211ull;
        for (const auto& v : voci_)
            if (v->ruota == ruota && v->chiave == h && v->estrazioni == estrazioni) return v->massimo;
        auto v = std::make_unique<Voce>();
        v->ruota = ruota;
        v->chiave = h;
        v->estrazioni = estrazioni;
        // Draw after draw, only the triples the draw wins.
        v->massimo.assign(TerzineTotali, 0);
        ultima_.assign(TerzineTotali, 0);
        const std::vector<std::int32_t>& prima = PrimaDellaCoppia();
        const std::int32_t k = static_cast<std::int32_t>(estrazioni.size()) - 1;
        for (std::int32_t c = 1; c <= k; ++c)
            OgniToccata(archivio[static_cast<std::size_t>(estrazioni[static_cast<std::size_t>(c)] - 1)].Ruote[ruota - 1],
                        [&](int x, int y, int z, std::uint8_t) {
                            const std::size_t j = static_cast<std::size_t>(
                                prima[static_cast<std::size_t>(x) * LatoTerzine + static_cast<std::size_t>(y)] + z - y -
                                1);
                            v->massimo[j] = std::max(v->massimo[j], c - 1 - ultima_[j]);
                            ultima_[j] = c;
                        });
        for (std::size_t j = 0; j < TerzineTotali; ++j) v->massimo[j] = std::max(v->massimo[j], k - ultima_[j]);
        voci_.push_back(std::move(v));
        return voci_.back()->massimo;
    }

private:
    struct Voce {
        int ruota = 0;
        std::uint64_t chiave = 0;
        std::vector<std::int32_t> estrazioni, massimo;
    };
    std::vector<std::unique_ptr<Voce>> voci_;
    std::vector<std::int32_t> ultima_;
};

// A group's triples' longest delays on each of its wheels alone: on one wheel followed for
// the triples asked, over several wheels read from the shared table.
class MassimiGruppo {
public:
    MassimiGruppo(std::span<const common::RecordEstrazione> archivio, const CoppieGruppo& g,
                  const std::vector<int>& ruote, MassimiRuote& massimi)
        : g_(g) {
        if (ruote.size() > 1)
            for (std::size_t q = 0; q < ruote.size(); ++q)
                perRuota_[q] = &massimi.Di(archivio, ruote[q], g.estrazioneDelConteggio);
    }
    std::int32_t operator()(std::size_t q, std::size_t j, const CoppieTerzina& t) const {
        return perRuota_[q] ? (*perRuota_[q])[j] : MassimoSullaRuota(g_.ruote[q], t, g_.conteggiate);
    }
    // The bound the triples are sorted by. On one wheel its pairs' bound suffices: the
    // answer is found among the first few triples and few more are asked. Over several
    // wheels the group's delays are far shorter than any one wheel's and a loose bound
    // reaches the answer for most triples: their own longest delays sort them.
    std::int32_t Ordine(std::size_t q, std::size_t j, const CoppieTerzina& t) const {
        return perRuota_[q] ? (*perRuota_[q])[j] : TettoSullaRuota(g_, q, t);
    }

private:
    const CoppieGruppo& g_;
    std::array<const std::vector<std::int32_t>*, 3> perRuota_{};
};

// The work arrays of a group's triples (counted from 0), kept from group to group.
struct LavoroTerzine {
    std::vector<std::int32_t> ultima, massimo, fineMassimo, tetto;
    std::vector<std::int32_t> unione;
    MassimiRuote massimiRuote;
    LavoroTerzine() : ultima(TerzineTotali), massimo(TerzineTotali), fineMassimo(TerzineTotali), tetto(TerzineTotali) {}
};

// A triple's outings on each of the group's wheels.
void UsciteDellaTerzina(const CoppieGruppo& g, const CoppieTerzina& t,
                        std::array<std::vector<std::int32_t>, 3>& uscite) {
    for (std::size_t q = 0; q < g.ruote.size(); ++q) UnisciTre(g.ruote[q], t.ab, t.ac, t.bc, uscite[q]);
}

// The triples (counted from 0) in ascending order of their bound, from 0 to massimo.
std::vector<std::uint32_t> OrdinePerTetto(const std::vector<std::int32_t>& tetto, std::int32_t massimo) {
    std::vector<std::uint32_t> primo(static_cast<std::size_t>(massimo) + 2, 0);
    for (std::int32_t t : tetto) ++primo[static_cast<std::size_t>(t) + 1];
    for (std::size_t t = 1; t < primo.size(); ++t) primo[t] += primo[t - 1];
    std::vector<std::uint32_t> ordine(tetto.size());
    for (std::size_t j = 0; j < tetto.size(); ++j)
        ordine[primo[static_cast<std::size_t>(tetto[j])]++] = static_cast<std::uint32_t>(j);
    return ordine;
}

// --- Ritardo totale

// A triple's state on the group's wheels at some count: by wheel its last outing and
// its frequency.
struct StatoTerzina {
    std::array<std::int32_t, 3> ultima{}, frequenza{};
};

// "61-12 + 57-9": each wheel's delay and frequency.
std::string Dettaglio(const StatoTerzina& t, std::size_t slot, std::int32_t k) {
    std::string s;
    for (std::size_t q = 0; q < slot; ++q) {
        if (q > 0) s += " + ";
        s += std::to_string(k - t.ultima[q]) + "-" + std::to_string(t.frequenza[q]);
    }
    return s;
}
std::int32_t SommaFrequenze(const StatoTerzina& t, std::size_t slot) {
    std::int32_t f = 0;
    for (std::size_t q = 0; q < slot; ++q) f += t.frequenza[q];
    return f;
}
// "total-frequency (detail)" of a triple at count k.
std::string TestoMultiruota(const StatoTerzina& t, std::size_t slot, std::int32_t totale, std::int32_t k) {
    return vb::ADestra(totale, 5) + "-" + std::to_string(SommaFrequenze(t, slot)) + " (" + Dettaglio(t, slot, k) + ")";
}

void GruppoTotale(std::span<const common::RecordEstrazione> archivio, const ParametriTerzineAmbo& p,
                  const ArchivioCoppie& coppie, LavoroTerzine& lavoro, const std::vector<int>& ruote,
                  const std::function<bool(std::int32_t)>& controllo, GruppoTerzine& g) {
    const std::size_t slot = ruote.size();
    const CoppieGruppo cg = ContaGruppo(archivio, p, coppie, ruote, controllo);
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
    const auto& elenco = ElencoTerzine();
    // After the last draw: by wheel the last outing and the frequency, the union of the
    // pairs' outings counted only for the triples a row shows.
    const auto finale = [&](std::size_t j) {
        const CoppieTerzina t = CoppieDi(elenco[j]);
        StatoTerzina st;
        for (std::size_t q = 0; q < slot; ++q) {
            st.ultima[q] = UltimaSullaRuota(cg, q, t);
            UnisciTre(cg.ruote[q], t.ab, t.ac, t.bc, lavoro.unione);
            st.frequenza[q] = static_cast<std::int32_t>(lavoro.unione.size());
        }
        return st;
    };
    // No total of a triple exceeds the sum over the wheels of its longest delays there, nor
    // that of its pairs': the triples are followed exactly from the highest bound down,
    // until the bound falls below the best total found.
    MassimiGruppo massimi(archivio, cg, ruote, lavoro.massimiRuote);
    std::vector<std::int32_t>& tetto = lavoro.tetto;
    std::int32_t tettoMassimo = 0;
    for (std::size_t j = 0; j < TerzineTotali; ++j) {
        const CoppieTerzina t = CoppieDi(elenco[j]);
        std::int32_t somma = 0;
        for (std::size_t q = 0; q < slot; ++q) somma += massimi.Ordine(q, j, t);
        tetto[j] = somma;
        tettoMassimo = std::max(tettoMassimo, somma);
    }
    const std::vector<std::uint32_t> perTetto = OrdinePerTetto(tetto, tettoMassimo);
    std::array<std::vector<std::int32_t>, 3> uscite;
    for (std::size_t x = TerzineTotali; x-- > 0;) {
        const std::size_t j = perTetto[x];
        if (tetto[j] <= 100 || tetto[j] < migliore) break;
        // Then the closer bound, the sum of its own longest delays on each wheel.
        const CoppieTerzina t = CoppieDi(elenco[j]);
        std::int32_t vicino = 0;
        for (std::size_t q = 0; q < slot; ++q) vicino += massimi(q, j, t);
        if (vicino <= 100 || vicino < migliore) continue;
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
            std::int32_t totale = 0;
            for (std::size_t q = 0; q < slot; ++q) totale += prossima - 1 - st.ultima[q];
            candidata(i, totale, prossima - 1, st);
            for (std::size_t q = 0; q < slot; ++q)
                if (pos[q] < uscite[q].size() && uscite[q][pos[q]] == prossima) {
                    st.ultima[q] = prossima;
                    ++st.frequenza[q];
                    ++pos[q];
                }
        }
        std::int32_t totale = 0;
        for (std::size_t q = 0; q < slot; ++q) totale += k - st.ultima[q];
        candidata(i, totale, k, st);
    }
    const auto totaleFinale = [&](std::size_t j) {
        const CoppieTerzina t = CoppieDi(elenco[j]);
        std::int32_t somma = 0;
        for (std::size_t q = 0; q < slot; ++q) somma += k - UltimaSullaRuota(cg, q, t);
        return somma;
    };
    const std::string testoGruppo = TestoGruppo(ruote, slot == 3);

    // The situation after the last draw.
    std::vector<std::string> attuali;
    if (slot > 1 && p.SogliaMinima > 0) {
        std::size_t j = 0;
        OgniTerzina([&](int a, int b, int c, std::size_t) {
            const std::int32_t totale = totaleFinale(j);
            if (totale >= p.SogliaMinima)
                attuali.push_back(TestoMultiruota(finale(j), slot, totale, k) + ": " + TerzinaAllineata(a, b, c));
            ++j;
        });
    } else {
        std::int32_t massimo = 0;
        std::size_t scelta = 0, sceltaJ = 0, j = 0;
        OgniTerzina([&](int, int, int, std::size_t i) {
            if (const std::int32_t t = totaleFinale(j); t > massimo) {
                massimo = t;
                scelta = i;
                sceltaJ = j;
            }
            ++j;
        });
        if (scelta != 0) {
            const auto [a, b, c] = Numeri(scelta);
            attuali.push_back(
                slot == 1 ? vb::ADestra(massimo, 5) + " - " + std::to_string(finale(sceltaJ).frequenza[0]) + ": " +
                                TerzinaSemplice(a, b, c)
                          : TestoMultiruota(finale(sceltaJ), slot, massimo, k) + ": " + TerzinaAllineata(a, b, c));
        }
    }

    RigaTerzine riga;
    if (migliore > 0) {
        const auto [a, b, c] = Numeri(sceltaMigliore);
        riga.Terzina = TerzinaAllineata(a, b, c);
        riga.Valore = slot == 1 ? vb::ADestra(migliore, 5) + " - " + std::to_string(statoMigliore.frequenza[0])
                                : TestoMultiruota(statoMigliore, slot, migliore, conteggioMigliore);
    } else {
        riga.Valore = slot == 1 ? vb::ADestra(0, 5) + " - " : vb::ADestra(0, 5) + "-0 ()";
    }
    riga.Ruote = testoGruppo;
    riga.Dal = " - ";
    riga.Al = DataIndice(archivio, cg.estrazioneDelConteggio[static_cast<std::size_t>(conteggioMigliore)]);
    riga.Attuale = attuali.empty() ? " - " : attuali.front();
    g.Righe.push_back(riga);
    for (std::size_t i = 1; i < attuali.size(); ++i)
        g.Righe.push_back({" ", " - ", testoGruppo, " - ", " - ", attuali[i], false});
}

// --- Ritardo relativo and frequencies

void GruppoRelativo(std::span<const common::RecordEstrazione> archivio, const ParametriTerzineAmbo& p,
                    const ArchivioCoppie& coppie, LavoroTerzine& lavoro, const std::vector<int>& ruote,
                    const std::function<bool(std::int32_t)>& controllo, GruppoTerzine& g) {
    const CoppieGruppo cg = ContaGruppo(archivio, p, coppie, ruote, controllo);
    g.Conteggiate = cg.conteggiate;
    if (g.Conteggiate == 0) return;
    const std::int32_t k = g.Conteggiate;
    const std::size_t slot = ruote.size();
    // A triple's delay on the group is the count since it last won on any of its wheels:
    // never longer than the longest delay of any of its pairs on any one wheel. The closed
    // delays are followed exactly only for the triples whose bound can reach the answer,
    // and for those whose running delay is the answer (their rows show their closed one).
    // By triple, counted from 0: its last win, its longest closed delay (-1: not followed)
    // and the draw that closed it.
    std::vector<std::int32_t>&ultima = lavoro.ultima, &massimo = lavoro.massimo, &fineMassimo = lavoro.fineMassimo,
                      &tetto = lavoro.tetto;
    const auto& elenco = ElencoTerzine();
    MassimiGruppo massimi(archivio, cg, ruote, lavoro.massimiRuote);
    std::int32_t tettoMassimo = 0, correnteMassimo = 0;
    for (std::size_t j = 0; j < TerzineTotali; ++j) {
        const CoppieTerzina t = CoppieDi(elenco[j]);
        std::int32_t minimo = INT32_MAX, u = 0;
        for (std::size_t q = 0; q < slot; ++q) {
            minimo = std::min(minimo, massimi.Ordine(q, j, t));
            u = std::max(u, UltimaSullaRuota(cg, q, t));
        }
        tetto[j] = minimo;
        tettoMassimo = std::max(tettoMassimo, minimo);
        ultima[j] = u;
        massimo[j] = -1;
        fineMassimo[j] = 0;
        correnteMassimo = std::max(correnteMassimo, k - u);
    }
    std::array<std::vector<std::int32_t>, 3> uscite;
    const auto segui = [&](std::size_t j) {
        if (massimo[j] >= 0) return;
        massimo[j] = 0;
        UsciteDellaTerzina(cg, CoppieDi(elenco[j]), uscite);
        std::array<std::size_t, 3> pos{};
        std::int32_t ultimaVinta = 0;
        for (;;) {
            std::int32_t prossima = INT32_MAX;
            for (std::size_t q = 0; q < slot; ++q)
                if (pos[q] < uscite[q].size()) prossima = std::min(prossima, uscite[q][pos[q]]);
            if (prossima == INT32_MAX) break;
            const std::int32_t ritardo = prossima - ultimaVinta - 1;
            if (massimo[j] < ritardo) {
                massimo[j] = ritardo;
                fineMassimo[j] = cg.estrazioneDelConteggio[static_cast<std::size_t>(prossima)];
            }
            ultimaVinta = prossima;
            for (std::size_t q = 0; q < slot; ++q)
                if (pos[q] < uscite[q].size() && uscite[q][pos[q]] == prossima) ++pos[q];
        }
    };
    std::int32_t chiusoMassimo = 0;
    const std::vector<std::uint32_t> perTetto = OrdinePerTetto(tetto, tettoMassimo);
    for (std::size_t x = TerzineTotali; x-- > 0;) {
        const std::size_t j = perTetto[x];
        const std::int32_t soglia = std::max(chiusoMassimo, correnteMassimo);
        if (tetto[j] < soglia) break;
        // Then the closer bound, the shortest of its own longest delays on each wheel.
        const CoppieTerzina t = CoppieDi(elenco[j]);
        bool raggiunge = true;
        for (std::size_t q = 0; q < slot && raggiunge; ++q) raggiunge = massimi(q, j, t) >= soglia;
        if (!raggiunge) continue;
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
    // A search over few draws ties most triples: the texts the rows share are written once.
    const std::string testoGruppo = TestoGruppo(ruote), valore = vb::ADestra(m, 5);
    const std::string inizio = DataIndice(archivio, std::max(p.Periodo.Inizio, 1));
    for (std::size_t j = 0; j < TerzineTotali; ++j) {
        if (massimo[j] != m && k - ultima[j] != m) continue;
        const auto [a, b, c] = elenco[j];
        RigaTerzine& r = g.Righe.emplace_back();
        r.Terzina = TerzinaAllineata(a, b, c);
        r.Valore = valore;
        r.Ruote = testoGruppo;
        if (record) {
            r.Dal = fineMassimo[j] <= 0 ? inizio : DataIndice(archivio, fineMassimo[j] + 1);
            r.Al = "In corso";
            r.InCorso = true;
            r.Attuale = "--";
        } else {
            r.Dal = DataIndice(archivio, fineMassimo[j] - m + 1);
            r.Al = DataIndice(archivio, fineMassimo[j]);
            r.Attuale = attuale;
        }
    }
}

void GruppoFrequenza(std::span<const common::RecordEstrazione> archivio, const ParametriTerzineAmbo& p,
                     const std::vector<int>& ruote, const std::function<bool(std::int32_t)>& controllo,
                     GruppoTerzine& g) {
    std::vector<std::int32_t> ambi(CelleTerzine);
    g.Conteggiate = Scorri(
        archivio, p, ruote, p.Periodo.Fine, controllo,
        [&](std::size_t, const Toccate& toccate, std::int32_t, std::int32_t) {
            for (std::size_t j = 0; j < toccate.indici.size(); ++j) ambi[toccate.indici[j]] += toccate.pesi[j];
        },
        [](std::int32_t, std::int32_t) {});
    if (g.Conteggiate == 0) return;
    const bool meno = p.Analisi == AnalisiTerzine::MenoFrequente;
    std::int32_t m = meno ? 100000 : 0;
    OgniTerzina([&](int, int, int, std::size_t i) { m = meno ? std::min(m, ambi[i]) : std::max(m, ambi[i]); });
    const std::string testoGruppo = TestoGruppo(ruote);
    const std::string valore = vb::ADestra(m, 5) + "  (" + vb::Format(m * 100.0 / g.Conteggiate, "#0.00", true) + " %)";
    OgniTerzina([&](int a, int b, int c, std::size_t i) {
        if (ambi[i] == m) g.Righe.push_back({TerzinaSemplice(a, b, c), valore, testoGruppo, "--", "--", "--", false});
    });
}

} // namespace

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
    // The pair outings serve only the delay analyses; built at the first group that needs them.
    std::optional<ArchivioCoppie> tabella;
    // Allocated at the first delay group and reused by the others.
    std::optional<LavoroTerzine> lavoro;
    const auto coppie = [&]() -> const ArchivioCoppie& {
        if (!tabella) {
            tabella = CostruisciCoppie(archivio, p);
            lavoro.emplace();
        }
        return *tabella;
    };
    for (const std::vector<int>& ruote : GruppiRuote(p.Ruote, p.Contemporanee)) {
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
            default: GruppoFrequenza(archivio, p, ruote, controllo, g); break;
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
