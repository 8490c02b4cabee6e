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
    for (const auto& r : RigheRapportoVerifica(TitoloVerifica("6", "5", f.txtDataFine.Text()), v)) atteso += r + "\r\n";
    EXPECT_EQ(letto.str(), atteso);
}

} // namespace finestra_verifica
