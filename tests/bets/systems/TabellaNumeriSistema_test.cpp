// The number table of the system windows: clicks and recount, the limit message, the
// three chosen-numbers files and the preset formations, in both windows' behaviour.
#include "ArchiviProva.h"

#include "bets/systems/TabellaNumeriSistema.h"
#include "common/ElencoNumeriDat.h"
#include "ui/Constants.h"

#include <memory>

namespace {

using bets::TabellaNumeriSistema;

// Stands in for a system window: it owns the table under test and records what the table tells its
// window through three callbacks, two as counters and one as the sequence of counts received.
class Finestra : public ui::Form {
public:
    // The callbacks are assigned in the body, when the counters declared after the table are
    // already initialised. Whatever the table does during its own construction is therefore not
    // counted.
    explicit Finestra(int limite) : ui::Form("frmProva"), tabella(*this, limite) {
        tabella.AzzeraSviluppo = [this] { ++azzeramenti; };
        tabella.TabellaAzzerata = [this] { ++tabelleAzzerate; };
        tabella.Ricontato = [this](int q) { conteggi.push_back(q); };
    }
    TabellaNumeriSistema tabella;
    int azzeramenti = 0;
    int tabelleAzzerate = 0;
    std::vector<int> conteggi;
};

// Fixture for both behaviours of the table: the limit passed to Apri, 40 or 30, is what tells them
// apart in these tests.
class Tabella : public prova::Cartella {
protected:
    // Each call creates a new window and points finestra at it, so Clicca and the recorded events
    // refer to the window opened last. A reference kept from an earlier call still names the
    // earlier table.
    TabellaNumeriSistema& Apri(int limite) {
        // The application owns the window, as it owns the ones its factory makes.
        finestra = &static_cast<Finestra&>(ui::app().Adopt(std::make_unique<Finestra>(limite)));
        finestra->Load();
        finestra->Show();
        return finestra->tabella;
    }
    // The cells are indexed from 0, so number n is cell n - 1. A failed ASSERT here leaves only
    // this helper, and the calling test goes on.
    void Clicca(std::initializer_list<int> numeri) {
        for (int n : numeri) ASSERT_TRUE(finestra->tabella.lblTabella[n - 1].UserClick());
    }
    // Writes one of the chosen-numbers files: the wheels, the date lines, then the numbers. The
    // tests pass two dates for frequencies and lucky numbers and one for delays.
    static void Scrivi(std::string_view file, std::string ruote, std::vector<std::string> date, std::vector<int> numeri) {
        ASSERT_TRUE(common::ScriviElencoNumeri(file, {std::move(ruote), std::move(date), std::move(numeri)}));
    }
    Finestra* finestra = nullptr;
};

TEST_F(Tabella, ClickTogglesRecountsAndClearsTheBuiltList) {
    auto& t = Apri(40);
    EXPECT_EQ(t.lblSelezionati.Caption(), "0");
    EXPECT_TRUE(t.optNumeri[0].Value());
    EXPECT_EQ(t.cboNumeroNumeri[2].Text(), "20");
    // Clicked out of order on purpose: the selection must be read back in ascending order.
    Clicca({45, 7, 1});
    EXPECT_EQ(t.NumeriSelezionati(), (std::vector<int>{1, 7, 45}));
    // Each number is padded to two characters and the commas stand only between numbers, so 1, 7
    // and 45 give " 1, 7,45".
    EXPECT_EQ(t.NumeriInGioco(), " 1, 7,45");
    EXPECT_EQ(t.lblSelezionati.Caption(), "3");
    EXPECT_EQ(t.lblTabella[44].BackColor(), TabellaNumeriSistema::Selezionato);
    EXPECT_EQ(t.lblTabella[44].ForeColor(), TabellaNumeriSistema::TestoSelezionato);
    Clicca({7});
    EXPECT_EQ(t.lblTabella[6].BackColor(), TabellaNumeriSistema::Libero);
    EXPECT_EQ(t.lblTabella[6].ForeColor(), TabellaNumeriSistema::TestoLibero);
    EXPECT_EQ(t.NumeriInGioco(), " 1,45");
    // One call for each click so far, three that choose and one that releases the 7. The counts
    // beside it rise to 3 and fall back to 2.
    EXPECT_EQ(finestra->azzeramenti, 4);
    EXPECT_EQ(finestra->conteggi, (std::vector<int>{1, 2, 3, 2}));

    // Clearing counts as one change however many cells it frees: azzeramenti goes from 4 to 5
    // although two numbers were still chosen.
    t.cmdCancella.UserClick();
    EXPECT_TRUE(t.NumeriSelezionati().empty());
    EXPECT_EQ(t.NumeriInGioco(), "");
    EXPECT_EQ(t.lblSelezionati.Caption(), "0");
    EXPECT_EQ(finestra->tabelleAzzerate, 1);
    EXPECT_EQ(finestra->azzeramenti, 5);
    EXPECT_EQ(finestra->conteggi.back(), 0);
    EXPECT_TRUE(Messaggi().empty());
}

// 25 chosen, 5 of them among 20 frequent numbers: 40 in both windows, reported only
// beyond the orthogonal limit; the selection is never refused.
TEST_F(Tabella, LoadingBeyondTheLimitIsReportedNotPrevented) {
    std::vector<int> frequenti;
    for (int n = 21; n <= 40; ++n) frequenti.push_back(n);
    Scrivi(common::FileFrequenze, "Tutte", {"07/01/2008", "29/12/2008"}, frequenti);
    struct Caso {
        int limite;
        std::vector<std::string> messaggi;
    };
    // Forty chosen numbers reach the limit of 40 without passing it, so that window stays silent;
    // the same forty pass 30.
    const Caso casi[] = {{40, {}}, {30, {"E' possibile selezionare al massimo 30 numeri!"}}};
    for (const auto& c : casi) {
        // Drops the previous window's messages, so each case sees its own. It also means that the
        // box checked after the loop is that of the last case, limit 30.
        platform.ClearEvents();
        auto& t = Apri(c.limite);
        for (int n = 1; n <= 20; ++n) t.Seleziona(n);
        // These five also stand in the file, so the load adds 15 new numbers to 25 and the total
        // is 40, not 45.
        for (int n = 36; n <= 40; ++n) t.Seleziona(n);
        t.optNumeri[1].UserClick();
        // The load must leave a number that is already chosen as it is. If it toggled the cells,
        // 36 to 40 would be released and the count would be 35.
        t.cmdInserisci[1].UserClick();
        EXPECT_EQ(t.lblSelezionati.Caption(), "40") << c.limite;
        EXPECT_EQ(t.NumeriSelezionati().size(), 40u);
        EXPECT_EQ(Messaggi(), c.messaggi) << c.limite;
        EXPECT_EQ(t.lblDescrizioneNumeri[1].Caption(), "Tutte le ruote dal 07/01/2008 al 29/12/2008");
    }
    auto box = platform.EventsOf("MsgBox");
    ASSERT_EQ(box.size(), 1u);
    // Among the recorded arguments of a message box, index 1 holds the buttons and index 2 the
    // title.
    EXPECT_EQ(box[0].args[2], "Errore");
    EXPECT_EQ(box[0].args[1], std::to_string(ui::vbOKOnly));
}

TEST_F(Tabella, SourcesDescribeAndLoadTheirNumbers) {
    // The repeated 12 separates the two ways of counting. Asked for 3, the lucky numbers go on to
    // 60 and give 12, 45, 60, while the delays stop after the third line and give 12, 45.
    const std::vector<int> righe{12, 45, 12, 60};
    struct Caso {
        std::string_view file;
        int k;
        std::string ruote;
        std::vector<std::string> date;
        std::string quantita;
        std::string descrizione;
        std::vector<int> scelti;
    };
    // Asking for 30 of a file with four numbers takes what there is. For the frequencies, "tutti"
    // and "0" both load the first number and no more.
    const Caso casi[] = {
        // The lucky numbers skip a number already read; the delays count every line.
        {common::FileSimpatici, 3, "BANAPA", {"01/02/2008", "29/12/2008"}, "3", "Ruota di BANAPA dal 01/02/2008 al 29/12/2008",
         {12, 45, 60}},
        {common::FileRitardi, 2, "BA NA ", {"29/12/2008"}, "3", "Ruota di BA NA al 29/12/2008", {12, 45}},
        // The delays of the other games leave the wheels line empty.
        {common::FileRitardi, 2, "", {"29/12/2008"}, "30", "Ruota di  al 29/12/2008", {12, 45, 60}},
        {common::FileFrequenze, 1, "Tutte", {"07/01/2008", "29/12/2008"}, "tutti", "Tutte le ruote dal 07/01/2008 al 29/12/2008",
         {12}},
        {common::FileFrequenze, 1, "Tutte", {"07/01/2008", "29/12/2008"}, "0", "Tutte le ruote dal 07/01/2008 al 29/12/2008",
         {12}},
    };
    for (const auto& c : casi) {
        Scrivi(c.file, c.ruote, c.date, righe);
        // A new window for each case, so no number or description is left from the one before.
        auto& t = Apri(40);
        t.optNumeri[c.k].UserClick();
        EXPECT_EQ(t.lblDescrizioneNumeri[c.k].Caption(), c.descrizione);
        // The option's click reads the file for its description, but choosing the numbers is left
        // to the insert button.
        EXPECT_TRUE(t.NumeriSelezionati().empty()) << "the option alone loads nothing";
        t.cboNumeroNumeri[c.k].SetText(c.quantita);
        t.cmdInserisci[c.k].UserClick();
        EXPECT_EQ(t.NumeriSelezionati(), c.scelti) << c.k << " " << c.quantita;
        EXPECT_EQ(t.lblSelezionati.Caption(), std::to_string(c.scelti.size()));
        // Only the description of the chosen source may be filled in.
        for (int j = 1; j <= 3; ++j)
            if (j != c.k) {
                EXPECT_EQ(t.lblDescrizioneNumeri[j].Caption(), "");
            }
    }
    EXPECT_TRUE(Messaggi().empty());
}

TEST_F(Tabella, InsertButtonNeedsItsOptionOnlyInTheReducedSystemWindow) {
    Scrivi(common::FileRitardi, "Tutte", {"29/12/2008"}, {5, 6});
    for (int limite : {40, 30}) {
        auto& t = Apri(limite);
        // Option 1 is on while the insert button of source 2 is pressed. With limit 40 the click
        // does nothing; with limit 30 it loads the delays and also writes their description.
        t.optNumeri[1].SetValue(true);
        t.lblDescrizioneNumeri[1].SetCaption("");
        t.cmdInserisci[2].UserClick();
        const bool carica = limite == 30;
        const std::vector<int> attesi = carica ? std::vector<int>{5, 6} : std::vector<int>{};
        EXPECT_EQ(t.NumeriSelezionati(), attesi) << limite;
        EXPECT_EQ(t.lblDescrizioneNumeri[2].Caption(), carica ? "Tutte le ruote al 29/12/2008" : "") << limite;
    }
}

TEST_F(Tabella, MissingOrDamagedFilesAreToldAndKeepWhatWasRead) {
    const std::string trovare =
        " - E' necessario trovare i numeri con il programma dedicato in menù Statistiche (Ritardi/Frequenze/Numeri simpatici)";
    const std::string selezionare =
        " - E' necessario selezionare i numeri con il programma dedicato in menù Statistiche (Ritardi/Frequenze/Numeri simpatici)";
    // Computed after the fixture's setup, since the messages quote the full path of the file.
    const std::string percorso = common::PercorsoFile(common::FileSimpatici).string();

    auto& t = Apri(40);
    t.optNumeri[3].UserClick();
    t.cmdInserisci[3].UserClick();
    auto& o = Apri(30);
    o.cmdInserisci[3].UserClick();
    // The first window speaks twice, at the option's click and at the insert. The second is only
    // asked to insert, so it speaks once, and its wording has "selezionare" where the first has
    // "trovare".
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{"Manca il file " + percorso + trovare, "Manca il file " + percorso + trovare,
                                                    "Manca il file " + percorso + selezionare}));
    EXPECT_EQ(platform.EventsOf("MsgBox")[0].args[1], std::to_string(ui::vbCritical));

    // A line that holds no number from 1 to 90 ends the load; what came before stays.
    for (std::vector<int> numeri : {std::vector<int>{8, 9, 95, 10}, std::vector<int>{8, 9, 0, 10}}) {
        platform.ClearEvents();
        // Both lists break at their third number, one above 90 and one below 1. The 10 that
        // follows is a good number but must not be reached.
        Scrivi(common::FileSimpatici, "Tutte", {"01/01/2008", "29/12/2008"}, numeri);
        auto& s = Apri(40);
        s.optNumeri[3].UserClick();
        s.cmdInserisci[3].UserClick();
        EXPECT_EQ(s.NumeriSelezionati(), (std::vector<int>{8, 9}));
        EXPECT_EQ(s.lblSelezionati.Caption(), "2");
        // One message, not two: the option's click succeeds because the header lines are sound,
        // and the insert alone meets the bad number.
        EXPECT_EQ(Messaggi(), (std::vector<std::string>{"Manca il file " + percorso + trovare}));
    }
    // So does a line that is no number at all, past any number a field can hold.
    platform.ClearEvents();
    const std::string nonNumero = "Tutte\r\n01/01/2008\r\n29/12/2008\r\n8\r\n9\r\n1d999\r\n10\r\n";
    testsupport::WriteFile(dir.path() / "Datiutente" / "Simpatici.dat", nonNumero);
    auto& n = Apri(40);
    n.optNumeri[3].UserClick();
    n.cmdInserisci[3].UserClick();
    EXPECT_EQ(n.NumeriSelezionati(), (std::vector<int>{8, 9}));
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{"Manca il file " + percorso + trovare}));
    // A failed load must not rewrite or repair the file.
    EXPECT_EQ(testsupport::ReadFile(dir.path() / "Datiutente" / "Simpatici.dat"), nonNumero);

    // A file cut short in its date lines is as good as missing.
    platform.ClearEvents();
    // This source needs two date lines and the file ends after the first, so the option's click
    // alone already gives the message.
    testsupport::WriteFile(dir.path() / "Datiutente" / "Simpatici.dat", "Tutte\r\n01/01/2008\r\n");
    auto& c = Apri(40);
    c.optNumeri[3].UserClick();
    EXPECT_EQ(c.lblDescrizioneNumeri[3].Caption(), "");
    EXPECT_EQ(Messaggi().size(), 1u);
}

// The date lines are read as dates: one that is no calendar date (a day past the month's end, a
// year past any, 29/02 of a year that is not leap, a blank) is told as a number line that is no
// number is, on the option's click and on the insert, and nothing is chosen from the file.
TEST_F(Tabella, ADateLineThatIsNoDateIsToldAsABadNumberLineIs) {
    const std::string trovare =
        " - E' necessario trovare i numeri con il programma dedicato in menù Statistiche (Ritardi/Frequenze/Numeri simpatici)";
    // 1900 is divisible by 100 but not by 400, so it has no 29 February, and neither has 2023. In
    // the two-date cases either the first or the second date is the bad one, so both have to be
    // checked.
    struct Caso {
        std::string_view file;
        int opzione;
        std::vector<std::string> date;
    } casi[] = {
        {common::FileFrequenze, 1, {"99999999999/01/1947", "11/03/2023"}},
        {common::FileFrequenze, 1, {"01/01/2023", "31/02/2023"}},
        {common::FileSimpatici, 3, {"29/02/1900", "11/03/2023"}},
        {common::FileRitardi, 2, {"29/02/2023"}},
        {common::FileRitardi, 2, {""}},
    };
    for (const Caso& c : casi) {
        // For a delays case front and back are the same element, so the trace shows its one date
        // twice.
        SCOPED_TRACE(c.date.front() + " " + c.date.back());
        platform.ClearEvents();
        Scrivi(c.file, "BA", c.date, {8, 9, 10});
        auto& t = Apri(40);
        t.optNumeri[c.opzione].UserClick();
        EXPECT_EQ(t.lblDescrizioneNumeri[c.opzione].Caption(), "");
        t.cmdInserisci[c.opzione].UserClick();
        EXPECT_EQ(t.NumeriSelezionati(), std::vector<int>{});
        const std::string manca = "Manca il file " + common::PercorsoFile(c.file).string() + trovare;
        // Twice the same message, once for the option's click and once for the insert. The numbers
        // 8, 9 and 10 are sound, so the date line alone is what stops them.
        EXPECT_EQ(Messaggi(), (std::vector<std::string>{manca, manca}));
    }
    // A sound date in its short form, as a date picker may write it, is a date.
    platform.ClearEvents();
    Scrivi(common::FileFrequenze, "BA", {"1/2/2023", "11/03/2023"}, {8, 9, 10});
    auto& t = Apri(40);
    t.optNumeri[1].UserClick();
    // The description repeats the date as the file has it, "1/2/2023", without padding it to two
    // digits.
    EXPECT_EQ(t.lblDescrizioneNumeri[1].Caption(), "Ruota di BA dal 1/2/2023 al 11/03/2023");
    EXPECT_EQ(Messaggi(), std::vector<std::string>{});
}

TEST_F(Tabella, PresetFormations) {
    struct Caso {
        const char* tipo;
        std::size_t gruppi;
        const char* primo;
        const char* ultimo;
    };
    // In a group's text each number takes three characters, right-aligned, so " 90  1  2" reads as
    // 90, 1, 2. The order within a group is part of the check: the first cabalistic group starts
    // with 90 and the pure digits do not simply ascend.
    const Caso casi[] = {
        {"Decina Naturale", 9, "  1  2  3  4  5  6  7  8  9 10", " 81 82 83 84 85 86 87 88 89 90"},
        {"Decina Cabalistica", 9, " 90  1  2  3  4  5  6  7  8  9", " 80 81 82 83 84 85 86 87 88 89"},
        {"Cadenza", 10, "  1 11 21 31 41 51 61 71 81", " 10 20 30 40 50 60 70 80 90"},
        {"Figura", 9, "  1 10 19 28 37 46 55 64 73 82", "  9 18 27 36 45 54 63 72 81 90"},
        {"Cifra Pura", 9, "  1 11 13 15 17 19 31 51 71", "  9 19 39 59 79 20 40 60 80"},
        {"Cifra Impura", 9, " 10 12 14 16 18 21 41 61 81", " 10 30 50 70 90 29 49 69 89"},
        {"Radicali", 8, "  1 10 11 19", "  8 80 88 89"},
        {"Gemelli", 1, " 11 22 33 44 55 66 77 88", " 11 22 33 44 55 66 77 88"},
    };
    for (const auto& c : casi) {
        auto g = bets::GruppiFormazione(c.tipo);
        ASSERT_EQ(g.size(), c.gruppi) << c.tipo;
        EXPECT_EQ(g.front(), c.primo) << c.tipo;
        EXPECT_EQ(g.back(), c.ultimo) << c.tipo;
    }
    // An unknown kind gives no groups and no error.
    EXPECT_TRUE(bets::GruppiFormazione("Terzine").empty());

    auto& t = Apri(40);
    t.cmdAggiorna.UserClick(); // no kind chosen yet: nothing
    EXPECT_EQ(t.lblSelezionati.Caption(), "0");
    t.optNumeri[4].UserClick();
    // Choosing the option is enough to propose the first kind.
    EXPECT_EQ(t.cboTipoNumeri.Text(), "Decina Naturale");
    t.cboTipoNumeri.UserSet("Gemelli");
    t.cmdAggiorna.UserClick();
    EXPECT_EQ(t.NumeriSelezionati(), (std::vector<int>{11, 22, 33, 44, 55, 66, 77, 88}));
    t.cboTipoNumeri.UserSet("Decina Cabalistica");
    // Changing the kind also puts its first group in the formation box, which is what the update
    // button then adds.
    EXPECT_EQ(t.cboFormazione.Text(), " 90  1  2  3  4  5  6  7  8  9");
    t.cmdAggiorna.UserClick();
    // The update adds to the selection and does not replace it: the 8 numbers of Gemelli and the
    // 10 of this group have none in common, so there are 18.
    EXPECT_EQ(t.lblSelezionati.Caption(), "18");
    EXPECT_TRUE(t.NumeroScelto(90) && t.NumeroScelto(1) && t.NumeroScelto(9) && !t.NumeroScelto(10));
    EXPECT_EQ(finestra->azzeramenti, 0) << "adding numbers keeps the built list";
}

} // namespace
