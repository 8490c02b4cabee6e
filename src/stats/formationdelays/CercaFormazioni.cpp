#include "common/SoloCalcolo.h"
#include "stats/formationdelays/RicercaFormazioni.h"
#include "stats/formationdelays/InsiemiTerni.h"

// The formation searches over the tables of a reading pass.
//
// Each search gives the rows its ranking would hold after walking every formation of the
// group in order, one by one, but visits only the formations that can still change that
// ranking: a partial formation is left as soon as even its best completion cannot reach
// the weakest formation kept. Where the ranking keeps, among formations of equal value,
// the one met last, the walk goes backwards, so that the first met is the one kept and the
// bound can leave out equals too; where the ranking depends on the order formations come
// in, its result is rebuilt from what an order-free search finds (below).

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace stats::ritformazioni {

namespace {

// "No formation yet": above any count of draws.
constexpr std::int32_t NessunaUscita = 100000;

// C(n, k) as a real number, for the share of a walk done.
double Combinazioni(int n, int k) {
    if (k < 0 || n < k) return 0;
    double c = 1;
    for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
    return c;
}

// Where a formation stands in the walk: its group and its positions.
struct Posto {
    int gruppo = 0;
    std::array<int, 10> idx{};
};
bool PrimaNelCammino(const Posto& a, const Posto& b, int k) {
    if (a.gruppo != b.gruppo) return a.gruppo < b.gruppo;
    for (int s = 0; s < k; ++s)
        if (a.idx[static_cast<std::size_t>(s)] != b.idx[static_cast<std::size_t>(s)])
            return a.idx[static_cast<std::size_t>(s)] < b.idx[static_cast<std::size_t>(s)];
    return false;
}
bool StessoPosto(const Posto& a, const Posto& b, int k) {
    return !PrimaNelCammino(a, b, k) && !PrimaNelCammino(b, a, k);
}

// The walk shared by the searches: the groups in turn, the formations of each in
// lexicographic order of positions (or its reverse), the capogioco held, the questions asked.
class Cammino {
public:
    Cammino(const TabelleFormazioni& t, const ParametriFormazioni& p, const ControlloRicerca& controllo,
            int profonditaStop, bool avanti)
        : t_(t), p_(p), controllo_(controllo), k_(p.Dimensione), profonditaStop_(profonditaStop), avanti_(avanti) {}

    const TabelleFormazioni& t_;
    const ParametriFormazioni& p_;
    const ControlloRicerca& controllo_;
    const int k_;
    const int profonditaStop_; // the depth (positions taken) of the stop points, 0 none
    const bool avanti_;        // the walk's own order, else its reverse
    std::vector<int> m_;       // the group's walk
    int n_ = 0;
    int gruppo_ = 0;
    int capIdx_ = -1; // where the capogioco stands in the walk
    std::array<int, 10> idx_{}, num_{};
    bool fermata_ = false;
    PuntoRicerca arresto_;
    // The share of the whole run before this walk, and this walk's share, for the progress.
    double primaQuota_ = 0, quota_ = 1;
    int gruppi_ = 1, passati_ = 0; // the groups of the walk, and those walked before this one

    // Sets the group up; false when no formation of it can hold the capogioco.
    bool Gruppo(int g, const std::vector<int>& membri) {
        gruppo_ = g;
        m_ = membri;
        n_ = static_cast<int>(m_.size());
        capIdx_ = -1;
        if (p_.Capogioco != 0) {
            const auto it = std::find(m_.begin(), m_.end(), p_.Capogioco);
            if (it == m_.end()) return false;
            capIdx_ = static_cast<int>(it - m_.begin());
        }
        return n_ >= k_ && k_ >= 1;
    }
    // The groups in the walk's order.
    template <class Visita>
    void PerOgniGruppo(const std::vector<std::vector<int>>& gruppi, Visita&& visita) {
        gruppi_ = std::max<int>(1, static_cast<int>(gruppi.size()));
        for (std::size_t s = 0; s < gruppi.size() && !fermata_; ++s) {
            passati_ = static_cast<int>(s);
            const std::size_t g = avanti_ ? s : gruppi.size() - 1 - s;
            if (Gruppo(static_cast<int>(g), gruppi[g])) visita();
        }
    }
    // Whether the formation so far still lacks the capogioco.
    bool CapogiocoMancante(int j) const {
        if (capIdx_ < 0) return false;
        for (int s = 0; s < j; ++s)
            if (idx_[static_cast<std::size_t>(s)] == capIdx_) return false;
        return true;
    }
    // Past the capogioco without it: no formation with these positions can hold it.
    bool OltreCapogioco(int j, int i) const { return i > capIdx_ && CapogiocoMancante(j); }
    // The last number of a formation that lacks the capogioco must be it.
    bool SenzaCapogioco(int j, int i) const { return j == k_ - 1 && i != capIdx_ && CapogiocoMancante(j); }
    // The question at a position taken; true ends the search.
    bool Chiedi(int profondita, bool fermabile) {
        if (!controllo_) return false;
        PuntoRicerca pt;
        pt.Gruppo = gruppo_;
        pt.Profondita = profondita;
        pt.QuantiNumeri = n_;
        for (int s = 0; s < profondita; ++s) pt.Posizioni[static_cast<std::size_t>(s)] = idx_[static_cast<std::size_t>(s)];
        pt.Fermabile = fermabile;
        // The formations the walk has left behind, by its first two positions.
        const int primo = idx_[0], secondo = profondita >= 2 ? idx_[1] : -1;
        const double tutte = Combinazioni(n_, k_);
        double fatte = 0;
        if (tutte > 0 && avanti_) {
            fatte = tutte - Combinazioni(n_ - primo, k_);
            if (secondo >= 0) fatte += Combinazioni(n_ - primo - 1, k_ - 1) - Combinazioni(n_ - secondo, k_ - 1);
        } else if (tutte > 0) {
            fatte = Combinazioni(n_ - primo - 1, k_);
            if (secondo >= 0) fatte += Combinazioni(n_ - secondo - 1, k_ - 1);
        }
        if (tutte > 0) fatte /= tutte;
        pt.Avanzamento = primaQuota_ + quota_ * (passati_ + fatte) / gruppi_;
        if (controllo_(pt) && fermabile) {
            fermata_ = true;
            arresto_ = pt;
        }
        return fermata_;
    }
    // The questions once index i is taken at position j (from 0): at each value of the first
    // position, at the stop points, and below them every 1,024 steps.
    bool Domande(int j) {
        if (j == 0 && Chiedi(1, profonditaStop_ > 0)) return true;
        if (profonditaStop_ <= 1 || j + 1 < profonditaStop_) return false;
        if (j + 1 == profonditaStop_) return Chiedi(j + 1, true);
        return Qualche() && Chiedi(j + 1, true);
    }
    // One step in 1,024.
    bool Qualche() { return (++passi_ & 1023u) == 0; }
    Posto PostoAttuale() const {
        Posto x;
        x.gruppo = gruppo_;
        x.idx = idx_;
        return x;
    }
    std::vector<int> Numeri() const { return {num_.begin(), num_.begin() + k_}; }

private:
    std::uint32_t passi_ = 0;
};

// ---- The delay search ------------------------------------------------------------------

// The N formations of least last outing; among equal values the one met last in the walk's
// own order comes first, as a rank-by-rank search keeps it. Walked backwards, the one met
// first wins a tie, so a formation no better than the worst kept is left out, and with it
// every partial formation already that bad: on a short archive, where most ambi and terni
// never came out and most formations are worth 0, that is nearly all of them.
//
// The forward walk (the group's candidate order puts the numbers least seen lately first,
// so long delays are met early) finds the values of the N best quickly; the backward walk
// then starts from the worst of them, which no ranked formation exceeds.
class RicercaRitardo : public Cammino {
public:
    RicercaRitardo(const TabelleFormazioni& t, const ParametriFormazioni& p, const ControlloRicerca& c, int n,
                   bool avanti, std::int32_t limite)
        : Cammino(t, p, c, p.Sorte == 2 ? (p.Dimensione >= 5 ? 4 : 0) : 4, avanti), n_risultati_(n),
          limite_(limite) {}

    struct Tenuta {
        std::int32_t valore;
        std::uint64_t ordine; // met in this walk
        std::vector<int> numeri;
    };
    std::vector<Tenuta> tenute_;
    bool Piena() const { return static_cast<int>(tenute_.size()) >= n_risultati_; }
    std::int32_t Soglia() const { return soglia_; }

    void Esegui(const std::vector<std::vector<int>>& gruppi) {
        PerOgniGruppo(gruppi, [&] {
            consentiti_ = Bits{};
            for (int i = 0; i < n_; ++i)
                if (p_.Filtro.NumeroConsentito(m_[static_cast<std::size_t>(i)])) consentiti_.Metti(i);
            costruita_ = -1;
            Ricostruisci();
            Passo(0, consentiti_, 0);
        });
    }

private:
    int n_risultati_;
    std::int32_t limite_;       // the greatest value a ranked formation can have
    std::int32_t soglia_ = NessunaUscita; // the worst value kept, once the ranks are full
    std::int32_t costruita_ = -1;
    std::uint64_t ordine_ = 0;
    Bits consentiti_;
    std::vector<Bits> compatibili_; // ambo: by index; terno: by pair of indexes

    // The greatest value a formation may have and still be kept: a tie with the worst kept
    // loses to it, since the worst kept was met earlier.
    std::int32_t Ammesso() const { return Piena() ? soglia_ - 1 : limite_; }

    void Ricostruisci() {
        const std::int32_t a = Ammesso();
        if (costruita_ == a) return;
        costruita_ = a;
        const auto n = static_cast<std::size_t>(n_);
        if (p_.Sorte == 2) {
            compatibili_.assign(n, Bits{});
            for (int i = 0; i < n_; ++i) {
                const std::int32_t* riga = t_.RigaUltima(m_[static_cast<std::size_t>(i)]);
                for (int j = i + 1; j < n_; ++j)
                    if (riga[m_[static_cast<std::size_t>(j)]] <= a) compatibili_[static_cast<std::size_t>(i)].Metti(j);
            }
        } else {
            compatibili_.assign(n * n, Bits{});
            for (int i = 0; i < n_; ++i)
                for (int j = i + 1; j < n_; ++j) {
                    const std::int32_t* riga = t_.RigaUltima(m_[static_cast<std::size_t>(i)], m_[static_cast<std::size_t>(j)]);
                    Bits& b = compatibili_[static_cast<std::size_t>(i) * n + static_cast<std::size_t>(j)];
                    for (int l = j + 1; l < n_; ++l)
                        if (riga[m_[static_cast<std::size_t>(l)]] <= a) b.Metti(l);
                }
        }
    }

    void Passo(int j, const Bits& candidati, std::int32_t valore) {
        Bits restano = candidati & Bits::FinoA(n_ - (k_ - j));
        while (!restano.Vuoto()) {
            const int i = avanti_ ? restano.Primo() : restano.Ultimo();
            restano.Togli(i);
            if (OltreCapogioco(j, i)) {
                if (avanti_) break;
                continue;
            }
            if (SenzaCapogioco(j, i)) continue;
            idx_[static_cast<std::size_t>(j)] = i;
            const int x = m_[static_cast<std::size_t>(i)];
            num_[static_cast<std::size_t>(j)] = x;
            std::int32_t v = valore;
            if (p_.Sorte == 2) {
                const std::int32_t* riga = t_.RigaUltima(x);
                for (int s = 0; s < j; ++s) v = std::max(v, riga[num_[static_cast<std::size_t>(s)]]);
            } else {
                for (int s = 0; s < j; ++s)
                    for (int u = s + 1; u < j; ++u)
                        v = std::max(v, t_.Ultima(num_[static_cast<std::size_t>(s)], num_[static_cast<std::size_t>(u)], x));
            }
            if (j == 0 && Domande(0)) return;
            if (v > Ammesso()) continue;
            if (j > 0 && Domande(j)) return;
            if (j == k_ - 1) {
                Foglia(v);
                continue;
            }
            Bits dopo = candidati & Bits::Oltre(i);
            if (p_.Sorte == 2) {
                dopo &= compatibili_[static_cast<std::size_t>(i)];
            } else {
                const auto n = static_cast<std::size_t>(n_);
                for (int s = 0; s < j; ++s)
                    dopo &= compatibili_[static_cast<std::size_t>(idx_[static_cast<std::size_t>(s)]) * n +
                                         static_cast<std::size_t>(i)];
            }
            if (dopo.Conta() < k_ - j - 1) continue;
            Passo(j + 1, dopo, v);
            if (fermata_) return;
        }
    }

    void Foglia(std::int32_t v) {
        if (!Piena()) {
            tenute_.push_back({v, ordine_++, Numeri()});
            if (Piena()) NuovaSoglia();
            return;
        }
        // The worst kept: the greatest value, the one met last among equals.
        auto peggiore = tenute_.begin();
        for (auto it = tenute_.begin(); it != tenute_.end(); ++it)
            if (it->valore > peggiore->valore || (it->valore == peggiore->valore && it->ordine > peggiore->ordine))
                peggiore = it;
        *peggiore = {v, ordine_++, Numeri()};
        NuovaSoglia();
    }
    void NuovaSoglia() {
        std::int32_t s = 0;
        for (const Tenuta& t : tenute_) s = std::max(s, t.valore);
        soglia_ = s;
        Ricostruisci();
    }
};

EsitoRicerca CercaRitardo(const TabelleFormazioni& t, const ParametriFormazioni& p, const ControlloRicerca& controllo,
                          const std::vector<std::vector<int>>& gruppi, int n) {
    EsitoRicerca esito;
    RicercaRitardo avanti(t, p, controllo, n, true, NessunaUscita);
    avanti.quota_ = 0.5;
    avanti.Esegui(gruppi);
    if (avanti.fermata_) {
        esito.Interrotta = true;
        esito.Arresto = avanti.arresto_;
        return esito;
    }
    auto tenute = avanti.tenute_;
    if (avanti.Piena()) {
        RicercaRitardo indietro(t, p, controllo, n, false, avanti.Soglia());
        indietro.primaQuota_ = 0.5;
        indietro.quota_ = 0.5;
        indietro.Esegui(gruppi);
        if (indietro.fermata_) {
            esito.Interrotta = true;
            esito.Arresto = indietro.arresto_;
            return esito;
        }
        tenute = indietro.tenute_;
        // Met first backwards is met last forwards.
        for (auto& x : tenute) x.ordine = std::numeric_limits<std::uint64_t>::max() - x.ordine;
    }
    // Fewer formations than ranks: the forward walk met them all.
    std::sort(tenute.begin(), tenute.end(), [](const auto& a, const auto& b) {
        return a.valore != b.valore ? a.valore < b.valore : a.ordine > b.ordine;
    });
    for (auto& x : tenute) esito.Trovate.push_back({std::move(x.numeri), x.valore});
    return esito;
}

// ---- The frequency searches ----------------------------------------------------------------

// Text order of the keys: the numbers in walk order, compared one by one.
bool ChiaveMinore(const std::vector<int>& a, const std::vector<int>& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
}

// What a frequency walk looks for.
enum class Scopo {
    Migliori,     // the N greatest (frequency, key): a list that keeps its best in text order
    SoloMaggiori, // the terno quartine's list, changed only by a frequency above its lowest
    Prime,        // the first N formations of the walk
};

struct Voce {
    std::int64_t frequenza;
    std::vector<int> numeri;
    Posto posto;
};
bool VoceMinore(const Voce& a, const Voce& b) {
    return a.frequenza != b.frequenza ? a.frequenza < b.frequenza : ChiaveMinore(a.numeri, b.numeri);
}

// Keeps the greatest values seen, at most massimo of them, in descending order.
template <class T, std::size_t M>
struct Maggiori {
    std::array<T, M> v{};
    int quanti = 0, massimo = 0;
    void Aggiungi(T x) {
        if (massimo == 0) return;
        if (quanti == massimo) {
            if (x <= v[static_cast<std::size_t>(quanti - 1)]) return;
            --quanti;
        }
        int i = quanti++;
        while (i > 0 && v[static_cast<std::size_t>(i - 1)] < x) {
            v[static_cast<std::size_t>(i)] = v[static_cast<std::size_t>(i - 1)];
            --i;
        }
        v[static_cast<std::size_t>(i)] = x;
    }
    T Somma() const {
        T s = 0;
        for (int i = 0; i < quanti; ++i) s += v[static_cast<std::size_t>(i)];
        return s;
    }
    // somme[q], q = 0 .. quante - 1: the sum of the q greatest (of all kept, beyond them).
    void Somme(std::int32_t* somme, std::size_t quante) const {
        T s = 0;
        for (std::size_t q = 0; q < quante; ++q) {
            somme[q] = static_cast<std::int32_t>(s);
            if (q < static_cast<std::size_t>(quanti)) s += v[q];
        }
    }
};

// The frequency walk. The frequency of a formation is the sum of its ambi's (terni's)
// frequencies; a partial formation of j numbers adds, with each number c still to come,
// the ambi (terni) c makes with the numbers taken (carried position by position), those it
// makes with the other numbers to come, and for terno those with one number taken and one
// to come. The last two are bounded by the greatest such frequencies a number can have,
// which gives the most any completion can reach; a partial formation whose most cannot
// change what the walk looks for is left.
class RicercaFrequenze : public Cammino {
public:
    RicercaFrequenze(const TabelleFormazioni& t, const ParametriFormazioni& p, const ControlloRicerca& c, Scopo scopo,
                     int quante, bool avanti, int profonditaStop)
        : Cammino(t, p, c, profonditaStop, avanti), scopo_(scopo), quante_(quante) {}

    std::vector<Voce> voci_; // Migliori, SoloMaggiori: sorted once full; Prime: in walk order
    bool piena_ = false;
    bool trovata_ = false;

    void Esegui(const std::vector<std::vector<int>>& gruppi) {
        PerOgniGruppo(gruppi, [&] {
            if (trovata_) return;
            Prepara();
            Passo(0, 0);
        });
        // Stopped inside a part walked in its own order: the list as the walk left the part
        // before, which is where the walk in its order had come to at the part's start.
        if (fermata_ && ordinato_ && arresto_.Profondita > 2) {
            arresto_.Profondita = 2;
            if (salvata_) {
                voci_ = std::move(copia_);
                piena_ = copiaPiena_;
            }
        }
    }

private:
    Scopo scopo_;
    int quante_;
    // The N best (frequency, key) do not depend on the order the formations come in: past its
    // first two positions, each part of the walk goes the way that finds them soonest, the
    // most its formations can reach first and, among equals, the greatest number, so that
    // equals that cannot pass the lowest kept key are left unwalked (on an archive whose
    // draws are alike, nearly every formation ties). The list as each part began is kept for
    // a stop inside it.
    const bool ordinato_ = scopo_ == Scopo::Migliori && avanti_;
    std::vector<std::vector<std::pair<std::int64_t, int>>> figli_; // by depth: (most, position)
    bool salvata_ = false;
    std::vector<Voce> copia_;
    bool copiaPiena_ = false;
    int terniCoppie_ = 0; // for terno, the pairs among the numbers to come kept in t3_
    bool coppie_ = false; // terno with its pair tables (pp_)
    const std::int32_t* ultimaCoppia_ = nullptr; // pp_ of the last but one number taken
    // By position c of the group: the frequencies c adds to the numbers taken, by depth;
    // for terno also the bound of the terni of c with one number taken and one to come.
    std::vector<std::int64_t> a_, b_;
    // Terno, while three or more numbers are to come: by depth, the terni of each pair of
    // later positions with the numbers taken (both orders), for the exact bound of the terni
    // with one number taken and two to come.
    std::vector<std::int32_t> pp_;
    // Ambo: h_[(s * k + q) * n + c] is the sum of the q greatest ambo frequencies of c with
    // the numbers at positions s and above. Terno: t3_[(s * n + c) * (Q + 1) + q] the same
    // for the q greatest terni of c with two such numbers, and m3_[(x * 91 + y) * k + q] the
    // q greatest terni of the numbers x and y with any third.
    std::vector<std::int32_t> h_, t3_, m3_;

    std::size_t N() const { return static_cast<std::size_t>(n_); }
    std::size_t K() const { return static_cast<std::size_t>(k_); }

    using Migliori = Maggiori<std::int32_t, 45>;

    void Prepara() {
        const std::size_t n = N(), k = K();
        a_.assign((k + 1) * n, 0);
        coppie_ = p_.Sorte == 3 && scopo_ != Scopo::Prime;
        if (scopo_ == Scopo::Prime) return;
        if (p_.Sorte == 2) {
            // The ambi of c with the numbers to come: q up to k - 2.
            h_.assign((n + 1) * n * k, 0);
            std::vector<Migliori> top(n);
            for (auto& x : top) x.massimo = std::max(0, k_ - 2);
            for (int s = n_ - 1; s >= 0; --s) {
                const std::int32_t* riga = t_.RigaFrequenza(m_[static_cast<std::size_t>(s)]);
                for (int c = 0; c < n_; ++c) {
                    if (c != s) top[static_cast<std::size_t>(c)].Aggiungi(riga[m_[static_cast<std::size_t>(c)]]);
                    std::array<std::int32_t, 10> somme{};
                    top[static_cast<std::size_t>(c)].Somme(somme.data(), k);
                    for (std::size_t q = 0; q < k; ++q)
                        h_[(static_cast<std::size_t>(s) * k + q) * n + static_cast<std::size_t>(c)] = somme[q];
                }
            }
            return;
        }
        // Terno: the pairs among the numbers to come, up to C(k - 2, 2).
        terniCoppie_ = std::max(0, (k_ - 2) * (k_ - 3) / 2);
        const std::size_t q1 = static_cast<std::size_t>(terniCoppie_) + 1;
        b_.assign((k + 1) * n, 0);
        pp_.assign((k + 1) * n * n, 0);
        t3_.assign((n + 1) * n * q1, 0);
        std::vector<Migliori> top(n);
        for (auto& x : top) x.massimo = terniCoppie_;
        for (int s = n_ - 1; s >= 0; --s) {
            const int xs = m_[static_cast<std::size_t>(s)];
            for (int c = 0; c < n_; ++c) {
                if (c != s) {
                    const std::int32_t* riga = t_.RigaFrequenza(m_[static_cast<std::size_t>(c)], xs);
                    for (int e = s + 1; e < n_; ++e)
                        if (e != c) top[static_cast<std::size_t>(c)].Aggiungi(riga[m_[static_cast<std::size_t>(e)]]);
                }
                top[static_cast<std::size_t>(c)].Somme(&t3_[((static_cast<std::size_t>(s) * n) + static_cast<std::size_t>(c)) * q1], q1);
            }
        }
        // The terni of two numbers of the group with any third: q up to k - 2.
        m3_.assign(91u * 91u * k, 0);
        for (int a = 0; a < n_; ++a)
            for (int c = 0; c < n_; ++c) {
                if (a == c) continue;
                const int x = m_[static_cast<std::size_t>(a)], y = m_[static_cast<std::size_t>(c)];
                const std::int32_t* riga = t_.RigaFrequenza(x, y);
                Migliori top1;
                top1.massimo = std::max(0, k_ - 2);
                for (int d = 1; d <= 90; ++d)
                    if (d != x && d != y) top1.Aggiungi(riga[d]);
                top1.Somme(&m3_[(static_cast<std::size_t>(x) * 91u + static_cast<std::size_t>(y)) * k], k);
            }
    }

    // The number at position i taken as the (j + 1)-th: what each later position c adds.
    void Espandi(int j, int i, int x) {
        const std::size_t n = N();
        const std::size_t da = static_cast<std::size_t>(j) * n, a = da + n;
        if (p_.Sorte == 2) {
            const std::int32_t* riga = t_.RigaFrequenza(x);
            for (int c = i + 1; c < n_; ++c)
                a_[a + static_cast<std::size_t>(c)] = a_[da + static_cast<std::size_t>(c)] + riga[m_[static_cast<std::size_t>(c)]];
            return;
        }
        for (int c = i + 1; c < n_; ++c) a_[a + static_cast<std::size_t>(c)] = a_[da + static_cast<std::size_t>(c)];
        for (int s = 0; s < j; ++s) {
            const std::int32_t* riga = t_.RigaFrequenza(num_[static_cast<std::size_t>(s)], x);
            for (int c = i + 1; c < n_; ++c) a_[a + static_cast<std::size_t>(c)] += riga[m_[static_cast<std::size_t>(c)]];
        }
        // With j + 1 numbers taken, k - j - 1 are to come: each pairs with at most k - j - 2 others.
        const int q = k_ - j - 2;
        if (q < 1 || scopo_ == Scopo::Prime) return;
        const std::size_t base = static_cast<std::size_t>(x) * 91u;
        for (int c = i + 1; c < n_; ++c)
            b_[a + static_cast<std::size_t>(c)] =
                b_[da + static_cast<std::size_t>(c)] +
                m3_[(base + static_cast<std::size_t>(m_[static_cast<std::size_t>(c)])) * K() + static_cast<std::size_t>(q)];
    }

    // Terno, three or more numbers to come: the terni of each pair of later positions with the
    // numbers taken, once the number at position i is taken as the (j + 1)-th.
    void EspandiCoppie(int j, int i, int x) {
        const std::size_t n = N();
        const std::size_t pa = static_cast<std::size_t>(j) * n * n, pb = pa + n * n;
        for (int c = i + 1; c < n_; ++c) {
            const std::int32_t* riga = t_.RigaFrequenza(x, m_[static_cast<std::size_t>(c)]);
            const std::size_t cc = static_cast<std::size_t>(c);
            for (int d = c + 1; d < n_; ++d) {
                const std::size_t dd = static_cast<std::size_t>(d);
                const std::int32_t v = pp_[pa + cc * n + dd] + riga[m_[dd]];
                pp_[pb + cc * n + dd] = v;
                pp_[pb + dd * n + cc] = v;
            }
        }
    }

    // The most a completion of the j numbers taken (frequency f) can reach; esatto, for terno
    // with three or more numbers to come, weighs the terni with one number taken and two to
    // come pair by pair (EspandiCoppie), else by the greatest each pair of numbers can have.
    std::int64_t Massimo(int j, std::int64_t f, bool esatto) const {
        const int r = k_ - j;
        const int s = idx_[static_cast<std::size_t>(j - 1)] + 1;
        const std::size_t n = N(), riga = static_cast<std::size_t>(j) * n;
        if (p_.Sorte == 2) {
            // Each number to come weighed in halves, from two rows read in order.
            const auto [a, h] = RigheAmbo(j);
            Maggiori<std::int64_t, 10> meglio;
            meglio.massimo = r;
            for (int c = s; c < n_; ++c) meglio.Aggiungi(2 * a[c] + h[c]);
            return (2 * f + meglio.Somma()) / 2;
        }
        // Terno: each number to come weighed by what it can add, in sixths.
        Maggiori<std::int64_t, 10> meglio;
        meglio.massimo = r;
        for (int c = s; c < n_; ++c) {
            const std::size_t cc = static_cast<std::size_t>(c);
            const std::size_t q = static_cast<std::size_t>((r - 1) * (r - 2) / 2);
            std::int64_t b = b_[riga + cc];
            if (esatto) {
                // The r - 1 greatest terni of c with a number taken and another to come.
                Migliori top;
                top.massimo = r - 1;
                const std::int32_t* pc = &pp_[(static_cast<std::size_t>(j) * n + cc) * n];
                for (int d = s; d < n_; ++d)
                    if (d != c) top.Aggiungi(pc[d]);
                b = top.Somma();
            }
            meglio.Aggiungi(6 * a_[riga + cc] + 3 * b +
                            2 * std::int64_t{t3_[((static_cast<std::size_t>(s) * n) + cc) *
                                                     (static_cast<std::size_t>(terniCoppie_) + 1) + q]});
        }
        return (6 * f + meglio.Somma()) / 6;
    }

    // Ambo, by position, for the j numbers taken: what each number to come adds to them, and
    // the most its ambi with the r - 1 others to come can add.
    std::pair<const std::int64_t*, const std::int32_t*> RigheAmbo(int j) const {
        const std::size_t r = static_cast<std::size_t>(k_ - j);
        const std::size_t s = static_cast<std::size_t>(idx_[static_cast<std::size_t>(j - 1)] + 1);
        return {&a_[static_cast<std::size_t>(j) * N()], &h_[(s * K() + r - 1) * N()]};
    }

    // Ambo: a looser bound for a quick answer, r times the heaviest number to come.
    std::int64_t MassimoGrezzo(int j, std::int64_t f) const {
        const int r = k_ - j;
        const int s = idx_[static_cast<std::size_t>(j - 1)] + 1;
        const auto [a, h] = RigheAmbo(j);
        std::int64_t mx = 0;
        for (int c = s; c < n_; ++c) mx = std::max(mx, 2 * a[c] + h[c]);
        return (2 * f + r * mx) / 2;
    }

    // Whether the numbers taken come before the first j numbers of the key, in text order. They
    // are never the key's own first j (the formations that begin so are not walked yet), so
    // where they come before it every completion does.
    bool PrefissoMinore(int j, const std::vector<int>& chiave) const {
        for (int s = 0; s < j; ++s)
            if (num_[static_cast<std::size_t>(s)] != chiave[static_cast<std::size_t>(s)])
                return num_[static_cast<std::size_t>(s)] < chiave[static_cast<std::size_t>(s)];
        return false;
    }

    // Migliori: whether the j numbers taken, whose completions reach at most m, change nothing.
    bool Oltre(int j, std::int64_t m) const {
        if (!piena_) return false;
        const std::int64_t soglia = voci_.front().frequenza;
        return m < soglia || (m == soglia && PrefissoMinore(j, voci_.front().numeri));
    }

    // Whether no completion of the j numbers taken can change what the walk looks for.
    bool Inutile(int j, std::int64_t f, bool esatto) const {
        switch (scopo_) {
        case Scopo::Prime: return false;
        case Scopo::SoloMaggiori: return piena_ && Massimo(j, f, esatto) <= voci_.front().frequenza;
        case Scopo::Migliori: {
            if (!piena_) return false;
            return Oltre(j, Massimo(j, f, esatto));
        }
        }
        return false;
    }

    void Passo(int j, std::int64_t f) {
        if (ordinato_ && j >= 2 && j < k_ - 1) {
            PassoOrdinato(j, f);
            return;
        }
        const int primo = j == 0 ? 0 : idx_[static_cast<std::size_t>(j - 1)] + 1;
        const int ultimo = n_ - (k_ - j);
        if (primo > ultimo) return;
        const bool manca = CapogiocoMancante(j);
        if (j == k_ - 1) {
            int da = primo, a = ultimo;
            if (manca) {
                if (capIdx_ < da || capIdx_ > a) return;
                da = a = capIdx_;
            }
            UltimaPosizione(da, a, f);
            return;
        }
        for (int passo = 0; passo <= ultimo - primo; ++passo) {
            const int i = avanti_ ? primo + passo : ultimo - passo;
            if (manca && i > capIdx_) {
                if (avanti_) break;
                continue;
            }
            idx_[static_cast<std::size_t>(j)] = i;
            const int x = m_[static_cast<std::size_t>(i)];
            num_[static_cast<std::size_t>(j)] = x;
            if (ordinato_) salvata_ = false; // a part begins
            if (Domande(j)) return;
            const std::int64_t f1 = f + a_[static_cast<std::size_t>(j) * N() + static_cast<std::size_t>(i)];
            const int restano = k_ - j - 1;
            // Terno: the last number weighed with the pair tables of the one before it.
            const bool penultima = coppie_ && restano == 1;
            if (!penultima) Espandi(j, i, x);
            // Two or more numbers to come: the bound; one: the last position weighs each exactly.
            if (restano >= 2 && Inutile(j + 1, f1, false)) continue;
            // The finer bound costs a pass over the pairs of later positions: only when the
            // quick one did not settle it.
            if (coppie_ && restano >= 2) {
                EspandiCoppie(j, i, x);
                if (Inutile(j + 1, f1, true)) continue;
            }
            if (penultima) ultimaCoppia_ = &pp_[(static_cast<std::size_t>(j) * N() + static_cast<std::size_t>(i)) * N()];
            Passo(j + 1, f1);
            if (fermata_ || trovata_) return;
        }
    }

    // A position past the first two in a part's own order (ordinato_): each number that can
    // come there weighed first by the most its formations can reach.
    void PassoOrdinato(int j, std::int64_t f) {
        const int primo = idx_[static_cast<std::size_t>(j - 1)] + 1;
        const int ultimo = n_ - (k_ - j);
        if (primo > ultimo) return;
        const bool manca = CapogiocoMancante(j);
        const std::size_t riga = static_cast<std::size_t>(j) * N();
        if (figli_.size() < K()) figli_.resize(K());
        auto& figli = figli_[static_cast<std::size_t>(j)];
        figli.clear();
        for (int i = primo; i <= ultimo && !(manca && i > capIdx_); ++i) {
            idx_[static_cast<std::size_t>(j)] = i;
            num_[static_cast<std::size_t>(j)] = m_[static_cast<std::size_t>(i)];
            if (Domande(j)) return;
            Espandi(j, i, m_[static_cast<std::size_t>(i)]);
            const std::int64_t f1 = f + a_[riga + static_cast<std::size_t>(i)];
            if (piena_ && MassimoGrezzo(j + 1, f1) < voci_.front().frequenza) continue;
            const std::int64_t m = Massimo(j + 1, f1, false);
            if (!Oltre(j + 1, m)) figli.push_back({m, i});
        }
        std::sort(figli.begin(), figli.end(), [&](const auto& x, const auto& y) {
            return x.first != y.first ? x.first > y.first
                                      : m_[static_cast<std::size_t>(x.second)] > m_[static_cast<std::size_t>(y.second)];
        });
        for (const auto& [m, i] : figli) {
            idx_[static_cast<std::size_t>(j)] = i;
            num_[static_cast<std::size_t>(j)] = m_[static_cast<std::size_t>(i)];
            // The list has grown since the number was weighed.
            if (Oltre(j + 1, m)) continue;
            Espandi(j, i, m_[static_cast<std::size_t>(i)]);
            Passo(j + 1, f + a_[riga + static_cast<std::size_t>(i)]);
            if (fermata_ || trovata_) return;
        }
    }

    // The last position, where nearly all formations are: each costs one sum and one comparison.
    void UltimaPosizione(int primo, int ultimo, std::int64_t f) {
        const int j = k_ - 1;
        // Ambo, or terno without pair tables: what each adds to the numbers taken, carried to
        // the last position; terno with them: what it adds to all but the last taken, and the
        // terni it makes with that one and one before.
        const std::int64_t* a = &a_[static_cast<std::size_t>(coppie_ ? j - 1 : j) * N()];
        const std::int32_t* b = ultimaCoppia_;
        // Stop points on the last position: asked before the formation is weighed.
        const bool fermabile = profonditaStop_ == k_;
        for (int passo = 0; passo <= ultimo - primo; ++passo) {
            const int i = avanti_ ? primo + passo : ultimo - passo;
            if (fermabile && Qualche()) {
                idx_[static_cast<std::size_t>(j)] = i;
                if (Chiedi(k_, true)) return;
            }
            const std::int64_t fi = f + a[i] + (coppie_ ? b[i] : 0);
            idx_[static_cast<std::size_t>(j)] = i;
            num_[static_cast<std::size_t>(j)] = m_[static_cast<std::size_t>(i)];
            switch (scopo_) {
            case Scopo::Prime: break;
            case Scopo::SoloMaggiori:
                if (piena_ && fi <= voci_.front().frequenza) continue;
                break;
            case Scopo::Migliori:
                // An equal whose key cannot pass the lowest kept is left before its entry is built.
                if (Oltre(k_, fi)) continue;
                break;
            }
            Foglia(fi);
            if (trovata_) return;
        }
    }

    void Foglia(std::int64_t f) {
        Voce nuova{f, Numeri(), PostoAttuale()};
        switch (scopo_) {
        case Scopo::Prime:
            voci_.push_back(std::move(nuova));
            trovata_ = static_cast<int>(voci_.size()) >= quante_;
            return;
        case Scopo::Migliori:
        case Scopo::SoloMaggiori: break;
        }
        if (ordinato_ && controllo_ && !salvata_) {
            copia_ = voci_;
            copiaPiena_ = piena_;
            salvata_ = true;
        }
        if (!piena_) {
            voci_.push_back(std::move(nuova));
            if (static_cast<int>(voci_.size()) == quante_) {
                std::sort(voci_.begin(), voci_.end(), VoceMinore);
                piena_ = true;
            }
            return;
        }
        // A key that sorts before the lowest entry's goes itself.
        if (scopo_ == Scopo::Migliori && !VoceMinore(voci_.front(), nuova)) return;
        voci_.front() = std::move(nuova);
        for (std::size_t i = 0; i + 1 < voci_.size() && VoceMinore(voci_[i + 1], voci_[i]); ++i) std::swap(voci_[i], voci_[i + 1]);
    }
};

// The terno list of cinquine and larger: a full list gives its lowest entry up to any
// formation of at least that frequency, so among equals what stays depends on the order they
// come in. Its end, found without walking every equal: the last formation of the walk that
// reaches the N-th greatest frequency G is the last to change the list (every later one is
// below the N it follows); it stays, with the N - 1 best (frequency, key) of the formations
// before it, which are the N best of the walk less that formation or, when it is not among
// them, less the lowest of them. When it is among the first N formations of the walk, the
// list never changed after filling up. So the N best, the last formation of frequency at
// least G and the first N of the walk give the list the walk would leave.
//
// The N best and the last of at least G come from one search that keeps every formation of
// at least the N-th best frequency found so far (at most G, so none of at least G is left).
// The formations are split by their first two positions, in walk order, into parts searched
// on several threads; inside a part the order does not matter, so at each step the numbers
// still to come are tried from the greatest bound down, and once a number's bound falls
// short so do those of all after it. A part cuts with the N-th best of the formations found
// in it and in the parts before it only: so a stop gives exactly the list of the walk up to
// the first part not finished, whatever the threads did meanwhile.
namespace terno {

// A group's terni by positions, and for each pair of positions the others by the terno they
// make with it, greatest first.
struct Tavola {
    int n = 0;
    std::vector<std::int32_t> f;
    std::vector<std::uint8_t> ordine;
    // The same in sixteen bits, where the pair values a step weighs fit them.
    std::vector<std::int16_t> f16;
    const std::int32_t* Riga(int a, int b) const {
        return &f[(static_cast<std::size_t>(a) * static_cast<std::size_t>(n) + static_cast<std::size_t>(b)) *
                  static_cast<std::size_t>(n)];
    }
    const std::int16_t* Riga16(int a, int b) const {
        return &f16[(static_cast<std::size_t>(a) * static_cast<std::size_t>(n) + static_cast<std::size_t>(b)) *
                    static_cast<std::size_t>(n)];
    }
    const std::uint8_t* Ordine(int a, int b) const {
        return &ordine[(static_cast<std::size_t>(a) * static_cast<std::size_t>(n) + static_cast<std::size_t>(b)) *
                       static_cast<std::size_t>(n)];
    }
};

Tavola Prepara(const TabelleFormazioni& t, const std::vector<int>& m) {
    Tavola v;
    v.n = static_cast<int>(m.size());
    const auto n = static_cast<std::size_t>(v.n);
    v.f.assign(n * n * n, 0);
    v.ordine.resize(n * n * n);
    std::vector<std::uint8_t> o(n);
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = 0; b < n; ++b) {
            std::int32_t* riga = &v.f[(a * n + b) * n];
            if (a != b) {
                const std::int32_t* r = t.RigaFrequenza(m[a], m[b]);
                for (std::size_t c = 0; c < n; ++c)
                    if (c != a && c != b) riga[c] = r[m[c]];
            }
            for (std::size_t c = 0; c < n; ++c) o[c] = static_cast<std::uint8_t>(c);
            std::sort(o.begin(), o.end(), [&](std::uint8_t x, std::uint8_t y) { return riga[x] > riga[y]; });
            std::copy(o.begin(), o.end(), &v.ordine[(a * n + b) * n]);
        }
    return v;
}

// A part: the formations of a group whose first positions are those given (two, or three for
// the first numbers, the most frequent, whose formations take the longest) and, when the
// capogioco comes later, that hold it.
struct Parte {
    int gruppo;
    int fisse;                   // the positions given
    std::array<int, 3> posizioni; // ascending
    double formazioni;           // how many formations it covers, for the progress
};

// What a part found: its N best (frequency, key) and, for each frequency of at least the
// threshold met, the last formation of the walk with it.
struct Trovato {
    std::vector<Voce> voci; // sorted once full
    bool piena = false;
    std::vector<std::pair<std::int64_t, Posto>> ultime;
};

// Shared by the threads of one search.
struct Comune {
    const std::vector<Tavola>* tavole = nullptr;
    const std::vector<std::vector<int>>* gruppi = nullptr;
    std::vector<Parte> parti;
    std::vector<Trovato> trovati;
    int k = 0, quante = 0, capogioco = 0;
    // Every pair value a step weighs fits sixteen bits.
    bool corte = false;
    // By how many numbers are to come: where set, the greatest sum of the terni of that many
    // numbers of a group, which bounds the terni among the numbers to come instead of the
    // greatest terni of each pair with a third.
    std::array<std::int64_t, 11> terniMassimi{};
    std::array<bool, 11> conMassimi{};
    // By group, where those are bounded all at once: the sets of five to seven numbers of the
    // group whose terni add up the most, by size.
    std::vector<std::vector<ElencoInsiemi>> insiemi;
    // The search is asked for a greatest frequency alone (and one formation of it).
    bool soloMassimo = false;
    std::vector<int> capIdx; // by group
    std::atomic<int> prossima{0};
    std::atomic<bool> ferma{false};
    // The first part not finished, and the N-th best frequency of the parts before it.
    std::mutex mutex;
    std::condition_variable fatto;
    std::vector<char> finite;
    int prefisso = 0;
    double fatte = 0; // the formations of the parts finished
    std::vector<std::int64_t> migliori; // the greatest frequencies of the parts before it, descending
    std::atomic<std::int64_t> sogliaPrefisso{-1};
    std::atomic<int> prefissoAtomico{0};
    // Each part's own N-th best while it runs (-1 until full): a part may cut with those of
    // the parts before it.
    std::unique_ptr<std::atomic<std::int64_t>[]> sogliaParte;
    std::atomic<int> attivi{0};
    // What a thread's part threw (memory run out): the search stops and the caller gets it.
    std::exception_ptr errore;

    void Guasto(std::exception_ptr e) {
        std::lock_guard<std::mutex> l(mutex);
        if (!errore) errore = std::move(e);
        ferma.store(true);
        fatto.notify_all();
    }

    void Conclusa(int p) {
        std::lock_guard<std::mutex> l(mutex);
        finite[static_cast<std::size_t>(p)] = 1;
        fatte += parti[static_cast<std::size_t>(p)].formazioni;
        while (prefisso < static_cast<int>(parti.size()) && finite[static_cast<std::size_t>(prefisso)]) {
            for (const Voce& v : trovati[static_cast<std::size_t>(prefisso)].voci) migliori.push_back(v.frequenza);
            std::sort(migliori.begin(), migliori.end(), std::greater<>());
            if (static_cast<int>(migliori.size()) > quante) migliori.resize(static_cast<std::size_t>(quante));
            ++prefisso;
        }
        if (static_cast<int>(migliori.size()) >= quante) sogliaPrefisso.store(migliori.back());
        prefissoAtomico.store(prefisso);
        fatto.notify_all();
    }
};

// The square of pair values a step weighs: a row for each number to come, padded to whole
// lanes.
constexpr int kCorsie = 8;
constexpr int kLato = 96;

// For rows 0..m - 1 of the square V, the sum of the q greatest values but the row's own: eight
// rows at once, each lane keeping its q greatest in order as the columns go by (the square is
// symmetric, so a column of eight rows is read as a row). Sixteen-bit lanes hold eight rows in
// one register and need no branch.
template <typename E, int Q>
void SommeMaggiori(const E* V, int m, std::int64_t* somme) {
    for (int a0 = 0; a0 < m; a0 += kCorsie) {
        E t[Q][kCorsie];
#if defined(__SSE2__)
        if constexpr (sizeof(E) == 2) {
            __m128i x[Q];
            for (__m128i& y : x) y = _mm_set1_epi16(std::numeric_limits<std::int16_t>::min());
            for (int b = 0; b < m; ++b) {
                __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(V + b * kLato + a0));
                for (__m128i& y : x) {
                    const __m128i vecchio = y;
                    y = _mm_max_epi16(vecchio, v);
                    v = _mm_min_epi16(vecchio, v);
                }
            }
            for (int i = 0; i < Q; ++i) _mm_storeu_si128(reinterpret_cast<__m128i*>(t[i]), x[i]);
        } else
#endif
        {
            for (auto& riga : t) std::fill(std::begin(riga), std::end(riga), std::numeric_limits<E>::min());
            for (int b = 0; b < m; ++b) {
                E v[kCorsie];
                std::copy_n(V + b * kLato + a0, kCorsie, v);
                for (auto& riga : t)
                    for (int l = 0; l < kCorsie; ++l) {
                        const E vecchio = riga[l];
                        riga[l] = std::max(vecchio, v[l]);
                        v[l] = std::min(vecchio, v[l]);
                    }
            }
        }
        for (int l = 0; l < kCorsie && a0 + l < m; ++l) {
            std::int64_t s = 0;
            for (int i = 0; i < Q; ++i) s += t[i][l];
            somme[a0 + l] = s;
        }
    }
}

// q runs to k - 3, seven for decine.
template <typename E>
void SommeMaggiori(const E* V, int m, int q, std::int64_t* somme) {
    switch (q) {
    case 1: return SommeMaggiori<E, 1>(V, m, somme);
    case 2: return SommeMaggiori<E, 2>(V, m, somme);
    case 3: return SommeMaggiori<E, 3>(V, m, somme);
    case 4: return SommeMaggiori<E, 4>(V, m, somme);
    case 5: return SommeMaggiori<E, 5>(V, m, somme);
    case 6: return SommeMaggiori<E, 6>(V, m, somme);
    default: return SommeMaggiori<E, 7>(V, m, somme);
    }
}

// Rows ai[mk - 1] down to ai[0] of the square V (the numbers that take part, heaviest first),
// each lane keeping the Q greatest values of the rows met: before the i-th row is met, the lane
// of a number after the i-th holds its Q best partners among the numbers after the i-th; for
// i < fino their sum goes to somme[i * kLato + lane].
template <typename E, int Q>
void MiglioriDopo(const E* V, int m, const int* ai, int mk, int fino, std::int64_t* somme) {
    for (int a0 = 0; a0 < m; a0 += kCorsie) {
#if defined(__SSE2__)
        if constexpr (sizeof(E) == 2) {
            __m128i x[Q];
            for (__m128i& y : x) y = _mm_set1_epi16(std::numeric_limits<std::int16_t>::min());
            for (int i = mk - 1; i >= 0; --i) {
                if (i < fino) {
                    __m128i lo = _mm_setzero_si128(), hi = _mm_setzero_si128();
                    for (const __m128i& y : x) {
                        lo = _mm_add_epi32(lo, _mm_srai_epi32(_mm_unpacklo_epi16(y, y), 16));
                        hi = _mm_add_epi32(hi, _mm_srai_epi32(_mm_unpackhi_epi16(y, y), 16));
                    }
                    alignas(16) std::int32_t s[kCorsie];
                    _mm_store_si128(reinterpret_cast<__m128i*>(s), lo);
                    _mm_store_si128(reinterpret_cast<__m128i*>(s + 4), hi);
                    std::int64_t* o = somme + static_cast<std::ptrdiff_t>(i) * kLato + a0;
                    for (int l = 0; l < kCorsie; ++l) o[l] = s[l];
                }
                __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(V + ai[i] * kLato + a0));
                for (__m128i& y : x) {
                    const __m128i vecchio = y;
                    y = _mm_max_epi16(vecchio, v);
                    v = _mm_min_epi16(vecchio, v);
                }
            }
            continue;
        }
#endif
        E t[Q][kCorsie];
        for (auto& riga : t) std::fill(std::begin(riga), std::end(riga), std::numeric_limits<E>::min());
        for (int i = mk - 1; i >= 0; --i) {
            if (i < fino) {
                std::int64_t* o = somme + static_cast<std::ptrdiff_t>(i) * kLato + a0;
                for (int l = 0; l < kCorsie; ++l) {
                    std::int64_t s = 0;
                    for (const auto& riga : t) s += riga[l];
                    o[l] = s;
                }
            }
            E v[kCorsie];
            std::copy_n(V + ai[i] * kLato + a0, kCorsie, v);
            for (auto& riga : t)
                for (int l = 0; l < kCorsie; ++l) {
                    const E vecchio = riga[l];
                    riga[l] = std::max(vecchio, v[l]);
                    v[l] = std::min(vecchio, v[l]);
                }
        }
    }
}

template <typename E>
void MiglioriDopo(const E* V, int m, const int* ai, int mk, int fino, int q, std::int64_t* somme) {
    switch (q) {
    case 1: return MiglioriDopo<E, 1>(V, m, ai, mk, fino, somme);
    case 2: return MiglioriDopo<E, 2>(V, m, ai, mk, fino, somme);
    case 3: return MiglioriDopo<E, 3>(V, m, ai, mk, fino, somme);
    case 4: return MiglioriDopo<E, 4>(V, m, ai, mk, fino, somme);
    case 5: return MiglioriDopo<E, 5>(V, m, ai, mk, fino, somme);
    case 6: return MiglioriDopo<E, 6>(V, m, ai, mk, fino, somme);
    default: return MiglioriDopo<E, 7>(V, m, ai, mk, fino, somme);
    }
}

// One thread's search of the parts.
class Esploratore {
public:
    explicit Esploratore(Comune& c) : c_(c), k_(c.k) {}

    // The parts in turn, as the threads take them. Nothing a part throws leaves the thread:
    // the search stops and the window's thread throws it once every thread has ended.
    void Lavora() {
        try {
            for (int p = c_.prossima.fetch_add(1); p < static_cast<int>(c_.parti.size()) && !c_.ferma.load();
                 p = c_.prossima.fetch_add(1)) {
                Cerca(p);
                if (c_.ferma.load()) break;
                c_.Conclusa(p);
            }
        } catch (...) {
            c_.Guasto(std::current_exception());
        }
    }
    // One part, on this thread.
    void Esegui(int p) {
        Cerca(p);
        c_.Conclusa(p);
    }

private:
    Comune& c_;
    const int k_;
    const Tavola* t_ = nullptr;
    const std::vector<ElencoInsiemi>* insiemi_ = nullptr;
    int n_ = 0, parte_ = 0, gruppo_ = 0;
    Trovato* tr_ = nullptr;
    std::int64_t soglia_ = -1;
    std::uint32_t passi_ = 0;
    std::array<int, 10> presi_{};
    struct Livello {
        std::vector<int> l;              // the positions still allowed
        std::vector<std::int32_t> a, p;  // terni with two taken (by c), with one taken (by c, d)
        // For the step below, which weighs its pairs with these and the terni of the number it
        // took: 3 p and the greatest r - 3 terni with a third to come, as p, for a step going
        // deeper only.
        std::vector<std::int32_t> g;
        std::vector<std::int16_t> g16; // g, where the pair values fit sixteen bits
        // p is written only for a step that goes deeper: until then it is the step before's
        // plus the terni of the number taken there (preso), most steps going no deeper.
        int preso = -1;
        // Each number to come by its weight, greatest first and, among equals, the highest
        // position first (so that, among formations that tie, the last of the walk and the
        // greatest keys come first): the weight above eight bits, the position below.
        std::vector<std::uint64_t> w;
        std::vector<std::int64_t> u;
    };
    std::vector<Livello> liv_;
    // For the terni among the numbers to come: y_[q][c * n + d], the q greatest terni of c and
    // d with a third among the positions allowed where it was last worked out.
    std::vector<std::vector<std::int32_t>> y_;
    std::vector<std::uint8_t> dentro_;
    // The square of the step being weighed, in the lanes the table's terni fit.
    std::vector<std::int16_t> quadro16_;
    std::vector<std::int32_t> quadro32_;

    std::size_t N() const { return static_cast<std::size_t>(n_); }

    // What a step reads its pairs from, in the lanes of its square: the terni of the number
    // taken at the step before and what that step wrote for the pairs.
    template <typename E>
    using Piano = std::conditional_t<sizeof(E) == 2, std::int16_t, std::int32_t>;
    template <typename E>
    const Piano<E>* RigaDi(int a, int b) const {
        if constexpr (sizeof(E) == 2)
            return t_->Riga16(a, b);
        else
            return t_->Riga(a, b);
    }
    template <typename E>
    static const Piano<E>* PianoG(const Livello& x) {
        if constexpr (sizeof(E) == 2)
            return x.g16.data();
        else
            return x.g.data();
    }

    // The threshold: the N-th best of this part, of the finished parts before it, and of the
    // parts before it still running.
    void AggiornaSoglia() {
        std::int64_t s = tr_->piena ? tr_->voci.front().frequenza : -1;
        s = std::max(s, c_.sogliaPrefisso.load(std::memory_order_relaxed));
        // The running parts just after the finished ones hold the most formations.
        const int da = c_.prefissoAtomico.load(std::memory_order_relaxed);
        for (int q = da; q < std::min(parte_, da + 64); ++q)
            s = std::max(s, c_.sogliaParte[static_cast<std::size_t>(q)].load(std::memory_order_relaxed));
        // Only the greatest frequency wanted: an equal of the best found changes nothing.
        if (c_.soloMassimo && s >= 0) ++s;
        soglia_ = s;
    }

    void Cerca(int p) {
        parte_ = p;
        const Parte& pt = c_.parti[static_cast<std::size_t>(p)];
        gruppo_ = pt.gruppo;
        t_ = &(*c_.tavole)[static_cast<std::size_t>(pt.gruppo)];
        n_ = t_->n;
        tr_ = &c_.trovati[static_cast<std::size_t>(p)];
        insiemi_ = c_.insiemi.empty() ? nullptr : &c_.insiemi[static_cast<std::size_t>(pt.gruppo)];
        const std::size_t n = N(), k = static_cast<std::size_t>(k_);
        if (liv_.size() != k + 1 || liv_[0].a.size() != n) {
            liv_.assign(k + 1, {});
            for (auto& x : liv_) {
                x.a.assign(n, 0);
                x.p.assign(n * n, 0);
                if (c_.corte)
                    x.g16.assign(n * n, 0);
                else
                    x.g.assign(n * n, 0);
            }
            y_.assign(k, std::vector<std::int32_t>(n * n, 0));
            dentro_.assign(n, 0);
            if (c_.corte)
                quadro16_.assign(kLato * kLato, 0);
            else
                quadro32_.assign(kLato * kLato, 0);
        }
        AggiornaSoglia();
        // The part's root: the first two positions, and the capogioco when it comes later.
        const int cap = c_.capIdx[static_cast<std::size_t>(pt.gruppo)];
        int j = 0;
        for (; j < pt.fisse; ++j) presi_[static_cast<std::size_t>(j)] = pt.posizioni[static_cast<std::size_t>(j)];
        const int ultima = pt.posizioni[static_cast<std::size_t>(pt.fisse - 1)];
        const bool forzato = cap > ultima;
        if (forzato) presi_[static_cast<std::size_t>(j++)] = cap;
        Livello& r = liv_[static_cast<std::size_t>(j)];
        r.l.clear();
        for (int c = ultima + 1; c < n_; ++c)
            if (c != cap || !forzato) r.l.push_back(c);
        std::int64_t f = 0;
        for (int x = 0; x < j; ++x)
            for (int y = x + 1; y < j; ++y) {
                const std::int32_t* riga = t_->Riga(presi_[static_cast<std::size_t>(x)], presi_[static_cast<std::size_t>(y)]);
                for (int z = y + 1; z < j; ++z) f += riga[presi_[static_cast<std::size_t>(z)]];
            }
        for (int c : r.l) {
            std::int32_t s = 0;
            for (int x = 0; x < j; ++x)
                for (int y = x + 1; y < j; ++y)
                    s += t_->Riga(presi_[static_cast<std::size_t>(x)], presi_[static_cast<std::size_t>(y)])[c];
            r.a[static_cast<std::size_t>(c)] = s;
        }
        for (int c : r.l)
            for (int d : r.l) {
                std::int32_t s = 0;
                for (int x = 0; x < j; ++x) s += t_->Riga(presi_[static_cast<std::size_t>(x)], c)[d];
                r.p[static_cast<std::size_t>(c) * n + static_cast<std::size_t>(d)] = s;
            }
        r.preso = -1;
        radice_ = j;
        Passo(j, f);
    }
    int radice_ = 2;

    // Whether the formations of the numbers taken (presi_[0 .. j - 1]) and r of the positions l,
    // all of them of the threshold's frequency at most, change nothing the walk would keep: the
    // part's list is full at that frequency and none of their keys passes its lowest, and none
    // of them comes after the last formation of that frequency met in the part.
    bool PariSenzaEffetto(int j, const std::vector<int>& l, int r) {
        if (!tr_->piena || tr_->voci.front().frequenza != soglia_) return false;
        const Posto* ultima = nullptr;
        for (const auto& [fr, pos] : tr_->ultime)
            if (fr == soglia_) ultima = &pos;
        if (ultima == nullptr) return false;
        std::array<int, 10> presi{};
        std::copy_n(presi_.begin(), j, presi.begin());
        std::sort(presi.begin(), presi.begin() + j);
        std::array<int, kLato> liberi{};
        const int m = static_cast<int>(l.size());
        std::copy(l.begin(), l.end(), liberi.begin());
        std::sort(liberi.begin(), liberi.begin() + m);
        // The latest place: the numbers taken with the r last positions.
        Posto tardi;
        tardi.gruppo = gruppo_;
        std::copy_n(presi.begin(), j, tardi.idx.begin());
        std::copy_n(liberi.begin() + (m - r), r, tardi.idx.begin() + j);
        std::sort(tardi.idx.begin(), tardi.idx.begin() + k_);
        if (PrimaNelCammino(*ultima, tardi, k_)) return false;
        // The greatest key, number by number in walk order: the next number is a taken one or
        // one of the positions before it, whichever is greatest, as long as enough positions
        // remain after it for the numbers still to choose.
        const std::vector<int>& numeri = (*c_.gruppi)[static_cast<std::size_t>(gruppo_)];
        const std::vector<int>& soglia = tr_->voci.front().numeri;
        int dopo = -1, prossimo = 0, manca = r;
        for (int s = 0; s < k_; ++s) {
            const int fisso = prossimo < j ? presi[static_cast<std::size_t>(prossimo)] : kLato;
            int scelto = -1;
            int migliore = -1;
            // How many free positions stand after x.
            const auto oltre = [&](int x) {
                return static_cast<int>(liberi.begin() + m - std::upper_bound(liberi.begin(), liberi.begin() + m, x));
            };
            if (fisso < kLato && oltre(fisso) >= manca) {
                scelto = fisso;
                migliore = numeri[static_cast<std::size_t>(fisso)];
            }
            if (manca > 0)
                for (int x = 0; x < m; ++x) {
                    const int q = liberi[static_cast<std::size_t>(x)];
                    if (q <= dopo || q >= fisso) continue;
                    if (m - x - 1 < manca - 1) break;
                    if (numeri[static_cast<std::size_t>(q)] > migliore) {
                        migliore = numeri[static_cast<std::size_t>(q)];
                        scelto = q;
                    }
                }
            const int atteso = soglia[static_cast<std::size_t>(s)];
            if (migliore != atteso) return migliore < atteso;
            if (scelto == fisso)
                ++prossimo;
            else
                --manca;
            dopo = scelto;
        }
        return true; // the lowest kept itself, and every other of them below it
    }

    void Foglia(std::int64_t f) {
        Posto x;
        x.gruppo = gruppo_;
        x.idx = presi_;
        std::sort(x.idx.begin(), x.idx.begin() + k_);
        const std::vector<int>& m = (*c_.gruppi)[static_cast<std::size_t>(gruppo_)];
        std::vector<int> numeri(static_cast<std::size_t>(k_));
        for (int s = 0; s < k_; ++s) numeri[static_cast<std::size_t>(s)] = m[static_cast<std::size_t>(x.idx[static_cast<std::size_t>(s)])];
        // The last of each frequency met.
        bool nuova = true;
        for (auto& [fr, pos] : tr_->ultime)
            if (fr == f) {
                if (PrimaNelCammino(pos, x, k_)) pos = x;
                nuova = false;
                break;
            }
        if (nuova) {
            tr_->ultime.push_back({f, x});
            if (tr_->ultime.size() > 64) {
                std::erase_if(tr_->ultime, [&](const auto& u) { return u.first < soglia_; });
            }
        }
        Voce v{f, std::move(numeri), x};
        auto& voci = tr_->voci;
        if (!tr_->piena) {
            voci.push_back(std::move(v));
            if (static_cast<int>(voci.size()) == c_.quante) {
                std::sort(voci.begin(), voci.end(), VoceMinore);
                tr_->piena = true;
                c_.sogliaParte[static_cast<std::size_t>(parte_)].store(voci.front().frequenza);
                AggiornaSoglia();
            }
            return;
        }
        if (!VoceMinore(voci.front(), v)) return;
        voci.front() = std::move(v);
        for (std::size_t i = 0; i + 1 < voci.size() && VoceMinore(voci[i + 1], voci[i]); ++i) std::swap(voci[i], voci[i + 1]);
        c_.sogliaParte[static_cast<std::size_t>(parte_)].store(voci.front().frequenza);
        AggiornaSoglia();
    }

    // The terni with a third among the allowed positions, for each pair of them: the q
    // greatest, q = 0 .. r - 2, worked out at a part's root only. Worked out again one step
    // below as well, they cut a few more steps but cost more than those steps: sestine to
    // novine of 90 candidates take a twentieth to a half longer that way, decine as long.
    void Terzi(const std::vector<int>& l, int r) {
        const std::size_t n = N();
        for (int c : l) dentro_[static_cast<std::size_t>(c)] = 1;
        const int qmax = r - 2;
        for (std::size_t a = 0; a < l.size(); ++a)
            for (std::size_t b = a + 1; b < l.size(); ++b) {
                const int c = l[a], d = l[b];
                const std::uint8_t* o = t_->Ordine(c, d);
                const std::int32_t* riga = t_->Riga(c, d);
                std::int32_t s = 0;
                int q = 0;
                for (int z = 0; z < n_ && q < qmax; ++z) {
                    const int e = o[z];
                    if (!dentro_[static_cast<std::size_t>(e)] || e == c || e == d) continue;
                    s += riga[e];
                    ++q;
                    y_[static_cast<std::size_t>(q)][static_cast<std::size_t>(c) * n + static_cast<std::size_t>(d)] = s;
                    y_[static_cast<std::size_t>(q)][static_cast<std::size_t>(d) * n + static_cast<std::size_t>(c)] = s;
                }
                for (++q; q <= qmax; ++q) {
                    y_[static_cast<std::size_t>(q)][static_cast<std::size_t>(c) * n + static_cast<std::size_t>(d)] = s;
                    y_[static_cast<std::size_t>(q)][static_cast<std::size_t>(d) * n + static_cast<std::size_t>(c)] = s;
                }
            }
        for (int c : l) dentro_[static_cast<std::size_t>(c)] = 0;
    }

    // The most the terni among the numbers `dentro` can add up to, in sixths as the weights, from
    // a list of the group's best sets; `serve`, in sixths, what they must reach.
    static std::int64_t TerniTra(const std::vector<std::int32_t>& valori, const std::vector<Bits>& posti, std::int32_t oltre,
                                 const Bits& dentro, std::int64_t serve) {
        return 6 * std::int64_t{MassimoTra(valori, posti, oltre, dentro, (serve + 5) / 6)};
    }

    // j numbers taken, of frequency f: every completion of at least the threshold.
    void Passo(int j, std::int64_t f) {
        if ((++passi_ & 255u) == 0) {
            if (c_.ferma.load(std::memory_order_relaxed)) return;
            AggiornaSoglia();
        }
        const int r = k_ - j;
        Livello& lv = liv_[static_cast<std::size_t>(j)];
        const std::size_t n = N();
        const std::int32_t* A = lv.a.data();
        const int m = static_cast<int>(lv.l.size());
        if (m < r) return;
        if (r == 1) {
            for (int c : lv.l) {
                const std::int64_t fi = f + A[static_cast<std::size_t>(c)];
                if (fi < soglia_) continue;
                presi_[static_cast<std::size_t>(j)] = c;
                Foglia(fi);
            }
            return;
        }
        // Each number to come weighed, in sixths, by the terni it makes with two taken, and for
        // each of the r - 1 others with it the terni with one taken and the greatest r - 2
        // with a third to come: a completion's frequency is at most the sum of its weights.
        if (r >= 3 && j == radice_) Terzi(lv.l, r);
        // The terni among the numbers to come: in each pair's weight, or all at once (in sixths,
        // as the weights), whichever the search chose for r numbers.
        const bool massimi = c_.conMassimi[static_cast<std::size_t>(r)];
        const ElencoInsiemi* elenco = massimi && insiemi_ && static_cast<std::size_t>(r) < insiemi_->size() &&
                                              !(*insiemi_)[static_cast<std::size_t>(r)].Vuoto()
                                          ? &(*insiemi_)[static_cast<std::size_t>(r)]
                                          : nullptr;
        std::int64_t terni = massimi ? 6 * c_.terniMassimi[static_cast<std::size_t>(r)] : 0;
        const std::int32_t* Y = r >= 3 && !massimi ? y_[static_cast<std::size_t>(r - 2)].data() : nullptr;
        // The terni with one taken: this step's own, or the step before's and those of the
        // number taken there.
        const int preso = lv.preso;
        const std::int32_t* P = preso < 0 ? lv.p.data() : liv_[static_cast<std::size_t>(j - 1)].p.data();
        static constexpr std::int32_t zeri[92] = {};
        auto& w = lv.w;
        w.resize(static_cast<std::size_t>(m));
        // The pairs' values into a square of the numbers to come, each pair once for both
        // sides; then each number's r - 1 greatest.
        std::array<std::int64_t, kLato> pesi;
        const auto pesa = [&]<typename E>(E* V) {
            const Piano<E>* Gp = PianoG<E>(liv_[static_cast<std::size_t>(j - 1)]);
            const int mp = (m + kCorsie - 1) / kCorsie * kCorsie;
            for (int a = 0; a < m; ++a) {
                const int c = lv.l[static_cast<std::size_t>(a)];
                E* va = V + a * kLato;
                va[a] = std::numeric_limits<E>::min();
                if (preso < 0) {
                    const std::int32_t* pr = P + static_cast<std::size_t>(c) * n;
                    const std::int32_t* yr = Y ? Y + static_cast<std::size_t>(c) * n : zeri;
                    for (int b = a + 1; b < m; ++b) {
                        const int d = lv.l[static_cast<std::size_t>(b)];
                        const auto v = static_cast<E>(3 * pr[d] + yr[d]);
                        va[b] = v;
                        V[b * kLato + a] = v;
                    }
                } else if (massimi) {
                    // No terni with a third in the pairs: three times the terni with one taken.
                    const std::int32_t* pr = P + static_cast<std::size_t>(c) * n;
                    const Piano<E>* fr = RigaDi<E>(preso, c);
                    for (int b = a + 1; b < m; ++b) {
                        const int d = lv.l[static_cast<std::size_t>(b)];
                        const auto v = static_cast<E>(3 * (pr[d] + fr[d]));
                        va[b] = v;
                        V[b * kLato + a] = v;
                    }
                } else {
                    const Piano<E>* gr = Gp + static_cast<std::size_t>(c) * n;
                    const Piano<E>* fr = RigaDi<E>(preso, c);
                    for (int b = a + 1; b < m; ++b) {
                        const int d = lv.l[static_cast<std::size_t>(b)];
                        const auto v = static_cast<E>(gr[d] + 3 * fr[d]);
                        va[b] = v;
                        V[b * kLato + a] = v;
                    }
                }
                for (int b = m; b < mp; ++b) va[b] = std::numeric_limits<E>::min();
            }
            SommeMaggiori(V, m, r - 1, pesi.data());
        };
        if (c_.corte)
            pesa(quadro16_.data());
        else
            pesa(quadro32_.data());
        for (int a = 0; a < m; ++a) {
            const int c = lv.l[static_cast<std::size_t>(a)];
            const std::int64_t peso = 6 * std::int64_t{A[static_cast<std::size_t>(c)]} + pesi[static_cast<std::size_t>(a)];
            w[static_cast<std::size_t>(a)] = static_cast<std::uint64_t>(peso) << 8 | static_cast<std::uint64_t>(c);
        }
        const auto peso = [&](int i) { return static_cast<std::int64_t>(w[static_cast<std::size_t>(i)] >> 8); };
        const auto numero = [&](int i) { return static_cast<int>(w[static_cast<std::size_t>(i)] & 255u); };
        // Most steps end here: not even the r heaviest reach the threshold. Otherwise only the
        // numbers that can make the threshold with the r - 1 heaviest of the others take part,
        // the heaviest of them in order; the walk below would leave the others out unseen.
        std::int64_t manca = 6 * (soglia_ - f) - terni;
        std::nth_element(w.begin(), w.begin() + (r - 1), w.end(), std::greater<>());
        std::int64_t primi = 0;
        for (int i = 0; i < r; ++i) primi += peso(i);
        if (primi < manca) return;
        if (elenco) {
            // The terni among the numbers to come, no more than those of the best set they hold.
            terni = std::min(terni, TerniTra(elenco->valori, elenco->posti, elenco->oltre, Bits::Di(lv.l), 6 * (soglia_ - f) - primi));
            manca = 6 * (soglia_ - f) - terni;
            if (primi < manca) return;
        }
        const std::int64_t taglio = manca - (primi - peso(r - 1));
        const int mk = static_cast<int>(
            std::partition(w.begin() + r, w.end(), [&](std::uint64_t x) { return static_cast<std::int64_t>(x >> 8) >= taglio; }) -
            w.begin());
        std::sort(w.begin(), w.begin() + mk, std::greater<>());
        std::array<std::int64_t, 92> somme;
        somme[0] = 0;
        for (int i = 0; i < mk; ++i) somme[static_cast<std::size_t>(i + 1)] = somme[static_cast<std::size_t>(i)] + peso(i);
        Livello& fi = liv_[static_cast<std::size_t>(j + 1)];
        // The numbers the sums above let through, each with a closer bound of the completions
        // that take it and none before it: it is in every one of them, so each number after it
        // is weighed with it as one of its partners (the pair counted from both sides) and with
        // its best r - 2 partners among the numbers after it, not among all; the r - 1 heaviest
        // of those and the number's own terni with two taken bound what the child can reach,
        // and a number after it that cannot reach the threshold with the r - 2 heaviest stays
        // out of the child. The partners are kept from the last number back, one joining at
        // a time, eight numbers at once.
        int fino = 0;
        while (fino + r <= mk && 6 * f + somme[static_cast<std::size_t>(fino + r)] - somme[static_cast<std::size_t>(fino)] >= 6 * soglia_ - terni) ++fino;
        if (fino == 0) return;
        std::array<std::int64_t, kLato> limite, parziale;
        std::array<int, kLato> ai;
        {
            std::array<int, 92> dove{};
            for (int a = 0; a < m; ++a) dove[static_cast<std::size_t>(lv.l[static_cast<std::size_t>(a)])] = a;
            for (int x = 0; x < mk; ++x) ai[static_cast<std::size_t>(x)] = dove[static_cast<std::size_t>(numero(x))];
            lv.u.resize(static_cast<std::size_t>(kLato) * kLato);
            std::int64_t* U = lv.u.data();
            const auto stima = [&]<typename E>(const E* V) {
                if (r > 2)
                    MiglioriDopo(V, m, ai.data(), mk, fino, r - 2, U);
                else
                    std::fill_n(U, static_cast<std::size_t>(fino) * kLato, 0);
                for (int i = 0; i < fino; ++i) {
                    const E* vc = V + ai[static_cast<std::size_t>(i)] * kLato;
                    std::int64_t* u = U + static_cast<std::ptrdiff_t>(i) * kLato;
                    std::array<std::int64_t, 9> alto;
                    alto.fill(std::numeric_limits<std::int64_t>::min() / 8);
                    for (int x = i + 1; x < mk; ++x) {
                        const int a = ai[static_cast<std::size_t>(x)];
                        const std::int64_t ux = 6 * std::int64_t{A[static_cast<std::size_t>(numero(x))]} + 2 * std::int64_t{vc[a]} + u[a];
                        u[a] = ux;
                        if (ux <= alto[static_cast<std::size_t>(r - 2)]) continue;
                        int z = r - 2;
                        while (z > 0 && alto[static_cast<std::size_t>(z - 1)] < ux) {
                            alto[static_cast<std::size_t>(z)] = alto[static_cast<std::size_t>(z - 1)];
                            --z;
                        }
                        alto[static_cast<std::size_t>(z)] = ux;
                    }
                    std::int64_t t = 0;
                    for (int z = 0; z < r - 2; ++z) t += alto[static_cast<std::size_t>(z)];
                    parziale[static_cast<std::size_t>(i)] = t;
                    limite[static_cast<std::size_t>(i)] = 6 * f + 6 * std::int64_t{A[static_cast<std::size_t>(numero(i))]} + t + alto[static_cast<std::size_t>(r - 2)];
                }
            };
            if (c_.corte)
                stima(quadro16_.data());
            else
                stima(quadro32_.data());
        }
        bool scritto = false;
        for (int i = 0; i + r <= mk; ++i) {
            // The best completion that takes this number and none before it.
            if (6 * f + somme[static_cast<std::size_t>(i + r)] - somme[static_cast<std::size_t>(i)] < 6 * soglia_ - terni) break;
            if (i >= fino) break;
            if (limite[static_cast<std::size_t>(i)] < 6 * soglia_ - terni) continue;
            const int c = numero(i);
            if (!scritto && r >= 3) {
                scritto = true;
                // Going deeper: this step's terni with one taken, written out for the numbers
                // that take part, and what the step below weighs its pairs with, but not where
                // the step below bounds the terni among its numbers to come all at once and reads
                // these terni themselves. Whole rows: cheaper than reaching the columns that take
                // part one by one, and no step reads the others.
                const bool conG = !c_.conMassimi[static_cast<std::size_t>(r - 1)];
                const std::int32_t* Y3 = r > 3 && conG ? y_[static_cast<std::size_t>(r - 3)].data() : nullptr;
                for (int x = 0; x < mk; ++x) {
                    const int d = numero(x);
                    const std::size_t riga = static_cast<std::size_t>(d) * n;
                    const std::int32_t* pr = P + riga;
                    const std::int32_t* yr = Y3 ? Y3 + riga : zeri;
                    std::int32_t* o = &lv.p[riga];
                    // With nothing taken at the step before, this step's own are in place already;
                    // the table's half-size copy, where it is one, is less to bring in.
                    if (preso >= 0 && c_.corte) {
                        const std::int16_t* fr = t_->Riga16(preso, d);
                        for (std::size_t e = 0; e < n; ++e) o[e] = pr[e] + fr[e];
                    } else if (preso >= 0) {
                        const std::int32_t* fr = t_->Riga(preso, d);
                        for (std::size_t e = 0; e < n; ++e) o[e] = pr[e] + fr[e];
                    }
                    if (!conG) continue;
                    if (c_.corte) {
                        std::int16_t* g = &lv.g16[riga];
                        for (std::size_t e = 0; e < n; ++e) g[e] = static_cast<std::int16_t>(3 * o[e] + yr[e]);
                    } else {
                        std::int32_t* g = &lv.g[riga];
                        for (std::size_t e = 0; e < n; ++e) g[e] = 3 * o[e] + yr[e];
                    }
                }
                lv.preso = -1;
            }
            presi_[static_cast<std::size_t>(j)] = c;
            // The numbers after it that can join it: with c and the best r - 2 of the others,
            // a number whose weight cannot reach the threshold is left out, and so is every
            // one after it. The terni among the numbers to come of the completions that take c
            // are the step's, or fewer: the best listed set holding c among those numbers, and
            // then fewer numbers can join it.
            std::int64_t terniC = terni;
            const auto unisci = [&] {
                const std::int64_t base = 6 * f + somme[static_cast<std::size_t>(i + r - 1)] - somme[static_cast<std::size_t>(i)];
                int fine = i + r - 1;
                while (fine < mk && base + peso(fine) >= 6 * soglia_ - terniC) ++fine;
                fi.l.clear();
                const std::int64_t* u = &lv.u[static_cast<std::size_t>(i) * kLato];
                const std::int64_t serve = 6 * soglia_ - 6 * f - 6 * std::int64_t{A[static_cast<std::size_t>(c)]} - parziale[static_cast<std::size_t>(i)];
                if (elenco) {
                    // A number joining c: their terni among the numbers to come no more than the
                    // best set of the group holding both.
                    const std::int32_t* coppia = &elenco->coppie[static_cast<std::size_t>(c) * n];
                    for (int l = i + 1; l < fine; ++l) {
                        const int d = numero(l);
                        if (u[ai[static_cast<std::size_t>(l)]] >= serve - std::min(terniC, 6 * std::int64_t{coppia[d]})) fi.l.push_back(d);
                    }
                } else {
                    for (int l = i + 1; l < fine; ++l)
                        if (u[ai[static_cast<std::size_t>(l)]] >= serve - terniC) fi.l.push_back(numero(l));
                }
                return static_cast<int>(fi.l.size()) >= r - 1;
            };
            if (!unisci()) continue;
            if (elenco) {
                Bits dentro = Bits::Di(fi.l);
                dentro.Metti(c);
                const std::int64_t serve = 6 * soglia_ - limite[static_cast<std::size_t>(i)];
                const auto pc = static_cast<std::size_t>(c);
                const std::int64_t tra = TerniTra(elenco->valoriCon[pc], elenco->postiCon[pc], elenco->oltre, dentro, serve);
                if (tra < serve) continue;
                if (tra < terniC) {
                    terniC = tra;
                    if (!unisci()) continue;
                }
            }
            // Completions that can only tie with the threshold matter only for a key above the
            // lowest kept or a place after the last met at that frequency.
            const std::int64_t tetto = std::min(limite[static_cast<std::size_t>(i)], 6 * f + somme[static_cast<std::size_t>(i + r)] - somme[static_cast<std::size_t>(i)]);
            if (tetto < 6 * (soglia_ + 1) - terniC && PariSenzaEffetto(j + 1, fi.l, r - 1)) continue;
            const bool scritta = lv.preso < 0;
            const std::int32_t* pc = (scritta ? lv.p.data() : P) + static_cast<std::size_t>(c) * n;
            const std::int32_t* fc = scritta ? zeri : t_->Riga(preso, c);
            for (int d : fi.l) fi.a[static_cast<std::size_t>(d)] = A[static_cast<std::size_t>(d)] + pc[d] + fc[d];
            fi.preso = c;
            Passo(j + 1, f + A[static_cast<std::size_t>(c)]);
            if (c_.ferma.load(std::memory_order_relaxed)) return;
        }
    }
};

// The greatest terni sum of r numbers of any group, and whether it bounds the terni among r
// numbers to come more closely than each pair's greatest terni with a third (-1: not worked
// out yet).
struct TerniMassimi {
    std::array<std::int64_t, 11> valore;
    std::array<signed char, 11> usato;
    // The groups' tables, shared by the searches of one run: each group's built once.
    std::vector<Tavola>* tavole = nullptr;
    TerniMassimi() {
        valore.fill(-1);
        usato.fill(-1);
    }
};

} // namespace terno

EsitoRicerca CercaFrequenzeTerno(const TabelleFormazioni& t, const ParametriFormazioni& p,
                                 const ControlloRicerca& controllo, const std::vector<std::vector<int>>& gruppi, int n,
                                 const LimitiInsiemi& limiti, terno::TerniMassimi* noti = nullptr);

// Whether the terni of the best r numbers s of a group (valore) bound the terni among r numbers
// to come more closely than each pair's r - 2 greatest terni with a third of the group.
bool TerniInsiemeVicini(const TabelleFormazioni& t, const std::vector<int>& s, const std::vector<int>& gruppo,
                        std::int64_t valore) {
    const auto r = static_cast<std::ptrdiff_t>(s.size());
    std::int64_t perCoppie = 0;
    std::vector<std::int32_t> terzi;
    for (std::size_t a = 0; a < s.size(); ++a)
        for (std::size_t b = a + 1; b < s.size(); ++b) {
            const std::int32_t* riga = t.RigaFrequenza(s[a], s[b]);
            terzi.clear();
            for (int z : gruppo)
                if (z != s[a] && z != s[b]) terzi.push_back(riga[z]);
            const auto quanti = std::min<std::size_t>(static_cast<std::size_t>(r - 2), terzi.size());
            std::partial_sort(terzi.begin(), terzi.begin() + static_cast<std::ptrdiff_t>(quanti), terzi.end(), std::greater<>());
            for (std::size_t z = 0; z < quanti; ++z) perCoppie += terzi[z];
        }
    // Each pair's terni with a third count a third of the terni they bound.
    return 3 * valore < perCoppie;
}

// The terni among r = 5 to 7 numbers to come, where the numbers' terni are alike (a long
// period of many draws): each pair of them bounded by its r - 2 greatest terni with a third
// counts nearly every terno twice as great as it is, while no r numbers of a group make more
// than the best r of them, which the same search finds in a small share of the time (each
// size with the bounds of the smaller ones). Which bound is closer is judged on those best r
// numbers. A size the lists of the groups' best sets gave already is not searched again.
// False when the window stopped it.
bool TerniMassimiGruppi(const TabelleFormazioni& t, const ParametriFormazioni& p,
                        const std::vector<std::vector<int>>& gruppi, terno::TerniMassimi& m,
                        const ControlloRicerca& controllo) {
    // Every part fixes at least two numbers, so no step has more than k - 2 still to come.
    for (int r = 5; r <= std::min(7, p.Dimensione - 2); ++r) {
        const auto x = static_cast<std::size_t>(r);
        if (m.usato[x] >= 0) continue;
        ParametriFormazioni q = p;
        q.Dimensione = r;
        q.Capogioco = 0;
        const EsitoRicerca e = CercaFrequenzeTerno(t, q, controllo, gruppi, 1, {}, &m);
        if (e.Interrotta) return false;
        m.valore[x] = 0;
        m.usato[x] = 0;
        if (e.Trovate.empty()) continue;
        const FormazioneTrovata& migliore = e.Trovate.back();
        m.valore[x] = migliore.Valore;
        const std::vector<int>& s = migliore.Numeri;
        const auto gruppo = std::find_if(gruppi.begin(), gruppi.end(), [&](const std::vector<int>& g) {
            return std::all_of(s.begin(), s.end(), [&](int v) { return std::find(g.begin(), g.end(), v) != g.end(); });
        });
        if (gruppo != gruppi.end()) m.usato[x] = TerniInsiemeVicini(t, s, *gruppo, m.valore[x]) ? 1 : 0;
    }
    return true;
}

EsitoRicerca CercaFrequenzeTerno(const TabelleFormazioni& t, const ParametriFormazioni& p,
                                 const ControlloRicerca& controllo, const std::vector<std::vector<int>>& gruppi, int n,
                                 const LimitiInsiemi& limiti, terno::TerniMassimi* noti) {
    EsitoRicerca esito;
    const int k = p.Dimensione;
    terno::Comune c;
    c.gruppi = &gruppi;
    c.k = k;
    c.quante = n;
    c.soloMassimo = noti != nullptr;
    std::vector<terno::Tavola> proprie;
    std::vector<terno::Tavola>& tavole = noti && noti->tavole ? *noti->tavole : proprie;
    if (tavole.size() != gruppi.size()) tavole.assign(gruppi.size(), {});
    c.capIdx.assign(gruppi.size(), -1);
    double tutte = 0;
    for (std::size_t g = 0; g < gruppi.size(); ++g) {
        const std::vector<int>& m = gruppi[g];
        const int q = static_cast<int>(m.size());
        if (q < k) continue;
        int cap = -1;
        if (p.Capogioco != 0) {
            const auto it = std::find(m.begin(), m.end(), p.Capogioco);
            if (it == m.end()) continue;
            cap = static_cast<int>(it - m.begin());
        }
        c.capIdx[g] = cap;
        bool vuoto = true;
        const auto aggiungi = [&](int fisse, std::array<int, 3> pos) {
            // With a capogioco, a part holds it among its positions or, only when it comes
            // later, after them.
            const int ultima = pos[static_cast<std::size_t>(fisse - 1)];
            if (cap >= 0 && std::find(pos.begin(), pos.begin() + fisse, cap) == pos.begin() + fisse && cap < ultima) return;
            const double quante =
                cap > ultima ? Combinazioni(q - ultima - 2, k - fisse - 1) : Combinazioni(q - ultima - 1, k - fisse);
            if (quante <= 0) return;
            c.parti.push_back({static_cast<int>(g), fisse, pos, quante});
            tutte += quante;
            vuoto = false;
        };
        for (int i1 = 0; i1 + k <= q; ++i1)
            for (int i2 = i1 + 1; i2 + k - 1 <= q; ++i2) {
                if (i1 < 1 && k >= 7) {
                    for (int i3 = i2 + 1; i3 + k - 2 <= q; ++i3) aggiungi(3, {i1, i2, i3});
                } else {
                    aggiungi(2, {i1, i2, 0});
                }
            }
        if (!vuoto && tavole[g].f.empty()) tavole[g] = terno::Prepara(t, m);
    }
    c.tavole = &tavole;
    // A pair value is three times the terni of the pair with the j numbers taken, plus r - 2
    // terni with a third to come: at most (2j + k - 2) terni, and j is at most k - 2.
    std::int32_t massima = 0;
    for (const terno::Tavola& v : tavole)
        if (!v.f.empty()) massima = std::max(massima, *std::max_element(v.f.begin(), v.f.end()));
    c.corte = std::int64_t{massima} * (3 * k - 6) <= std::numeric_limits<std::int16_t>::max();
    if (c.corte)
        for (terno::Tavola& v : tavole)
            if (v.f16.size() != v.f.size()) v.f16.assign(v.f.begin(), v.f.end());
    const std::size_t parti = c.parti.size();
    c.trovati.resize(parti);
    c.finite.assign(parti, 0);
    c.sogliaParte = std::make_unique<std::atomic<std::int64_t>[]>(std::max<std::size_t>(parti, 1));
    for (std::size_t i = 0; i < parti; ++i) c.sogliaParte[i].store(-1);
    // The window's questions, from this thread only: where the finished parts end.
    int ultimoGruppo = -1, ultimoPrimo = -1;
    const auto punto = [&](int parte, double fatte) {
        PuntoRicerca pt;
        const terno::Parte& x = c.parti[static_cast<std::size_t>(parte)];
        pt.Gruppo = x.gruppo;
        pt.Profondita = x.gruppo != ultimoGruppo || x.posizioni[0] != ultimoPrimo ? 1 : 2;
        for (int s = 0; s < x.fisse; ++s) pt.Posizioni[static_cast<std::size_t>(s)] = x.posizioni[static_cast<std::size_t>(s)];
        pt.QuantiNumeri = static_cast<int>(gruppi[static_cast<std::size_t>(x.gruppo)].size());
        pt.Fermabile = true;
        pt.Avanzamento = tutte > 0 ? fatte / tutte : 0;
        return pt;
    };
    // The progress: the formations of the parts finished, wherever they stand.
    const auto chiedi = [&](int parte, double fatte) {
        if (!controllo || parte >= static_cast<int>(parti)) return false;
        PuntoRicerca pt = punto(parte, fatte);
        ultimoGruppo = pt.Gruppo;
        ultimoPrimo = pt.Posizioni[0];
        return controllo(pt);
    };
    // The best numbers of the group first, the window asked meanwhile as at the first part: a
    // stop there ends the search before it began.
    bool fermata = false;
    if (!c.parti.empty()) {
        terno::TerniMassimi propri;
        propri.tavole = &tavole;
        terno::TerniMassimi& massimi = noti ? *noti : propri;
        const int fino = std::min(7, k - 2);
        if (!noti && fino >= 5 && tutte >= limiti.formazioni) {
            // The best sets of each group's numbers, listed: the greatest of each size, and which
            // bound is closer, come from them where every group searched has its list.
            std::vector<char> cercato(gruppi.size(), 0);
            for (const terno::Parte& x : c.parti) cercato[static_cast<std::size_t>(x.gruppo)] = 1;
            c.insiemi.resize(gruppi.size());
            for (std::size_t g = 0; g < gruppi.size(); ++g)
                if (cercato[g]) c.insiemi[g] = InsiemiMigliori(tavole[g].f.data(), tavole[g].n, fino, limiti);
            for (int r = 5; r <= fino; ++r) {
                const auto x = static_cast<std::size_t>(r);
                std::int64_t migliore = -1;
                std::size_t dove = 0;
                bool tutti = true;
                for (std::size_t g = 0; g < gruppi.size() && tutti; ++g) {
                    if (!cercato[g]) continue;
                    const ElencoInsiemi& e = c.insiemi[g][x];
                    tutti = !e.Vuoto();
                    if (tutti && e.valori.front() > migliore) {
                        migliore = e.valori.front();
                        dove = g;
                    }
                }
                if (!tutti || migliore < 0) continue;
                std::vector<int> numeri;
                const Bits& posti = c.insiemi[dove][x].posti.front();
                for (std::size_t i = 0; i < gruppi[dove].size(); ++i)
                    if (posti.Ha(static_cast<int>(i))) numeri.push_back(gruppi[dove][i]);
                massimi.valore[x] = migliore;
                massimi.usato[x] = TerniInsiemeVicini(t, numeri, gruppi[dove], migliore) ? 1 : 0;
            }
        }
        // The sizes no list gives, searched.
        const ControlloRicerca domanda = [&](const PuntoRicerca& pt) { return pt.Fermabile && chiedi(0, 0); };
        fermata = !TerniMassimiGruppi(t, p, gruppi, massimi, controllo ? domanda : ControlloRicerca{});
        for (int r = 5; r <= fino; ++r) {
            const auto x = static_cast<std::size_t>(r);
            c.terniMassimi[x] = massimi.valore[x];
            c.conMassimi[x] = massimi.usato[x] == 1;
        }
    }
    if (!fermata) fermata = chiedi(0, 0);
    // A small search stays on this thread: starting others would cost more than they save.
    const unsigned quanti = tutte < 1e4 ? 1u : std::clamp(std::thread::hardware_concurrency(), 1u, 64u);
    std::vector<std::thread> fili;
    // Should the window's question throw, the threads are stopped and waited for.
    struct Unisci {
        terno::Comune& c;
        std::vector<std::thread>& fili;
        ~Unisci() {
            c.ferma.store(true);
            for (auto& f : fili)
                if (f.joinable()) f.join();
        }
    } unisci{c, fili};
    if (!fermata && quanti > 1) {
        try {
            for (unsigned i = 0; i < std::min<std::size_t>(quanti, parti); ++i)
                fili.emplace_back([&c] { terno::Esploratore(c).Lavora(); });
        } catch (const std::system_error&) {
            // No more threads: those started do the work.
        }
    }
    if (!fermata && fili.empty()) {
        // On this thread, asking between parts.
        terno::Esploratore e(c);
        for (int i = 0; i < static_cast<int>(parti); ++i) {
            if (i > 0 && chiedi(i, c.fatte)) {
                fermata = true;
                break;
            }
            e.Esegui(i);
        }
    } else if (!fermata) {
        std::unique_lock<std::mutex> l(c.mutex);
        while (c.prefisso < static_cast<int>(parti)) {
            // The window is asked every hundredth of a second, and a stop is heard within it.
            if (c.fatto.wait_for(l, std::chrono::milliseconds(10),
                                 [&] { return c.prefisso >= static_cast<int>(parti) || c.errore; }))
                break;
            const int at = c.prefisso;
            const double fatte = c.fatte;
            l.unlock();
            fermata = chiedi(at, fatte);
            l.lock();
            if (fermata) {
                c.ferma.store(true);
                break;
            }
        }
    }
    for (auto& f : fili) f.join();
    fili.clear();
    if (c.errore) std::rethrow_exception(c.errore);
    // What the walk met up to the first part not finished.
    const int finite = fermata ? c.prefisso : static_cast<int>(parti);
    if (finite < static_cast<int>(parti)) {
        esito.Interrotta = true;
        esito.Arresto = punto(finite, c.fatte);
        esito.Arresto.Profondita = c.parti[static_cast<std::size_t>(finite)].fisse;
    } else if (fermata && parti > 0) {
        fermata = false;
    }
    std::vector<Voce> voci;
    for (int i = 0; i < finite; ++i)
        for (Voce& v : c.trovati[static_cast<std::size_t>(i)].voci) voci.push_back(std::move(v));
    std::sort(voci.begin(), voci.end(), VoceMinore);
    if (static_cast<int>(voci.size()) < n) {
        // Not full: the formations in the order they came in.
        std::sort(voci.begin(), voci.end(), [k](const Voce& a, const Voce& b) { return PrimaNelCammino(a.posto, b.posto, k); });
    } else {
        voci.erase(voci.begin(), voci.end() - n);
        const std::int64_t g = voci.front().frequenza;
        // The last formation of the walk of at least the N-th frequency.
        const Posto* ultima = nullptr;
        std::int64_t fu = 0;
        for (int i = finite - 1; i >= 0 && ultima == nullptr; --i)
            for (const auto& [fr, pos] : c.trovati[static_cast<std::size_t>(i)].ultime)
                if (fr >= g && (ultima == nullptr || PrimaNelCammino(*ultima, pos, k))) {
                    ultima = &pos;
                    fu = fr;
                }
        const ControlloRicerca nessuno;
        RicercaFrequenze prime(t, p, nessuno, Scopo::Prime, n, true, 0);
        prime.Esegui(gruppi);
        Voce x{fu, {}, *ultima};
        const std::vector<int>& m = gruppi[static_cast<std::size_t>(x.posto.gruppo)];
        for (int s = 0; s < k; ++s) x.numeri.push_back(m[static_cast<std::size_t>(x.posto.idx[static_cast<std::size_t>(s)])]);
        const bool traLePrime = std::any_of(prime.voci_.begin(), prime.voci_.end(),
                                            [&](const Voce& v) { return StessoPosto(v.posto, x.posto, k); });
        if (traLePrime) {
            voci = prime.voci_;
        } else {
            const auto it = std::find_if(voci.begin(), voci.end(), [&](const Voce& v) { return StessoPosto(v.posto, x.posto, k); });
            voci.erase(it != voci.end() ? it : voci.begin());
            voci.push_back(x);
        }
        std::sort(voci.begin(), voci.end(), VoceMinore);
    }
    for (auto& v : voci) esito.Trovate.push_back({std::move(v.numeri), v.frequenza});
    return esito;
}

} // namespace

EsitoRicerca CercaFormazioni(const TabelleFormazioni& t, const ParametriFormazioni& p,
                             const ControlloRicerca& controllo) {
    return CercaFormazioni(t, p, controllo, LimitiInsiemi{});
}

EsitoRicerca CercaFormazioni(const TabelleFormazioni& t, const ParametriFormazioni& p, const ControlloRicerca& controllo,
                             const LimitiInsiemi& limiti) {
    EsitoRicerca esito;
    if (p.Dimensione < 3 || p.Dimensione > 10) return esito;
    const std::vector<int> candidati = p.Tipo == Gruppo::Tutti ? CandidatiTutti(t, p) : std::vector<int>{};
    const auto gruppi = GruppiFormazioni(p.Tipo, p.Cifra, candidati);
    int n = std::clamp(p.Risultati, 1, 50);
    if (!p.Frequenze) {
        if (p.Tipo == Gruppo::Gemelli && n >= 30) n = 28;
        return CercaRitardo(t, p, controllo, gruppi, n);
    }
    if (p.Sorte == 3 && p.Dimensione >= 5) return CercaFrequenzeTerno(t, p, controllo, gruppi, n, limiti);
    // Ambo: the list keeps the N greatest (frequency, key) whatever the order; the terno
    // quartine's list changes only for a greater frequency, so the walk in its order with
    // the bound is the list itself.
    const bool ambo = p.Sorte == 2;
    RicercaFrequenze r(t, p, controllo, ambo ? Scopo::Migliori : Scopo::SoloMaggiori, n, true,
                       ambo ? (p.Dimensione >= 5 ? 5 : 0) : 4);
    r.Esegui(gruppi);
    esito.Interrotta = r.fermata_;
    esito.Arresto = r.arresto_;
    auto voci = r.voci_;
    if (ambo) {
        std::sort(voci.begin(), voci.end(), VoceMinore);
        std::reverse(voci.begin(), voci.end());
    }
    for (auto& v : voci) esito.Trovate.push_back({std::move(v.numeri), v.frequenza});
    return esito;
}

} // namespace stats::ritformazioni
