// The formations late for terno and for ambo driven as the user drives them: Bari alone
// drawing 1 2 3 4 5 every time, so the late groups are known by hand; refusals, stop,
// printout, report, bet window and help.
#include "ArchiviProva.h"
#include "ambata/FinestreProva.h"
#include "RigheStampate.h"

#include "common/ArchivioLotto.h"
#include "common/frmDati.h"
#include "forecast/methods/FinestraFormazioni.h"
#include "quintara-demo/demo_folder.h"
#include "script/Runner.h"
#include "support/ColonneLista.h"
#include "vb/vb.h"

using testsupport::ReadFile;

namespace {

class FormazioniFinestra : public prova::Cartella {
protected:
    // Only Ruote[0] is rewritten; it is the wheel the windows tick as chkRuota(1), since the array
    // counts from 0 and the boxes from 1. The other wheels keep their random numbers.
    std::vector<common::RecordEstrazione> archivio = [] {
        auto a = prova::ArchivioCasuale(300, "02/01/2010", 4);
        for (auto& e : a)
            for (int i = 0; i < 5; ++i) e.Ruote[0][i] = static_cast<std::uint8_t>(i + 1);
        return a;
    }();

    std::string DataDi(int d) { return vb::FormatData(prova::Data(archivio[static_cast<std::size_t>(d - 1)])); }
    // Each test calls this first. The archive and the ambi table are put in place before the
    // script opens the window, and box 0 is set and cleared before Bari is ticked, so that the
    // selection ends as Bari alone, which the report prints as BA.
    void Apri(const std::string& finestra) {
        Lotto(archivio);
        std::filesystem::create_directories(dir / "Dati");
        testsupport::WriteFile(dir / "Dati/Datiambi.dat", demo::MakeAmbiTable());
        finestreprova::RegistraFinestre();
        Esegui("open " + finestra + "\nset " + finestra + ".chkRuota(0) 1\nset " + finestra + ".chkRuota(0) 0\nset " +
               finestra + ".chkRuota(1) 1\nset " + finestra + ".DTPickerA " + DataDi(300) + "\n");
        ui::form<common::frmDati>().txtNumEstrazioneInizio.SetText("1");
    }
    // The first line of the dump is dropped, as the expected rows start with the data. The dump
    // must hold at least that line, or begin() + 1 would run past the end.
    static std::vector<std::string> Righe(const forecast::FinestraFormazioni& f) {
        auto d = f.ListView1.Dump();
        return {d.begin() + 1, d.end()};
    }
};

TEST_F(FormazioniFinestra, TerniListTheLateGroupsPrintReportAndPlay) {
    Apri("frmPrevisioneTerni");
    auto& f = ui::form<forecast::frmPrevisioneTerni>();
    Esegui("click frmPrevisioneTerni.cmdCalcola\n");
    // The last two columns follow from delay and mean: for the gemelli 300 - 210 = + 90 and 300 /
    // 210 = 1,429. The decade listed is 1 because decade 0 holds 1 to 5 and comes out at each
    // draw; cadence 1 and figure 1 hold just one of the five numbers, so no terno of theirs can
    // come out.
    EXPECT_EQ(Righe(f), (std::vector<std::string>{
                            "Gemelli\t11 22 33 44 55 66 77 88\t  300\t  210\t  + 90\t 1,429",
                            "Cadenza 1\t 1 11 21 31 41 51 61 71 81 \t  300\t  140\t + 160\t 2,143",
                            "Decina intera 1\t11 12 13 14 15 16 17 18 19 20 \t  300\t   98\t + 202\t 3,061",
                            "Figura 1\t 1 10 19 28 37 46 55 64 73 82 \t  300\t   98\t + 202\t 3,061",
                        }));
    EXPECT_EQ(f.lblFrequente.Caption(), "Numero più ricorrente: 11  (3 volte)");
    EXPECT_EQ(common::ctx().IndiceFineRicerca, 300);

    platform.AnswerPrinter(1);
    Esegui("click frmPrevisioneTerni.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto pagina = prova::RigheStampate(platform.Documents()[0].Pages[0]);
    EXPECT_NE(std::find(pagina.begin(), pagina.end(),
                        "  Cadenza 1         1 11 21 31 41 51 61 71 81       300     140    + 160 2,143"),
              pagina.end());

    const auto file = dir / "terni.txt";
    Esegui("answer save " + file.string() + "\nclick frmPrevisioneTerni.cmdPrintToFile\n");
    const auto testo = prova::RigheCrLf(ReadFile(file));
    // Eight heading lines come before the four rows, so testo[9] is the second row, Cadenza 1.
    ASSERT_EQ(testo.size(), 8u + 4u);
    EXPECT_EQ(vb::Trim(testo[1]), "Quintara by Verdane - Previsione sortita terni dopo il " + DataDi(300));
    EXPECT_EQ(vb::Trim(testo[2]), "Ruota/e : BA");
    EXPECT_EQ(testo[9], "  Cadenza 1         1 11 21 31 41 51 61 71 81       300     140    + 160 2,143  ");
    // Sorted by kind, then every cell written over: the report keeps the rows as listed, in
    // the list's new order.
    Esegui("column frmPrevisioneTerni.ListView1 1\n");
    std::vector<std::string> tipi;
    for (int i = 1; i <= f.ListView1.Count(); ++i) {
        // The kind is read before the inner loop overwrites the cells; a report built from the
        // cell texts would then print 77.
        tipi.push_back(f.ListView1.Item(i).Text());
        for (auto& cella : f.ListView1.Item(i).cells) cella.Text = "77";
    }
    ASSERT_EQ(tipi.size(), 4u);
    // Gemelli came first before the sort. Without this check the comparison below would also pass
    // if the column click had changed nothing.
    EXPECT_NE(tipi[0], "Gemelli");
    const auto file2 = dir / "terni2.txt";
    Esegui("answer save " + file2.string() + "\nclick frmPrevisioneTerni.cmdPrintToFile\n");
    const auto ordinato = prova::RigheCrLf(ReadFile(file2));
    ASSERT_EQ(ordinato.size(), testo.size());
    for (std::size_t i = 0; i < tipi.size(); ++i) {
        EXPECT_EQ(ordinato[8 + i].rfind("  " + tipi[i], 0), 0u) << ordinato[8 + i];
        EXPECT_NE(std::find(testo.begin() + 8, testo.end(), ordinato[8 + i]), testo.end());
    }

    Esegui("click frmPrevisioneTerni.cmdGioca\nclick frmPrevisioneTerni.cmdHelp\n");
    EXPECT_TRUE(ui::app().FindLoaded("frmGiocate"));
    EXPECT_EQ(platform.EventsOf("Help")[0].args.at(1), "5040");
}

TEST_F(FormazioniFinestra, TerniRefuseNazionaleAndNoWheel) {
    Apri("frmPrevisioneTerni");
    auto& f = ui::form<forecast::frmPrevisioneTerni>();
    // Apri has left Bari ticked, yet once box 11 is set and cleared the second click finds no
    // wheel: ticking Nazionale has to drop the others for the second message to appear.
    Esegui("set frmPrevisioneTerni.chkRuota(11) 1\nclick frmPrevisioneTerni.cmdCalcola\n"
           "set frmPrevisioneTerni.chkRuota(11) 0\nclick frmPrevisioneTerni.cmdCalcola\n");
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{"Non è possibile effettuare previsioni sui terni per la ruota "
                                                    "Nazionale\r\n a causa delle poche estrazioni effettuate (-7140)",
                                                    "Selezionare almeno una ruota!"}));
    EXPECT_EQ(f.ListView1.Count(), 0);
}

TEST_F(FormazioniFinestra, AStopKeepsThePreviousRows) {
    Apri("frmPrevisioneTerni");
    auto& f = ui::form<forecast::frmPrevisioneTerni>();
    Esegui("click frmPrevisioneTerni.cmdCalcola\n");
    ASSERT_EQ(f.ListView1.Count(), 4);
    // The stop click is queued before the calculation starts, to run when it yields. With the end
    // at draw 100 a finished run would list nothing, as the lowest terno threshold is 98 * 1.05 =
    // 102.9, so four rows with delay 300 are the old ones.
    Esegui("set frmPrevisioneTerni.DTPickerA " + DataDi(100) +
           "\nduring-yield click frmStoppaElaborazioni.cmdStop\nclick frmPrevisioneTerni.cmdCalcola\n");
    EXPECT_EQ(f.ListView1.Count(), 4);
    EXPECT_EQ(testsupport::Cella(f.ListView1, 1, "Ritardo"), "  300");
    EXPECT_FALSE(f.cmdStampa.Enabled());
    EXPECT_EQ(ui::app().FindLoaded("frmStoppaElaborazioni"), nullptr);
}

TEST_F(FormazioniFinestra, AmbiReadTheFamiliesAndRefuseWithoutTheTable) {
    Apri("frmPrevisioneAmbi");
    auto& f = ui::form<forecast::frmPrevisioneAmbi>();
    Esegui("click frmPrevisioneAmbi.cmdCalcola\n");
    const auto righe = Righe(f);
    ASSERT_FALSE(righe.empty());
    // 300 - 16.5 is 283.5 and the column shows 283, without the half; 300 / 16.5 gives 18,182.
    EXPECT_EQ(righe[0], "Gemelli\t11 22 33 44 55 66 77 88\t  300\t 16,5\t+ 283\t18,182");
    auto tipo = [](const std::string& r) { return r.substr(0, r.find('\t')); };
    // Both half decades are expected at 1, since decade 0 holds the pairs 2-4 and 1-3, out at
    // every draw.
    std::vector<std::string> tipi;
    for (const auto& r : righe) tipi.push_back(tipo(r));
    // The pairs 1-2 .. 4-5 come out every draw: the consecutive pairs are never late.
    EXPECT_EQ(tipi, (std::vector<std::string>{"Gemelli", "Cadenza 1", "Decina intera 1", "Decina pari 1", "Decina dispari 1",
                                              "Figura 1", "Vertibili", "Complementari", "Simmetrici", "Terzina simm.  1",
                                              "Quartina rad.  1", "Cinquina pent. 1", "Sestina esag.  1"}));

    const auto file = dir / "ambi.txt";
    Esegui("answer save " + file.string() + "\nclick frmPrevisioneAmbi.cmdPrintToFile\n");
    EXPECT_EQ(vb::Trim(prova::RigheCrLf(ReadFile(file))[1]), "Quintara by Verdane - Previsione sortita ambi dopo il " + DataDi(300));
    Esegui("click frmPrevisioneAmbi.cmdHelp\n");
    EXPECT_EQ(platform.EventsOf("Help")[0].args.at(1), "5030");

    // A missing table: its message and no calculation.
    std::filesystem::remove(dir / "Dati/Datiambi.dat");
    // The first click read the table without trouble, so the refusal shows that it is read again
    // for this one. New rows could not have a delay above 100 here, so 300 marks the old ones.
    Esegui("set frmPrevisioneAmbi.DTPickerA " + DataDi(100) + "\nclick frmPrevisioneAmbi.cmdCalcola\n");
    ASSERT_FALSE(Messaggi().empty());
    EXPECT_NE(Messaggi().back().find("corrotto o mancante !"), std::string::npos);
    EXPECT_EQ(f.ListView1.Count(), static_cast<int>(righe.size()));
    EXPECT_EQ(testsupport::Cella(f.ListView1, 1, "Ritardo"), "  300");
}

} // namespace
