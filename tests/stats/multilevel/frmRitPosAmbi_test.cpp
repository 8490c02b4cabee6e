// The positional delays window driven as the user drives it: formation and number, the
// option, the refusal without wheels, a stop during the pass, the printout with its page
// question and the text report; and the output lines on their own.
#include "RigheStampate.h"
#include "ArchiviProva.h"
#include "support/ColonneLista.h"
#include "RitPosAmbiProva.h"

#include "bets/Windows.h"
#include "common/ArchivioLotto.h"
#include "common/Windows.h"
#include "common/frmElaborazioni.h"
#include "common/modSettaggi.h"
#include "quintara-demo/demo_folder.h"
#include "stats/multilevel/StampaRitardiPosizioneAmbi.h"
#include "stats/Windows.h"
#include "stats/multilevel/frmRitPosAmbi.h"
#include "ui/Constants.h"
#include "vb/vb.h"

using testsupport::ReadFile;

namespace {

class RitPosAmbiFinestra : public prova::Cartella {
protected:
    void Apri(const std::vector<common::RecordEstrazione>& archivio) {
        Lotto(archivio);
        common::CaricaNomiRuote();
        common::SettaRestrizioni();
        common::RegisterCommonWindows();
        stats::RegisterStatsWindows();
        bets::RegisterBetsWindows();
        std::filesystem::create_directories(dir / "Dati");
        testsupport::WriteFile(dir / "Dati/Datiambi.dat", demo::MakeAmbiTable());
    }
    stats::frmRitPosAmbi& f() { return ui::form<stats::frmRitPosAmbi>(); }
    std::vector<std::string> Lista() { return f().ListView[0].Dump(); }
};

// Bari and Cagliari, 1 to 4 January 2000: 1-2 in draw 1; 3-4 on both wheels and 1-2, 1-3,
// 1-4, 2-3, 2-4 on Cagliari in draw 2; nothing of decina 0 in draw 3; no whole wheel in draw 4.
std::vector<common::RecordEstrazione> Decina0() {
    const prova::Ruota fuori{81, 82, 83, 84, 85};
    return ritposprova::Archivio({{{1, 2, 81, 82, 83}},
                                  {{3, 4, 81, 82, 83}, {4, 1, 2, 3, 85}},
                                  {fuori, fuori},
                                  {{0, 0, 0, 0, 0}, {1, 2, 0, 4, 5}}});
}

const std::string Decina0BariCagliari = "open frmRitPosAmbi\n"
                                        "set frmRitPosAmbi.chkRuota(1) 1\n"
                                        "set frmRitPosAmbi.chkRuota(2) 1\n"
                                        "click frmRitPosAmbi.cmdFormazione(1)\n"
                                        "click frmRitPosAmbi.cmdNumero(0)\n";

std::vector<std::string> Righe(const std::string& testo) {
    std::vector<std::string> righe;
    for (std::size_t a = 0, b; (b = testo.find("\r\n", a)) != std::string::npos; a = b + 2)
        righe.push_back(testo.substr(a, b - a));
    return righe;
}

TEST_F(RitPosAmbiFinestra, FormationAndNumberWithAndWithoutTheOption) {
    Apri(Decina0());
    Esegui("open frmRitPosAmbi\n");
    EXPECT_EQ(f().Caption(), "Quintara - Ritardo di posizione degli ambi");
    EXPECT_EQ(f().lblDescrizione.Caption(), " Tutti i 4005 Ambi");
    EXPECT_FALSE(f().chkRitardiFormazione.Enabled());
    EXPECT_FALSE(f().cmdNumero[0].Enabled());
    EXPECT_FALSE(f().cmdStampa.Enabled());

    Esegui(Decina0BariCagliari);
    EXPECT_EQ(f().lblDescrizione.Caption(), " Ambi in Decina 0");
    EXPECT_TRUE(f().chkRitardiFormazione.Enabled());
    EXPECT_FALSE(f().cmdNumero[9].Enabled()) << "decine go from 0 to 8";
    const std::string out = Esegui("click frmRitPosAmbi.cmdCalcola(0)\n"
                                   "dump frmRitPosAmbi.lblEstrazioniConsiderate caption\n");
    EXPECT_EQ(out, "3 di 4 estrazioni analizzate (dal 01/01/2000 al 04/01/2000)\n");
    auto lista = Lista();
    ASSERT_EQ(lista.size(), 46u);
    EXPECT_EQ(lista[0], "Ambo\tRit. Posizione\tRit. Cronologico\tRapp. RP/RC\tPosizione");
    // Never out: first, RC = J; the place held only in the last counted draw.
    EXPECT_EQ(lista[1], " 1- 5\t    1\t    3\t0,333\t    1");
    // 3-4 came out twice in draw 2 and stands at its later place, after 2-4.
    EXPECT_EQ(lista[42], " 3- 4\t    1\t    1\t1,000\t   42");
    EXPECT_EQ(lista[45], " 2- 3\t    1\t    1\t1,000\t   45");
    const auto& voce = f().ListView[0].Item(1);
    EXPECT_TRUE(voce.cells[0].Bold);
    EXPECT_EQ(voce.cells[0].ForeColor, ui::RGB(0, 0, 192));
    EXPECT_EQ(voce.cells.at(static_cast<std::size_t>(testsupport::Colonna(f().ListView[0], "Rit. Posizione"))).ForeColor,
              ui::RGB(128, 0, 0));
    EXPECT_TRUE(f().cmdStampa.Enabled());
    EXPECT_TRUE(f().cmdPrintToFile.Enabled());
    EXPECT_EQ(ui::app().FindLoaded(common::frmElaborazioni::FormName), nullptr);

    // The option: draw 3 holds no ambo of the decina and is not counted.
    Esegui("set frmRitPosAmbi.chkRitardiFormazione 1\nclick frmRitPosAmbi.cmdCalcola(0)\n");
    EXPECT_EQ(f().lblEstrazioniConsiderate.Caption(), "2 di 4 estrazioni analizzate (dal 01/01/2000 al 04/01/2000)");
    lista = Lista();
    EXPECT_EQ(lista[1], " 1- 5\t    0\t    2\t0,000\t    1");
    EXPECT_EQ(lista[45], " 2- 3\t    0\t    0\t0,000\t   45");

    // A header click sorts by that column's text; the next calculation is in ranking order again.
    Esegui("column frmRitPosAmbi.ListView(0) 5\n");
    EXPECT_EQ(Lista()[1].substr(0, 5), " 2- 3");
    Esegui("click frmRitPosAmbi.cmdCalcola(0)\n");
    EXPECT_EQ(Lista()[1].substr(0, 5), " 1- 5");

    // Choosing "Tutti i 4005 ambi" unticks and disables the option and empties the list.
    Esegui("click frmRitPosAmbi.cmdFormazione(8)\n");
    EXPECT_EQ(f().chkRitardiFormazione.Value(), ui::vbUnchecked);
    EXPECT_FALSE(f().chkRitardiFormazione.Enabled());
    EXPECT_EQ(f().ListView[0].Count(), 0);
    EXPECT_FALSE(f().cmdStampa.Enabled());
    Esegui("click frmRitPosAmbi.cmdFormazione(4)\n");
    EXPECT_EQ(f().lblDescrizione.Caption(), " Ambi di Vertibili ");
    Esegui("click frmRitPosAmbi.cmdCalcola(0)\n");
    EXPECT_EQ(f().ListView[0].Count(), 28);
    EXPECT_EQ(Lista()[1].substr(0, 5), "12-21");
}

TEST_F(RitPosAmbiFinestra, RefusesWithoutWheelsAndKeepsTheList) {
    Apri(Decina0());
    Esegui(Decina0BariCagliari + "click frmRitPosAmbi.cmdCalcola(0)\n");
    ASSERT_EQ(f().ListView[0].Count(), 45);
    // Unticking a wheel empties the list; with none left the calculation is refused.
    Esegui("set frmRitPosAmbi.chkRuota(1) 0\nset frmRitPosAmbi.chkRuota(2) 0\nclick frmRitPosAmbi.cmdCalcola(0)\n");
    EXPECT_EQ(Messaggi(), std::vector<std::string>{"E' necessario selezionare almeno una ruota!"});
    EXPECT_EQ(platform.EventsOf("MsgBox")[0].args[2], "Errore");
    EXPECT_EQ(f().ListView[0].Count(), 0);
    EXPECT_EQ(f().lblEstrazioniConsiderate.Caption(), "3 di 4 estrazioni analizzate (dal 01/01/2000 al 04/01/2000)");
    EXPECT_EQ(platform.YieldCount(), 4) << "only the first calculation walked its draws";
}

// A stop from the stop window during the pass: the window takes no input meanwhile; the
// list still shows the draws walked, with the draw reached, and can be printed.
TEST_F(RitPosAmbiFinestra, StopDuringThePassKeepsWhatWasWalked) {
    Apri(ritposprova::ArchivioCompleto(3, 200));
    const std::int32_t fine = common::ctx().NumeroEstrazioni;
    Esegui("open frmRitPosAmbi\n");
    std::vector<std::string> avanzamento;
    int yields = 0;
    bool bloccati = true;
    std::function<void()> azione = [&] {
        ++yields;
        avanzamento.push_back(f().lblEstrazioniConsiderate.Caption());
        bloccati = bloccati && !f().cmdFormazione[0].UserClick() && !f().chkRuota[1].UserClick() &&
                   !f().cmdCalcola[0].UserClick() && !f().ListView[0].UserClickColumn(1);
        if (yields == 121) ui::form<common::frmElaborazioni>().cmdStop.UserClick();
        else platform.DuringYield(azione);
    };
    platform.DuringYield(azione);
    Esegui("click frmRitPosAmbi.cmdCalcola(0)\n");
    EXPECT_TRUE(bloccati);
    EXPECT_EQ(f().lblDescrizione.Caption(), " Tutti i 4005 Ambi");
    const std::int32_t inizio = common::ctx().IndiceInizioRicerca;
    EXPECT_GT(inizio, 1) << "every ambo came out: the pass starts late";
    EXPECT_EQ(avanzamento[1], "0 di " + std::to_string(fine - inizio + 1) + " estrazioni analizzate");
    EXPECT_EQ(avanzamento[51], "50 di " + std::to_string(fine - inizio + 1) + " estrazioni analizzate");
    EXPECT_EQ(f().lblEstrazioniConsiderate.Caption(), "120 di " + std::to_string(fine - inizio + 1) +
                                                         " estrazioni analizzate (dal " + common::DataEstrazione(inizio) +
                                                         " al " + common::DataEstrazione(inizio + 120) + ")");
    EXPECT_EQ(f().ListView[0].Count(), 4005);
    EXPECT_EQ(f().ProgressBar1.Value(), f().ProgressBar1.Max());
    EXPECT_TRUE(f().cmdStampa.Enabled());
    EXPECT_TRUE(f().cmdFormazione[0].UserClick()) << "the inputs come back";
    EXPECT_EQ(ui::app().FindLoaded(common::frmElaborazioni::FormName), nullptr);
    EXPECT_EQ(common::ctx().ElaborazioneInCorso(), 0);

    // The same through the script: the stop button, then Esc pressed during the pass, each
    // at the first draw; an Esc from before the pass is not a stop.
    const std::string out = Esegui("click frmRitPosAmbi.cmdFormazione(7)\n"
                                   "during-yield click frmElaborazioni.cmdStop\n"
                                   "click frmRitPosAmbi.cmdCalcola(0)\n"
                                   "dump frmRitPosAmbi.lblEstrazioniConsiderate caption\n"
                                   "click frmRitPosAmbi.cmdFormazione(6)\nduring-yield esc\n"
                                   "click frmRitPosAmbi.cmdCalcola(0)\n"
                                   "dump frmRitPosAmbi.lblEstrazioniConsiderate caption\n"
                                   "dump frmRitPosAmbi.cmdStampa enabled\n"
                                   "esc\nclick frmRitPosAmbi.cmdCalcola(0)\n"
                                   "dump frmRitPosAmbi.lblEstrazioniConsiderate caption\n");
    const std::string pianificate = std::to_string(fine - inizio + 1) + " estrazioni analizzate (dal " +
                                    common::DataEstrazione(inizio) + " al ";
    EXPECT_EQ(out, "0 di " + pianificate + common::DataEstrazione(inizio) + ")\n" + "0 di " + pianificate +
                       common::DataEstrazione(inizio) + ")\nTrue\n" + std::to_string(fine - inizio + 1) + " di " +
                       pianificate + common::DataEstrazione(fine) + ")\n");
    EXPECT_EQ(f().ListView[0].Count(), 45);
}

TEST_F(RitPosAmbiFinestra, PrintoutAsksForThePagesItNeedsAndTheReportIsWritten) {
    Apri(Decina0());
    Esegui("open frmRitPosAmbi\nclick frmRitPosAmbi.cmdCalcola(0)\n"
           "answer msgbox no\nclick frmRitPosAmbi.cmdStampa\n");
    EXPECT_EQ(Messaggi(), std::vector<std::string>{"Sono previste 41 pagine. Stampi ?"});
    EXPECT_EQ(platform.EventsOf("MsgBox")[0].args[1],
              std::to_string(ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2));
    EXPECT_EQ(platform.EventsOf("MsgBox")[0].args[2], "Conferma");
    EXPECT_TRUE(platform.Documents().empty());
    // All cadenze: 360 rows on 4 pages, the fourth with rows 301-350 left and 351-360 right.
    Esegui("click frmRitPosAmbi.cmdFormazione(0)\nclick frmRitPosAmbi.cmdCalcola(0)\n"
           "answer msgbox yes\nanswer printer 1\nclick frmRitPosAmbi.cmdStampa\n");
    EXPECT_EQ(Messaggi().back(), "Sono previste 4 pagine. Stampi ?");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto& cadenze = platform.Documents()[0].Pages;
    ASSERT_EQ(cadenze.size(), 4u);
    const auto quarta = prova::RigheStampate(cadenze[3]);
    ASSERT_GE(quarta.size(), 61u);
    EXPECT_EQ(vb::Trim(quarta[5]), "Pag. 4");
    EXPECT_EQ(quarta[11].substr(36, 5), "  301");
    EXPECT_EQ(quarta[11].substr(83, 5), "  351");
    EXPECT_EQ(quarta[11 + 9].substr(83, 5), "  360");
    EXPECT_EQ(quarta[11 + 10].size(), 41u) << "no right half after row 360";
    EXPECT_EQ(quarta[11 + 49].substr(36, 5), "  350");

    // Decina 0 on Bari and Cagliari, two copies: one page each, each copy numbered from 1.
    Esegui(Decina0BariCagliari + "click frmRitPosAmbi.cmdCalcola(0)\n");
    // The headings name the ambi chosen, whatever the label on screen now reads.
    f().lblDescrizione.SetCaption("scritta sopra");
    Esegui("answer msgbox yes\nanswer printer 2\nclick frmRitPosAmbi.cmdStampa\n");
    EXPECT_EQ(Messaggi().back(), "Sono previste 1 pagine. Stampi ?");
    ASSERT_EQ(platform.Documents().size(), 2u);
    const auto& pagine = platform.Documents()[1].Pages;
    ASSERT_EQ(pagine.size(), 2u);
    const auto prima = prova::RigheStampate(pagine[0]);
    EXPECT_EQ(prima[1], std::string(11, ' ') + "Quintara - Ritardo di posizione degli ambi al 04/01/2000");
    EXPECT_EQ(prima[2], std::string(17, ' ') + "Elaborazione effettuata su Ambi in Decina 0");
    EXPECT_EQ(prima[3], std::string(31, ' ') + "Ruota/e : BA CA");
    EXPECT_EQ(vb::Trim(prima[5]), "Pag. 1");
    EXPECT_EQ(prima[7], std::string(11, ' ') + "Ritardi di posizione al 04/01/2000");
    EXPECT_EQ(prima[9], "  Ambo  Rit.pos. Rit.crono  RP/RC  Posizione  -  Ambo  Rit.pos. Rit.crono  RP/RC  Posizione ");
    EXPECT_EQ(prima[11], "   1- 5     1         3     0,333       1");
    EXPECT_EQ(prima[11 + 44], "   2- 3     1         1     1,000      45");
    EXPECT_EQ(vb::Trim(prova::RigheStampate(pagine[1])[5]), "Pag. 1");

    const auto file = dir / "posizione.txt";
    Esegui("answer save " + file.string() + "\nclick frmRitPosAmbi.cmdPrintToFile\n");
    EXPECT_EQ(platform.EventsOf("ShowSave")[0].args[2], "Ritardo_posizione_ambi_ BA CA");
    const auto righe = Righe(ReadFile(file));
    ASSERT_EQ(righe.size(), 8u + 1u + 50u);
    EXPECT_EQ(righe[0], std::string(10, ' '));
    EXPECT_EQ(righe[1], std::string(12, ' ') + "Quintara - Ritardo di posizione degli ambi al 04/01/2000");
    EXPECT_EQ(righe[3], std::string(32, ' ') + "Ruota/e : BA CA");
    EXPECT_EQ(righe[5], "   Ritardi di posizione al 04/01/2000");
    EXPECT_EQ(righe[7], "  Ambo  Rit.pos. Rit.crono  RP/RC  Posizione  -  Ambo  Rit.pos. Rit.crono  RP/RC  Posizione ");
    EXPECT_EQ(righe[8], std::string(10, ' '));
    EXPECT_EQ(vb::RTrim(righe[9]), "   1- 5     1         3     0,333       1");
    EXPECT_EQ(righe[9].size(), 100u);
    EXPECT_EQ(righe[58], std::string(100, ' ')) << "no row 50 in a list of 45";

    // A file that can't be written is told.
    Esegui("answer save " + (dir / "manca" / "p.txt").string() + "\nclick frmRitPosAmbi.cmdPrintToFile\n");
    EXPECT_EQ(Messaggi().back(), "Impossibile scrivere il file " + (dir / "manca" / "p.txt").string() + ": la cartella " + (dir / "manca").string() + " non esiste.");
}

TEST_F(RitPosAmbiFinestra, GiocaOpensTheBetWindowAndHelpItsTopic) {
    Apri(Decina0());
    Esegui("open frmRitPosAmbi\nclick frmRitPosAmbi.cmdGioca\nclick frmRitPosAmbi.cmdHelp\n");
    const ui::Form* giocate = ui::app().FindLoaded("frmGiocate");
    ASSERT_NE(giocate, nullptr);
    EXPECT_TRUE(giocate->Visible());
    ASSERT_EQ(platform.CountOf("Help"), 1u);
    EXPECT_EQ(platform.EventsOf("Help")[0].args[1], "4190");
}

// The output lines on their own: both halves of a block, a wider value kept whole, and
// the page count of a full last block.
TEST(frmRitPosAmbiStampa, BlocksPutOneHundredRowsSideBySide) {
    std::vector<stats::RigaRitPosAmbi> righe;
    for (int i = 1; i <= 101; ++i)
        righe.push_back({stats::TestoAmboPosizione({1, i % 89 + 2}), "    2", i == 51 ? "123456" : "   10", "0,200",
                         vb::FormatText(std::to_string(i), "@@@@@")});
    const auto blocco = stats::BloccoRitPosAmbi(righe, 0);
    ASSERT_EQ(blocco.size(), 50u);
    EXPECT_EQ(blocco[0], "   1- 3     2        10     0,200       1         1-53     2     123456    0,200      51" +
                             std::string(12, ' '));
    EXPECT_EQ(stats::BloccoRitPosAmbi(righe, 100)[0], "   1-14     2        10     0,200     101" + std::string(59, ' '));
    EXPECT_EQ(stats::BloccoRitPosAmbi(righe, 100)[1], std::string(100, ' '));
    // A list of exactly 100 rows fills one page.
    EXPECT_EQ(stats::PagineRitPosAmbi(100), 1);
    EXPECT_EQ(stats::PagineRitPosAmbi(101), 2);
    EXPECT_EQ(stats::PagineRitPosAmbi(4005), 41);
    EXPECT_EQ(stats::PagineRitPosAmbi(36), 1);
    stats::DatiRitPosAmbi d;
    d.Tutte = true;
    EXPECT_EQ(stats::NomeRapportoRitPosAmbi(d), "Ritardo_posizione_ambi_Tutte");
    EXPECT_EQ(stats::TestateRitPosAmbi(d)[2], "Ruota/e : Tutte");
}

} // namespace
