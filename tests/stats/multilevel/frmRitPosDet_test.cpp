// The delays-by-position window driven as the user drives it through the scenario
// runner: wheels, calculation in both orders, the lists, the printout on one or two
// pages, the text report, the refusal without wheels, "Gioca" and help.
#include "ArchiviProva.h"
#include "PaginaStampabile.h"
#include "support/ColonneLista.h"
#include "RigheStampate.h"
#include "RitardiPosizioneProva.h"

#include "bets/wagers/frmGiocate.h"
#include "common/ArchivioLotto.h"
#include "common/RapportoTesto.h"
#include "common/Windows.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "stats/Windows.h"
#include "stats/multilevel/frmRitPosDet.h"
#include "ui/Constants.h"
#include "vb/vb.h"

#include <sstream>

using testsupport::ReadFile;

namespace {

class frmRitPosDetFinestra : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        Lotto(ritardiposizioneprova::Archivio());
        common::CaricaNomiRuote();
        common::RegisterCommonWindows();
        stats::RegisterStatsWindows();
    }
    stats::frmRitPosDet& f() { return ui::form<stats::frmRitPosDet>(); }
    // Opens the window on Bari and Cagliari up to the last draw.
    void Apri() {
        Esegui("open frmRitPosDet\n"
               "set frmDati.txtNumEstrazioneInizio 1\n"
               "set frmRitPosDet.chkRuota(1) 1\n"
               "set frmRitPosDet.chkRuota(2) 1\n"
               "set frmRitPosDet.DTPickerA 05/01/2021\n");
    }
    // Only the first `quanti` numbers allowed.
    void PrimiNumeri(int quanti) {
        common::ScriviImpostazioni("Restrizioni", {{"Numero", "Y"}});
        common::ScriviImpostazioni("Restrizioni", {{"Numeri", std::string(static_cast<std::size_t>(quanti), '1') + std::string(static_cast<std::size_t>(90 - quanti), '0')}});
        common::SettaRestrizioni();
    }
    // The value shown beside number n in list k.
    std::string Valore(int k, int n) {
        const auto& lista = f().ListView[k];
        for (int i = 1; i <= lista.Count(); ++i)
            if (vb::Val(lista.CellText(i, 0)) == n) return testsupport::Cella(lista, i, k == 5 ? "Tot." : "Rit.");
        return "(none)";
    }
    int Righe() {
        int n = 0;
        for (int k = 0; k <= 5; ++k) n += f().ListView[k].Count();
        return n;
    }
};

std::vector<std::string> Ultime(const std::string& testo, std::size_t n) {
    std::vector<std::string> righe;
    std::istringstream in(testo);
    for (std::string r; std::getline(in, r);) righe.push_back(r);
    return {righe.end() - static_cast<std::ptrdiff_t>(std::min(n, righe.size())), righe.end()};
}

TEST_F(frmRitPosDetFinestra, CalculatesTheSixListsInEitherOrder) {
    Apri();
    EXPECT_EQ(f().Caption(), "Quintara - Ritardi in posizione determinata");
    EXPECT_FALSE(f().cmdStampa.Enabled());
    Esegui("click frmRitPosDet.cmdCalcola\n");
    EXPECT_TRUE(f().cmdStampa.Enabled());
    EXPECT_TRUE(f().cmdPrintToFile.Enabled());
    // Position 1 by delay: ties by number, the end draw's numbers last.
    const std::string primaPosizione = Esegui("dump frmRitPosDet.ListView(0)\n");
    EXPECT_EQ(primaPosizione.substr(0, primaPosizione.find('\n')), "N.\tRit.");
    EXPECT_EQ(Ultime(primaPosizione, 6),
              (std::vector<std::string>{"16\t   2", "30\t   2", "50\t   1", "55\t   1", "60\t   0", "65\t   0"}));
    const std::string somma = Esegui("dump frmRitPosDet.ListView(5)\n");
    EXPECT_EQ(somma.rfind("N.\tTot.\n20\t  25\n21\t  25\n", 0), 0u) << somma;
    EXPECT_EQ(Valore(5, 1), "  22");
    EXPECT_EQ(Valore(1, 3), "   2") << "out in position 2 on Cagliari";
    EXPECT_EQ(f().ListView[0].Item(1).cells.at(static_cast<std::size_t>(testsupport::Colonna(f().ListView[0], "Rit."))).ForeColor,
              ui::RGB(255, 0, 0));

    // A new order empties the lists and keeps the print buttons; the next calculation
    // lists by number.
    Esegui("set frmRitPosDet.cboOrdinamento \"Ordina per numero\"\n");
    EXPECT_EQ(Righe(), 0);
    EXPECT_TRUE(f().cmdStampa.Enabled());
    Esegui("click frmRitPosDet.cmdCalcola\n");
    EXPECT_EQ(Ultime(Esegui("dump frmRitPosDet.ListView(0)\n"), 90).front(), " 1\t   4");
    EXPECT_EQ(f().ListView[5].CellText(90, 0), "90");

    // A header click reverses the column's order.
    Esegui("column frmRitPosDet.ListView(0) 1\n");
    EXPECT_EQ(f().ListView[0].CellText(1, 0), "90");

    // "Tutte" leaves Nazionale out; Nazionale alone has it.
    Esegui("set frmRitPosDet.chkRuota(0) 1\n");
    EXPECT_EQ(Righe(), 0);
    EXPECT_FALSE(f().cmdStampa.Enabled());
    Esegui("click frmRitPosDet.cmdCalcola\n");
    EXPECT_EQ(Valore(0, 70), "   5");
    EXPECT_EQ(Valore(0, 81), "   0");
    Esegui("set frmRitPosDet.chkRuota(11) 1\nclick frmRitPosDet.cmdCalcola\n");
    EXPECT_EQ(f().chkRuota[0].Value(), ui::vbUnchecked);
    EXPECT_EQ(Valore(0, 70), "   0");
    EXPECT_EQ(Valore(0, 81), "   1");
}

TEST_F(frmRitPosDetFinestra, RefusesWithoutWheelsAndComputesNothing) {
    Apri();
    Esegui("click frmRitPosDet.cmdCalcola\n"
           "set frmRitPosDet.chkRuota(1) 0\nset frmRitPosDet.chkRuota(2) 0\n"
           "set frmRitPosDet.DTPickerA 03/01/2021\n"
           "click frmRitPosDet.cmdCalcola\n");
    EXPECT_EQ(Messaggi(), std::vector<std::string>{"E' necessario selezionare almeno una ruota!"});
    EXPECT_EQ(Righe(), 0);
    EXPECT_FALSE(f().cmdStampa.Enabled());
    EXPECT_FALSE(f().cmdPrintToFile.Enabled());
    EXPECT_EQ(f().DTPickerA.Value(), vb::DateSerial(2021, 1, 3)) << "no end draw was looked for";

    // An end date the search refuses ends the click with the lists empty.
    Esegui("set frmRitPosDet.chkRuota(1) 1\nset frmRitPosDet.DTPickerA 09/01/2021\nclick frmRitPosDet.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back().rfind("La data non può essere superiore", 0), 0u) << Messaggi().back();
    EXPECT_EQ(Righe(), 0);
    EXPECT_FALSE(f().cmdStampa.Enabled());
}

TEST_F(frmRitPosDetFinestra, PrintsTwoPagesOnlyWhenMoreThan45NumbersAreListed) {
    Apri();
    Esegui("click frmRitPosDet.cmdCalcola\nanswer printer 2\nclick frmRitPosDet.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 2u) << "one document a copy";
    const std::string titolo = "Quintara - Ritardo posizione determinata - " + common::DataOraTitolo();
    for (const auto& documento : platform.Documents()) {
        ASSERT_EQ(documento.Pages.size(), 2u);
        const auto uno = prova::RigheStampate(documento.Pages[0]);
        // The printable area holds 56 lines of Courier New 12: the 12 of the heading and 44
        // rows; row 45 opens page 2 under its page mark and the table lines.
        ASSERT_EQ(uno.size(), 56u);
        EXPECT_EQ(uno[2], std::string(7, ' ') + titolo);
        EXPECT_EQ(uno[4], std::string(21, ' ') + " Sulla ruota/e di BA CA al 05/01/2021" + std::string(10, ' ') + "Pag. 1");
        EXPECT_EQ(uno[6], "     Non sono state applicate restrizioni nella ricerca");
        EXPECT_EQ(uno[8], "  *-----------*-----------*-----------*-----------*-----------*----------*");
        EXPECT_EQ(uno[10], "  |  N.  Rit. |  N.  Rit. |  N.  Rit. |  N.  Rit. |  N.  Rit. |  N.  Rit.| ");
        // Row 1: each list's first number in bold, its value in six places after it.
        EXPECT_EQ(uno[12], "     3     5     4     5     1     5     1     5     1     5    20    25");
        const auto due = prova::RigheStampate(documento.Pages[1]);
        ASSERT_EQ(due.size(), 53u);
        EXPECT_EQ(due[1], std::string(68, ' ') + "Pag. 2");
        EXPECT_EQ(due[3], uno[8]);
        EXPECT_EQ(due.back().substr(0, 16), "    65     0    ") << "row 90 of position 1";
    }

    // With the restriction named the heading takes 13 lines, and a page of Courier New 12
    // holds 56: 43 rows. Row 44 goes on on page 2 under its page mark and the table lines, and
    // the rows from 45 on follow it there.
    for (const int quanti : {45, 60}) {
        SCOPED_TRACE(quanti);
        PrimiNumeri(quanti);
        const std::size_t prima = platform.Documents().size();
        Esegui("click frmRitPosDet.cmdCalcola\nanswer printer 1\nclick frmRitPosDet.cmdStampa\n");
        ASSERT_EQ(platform.Documents().size(), prima + 1);
        const auto& documento = platform.Documents().back();
        EXPECT_EQ(prova::TestiFuoriPagina(documento), std::vector<std::string>{});
        ASSERT_EQ(documento.Pages.size(), 2u);
        const auto uno = prova::RigheStampate(documento.Pages[0]), due = prova::RigheStampate(documento.Pages[1]);
        EXPECT_EQ(uno[6], "     Sono stati esclusi alcuni numeri dalle ricerche");
        ASSERT_EQ(uno.size(), 13u + 43u);
        ASSERT_GT(due.size(), 7u);
        EXPECT_EQ(due[1], std::string(68, ' ') + "Pag. 2");
        for (std::size_t i = 3; i < 7; ++i) EXPECT_EQ(due[i], uno[i + 6]) << "the table lines";
        std::vector<std::string> righe(uno.begin() + 13, uno.end());
        righe.insert(righe.end(), due.begin() + 7, due.end());
        ASSERT_EQ(righe.size(), static_cast<std::size_t>(quanti)) << "every row once";
        for (int i = 1; i <= quanti; ++i)
            EXPECT_EQ(vb::Trim(righe[static_cast<std::size_t>(i - 1)].substr(0, 6)), vb::Trim(f().ListView[0].CellText(i, 0)))
                << "row " << i;
    }

    // After a change of order the lists are empty: nothing to print, no sheet of headings alone.
    Esegui("set frmRitPosDet.cboOrdinamento \"Ordina per numero\"\nanswer printer 1\nclick frmRitPosDet.cmdStampa\n");
    EXPECT_EQ(platform.Documents().size(), 4u);
    EXPECT_EQ(Messaggi().back(), "Non c'è nulla da stampare!");
    platform.ClearAnswers(); // the answer no dialog took

    // A cancelled dialog prints nothing.
    Esegui("click frmRitPosDet.cmdCalcola\nanswer printer cancel\nclick frmRitPosDet.cmdStampa\n");
    EXPECT_EQ(platform.Documents().size(), 4u);
}

std::vector<std::string> RigheFile(const std::string& testo) {
    std::vector<std::string> righe;
    std::size_t da = 0;
    for (std::size_t a; (a = testo.find("\r\n", da)) != std::string::npos; da = a + 2) righe.push_back(testo.substr(da, a - da));
    return righe;
}

TEST_F(frmRitPosDetFinestra, WritesTheTextReport) {
    Apri();
    const auto file = dir / "pos.txt";
    Esegui("click frmRitPosDet.cmdCalcola\nanswer save " + file.string() + "\nclick frmRitPosDet.cmdPrintToFile\n");
    EXPECT_EQ(platform.EventsOf("ShowSave").at(0).args.at(2), "Ritardi_P_determinata_BA_CA.txt");
    const auto righe = RigheFile(ReadFile(file));
    ASSERT_EQ(righe.size(), 12u + 90u);
    EXPECT_EQ(righe[0], std::string(10, ' '));
    EXPECT_EQ(righe[1], std::string(6, ' ') + "Quintara - Ritardi in posizione determinata - " + common::DataOraTitolo());
    EXPECT_EQ(righe[3], std::string(28, ' ') + " Sulla ruota/e di BA CA ");
    EXPECT_EQ(righe[4], std::string(34, ' ') + "Al 05/01/2021");
    EXPECT_EQ(righe[6], "     Non sono state applicate restrizioni nella ricerca");
    EXPECT_EQ(righe[9], "   |  N. Rit.  |  N. Rit.  |  N. Rit.  |  N. Rit.  |  N. Rit.  |  N. Rit. | ");
    EXPECT_EQ(righe[11], std::string(10, ' '));
    EXPECT_EQ(righe[12], std::string("      3     5") + "     4     5" + "     1     5" + "     1     5" + "     1     5" +
                             "    20    25" + " ");
    EXPECT_EQ(righe[101].substr(0, 13), "     65     0");

    // "Tutte" names the file; a file that can't be written is told.
    Esegui("set frmRitPosDet.chkRuota(0) 1\nclick frmRitPosDet.cmdCalcola\n"
           "answer save " + (dir / "manca/pos.txt").string() + "\nclick frmRitPosDet.cmdPrintToFile\n");
    EXPECT_EQ(platform.EventsOf("ShowSave").back().args.at(2), "Ritardi_P_determinata_Tutte.txt");
    EXPECT_EQ(Messaggi().back(), "Impossibile scrivere il file " + (dir / "manca/pos.txt").string() + ": la cartella " + (dir / "manca").string() + " non esiste.");
}

// Bari always 1-5 for 2100 draws: the other numbers sum 5 x 2100, five places.
TEST_F(frmRitPosDetFinestra, WideSumsKeepTheListInNumericOrder) {
    Lotto(ritardiprova::Archivio(std::vector<std::vector<prova::Ruota>>(2100, {{1, 2, 3, 4, 5}})));
    Esegui("open frmRitPosDet\nset frmRitPosDet.chkRuota(1) 1\nset frmRitPosDet.DTPickerA " +
           vb::FormatData(vb::DateSerial(2021, 1, 2100)) + "\nclick frmRitPosDet.cmdCalcola\n");
    const auto& somma = f().ListView[5];
    ASSERT_EQ(somma.Count(), 90);
    using testsupport::Cella;
    EXPECT_EQ(somma.CellText(1, 0) + "|" + Cella(somma, 1, "Tot."), " 6|10500");
    EXPECT_EQ(somma.CellText(86, 0) + "|" + Cella(somma, 86, "Tot."), " 1| 8400");
    // A header click sorts by the text, which is the number's order too.
    Esegui("column frmRitPosDet.ListView(5) 2\n");
    EXPECT_EQ(Cella(somma, 1, "Tot."), " 8400");
    EXPECT_EQ(Cella(somma, 90, "Tot."), "10500");
}

// The output builders on their own: names, wheel lines, pages and values too wide for
// their places, which run on whole rather than being cut or shifted.
TEST(frmRitPosDetStampa, NamesLinesPagesAndWideValues) {
    const common::IntestazioneAnalisi tutte{"05/01/2021", true, {}, "", ""};
    const common::IntestazioneAnalisi due{"05/01/2021", false, {"BA", "NZ"}, "", ""};
    EXPECT_EQ(stats::NomeRapportoRitardiPosizione(tutte), "Ritardi_P_determinata_Tutte.txt");
    EXPECT_EQ(stats::NomeRapportoRitardiPosizione(due), "Ritardi_P_determinata_BA_NZ.txt");
    EXPECT_EQ(stats::RigaRuoteStampaPosizione(tutte), " Sulla ruota/e di Tutte al 05/01/2021");
    EXPECT_EQ(stats::RigaRuoteStampaPosizione(due), " Sulla ruota/e di BA NZ al 05/01/2021");
    EXPECT_EQ(stats::RigaRuoteRapportoPosizione(tutte), " Sulla ruota/e di Tutte");
    EXPECT_EQ(stats::RigaRuoteRapportoPosizione(due), " Sulla ruota/e di BA NZ ");

    // The second page follows the rows listed.
    stats::ListeRitardiPosizione liste;
    EXPECT_EQ(stats::PagineRitardiPosizione(liste), 1);
    liste[5].resize(45, {"1", "2"});
    EXPECT_EQ(stats::PagineRitardiPosizione(liste), 1);
    liste[3].resize(46, {"1", "2"});
    EXPECT_EQ(stats::PagineRitardiPosizione(liste), 2);

    stats::ListeRitardiPosizione larghe;
    larghe[0] = {{" 7", "123456"}};
    larghe[1] = {{"12", "  99"}};
    larghe[5] = {{"90", "1234567"}};
    const auto righe = stats::RapportoRitardiPosizione(due, larghe, "01/01/2021 - 00:00:00");
    EXPECT_EQ(righe.back(), "      7 123456   12    99" + std::string(40, ' ') + "90 1234567");
    const auto voci = stats::RigaStampaPosizione(larghe, 1);
    std::string stampata;
    for (const auto& v : voci) stampata += std::to_string(v.Colonna) + (v.Grassetto ? "*" : "") + "[" + v.Testo + "]";
    EXPECT_EQ(stampata, "5*[ 7]0[123456]17*[12]0[    99]65*[90]0[1234567]");
    EXPECT_TRUE(stats::RigaStampaPosizione(larghe, 2).empty());
}

TEST_F(frmRitPosDetFinestra, GiocaShowsTheBetWindowAndHelpItsTopic) {
    Apri();
    Esegui("click frmRitPosDet.cmdGioca\nclick frmRitPosDet.cmdHelp\n");
    ASSERT_TRUE(ui::isLoaded<bets::frmGiocate>());
    EXPECT_TRUE(ui::form<bets::frmGiocate>().Visible());
    ASSERT_EQ(platform.CountOf("Help"), 1u);
    EXPECT_EQ(platform.EventsOf("Help")[0].args.at(1), "4090");
}

} // namespace
