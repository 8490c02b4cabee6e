#include "common/SoloCalcolo.h"
#include "stats/formationdelays/RicercaFormazioni.h"

#include "common/GruppiNumeri.h"
#include "vb/vb.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <string_view>

namespace stats::ritformazioni {

namespace {

// "No formation yet": above any count of draws.
constexpr std::int32_t NessunaUscita = 100000;

const common::RecordEstrazione& Record(std::span<const common::RecordEstrazione> archivio, std::int32_t d) {
    return archivio[static_cast<std::size_t>(d - 1)];
}

bool Valida(const common::Filtro& f, const common::RecordEstrazione& r) {
    return f.ValidaEstrazione(std::string_view(r.Data, 8), r.GiornoSettimana);
}

int QuantiConsentiti(const common::Filtro& f) {
    int q = 0;
    for (int n = 1; n <= 90; ++n) q += f.NumeroConsentito(n) ? 1 : 0;
    return q;
}

// The draws of the recent window that score the candidates of the delay search.
std::int32_t FinestraAlgoritmo(const ParametriFormazioni& p) {
    static constexpr int base[4] = {450, 425, 400, 350};
    const int k = base[std::clamp(p.Algoritmo, 1, 4) - 1] * (p.Sorte == 3 ? 10 : 1);
    return k / std::max(1, p.QuanteRuote());
}

// The numbers of a wheel the number restriction allows, as the filtered sorted reading
// of a wheel gives them: a missing number ends the reading, and a reading ended so with
// nothing kept is a wheel without numbers.
struct NumeriFiltrati {
    int n[5]{};
    int quanti = 0;
    bool vuota = false;
};
NumeriFiltrati LeggiFiltrati(const std::uint8_t* ruota, const common::Filtro& f) {
    NumeriFiltrati r;
    for (int i = 0; i < 5; ++i) {
        if (ruota[i] == 0) {
            r.vuota = r.quanti == 0;
            return r;
        }
        if (f.NumeroConsentito(ruota[i])) r.n[r.quanti++] = ruota[i];
    }
    std::sort(r.n, r.n + r.quanti);
    return r;
}

void PassataAmbo(const ParametriFormazioni& p, TabelleFormazioni& t, std::int32_t d,
                 const common::RecordEstrazione& rec, int& vuote) {
    const bool tutti = p.Tipo == Gruppo::Tutti;
    const std::int32_t finestra = FinestraAlgoritmo(p);
    vuote = PerOgniRuota(p, rec, [&](const std::uint8_t* r) {
        int numeri[5];
        for (int i = 0; i < 5; ++i) numeri[i] = p.Filtro.NumeroConsentito(r[i]) && r[i] <= 90 ? r[i] : 0;
        if (tutti && (p.Frequenze || d > p.Periodo.Fine - finestra))
            for (int i = 0; i < 5; ++i)
                if (r[i] >= 1 && r[i] <= 90 && p.Filtro.NumeroConsentito(r[i])) ++t.FrequenzaNumeri[r[i]];
        for (int i = 0; i < 4; ++i)
            for (int j = i + 1; j < 5; ++j)
                if (numeri[i] != 0 && numeri[j] != 0 && numeri[i] != numeri[j]) {
                    const int coppia[2] = {numeri[i], numeri[j]};
                    t.Segna(coppia, 2, t.EstrazioniValide);
                }
        return true;
    });
}

void PassataTerno(const ParametriFormazioni& p, TabelleFormazioni& t, std::int32_t d,
                  const common::RecordEstrazione& rec, int& vuote) {
    const bool tutti = p.Tipo == Gruppo::Tutti;
    const std::int32_t finestra = FinestraAlgoritmo(p);
    for (int w = 1; w <= 11; ++w) {
        if (!p.Ruote[static_cast<std::size_t>(w)]) continue;
        NumeriFiltrati r = LeggiFiltrati(rec.Ruote[w - 1], p.Filtro);
        if (r.vuota) {
            ++vuote;
            continue;
        }
        // A damaged record may repeat a number: it is counted once.
        r.quanti = static_cast<int>(std::unique(r.n, r.n + r.quanti) - r.n);
        if (r.quanti < 3) continue;
        for (int a = 0; a < r.quanti; ++a)
            for (int b = a + 1; b < r.quanti; ++b)
                for (int c = b + 1; c < r.quanti; ++c) {
                    const int terno[3] = {r.n[a], r.n[b], r.n[c]};
                    t.SegnaInOrdine(terno, t.EstrazioniValide);
                }
        if (tutti && (p.Frequenze || d > p.Periodo.Fine - finestra))
            for (int a = 0; a < r.quanti; ++a) ++t.FrequenzaNumeri[static_cast<std::size_t>(r.n[a])];
    }
}

// The last draws of the period weigh most in the delay search's candidate order.
void BonusRecente(std::span<const common::RecordEstrazione> archivio, const ParametriFormazioni& p,
                  TabelleFormazioni& t) {
    const auto aggiungi = [&](const common::RecordEstrazione& rec, int w) {
        for (int i = 0; i < 5; ++i) {
            const int n = rec.Ruote[w - 1][i];
            if (n >= 1 && n <= 90) t.FrequenzaNumeri[static_cast<std::size_t>(n)] += 20;
        }
    };
    const auto fine = std::min<std::int32_t>(p.Periodo.Fine, static_cast<std::int32_t>(archivio.size()));
    for (int w = 1; w <= 10; ++w) {
        if (!p.Ruote[static_cast<std::size_t>(w)]) continue;
        if (p.Sorte == 2) {
            // The last four draw indexes, whatever the restrictions say.
            for (std::int32_t d = std::max<std::int32_t>(1, fine - 3); d <= fine; ++d) aggiungi(Record(archivio, d), w);
        } else {
            // The last fifteen draws the restrictions accept, wheel by wheel.
            int accettate = 0;
            for (std::int32_t d = fine; d >= std::max<std::int32_t>(1, p.Periodo.Inizio) && accettate < 15; --d) {
                if (!Valida(p.Filtro, Record(archivio, d))) continue;
                ++accettate;
                aggiungi(Record(archivio, d), w);
            }
        }
    }
}

// The group of a digit of the kind; none for a digit the kind does not have.
std::vector<int> MembriGruppo(Gruppo tipo, int cifra) {
    using common::TipoGruppi;
    switch (tipo) {
    case Gruppo::Cadenza: return common::GruppoDi(TipoGruppi::Cadenza, cifra);
    case Gruppo::Decina: return common::GruppoDi(TipoGruppi::DecinaNaturale, cifra);
    case Gruppo::Figura: return common::GruppoDi(TipoGruppi::Figura, cifra);
    case Gruppo::Quindicina: return common::GruppoDi(TipoGruppi::Quindicina, cifra);
    case Gruppo::Gemelli: return common::GruppoDi(TipoGruppi::Gemelli, 1);
    case Gruppo::Tutti: return common::SerieNumeri(1, 1, 90);
    }
    return {};
}

// The positions of one group as a set of indexes below 128.
struct Bits {
    std::uint64_t w[2]{};
    static Bits Primi(int n) {
        Bits b;
        for (int i = 0; i < n; ++i) b.Metti(i);
        return b;
    }
    void Metti(int i) { w[i >> 6] |= std::uint64_t{1} << (i & 63); }
    Bits operator&(const Bits& o) const { return {{w[0] & o.w[0], w[1] & o.w[1]}}; }
    Bits& operator&=(const Bits& o) {
        w[0] &= o.w[0];
        w[1] &= o.w[1];
        return *this;
    }
    int Conta() const { return std::popcount(w[0]) + std::popcount(w[1]); }
    // The indexes above i.
    static Bits Oltre(int i) {
        Bits b;
        if (i < 63) {
            b.w[0] = ~std::uint64_t{0} << (i + 1);
            b.w[1] = ~std::uint64_t{0};
        } else if (i < 127) {
            b.w[1] = ~std::uint64_t{0} << (i - 63);
        }
        return b;
    }
    // The lowest index, -1 when empty; Togli removes it.
    int Primo() const {
        if (w[0] != 0) return std::countr_zero(w[0]);
        if (w[1] != 0) return 64 + std::countr_zero(w[1]);
        return -1;
    }
    void Togli(int i) { w[i >> 6] &= ~(std::uint64_t{1} << (i & 63)); }
};

// The walk shared by the searches: the groups in turn, the formations of each in
// lexicographic order of positions, the capogioco held, the stop points asked.
class Cammino {
public:
    Cammino(const TabelleFormazioni& t, const ParametriFormazioni& p, const ControlloRicerca& controllo,
            int profonditaStop)
        : t_(t), p_(p), controllo_(controllo), k_(p.Dimensione), profonditaStop_(profonditaStop) {}

    const TabelleFormazioni& t_;
    const ParametriFormazioni& p_;
    const ControlloRicerca& controllo_;
    const int k_;
    const int profonditaStop_; // the depth (positions taken) of the stop points, 0 none
    std::vector<int> m_;       // the group's walk
    int n_ = 0;
    int gruppo_ = 0;
    int capIdx_ = -1; // where the capogioco stands in the walk
    std::array<int, 10> idx_{}, num_{};
    bool fermata_ = false;
    PuntoRicerca arresto_;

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
    // Whether the formation so far still lacks the capogioco.
    bool CapogiocoMancante(int j) const {
        if (capIdx_ < 0) return false;
        for (int s = 0; s < j; ++s)
            if (idx_[static_cast<std::size_t>(s)] == capIdx_) return false;
        return true;
    }
    // Past the capogioco without it: nothing further at this position can hold it.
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
        if (controllo_(pt) && fermabile) {
            fermata_ = true;
            arresto_ = pt;
        }
        return fermata_;
    }
    // The questions of position j (from 0) once index i is taken there.
    bool Domande(int j) {
        if (j == 0 && Chiedi(1, profonditaStop_ > 0)) return true;
        return profonditaStop_ > 1 && j + 1 == profonditaStop_ && Chiedi(j + 1, true);
    }
    std::vector<int> Numeri() const { return {num_.begin(), num_.begin() + k_}; }
};

// The delay search: the N formations of least last outing, the one met last first among
// equals. A partial formation is dropped as soon as one of its ambi or terni came out
// after the worst value kept, once N are kept: the bound of the rank-by-rank search.
class RicercaRitardo : public Cammino {
public:
    RicercaRitardo(const TabelleFormazioni& t, const ParametriFormazioni& p, const ControlloRicerca& c, int n)
        : Cammino(t, p, c, p.Sorte == 2 ? (p.Dimensione >= 5 ? 4 : 0) : 4), n_risultati_(n) {}

    struct Tenuta {
        std::int32_t valore;
        std::uint64_t ordine;
        std::vector<int> numeri;
    };
    std::vector<Tenuta> tenute_;

    void Esegui(const std::vector<std::vector<int>>& gruppi) {
        for (std::size_t g = 0; g < gruppi.size() && !fermata_; ++g) {
            if (!Gruppo(static_cast<int>(g), gruppi[g])) continue;
            consentiti_ = Bits{};
            for (int i = 0; i < n_; ++i)
                if (p_.Filtro.NumeroConsentito(m_[static_cast<std::size_t>(i)])) consentiti_.Metti(i);
            soglia_costruita_ = -1;
            Ricostruisci();
            Passo(0, consentiti_, 0);
        }
    }

private:
    int n_risultati_;
    std::int32_t soglia_ = NessunaUscita;
    std::int32_t soglia_costruita_ = -1;
    std::uint64_t ordine_ = 0;
    Bits consentiti_;
    std::vector<Bits> compatibili_; // ambo: by index; terno: by pair of indexes

    void Ricostruisci() {
        if (soglia_costruita_ == soglia_) return;
        soglia_costruita_ = soglia_;
        const auto n = static_cast<std::size_t>(n_);
        if (p_.Sorte == 2) {
            compatibili_.assign(n, Bits{});
            for (int i = 0; i < n_; ++i) {
                const std::int32_t* riga = t_.RigaUltima(m_[static_cast<std::size_t>(i)]);
                for (int j = i + 1; j < n_; ++j)
                    if (riga[m_[static_cast<std::size_t>(j)]] <= soglia_) compatibili_[static_cast<std::size_t>(i)].Metti(j);
            }
        } else {
            compatibili_.assign(n * n, Bits{});
            for (int i = 0; i < n_; ++i)
                for (int j = i + 1; j < n_; ++j) {
                    const std::int32_t* riga = t_.RigaUltima(m_[static_cast<std::size_t>(i)], m_[static_cast<std::size_t>(j)]);
                    Bits& b = compatibili_[static_cast<std::size_t>(i) * n + static_cast<std::size_t>(j)];
                    for (int l = j + 1; l < n_; ++l)
                        if (riga[m_[static_cast<std::size_t>(l)]] <= soglia_) b.Metti(l);
                }
        }
    }

    void Passo(int j, Bits candidati, std::int32_t valore) {
        const int ultimo = n_ - (k_ - j);
        for (int i = candidati.Primo(); i >= 0 && i <= ultimo; candidati.Togli(i), i = candidati.Primo()) {
            if (OltreCapogioco(j, i)) break;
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
            if (j == 0 ? Domande(0) : false) return;
            if (v > soglia_) continue;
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
        if (static_cast<int>(tenute_.size()) < n_risultati_) {
            tenute_.push_back({v, ordine_++, Numeri()});
            if (static_cast<int>(tenute_.size()) == n_risultati_) NuovaSoglia();
            return;
        }
        // The worst kept: the greatest value, the one met first among equals.
        auto peggiore = tenute_.begin();
        for (auto it = tenute_.begin(); it != tenute_.end(); ++it)
            if (it->valore > peggiore->valore || (it->valore == peggiore->valore && it->ordine < peggiore->ordine))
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

// Text order of the keys: the numbers in walk order, compared one by one.
bool ChiaveMinore(const std::vector<int>& a, const std::vector<int>& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
}

// The frequency searches: every formation scored from the sums carried position by
// position; the ranking of ambo keeps the N greatest (frequency, key), that of terno
// replaces its lowest entry as its own list does.
class RicercaFrequenze : public Cammino {
public:
    RicercaFrequenze(const TabelleFormazioni& t, const ParametriFormazioni& p, const ControlloRicerca& c, int n)
        : Cammino(t, p, c, p.Sorte == 2 ? (p.Dimensione >= 5 ? 5 : 0) : 4), n_risultati_(n) {}

    struct Voce {
        std::int64_t frequenza;
        std::vector<int> numeri;
    };
    std::vector<Voce> voci_;
    bool piena_ = false;

    void Esegui(const std::vector<std::vector<int>>& gruppi) {
        for (std::size_t g = 0; g < gruppi.size() && !fermata_; ++g) {
            if (!Gruppo(static_cast<int>(g), gruppi[g])) continue;
            Passo(0, 0);
        }
    }

    static bool Minore(const Voce& a, const Voce& b) {
        return a.frequenza != b.frequenza ? a.frequenza < b.frequenza : ChiaveMinore(a.numeri, b.numeri);
    }

private:
    int n_risultati_;

    // The least frequency a formation needs to change the ranking.
    bool Respinta(std::int64_t f) const {
        if (!piena_) return false;
        const std::int64_t v = voci_.front().frequenza;
        if (p_.Sorte == 3 && k_ == 4) return f <= v;
        return f < v;
    }

    void Passo(int j, std::int64_t frequenza) {
        const int primo = j == 0 ? 0 : idx_[static_cast<std::size_t>(j - 1)] + 1;
        const int ultimo = n_ - (k_ - j);
        if (j == k_ - 1 && profonditaStop_ != k_) {
            UltimaPosizione(primo, ultimo, frequenza);
            return;
        }
        for (int i = primo; i <= ultimo; ++i) {
            if (OltreCapogioco(j, i)) break;
            if (SenzaCapogioco(j, i)) continue;
            idx_[static_cast<std::size_t>(j)] = i;
            const int x = m_[static_cast<std::size_t>(i)];
            num_[static_cast<std::size_t>(j)] = x;
            if (Domande(j)) return;
            const std::int64_t f = frequenza + Aggiunta(j, x);
            if (j == k_ - 1)
                Foglia(f);
            else
                Passo(j + 1, f);
            if (fermata_) return;
        }
    }

    std::int64_t Aggiunta(int j, int x) const {
        std::int64_t f = 0;
        if (p_.Sorte == 2) {
            const std::int32_t* riga = t_.RigaFrequenza(x);
            for (int s = 0; s < j; ++s) f += riga[num_[static_cast<std::size_t>(s)]];
        } else {
            for (int s = 0; s < j; ++s)
                for (int u = s + 1; u < j; ++u)
                    f += t_.Frequenza(num_[static_cast<std::size_t>(s)], num_[static_cast<std::size_t>(u)], x);
        }
        return f;
    }

    // The last position, where nearly all the work is: the rows of the numbers taken
    // read once, each candidate costing one sum and one comparison.
    void UltimaPosizione(int primo, int ultimo, std::int64_t frequenza) {
        const int j = k_ - 1;
        std::array<const std::int32_t*, 45> righe{};
        int quante = 0;
        if (p_.Sorte == 2) {
            for (int s = 0; s < j; ++s) righe[static_cast<std::size_t>(quante++)] = t_.RigaFrequenza(num_[static_cast<std::size_t>(s)]);
        } else {
            for (int s = 0; s < j; ++s)
                for (int u = s + 1; u < j; ++u)
                    righe[static_cast<std::size_t>(quante++)] =
                        t_.RigaFrequenza(num_[static_cast<std::size_t>(s)], num_[static_cast<std::size_t>(u)]);
        }
        if (CapogiocoMancante(j)) {
            if (capIdx_ < primo || capIdx_ > ultimo) return;
            primo = ultimo = capIdx_;
        }
        // The least frequency that enters, read again only when the ranking changes.
        std::int64_t minima = std::numeric_limits<std::int64_t>::min();
        const auto aggiorna = [&] {
            if (piena_) minima = voci_.front().frequenza + (p_.Sorte == 3 && k_ == 4 ? 1 : 0);
        };
        aggiorna();
        for (int i = primo; i <= ultimo; ++i) {
            const int x = m_[static_cast<std::size_t>(i)];
            std::int64_t f = frequenza;
            for (int r = 0; r < quante; ++r) f += righe[static_cast<std::size_t>(r)][x];
            if (f < minima) continue;
            idx_[static_cast<std::size_t>(j)] = i;
            num_[static_cast<std::size_t>(j)] = x;
            Foglia(f);
            aggiorna();
        }
    }

    void Foglia(std::int64_t f) {
        if (Respinta(f)) return;
        Voce nuova{f, Numeri()};
        if (!piena_) {
            voci_.push_back(std::move(nuova));
            if (static_cast<int>(voci_.size()) == n_risultati_) {
                std::sort(voci_.begin(), voci_.end(), Minore);
                piena_ = true;
            }
            return;
        }
        if (p_.Sorte == 2 && !Minore(voci_.front(), nuova)) return; // the new one sorts first: it goes itself
        voci_.front() = std::move(nuova);
        // Back into place: the rest is sorted.
        for (std::size_t i = 0; i + 1 < voci_.size() && Minore(voci_[i + 1], voci_[i]); ++i) std::swap(voci_[i], voci_[i + 1]);
    }
};

} // namespace

int ParametriFormazioni::QuanteRuote() const {
    int q = 0;
    for (int w = 1; w <= 11; ++w) q += Ruote[static_cast<std::size_t>(w)] ? 1 : 0;
    return q;
}

TabelleFormazioni::TabelleFormazioni(int sorte) : sorte_(sorte == 3 ? 3 : 2) {
    const std::size_t n = sorte_ == 2 ? 91u * 91u : 91u * 91u * 91u;
    uu_.assign(n, 0);
    fr_.assign(n, 0);
}

void TabelleFormazioni::Poni(int a, int b, int c, std::int32_t t) {
    const std::size_t i = sorte_ == 2 ? Indice(a, b) : Indice(a, b, c);
    uu_[i] = t;
    ++fr_[i];
}

void TabelleFormazioni::Segna(const int* n, int quanti, std::int32_t t) {
    if (quanti == 2) {
        Poni(n[0], n[1], 0, t);
        Poni(n[1], n[0], 0, t);
        return;
    }
    const int a = n[0], b = n[1], c = n[2];
    Poni(a, b, c, t);
    Poni(a, c, b, t);
    Poni(b, a, c, t);
    Poni(b, c, a, t);
    Poni(c, a, b, t);
    Poni(c, b, a, t);
}

void TabelleFormazioni::SegnaInOrdine(const int* n, std::int32_t t) { Poni(n[0], n[1], n[2], t); }

void TabelleFormazioni::Specchia() {
    if (sorte_ != 3) return;
    for (int a = 1; a <= 88; ++a)
        for (int b = a + 1; b <= 89; ++b)
            for (int c = b + 1; c <= 90; ++c) {
                const std::size_t i = Indice(a, b, c);
                for (const std::size_t j :
                     {Indice(a, c, b), Indice(b, a, c), Indice(b, c, a), Indice(c, a, b), Indice(c, b, a)}) {
                    uu_[j] = uu_[i];
                    fr_[j] = fr_[i];
                }
            }
}

std::optional<TabelleFormazioni> LeggiTabelle(std::span<const common::RecordEstrazione> archivio,
                                              const ParametriFormazioni& p, const std::function<bool()>& controllo) {
    TabelleFormazioni t(p.Sorte);
    const int quanteRuote = p.QuanteRuote();
    const auto fine = std::min<std::int32_t>(p.Periodo.Fine, static_cast<std::int32_t>(archivio.size()));
    for (std::int32_t d = std::max<std::int32_t>(1, p.Periodo.Inizio); d <= fine; ++d) {
        if (controllo && controllo()) return std::nullopt;
        const common::RecordEstrazione& rec = Record(archivio, d);
        if (!Valida(p.Filtro, rec)) continue;
        ++t.EstrazioniValide;
        int vuote = 0;
        if (p.Sorte == 2)
            PassataAmbo(p, t, d, rec, vuote);
        else
            PassataTerno(p, t, d, rec, vuote);
        if (vuote == quanteRuote) --t.EstrazioniValide;
    }
    t.Specchia();
    if (p.Tipo == Gruppo::Tutti && !p.Frequenze && fine >= 1) BonusRecente(archivio, p, t);
    t.MaxFrequenzaNumeri = 0;
    for (int n = 1; n <= 90; ++n) t.MaxFrequenzaNumeri = std::max(t.MaxFrequenzaNumeri, t.FrequenzaNumeri[static_cast<std::size_t>(n)]);
    return t;
}

std::vector<int> CifreGruppo(Gruppo tipo) {
    switch (tipo) {
    case Gruppo::Cadenza: return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    case Gruppo::Decina: return {0, 1, 2, 3, 4, 5, 6, 7, 8};
    case Gruppo::Figura: return {1, 2, 3, 4, 5, 6, 7, 8, 9};
    case Gruppo::Quindicina: return {1, 2, 3, 4, 5, 6};
    default: return {};
    }
}

std::vector<std::vector<int>> GruppiFormazioni(Gruppo tipo, int cifra, const std::vector<int>& candidati) {
    if (tipo == Gruppo::Tutti) return {candidati};
    if (tipo == Gruppo::Gemelli) return {MembriGruppo(tipo, 0)};
    std::vector<std::vector<int>> gruppi;
    if (cifra >= 0) {
        std::vector<int> m = MembriGruppo(tipo, cifra);
        if (!m.empty()) gruppi.push_back(std::move(m));
        return gruppi;
    }
    for (int c : CifreGruppo(tipo)) gruppi.push_back(MembriGruppo(tipo, c));
    return gruppi;
}

bool CapogiocoAmmesso(Gruppo tipo, int cifra, int capogioco) {
    if (capogioco == 0 || !(cifra >= 1 || tipo == Gruppo::Gemelli)) return true;
    const std::vector<int> m = MembriGruppo(tipo, tipo == Gruppo::Gemelli ? 0 : cifra);
    return std::find(m.begin(), m.end(), capogioco) != m.end();
}

std::vector<int> CandidatiTutti(const TabelleFormazioni& t, const ParametriFormazioni& p) {
    std::vector<int> ordine(90);
    for (int n = 1; n <= 90; ++n) ordine[static_cast<std::size_t>(n - 1)] = n;
    const auto& f = t.FrequenzaNumeri;
    const auto punteggio = [&](int n) { return f[static_cast<std::size_t>(n)]; };
    if (!p.Frequenze) {
        // Least seen lately first: long delays are met early and the bound tightens fast.
        std::stable_sort(ordine.begin(), ordine.end(), [&](int a, int b) { return punteggio(a) < punteggio(b); });
        return ordine;
    }
    std::stable_sort(ordine.begin(), ordine.end(), [&](int a, int b) { return punteggio(a) > punteggio(b); });
    const int richiesti = std::min(std::clamp(p.Precisione, 60, 100) - 10, QuantiConsentiti(p.Filtro));
    std::vector<int> c;
    const int cap = p.Capogioco;
    if (p.Sorte == 3) {
        if (cap != 0) c.push_back(cap);
        for (int n : ordine)
            if (static_cast<int>(c.size()) < richiesti && n != cap) c.push_back(n);
        c.resize(static_cast<std::size_t>(std::max(0, richiesti)));
        return c;
    }
    c.assign(ordine.begin(), ordine.begin() + std::max(0, richiesti));
    if (cap != 0 && !c.empty() && std::find(c.begin(), c.end(), cap) == c.end()) c.back() = cap;
    return c;
}

EsitoRicerca CercaFormazioni(const TabelleFormazioni& t, const ParametriFormazioni& p,
                             const ControlloRicerca& controllo) {
    EsitoRicerca esito;
    if (p.Dimensione < 3 || p.Dimensione > 15) return esito;
    const std::vector<int> candidati = p.Tipo == Gruppo::Tutti ? CandidatiTutti(t, p) : std::vector<int>{};
    const auto gruppi = GruppiFormazioni(p.Tipo, p.Cifra, candidati);
    int n = std::clamp(p.Risultati, 1, 50);
    if (!p.Frequenze) {
        if (p.Tipo == Gruppo::Gemelli && n >= 30) n = 28;
        RicercaRitardo r(t, p, controllo, n);
        r.Esegui(gruppi);
        esito.Interrotta = r.fermata_;
        esito.Arresto = r.arresto_;
        if (esito.Interrotta) return esito;
        auto tenute = r.tenute_;
        std::sort(tenute.begin(), tenute.end(), [](const auto& a, const auto& b) {
            return a.valore != b.valore ? a.valore < b.valore : a.ordine > b.ordine;
        });
        for (auto& x : tenute) esito.Trovate.push_back({std::move(x.numeri), x.valore});
        return esito;
    }
    RicercaFrequenze r(t, p, controllo, n);
    r.Esegui(gruppi);
    esito.Interrotta = r.fermata_;
    esito.Arresto = r.arresto_;
    auto voci = r.voci_;
    if (p.Sorte == 2) {
        std::sort(voci.begin(), voci.end(), RicercaFrequenze::Minore);
        std::reverse(voci.begin(), voci.end());
    }
    for (auto& v : voci) esito.Trovate.push_back({std::move(v.numeri), v.frequenza});
    return esito;
}

std::string TestoFormazione(const std::vector<int>& numeri) {
    std::string s;
    for (std::size_t i = 0; i < numeri.size(); ++i) {
        if (i > 0) s += '.';
        s += vb::ADestra(numeri[i], 2);
    }
    return s;
}

std::int32_t RitardoMassimoFormazione(std::span<const common::RecordEstrazione> archivio,
                                      const ParametriFormazioni& p, const std::vector<int>& numeri,
                                      bool contaRifiutati) {
    std::array<bool, 256> nella{};
    for (int x : numeri)
        if (x >= 0 && x <= 255) nella[static_cast<std::size_t>(x)] = true;
    const int quanteRuote = p.QuanteRuote();
    std::int32_t c = 0, h = 0, g = 0;
    PerOgniEstrazione(archivio, p, [&](std::int32_t, const common::RecordEstrazione& rec) {
        ++c;
        bool uscita = false;
        const int vuote = PerOgniRuota(p, rec, [&](const std::uint8_t* r) {
            int m = 0;
            for (int i = 0; i < 5; ++i)
                if (r[i] != 0 && nella[r[i]] && (contaRifiutati || p.Filtro.NumeroConsentito(r[i]))) ++m;
            if (m < 2) return true;
            g = std::max(g, c - h - 1);
            h = c;
            uscita = true;
            return false;
        });
        if (!uscita && vuote == quanteRuote) --c;
    });
    return g;
}

RigaFormazione RigaDiFormazione(std::span<const common::RecordEstrazione> archivio, const ParametriFormazioni& p,
                                const TabelleFormazioni& t, std::vector<int> numeri, bool contaRifiutati) {
    std::sort(numeri.begin(), numeri.end());
    RigaFormazione r;
    r.Testo = TestoFormazione(numeri);
    const std::int32_t tot = t.EstrazioniValide;
    std::int32_t ultima = 0;
    std::int64_t somma = 0, frequenza = 0;
    int quante = 0;
    const auto conta = [&](std::int32_t u, std::int32_t f) {
        ultima = std::max(ultima, u);
        somma += tot - u;
        frequenza += f;
        ++quante;
    };
    const std::size_t k = numeri.size();
    for (std::size_t a = 0; a < k; ++a)
        for (std::size_t b = a + 1; b < k; ++b) {
            if (t.Sorte() == 2) {
                conta(t.Ultima(numeri[a], numeri[b]), t.Frequenza(numeri[a], numeri[b]));
                continue;
            }
            for (std::size_t c = b + 1; c < k; ++c)
                conta(t.Ultima(numeri[a], numeri[b], numeri[c]), t.Frequenza(numeri[a], numeri[b], numeri[c]));
        }
    r.Ritardo = tot - ultima;
    r.Frequenza = static_cast<std::int32_t>(frequenza);
    if (quante > 0) {
        // Ambo: the fraction dropped; terno: raised to the next whole number.
        r.RitardoMedio = static_cast<std::int32_t>(t.Sorte() == 2 ? somma / quante : (somma + quante - 1) / quante);
    }
    if (t.Sorte() == 2) r.RitardoMassimo = RitardoMassimoFormazione(archivio, p, numeri, contaRifiutati);
    return r;
}

} // namespace stats::ritformazioni
