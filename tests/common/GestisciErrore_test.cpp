/*
 * Checks how a runtime error becomes a message box and a log line, and how a caught exception
 * becomes an error record. Most tests share a fixture with a folder and a platform that records
 * each box: they queue answers or write settings first, make the call, then read back the recorded
 * events and the log. Two of them go through a real window, where the error starts as an exception
 * thrown by a button's handler. The last test needs no fixture and checks the conversion alone.
 */
#include "ArchiviProva.h"

#include "common/Esecuzione.h"
#include "common/GestisciErrore.h"
#include "ui/Constants.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "vb/vb.h"

using namespace common;
using testsupport::ReadFile;

namespace {

class Reporter : public prova::Cartella {
protected:
    // Reads the whole log at each call, so the result holds the lines of all the reports made so
    // far in the test.
    std::string Log() const { return ReadFile(dir / "IniFile/Errori.log"); }
    const Errore errore{53, "Impossibile trovare il file", "Qnt11"};
};

TEST_F(Reporter, MessageAndLogLine) {
    // Goes in as the style asked for and comes back as the style shown: 0 + 48 = 48. No answer is
    // queued here, and the call still returns vbOK.
    std::int32_t pulsanti = 0;
    EXPECT_EQ(GestisciErrore(errore, "Ripristino pannelli", pulsanti), ui::vbOK);
    EXPECT_EQ(pulsanti, 48) << "0 becomes OK with the exclamation icon";
    auto boxes = platform.EventsOf("MsgBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].args[0],
              " Il programma Quintara 11.2.4 ha prodotto l'errore\r\n 53 : Impossibile trovare il file\r\n Ripristino pannelli");
    EXPECT_EQ(boxes[0].args[1], "48");
    EXPECT_EQ(boxes[0].args[2], "Errore inatteso");

    const std::string log = Log();
    // Guards the substr(19) below, which throws when the text is shorter than 19 characters. Of
    // those first 19 only the slash at index 2 is checked; the rest of the line must match
    // exactly.
    ASSERT_GE(log.size(), 20u);
    EXPECT_EQ(log[2], '/');
    EXPECT_EQ(log.substr(19),
              " Il programma Qnt11 11.2.4 ha prodotto l'errore 53 : Impossibile trovare il file in Ripristino pannelli"
              " 1-Risposto ok . Restrizioni:no\r\n");
}

TEST_F(Reporter, QuestionsProcedureLineAndInfo) {
    // Queued answers are used in order: No for the first box, Yes for the second. The digit in the
    // log is the answer's own value, 7 for No and 6 for Yes.
    platform.AnswerMsgBox(ui::vbNo);
    platform.AnswerMsgBox(ui::vbYes);
    std::int32_t pulsanti = ui::vbYesNo;
    EXPECT_EQ(GestisciErrore(errore, "frmVerifica", pulsanti, "Calcola", "12", "file x.txt"), ui::vbNo);
    // vbYesNo is 4, and 4 + 48 = 52; vbYesNoCancel below is 3, giving 51.
    EXPECT_EQ(pulsanti, 52);
    pulsanti = ui::vbYesNoCancel;
    EXPECT_EQ(GestisciErrore(errore, "frmVerifica", pulsanti), ui::vbYes);
    EXPECT_EQ(pulsanti, 51);
    pulsanti = ui::vbCritical;
    GestisciErrore(errore, "frmVerifica", pulsanti);
    EXPECT_EQ(pulsanti, ui::vbCritical) << "any other style stays";

    auto boxes = platform.EventsOf("MsgBox");
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].args[0], " Il programma Quintara 11.2.4 ha prodotto l'errore\r\n 53 : Impossibile trovare il file\r\n"
                                " frmVerifica.Calcola riga 12\r\n Vuoi continuare l'elaborazione ?");
    EXPECT_EQ(boxes[0].args[1], "52");
    // The third box has no Yes and No buttons, so the question about going on is left out of its
    // text.
    EXPECT_EQ(boxes[2].args[0].find("Vuoi continuare"), std::string::npos);

    std::string log = Log();
    EXPECT_NE(log.find(" in frmVerifica.Calcola riga 12 Info file x.txt 7-Interrotto . Restrizioni:no\r\n"), std::string::npos);
    EXPECT_NE(log.find(" in frmVerifica 6-Ignorato . Restrizioni:no\r\n"), std::string::npos);
    // The inner find gives the end of the first line, so the search covers only the lines after
    // it.
    EXPECT_EQ(log.find("file x.txt", log.find("\r\n")), std::string::npos) << "info goes to the first line only";
}

TEST_F(Reporter, NothingForErrorZeroOrACancelledDialog) {
    for (std::int32_t numero : {0, ErrDialogoAnnullato}) {
        std::int32_t pulsanti = 0;
        // 0 is no button's value (vbOK is 1), so a caller can tell that no box was shown. The
        // style stays 0 too, where a real error would make it 48.
        EXPECT_EQ(GestisciErrore({numero, "x", "Qnt11"}, "Luogo", pulsanti), 0);
        EXPECT_EQ(pulsanti, 0);
    }
    EXPECT_TRUE(platform.EventsOf("MsgBox").empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "IniFile/Errori.log"));
}

TEST_F(Reporter, LogFileSwitchAndUnwritableLog) {
    // Settings are written between calls, and the next report already follows them.
    ScriviImpostazioni("Options", {{"LogFile", "0"}});
    std::int32_t pulsanti = 0;
    GestisciErrore(errore, "A", pulsanti);
    EXPECT_FALSE(std::filesystem::exists(dir / "IniFile/Errori.log")) << "logging off";

    ScriviImpostazioni("Options", {{"LogFile", "1"}});
    ScriviImpostazioni("Restrizioni", {{"Numero", "Y"}});
    // A mask of 90 digits, 45 of them ones: the log gives the numbers as a count, "45 Numeri", but
    // writes the months' mask out as it stands.
    ScriviImpostazioni("Restrizioni", {{"Numeri", std::string(45, '1') + std::string(45, '0')}});
    ScriviImpostazioni("Restrizioni", {{"Mese", "Y"}});
    ScriviImpostazioni("Restrizioni", {{"Mesi", "YYYYYNYYYYYY"}});
    GestisciErrore(errore, "B", pulsanti);
    EXPECT_NE(Log().find(". Restrizioni:45 Numeri - Mesi YYYYYNYYYYYY\r\n"), std::string::npos);

    // A log that can't be written is passed over once the message was shown.
    std::filesystem::remove(dir / "IniFile/Errori.log");
    // A folder under the log's name makes opening it for writing fail. The file has to go first,
    // since a folder can't be created over it.
    std::filesystem::create_directories(dir / "IniFile/Errori.log");
    // Drops the boxes of the calls before, so that the count of 1 below belongs to the last call
    // alone.
    platform.ClearEvents();
    EXPECT_NO_THROW(GestisciErrore(errore, "C", pulsanti));
    EXPECT_EQ(platform.CountOf("MsgBox"), 1u);
}

// A window with a button whose handler a test sets, loaded.
struct frmProva : ui::Form {
    frmProva() : Form("frmProva") {}
    ui::CommandButton cmdCalcola{*this, "cmdCalcola"};
};
// The application takes ownership of the window, so the reference is good only as long as it keeps
// it. The cast holds because the object adopted is the frmProva just made.
frmProva& ApriProva() {
    auto& f = static_cast<frmProva&>(ui::app().Adopt(std::make_unique<frmProva>()));
    f.Load();
    return f;
}

TEST_F(Reporter, ReportsErrorsEscapingEventHandlers) {
    // Has to come before the click: it routes what escapes a handler to the reporter, with window
    // and control names joined by a dot as the place.
    InstallaGestoreErrori();
    frmProva& f = ApriProva();
    f.cmdCalcola.Click = [] { SollevaErrore(ErrNumeroRecord); };
    f.cmdCalcola.UserClick();
    auto boxes = platform.EventsOf("MsgBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].args[0].find(" 63 : Numero di record non valido\r\n frmProva.cmdCalcola"), std::string::npos);
    EXPECT_NE(Log().find(" in frmProva.cmdCalcola 1-Risposto ok "), std::string::npos);
}

// Memory the system could not give, escaping a window's handler: the user reads that memory ran
// short, titled by the window, not an unexpected error, and the window's next click runs.
TEST_F(Reporter, MemoryRunningShortInAHandlerIsToldInTheWindowsWords) {
    InstallaGestoreErrori();
    frmProva& f = ApriProva();
    f.SetCaption("Prova");
    int corse = 0;
    f.cmdCalcola.Click = [&] {
        // Throws on the first run only, so the second click can show that the window still works.
        if (++corse == 1) throw std::bad_alloc();
    };
    f.cmdCalcola.UserClick();
    auto boxes = platform.EventsOf("MsgBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].args[0], MemoriaInsufficienteCalcolo);
    EXPECT_EQ(boxes[0].args[2], "Prova");
    EXPECT_TRUE(f.cmdCalcola.UserClick());
    EXPECT_EQ(corse, 2);
    // Still 1 after two clicks: the second one added no box.
    EXPECT_EQ(platform.CountOf("MsgBox"), 1u);
}

TEST_F(Reporter, MessaggioFileCorrottoAndTrimVar) {
    MessaggioFileCorrotto("C:\\P\\Dati\\Rank.ind");
    auto boxes = platform.EventsOf("MsgBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].args[0], "C:\\P\\Dati\\Rank.ind corrotto o mancante !");
    EXPECT_EQ(boxes[0].args[1], "16");
    EXPECT_EQ(boxes[0].args[2], "Errore");

    EXPECT_EQ(TrimVar(1234), "1234");
    // Numbers come out with no leading space and no zero before the point; text loses the spaces
    // at both ends.
    EXPECT_EQ(TrimVar(0.5), ".5");
    EXPECT_EQ(TrimVar(-2.25), "-2.25");
    EXPECT_EQ(TrimVar("  7200 "), "7200");
}

} // namespace

namespace {

TEST(ErroreCorrente, TheExceptionInFlightAsAPendingError) {
    // ErroreCorrente reads the exception being handled, so it is called inside the catch block;
    // the record is returned by value and outlives it.
    auto errore = [](auto lancia) {
        try {
            lancia();
        } catch (...) {
            return ErroreCorrente();
        }
        return Errore{};
    };
    Errore e = errore([] { throw ErroreRuntime(75, "Errore di accesso al percorso/file", "TidebarLib"); });
    EXPECT_EQ(e.Numero, 75);
    EXPECT_EQ(e.Origine, "TidebarLib");
    e = errore([] { throw vb::Overflow{}; });
    EXPECT_EQ(e.Numero, ErrOverflow);
    EXPECT_EQ(e.Descrizione, "Overflow");
    // Exceptions that carry a number keep it; the standard ones below are mapped to a number by
    // their type.
    EXPECT_EQ(errore([] { throw ui::VbError(380, "Invalid property value"); }).Numero, 380);
    EXPECT_EQ(errore([] { throw std::out_of_range("x"); }).Numero, ErrIndiceFuoriIntervallo);
    EXPECT_EQ(errore([] { throw std::bad_alloc(); }).Numero, ErrMemoriaEsaurita);
    // An int is no std::exception, so it has neither number nor text to read and gets the invalid
    // argument number.
    EXPECT_EQ(errore([] { throw 3; }).Numero, ErrArgomentoNonValido);
    // Outside any catch block the number is 0, which the reporter passes over without a box or a
    // log line.
    EXPECT_EQ(ErroreCorrente().Numero, 0) << "no error in flight";
}

} // namespace
