// The printer guard every print button goes through, and the heading the text reports
// open with.
#include "ArchiviProva.h"

#include "common/StampaProtetta.h"
#include "common/TestataRapporto.h"
#include "ui/App.h"
#include "vb/vb.h"

namespace {

class StampanteGuasta : public ui::HeadlessPlatform {
public:
    void Print(const ui::PrintDocument&) override { throw ui::PrinterError(ui::ErrPrinter, "Errore della stampante"); }
};

using StampaProtetta = prova::Cartella;

TEST_F(StampaProtetta, AFailedJobIsToldAsTheWindowTellsItAndDropped) {
    using common::AvvisoStampa;
    struct Caso {
        AvvisoStampa avviso;
        const char* testo; // nullptr: no box
        const char* titolo;
    } casi[] = {
        {AvvisoStampa::NumeroETesto, "Errore 482 Errore della stampante", "Errore"},
        {AvvisoStampa::Testo, "Errore della stampante", "Errore"},
        {AvvisoStampa::Nessuno, nullptr, nullptr},
        // The program's box names the failure and the window; its log line is the reporter's own.
        {AvvisoStampa::Programma, "Errore della stampante\r\n Elenco estrazioni", "Errore inatteso"},
    };
    for (const Caso& c : casi) {
        StampanteGuasta guasta;
        ui::app().SetPlatform(&guasta);
        const bool stampata =
            common::StampaConDialogo([](ui::Printer& p, int) { p.Print("prima"); }, c.avviso, "Elenco estrazioni");
        ui::app().SetPlatform(&platform);
        EXPECT_FALSE(stampata);
        const auto box = guasta.EventsOf("MsgBox");
        if (!c.testo) {
            EXPECT_TRUE(box.empty());
            continue;
        }
        ASSERT_EQ(box.size(), 1u) << c.testo;
        if (c.avviso == AvvisoStampa::Programma)
            EXPECT_NE(box[0].args[0].find(c.testo), std::string::npos) << box[0].args[0];
        else
            EXPECT_EQ(box[0].args[0], c.testo);
        EXPECT_EQ(box[0].args[2], c.titolo);
    }
    // Nothing of the failed jobs is left on the next one's page.
    EXPECT_TRUE(common::StampaConDialogo([](ui::Printer& p, int) { p.Print("dopo"); }));
    ASSERT_EQ(platform.Documents().size(), 1u);
    EXPECT_EQ(platform.Documents()[0].Pages.size(), 1u);

    // An error of no printer kind goes on to the window's reporter, except from the silent windows.
    const auto trabocca = [](ui::Printer& p, int) {
        p.Print("troppo");
        throw vb::Overflow{};
    };
    EXPECT_THROW(common::StampaConDialogo(trabocca), vb::Overflow);
    EXPECT_FALSE(common::StampaConDialogo(trabocca, AvvisoStampa::Nessuno));
    EXPECT_EQ(platform.Documents().size(), 1u);

    platform.AnswerPrinter(0); // cancelled: nothing printed, nothing said
    EXPECT_FALSE(common::StampaConDialogo([](ui::Printer& p, int) { p.Print("annullata"); }));
    EXPECT_EQ(platform.Documents().size(), 1u);
    EXPECT_TRUE(Messaggi().empty());
}

TEST_F(StampaProtetta, AJobThatTurnsThePageGivesThePrinterBackUpright) {
    ui::Printer& stampante = ui::ThePrinter();
    ASSERT_EQ(stampante.Orientation(), ui::vbPRORPortrait);
    const auto orizzontale = [](ui::Printer& p, int) {
        p.SetOrientation(ui::vbPRORLandscape);
        p.Print("larga");
    };
    EXPECT_TRUE(common::StampaConDialogo(orizzontale));
    EXPECT_EQ(stampante.Orientation(), ui::vbPRORPortrait);
    // A failed landscape job too.
    StampanteGuasta guasta;
    ui::app().SetPlatform(&guasta);
    EXPECT_FALSE(common::StampaConDialogo(orizzontale));
    ui::app().SetPlatform(&platform);
    EXPECT_EQ(stampante.Orientation(), ui::vbPRORPortrait);
}

TEST(TestataRapporto, GroupsOfCentredTextsBetweenLinesOfTenBlanks) {
    const std::string dieci(10, ' ');
    EXPECT_EQ(common::TestataRapporto({{"Titolo"}, {"Ruote", ""}}),
              (std::vector<std::string>{dieci, vb::Centrato("Titolo"), dieci, vb::Centrato("Ruote"), std::string(40, ' '),
                                        dieci}));
    EXPECT_EQ(common::TestataRapporto({}), std::vector<std::string>{dieci});
}

} // namespace
