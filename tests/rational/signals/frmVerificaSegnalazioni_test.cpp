// The signal verification window driven through the scenario runner: what it lists, ranks,
// highlights, prints and writes is what the calculation gives on the same archive.
#include "methods/MetodiProva.h"
#include "RigheStampate.h"

#include "common/CercaEstrazione.h"
#include "rational/followup/ArchiviAperti.h"
#include "rational/signals/frmVerificaSegnalazioni.h"
#include "support/testsupport.h"
#include "ui/App.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace finestra_verifica {

using namespace rational::segnali;

class FinestraVerifica : public metodiprova::Finestre {
protected:
    void SetUp() override {
        archivio = metodiprova::Casuale(400, 90, 11, "01/01/1990");
        Apri(archivio);
    }
    metodiprova::Archivio archivio;
};

TEST_F(FinestraVerifica, ListsRanksPrintsAndReports) {
    Esegui("open frmVerificaSegnalazioni\nset frmVerificaSegnalazioni.chkRuota(4) 1\nclick frmVerificaSegnalazioni.cmdDataPrec\n"
           "click frmVerificaSegnalazioni.cmdDataPrec\nset frmVerificaSegnalazioni.txtDecina 2\n"
           "set frmVerificaSegnalazioni.txtNumeroNumeri 6\nset frmVerificaSegnalazioni.txtEstrazioni 1\n"
           "click frmVerificaSegnalazioni.cmdCalcola\n");
    auto& f = ui::form<frmVerificaSegnalazioni>();
    const std::int32_t fine = common::CercaEstrazione(f.txtDataFine.Text(), false).EstrazioneTrovata;
    ASSERT_EQ(fine, common::ctx().NumeroEstrazioni - 2);
    EXPECT_EQ(f.Label3.Caption(), " estrazioni successive alla data ricerca");
    const auto archivioAperto = rational::seguito::ArchivioLotto();
    const auto ix = archivioAperto->IndiciDi({4}, rational::seguito::GruppiDi(rational::seguito::Famiglia::Decine));
    const Verifica v = VerificaSegnali(*ix, {fine, 27, 2, 6, 1});
    ASSERT_FALSE(v.Segnali.empty());
    ASSERT_EQ(f.lstRisultati.ListCount(), static_cast<int>(v.Segnali.size()));
    for (std::size_t i = 0; i < v.Segnali.size(); ++i) EXPECT_EQ(f.lstRisultati.List(static_cast<int>(i)), v.Segnali[i].Riga);
    const auto classifica = RigheClassifica(v);
    ASSERT_EQ(f.lstClassifica.ListCount(), static_cast<int>(classifica.size()));
    for (std::size_t i = 0; i < classifica.size(); ++i) EXPECT_EQ(f.lstClassifica.List(static_cast<int>(i)), classifica[i]);
    EXPECT_EQ(f.lblEtic[0].Caption(), "21");
    EXPECT_EQ(f.lblTabella[23].Caption(), std::to_string(v.Valori[2][3]));
    EXPECT_TRUE(f.optEvidenzia[0].Value());

    // The column option redraws the last calculation's decina, whatever is typed now.
    Esegui("set frmVerificaSegnalazioni.txtDecina 5\nset frmVerificaSegnalazioni.optEvidenzia(1) 1\n");
    EXPECT_EQ(f.lblEtic[0].Caption(), "21");

    Esegui("answer printer 1\nclick frmVerificaSegnalazioni.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto stampate = prova::RigheStampate(platform.Documents()[0].Pages.at(0));
    EXPECT_TRUE(std::any_of(stampate.begin(), stampate.end(), [&](const std::string& r) {
        return r.find(v.Segnali[0].Riga.substr(1)) != std::string::npos;
    }));

    const auto file = dir.path() / "verifica.txt";
    Esegui("answer save " + file.string() + "\nclick frmVerificaSegnalazioni.cmdPrintToFile\n");
    std::ifstream in(file, std::ios::binary);
    std::stringstream letto;
    letto << in.rdbuf();
    std::string atteso;
    // The title names the decina of the check listed, not the one typed since.
    for (const auto& r : RigheRapportoVerifica(TitoloVerifica("6", "2", f.txtDataFine.Text()), v)) atteso += r + "\r\n";
    EXPECT_EQ(letto.str(), atteso);
}

TEST_F(FinestraVerifica, SignalsAllExcludedAreToldAndTheFieldsHaveTheirCaptions) {
    // The last draw holds 3, 7 and 9 on Genova: at the last draw, the three signals of decina 0.
    // The draws excluded are then the archive's last five, which hold those outings themselves:
    // nothing is signalled, the lists stay empty and the window says why.
    const std::uint8_t genova[] = {3, 7, 9, 55, 66};
    std::copy(std::begin(genova), std::end(genova), archivio.back().Ruote[3]);
    Lotto(archivio);
    Esegui("open frmVerificaSegnalazioni\nset frmVerificaSegnalazioni.chkRuota(4) 1\n");
    platform.ClearEvents();
    Esegui("click frmVerificaSegnalazioni.cmdCalcola\n");
    auto& f = ui::form<frmVerificaSegnalazioni>();
    const std::int32_t fine = common::ctx().NumeroEstrazioni;
    ASSERT_EQ(common::CercaEstrazione(f.txtDataFine.Text(), false).EstrazioneTrovata, fine);
    const auto archivioAperto = rational::seguito::ArchivioLotto();
    const auto ix = archivioAperto->IndiciDi({4}, rational::seguito::GruppiDi(rational::seguito::Famiglia::Decine));
    const Verifica tutti = VerificaSegnali(*ix, {fine, 27, 0, 3, 0});
    EXPECT_EQ(f.lstRisultati.ListCount(), 0);
    EXPECT_EQ(f.lblTabella[0].Caption(), std::to_string(tutti.Valori[0][0])); // the grid is filled
    EXPECT_EQ(Messaggi(), std::vector<std::string>{"Nessun numero segnalato: gli ultimi numeri sortiti in decina 0 "
                                                   "(3, 7, 9) sono usciti nelle 5 ultime estrazioni in archivio.\r\n"
                                                   "Per vederli segnalati togliere la spunta a \"Non segnalare numeri "
                                                   "usciti nelle\"."});
    // Without the exclusion they are signalled, and nothing more is said.
    platform.ClearEvents();
    Esegui("set frmVerificaSegnalazioni.chkNonSegnalare 0\nclick frmVerificaSegnalazioni.cmdCalcola\n");
    ASSERT_EQ(f.lstRisultati.ListCount(), 3);
    EXPECT_EQ(f.lstRisultati.List(0).substr(0, 7), " 3 --->");
    EXPECT_TRUE(Messaggi().empty());

    // Each parameter box with the words around it: "Verifica degli ultimi" [3] "numeri sortiti in
    // decina" [0] "(" [27] "volte)".
    const std::pair<const char*, std::string> parole[] = {
        {"Label1(0)", "Verifica degli ultimi"}, {"Label1(2)", "numeri sortiti in decina"}, {"Label1(4)", "("},
        {"Label1(3)", "volte)"}, {"Label1(1)", "al"}, {"Label2(6)", "dal"}};
    for (const auto& [nome, testo] : parole)
        EXPECT_EQ(Esegui(std::string("dump frmVerificaSegnalazioni.") + nome + " caption\n"), testo + "\n") << nome;
    const ui::Control* ordine[] = {&f.Label1[0], &f.txtNumeroNumeri, &f.Label1[2], &f.txtDecina,
                                   &f.Label1[4], &f.txtNumeroVolte, &f.Label1[3]};
    for (std::size_t i = 1; i < std::size(ordine); ++i) {
        EXPECT_LE(ordine[i - 1]->Left() + ordine[i - 1]->Width(), ordine[i]->Left()) << ordine[i]->Name();
        EXPECT_LT(std::abs(ordine[i]->Top() - ordine[0]->Top()), 100) << ordine[i]->Name();
    }
}

} // namespace finestra_verifica
