// The Lotto draw input window driven as the scenario runner drives it.
#include "ArchiviProva.h"

#include "archive/Windows.h"
#include "archive/maintenance/frmInputEstrazioni.h"
#include "common/FileAtomico.h"
#include "common/Windows.h"
#include "script/Runner.h"
#include "vb/vb.h"

#include <sstream>

using testsupport::ReadFile;

namespace {

// Browses, enters, refuses and corrects Lotto draws through the input window, and checks the
// 66-byte records it writes. SetUp stores two draws of late December 2023 with one wheel filled,
// so new draws cross the year, and a correction raises the question about missing numbers. Scripts
// go through Nuova or Correggi, the boxes and Memorizza, with answers queued before the click that
// needs them. A record is two weekday digits, the draw number, 8 bytes of date and 55 numbers,
// which gives the offsets 3 and 11 used throughout.
class InputEstrazioni : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        common::RegisterCommonWindows();
        archive::RegisterArchiveWindows();
        // A Saturday, the last draw of its year.
        Lotto({prova::Estrazione("28/12/2023", {{1, 2, 3, 4, 5}}, 150),
               prova::Estrazione("30/12/2023", {{6, 7, 8, 9, 10}}, 151)});
    }
    // Text for a paste with a name before each wheel: "RuotaA 1 2 3 4 5 RuotaB 6 7" and so on up
    // to 55. Box k therefore receives the number k, and no number repeats.
    static std::string Cinquantacinque() {
        std::string t;
        for (int w = 0; w < 11; ++w) {
            t += "Ruota" + std::string(1, char('A' + w)) + " ";
            for (int p = 1; p <= 5; ++p) t += std::to_string(w * 5 + p) + " ";
        }
        return t;
    }
};

TEST_F(InputEstrazioni, BrowsesTheStoredDraws) {
    // The window opens on the last draw. A step forward from there and a second step back from the
    // first draw change nothing, so the first numbers read 6, 6 and 1.
    EXPECT_EQ(Esegui(R"(open frmInputEstrazioni
dump frmInputEstrazioni.txtGiorno
dump frmInputEstrazioni.lblNumeroAnnoEstraz caption
dump frmInputEstrazioni.txtEstratto(1)
click frmInputEstrazioni.cmdSuccessiva
dump frmInputEstrazioni.txtEstratto(1)
click frmInputEstrazioni.cmdPrecedente
click frmInputEstrazioni.cmdPrecedente
dump frmInputEstrazioni.txtEstratto(1)
dump frmInputEstrazioni.lblGiornoEstraz caption
)"),
              "30\n151\n6\n6\n1\nGiovedì\n");
}

TEST_F(InputEstrazioni, NewDrawPastedAndStoredWithItsYear) {
    // The output of the first script is kept and joined to that of the second, because the label
    // is changed from outside between them.
    const std::string proposta = Esegui("open frmInputEstrazioni\nclick frmInputEstrazioni.cmdNuova\n"
                                        "set frmInputEstrazioni.Text1 \"" +
                                        Cinquantacinque() + R"("
click frmInputEstrazioni.cmdInserisci
dump frmInputEstrazioni.txtEstratto(50)
dump frmInputEstrazioni.txtGiorno
dump frmInputEstrazioni.lblNumeroAnnoEstraz caption
)");
    // The draw is stored with the number the window proposed, whatever its label shows.
    ui::form<archive::frmInputEstrazioni>().lblNumeroAnnoEstraz.SetCaption("9");
    // No question comes up although the last wheel is left out of the record, so the output ends
    // with the total and the state of the button.
    EXPECT_EQ(proposta + Esegui(R"(click frmInputEstrazioni.cmdMemorizza
dump frmInputEstrazioni.lblTotaleEstrazioni caption
dump frmInputEstrazioni.cmdNuova enabled
dump messages
)"),
              "50\n02\n1\n3\nTrue\n");
    std::string archivio = ReadFile(dir / "Archivi/Estrazioni.ind");
    ASSERT_EQ(archivio.size(), 3u * 66);
    // Weekdays "33", number 1, then the date. The literal is split so that \x01 does not take the
    // digits of the date as part of the escape.
    EXPECT_EQ(archivio.substr(2 * 66, 11), std::string("33\x01" "02012024", 11));
    // The Nazionale waits for draw 7441: the pasted 51..55 are not stored.
    EXPECT_EQ(archivio.substr(2 * 66 + 11 + 50, 5), std::string(5, '\0'));
    // An entry of anni.ind is 12 bytes, so this skips the one for 2023. The new entry is the year
    // followed directly by 3, the position of the stored draw, padded with blanks before the
    // carriage return.
    EXPECT_EQ(ReadFile(dir / "Archivi/anni.ind").substr(12), "20243      \r");
}

TEST_F(InputEstrazioni, NewDrawDateStepsAroundTheYearAndTheWindowShowsTheStoredDraw) {
    // Back from Tuesday 2 January: 1 January, then 31 December, numbered after the last
    // draw of 2023; never onto the last stored draw; forward again into 2024. The save goes
    // back to browsing on the draw it stored, as the SuperEnalotto window does.
    EXPECT_EQ(Esegui("open frmInputEstrazioni\nclick frmInputEstrazioni.cmdNuova\n"
                     "click frmInputEstrazioni.cmdPrecedente\n"
                     "dump frmInputEstrazioni.txtGiorno\ndump frmInputEstrazioni.lblNumeroAnnoEstraz caption\n"
                     "click frmInputEstrazioni.cmdPrecedente\nclick frmInputEstrazioni.cmdPrecedente\n"
                     "dump frmInputEstrazioni.txtGiorno\ndump frmInputEstrazioni.lblNumeroAnnoEstraz caption\n"
                     "dump frmInputEstrazioni.lblAnnoEstrazione caption\n"
                     "click frmInputEstrazioni.cmdSuccessiva\n"
                     "dump frmInputEstrazioni.txtGiorno\ndump frmInputEstrazioni.lblNumeroAnnoEstraz caption\n"
                     "dump frmInputEstrazioni.lblAnnoEstrazione caption\n"
                     "set frmInputEstrazioni.Text1 \"" + Cinquantacinque() + "\"\n"
                     "click frmInputEstrazioni.cmdInserisci\nclick frmInputEstrazioni.cmdMemorizza\n"
                     "dump frmInputEstrazioni.lblTotaleEstrazioni caption\n"
                     "dump frmInputEstrazioni.txtGiorno\ndump frmInputEstrazioni.txtEstratto(1)\n"
                     "dump frmInputEstrazioni.txtEstratto(1) enabled\n"),
              "01\n1\n31\n152\n / 2023\n01\n1\n / 2024\n3\n01\n1\nTrue\n");
}

TEST_F(InputEstrazioni, RefusalsAndQuestions) {
    std::string archivio = ReadFile(dir / "Archivi/Estrazioni.ind");
    // The 345 cannot be a draw number, so filling stops after the 12 and box 2 stays empty. The
    // queued no is taken by the message of the box that refuses 95, which is why that line ends in
    // 7; the cancel then goes to the question at close and keeps the window open.
    EXPECT_EQ(Esegui(R"(open frmInputEstrazioni
click frmInputEstrazioni.cmdNuova
set frmInputEstrazioni.Text1 "Bari 12 345 6 7 8 Cagliari"
click frmInputEstrazioni.cmdInserisci
dump frmInputEstrazioni.txtEstratto(1)
dump frmInputEstrazioni.txtEstratto(2)
set frmInputEstrazioni.txtEstratto(3) 95
dump messages
answer msgbox no
click frmInputEstrazioni.cmdMemorizza
answer msgbox cancel
close frmInputEstrazioni
dump forms
dump messages
)"),
              "12\n\n"
              "MsgBox \"Valori incongruenti - Non è possibile decodificare  (tutto o in parte) il testo copiato !\" "
              "\"16\" \"Errore\" -> 1\n"
              // The box refuses 95 as the click leaves it: the click saves nothing.
              "ignored: click frmInputEstrazioni.cmdMemorizza\n"
              "ignored: close frmInputEstrazioni\n"
              "frmInputEstrazioni shown \"Quintara - Inserimento/modifica estrazioni lotto\"\n"
              "MsgBox \"inserisci un numero tra 1 e 90 !\" \"48\" \"Quintara11\" -> 7\n"
              "MsgBox \"Salvare i dati prima di chiudere?\" \"35\" \"Input estrazioni\" -> 2\n");
    // Neither the ignored click nor the cancelled close has written to the archive.
    EXPECT_EQ(ReadFile(dir / "Archivi/Estrazioni.ind"), archivio);
}

TEST_F(InputEstrazioni, SaveRefusesANumberOutOfRangeAndKeepsItForCorrecting) {
    // Pasted numbers fill the ten wheels; one box is then changed by hand.
    struct Caso {
        int casella;
        const char* valore;
        const char* messaggio;
    };
    // A number out of range is refused by its box as the click on "Memorizza" leaves it.
    const std::string clicIgnorato = "ignored: click frmInputEstrazioni.cmdMemorizza\n";
    // Boxes 3, 27 and 50 lie in the first, sixth and tenth wheel, so the range is tried at the
    // start, in the middle and at the end. The last two rows hold values the box accepts: 0 counts
    // as a missing number, and 1 in box 2 repeats the 1 of box 1 on the same wheel.
    const Caso casi[] = {
        {3, "91", "MsgBox \"inserisci un numero tra 1 e 90 !\" \"48\""},
        {27, "95", "MsgBox \"inserisci un numero tra 1 e 90 !\" \"48\""},
        {50, "99", "MsgBox \"inserisci un numero tra 1 e 90 !\" \"48\""},
        {1, "0", "MsgBox \"Manca 1 numero. Memorizzi ugualmente ?\" \"308\" \"Conferma\" -> 7"},
        {2, "1", "MsgBox \"Ci sono numeri uguali su stessa ruota. Memorizzi ugualmente ? \" \"308\""},
    };
    const std::string archivio = ReadFile(dir / "Archivi/Estrazioni.ind");
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.casella) + " = " + c.valore);
        std::string box = "frmInputEstrazioni.txtEstratto(" + std::to_string(c.casella) + ")";
        platform.ClearEvents();
        // The first no answers the message or question raised by the click on Memorizza, the
        // second the question at close, so that the next case starts from a newly opened window.
        std::string out = Esegui("open frmInputEstrazioni\nclick frmInputEstrazioni.cmdNuova\n"
                                 "set frmInputEstrazioni.Text1 \"" + Cinquantacinque() + "\"\n"
                                 "click frmInputEstrazioni.cmdInserisci\n"
                                 "set " + box + " " + c.valore + "\n"
                                 "answer msgbox no\nclick frmInputEstrazioni.cmdMemorizza\n"
                                 "dump " + box + "\ndump frmInputEstrazioni.cmdMemorizza enabled\n"
                                 "dump messages\nanswer msgbox no\nclose frmInputEstrazioni\n");
        // Values above 90 are stopped by the box before the click arrives, so the ignored line
        // comes first. For 0 and 1 the click goes through and the save itself asks.
        const std::string prima = vb::Val(c.valore) > 90 ? clicIgnorato : "";
        // After a refusal the typed value is still in its box and Memorizza is still enabled, so
        // the entry can be corrected.
        EXPECT_EQ(out.rfind(prima + c.valore + "\nTrue\n" + c.messaggio, 0), 0u) << out;
        EXPECT_EQ(ReadFile(dir / "Archivi/Estrazioni.ind"), archivio);
    }
}

TEST_F(InputEstrazioni, SaveRefusesADateAfterToday) {
    // Today is Saturday 12 December 2026; the new draw is proposed for Friday 11.
    Lotto({prova::Estrazione("08/12/2026", {{1, 2, 3, 4, 5}}, 147),
           prova::Estrazione("10/12/2026", {{1, 2, 3, 4, 5}}, 148)});
    const std::string archivio = ReadFile(dir / "Archivi/Estrazioni.ind");
    platform.ClearEvents();
    const std::string rifiuto =
        "MsgBox \"La data dell'estrazione è successiva alla data di oggi !\" \"48\" \"Input estrazioni\" -> 1\n";
    // The proposed 11th plus two steps is the 13th, refused and still shown in the day box. One
    // step back gives the 12th, today itself, which is stored as the third draw. The second dump
    // of messages is empty.
    EXPECT_EQ(Esegui("open frmInputEstrazioni\nclick frmInputEstrazioni.cmdNuova\n"
                     "set frmInputEstrazioni.Text1 \"" + Cinquantacinque() + "\"\n"
                     "click frmInputEstrazioni.cmdInserisci\n"
                     "click frmInputEstrazioni.cmdSuccessiva\nclick frmInputEstrazioni.cmdSuccessiva\n"
                     "click frmInputEstrazioni.cmdMemorizza\ndump frmInputEstrazioni.txtGiorno\ndump messages\n"
                     "click frmInputEstrazioni.cmdPrecedente\nclick frmInputEstrazioni.cmdMemorizza\n"
                     "dump messages\ndump frmInputEstrazioni.lblTotaleEstrazioni caption\n"),
              "13\n" + rifiuto + "3\n");
    EXPECT_EQ(ReadFile(dir / "Archivi/Estrazioni.ind").substr(0, 2 * 66), archivio);
    EXPECT_EQ(ReadFile(dir / "Archivi/Estrazioni.ind").substr(2 * 66 + 3, 8), "12122026");

    // A correction of the last draw may move on, but not past today.
    platform.ClearEvents();
    // The first step forward comes while browsing and has no later draw to go to. After Correggi
    // the same button moves the date instead, from the 12th to the 13th, and the save is refused.
    EXPECT_EQ(Esegui("click frmInputEstrazioni.cmdSuccessiva\n"
                     "click frmInputEstrazioni.cmdCorreggi\nclick frmInputEstrazioni.cmdSuccessiva\n"
                     "click frmInputEstrazioni.cmdMemorizza\ndump messages\n"),
              rifiuto);
    EXPECT_EQ(ReadFile(dir / "Archivi/Estrazioni.ind").substr(2 * 66 + 3, 8), "12122026");
}

TEST_F(InputEstrazioni, CorrectionOfTheLastDrawCannotLeaveItsYear) {
    std::string archivio = ReadFile(dir / "Archivi/Estrazioni.ind");
    // Two steps take the date to 01/01/2024. The question about the empty wheels comes before the
    // check of the year, so the yes is used up although the save is refused, and the second
    // attempt needs an answer of its own. One step back gives 31/12/2023, which is accepted, and
    // Memorizza is then disabled.
    EXPECT_EQ(Esegui(R"(open frmInputEstrazioni
click frmInputEstrazioni.cmdCorreggi
click frmInputEstrazioni.cmdSuccessiva
click frmInputEstrazioni.cmdSuccessiva
dump frmInputEstrazioni.txtGiorno
answer msgbox yes
click frmInputEstrazioni.cmdMemorizza
dump messages
click frmInputEstrazioni.cmdPrecedente
answer msgbox yes
click frmInputEstrazioni.cmdMemorizza
dump frmInputEstrazioni.cmdMemorizza enabled
)"),
              "01\n"
              "MsgBox \"Mancano alcuni numeri. Memorizzi ugualmente ?\" \"308\" \"Conferma\" -> 6\n"
              "MsgBox \"La data corretta deve restare nell'anno 2023 dell'estrazione.\" \"48\" \"Input estrazioni\" -> 1\n"
              "False\n");
    std::string dopo = ReadFile(dir / "Archivi/Estrazioni.ind");
    EXPECT_EQ(dopo.substr(66 + 3, 8), "31122023");
    // A correction rewrites its own record and leaves the draw before it unchanged.
    EXPECT_EQ(dopo.substr(0, 66), archivio.substr(0, 66));
}

// Reads of the Lotto archive that fail, as a disk's read errors do: the next ones counted down.
int lettureGuaste = 0;
// The file name is tested first, so reads of other files do not use up the count. Set to 2, the
// counter fails two reads of the archive and then stays at 0, because the first comparison stops
// it from going negative.
bool LetturaGuasta(const std::filesystem::path& file) {
    return file.filename() == "Estrazioni.ind" && lettureGuaste > 0 && lettureGuaste-- > 0;
}

// The archive unreadable at "Memorizza" (the read and its retry fail): the refusal is told, the
// draws in memory stay as they were, and the store made once the disk reads again, by a second
// "Memorizza" or by the save offered at closing, keeps every number typed, the Nazionale's too.
TEST_F(InputEstrazioni, ADrawStoredAfterAFailedReadKeepsItsNazionale) {
    std::vector<prova::Ruota> undici;
    // Here the stored draws fill the eleventh wheel too, unlike those of SetUp, and the pasted 51
    // to 55 are expected in the new record.
    for (int w = 0; w < 11; ++w) undici.push_back({w + 1, w + 21, w + 41, w + 61, w + 81});
    // Two ways to store the entry after the failure: a second click on Memorizza, or yes to the
    // question at close. Both end by closing the window, so the next pass opens it afresh.
    for (const std::string dopo : {"click frmInputEstrazioni.cmdMemorizza\nclose frmInputEstrazioni\n",
                                   "answer msgbox yes\nclose frmInputEstrazioni\n"}) {
        SCOPED_TRACE(dopo);
        // The archive is written again for each pass, because the pass before has added a third
        // draw to it.
        Lotto({prova::Estrazione("28/12/2023", undici, 150), prova::Estrazione("30/12/2023", undici, 151)});
        const std::string prima = ReadFile(dir / "Archivi/Estrazioni.ind");
        Esegui("open frmInputEstrazioni\nclick frmInputEstrazioni.cmdNuova\n"
               "set frmInputEstrazioni.Text1 \"" +
               Cinquantacinque() + "\"\nclick frmInputEstrazioni.cmdInserisci\n");
        lettureGuaste = 2;
        // Installed after the window has opened and taken the paste, so the two failures fall on
        // the reads made by Memorizza.
        common::ImpostaGuastoLettura(LetturaGuasta);
        const std::string rifiuto = Esegui("click frmInputEstrazioni.cmdMemorizza\ndump messages\n"
                                           "dump frmInputEstrazioni.lblTotaleEstrazioni caption\n");
        // The hook outlives the script, so it is removed before the store that has to succeed and
        // before other tests run.
        common::ImpostaGuastoLettura(nullptr);
        EXPECT_NE(rifiuto.find("Impossibile leggere l'archivio delle estrazioni"), std::string::npos) << rifiuto;
        // Takes the last line of the output: the search starts at size - 2 to pass over the final
        // line end and stops at the one before it. The total must still be 2.
        EXPECT_EQ(rifiuto.substr(rifiuto.rfind('\n', rifiuto.size() - 2) + 1), "2\n") << "the draws in memory kept";
        EXPECT_EQ(ReadFile(dir / "Archivi/Estrazioni.ind"), prima);
        Esegui(dopo);
        const std::string archivio = ReadFile(dir / "Archivi/Estrazioni.ind");
        ASSERT_EQ(archivio.size(), 3u * 66);
        std::string attesi;
        // Byte k has the value k, as box k was given the number k by the paste.
        for (int k = 1; k <= 55; ++k) attesi += static_cast<char>(k);
        EXPECT_EQ(archivio.substr(2 * 66 + 11, 55), attesi) << "every wheel stored, the Nazionale too";
    }
}

} // namespace
