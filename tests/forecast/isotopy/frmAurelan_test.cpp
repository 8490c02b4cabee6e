// The launcher and the help window driven as the user drives them.
#include "FinestreAurelanProva.h"
#include "IsotopieProva.h"

#include "forecast/isotopy/frmHelp.h"
#include "ui/App.h"

namespace {

class AurelanFinestra : public aurelanprova::Finestra {};

TEST_F(AurelanFinestra, LauncherOpensEachMethodOnceOwnedByIt) {
    Apri(isotopieprova::Ambiche(), 3);
    Esegui("open frmAurelan\n");
    ui::Form* lanciatore = ui::app().FindLoaded("frmAurelan");
    ASSERT_NE(lanciatore, nullptr);
    EXPECT_EQ(lanciatore->Caption(), "Aurelan Vostrel By Verdane");
    const char* finestre[] = {"frmMarkers", "frmIsotopiaAmbica", "frmIsotopiaInDistanza2", "frmTerminator2", "frmSciaNumerica"};
    for (int i = 0; i <= 4; ++i) {
        Esegui("click frmAurelan.Command1(" + std::to_string(i) + ")\nclick frmAurelan.Command1(" + std::to_string(i) + ")\n");
        ui::Form* f = ui::app().FindLoaded(finestre[i]);
        ASSERT_NE(f, nullptr) << finestre[i];
        EXPECT_EQ(f->Owner(), lanciatore) << finestre[i];
        EXPECT_TRUE(f->Visible());
    }
    Esegui("click frmAurelan.Command2\n");
    EXPECT_EQ(ui::app().FindLoaded("frmAurelan"), nullptr);
    EXPECT_NE(common::LeggiIni("Quintara11", "Forms", "frmAurelanLeft", ""), "") << "the launcher keeps its place";
    for (const std::string& m : Messaggi()) ADD_FAILURE() << m;
}

TEST_F(AurelanFinestra, HelpTopicsStackUnderTheLastCaptionAndPrint) {
    Apri(isotopieprova::Ambiche(), 3);
    Esegui("open frmMarkers\nclick frmMarkers.cmdHelp\n");
    auto& aiuto = ui::form<forecast::isotopy::frmHelp>();
    EXPECT_EQ(aiuto.Caption(), "  Help per Markers");
    ASSERT_EQ(aiuto.List1.ListCount(), 4) << "three lines and the empty one before the next key";
    EXPECT_EQ(aiuto.List1.List(0), "Per il numero e la ruota scelti si cercano le sue uscite nel periodo;");
    Esegui("open frmSciaNumerica\nclick frmSciaNumerica.cmdHelp\n");
    EXPECT_EQ(aiuto.Caption(), "  Help per Scia inversa");
    EXPECT_EQ(aiuto.List1.ListCount(), 9) << "the last topic runs to the end of the file";
    EXPECT_EQ(aiuto.List1.List(3), "");

    // The topics and the title written over on screen: the printout keeps them as written.
    for (int i = 0; i < aiuto.List1.ListCount(); ++i) aiuto.List1.SetList(i, "scritta sopra");
    aiuto.SetCaption("scritta sopra");
    Esegui("answer printer 2\nclick frmHelp.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    ASSERT_EQ(platform.Documents()[0].Pages.size(), 2u) << "each copy on its own page of one document";
    const auto righe = Pagina(1);
    EXPECT_EQ(righe.at(0), std::string(9, ' ') + "  Help per Scia inversa");
    EXPECT_EQ(righe.at(2), "Per il numero e la ruota scelti si cercano le sue uscite nel periodo;");
    Esegui("answer printer cancel\nclick frmHelp.cmdStampa\n");
    EXPECT_EQ(platform.Documents().size(), 1u);
    for (const std::string& m : Messaggi()) ADD_FAILURE() << m;

    Esegui("click frmHelp.cmdChiudi\n");
    EXPECT_EQ(ui::app().FindLoaded("frmHelp"), nullptr);
}

TEST_F(AurelanFinestra, MissingHelpFileOrKeyLeavesTheWindowAsItWas) {
    Apri(isotopieprova::Ambiche(), 3);
    std::filesystem::remove(dir / demo::kHelpFile);
    Esegui("open frmTerminator2\nclick frmTerminator2.cmdHelp\n");
    auto& aiuto = ui::form<forecast::isotopy::frmHelp>();
    EXPECT_TRUE(aiuto.Visible());
    EXPECT_EQ(aiuto.Caption(), "Aiuto");
    EXPECT_EQ(aiuto.List1.ListCount(), 0);
    testsupport::WriteFile(dir / demo::kHelpFile, "[35]Solo questo\r\nriga\r\n");
    Esegui("click frmTerminator2.cmdHelp\n");
    EXPECT_EQ(aiuto.Caption(), "Aiuto");
    EXPECT_TRUE(Messaggi().empty());
}

TEST_F(AurelanFinestra, StopDialogsCloseFreelyWhenNothingRuns) {
    Apri(isotopieprova::Ambiche(), 3);
    Esegui("open frmElaborazioni1\nclose frmElaborazioni1\nopen frmElaborazioni2\nclose frmElaborazioni2\n");
    EXPECT_EQ(ui::app().FindLoaded("frmElaborazioni1"), nullptr);
    EXPECT_EQ(ui::app().FindLoaded("frmElaborazioni2"), nullptr);
    EXPECT_FALSE(common::ctx().ElaborazioneAnnullata);
}

} // namespace
