// The five-level delays window driven as the user drives it: wheels, levels and order,
// the lists and their means, the refusals, the header sort, the printout and the text
// report; and the table of the outputs with a delay too wide for its field.
#include "ArchiviProva.h"
#include "support/ColonneLista.h"
#include "RigheStampate.h"
#include "RitardiLivelliProva.h"

#include "common/ArchivioLotto.h"
#include "common/RapportoTesto.h"
#include "common/TestataRapporto.h"
#include "common/Windows.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "stats/Windows.h"
#include "stats/multilevel/StampaRitardiLivelli.h"
#include "stats/multilevel/frmRitMulti.h"
#include "ui/Constants.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>

using testsupport::ReadFile;

namespace {

class RitMultiFinestra : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        Lotto(livelliprova::ArchivioLivelli());
        common::CaricaNomiRuote();
        // Only 1, 2 and 3 take part, and no Sunday draw.
        std::string numeri(90, '0');
        numeri.replace(0, 3, "111");
        for (const auto& [k, v] : {std::pair<const char*, std::string>{"Numero", "Y"}, {"Numeri", numeri},
                                   {"Giorno", "Y"}, {"Giorni", "NYYYYYY"}})
            common::ScriviImpostazioni("Restrizioni", {{k, v}});
        common::SettaRestrizioni();
        common::RegisterCommonWindows();
        stats::RegisterStatsWindows();
    }
    stats::frmRitMulti& f() { return ui::form<stats::frmRitMulti>(); }
    // Opens the window at the last draw with Bari and Cagliari ticked.
    void Apri() {
        Esegui("open frmRitMulti\n"
               "set frmRitMulti.DTPickerA 30/01/2021\n"
               "set frmRitMulti.chkRuota(1) 1\n"
               "set frmRitMulti.chkRuota(2) 1\n");
    }
    std::vector<std::string> Righe(int i) {
        std::vector<std::string> out;
        const ui::ListView& l = f().ListView[i];
        for (int r = 1; r <= l.Count(); ++r) out.push_back(l.Item(r).Text() + "|" + testsupport::Cella(l, r, "Rit."));
        return out;
    }
    std::vector<std::string> Medie() {
        std::vector<std::string> out;
        for (int i = 0; i <= 4; ++i) out.push_back(f().lbMedia[i].Caption());
        return out;
    }
};

using Testi = std::vector<std::string>;

TEST_F(RitMultiFinestra, FiveLevelsListedWithTheirMeans) {
    Apri();
    EXPECT_EQ(f().Caption(), "Quintara - Ritardi multilivello (consecutivi)");
    EXPECT_EQ(f().cboLivello[2].Text(), " 3");
    EXPECT_EQ(f().cboLivello[2].ListCount(), 30);
    EXPECT_FALSE(f().chkPosizione[1].Enabled());
    EXPECT_EQ(Medie(), (Testi{"Media : 9,0", "Media : 18,0", "Media : 27,0", "Media : 36,0", "Media : 45,0"}));
    EXPECT_FALSE(f().cmdStampa.Enabled());
    Esegui("click frmRitMulti.cmdCalcola\n");
    EXPECT_TRUE(Messaggi().empty());
    EXPECT_TRUE(f().cmdStampa.Enabled());
    EXPECT_TRUE(f().cmdPrintToFile.Enabled());
    // Draw 29 brings 2 on both wheels, once; draw 28 lacks Cagliari and counts, Bari drew it.
    EXPECT_EQ(Righe(0), (Testi{" 3|   2", " 2|   1", " 1|   0"}));
    EXPECT_EQ(Righe(1), (Testi{" 2|   4", " 1|   3", " 3|   3"}));
    EXPECT_EQ(Righe(2), (Testi{" 2|   7", " 3|   6", " 1|   4"}));
    EXPECT_EQ(Righe(3), (Testi{" 1|  22", " 2|  22", " 3|  22"}));
    EXPECT_EQ(Righe(4), (Testi{"--|N.D."}));
    const auto ritardo = [this](int i) {
        return f().ListView[i].Item(1).cells.at(static_cast<std::size_t>(testsupport::Colonna(f().ListView[i], "Rit.")));
    };
    EXPECT_EQ(ritardo(0).ForeColor, ui::RGB(255, 0, 0));
    EXPECT_FALSE(ritardo(4).hasColor);

    // The order is read at the next calculation; a new level changes its mean at once
    // and its list only then.
    Esegui("set frmRitMulti.cboOrdinamento \"Ordina per numero\"\nset frmRitMulti.cboLivello(4) 30\n");
    EXPECT_EQ(f().lbMedia[4].Caption(), "Media : 270,0");
    EXPECT_EQ(Righe(4), (Testi{"--|N.D."}));
    EXPECT_EQ(Righe(2)[0], " 2|   7");
    Esegui("set frmRitMulti.cboLivello(4) \" 2\"\nclick frmRitMulti.cmdCalcola\n");
    EXPECT_EQ(Righe(2), (Testi{" 1|   4", " 2|   7", " 3|   6"}));
    EXPECT_EQ(Righe(4), (Testi{" 1|   3", " 2|   4", " 3|   3"}));

    // A header click sorts by that column's text, the direction reversed each time.
    Esegui("column frmRitMulti.ListView(2) 2\n");
    EXPECT_EQ(Righe(2), (Testi{" 1|   4", " 3|   6", " 2|   7"}));
    Esegui("column frmRitMulti.ListView(2) 2\n");
    EXPECT_EQ(Righe(2), (Testi{" 2|   7", " 3|   6", " 1|   4"}));

    // A wheel click empties the lists; "Tutte" is ten wheels, Nazionale one.
    Esegui("set frmRitMulti.chkRuota(0) 1\n");
    EXPECT_EQ(f().ListView[0].Count(), 0);
    EXPECT_FALSE(f().cmdStampa.Enabled());
    EXPECT_EQ(f().lbMedia[0].Caption(), "Media : 1,8");
    Esegui("set frmRitMulti.chkRuota(11) 1\n");
    EXPECT_EQ(f().chkRuota[0].Value(), ui::vbUnchecked);
    EXPECT_EQ(f().lbMedia[0].Caption(), "Media : 18,0");
    // Firenze to Venezia are never drawn here: with "Tutte" the draws count where Bari or
    // Cagliari drew, as over those two wheels.
    Esegui("set frmRitMulti.chkRuota(0) 1\nclick frmRitMulti.cmdCalcola\n");
    EXPECT_EQ(Righe(0), (Testi{" 1|   0", " 2|   1", " 3|   2"}));
    // Nazionale alone brings no number: no level can be filled.
    Esegui("set frmRitMulti.chkRuota(11) 1\nclick frmRitMulti.cmdCalcola\n");
    EXPECT_EQ(Righe(0), (Testi{"--|N.D."}));
}

// The means count this window's own ticked wheels, whatever another window saved.
TEST_F(RitMultiFinestra, MeansFollowTheOwnWheelsAndPositions) {
    Esegui("open frmRitMulti\nset frmRitMulti.chkRuota(1) 1\n");
    EXPECT_EQ(f().lbMedia[2].Caption(), "Media : 54,0");
    common::ScriviImpostazioni("Settings", {{"Ruote", "YYYYYYYYYYN"}});
    f().UserActivate();
    EXPECT_EQ(f().lbMedia[2].Caption(), "Media : 54,0");
    Esegui("set frmRitMulti.chkPosDet 1\n");
    EXPECT_TRUE(f().chkPosizione[1].Enabled());
    EXPECT_EQ(f().lbMedia[2].Caption(), "Media : 0,0");
    Esegui("set frmRitMulti.chkPosizione(1) 1\nset frmRitMulti.chkPosizione(4) 1\n");
    EXPECT_EQ(f().lbMedia[2].Caption(), "Media : 135,0");
    // No wheel at all: nothing to divide by.
    Esegui("set frmRitMulti.chkRuota(1) 0\n");
    EXPECT_EQ(Medie(), (Testi(5, "Media : 0,0")));
}

TEST_F(RitMultiFinestra, RefusalsComputeNothing) {
    Apri();
    Esegui("set frmRitMulti.chkRuota(1) 0\nset frmRitMulti.chkRuota(2) 0\nclick frmRitMulti.cmdCalcola\n");
    EXPECT_EQ(Messaggi(), Testi{"E' necessario selezionare almeno una ruota!"});
    EXPECT_EQ(f().ListView[0].Count(), 0);
    EXPECT_FALSE(f().cmdStampa.Enabled());

    // Positions asked for and none ticked.
    Esegui("set frmRitMulti.chkRuota(1) 1\nset frmRitMulti.chkPosDet 1\nclick frmRitMulti.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "E' necessario selezionare almeno una posizione estrattiva !");
    EXPECT_EQ(f().ListView[0].Count(), 0);

    // An end date before the archive: the date search says so and nothing changes.
    Esegui("set frmRitMulti.chkPosDet 0\nclick frmRitMulti.cmdCalcola\n");
    const auto prima = Righe(0);
    Esegui("set frmRitMulti.DTPickerA 01/01/2020\nclick frmRitMulti.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back().rfind("La data non può essere inferiore", 0), 0u) << Messaggi().back();
    EXPECT_EQ(Righe(0), prima);
    EXPECT_TRUE(f().cmdStampa.Enabled());

}

TEST_F(RitMultiFinestra, PrintsAndWritesTheReport) {
    Apri();
    Esegui("click frmRitMulti.cmdCalcola\nanswer printer 2\nclick frmRitMulti.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 2u) << "each copy a document of its own";
    const auto righe = prova::RigheStampate(platform.Documents()[0].Pages.at(0));
    EXPECT_EQ(righe, prova::RigheStampate(platform.Documents()[1].Pages.at(0)));
    const std::string titolo = "Quintara - Ritardo multilivello - " + common::DataOraTitolo();
    ASSERT_GT(righe.size(), 10u);
    EXPECT_EQ(righe[2], std::string(static_cast<std::size_t>(vb::RientroCentrato(titolo)) - 1, ' ') + titolo);
    const std::string ruote = " Sulla ruota/e di BA CA  al 30/01/2021";
    EXPECT_EQ(righe[4], std::string(static_cast<std::size_t>(vb::RientroCentrato(ruote)) - 1, ' ') + ruote);
    EXPECT_EQ(righe[6], "     Sono stati esclusi alcuni numeri dalle ricerche");
    const auto bordo = std::find(righe.begin(), righe.end(),
                                 "  *--------------*--------------*--------------*--------------*--------------*");
    ASSERT_NE(bordo, righe.end());
    const Testi tabella(bordo, righe.end());
    ASSERT_EQ(tabella.size(), 4u + 45u);
    EXPECT_EQ(tabella[1], "  |   Liv.   1   |   Liv.   2   |   Liv.   3   |   Liv.   4   |   Liv.   5   |");
    EXPECT_EQ(tabella[2], "  |N. Rit. N. Rit|N. Rit. N. Rit|N. Rit. N. Rit|N. Rit. N. Rit|N. Rit. N. Rit|");
    const std::string riga1 = "    3   2        | 2   4        | 2   7        | 1  22        |-- N.D.       |";
    EXPECT_EQ(tabella[4], riga1);
    EXPECT_EQ(tabella[6], "    1   0        | 3   3        | 1   4        | 3  22        |              |");
    EXPECT_EQ(tabella[48], "                 |              |              |              |              |");

    // A cancelled dialog prints nothing.
    Esegui("answer printer cancel\nclick frmRitMulti.cmdStampa\n");
    EXPECT_EQ(platform.Documents().size(), 2u);

    // The report: the proposed name, the header and the same table at 80 columns.
    const auto file = dir / "livelli.txt";
    Esegui("dump messages\nanswer save " + file.string() + "\nclick frmRitMulti.cmdPrintToFile\n");
    EXPECT_NE(Esegui("dump messages\n").find("Ritardi_multilivello__BA_CA"), std::string::npos);
    const std::string testo = ReadFile(file);
    Testi linee;
    for (std::size_t a = 0, b; (b = testo.find("\r\n", a)) != std::string::npos; a = b + 2) linee.push_back(testo.substr(a, b - a));
    ASSERT_GT(linee.size(), 50u);
    EXPECT_EQ(linee[0], std::string(10, ' '));
    EXPECT_EQ(linee[1], vb::Centrato("Quintara - Ritardi multilivello - " + common::DataOraTitolo()));
    EXPECT_EQ(linee[2], vb::Centrato("Ruote : BA CA "));
    EXPECT_EQ(linee[3], vb::Centrato("Al 30/01/2021"));
    EXPECT_EQ(linee[5], "     Sono stati esclusi alcuni numeri dalle ricerche");
    EXPECT_EQ(linee[linee.size() - 45], riga1 + "  ");
    EXPECT_EQ(linee[linee.size() - 46], std::string(10, ' '));
    EXPECT_EQ(linee[linee.size() - 47], *(bordo + 3));
    EXPECT_EQ(linee.back().size(), 80u);

    // A folder that isn't there: told, nothing written.
    const auto altrove = dir / "manca" / "livelli.txt";
    Esegui("answer save " + altrove.string() + "\nclick frmRitMulti.cmdPrintToFile\n");
    EXPECT_EQ(Messaggi().back(), "Impossibile scrivere il file " + altrove.string() + ": la cartella " + (dir / "manca").string() + " non esiste.");

    // "Tutte" names the report after itself.
    Esegui("set frmRitMulti.chkRuota(0) 1\nclick frmRitMulti.cmdCalcola\nanswer save cancel\nclick frmRitMulti.cmdPrintToFile\n");
    EXPECT_NE(Esegui("dump messages\n").find("Ritardi_multilivello__Tutte"), std::string::npos);
}

TEST_F(RitMultiFinestra, HelpAndBetWindow) {
    Apri();
    Esegui("click frmRitMulti.cmdHelp\nclick frmRitMulti.cmdGioca\n");
    const std::string fatto = Esegui("dump messages\ndump forms\n");
    EXPECT_NE(fatto.find("4070"), std::string::npos) << fatto;
    EXPECT_NE(fatto.find("frmGiocate"), std::string::npos) << fatto;
}

// Delays of four digits widen every delay field and the table with them; "N.D." sits
// under "Rit." whatever the width.
TEST(frmRitMultiStampa, WideDelaysWidenTheTableWithoutCuttingOrShifting) {
    stats::ListeLivelliMostrate liste;
    for (int i = 0; i < 5; ++i) liste[static_cast<std::size_t>(i)].Livello = vb::FormatText(std::to_string(26 + i), "@@");
    for (int r = 1; r <= 46; ++r) liste[0].Righe.emplace_back(vb::FormatText(std::to_string(r), "@@"), r == 46 ? "1234" : "   5");
    liste[4].Righe.emplace_back("--", "N.D.");
    const auto testata = stats::TestataTabellaLivelli(liste);
    const std::string trattini(16, '-');
    EXPECT_EQ(testata[0], "*" + trattini + "*" + trattini + "*" + trattini + "*" + trattini + "*" + trattini + "*");
    EXPECT_EQ(testata[1].substr(0, 35), "|   Liv.  26     |   Liv.  27     |");
    EXPECT_EQ(testata[2].substr(0, 18), "|N. Rit.  N. Rit |");

    common::IntestazioneAnalisi t;
    t.DataFine = "30/01/2021";
    t.Tutte = true;
    const auto righe = stats::RapportoRitardiLivelli(t, liste, "30/01/2021 - 12:00:00");
    const std::string& prima = righe[righe.size() - 45];
    EXPECT_EQ(prima, "    1    5  46 1234|" + std::string(16, ' ') + "|" + std::string(16, ' ') + "|" +
                         std::string(16, ' ') + "|-- N.D.         |");
    // Without wide delays the table keeps its 15 columns a block, "N.D." included.
    liste[0].Righe.resize(1);
    EXPECT_EQ(stats::TestataTabellaLivelli(liste)[0].size(), 76u);
}

} // namespace
