// The 10eLotto and SuperEnalotto draw printouts: their filters, pages and text files,
// and a text file that is never touched until everything chosen is sound.
#include "ArchiviProva.h"
#include "PaginaStampabile.h"
#include "RigheStampate.h"

#include "archive/drawlists/StampaEstrazioni.h"
#include "archive/Windows.h"
#include "archive/drawlists/frmStampaEstrazioni10eLotto.h"
#include "archive/drawlists/frmStampaEstrazioniSuperEnalotto.h"
#include "common/FileAtomico.h"
#include "ui/Constants.h"
#include "vb/vb.h"

namespace {

std::int32_t Seriale(const std::string& data) {
    std::int32_t serial = 0;
    EXPECT_TRUE(vb::ParseData(data, serial)) << data;
    return serial;
}

std::string Venti() {
    std::string t;
    for (int k = 1; k <= 20; ++k) t += (k < 10 ? "  " : " ") + std::to_string(k);
    return t;
}

TEST(StampaEstrazioni, NearDateFilterTakesTheFirstDrawOfEachYearOnOrAfterTheDay) {
    archive::SelezioneStampa vicina({0, 315});
    const char* date[] = {"10032023", "15032023", "17032023", "01022024", "20032024", "22032024", "01042025"};
    const bool attese[] = {false, true, false, false, true, false, true};
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(vicina.Passa(date[i]), attese[i]) << date[i];
    archive::SelezioneStampa mese({2, 0});
    EXPECT_TRUE(mese.Passa("01022023"));
    EXPECT_FALSE(mese.Passa("01032023"));
    for (auto [g, m, errata] : {std::tuple{28, 2, false}, {29, 2, true}, {31, 4, true}, {30, 4, false}, {31, 3, false}})
        EXPECT_EQ(archive::DataVicinaErrata(g, m), errata) << g << "/" << m;
}

class StampaPeriodo : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        archive::RegisterArchiveWindows();
    }
    // Weekly Lotto draws from Tuesday 03/01/2023 for two years; the first and second
    // numbers of Bari to Venezia are 1 to 20. Draw 12 (21/03/2023) has no numbers.
    void Archivio10eLotto() {
        std::vector<common::RecordEstrazione> d;
        for (int i = 0; i < 104; ++i) {
            std::vector<prova::Ruota> ruote;
            for (int w = 0; w < 11; ++w) ruote.push_back({2 * w % 20 + 1, 2 * w % 20 + 2, 40 + w, 60 + w, 80 + w});
            d.push_back(prova::Estrazione(vb::FormatData(vb::DateSerial(2023, 1, 3) + 7 * i), i == 11 ? std::vector<prova::Ruota>{} : ruote));
        }
        Lotto(d);
    }
    // SuperEnalotto: filler records before draw 3966, then weekly draws from Tuesday
    // 07/01/1947. Draw 3970 lacks a number, draw 3971 has no superstar.
    void ArchivioSuper(int quante) {
        std::vector<common::RecordSuperEnalotto> d(common::EstrazioneInizio1947 - 1,
                                                   prova::Super("01/01/1900", {0, 0, 0, 0, 0, 0}));
        for (int i = 0; i < quante; ++i) {
            std::array<int, 6> n = {i % 90 + 1, 11, 22, 33, 44, 90};
            if (i == 4) n[3] = 0;
            d.push_back(prova::Super(vb::FormatData(vb::DateSerial(1947, 1, 7) + 7 * i), n, 7, i == 5 ? 0 : 9, i + 1));
        }
        SuperEnalotto(d);
    }
    std::vector<std::vector<std::string>> Pagine(std::size_t documento) {
        std::vector<std::vector<std::string>> out;
        for (const ui::PrintPage& p : platform.Documents().at(documento).Pages) out.push_back(prova::RigheStampate(p));
        return out;
    }
};

TEST_F(StampaPeriodo, TenELottoPrintPagesAndFilters) {
    Archivio10eLotto();
    auto& f = ui::form<archive::frmStampaEstrazioni10eLotto>();
    f.Show();
    EXPECT_EQ(f.Caption(), "Quintara - Stampa estrazioni 10eLotto");
    f.DTPickerDa.UserSet("01/01/2023"); // before the first draw: the search refuses it
    platform.AnswerPrinter(1);
    f.cmdStampa.UserClick();
    ASSERT_EQ(Messaggi().size(), 1u);
    EXPECT_EQ(Messaggi()[0], "La data non pu\xC3\xB2 essere inferiore alla data inizio gestione archivi (03/01/2023)");
    EXPECT_TRUE(platform.Documents().empty());

    f.DTPickerDa.UserSet("03/01/2023");
    f.DTPickerA.UserSet("23/12/2024");
    f.cmdStampa.UserClick();
    ASSERT_EQ(platform.Documents().size(), 1u);
    EXPECT_EQ(vb::FormatData(f.DTPickerA.Value()), "17/12/2024"); // the last draw on or before
    auto pagine = Pagine(0);
    // 102 rows: the page ends where it is full (56 lines of Courier New 12, 50 rows under the
    // header), and the next opens with the page header and its own number.
    EXPECT_EQ(prova::TestiFuoriPagina(platform.Documents()[0]), std::vector<std::string>{});
    ASSERT_EQ(pagine.size(), 3u);
    const auto& p1 = pagine[0];
    ASSERT_EQ(p1.size(), 56u);
    EXPECT_EQ(pagine[2].size(), 8u);
    EXPECT_EQ(p1[0], "");
    EXPECT_EQ(p1[1], "      Quintara - Stampa estrazioni 10eLotto dal 03/01/2023 al 17/12/2024");
    EXPECT_EQ(p1[2], "");
    EXPECT_EQ(p1[3], "");
    EXPECT_EQ(p1[4], std::string(64, ' ') + "Pag.   1");
    EXPECT_EQ(p1[5], "");
    EXPECT_EQ(p1[6], "  03/01/2023  " + Venti());
    EXPECT_EQ(p1[16], "  14/03/2023  " + Venti());
    EXPECT_EQ(p1[17], "  28/03/2023  " + Venti()); // 21/03 has no 10eLotto draw
    for (std::size_t r = 0; r < 6; ++r)
        if (r != 4) EXPECT_EQ(pagine[1][r], p1[r]) << r;
    EXPECT_EQ(pagine[1][4], std::string(64, ' ') + "Pag.   2");
    {
        // Every draw once, in order, the two pages together.
        std::vector<std::string> date;
        for (const auto& pagina : pagine)
            for (std::size_t r = 6; r < pagina.size(); ++r) date.push_back(pagina[r].substr(2, 10));
        ASSERT_EQ(date.size(), 102u);
        for (std::size_t i = 1; i < date.size(); ++i)
            EXPECT_LT(Seriale(date[i - 1]), Seriale(date[i])) << date[i];
        EXPECT_EQ(date.back(), "17/12/2024");
    }
    EXPECT_EQ(common::ctx().IndiceInizioRicerca, 1);
    EXPECT_EQ(common::ctx().IndiceFineRicerca, 103);

    // Near 15 March: 2023's first draw on or after it has no numbers and uses up the year.
    f.chkData.UserClick();
    EXPECT_EQ(f.cboGiorno.Text(), "1");
    f.cboGiorno.UserSet("15");
    f.cboMesi1.UserSet("Marzo");
    platform.AnswerPrinter(2);
    f.cmdStampa.UserClick();
    ASSERT_EQ(platform.Documents().size(), 3u); // each copy a document of its own
    for (std::size_t doc : {1u, 2u}) {
        pagine = Pagine(doc);
        ASSERT_EQ(pagine.size(), 1u);
        ASSERT_EQ(pagine[0].size(), 7u);
        EXPECT_EQ(pagine[0][3], std::string(23, ' ') + " - Solo date vicine al 15 Marzo");
        EXPECT_EQ(pagine[0][6], "  19/03/2024  " + Venti());
    }

    // The one-month filter: every February draw of both years.
    f.chkMeseDi.UserClick();
    EXPECT_EQ(f.chkData.Value(), 0);
    EXPECT_TRUE(f.cboMesi.Enabled());
    EXPECT_FALSE(f.cboGiorno.Enabled());
    f.cboMesi.UserSet("Febbraio");
    platform.AnswerPrinter(1);
    f.cmdStampa.UserClick();
    pagine = Pagine(3);
    ASSERT_EQ(pagine[0].size(), 6u + 8u);
    EXPECT_EQ(pagine[0][3], std::string(29, ' ') + "Solo mese di Febbraio");
    EXPECT_EQ(pagine[0][13].substr(0, 12), "  27/02/2024");

    // Both dates between two draws; 29 February refused.
    f.chkMeseDi.UserClick();
    f.DTPickerDa.UserSet("04/01/2023");
    f.DTPickerA.UserSet("05/01/2023");
    f.cmdStampa.UserClick();
    EXPECT_EQ(Messaggi().back(), "Data finale minore della data iniziale !");
    f.DTPickerA.UserSet("05/01/2024");
    f.chkData.UserClick();
    f.cboGiorno.UserSet("29");
    f.cboMesi1.UserSet("Febbraio");
    f.cmdStampa.UserClick();
    EXPECT_EQ(Messaggi().back(), "Data errata !");
    EXPECT_EQ(platform.Documents().size(), 4u);
}

TEST_F(StampaPeriodo, TenELottoTextFileLinesAndTheUsersFileKeptOnAnyRefusal) {
    Archivio10eLotto();
    auto& f = ui::form<archive::frmStampaEstrazioni10eLotto>();
    f.Show();
    const auto file = dir / "estrazioni.txt";
    testsupport::WriteFile(file, "old");
    f.DTPickerDa.UserSet("03/01/2023");

    // A refused date: no dialog, the file stays as it was.
    f.chkData.UserClick();
    f.cboGiorno.UserSet("31");
    f.cboMesi1.UserSet("Aprile");
    f.cmdPrintToFile.UserClick();
    EXPECT_EQ(Messaggi().back(), "Data errata !");
    EXPECT_TRUE(platform.EventsOf("ShowSave").empty());
    EXPECT_EQ(testsupport::ReadFile(file), "old");

    // The exact day: only 14/03/2023 (2024's 14 March is no draw day).
    f.cboGiorno.UserSet("14");
    f.cboMesi1.UserSet("Marzo");
    platform.AnswerSave(file.string());
    platform.AnswerMsgBox(ui::vbYes);
    f.cmdPrintToFile.UserClick();
    ASSERT_EQ(platform.CountOf("ShowSave"), 1u);
    EXPECT_NE(platform.EventsOf("ShowSave")[0].Describe().find("Archivio_Estrazioni_10eLotto.txt"), std::string::npos);
    EXPECT_EQ(testsupport::ReadFile(file),
              "14/03/2023   01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20\r\n");

    // No filter: one line per draw with numbers; 21/03/2023 has none.
    f.chkData.UserClick();
    platform.AnswerSave(file.string());
    platform.AnswerMsgBox(ui::vbYes);
    f.cmdPrintToFile.UserClick();
    const auto righe = prova::RigheCrLf(testsupport::ReadFile(file));
    ASSERT_EQ(righe.size(), 103u);
    for (const std::string& r : righe) EXPECT_EQ(r.size(), 72u);
    EXPECT_EQ(righe[10].substr(0, 10), "14/03/2023");
    EXPECT_EQ(righe[11].substr(0, 10), "28/03/2023");

    // A folder of that name is not replaced: told why, before any question, and left alone.
    std::filesystem::create_directories(dir / "cartella.txt");
    platform.AnswerSave((dir / "cartella.txt").string());
    f.cmdPrintToFile.UserClick();
    EXPECT_EQ(Messaggi().back(),
              "Impossibile scrivere il file " + (dir / "cartella.txt").string() + ": al suo posto c'è una cartella.");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "cartella.txt"));
}

TEST_F(StampaPeriodo, SuperEnalottoTablePagesAndTextLines) {
    ArchivioSuper(60);
    auto& f = ui::form<archive::frmStampaEstrazioniSuperEnalotto>();
    f.Show();
    EXPECT_EQ(f.Caption(), "Quintara - Stampa estrazioni SuperEnalotto");
    EXPECT_EQ(f.cmdStampa.Left(), 1790);
    EXPECT_EQ(vb::FormatData(f.DTPickerDa.Value()), "07/01/1947");
    platform.AnswerPrinter(1);
    f.cmdStampa.UserClick();
    auto pagine = Pagine(0);
    // 59 rows: the page ends where it is full (56 lines of Courier New 12), and the next
    // opens with the table header and its own number.
    EXPECT_EQ(prova::TestiFuoriPagina(platform.Documents()[0]), std::vector<std::string>{});
    ASSERT_EQ(pagine.size(), 2u);
    const auto& p1 = pagine[0];
    ASSERT_EQ(p1.size(), 56u);
    EXPECT_EQ(p1[0], "");
    EXPECT_EQ(p1[1], std::string(57, ' ') + "Pag.  1");
    EXPECT_EQ(p1[2], "");
    EXPECT_EQ(p1[3], "     " + std::string(59, '='));
    EXPECT_EQ(p1[4], "     |    DATA    |      N U M E R I       | JOLLY | SUPERSTAR |");
    EXPECT_EQ(p1[5], p1[3]);
    EXPECT_EQ(p1[6], "");
    for (std::size_t bar : {5u, 18u, 43u, 51u, 63u}) EXPECT_EQ(p1[4][bar], '|') << bar;
    EXPECT_EQ(p1[7], std::string(7, ' ') + "07/01/1947    1 11 22 33 44 90" + std::string(11, ' ') + "7" +
                         std::string(9, ' ') + "9");
    // 04/02 lacks a number; 11/02 has no superstar.
    EXPECT_EQ(p1[11], std::string(7, ' ') + "11/02/1947    6 11 22 33 44 90" + std::string(11, ' ') + "7" +
                          std::string(9, ' ') + "-");
    EXPECT_EQ(pagine[1][1], std::string(57, ' ') + "Pag.  2");
    for (std::size_t r : {0u, 2u, 3u, 4u, 5u, 6u}) EXPECT_EQ(pagine[1][r], p1[r]) << r;
    {
        // Every draw with its numbers once, in order, the two pages together.
        std::vector<std::string> date;
        for (const auto& pagina : pagine)
            for (std::size_t r = 7; r < pagina.size(); ++r) date.push_back(pagina[r].substr(7, 10));
        ASSERT_EQ(date.size(), 59u);
        for (std::size_t i = 1; i < date.size(); ++i) EXPECT_EQ(Seriale(date[i]) - Seriale(date[i - 1]), i == 4 ? 14 : 7) << i;
    }
    // Two copies: each its own document, numbered from page 1.
    platform.AnswerPrinter(2);
    f.cmdStampa.UserClick();
    ASSERT_EQ(platform.Documents().size(), 3u);
    for (std::size_t doc : {1u, 2u}) {
        EXPECT_EQ(Pagine(doc), Pagine(0)) << doc;
        EXPECT_EQ(Pagine(doc)[1][1], std::string(57, ' ') + "Pag.  2");
    }

    // The text file: 42 columns, "00" for a missing superstar, no line for an incomplete draw.
    f.DTPickerA.UserSet("31/03/1947");
    const auto file = dir / "super.txt";
    platform.AnswerSave(file.string());
    f.cmdPrintToFile.UserClick();
    const auto righe = prova::RigheCrLf(testsupport::ReadFile(file));
    ASSERT_EQ(righe.size(), 11u); // 07/01 to 25/03/1947 but 04/02
    EXPECT_EQ(righe[0], "07/01/1947   01 11 22 33 44 90   07   09  ");
    EXPECT_EQ(righe[4], "11/02/1947   06 11 22 33 44 90   07   00  ");

    // A first date before 04/01/1947 is refused and the file kept.
    f.DTPickerDa.UserSet("03/01/1947");
    f.cmdPrintToFile.UserClick();
    EXPECT_EQ(Messaggi().back(),
              "La data non pu\xC3\xB2 essere inferiore alla data inizio gestione archivi (04/01/1947)");
    EXPECT_EQ(prova::RigheCrLf(testsupport::ReadFile(file)).size(), 11u);
}

// A print that no draw of the period passes, through its filters and its wheel, is refused
// before the printer dialog and says why, in the three games' printouts alike.
TEST_F(StampaPeriodo, APrintWithNoDrawToPrintIsRefusedBeforeThePrinterDialog) {
    Archivio10eLotto();
    ArchivioSuper(60);
    struct Caso {
        const char* finestra;
        const char* dal;
        const char* al;
        const char* scelte; // the filters and the wheel, as the user sets them
    } casi[] = {
        // 21/03/2023 has no numbers: no 10eLotto draw, nothing on Roma.
        {"frmStampaEstrazioni10eLotto", "21/03/2023", "21/03/2023", ""},
        {"frmStampaEstrazioni", "21/03/2023", "21/03/2023", "set W.cboRuota \"Roma      \"\n"},
        // 2023's first draw on or after 15 March is 21/03 and uses up its year.
        {"frmStampaEstrazioni10eLotto", "03/01/2023", "29/12/2023",
         "click W.chkData\nset W.cboGiorno 15\nset W.cboMesi1 Marzo\n"},
        // No draw in March of a January.
        {"frmStampaEstrazioni", "03/01/2023", "31/01/2023", "click W.chkMeseDi\nset W.cboMesi Marzo\n"},
        {"frmStampaEstrazioniSuperEnalotto", "07/01/1947", "31/03/1947", "click W.chkMeseDi\nset W.cboMesi Agosto\n"},
        // 04/02/1947 lacks a number.
        {"frmStampaEstrazioniSuperEnalotto", "04/02/1947", "04/02/1947", ""},
    };
    for (const Caso& c : casi) {
        const std::string w = c.finestra;
        SCOPED_TRACE(w + " " + c.dal + " " + c.scelte);
        std::string scelte = c.scelte;
        for (std::size_t at; (at = scelte.find("W.")) != std::string::npos;) scelte.replace(at, 1, w);
        const std::string out = Esegui("open " + w + "\nset " + w + ".DTPickerDa " + c.dal + "\nset " + w +
                                       ".DTPickerA " + c.al + "\n" + scelte + "click " + w +
                                       ".cmdStampa(17)\ndump messages\nclose " + w + "\n");
        EXPECT_NE(out.find("MsgBox \"Non c'\xC3\xA8 nulla da stampare!\""), std::string::npos) << out;
        EXPECT_EQ(out.find("ShowPrinter"), std::string::npos) << out;
        EXPECT_TRUE(platform.Documents().empty());
    }
}

// The text-file button of a period with no draw to write is refused the same way, before the
// save dialog: no empty file is left under the name the user gives.
TEST_F(StampaPeriodo, ATextFileWithNoDrawToWriteIsRefusedBeforeTheSaveDialog) {
    Archivio10eLotto();
    ArchivioSuper(60);
    struct Caso {
        const char* finestra;
        const char* dal;
        const char* al;
        const char* scelte;
    } casi[] = {
        {"frmStampaEstrazioni10eLotto", "21/03/2023", "21/03/2023", ""},
        {"frmStampaEstrazioni10eLotto", "03/01/2023", "31/01/2023", "click W.chkMeseDi\nset W.cboMesi Marzo\n"},
        {"frmStampaEstrazioni", "03/01/2023", "31/01/2023", "click W.chkMeseDi\nset W.cboMesi Marzo\n"},
        {"frmStampaEstrazioniSuperEnalotto", "04/02/1947", "04/02/1947", ""},
        {"frmStampaEstrazioniSuperEnalotto", "07/01/1947", "31/03/1947", "click W.chkMeseDi\nset W.cboMesi Agosto\n"},
    };
    const auto file = dir / "vuoto.txt";
    for (const Caso& c : casi) {
        const std::string w = c.finestra;
        SCOPED_TRACE(w + " " + c.dal + " " + c.scelte);
        std::string scelte = c.scelte;
        for (std::size_t at; (at = scelte.find("W.")) != std::string::npos;) scelte.replace(at, 1, w);
        platform.AnswerSave(file.string());
        const std::string out = Esegui("open " + w + "\nset " + w + ".DTPickerDa " + c.dal + "\nset " + w +
                                       ".DTPickerA " + c.al + "\n" + scelte + "click " + w +
                                       ".cmdPrintToFile\ndump messages\nclose " + w + "\n");
        EXPECT_NE(out.find("MsgBox \"Non c'\xC3\xA8 nulla da stampare!\""), std::string::npos) << out;
        EXPECT_EQ(out.find("ShowSave"), std::string::npos) << out;
        EXPECT_FALSE(std::filesystem::exists(file));
    }
}

} // namespace

namespace {

class StampanteGuastaPeriodo : public ui::HeadlessPlatform {
public:
    void Print(const ui::PrintDocument&) override { throw ui::PrinterError(ui::ErrPrinter, "Errore della stampante"); }
};

TEST_F(StampaPeriodo, APrinterFailureIsTold) {
    ArchivioSuper(3);
    StampanteGuastaPeriodo guasta;
    ui::app().SetPlatform(&guasta);
    auto& f = ui::form<archive::frmStampaEstrazioniSuperEnalotto>();
    f.Show();
    guasta.AnswerPrinter(2);
    f.cmdStampa.UserClick();
    const auto messaggi = guasta.EventsOf("MsgBox");
    ASSERT_EQ(messaggi.size(), 1u); // told once, the remaining copies dropped
    EXPECT_NE(messaggi[0].Describe().find("Errore della stampante"), std::string::npos) << messaggi[0].Describe();
    ui::app().SetPlatform(&platform);
}

} // namespace
