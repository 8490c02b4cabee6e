#include "common/SoloCalcolo.h"
#include "forecast/cyclic/FrequenzeCicliche.h"

#include "vb/vb.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <memory>
#include <queue>
#include <string_view>

namespace forecast::cicliche {

namespace {

constexpr std::int32_t kRitardoMassimo = 100000;

// One draw counted in one cycle (pilot cycles overlap, so a draw may be in several).
struct Assegnazione {
    std::int32_t Estrazione, Ciclo;
};

struct Divisione {
    std::vector<Assegnazione> Conteggi;
    std::int32_t Cicli = 0, Valide = 0;
    std::vector<std::string> Etichette;
};

// The draws a run reads, of either game: the chosen Lotto wheels with their five numbers, or
// the six SuperEnalotto numbers as one wheel of six (never the jolly or the superstar).
class Sorgente {
public:
    Sorgente(std::span<const common::RecordEstrazione> a, const ParametriCicli& p) : lotto_(a.data()), quante_(a.size()) {
        for (std::size_t w = 1; w <= 11; ++w)
            if (p.Ruote[w]) ruote_.push_back(static_cast<int>(w - 1));
        for (std::size_t q = 1; q <= 5; ++q) posizioni_[q] = p.Posizioni[q];
    }
    Sorgente(std::span<const common::RecordSuperEnalotto> a, const ParametriCicli&)
        : super_(a.data()), quante_(a.size()), posti_(6), ruote_{0} {
        posizioni_.fill(true);
    }

    std::int32_t Quante() const { return static_cast<std::int32_t>(quante_); }
    int Posti() const { return posti_; }
    const std::vector<int>& Ruote() const { return ruote_; }
    bool Posizione(std::size_t q) const { return posizioni_[q]; }
    // A SuperEnalotto pilot cycle of the number kinds ends at a draw missing a number.
    bool Super() const { return super_ != nullptr; }
    std::string_view Data(std::int32_t d) const {
        return super_ ? std::string_view(super_[d - 1].Data, 8) : std::string_view(lotto_[d - 1].Data, 8);
    }
    char Giorno(std::int32_t d) const { return super_ ? super_[d - 1].GiornoSettimana : lotto_[d - 1].GiornoSettimana; }
    // The numbers of wheel w (0-based) in draw d, Posti() of them.
    const std::uint8_t* Numeri(std::int32_t d, int w) const {
        return super_ ? super_[d - 1].Numeri : lotto_[d - 1].Ruote[static_cast<std::size_t>(w)];
    }

private:
    const common::RecordEstrazione* lotto_ = nullptr;
    const common::RecordSuperEnalotto* super_ = nullptr;
    std::size_t quante_ = 0;
    int posti_ = 5;
    std::vector<int> ruote_;
    std::array<bool, 7> posizioni_{};
};

bool Valida(const Sorgente& s, std::int32_t d, const common::Filtro& f) { return f.ValidaEstrazione(s.Data(d), s.Giorno(d)); }

int MeseDi(const Sorgente& s, std::int32_t d) {
    const auto t = s.Data(d);
    return (t[2] - '0') * 10 + (t[3] - '0');
}

// The numbers of a wheel in the chosen positions, in drawing order: a 0 ends the wheel; a
// stored value above 90 is no number and is passed over. False when a 0 ended it.
template <std::size_t K, class F>
bool NumeriDi(const Sorgente& s, const std::uint8_t* v, F&& f) {
    for (std::size_t q = 1; q <= K; ++q) {
        if (!s.Posizione(q)) continue;
        const std::uint8_t n = v[q - 1];
        if (n == 0) return false;
        if (n <= 90) f(n);
    }
    return true;
}
template <class F>
bool NumeriRuota(const Sorgente& s, std::int32_t d, int w, F&& f) {
    return s.Posti() == 6 ? NumeriDi<6>(s, s.Numeri(d, w), f) : NumeriDi<5>(s, s.Numeri(d, w), f);
}

// The ambi of a wheel of K numbers: the numbers the restriction refuses dropped. K is fixed
// at compile time, so the little sort and the pair loops unroll as they did for five.
template <std::size_t K, class F>
void AmbiDi(const std::uint8_t* r, const common::Filtro& filtro, F&& f) {
    std::array<int, K> v{};
    for (std::size_t q = 0; q < K; ++q) {
        const int n = r[q];
        v[q] = (n >= 1 && n <= 90 && filtro.NumeroConsentito(n)) ? n : 0;
    }
    // Sorted by compare-and-swap passes, which need no branch: the order of a draw's
    // numbers is as good as random.
    for (std::size_t passo = 0; passo < K; ++passo)
        for (std::size_t i = passo % 2; i + 1 < K; i += 2) {
            const int a = v[i], b = v[i + 1];
            v[i] = std::min(a, b);
            v[i + 1] = std::max(a, b);
        }
    for (std::size_t i = 0; i < K; ++i)
        for (std::size_t j = i + 1; j < K; ++j)
            if (v[i] != 0 && v[j] != 0 && v[i] != v[j]) f(v[i], v[j]);
}

// The ambi of a wheel: all its positions.
template <class F>
void AmbiRuota(const Sorgente& s, std::int32_t d, int w, const common::Filtro& filtro, F&& f) {
    if (s.Posti() == 6)
        AmbiDi<6>(s.Numeri(d, w), filtro, f);
    else
        AmbiDi<5>(s.Numeri(d, w), filtro, f);
}

bool PilotaUscito(const Sorgente& s, std::int32_t d, const ParametriCicli& p, bool perAmbo) {
    for (const int w : s.Ruote()) {
        const std::uint8_t* v = s.Numeri(d, w);
        for (int q = 1; q <= s.Posti(); ++q)
            if ((perAmbo || s.Posizione(static_cast<std::size_t>(q))) && v[q - 1] == p.Pilota) return true;
    }
    return false;
}

// Whether every number of the draw is there (SuperEnalotto).
bool Completa(const Sorgente& s, std::int32_t d) {
    const std::uint8_t* v = s.Numeri(d, 0);
    return std::find(v, v + s.Posti(), std::uint8_t{0}) == v + s.Posti();
}

std::string Due(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

Divisione Dividi(const Sorgente& a, const ParametriCicli& p) {
    Divisione d;
    const bool perAmbo = PerAmbo(p.Tipo);
    if (p.Divisione == Suddivisione::Cicli && p.Pilota == 0) {
        const std::int32_t n = std::max<std::int32_t>(p.EstrazioniPerCiclo, 1);
        for (std::int32_t i = p.Periodo.Inizio; i <= p.Periodo.Fine; ++i) {
            const std::int32_t c = (i - p.Periodo.Inizio) / n + 1;
            d.Cicli = c;
            if (!Valida(a, i, p.Filtro)) continue;
            ++d.Valide;
            d.Conteggi.push_back({i, c});
        }
    } else if (p.Divisione == Suddivisione::Cicli) {
        const std::int32_t n = std::max<std::int32_t>(p.EstrazioniPerCiclo, 1);
        // SuperEnalotto numbers: a draw of the cycle missing a number is its last counted one.
        const bool chiude = a.Super() && !perAmbo;
        for (std::int32_t i = p.Periodo.Inizio; i <= p.Periodo.Fine; ++i) {
            if (!Valida(a, i, p.Filtro)) continue;
            ++d.Valide;
            if (!PilotaUscito(a, i, p, perAmbo)) continue;
            if (i + n > p.Periodo.Fine) break;
            ++d.Cicli;
            for (std::int32_t k = i + 1; k <= i + n; ++k) {
                d.Conteggi.push_back({k, d.Cicli});
                if (chiude && !Completa(a, k)) break;
            }
        }
    } else if (p.Raggruppa) {
        // Months 1 to 12 as their two digits, with no year: the window names them.
        d.Cicli = 12;
        for (int m = 1; m <= 12; ++m) d.Etichette.push_back(Due(m));
        for (std::int32_t i = p.Periodo.Inizio; i <= p.Periodo.Fine; ++i) {
            const int m = MeseDi(a, i);
            if (m < 1 || m > 12 || !p.Mesi[static_cast<std::size_t>(m)] || !Valida(a, i, p.Filtro)) continue;
            ++d.Valide;
            d.Conteggi.push_back({i, m});
        }
    } else {
        // A new group each time the month-and-year changes among the draws of the chosen
        // months, refused draws included, so every draw lands in its own month's column.
        std::string ultima;
        for (std::int32_t i = p.Periodo.Inizio; i <= p.Periodo.Fine; ++i) {
            const int m = MeseDi(a, i);
            if (m < 1 || m > 12 || !p.Mesi[static_cast<std::size_t>(m)]) continue;
            const std::string etichetta = Due(m) + "/" + std::string(a.Data(i).substr(6, 2));
            if (etichetta != ultima) {
                ++d.Cicli;
                d.Etichette.push_back(etichetta);
                ultima = etichetta;
            }
            if (!Valida(a, i, p.Filtro)) continue;
            ++d.Valide;
            d.Conteggi.push_back({i, d.Cicli});
        }
    }
    return d;
}

std::size_t IndiceAmbo(int a, int b) {
    // ambi in enumeration order: (1,2)=0 .. (89,90)=4004
    return static_cast<std::size_t>((a - 1) * (180 - a) / 2 + (b - a - 1));
}

constexpr std::size_t kAmbi = 4005;

} // namespace

// Per element unit (a number or an ambo): its outings per cycle and what the ranking needs.
// The space is the caller's (SpazioCicli) and is filled again by every run.
struct TabelleCicli {
    std::size_t Unita = 0;  // 91 numbers or 4005 ambi
    std::size_t Parole = 0; // words of a cycle bitset
    std::int32_t Cicli = 0;
    // [cycle-1][unit]: the outings of a cycle side by side, as they are counted (a cycle of
    // the ambi is 16 KB, the table about 10 MB).
    std::vector<std::int32_t> Conteggi;
    std::vector<std::uint64_t> Bit; // [unit][word]
    std::vector<std::int64_t> Totale, Prossimo;
    std::vector<std::int32_t> Ritardo;
    std::vector<std::int32_t> InCorso; // the counts of the cycle being read, by unit
    std::vector<std::uint64_t> Parola; // the presence bits of one word of cycles, by unit
    bool Occupate = false;

    const std::int32_t* Ciclo(std::int32_t c) const {
        return Conteggi.data() + static_cast<std::size_t>(c - 1) * Unita;
    }
    std::int32_t F(std::size_t u, std::int32_t c) const { return Ciclo(c)[u]; }
    // The cycles in which one of the units came out. The ranking asks it of every element
    // (2.5 million quartine): the bits are counted inline, where std::popcount would call the
    // runtime on a processor taken for one without the instruction.
    std::int32_t Presenze(const std::size_t* u, int nu) const {
        std::int32_t presenze = 0;
        for (std::size_t w = 0; w < Parole; ++w) {
            std::uint64_t o = 0;
            for (int i = 0; i < nu; ++i) o |= Bit[u[i] * Parole + w];
            o -= (o >> 1) & 0x5555555555555555ULL;
            o = (o & 0x3333333333333333ULL) + ((o >> 2) & 0x3333333333333333ULL);
            o = (o + (o >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
            presenze += static_cast<std::int32_t>((o * 0x0101010101010101ULL) >> 56);
        }
        return presenze;
    }
};

SpazioCicli::SpazioCicli() : tabelle_(std::make_unique<TabelleCicli>()) {}
SpazioCicli::~SpazioCicli() = default;
SpazioCicli::SpazioCicli(SpazioCicli&&) noexcept = default;
SpazioCicli& SpazioCicli::operator=(SpazioCicli&&) noexcept = default;

namespace {

using Tabelle = TabelleCicli;

// The tables of the caller's space for one run. A run that starts while another counts into
// them (a stop check that lets the message loop run) counts into tables of its own.
class TabelleInUso {
public:
    explicit TabelleInUso(SpazioCicli& spazio) : comuni_(spazio.Tabelle()), proprie_(!comuni_.Occupate) {
        if (proprie_) comuni_.Occupate = true;
    }
    ~TabelleInUso() {
        if (proprie_) comuni_.Occupate = false;
    }
    TabelleInUso(const TabelleInUso&) = delete;
    TabelleInUso& operator=(const TabelleInUso&) = delete;
    Tabelle& operator*() { return proprie_ ? comuni_ : locali_; }

private:
    Tabelle& comuni_;
    bool proprie_;
    Tabelle locali_;
};

// The draws of a cycle count into a row of their own, which stays in the cache while they
// are read; the row then goes to the table whole, and to the totals and presence bits, so the
// table is written once, cycle after cycle, and needs no clearing. The cycles of a run come
// one after another, but the grouped months, whose draws come back to a month already counted:
// their rows add to what the table holds.
class Conteggio {
public:
    explicit Conteggio(Tabelle& t) : t_(t), scritta_(static_cast<std::size_t>(t.Cicli), false) {
        t_.InCorso.assign(t_.Unita, 0);
        t_.Parola.assign(t_.Unita, 0);
        t_.Totale.assign(t_.Unita, 0);
        t_.Bit.assign(t_.Unita * t_.Parole, 0);
        t_.Conteggi.resize(t_.Unita * static_cast<std::size_t>(t_.Cicli));
    }

    std::int32_t* Riga(std::int32_t ciclo) {
        if (ciclo != ciclo_) {
            Versa();
            ciclo_ = ciclo;
        }
        return t_.InCorso.data();
    }

    // The cycles no draw reached hold no outings.
    void Chiudi() {
        Versa();
        VersaParola();
        for (std::size_t k = 0; k < scritta_.size(); ++k)
            if (!scritta_[k]) std::fill_n(t_.Conteggi.data() + k * t_.Unita, t_.Unita, 0);
    }

private:
    void Versa() {
        if (ciclo_ == 0) return;
        const auto k = static_cast<std::size_t>(ciclo_ - 1);
        const std::size_t unita = t_.Unita;
        if (k / 64 != parola_) {
            VersaParola();
            parola_ = k / 64;
        }
        std::int32_t* riga = t_.InCorso.data();
        std::int64_t* totale = t_.Totale.data();
        std::uint64_t* bit = t_.Parola.data();
        const unsigned b = k % 64;
        std::int32_t* ciclo = t_.Conteggi.data() + k * unita;
        // With no test per cell: about half the ambi's cells are 0.
        for (std::size_t u = 0; u < unita; ++u) {
            totale[u] += riga[u];
            bit[u] |= std::uint64_t{riga[u] != 0} << b;
        }
        if (scritta_[k])
            for (std::size_t u = 0; u < unita; ++u) ciclo[u] += riga[u];
        else
            std::copy_n(riga, unita, ciclo);
        scritta_[k] = true;
        std::fill_n(riga, unita, 0);
    }
    void VersaParola() {
        if (parola_ == kNessuna) return;
        for (std::size_t u = 0; u < t_.Unita; ++u) t_.Bit[u * t_.Parole + parola_] |= t_.Parola[u];
        std::fill(t_.Parola.begin(), t_.Parola.end(), 0);
    }

    static constexpr std::size_t kNessuna = static_cast<std::size_t>(-1);
    Tabelle& t_;
    std::vector<bool> scritta_;
    std::int32_t ciclo_ = 0;
    std::size_t parola_ = kNessuna;
};

void Conta(Tabelle& t, const Sorgente& a, const ParametriCicli& p, const Divisione& d) {
    const bool perAmbo = PerAmbo(p.Tipo);
    t.Unita = perAmbo ? kAmbi : 91;
    t.Cicli = d.Cicli;
    t.Parole = (static_cast<std::size_t>(d.Cicli) + 63) / 64;
    Conteggio conteggio(t);
    for (const auto& c : d.Conteggi) {
        std::int32_t* riga = conteggio.Riga(c.Ciclo);
        for (const int w : a.Ruote()) {
            if (perAmbo)
                AmbiRuota(a, c.Estrazione, w, p.Filtro, [&](int x, int y) { ++riga[IndiceAmbo(x, y)]; });
            else
                NumeriRuota(a, c.Estrazione, w, [&](int n) { ++riga[static_cast<std::size_t>(n)]; });
        }
    }
    conteggio.Chiudi();
}

// The outings of the units given in every cycle, the units of a cycle side by side, copied for
// the rows of the result, which outlive the space that later runs count into. A cycle of the
// table is read whole before the next one, so it stays in the cache while every unit takes its
// outings from it, and the copy is written from start to end.
std::shared_ptr<const std::vector<std::int32_t>> CopiaCicli(Tabelle& t, const std::vector<std::size_t>& unita) {
    auto copia = std::make_shared<std::vector<std::int32_t>>();
    copia->reserve(unita.size() * static_cast<std::size_t>(t.Cicli));
    std::vector<std::int32_t>& ciclo = t.InCorso;
    ciclo.resize(unita.size());
    for (std::int32_t c = 1; c <= t.Cicli; ++c) {
        const std::int32_t* da = t.Ciclo(c);
        for (std::size_t j = 0; j < unita.size(); ++j) ciclo[j] = da[unita[j]];
        copia->insert(copia->end(), ciclo.begin(), ciclo.end());
    }
    return copia;
}

bool Prossimo(Tabelle& t, const Sorgente& a, const ParametriCicli& p) {
    const auto n = static_cast<std::int64_t>(p.EstrazioniPerCiclo);
    t.Prossimo.assign(t.Unita, 0);
    if (p.Divisione != Suddivisione::Cicli || p.Pilota != 0) return false;
    if (static_cast<std::int64_t>(p.Periodo.Fine) + n > static_cast<std::int64_t>(a.Quante())) return false;
    const bool perAmbo = PerAmbo(p.Tipo);
    for (std::int32_t i = p.Periodo.Fine + 1; i <= p.Periodo.Fine + p.EstrazioniPerCiclo; ++i) {
        if (!Valida(a, i, p.Filtro)) continue;
        for (const int w : a.Ruote()) {
            if (perAmbo)
                AmbiRuota(a, i, w, p.Filtro, [&](int x, int y) { ++t.Prossimo[IndiceAmbo(x, y)]; });
            else
                NumeriRuota(a, i, w, [&](int x) { ++t.Prossimo[static_cast<std::size_t>(x)]; });
        }
    }
    return true;
}

// Draws after a number's latest outing that the restrictions accept and in which a chosen
// wheel was drawn, looking back from the end of the period as far as the archive goes.
std::vector<std::int32_t> RitardiNumeri(const Sorgente& a, const ParametriCicli& p) {
    std::vector<std::int32_t> r(91, 0);
    std::array<bool, 91> visto{};
    int mancanti = 90;
    std::int32_t conteggio = 0;
    const auto ruote = static_cast<int>(a.Ruote().size());
    for (std::int32_t d = std::min<std::int32_t>(p.Periodo.Fine, a.Quante()); d >= 1 && mancanti > 0; --d) {
        if (!Valida(a, d, p.Filtro)) continue;
        int assenti = 0;
        for (const int w : a.Ruote()) {
            const bool intera = NumeriRuota(a, d, w, [&](std::uint8_t n) {
                if (visto[n]) return;
                visto[n] = true;
                r[n] = conteggio;
                --mancanti;
            });
            assenti += intera ? 0 : 1;
        }
        if (assenti < ruote) ++conteggio;
    }
    for (std::size_t n = 1; n <= 90; ++n)
        if (!visto[n]) r[n] = conteggio;
    return r;
}

// The same for the ambi, within the period only and with no restriction on the draws.
// Only the ambi of the numbers the restriction allows are ever read: once each of them was
// seen the rest of the walk changes none of their delays.
std::vector<std::int32_t> RitardiAmbi(const Sorgente& a, const ParametriCicli& p) {
    std::vector<std::int32_t> r(kAmbi, 0);
    std::vector<bool> visto(kAmbi, false);
    std::int32_t conteggio = 0;
    const auto ruote = static_cast<int>(a.Ruote().size());
    std::int64_t consentiti = 0;
    for (int n = 1; n <= 90; ++n) consentiti += p.Filtro.NumeroConsentito(n) ? 1 : 0;
    std::int64_t mancanti = consentiti * (consentiti - 1) / 2;
    for (std::int32_t d = p.Periodo.Fine; d >= p.Periodo.Inizio && mancanti > 0; --d) {
        int assenti = 0;
        for (const int w : a.Ruote()) {
            if (a.Numeri(d, w)[0] == 0) {
                ++assenti;
                continue;
            }
            AmbiRuota(a, d, w, p.Filtro, [&](int x, int y) {
                const auto i = IndiceAmbo(x, y);
                if (visto[i]) return;
                r[i] = conteggio;
                visto[i] = true;
                --mancanti;
            });
        }
        if (assenti < ruote) ++conteggio;
    }
    for (std::size_t i = 0; i < kAmbi; ++i)
        if (!visto[i]) r[i] = conteggio;
    return r;
}

struct Candidato {
    std::int64_t Chiave;
    std::int64_t Rango;
    std::array<std::uint8_t, 4> Numeri;
};
// The heap's top is the weakest: the lowest key, among equals the latest in enumeration.
struct PiuDebole {
    bool operator()(const Candidato& x, const Candidato& y) const {
        return x.Chiave != y.Chiave ? x.Chiave > y.Chiave : x.Rango < y.Rango;
    }
};

// The units of an element: its numbers, or its ambi in the order a-b, a-c, a-d, b-c, b-d, c-d.
int UnitaDi(const std::array<std::uint8_t, 4>& n, int k, bool perAmbo, std::array<std::size_t, 6>& u) {
    if (!perAmbo) {
        for (int i = 0; i < k; ++i) u[static_cast<std::size_t>(i)] = n[static_cast<std::size_t>(i)];
        return k;
    }
    int m = 0;
    for (int i = 0; i < k; ++i)
        for (int j = i + 1; j < k; ++j)
            u[static_cast<std::size_t>(m++)] = IndiceAmbo(n[static_cast<std::size_t>(i)], n[static_cast<std::size_t>(j)]);
    return m;
}

class Classifica {
public:
    Classifica(const Tabelle& t, const std::vector<std::int32_t>& ritardi, const ParametriCicli& p)
        : t_(t), ritardi_(ritardi), p_(p), perAmbo_(PerAmbo(p.Tipo)), k_(NumeriPerSorte(p.Tipo)),
          limite_(static_cast<std::size_t>(std::max<std::int32_t>(p.QuantiRisultati, 0))) {}

    // Walks every element of allowed numbers; false when the stop check cut it short.
    bool Percorri() {
        std::vector<std::uint8_t> v;
        for (int n = 1; n <= 90; ++n)
            if (p_.Filtro.NumeroConsentito(n)) v.push_back(static_cast<std::uint8_t>(n));
        const std::size_t m = v.size();
        std::array<std::uint8_t, 4> e{};
        for (std::size_t i = 0; i < m; ++i) {
            if (p_.Avanzamento) p_.Avanzamento(ValoreAvanzamento(p_.Tipo, v[i]));
            if (p_.Stop && p_.Stop()) return false;
            e[0] = v[i];
            if (k_ == 1) {
                if (!Esamina(e)) return true;
                continue;
            }
            for (std::size_t j = i + 1; j < m; ++j) {
                e[1] = v[j];
                if (k_ == 2) {
                    if (!Esamina(e)) return true;
                    continue;
                }
                for (std::size_t h = j + 1; h < m; ++h) {
                    e[2] = v[h];
                    if (k_ == 3) {
                        if (!Esamina(e)) return true;
                        continue;
                    }
                    for (std::size_t l = h + 1; l < m; ++l) {
                        e[3] = v[l];
                        if (!Esamina(e)) return true;
                    }
                }
            }
        }
        return true;
    }

    std::vector<Candidato> Migliori() {
        std::vector<Candidato> v;
        while (!heap_.empty()) {
            v.push_back(heap_.top());
            heap_.pop();
        }
        std::reverse(v.begin(), v.end());
        return v;
    }

private:
    // false ends the walk: under the numeric ordering the first N are the answer.
    bool Esamina(const std::array<std::uint8_t, 4>& e) {
        const std::int64_t rango = rango_++;
        std::array<std::size_t, 6> u{};
        const int nu = UnitaDi(e, k_, perAmbo_, u);
        std::int64_t chiave = 0;
        const bool servePresenze = p_.OnniPresenti || p_.Ordine == Criterio::Presenze;
        std::int32_t presenze = 0;
        if (servePresenze) {
            presenze = t_.Presenze(u.data(), nu);
            if (p_.OnniPresenti && presenze < t_.Cicli) return true;
        }
        switch (p_.Ordine) {
        case Criterio::Numerico:
            break;
        case Criterio::Ritardo: {
            std::int32_t r = kRitardoMassimo;
            for (int i = 0; i < nu; ++i) r = std::min(r, ritardi_[u[static_cast<std::size_t>(i)]]);
            chiave = r;
            break;
        }
        case Criterio::Frequenza:
            for (int i = 0; i < nu; ++i) chiave += t_.Totale[u[static_cast<std::size_t>(i)]];
            break;
        case Criterio::Presenze:
            chiave = presenze;
            break;
        case Criterio::FrequenzaMese:
            // A month beyond the cycles of the run has no outings to rank by.
            if (p_.Mese >= 1 && p_.Mese <= t_.Cicli)
                for (int i = 0; i < nu; ++i) chiave += t_.F(u[static_cast<std::size_t>(i)], p_.Mese);
            break;
        }
        if (limite_ == 0) return false;
        const Candidato c{chiave, rango, e};
        if (heap_.size() < limite_) {
            heap_.push(c);
            return !(p_.Ordine == Criterio::Numerico && heap_.size() == limite_);
        }
        if (PiuDebole{}(c, heap_.top())) {
            heap_.pop();
            heap_.push(c);
        }
        return true;
    }

    const Tabelle& t_;
    const std::vector<std::int32_t>& ritardi_;
    const ParametriCicli& p_;
    bool perAmbo_;
    int k_;
    std::size_t limite_;
    std::int64_t rango_ = 0;
    std::priority_queue<Candidato, std::vector<Candidato>, PiuDebole> heap_;
};

std::string TestoElemento(const std::array<std::uint8_t, 4>& n, int k, Sorte s) {
    std::string t = (s == Sorte::TerzinePerAmbo || s == Sorte::QuartinePerAmbo) ? "" : "  ";
    for (int i = 0; i < k; ++i) {
        if (i > 0) t += "-";
        t += Due(n[static_cast<std::size_t>(i)]);
    }
    return t;
}

// The record lines of the information box of the numbers: every (number, cycle) with the
// most outings in one cycle, and every absence run that reached the longest run, each in the
// list's descending text order.
void RigheRecord(RisultatoCicli& r, const Tabelle& t, const ParametriCicli& p, const std::vector<std::uint8_t>& ammessi) {
    const bool mesi = p.Divisione == Suddivisione::Mesi;
    const std::string singolare = mesi ? " mese" : " ciclo", plurale = mesi ? " mesi" : " cicli";
    const bool assenze = !mesi || !p.Raggruppa;
    std::int32_t massimo = 0, massimaAssenza = 0;
    auto elemento = [&](int a) { return "n. " + vb::ADestra(a, 2); };
    auto esamina = [&](std::size_t u, int a) {
        std::int32_t assenza = 0;
        for (std::int32_t c = 1; c <= t.Cicli; ++c) {
            const std::int32_t f = t.F(u, c);
            if (f > 0) {
                assenza = 0;
                if (f < massimo) continue;
                if (f > massimo) r.RigheMassimo.clear();
                massimo = f;
                // The count right-aligned in four, then its noun: "   1 presenza: ", "  12 presenze: ".
                r.RigheMassimo.push_back(vb::ADestra(vb::Quanti(f, "presenza", "presenze"), 13) + ": " + elemento(a) +
                                         " nel " + vb::ADestra(vb::Ordinale(c), 6) + singolare);
            } else if (assenze) {
                ++assenza;
                if (assenza <= 1 || assenza < massimaAssenza) continue;
                if (assenza > massimaAssenza) r.RigheAssenza.clear();
                massimaAssenza = assenza;
                r.RigheAssenza.push_back("Assente per " + vb::ADestra(assenza, 4) + plurale + " consecutivi: " + elemento(a));
            }
        }
    };
    const auto presente = [&](std::size_t u) {
        if (!p.OnniPresenti) return true;
        std::int32_t c = 0;
        for (std::size_t w = 0; w < t.Parole; ++w) c += std::popcount(t.Bit[u * t.Parole + w]);
        return c >= t.Cicli;
    };
    for (const std::uint8_t n : ammessi)
        if (presente(n)) esamina(n, n);
    std::sort(r.RigheMassimo.begin(), r.RigheMassimo.end(), std::greater<>());
    std::sort(r.RigheAssenza.begin(), r.RigheAssenza.end(), std::greater<>());
}

RisultatoCicli Intestazione(const Divisione& d) {
    RisultatoCicli r;
    r.NumeroCicli = d.Cicli;
    r.EstrazioniValide = d.Valide;
    r.CicliRaggruppati = d.Cicli > 100 ? d.Cicli - 100 : 0;
    r.EtichetteMesi = d.Etichette;
    return r;
}

ParametriCicli Entro(const Sorgente& a, ParametriCicli p) {
    p.Periodo.Inizio = std::max<std::int32_t>(p.Periodo.Inizio, 1);
    p.Periodo.Fine = std::min<std::int32_t>(p.Periodo.Fine, a.Quante());
    return p;
}

} // namespace

int NumeriPerSorte(Sorte s) {
    switch (s) {
    case Sorte::Estratti: return 1;
    case Sorte::Coppie:
    case Sorte::Ambi: return 2;
    case Sorte::TerzinePerEstratto:
    case Sorte::TerzinePerAmbo: return 3;
    case Sorte::QuartinePerEstratto:
    case Sorte::QuartinePerAmbo: return 4;
    }
    return 1;
}

bool PerAmbo(Sorte s) { return s == Sorte::Ambi || s == Sorte::TerzinePerAmbo || s == Sorte::QuartinePerAmbo; }

namespace {

RisultatoCicli FrequenzeDa(const Sorgente& archivio, const ParametriCicli& param, SpazioCicli& spazio) {
    const ParametriCicli p = Entro(archivio, param);
    const bool perAmbo = PerAmbo(p.Tipo);
    if (perAmbo && p.Periodo.Fine <= p.Periodo.Inizio) {
        // Ambo delays need at least two draws; a listing with every delay at 0 would mislead.
        RisultatoCicli vuoto;
        vuoto.Errore = "La data fine ricerca non può essere inferiore alla data inizio ";
        return vuoto;
    }
    const Divisione d = Dividi(archivio, p);
    RisultatoCicli r = Intestazione(d);
    TabelleInUso inUso(spazio);
    Tabelle& t = *inUso;
    Conta(t, archivio, p, d);
    r.ProssimoDisponibile = Prossimo(t, archivio, p);
    t.Ritardo = perAmbo ? RitardiAmbi(archivio, p) : RitardiNumeri(archivio, p);

    Classifica classifica(t, t.Ritardo, p);
    r.Interrotto = !classifica.Percorri();
    const int k = NumeriPerSorte(p.Tipo);
    const std::vector<Candidato> migliori = classifica.Migliori();
    // The units the rows read, each once, in the order first met: the rows of the ambi read
    // their cycles in the order of the copy.
    constexpr std::size_t kNessuno = static_cast<std::size_t>(-1);
    std::vector<std::size_t> posto(t.Unita, kNessuno), usate;
    for (const auto& c : migliori) {
        std::array<std::size_t, 6> u{};
        const int nu = UnitaDi(c.Numeri, k, perAmbo, u);
        for (int i = 0; i < nu; ++i) {
            std::size_t& q = posto[u[static_cast<std::size_t>(i)]];
            if (q == kNessuno) {
                q = usate.size();
                usate.push_back(u[static_cast<std::size_t>(i)]);
            }
        }
    }
    const auto copia = CopiaCicli(t, usate);
    r.Righe.reserve(migliori.size());
    for (const auto& c : migliori) {
        RigaCiclica riga;
        riga.Numeri = c.Numeri;
        riga.Quanti = k;
        riga.Testo = TestoElemento(c.Numeri, k, p.Tipo);
        std::array<std::size_t, 6> u{};
        const int nu = UnitaDi(c.Numeri, k, perAmbo, u);
        riga.Ritardo = kRitardoMassimo;
        riga.Prossimo = r.ProssimoDisponibile ? 0 : -1;
        std::array<std::size_t, CicliRiga::kParti> inizi{};
        for (int i = 0; i < nu; ++i) {
            const auto x = u[static_cast<std::size_t>(i)];
            riga.Ritardo = std::min(riga.Ritardo, t.Ritardo[x]);
            if (r.ProssimoDisponibile) riga.Prossimo += t.Prossimo[x];
            riga.Totale += t.Totale[x];
            inizi[static_cast<std::size_t>(i)] = posto[x];
        }
        // A cycle holds the element when it holds one of its units: the counts are never
        // below 0.
        riga.Presenze = t.Presenze(u.data(), nu);
        riga.Cicli =
            CicliRiga(copia, inizi, static_cast<std::size_t>(nu), usate.size(), static_cast<std::size_t>(t.Cicli));
        r.Righe.push_back(std::move(riga));
    }
    if (p.Tipo == Sorte::Estratti) {
        std::vector<std::uint8_t> ammessi;
        for (int n = 1; n <= 90; ++n)
            if (p.Filtro.NumeroConsentito(n)) ammessi.push_back(static_cast<std::uint8_t>(n));
        RigheRecord(r, t, p, ammessi);
    }
    return r;
}

} // namespace

int ValoreAvanzamento(Sorte s, int a) {
    static constexpr std::array<int, 9> terzine{4, 7, 10, 14, 19, 24, 30, 37, 48};
    static constexpr std::array<int, 9> quartine{3, 5, 8, 11, 15, 19, 23, 30, 39};
    static constexpr std::array<int, 9> ambi{5, 10, 15, 21, 27, 33, 41, 50, 62};
    const std::array<int, 9>* soglie = nullptr;
    switch (s) {
    case Sorte::Estratti:
    case Sorte::Coppie: return a;
    case Sorte::TerzinePerEstratto:
    case Sorte::TerzinePerAmbo: soglie = &terzine; break;
    case Sorte::QuartinePerEstratto:
    case Sorte::QuartinePerAmbo: soglie = &quartine; break;
    case Sorte::Ambi: soglie = &ambi; break;
    }
    int valore = 0;
    for (std::size_t i = 0; soglie && i < soglie->size(); ++i)
        if (a >= (*soglie)[i]) valore = static_cast<int>(i + 1) * 10;
    return valore;
}

namespace {

RisultatoCicli FormazioniDa(const Sorgente& archivio, const ParametriCicli& param,
                            const std::vector<FormazioneCiclica>& formazioni, SpazioCicli& spazio) {
    ParametriCicli p = Entro(archivio, param);
    p.Tipo = Sorte::Estratti;
    const Divisione d = Dividi(archivio, p);
    RisultatoCicli r = Intestazione(d);
    TabelleInUso inUso(spazio);
    Tabelle& t = *inUso;
    Conta(t, archivio, p, d);
    const auto ritardi = RitardiNumeri(archivio, p);
    const auto cicli = static_cast<std::size_t>(t.Cicli);
    // A formation may hold any numbers: its sums are kept, one run a row.
    auto somme = std::make_shared<std::vector<std::int32_t>>(formazioni.size() * cicli);
    for (const auto& f : formazioni) {
        if (p.Stop && p.Stop()) {
            r.Interrotto = true;
            break;
        }
        RigaCiclica riga;
        riga.Testo = f.Testo;
        riga.Ritardo = 50000;
        const std::size_t inizio = r.Righe.size() * cicli;
        for (const std::int32_t x : f.Numeri)
            if (x >= 1 && x <= 90) riga.Ritardo = std::min(riga.Ritardo, ritardi[static_cast<std::size_t>(x)]);
        for (std::int32_t c = 1; c <= t.Cicli; ++c) {
            std::int32_t s = 0;
            for (const std::int32_t x : f.Numeri)
                if (x >= 1 && x <= 90) s += t.F(static_cast<std::size_t>(x), c);
            (*somme)[inizio + static_cast<std::size_t>(c - 1)] = s;
            riga.Totale += s;
            riga.Presenze += s > 0 ? 1 : 0;
        }
        riga.Cicli = CicliRiga(somme, {inizio}, 1, 1, cicli);
        r.Righe.push_back(std::move(riga));
    }
    // The visible list sorts itself by the ordering's column; equal keys keep their order.
    const auto chiave = [&](const RigaCiclica& x) -> std::int64_t {
        switch (p.Ordine) {
        case Criterio::Ritardo: return x.Ritardo;
        case Criterio::Frequenza: return x.Totale;
        case Criterio::Presenze: return x.Presenze;
        case Criterio::FrequenzaMese:
            return p.Mese >= 1 && p.Mese <= t.Cicli ? x.Cicli[static_cast<std::size_t>(p.Mese - 1)] : 0;
        case Criterio::Numerico: return 0;
        }
        return 0;
    };
    if (p.Ordine == Criterio::Numerico)
        std::stable_sort(r.Righe.begin(), r.Righe.end(), [](const auto& x, const auto& y) { return x.Testo < y.Testo; });
    else
        std::stable_sort(r.Righe.begin(), r.Righe.end(), [&](const auto& x, const auto& y) { return chiave(x) > chiave(y); });
    return r;
}

} // namespace

RisultatoCicli CalcolaFrequenzeCicliche(std::span<const common::RecordEstrazione> archivio, const ParametriCicli& p,
                                        SpazioCicli& spazio) {
    return FrequenzeDa(Sorgente(archivio, p), p, spazio);
}
RisultatoCicli CalcolaFrequenzeCicliche(std::span<const common::RecordSuperEnalotto> archivio, const ParametriCicli& p,
                                        SpazioCicli& spazio) {
    return FrequenzeDa(Sorgente(archivio, p), p, spazio);
}
RisultatoCicli CalcolaFormazioniCicliche(std::span<const common::RecordEstrazione> archivio, const ParametriCicli& p,
                                         const std::vector<FormazioneCiclica>& formazioni, SpazioCicli& spazio) {
    return FormazioniDa(Sorgente(archivio, p), p, formazioni, spazio);
}
RisultatoCicli CalcolaFormazioniCicliche(std::span<const common::RecordSuperEnalotto> archivio, const ParametriCicli& p,
                                         const std::vector<FormazioneCiclica>& formazioni, SpazioCicli& spazio) {
    return FormazioniDa(Sorgente(archivio, p), p, formazioni, spazio);
}

RisultatoCicli CalcolaFrequenzeCicliche(std::span<const common::RecordEstrazione> archivio, const ParametriCicli& p) {
    SpazioCicli spazio;
    return CalcolaFrequenzeCicliche(archivio, p, spazio);
}
RisultatoCicli CalcolaFrequenzeCicliche(std::span<const common::RecordSuperEnalotto> archivio, const ParametriCicli& p) {
    SpazioCicli spazio;
    return CalcolaFrequenzeCicliche(archivio, p, spazio);
}
RisultatoCicli CalcolaFormazioniCicliche(std::span<const common::RecordEstrazione> archivio, const ParametriCicli& p,
                                         const std::vector<FormazioneCiclica>& formazioni) {
    SpazioCicli spazio;
    return CalcolaFormazioniCicliche(archivio, p, formazioni, spazio);
}
RisultatoCicli CalcolaFormazioniCicliche(std::span<const common::RecordSuperEnalotto> archivio, const ParametriCicli& p,
                                         const std::vector<FormazioneCiclica>& formazioni) {
    SpazioCicli spazio;
    return CalcolaFormazioniCicliche(archivio, p, formazioni, spazio);
}

DivisioneCicli DividiInCicli(std::int32_t estrazioni, std::int32_t perCiclo, bool adegua) {
    DivisioneCicli d;
    if (perCiclo <= 1 || estrazioni <= 0) return d;
    d.InCorso = estrazioni % perCiclo;
    if (adegua && estrazioni > perCiclo && d.InCorso != 0) {
        d.Tolte = d.InCorso;
        estrazioni -= d.InCorso;
        d.InCorso = 0;
    }
    d.Cicli = estrazioni / perCiclo + (d.InCorso != 0 ? 1 : 0);
    return d;
}

float DivisoreTeorico(Sorte s, int posizioni, int ruote) {
    if (ruote <= 0 || posizioni <= 0) return 0.0F;
    // Worked out in double precision and kept in single precision once, at the end: rounding
    // 90 / p / W to single precision before dividing by 3 gives 0.59999996 for ten wheels.
    const double base = 90.0 / static_cast<double>(posizioni) / static_cast<double>(ruote);
    const auto w = static_cast<double>(ruote);
    switch (s) {
    case Sorte::Estratti: return static_cast<float>(base);
    case Sorte::Coppie: return static_cast<float>(base / 2.0);
    case Sorte::TerzinePerEstratto: return static_cast<float>(base / 3.0);
    case Sorte::QuartinePerEstratto: return static_cast<float>(base / 4.0);
    case Sorte::Ambi: return static_cast<float>(400.0 / w);
    case Sorte::TerzinePerAmbo: return static_cast<float>(133.0 / w);
    case Sorte::QuartinePerAmbo: return static_cast<float>(67.0 / w);
    }
    return 0.0F;
}

float DivisoreTeoricoSuperEnalotto(Sorte s) {
    switch (s) {
    case Sorte::Estratti: return 15.0F;
    case Sorte::Coppie: return 7.5F;
    case Sorte::TerzinePerEstratto: return 5.0F;
    case Sorte::QuartinePerEstratto: return 3.75F;
    case Sorte::Ambi: return 267.0F;
    case Sorte::TerzinePerAmbo: return 89.0F;
    case Sorte::QuartinePerAmbo: return 44.0F;
    }
    return 0.0F;
}

} // namespace forecast::cicliche
