/*
 * Finds which numbers tend to come out in the draws before a searched number, and whether such
 * numbers are in the latest draws. A pass over the archive, for either game, marks for each outing
 * of the searched number the different numbers of its look-back in a TabellaPresenze.
 * CalcolaInsiemiPrecursori ranks that table as single numbers, pairs, triples or larger sets; the
 * larger sets draw on lists that are costly to build and are kept by the caller between calls.
 * NumeriDellaRiga reads a result line back into numbers, the form in which the scan of the latest
 * draws takes them. Draws are numbered from 1 throughout, newest last.
 */
#include "common/SoloCalcolo.h"
#include "forecast/ambata/PrecursoriEstesi.h"

#include "vb/vb.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <set>
#include <string_view>

namespace forecast {

namespace {

// --- The archive pass ------------------------------------------------------------------

// Records an outing's look-back: the draws' numbers as leggi hands them over.
class Raccolta {
public:
    // Holds a reference, so the table must outlive it. NuovaUscita has to come before the first
    // Segna, which writes to the last outing.
    explicit Raccolta(TabellaPresenze& t) : t_(t) {}
    void NuovaUscita() { t_.Uscite.emplace_back(); }
    // A number counts once per outing however many draws of the look-back contain it: 7 in three
    // of them adds 1. Its presences therefore cannot exceed the outings recorded. The highest
    // count is kept up to date here because the ranking of single numbers starts from it.
    void Segna(std::int32_t x) {
        auto& riga = t_.Uscite.back();
        if (riga[static_cast<std::size_t>(x)]) return;
        riga[static_cast<std::size_t>(x)] = true;
        t_.MassimoPresenze = std::max(t_.MassimoPresenze, ++t_.PresenzeNumero[static_cast<std::size_t>(x)]);
    }

private:
    TabellaPresenze& t_;
};

// uscita(d) tells an outing, precursori(e, raccolta) records draw e of a look-back.
template <class Uscita, class Precursori>
std::optional<TabellaPresenze> Passata(std::int32_t conta, const ParametriPassata& p, const StopPassata& stop,
                                       Uscita uscita, Precursori precursori) {
    TabellaPresenze t;
    Raccolta raccolta(t);
    // The period is cut to the draws that exist; if nothing is left, the loop does not run and an
    // empty table is returned.
    const std::int32_t inizio = std::max<std::int32_t>(p.Periodo.Inizio, 1), fine = std::min(p.Periodo.Fine, conta);
    // Going from the newest draw back lets UltimeSortite keep the most recent outings.
    for (std::int32_t d = fine; d >= inizio; --d) {
        // A stopped pass gives nothing at all, so a partial table cannot be taken for a full one.
        if (stop && stop(d)) return std::nullopt;
        if (uscita(d)) {
            raccolta.NuovaUscita();
            // With a look-back of 3, an outing at draw 100 reads 99, 98 and 97. Draws before the
            // period are not read, so an outing on its first draw counts with an empty look-back.
            // Outings close together share draws, and each records them for itself.
            for (std::int32_t e = d - 1; e >= std::max(d - p.Estrazioni, inizio); --e) precursori(e, raccolta);
        }
        // Tested after the look-back, so the last outing wanted is complete. A limit of 0 means no
        // limit.
        if (p.UltimeSortite > 0 && p.UltimeSortite == t.NumeroSortite()) break;
    }
    return t;
}

// The six numbers of a SuperEnalotto record, or false when one is missing.
bool SeiNumeri(const common::RecordSuperEnalotto& r) {
    return std::all_of(std::begin(r.Numeri), std::end(r.Numeri), [](std::uint8_t x) { return x >= 1; });
}

// --- The search ------------------------------------------------------------------------

// Each number's outings as a bit column, so a group's count is the bits its columns share.
class Colonne {
public:
    // Each number has its own run of 64-bit words, one bit per outing: 130 outings need 3 words,
    // and outing 70, counted from 0, is bit 6 of word 1. parole_ must stay declared before bit_,
    // whose size depends on it. The shifted 1 has to be 64 bits wide, as k % 64 reaches 63.
    explicit Colonne(const TabellaPresenze& t)
        : parole_((static_cast<std::size_t>(t.NumeroSortite()) + 63) / 64), bit_(91 * parole_, 0) {
        for (std::size_t k = 0; k < t.Uscite.size(); ++k)
            for (std::size_t x = 1; x <= 90; ++x)
                if (t.Uscite[k][x]) bit_[x * parole_ + k / 64] |= std::uint64_t{1} << (k % 64);
    }
    std::size_t Parole() const { return parole_; }
    // The pointer is valid as long as this object lives. With no outings there are no words to
    // point to, so the caller returns before building the columns.
    const std::uint64_t* Di(std::int32_t x) const { return &bit_[static_cast<std::size_t>(x) * parole_]; }

private:
    std::size_t parole_;
    std::vector<std::uint64_t> bit_;
};

// The 20 best of the candidates in the order they come: while fewer are held every candidate
// enters (with tutti) or those counted at least once; then a candidate enters only by beating
// the lowest held, which leaves.
class Migliori20 {
public:
    explicit Migliori20(bool tutti) : tutti_(tutti) {}
    void Proponi(const Gruppo& g) {
        if (tenuti_.size() < 20) {
            if (tutti_ || g.Conteggio >= 1) tenuti_.insert(g);
        } else if (tenuti_.begin()->Conteggio < g.Conteggio) {
            tenuti_.erase(tenuti_.begin());
            tenuti_.insert(g);
        }
    }
    std::vector<Gruppo> Crescenti() const { return {tenuti_.begin(), tenuti_.end()}; }

private:
    bool tutti_;
    std::multiset<Gruppo> tenuti_;
};

// The best pairs (terzine false) or triples; false when stopped.
bool Seleziona(const Colonne& c, bool terzine, bool tutti, const PassoRicerca& passo, std::vector<Gruppo>& out) {
    Migliori20 migliori(tutti);
    const std::size_t w = c.Parole();
    std::vector<std::uint64_t> ij(w);
    // The first number must leave room for the larger ones after it: 89 with 90 for a pair, 88
    // with 89 and 90 for a triple. Each group is then met once, in ascending order.
    const std::int32_t ultimo = terzine ? 88 : 89;
    for (std::int32_t i = 1; i <= ultimo; ++i) {
        // passo hears the total and the current step; a true answer ends the search with out
        // untouched.
        if (passo && passo(ultimo, i)) return false;
        const std::uint64_t* bi = c.Di(i);
        for (std::int32_t j = i + 1; j <= (terzine ? 89 : 90); ++j) {
            const std::uint64_t* bj = c.Di(j);
            if (!terzine) {
                std::int32_t n = 0;
                for (std::size_t q = 0; q < w; ++q) n += std::popcount(bi[q] & bj[q]);
                // The 0 in third place marks a pair, and TestoGruppo relies on it to leave the
                // third number out.
                migliori.Proponi({n, {i, j, 0}});
                continue;
            }
            // The bits shared by i and j are worked out once and reused for each k, up to 88
            // times, so the innermost loop needs one AND per word.
            for (std::size_t q = 0; q < w; ++q) ij[q] = bi[q] & bj[q];
            for (std::int32_t k = j + 1; k <= 90; ++k) {
                const std::uint64_t* bk = c.Di(k);
                std::int32_t n = 0;
                for (std::size_t q = 0; q < w; ++q) n += std::popcount(ij[q] & bk[q]);
                migliori.Proponi({n, {i, j, k}});
            }
        }
    }
    out = migliori.Crescenti();
    return true;
}

std::string Firmato(std::int64_t v) { return " " + std::to_string(v); }
std::string DueBianco(std::int32_t n) { return n < 10 ? " " + std::to_string(n) : std::to_string(n); }
std::string DueZeri(std::int32_t n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }

// a / b to the nearest whole number, a half to the even neighbour (a >= 0, b > 0).
std::int64_t ArrotondaPari(std::int64_t a, std::int64_t b) {
    // Examples: 5 / 2 leaves a half and stays at the even 2, 7 / 2 goes up to 4, and 5 / 3 goes to
    // 2.
    const std::int64_t q = a / b, r = a % b;
    if (2 * r > b || (2 * r == b && q % 2 != 0)) return q + 1;
    return q;
}

// Every number takes two characters and a dot follows it, as in " 5.12. 7". NumeriDellaRiga steps
// through the text by three, so the width must not change.
std::string TestoGruppo(const Gruppo& g) {
    std::string t = DueBianco(g.Numeri[0]) + "." + DueBianco(g.Numeri[1]);
    if (g.Numeri[2] != 0) t += "." + DueBianco(g.Numeri[2]);
    return t;
}

// How many sets to write at most, and how many singles, pairs and triples one gathering pass
// takes.
struct Piano {
    std::int32_t Insiemi, Singoli, Coppie, Terzine;
};

// The triples limit the passes: a list of 20 serves ten passes of 2 but only two of 8, so size 15
// can end before its four sets. Other sizes have no plan and give no sets.
std::optional<Piano> PianoDi(std::int32_t dimensione) {
    switch (dimensione) {
    case 4: return Piano{4, 1, 1, 2};
    case 5: return Piano{4, 1, 2, 2};
    case 7: return Piano{3, 2, 3, 3};
    case 9: return Piano{3, 3, 4, 4};
    case 12: return Piano{2, 4, 6, 6};
    case 15: return Piano{4, 5, 8, 8};
    default: return std::nullopt;
    }
}

// The sets of 4 to 15 numbers gathered greedily from the lists: singles weigh their
// presences, members of a pair twice its count, of a triple three times.
void ScriviInsiemi(const ListeInsiemi& liste, std::int32_t dimensione, const Piano& piano, std::int32_t sortite,
                   std::vector<RigaInsieme>& righe) {
    // The lists are used up from the back, where the best stand, so copies are taken: the caller's
    // own must serve the next size unchanged.
    auto singoli = liste.Singoli;
    auto coppie = liste.Coppie;
    auto terzine = liste.Terzine;
    // Gathered numbers by (weight, number), the heaviest last.
    std::set<std::pair<std::int64_t, std::int32_t>> raccolti;
    std::array<bool, 91> segnato{};
    // A number keeps the weight it was first gathered with. Taken as a single with 10 presences it
    // stays at 10, even if a triple counted 8 times would give it 24; the order singles, pairs,
    // triples therefore affects the result.
    auto raccogli = [&](std::int64_t peso, std::int32_t n) {
        if (segnato[static_cast<std::size_t>(n)]) return;
        raccolti.insert({peso, n});
        segnato[static_cast<std::size_t>(n)] = true;
    };
    std::int32_t scritti = 0;
    std::int64_t precedente = 0;
    for (;;) {
        // A pass runs at least once per set, then again while too few numbers are gathered.
        do {
            for (std::int32_t s = 0; s < piano.Singoli; ++s) {
                while (!singoli.empty() && segnato[static_cast<std::size_t>(singoli.back().second)]) singoli.pop_back();
                // Running out of singles or pairs only shortens a pass; the remaining lists still
                // feed it.
                if (singoli.empty()) break;
                raccogli(singoli.back().first, singoli.back().second);
                singoli.pop_back();
            }
            for (std::int32_t s = 0; s < piano.Coppie && !coppie.empty(); ++s) {
                const Gruppo g = coppie.back();
                coppie.pop_back();
                for (std::size_t q = 0; q < 2; ++q) raccogli(2 * std::int64_t{g.Conteggio}, g.Numeri[q]);
            }
            // Each pass uses up triples even when it adds no new number, which guarantees that the
            // repeat loop ends.
            for (std::int32_t s = 0; s < piano.Terzine; ++s) {
                // The triples ran out: the set being gathered is not written.
                if (terzine.empty()) return;
                const Gruppo g = terzine.back();
                terzine.pop_back();
                for (std::size_t q = 0; q < 3; ++q) raccogli(3 * std::int64_t{g.Conteggio}, g.Numeri[q]);
            }
        } while (static_cast<std::int32_t>(raccolti.size()) < dimensione);
        ++scritti;
        std::int64_t somma = 0;
        std::vector<std::int32_t> insieme;
        for (std::int32_t s = 0; s < dimensione && !raccolti.empty(); ++s) {
            // The heaviest is taken first and, at equal weight, the higher number. Groups never
            // seen together weigh 0: their numbers use up a place but are not listed, so a set can
            // be shorter than its size.
            const auto [peso, n] = *std::prev(raccolti.end());
            raccolti.erase(std::prev(raccolti.end()));
            if (peso > 0) {
                somma += peso;
                insieme.push_back(n);
            }
        }
        std::sort(insieme.begin(), insieme.end());
        std::string testo;
        for (std::int32_t n : insieme) testo += DueZeri(n) + ".";
        // The mean is over the full size, not over the numbers listed.
        std::int64_t punti = ArrotondaPari(somma, dimensione);
        // A later set is never rated above the one before it, though numbers gathered since may
        // weigh more. A set rated 0 is not listed but still counts towards the plan.
        if (scritti > 1) punti = std::min(punti, precedente);
        precedente = punti;
        if (punti >= 1) righe.push_back({testo, Firmato(punti * 100 / sortite) + " %", "--"});
        if (scritti == piano.Insiemi) return;
        // Numbers left over stay gathered for the next set and remain marked; those just used are
        // freed and can be gathered again by a later group.
        segnato.fill(false);
        for (const auto& [peso, n] : raccolti) segnato[static_cast<std::size_t>(n)] = true;
    }
}

} // namespace

std::optional<TabellaPresenze> PassataLotto(std::span<const common::RecordEstrazione> archivio,
                                            const ParametriPassata& p, const StopPassata& stop) {
    // A wheel outside 1 to 11 is brought to the nearest end and then becomes an index from 0.
    const auto ruota = static_cast<std::size_t>(std::clamp(p.Ruota, 1, 11) - 1);
    auto numeri = [&](std::int32_t d) -> const std::uint8_t(&)[5] {
        return archivio[static_cast<std::size_t>(d - 1)].Ruote[ruota];
    };
    return Passata(
        static_cast<std::int32_t>(archivio.size()), p, stop,
        [&](std::int32_t d) {
            bool trovato = false;
            for (std::uint8_t x : numeri(d)) {
                // A missing number rules the draw out as an outing, even when the searched number
                // was already seen in it.
                if (x == 0) return false;
                trovato = trovato || x == p.NumeroCercato;
            }
            return trovato;
        },
        [&](std::int32_t e, Raccolta& r) {
            for (std::uint8_t x : numeri(e))
                if (x != 0 && x != p.NumeroCercato) r.Segna(x);
        });
}

std::optional<TabellaPresenze> PassataSuper(std::span<const common::RecordSuperEnalotto> archivio,
                                            const ParametriPassata& p, const StopPassata& stop) {
    auto record = [&](std::int32_t d) -> const common::RecordSuperEnalotto& {
        return archivio[static_cast<std::size_t>(d - 1)];
    };
    return Passata(
        static_cast<std::int32_t>(archivio.size()), p, stop,
        [&](std::int32_t d) {
            const auto& r = record(d);
            return SeiNumeri(r) && std::find(std::begin(r.Numeri), std::end(r.Numeri), p.NumeroCercato) != std::end(r.Numeri);
        },
        [&](std::int32_t e, Raccolta& raccolta) {
            const auto& r = record(e);
            // Unlike the wheels of the Lotto, an incomplete draw gives nothing here.
            if (!SeiNumeri(r)) return;
            // The searched number ends the draw: what follows it in the record is not taken.
            for (std::uint8_t x : r.Numeri) {
                // With 20 searched, a record of 3, 8, 20, 41, 55, 60 gives 3 and 8 only.
                if (x == 0 || x == p.NumeroCercato) break;
                raccolta.Segna(x);
            }
        });
}

// liste is built when empty and otherwise used as it is, with no check that it came from t: the
// caller must empty it whenever the table changes.
RisultatoInsiemi CalcolaInsiemiPrecursori(const TabellaPresenze& t, std::int32_t numeroCercato,
                                          std::int32_t dimensione, std::optional<ListeInsiemi>& liste,
                                          const PassoRicerca& passo) {
    RisultatoInsiemi r;
    const std::int32_t sortite = t.NumeroSortite();
    r.Sortite = "  Sortite " + vb::ConArticolo("del", numeroCercato) + " nel periodo considerato : " + std::to_string(sortite);
    // The percentages below divide by the outings, so none means only the heading line.
    if (sortite == 0) return r;

    if (dimensione == 1) {
        // Walking down the counts lists the most present first and equal ones by number. This
        // percentage is cut, so 2 of 3 shows 66, while pairs and triples round it to 67.
        for (std::int32_t p = t.MassimoPresenze; p >= 1; --p)
            for (std::int32_t n = 1; n <= 90; ++n)
                if (t.PresenzeNumero[static_cast<std::size_t>(n)] == p)
                    r.Righe.push_back({std::to_string(n), Firmato(std::int64_t{p} * 100 / sortite) + " %", Firmato(p)});
        return r;
    }
    if (dimensione == 2 || dimensione == 3) {
        std::vector<Gruppo> migliori;
        // Groups never seen together are left out, so there may be fewer than 20 lines. They are
        // held lowest first and written in reverse.
        if (!Seleziona(Colonne(t), dimensione == 3, false, passo, migliori)) {
            r.Interrotta = true;
            return r;
        }
        for (auto g = migliori.rbegin(); g != migliori.rend(); ++g)
            r.Righe.push_back({TestoGruppo(*g), Firmato(ArrotondaPari(std::int64_t{g->Conteggio} * 100, sortite)) + " %",
                               Firmato(g->Conteggio)});
        return r;
    }
    const auto piano = PianoDi(dimensione);
    if (!piano) return r;
    if (!liste) {
        ListeInsiemi nuove;
        for (std::int32_t n = 1; n <= 90; ++n)
            if (t.PresenzeNumero[static_cast<std::size_t>(n)] >= 1)
                nuove.Singoli.push_back({t.PresenzeNumero[static_cast<std::size_t>(n)], n});
        // Sorted by presences and then number, the best single is at the back, where ScriviInsiemi
        // takes it.
        std::sort(nuove.Singoli.begin(), nuove.Singoli.end());
        const Colonne c(t);
        // Here groups counted 0 may fill the lists. If either search is stopped, liste stays empty
        // and the next call starts again.
        if (!Seleziona(c, false, true, passo, nuove.Coppie) || !Seleziona(c, true, true, passo, nuove.Terzine)) {
            r.Interrotta = true;
            return r;
        }
        liste = std::move(nuove);
    }
    ScriviInsiemi(*liste, dimensione, *piano, sortite, r.Righe);
    return r;
}

std::vector<std::int32_t> NumeriDellaRiga(const std::string& testo) {
    std::vector<std::int32_t> numeri;
    // Two characters are read and the third skipped: "05.12." gives 5 and 12, and a lone "7" gives
    // 7. Fifteen is the largest set written.
    for (std::size_t p = 0; p < testo.size() && numeri.size() < 15; p += 3) {
        const std::string due = testo.substr(p, 2);
        std::int32_t v = 0;
        bool cifre = false;
        for (char ch : due) {
            if (ch == ' ' && !cifre) continue;
            if (ch < '0' || ch > '9') break;
            v = v * 10 + (ch - '0');
            cifre = true;
        }
        if (v > 0) numeri.push_back(v);
    }
    return numeri;
}

namespace {

// The scan of the latest draws, newest first; numeri(d, out) gives a scanned draw's numbers
// in record order and false for a draw that is not scanned (nor counted).
template <class Numeri>
std::vector<std::string> Presenti(std::int32_t conta, const ParametriPresenti& p, Numeri numeri) {
    std::vector<std::string> righe;
    std::vector<std::int32_t> elencati;
    bool trovato = false;
    std::int32_t k = 0;
    const std::int32_t fine = std::min(p.Fine, conta);
    // A look-back reaching before the first draw stops at it.
    const std::int32_t primo = std::max<std::int32_t>(1, fine - p.Estrazioni + 1);
    std::vector<std::int32_t> estratti;
    for (std::int32_t d = fine; d >= primo; --d) {
        estratti.clear();
        if (!numeri(d, estratti)) continue;
        // Only scanned draws raise k, so the age reported leaves out those rejected by numeri,
        // although the look-back limit counts them.
        ++k;
        for (std::int32_t x : estratti) {
            if (x == 0) continue;
            if (x == p.NumeroCercato) {
                // The searched number ends the scan, since older draws precede an outing already
                // past. Precursors found before it stay listed.
                righe.insert(righe.end(), {" ", "E' presente " + vb::ConArticolo("il", p.NumeroCercato), "(numero cercato)",
                                           k == 1 ? "nell'ultima estraz." : std::to_string(k) + " estrazioni fa"});
                return righe;
            }
            if (std::find(p.Numeri.begin(), p.Numeri.end(), x) == p.Numeri.end()) continue;
            trovato = true;
            if (std::find(elencati.begin(), elencati.end(), x) != elencati.end()) continue;
            elencati.push_back(x);
            righe.push_back(Firmato(x));
        }
    }
    if (!trovato) righe.insert(righe.end(), {"Precursore/i non", "presente"});
    return righe;
}

} // namespace

std::vector<std::string> PrecursoriPresentiLotto(std::span<const common::RecordEstrazione> archivio,
                                                 const ParametriPresenti& p) {
    const auto ruota = static_cast<std::size_t>(std::clamp(p.Ruota, 1, 11) - 1);
    return Presenti(static_cast<std::int32_t>(archivio.size()), p, [&](std::int32_t d, std::vector<std::int32_t>& out) {
        // Zeros are passed on because Presenti skips them; every draw counts here.
        for (std::uint8_t x : archivio[static_cast<std::size_t>(d - 1)].Ruote[ruota]) out.push_back(x);
        return true;
    });
}

std::vector<std::string> PrecursoriPresentiSuper(std::span<const common::RecordSuperEnalotto> archivio,
                                                 const ParametriPresenti& p, const common::Filtro& filtro) {
    return Presenti(static_cast<std::int32_t>(archivio.size()), p, [&](std::int32_t d, std::vector<std::int32_t>& out) {
        const auto& r = archivio[static_cast<std::size_t>(d - 1)];
        // The date field is given its length of 8 explicitly, so no terminator is looked for.
        if (!SeiNumeri(r) || !filtro.ValidaEstrazione(std::string_view(r.Data, 8), r.GiornoSettimana)) return false;
        for (std::uint8_t x : r.Numeri) out.push_back(x);
        return true;
    });
}

} // namespace forecast
