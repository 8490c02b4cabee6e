// The Lumira sestine tabulato on a set of wheels: its counts and ambi against a literal walk of the
// sestina passes, draw by draw, on small random archives of three wheels; and the window driven as
// the user drives it: wheels and seats, calculate, lists, hand-overs, summary of signals with its
// print and text file, printouts and report; its lists, grid and tendency line by line against a
// literal walk on random archives.
#include "RigheStampate.h"
#include "RuoteProva.h"
#include "books/LetteraleProva.h"
#include "books/LibroProva.h"

#include "common/FileAtomico.h"
#include "common/Lotto.h"
#include "common/Windows.h"
#include "rational/Windows.h"
#include "rational/books/ListeLibro.h"
#include "rational/signals/frmSestineLumiraCompleteTutte.h"
#include "shell/Windows.h"
#include "shell/frmProbabiliAbbinamenti.h"
#include "shell/frmTabelline.h"
#include "shell/frmTendenza.h"
#include "support/ColonneLista.h"
#include "ui/TextMetrics.h"
#include "vb/vb.h"

#include <map>
#include <random>
#include <tuple>

namespace sestineruote {

using namespace rational::libri;
using common::TabellaEstrazioni;

using Archivio = libroprova::ArchivioRuote<3>;

// ---- The sestina passes as the window runs them (kept here only, as the reference).

struct Atteso {
    // A flat 91 by 91 table: entry n * 91 + x counts how often x was among the numbers with which
    // its sestina first came out after n. Row 0 and column 0 stay zero, so numbers index it
    // directly. Number 16 after number 2 is entry 2 * 91 + 16 = 198.
    std::vector<std::int32_t> Primi = std::vector<std::int32_t>(91 * 91, 0);
    // Holds only the pairs that came out at least once, so it can be compared whole with a map
    // built from the calculated book.
    std::map<std::tuple<int, int, int>, std::int32_t> Ambi; // (n, a, b), a < b
    // For each n, the highest count reached by any single ambo in the draws right after n; 0 when
    // no ambo was counted.
    std::array<std::int32_t, 91> Massimo{};
};

// Walks the draws once for each sestina s and number n, from the end date backwards, until n has
// been met volte times. Draws are numbered from 1, so draw j is a[j - 1] and wheel w is [w - 1]. A
// volte of zero or less never enters the walk and leaves all the counts at zero.
Atteso Passi(const Archivio& a, const std::vector<int>& ruote, std::int32_t fine, int volte, int limite) {
    Atteso r;
    // Indexed by n, x and y with 91 places each, and filled for both orders of a pair so that
    // either order finds the same total.
    std::vector<std::int32_t> ambi(91 * 91 * 91, 0);
    // Numbers 15 apart share a sestina: 1, 16, 31, 46, 61 and 76 all give 1, and 90 gives 89 % 15
    // + 1 = 15. An undrawn place holds 0 and gives 0, which matches no s.
    auto sestina = [](int x) { return x >= 1 && x <= 90 ? (x - 1) % 15 + 1 : 0; };
    for (int s = 1; s <= 15; ++s)
        for (int n = 1; n <= 90; ++n) {
            // Restarts for each sestina, because how far back the walk goes depends on which
            // appearances of n this sestina has already answered.
            int contate = 0;
            // The bound is tested only between draws, so the count can pass volte: with volte 3
            // and n on two wheels in two draws, it goes 2, then 4, and stops there.
            for (std::int32_t j = fine; j >= 1 && contate < volte; --j) {
                int colpi = 0;
                for (int w : ruote)
                    for (int x : a[static_cast<std::size_t>(j - 1)][static_cast<std::size_t>(w - 1)]) colpi += x == n;
                // Nothing follows the end draw within the archive considered, so an appearance of
                // n there has no outcome to count and does not use up volte.
                if (colpi == 0 || j == fine) continue;
                // Each wheel that drew n counts as one appearance, while the search below still
                // runs once for the draw. It is added before the search and taken back at the end
                // if the outcome stays open.
                contate += colpi;
                // The ambi do not depend on the sestina, so one pass collects them; in the others
                // they would be counted again. They follow the walk of sestina 1, including
                // appearances whose count is given back below, which is what AmbiDelPrimoGruppo is
                // compared against.
                if (s == 1)
                    for (int w : ruote) {
                        // Index j without the minus one is draw j + 1, the one right after n. It
                        // exists because j is below fine here.
                        const auto& v = a[static_cast<std::size_t>(j)][static_cast<std::size_t>(w - 1)];
                        for (int p = 0; p < 5; ++p)
                            for (int q = p + 1; q < 5; ++q) {
                                // A wheel not drawn that day holds zeros, which would otherwise be
                                // counted as pairs with number 0.
                                if (v[static_cast<std::size_t>(p)] == 0 || v[static_cast<std::size_t>(q)] == 0)
                                    continue;
                                const int x = v[static_cast<std::size_t>(p)], y = v[static_cast<std::size_t>(q)];
                                // The reference stays good through the next increment because the
                                // vector never changes size. After both increments it equals the
                                // total of the pair in either order, so the maximum needs only
                                // this one.
                                auto& c = ambi[static_cast<std::size_t>((n * 91 + x) * 91 + y)];
                                ++c;
                                ++ambi[static_cast<std::size_t>((n * 91 + y) * 91 + x)];
                                r.Massimo[static_cast<std::size_t>(n)] =
                                    std::max(r.Massimo[static_cast<std::size_t>(n)], c);
                            }
                    }
                // Two ways to settle an appearance: trovato when the sestina came out, finito when
                // the limit closed the search without it. With neither, the archive ended first.
                bool trovato = false, finito = false;
                int colpo = 0;
                // The flag is tested only between draws, so the draw that answers is read to its
                // end on all the wheels. If it holds 1 and 16 on one wheel and 31 on another, all
                // three are counted for sestina 1.
                for (std::int32_t l = j + 1; l <= fine && !trovato; ++l) {
                    if (limite > 0) {
                        ++colpo;
                        // With a limit, the search closes only on the fourth draw after n,
                        // whatever the limit is. With limit 2, draws 1 and 2 are read, 3 is passed
                        // over, and 4 settles the appearance as failed.
                        if (colpo == 4) {
                            finito = true;
                            break;
                        }
                        // Draws past the limit are not read, but the loop must go on to see
                        // whether a fourth draw exists. With limit 1 and only two draws after n,
                        // it does not, so the appearance stays open.
                        if (colpo > limite) continue;
                    }
                    for (int w : ruote)
                        for (int x : a[static_cast<std::size_t>(l - 1)][static_cast<std::size_t>(w - 1)])
                            if (sestina(x) == s) {
                                // Adds one for each time the number appears in the answering draw,
                                // so the same number on two wheels counts twice, even if n itself
                                // came out on one wheel only.
                                ++r.Primi[static_cast<std::size_t>(n * 91 + x)];
                                trovato = true;
                            }
                }
                // An appearance still open at the end draw is given back, so the walk goes further
                // into the past to reach volte. A failure closed by the limit keeps its count.
                if (!trovato && !finito) contate -= colpi;
            }
        }
    // Only pairs with x below y are copied, so each ambo appears once although the work table
    // holds it in both orders.
    for (int n = 1; n <= 90; ++n)
        for (int x = 1; x <= 90; ++x)
            for (int y = x + 1; y <= 90; ++y)
                if (const auto c = ambi[static_cast<std::size_t>((n * 91 + x) * 91 + y)]) r.Ambi[{n, x, y}] = c;
    return r;
}

// Compares the calculated book with the literal walk on several wheel sets, the single wheel 2
// among them, where an appearance can count only once per draw.
TEST(SestineRuoteCasuale, CountsAndAmbiAgreeWithTheLiteralPasses) {
    std::mt19937 rng(48101);
    for (int prova = 0; prova < 10; ++prova) {
        const auto a = libroprova::CasualeRuote<3>(rng, 40, 6, prova % 2 ? 90 : 30);
        for (const std::vector<int>& ruote : {std::vector<int>{1, 3}, std::vector<int>{1, 2, 3}, std::vector<int>{2}}) {
            const SorgenteLibro s(libroprova::TabellaRuote(a), ruote, FamigliaLibro::SestineLumira);
            // End 1 has no following draw and must give empty counts; end 5 checks that the 35
            // later draws of the archive are left out; end 40 uses them all.
            for (std::int32_t fine : {1, 5, 40}) {
                ParametriLibro p;
                p.Fine = fine;
                // Runs 0 and 5 ask for no appearances at all. The others range from 1 to 4: run 3
                // gives 1 + 3 = 4, run 4 gives 1 + 0 = 1.
                p.Volte = prova % 5 == 0 ? 0 : 1 + prova % 4;
                // Goes through 0, which means no limit, and limits 1 to 3, so both ways of closing
                // a search are covered.
                p.LimiteColpi = prova % 4;
                p.AmbiDelPrimoGruppo = true;
                const Libro l = CalcolaLibro(s, p);
                const Atteso atteso = Passi(a, ruote, fine, p.Volte, p.LimiteColpi);
                ASSERT_EQ(l.Primi, atteso.Primi) << prova << " end " << fine;
                // The book keeps its ambi in a list for each number. Moving them to a map keyed
                // like the expected one makes the comparison independent of the order within those
                // lists.
                std::map<std::tuple<int, int, int>, std::int32_t> ambi;
                for (int n = 1; n <= 90; ++n)
                    for (const auto& am : l.Ambi[static_cast<std::size_t>(n)]) ambi[{n, am.A, am.B}] = am.Volte;
                ASSERT_EQ(ambi, atteso.Ambi) << prova << " end " << fine;
                ASSERT_EQ(l.MassimoAmbo, atteso.Massimo) << prova << " end " << fine;
            }
        }
    }
}

} // namespace sestineruote

namespace sestineruote {

using rational::segnali::frmSestineLumiraCompleteTutte;

using libroprova::Ultima;
using ruoteprova::Giorno;
using ruoteprova::Testi;

// Drives the window by script on a random archive of all eleven wheels and compares it with books
// calculated apart from the window on the same draws.
class SestineTutteFinestra : public prova::Cartella {
protected:
    // Must run first in each test: it fills the archive that Calcolato and Estratti read, and
    // registers the windows that the scripts open by name.
    void Apri() {
        archivio = ruoteprova::ArchivioLotto(48102, 60, 11, 30);
        Lotto(archivio);
        common::RegisterCommonWindows();
        shell::RegisterShellWindows();
        rational::RegisterRationalWindows();
    }
    // Calculates the expected book directly from the archive, with no limit set, so it matches the
    // window only while the window's own limit is left as it opens.
    Libro Calcolato(const std::vector<int>& ruote, std::int32_t fine, int volte) {
        const SorgenteLibro s(common::TabellaLotto(archivio, 1, static_cast<std::int32_t>(archivio.size()), {}),
                              ruote, FamigliaLibro::SestineLumira);
        ParametriLibro p;
        p.Fine = fine;
        p.Volte = volte;
        p.AmbiDelPrimoGruppo = true;
        return CalcolaLibro(s, p);
    }
    // Takes draw and wheel counted from 1, with no range check. Estratti(60, 3) reads
    // archivio[59].Ruote[2], the draw of Firenze at Giorno(59).
    std::array<int, 5> Estratti(int draw, int ruota) const {
        std::array<int, 5> e{};
        for (std::size_t p = 0; p < 5; ++p) e[p] = archivio[static_cast<std::size_t>(draw - 1)].Ruote[ruota - 1][p];
        return e;
    }
    std::vector<common::RecordEstrazione> archivio;
};

// The scripts give every answer for a dialog before the click that opens it, since the click runs
// through to the end of the command.
TEST_F(SestineTutteFinestra, SeatCalculatesListsAndSummaryOfSignals) {
    Apri();
    Esegui("open frmSestineLumiraCompleteTutte\nclick frmSestineLumiraCompleteTutte.cmdSede(0)\n"
           "set frmSestineLumiraCompleteTutte.txtNumeroVolte 4\nclick frmSestineLumiraCompleteTutte.cmdCalcola\n");
    auto& f = ui::form<frmSestineLumiraCompleteTutte>();
    EXPECT_EQ(f.Caption(), "Quintara - Tabulato sestine Lumira (con i 90 n.)");
    EXPECT_EQ(f.txtNumeroDifferenza, nullptr);
    EXPECT_EQ(f.DescrizioneRuote, "Sede di Roma");
    ASSERT_EQ(f.cboRuota.ListCount(), 4);
    EXPECT_EQ(f.cboRuota.Text(), "CA");
    EXPECT_EQ(f.cboRuota.List(3), "NZ");
    // The seat of Roma stands for wheels 2, 3, 8 and 11: Cagliari, Firenze, Roma and Nazionale.
    // Draw 60 is the end date because Giorno counts from 0, so Giorno(59) is its day.
    const Libro atteso = Calcolato({2, 3, 8, 11}, 60, 4);
    ASSERT_NE(f.LibroCorrente(), nullptr);
    EXPECT_EQ(f.LibroCorrente()->Primi, atteso.Primi);
    EXPECT_EQ(f.LibroCorrente()->MassimoAmbo, atteso.MassimoAmbo);
    EXPECT_EQ(Testi(f.ListView1), RigheTabulatoMostrate(atteso, "Sede di Roma"));
    EXPECT_EQ(f.ListView1.Item(1).Text(), "Sede di Roma Probabilità d'uscita dei numeri in sestina Lumira  1");
    EXPECT_EQ(Testi(f.ListView4), RigheAmbo(atteso, Giorno(59)));

    // The summary of the numbers Firenze drew at the end date, at 80.
    EXPECT_EQ(f.lblEstrazioneRiepilogo.Caption(), "dei numeri estratti il " + Giorno(59) + " su ");
    Esegui("set frmSestineLumiraCompleteTutte.cboRuota FI\nclick frmSestineLumiraCompleteTutte.cmdRiepilogo\n");
    EXPECT_TRUE(f.fraRiepilogo.Visible());
    // The signals come from the counts on all four wheels; only the five numbers looked up are
    // those of Firenze, wheel 3.
    const auto righe = rational::segnali::RigheRiepilogo(atteso.Primi, Estratti(60, 3), 80);
    // Without a row the loop below would compare nothing and the test would pass without checking
    // the summary.
    ASSERT_FALSE(righe.empty());
    ASSERT_EQ(f.ListViewRiepilogo.Count(), static_cast<int>(righe.size()));
    for (int i = 1; i <= f.ListViewRiepilogo.Count(); ++i) {
        const auto& r = righe[static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(f.ListViewRiepilogo.Item(i).Text(), r.Numero);
        EXPECT_EQ(testsupport::Cella(f.ListViewRiepilogo, i, "Perc."), r.Percentuale);
        EXPECT_EQ(testsupport::Cella(f.ListViewRiepilogo, i, "Segnalati"), r.Segnalati);
    }
    const std::string titolo =
        "Riepilogo segnalazioni dei numeri estratti il " + Giorno(59) + " su FI - Perc. minima: 80%";
    // The title is the draw line the window wrote, whatever its label shows now.
    f.lblEstrazioneRiepilogo.SetCaption("dei numeri estratti il 01/01/1900 su ");
    // The label now shows a 1900 date, so finding the expected title on the page proves that the
    // printout does not read it back from the label.
    Esegui("answer printer 1\nclick frmSestineLumiraCompleteTutte.cmdStampaRiepilogo\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto stampate = prova::RigheStampate(platform.Documents()[0].Pages.at(0));
    EXPECT_TRUE(std::any_of(stampate.begin(), stampate.end(),
                            [&](const std::string& r) { return r.find(titolo) != std::string::npos; }));
    const auto file = dir.path() / "riepilogo.txt";
    Esegui("answer save " + file.string() + "\nclick frmSestineLumiraCompleteTutte.cmdTxtRiepilogo\n");
    EXPECT_EQ(platform.EventsOf("ShowSave").back().args[2], "Riepilogo_segnalati_al_80_su_FI");
    std::string byte;
    ASSERT_TRUE(common::LeggiFileIntero(file, byte));
    const auto linee = prova::RigheCrLf(byte);
    // Five heading lines come before the rows: the title is at index 1 and the first row at index
    // 5, padded to a fixed width of 100.
    ASSERT_EQ(linee.size(), 5 + righe.size());
    EXPECT_EQ(linee[1], titolo);
    EXPECT_EQ(linee[5].size(), 100u);

    // A refused end date: the summary does nothing; the frame closes and keeps its rows.
    const int prima = f.ListViewRiepilogo.Count();
    // February has no 31st, so the date is refused with a message. The label still repeats the
    // typed text, while the old rows must stay as they were.
    Esegui("click frmSestineLumiraCompleteTutte.cmdChiudi\nset frmSestineLumiraCompleteTutte.txtDataFine 31/02/2005\n"
           "answer msgbox ok\nclick frmSestineLumiraCompleteTutte.cmdRiepilogo\n");
    EXPECT_FALSE(f.fraRiepilogo.Visible());
    EXPECT_EQ(f.ListViewRiepilogo.Count(), prima);
    EXPECT_EQ(f.lblEstrazioneRiepilogo.Caption(), "dei numeri estratti il 31/02/2005 su ");

    // On an empty tabulato the summary calculates first and shows the tabulato; a threshold of 91
    // on Tutte + NZ reads Nazionale.
    Esegui("set frmSestineLumiraCompleteTutte.txtDataFine " + Giorno(50) +
           "\nclick frmSestineLumiraCompleteTutte.cmdAbbinamentiAmbo\nclick frmSestineLumiraCompleteTutte.chkRuota(0)\n"
           "set frmSestineLumiraCompleteTutte.cboPercentualeRiepilogo 91\n"
           "set frmSestineLumiraCompleteTutte.cboRuota NZ\nclick frmSestineLumiraCompleteTutte.cmdRiepilogo\n");
    EXPECT_EQ(f.DescrizioneRuote, "Tutte + NZ");
    EXPECT_EQ(f.cboRuota.ListCount(), 11);
    EXPECT_TRUE(f.ListView1.Visible());
    std::vector<int> tutte;
    for (int r = 1; r <= 11; ++r) tutte.push_back(r);
    // Giorno(50) is the day of draw 51, and the count of 4 is still the one typed at the start.
    // The summary's expected numbers are therefore those of draw 51 on wheel 11.
    const Libro tutto = Calcolato(tutte, 51, 4);
    ASSERT_NE(f.LibroCorrente(), nullptr);
    EXPECT_EQ(f.LibroCorrente()->Primi, tutto.Primi);
    EXPECT_EQ(f.ListViewRiepilogo.Count(),
              static_cast<int>(rational::segnali::RigheRiepilogo(tutto.Primi, Estratti(51, 11), 91).size()));

    // The count takes digits and the signs; a negative count counts nothing.
    Esegui("set frmSestineLumiraCompleteTutte.txtNumeroVolte \"\"\ntype frmSestineLumiraCompleteTutte.txtNumeroVolte "
           "x-2.\n"
           "click frmSestineLumiraCompleteTutte.cmdCalcola\n");
    // The letter and the point are dropped as they are typed, and the minus sign and the digit
    // remain.
    EXPECT_EQ(f.txtNumeroVolte.Text(), "-2");
    EXPECT_EQ(f.ListView4.Item(3).Text(), "Nessun risultato da visualizzare");
}

// The tabulati of several wheels (this one and its decine twin): the box of all wheels reads
// "Tutte", not a cut "Tu", and the wheel row still ends before the start date's "dal".
TEST_F(SestineTutteFinestra, TheBoxOfAllWheelsReadsTutteAndTheRowEndsBeforeTheStartDate) {
    Apri();
    for (const char* nome : {"frmSestineLumiraCompleteTutte", "frmDecineCompleteTutte"}) {
        const std::string dump = Esegui(std::string("open ") + nome + "\ndump " + nome + ".chkRuota(0) caption\n");
        EXPECT_EQ(dump, "Tutte\n") << nome;
        // Both windows derive from FinestraLibro, so the same layout checks read their controls
        // through the base type.
        auto& f = static_cast<FinestraLibro&>(*ui::app().FindLoaded(nome));
        // Box 0 is the one for all wheels and boxes 1 to 11 are the single wheels, left to right.
        // Each must end before the next begins.
        EXPECT_LE(f.chkRuota[0].Left() + f.chkRuota[0].Width(), f.chkRuota[1].Left()) << nome;
        for (int r = 1; r < 11; ++r)
            EXPECT_LE(f.chkRuota[r].Left() + f.chkRuota[r].Width(), f.chkRuota[r + 1].Left()) << nome << " " << r;
        ASSERT_NE(f.Label2, nullptr);
        const ui::Label& dal = (*f.Label2)[0];
        ASSERT_EQ(dal.Caption(), "dal");
        // Both positions are measured inside the same frame, so they compare directly. The date
        // box below sits on the window itself, which is why the frame's left edge is added there.
        EXPECT_LE(f.chkRuota[11].Left() + f.chkRuota[11].Width(), dal.Left()) << nome;
        // "dal" and the date box beside it, on the window, within the parameters' frame.
        EXPECT_LE(dal.Left() + dal.Width() + f.Frame1[1].Left(), f.txtDataInizio.Left()) << nome;
        EXPECT_LE(f.txtDataInizio.Left() + f.txtDataInizio.Width(), f.Frame1[1].Left() + f.Frame1[1].Width()) << nome;
        Esegui(std::string("close ") + nome + "\n");
    }
}

// At the lowest threshold a row signals most of the numbers: its "Segnalati" column shows every
// row whole (the list scrolls sideways to it), not the first numbers and a cut.
TEST_F(SestineTutteFinestra, TheSummaryShowsItsLongestRowsWhole) {
    Apri();
    Esegui("open frmSestineLumiraCompleteTutte\nset frmSestineLumiraCompleteTutte.chkRuota(1) 1\n"
           "set frmSestineLumiraCompleteTutte.txtNumeroVolte 1\nclick frmSestineLumiraCompleteTutte.cmdCalcola\n"
           "set frmSestineLumiraCompleteTutte.cboPercentualeRiepilogo 10\nclick frmSestineLumiraCompleteTutte.cmdRiepilogo\n");
    auto& f = ui::form<frmSestineLumiraCompleteTutte>();
    ASSERT_TRUE(f.fraRiepilogo.Visible());
    // Headings are counted from 0, so 2 is the third column, the one that holds the signalled
    // numbers.
    const int colonna = f.ListViewRiepilogo.ColumnHeaders().at(2).Width;
    std::size_t lunga = 0;
    for (int i = 1; i <= f.ListViewRiepilogo.Count(); ++i) {
        const std::string segnalati = testsupport::Cella(f.ListViewRiepilogo, i, "Segnalati");
        lunga = std::max(lunga, segnalati.size());
        EXPECT_LT(ui::TextWidth(segnalati, f.ListViewRiepilogo.Font()), colonna) << "row " << i << ": " << segnalati;
    }
    // Short rows would fit in any column. At least one must pass 60 characters for the width check
    // to mean something.
    EXPECT_GT(lunga, 60u) << "no row long enough to show a cut";
}

// Follows one window from two wheels down to one, since the hand-overs, the button states and the
// wheel names differ between the two cases.
TEST_F(SestineTutteFinestra, HandOversPrintoutsAndReportOnWheelsAndOnOne) {
    Apri();
    Esegui("open frmSestineLumiraCompleteTutte\nclick frmSestineLumiraCompleteTutte.chkRuota(11)\n"
           "click frmSestineLumiraCompleteTutte.chkRuota(1)\n"
           "click frmSestineLumiraCompleteTutte.chkRuota(5)\nset frmSestineLumiraCompleteTutte.txtNumeroVolte 3\n"
           "click frmSestineLumiraCompleteTutte.cmdCalcola\n");
    auto& f = ui::form<frmSestineLumiraCompleteTutte>();
    // Each wheel code is followed by a blank. The description therefore ends in one, and the
    // titles built on it show two blanks after MI.
    ASSERT_EQ(f.DescrizioneRuote, "BA MI ");
    // The tendency needs a single wheel; the button comes back further down, when only Milano is
    // left.
    EXPECT_FALSE(f.cmdTendenzaBreve.Enabled());
    EXPECT_EQ(f.ListView1.Item(1).Text(), "BA MI  Probabilità d'uscita dei numeri in sestina Lumira  1");
    const Libro atteso = Calcolato({1, 5}, 60, 3);
    ASSERT_NE(f.LibroCorrente(), nullptr);
    EXPECT_EQ(f.LibroCorrente()->Primi, atteso.Primi);

    // The richiami within each sestina at "70", rebuilt by the next calculation while on view.
    Esegui("click frmSestineLumiraCompleteTutte.cmdRichiami\nclick frmSestineLumiraCompleteTutte.cmdCalcola\n");
    EXPECT_EQ(f.Frame1[0].Caption(), "Richiami");
    EXPECT_EQ(Testi(f.ListView3), RigheRichiami(atteso, 70, Giorno(59)));
    EXPECT_EQ(f.ListView3.Item(1).Text(), "Richiami al " + Giorno(59));

    // Pairings and sums name "Tutte" for several wheels; the pairings count a row of zeros too.
    Esegui("click frmSestineLumiraCompleteTutte.cmdProbabiliAbbinamenti\nclick "
           "frmSestineLumiraCompleteTutte.cmdTabellina\n");
    auto& pa = ui::form<shell::frmProbabiliAbbinamenti>();
    EXPECT_EQ(pa.Label1.Caption(), "Probabili abbinamenti su Tutte");
    // Several wheels are handed over as wheel 0, with a blank in front.
    EXPECT_EQ(pa.Tag(), " 0");
    const auto attese = RigheProbabiliAbbinamenti(Griglia(&atteso, FamigliaLibro::SestineLumira, 1, 1, false));
    ASSERT_EQ(pa.lstPronostico.ListCount(), static_cast<int>(attese.size()));
    for (std::size_t i = 0; i < attese.size(); ++i) EXPECT_EQ(pa.lstPronostico.List(static_cast<int>(i)), attese[i]);
    // With no book, all the cells are zero and tie, so all are listed. Number 1 gets the five
    // others of sestina 1 and the six of sestina 2: eleven numbers, without itself.
    GrigliaLibro zeri = Griglia(nullptr, FamigliaLibro::SestineLumira, 1, 2, false);
    EXPECT_EQ(RigheProbabiliAbbinamenti(zeri).front(), "1: 2,16,31,46,61,76,17,32,47,62,77");
    shell::frmTabelline* t = Ultima<shell::frmTabelline>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->lblDescrizione.Caption(), "Ruota : Tutte al " + Giorno(59));
    // A second table after the headings and cells were written over shows the same grid.
    for (int i = 0; i < 12; ++i) f.lblEtic[i].SetCaption("77");
    for (int i = 0; i < 36; ++i) f.lblTabella.SetCaption(i, "77");
    Esegui("click frmSestineLumiraCompleteTutte.cmdTabellina\n");
    shell::frmTabelline* seconda = Ultima<shell::frmTabelline>();
    ASSERT_NE(seconda, t);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(seconda->lblEtic[i].Caption(), t->lblEtic[i].Caption()) << i;
    for (int i = 0; i < 100; ++i) EXPECT_EQ(seconda->lblTabella[i].Caption(), t->lblTabella[i].Caption()) << i;

    // The list printout and the pages name the wheels as described; the report too.
    Esegui("click frmSestineLumiraCompleteTutte.cmdAbbinamenti\nanswer printer 1\nclick "
           "frmSestineLumiraCompleteTutte.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto lista = prova::RigheStampate(platform.Documents()[0].Pages.at(0));
    EXPECT_TRUE(std::any_of(lista.begin(), lista.end(),
                            [](const std::string& r) { return r.find("BA MI") != std::string::npos; }));
    // Leaves only sestina 1 ticked. Its six numbers, 1, 16, 31, 46, 61 and 76, account for the six
    // pages expected below.
    for (int i = 2; i <= 15; ++i) Esegui("set frmSestineLumiraCompleteTutte.chkDecina(" + std::to_string(i) + ") 0\n");
    Esegui("click frmSestineLumiraCompleteTutte.cmdTabulato\nanswer printer 1\nclick "
           "frmSestineLumiraCompleteTutte.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 2u);
    ASSERT_EQ(platform.Documents()[1].Pages.size(), 6u);
    const auto pagina = prova::RigheStampate(platform.Documents()[1].Pages[0]);
    EXPECT_TRUE(std::any_of(pagina.begin(), pagina.end(), [](const std::string& r) {
        return r.find("BA MI    Probabilità d'uscita del numero: 1") != std::string::npos;
    }));
    // The report holds the tabulato whatever list is on view.
    const auto file = dir.path() / "tabulato.txt";
    Esegui("click frmSestineLumiraCompleteTutte.cmdAbbinamentiAmbo\nanswer save " + file.string() +
           "\nclick frmSestineLumiraCompleteTutte.cmdPrintToFile\n");
    // The proposed name takes day, month and the last two digits of the year from dd/mm/yyyy: a
    // date such as 31/12/2005 would give 311205.
    const std::string d = Giorno(59);
    EXPECT_EQ(platform.EventsOf("ShowSave").back().args[2],
              "BA MI _" + d.substr(0, 2) + d.substr(3, 2) + d.substr(8, 2));
    std::string byte;
    ASSERT_TRUE(common::LeggiFileIntero(file, byte));
    const auto linee = prova::RigheCrLf(byte);
    // The file has one line more than the list, ahead of the first title. The title is then at
    // index 1, and it spells lumira in lower case, unlike the list.
    ASSERT_EQ(linee.size(), static_cast<std::size_t>(f.ListView1.Count()) + 1);
    EXPECT_EQ(linee[1], "BA MI  Probabilità d'uscita dei numeri in sestina lumira  1");

    // One wheel left: the tendency and the forecast printout of that wheel.
    Esegui("click frmSestineLumiraCompleteTutte.chkRuota(1)\n");
    EXPECT_EQ(f.RuotaSingola, 5);
    EXPECT_TRUE(f.cmdTendenzaBreve.Enabled());
    Esegui("click frmSestineLumiraCompleteTutte.cmdTendenzaBreve\n");
    shell::frmTendenza* tendenza = Ultima<shell::frmTendenza>();
    ASSERT_NE(tendenza, nullptr);
    EXPECT_EQ(tendenza->lblDescrizione.Caption(), "Tendenza a breve su Milano dopo il " + Giorno(59));
    EXPECT_EQ(tendenza->Tag(), "5");
    // The script has not clicked cmdCalcola since the wheel changed, yet the current book must
    // already hold the counts of Milano alone.
    EXPECT_EQ(f.LibroCorrente()->Primi, Calcolato({5}, 60, 3).Primi);
    // The forecast starts at draw 51, so the end date must move back to draw 50, Giorno(49).
    // Otherwise the counts would include the draws being forecast.
    Esegui("set frmSestineLumiraCompleteTutte.txtDataEstrazione " + Giorno(50) +
           "\nset frmSestineLumiraCompleteTutte.txtNumeroColpi 2\nanswer printer 1\nclick "
           "frmSestineLumiraCompleteTutte.cmdStampaEstrazioni\n");
    EXPECT_EQ(f.txtDataFine.Text(), Giorno(49));
    ASSERT_EQ(platform.Documents().size(), 3u);
    const auto previsioni = prova::RigheStampate(platform.Documents()[2].Pages.at(0));
    EXPECT_TRUE(std::any_of(previsioni.begin(), previsioni.end(),
                            [](const std::string& r) { return r.find("Milano") != std::string::npos; }));
    Esegui("close frmSestineLumiraCompleteTutte\n");
}


// The window on three random wheels (the third empty in the first draws), compared line by line
// with the literal walk: tabulato, ambata, ambo and richiami lists, the grid by row and by column
// and its last sestina, the report, and the tendency of the one wheel left ticked.
class SestineTutteLetterale : public prova::Cartella {};

TEST_F(SestineTutteLetterale, ListsGridAndTendencyFollowTheWalk) {
    namespace L = letterale;
    std::mt19937 rng(48104);
    // The window and the literal walk read these same draws, so each difference between them comes
    // from the counting or the display.
    const Archivio estratte = libroprova::CasualeRuote<3>(rng, 60, 5, 30);
    Lotto(L::Registrate(estratte, Giorno));
    common::RegisterCommonWindows();
    shell::RegisterShellWindows();
    rational::RegisterRationalWindows();
    const std::string w = "frmSestineLumiraCompleteTutte";
    // The seat of Napoli (Bari, Napoli, Palermo) less Napoli and Palermo, plus Firenze.
    Esegui("open " + w + "\nclick " + w + ".cmdSede(2)\nclick " + w + ".chkRuota(6)\nclick " + w +
           ".chkRuota(7)\nclick " + w + ".chkRuota(3)\n");
    auto& f = ui::form<frmSestineLumiraCompleteTutte>();
    ASSERT_EQ(f.DescrizioneRuote, "BA FI ");
    // Before any calculation there is nothing to report: no dialog, no file.
    const auto salvataggi = platform.CountOf("ShowSave");
    Esegui("click " + w + ".cmdPrintToFile\n");
    EXPECT_EQ(platform.CountOf("ShowSave"), salvataggi);
    // Runs the literal walk and repacks its counts in the form that the line builders in letterale
    // take.
    auto conti = [&](const std::vector<int>& ruote, std::int32_t fine, int volte, int limite) {
        const Atteso p = Passi(estratte, ruote, fine, volte, limite);
        return L::DaiPassi(p.Primi, p.Massimo, p.Ambi);
    };
    // One round of the window: how many appearances to count, the limit in draws (0 for none), the
    // end draw and the threshold as typed in its box.
    struct Caso {
        int volte, limite;
        std::int32_t fine;
        const char* soglia;
    };
    // Numbers the report files, so that each round reads the file it has just written and not one
    // left by an earlier round.
    int rapporti = 0;
    for (const Caso& k : {Caso{3, 0, 60, "70"}, Caso{2, 2, 44, "30"}, Caso{4, 1, 52, "91"}, Caso{2, 3, 30, "10"},
                          Caso{0, 0, 58, "99"}}) {
        SCOPED_TRACE("end " + std::to_string(k.fine) + " threshold " + k.soglia);
        const std::string data = Giorno(k.fine - 1);
        // The previous round left the richiami on view, so the tabulato is brought back before
        // calculating. The end draw counts from 1 and Giorno from 0: end 44 is typed as
        // Giorno(43).
        Esegui("click " + w + ".optColpi(" + std::to_string(k.limite) + ")\nset " + w + ".txtNumeroVolte " +
               std::to_string(k.volte) + "\nset " + w + ".txtDataFine " + data + "\nset " + w + ".cboPercentuale " +
               k.soglia + "\nclick " + w + ".cmdTabulato\nclick " + w + ".cmdCalcola\n");
        const L::Conti c = conti({1, 3}, k.fine, k.volte, k.limite);
        EXPECT_EQ(Testi(f.ListView1), L::TabulatoMostrato(L::Sestine, c, "BA FI "));
        EXPECT_EQ(Testi(f.ListView2), L::Ambata(L::Sestine, c, k.soglia, data));
        EXPECT_EQ(Testi(f.ListView4), L::Ambo(L::Sestine, c, data));
        Esegui("click " + w + ".cmdRichiami\n");
        EXPECT_EQ(Testi(f.ListView3), L::Richiami(L::Sestine, c, std::atoi(k.soglia), data));
        L::ConfrontaGriglia(L::Sestine, f, c, 1, 1, false);
        // Moves the compared sestina from 1 to 2 and switches the highlighting from rows to
        // columns, as the last two arguments below say.
        Esegui("click " + w + ".cmdSuccConfrontata\nclick " + w + ".optEvidenzia(1)\n");
        L::ConfrontaGriglia(L::Sestine, f, c, 1, 2, true);
        std::string passi;
        // Fourteen steps lead from sestina 1 to 15. The fifteenth must change nothing, which the
        // next comparison checks.
        for (int i = 0; i < 15; ++i) passi += "click " + w + ".cmdSuccConsiderata\n";
        Esegui(passi);
        L::ConfrontaGriglia(L::Sestine, f, c, 15, 2, true);
        // Undoes the moves in the grid, again with one step more than needed. The next round
        // expects to start from sestina 1 against 1 by row.
        passi = "click " + w + ".optEvidenzia(0)\nclick " + w + ".cmdPrecConfrontata\n";
        for (int i = 0; i < 15; ++i) passi += "click " + w + ".cmdPrecConsiderata\n";
        Esegui(passi);
        // The report holds the tabulato whatever list is on view: ten blanks, then its lines.
        const auto file = dir.path() / (std::to_string(++rapporti) + "tutte.txt");
        Esegui("answer save " + file.string() + "\nclick " + w + ".cmdPrintToFile\n");
        // The report is compared byte for byte, so the line ends must be CR LF, the last one
        // included.
        std::string testo, atteso = std::string(10, ' ') + "\r\n";
        for (const auto& r : L::Tabulato(L::Sestine, c, "BA FI ")) atteso += r + "\r\n";
        ASSERT_TRUE(common::LeggiFileIntero(file, testo));
        EXPECT_TRUE(testo == atteso);
    }

    // One wheel ticked: the tendency reads it, and never lists the run's first line when the
    // second signalled number made it.
    Esegui("click " + w + ".chkRuota(1)\n");
    ASSERT_EQ(f.RuotaSingola, 3);
    for (const char* soglia : {"10", "20", "30"})
        for (const std::int32_t fine : {std::int32_t{58}, std::int32_t{41}}) {
            SCOPED_TRACE(std::string(soglia) + " end " + std::to_string(fine));
            // The count is set again because the last round left it at 0. That round also left the
            // limit at none, which is why the walk below is called with limit 0.
            Esegui("set " + w + ".txtNumeroVolte 3\nset " + w + ".txtDataFine " + Giorno(fine - 1) + "\nclick " + w +
                   ".cmdCalcola\nset " + w + ".cboPercTendenza " + soglia + "\nset " + w + ".chkLaterali 1\nclick " +
                   w + ".cmdTendenzaBreve\n");
            const L::Conti c = conti({3}, fine, 3, 0);
            shell::frmTendenza* t = Ultima<shell::frmTendenza>();
            ASSERT_NE(t, nullptr);
            std::vector<std::string> v;
            for (int i = 0; i < t->lstPronostico.ListCount(); ++i) v.push_back(t->lstPronostico.List(i));
            EXPECT_EQ(v, L::ComeMostrate(L::Tendenza(L::Sestine, c, estratte, 3, fine, std::atoi(soglia), true, true,
                                                     [](std::int32_t d) { return Giorno(d - 1); })));
        }
    // The series forecast printout of that wheel from draw 50, over the tabulato up to draw 49.
    Esegui("set " + w + ".txtNumeroVolte 4\nset " + w + ".txtDataFine " + Giorno(59) + "\nclick " + w +
           ".cmdCalcola\nset " + w + ".cboPercentuale 40\nset " + w + ".txtDataEstrazione " + Giorno(49) + "\nset " + w +
           ".txtNumeroColpi 20\nanswer printer 1\nclick " + w + ".cmdStampaEstrazioni\n");
    EXPECT_EQ(f.txtDataFine.Text(), Giorno(48));
    EXPECT_EQ(L::RigheStampaPrevisioni(platform, L::Sestine),
              L::Previsioni(L::Sestine, conti({3}, 49, 4, 0), estratte, 3, 50, 20, 40));
    Esegui("close " + w + "\n");
}

} // namespace sestineruote
