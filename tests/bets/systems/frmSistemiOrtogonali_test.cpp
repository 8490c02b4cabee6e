// The orthogonal-systems window driven as the user drives it: numbers chosen, the system
// built from the table file or refused, its tabulato and text report, and its schede
// saved as Lotto bets and printed on slips through the bet panel.
#include "SchedinaProva.h"

#include "bets/wagers/RecordGiocata.h"
#include "bets/Windows.h"
#include "bets/systems/frmSistemiOrtogonali.h"
#include "bets/systems/TabellaOrtogonali.h"
#include "common/ElencoNumeriDat.h"
#include "script/Runner.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "vb/vb.h"
#include "support/ColonneLista.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace {

using bets::frmSistemiOrtogonali;

// Fixture with a program folder of its own and a small table file, so the expected systems do not
// depend on the shipped table unless a test removes this one.
class Ortogonali : public prova::Stampa {
protected:
    // The folders have to exist before Tabella writes into Sistemi, because opening a stream does
    // not create them.
    void SetUp() override {
        Stampa::SetUp();
        bets::RegisterBetsWindows();
        std::filesystem::create_directories(dir / "Giocate");
        std::filesystem::create_directories(dir / "Sistemi");
        // Eleven numbers ask for one sestina, thirty for two; the rest for none.
        std::vector<std::string> righe(60, "0");
        // Each size from 11 to 30 has three lines, for sestine, cinquine and quartine, which makes
        // 20 * 3 = 60. The row of n starts at (n - 11) * 3, so eleven numbers start at 0 and
        // thirty at 57.
        righe[0] = "1";
        righe[57] = "2";
        Tabella(righe);
    }
    // Replaces the whole file. Binary mode keeps the line ends exactly as written here.
    void Tabella(const std::vector<std::string>& righe) {
        std::ofstream out(dir / "Sistemi" / "Ortogonali.ini", std::ios::binary);
        for (const auto& r : righe) out << r << "\r\n";
    }
    frmSistemiOrtogonali& F() { return ui::form<frmSistemiOrtogonali>(); }
    // A click toggles, so passing a number that is already chosen releases it; the refused builds
    // below rely on this.
    void Scegli(std::vector<int> numeri) {
        for (int n : numeri) F().Tabella.lblTabella[n - 1].UserClick();
    }
    // Both ends are included: Da(12, 31) gives twenty numbers.
    static std::vector<int> Da(int primo, int ultimo) {
        std::vector<int> v;
        for (int n = primo; n <= ultimo; ++n) v.push_back(n);
        return v;
    }
    // Returns the messages added since the last call and moves the mark forward. The mark is a
    // position in the whole list of messages, so it holds only while that list is not cleared
    // during a test.
    std::vector<std::string> MessaggiNuovi() {
        auto tutti = Messaggi();
        std::vector<std::string> nuovi(tutti.begin() + static_cast<std::ptrdiff_t>(visti_), tutti.end());
        visti_ = tutti.size();
        return nuovi;
    }
    // Not the opposite of UsciteSpente: with some buttons on and others off, both return false, so
    // a partial state fails whichever of the two a test expects.
    bool UsciteAttive() {
        auto& f = F();
        return f.cmdStampaTabulato.Enabled() && f.cmdPrintToFile.Enabled() && f.cmdStampaBollette.Enabled() &&
               f.cmdSalva.Enabled();
    }
    bool UsciteSpente() {
        auto& f = F();
        return !f.cmdStampaTabulato.Enabled() && !f.cmdPrintToFile.Enabled() && !f.cmdStampaBollette.Enabled() &&
               !f.cmdSalva.Enabled();
    }
    // Collects the text operations of all pages in drawing order and passes over the other kinds
    // of operation.
    static std::vector<std::string> Testi(const ui::PrintDocument& d) {
        std::vector<std::string> out;
        for (const auto& pagina : d.Pages)
            for (const auto& op : pagina.Ops)
                if (const auto* t = std::get_if<ui::TextOp>(&op)) out.push_back(t->Text);
        return out;
    }
    std::size_t visti_ = 0;
};

TEST_F(Ortogonali, LoadsWithEveryOutputDisabledAndIsRegistered) {
    EXPECT_TRUE(ui::app().HasForm("frmSistemiOrtogonali"));
    auto& f = F();
    EXPECT_EQ(f.Caption(), " Quintara - Sistemi ortogonali tra 11 e 30 numeri");
    EXPECT_FALSE(f.cmdCalcola.Enabled());
    EXPECT_TRUE(UsciteSpente());
    EXPECT_FALSE(f.Pannello.picStampaBollette.Visible());
    EXPECT_EQ(f.Pannello.cmdOk.ToolTipText(), "Stampa le bollette");
}

TEST_F(Ortogonali, RefusedBuildsSayWhyAndLeaveNoOutput) {
    struct Caso {
        const char* nome;
        std::vector<int> cambiati; // cells toggled after a good build of 1 to 11
        std::string puntata;
        std::vector<std::string> tabella; // empty: the fixture's table
        std::string messaggio;
    };
    // The numbers here are toggled on top of 1 to 11: 11 alone releases it and leaves ten, while
    // 12 to 31 adds twenty and makes 31. The short table has two lines, and the row for eleven
    // numbers needs three.
    const std::vector<Caso> casi = {
        {"10 numbers", {11}, "1", {}, "Selezionare tra gli 11 ed i 30 numeri!"},
        {"31 numbers", Da(12, 31), "1", {}, "Selezionare tra gli 11 ed i 30 numeri!"},
        {"empty stake", {}, "", {}, "Inserire l'importo da giocare per ogni ambo !"},
        {"zero stake", {}, "0", {}, "Inserire l'importo da giocare per ogni ambo !"},
        {"short table", {}, "1", {"0", "0"}, "La tabella dei sistemi ortogonali"},
    };
    // Rewritten at the start of each round, so that the good build does not depend on the table
    // the previous case left.
    std::vector<std::string> completa(60, "0");
    completa[0] = "1";
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        auto& f = F();
        Tabella(completa);
        // The form keeps its numbers from one case to the next, and without the clear the clicks
        // on 1 to 11 would release those still chosen.
        f.Tabella.cmdCancella.UserClick();
        Scegli(Da(1, 11));
        f.txtEur.SetText("1");
        f.cmdCalcola.UserClick();
        // The good build matters: it fills the list and enables the outputs, so the checks after
        // the refusal prove that they were taken back and were not merely never there.
        ASSERT_TRUE(UsciteAttive());

        Scegli(c.cambiati);
        f.txtEur.SetText(c.puntata);
        if (!c.tabella.empty()) Tabella(c.tabella);
        // Called only to move the mark past the earlier messages; the next call then returns just
        // those of the refused build.
        MessaggiNuovi();
        f.cmdCalcola.UserClick();
        auto m = MessaggiNuovi();
        ASSERT_EQ(m.size(), 1u);
        // A prefix check: rfind with position 0 can match only at the start, so the rest of the
        // message is free to vary.
        EXPECT_EQ(m[0].rfind(c.messaggio, 0), 0u) << m[0];
        EXPECT_EQ(f.ListView1.Count(), 0);
        EXPECT_TRUE(UsciteSpente());
        // A click on the disabled button must have no effect, not even open the save dialog.
        f.cmdPrintToFile.UserClick();
        EXPECT_TRUE(platform.EventsOf("ShowSave").empty());
    }
}

// A program folder without a table of its own (a fresh one) gets the table shipped with the
// program at the first build, and the system develops from it: the kinds its row asks for
// are formed in full, and every ambo of the chosen numbers is played exactly once.
TEST_F(Ortogonali, AFolderWithoutATableDevelopsFromTheShippedOne) {
    // Removes the table the fixture wrote together with its folder, so the first build has to
    // create both.
    std::filesystem::remove_all(dir / "Sistemi");
    const auto tabella = dir / "Sistemi" / "Ortogonali.ini";
    script::Runner runner(platform, dir.path());
    // Runs a script and returns what its dump commands printed. A failing command shows in the
    // exit code, and the output is added to the failure text.
    auto esegui = [&](const std::string& righe) {
        std::istringstream in(righe);
        std::ostringstream out;
        EXPECT_EQ(runner.Run(in, out), 0) << out.str();
        return out.str();
    };
    // The numbers of a scheda as the list shows it, " 1. 4.10".
    auto numeriScheda = [](const std::string& testo) {
        std::vector<int> v;
        // Each number takes two characters and a dot, hence the step of 3. In " 1. 4.10" the pairs
        // start at 0, 3 and 6, and stoi skips the blank of the padded ones.
        for (std::size_t at = 0; at + 2 <= testo.size(); at += 3) v.push_back(std::stoi(testo.substr(at, 2)));
        return v;
    };
    // The first count of each kind in a summary line ("6 quartine - 6 terzine").
    auto conta = [](const std::string& righe, const std::string& tipo) {
        const auto at = righe.find(" " + tipo);
        // A kind the summary does not name counts as 0, which then has to match a 0 in the table's
        // row.
        if (at == std::string::npos) return 0;
        // Walks back over the digits just before the word. In "6 quartine - 6 terzine" the word
        // terzine is preceded by a 6 and a blank, so reading starts at that 6; when the digits
        // open the line the search finds nothing and reading starts at 0.
        const auto inizio = righe.find_last_not_of("0123456789", at - 1);
        return std::stoi(righe.substr(inizio == std::string::npos ? 0 : inizio + 1, at));
    };
    for (int n : {11, 12, 20, 30}) {
        SCOPED_TRACE(n);
        std::vector<int> numeri;  // 1, 4, 7 ... up to 88 for thirty
        // The step of 3 keeps number and position apart, so a system built from the positions
        // would list numbers that were not chosen and fail below.
        for (int i = 0; i < n; ++i) numeri.push_back(1 + 3 * i);
        std::string righe = "open frmSistemiOrtogonali\nclick frmSistemiOrtogonali.cmdCancella\n";
        for (int x : numeri) righe += "click frmSistemiOrtogonali.lblTabella(" + std::to_string(x - 1) + ")\n";
        righe += "set frmSistemiOrtogonali.txtEur 1\nclick frmSistemiOrtogonali.cmdCalcola\ndump messages\n"
                 "dump frmSistemiOrtogonali.lblDescrizione(1) caption\n"
                 "dump frmSistemiOrtogonali.lblDescrizione(2) caption\n";
        const std::string visto = esegui(righe);
        EXPECT_EQ(visto.find("MsgBox"), std::string::npos) << visto;
        // The first round has to write the table; the later ones find it there, and it must still
        // be identical to the shipped text.
        ASSERT_EQ(testsupport::ReadFile(tabella), bets::TabellaOrtogonaliSpedita());

        std::string errore;
        // Reads the row for n from the file just written, so the counts on screen are compared
        // with what the table asks and not with fixed values.
        const auto riga = bets::LeggiTabellaOrtogonali(tabella, n, errore);
        ASSERT_TRUE(riga) << errore;
        EXPECT_EQ(conta(visto, "sestine"), (*riga)[0]) << visto;
        EXPECT_EQ(conta(visto, "cinquine"), (*riga)[1]) << visto;
        EXPECT_EQ(conta(visto, "quartine"), (*riga)[2]) << visto;

        auto& lista = F().ListView1;
        // Counts how often each pair of numbers appears together in a scheda.
        std::map<std::pair<int, int>, int> volte;
        for (int r = 1; r <= lista.Count(); ++r) {
            const auto scheda = numeriScheda(testsupport::Cella(lista, r, "Scheda"));
            for (std::size_t i = 0; i < scheda.size(); ++i)
                for (std::size_t j = i + 1; j < scheda.size(); ++j) ++volte[{scheda[i], scheda[j]}];
        }
        // Eleven numbers have 55 pairs and thirty have 435. The right number of different pairs,
        // each seen once and made of chosen numbers, proves that no pair is missing or repeated.
        EXPECT_EQ(volte.size(), static_cast<std::size_t>(n * (n - 1) / 2));
        for (const auto& [ambo, quante] : volte) {
            EXPECT_EQ(quante, 1) << ambo.first << "-" << ambo.second;
            // binary_search needs ascending order, which the way numeri is built guarantees.
            EXPECT_TRUE(std::binary_search(numeri.begin(), numeri.end(), ambo.first));
            EXPECT_TRUE(std::binary_search(numeri.begin(), numeri.end(), ambo.second));
        }
    }

    // A table the folder can't take (its folder is a file) is not written, and the system
    // still develops from the shipped one.
    std::filesystem::remove_all(dir / "Sistemi");
    // A plain file now has the folder's name, so the table cannot be created beneath it.
    testsupport::WriteFile(dir / "Sistemi", "x");
    // This script neither opens the form nor sets a stake: it relies on the window and the stake
    // of 1 left by the rounds above.
    std::string righe = "click frmSistemiOrtogonali.cmdCancella\n";
    for (int x = 1; x <= 11; ++x) righe += "click frmSistemiOrtogonali.lblTabella(" + std::to_string(x - 1) + ")\n";
    const std::string visto = esegui(righe + "click frmSistemiOrtogonali.cmdCalcola\ndump messages\n"
                                             "dump frmSistemiOrtogonali.lblDescrizione(4) caption\n");
    EXPECT_EQ(visto.find("MsgBox"), std::string::npos) << visto;
    EXPECT_EQ(testsupport::ReadFile(dir / "Sistemi"), "x");
    EXPECT_NE(visto.find(" schede da compilare"), std::string::npos) << visto;
    EXPECT_GT(F().ListView1.Count(), 0);
}

TEST_F(Ortogonali, BuildListsEverySchedaWithItsCostAndSummary) {
    auto& f = F();
    Scegli(Da(1, 11));
    f.txtEur.SetText("1");
    f.cmdCalcola.UserClick();
    // The sestina covers 15 of the 55 ambi. With no cinquine or quartine asked for, the other 40
    // go into 22 schede: 9 terzine cover 27 and 13 single ambi the rest, which makes 23 in all.
    ASSERT_EQ(f.ListView1.Count(), 23);
    using testsupport::Cella;
    EXPECT_EQ(Cella(f.ListView1, 1, "Scheda"), " 1. 2. 3. 4. 5. 6");
    // The stake is for each ambo, and six numbers hold 6 * 5 / 2 = 15 of them, so a stake of 1
    // costs 15.
    EXPECT_EQ(Cella(f.ListView1, 1, "Euro"), "15");
    EXPECT_EQ(Cella(f.ListView1, 2, "Scheda"), " 1. 7. 8");
    EXPECT_EQ(f.ListView1.Item(23).Text(), "23");
    EXPECT_EQ(Cella(f.ListView1, 23, "Scheda"), "10.11");
    EXPECT_EQ(f.lblDescrizione[0].Caption(), "55 ambi in gioco suddivisi in :");
    EXPECT_EQ(f.lblDescrizione[1].Caption(), "1 sestina - ");
    EXPECT_EQ(f.lblDescrizione[4].Caption(), "23 schede da compilare");
    // Each ambo is played once, so the total is 55 times the stake of 1, whatever the split into
    // schede.
    EXPECT_EQ(f.lblDescrizione[5].Caption(), "Spesa totale : 55 Euro");
    EXPECT_TRUE(UsciteAttive());

    // A click on a cell empties the list and takes back the outputs.
    f.Tabella.lblTabella[40].UserClick();
    EXPECT_EQ(f.ListView1.Count(), 0);
    EXPECT_FALSE(f.cmdStampaTabulato.Enabled());
    EXPECT_FALSE(f.cmdSalva.Enabled());
}

// A count of 1 reads in the singular in "Descrizione sistema"; the tabulato and the text
// report keep the words as written. Eleven numbers take one sestina from this folder's table
// and one single ambo from the shipped one.
TEST_F(Ortogonali, ACountOfOneReadsInTheSingularOnScreenWhileTheOutputsKeepTheirWords) {
    // Each case names the label to read and the wording expected on screen and in the outputs. The
    // two wordings must not contain each other, because the test also checks that the screen's one
    // is absent from the outputs.
    struct Caso {
        bool tabellaSpedita;
        int etichetta;
        const char* schermo;
        const char* stampa;
    } casi[] = {
        {false, 1, "1 sestina - ", "1 sestine - "},
        {true, 3, "1 ambo singolo", "1 ambi singoli"},
    };
    script::Runner runner(platform, dir.path());
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.schermo);
        // Without the folder's own table the build falls back on the shipped one, which is what
        // the second case needs.
        if (c.tabellaSpedita) std::filesystem::remove(dir / "Sistemi" / "Ortogonali.ini");
        const auto file = dir / (std::string("Ortogonali") + (c.tabellaSpedita ? "2" : "1") + ".txt");
        std::string righe = "open frmSistemiOrtogonali\nclick frmSistemiOrtogonali.cmdCancella\n";
        for (int x = 1; x <= 11; ++x) righe += "click frmSistemiOrtogonali.lblTabella(" + std::to_string(x - 1) + ")\n";
        // The answers for the printer and for the save dialog are given before the clicks that
        // open them, so they are ready when the dialogs ask.
        righe += "set frmSistemiOrtogonali.txtEur 1\nclick frmSistemiOrtogonali.cmdCalcola\n"
                 "dump frmSistemiOrtogonali.lblDescrizione(" + std::to_string(c.etichetta) + ") caption\n"
                 "answer printer 1\nclick frmSistemiOrtogonali.cmdStampaTabulato\n"
                 "answer save " + file.string() + "\nclick frmSistemiOrtogonali.cmdPrintToFile\n";
        std::istringstream in(righe);
        std::ostringstream out;
        ASSERT_EQ(runner.Run(in, out), 0) << out.str();
        // The script dumps one caption only, so its output must be exactly that line.
        EXPECT_EQ(out.str(), std::string(c.schermo) + "\n");

        const std::string rapporto = testsupport::ReadFile(file);
        EXPECT_NE(rapporto.find(c.stampa), std::string::npos) << rapporto;
        EXPECT_EQ(rapporto.find(c.schermo), std::string::npos) << rapporto;
        ASSERT_FALSE(platform.Documents().empty());
        bool stampato = false;
        // The documents add up over the two cases; the last one belongs to the current case.
        for (const auto& t : Testi(platform.Documents().back())) {
            stampato = stampato || t.find(c.stampa) != std::string::npos;
            EXPECT_EQ(t.find(c.schermo), std::string::npos) << t;
        }
        EXPECT_TRUE(stampato);
    }
}

TEST_F(Ortogonali, ReportAndTabulatoCoverEveryScheda) {
    auto& f = F();
    Scegli(Da(61, 90));
    f.txtEur.SetText("2.35");
    f.cmdCalcola.UserClick();
    const int schede = f.ListView1.Count();
    // Guards the checks that follow: the list has to be long enough for the tabulato to run over
    // several pages.
    ASSERT_GT(schede, 102);
    // The first scheda is a sestina with 15 ambi, so 15 * 2.35 = 35.25. The stake is set with a
    // dot and the cost is shown with a comma.
    EXPECT_EQ(testsupport::Cella(f.ListView1, 1, "Euro"), "35,25");

    const auto file = dir / "Ortogonali.txt";
    platform.AnswerSave(file.string());
    f.cmdPrintToFile.UserClick();
    std::ifstream in(file, std::ios::binary);
    std::stringstream testo;
    testo << in.rdbuf();
    std::vector<std::string> righe;
    for (std::string r; std::getline(testo, r);) righe.push_back(r);
    ASSERT_GT(righe.size(), 12u);
    EXPECT_NE(righe[2].find("Numeri : 61 - 62 - "), std::string::npos) << righe[2];
    EXPECT_NE(righe[3].find("90 - "), std::string::npos) << "the numbers that did not fit go on a second line";
    int conBarra = 0;
    // Holds the column of the heading's bar. It starts as npos, so a row that came before any
    // heading would fail the comparison too.
    std::size_t barraTestata = std::string::npos;
    for (const auto& r : righe) {
        if (r.find('|') == std::string::npos) continue;
        if (r.find("N.") != std::string::npos) {
            barraTestata = r.find('|');
            continue;
        }
        ++conBarra;
        EXPECT_EQ(r.find('|'), barraTestata) << "the heading's bar over the rows': " << r;
    }
    // Each row of the report carries two schede, and an odd last one has a row to itself, so the
    // number of rows is half the schede rounded up.
    EXPECT_EQ(conBarra, (schede + 1) / 2);
    EXPECT_NE(righe.back().find(std::to_string(schede)), std::string::npos) << righe.back();
    EXPECT_NE(testo.str().find("35,25"), std::string::npos) << "costs are written whole";

    // A formation added after the build keeps the list: the outputs still show the
    // numbers the list was built from.
    f.Tabella.cboTipoNumeri.SetText("Gemelli");
    f.Tabella.cboTipoNumeri_Click();
    f.Tabella.cmdAggiorna.UserClick();
    ASSERT_EQ(f.ListView1.Count(), schede);
    // Confirms that the selection really changed: 11 is now chosen although the list was built
    // from 61 to 90. Without this the next checks would prove nothing.
    ASSERT_TRUE(f.Tabella.NumeroScelto(11));
    platform.AnswerPrinter(2);
    f.cmdStampaTabulato.UserClick();
    ASSERT_EQ(platform.Documents().size(), 1u);
    auto testi = Testi(platform.Documents()[0]);
    int numeriInGioco = 0, ultima = 0;
    for (const auto& t : testi) {
        numeriInGioco += t.find("Numeri in gioco : 61,62,") != std::string::npos;
        // None of the numbers from 61 to 90 ends in 11, so "11," could come only from the
        // formation added later.
        EXPECT_EQ(t.find("11,"), std::string::npos) << t;
        // Looks for the last scheda's number followed by its text, trimmed because a first number
        // below 10 would carry a padding blank in the list.
        ultima += t.find(std::to_string(schede) + "     " + vb::Trim(testsupport::Cella(f.ListView1, schede, "Scheda"))) !=
                  std::string::npos;
    }
    EXPECT_EQ(numeriInGioco, 2) << "each copy prints the same numbers";
    EXPECT_EQ(ultima, 2) << "the last scheda is printed in both copies";
    // Two copies that took one page each would make two pages, so more than two shows that the
    // schede run on to further pages.
    EXPECT_GT(platform.Documents()[0].Pages.size(), 2u);
}

TEST_F(Ortogonali, EndToEndNumbersFromTheFrequenciesFileBuildSaveAndPrint) {
    common::ElencoNumeriDat frequenti{"Tutte", {"07/01/2008", "29/12/2008"}, {}};
    // The script asks for eleven numbers, so these are the ones used. They are out of order, with
    // 90 first and 1 last, to show that the system works on the sorted selection.
    frequenti.Numeri = {90, 5, 12, 23, 34, 45, 56, 67, 78, 89, 1};
    // Fills the file up to thirty lines with numbers from 60 on. A few repeat earlier ones, such
    // as 67, but they lie beyond the eleven that are read.
    for (int n = 60; frequenti.Numeri.size() < 30; ++n) frequenti.Numeri.push_back(n);
    ASSERT_TRUE(common::ScriviElencoNumeri(common::FileFrequenze, frequenti));

    const std::string gio = (dir / "Giocate" / "Orto.gio").string();
    const std::string txt = (dir / "Orto.txt").string();
    // The first half stops after the build, so that the test can change two labels from C++ before
    // the outputs are made.
    const std::string righe = R"(open frmSistemiOrtogonali
set frmSistemiOrtogonali.optNumeri(1) 1
set frmSistemiOrtogonali.cboNumeroNumeri(1) 11
click frmSistemiOrtogonali.cmdInserisci(1)
dump frmSistemiOrtogonali.lblSelezionati caption
type frmSistemiOrtogonali.txtEur 1,0
click frmSistemiOrtogonali.cmdCalcola
dump frmSistemiOrtogonali.lblDescrizione(4) caption
)";
    // Wheels 1 and 6 are the BA and NA found in the bet file below. Setting the first slip to 22
    // leaves the last at 23, so two slips are printed. Each answer comes before the click that
    // needs it.
    const std::string righe2 = R"(click frmSistemiOrtogonali.cmdSalva
set frmSistemiOrtogonali.chkRuota(1) 1
set frmSistemiOrtogonali.chkRuota(6) 1
answer save )" + gio + R"(
click frmSistemiOrtogonali.cmdSalvaInArchivio
dump frmSistemiOrtogonali.cmdSalva enabled
click frmSistemiOrtogonali.cmdStampaBollette
dump frmSistemiOrtogonali.txtAlla
set frmSistemiOrtogonali.txtDalla 22
answer printer 1
click frmSistemiOrtogonali.cmdOk
answer printer 1
click frmSistemiOrtogonali.cmdStampaTabulato
answer save )" + txt + R"(
click frmSistemiOrtogonali.cmdPrintToFile
dump messages
)";
    script::Runner runner(platform, dir.path());
    std::istringstream in(righe);
    std::ostringstream out;
    ASSERT_EQ(runner.Run(in, out), 0) << out.str();
    // The outputs name the numbers' source and count as the table wrote them, whatever its labels show.
    auto& f = ui::form<bets::frmSistemiOrtogonali>();
    // Both captions are spoiled after the build. An output that read the labels instead of the
    // table's own record would print "Altra fonte" or 99.
    f.Tabella.lblDescrizioneNumeri[1].SetCaption("Altra fonte");
    f.Tabella.lblSelezionati.SetCaption("99");
    std::istringstream in2(righe2);
    // Writes to the same stream as the first run, so the text checked below holds the dumps of
    // both halves.
    ASSERT_EQ(runner.Run(in2, out), 0) << out.str();
    const std::string visto = out.str();
    EXPECT_NE(visto.find("11\n"), std::string::npos) << visto;
    EXPECT_NE(visto.find("23 schede da compilare"), std::string::npos) << visto;
    EXPECT_NE(visto.find("Archivio " + gio + " salvato"), std::string::npos) << visto;
    EXPECT_NE(visto.find("Ortogonale11Numeri_"), std::string::npos) << visto;

    // The bet file, read back as the Lotto bet window reads it.
    std::vector<bets::RecordGiocata> records;
    ASSERT_EQ(bets::LeggiFileGiocate(gio, records), bets::EsitoFileGiocate::Valido);
    ASSERT_EQ(records.size(), 23u);
    // The first record is the sestina: the six lowest of the chosen numbers in ascending order, at
    // 15 ambi for 1 euro each. The last record is a single ambo and costs 1,00.
    EXPECT_EQ(bets::NumeriRecord(records[0].Numeri), (std::vector<int>{1, 5, 12, 23, 34, 45}));
    EXPECT_EQ(bets::TestoImportoRecord(records[0], bets::ImportoAmbo), "15,00");
    EXPECT_EQ(bets::TestoImportoRecord(records[22], bets::ImportoAmbo), "1,00");
    EXPECT_EQ(bets::TestoRuote(bets::CodiceRuoteRecord(records[0])), "BA NA ");

    // Slips 22 and 23, then the tabulato naming where the numbers came from.
    ASSERT_EQ(platform.Documents().size(), 2u);
    EXPECT_EQ(platform.Documents()[0].Pages.size(), 2u);
    bool fonte = false;
    for (const auto& t : Testi(platform.Documents()[1]))
        fonte = fonte || t.find("Frequenti - Tutte le ruote dal 07/01/2008 al 29/12/2008") != std::string::npos;
    EXPECT_TRUE(fonte);

    std::ifstream rapporto(txt, std::ios::binary);
    std::stringstream testo;
    testo << rapporto.rdbuf();
    // The report lists the numbers in ascending order, so the 1 that came eleventh in the file
    // stands first here.
    EXPECT_NE(testo.str().find("Numeri : 1 - 5 - 12 - 23 - 34 - 45 - 56 - 67 - 78 - 89 - 90 - "), std::string::npos)
        << testo.str();
    EXPECT_NE(testo.str().find("|"), std::string::npos);
}

} // namespace
