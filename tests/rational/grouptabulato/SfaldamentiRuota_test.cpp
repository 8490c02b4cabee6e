// The sfaldamenti of the group tabulato as the single-wheel windows use them (one wheel), and
// their own sfaldati search, against hand-worked draws and a literal walk of the windows' loops
// over small random archives.
#include "ArchivioRuotaProva.h"
#include "common/SediEstrazionali.h"
#include "rational/grouptabulato/Sfaldamenti.h"
#include "rational/grouptabulato/SfaldamentiRuota.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using namespace rational::grouptabulato;
namespace tg = rational::tabulatogruppi;
using rational::seguito::Famiglia;
using rational::seguito::GruppiDi;
using common::TabellaEstrazioni;
using namespace prova_ruota;

// The drill-down as the window walks it: every outing up to the end, newest first, the first
// later draw with a group member, stopping after volte completed outings.
struct UscitaSfaldata {
    std::int32_t Uscita = 0, Sfaldamento = 0;
    std::array<int, 5> Membri{};
    bool operator==(const UscitaSfaldata&) const = default;
};

// The group tabulato's history of n on one wheel, newest first.
std::vector<UscitaSfaldata> Storia(const TabellaEstrazioni& t, int r, Famiglia f, int n, std::int32_t fine, int volte) {
    std::vector<UscitaSfaldata> out;
    for (const auto& riga : tg::SfaldamentoDelNumero(t, {r}, f, n, fine, volte)) out.insert(out.begin(), {riga.Uscita, riga.Sfaldamento, riga.Posti});
    return out;
}

std::vector<UscitaSfaldata> StoriaLetterale(const TabellaEstrazioni& t, int r, Famiglia f, int n, std::int32_t fine,
                                            int volte) {
    std::vector<UscitaSfaldata> out;
    int completate = 0;
    for (std::int32_t d = fine; d >= 1; --d) {
        if (completate >= volte) break;
        if (!Tiene(t, d, r, n)) continue;
        UscitaSfaldata u;
        u.Uscita = d;
        if (d != fine)
            for (std::int32_t k = d + 1; k <= fine; ++k) {
                for (std::size_t p = 0; p < 5; ++p) {
                    const int x = t.Ruota(k, r)[p];
                    if (Gruppo(f, x) == Gruppo(f, n)) u.Membri[p] = x;
                }
                if (u.Membri != std::array<int, 5>{}) {
                    u.Sfaldamento = k;
                    ++completate;
                    break;
                }
            }
        out.push_back(u);
    }
    return out;
}

// The same-seat check's inputs and results as the sestine window reads them.
struct DatiSede {
    int Ruota = 1;
    std::int32_t Fine = 0;
    int Volte = 27, LimiteColpi = 0, Spia = 0;
    std::array<int, 6> Segnalati{};
};
struct Segnalazione {
    std::int32_t Spia = 0, Previsto = 0;
    int Ruota = 0, Numero = 0;
    bool operator==(const Segnalazione&) const = default;
};
struct RisultatoSede {
    std::vector<int> Ruote;
    std::vector<Segnalazione> Righe;
    std::vector<std::array<std::int32_t, 6>> Totali; // [seat wheel][slot]
};

// The group tabulato's same-seat check on the analysed wheel's seat.
RisultatoSede Sede(const TabellaEstrazioni& t, Famiglia f, const DatiSede& p) {
    tg::ParametriSede q;
    q.RuotaSpia = p.Ruota;
    q.Ruote = common::RuoteDellaSedeDi(p.Ruota);
    q.Tipo = f;
    q.Spia = p.Spia;
    q.Controllati = p.Segnalati;
    q.Fine = p.Fine;
    q.Volte = p.Volte;
    q.LimiteColpi = p.LimiteColpi;
    const auto e = tg::SfaldamentiInSede(t, q);
    RisultatoSede r;
    r.Ruote = q.Ruote;
    for (int w : r.Ruote) r.Totali.push_back(e.Totali[static_cast<std::size_t>(w)]);
    for (const auto& l : e.Righe) r.Righe.push_back({l.Uscita, l.Sfaldamento, l.Ruota, l.Numero});
    return r;
}

// The same-seat check as the window walks it, colpo marks and all.
RisultatoSede SedeLetterale(const TabellaEstrazioni& t, Famiglia f, const DatiSede& p, const std::vector<int>& ruote) {
    RisultatoSede out;
    out.Ruote = ruote;
    out.Totali.assign(ruote.size(), {});
    bool segni[4] = {false, p.LimiteColpi >= 1, p.LimiteColpi >= 2, p.LimiteColpi >= 3};
    for (std::size_t iw = 0; iw < ruote.size(); ++iw) {
        std::int32_t c = p.Fine;
        int contate = 0;
        while (c >= 1 && contate < p.Volte) {
            if (Tiene(t, c, p.Ruota, p.Spia) && c != p.Fine) {
                int l = 0;
                for (std::int32_t k = c + 1; k <= p.Fine; ++k) {
                    if (p.LimiteColpi > 0) {
                        ++l;
                        if (l > 3) {
                            ++contate;
                            break;
                        }
                        if (!segni[l]) continue;
                    }
                    bool colpo = false;
                    for (int q = 0; q < 5; ++q) {
                        const int x = t.Ruota(k, ruote[iw])[q];
                        if (Gruppo(f, x) != Gruppo(f, p.Spia)) continue;
                        colpo = true;
                        for (int d = 0; d < 6; ++d)
                            if (p.Segnalati[static_cast<std::size_t>(d)] == x) {
                                out.Righe.push_back({c, k, ruote[iw], x});
                                ++out.Totali[iw][static_cast<std::size_t>(d)];
                            }
                    }
                    if (colpo) {
                        ++contate;
                        break;
                    }
                }
            }
            --c;
        }
    }
    return out;
}

const Famiglia kFamiglie[] = {Famiglia::Decine, Famiglia::Cadenze, Famiglia::Figure, Famiglia::SestineLumira};

TEST(SfaldamentiDelNumero, MatchesTheLiteralWalkOnRandomArchives) {
    std::mt19937 rng(6301);
    for (int prova = 0; prova < 30; ++prova) {
        const int massimo = prova % 2 ? 90 : 30; // small pools bring many outings and long colpi
        const TabellaEstrazioni t = Casuale(rng, 60 + prova * 3, massimo);
        for (Famiglia f : kFamiglie) {
            for (int n : {1, 7, 10, 13, 22, 30, 45, 90}) {
                const int ruota = 1 + (n + prova) % 11;
                const std::int32_t fine = t.Fine - prova % 5;
                for (int volte : {0, 1, 3, 27}) {
                    SCOPED_TRACE(testing::Message() << "prova " << prova << " n " << n << " volte " << volte);
                    EXPECT_EQ(Storia(t, ruota, f, n, fine, volte), StoriaLetterale(t, ruota, f, n, fine, volte));
                }
            }
        }
    }
}

TEST(SfaldamentiDelNumero, HandWorkedHistory) {
    // Decina 2 of number 13 on Bari.
    TabellaEstrazioni t = Vuota(40);
    Metti(t, 2, 1, {13, 14, 1, 2, 3});   // outing; 14 in the outing draw itself is not its sfaldamento
    Metti(t, 27, 1, {11, 40, 19, 5, 20}); // 25 draws later: 11 and 19 at positions 1 and 3
    Metti(t, 30, 1, {13, 1, 2, 3, 4});
    Metti(t, 31, 1, {50, 13, 60, 70, 80}); // the number itself again is the sfaldamento
    Metti(t, 40, 1, {13, 1, 2, 3, 4});     // drawn in the end draw: in corso
    const auto storia = Storia(t, 1, Famiglia::Decine, 13, 40, 27);
    ASSERT_EQ(storia.size(), 4u);
    EXPECT_EQ(storia[0].Sfaldamento, 0); // in corso
    EXPECT_EQ(storia[1].Uscita, 31);      // followed by 13 itself in the end draw
    EXPECT_EQ(storia[1].Sfaldamento, 40);
    EXPECT_EQ(storia[2].Uscita, 30);
    EXPECT_EQ(storia[2].Sfaldamento, 31);
    EXPECT_EQ(storia[3].Uscita, 2);
    EXPECT_EQ(storia[3].Sfaldamento, 27);
    EXPECT_EQ(storia[3].Membri, (std::array<int, 5>{11, 0, 19, 0, 20}));

    // The window's rows, oldest first, the outing in corso last.
    const auto campi = tg::CampiSfaldamento(tg::SfaldamentoDelNumero(t, {1}, Famiglia::Decine, 13, 40, 27),
                                            [](std::int32_t d) { return "d" + std::to_string(d); });
    ASSERT_EQ(campi.size(), 4u);
    EXPECT_EQ(campi[0][0], "d2");
    EXPECT_EQ(campi[0][4], "25' colpo");
    EXPECT_EQ(campi[0][5], "11");
    EXPECT_EQ(campi[0][6], " ");
    EXPECT_EQ(campi[0][9], "20");
    EXPECT_EQ(campi[1][4], "1' colpo");
    EXPECT_EQ(campi[3][0], "d40");
    EXPECT_EQ(campi[3][2], "In corso");

    // Only the last completed outings count; a number outside 1..90 has no history.
    EXPECT_EQ(Storia(t, 1, Famiglia::Decine, 13, 40, 1).size(), 2u);
    EXPECT_TRUE(Storia(t, 1, Famiglia::Decine, 0, 40, 27).empty());
    // A one-digit member is right-aligned in two characters.
    const auto figura = tg::CampiSfaldamento(tg::SfaldamentoDelNumero(t, {1}, Famiglia::Figure, 14, 30, 27),
                                             [](std::int32_t d) { return std::to_string(d); });
    ASSERT_EQ(figura.size(), 1u); // 5 of figura 5, 25 draws on
    EXPECT_EQ(figura[0][8], " 5");
}

// The sfaldamenti search as the window walks it: the verdict of each examined outing, the scan of
// a number ending at its first outing followed too late.
std::vector<int> SfaldatiLetterali(const TabellaEstrazioni& t, int r, Famiglia f, int g, std::int32_t fine, int colpi,
                                   int sortite) {
    std::vector<int> out;
    for (int n = 1; n <= 90; ++n) {
        if (Gruppo(f, n) != g) continue;
        int completate = 0;
        bool verdetto = false;
        for (std::int32_t k = fine; k >= 1; --k) {
            if (completate >= sortite) break;
            if (!Tiene(t, k, r, n) || k == fine) continue;
            std::int32_t j = k + 1;
            while (j <= fine && [&] {
                for (int q = 0; q < 5; ++q)
                    if (Gruppo(f, t.Ruota(j, r)[q]) == g) return false;
                return true;
            }())
                ++j;
            if (j > fine) continue;
            ++completate;
            if (j - k > colpi) {
                verdetto = false;
                break;
            }
            verdetto = true;
        }
        if (verdetto) out.push_back(n);
    }
    return out;
}

TEST(NumeriSfaldati, MatchesTheLiteralWalkOnRandomArchives) {
    std::mt19937 rng(6303);
    int elencati = 0;
    for (int prova = 0; prova < 40; ++prova) {
        const TabellaEstrazioni t = Casuale(rng, 40 + prova * 2, prova % 2 ? 90 : 30);
        for (Famiglia f : kFamiglie) {
            for (int g = tg::PrimoGruppo(f); g <= tg::UltimoGruppo(f); ++g)
                for (auto [colpi, sortite] : {std::pair{3, 2}, {1, 1}, {5, 4}}) {
                    const int ruota = 1 + (prova + g) % 11;
                    const auto visti = SfaldatiDellaRuota(t, ruota, f, g, t.Fine - prova % 3, colpi, sortite);
                    EXPECT_EQ(visti, SfaldatiLetterali(t, ruota, f, g, t.Fine - prova % 3, colpi, sortite));
                    elencati += static_cast<int>(visti.size());
                }
        }
    }
    EXPECT_GT(elencati, 100); // the archives list numbers often enough to mean something
    // No colpi or sortite: nothing.
    std::mt19937 rng2(1);
    const TabellaEstrazioni t = Casuale(rng2, 30, 20);
    EXPECT_TRUE(SfaldatiDellaRuota(t, 1, Famiglia::Decine, 1, 30, 0, 2).empty());
    EXPECT_TRUE(SfaldatiDellaRuota(t, 1, Famiglia::Decine, 0, 30, 3, 2).empty());
}

TEST(SfaldamentiInSede, MatchesTheLiteralWalkOnRandomArchives) {
    std::mt19937 rng(6302);
    for (int prova = 0; prova < 30; ++prova) {
        const TabellaEstrazioni t = Casuale(rng, 50 + prova * 2, prova % 2 ? 90 : 25);
        for (Famiglia f : kFamiglie) {
            for (int ruota : {1, 4, 8, 11}) {
                DatiSede p;
                p.Ruota = ruota;
                p.Fine = t.Fine - prova % 4;
                p.Volte = prova % 3 == 0 ? 2 : 27;
                p.LimiteColpi = prova % 4;
                p.Spia = 1 + (prova * 7 + ruota) % 25;
                int i = 0;
                for (int x = 1; x <= 90 && i < 6; ++x)
                    if (x != p.Spia && Gruppo(f, x) == Gruppo(f, p.Spia) && (x + prova) % 3 != 0)
                        p.Segnalati[static_cast<std::size_t>(i++)] = x;
                p.Segnalati[5] = p.Spia;
                SCOPED_TRACE(testing::Message() << "prova " << prova << " ruota " << ruota);
                const auto atteso = SedeLetterale(t, f, p, common::RuoteDellaSedeDi(ruota));
                const auto visto = Sede(t, f, p);
                EXPECT_EQ(visto.Ruote, atteso.Ruote);
                EXPECT_EQ(visto.Totali, atteso.Totali);
                EXPECT_EQ(visto.Righe, atteso.Righe);
            }
        }
    }
}

TEST(SfaldamentiInSede, HandWorkedSeat) {
    // Spia 21 on Bari (seat of Bari, Napoli, Palermo), decina 3.
    TabellaEstrazioni t = Vuota(20);
    Metti(t, 5, 1, {21, 1, 2, 3, 4});
    Metti(t, 6, 6, {22, 25, 40, 41, 42}); // two ticked numbers in one draw on Napoli
    Metti(t, 7, 7, {23, 1, 2, 3, 4});     // Palermo: second colpo
    Metti(t, 20, 1, {21, 1, 2, 3, 4});    // the end draw: never examined
    DatiSede p;
    p.Ruota = 1;
    p.Fine = 20;
    p.Spia = 21;
    p.Segnalati = {22, 0, 25, 23, 0, 0};
    const Famiglia g = Famiglia::Decine;
    auto r = Sede(t, g, p);
    EXPECT_EQ(r.Ruote, (std::vector<int>{1, 6, 7}));
    ASSERT_EQ(r.Righe.size(), 3u);
    EXPECT_EQ(r.Totali[1], (std::array<std::int32_t, 6>{1, 0, 1, 0, 0, 0}));
    EXPECT_EQ(r.Totali[2], (std::array<std::int32_t, 6>{0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(r.Righe[2].Previsto, 7);

    // "1' colpo": Palermo's second-colpo member is not read, but the outing still counts there,
    // draw 9 existing; with volte 1 the walk then stops before an older outing.
    Metti(t, 1, 1, {21, 1, 2, 3, 4});
    Metti(t, 2, 7, {23, 1, 2, 3, 4});
    p.LimiteColpi = 1;
    p.Volte = 1;
    r = Sede(t, g, p);
    EXPECT_EQ(r.Totali[2], (std::array<std::int32_t, 6>{}));
    p.LimiteColpi = 2;
    r = Sede(t, g, p);
    EXPECT_EQ(r.Totali[2], (std::array<std::int32_t, 6>{0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(r.Righe.back().Spia, 5);
    // Without a limit and volte 2 the older outing is reached on Palermo.
    p.LimiteColpi = 0;
    p.Volte = 2;
    r = Sede(t, g, p);
    EXPECT_EQ(r.Totali[2], (std::array<std::int32_t, 6>{0, 0, 0, 2, 0, 0}));

    // Volte 0 lists nothing.
    p.Volte = 0;
    EXPECT_TRUE(Sede(t, g, p).Righe.empty());
}

TEST(SfaldamentiInSede, AWheelNotDrawnIsNoSfaldamento) {
    // Cadenza 0 spia 10 on Roma: Nazionale has no numbers in draw 2, which must not end its scan.
    TabellaEstrazioni t = Vuota(6);
    Metti(t, 1, 8, {10, 1, 2, 3, 4});
    for (int r : {2, 3, 8}) Metti(t, 2, r, {1, 2, 3, 4, 5});
    Metti(t, 3, 11, {30, 1, 2, 3, 4});
    DatiSede p;
    p.Ruota = 8;
    p.Fine = 6;
    p.Spia = 10;
    p.Segnalati = {30, 0, 0, 0, 0, 0};
    const auto r = Sede(t, Famiglia::Cadenze, p);
    ASSERT_EQ(r.Ruote, (std::vector<int>{2, 3, 8, 11}));
    EXPECT_EQ(r.Totali[3][0], 1);
}

TEST(NumeriSegnalati, TheHighlightedCellsOfTheSpiaRow) {
    rational::tabulatogruppi::TabulatoGruppi t;
    t.Fine = 10;
    t.Conteggi[11 * 91 + 12] = 3; // row 0: 30 at columns 1 and 3, a tie
    t.Conteggi[11 * 91 + 14] = 3;
    t.Conteggi[11 * 91 + 15] = 1;
    t.Conteggi[13 * 91 + 12] = 10; // column 1: 91 at row 2
    const auto oriz = tg::Griglia(&t, Famiglia::Decine, 2, false);
    EXPECT_EQ(NumeriSegnalati(oriz, 0), (std::vector<int>{12, 14}));
    EXPECT_TRUE(NumeriSegnalati(oriz, 1).empty()); // a row of zeros signals nothing
    // By column the same row signals only where it holds its column's highest value.
    const auto vert = rational::tabulatogruppi::Griglia(&t, Famiglia::Decine, 2, true);
    EXPECT_EQ(NumeriSegnalati(vert, 0), (std::vector<int>{14, 15}));
    EXPECT_EQ(NumeriSegnalati(vert, 2), (std::vector<int>{12}));
}

TEST(SfaldamentiTesti, CaptionsTitlesAndSearchLines) {
    const auto c = TitoliDelNumero(Famiglia::Cadenze, 3, 13, "Bari");
    EXPECT_EQ(c.Caption, "Sfaldamento cadenza  3 - n.  13");
    EXPECT_EQ(c.Titolo, "Analisi n.13 in cadenza su Bari");
    EXPECT_EQ(TitoliDelNumero(Famiglia::SestineLumira, 12, 27, "Roma").Caption, "Sfaldamento sestina Lumira  12 - n.  27");
    EXPECT_EQ(TitoliDelNumero(Famiglia::SestineLumira, 12, 27, "Roma").Titolo, "Analisi n.27 in sestina Lumira su Roma");

    const auto e = ElencoNumeriSfaldati(Famiglia::Decine, "Decina  3", "Bari", 3, 2);
    EXPECT_EQ(e.Titolo, "Numeri sfaldati in Decina  3 su Bari");
    EXPECT_EQ(e.Parametri, "nelle ultime  2 sortite entro  3 colpi");
    EXPECT_TRUE(e.AvvisoSeVuoto);
    EXPECT_FALSE(ElencoNumeriSfaldati(Famiglia::Figure, "", "", 3, 2).AvvisoSeVuoto);
}

} // namespace
