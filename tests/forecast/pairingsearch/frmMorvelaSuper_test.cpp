// The SuperEnalotto pairing search: the count against a literal walk on random archives and
// a hand-worked archive, then "Morvela Superenalotto" driven as the user drives it: two
// instances with their own signal draws, the viewer and its CSV, the printout and the report.
#include "ArchiviProva.h"
#include "RigheStampate.h"
#include "ambata/FinestreProva.h"

#include "common/ArchivioLotto.h"
#include "common/Periodo.h"
#include "common/clsIni.h"
#include "forecast/pairingsearch/ListeAbbinamenti.h"
#include "forecast/pairingsearch/RicercaAbbinamenti.h"
#include "forecast/pairingsearch/StampaAbbinamenti.h"
#include "forecast/pairingsearch/frmMorvelaSuper.h"
#include "forecast/pairingsearch/frmVisualizzaEstrazScelteSuper.h"
#include "quintara-demo/demo_folder.h"
#include "support/ColonneLista.h"
#include "vb/vb.h"

#include <random>
#include <set>

using testsupport::ReadFile;
namespace fp = forecast::pairingsearch;

namespace {

// The archive a window works on: filler records up to 03/01/1947, never searched, then d.
std::vector<common::RecordSuperEnalotto> ConRiempitivo(const std::vector<common::RecordSuperEnalotto>& d) {
    std::vector<common::RecordSuperEnalotto> a(common::EstrazioneInizio1947 - 1, prova::Super("01/01/1900", {0, 0, 0, 0, 0, 0}));
    a.insert(a.end(), d.begin(), d.end());
    return a;
}

// Reference 1..6 at the last draw; 1 2 3 10 11 12 shares three (10-11, 10-12, 11-12),
// 1 2 3 4 20 21 shares four (20-21), 1 2 3 4 5 30 shares five and 1 40 41 42 43 44 one
// (nothing), and the draw before the last, 50 51 52 10 11 60, shares three with the first
// draw 50 51 52 ... only when its offset is a reference.
std::vector<common::RecordSuperEnalotto> ArchivioMano() {
    return {prova::Super("02/01/2020", {50, 51, 52, 70, 71, 72}, 0, 0, 1),
            prova::Super("04/01/2020", {1, 2, 3, 10, 11, 12}, 0, 0, 2),
            prova::Super("07/01/2020", {21, 20, 1, 2, 3, 4}, 0, 0, 3),
            prova::Super("09/01/2020", {1, 2, 3, 4, 5, 30}, 0, 0, 4),
            prova::Super("11/01/2020", {1, 40, 41, 42, 43, 44}, 0, 0, 5),
            prova::Super("14/01/2020", {50, 51, 52, 10, 11, 60}, 7, 0, 6),
            prova::Super("16/01/2020", {6, 5, 4, 3, 2, 1}, 9, 0, 7)};
}

// The search as the window's loop reads: the count of position pairs holding the same value,
// and for three or four shared the numbers of the earlier draw that match none.
std::vector<std::int32_t> Letterale(const std::vector<common::RecordSuperEnalotto>& a, const fp::ParametriAbbinamentiSuper& p) {
    std::vector<std::int32_t> t(91 * 91, 0);
    const auto fine = std::min<std::int32_t>(p.Riferimento, static_cast<std::int32_t>(a.size()));
    for (int e = 0; e <= 9; ++e) {
        if (!p.Analizzate[static_cast<std::size_t>(e)] || fine - e < 1) continue;
        const auto& rif = a[static_cast<std::size_t>(fine - e - 1)].Numeri;
        for (std::int32_t h = fine - e - 1; h >= std::max(p.Inizio, 1); --h) {
            const auto& n = a[static_cast<std::size_t>(h - 1)].Numeri;
            int uguali = 0;
            std::vector<int> altri;
            for (int j = 0; j < 6; ++j) {
                int qui = 0;
                for (int i = 0; i < 6; ++i) qui += rif[i] == n[j];
                uguali += qui;
                if (qui == 0) altri.push_back(n[j]);
            }
            const auto coppia = [&t](int x, int y) {
                ++t[static_cast<std::size_t>(x * 91 + y)];
                ++t[static_cast<std::size_t>(y * 91 + x)];
            };
            if (uguali == 3 && altri.size() == 3) {
                coppia(altri[0], altri[1]);
                coppia(altri[0], altri[2]);
                coppia(altri[1], altri[2]);
            } else if (uguali == 4 && altri.size() == 2) {
                coppia(altri[0], altri[1]);
            }
        }
    }
    return t;
}

TEST(AbbinamentiSuper, MatchesTheLiteralWalkOnRandomArchives) {
    for (unsigned seme : {1u, 7u, 42u}) {
        std::mt19937 g(seme);
        std::vector<common::RecordSuperEnalotto> a;
        for (int i = 0; i < 300; ++i) {
            std::set<int> s;
            while (s.size() < 6) s.insert(static_cast<int>(g() % 14) + 1); // few numbers: many shares
            std::array<int, 6> n{};
            std::copy(s.begin(), s.end(), n.begin());
            std::shuffle(n.begin(), n.end(), g);
            if (i % 37 == 3) n[2] = 0; // an incomplete draw is read as it is
            a.push_back(prova::Super("02/01/2020", n));
        }
        for (const auto& [inizio, fine] : {std::pair{1, 300}, std::pair{40, 250}, std::pair{5, 9}, std::pair{200, 900}}) {
            fp::ParametriAbbinamentiSuper p;
            for (int e = 0; e <= 9; ++e) p.Analizzate[static_cast<std::size_t>(e)] = g() % 2 == 0;
            p.Inizio = inizio;
            p.Riferimento = fine;
            const auto r = fp::CercaAbbinamenti(a, p);
            EXPECT_EQ(r.Coppie, Letterale(a, p)) << "seed " << seme << " " << inizio << ".." << fine;
        }
    }
}

TEST(AbbinamentiSuper, ThreeOrFourSharedPairTheRestAndTheListsShowThem) {
    const auto a = ArchivioMano();
    fp::ParametriAbbinamentiSuper p;
    p.Analizzate = {true, false, false, false, false, false, false, false, false, false};
    p.Inizio = 1;
    p.Riferimento = 7;
    auto r = fp::CercaAbbinamenti(a, p);
    std::vector<std::string> coppie;
    for (int x = 1; x <= 90; ++x)
        for (int y = x + 1; y <= 90; ++y)
            if (r.Conteggio(x, y) > 0) coppie.push_back(std::to_string(x) + "-" + std::to_string(y));
    EXPECT_EQ(coppie, (std::vector<std::string>{"10-11", "10-12", "11-12", "20-21"}));
    EXPECT_EQ(r.Riferimenti[0], (std::array<int, 7>{0, 6, 5, 4, 3, 2, 1}));
    // The draw before the reference as a reference too: 50 51 52 against the first draw.
    p.Analizzate[1] = true;
    r = fp::CercaAbbinamenti(a, p);
    EXPECT_EQ(r.Conteggio(70, 71), 1);
    EXPECT_EQ(r.Conteggio(10, 11), 1) << "draw 2 shares 10 11 but only two with draw 6";

    // The lists: the signals of the draws ticked, an X per reference number partnered.
    fp::VistaAbbinamenti v;
    v.Ampiezza = 10;
    v.Scelte = {false, true}; // the draw before the reference: 50 51 52 10 11 60
    const auto l = fp::MostraAbbinamenti(a, r, v);
    ASSERT_EQ(l.Liste[0].size(), 49u);
    const auto& undici = l.Liste[0][11]; // 1..10, a blank row, then 11
    EXPECT_EQ(undici.Numero, "11");
    EXPECT_EQ(undici.Abbinamenti, "10-12");
    EXPECT_EQ(undici.Segnali, "[1] ");
    EXPECT_EQ(l.Totali[1], 5) << "10, 11, 12 have 2 + 2 + 2 partners, 20 has one";
    EXPECT_EQ(l.Sestina, (std::array<int, 7>{0, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(l.Liste[0][0].Colore, fp::ColoreRiferimento);
}

class MorvelaSuper : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        SuperEnalotto(ConRiempitivo(ArchivioMano()));
        common::ctx().GiocoCorrente = common::GiocoSuperEnalotto;
        finestreprova::RegistraFinestre();
    }
    static std::vector<fp::frmMorvelaSuper*> Istanze() {
        std::vector<fp::frmMorvelaSuper*> r;
        for (ui::Form* f : ui::app().Forms())
            if (auto* m = dynamic_cast<fp::frmMorvelaSuper*>(f)) r.push_back(m);
        return r;
    }
    static std::vector<fp::frmVisualizzaEstrazScelteSuper*> Visualizzatori() {
        std::vector<fp::frmVisualizzaEstrazScelteSuper*> r;
        for (ui::Form* f : ui::app().Forms())
            if (auto* m = dynamic_cast<fp::frmVisualizzaEstrazScelteSuper*>(f)) r.push_back(m);
        return r;
    }
    static std::string Riga(fp::frmMorvelaSuper& m, int n) {
        auto& lv = m.ListView1[n <= 45 ? 0 : 1];
        for (int r = 1; r <= lv.Count(); ++r)
            if (lv.Item(r).Text() == std::to_string(n))
                return lv.Item(r).Text() + "\t" + testsupport::Cella(lv, r, "Abbinamenti") + "\t" +
                       testsupport::Cella(lv, r, n <= 45 ? "Tot." : "Tot") + "\t" +
                       testsupport::Cella(lv, r, "Segnal.");
        return "missing";
    }
};

// A reference date typed into the picker empties the results once the picker is left, as the
// arrows do, and the arrows then step from it.
TEST_F(MorvelaSuper, ATypedReferenceDateEmptiesTheResultsAndTheArrowsStepFromIt) {
    Esegui("open frmMorvelaSuper\nset frmMorvelaSuper.DTPickerDa 02/01/2020\nset frmMorvelaSuper.DTPickerA 16/01/2020\n"
           "click frmMorvelaSuper.cmdCalcola\n");
    auto& a = *Istanze()[0];
    ASSERT_GT(a.ListView1[0].Count(), 0);
    ASSERT_EQ(a.lblNumero[1].Caption(), "6");
    Esegui("type frmMorvelaSuper.DTPickerA 11012020\nleave frmMorvelaSuper.DTPickerA\n");
    EXPECT_EQ(a.ListView1[0].Count(), 0);
    EXPECT_EQ(a.lblNumero[1].Caption(), "");
    Esegui("click frmMorvelaSuper.cmdDataPrec\n");
    EXPECT_EQ(vb::FormatData(a.DTPickerA.Value()), "09/01/2020");
}

TEST_F(MorvelaSuper, TwoInstancesSearchWithTheirOwnFlagsViewPrintAndReport) {
    // The first instance analyses the reference draw alone.
    Esegui("open frmMorvelaSuper\nset frmMorvelaSuper.DTPickerDa 02/01/2020\nset frmMorvelaSuper.DTPickerA 16/01/2020\n"
           "click frmMorvelaSuper.cmdOpzioni\nset frmMorvelaSuper.chkEstraMeno(1) 0\nset frmMorvelaSuper.chkEstraMeno(2) 0\n"
           "set frmMorvelaSuper.chkEstraMeno(3) 0\nclick frmMorvelaSuper.cmdOk\nclick frmMorvelaSuper.cmdCalcola\n");
    ASSERT_EQ(Istanze().size(), 1u);
    auto& a = *Istanze()[0];
    EXPECT_EQ(a.Caption(), "Morvela SuperEnalotto");
    EXPECT_EQ(Riga(a, 10), "10\t11-12\t2\t[2] ");
    EXPECT_EQ(Riga(a, 20), "20\t21\t1\t[1] ");
    EXPECT_EQ(Riga(a, 1), "1\t\t\t[0] ");
    EXPECT_EQ(a.ListView1[0].Item(1).cells[0].ForeColor, fp::ColoreRiferimento);
    std::string sestina;
    for (int i = 1; i <= 6; ++i) sestina += a.lblNumero[i].Caption() + " ";
    EXPECT_EQ(sestina, "6 5 4 3 2 1 ");
    EXPECT_EQ(a.lblRisultatoDecina[0].Caption(), "2");
    EXPECT_EQ(a.lblRisultatoDecina[1].Caption(), "5");
    EXPECT_EQ(a.lblRisultatoDecina[2].Caption(), "1");
    EXPECT_EQ(a.ListView1[0].Count(), 49);

    // A second instance, as a second menu click opens one, with the draw before the reference too.
    Esegui("open frmMorvelaSuper\n");
    ASSERT_EQ(Istanze().size(), 2u);
    auto& b = *Istanze()[1];
    b.DTPickerDa.UserSet("02/01/2020");
    b.DTPickerA.UserSet("16/01/2020");
    b.chkEstraMeno[2].UserClick();
    b.chkEstraMeno[3].UserClick();
    b.cmdCalcola.UserClick();
    EXPECT_EQ(Riga(b, 70), "70\t71-72\t2\t[0] ");
    EXPECT_EQ(Riga(a, 70), "70\t\t\t[0] ");

    // The viewer of 10 in the first instance; unticking a row there touches only its flags.
    a.ListView1[0].UserClickItem(11); // the blank row after 10 opens nothing
    EXPECT_TRUE(Visualizzatori().empty());
    a.ListView1[0].UserClickItem(10);
    ASSERT_EQ(Visualizzatori().size(), 1u);
    auto& v = *Visualizzatori()[0];
    EXPECT_EQ(v.lblNumero.Caption(), "10");
    EXPECT_EQ(v.lblDataEst[1].Caption(), "14/01/2020");
    std::vector<std::string> marcati;
    for (int i = 1; i <= 60; ++i)
        if (v.lblEstratto[i].ForeColor() == 0xC0) marcati.push_back(std::to_string(i) + ":" + v.lblEstratto[i].Caption());
    EXPECT_EQ(marcati, (std::vector<std::string>{"11:11", "35:11", "36:12"}));
    // Without the draw 1 2 3 10 11 12 only 11 of the draw before the reference signals.
    v.chkQuale[5].UserClick();
    EXPECT_FALSE((*a.EstrazioniScelte)[5]);
    EXPECT_TRUE((*b.EstrazioniScelte)[5]);
    a.cboDecQui.UserSet("Quindicine");
    EXPECT_EQ(Riga(a, 10), "10\t11-12\t2\t[1] ");
    EXPECT_EQ(a.ListView1[0].Count(), 47);
    EXPECT_FALSE(a.lblDecina[6].Visible());
    const auto csv = dir / "Morvela_Superenalotto.csv";
    Esegui("answer save " + csv.string() + "\nclick frmVisualizzaEstrazScelteSuper.cmdExcel\n");
    EXPECT_EQ(platform.EventsOf("ShowSave").back().args.at(2), "Morvela_Superenalotto.csv");
    const auto righe = prova::RigheCrLf(ReadFile(csv));
    ASSERT_EQ(righe.size(), 2u + 5u);
    EXPECT_EQ(righe[0], ";10;    Superenalotto;;;;;;;");
    EXPECT_EQ(righe[1], ";;;;;;;;;;");
    EXPECT_EQ(righe[6], "- 0;7;16/01/20;6;5;4;3;2;1;");

    // Printout and report of the first instance, with every cell, number and total on screen
    // written over: they take the sestina and rows the search wrote.
    for (int l = 0; l <= 1; ++l)
        for (int r = 1; r <= a.ListView1[l].Count(); ++r)
            for (auto& cella : a.ListView1[l].Item(r).cells) cella.Text = "77";
    for (int i = 1; i <= 6; ++i) a.lblNumero[i].SetCaption("77");
    for (int g = 0; g <= 8; ++g) a.lblRisultatoDecina[g].SetCaption("77");
    platform.AnswerPrinter(2);
    Esegui("click frmMorvelaSuper.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    int titoli = 0;
    for (const auto& pagina : platform.Documents()[0].Pages)
        for (const auto& riga : prova::RigheStampate(pagina))
            titoli += riga.find("Morvela Superenalotto - Ricerca dal 02/01/2020 - Sestina del 16/01/2020: 6-5-4-3-2-1") !=
                      std::string::npos;
    EXPECT_EQ(titoli, 2);
    const auto rapporto = dir / "Morvela_Superenalotto.txt";
    Esegui("answer save " + rapporto.string() + "\nclick frmMorvelaSuper.cmdPrintToFile\n");
    const auto testo = prova::RigheCrLf(ReadFile(rapporto));
    ASSERT_EQ(testo.size(), 3u + 6u + 47u + 2u);
    EXPECT_EQ(testo[1], "Ricerca dal 02/01/2020 - Sestina del 16/01/2020: 6-5-4-3-2-1");
    EXPECT_EQ(testo[3], "                   |  1-15 | 16-30 | 31-45 | 46-60 | 61-75 | 76-90 |");
    EXPECT_EQ(testo[7].find("(Superenalotto)"), 17u);
    EXPECT_EQ(testo[7].find("(Superenalotto)", 20), 65u);
    EXPECT_EQ(testo[9 + 9].substr(0, 48), " 10) 11-12" + std::string(33, ' ') + " 2 0 ");
    EXPECT_EQ(testo.back(), std::string(95, '-'));
    // A failed report says so.
    Esegui("answer save " + (dir / "nessuna" / "x.txt").string() + "\nclick frmMorvelaSuper.cmdPrintToFile\n");
    EXPECT_FALSE(Messaggi().empty());

    // Stepping: back one draw empties the lists.
    a.cmdDataPrec.UserClick();
    EXPECT_EQ(a.txtDataFine.Text(), "14/01/2020");
    EXPECT_EQ(a.ListView1[0].Count(), 0);
    a.cmdDataSucc.UserClick();
    a.cmdDataSucc.UserClick();
    EXPECT_EQ(a.txtDataFine.Text(), "16/01/2020");
}

// On the demo folder: the search over the whole archive, a viewer with its
// CSV file, the printout and the report, without a message.
TEST(MorvelaSuperDemo, OnTheDemoFolder) {
    class Demo : public prova::Cartella {
    public:
        void TestBody() override {}
        void Prova() {
            SetUp();
            demo::WriteDemoFolder(dir.path(), demo::kDefaultSeed);
            common::ApriArchivi();
            common::ctx().GiocoCorrente = common::GiocoSuperEnalotto;
            finestreprova::RegistraFinestre();
            const std::string a = common::DataEstrazione(common::ctx().NumeroEstrazioniSuper);
            const std::string out = Esegui("open frmMorvelaSuper\n"
                                           "set frmMorvelaSuper.DTPickerDa 04/01/1997\nset frmMorvelaSuper.DTPickerA " + a +
                                           "\nclick frmMorvelaSuper.cmdCalcola\nclick frmMorvelaSuper.ListView1(0) 1\n"
                                           "answer save " + (dir / "m.csv").string() +
                                           "\nclick frmVisualizzaEstrazScelteSuper.cmdExcel\nanswer printer 1\n"
                                           "click frmMorvelaSuper.cmdStampa\nanswer save " + (dir / "m.txt").string() +
                                           "\nclick frmMorvelaSuper.cmdPrintToFile\ndump messages\n");
            EXPECT_EQ(out.find("MsgBox"), std::string::npos) << out;
            EXPECT_TRUE(std::filesystem::exists(dir / "m.csv"));
            EXPECT_TRUE(std::filesystem::exists(dir / "m.txt"));
            EXPECT_EQ(platform.Documents().size(), 1u);
            TearDown();
        }
    } demo;
    demo.Prova();
}

} // namespace
