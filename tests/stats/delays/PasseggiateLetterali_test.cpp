// The determined spaces, the synchronous level delays and the ambi lists are computed by
// faster formulations (reset counts, next appearances, sorts). Each is checked here
// against a plain draw-by-draw walk on seeded random archives in which wheels miss draws,
// under position choices, a weekday restriction and a number restriction.
#include "ArchiviProva.h"

#include "common/Filtro.h"
#include "stats/delays/Ambi.h"
#include "stats/delays/RitardoSincrono.h"
#include "stats/delays/SpaziDeterminati.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using ArchivioPasso = std::vector<common::RecordEstrazione>;

// A random archive in which `lacune` wheels, picked at random, did not draw.
ArchivioPasso ArchivioConLacune(int quante, unsigned seme, int lacune) {
    // The gaps come from a second generator with its own seed, so the same arguments give the same
    // archive with the same gaps. Picks can repeat a wheel of a draw, so `lacune` is an upper
    // bound on the gaps and not their exact count.
    ArchivioPasso a = prova::ArchivioCasuale(quante, "02/01/1990", seme);
    std::mt19937 rng(seme + 7);
    for (int i = 0; i < lacune; ++i) {
        auto& ruota = a[rng() % a.size()].Ruote[rng() % 11];
        // A wheel that did not draw is a row of zeros, the mark that the walks below test for.
        std::fill(std::begin(ruota), std::end(ruota), std::uint8_t{0});
    }
    return a;
}

// With the restriction active, the day flags are filled first and then one weekday is cleared. The
// weekday flags are indexed by character code, so the cleared entry is that of '5' and not index
// 5.
common::Filtro SenzaGiovedi() {
    common::Filtro f;
    f.Estrazioni.Attivo = true;
    f.Estrazioni.Giorno.fill(true);
    f.Estrazioni.Giorno[static_cast<unsigned char>('5')] = false;
    for (auto& mese : f.Estrazioni.GiornoMese) mese.fill(true);
    return f;
}

// Draws are numbered from 1, hence the shift by one. The date is passed with an explicit length of
// 8, so it needs no terminator.
bool AccettataPasso(const ArchivioPasso& a, int d, const common::Filtro& f) {
    const auto& r = a[static_cast<std::size_t>(d - 1)];
    return f.ValidaEstrazione(std::string_view(r.Data, 8), r.GiornoSettimana);
}

// Draw, wheel and position all count from 1 and are not range checked: callers keep them inside
// the archive. A result of 0 means that the wheel did not draw.
int NumeroIn(const ArchivioPasso& a, int d, int ruota, int posizione) {
    return a[static_cast<std::size_t>(d - 1)].Ruote[ruota - 1][posizione - 1];
}

// --- Determined spaces, step by step --------------------------------------------------

struct SpaziPasso {
    // Index 0 is unused in both dimensions, and the same holds for the number and space indexes of
    // `spazi`.
    std::array<std::array<std::int32_t, 91>, 11> ritardo{};        // [wheel][number]
    std::array<std::array<stats::SpazioNumero, 11>, 91> spazi{};  // [number][space]
    std::vector<stats::CandidatoStorico> candidati;
    // Counts the draws after `inizio` that pass the filter and in which at least one of the ten
    // wheels drew.
    int partecipanti = 0;
};

// Works in two phases. Going back from `inizio` it finds the delay of each number on each wheel
// and orders the wheels into spaces; then it goes forward to `fine`, updating delays and spaces
// draw by draw. Space 1 holds the wheel with the longest delay, space 10 the one with the
// shortest.
SpaziPasso SpaziPassoPasso(const ArchivioPasso& a, int inizio, int fine, const std::array<bool, 6>& pos, bool storici,
                           const common::Filtro& f) {
    SpaziPasso t;
    // Only wheels 1 to 10 have spaces; the eleventh is left out here and in the forward phase.
    for (int w = 1; w <= 10; ++w) {
        std::array<bool, 91> visto{};
        // `conta` is the number of draws already read on this wheel, which is also the delay given
        // to a number met for the first time in the next one. A number out in draw `inizio` gets
        // 0, one last seen in the readable draw before it gets 1.
        int conta = 0, limite = 100;
        // The bound keeps `inizio - n` at 1 or more, so the walk ends at the first draw of the
        // archive at the latest.
        for (int n = 0; n < inizio; ++n) {
            // From the hundredth step back, and every ten steps after that, the walk stops if all
            // 90 numbers have been seen. Where it stops cannot change a delay, since only a first
            // sighting writes one.
            if (n >= limite) {
                if (std::count(visto.begin() + 1, visto.end(), true) == 90) break;
                limite += 10;
            }
            if (!AccettataPasso(a, inizio - n, f)) continue;
            bool letta = true;
            for (int p = 1; p <= 5; ++p) {
                if (!pos[p]) continue;
                const int x = NumeroIn(a, inizio - n, w, p);
                if (x == 0) {
                    // A zero in a chosen position means there is nothing to read for this wheel,
                    // so the draw must not lengthen the delays of older sightings.
                    letta = false;
                    break;
                }
                // The walk goes back in time, so the first sighting is the latest appearance;
                // older ones must not overwrite it.
                if (!visto[x]) t.ritardo[w][x] = conta;
                visto[x] = true;
            }
            if (letta) ++conta;
        }
        // A number not met gets the count of all draws read, as if it had come out just before the
        // oldest of them.
        for (int x = 1; x <= 90; ++x)
            if (!visto[x]) t.ritardo[w][x] = conta;
    }
    // Sort keys of delay and wheel, ascending, read from the last.
    for (int x = 1; x <= 90; ++x) {
        // The key is delay times 100 plus wheel, and the remainder by 100 gives the wheel back.
        // Delay 12 on wheels 3 and 7 gives 1203 and 1207; read from the last, wheel 7 comes first,
        // so equal delays put the higher wheel in the lower space. Space delays start at 0.
        std::vector<int> chiavi;
        for (int w = 1; w <= 10; ++w) chiavi.push_back(t.ritardo[w][x] * 100 + w);
        std::sort(chiavi.begin(), chiavi.end());
        for (int s = 1; s <= 10; ++s) t.spazi[x][s] = {0, chiavi[10 - s] % 100};
    }
    for (int c = inizio + 1; c <= fine; ++c) {
        // A draw takes part where one of the ten wheels drew; a wheel that did not draw keeps
        // its delays and its spaces.
        std::array<bool, 11> estratta{};
        // The first position tells whether the wheel drew, even when it is not one of the chosen
        // positions.
        for (int w = 1; w <= 10; ++w) estratta[w] = NumeroIn(a, c, w, 1) != 0;
        // A rejected or empty draw leaves before anything is touched, so it ages neither delays
        // nor spaces.
        if (!AccettataPasso(a, c, f) || std::count(estratta.begin(), estratta.end(), true) == 0) continue;
        ++t.partecipanti;
        // Hits are credited to the space a wheel held before this draw, and the loop below moves
        // the wheels, so the old layout has to be copied first.
        const auto prima = t.spazi;
        for (int w = 1; w <= 10; ++w) {
            if (!estratta[w]) continue;
            std::array<bool, 91> uscito{};
            for (int p = 1; p <= 5; ++p) {
                if (!pos[p]) continue;
                const int x = NumeroIn(a, c, w, p);
                uscito[x] = true;
                t.ritardo[w][x] = 0;
                // The search needs no bound because the ten spaces of a number always hold wheels
                // 1 to 10 once each. A wheel found in S4 goes to S10 while the wheels of S5 to S10
                // move to S4 to S9. Only the wheel moves: RitardoSpazio belongs to the space and
                // stays.
                int m = 1;
                while (t.spazi[x][m].Ruota != w) ++m;
                for (; m < 10; ++m) t.spazi[x][m].Ruota = t.spazi[x][m + 1].Ruota;
                t.spazi[x][10].Ruota = w;
            }
            // Numbers that came out keep the 0 just written; the others on this wheel age by one.
            for (int x = 1; x <= 90; ++x)
                if (!uscito[x]) ++t.ritardo[w][x];
        }
        // A wheel that did not draw kept its delays: the wheels of each number go back in
        // order of delay, equal delays keeping their order.
        if (std::count(estratta.begin(), estratta.end(), true) < 10)
            for (int x = 1; x <= 90; ++x) {
                std::vector<int> ruote;
                for (int s = 1; s <= 10; ++s) ruote.push_back(t.spazi[x][s].Ruota);
                // If wheel 3 did not draw and stays at 8 while wheel 5 goes from 8 to 9, wheel 5
                // must now precede it. When all ten wheels draw this cannot happen: the missed
                // delays grow together and the hit ones are already at the end. Inside the lambda
                // `a` and `b` are wheels and hide the archive.
                std::stable_sort(ruote.begin(), ruote.end(), [&](int a, int b) { return t.ritardo[a][x] > t.ritardo[b][x]; });
                for (int s = 1; s <= 10; ++s) t.spazi[x][s].Ruota = ruote[static_cast<std::size_t>(s - 1)];
            }
        // Marks the spaces hit in this draw by number and space. Several wheels can hit different
        // spaces of the same number, so the delays advance only after all wheels have been read.
        std::array<std::array<bool, 11>, 91> colpito{};
        for (int w = 1; w <= 10; ++w)
            for (int p = 1; p <= 5; ++p) {
                if (!pos[p] || !estratta[w]) continue;
                const int x = NumeroIn(a, c, w, p);
                for (int m = 1; m <= 10; ++m)
                    if (prima[x][m].Ruota == w) {
                        colpito[x][m] = true;
                        t.spazi[x][m].RitardoSpazio = 0;
                    }
            }
        for (int x = 1; x <= 90; ++x)
            for (int s = 1; s <= 10; ++s)
                if (!colpito[x][s]) ++t.spazi[x][s].RitardoSpazio;
        if (storici) {
            // Starting from -1 makes sure some space is taken. The strict comparison leaves a tie
            // to the lowest number, then to its lowest space, and one candidate is added per
            // participating draw.
            stats::CandidatoStorico k{-1, c, 0, 0};
            for (int x = 1; x <= 90; ++x)
                for (int s = 1; s <= 10; ++s)
                    if (t.spazi[x][s].RitardoSpazio > k.Valore) k = {t.spazi[x][s].RitardoSpazio, c, x, s};
            t.candidati.push_back(k);
        }
    }
    return t;
}

TEST(CalcoliControllatiPassoPasso, DeterminedSpacesFollowTheWalkUnderEveryChoice) {
    const ArchivioPasso a = ArchivioConLacune(900, 11, 60);
    // Index 0 is a filler, since positions count from 1.
    const std::array<bool, 6> tutte{false, true, true, true, true, true}, terza{false, false, false, true, false, false},
        estreme{false, true, false, false, false, true};
    struct Caso {
        const char* nome;
        std::array<bool, 6> posizioni;
        bool giovedi;
        int inizio, fine;
        bool storici;
    };
    // With one position each draw shows a single number per wheel, so seeing all 90 takes at least
    // 90 readable draws. The last case has at most 200 draws behind its start, so the walk back
    // can reach draw 1 with numbers still unseen.
    const std::vector<Caso> casi{
        {"all positions", tutte, true, 600, 900, false},
        {"third position reaches far back", terza, true, 450, 900, false},
        {"first and fifth, no thursdays", estreme, false, 500, 880, false},
        {"historical run", tutte, true, 120, 900, true},
        {"historical run, one position, no thursdays", terza, false, 200, 700, true},
    };
    for (const Caso& k : casi) {
        const common::Filtro f = k.giovedi ? common::Filtro{} : SenzaGiovedi();
        const auto r = stats::CalcolaSpaziDeterminati(a, k.inizio, k.fine, k.posizioni, k.storici, f);
        const SpaziPasso atteso = SpaziPassoPasso(a, k.inizio, k.fine, k.posizioni, k.storici, f);
        ASSERT_EQ(r.Partecipanti, atteso.partecipanti) << k.nome;
        for (int x = 1; x <= 90; ++x)
            for (int s = 1; s <= 10; ++s) {
                const auto& sp = r.Tabella.Spazi[static_cast<std::size_t>(x)][static_cast<std::size_t>(s)];
                ASSERT_EQ(sp.Ruota, atteso.spazi[x][s].Ruota) << k.nome << " n. " << x << " S" << s;
                ASSERT_EQ(sp.RitardoSpazio, atteso.spazi[x][s].RitardoSpazio) << k.nome << " n. " << x << " S" << s;
                // The wheel of the space has just been found equal to the expected one, so it can
                // index the table of delays.
                ASSERT_EQ(r.Tabella.RitardoCorrente(x, s), atteso.ritardo[sp.Ruota][x]) << k.nome;
            }
        // Equal sizes are required before the lists are indexed together. In the runs that are not
        // historical the expected list is empty, so no candidate may be returned.
        ASSERT_EQ(r.Candidati.size(), atteso.candidati.size()) << k.nome;
        for (std::size_t i = 0; i < r.Candidati.size(); ++i) {
            const auto &x = r.Candidati[i], &y = atteso.candidati[i];
            ASSERT_EQ(std::vector<int>({x.Valore, x.Estrazione, x.Numero, x.Spazio}),
                      std::vector<int>({y.Valore, y.Estrazione, y.Numero, y.Spazio}))
                << k.nome << " candidate " << i;
        }
    }
}

// --- Synchronous level delays, step by step -------------------------------------------
// Draws in which the wheel did not draw are passed over: they add no row, advance no
// delay and remove nothing.

std::vector<int> EstrattePasso(const ArchivioPasso& a, int ruota, int inizio, int fine) {
    // Lists the draws in which the wheel drew, in ascending order. Later code measures distances
    // as places in this list, so missed draws do not lengthen an interval.
    std::vector<int> d;
    for (int i = std::max(inizio, 1); i <= fine; ++i)
        if (NumeroIn(a, i, ruota, 1) != 0) d.push_back(i);
    return d;
}

// Must not be asked about 0, which would match the row of a wheel that did not draw.
bool ContienePasso(const ArchivioPasso& a, int d, int ruota, int x) {
    for (int p = 1; p <= 5; ++p)
        if (NumeroIn(a, d, ruota, p) == x) return true;
    return false;
}

// RLS1 length of the interval of x opened at draw `apre`, over the drawn draws `dopo`.
int LunghezzaRls1Passo(const ArchivioPasso& a, int ruota, int apre, int x, const std::vector<int>& dopo) {
    // The four numbers drawn together with x. The level starts at 5, x included, and reaches 1
    // when all four have come out again.
    std::vector<int> compagni;
    for (int p = 1; p <= 5; ++p)
        if (NumeroIn(a, apre, ruota, p) != x) compagni.push_back(NumeroIn(a, apre, ruota, p));
    int livello = 5, rls1 = 0;
    for (std::size_t i = 0; i < dopo.size(); ++i) {
        // The level is tested before the draw is applied, so the draw that removes the last
        // companion is not counted. With ten draws in `dopo` and the last companion out in the
        // fourth, the remaining six give a length of 6.
        if (livello == 1 && i > 0) ++rls1;
        for (int& c : compagni)
            if (c != 0 && ContienePasso(a, dopo[i], ruota, c)) {
                // Clearing the companion keeps a second appearance from lowering the level again.
                c = 0;
                --livello;
            }
    }
    return rls1;
}

TEST(CalcoliControllatiPassoPasso, SynchronousSituationAndItsOrdersFollowTheWalk) {
    const ArchivioPasso a = ArchivioConLacune(600, 23, 400);
    for (int ruota : {1, 6, 11})
        for (int fine : {250, 433, 600}) {
            struct Riga {
                int estrazione;
                std::array<int, 5> n;
                int sincrono;
            };
            std::vector<Riga> righe;
            // The window is 250 archive draws, so an end of 250 starts exactly at draw 1. Missed
            // draws use up part of it, which leaves fewer than 250 rows.
            for (int d = fine - 249; d <= fine; ++d) {
                if (NumeroIn(a, d, ruota, 1) == 0) continue;
                // Older rows are updated before the new one is added, otherwise a row would lose
                // its numbers to its own draw.
                for (Riga& l : righe) {
                    bool tolto = false;
                    for (int& n : l.n)
                        if (n != 0 && ContienePasso(a, d, ruota, n)) {
                            n = 0;
                            tolto = true;
                        }
                    // The delay counts the drawn draws since the row last lost a number; losing
                    // two at once still resets it once.
                    l.sincrono = tolto ? 0 : l.sincrono + 1;
                }
                Riga nuova{d, {}, 0};
                for (int p = 1; p <= 5; ++p) nuova.n[static_cast<std::size_t>(p - 1)] = NumeroIn(a, d, ruota, p);
                righe.push_back(nuova);
            }
            const int conta = static_cast<int>(righe.size());
            auto livello = [&](int i) {
                return static_cast<int>(std::count_if(righe[static_cast<std::size_t>(i)].n.begin(),
                                                      righe[static_cast<std::size_t>(i)].n.end(), [](int n) { return n != 0; }));
            };
            // A row with no numbers left would go on counting, so its delay is reported as 0.
            auto sincrono = [&](int i) { return livello(i) ? righe[static_cast<std::size_t>(i)].sincrono : 0; };
            // Each row is one drawn draw, so the age of a row is the number of rows after it, and
            // the last row has age 0.
            auto cronologico = [&](int i) { return conta - 1 - i; };

            const auto gruppi = stats::SituazioneAttuale(a, ruota, fine);
            ASSERT_EQ(static_cast<int>(gruppi.size()), conta);
            for (int i = 0; i < conta; ++i) {
                const auto& g = gruppi[static_cast<std::size_t>(i)];
                ASSERT_EQ(g.Estrazione, righe[static_cast<std::size_t>(i)].estrazione);
                ASSERT_EQ(g.Numeri, righe[static_cast<std::size_t>(i)].n) << "row " << i;
                ASSERT_EQ(g.Livello, livello(i));
                ASSERT_EQ(g.RitardoSincrono, sincrono(i)) << "wheel " << ruota << " end " << fine << " row " << i;
                ASSERT_EQ(g.RitardoCronologico, cronologico(i));
            }

            // The three orders as passes over the rows, the first row of each level labelled.
            std::vector<int> cronologica, sincrona, perRapporto;
            for (int i = 0; i < conta; ++i)
                if (livello(i)) cronologica.push_back(i);
            int massimo = 0;
            for (int i = 0; i < conta; ++i) massimo = std::max(massimo, sincrono(i));
            // One pass for each delay value, from the highest down, keeps rows of equal delay in
            // order of age, oldest first.
            for (int v = massimo; v >= 0; --v)
                for (int i = 0; i < conta; ++i)
                    if (livello(i) && sincrono(i) == v) sincrona.push_back(i);
            std::vector<bool> fuori(static_cast<std::size_t>(conta));
            // A delay equal to the age means the row has lost nothing since its draw, and such
            // rows stay out of the ratio order. The last row, with age 0, is among them, so the
            // division below has no zero divisor.
            for (int i = 0; i < conta; ++i) fuori[static_cast<std::size_t>(i)] = sincrono(i) == cronologico(i);
            for (;;) {
                int migliore = -1;
                double rapporto = 0;
                for (int i = 0; i < conta; ++i) {
                    if (sincrono(i) <= 0 || fuori[static_cast<std::size_t>(i)]) continue;
                    // A delay of 12 on a row 40 draws old gives 0.3. The strict comparison leaves
                    // equal ratios to the older row, and each pass retires one row, so the loop
                    // ends.
                    const double q = static_cast<double>(sincrono(i)) / cronologico(i);
                    if (migliore < 0 || q > rapporto) {
                        migliore = i;
                        rapporto = q;
                    }
                }
                if (migliore < 0) break;
                perRapporto.push_back(migliore);
                fuori[static_cast<std::size_t>(migliore)] = true;
            }
            const std::vector<std::pair<stats::OrdineSituazione, std::vector<int>>> ordini{
                {stats::OrdineSituazione::Cronologico, cronologica},
                {stats::OrdineSituazione::Sincrono, sincrona},
                {stats::OrdineSituazione::Rapporto, perRapporto}};
            for (const auto& [ordine, attese] : ordini) {
                std::vector<std::pair<int, bool>> atteso, ottenuto;
                // Indexed by level. The three lists hold only rows with at least one number left,
                // so a level here is from 1 to 5.
                std::array<bool, 6> etichettato{};
                for (int i : attese) {
                    atteso.push_back({i, !etichettato[static_cast<std::size_t>(livello(i))]});
                    etichettato[static_cast<std::size_t>(livello(i))] = true;
                }
                for (const auto& v : stats::ElencoSituazione(gruppi, ordine))
                    ottenuto.push_back({static_cast<int>(v.Gruppo), v.Migliore});
                ASSERT_EQ(ottenuto, atteso) << "wheel " << ruota << " end " << fine << " order " << static_cast<int>(ordine);
            }
        }
}

TEST(CalcoliControllatiPassoPasso, Rls1GlobaleAndMultiruotaFollowTheWalk) {
    const ArchivioPasso a = ArchivioConLacune(900, 5, 300);
    struct Periodo {
        int ruota, inizio, fine, livello;
    };
    for (const Periodo& k : std::vector<Periodo>{{1, 1, 900, 3}, {6, 200, 700, 1}, {11, 350, 899, 5}, {3, 10, 400, 2}}) {
        const auto r = stats::Rls1Globale(a, k.ruota, k.inizio, k.fine, k.livello);
        const std::vector<int> estratte = EstrattePasso(a, k.ruota, k.inizio, k.fine);
        for (int x = 1; x <= 90; ++x) {
            std::vector<std::size_t> uscite; // places in `estratte`
            for (std::size_t i = 0; i < estratte.size(); ++i)
                if (ContienePasso(a, estratte[i], k.ruota, x)) uscite.push_back(i);
            std::vector<double> rapporti;
            bool ora = false;
            // Goes from the latest appearance back, so `rapporti` starts with the most recent
            // interval.
            for (std::size_t u = uscite.size(); u-- > 0;) {
                const bool aperto = u + 1 == uscite.size();
                // A closed interval ends just before the draw in which x returns; the open one
                // runs to the last drawn draw of the period.
                const std::size_t fino = aperto ? estratte.size() : uscite[u + 1];
                if (aperto && fino == uscite[u] + 1) continue; // out in the last drawn draw: no open interval
                const std::vector<int> dopo(estratte.begin() + static_cast<std::ptrdiff_t>(uscite[u] + 1),
                                            estratte.begin() + static_cast<std::ptrdiff_t>(fino));
                const int l = LunghezzaRls1Passo(a, k.ruota, estratte[uscite[u]], x, dopo);
                // Also catches two appearances in a row, where `dopo` is empty and the length is
                // 0, before the division by its size.
                if (l <= 0) continue;
                rapporti.push_back(static_cast<double>(l) / static_cast<double>(dopo.size()));
                // True only if the open interval gave a ratio, in which case that ratio is the
                // first of the list.
                ora = ora || aperto;
            }
            const auto n = static_cast<std::size_t>(k.livello);
            double attuale = 0, storico = 0;
            if (ora)
                for (std::size_t i = 0; i < n && i < rapporti.size(); ++i) attuale += rapporti[i];
            // Slides over full groups of `n` consecutive ratios, leaving out the open interval.
            // With ratios 0.6, 0.2, 0.4, 0.3, `n` 2 and the first still open, the current value is
            // 0.6 + 0.2 = 0.8 and the historical one is the larger of 0.6 and 0.7.
            for (std::size_t da = ora ? 1 : 0; da + n <= rapporti.size(); ++da) {
                double somma = 0;
                for (std::size_t i = da; i < da + n; ++i) somma += rapporti[i];
                if (somma > storico) storico = somma;
            }
            const auto& got = r.Numeri[static_cast<std::size_t>(x)];
            ASSERT_EQ(got.Rapporti, rapporti) << "wheel " << k.ruota << " n. " << x;
            ASSERT_EQ(got.InRls1Ora, ora) << "wheel " << k.ruota << " n. " << x;
            // The sums are compared exactly, without a tolerance, so rounding counts too: they
            // must come from the same quotients, added in an order that rounds alike.
            ASSERT_EQ(got.Attuale, attuale) << "wheel " << k.ruota << " n. " << x;
            ASSERT_EQ(got.Storico, storico) << "wheel " << k.ruota << " n. " << x;
        }
    }

    // The walk below covers 401 archive draws, and the first of these ends makes it start exactly
    // at draw 1.
    for (int fine : {401, 650, 900}) {
        const auto r = stats::Rls1Multiruota(a, fine);
        for (int x = 1; x <= 90; ++x) {
            double totale = 0, migliore = 0;
            int ruotaMigliore = 0;
            for (int w = 1; w <= 10; ++w) {
                const std::vector<int> estratte = EstrattePasso(a, w, fine - 400, fine);
                // Ends as the place just after the latest appearance of x: 0 if x did not appear,
                // the size of the list if it came out in the last drawn draw. In both cases there
                // is no open interval to measure and the ratio stays 0.
                std::size_t u = estratte.size();
                while (u > 0 && !ContienePasso(a, estratte[u - 1], w, x)) --u;
                double rapporto = 0;
                if (u > 0 && u < estratte.size()) {
                    const std::vector<int> dopo(estratte.begin() + static_cast<std::ptrdiff_t>(u), estratte.end());
                    const int l = LunghezzaRls1Passo(a, w, estratte[u - 1], x, dopo);
                    if (l > 0) rapporto = static_cast<double>(l) / static_cast<double>(dopo.size());
                }
                ASSERT_EQ(r.Voci[static_cast<std::size_t>(w)][static_cast<std::size_t>(x)].Rapporto(), rapporto)
                    << "end " << fine << " wheel " << w << " n. " << x;
                totale += rapporto;
                // Equal ratios stay with the lower wheel, and the best wheel is 0 when no wheel
                // has a ratio.
                if (rapporto > migliore) {
                    migliore = rapporto;
                    ruotaMigliore = w;
                }
            }
            ASSERT_EQ(r.Totale[static_cast<std::size_t>(x)], totale) << "end " << fine << " n. " << x;
            ASSERT_EQ(r.RuotaMigliore[static_cast<std::size_t>(x)], ruotaMigliore) << "end " << fine << " n. " << x;
        }
    }
}

// --- Ambi lists, rank by rank ---------------------------------------------------------

// One scan of the family per rank, each qualifying candidate taking the rank and its value;
// an ambo already ranked, in either order of its numbers, no longer qualifies.
std::vector<std::string> RanghiPassoPasso(const stats::UsciteAmbi& u, const std::vector<stats::AmboTabella>& famiglia,
                                          bool daTabella, int posti, bool maxStorico, bool inverso) {
    std::vector<std::string> ranghi; // keys of the ranked ambi
    // One flag for each ordered pair, at a * 91 + b: 12-21 is cell 1113 and 21-12 is cell 1923,
    // which is why both cells are tested below.
    std::vector<bool> classificato(91 * 91);
    auto cella = [](int a, int b) { return static_cast<std::size_t>(a * 91 + b); };
    for (int r = 0; r < posti; ++r) {
        // The plain current order takes the smallest UltimaUscita first, the plain maximum order
        // the largest RitardoMassimo; `inverso` flips either one.
        const bool minimo = maxStorico == inverso; // "<=" from 100000, else ">=" from 0
        std::int32_t meglio = minimo ? 100000 : 0;
        const stats::AmboTabella* titolare = nullptr;
        for (const auto& x : famiglia) {
            const auto& s = u.Di(x.Primo, x.Secondo);
            // Ambi that did not come out are not ranked; the test expects them in a list of their
            // own.
            if (s.Frequenza <= 0) continue;
            if (daTabella && !(u.Filtro.NumeroConsentito(x.Primo) && u.Filtro.NumeroConsentito(x.Secondo))) continue;
            const std::int32_t v = maxStorico ? s.RitardoMassimo : s.UltimaUscita;
            // Equal values pass, so the last of them in family order takes the rank. With 30, 20,
            // 20 and the smallest sought, the third candidate comes before the second.
            if (minimo ? v > meglio : v < meglio) continue;
            if (classificato[cella(x.Primo, x.Secondo)] || classificato[cella(x.Secondo, x.Primo)]) continue;
            titolare = &x;
            meglio = v;
        }
        // No candidate is left, so the later ranks find none either and the list ends up shorter
        // than `posti`.
        if (!titolare) continue;
        ranghi.push_back(stats::ChiaveAmbo(*titolare));
        classificato[cella(titolare->Primo, titolare->Secondo)] = true;
    }
    return ranghi;
}

TEST(CalcoliControllatiPassoPasso, AmbiRankingsAndFrequencyListsFollowTheWalk) {
    const ArchivioPasso a = ArchivioConLacune(400, 31, 40);
    common::Filtro f;
    for (int n : {7, 44, 81}) f.Numeri[static_cast<std::size_t>(n)] = false;
    std::array<bool, 12> ruote{};
    ruote[2] = ruote[5] = ruote[9] = true;
    // A table family that names one ambo twice, once the other way round.
    const std::vector<stats::AmboTabella> tabella{{12, 21}, {13, 31}, {7, 70}, {21, 12}, {14, 41}, {23, 32}, {24, 42}};
    struct Famiglia {
        const char* nome;
        std::vector<stats::AmboTabella> ambi;
        bool daTabella;
        int posti;
    };
    const std::vector<Famiglia> famiglie{
        {"every cadenza", stats::AmbiFamiglia(stats::FamigliaAmbi::Cadenza, -1, nullptr), false, 50},
        {"decina 3", stats::AmbiFamiglia(stats::FamigliaAmbi::Decina, 3, nullptr), false, 45},
        {"every ambo", stats::AmbiFamiglia(stats::FamigliaAmbi::TuttiGliAmbi, -1, nullptr), false, 100},
        {"table", tabella, true, 7},
    };
    // The short period has 41 draws on three wheels, at most 1230 pairs against the 4005 ambi of
    // 90 numbers, so most ambi are still missing there.
    for (const auto& [inizio, fine] : std::vector<std::pair<int, int>>{{1, 400}, {300, 340}}) {
        const stats::UsciteAmbi u = stats::ContaUsciteAmbi(a, inizio, fine, ruote, f);
        for (const Famiglia& fam : famiglie)
            for (bool maxStorico : {false, true})
                for (bool inverso : {false, true}) {
                    const auto elenco = stats::ClassificaRitardiAmbi(
                        u, fam.ambi, fam.daTabella, fam.posti,
                        maxStorico ? stats::OrdineAmbi::MaxStorico : stats::OrdineAmbi::Attuale, inverso);
                    std::vector<std::string> vergini, ranghi;
                    // A generated family in reversed order is expected to have no such list, while
                    // a table has it in both directions. Repeated ambi are not merged here, unlike
                    // in the ranking.
                    if (fam.daTabella || !inverso)
                        for (const auto& x : fam.ambi)
                            if (f.NumeroConsentito(x.Primo) && f.NumeroConsentito(x.Secondo) &&
                                u.Di(x.Primo, x.Secondo).Frequenza == 0)
                                vergini.push_back(stats::ChiaveAmbo(x));
                    std::vector<std::string> ottenute;
                    for (const auto& riga : elenco.Vergini) ottenute.push_back(stats::ChiaveAmbo(riga.Ambo));
                    const std::string caso = std::string(fam.nome) + (maxStorico ? " max" : " current") +
                                             (inverso ? " reversed " : " ") + std::to_string(inizio);
                    ASSERT_EQ(ottenute, vergini) << caso;
                    ottenute.clear();
                    for (const auto& riga : elenco.Classifica) ottenute.push_back(stats::ChiaveAmbo(riga.Ambo));
                    // The ambi that did not come out use up places first. Over the short period
                    // the family of every ambo has far more of them than its 100 places, so the
                    // difference goes negative and is cut to 0.
                    const int posti = fam.posti - static_cast<int>(vergini.size());
                    ASSERT_EQ(ottenute, RanghiPassoPasso(u, fam.ambi, fam.daTabella, std::max(posti, 0), maxStorico, inverso))
                        << caso;
                }
        for (const Famiglia& fam : famiglie)
            for (bool inverso : {false, true}) {
                std::vector<std::string> atteso, ottenuto;
                // Adds the ambi with frequency `v` in family order until the places are filled.
                // The number restriction is applied to every family here, not just to the table.
                auto aggiungi = [&](std::int32_t v) {
                    for (const auto& x : fam.ambi)
                        if (static_cast<int>(atteso.size()) < fam.posti && f.NumeroConsentito(x.Primo) &&
                            f.NumeroConsentito(x.Secondo) && u.Di(x.Primo, x.Secondo).Frequenza == v)
                            atteso.push_back(stats::ChiaveAmbo(x));
                };
                // The reversed list starts from frequency 0 and so opens with the ambi that did
                // not come out; the plain one stops at 1 and leaves them out.
                if (inverso)
                    for (std::int32_t v = 0; v <= u.FrequenzaMassima; ++v) aggiungi(v);
                else
                    for (std::int32_t v = u.FrequenzaMassima; v >= 1; --v) aggiungi(v);
                for (const auto& riga : stats::ClassificaFrequenzeAmbi(u, fam.ambi, fam.posti, inverso))
                    ottenuto.push_back(stats::ChiaveAmbo(riga.Ambo));
                ASSERT_EQ(ottenuto, atteso) << fam.nome << (inverso ? " reversed" : "");
            }
    }
}

} // namespace
