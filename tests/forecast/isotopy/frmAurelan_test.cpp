// The launcher and the help window driven as the user drives them.
#include "FinestreAurelanProva.h"
#include "IsotopieProva.h"

#include "forecast/isotopy/frmHelp.h"
#include "ui/App.h"

#include <filesystem>
#include <sstream>

namespace {

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
class AurelanFinestra : public aurelanprova::Finestra {};

TEST_F(AurelanFinestra, LauncherOpensEachMethodOnceOwnedByIt) {
    Apri(isotopieprova::Ambiche(), 3);
    Esegui("open frmAurelan\n");
    ui::Form* lanciatore = ui::app().FindLoaded("frmAurelan");
    ASSERT_NE(lanciatore, nullptr);
    EXPECT_EQ(lanciatore->Caption(), "Aurelan Vostrel By Verdane");
    // The order matters: the position in this list is the index of the Command1 button that opens
    // the window.
    const char* finestre[] = {"frmMarkers", "frmIsotopiaAmbica", "frmIsotopiaInDistanza2", "frmTerminator2", "frmSciaNumerica"};
    for (int i = 0; i <= 4; ++i) {
        // The second click finds the method already open and must leave it loaded, visible and
        // owned by the launcher.
        Esegui("click frmAurelan.Command1(" + std::to_string(i) + ")\nclick frmAurelan.Command1(" + std::to_string(i) + ")\n");
        ui::Form* f = ui::app().FindLoaded(finestre[i]);
        ASSERT_NE(f, nullptr) << finestre[i];
        EXPECT_EQ(f->Owner(), lanciatore) << finestre[i];
        EXPECT_TRUE(f->Visible());
    }
    Esegui("click frmAurelan.Command2\n");
    EXPECT_EQ(ui::app().FindLoaded("frmAurelan"), nullptr);
    // Read after the launcher has closed. Only the presence of a value is checked, since the place
    // itself may vary.
    EXPECT_NE(common::LeggiIni("Quintara11", "Forms", "frmAurelanLeft", ""), "") << "the launcher keeps its place";
    // No step here should raise a message; if one does, its text becomes the failure.
    for (const std::string& m : Messaggi()) ADD_FAILURE() << m;
}

TEST_F(AurelanFinestra, HelpTopicsStackUnderTheLastCaptionAndPrint) {
    Apri(isotopieprova::Ambiche(), 3);
    // A topic is a line with a number in brackets followed by the title, and its text runs to the
    // next such line or to the end of the file. The empty line before [44] therefore belongs to
    // Markers.
    testsupport::WriteFile(dir / demo::kHelpFile, "Testi\r\n\r\n[34]Markers\r\nLe uscite del numero;\r\nper posizione.\r\n\r\n"
                                                  "[44]Scia inversa\r\nLa scia;\r\nsette numeri.\r\n");
    Esegui("open frmMarkers\nclick frmMarkers.cmdHelp\n");
    auto& aiuto = ui::form<forecast::isotopy::frmHelp>();
    EXPECT_EQ(aiuto.Caption(), "  Help per Markers");
    ASSERT_EQ(aiuto.List1.ListCount(), 3) << "two lines and the empty one before the next key";
    EXPECT_EQ(aiuto.List1.List(0), "Le uscite del numero;");
    // The help window is still open, so the new topic goes under the old one and only the caption
    // changes. Three lines plus two give five, with the old empty line at index 2 between the
    // topics.
    Esegui("open frmSciaNumerica\nclick frmSciaNumerica.cmdHelp\n");
    EXPECT_EQ(aiuto.Caption(), "  Help per Scia inversa");
    EXPECT_EQ(aiuto.List1.ListCount(), 5) << "the last topic runs to the end of the file";
    EXPECT_EQ(aiuto.List1.List(2), "");
    EXPECT_EQ(aiuto.List1.List(4), "sette numeri.");

    // The topics and the title written over on screen: the printout keeps them as written.
    for (int i = 0; i < aiuto.List1.ListCount(); ++i) aiuto.List1.SetList(i, "scritta sopra");
    aiuto.SetCaption("scritta sopra");
    // The answer is queued before the click because the printer dialog is asked for while the
    // click is being handled. Here it asks for two copies.
    Esegui("answer printer 2\nclick frmHelp.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    ASSERT_EQ(platform.Documents()[0].Pages.size(), 2u) << "each copy on its own page of one document";
    const auto righe = Pagina(1);
    // The printed title keeps the two blanks it has in the caption, after the nine of the margin.
    EXPECT_EQ(righe.at(0), std::string(9, ' ') + "  Help per Scia inversa");
    EXPECT_EQ(righe.at(2), "Le uscite del numero;");
    Esegui("answer printer cancel\nclick frmHelp.cmdStampa\n");
    // Cancelling the printer dialog adds no document: the count stays at the one printed before.
    EXPECT_EQ(platform.Documents().size(), 1u);
    for (const std::string& m : Messaggi()) ADD_FAILURE() << m;

    Esegui("click frmHelp.cmdChiudi\n");
    EXPECT_EQ(ui::app().FindLoaded("frmHelp"), nullptr);
}

// A folder with no help file of its own (any folder the demo generator did not make) shows the
// texts the program carries; a folder's own copy holds where it stands, and a key missing from
// it leaves the window as it was. Esc closes the window.
TEST_F(AurelanFinestra, WithoutAFolderCopyTheProgramsHelpShowsAndEscClosesIt) {
    Apri(isotopieprova::Ambiche(), 3);
    // The prepared folder comes with a help file, which has to go before the program's own texts
    // can be seen.
    std::filesystem::remove(dir / demo::kHelpFile);
    Esegui("open frmTerminator2\nclick frmTerminator2.cmdHelp\n");
    {
        // The reference lives in this inner block because Esc unloads the form next; the window
        // opened later is fetched again.
        auto& aiuto = ui::form<forecast::isotopy::frmHelp>();
        EXPECT_TRUE(aiuto.Visible());
        EXPECT_EQ(aiuto.Caption(), "  Help per Terminator - peso figurale");
        EXPECT_GT(aiuto.List1.ListCount(), 20);
    }
    Esegui("key frmHelp Esc\n");
    EXPECT_EQ(ui::app().FindLoaded("frmHelp"), nullptr) << "Esc closes the help";

    // This file has a topic, but not the one the Terminator window asks for. The program's own
    // text must not step in for it: the window opens with its plain caption, an empty list and no
    // message.
    testsupport::WriteFile(dir / demo::kHelpFile, "[35]Solo questo\r\nriga\r\n");
    Esegui("click frmTerminator2.cmdHelp\n");
    auto& aiuto = ui::form<forecast::isotopy::frmHelp>();
    EXPECT_TRUE(aiuto.Visible());
    EXPECT_EQ(aiuto.Caption(), "Aiuto");
    EXPECT_EQ(aiuto.List1.ListCount(), 0);
    EXPECT_TRUE(Messaggi().empty());
}

// The help button of each method window (F1 answers the same) shows the help text shipped
// with the pack: enough to learn the method from, in the window's own words, with a worked
// example.
TEST_F(AurelanFinestra, EachMethodsHelpTextExplainsItsWindowInItsOwnWords) {
    Apri(isotopieprova::Ambiche(), 3);
    // For each window, the title expected after "Help per" and phrases its help must contain,
    // mostly captions and messages the user meets there.
    struct Caso {
        std::string finestra, titolo;
        std::vector<std::string> parole;
    } casi[] = {
        {"frmMarkers", "Markers",
         {"Parametri di ricerca", "Numero", "Ricerca nel/nei", "colpi successivi", "Risultato elaborazione", "1° posizione",
          "\"Sor.\"", "Selezionare la ruota su cui effettuare la ricerca!"}},
        {"frmIsotopiaAmbica", "Isotopia ambica",
         {"Rilevazione isotopie nelle singole estrazioni", "Estrazione del", "Rileva", "Isotopie in",
          "Abbinamento tra le ruote consecutive di", "Numeri più frequenti", "Accoppiam. capogioco", "Ambi più frequenti"}},
        {"frmIsotopiaInDistanza2", "Isotopia ambo in distanza interna",
         {"Rileva", "Ricerca risultati nel/nei", "Numeri più frequenti", "Numeri più freq. stessa dist.",
          "Ambi più frequenti", "Esc", "Prima è necessario rilevare l'isotopia"}},
        {"frmTerminator2", "Terminator - peso figurale",
         {"\"N.\"", "Ricerca nel/nei … colpi succ.", "1° Capogioco", "2° Capogioco", "Doppie figure 6-7-8-9",
          "Formula più frequente", "Formazioni che rispettano le condizioni impostate :", "Interrompi elaborazione",
          "I capogioco devono essere diversi!"}},
        {"frmSciaNumerica", "Scia inversa",
         {"Inizio ricerca dal", "Previsione all'estrazione del", "estrazioni precedenti", "Numeri previsti :",
          "valore scie presenti :", "Analisi del numero", "Annulla ricerca"}},
    };
    for (const Caso& c : casi) {
        Esegui("open " + c.finestra + "\nclick " + c.finestra + ".cmdHelp\n");
        auto& aiuto = ui::form<forecast::isotopy::frmHelp>();
        EXPECT_EQ(aiuto.Caption(), "  Help per " + c.titolo) << c.finestra;
        // The words of the lines as one text, single blanks between them: a phrase may run
        // over a line end.
        std::string testo;
        // Counts words, not lines: the inner loop adds one for each word it reads, and reading by
        // words also drops indents and empty lines.
        int quante = 0;
        for (int i = 0; i < aiuto.List1.ListCount(); ++i) {
            std::istringstream riga(aiuto.List1.List(i));
            // With one blank after each word, a phrase split as "Numeri più" and "frequenti" over
            // two lines is still found whole.
            for (std::string parola; riga >> parola; ++quante) testo += parola + " ";
        }
        // The full text goes into the failure message, so a short or wrong topic can be read
        // straight from the test output.
        EXPECT_GE(quante, 300) << c.finestra << ": too short to learn the method from\n" << testo;
        for (const std::string& parola : c.parole)
            EXPECT_NE(testo.find(parola), std::string::npos) << c.finestra << " never says " << parola;
        EXPECT_NE(testo.find("Esempio."), std::string::npos) << c.finestra << ": no worked example";
        ui::HandlerFrame frame;
        // Topics stack while the help window stays open. Without this unload the next method would
        // be checked against this text as well, and its words and phrases could be found in the
        // wrong topic.
        aiuto.Unload();
    }
    for (const std::string& m : Messaggi()) ADD_FAILURE() << m;
}

TEST_F(AurelanFinestra, StopDialogsCloseFreelyWhenNothingRuns) {
    Apri(isotopieprova::Ambiche(), 3);
    // These dialogs serve to stop a running calculation. With none running, closing them must go
    // through at once.
    Esegui("open frmElaborazioni1\nclose frmElaborazioni1\nopen frmElaborazioni2\nclose frmElaborazioni2\n");
    EXPECT_EQ(ui::app().FindLoaded("frmElaborazioni1"), nullptr);
    EXPECT_EQ(ui::app().FindLoaded("frmElaborazioni2"), nullptr);
    // Closing with nothing to stop must not leave the shared cancel flag set, as it lives in the
    // common context and outlasts the dialogs.
    EXPECT_FALSE(common::ctx().ElaborazioneAnnullata);
}

} // namespace
