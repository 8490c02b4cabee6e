// The tabulato's products reach the shared result windows as a user meets them: the follow-up
// counts of a small archive made into probable pairings and a short-term tendency, given to
// "Abbinamenti probabili" and "Tendenza a breve" through their typed calls, then shown, printed
// and written to a file through the scenario runner.
#include "ArchiviProva.h"
#include "RigheStampate.h"
#include "common/ArchivioLotto.h"
#include "rational/followup/ArchiviAperti.h"
#include "rational/followup/FinestreRisultato.h"
#include "rational/followup/Prodotti.h"
#include "shell/Windows.h"
#include "shell/frmProbabiliAbbinamenti.h"
#include "shell/frmTendenza.h"
#include "vb/vb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace rational::seguito;

class ScenarioRisultati : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        Lotto(prova::ArchivioCasuale(600, "02/01/1996", 58));
        common::CaricaNomiRuote();
        shell::RegisterShellWindows();
    }
    // What the list shows, as the runner dumps it.
    static std::string Elenco(const std::vector<std::string>& righe) {
        std::string s;
        for (const auto& r : righe) s += "  " + r + "\n";
        return s;
    }
    // The printed lines of the last document, and the text file written, each holding every line.
    void StampaEFile(const std::string& finestra, const std::vector<std::string>& righe, const std::string& file) {
        const std::size_t prima = platform.Documents().size();
        Esegui("click " + finestra + ".cmdStampa");
        ASSERT_EQ(platform.Documents().size(), prima + 1);
        std::vector<std::string> stampate;
        for (const auto& pagina : platform.Documents().back().Pages)
            for (auto& r : prova::RigheStampate(pagina)) stampate.push_back(r);
        const auto percorso = (dir / file).string();
        Esegui("answer save " + percorso + "\nclick " + finestra + ".cmdPrintToFile");
        const std::string testo = testsupport::ReadFile(percorso);
        for (const auto& r : righe) {
            EXPECT_TRUE(std::any_of(stampate.begin(), stampate.end(),
                                    [&](const std::string& s) { return s.find(r) != std::string::npos; }))
                << finestra << " printed without " << r;
            EXPECT_NE(testo.find(r + "\r\n"), std::string::npos) << finestra << " wrote without " << r;
        }
    }
};

TEST_F(ScenarioRisultati, PairingsAndTendencyOfTheCountsFillPrintAndFile) {
    const auto stato = ArchivioLotto();
    const auto indici = stato->IndiciDi({1}, GruppiDi(Famiglia::Decine));
    const Indici& ix = *indici;
    Parametri p;
    p.Fine = stato->Tabella().Fine;
    const auto tabella = Tabella91(ix, ContaSeguiti(ix, p));

    auto& tabulato = ui::app().Adopt(std::make_unique<ui::Form>("frmDecCadFigSestineTutte"));
    tabulato.Move(600, 400);
    tabulato.Show();

    // The probable pairings of the first decina's grid.
    Griglia g;
    for (int n = 1; n <= 10; ++n) {
        g.Righe.push_back(n);
        g.Colonne.push_back(n);
    }
    for (int n : g.Righe)
        for (int x : g.Colonne)
            g.Percentuali.push_back(PercentualeTabulato(tabella[static_cast<std::size_t>(n * 91 + x)]));
    std::vector<std::string> abbinamenti;
    for (const auto& a : AbbinamentiProbabili(g))
        if (const std::string riga = RigaProbabile(a); !riga.empty()) abbinamenti.push_back(riga);
    ASSERT_FALSE(abbinamenti.empty());
    shell::frmProbabiliAbbinamenti::Aggiungi(tabulato, "Probabili abbinamenti su Bari", "Bari", abbinamenti);
    EXPECT_EQ(Esegui("dump frmProbabiliAbbinamenti.lstPronostico"), Elenco(abbinamenti));
    StampaEFile("frmProbabiliAbbinamenti", abbinamenti, "abbinamenti.txt");

    // The short-term tendency of the end draw on Bari, in a result window of the tabulato's list.
    const auto righe = TendenzaBreve(tabella, stato->Tabella(), 1, p.Fine, {.Soglia = 50},
                                     [](std::int32_t d) { return "estrazione " + std::to_string(d); });
    ASSERT_FALSE(righe.empty());
    FinestreRisultato lista;
    auto& tendenza = shell::frmTendenza::Apri("Tendenza a breve su Bari", "1", righe);
    lista.Aggiungi(tabulato, tendenza);
    tendenza.Show();
    EXPECT_EQ(tendenza.Left(), 600 + 500 + FinestreRisultato::ScostamentoFinestre);
    // On screen each colpo has its degree sign; the printout and the file keep the lines.
    std::vector<std::string> mostrate;
    for (const auto& r : righe) mostrate.push_back(vb::OrdinaliConGrado(r));
    EXPECT_EQ(Esegui("dump frmTendenza.lstPronostico"), Elenco(mostrate));
    StampaEFile("frmTendenza", righe, "tendenza.txt");
    EXPECT_EQ(platform.EventsOf("ShowSave").back().args[2], "TendenzaBreve_BA");

    // Close-all takes the tendency and leaves the one shared pairing window to its own Ok.
    lista.ChiudiTutte();
    EXPECT_EQ(ui::app().FindLoaded("frmTendenza"), nullptr);
    EXPECT_NE(ui::app().FindLoaded("frmProbabiliAbbinamenti"), nullptr);
    Esegui("click frmProbabiliAbbinamenti.cmdOk");
    EXPECT_EQ(ui::app().FindLoaded("frmProbabiliAbbinamenti"), nullptr);
}

} // namespace
