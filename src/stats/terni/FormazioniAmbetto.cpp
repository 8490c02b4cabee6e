#include "common/SoloCalcolo.h"
#include "stats/terni/FormazioniAmbetto.h"

#include "common/GruppiNumeri.h"
#include "stats/terni/GruppiNumeri.h"

#include <algorithm>
#include <limits>
#include <queue>
#include <set>
#include <string_view>
#include <tuple>

namespace stats::ambetto {

namespace {

int Prima(int n) { return n == 1 ? 90 : n - 1; }
int Dopo(int n) { return n == 90 ? 1 : n + 1; }

struct Voce {
    std::int32_t Valore, Altro;
    std::array<int, 6> Numeri;
    bool operator<(const Voce& o) const { return std::tie(Valore, Altro, Numeri) < std::tie(o.Valore, o.Altro, o.Numeri); }
};

} // namespace

Scansione ScansionaAmbetti(std::span<const common::RecordEstrazione> archivio, const ParametriScansione& p,
                           const std::function<bool(std::int32_t)>& perEstrazione) {
    Scansione s;
    UsciteCoppie& u = s.Uscite;
    const std::int32_t fine = std::min<std::int32_t>(p.Periodo.Fine, static_cast<std::int32_t>(archivio.size()));
    for (std::int32_t d = std::max<std::int32_t>(p.Periodo.Inizio, 1); d <= fine; ++d) {
        if (perEstrazione && perEstrazione(d)) {
            s.Interrotta = true;
            s.Uscite = {};
            return s;
        }
        const common::RecordEstrazione& rec = archivio[static_cast<std::size_t>(d - 1)];
        if (!p.Filtro.ValidaEstrazione(std::string_view(rec.Data, 8), rec.GiornoSettimana)) continue;
        ++u.EstrazioniAnalizzate;
        bool presente = false;
        for (int w = 1; w <= 11; ++w) {
            if (!p.Ruote[static_cast<std::size_t>(w)]) continue;
            std::array<int, 5> n{};
            int k = 0;
            bool numeri = false;
            for (int pos = 0; pos < 5; ++pos) {
                const int x = rec.Ruote[w - 1][pos];
                numeri = numeri || x != 0;
                // Numbers outside 1..90 of a damaged record make no pair.
                if (x >= 1 && x <= 90) n[static_cast<std::size_t>(k++)] = x;
            }
            if (!numeri) continue;
            presente = true;
            std::sort(n.begin(), n.begin() + k);
            for (int i = 0; i < k; ++i)
                for (int j = i + 1; j < k; ++j) {
                    if (n[i] == n[j]) continue;
                    const std::size_t c = UsciteCoppie::Indice(n[i], n[j]);
                    u.Ultima[c] = u.EstrazioniAnalizzate;
                    ++u.Frequenza[c];
                }
        }
        if (!presente) --u.EstrazioniAnalizzate;
    }
    return s;
}

std::vector<std::array<int, 2>> CoppieAmbetto(std::span<const int> f) {
    std::vector<std::array<int, 2>> coppie;
    auto membro = [&f](int n) { return std::find(f.begin(), f.end(), n) != f.end(); };
    for (std::size_t i = 0; i < f.size(); ++i)
        for (std::size_t j = 0; j < f.size(); ++j) {
            if (i == j) continue;
            for (int z : {Prima(f[j]), Dopo(f[j])})
                if (!membro(z)) coppie.push_back({std::min(f[i], z), std::max(f[i], z)});
        }
    return coppie;
}

std::int64_t FormazioniTotali(int dimensione, bool distanza) {
    const std::int64_t n = distanza ? 91 - dimensione : 90;
    std::int64_t c = 1;
    for (int i = 0; i < dimensione; ++i) c = c * (n - i) / (i + 1);
    return c;
}

namespace {

// The list of the best N as the window keeps its records: the first N formations met fill
// it, then its smallest entry (by value, other value, formation) gives way only to a
// strictly greater value.
class Classifica {
public:
    explicit Classifica(std::size_t n) : n_(n) {}
    void Proponi(const Voce& v) {
        if (voci_.size() < n_) voci_.insert(v);
        else if (!voci_.empty() && voci_.begin()->Valore < v.Valore) {
            voci_.erase(voci_.begin());
            voci_.insert(v);
        }
    }
    bool Piena() const { return voci_.size() >= n_; }
    // Once full, the least value that still changes the list.
    std::int64_t Ingresso() const { return voci_.empty() ? Mai : std::int64_t{voci_.begin()->Valore} + 1; }
    const std::multiset<Voce>& Voci() const { return voci_; }
    static constexpr std::int64_t Mai = std::int64_t{1} << 40;

private:
    std::size_t n_;
    std::multiset<Voce> voci_;
};

// By position q of a group and count r: the formations that follow q when it is chosen
// and r numbers are still to come, as the walk produces them (with the distance filter,
// never a number right after the one before). What a cut leaves out, so the walk's count
// goes on as if it had gone through.
class Completamenti {
public:
    Completamenti(const std::vector<int>& g, bool distanza) : m_(g.size()), c_(g.size() * 7, 0) {
        for (std::size_t q = m_; q-- > 0;) {
            c_[q * 7] = 1;
            for (std::size_t r = 1; r <= 6; ++r)
                for (std::size_t s = q + 1; s < m_; ++s)
                    if (!distanza || g[s] != g[q] + 1) c_[q * 7 + r] += c_[s * 7 + r - 1];
        }
    }
    std::int64_t Dopo(std::size_t q, int r) const { return c_[q * 7 + static_cast<std::size_t>(r)]; }
    // Every formation of k numbers of the group.
    std::int64_t Tutte(int k) const {
        std::int64_t t = 0;
        for (std::size_t q = 0; q < m_; ++q) t += Dopo(q, k - 1);
        return t;
    }

private:
    std::size_t m_;
    std::vector<std::int64_t> c_;
};

// The j greatest values put in (j up to 5) and their sum.
class Vetta {
public:
    explicit Vetta(std::size_t j) : j_(j) {}
    void Metti(std::int64_t x) {
        if (j_ == 0) return;
        if (n_ == j_) {
            if (v_[j_ - 1] >= x) return;
            somma_ -= v_[--n_];
        }
        std::size_t i = n_++;
        for (; i > 0 && v_[i - 1] < x; --i) v_[i] = v_[i - 1];
        v_[i] = x;
        somma_ += x;
    }
    std::int64_t Somma() const { return somma_; }
    // The sum of the i greatest.
    std::int64_t Prime(std::size_t i) const {
        std::int64_t s = 0;
        for (std::size_t x = 0; x < std::min(i, n_); ++x) s += v_[x];
        return s;
    }

private:
    std::size_t j_, n_ = 0;
    std::array<std::int64_t, 5> v_{};
    std::int64_t somma_ = 0;
};

// The last outing and the frequency of a whole formation, pair by pair as GeneraAmbetti
// gives them: membro marks its numbers.
std::pair<std::int32_t, std::int32_t> Misura(const UsciteCoppie& u, std::span<const int> f,
                                             const std::array<bool, 92>& membro) {
    std::int32_t ultima = 0, frequenza = 0;
    for (std::size_t i = 0; i < f.size(); ++i)
        for (std::size_t j = 0; j < f.size(); ++j) {
            if (i == j) continue;
            for (int z : {Prima(f[j]), Dopo(f[j])}) {
                if (membro[static_cast<std::size_t>(z)]) continue;
                const std::size_t c = UsciteCoppie::Indice(f[i], z);
                ultima = std::max(ultima, u.Ultima[c]);
                frequenza += u.Frequenza[c];
            }
        }
    return {ultima, frequenza};
}

// Tells the formations passed, measured or cut, about every thousandth of them.
class Avanzamento {
public:
    Avanzamento(const std::function<void(std::int64_t)>& progresso, std::int64_t totale)
        : progresso_(progresso), passo_(std::max<std::int64_t>(1000, totale / 1000)) {}
    void Aggiungi(std::int64_t quante) {
        trovate_ += quante;
        if (progresso_ && trovate_ / passo_ != detto_ / passo_) {
            detto_ = trovate_;
            progresso_(trovate_);
        }
    }
    std::int64_t Trovate() const { return trovate_; }

private:
    const std::function<void(std::int64_t)>& progresso_;
    std::int64_t passo_, trovate_ = 0, detto_ = 0;
};

std::int64_t Totale(const ParametriRicerca& p, int k) {
    std::int64_t t = 0;
    for (const std::vector<int>& g : p.Gruppi)
        t += Completamenti(g, p.Distanza).Tutte(k);
    return t;
}

// The delay search walks every formation in order; once the list is full a partial
// formation is dropped when the pairs it keeps whatever numbers follow already came out
// no earlier than the smallest delay listed allows.
bool CercaPerRitardo(const UsciteCoppie& u, const ParametriRicerca& p, int k, const std::function<bool()>& perTerzo,
                     Avanzamento& avanzamento, std::multiset<Voce>& voci) {
    const std::int32_t e = u.EstrazioniAnalizzate;
    Classifica lista(p.Risultati);
    std::array<int, 6> f{};
    std::array<bool, 92> membro{};
    bool fermo = false;

    // The pairs a partial formation keeps whatever numbers follow: those whose neighbour
    // lies below its last number and outside it, as later numbers are greater.
    auto tagliata = [&](int quanti) {
        if (!lista.Piena() || p.Risultati == 0) return false;
        const int ultimo = f[static_cast<std::size_t>(quanti - 1)];
        std::int32_t massimo = 0;
        for (int j = 0; j < quanti; ++j)
            for (int z : {Prima(f[static_cast<std::size_t>(j)]), Dopo(f[static_cast<std::size_t>(j)])}) {
                if (z >= ultimo || membro[static_cast<std::size_t>(z)]) continue;
                for (int i = 0; i < quanti; ++i)
                    if (i != j) massimo = std::max(massimo, u.UltimaCoppia(f[static_cast<std::size_t>(i)], z));
            }
        return e - massimo < lista.Ingresso();
    };

    auto misura = [&] {
        avanzamento.Aggiungi(1);
        if (p.Capogioco != 0 && !membro[static_cast<std::size_t>(std::clamp(p.Capogioco, 0, 91))]) return;
        const auto [ultima, frequenza] = Misura(u, std::span<const int>(f.data(), static_cast<std::size_t>(k)), membro);
        Voce v{e - ultima, frequenza, {}};
        std::copy(f.begin(), f.begin() + k, v.Numeri.begin());
        lista.Proponi(v);
    };

    for (const std::vector<int>& g : p.Gruppi) {
        const Completamenti completamenti(g, p.Distanza);
        std::function<void(std::size_t, int)> scegli = [&](std::size_t da, int posto) {
            for (std::size_t i = da; i + static_cast<std::size_t>(k - posto) <= g.size() && !fermo; ++i) {
                const int n = g[i];
                if (p.Distanza && posto > 0 && n == f[static_cast<std::size_t>(posto - 1)] + 1) continue;
                f[static_cast<std::size_t>(posto)] = n;
                membro[static_cast<std::size_t>(n)] = true;
                if (posto == 2 && perTerzo && perTerzo()) fermo = true;
                else if (posto + 1 == k) misura();
                else if (posto == 0 || !tagliata(posto + 1)) scegli(i + 1, posto + 1);
                else avanzamento.Aggiungi(completamenti.Dopo(i, k - posto - 1));
                membro[static_cast<std::size_t>(n)] = false;
            }
        };
        scegli(0, 0);
        if (fermo) return false;
    }
    voci = lista.Voci();
    return true;
}

// The frequency search. A formation's frequency is, over its ordered pairs (x, y), the
// frequencies of x with the neighbours of y that are not in it. Without two neighbours in a
// formation that is the sum over its pairs of D(x, y), x with y's neighbours and y with x's,
// and with neighbours in it the sum less the pairs that fall: never more. So a partial
// formation S with r numbers to come, taken from the candidates after its last, reaches at
// most freq(S) + the sum over the r of G(t) = the sum of D(s, t) over S, + the pairs among
// the r, each at most half of its r - 1 best D among the candidates. A part that cannot
// reach the value that changes the list is cut: the list ends as the full walk leaves it.
// That value starts from an estimate, the N-th best value of all, found first by the same
// cut walking the most promising numbers first: a formation below the N-th best value
// can never stay in the list and never decides which one gives way, so leaving those out
// from the start keeps the list as the walk in order leaves it.
class Frequenze {
public:
    Frequenze(const UsciteCoppie& u, const ParametriRicerca& p, int k, const std::function<bool()>& perTerzo,
              Avanzamento& avanzamento)
        : u_(u), p_(p), k_(k), perTerzo_(perTerzo), avanzamento_(avanzamento), lista_(p.Risultati),
          d_(91 * 91, 0) {
        auto fr = [&u](int a, int b) { return a == b ? 0 : u.FrequenzaCoppia(a, b); };
        for (int x = 1; x <= 90; ++x)
            for (int y = 1; y <= 90; ++y)
                if (x != y)
                    d_[Cella(x, y)] = fr(x, Prima(y)) + fr(x, Dopo(y)) + fr(y, Prima(x)) + fr(y, Dopo(x));
    }

    // The entries in the walk's order; false when stopped.
    bool Cerca() {
        // The estimate: the N-th best value, found walking the best first.
        stima_ = true;
        for (const std::vector<int>& g : p_.Gruppi)
            if (!Gruppo(g)) return false;
        soglia_ = migliori_.size() >= p_.Risultati && !migliori_.empty() ? std::int64_t{migliori_.top()}
                                                                            : std::numeric_limits<std::int32_t>::min();
        stima_ = false;
        for (const std::vector<int>& g : p_.Gruppi)
            if (!Gruppo(g)) return false;
        return true;
    }
    const Classifica& Lista() const { return lista_; }

private:
    static std::size_t Cella(int a, int b) { return static_cast<std::size_t>(a) * 91 + static_cast<std::size_t>(b); }
    std::int32_t D(int a, int b) const { return d_[Cella(a, b)]; }

    // The least value a formation needs to count.
    std::int64_t Ingresso() const {
        if (p_.Risultati == 0) return Classifica::Mai;
        if (stima_) return migliori_.size() >= p_.Risultati ? std::int64_t{migliori_.top()} + 1 : INT32_MIN;
        return lista_.Piena() ? lista_.Ingresso() : soglia_;
    }

    bool Fermati() {
        if (perTerzo_ && perTerzo_()) fermo_ = true;
        return fermo_;
    }
    void Salta(std::size_t q, int r) {
        if (!stima_) avanzamento_.Aggiungi(completamenti_->Dopo(q, r));
    }

    // What adding n to the d numbers chosen adds to the frequency.
    std::int32_t Aggiunta(int d, std::size_t q, int n) const {
        const Livello& l = livelli_[static_cast<std::size_t>(d)];
        if (!l.adiacenti && !membro_[static_cast<std::size_t>(Prima(n))] && !membro_[static_cast<std::size_t>(Dopo(n))])
            return l.G[q];
        auto fr = [this](int a, int b) { return a == b ? 0 : u_.FrequenzaCoppia(a, b); };
        std::int32_t somma = 0;
        for (int i = 0; i < d; ++i) {
            const int y = f_[static_cast<std::size_t>(i)];
            for (int z : {Prima(y), Dopo(y)})
                if (!membro_[static_cast<std::size_t>(z)] && z != n) somma += fr(n, z);
        }
        for (int z : {Prima(n), Dopo(n)}) {
            const bool dentro = membro_[static_cast<std::size_t>(z)];
            for (int i = 0; i < d; ++i) {
                const int x = f_[static_cast<std::size_t>(i)];
                // A neighbour of n in the formation: the pairs of its own that n falls on go.
                if (!dentro) somma += fr(x, z);
                else if (x != z) somma -= fr(x, n);
            }
        }
        return somma;
    }

    // Chooses n at position q as the (d + 1)-th number.
    void Scegli(int d, std::size_t q, int n) {
        const Livello& l = livelli_[static_cast<std::size_t>(d)];
        Livello& dopo = livelli_[static_cast<std::size_t>(d + 1)];
        dopo.frequenza = d == 0 ? 0 : l.frequenza + Aggiunta(d, q, n);
        dopo.adiacenti = d != 0 && (l.adiacenti || membro_[static_cast<std::size_t>(Prima(n))] ||
                                    membro_[static_cast<std::size_t>(Dopo(n))]);
        const std::vector<int>& g = *gruppo_;
        for (std::size_t s = q + 1; s < g.size(); ++s) dopo.G[s] = (d == 0 ? 0 : l.G[s]) + D(n, g[s]);
        f_[static_cast<std::size_t>(d)] = n;
        membro_[static_cast<std::size_t>(n)] = true;
    }

    void Foglia(int n, std::int64_t valore) {
        if (stima_) {
            if (migliori_.size() < p_.Risultati) migliori_.push(static_cast<std::int32_t>(valore));
            else if (migliori_.top() < valore) {
                migliori_.pop();
                migliori_.push(static_cast<std::int32_t>(valore));
            }
            return;
        }
        membro_[static_cast<std::size_t>(n)] = true;
        f_[static_cast<std::size_t>(k_ - 1)] = n;
        const auto [ultima, frequenza] = Misura(u_, std::span<const int>(f_.data(), static_cast<std::size_t>(k_)), membro_);
        membro_[static_cast<std::size_t>(n)] = false;
        Voce v{frequenza, u_.EstrazioniAnalizzate - ultima, {}};
        std::copy(f_.begin(), f_.begin() + k_, v.Numeri.begin());
        lista_.Proponi(v);
    }

    bool Gruppo(const std::vector<int>& g) {
        const std::size_t m = g.size();
        if (m < static_cast<std::size_t>(k_)) return true;
        gruppo_ = &g;
        const Completamenti completamenti(g, p_.Distanza);
        completamenti_ = &completamenti;
        migliori5_.assign((m + 1) * m, {});
        std::vector<Vetta> vetta(m, Vetta(5));
        for (std::size_t inizio = m; inizio-- > 0;) {
            for (std::size_t q = 0; q < m; ++q) {
                if (q != inizio) vetta[q].Metti(D(g[q], g[inizio]));
                auto& somme = migliori5_[inizio * m + q];
                for (std::size_t j = 0; j <= 5; ++j) somme[j] = static_cast<std::int32_t>(vetta[q].Prime(j));
            }
        }
        const int capo = p_.Capogioco;
        posizioneCapo_ = capo == 0 ? -1 : static_cast<std::ptrdiff_t>(std::find(g.begin(), g.end(), capo) - g.begin());
        if (capo != 0 && posizioneCapo_ == static_cast<std::ptrdiff_t>(m)) {
            // No formation of this group holds the capogioco.
            for (std::size_t q = 0; q < m; ++q) Salta(q, k_ - 1);
            return true;
        }
        for (std::size_t q = 0; q + static_cast<std::size_t>(k_) <= m; ++q) {
            if (posizioneCapo_ >= 0 && static_cast<std::ptrdiff_t>(q) > posizioneCapo_) {
                Salta(q, k_ - 1);
                continue;
            }
            Scegli(0, q, g[q]);
            Nodo(1, q);
            membro_[static_cast<std::size_t>(g[q])] = false;
            if (fermo_) return false;
        }
        return true;
    }

    // d numbers chosen, the last at position ultimo.
    void Nodo(int d, std::size_t ultimo) {
        const std::vector<int>& g = *gruppo_;
        const std::size_t m = g.size();
        const int r = k_ - d;
        const int precedente = f_[static_cast<std::size_t>(d - 1)];
        const bool manca = posizioneCapo_ >= 0 && !membro_[static_cast<std::size_t>(p_.Capogioco)];
        const Livello& l = livelli_[static_cast<std::size_t>(d)];
        if (r == 1) {
            for (std::size_t q = ultimo + 1; q < m; ++q) {
                const int n = g[q];
                if (p_.Distanza && n == precedente + 1) continue;
                if (d == 2 && Fermati()) return;
                Salta(q, 0);
                if (manca && n != p_.Capogioco) continue;
                const std::int64_t valore = std::int64_t{l.frequenza} + Aggiunta(d, q, n);
                if (valore >= Ingresso()) Foglia(n, valore);
            }
            return;
        }
        // h(q): twice what position q can bring; dopo(q): twice the best r - 1 of the rest.
        std::array<std::int64_t, 90>& h = h_[static_cast<std::size_t>(d)];
        std::array<std::int64_t, 90>& resto = resto_[static_cast<std::size_t>(d)];
        Vetta vetta(static_cast<std::size_t>(r - 1));
        for (std::size_t q = m; q-- > ultimo + 1;) {
            resto[q] = vetta.Somma();
            h[q] = 2 * std::int64_t{l.G[q]} + migliori5_[(ultimo + 1) * m + q][static_cast<std::size_t>(r - 1)];
            vetta.Metti(h[q]);
        }
        std::array<std::size_t, 90>& ordine = ordine_[static_cast<std::size_t>(d)];
        std::size_t quanti = 0;
        for (std::size_t q = ultimo + 1; q + static_cast<std::size_t>(r) <= m; ++q) ordine[quanti++] = q;
        if (stima_)
            std::stable_sort(ordine.begin(), ordine.begin() + static_cast<std::ptrdiff_t>(quanti),
                             [&](std::size_t a, std::size_t b) { return h[a] + resto[a] > h[b] + resto[b]; });
        const std::int64_t base = 2 * std::int64_t{l.frequenza};
        for (std::size_t i = 0; i < quanti; ++i) {
            const std::size_t q = ordine[i];
            const int n = g[q];
            if (p_.Distanza && n == precedente + 1) continue;
            if (d == 2 && Fermati()) return;
            if ((manca && n != p_.Capogioco && static_cast<std::ptrdiff_t>(q) > posizioneCapo_) ||
                base + h[q] + resto[q] < 2 * Ingresso()) {
                Salta(q, r - 1);
                continue;
            }
            Scegli(d, q, n);
            Nodo(d + 1, q);
            membro_[static_cast<std::size_t>(n)] = false;
            if (fermo_) return;
        }
    }

    struct Livello {
        std::int32_t frequenza = 0;
        bool adiacenti = false;
        std::array<std::int32_t, 90> G{};
    };

    const UsciteCoppie& u_;
    const ParametriRicerca& p_;
    const int k_;
    const std::function<bool()>& perTerzo_;
    Avanzamento& avanzamento_;
    Classifica lista_;
    std::vector<std::int32_t> d_;
    std::priority_queue<std::int32_t, std::vector<std::int32_t>, std::greater<>> migliori_;
    std::int64_t soglia_ = INT32_MIN;
    bool stima_ = false, fermo_ = false;
    const std::vector<int>* gruppo_ = nullptr;
    const Completamenti* completamenti_ = nullptr;
    // By the first position counted i and a position q: the sums of the j best D of g[q]
    // with the numbers from i on, j up to 5.
    std::vector<std::array<std::int32_t, 6>> migliori5_;
    std::ptrdiff_t posizioneCapo_ = -1;
    std::array<int, 6> f_{};
    std::array<bool, 92> membro_{};
    std::array<Livello, 7> livelli_{};
    std::array<std::array<std::int64_t, 90>, 7> h_{}, resto_{};
    std::array<std::array<std::size_t, 90>, 7> ordine_{};
};

} // namespace

EsitoRicerca CercaFormazioniAmbetto(const UsciteCoppie& u, const ParametriRicerca& p,
                                    const std::function<bool()>& perTerzo,
                                    const std::function<void(std::int64_t)>& progresso) {
    EsitoRicerca esito;
    const int k = std::clamp(p.Dimensione, 3, 6);
    Avanzamento avanzamento(progresso, Totale(p, k));
    std::multiset<Voce> voci;
    if (p.Frequenze) {
        Frequenze ricerca(u, p, k, perTerzo, avanzamento);
        if (!ricerca.Cerca()) {
            esito.Interrotta = true;
            return esito;
        }
        voci = ricerca.Lista().Voci();
    } else {
        if (!CercaPerRitardo(u, p, k, perTerzo, avanzamento, voci)) {
            esito.Interrotta = true;
            return esito;
        }
    }
    esito.Trovate = avanzamento.Trovate();
    for (const Voce& v : voci) {
        RigaAmbetto r;
        r.Formazione = common::TestoGruppo({v.Numeri.begin(), v.Numeri.begin() + k});
        r.Ritardo = p.Frequenze ? v.Altro : v.Valore;
        r.Frequenza = p.Frequenze ? v.Valore : v.Altro;
        esito.Righe.push_back(std::move(r));
    }
    return esito;
}

} // namespace stats::ambetto
