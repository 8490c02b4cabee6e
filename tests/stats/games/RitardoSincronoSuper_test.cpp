// The SuperEnalotto synchronous level delays: the rows of the window worked by hand in each
// order, the RLS1 Globale of a number left alone in its group, and the window's two views.
#include "FermataPagine.h"
#include "GiochiProva.h"
#include "RigheStampate.h"

#include "stats/games/RitardoSincronoSuper.h"
#include "stats/games/frmRitardoSincronoSuperEnalotto.h"
#include "support/ColonneLista.h"

#include <algorithm>
#include <random>
#include <tuple>

namespace {

// The fourth record has a zero and also holds 1 to 5. If it were taken for a draw, it would strip
// the first group down to the 6 alone, so the first row shows at once whether it was skipped.
std::vector<common::RecordSuperEnalotto> CinqueGruppi() {
    return {prova::Super("02/01/2020", {1, 2, 3, 4, 5, 6}), prova::Super("04/01/2020", {1, 10, 11, 12, 13, 14}),
            prova::Super("07/01/2020", {20, 21, 22, 23, 24, 25}), prova::Super("08/01/2020", {0, 1, 2, 3, 4, 5}),
            prova::Super("09/01/2020", {2, 30, 31, 32, 33, 34}), prova::Super("11/01/2020", {40, 41, 42, 43, 44, 45})};
}

TEST(RitardoSincronoSuper, RowsWearOutAndEachOrderRanksThem) {
    const auto d = CinqueGruppi();
    const auto righe = stats::RigheSincroneSuper(d, 6);
    // Draw 2 takes the 1 and the fifth record takes the 2. Each removal resets the delay, and the
    // last record, which touches nothing, brings it to 1. The emptied slots stay at zero in their
    // places.
    EXPECT_EQ(righe[0].Numeri, (std::array<int, 6>{0, 0, 3, 4, 5, 6}));
    EXPECT_EQ(righe[0].Ritardo, 1);
    EXPECT_EQ(righe[0].Livello(), 4);
    EXPECT_EQ(righe[1].Ritardo, 3) << "the incomplete record neither counts nor removes";
    EXPECT_EQ(righe[4].Ritardo, 0);
    EXPECT_TRUE(righe[5].Esaurita) << "only five complete draws: the other rows are exhausted";
    // The chronological delay depends on the row's place in the 250-row window: row 2 gives 250 -
    // 2 = 248.
    EXPECT_EQ(righe[1].Cronologico(2), 248);
    using O = stats::OrdineSituazione;
    // The rows listed, from 1, with a * on the first of each level (row 1 keeps four
    // numbers, the others all six).
    const auto elenco = [&](O o) {
        // Gruppo counts from 0, so one is added to match the row numbers used in the expected
        // lists.
        std::vector<std::string> out;
        for (const auto& v : stats::ElencoSincroniSuper(righe, o))
            out.push_back(std::to_string(v.Gruppo + 1) + (v.Migliore ? "*" : ""));
        return out;
    };
    using E = std::vector<std::string>;
    // The delays of rows 1 to 5 are 1, 3, 2, 1 and 0. Rows 1 and 4 tie and keep their row order.
    EXPECT_EQ(elenco(O::Sincrono), (E{"2*", "3", "1*", "4", "5"}));
    EXPECT_EQ(elenco(O::Cronologico), (E{"1*", "2*", "3", "4", "5"}));
    // Here the delay is weighed against the chronological one, so row 4 (1 over 246) passes row 1
    // (1 over 249). Row 5 has delay 0 and is not listed.
    EXPECT_EQ(elenco(O::Rapporto), (E{"2*", "3", "4", "1*"}));
}

// 1 stays alone in the group of draw 1 for two records after draw 2 takes the other five.
std::vector<common::RecordSuperEnalotto> UnoSolo() {
    return {prova::Super("02/01/2020", {1, 2, 3, 4, 5, 6}),       prova::Super("04/01/2020", {2, 3, 4, 5, 6, 7}),
            prova::Super("07/01/2020", {8, 9, 10, 11, 12, 13}),   prova::Super("09/01/2020", {14, 15, 16, 17, 18, 19}),
            prova::Super("11/01/2020", {1, 20, 21, 22, 23, 24}),  prova::Super("14/01/2020", {30, 31, 32, 33, 34, 35}),
            prova::Super("16/01/2020", {36, 37, 38, 39, 40, 41})};
}

TEST(RitardoSincronoSuper, Rls1GlobaleOfANumberLeftAlone) {
    const auto d = UnoSolo();
    // 1 comes out at draws 1 and 5. Between them lie draws 2 to 4: draw 2 leaves it alone, and it
    // is alone at draws 3 and 4, hence 2 over 3. After draw 5 nothing touches its new group, so
    // there is no current value.
    const auto r = stats::Rls1GlobaleSuper(d, 1, 7, 1);
    const auto& uno = r.Numeri[1];
    ASSERT_EQ(uno.Rapporti.size(), 1u);
    EXPECT_DOUBLE_EQ(uno.Rapporti[0], 2.0 / 3.0);
    EXPECT_FALSE(uno.InRls1Ora);
    EXPECT_EQ(uno.Attuale, 0);
    EXPECT_DOUBLE_EQ(uno.Storico, 2.0 / 3.0);
    EXPECT_EQ(r.MaxStorico, 1);
    EXPECT_TRUE(r.Numeri[2].Rapporti.empty());
    // Level 2 needs two ratios in a row: none.
    EXPECT_EQ(stats::Rls1GlobaleSuper(d, 1, 7, 2).Numeri[1].Storico, 0);
    // Ending at draw 4, 1 is alone now: its open interval is the current one.
    const auto ora = stats::Rls1GlobaleSuper(d, 1, 4, 1);
    // The same 2 over 3 now belongs to an interval that no appearance has closed. It counts as
    // current and is left out of the historical value, which has no other ratio to use.
    EXPECT_TRUE(ora.Numeri[1].InRls1Ora);
    EXPECT_DOUBLE_EQ(ora.Numeri[1].Attuale, 2.0 / 3.0);
    EXPECT_EQ(ora.Numeri[1].Storico, 0);
}

// The two calculations walked record by record as their Parts say, on random archives with
// incomplete records scattered and in runs (at the start, inside and at the end).
std::vector<common::RecordSuperEnalotto> ConBuchi(int conta, int massimo, unsigned seme) {
    // The zeros are placed by a second generator with its own fixed seed, so each seed gives the
    // same archive and the same holes at every run.
    auto d = giochiprova::SuperCasuale(conta, massimo, seme, true);
    std::mt19937 rng(seme + 1);
    // The holes cover the first three records, records 42 to 44 and the last two, plus about one
    // in eleven elsewhere. Record 318 of 320 is therefore the last that can be complete.
    for (std::size_t i = 0; i < d.size(); ++i)
        if (i < 3 || rng() % 11 == 0 || (i > 40 && i < 44) || i + 2 >= d.size()) d[i].Numeri[rng() % 6] = 0;
    return d;
}

bool CompletaPasso(const common::RecordSuperEnalotto& r) {
    return std::none_of(r.Numeri, r.Numeri + 6, [](std::uint8_t x) { return x < 1; });
}
bool ContienePasso(const common::RecordSuperEnalotto& r, int x) { return std::find(r.Numeri, r.Numeri + 6, x) != r.Numeri + 6; }

TEST(RitardoSincronoSuper, BothCalculationsFollowTheWalkOfTheirParts) {
    for (const unsigned seme : {3u, 8u, 21u}) {
        // Drawing from only 16 or 30 numbers makes them repeat often. Groups then wear out
        // completely and numbers are left alone many times, which would be rare with all 90.
        const auto d = ConBuchi(320, seme == 21u ? 30 : 16, seme);
        const auto rec = [&](std::int32_t i) -> const common::RecordSuperEnalotto& { return d[static_cast<std::size_t>(i - 1)]; };
        // At 100 and 249 the window would begin before draw 1 and is cut short; at 250 it begins
        // exactly there. At 320 it ends on incomplete records.
        for (const std::int32_t fine : {100, 249, 250, 300, 318, 320}) {
            SCOPED_TRACE(testing::Message() << "seed " << seme << " end " << fine);
            // Rows of the window: each complete record a row, removing from the earlier ones.
            std::array<std::array<int, 7>, 250> righe{}; // six slots and the synchronous delay
            int r = 0;
            // Each complete record first strips the rows already there and only then gets its own
            // row. In the opposite order it would empty itself at once.
            for (std::int32_t i = fine - 249; i <= fine; ++i) {
                if (i < 1 || !CompletaPasso(rec(i))) continue;
                for (int k = 0; k < r; ++k) {
                    auto& riga = righe[static_cast<std::size_t>(k)];
                    bool tolto = false;
                    for (int s = 0; s < 6; ++s)
                        if (riga[static_cast<std::size_t>(s)] != 0 && ContienePasso(rec(i), riga[static_cast<std::size_t>(s)])) {
                            riga[static_cast<std::size_t>(s)] = 0;
                            tolto = true;
                        }
                    // One removal is enough to reset the delay, however many numbers went. The
                    // walk goes on counting for an emptied row, which is why the comparison below
                    // expects 0 for an exhausted one.
                    riga[6] = tolto ? 0 : riga[6] + 1;
                }
                for (int s = 0; s < 6; ++s) righe[static_cast<std::size_t>(r)][static_cast<std::size_t>(s)] = rec(i).Numeri[s];
                righe[static_cast<std::size_t>(r)][6] = 0;
                // r moves only for complete records, so incomplete ones leave no blank row
                // between. The window spans 250 records, so r cannot pass the size of the array.
                ++r;
            }
            const auto calcolate = stats::RigheSincroneSuper(d, fine);
            for (std::size_t k = 0; k < 250; ++k) {
                // Rows never filled are all zeros too, so the same check covers a row that wore
                // out and one for which no draw was left.
                const bool esaurita = std::all_of(righe[k].begin(), righe[k].begin() + 6, [](int x) { return x == 0; });
                ASSERT_EQ(calcolate[k].Esaurita, esaurita) << "row " << k + 1;
                ASSERT_EQ(calcolate[k].Ritardo, esaurita ? 0 : righe[k][6]) << "row " << k + 1;
                for (std::size_t s = 0; s < 6; ++s) ASSERT_EQ(calcolate[k].Numeri[s], righe[k][s]) << "row " << k + 1;
            }
        }
        // The periods begin or end on incomplete records, or lie well inside the archive, and the
        // last value is how many ratios in a row are added together.
        for (const auto& [inizio, fine, n] : {std::tuple{1, 320, 1}, std::tuple{1, 319, 2}, std::tuple{30, 200, 3},
                                             std::tuple{5, 318, 1}, std::tuple{100, 320, 4}}) {
            SCOPED_TRACE(testing::Message() << "seed " << seme << " period " << inizio << "-" << fine);
            const auto calcolato = stats::Rls1GlobaleSuper(d, inizio, fine, n);
            for (int p = 1; p <= 90; ++p) {
                // Holds the records where p came out, followed by the end of the period if the
                // last complete record lacks p. Number 1 in UnoSolo gives 1, 5 and 7. A number
                // that never came out has at most one entry, so no interval and no ratio.
                std::vector<std::int32_t> voci;
                bool dopo = false;
                for (std::int32_t i = inizio; i <= fine; ++i) {
                    if (!CompletaPasso(rec(i))) continue;
                    // Overwritten at each complete record, so after the loop it tells only about
                    // the last one.
                    dopo = !ContienePasso(rec(i), p);
                    if (!dopo) voci.push_back(i);
                }
                if (dopo) voci.push_back(fine);
                std::vector<double> rapporti;
                bool corrente = false;
                const std::size_t j = voci.size();
                // Intervals are taken from the newest back, so rapporti[0] is the most recent; the
                // sums below rely on this. Stopping at 2 keeps g - 2 from going below zero, and
                // voci[g - 2] is always a true appearance, never the closing mark.
                for (std::size_t g = j; g >= 2; --g) {
                    // The newest interval includes its last entry, while older ones stop just
                    // before the next appearance. With 1, 5 and 7 the intervals are 6 to 7 and 2
                    // to 4.
                    const std::int32_t da = voci[g - 2] + 1, a = g == j ? voci[g - 1] : voci[g - 1] - 1;
                    // The group starts with six numbers, so one record alone can never find p
                    // already isolated.
                    if (a - da + 1 < 2) continue;
                    std::vector<int> gruppo(rec(voci[g - 2]).Numeri, rec(voci[g - 2]).Numeri + 6);
                    int restano = 6, soli = 0, complete = 0;
                    for (std::int32_t i = da; i <= a; ++i) {
                        // Counted before this record removes anything, so the draw that isolates p
                        // is not itself a draw spent alone; counting it would turn 2 over 3 into 3
                        // over 3. An incomplete record met while p is alone adds to soli but not
                        // to complete.
                        if (restano == 1) ++soli;
                        if (!CompletaPasso(rec(i))) continue;
                        for (int& x : gruppo)
                            if (x != 0 && ContienePasso(rec(i), x)) {
                                x = 0;
                                --restano;
                            }
                        ++complete;
                    }
                    // An interval in which p was never alone leaves no zero in the list, so ratios
                    // that follow each other may come from intervals further apart. Past this
                    // point complete is at least 1, since only a complete record can reduce the
                    // group.
                    if (soli == 0) continue;
                    rapporti.push_back(static_cast<double>(soli) / complete);
                    corrente = corrente || g == j;
                }
                const auto& v = calcolato.Numeri[static_cast<std::size_t>(p)];
                // The doubles are compared exactly, so the calculation has to make the same
                // divisions in the same order, newest first.
                ASSERT_EQ(v.Rapporti, rapporti) << "number " << p;
                ASSERT_EQ(v.InRls1Ora, corrente) << "number " << p;
                double attuale = 0, storico = 0;
                // The current value adds up to n ratios from the newest and accepts fewer if there
                // are no more. With no current interval it stays 0.
                if (corrente)
                    for (std::size_t i = 0; i < static_cast<std::size_t>(n) && i < rapporti.size(); ++i) attuale += rapporti[i];
                // The historical value needs n full ratios in a row and skips the current one. For
                // ratios 2/3, 1/2 and 1/4 with n = 2 and a current interval, the current value is
                // 2/3 + 1/2, and the only historical sum is 1/2 + 1/4. Adding n to s, instead of
                // subtracting it from the size, avoids wrapping below zero.
                for (std::size_t s = corrente ? 1 : 0; s + static_cast<std::size_t>(n) <= rapporti.size(); ++s) {
                    double somma = 0;
                    for (std::size_t i = s; i < s + static_cast<std::size_t>(n); ++i) somma += rapporti[i];
                    storico = std::max(storico, somma);
                }
                ASSERT_EQ(v.Attuale, attuale) << "number " << p;
                ASSERT_EQ(v.Storico, storico) << "number " << p;
            }
        }
    }
}

class SincronoFinestra : public giochiprova::Cartella {
protected:
    void SetUp() override {
        giochiprova::Cartella::SetUp();
        // The archive has to be in place before the window opens. The two dates set below are
        // those of the first and last draws of UnoSolo.
        SuperEnalotto(giochiprova::ConRiempitivo(UnoSolo()));
        Gioca(common::GiocoSuperEnalotto);
        Esegui("open frmRitardoSincronoSuperEnalotto\nset frmRitardoSincronoSuperEnalotto.DTPickerDa 02/01/2020\n"
               "set frmRitardoSincronoSuperEnalotto.DTPickerA 16/01/2020\n");
    }
    stats::frmRitardoSincronoSuperEnalotto& f() { return ui::form<stats::frmRitardoSincronoSuperEnalotto>(); }
};

// The two views share one place: each list and each view's own controls sit in its frame,
// so the list on the screen is the one the view shown fills (the Globale list, laid over
// the other, hid every row of the current situation).
TEST_F(SincronoFinestra, EachViewShowsItsOwnList) {
    for (int i = 0; i <= 1; ++i) {
        EXPECT_EQ(f().ListView[i].Container(), &f().FrameSincroni[i]) << "ListView(" << i << ")";
        EXPECT_EQ(f().cmdStampa[i].Container(), &f().FrameSincroni[i]) << "cmdStampa(" << i << ")";
    }
    EXPECT_EQ(f().Label4[0].Container(), &f().FrameSincroni[1]) << "\"RLS1 Globale-->\" belongs to its view";
    EXPECT_TRUE(f().FrameSincroni[0].Visible());
    EXPECT_FALSE(f().FrameSincroni[1].Visible());
}

TEST_F(SincronoFinestra, BothViewsAndTheirPrintouts) {
    Esegui("click frmRitardoSincronoSuperEnalotto.cmdRileva\n");
    const auto& l0 = f().ListView[0];
    // The filler records are no draws: rows 1 to 7 hold the seven draws, and draw 1's group
    // is exhausted by draw 5.
    ASSERT_EQ(l0.Count(), 6);
    // The first row is the group of draw 2, second in the window, so 250 - 2 = 248. None of its
    // numbers 2 to 7 comes out in the five draws after it.
    EXPECT_EQ(l0.Item(1).Text(), "   248");
    EXPECT_EQ(testsupport::Cella(l0, 1, "Rit sinc"), "5");
    EXPECT_EQ(testsupport::Cella(l0, 1, "Note"), "Migliore sestina");
    // The last row is the group of the end draw, with delay 0, and it shows dashes in place of a
    // ratio.
    EXPECT_EQ(testsupport::Cella(l0, l0.Count(), "Rapporto"), "---");
    EXPECT_TRUE(f().cmdStampa[0].Enabled());
    Esegui("answer printer 1\nclick frmRitardoSincronoSuperEnalotto.cmdStampa(0)\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto righe = prova::RigheStampate(platform.Documents()[0].Pages.at(0));
    EXPECT_NE(righe.at(4).find("Pag. 1"), std::string::npos);

    Esegui("click frmRitardoSincronoSuperEnalotto.cmdComandi(1)\n");
    EXPECT_TRUE(f().FrameSincroni[1].Visible());
    EXPECT_EQ(f().lblDescrizione.Caption(), "Rls1 Globale");
    // The seven draws stand at 3966 to 3972 in the archive, after the filler. The level is still
    // empty, so this first click must end in the message and not in a calculation.
    Esegui("set frmDati.txtNumEstrazioneInizio 3966\nset frmDati.txtNumEstrazioneFine 3972\n"
           "click frmRitardoSincronoSuperEnalotto.cmdRilevaLivelli\n");
    EXPECT_EQ(Messaggi().back(), "Inserire il livello da ricercare");
    Esegui("set frmRitardoSincronoSuperEnalotto.txtLivello 1\nclick frmRitardoSincronoSuperEnalotto.cmdRilevaLivelli\n");
    const auto& l1 = f().ListView[1];
    ASSERT_EQ(l1.Count(), 90);
    EXPECT_EQ(l1.ColumnHeaders()[1].Text, "RLS1 Globale 1 attuale");
    EXPECT_EQ(l1.Item(1).Text(), "  90") << "no current value: the higher numbers first";
    // Only 1 has a historical value, so this order brings it from the far end of the list to the
    // top.
    Esegui("set frmRitardoSincronoSuperEnalotto.cboOrdinamento(2) \"Ordina per RLS1 storico\"\n"
           "click frmRitardoSincronoSuperEnalotto.cmdRilevaLivelli\n");
    EXPECT_EQ(l1.Item(1).Text(), "   1");
    // 2 over 3, shown with a decimal comma and rounded to seven places.
    EXPECT_EQ(testsupport::Cella(l1, 1, "RLS1 Globale 1 storico"), "0,6666667");
    EXPECT_EQ(testsupport::Cella(l1, 1, "Note"), "Max storico");
    // The printout takes the rows and headings as listed, whatever the list shows afterwards.
    f().ListView[1].Item(1).SetSubItem(testsupport::Colonna(l1, "Note"), "");
    // Together with the cleared note, this makes the list differ from what was calculated. The old
    // heading and "Max storico" can then reach the page only from the rows kept at calculation
    // time.
    f().ListView[1].ColumnHeaders()[testsupport::Colonna(l1, "RLS1 Globale 1 attuale")].Text = "RLS1";
    Esegui("answer printer 1\nclick frmRitardoSincronoSuperEnalotto.cmdStampa(1)\nclick frmRitardoSincronoSuperEnalotto.cmdHelp\n");
    ASSERT_EQ(platform.Documents().size(), 2u);
    const auto rls1 = prova::RigheStampate(platform.Documents()[1].Pages.at(0));
    const auto contiene = [&](const std::string& testo) {
        return std::any_of(rls1.begin(), rls1.end(),
                           [&](const std::string& r) { return r.find(testo) != std::string::npos; });
    };
    EXPECT_TRUE(contiene("RLS1 Globale 1 attuale"));
    EXPECT_TRUE(contiene("Max storico"));
    // 90 numbers at 46 a page make 46 and 44.
    EXPECT_EQ(platform.Documents()[1].Pages.size(), 2u) << "46 numbers a page";
    EXPECT_EQ(platform.EventsOf("Help").at(0).args.at(1), "6110");
}

// Esc or the close box stops either view's calculation, and the view keeps what it showed.
TEST_F(SincronoFinestra, EscOrTheCloseBoxStopsEitherViewAndTheListStays) {
    // The second view needs a period and a level before its button calculates anything; without a
    // level it would only answer with the message seen in the previous test. The last text of each
    // entry chooses a different order from the one the window opens with.
    const prova::PaginaFermata viste[] = {
        {0, "cmdRileva", "", "set frmRitardoSincronoSuperEnalotto.cboOrdinamento(0) \"Ordina per ritardo cronologico\"\n"},
        {1, "cmdRilevaLivelli",
         "set frmDati.txtNumEstrazioneInizio 3966\nset frmDati.txtNumEstrazioneFine 3972\n"
         "set frmRitardoSincronoSuperEnalotto.txtLivello 1\n",
         "set frmRitardoSincronoSuperEnalotto.cboOrdinamento(2) \"Ordina per RLS1 storico\"\n"},
    };
    // Each round opens the window, sets the dates and switches to the view under test, so the
    // second does not depend on the state the first left behind.
    for (const auto& v : viste)
        prova::FermaPagina([this](const std::string& righe) { return Esegui(righe); }, "frmRitardoSincronoSuperEnalotto",
                           "open frmRitardoSincronoSuperEnalotto\n"
                           "set frmRitardoSincronoSuperEnalotto.DTPickerDa 02/01/2020\n"
                           "set frmRitardoSincronoSuperEnalotto.DTPickerA 16/01/2020\n"
                           "click frmRitardoSincronoSuperEnalotto.cmdComandi(" + std::to_string(v.Indice) + ")\n",
                           "cmdComandi(0)", v);
    // Neither the stop nor the inputs of either view may raise a message.
    EXPECT_TRUE(Messaggi().empty());
}

} // namespace
