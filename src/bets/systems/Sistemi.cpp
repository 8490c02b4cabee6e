#include "common/SoloCalcolo.h"
#include "bets/systems/Sistemi.h"

#include <array>
#include <stdexcept>

namespace bets {

void AggiungiTestoScheda(std::string& testo, std::span<const std::uint8_t> numeri) {
    for (std::size_t i = 0; i < numeri.size(); ++i) {
        if (i > 0) testo += '.';
        int n = numeri[i];
        testo += n < 10 ? ' ' : static_cast<char>('0' + n / 10 % 10);
        testo += static_cast<char>('0' + n % 10);
    }
}

std::string TestoScheda(std::span<const std::uint8_t> numeri) {
    std::string testo;
    testo.reserve(numeri.size() * 3);
    AggiungiTestoScheda(testo, numeri);
    return testo;
}

std::uint64_t Combinazioni(int n, int k) {
    if (k < 0 || n < 0 || k > n) return 0;
    if (k > n - k) k = n - k;
    std::uint64_t c = 1;
    // Each partial product is itself a binomial coefficient, so the division is exact.
    for (int i = 1; i <= k; ++i) c = c * static_cast<std::uint64_t>(n - k + i) / static_cast<std::uint64_t>(i);
    return c;
}

namespace {

using Posti = std::array<std::uint8_t, MaxSviluppo>;

// Every choice of j places out of 0..d-1, in lexicographic order.
std::vector<Posti> CombinazioniPosti(int d, int j) {
    std::vector<Posti> out;
    if (j > d) return out;
    Posti c{};
    for (int i = 0; i < j; ++i) c[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    while (true) {
        out.push_back(c);
        int i = j - 1;
        while (i >= 0 && c[static_cast<std::size_t>(i)] == d - j + i) --i;
        if (i < 0) break;
        ++c[static_cast<std::size_t>(i)];
        for (int t = i + 1; t < j; ++t) c[static_cast<std::size_t>(t)] = static_cast<std::uint8_t>(c[static_cast<std::size_t>(t - 1)] + 1);
    }
    return out;
}

// The walk over the candidates in lexicographic order of their positions. A group of g
// positions is one bit, at its rank in the combinatorial number system (the sum of
// C(q_i, i + 1) over its positions q_0 < q_1 < ...), so the whole table of groups takes
// C(n, g) bits: 82 KB for 40 numbers in groups of five.
class Costruttore {
public:
    Costruttore(std::span<const int> numeri, int k, int g, RisultatoSistema& r, const ProgressoSistema& progresso)
        : numeri_(numeri), n_(static_cast<int>(numeri.size())), k_(k), g_(g), r_(r), progresso_(progresso) {
        for (int a = 0; a <= MaxNumeriSistema; ++a)
            for (int b = 0; b <= MaxSviluppo; ++b) c_[a][b] = Combinazioni(a, b);
        totale_ = Combinazioni(n_, k_);
        if (g_ > 0) {
            usati_.assign(Combinazioni(n_, g_) / 64 + 1, 0);
            for (int d = 0; d < k_; ++d) prefissi_[static_cast<std::size_t>(d)] = CombinazioniPosti(d, g_ - 1);
            gruppi_ = CombinazioniPosti(k_, g_);
        } else {
            r_.Schede.Riserva(totale_);
        }
    }

    void Esegui() {
        if (n_ >= k_) Cammina(0, 0);
        if (!r_.Interrotto && progresso_) progresso_(r_.QuantiIntegrale, totale_);
    }

private:
    void Cammina(int d, int da) {
        for (int p = da; p <= n_ - k_ + d && !r_.Interrotto; ++p) {
            pos_[static_cast<std::size_t>(d)] = p;
            if (g_ > 0 && d >= g_ - 1 && Occupato(d, p)) {
                // Every candidate that begins with these positions holds the same used group.
                Esaminate(c_[n_ - 1 - p][k_ - 1 - d]);
                continue;
            }
            if (d == k_ - 1) {
                Accetta();
                Esaminate(1);
            } else {
                Cammina(d + 1, p + 1);
            }
            if (risali_) {
                // The scheda just listed begins with the first g positions of this prefix,
                // a group now used: nothing more that begins with them can be listed.
                if (d > g_ - 1) {
                    Esaminate(c_[n_ - 1 - p][k_ - d]);
                    return;
                }
                risali_ = false;
            }
        }
    }

    // Whether a group of g positions ending at p, the others among the first d, is used.
    bool Occupato(int d, int p) const {
        std::uint64_t ultimo = c_[p][g_];
        for (const Posti& c : prefissi_[static_cast<std::size_t>(d)]) {
            std::uint64_t rango = ultimo;
            for (int i = 0; i < g_ - 1; ++i) rango += c_[pos_[c[static_cast<std::size_t>(i)]]][i + 1];
            if (usati_[rango >> 6] >> (rango & 63) & 1) return true;
        }
        return false;
    }

    void Accetta() {
        std::array<std::uint8_t, MaxSviluppo> scheda{};
        for (int i = 0; i < k_; ++i)
            scheda[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(numeri_[static_cast<std::size_t>(pos_[static_cast<std::size_t>(i)])]);
        r_.Schede.Aggiungi(std::span<const std::uint8_t>(scheda.data(), static_cast<std::size_t>(k_)));
        ++r_.QuantiRidotto;
        risali_ = g_ > 0;
        for (const Posti& c : gruppi_) {
            std::uint64_t rango = 0;
            for (int i = 0; i < g_; ++i) rango += c_[pos_[c[static_cast<std::size_t>(i)]]][i + 1];
            usati_[rango >> 6] |= std::uint64_t{1} << (rango & 63);
        }
    }

    void Esaminate(std::uint64_t quanti) {
        r_.QuantiIntegrale += quanti;
        if (progresso_ && r_.QuantiIntegrale >= avviso_) {
            avviso_ = r_.QuantiIntegrale + PassoAvviso;
            if (!progresso_(r_.QuantiIntegrale, totale_)) r_.Interrotto = true;
        }
    }

    static constexpr std::uint64_t PassoAvviso = 1 << 16;

    std::span<const int> numeri_;
    int n_, k_, g_;
    RisultatoSistema& r_;
    const ProgressoSistema& progresso_;
    std::uint64_t c_[MaxNumeriSistema + 1][MaxSviluppo + 1]{};
    std::uint64_t totale_ = 0;
    std::uint64_t avviso_ = PassoAvviso;
    bool risali_ = false;
    std::array<int, MaxSviluppo> pos_{};
    std::vector<std::uint64_t> usati_;
    std::array<std::vector<Posti>, MaxSviluppo> prefissi_;
    std::vector<Posti> gruppi_;
};

} // namespace

RisultatoSistema SviluppaSistema(std::span<const int> numeri, int k, int garanzia, const ProgressoSistema& progresso) {
    if (numeri.size() > static_cast<std::size_t>(MaxNumeriSistema))
        throw std::invalid_argument("SviluppaSistema: more than 40 numbers");
    if (k < MinSviluppo || k > MaxSviluppo) throw std::invalid_argument("SviluppaSistema: scheda size out of range");
    if (garanzia != 0 && (garanzia < 2 || garanzia >= k)) throw std::invalid_argument("SviluppaSistema: guarantee out of range");
    for (std::size_t i = 0; i < numeri.size(); ++i)
        if (numeri[i] < 1 || numeri[i] > 90 || (i > 0 && numeri[i] <= numeri[i - 1]))
            throw std::invalid_argument("SviluppaSistema: numbers must be ascending, 1 to 90");

    RisultatoSistema r;
    r.Sviluppo = k;
    r.Garanzia = garanzia;
    r.Schede = ElencoSchede(k);
    Costruttore(numeri, k, garanzia, r, progresso).Esegui();
    return r;
}

} // namespace bets
