// The Lotto book of the 90 numbers by decina on a set of wheels: its counts, comparison and ambi
// against a literal walk of the decina passes, draw by draw, on small random archives of three
// wheels; and the multi-wheel window driven as the user drives it (wheels, seats, grid).
#include "ArchiviProva.h"

#include "common/Lotto.h"
#include "common/Windows.h"
#include "rational/Windows.h"
#include "rational/books/ListeLibro.h"
#include "rational/books/frmDecineCompleteTutte.h"
#include "shell/Windows.h"
#include "vb/vb.h"

#include <map>
#include <random>
#include <tuple>

namespace decineruote {

using namespace rational::libri;
using forecast::spie::TabellaSpie;

using Estratta = std::array<std::array<int, 5>, 3>; // [wheel - 1]
using Archivio = std::vector<Estratta>;

TabellaSpie TabellaTreRuote(const Archivio& a) {
    TabellaSpie t;
    t.Ruote = 3;
    t.Posizioni = 5;
    t.Fine = static_cast<std::int32_t>(a.size());
    t.Valida.assign(a.size(), 1);
    for (const auto& e : a)
        for (const auto& r : e)
            for (int x : r) t.Valori.push_back(static_cast<std::uint8_t>(x));
    return t;
}

// Numbers from a small pool, so outings, hits and numbers drawn on two wheels are frequent;
// wheel 3 is empty (zeros) in the first vuote draws.
Archivio Casuale(std::mt19937& rng, int quante, int vuote, int massimo) {
    Archivio a;
    std::uniform_int_distribution<int> num(1, massimo);
    for (int d = 0; d < quante; ++d) {
        Estratta e{};
        for (std::size_t r = 0; r < 3; ++r) {
            if (r == 2 && d < vuote) continue;
            for (std::size_t p = 0; p < 5; ++p) {
                int x;
                do x = num(rng);
                while (std::find(e[r].begin(), e[r].begin() + static_cast<long>(p), x) != e[r].begin() + static_cast<long>(p));
                e[r][p] = x;
            }
        }
        a.push_back(e);
    }
    return a;
}

// ---- The decina passes as the multi-wheel window runs them (kept here only, as the reference).

struct Atteso {
    std::vector<std::int32_t> Primi = std::vector<std::int32_t>(91 * 91, 0);
    std::vector<std::int32_t> Confronto = std::vector<std::int32_t>(91 * 91, 0);
    std::map<std::tuple<int, int, int>, std::int32_t> Ambi;
    std::array<std::int32_t, 91> Massimo{};
};

Atteso Passi(const Archivio& a, const std::vector<int>& ruote, std::int32_t fine, int volte, int limite, int differenza) {
    Atteso l;
    std::map<std::tuple<int, int, int>, std::int32_t> ambi;
    auto numeri = [&](std::int32_t j, int r) { return a[static_cast<std::size_t>(j - 1)][static_cast<std::size_t>(r - 1)]; };
    for (int o = 1; o <= 9; ++o)
        for (int n = 1; n <= 90; ++n) {
            int uscite = 0, incontrate = 0, e = 0;
            bool completato = false;
            for (std::int32_t j = fine; j >= 1; --j) {
                if (uscite >= volte && completato && e == differenza) break;
                int cnt = 0;
                for (int r : ruote)
                    for (int x : numeri(j, r)) cnt += x == n;
                if (cnt == 0 || j == fine) continue;
                if (uscite >= volte) {
                    completato = true;
                    ++e;
                }
                uscite += cnt;
                ++incontrate;
                if (o == 1 && !completato)
                    for (int r : ruote) {
                        const auto s = numeri(j + 1, r);
                        for (int p = 0; p < 5; ++p)
                            for (int q = p + 1; q < 5; ++q) {
                                if (s[p] == 0 || s[q] == 0) continue;
                                const int x = std::min(s[p], s[q]), y = std::max(s[p], s[q]);
                                l.Massimo[n] = std::max(l.Massimo[n], ++ambi[{n, x, y}]);
                            }
                    }
                int colpo = 0;
                for (std::int32_t t = j + 1;; ++t) {
                    if (t > fine) {
                        uscite -= cnt;
                        break;
                    }
                    if (limite > 0) {
                        if (++colpo > 3) break;
                        if (colpo > limite) continue;
                    }
                    bool trovata = false;
                    for (int r : ruote)
                        for (int x : numeri(t, r)) {
                            if (x == 0 || common::Decina(x) != o) continue;
                            if (!completato) ++l.Primi[static_cast<std::size_t>(n * 91 + x)], trovata = true;
                            if (incontrate > differenza) ++l.Confronto[static_cast<std::size_t>(n * 91 + x)], trovata = true;
                        }
                    if (trovata) break;
                }
            }
        }
    l.Ambi = ambi;
    return l;
}

TEST(DecineRuoteCasuale, CountsComparisonAndAmbiAgreeWithTheLiteralPasses) {
    std::mt19937 rng(45110);
    for (int prova = 0; prova < 8; ++prova) {
        const auto a = Casuale(rng, 40, 6, prova % 2 ? 90 : 30);
        for (const std::vector<int>& ruote : {std::vector<int>{2}, std::vector<int>{1, 3}, std::vector<int>{1, 2, 3}}) {
            const SorgenteLibro s(TabellaTreRuote(a), ruote, FamigliaLibro::Decine);
            for (std::int32_t fine : {1, 7, 40}) {
                ParametriLibro p;
                p.Fine = fine;
                p.Volte = prova % 5 == 0 ? 0 : 1 + prova % 4;
                p.LimiteColpi = prova % 4;
                p.Differenza = prova % 3;
                const Libro l = CalcolaLibro(s, p);
                const Atteso atteso = Passi(a, ruote, fine, p.Volte, p.LimiteColpi, p.Differenza);
                ASSERT_EQ(l.Primi, atteso.Primi) << prova << " end " << fine;
                ASSERT_EQ(l.Confronto, atteso.Confronto) << prova << " end " << fine;
                std::map<std::tuple<int, int, int>, std::int32_t> ambi;
                for (int n = 1; n <= 90; ++n)
                    for (const auto& am : l.Ambi[static_cast<std::size_t>(n)]) ambi[{n, am.A, am.B}] = am.Volte;
                ASSERT_EQ(ambi, atteso.Ambi) << prova << " end " << fine;
                ASSERT_EQ(l.MassimoAmbo, atteso.Massimo) << prova << " end " << fine;
            }
        }
    }
}

// A number drawn on two wheels of the set is two outings' worth, and a member drawn on two of
// them is credited twice; without a comparison the table stays empty.
TEST(DecineRuoteCasi, TwoWheelsOfTheSetCountTwice) {
    Archivio a(4);
    a[0] = {{{5, 0, 0, 0, 0}, {5, 0, 0, 0, 0}, {}}};
    a[1] = {{{12, 0, 0, 0, 0}, {12, 0, 0, 0, 0}, {}}};
    a[2] = {{{5, 0, 0, 0, 0}, {}, {}}};
    a[3] = {{{1, 2, 0, 0, 0}, {}, {}}};
    const SorgenteLibro s(TabellaTreRuote(a), std::vector<int>{1, 2}, FamigliaLibro::Decine);
    ParametriLibro p;
    p.Fine = 4;
    p.Volte = 2;
    p.Differenza = 0;
    const Libro l = CalcolaLibro(s, p);
    // Draw 3's outing (one position) counts 1 of N = 2; draw 1's (two positions) completes it.
    EXPECT_EQ(l.Conteggio(5, 12), 2);
    EXPECT_EQ(l.Conteggio(5, 1), 1);
    EXPECT_EQ(l.Conteggio(5, 2), 1);
    EXPECT_EQ(l.Confrontato(5, 12), 2);
    p.Differenza = -1;
    EXPECT_TRUE(CalcolaLibro(s, p).Confronto.empty());
}

// ---- The multi-wheel window.

std::string GiornoLotto(int i) { return vb::FormatData(vb::DateSerial(2005, 1, 4) + 3 * i); }

class DecineTutteFinestra : public prova::Cartella {
protected:
    void Apri(int quante = 60) {
        std::mt19937 rng(45111);
        std::uniform_int_distribution<int> num(1, 40);
        for (int i = 0; i < quante; ++i) {
            std::vector<prova::Ruota> ruote;
            for (int r = 0; r < 11; ++r) {
                prova::Ruota e{};
                for (std::size_t p = 0; p < 5; ++p) {
                    int x;
                    do x = num(rng);
                    while (std::find(e.begin(), e.begin() + static_cast<long>(p), x) != e.begin() + static_cast<long>(p));
                    e[p] = x;
                }
                ruote.push_back(e);
            }
            archivio.push_back(prova::Estrazione(GiornoLotto(i), ruote, i + 1));
        }
        Lotto(archivio);
        common::RegisterCommonWindows();
        shell::RegisterShellWindows();
        rational::RegisterRationalWindows();
    }
    Libro Calcolato(const std::vector<int>& ruote, std::int32_t fine, int volte, int differenza) {
        const SorgenteLibro s(forecast::spie::TabellaLotto(archivio, 1, static_cast<std::int32_t>(archivio.size()), {}),
                              ruote, FamigliaLibro::Decine);
        ParametriLibro p;
        p.Fine = fine;
        p.Volte = volte;
        p.Differenza = differenza;
        return CalcolaLibro(s, p);
    }
    std::vector<common::RecordEstrazione> archivio;
};

TEST_F(DecineTutteFinestra, SeatAndWheelsCalculateAndShowTheGridOfTwoDecine) {
    Apri();
    Esegui("open frmDecineCompleteTutte\n");
    auto& f = ui::form<frmDecineCompleteTutte>();
    EXPECT_EQ(f.Caption(), "Quintara - Tabulato decine (con i 90 n.) ");
    EXPECT_EQ(f.Lato, 10);
    EXPECT_EQ(f.cmdRichiami.Caption(), "Richiami (in dec.)");

    // The seat of Napoli: Bari, Napoli and Palermo, one description, the one-wheel buttons off.
    Esegui("click frmDecineCompleteTutte.cmdSede(2)\n");
    EXPECT_EQ(f.DescrizioneRuote, "Sede di Napoli");
    EXPECT_EQ(f.NumeroRuote, 3);
    EXPECT_EQ(f.RuotaSingola, 0);
    EXPECT_FALSE(f.cmdTendenzaBreve.Enabled());
    Esegui("set frmDecineCompleteTutte.txtNumeroVolte 4\nclick frmDecineCompleteTutte.cmdCalcola\n");
    ASSERT_NE(f.LibroCorrente(), nullptr);
    const Libro atteso = Calcolato({1, 6, 7}, 60, 4, 1);
    EXPECT_EQ(f.LibroCorrente()->Primi, atteso.Primi);
    EXPECT_EQ(f.lblDescrizioneConsiderata.Caption(), "Decina considerata  1");
    EXPECT_EQ(f.lblDescrizioneConfrontata.Caption(), "Decina confrontata  1");

    // Considered decina 3 against compared decina 5: heads 41..50 above, 21..30 at the left, and
    // cell 12 the count of (22, 43).
    Esegui("click frmDecineCompleteTutte.cmdSuccConsiderata\nclick frmDecineCompleteTutte.cmdSuccConsiderata\n");
    for (int i = 0; i < 4; ++i) Esegui("click frmDecineCompleteTutte.cmdSuccConfrontata\n");
    EXPECT_EQ(f.lblDescrizioneConsiderata.Caption(), "Decina considerata  3");
    EXPECT_EQ(f.lblDescrizioneConfrontata.Caption(), "Decina confrontata  5");
    EXPECT_EQ(f.lblEtic[0].Caption(), "41");
    EXPECT_EQ(f.lblEtic[9].Caption(), "50");
    EXPECT_EQ(f.lblEtic[10].Caption(), "21");
    EXPECT_EQ(f.lblEtic[19].Caption(), "30");
    const auto g = Griglia(&atteso, FamigliaLibro::Decine, 3, 5, false);
    EXPECT_EQ(f.lblTabella.Cell(12).Caption, std::to_string(rational::seguito::PercentualeTabulato(atteso.Conteggio(22, 43))));
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(f.lblTabella.Cell(i).Caption, g.Celle[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(f.lblTabella.Cell(i).Bold, g.Evidenziate[static_cast<std::size_t>(i)]) << i;
    }
    // ">" at decina 9 redraws decina 9.
    for (int i = 0; i < 6; ++i) Esegui("click frmDecineCompleteTutte.cmdSuccConsiderata\n");
    EXPECT_EQ(f.lblDescrizioneConsiderata.Caption(), "Decina considerata  9");

    // Completing a seat by hand still clears what was counted on other wheels.
    Esegui("click frmDecineCompleteTutte.chkRuota(1)\n");
    EXPECT_EQ(f.LibroCorrente(), nullptr);
    EXPECT_EQ(f.ListView1.Count(), 0);
    EXPECT_EQ(f.DescrizioneRuote, "NA PA ");
    EXPECT_EQ(f.lblTabella.Cell(0).Caption, "");
    Esegui("click frmDecineCompleteTutte.chkRuota(1)\n");
    EXPECT_EQ(f.DescrizioneRuote, "Sede di Napoli");
    EXPECT_EQ(f.LibroCorrente(), nullptr);

    // One wheel: its codes, and the tendency and forecasts read it.
    Esegui("click frmDecineCompleteTutte.chkRuota(6)\nclick frmDecineCompleteTutte.chkRuota(7)\n");
    EXPECT_EQ(f.DescrizioneRuote, "BA ");
    EXPECT_EQ(f.RuotaSingola, 1);
    EXPECT_TRUE(f.cmdTendenzaBreve.Enabled());
    EXPECT_TRUE(f.cmdStampaEstrazioni.Enabled());
    Esegui("click frmDecineCompleteTutte.cmdCalcola\n");
    ASSERT_NE(f.LibroCorrente(), nullptr);
    EXPECT_EQ(f.LibroCorrente()->Primi, Calcolato({1}, 60, 4, 1).Primi);

    // All wheels, and with Nazionale.
    Esegui("click frmDecineCompleteTutte.chkRuota(0)\n");
    EXPECT_EQ(f.DescrizioneRuote, "Tutte");
    EXPECT_EQ(f.NumeroRuote, 10);
    Esegui("click frmDecineCompleteTutte.chkRuota(11)\n");
    EXPECT_EQ(f.DescrizioneRuote, "Tutte + NZ");
    Esegui("click frmDecineCompleteTutte.cmdCalcola\n");
    ASSERT_NE(f.LibroCorrente(), nullptr);
    EXPECT_EQ(f.LibroCorrente()->Primi, Calcolato({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 60, 4, 1).Primi);
}

} // namespace decineruote
