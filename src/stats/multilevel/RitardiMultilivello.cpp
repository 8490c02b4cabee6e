#include "common/SoloCalcolo.h"
#include "stats/multilevel/RitardiMultilivello.h"

#include "vb/vb.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace stats {

// Each walk of a group needs no more than its most recent outings up to the highest
// level, so the archive is read once into the K most recent outings of every number on
// every wheel. An outing is kept as the draws back from the end draw to it, which tells
// apart two outings in one draw; a wheel set's count of its draws after that one is the
// delay a level ending there has. A draw counts for a wheel set where the restrictions
// accept it and one of the set's wheels drew: a draw none of them drew lengthens no delay.
// A wheel set's lists of a number are merged from its wheels' ones, a pair's from its
// numbers' and a triple's from its pair's and its third number's, each cut at K.

namespace {

// An outing that is not there: greater than any count of draws.
constexpr std::uint32_t Mai = std::numeric_limits<std::uint32_t>::max();

std::vector<int> RuoteScelte(const ParametriMultilivello& p) {
    std::vector<int> r;
    for (int w = 1; w <= 11; ++w)
        if (p.Ruote[static_cast<std::size_t>(w)]) r.push_back(w);
    return r;
}

int Dimensione(ModoRuoteMultilivello m) { return static_cast<int>(m); }

std::vector<std::array<std::uint8_t, 3>> Combinazioni(const ParametriMultilivello& p) {
    std::vector<std::array<std::uint8_t, 3>> c;
    const auto r = RuoteScelte(p);
    const int k = static_cast<int>(r.size());
    auto w = [&](int i) { return static_cast<std::uint8_t>(r[static_cast<std::size_t>(i)]); };
    switch (p.Modo) {
    case ModoRuoteMultilivello::Tutte: c.push_back({0, 0, 0}); break;
    case ModoRuoteMultilivello::Una:
        for (int a = 0; a < k; ++a) c.push_back({w(a), 0, 0});
        break;
    case ModoRuoteMultilivello::Due:
        for (int a = 0; a < k; ++a)
            for (int b = a + 1; b < k; ++b) c.push_back({w(a), w(b), 0});
        break;
    case ModoRuoteMultilivello::Tre:
        for (int a = 0; a < k; ++a)
            for (int b = a + 1; b < k; ++b)
                for (int d = b + 1; d < k; ++d) c.push_back({w(a), w(b), w(d)});
        break;
    }
    return c;
}

// Lists of the K most recent outings, ascending, filled up with Mai; one slot more than K
// so a merge may read one place past the last outing it takes.
class Uscite {
public:
    Uscite(std::size_t liste, int k) : passo_(static_cast<std::size_t>(k) + 1), v_(liste * passo_, Mai) {}
    std::uint32_t* operator[](std::size_t i) { return v_.data() + i * passo_; }
    const std::uint32_t* operator[](std::size_t i) const { return v_.data() + i * passo_; }

private:
    std::size_t passo_;
    std::vector<std::uint32_t> v_;
};

// The first k outings of either list; an outing on both is one outing.
inline void Unisci(const std::uint32_t* a, const std::uint32_t* b, std::uint32_t* out, int k) {
    for (int i = 0; i < k; ++i) {
        const std::uint32_t x = *a, y = *b, m = x < y ? x : y;
        out[i] = m;
        a += x == m;
        b += y == m;
    }
    out[k] = Mai;
}

// The draws that count for a wheel set, looking back: element k is those after the draw k
// draws back from the end draw, the last element all those of the span.
using Contate = std::vector<std::int32_t>;

Contate ContateDopo(const std::vector<std::uint16_t>& estratte, std::uint16_t ruote) {
    Contate c(estratte.size() + 1, 0);
    for (std::size_t k = 0; k < estratte.size(); ++k) c[k + 1] = c[k] + ((estratte[k] & ruote) != 0 ? 1 : 0);
    return c;
}

// The level's delay from a group's outings; with fewer outings than the level, every
// counted draw of the span less the most recent outing, when there is one.
inline std::int32_t Ritardo(const std::uint32_t* u, int livello, const Contate& contate) {
    if (livello <= 0) return 0;
    const std::uint32_t r = u[livello - 1];
    if (r != Mai) return contate[r];
    return contate.back() - (u[0] != Mai ? 1 : 0);
}

// The three greatest delays of a wheel set and every group tied with the third, among the
// groups offered in scan order.
class Primi {
public:
    void Offri(const std::array<std::uint8_t, 3>& g, std::int32_t r) {
        if (r < t_[2]) return;
        if (r > t_[2]) {
            t_[2] = r;
            if (t_[2] > t_[1]) std::swap(t_[2], t_[1]);
            if (t_[1] > t_[0]) std::swap(t_[1], t_[0]);
        }
        c_.push_back({g, 0, r});
        if (c_.size() > limite_) {
            Sfoltisci();
            limite_ = std::max<std::size_t>(64, 2 * c_.size());
        }
    }
    // Whether a group of delay r would be kept as things stand.
    bool Entra(std::int32_t r) const { return r >= t_[2]; }
    // The kept groups ranked by delay, equal delays in scan order.
    std::vector<GruppoRitardo>& Classifica(std::uint16_t ruote) {
        Sfoltisci();
        std::stable_sort(c_.begin(), c_.end(), [](const auto& x, const auto& y) { return x.Ritardo > y.Ritardo; });
        for (auto& g : c_) g.Ruote = ruote;
        return c_;
    }

private:
    void Sfoltisci() {
        std::erase_if(c_, [s = t_[2]](const GruppoRitardo& g) { return g.Ritardo < s; });
    }
    std::array<std::int32_t, 3> t_{-1, -1, -1}; // descending; -1 while fewer than three
    std::vector<GruppoRitardo> c_;
    std::size_t limite_ = 64;
};

// Calls visita(group, outings) for each group of quanti numbers from the allowed ones in
// lexicographic order, and dopo() after the groups of each first number; either
// answering false stops the visit. Answers false when stopped. The triples of a pair are
// passed over when utile(pair's outings) says none of them can matter: a triple has at
// least the pair's outings, so at each level a delay no greater than the pair's.
template <class Visita, class Dopo, class Utile>
bool VisitaGruppi(const Uscite& s, const std::vector<std::uint8_t>& numeri, int quanti, int k, Visita&& visita,
                  Dopo&& dopo, Utile&& utile) {
    const std::size_t n = numeri.size();
    const auto q = static_cast<std::size_t>(quanti);
    if (n < q) return true;
    std::vector<std::uint32_t> coppia(static_cast<std::size_t>(k) + 1), terna(static_cast<std::size_t>(k) + 1);
    for (std::size_t i = 0; i + q <= n; ++i) {
        const std::uint8_t a = numeri[i];
        if (q == 1) {
            if (!visita(std::array<std::uint8_t, 3>{a, 0, 0}, s[a])) return false;
        } else {
            for (std::size_t j = i + 1; j + q - 1 <= n; ++j) {
                const std::uint8_t b = numeri[j];
                Unisci(s[a], s[b], coppia.data(), k);
                if (q == 2) {
                    if (!visita(std::array<std::uint8_t, 3>{a, b, 0}, coppia.data())) return false;
                    continue;
                }
                if (!utile(static_cast<const std::uint32_t*>(coppia.data()))) continue;
                for (std::size_t l = j + 1; l < n; ++l) {
                    const std::uint8_t c = numeri[l];
                    Unisci(coppia.data(), s[c], terna.data(), k);
                    if (!visita(std::array<std::uint8_t, 3>{a, b, c}, terna.data())) return false;
                }
            }
        }
        if (!dopo()) return false;
    }
    return true;
}

// Ranks by delay, greatest first, equal delays keeping their order.
void OrdinaPerRitardo(std::vector<GruppoRitardo>& lista) {
    if (lista.size() < 2) return;
    std::int32_t massimo = 0;
    for (const auto& g : lista) massimo = std::max(massimo, g.Ritardo);
    std::vector<std::size_t> inizio(static_cast<std::size_t>(massimo) + 2, 0);
    for (const auto& g : lista) ++inizio[static_cast<std::size_t>(massimo - g.Ritardo) + 1];
    for (std::size_t i = 1; i < inizio.size(); ++i) inizio[i] += inizio[i - 1];
    std::vector<GruppoRitardo> ordinata(lista.size());
    for (const auto& g : lista) ordinata[inizio[static_cast<std::size_t>(massimo - g.Ritardo)]++] = g;
    lista = std::move(ordinata);
}

} // namespace

int ContaCombinazioni(const ParametriMultilivello& p) {
    const int k = static_cast<int>(RuoteScelte(p).size());
    switch (p.Modo) {
    case ModoRuoteMultilivello::Tutte: return 1;
    case ModoRuoteMultilivello::Una: return k;
    case ModoRuoteMultilivello::Due: return k * (k - 1) / 2;
    case ModoRuoteMultilivello::Tre: return k * (k - 1) * (k - 2) / 6;
    }
    return 0;
}

RisultatoMultilivello CalcolaRitardiMultilivello(std::span<const common::RecordEstrazione> archivio,
                                                 const ParametriMultilivello& p,
                                                 const std::function<bool(int, int)>& avanza) {
    RisultatoMultilivello ris;
    ris.Liste.resize(p.Livelli.size());
    const auto scelte = RuoteScelte(p);
    const bool pooled = p.Modo == ModoRuoteMultilivello::Tutte;
    if (!pooled && static_cast<int>(scelte.size()) < Dimensione(p.Modo)) {
        ris.Esito = EsitoMultilivello::RuoteInsufficienti;
        return ris;
    }
    ris.Combinazioni = Combinazioni(p);
    const std::int32_t fine = std::min<std::int32_t>(p.Periodo.Fine, static_cast<std::int32_t>(archivio.size()));
    const std::int32_t inizio = std::max<std::int32_t>(p.Periodo.Inizio, 1);
    const int quanti = p.Quanti == 1 ? 1 : p.Quanti == 2 ? 2 : 3;
    int livelloMassimo = 0;
    for (int l : p.Livelli) livelloMassimo = std::max(livelloMassimo, l);
    const int k = std::max(livelloMassimo, 1);

    std::array<bool, 91> consentito{};
    std::vector<std::uint8_t> numeri;
    for (int n = 1; n <= 90; ++n)
        if ((consentito[static_cast<std::size_t>(n)] = p.Filtro.NumeroConsentito(n))) numeri.push_back(static_cast<std::uint8_t>(n));

    // estratte[fine - m]: the wheels (bit w) that drew in draw m, none when the restrictions
    // refuse it.
    const std::size_t span = fine >= inizio ? static_cast<std::size_t>(fine - inizio + 1) : 0;
    std::vector<std::uint16_t> estratte(span, 0);
    for (std::size_t indietro = 0; indietro < span; ++indietro) {
        const auto& rec = archivio[static_cast<std::size_t>(fine - 1) - indietro];
        if (!p.Filtro.ValidaEstrazione(std::string_view(rec.Data, 8), rec.GiornoSettimana)) continue;
        for (int w = 1; w <= 11; ++w)
            if (common::RuotaEstratta(rec, w)) estratte[indietro] |= static_cast<std::uint16_t>(1u << w);
    }
    auto maschera = [](const std::vector<int>& ruote) {
        std::uint16_t m = 0;
        for (int w : ruote) m |= static_cast<std::uint16_t>(1u << w);
        return m;
    };

    // The K most recent outings of each number on each chosen wheel: index w * 91 + n.
    Uscite perRuota(12 * 91, k);
    {
        std::vector<int> quante(12 * 91, 0);
        for (std::size_t indietro = 0; indietro < span; ++indietro) {
            if (estratte[indietro] == 0) continue;
            const auto r = static_cast<std::uint32_t>(indietro);
            const auto& rec = archivio[static_cast<std::size_t>(fine - 1) - indietro];
            for (int w : scelte)
                for (int q = 1; q <= 5; ++q) {
                    if (!p.Posizioni[static_cast<std::size_t>(q)]) continue;
                    const int n = rec.Ruote[w - 1][q - 1];
                    if (n < 1 || n > 90 || !consentito[static_cast<std::size_t>(n)]) continue;
                    const std::size_t x = static_cast<std::size_t>(w) * 91 + static_cast<std::size_t>(n);
                    int& c = quante[x];
                    if (c == k || (c > 0 && perRuota[x][c - 1] == r)) continue;
                    perRuota[x][c++] = r;
                }
        }
    }
    // The outings of each number on the wheels given, any of them.
    auto singoli = [&](const std::vector<int>& ruote) {
        Uscite s(91, k);
        std::vector<std::uint32_t> tmp(static_cast<std::size_t>(k) + 1);
        for (auto n : numeri) {
            auto* u = s[n];
            for (int w : ruote) {
                const auto* x = perRuota[static_cast<std::size_t>(w) * 91 + n];
                std::copy(u, u + k + 1, tmp.begin());
                Unisci(tmp.data(), x, u, k);
            }
        }
        return s;
    };

    const std::size_t livelli = p.Livelli.size();
    if (pooled) {
        const auto s = singoli(scelte);
        const Contate contate = ContateDopo(estratte, maschera(scelte));
        const std::int32_t tutte = contate.back();
        const int totale = std::max(0, static_cast<int>(numeri.size()) - quanti + 1);
        std::size_t gruppi = numeri.size();
        if (quanti >= 2) gruppi = gruppi * (gruppi - 1) / 2;
        if (quanti == 3) gruppi = numeri.size() < 3 ? 0 : gruppi * (numeri.size() - 2) / 3;
        // The delays first, then each list written once in its order: every list is as
        // long as the groups.
        std::vector<std::array<std::uint8_t, 3>> visti;
        visti.reserve(gruppi);
        std::vector<std::vector<std::int32_t>> ritardi(livelli);
        for (auto& r : ritardi) r.reserve(gruppi);
        int fatti = 0;
        const bool finito = VisitaGruppi(
            s, numeri, quanti, k,
            [&](const std::array<std::uint8_t, 3>& g, const std::uint32_t* u) {
                visti.push_back(g);
                for (std::size_t li = 0; li < livelli; ++li) ritardi[li].push_back(Ritardo(u, p.Livelli[li], contate));
                return true;
            },
            [&] { return !(avanza && avanza(++fatti, totale)); }, [](const std::uint32_t*) { return true; });
        for (std::size_t li = 0; li < livelli; ++li) {
            auto& lista = ris.Liste[li];
            const auto& d = ritardi[li];
            lista.resize(visti.size());
            if (p.PerNumero) {
                for (std::size_t i = 0; i < visti.size(); ++i) lista[i] = {visti[i], 0, d[i]};
                continue;
            }
            // Counting places by delay, greatest first, equal delays in group order.
            std::vector<std::size_t> posto(static_cast<std::size_t>(tutte) + 2, 0);
            for (auto r : d) ++posto[static_cast<std::size_t>(tutte - r) + 1];
            for (std::size_t i = 1; i < posto.size(); ++i) posto[i] += posto[i - 1];
            for (std::size_t i = 0; i < visti.size(); ++i)
                lista[posto[static_cast<std::size_t>(tutte - d[i])]++] = {visti[i], 0, d[i]};
            std::vector<std::int32_t>().swap(ritardi[li]);
        }
        if (!finito) ris.Esito = EsitoMultilivello::Interrotto;
    } else {
        // A wheel set with the Nazionale is refused when a walk would reach a draw before
        // the Nazionale's first one while short of its level: when some group has fewer
        // outings than the highest level after that draw.
        const std::int32_t primaPrima = std::min(fine, p.InizioNazionale - 1);
        const bool controllaNazionale = livelloMassimo > 0 && primaPrima >= inizio;
        const auto soglia = controllaNazionale ? static_cast<std::uint32_t>(fine - primaPrima) : 0u;
        const int totale = static_cast<int>(ris.Combinazioni.size());
        for (std::size_t ci = 0; ci < ris.Combinazioni.size(); ++ci) {
            std::vector<int> ruote;
            for (auto w : ris.Combinazioni[ci])
                if (w != 0) ruote.push_back(w);
            const bool nazionale = controllaNazionale && ruote.back() == 11;
            const auto s = singoli(ruote);
            const Contate contate = ContateDopo(estratte, maschera(ruote));
            std::vector<Primi> primi(livelli);
            const bool completo = VisitaGruppi(
                s, numeri, quanti, k,
                [&](const std::array<std::uint8_t, 3>& g, const std::uint32_t* u) {
                    if (nazionale && u[livelloMassimo - 1] >= soglia) return false;
                    for (std::size_t li = 0; li < livelli; ++li) primi[li].Offri(g, Ritardo(u, p.Livelli[li], contate));
                    return true;
                },
                [] { return true; },
                [&](const std::uint32_t* u) {
                    if (nazionale && u[livelloMassimo - 1] >= soglia) return true;
                    for (std::size_t li = 0; li < livelli; ++li)
                        if (primi[li].Entra(Ritardo(u, p.Livelli[li], contate))) return true;
                    return false;
                });
            if (!completo) {
                ris.Esito = EsitoMultilivello::RifiutoNazionale;
                break;
            }
            for (std::size_t li = 0; li < livelli; ++li) {
                const auto& righe = primi[li].Classifica(static_cast<std::uint16_t>(ci));
                ris.Liste[li].insert(ris.Liste[li].end(), righe.begin(), righe.end());
            }
            if (avanza && avanza(static_cast<int>(ci) + 1, totale)) {
                ris.Esito = EsitoMultilivello::Interrotto;
                break;
            }
        }
    }
    if (!pooled)
        for (auto& lista : ris.Liste) {
            if (!p.PerNumero) OrdinaPerRitardo(lista);
            else std::stable_sort(lista.begin(), lista.end(), [](const auto& x, const auto& y) { return x.Numeri < y.Numeri; });
        }
    return ris;
}

std::string TestoGruppo(const GruppoRitardo& g) {
    std::string t;
    for (auto n : g.Numeri) {
        if (n == 0) break;
        if (!t.empty()) t += '.';
        t += vb::FormatText(std::to_string(n), "@@");
    }
    return t;
}

std::string TestoRuote(const RisultatoMultilivello& r, const GruppoRitardo& g, ModoRuoteMultilivello modo) {
    if (modo == ModoRuoteMultilivello::Tutte) return "Tutte sel.";
    std::string t;
    for (auto w : r.Combinazioni.at(g.Ruote)) {
        if (w == 0) break;
        if (!t.empty()) t += ' ';
        t += common::SigleRuoteLotto[w];
    }
    return t;
}

} // namespace stats
