// The weighted scoring windows driven as the user drives them: the run, the ranking and
// its two orders, "Gioca", the stored plays (store, list, verify, delete one, delete all),
// the printout, the text file and the grid's rules; the three games through one window.
#include "ArchiviProva.h"
#include "RigheStampate.h"

#include "bets/Windows.h"
#include "bets/wagers/frmGiocate.h"
#include "bets/wagers/frmGiocate10eLotto.h"
#include "bets/wagers/frmGiocateSuper.h"
#include "common/ArchivioLotto.h"
#include "common/Deriva10eLotto.h"
#include "common/FileAtomico.h"
#include "common/Giornale.h"
#include "common/Windows.h"
#include "common/clsIni.h"
#include "forecast/Windows.h"
#include "forecast/scoring/FileKestrel.h"
#include "forecast/scoring/frmKestrel.h"
#include "forecast/scoring/frmKestrel10eLotto.h"
#include "forecast/scoring/frmKestrelSuperenalotto.h"
#include "quintara-demo/demo_folder.h"
#include "support/AltroProgramma.h"
#include "support/ColonneLista.h"
#include "vb/vb.h"

#include <cstdio>
#include <filesystem>
#include <sys/stat.h>
#include <random>
#include <sstream>

using testsupport::ReadFile;

namespace {

// SuperEnalotto draws from 1990, three a week, six distinct numbers each: enough of them for
// the date search, which looks from draw 3966 on.
std::vector<common::RecordSuperEnalotto> SuperCasuale(int quante, unsigned seme) {
    std::mt19937 caso(seme);
    std::int32_t giorno = vb::DateSerial(1990, 1, 2);
    std::vector<common::RecordSuperEnalotto> out;
    std::vector<int> urna(90);
    for (int i = 0; i < 90; ++i) urna[static_cast<std::size_t>(i)] = i + 1;
    while (static_cast<int>(out.size()) < quante) {
        std::shuffle(urna.begin(), urna.end(), caso);
        out.push_back(prova::Super(vb::FormatData(giorno), {urna[0], urna[1], urna[2], urna[3], urna[4], urna[5]}));
        giorno += vb::Weekday(giorno) == 7 ? 3 : 2;
    }
    return out;
}

class KestrelFinestra : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        archivio = prova::ArchivioCasuale(900, "03/01/2017", 5);
        Lotto(archivio);
        SuperEnalotto(SuperCasuale(4000, 9));
        common::CaricaNomiRuote();
        common::RegisterCommonWindows();
        forecast::RegisterForecastWindows();
        bets::RegisterBetsWindows();
    }
    std::string File(const char* nome) const {
        const auto f = dir / "Datiutente" / nome;
        return std::filesystem::exists(f) ? ReadFile(f) : std::string("(none)");
    }
    // The forecast twenty draws before the end, so that the play can be verified.
    std::string DataPrevisione() const { return vb::FormatData(prova::Data(archivio[archivio.size() - 21])); }
    // Each game's window and its plays file.
    static constexpr std::pair<const char*, const char*> FileGiocate[] = {
        {"frmKestrel", "Giocate.ind"}, {"frmKestrel10eLotto", "Giocate10.ind"}, {"frmKestrelSuperenalotto", "GiocateSuper.ind"}};
    // A run of the window, and its play stored twice.
    void DueGiocate(const std::string& w) {
        Esegui("open " + w + "\nclick " + w + ".cmdCalcola\nclick " + w + ".cmdMemoGiocata\nanswer msgbox yes\nclick " + w +
               ".cmdMemoGiocata\n");
    }
    // The last message box shown, "" for none.
    std::string Ultimo() const {
        const auto m = Messaggi();
        return m.empty() ? std::string() : m.back();
    }
    std::vector<common::RecordEstrazione> archivio;
};

TEST_F(KestrelFinestra, ALottoRunRanksTheNumbersAndHandsTheTenBestOver) {
    Esegui("open frmKestrel\nset frmKestrel.DTPPrevisione " + DataPrevisione() + "\nclick frmKestrel.cmdCalcola\n");
    auto& f = ui::form<forecast::frmKestrel>();
    EXPECT_EQ(f.Caption(), "Quintara - Metodo Kestrel per il Lotto");
    EXPECT_EQ(vb::Trim(f.cboRuota.Text()), "Bari");
    EXPECT_TRUE(f.FrameKestrel[1].Visible());
    EXPECT_FALSE(f.FrameKestrel[0].Visible());
    EXPECT_EQ(f.ProgressBar1.Value(), 14);

    // The files: fifteen parameter records, the forecast last; ninety scores.
    const std::string parametri = File("Parame.ind");
    ASSERT_EQ(parametri.size(), 570u);
    const std::int32_t previsione = static_cast<std::int32_t>(archivio.size()) - 20;
    EXPECT_EQ(parametri.substr(14 * 38, 38), "010          0     " + DataPrevisione() +
                                                 vb::FormatText(std::to_string(previsione), "!@@@@@@") + "0 \r");
    EXPECT_EQ(parametri.substr(0, 3), "012");
    EXPECT_EQ(parametri.substr(2 * 38 + 3, 10), "          "); // row 3 has no range
    const auto punteggi = forecast::LeggiClassifica(File("Rank.ind"));
    ASSERT_EQ(File("Rank.ind").size(), 990u);

    // The list by score, equal scores by number; the play line is its first ten.
    ASSERT_EQ(f.ListView1.Count(), 90);
    std::string linea;
    for (int i = 1; i <= 90; ++i) {
        const int n = static_cast<int>(vb::Val(f.ListView1.Item(i).Text()));
        EXPECT_EQ(f.ListView1.Item(i).Text(), "      " + vb::Str(n));
        EXPECT_EQ(vb::Val(testsupport::Cella(f.ListView1, i, "Punteggio acquisito")),
                  punteggi[static_cast<std::size_t>(n)]);
        if (i > 1) {
            const int prima = static_cast<int>(vb::Val(f.ListView1.Item(i - 1).Text()));
            EXPECT_TRUE(
                punteggi[static_cast<std::size_t>(prima)] > punteggi[static_cast<std::size_t>(n)] ||
                (punteggi[static_cast<std::size_t>(prima)] == punteggi[static_cast<std::size_t>(n)] && prima < n));
        }
        if (i <= 10) {
            EXPECT_EQ(f.NumeriGiocata[static_cast<std::size_t>(i)], n);
            linea += (i > 1 ? " - " : " ") + std::to_string(n);
        }
    }
    EXPECT_EQ(f.lblGiocata.Caption(), linea);
    EXPECT_EQ(
        f.lblDescrizioneGiocata.Caption(),
        "I numeri sotto riportati vanno giocati sulla ruota di Bari per 10 colpi a partire dall'estrazione "
        "successiva al " +
            DataPrevisione() +
            ". Giocare per ambo, terno e quaterna tutta la decina e, anche per estratto, i primi due della lista.");

    // The order button: by number, then by score again.
    Esegui("click frmKestrel.cmdOrdina\n");
    EXPECT_EQ(f.cmdOrdina.Caption(), "Ordina risultati per punteggio");
    EXPECT_EQ(f.ListView1.Item(1).Text(), "       1");
    Esegui("click frmKestrel.cmdOrdina\n");
    EXPECT_EQ(f.cmdOrdina.Caption(), "Ordina risultati per numero");
    EXPECT_EQ(f.lblGiocata.Caption(), linea);

    // "Gioca" writes the ten numbers into the Lotto bet window.
    Esegui("click frmKestrel.cmdGioca\n");
    ASSERT_TRUE(ui::isLoaded<bets::frmGiocate>());
    EXPECT_TRUE(ui::form<bets::frmGiocate>().Visible());
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(ui::form<bets::frmGiocate>().txtEstratto[k].Text(),
                  std::to_string(f.NumeriGiocata[static_cast<std::size_t>(k)]));

    // Printout and text file.
    const std::string stampa = Esegui("answer printer 1\nclick frmKestrel.cmdStampaElaborazione\ndump printed\n");
    EXPECT_NE(stampa.find("Metodo Kestrel - Ruota di Bari - Data previsione : " + DataPrevisione()), std::string::npos);
    EXPECT_NE(stampa.find("Numeri da giocare : " + linea), std::string::npos);
    EXPECT_NE(stampa.find("| D E S C R I Z I O N E          | PESO |    DAL     |     AL     | N. |"),
              std::string::npos);
    const auto testo = dir / "giocata.txt";
    Esegui("answer save " + testo.string() + "\nclick frmKestrel.cmdPrintToFile\n");
    EXPECT_EQ(ReadFile(testo), vb::Trim(linea) + "\r\n");
    EXPECT_EQ(Ultimo(), "Esportazione terminata!");
    // Not over the program's archive, whatever the answer to the question.
    const std::string archivio = ReadFile(dir / "Archivi/Estrazioni.ind");
    Esegui("answer save " + (dir / "Archivi/Estrazioni.ind").string() + "\nanswer msgbox yes\nclick frmKestrel.cmdPrintToFile\n");
    EXPECT_EQ(ReadFile(dir / "Archivi/Estrazioni.ind"), archivio);
    EXPECT_EQ(Ultimo().rfind("Il file " + (dir / "Archivi/Estrazioni.ind").string() + " è un archivio del programma", 0), 0u)
        << Ultimo();
    Esegui("click frmKestrel.cmdHelp\n");
    ASSERT_EQ(platform.CountOf("Help"), 1u);
    EXPECT_EQ(platform.EventsOf("Help")[0].args.at(1), "6100");
}

// The hits of a Lotto play on Bari over the ten draws after the forecast, worked here, as the
// window lists them: on screen the colpo carries its degree sign.
std::vector<std::string> Esiti(const std::vector<common::RecordEstrazione>& a, std::int32_t previsione,
                               const std::array<int, 11>& giocati) {
    std::vector<std::string> out;
    for (int c = 1; c <= 10; ++c) {
        const auto& r = a[static_cast<std::size_t>(previsione + c - 1)];
        std::string presi;
        for (int p = 0; p < 5; ++p)
            for (int k = 1; k <= 10; ++k)
                if (r.Ruote[0][p] == giocati[static_cast<std::size_t>(k)]) presi += std::to_string(r.Ruote[0][p]) + "-";
        if (presi.empty()) continue;
        presi.back() = ' ';
        out.push_back(" " + std::to_string(c) + "° Colpo : " + presi);
    }
    return out;
}

TEST_F(KestrelFinestra, StoredPlaysAreListedVerifiedAndDeleted) {
    auto& f = ui::form<forecast::frmKestrel>();
    // Store before any run: refused.
    Esegui("open frmKestrel\nclick frmKestrel.cmdComandi(1)\nclick frmKestrel.cmdMemoGiocata\n");
    EXPECT_EQ(Ultimo(), "Eseguire prima l'elaborazione!");
    EXPECT_EQ(File("Giocate.ind"), "(none)");
    // An empty archive of plays.
    Esegui("click frmKestrel.cmdComandi(2)\n");
    EXPECT_EQ(Ultimo(), "Nessuna giocata presente in archivio.");

    Esegui("set frmKestrel.DTPPrevisione " + DataPrevisione() +
           "\nclick frmKestrel.cmdCalcola\n"
           "click frmKestrel.cmdMemoGiocata\n");
    EXPECT_EQ(Ultimo(), "Memorizzazione giocata su Bari al " + DataPrevisione() + " effettuata.");
    // A second store asks first, then appends an equal record; a wheel and date picked since the
    // run are not the play's, which the message names as stored.
    Esegui("set frmKestrel.cboRuota #1\nset frmKestrel.DTPPrevisione 01/02/2020\n"
           "answer msgbox yes\nclick frmKestrel.cmdMemoGiocata\n");
    EXPECT_EQ(Ultimo(), "Memorizzazione giocata su Bari al " + DataPrevisione() + " effettuata.");
    const std::string due = File("Giocate.ind");
    ASSERT_EQ(due.size(), 462u);
    EXPECT_EQ(due.substr(0, 231), due.substr(231));
    EXPECT_EQ(due.substr(0, 13), "01 " + DataPrevisione());
    const forecast::RecordGiocataMetodo giocata = forecast::LeggiGiocate(due)[0];
    const auto giocati = forecast::NumeriGiocati(giocata);

    // The list of the period, then a play selected and verified.
    Esegui("set frmKestrel.DTPickerDa(15) 01/01/2017\nclick frmKestrel.cmdComandi(2)\n");
    ASSERT_EQ(f.ListView2.Count(), 2);
    EXPECT_EQ(f.ListView2.Item(1).Text(), DataPrevisione());
    EXPECT_EQ(testsupport::Cella(f.ListView2, 1, "Ruota"), "Bari");
    EXPECT_EQ(testsupport::Cella(f.ListView2, 1, "Numeri giocati"), forecast::TestoNumeriGiocati(giocata));
    EXPECT_EQ(f.lstNumeriRecord.List(1), "    2");
    Esegui("click frmKestrel.ListView2 1\n");
    EXPECT_EQ(f.lblGiocataSelezionata.Caption(), DataPrevisione() + " - Bari      ");
    EXPECT_EQ(f.lblNumeroGiocato[0].Caption(), " 1");
    std::vector<std::string> esiti;
    for (int i = 0; i < f.lstEsiti.ListCount(); ++i) esiti.push_back(f.lstEsiti.List(i));
    const std::int32_t previsione = static_cast<std::int32_t>(archivio.size()) - 20;
    EXPECT_EQ(esiti, Esiti(archivio, previsione, giocati));
    EXPECT_FALSE(esiti.empty()) << "the play hits within its ten draws";
    // Two numbers only.
    for (int i = 0; i < 8; ++i) Esegui("click frmKestrel.cmdPrecedente(0)\n");
    EXPECT_EQ(f.txtSpoglio.Text(), "2");
    EXPECT_FALSE(f.lblNumeroGiocato[3].Enabled());
    std::array<int, 11> primiDue{};
    primiDue[1] = giocati[1];
    primiDue[2] = giocati[2];
    esiti.clear();
    for (int i = 0; i < f.lstEsiti.ListCount(); ++i) esiti.push_back(f.lstEsiti.List(i));
    EXPECT_EQ(esiti, Esiti(archivio, previsione, primiDue));

    // Deleting the first play blanks its record; the next play is appended after the last.
    Esegui("answer msgbox no\nclick frmKestrel.cmdCancellaGiocata\n");
    EXPECT_EQ(File("Giocate.ind"), due);
    Esegui("answer msgbox yes\nclick frmKestrel.cmdCancellaGiocata\n");
    EXPECT_EQ(Ultimo(), "Giocata cancellata");
    EXPECT_EQ(File("Giocate.ind").substr(0, 231), std::string(230, ' ') + "\r");
    EXPECT_EQ(f.ListView2.Count(), 1);
    EXPECT_EQ(f.lstNumeriRecord.List(0), "    2");
    Esegui("click frmKestrel.cmdComandi(1)\nanswer msgbox yes\nclick frmKestrel.cmdMemoGiocata\n"
           "click frmKestrel.cmdComandi(2)\n");
    EXPECT_EQ(File("Giocate.ind").size(), 3u * 231);
    EXPECT_EQ(f.lstNumeriRecord.List(1), "    3");

    // The parameters of a stored play come back into the grid.
    Esegui("click frmKestrel.cmdComandi(0)\nclick frmKestrel.cmdPrecedente(4)\nclick frmKestrel.cmdPrecedente(4)\n"
           "click frmKestrel.cmdComandi(2)\n");
    EXPECT_EQ(f.txtPeso[4].Text(), "0");
    EXPECT_FALSE(f.txtNumeri[4].Enabled());
    // The button acts on a play with hits: the whole play is verified again, not its first two.
    for (int i = 0; i < 8; ++i) Esegui("click frmKestrel.cmdSuccessiva(0)\n");
    Esegui("click frmKestrel.ListView2 1\n");
    ASSERT_GT(f.lstEsiti.ListCount(), 0);
    Esegui("click frmKestrel.cmdVediParametri\n");
    EXPECT_EQ(f.txtPeso[4].Text(), "2");
    EXPECT_TRUE(f.txtNumeri[4].Enabled());
    EXPECT_TRUE(f.FrameKestrel[0].Visible());

    // Deleting the whole archive asks first and leaves the run's files.
    Esegui("answer msgbox no\nclick frmKestrel.cmdCancellaArcGiocate\n");
    EXPECT_EQ(File("Giocate.ind").size(), 3u * 231);
    Esegui("answer msgbox yes\nclick frmKestrel.cmdCancellaArcGiocate\n");
    EXPECT_EQ(Ultimo(), "Archivio giocate cancellato");
    EXPECT_EQ(File("Giocate.ind"), "(none)");
    EXPECT_EQ(f.ListView2.Count(), 0);
    EXPECT_EQ(File("Parame.ind").size(), 570u);
    EXPECT_EQ(File("Rank.ind").size(), 990u);
}

TEST_F(KestrelFinestra, ARunWithoutAWheelOrWithARefusedDateWritesNothing) {
    common::ScriviImpostazioni("Settings", {{"Ruote", std::string("NNNNNNNNNNY")}});
    Esegui("open frmKestrel\nclick frmKestrel.cmdCalcola\n");
    auto& f = ui::form<forecast::frmKestrel>();
    EXPECT_EQ(f.cboRuota.ListIndex(), -1);
    EXPECT_EQ(Ultimo(), "E' necessario selezionare almeno una ruota!");
    EXPECT_EQ(File("Parame.ind"), "(none)");
    EXPECT_EQ(f.lblGiocata.Caption(), "Nessuna elaborazione effettuata");

    Esegui("set frmKestrel.cboRuota #3\nclick frmKestrel.cmdCalcola\n");
    const std::string parametri = File("Parame.ind"), punteggi = File("Rank.ind");
    EXPECT_EQ(parametri.substr(0, 2), "04");
    // A start date before the archive: the date search refuses it and the old files stay.
    Esegui("click frmKestrel.cmdComandi(0)\nset frmKestrel.DTPickerDa(4) 01/01/2000\nclick frmKestrel.cmdCalcola\n");
    EXPECT_EQ(Ultimo().rfind("La data non può essere inferiore alla data inizio", 0), 0u) << Ultimo();
    EXPECT_EQ(File("Parame.ind"), parametri);
    EXPECT_EQ(File("Rank.ind"), punteggi);
}

// The run's two files damaged on disk after it (random bytes of the right size, a file
// cut short): the store names the file and stores nothing; the run's own files store.
TEST_F(KestrelFinestra, DamagedRunFilesStoreNoPlay) {
    Esegui("open frmKestrel\nclick frmKestrel.cmdCalcola\n");
    const std::string parametri = File("Parame.ind"), punteggi = File("Rank.ind");
    ASSERT_TRUE(forecast::ParametriLeggibili(parametri));
    ASSERT_TRUE(forecast::ClassificaLeggibile(punteggi));
    std::mt19937 caso(5);
    auto rumore = [&](std::size_t n) {
        std::string b(n, '\0');
        for (char& ch : b) ch = static_cast<char>(caso() & 0xFF);
        return b;
    };
    struct Caso {
        const char* file;
        std::string bytes;
    } casi[] = {{"Parame.ind", rumore(parametri.size())},
                {"Rank.ind", rumore(punteggi.size())},
                {"Rank.ind", punteggi.substr(0, 11 * 40)}};
    for (const Caso& c : casi) {
        testsupport::WriteFile(dir / "Datiutente" / c.file, c.bytes);
        Esegui("answer msgbox yes\nclick frmKestrel.cmdMemoGiocata\n");
        EXPECT_EQ(Ultimo(), "Il file " + (dir / "Datiutente" / c.file).string() +
                                " è danneggiato: la giocata non viene memorizzata. Eseguire di nuovo l'elaborazione.");
        EXPECT_EQ(File("Giocate.ind"), "(none)") << c.file;
        testsupport::WriteFile(dir / "Datiutente/Parame.ind", parametri);
        testsupport::WriteFile(dir / "Datiutente/Rank.ind", punteggi);
    }
    Esegui("answer msgbox yes\nclick frmKestrel.cmdMemoGiocata\n");
    EXPECT_EQ(File("Giocate.ind").size(), 231u);
}

// The last run's parameters with a draw index that is no number ("1d999", past any number):
// the reuse box names the file, takes nothing from it and leaves it as it is.
TEST_F(KestrelFinestra, ReusedParametersThatAreNoNumberAreToldAndLeft) {
    Esegui("open frmKestrel\nclick frmKestrel.cmdCalcola\n");
    std::string parametri = File("Parame.ind");
    parametri.replace(14 * 38 + 29, 6, "1d999 ");
    testsupport::WriteFile(dir / "Datiutente/Parame.ind", parametri);
    auto& f = ui::form<forecast::frmKestrel>();
    Esegui("click frmKestrel.cmdComandi(0)\nclick frmKestrel.cmdPrecedente(5)\nclick frmKestrel.Check1\n");
    EXPECT_EQ(Ultimo(), "Il file " + (dir / "Datiutente/Parame.ind").string() +
                            " è danneggiato: i parametri dell'ultima elaborazione non vengono ripresi.");
    EXPECT_EQ(f.txtPeso[5].Text(), "1") << "the grid keeps what the user set";
    EXPECT_EQ(File("Parame.ind"), parametri);
}

TEST_F(KestrelFinestra, TheGridKeepsWeightsAndCountsInRange) {
    Esegui("open frmKestrel\n");
    auto& f = ui::form<forecast::frmKestrel>();
    Esegui("click frmKestrel.cmdSuccessiva(2)\nclick frmKestrel.cmdSuccessiva(2)\n");
    EXPECT_EQ(f.txtPeso[2].Text(), "3");
    Esegui("click frmKestrel.cmdPrecedente(2)\nclick frmKestrel.cmdPrecedente(2)\nclick frmKestrel.cmdPrecedente(2)\n"
           "click frmKestrel.cmdPrecedente(2)\nclick frmKestrel.cmdPrecedente(2)\n");
    EXPECT_EQ(f.txtPeso[2].Text(), "0");
    EXPECT_FALSE(f.DTPickerDa[2].Enabled());
    // An empty count in a weighted row disables the run; weight 0 there enables it again.
    Esegui("set frmKestrel.txtNumeri(1) \"\"\n");
    EXPECT_FALSE(f.cmdCalcola.Enabled());
    Esegui("type frmKestrel.txtNumeri(1) 016\n");
    EXPECT_EQ(f.txtNumeri[1].Text(), "1"); // "0" and "16" refused
    EXPECT_TRUE(f.cmdCalcola.Enabled());
    Esegui("set frmKestrel.txtNumeri(3) \"\"\ntype frmKestrel.txtNumeri(3) 3\n");
    EXPECT_EQ(f.txtNumeri[3].Text(), "");
    Esegui("type frmKestrel.txtNumeri(3) 2\ntype frmKestrel.txtNumeri(14) 9\n");
    EXPECT_EQ(f.txtNumeri[3].Text(), "2");
    EXPECT_EQ(f.txtNumeri[14].Text(), "5");
    // Typing over the selection a focused box holds: rows 3 and 14 keep their range, the
    // others take any digit, so "0" can replace a count and stop the run.
    f.txtNumeri[3].SetFocus();
    Esegui("type frmKestrel.txtNumeri(3) 7\n");
    EXPECT_EQ(f.txtNumeri[3].Text(), "2");
    f.txtNumeri[5].SetFocus();
    Esegui("type frmKestrel.txtNumeri(5) 0\n");
    EXPECT_EQ(f.txtNumeri[5].Text(), "0");
    EXPECT_FALSE(f.cmdCalcola.Enabled());
    Esegui("set frmKestrel.txtNumeri(5) 15\n");
    // The reuse box: the last run's weights come back.
    Esegui("click frmKestrel.cmdCalcola\nclick frmKestrel.cmdPrecedente(5)\nclick frmKestrel.Check1\n");
    EXPECT_EQ(f.txtPeso[5].Text(), "2");
    EXPECT_EQ(f.txtPeso[2].Text(), "0");
}

// A count put in its box whole (pasted), past what the row ranks: the run is refused with the
// row's range, nothing is written, and the box takes the focus on the parameters page. The
// 10eLotto randomness of 25 read past the twenty numbers of a draw.
TEST_F(KestrelFinestra, ACountPastItsRowsRangeIsRefusedBeforeTheRun) {
    struct Caso {
        const char* finestra;
        const char* parametri;
        int riga;
        const char* conto;
        const char* messaggio;
    };
    const Caso casi[] = {
        {"frmKestrel10eLotto", "Parame10.ind", 14, "25",
         "Quantità non valida per \"Aleatorietà\": deve essere compresa tra 1 e 5."},
        {"frmKestrel10eLotto", "Parame10.ind", 14, "91",
         "Quantità non valida per \"Aleatorietà\": deve essere compresa tra 1 e 5."},
        {"frmKestrel10eLotto", "Parame10.ind", 1, "16",
         "Quantità non valida per \"Numeri spia\": deve essere compresa tra 1 e 15."},
        {"frmKestrel", "Parame.ind", 14, "91",
         "Quantità non valida per \"Aleatorietà\": deve essere compresa tra 1 e 5."},
        {"frmKestrel", "Parame.ind", 3, "7",
         "Quantità non valida per \"Rapporto ritardo attuale/storico\": deve essere compresa tra 1 e 2."},
        {"frmKestrelSuperenalotto", "ParameSuper.ind", 14, "99999",
         "Quantità non valida per \"Aleatorietà\": deve essere compresa tra 1 e 5."},
        {"frmKestrelSuperenalotto", "ParameSuper.ind", 7, "10",
         "Quantità non valida per \"Frequenza cadenze\": deve essere compresa tra 1 e 9."},
    };
    for (const Caso& c : casi) {
        const std::string w = c.finestra, box = w + ".txtNumeri(" + std::to_string(c.riga) + ")";
        const std::string prima = File(c.parametri);
        Esegui("open " + w + "\nclick " + w + ".cmdComandi(0)\nset " + box + " " + c.conto + "\nclick " + w +
               ".cmdComandi(1)\nclick " + w + ".cmdCalcola\n");
        auto& f = static_cast<forecast::FinestraKestrel&>(*ui::app().FindLoaded(w));
        EXPECT_EQ(Ultimo(), c.messaggio) << w << " " << c.conto;
        EXPECT_EQ(File(c.parametri), prima) << w << " " << c.conto;
        EXPECT_TRUE(f.FrameKestrel[0].Visible()) << w;
        EXPECT_EQ(f.ActiveControl(), &f.txtNumeri[c.riga]) << w;
        // The row's highest count runs.
        Esegui("click " + w + ".cmdComandi(0)\nset " + box + " " + (c.riga == 14 ? "5" : c.riga == 3 ? "2" : c.riga == 7 ? "9" : "15") +
               "\nclick " + w + ".cmdCalcola\n");
        EXPECT_TRUE(f.FrameKestrel[1].Visible()) << w;
        EXPECT_EQ(File(c.parametri).size(), 570u) << w;
    }
    // A row the run does not score keeps whatever it holds.
    Esegui("click frmKestrel.cmdComandi(0)\nset frmKestrel.txtNumeri(1) 99\nclick frmKestrel.cmdPrecedente(1)\n"
           "click frmKestrel.cmdPrecedente(1)\nclick frmKestrel.cmdCalcola\n");
    EXPECT_TRUE(ui::form<forecast::frmKestrel>().FrameKestrel[1].Visible());
}

// The result list of each game, before and after a run: after it, bands as high as a row of
// the list (the text "|" in the list's font and 4 pixels) lie under it from the top, white
// first, then pale green and white in turn, as wide as the list, down past its height and
// past twice the text of every row.
TEST_F(KestrelFinestra, TheResultListIsBandedUnderItsRowsAfterARun) {
    struct Banda {
        double x1, y1, x2, y2;
        long colore;
    };
    for (const char* finestra : {"frmKestrel", "frmKestrel10eLotto", "frmKestrelSuperenalotto"}) {
        const std::string w = finestra;
        EXPECT_EQ(Esegui("open " + w + "\ndump " + w + ".ListView1 picture\n"), "") << w << ": none before a run";
        std::istringstream disegno(Esegui("click " + w + ".cmdCalcola\ndump " + w + ".ListView1 picture\n"));
        auto& f = static_cast<forecast::FinestraKestrel&>(*ui::app().FindLoaded(w));
        std::vector<Banda> bande;
        for (std::string riga; std::getline(disegno, riga);) {
            Banda b{};
            long fill = 0;
            ASSERT_EQ(std::sscanf(riga.c_str(), "box %lf %lf %lf %lf color=%ld fill=%ld", &b.x1, &b.y1, &b.x2, &b.y2,
                                  &b.colore, &fill),
                      6)
                << w << ": " << riga;
            EXPECT_EQ(fill, b.colore) << riga;
            bande.push_back(b);
        }
        const double testo = ui::TextHeight("|", f.ListView1.Font()), alta = testo + 4 * 15;
        ASSERT_GE(bande.size(), 2u) << w;
        for (std::size_t i = 0; i < bande.size(); ++i) {
            const Banda& b = bande[i];
            EXPECT_NEAR(b.y1, static_cast<double>(i) * alta, 0.02) << w << " band " << i;
            EXPECT_NEAR(b.y2 - b.y1, alta - 15, 0.02) << w << " band " << i;
            EXPECT_EQ(b.x1, 0) << w;
            EXPECT_EQ(b.x2, f.ListView1.Width() - 15) << w;
            EXPECT_EQ(b.colore, i % 2 == 0 ? 16777215 : ui::RGB(227, 241, 226)) << w << " band " << i;
        }
        const double fondo = bande.back().y2 + 15;
        EXPECT_GE(fondo, f.ListView1.Height()) << w;
        EXPECT_GE(fondo, testo * 2 * f.ListView1.Count()) << w;
        EXPECT_LT(bande.back().y1, std::max<double>(f.ListView1.Height(), testo * 2 * f.ListView1.Count())) << w;
    }
}

// Another program writing in Datiutente all the wait: each game's run says that its parameters were not
// saved and why, in the words of every write refused so, and stays in the window; once the other program
// is done its play is stored from the run as shown, with the run's parameters.
TEST_F(KestrelFinestra, ARunWhoseFilesAnotherProgramKeepsFromBeingWrittenStaysUsable) {
    struct Caso {
        const char* finestra;
        const char* parametri;
        const char* giocate;
    };
    for (const Caso& c : {Caso{"frmKestrel", "Parame.ind", "Giocate.ind"},
                          Caso{"frmKestrel10eLotto", "Parame10.ind", "Giocate10.ind"},
                          Caso{"frmKestrelSuperenalotto", "ParameSuper.ind", "GiocateSuper.ind"}}) {
        const std::string w = c.finestra;
        SCOPED_TRACE(w);
        Esegui("open " + w + "\n");
        auto& f = static_cast<forecast::FinestraKestrel&>(*ui::app().FindLoaded(w));
        std::filesystem::create_directories(dir / "Datiutente");
        {
            const testsupport::Trattiene altro(dir / "Datiutente");
            ASSERT_TRUE(altro.Presa());
            Esegui("click " + w + ".cmdCalcola\n");
        }
        const std::string detto = Ultimo();
        EXPECT_EQ(detto.rfind("Impossibile scrivere il file " + (dir / "Datiutente" / c.parametri).string(), 0), 0u)
            << detto;
        EXPECT_NE(detto.find(common::MessaggioCartellaOccupata(dir / "Datiutente")), std::string::npos) << detto;
        EXPECT_EQ(File(c.parametri), "(none)");
        EXPECT_TRUE(f.FrameKestrel[1].Visible()) << "the results on view";
        ASSERT_GE(f.ListView1.Count(), 10);
        const std::array<int, 11> giocata = f.NumeriGiocata;

        Esegui("click " + w + ".cmdMemoGiocata\n");
        EXPECT_NE(Ultimo().find("effettuata"), std::string::npos) << Ultimo();
        const std::string giocate = File(c.giocate);
        ASSERT_EQ(giocate.size(), 231u);
        const auto memorizzata = forecast::LeggiGiocate(giocate);
        ASSERT_EQ(memorizzata.size(), 1u);
        std::vector<int> mostrati(giocata.begin() + 1, giocata.end()), numeri;
        for (const auto& n : memorizzata[0].Numeri) numeri.push_back(static_cast<int>(vb::Val(forecast::Testo(n))));
        std::sort(mostrati.begin(), mostrati.end());
        std::sort(numeri.begin(), numeri.end());
        EXPECT_EQ(numeri, mostrati) << "the play shown";
    }
}

TEST_F(KestrelFinestra, TheOtherGamesRunTheirElevenCriteriaInTheSameWindow) {
    struct Caso {
        const char* finestra;
        const char* parametri;
        const char* punteggi;
        const char* giocate;
    };
    for (const Caso& c : {Caso{"frmKestrel10eLotto", "Parame10.ind", "Rank10.ind", "Giocate10.ind"},
                          Caso{"frmKestrelSuperenalotto", "ParameSuper.ind", "rankSuper.ind", "GiocateSuper.ind"}}) {
        const std::string w = c.finestra;
        Esegui("open " + w + "\nclick " + w + ".cmdCalcola\nclick " + w + ".cmdMemoGiocata\nclick " + w +
               ".cmdGioca\n");
        auto& f = static_cast<forecast::FinestraKestrel&>(*ui::app().FindLoaded(w));
        EXPECT_FALSE(f.cboRuota.Visible());
        EXPECT_FALSE(f.cmdPrintToFile.Visible());
        EXPECT_FALSE(f.txtNumeri[12].Visible());
        const std::string parametri = File(c.parametri);
        ASSERT_EQ(parametri.size(), 570u) << w;
        EXPECT_EQ(parametri.substr(0, 3), "  2");
        EXPECT_EQ(parametri.substr(38 + 2, 1), "0"); // row 2 is kept at weight 0
        ASSERT_EQ(File(c.punteggi).size(), 990u);
        // The play handed to the bet window keeps the ranking order: the list's first ten rows.
        ASSERT_GE(f.ListView1.Count(), 10) << w;
        for (int k = 1; k <= 10; ++k)
            EXPECT_EQ(vb::Trim(f.ListView1.Item(k).Text()), std::to_string(f.NumeriGiocata[static_cast<std::size_t>(k)]))
                << w << " place " << k;
        // The play line in ascending order; the stored play too, right-aligned.
        std::vector<int> dieci(f.NumeriGiocata.begin() + 1, f.NumeriGiocata.end());
        EXPECT_FALSE(std::is_sorted(dieci.begin(), dieci.end())) << w << ": the ranking here is no numeric order";
        std::sort(dieci.begin(), dieci.end());
        std::string linea, numeri;
        for (int n : dieci) {
            linea += (linea.empty() ? "" : " - ") + std::to_string(n);
            numeri += vb::ADestra(n, 2) + " ";
        }
        EXPECT_EQ(f.lblGiocata.Caption(), linea) << w;
        const std::string giocata = File(c.giocate);
        ASSERT_EQ(giocata.size(), 231u);
        EXPECT_EQ(giocata.substr(0, 3), "   ");
        EXPECT_EQ(giocata.substr(18, 30), numeri);
        EXPECT_EQ(Ultimo().substr(0, 26), "Memorizzazione giocata al ");
        Esegui("click " + w + ".cmdComandi(2)\n");
        ASSERT_EQ(f.ListView2.Count(), 1);
        EXPECT_EQ(f.ListView2.ColumnHeaders().size(), 2u);
        Esegui("click " + w + ".ListView2 1\n");
        // The last draw was the forecast: nothing to verify yet.
        std::vector<std::string> esiti;
        for (int i = 0; i < f.lstEsiti.ListCount(); ++i) esiti.push_back(f.lstEsiti.List(i));
        EXPECT_EQ(esiti, (std::vector<std::string>{"  ", " Previsione in corso..."})) << w;
        const std::string stampa = Esegui("click " + w + ".cmdComandi(1)\nanswer printer 1\nclick " + w +
                                          ".cmdStampaElaborazione\ndump printed\n");
        EXPECT_NE(stampa.find("Numeri spia (posizione assoluta)"), std::string::npos);
        Esegui("click " + w + ".cmdHelp\n");
        EXPECT_EQ(platform.EventsOf("Help").back().args.at(1), "16100");
    }
    for (int k = 1; k <= 10; ++k) {
        const int n = ui::form<forecast::frmKestrel10eLotto>().NumeriGiocata[static_cast<std::size_t>(k)];
        EXPECT_EQ(ui::form<bets::frmGiocate10eLotto>().txtEstratto[k].Text(), std::to_string(n));
    }
    EXPECT_TRUE(ui::form<bets::frmGiocateSuper>().Visible());
    for (int k = 1; k <= 10; ++k) {
        const int n = ui::form<forecast::frmKestrelSuperenalotto>().NumeriGiocata[static_cast<std::size_t>(k)];
        EXPECT_EQ(ui::form<bets::frmGiocateSuper>().txtEstratto[k].Text(), std::to_string(n)) << "panel A, place " << k;
    }
    // Each game deletes its own plays only.
    Esegui("click frmKestrelSuperenalotto.cmdComandi(2)\nanswer msgbox yes\nclick "
           "frmKestrelSuperenalotto.cmdCancellaArcGiocate\n");
    EXPECT_EQ(File("GiocateSuper.ind"), "(none)");
    EXPECT_EQ(File("Giocate10.ind").size(), 231u);
}

// Esc stops a run of each game before its next criterion: the run files and the play on view
// stay those of the last whole run, the inputs come back and the play is still known as
// stored; the close box stops a run too.
TEST_F(KestrelFinestra, EscOrTheCloseBoxStopsTheRunOfEachGameAndItWritesNothing) {
    struct Caso {
        const char* finestra;
        const char* parametri;
        const char* punteggi;
    };
    for (const Caso& c : {Caso{"frmKestrel", "Parame.ind", "Rank.ind"},
                          Caso{"frmKestrel10eLotto", "Parame10.ind", "Rank10.ind"},
                          Caso{"frmKestrelSuperenalotto", "ParameSuper.ind", "rankSuper.ind"}}) {
        const std::string w = c.finestra;
        Esegui("open " + w + "\nclick " + w + ".cmdCalcola\nclick " + w + ".cmdMemoGiocata\n");
        auto& f = static_cast<forecast::FinestraKestrel&>(*ui::app().FindLoaded(w));
        const std::string parametri = File(c.parametri), punteggi = File(c.punteggi);
        const std::string giocata = f.lblGiocata.Caption();
        const auto classifica = f.ListView1.Dump();
        const std::string durante = Esegui("click " + w + ".cmdComandi(0)\nclick " + w + ".cmdSuccessiva(1)\n" +
                                           "during-yield dump " + w + ".cmdCalcola enabled\n" + "during-yield dump " +
                                           w + ".txtPeso(4) enabled\nduring-yield esc\nclick " + w + ".cmdCalcola\n");
        EXPECT_EQ(durante, "False\nFalse\n") << w;
        EXPECT_EQ(File(c.parametri), parametri) << w;
        EXPECT_EQ(File(c.punteggi), punteggi) << w;
        EXPECT_EQ(f.lblGiocata.Caption(), giocata) << w;
        EXPECT_EQ(f.ListView1.Dump(), classifica) << w;
        EXPECT_TRUE(f.FrameKestrel[0].Visible()) << w << ": the page of the parameters stays";
        EXPECT_TRUE(f.cmdCalcola.Enabled()) << w;
        EXPECT_TRUE(f.txtPeso[4].Enabled()) << w;
        EXPECT_TRUE(f.GiocataMemorizzata) << w;
        Esegui("click " + w + ".cmdCalcola\n");
        const std::string cambiati = File(c.parametri);
        EXPECT_NE(cambiati, parametri) << w << ": a whole run writes the changed weight";

        Esegui("click " + w + ".cmdComandi(0)\nclick " + w + ".cmdSuccessiva(1)\nduring-yield close " + w +
               "\nclick " + w + ".cmdCalcola\n");
        EXPECT_EQ(ui::app().FindLoaded(w), nullptr) << w;
        EXPECT_EQ(File(c.parametri), cambiati) << w;
    }
}

TEST_F(KestrelFinestra, TheOutputsAndTheStoredPlaysTakeWhatTheWindowWroteNotTheScreen) {
    Esegui("open frmKestrel\nset frmKestrel.DTPPrevisione " + DataPrevisione() + "\nclick frmKestrel.cmdCalcola\n");
    auto& f = ui::form<forecast::frmKestrel>();
    const auto uscite = [&](const std::string& nome) {
        const auto file = dir / nome;
        Esegui("answer printer 1\nclick frmKestrel.cmdStampaElaborazione\n");
        const auto stampa = prova::RigheStampate(platform.Documents().back().Pages.at(0));
        Esegui("answer save " + file.string() + "\nclick frmKestrel.cmdPrintToFile\n");
        return std::pair{stampa, ReadFile(file)};
    };
    const auto prima = uscite("prima.txt");
    ASSERT_GT(prima.first.size(), 8u);
    EXPECT_NE(prima.first[8].find("Numeri spia (posizione variabile)"), std::string::npos);
    f.lblGiocata.SetCaption("77 - 78");
    for (int k = 1; k <= 14; ++k) f.lblDescrizioneJob[k].SetCaption("scritta sopra");
    EXPECT_EQ(uscite("dopo.txt"), prima);

    // Two plays stored and listed; the hidden record list and the selected record's label
    // written over: the selection and the deletion still go to the record clicked.
    Esegui("click frmKestrel.cmdMemoGiocata\nanswer msgbox yes\nclick frmKestrel.cmdMemoGiocata\n"
           "set frmKestrel.DTPickerDa(15) 01/01/2017\nclick frmKestrel.cmdComandi(2)\n");
    ASSERT_EQ(f.ListView2.Count(), 2);
    const std::string due = File("Giocate.ind");
    f.lstNumeriRecord.SetList(0, "    2");
    f.lstNumeriRecord.SetList(1, "    1");
    Esegui("click frmKestrel.ListView2 2\n");
    EXPECT_EQ(f.lblNumeroGiocato[0].Caption(), " 2");
    f.lblNumeroGiocato[0].SetCaption(" 1");
    Esegui("answer msgbox yes\nclick frmKestrel.cmdCancellaGiocata\n");
    EXPECT_EQ(File("Giocate.ind"), due.substr(0, 231) + std::string(230, ' ') + "\r");

    // The 10eLotto window stores its ten best in ascending order, whatever the hidden list shows.
    Esegui("open frmKestrel10eLotto\nclick frmKestrel10eLotto.cmdCalcola\n");
    auto& d = ui::form<forecast::frmKestrel10eLotto>();
    std::vector<int> dieci(d.NumeriGiocata.begin() + 1, d.NumeriGiocata.end());
    std::sort(dieci.begin(), dieci.end());
    std::string numeri;
    for (int n : dieci) numeri += vb::ADestra(n, 2) + " ";
    for (int i = 0; i < d.lstOrdin.ListCount(); ++i) d.lstOrdin.SetList(i, "77");
    Esegui("click frmKestrel10eLotto.cmdMemoGiocata\n");
    EXPECT_EQ(File("Giocate10.ind").substr(18, 30), numeri);
}

} // namespace

namespace {

// Texts at their character columns (from 1) on one line.
std::string Colonne(const std::vector<std::pair<int, std::string>>& pezzi) {
    std::string riga;
    for (const auto& [colonna, testo] : pezzi) {
        riga.resize(static_cast<std::size_t>(colonna - 1), ' ');
        riga += testo;
    }
    return riga;
}

// A wheel or a forecast date chosen after a run keeps its play on view: the report's title and
// the text file's proposed name say the wheel and date of the run, whatever the boxes show since.
TEST_F(KestrelFinestra, AReportHeadsItsRunWithTheRunsWheelAndDate) {
    Esegui("open frmKestrel\nclick frmKestrel.cmdCalcola\n");
    const auto file = dir / "giocata.txt";
    const auto uscite = [&] {
        std::filesystem::remove(file);
        Esegui("answer printer 1\nclick frmKestrel.cmdStampaElaborazione\nanswer save " + file.string() +
               "\nclick frmKestrel.cmdPrintToFile\n");
        std::vector<std::string> v = prova::RigheStampate(platform.Documents().back().Pages.at(0));
        v.push_back(platform.EventsOf("ShowSave").back().args.at(2));
        v.push_back(ReadFile(file));
        return v;
    };
    const std::string data = vb::FormatData(ui::form<forecast::frmKestrel>().DTPPrevisione.Value());
    const auto attese = uscite();
    ASSERT_GT(attese.size(), 3u);
    EXPECT_EQ(vb::Trim(attese[2]), "Metodo Kestrel - Ruota di Bari - Data previsione : " + data);
    EXPECT_EQ(attese[attese.size() - 2], "Kestrel_Bari_" + data.substr(0, 2) + data.substr(3, 2) + data.substr(6));
    for (const std::string& cambio : {std::string("set frmKestrel.cboRuota #1\n"),
                                      "set frmKestrel.DTPPrevisione " + vb::FormatData(prova::Data(archivio[800])) +
                                          "\nleave frmKestrel.DTPPrevisione\n"}) {
        SCOPED_TRACE(cambio);
        Esegui(cambio);
        EXPECT_EQ(uscite(), attese);
    }
}

TEST_F(KestrelFinestra, ThePrintoutListsTheStoredParametersAndThePlay) {
    Esegui("open frmKestrel\nclick frmKestrel.cmdPrecedente(2)\nclick frmKestrel.cmdPrecedente(2)\n"
           "click frmKestrel.cmdCalcola\nanswer printer 2\nclick frmKestrel.cmdStampaElaborazione\n");
    auto& f = ui::form<forecast::frmKestrel>();
    ASSERT_EQ(platform.Documents().size(), 2u); // one document a copy
    const auto righe = prova::RigheStampate(platform.Documents()[0].Pages.at(0));
    const std::string titolo =
        "Metodo Kestrel - Ruota di Bari - Data previsione : " + vb::FormatData(f.DTPPrevisione.Value());
    ASSERT_EQ(righe.size(), 25u);
    EXPECT_EQ(righe[2], Colonne({{vb::RientroCentrato(titolo), titolo}}));
    EXPECT_EQ(righe[4], Colonne({{4, "*----------------------------------------------------------------------*"}}));
    EXPECT_EQ(righe[5], Colonne({{4, "| D E S C R I Z I O N E          | PESO |    DAL     |     AL     | N. |"}}));
    const std::string parametri = File("Parame.ind");
    EXPECT_EQ(righe[8], Colonne({{5, "Numeri spia (posizione variabile)"},
                                 {41, "2"},
                                 {46, parametri.substr(3, 10)},
                                 {59, parametri.substr(19, 10)},
                                 {72, "15"}}));
    // Weight 0: the name and the weight alone. No range: dashes.
    EXPECT_EQ(righe[9], Colonne({{5, "Numeri spia (posizione assoluta)"}, {41, "0"}}));
    EXPECT_EQ(righe[10],
              Colonne({{5, "Rapporto ritardo attuale/storico"}, {41, "2"}, {46, "   --"}, {59, "   --"}, {72, "2 "}}));
    EXPECT_EQ(righe[24], Colonne({{5, "Numeri da giocare : " + f.lblGiocata.Caption()}}));
}

} // namespace

namespace {

// The hits of a play over the ten draws after its forecast, worked from the records: the
// twenty derived numbers ascending, or the six main numbers in drawn order.
std::vector<std::string> EsitiGioco(bool super, const std::vector<common::RecordEstrazione>& lotto,
                                    const std::vector<common::RecordSuperEnalotto>& se, std::int32_t previsione,
                                    const std::array<int, 11>& giocati) {
    std::vector<std::string> out;
    for (int c = 1; c <= 10; ++c) {
        const std::size_t d = static_cast<std::size_t>(previsione + c - 1);
        std::vector<int> numeri;
        if (super) {
            for (int x : se[d].Numeri) numeri.push_back(x);
        } else {
            std::array<std::int32_t, 21> venti{};
            if (common::Deriva10eLotto(lotto[d], venti) < 0) continue;
            numeri.assign(venti.begin() + 1, venti.end());
        }
        std::string presi;
        for (int x : numeri)
            if (std::find(giocati.begin() + 1, giocati.end(), x) != giocati.end()) presi += std::to_string(x) + "-";
        if (presi.empty()) continue;
        presi.back() = ' ';
        out.push_back(" " + std::to_string(c) + "° Colpo : " + presi);
    }
    return out;
}

TEST_F(KestrelFinestra, TheOtherGamesVerifyTheirPlaysOnTheirOwnDraws) {
    const auto super = SuperCasuale(4000, 9);
    for (const bool isSuper : {false, true}) {
        const std::string w = isSuper ? "frmKestrelSuperenalotto" : "frmKestrel10eLotto";
        const std::int32_t previsione = isSuper ? 3980 : 880;
        std::int32_t data = 0;
        common::DataRecord(isSuper ? std::string_view(super[previsione - 1].Data, 8)
                                   : std::string_view(archivio[previsione - 1].Data, 8),
                           data);
        Esegui("open " + w + "\nset " + w + ".DTPPrevisione " + vb::FormatData(data) + "\nclick " + w +
               ".cmdCalcola\nclick " + w + ".cmdMemoGiocata\nclick " + w + ".cmdComandi(2)\nclick " + w +
               ".ListView2 1\n");
        auto& f = static_cast<forecast::FinestraKestrel&>(*ui::app().FindLoaded(w));
        EXPECT_EQ(f.lblGiocataSelezionata.Caption(), vb::FormatData(data));
        const std::string giocate = File(isSuper ? "GiocateSuper.ind" : "Giocate10.ind");
        ASSERT_EQ(giocate.size(), 231u);
        std::vector<std::string> esiti;
        for (int i = 0; i < f.lstEsiti.ListCount(); ++i) esiti.push_back(f.lstEsiti.List(i));
        EXPECT_EQ(esiti, EsitiGioco(isSuper, archivio, super, previsione,
                                    forecast::NumeriGiocati(forecast::LeggiGiocate(giocate)[0])))
            << w;
        EXPECT_FALSE(esiti.empty()) << w;
    }
}

} // namespace

namespace {

// The demo folder's whole archives, each game's window run as a user first opens it: every
// criterion finds the draws it needs, and the play has ten numbers.
TEST_F(KestrelFinestra, DemoArchivesRunEveryCriterionOfTheThreeGames) {
    demo::WriteDemoFolder(dir.path(), demo::kDefaultSeed);
    common::ApriArchivi();
    for (const std::string w : {"frmKestrel", "frmKestrel10eLotto", "frmKestrelSuperenalotto"}) {
        const std::string out = Esegui("open " + w + "\nclick " + w + ".cmdCalcola\ndump messages\n");
        EXPECT_EQ(out.find("MsgBox"), std::string::npos) << out;
        auto& f = static_cast<forecast::FinestraKestrel&>(*ui::app().FindLoaded(w));
        EXPECT_EQ(f.lblNote.Caption(), "") << w;
        EXPECT_EQ(f.ProgressBar1.Value(), 14);
        for (int k = 1; k <= 10; ++k) EXPECT_GT(f.NumeriGiocata[static_cast<std::size_t>(k)], 0) << w;
        const auto punteggi =
            forecast::LeggiClassifica(ReadFile(common::PercorsoFile(forecast::FileClassifica(f.Gioco()))));
        EXPECT_GT(punteggi[static_cast<std::size_t>(f.NumeriGiocata[1])], 0) << w;
    }
}

} // namespace

namespace {

// The first draw on or after a date (dopo) or the last on or before it, as a date.
std::string DataVicina(const std::vector<common::RecordEstrazione>& a, std::int32_t giorno, bool dopo) {
    std::int32_t trovata = 0;
    for (const auto& r : a) {
        const std::int32_t d = prova::Data(r);
        if (dopo && d >= giorno) return vb::FormatData(d);
        if (!dopo && d <= giorno) trovata = d;
    }
    return vb::FormatData(trovata);
}

TEST_F(KestrelFinestra, StartDatesFollowTheForecastDateByTheGameRule) {
    const std::int32_t ultima = prova::Data(archivio.back());
    int y = 0, m = 0, d = 0;
    vb::SplitDate(ultima, y, m, d);
    // Lotto at load: five years back, row 5 two years back, the later draw on a day without one.
    Esegui("open frmKestrel\n");
    auto& lotto = ui::form<forecast::frmKestrel>();
    EXPECT_EQ(vb::FormatData(lotto.DTPPrevisione.Value()), vb::FormatData(ultima));
    EXPECT_EQ(vb::FormatData(lotto.DTPickerDa[1].Value()), DataVicina(archivio, vb::DateSerial(y - 5, m, d), true));
    EXPECT_EQ(vb::FormatData(lotto.DTPickerDa[15].Value()), DataVicina(archivio, vb::DateSerial(y - 5, m, d), true));
    EXPECT_EQ(vb::FormatData(lotto.DTPickerDa[5].Value()), DataVicina(archivio, vb::DateSerial(y - 2, m, d), true));
    EXPECT_EQ(vb::FormatData(lotto.DTPickerA[1].Value()), vb::FormatData(ultima));

    // Leaving the Lotto forecast picker on a day without a draw moves it back to the draw
    // before, and no end date can be picked after it.
    const std::int32_t previsioneLotto = prova::Data(archivio[700]);
    Esegui("set frmKestrel.DTPPrevisione " + vb::FormatData(previsioneLotto + 1) + "\n");
    lotto.DTPPrevisione.SetFocus();
    lotto.cmdCalcola.SetFocus();
    EXPECT_EQ(lotto.DTPPrevisione.Value(), previsioneLotto);
    EXPECT_EQ(lotto.DTPickerA[13].MaxDate, previsioneLotto);

    // 10eLotto: a forecast day without a draw moves back to the draw before it, and every
    // start date to six months earlier (row 5 two months), the earlier draw each time.
    Esegui("open frmKestrel10eLotto\nset frmKestrel10eLotto.DTPickerDa(4) 03/01/2017\n");
    auto& dieci = ui::form<forecast::frmKestrel10eLotto>();
    std::int32_t giorno = prova::Data(archivio[800]) + 1; // the day after a draw: no draw
    Esegui("set frmKestrel10eLotto.DTPPrevisione " + vb::FormatData(giorno) + "\n");
    const std::int32_t previsione = prova::Data(archivio[800]);
    EXPECT_EQ(vb::FormatData(dieci.DTPPrevisione.Value()), vb::FormatData(previsione));
    vb::SplitDate(previsione, y, m, d);
    EXPECT_EQ(vb::FormatData(dieci.DTPickerDa[4].Value()), DataVicina(archivio, vb::DateSerial(y, m - 6, d), false));
    EXPECT_EQ(vb::FormatData(dieci.DTPickerDa[5].Value()), DataVicina(archivio, vb::DateSerial(y, m - 2, d), false));
    EXPECT_EQ(dieci.DTPickerA[4].MaxDate, previsione);
    EXPECT_EQ(dieci.DTPickerDa[4].MaxDate, previsione);

    // Clearing the reuse box: weight 2 and an empty count in every row. The 10eLotto
    // window still runs; the SuperEnalotto window waits for the counts.
    Esegui("click frmKestrel10eLotto.cmdCalcola\nclick frmKestrel10eLotto.Check1\nclick frmKestrel10eLotto.Check1\n");
    EXPECT_EQ(dieci.txtPeso[12].Text(), "2");
    EXPECT_EQ(dieci.txtNumeri[1].Text(), "");
    EXPECT_TRUE(dieci.cmdCalcola.Enabled());
    Esegui("open frmKestrelSuperenalotto\nclick frmKestrelSuperenalotto.cmdCalcola\n"
           "click frmKestrelSuperenalotto.cmdComandi(0)\nclick frmKestrelSuperenalotto.Check1\n"
           "click frmKestrelSuperenalotto.Check1\n");
    auto& super = ui::form<forecast::frmKestrelSuperenalotto>();
    EXPECT_EQ(super.txtNumeri[14].Text(), "");
    EXPECT_FALSE(super.cmdCalcola.Enabled());
}

} // namespace

namespace {

// However the forecast date came into its picker (here by the window's own code, as a stored
// play's parameters bring it, with the focus never there), a run ends every criterion's period
// at the forecast draw at the latest: the play is built from the draws before the ones it is for.
TEST_F(KestrelFinestra, EveryRunEndsEveryCriterionAtTheForecastDraw) {
    for (const char* w : {"frmKestrel", "frmKestrel10eLotto", "frmKestrelSuperenalotto"}) {
        SCOPED_TRACE(w);
        Esegui(std::string("open ") + w + "\n");
        auto& f = static_cast<forecast::FinestraKestrel&>(*ui::app().FindLoaded(w));
        const std::int32_t previsione = f.DTPPrevisione.Value() - 60;
        f.DTPPrevisione.SetValue(previsione);
        Esegui(std::string("click ") + w + ".cmdCalcola\n");
        ASSERT_TRUE(f.FrameKestrel[1].Visible()) << "the run went through";
        int righe = 0;
        for (int k = 1; k <= 14; ++k) {
            if (!f.DTPickerA.Has(k)) continue;
            ++righe;
            EXPECT_LE(f.DTPickerA[k].Value(), previsione) << "row " << k;
            EXPECT_LE(f.DTPickerA[k].MaxDate, previsione) << "row " << k;
        }
        EXPECT_GT(righe, 0);
        Esegui(std::string("close ") + w + "\n");
    }
}

TEST_F(KestrelFinestra, ANumberRestrictionShortensThePlay) {
    auto& consentiti = common::ctx().NumeriConsentiti;
    consentiti.fill(false);
    for (int n : {3, 14, 25, 36, 47, 58, 69}) consentiti[static_cast<std::size_t>(n)] = true;
    Esegui(
        "open frmKestrel\nclick frmKestrel.cmdCalcola\nclick frmKestrel.cmdGioca\nclick frmKestrel.cmdMemoGiocata\n");
    auto& f = ui::form<forecast::frmKestrel>();
    ASSERT_EQ(f.ListView1.Count(), 7);
    EXPECT_EQ(f.NumeriGiocata[8], 0);
    EXPECT_EQ(std::count(f.lblGiocata.Caption().begin(), f.lblGiocata.Caption().end(), '-'), 6);
    EXPECT_EQ(ui::form<bets::frmGiocate>().txtEstratto[7].Text(), std::to_string(f.NumeriGiocata[7]));
    EXPECT_EQ(ui::form<bets::frmGiocate>().txtEstratto[8].Text(), "");
    // The stored play: the allowed numbers with points, blank places after them.
    const auto giocata = forecast::LeggiGiocate(File("Giocate.ind"));
    ASSERT_EQ(giocata.size(), 1u);
    const auto numeri = forecast::NumeriGiocati(giocata[0]);
    for (int k = 1; k <= 10; ++k) {
        const int n = numeri[static_cast<std::size_t>(k)];
        if (n != 0) {
            EXPECT_TRUE(consentiti[static_cast<std::size_t>(n)]) << n;
        }
    }
    EXPECT_EQ(numeri[8], 0);
    EXPECT_EQ(File("Giocate.ind").substr(18 + 27, 3), "   ");
}

} // namespace

namespace {

TEST_F(KestrelFinestra, AStoredPlayWithoutItsDrawIndexesIsReportedAndNotShown) {
    forecast::ParametriKestrel p{};
    for (int k = 1; k <= 14; ++k)
        p[static_cast<std::size_t>(k - 1)] =
            forecast::RecordRiga("02", k, {"2", "15", "01/01/2020", "31/12/2020", 100, 200});
    forecast::Scrivi(p[0].IndiceDal, "0"); // row 1 weighs 2 and has a range, but no start draw
    p[14] = forecast::RecordPrevisione("02", vb::FormatData(prova::Data(archivio[850])), 851);
    std::filesystem::create_directories(dir / "Datiutente");
    testsupport::WriteFile(dir / "Datiutente/Giocate.ind",
                           forecast::BytesGiocata(forecast::NuovaGiocata(forecast::GiocoKestrel::Lotto, p, {5, 6, 7})));
    Esegui("open frmKestrel\nclick frmKestrel.cmdComandi(2)\nset frmKestrel.DTPickerDa(15) 01/01/2017\n"
           "click frmKestrel.cmdVediGiocate\nclick frmKestrel.ListView2 1\n"
           "click frmKestrel.cmdVediParametri\n");
    auto& f = ui::form<forecast::frmKestrel>();
    EXPECT_EQ(vb::Trim(f.cboRuota.Text()), "Cagliari");
    EXPECT_EQ(Ultimo(), common::PercorsoFile("\\Datiutente\\Giocate.ind").string() + " corrotto o mancante !");
}

} // namespace

// A plays file whose length is no whole number of plays (stray bytes after them, a play cut
// short): storing, listing and deleting them all tell the file as not valid and leave it as it is.
TEST_F(KestrelFinestra, APlaysFileOfNoWholeNumberOfPlaysIsToldAndKept) {
    for (const auto& [finestra, nome] : FileGiocate) {
        const std::string w = finestra;
        const auto file = dir / "Datiutente" / nome;
        DueGiocate(w);
        const std::string due = File(nome);
        ASSERT_EQ(due.size(), 462u) << w;
        const std::string nonValido = "Il file " + file.string() + " non è valido.";
        for (const std::string& guasto : {due + "xyz", due.substr(0, 300)}) {
            testsupport::WriteFile(file, guasto);
            for (const char* azione : {"click %.cmdComandi(1)\nanswer msgbox yes\nclick %.cmdMemoGiocata\n",
                                       "click %.cmdComandi(2)\n", "answer msgbox yes\nclick %.cmdCancellaArcGiocate\n"}) {
                std::string righe = azione;
                for (std::size_t at; (at = righe.find('%')) != std::string::npos;) righe.replace(at, 1, w);
                platform.ClearEvents();
                Esegui(righe);
                EXPECT_EQ(Ultimo(), nonValido) << w << " " << righe;
                EXPECT_EQ(File(nome), guasto) << w << " " << righe;
            }
        }
        testsupport::WriteFile(file, due);
        Esegui("click " + w + ".cmdComandi(1)\nanswer msgbox yes\nclick " + w + ".cmdMemoGiocata\n");
        EXPECT_EQ(File(nome).size(), 693u) << w << ": a whole file takes the new play";
    }
}

// The stored plays of each game that could not be read whole are never written over: storing
// a play is refused with a message naming the file, which keeps its two plays.
TEST_F(KestrelFinestra, StoredPlaysNotReadWholeAreNeverWrittenOver) {
    for (const auto& [finestra, nome] : FileGiocate) {
        const std::string w = finestra;
        const auto file = dir / "Datiutente" / nome;
        DueGiocate(w);
        ASSERT_EQ(File(nome).size(), 462u) << w;
        const std::string due = File(nome);
        const std::string rifiuto = "Impossibile leggere il file " + file.string() +
                                    " (è più grande di 64 MB): non viene sovrascritto e le modifiche non sono state "
                                    "salvate.";
        // Grown past the size limit (sparse: its two plays stay at its start), it is not read.
        std::filesystem::resize_file(file, common::MassimoFileIntero + 1);
        Esegui("answer msgbox yes\nclick " + w + ".cmdMemoGiocata\n");
        EXPECT_EQ(Ultimo(), rifiuto) << w;
        EXPECT_EQ(std::filesystem::file_size(file), common::MassimoFileIntero + 1) << w;
        std::filesystem::resize_file(file, due.size());
        EXPECT_EQ(File(nome), due) << w << ": both plays are still there";
        Esegui("answer msgbox yes\nclick " + w + ".cmdMemoGiocata\n");
        EXPECT_EQ(File(nome).size(), 693u) << w << ": read whole again, the file takes the new play";
    }
}

// A plays file that can't be read (a folder or a pipe in its place) is no empty archive: the list
// and the deletions say so with the reason, as the store's write does, and leave it there.
TEST_F(KestrelFinestra, APlaysFileThatCannotBeReadIsToldWithItsReason) {
    struct Caso {
        const char* nome;
        void (*metti)(const std::filesystem::path&);
        const char* motivo;
    } casi[] = {
        {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directories(p / "x"); },
         "al suo posto c'è una cartella"},
        {"a pipe", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "non è un file ordinario"},
    };
    for (const auto& [finestra, nome] : FileGiocate) {
        const std::string w = finestra;
        const auto file = dir / "Datiutente" / nome;
        Esegui("open " + w + "\n");
        for (const Caso& c : casi) {
            std::filesystem::remove_all(file);
            std::filesystem::create_directories(file.parent_path());
            c.metti(file);
            for (const std::string& righe : {"click " + w + ".cmdComandi(2)\n",
                                             "answer msgbox yes\nclick " + w + ".cmdCancellaArcGiocate\n"}) {
                platform.ClearEvents();
                Esegui(righe);
                EXPECT_EQ(Ultimo(), "Impossibile leggere il file " + file.string() + ": " + c.motivo + ".")
                    << w << " " << c.nome << " " << righe;
            }
            EXPECT_FALSE(std::filesystem::is_regular_file(file)) << w << " " << c.nome;
        }
        std::filesystem::remove_all(file);
    }
}
