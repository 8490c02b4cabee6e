/*
 * Turns the draws of a period into tables of last outing and frequency, orders the numbers a
 * search over all 90 walks through, and works out the values of each row shown. LeggiTabelle comes
 * first: CandidatiTutti reads the number scores it leaves, and RigaDiFormazione the cells. Times
 * in the tables are ordinals of analysed draws, not archive indexes, so a delay is a plain
 * difference from EstrazioniValide. RitardoMassimoFormazione goes back to the archive and has to
 * number the draws in the same way for its result to agree with the tables.
 */
#include "common/SoloCalcolo.h"
#include "stats/formationdelays/RicercaFormazioni.h"

#include "common/GruppiNumeri.h"
#include "vb/vb.h"

#include <algorithm>
#include <string_view>

namespace stats::ritformazioni {

namespace {

// Draw indexes start from 1, so d must lie in 1..archivio.size(); nothing is checked here, and the
// callers clip their loops first.
const common::RecordEstrazione& Record(std::span<const common::RecordEstrazione> archivio, std::int32_t d) {
    return archivio[static_cast<std::size_t>(d - 1)];
}

// Data is read as exactly eight characters, with no need of a terminator. PerOgniEstrazione makes
// the same test: the two must accept the same draws, or the ordinals of the tables and of the
// greatest delay drift apart.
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
    // With Algoritmo 1 and ten wheels the window is 450 / 10 = 45 draws for ambo and 4500 / 10 =
    // 450 for terno: more wheels give more numbers per draw, so fewer draws are read. An Algoritmo
    // outside 1..4 takes the nearest one, and the divisor is at least 1 even with no wheel chosen.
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
// A wheel reading 5, 0 is vuota when 5 is refused, but holds one number when 5 is allowed. Five
// numbers all refused leave quanti at 0 without setting vuota, since no zero ended the reading:
// such a wheel still counts as drawn.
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
    // The frequency search scores numbers over the whole period, the delay search only over the
    // draws after Fine - finestra: with Fine 1000 and a window of 45, from index 956 on.
    const std::int32_t finestra = FinestraAlgoritmo(p);
    vuote = PerOgniRuota(p, rec, [&](const std::uint8_t* r) {
        int numeri[5];
        // A refused number, or one above 90, becomes 0 and drops out of the pairs below, while the
        // wheel itself still counts as having numbers.
        for (int i = 0; i < 5; ++i) numeri[i] = p.Filtro.NumeroConsentito(r[i]) && r[i] <= 90 ? r[i] : 0;
        if (tutti && (p.Frequenze || d > p.Periodo.Fine - finestra))
            for (int i = 0; i < 5; ++i)
                if (r[i] >= 1 && r[i] <= 90 && p.Filtro.NumeroConsentito(r[i])) ++t.FrequenzaNumeri[r[i]];
        for (int i = 0; i < 4; ++i)
            for (int j = i + 1; j < 5; ++j)
                if (numeri[i] != 0 && numeri[j] != 0 && numeri[i] != numeri[j]) {
                    const int coppia[2] = {numeri[i], numeri[j]};
                    // EstrazioniValide already includes this draw, so it is the draw's own
                    // ordinal.
                    t.Segna(coppia, 2, t.EstrazioniValide);
                }
        return true;
    });
}

// Goes through the wheels itself rather than by PerOgniRuota, because here a wheel is empty
// according to its filtered reading, not to its first number alone.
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
                    // Five distinct numbers give 10 terni, each written to one cell; the other
                    // five orders stay unset until Specchia runs.
                    t.SegnaInOrdine(terno, t.EstrazioniValide);
                }
        if (tutti && (p.Frequenze || d > p.Periodo.Fine - finestra))
            for (int a = 0; a < r.quanti; ++a) ++t.FrequenzaNumeri[static_cast<std::size_t>(r.n[a])];
    }
}

// The last draws of the period weigh most in the delay search's candidate order.
void BonusRecente(std::span<const common::RecordEstrazione> archivio, const ParametriFormazioni& p,
                  TabelleFormazioni& t) {
    // Each appearance is worth 20 ordinary ones, and the number restriction is not asked.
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
            // The restrictions do not depend on the wheel, so each wheel goes back over the same
            // draws; accettate starts again from 0 for each.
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
    // Gemelli and Tutti are single groups and ignore cifra; a value outside the enumeration falls
    // through to the empty list.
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

} // namespace

int ParametriFormazioni::QuanteRuote() const {
    int q = 0;
    for (int w = 1; w <= 11; ++w) q += Ruote[static_cast<std::size_t>(w)] ? 1 : 0;
    return q;
}

// Any sorte but 3 makes an ambo table. With 91 places a side the numbers 1..90 are indexes as they
// stand, at the cost of an unused place 0; for terno that is 753571 cells in each of the two
// tables.
TabelleFormazioni::TabelleFormazioni(int sorte) : sorte_(sorte == 3 ? 3 : 2) {
    const std::size_t n = sorte_ == 2 ? 91u * 91u : 91u * 91u * 91u;
    uu_.assign(n, 0);
    fr_.assign(n, 0);
}

void TabelleFormazioni::Poni(int a, int b, int c, std::int32_t t) {
    const std::size_t i = sorte_ == 2 ? Indice(a, b) : Indice(a, b, c);
    // The ordinal is overwritten, not compared, so the last outing is right only if draws are
    // recorded in ascending order.
    uu_[i] = t;
    // Counts outings, not draws: an ambo out on two chosen wheels of one draw adds 2.
    ++fr_[i];
}

// Writes every order of the numbers, so that lookups and whole rows work whichever number comes
// first. quanti has to match the table's sorte, since Poni picks the cell layout from the latter.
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

// The cells with a < b < c are the source and the other orders are overwritten: 5, 12, 40 ends up
// under 40, 12, 5 as well. Ambo tables are already symmetric, as Segna writes both orders.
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
        // Counted before the pass, which uses the new total as this draw's ordinal.
        ++t.EstrazioniValide;
        int vuote = 0;
        if (p.Sorte == 2)
            PassataAmbo(p, t, d, rec, vuote);
        else
            PassataTerno(p, t, d, rec, vuote);
        // With all the chosen wheels empty nothing was written under this ordinal, so it can be
        // taken back and given to the next draw. With no wheel chosen 0 equals 0, and the total
        // stays 0.
        if (vuote == quanteRuote) --t.EstrazioniValide;
    }
    t.Specchia();
    // The bonus has to come before the maximum below, which is taken over the final scores.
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

// A digit from 0 gives one group, or none if it has no members; a negative one gives all the
// groups of the kind, ten for Cadenza.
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

// Only a digit from 1, or Gemelli, leads to a check: with digit 0 or -1 any capogioco is accepted.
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
    // The delay search walks all 90 numbers, refused ones included. The stable sort leaves equal
    // scores in ascending order, which keeps the walk, and so the choice among ties, repeatable.
    if (!p.Frequenze) {
        // Least seen lately first: long delays are met early and the bound tightens fast.
        std::stable_sort(ordine.begin(), ordine.end(), [&](int a, int b) { return punteggio(a) < punteggio(b); });
        return ordine;
    }
    std::stable_sort(ordine.begin(), ordine.end(), [&](int a, int b) { return punteggio(a) > punteggio(b); });
    // Precisione 70 asks for 60 candidates, but only 40 if the restriction allows no more than 40
    // numbers.
    const int richiesti = std::min(std::clamp(p.Precisione, 60, 100) - 10, QuantiConsentiti(p.Filtro));
    std::vector<int> c;
    const int cap = p.Capogioco;
    if (p.Sorte == 3) {
        // For terno the capogioco takes the first place whatever its score, and the loop skips it
        // so that it is not listed twice.
        if (cap != 0) c.push_back(cap);
        for (int n : ordine)
            if (static_cast<int>(c.size()) < richiesti && n != cap) c.push_back(n);
        // Matters when richiesti is 0: the capogioco was added without looking at the count, and
        // is dropped here.
        c.resize(static_cast<std::size_t>(std::max(0, richiesti)));
        return c;
    }
    c.assign(ordine.begin(), ordine.begin() + std::max(0, richiesti));
    // For ambo the capogioco keeps its place by score; if it was cut off, it replaces the last and
    // lowest candidate, so the count does not change. Ranked 75th with 60 wanted, it takes the
    // 60th place.
    if (cap != 0 && !c.empty() && std::find(c.begin(), c.end(), cap) == c.end()) c.back() = cap;
    return c;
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
    // One place for each value a byte can hold, so a number read from a record is an index without
    // a range test.
    std::array<bool, 256> nella{};
    for (int x : numeri)
        if (x >= 0 && x <= 255) nella[static_cast<std::size_t>(x)] = true;
    const int quanteRuote = p.QuanteRuote();
    // c is the ordinal of the current draw, h that of the last outing (0 before the first) and g
    // the greatest gap so far.
    std::int32_t c = 0, h = 0, g = 0;
    PerOgniEstrazione(archivio, p, [&](std::int32_t, const common::RecordEstrazione& rec) {
        ++c;
        bool uscita = false;
        const int vuote = PerOgniRuota(p, rec, [&](const std::uint8_t* r) {
            int m = 0;
            for (int i = 0; i < 5; ++i)
                if (r[i] != 0 && nella[r[i]] && (contaRifiutati || p.Filtro.NumeroConsentito(r[i]))) ++m;
            if (m < 2) return true;
            // Outings at ordinals 4 and 10 give gaps of 3 and then 5, so g is 5. The stretch after
            // the last outing never enters g: it is the current delay, which RigaDiFormazione
            // takes from the tables.
            g = std::max(g, c - h - 1);
            h = c;
            uscita = true;
            // One wheel with an ambo settles the draw, so the remaining wheels are left.
            return false;
        });
        // Gives back the ordinal of a draw with no numbers on the chosen wheels, as LeggiTabelle
        // does.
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
    // Takes in one ambo or terno of the formation. One never out has u = 0, so its delay is the
    // whole of tot.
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
    // The formation is as late as its most recent ambo or terno, hence the greatest ordinal and
    // not the least.
    r.Ritardo = tot - ultima;
    r.Frequenza = static_cast<std::int32_t>(frequenza);
    // Fewer numbers than the sorte needs leave quante at 0 and the mean at 0. Delays of 3, 4 and 4
    // add up to 11: the mean is 3 for ambo and (11 + 2) / 3 = 4 for terno.
    if (quante > 0) {
        // Ambo: the fraction dropped; terno: raised to the next whole number.
        r.RitardoMedio = static_cast<std::int32_t>(t.Sorte() == 2 ? somma / quante : (somma + quante - 1) / quante);
    }
    // The tables keep only the last outing, so past gaps need a new pass over the archive for each
    // row; for terno the field stays 0.
    if (t.Sorte() == 2) r.RitardoMassimo = RitardoMassimoFormazione(archivio, p, numeri, contaRifiutati);
    return r;
}

} // namespace stats::ritformazioni
