#include "common/SoloCalcolo.h"
#include "forecast/spies/UsciteSpia.h"

#include <algorithm>
#include <bit>
#include <unordered_map>

namespace forecast::spie {

namespace {

// The nonzero numbers of the spied positions that the filter allows, ascending; false when a
// spied position holds no number.
bool NumeriSpiati(const std::uint8_t* v, int posizioni, std::uint32_t posti, const common::Filtro& filtro,
                  std::array<int, 32>& numeri, int& quanti) {
    quanti = 0;
    bool completa = true;
    for (int p = 1; p <= posizioni; ++p) {
        if (!(posti & Posto(p))) continue;
        const int x = v[p - 1];
        if (x == 0) {
            completa = false;
            continue;
        }
        if (filtro.NumeroConsentito(x)) numeri[static_cast<std::size_t>(quanti++)] = x;
    }
    if (quanti == 5) {
        // The usual Lotto wheel: a fixed network of exchanges without branches to mispredict.
        const auto scambia = [&](std::size_t i, std::size_t j) {
            const int a = numeri[i], b = numeri[j];
            numeri[i] = std::min(a, b);
            numeri[j] = std::max(a, b);
        };
        scambia(0, 1), scambia(3, 4), scambia(2, 4), scambia(2, 3), scambia(0, 3);
        scambia(0, 2), scambia(1, 4), scambia(1, 3), scambia(1, 2);
    } else {
        std::sort(numeri.begin(), numeri.begin() + quanti);
    }
    return completa;
}

// Where a terno (a, b, c), a < b < c, is counted: Basi[a * 91 + b] + c. The wide table of
// ConteggiSpiati spends 91 cells on every pair; the packed one holds the 117,480 terni alone, in
// the order the list shows them, small enough to stay in the processor's cache while counting.
using BasiTerni = std::array<std::int32_t, 91 * 91>;

const BasiTerni& BasiLarghe() {
    static const BasiTerni basi = [] {
        BasiTerni t{};
        for (int a = 0; a <= 90; ++a)
            for (int b = 0; b <= 90; ++b) t[static_cast<std::size_t>(a * 91 + b)] = (a * 91 + b) * 91;
        return t;
    }();
    return basi;
}

constexpr std::size_t TerniPossibili = 90 * 89 * 88 / 6;

const BasiTerni& BasiCompatte() {
    static const BasiTerni basi = [] {
        BasiTerni t{};
        std::int32_t indice = 0;
        for (int a = 1; a <= 88; ++a)
            for (int b = a + 1; b <= 89; ++b) {
                t[static_cast<std::size_t>(a * 91 + b)] = indice - (b + 1);
                indice += 90 - b;
            }
        return t;
    }();
    return basi;
}

// The tables one count adds to: estratti [n * 6 + p], ambi [a * 91 + b], terni through their bases.
struct Destinazione {
    std::int32_t* Estratti = nullptr;
    std::int32_t* Ambi = nullptr;
    std::int32_t* Terni = nullptr;
    const std::int32_t* Basi = nullptr;
};

Destinazione Verso(ConteggiSpiati& c) {
    return {c.Estratti.data(), c.Ambi.empty() ? nullptr : c.Ambi.data(), c.Terni.empty() ? nullptr : c.Terni.data(),
            BasiLarghe().data()};
}

void Combina(const std::array<int, 32>& n, int quanti, Sorte tipo, const Destinazione& c, std::int32_t peso = 1) {
    if (tipo == Sorte::Ambi) {
        for (int i = 0; i < quanti; ++i)
            for (int j = i + 1; j < quanti; ++j)
                c.Ambi[static_cast<std::size_t>(n[static_cast<std::size_t>(i)] * 91 + n[static_cast<std::size_t>(j)])] += peso;
        return;
    }
    for (int i = 0; i < quanti; ++i)
        for (int j = i + 1; j < quanti; ++j) {
            std::int32_t* riga =
                c.Terni +
                c.Basi[static_cast<std::size_t>(n[static_cast<std::size_t>(i)] * 91 + n[static_cast<std::size_t>(j)])];
            for (int k = j + 1; k < quanti; ++k) riga[n[static_cast<std::size_t>(k)]] += peso;
        }
}

// What one following draw adds, peso times: the estratti up to a missing number, or the ambi or
// terni of a draw with every spied number.
void AggiungiSeguente(const std::uint8_t* v, int posizioni, std::uint32_t posti, Sorte tipo,
                      const common::Filtro& filtro, std::int32_t peso, const Destinazione& c) {
    if (tipo == Sorte::Estratti) {
        const bool perPosizione = posizioni <= 5;
        for (int p = 1; p <= posizioni; ++p) {
            if (!(posti & Posto(p))) continue;
            const int x = v[p - 1];
            if (x == 0) return;
            if (!filtro.NumeroConsentito(x)) continue;
            c.Estratti[static_cast<std::size_t>(x * 6)] += peso;
            if (perPosizione) c.Estratti[static_cast<std::size_t>(x * 6 + p)] += peso;
        }
        return;
    }
    std::array<int, 32> n{};
    int quanti = 0;
    if (NumeriSpiati(v, posizioni, posti, filtro, n, quanti)) Combina(n, quanti, tipo, c, peso);
}

} // namespace

EsitoUscite TrovaUscite(const TabellaEstrazioni& t, const IndicePresenze&, const CriteriSpie& c,
                        const std::function<bool()>& fermo) {
    return TrovaUscite(t, c, fermo);
}

EsitoUscite TrovaUscite(const TabellaEstrazioni& t, const CriteriSpie& c, const std::function<bool()>& fermo) {
    EsitoUscite esito;
    const std::int32_t inizio = std::max(c.Periodo.Inizio, t.Inizio), fine = std::min(c.Periodo.Fine, t.Fine);
    if (fine < inizio) return esito;
    const std::uint32_t posti = c.Posti & TuttiIPosti(t.Posizioni);
    int primo = 0;
    for (int p = 1; p <= t.Posizioni && primo == 0; ++p)
        if (posti & Posto(p)) primo = p;
    if (primo == 0) return esito;

    // The admitted draws in order: the draws considered, and the point where a stop lands.
    for (std::int32_t d = inizio; d <= fine; ++d) {
        if (!t.Ammessa(d)) continue;
        if (fermo && fermo()) {
            esito.Interrotta = true;
            return esito;
        }
        for (int r = 1; r <= t.Ruote; ++r)
            if (c.Ruote[static_cast<std::size_t>(r)] && t.Ruota(d, r)[primo - 1] != 0) {
                ++esito.Considerate;
                break;
            }
    }

    // Each spy value's slot among the first 32 spies, and how many spies it stands for (a value
    // listed twice counts twice toward k).
    std::array<int, ValoriPossibili> indiceSpia{}, peso{};
    indiceSpia.fill(-1);
    for (std::size_t i = 0; i < c.Spie.size() && i < 32; ++i)
        if (c.Spie[i] >= 1 && c.Spie[i] < ValoriPossibili) indiceSpia[static_cast<std::size_t>(c.Spie[i])] = static_cast<int>(i);
    for (int s : c.Spie)
        if (s >= 1 && s < ValoriPossibili && indiceSpia[static_cast<std::size_t>(s)] >= 0)
            ++peso[static_cast<std::size_t>(s)];
    const int minimo = std::max(c.Minimo, 1);
    std::array<int, 32> trovati{};
    for (std::int32_t d = inizio; d <= fine; ++d) {
        if (!t.Ammessa(d)) continue;
        for (int r = 1; r <= t.Ruote; ++r) {
            if (!c.Ruote[static_cast<std::size_t>(r)]) continue;
            const std::uint8_t* v = t.Ruota(d, r);
            // A searched position without a number leaves the wheel out of this draw.
            bool vuota = false;
            int quantiTrovati = 0, spie = 0;
            std::uint32_t segnate = 0;
            for (int p = 1; p <= t.Posizioni && !vuota; ++p) {
                if (!(posti & Posto(p))) continue;
                if (v[p - 1] == 0) {
                    vuota = true;
                } else if (const int s = indiceSpia[v[p - 1]]; s >= 0) {
                    trovati[static_cast<std::size_t>(quantiTrovati++)] = v[p - 1];
                    // A value at two positions is one spy found.
                    if (!(segnate & (std::uint32_t{1} << s))) spie += peso[v[p - 1]];
                    segnate |= std::uint32_t{1} << s;
                }
            }
            if (vuota || spie < minimo) continue;
            UscitaSpia u{d, r, {}};
            if (c.Consecutive) {
                if (d + 1 >= fine || d + 1 > t.Fine) continue;
                const std::uint8_t* dopo = t.Ruota(d + 1, r);
                std::uint32_t riviste = 0;
                int ritrovate = 0;
                for (int p = 1; p <= t.Posizioni; ++p) {
                    if (!(posti & Posto(p)) || dopo[p - 1] == 0) continue;
                    for (int i = 0; i < quantiTrovati; ++i)
                        if (trovati[static_cast<std::size_t>(i)] == dopo[p - 1]) {
                            riviste |= std::uint32_t{1} << i;
                            ++ritrovate;
                        }
                }
                if (ritrovate < minimo) continue;
                for (int i = 0; i < quantiTrovati; ++i)
                    if (riviste & (std::uint32_t{1} << i)) u.Valori.push_back(trovati[static_cast<std::size_t>(i)]);
            } else {
                u.Valori.reserve(static_cast<std::size_t>(quantiTrovati));
                for (; segnate != 0; segnate &= segnate - 1)
                    u.Valori.push_back(c.Spie[static_cast<std::size_t>(std::countr_zero(segnate))]);
            }
            esito.Uscite.push_back(std::move(u));
        }
    }
    return esito;
}

namespace {

// The counts of one outing's own draw; senzaSpie is the filter with the numbers never counted
// there refused too.
void ContaStessa(const TabellaEstrazioni& t, const UscitaSpia& u, const CriteriSpiati& c, const common::Filtro& filtro,
                 const common::Filtro& senzaSpie, const Destinazione& conteggi) {
    if (!t.Contiene(u.Estrazione)) return;
    const std::uint32_t posti = c.Posti & TuttiIPosti(t.Posizioni);
    const std::uint8_t* v = t.Ruota(u.Estrazione, u.Ruota);
    if (c.Tipo == Sorte::Estratti) {
        const bool perPosizione = t.Posizioni <= 5;
        for (int p = 1; p <= t.Posizioni; ++p) {
            const int x = v[p - 1];
            if ((posti & Posto(p)) && x != 0 && !c.Escluse[static_cast<std::size_t>(x)] && filtro.NumeroConsentito(x)) {
                ++conteggi.Estratti[static_cast<std::size_t>(x * 6)];
                if (perPosizione) ++conteggi.Estratti[static_cast<std::size_t>(x * 6 + p)];
            }
        }
        return;
    }
    std::array<int, 32> n{};
    int quanti = 0;
    if (NumeriSpiati(v, t.Posizioni, posti, senzaSpie, n, quanti)) Combina(n, quanti, c.Tipo, conteggi);
}

common::Filtro SenzaSpie(const CriteriSpiati& c, const common::Filtro& filtro) {
    common::Filtro senzaSpie = filtro;
    for (int x = 1; x <= 90; ++x)
        if (c.Escluse[static_cast<std::size_t>(x)]) senzaSpie.Numeri[static_cast<std::size_t>(x)] = false;
    return senzaSpie;
}

// All the outings at once: each following draw is read once, weighted by the outings whose
// following draws it is among.
void ContaTutte(const TabellaEstrazioni& t, std::span<const UscitaSpia> uscite, const CriteriSpiati& c,
                const common::Filtro& filtro, const Destinazione& conteggi) {
    if (c.Successive <= 0) {
        const common::Filtro senzaSpie = SenzaSpie(c, filtro);
        for (const UscitaSpia& u : uscite) ContaStessa(t, u, c, filtro, senzaSpie, conteggi);
        return;
    }
    const std::uint32_t posti = c.Posti & TuttiIPosti(t.Posizioni);
    const std::int32_t fine = std::min(c.Fine, t.Fine);
    if (fine < t.Inizio) return;
    const auto indice = [&](std::int32_t d) { return static_cast<std::size_t>(d - t.Inizio); };
    const auto completa = [&](const std::uint8_t* v) {
        for (int p = 1; p <= t.Posizioni; ++p)
            if ((posti & Posto(p)) && v[p - 1] == 0) return false;
        return true;
    };
    // The outings of each wheel, in their order.
    std::array<std::vector<std::int32_t>, 33> perRuota;
    for (const UscitaSpia& u : uscite)
        if (u.Ruota >= 1 && u.Ruota <= 32) perRuota[static_cast<std::size_t>(u.Ruota)].push_back(u.Estrazione);
    std::vector<std::int32_t> contano, pesi(indice(fine) + 2);
    std::vector<std::uint32_t> primaDa(indice(fine) + 2); // [d]: the first of contano at or after draw d
    for (int r = 1; r <= t.Ruote && r <= 32; ++r) {
        if (perRuota[static_cast<std::size_t>(r)].empty()) continue;
        // The draws that count toward N on this wheel.
        contano.clear();
        for (std::int32_t e = t.Inizio; e <= fine; ++e)
            if (t.Ammessa(e) && (!c.VuotaNonConta || completa(t.Ruota(e, r)))) contano.push_back(e);
        for (std::int32_t e = fine, k = static_cast<std::int32_t>(contano.size()); e >= t.Inizio; --e) {
            if (k > 0 && contano[static_cast<std::size_t>(k - 1)] == e) --k;
            primaDa[indice(e)] = static_cast<std::uint32_t>(k);
        }
        std::fill(pesi.begin(), pesi.end(), 0);
        for (const std::int32_t estrazione : perRuota[static_cast<std::size_t>(r)]) {
            const std::int32_t inizio = estrazione + (c.DopoConsecutiva ? 2 : 1);
            if (inizio > fine) continue;
            const std::size_t k = primaDa[indice(inizio)];
            const std::size_t ennesima = k + static_cast<std::size_t>(c.Successive) - 1;
            if (c.SoloUltima) {
                if (ennesima < contano.size()) ++pesi[indice(contano[ennesima])];
                if (ennesima < contano.size()) --pesi[indice(contano[ennesima]) + 1];
                continue;
            }
            // Every draw read on the way to the N-th that counts, or to the end.
            const std::int32_t ultima = ennesima < contano.size() ? contano[ennesima] : fine;
            ++pesi[indice(inizio)];
            --pesi[indice(ultima) + 1];
        }
        std::int32_t peso = 0;
        for (std::int32_t e = t.Inizio; e <= fine; ++e) {
            peso += pesi[indice(e)];
            if (peso > 0 && t.Ammessa(e)) AggiungiSeguente(t.Ruota(e, r), t.Posizioni, posti, c.Tipo, filtro, peso, conteggi);
        }
    }
}

// The counted formations of the kind, highest count first, equal counts by the numbers ascending.
// A counting sort, as the terni of a long period run to many thousands of rows: the formations
// are first placed as four bytes each, a table small enough for the cache, and the rows are then
// written one after the other.
// The counts it reads: estratti, ambi and terni as Destinazione lays them out.
struct Letture {
    const std::int32_t* Estratti = nullptr;
    const std::int32_t* Ambi = nullptr;
    const std::int32_t* Terni = nullptr;
    const std::int32_t* Basi = nullptr;
};

std::vector<RigaSpiata> Elenca(const Letture& conteggi, Sorte tipo, const common::Filtro& filtro) {
    const auto ok = [&](int x) { return filtro.NumeroConsentito(x); };
    // f(numbers packed a byte each, count) for every formation counted.
    const auto visita = [&](auto&& f) {
        if (tipo == Sorte::Estratti) {
            for (int x = 1; x <= 90; ++x) {
                const std::int32_t v = conteggi.Estratti[static_cast<std::size_t>(x * 6)];
                if (v > 0 && ok(x)) f(static_cast<std::uint32_t>(x), v);
            }
        } else if (tipo == Sorte::Ambi) {
            for (int a = 1; a <= 89; ++a)
                for (int b = a + 1; b <= 90; ++b) {
                    const std::int32_t v = conteggi.Ambi[static_cast<std::size_t>(a * 91 + b)];
                    if (v > 0 && ok(a) && ok(b)) f(static_cast<std::uint32_t>(a | b << 8), v);
                }
        } else {
            for (int a = 1; a <= 88; ++a) {
                if (!ok(a)) continue;
                for (int b = a + 1; b <= 89; ++b) {
                    if (!ok(b)) continue;
                    const std::int32_t* riga = conteggi.Terni + conteggi.Basi[static_cast<std::size_t>(a * 91 + b)];
                    for (int c = b + 1; c <= 90; ++c) {
                        const std::int32_t v = riga[c];
                        if (v > 0 && ok(c)) f(static_cast<std::uint32_t>(a | b << 8 | c << 16), v);
                    }
                }
            }
        }
    };
    std::vector<std::size_t> quante; // [count]: formations with that count
    visita([&](std::uint32_t, std::int32_t v) {
        const auto n = static_cast<std::size_t>(v);
        if (n >= quante.size()) quante.resize(n + 1, 0);
        ++quante[n];
    });
    std::vector<std::size_t> posto(quante.size() + 1, 0); // [count]: where its first formation goes
    std::size_t totale = 0;
    for (std::size_t v = quante.size(); v-- > 0;) {
        posto[v] = totale;
        totale += quante[v];
    }
    std::vector<std::uint32_t> ordine(totale);
    visita([&](std::uint32_t numeri, std::int32_t v) { ordine[posto[static_cast<std::size_t>(v)]++] = numeri; });
    std::vector<RigaSpiata> righe;
    righe.reserve(totale);
    std::size_t i = 0;
    for (std::size_t v = quante.size(); v-- > 0;)
        for (const std::size_t fine = i + quante[v]; i < fine; ++i) {
            const std::uint32_t numeri = ordine[i];
            RigaSpiata r{{static_cast<int>(numeri & 0xFFu), static_cast<int>(numeri >> 8 & 0xFFu),
                          static_cast<int>(numeri >> 16)},
                         static_cast<int>(tipo),
                         static_cast<std::int32_t>(v),
                         {}};
            if (tipo == Sorte::Estratti)
                for (int p = 1; p <= 5; ++p)
                    r.PerPosizione[static_cast<std::size_t>(p)] =
                        conteggi.Estratti[static_cast<std::size_t>(r.Numeri[0] * 6 + p)];
            righe.push_back(r);
        }
    return righe;
}

} // namespace

ConteggiSpiati::ConteggiSpiati(Sorte tipo)
    : Estratti(91 * 6, 0), Ambi(tipo == Sorte::Ambi ? 91 * 91 : 0, 0),
      Terni(tipo == Sorte::Terni ? 91 * 91 * 91 : 0, 0) {}

void ContaSpiati(const TabellaEstrazioni& t, const UscitaSpia& u, const CriteriSpiati& c, const common::Filtro& filtro,
                 ConteggiSpiati& conteggi) {
    if (c.Successive <= 0) {
        ContaStessa(t, u, c, filtro, c.Tipo == Sorte::Estratti ? filtro : SenzaSpie(c, filtro), Verso(conteggi));
        return;
    }
    const std::uint32_t posti = c.Posti & TuttiIPosti(t.Posizioni);
    const bool perPosizione = t.Posizioni <= 5;
    std::int32_t contate = 0;
    const std::int32_t fine = std::min(c.Fine, t.Fine);
    for (std::int32_t e = u.Estrazione + (c.DopoConsecutiva ? 2 : 1); e <= fine && contate < c.Successive; ++e) {
        if (!t.Ammessa(e)) continue;
        const std::uint8_t* v = t.Ruota(e, u.Ruota);
        const bool usata = !c.SoloUltima || contate + 1 == c.Successive;
        if (c.Tipo == Sorte::Estratti) {
            bool completa = true;
            for (int p = 1; p <= t.Posizioni && completa; ++p) {
                if (!(posti & Posto(p))) continue;
                const int x = v[p - 1];
                if (x == 0) {
                    completa = false;
                } else if (usata && filtro.NumeroConsentito(x)) {
                    ++conteggi.Estratti[static_cast<std::size_t>(x * 6)];
                    if (perPosizione) ++conteggi.Estratti[static_cast<std::size_t>(x * 6 + p)];
                }
            }
            if (completa || !c.VuotaNonConta) ++contate;
            continue;
        }
        std::array<int, 32> n{};
        int quanti = 0;
        const bool completa = NumeriSpiati(v, t.Posizioni, posti, filtro, n, quanti);
        if (!completa && c.VuotaNonConta) continue;
        ++contate;
        if (completa && usata) Combina(n, quanti, c.Tipo, Verso(conteggi));
    }
}

void ContaSpiatiTutte(const TabellaEstrazioni& t, std::span<const UscitaSpia> uscite, const CriteriSpiati& c,
                      const common::Filtro& filtro, ConteggiSpiati& conteggi) {
    ContaTutte(t, uscite, c, filtro, Verso(conteggi));
}

std::vector<RigaSpiata> ElencaSpiati(const ConteggiSpiati& conteggi, Sorte tipo, const common::Filtro& filtro) {
    return Elenca({conteggi.Estratti.data(), conteggi.Ambi.data(), conteggi.Terni.data(), BasiLarghe().data()}, tipo,
                  filtro);
}

std::vector<RigaSpiata> ElencaSpiatiTutte(const TabellaEstrazioni& t, std::span<const UscitaSpia> uscite,
                                          const CriteriSpiati& c, const common::Filtro& filtro) {
    if (c.Tipo != Sorte::Terni) {
        ConteggiSpiati conteggi(c.Tipo);
        ContaSpiatiTutte(t, uscite, c, filtro, conteggi);
        return ElencaSpiati(conteggi, c.Tipo, filtro);
    }
    ConteggiSpiati estratti(Sorte::Estratti);
    std::vector<std::int32_t> terni(TerniPossibili, 0);
    Destinazione d = Verso(estratti);
    d.Terni = terni.data();
    d.Basi = BasiCompatte().data();
    ContaTutte(t, uscite, c, filtro, d);
    return Elenca({d.Estratti, d.Ambi, d.Terni, d.Basi}, c.Tipo, filtro);
}

std::string TestoCombinazione(const std::vector<int>& valori) {
    std::string testo;
    for (int v : valori) {
        if (!testo.empty()) testo += '-';
        if (v >= 0 && v < 10) testo += ' ';
        testo += std::to_string(v);
    }
    return testo;
}

namespace {

void OrdinaCombinazioni(std::vector<RigaCombinazione>& righe) {
    std::sort(righe.begin(), righe.end(), [](const RigaCombinazione& a, const RigaCombinazione& b) {
        return a.Sortite != b.Sortite ? a.Sortite > b.Sortite : a.Testo > b.Testo;
    });
}

} // namespace

std::vector<RigaCombinazione> RaggruppaCombinazioni(std::vector<std::string> testi) {
    std::unordered_map<std::string, std::int32_t> quante;
    for (std::string& t : testi) ++quante[std::move(t)];
    std::vector<RigaCombinazione> righe;
    righe.reserve(quante.size());
    for (auto& [testo, n] : quante) righe.push_back({testo, n});
    OrdinaCombinazioni(righe);
    return righe;
}

std::vector<RigaCombinazione> RaggruppaUscite(std::span<const UscitaSpia> uscite) {
    // Equal values give equal texts and the other way round, so the outings are grouped by their
    // values, packed a byte each (short enough to need no allocation), and each group's text is
    // written once.
    struct Gruppo {
        std::int32_t Sortite = 0;
        std::size_t Prima = 0;
    };
    std::unordered_map<std::string, Gruppo> gruppi;
    std::string chiave;
    for (std::size_t i = 0; i < uscite.size(); ++i) {
        chiave.clear();
        for (int v : uscite[i].Valori) {
            if (v >= 0 && v < 255) {
                chiave += static_cast<char>(v);
                continue;
            }
            chiave += static_cast<char>(255);
            for (int k = 0; k < 4; ++k) chiave += static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * k)) & 0xFFu);
        }
        Gruppo& g = gruppi.try_emplace(chiave, Gruppo{0, i}).first->second;
        ++g.Sortite;
    }
    std::vector<RigaCombinazione> righe;
    righe.reserve(gruppi.size());
    for (const auto& [k, g] : gruppi) righe.push_back({TestoCombinazione(uscite[g.Prima].Valori), g.Sortite});
    OrdinaCombinazioni(righe);
    return righe;
}

} // namespace forecast::spie
