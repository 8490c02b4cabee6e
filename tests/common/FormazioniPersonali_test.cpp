#include "ArchiviProva.h"
#include "PaginaStampabile.h"

#include "common/FormazioniPersonali.h"
#include "common/Windows.h"
#include "common/frmFormazioniParticolari.h"
#include "common/frmFormazioniParticolariRitFre.h"
#include "ui/Constants.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace common;
using testsupport::ReadFile;
using testsupport::WriteFile;

namespace {

// The texts of each printed page, a line per row of text (cells of one row joined by "|").
std::vector<std::vector<std::string>> Pagine(const ui::PrintDocument& doc) {
    std::vector<std::vector<std::string>> pagine;
    for (const auto& page : doc.Pages) {
        std::vector<std::string> righe;
        double y = -1;
        for (const auto& op : page.Ops) {
            const auto* t = std::get_if<ui::TextOp>(&op);
            if (!t) continue;
            if (righe.empty() || t->Y != y) righe.push_back(t->Text);
            else righe.back() += "|" + t->Text;
            y = t->Y;
        }
        pagine.push_back(righe);
    }
    return pagine;
}

class Formazioni : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        std::filesystem::create_directories(dir / "Datiutente");
        RegisterCommonWindows();
    }
    std::filesystem::path File() const { return dir / "Datiutente/FormazioniPersonali.ind"; }
    // Opens the editor as its menu entry does; nullptr when it refused to open.
    frmFormazioniParticolari* Apri() {
        ui::HandlerFrame frame;
        ui::app().OpenForm(frmFormazioniParticolari::FormName).Show();
        return static_cast<frmFormazioniParticolari*>(ui::app().FindLoaded(frmFormazioniParticolari::FormName));
    }
    static std::vector<std::string> Elementi(frmFormazioniParticolari& f) {
        auto righe = f.ListViewElementi.Dump();
        return {righe.begin() + 1, righe.end()};
    }
    static std::vector<std::string> Nomi(frmFormazioniParticolari& f) {
        auto righe = f.ListViewFormazioni.Dump();
        return {righe.begin() + 1, righe.end()};
    }
    static void NuovaFormazione(frmFormazioniParticolari& f, const std::string& nome) {
        f.cmdNuovaFormazione.UserClick();
        f.txtNuovaFormazione.UserSet(nome);
        f.cmdOk.UserClick();
    }
    static void NuovoElemento(frmFormazioniParticolari& f, const std::string& id, std::vector<std::pair<int, std::string>> numeri) {
        if (!f.fraNuovoElemento.Visible()) f.cmdNuovoElemento.UserClick();
        f.txtId.UserSet(id);
        for (auto& [i, box] : f.txtNumero) box->UserSet("");
        for (auto& [casella, testo] : numeri) f.txtNumero[casella].UserType(testo);
        f.cmdOkElemento.UserClick();
    }
};

TEST_F(Formazioni, RecordsOfTheFile) {
    EXPECT_EQ(TestoNumeri({5, 12, 90}), " 5.12.90");
    EXPECT_EQ(NumeriDaTesto(" 5.12.90"), (std::vector<int>{5, 12, 90}));
    ContenutoLetto letto = ContenutoLetto::Mancante();
    ASSERT_TRUE(ScriviFormazioniPersonali({{"Alfa", "  7", " 5.12.90"}, {"Caff\xC3\xA8", "12", " 1"}}, letto));
    EXPECT_EQ(ReadFile(File()), prova::RecordFormazione("Alfa", "7", {5, 12, 90}) + prova::RecordFormazione("Caff\xE8", "12", {1}));
    std::vector<RigaFormazione> righe;
    ASSERT_EQ(LeggiFormazioniPersonali(righe), EsitoFormazioni::Ok);
    ASSERT_EQ(righe.size(), 2u);
    EXPECT_EQ(righe[1].Nome, "Caff\xC3\xA8" + std::string(15, ' ')) << "20 characters";
    EXPECT_EQ(righe[1].Elemento, " 12");
    ASSERT_TRUE(ScriviFormazioniPersonali({}, letto));
    EXPECT_FALSE(std::filesystem::exists(File())) << "no rows leave no file";

    struct Nome {
        std::string nome;
        bool valido;
    } nomi[] = {{"Alfa", true},           {std::string(20, 'x'), true}, {std::string(21, 'x'), false},
                {"Citt\xC3\xA0", true},   {"\xE2\x82\xAC uno", true},   {"\xC5\x82\xC3\xB3" "d\xC5\xBA", false},
                {"\xE6\x97\xA5", false}};
    for (const auto& n : nomi) EXPECT_EQ(NomeFormazioneValido(n.nome), n.valido) << n.nome;
}

TEST_F(Formazioni, ADamagedFileIsToldAndKeptAndTheEditorDoesNotOpen) {
    const std::string danneggiato = prova::RecordFormazione("Alfa", "1", {1, 2}) + "x";
    WriteFile(File(), danneggiato);
    EXPECT_EQ(Apri(), nullptr);
    EXPECT_EQ(Messaggi(), std::vector<std::string>{"Archivio Formazioni non valido!"});
    EXPECT_EQ(ReadFile(File()), danneggiato);
    {
        ui::HandlerFrame frame;
        ui::app().OpenForm(frmFormazioniParticolariRitFre::FormName).Show();
    }
    EXPECT_FALSE(ui::isLoaded<frmFormazioniParticolariRitFre>());
    EXPECT_EQ(ReadFile(File()), danneggiato);
}

TEST_F(Formazioni, NoFileGivesEmptyListsAndClosingLeavesNone) {
    frmFormazioniParticolari* f = Apri();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(Nomi(*f).empty());
    EXPECT_EQ(f->lblFormazione.Caption(), "");
    f->cmdNuovoElemento.UserClick();
    f->cmdModificaFormazione.UserClick();
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{"Selezionare una formazione!", "Selezionare una formazione!"}));
    // A formation without elements is not stored.
    NuovaFormazione(*f, "Vuota");
    EXPECT_TRUE(f->UserClose());
    EXPECT_FALSE(std::filesystem::exists(File()));
}

// A window reading the formations makes the missing file, empty, while the editor has it open
// without one: the editor's save still goes in, as an empty file holds nothing of anyone's.
TEST_F(Formazioni, AnEmptyFileMadeWhileTheEditorIsOpenTakesItsSave) {
    frmFormazioniParticolari* f = Apri();
    ASSERT_NE(f, nullptr);
    std::vector<RigaFormazione> righe;
    ASSERT_TRUE(ApriFormazioniPersonali(righe));
    ASSERT_TRUE(std::filesystem::exists(File()));
    NuovaFormazione(*f, "Alfa");
    f->ListViewFormazioni.UserClickItem(1);
    NuovoElemento(*f, "1", {{0, "4"}, {1, "5"}});
    f->cmdEsciElemento.UserClick();
    EXPECT_TRUE(f->UserClose());
    EXPECT_EQ(ReadFile(File()), prova::RecordFormazione("Alfa", "1", {4, 5}));
}

// A file written by hand, its records of one name apart and an identifier left-aligned: the editor
// shows each name once, and a close with nothing changed leaves the file as it is (same bytes, same
// file); once the user changes something the save writes the records of a name together.
TEST_F(Formazioni, RecordsOfOneNameComeTogether) {
    const std::string aMano = prova::RecordFormazione("Beta", "1", {9}) + prova::RecordFormazione("Alfa", "2", {1, 2}) +
                              "Beta                3  " + std::string{7, 8, 0, 0, 0, 0, 0, 0, 0, 0};
    WriteFile(File(), aMano);
    const auto inode = [&] {
        struct stat st {};
        return ::stat(File().c_str(), &st) == 0 ? st.st_ino : ino_t{0};
    };
    const auto prima = inode();
    frmFormazioniParticolari* f = Apri();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Nomi(*f), (std::vector<std::string>{"Alfa", "Beta"}));
    EXPECT_EQ(f->lblFormazione.Caption(), "Alfa");
    f->ListViewFormazioni.UserClickItem(2);
    EXPECT_EQ(Elementi(*f), (std::vector<std::string>{"  1\t 9", "3  \t 7. 8"}));
    EXPECT_TRUE(f->UserClose());
    EXPECT_EQ(Messaggi(), std::vector<std::string>{});
    EXPECT_EQ(ReadFile(File()), aMano);
    EXPECT_EQ(inode(), prima) << "not written again";

    f = Apri();
    ASSERT_NE(f, nullptr);
    f->ListViewFormazioni.UserClickItem(2);
    NuovoElemento(*f, "4", {{0, "3"}});
    f->cmdEsciElemento.UserClick();
    EXPECT_TRUE(f->UserClose());
    EXPECT_EQ(ReadFile(File()), prova::RecordFormazione("Alfa", "2", {1, 2}) + prova::RecordFormazione("Beta", "1", {9}) +
                                    prova::RecordFormazione("Beta", "3", {7, 8}) + prova::RecordFormazione("Beta", "4", {3}));
}

TEST_F(Formazioni, EditorAddsRenamesDeletesAndSaves) {
    WriteFile(File(), prova::RecordFormazione("Alfa", "7", {5, 12, 90}));
    frmFormazioniParticolari* f = Apri();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Elementi(*f), std::vector<std::string>{"  7\t 5.12.90"});

    NuovaFormazione(*f, "Beta");
    EXPECT_EQ(Nomi(*f), (std::vector<std::string>{"Alfa", "Beta"}));
    EXPECT_EQ(f->lblFormazione.Caption(), "Alfa") << "the new formation is current only once clicked";
    NuovaFormazione(*f, " Alfa ");
    NuovaFormazione(*f, "\xE6\x97\xA5");
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{"Formazione gi\xC3\xA0 presente !", "Nome non valido!"}));
    EXPECT_TRUE(f->fraInputFormazione.Visible()) << "the name box stays open";
    f->cmdAnnulla.UserClick();
    platform.ClearEvents();

    // Elements go to the current formation; the box stays open for the next one.
    f->ListViewFormazioni.UserClickItem(2);
    NuovoElemento(*f, "12", {{0, "1"}, {3, "2"}, {8, "3"}});
    EXPECT_EQ(f->txtId.Text(), "2");
    NuovoElemento(*f, "7", {{0, "4"}, {1, "5"}});
    NuovoElemento(*f, "9", {{0, "4"}, {1, "5"}});
    struct Rifiuto {
        std::vector<std::pair<int, std::string>> numeri;
        std::string id, messaggio;
    } rifiuti[] = {
        {{{0, "5"}, {6, "5"}}, "1", "Non \xC3\xA8 possibile inserire numeri uguali!"},
        {{{0, "91"}}, "1", "Numero non valido!"},
        {{{0, "0"}}, "1", "Elemento non valido!"},
        {{{0, "8"}}, "", "Identificativo non valido!"},
        {{{0, "8"}}, "0", "Identificativo non valido!"},
    };
    for (const auto& r : rifiuti) NuovoElemento(*f, r.id, r.numeri);
    std::vector<std::string> attesi;
    for (const auto& r : rifiuti) attesi.push_back(r.messaggio);
    EXPECT_EQ(Messaggi(), attesi);
    f->txtNumero[2].UserType("x7");
    EXPECT_EQ(f->txtNumero[2].Text(), "7") << "digits only";
    f->cmdEsciElemento.UserClick();
    EXPECT_EQ(Elementi(*f), (std::vector<std::string>{"  7\t 4. 5", "  9\t 4. 5", " 12\t 1. 2. 3"}));

    // Rename: the records follow the new name; an existing name is refused.
    f->cmdModificaFormazione.UserClick();
    EXPECT_EQ(f->txtNuovaFormazione.Text(), "Beta");
    f->txtNuovaFormazione.UserSet("Gamma");
    f->cmdOk.UserClick();
    EXPECT_EQ(Nomi(*f), (std::vector<std::string>{"Alfa", "Gamma"}));
    EXPECT_EQ(f->lblFormazione.Caption(), "Gamma");
    platform.ClearEvents();
    f->cmdModificaFormazione.UserClick();
    f->txtNuovaFormazione.UserSet("Alfa");
    f->cmdOk.UserClick();
    EXPECT_EQ(Messaggi(), std::vector<std::string>{"Formazione gi\xC3\xA0 presente !"});
    f->cmdAnnulla.UserClick();

    // Deleting an element removes that one only, even beside one with the same numbers.
    f->ListViewElementi.UserClickItem(2);
    platform.AnswerMsgBox(ui::vbYes);
    f->cmdCancellaElemento.UserClick();
    EXPECT_EQ(platform.EventsOf("MsgBox").back().args[0], "Vuoi cancellare l'elemento 9 - 4. 5?");
    EXPECT_EQ(Elementi(*f), (std::vector<std::string>{"  7\t 4. 5", " 12\t 1. 2. 3"}));

    // Deleting a formation asks first; No keeps it.
    f->ListViewFormazioni.UserClickItem(1);
    platform.AnswerMsgBox(ui::vbNo);
    f->cmdCancellaFormazione.UserClick();
    EXPECT_EQ(Nomi(*f).size(), 2u);
    platform.AnswerMsgBox(ui::vbYes);
    f->cmdCancellaFormazione.UserClick();
    EXPECT_EQ(Nomi(*f), std::vector<std::string>{"Gamma"});
    EXPECT_EQ(f->lblFormazione.Caption(), "");

    EXPECT_TRUE(f->UserClose());
    EXPECT_EQ(ReadFile(File()), prova::RecordFormazione("Gamma", "12", {1, 2, 3}) + prova::RecordFormazione("Gamma", "7", {4, 5}));
}

// A name of twenty characters, the last accented, goes in whole, set or typed key by key: the
// box's limit counts it as one character, and the file holds it in its single byte.
TEST_F(Formazioni, ANameAtTheLimitEndingInAnAccentGoesInWhole) {
    const std::string nome = std::string(19, 'a') + "\xC3\xA8";
    struct Caso {
        const char* come;
        std::string righe;
        std::string nome;
    };
    const std::string w = "frmFormazioniParticolari.";
    const Caso casi[] = {
        {"set", "set " + w + "txtNuovaFormazione \"" + nome + "\"\n", nome},
        {"typed", "type " + w + "txtNuovaFormazione \"" + nome + "\"\n", nome},
        {"typed past the limit", "type " + w + "txtNuovaFormazione \"" + std::string(20, 'b') + "\xC3\xA8\"\n", std::string(20, 'b')},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.come);
        std::filesystem::remove(File());
        frmFormazioniParticolari* f = Apri();
        ASSERT_NE(f, nullptr);
        Esegui("click " + w + "cmdNuovaFormazione\n" + c.righe + "click " + w + "cmdOk\n");
        EXPECT_TRUE(Messaggi().empty());
        EXPECT_EQ(Nomi(*f), std::vector<std::string>{c.nome});
        f->ListViewFormazioni.UserClickItem(1);
        NuovoElemento(*f, "1", {{0, "5"}});
        f->cmdEsciElemento.UserClick();
        EXPECT_TRUE(f->UserClose());
        EXPECT_EQ(ReadFile(File()), prova::RecordFormazione(vb::Utf8ToCp1252(c.nome), "1", {5}));
        platform.ClearEvents();
    }
}

TEST_F(Formazioni, AFailedSaveLeavesTheOldFileAndTheEdits) {
    const std::string vecchio = prova::RecordFormazione("Alfa", "1", {1, 2});
    WriteFile(File(), vecchio);
    frmFormazioniParticolari* f = Apri();
    ASSERT_NE(f, nullptr);
    NuovoElemento(*f, "2", {{0, "3"}, {1, "4"}});
    NuovoElemento(*f, "3", {{0, "5"}, {1, "6"}});

    // Files may not grow past 40 bytes: the new content can't be written.
    auto vecchioSegnale = std::signal(SIGXFSZ, SIG_IGN);
    rlimit prima{};
    getrlimit(RLIMIT_FSIZE, &prima);
    rlimit stretto = prima;
    stretto.rlim_cur = 40;
    setrlimit(RLIMIT_FSIZE, &stretto);
    platform.AnswerMsgBox(ui::vbOK);
    platform.AnswerMsgBox(ui::vbNo);
    const bool chiusa = f->UserClose();
    setrlimit(RLIMIT_FSIZE, &prima);
    std::signal(SIGXFSZ, vecchioSegnale);

    EXPECT_FALSE(chiusa) << "the user kept the window to try again";
    ASSERT_EQ(Messaggi().size(), 2u);
    EXPECT_EQ(Messaggi()[0], "Impossibile salvare il file " + File().string());
    EXPECT_EQ(ReadFile(File()), vecchio);
    for (const auto& e : std::filesystem::directory_iterator(dir / "Datiutente"))
        EXPECT_EQ(e.path(), File()) << "no temporary file left";
    EXPECT_EQ(f->Righe().size(), 3u);
    EXPECT_TRUE(f->UserClose());
    EXPECT_EQ(ReadFile(File()).size(), 3 * 33u);
}

TEST_F(Formazioni, PrintOfAllOrOnlyTheCurrentFormation) {
    WriteFile(File(), prova::RecordFormazione("Alfa", "2", {1, 2}) + prova::RecordFormazione("Alfa", "1", {3}) + prova::RecordFormazione("Beta", "1", {9}));
    frmFormazioniParticolari* f = Apri();
    ASSERT_NE(f, nullptr);
    platform.AnswerPrinter(1);
    f->cmdStampa.UserClick();
    ASSERT_EQ(platform.Documents().size(), 1u);
    auto pagine = Pagine(platform.Documents()[0]);
    ASSERT_EQ(pagine.size(), 1u);
    EXPECT_EQ(pagine[0], (std::vector<std::string>{"Alfa", "  1| 3", "  2| 1. 2", "Beta", "  1| 9"}));
    EXPECT_EQ(platform.Documents()[0].Pages[0].Ops.size(), 8u);

    f->optFormazione[0].UserClick();
    f->ListViewFormazioni.UserClickItem(2);
    f->lblFormazione.SetCaption("Alfa"); // the formation made current prints, whatever the label shows
    platform.AnswerPrinter(2);
    f->cmdStampa.UserClick();
    ASSERT_EQ(platform.Documents().size(), 2u);
    EXPECT_EQ(Pagine(platform.Documents()[1])[0], (std::vector<std::string>{"Beta", "  1| 9", "Beta", "  1| 9"}))
        << "two copies, one after the other";
    platform.AnswerPrinter(0);
    f->cmdStampa.UserClick();
    EXPECT_EQ(platform.Documents().size(), 2u) << "a cancelled printer dialog prints nothing";
}

// A formation of 50 elements or more starts where the page stands and runs on over the page's
// end; the formations after it go on below its last lines on the new page, which counts its
// lines from its own top, never leaving those lines alone on a sheet.
TEST_F(Formazioni, AFormationPastThePageEndLeavesNoSheetOfAFewLines) {
    std::string file;
    const std::pair<const char*, int> gruppi[] = {{"Alfa", 6}, {"Beta", 55}, {"Gamma", 5}, {"Delta", 3}};
    for (const auto& [nome, quanti] : gruppi)
        for (int i = 1; i <= quanti; ++i) file += prova::RecordFormazione(nome, std::to_string(i), {i});
    WriteFile(File(), file);
    frmFormazioniParticolari* f = Apri();
    ASSERT_NE(f, nullptr);
    platform.AnswerPrinter(1);
    f->cmdStampa.UserClick();
    ASSERT_EQ(platform.Documents().size(), 1u);
    EXPECT_EQ(prova::TestiFuoriPagina(platform.Documents()[0]), std::vector<std::string>{});
    const auto pagine = Pagine(platform.Documents()[0]);
    // 68 lines of Courier New 10 a page: Beta's last three elements open the second page.
    ASSERT_EQ(pagine.size(), 2u);
    ASSERT_GE(pagine[1].size(), 4u);
    EXPECT_EQ(pagine[1][3], "Delta"); // the formations in name order
    EXPECT_EQ(pagine[1].size(), 3u + 6u + 4u);
    EXPECT_EQ(pagine[0].size() + pagine[1].size(), 4u + 6u + 55u + 5u + 3u);
}

TEST_F(Formazioni, DelaysWindowOpensOnTheSavedFile) {
    WriteFile(File(), prova::RecordFormazione("Alfa", "1", {1, 2}));
    frmFormazioniParticolari* f = Apri();
    ASSERT_NE(f, nullptr);
    NuovaFormazione(*f, "Beta");
    f->ListViewFormazioni.UserClickItem(2);
    NuovoElemento(*f, "1", {{0, "7"}});
    f->cmdRiFre.UserClick();
    EXPECT_EQ(ReadFile(File()), prova::RecordFormazione("Alfa", "1", {1, 2}) + prova::RecordFormazione("Beta", "1", {7}));
    auto* ritardi = static_cast<frmFormazioniParticolariRitFre*>(ui::app().FindLoaded(frmFormazioniParticolariRitFre::FormName));
    ASSERT_NE(ritardi, nullptr);
    EXPECT_EQ(ritardi->Owner(), f);
    EXPECT_EQ(ritardi->ListViewFormazioni.Count(), 2);
}

} // namespace
