// The monthly-cycle window driven as the user drives it, on a small two-year archive.
#include "ArchiviProva.h"
#include "ambata/FinestreProva.h"

#include "common/ArchivioLotto.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/clsIni.h"
#include "forecast/monthlycycle/frmMetodoBrenvoli.h"
#include "support/ColonneLista.h"
#include "ui/App.h"
#include "vb/vb.h"

#include <algorithm>
#include <map>

namespace cicli_mensili_finestra {

using forecast::brenvoli::frmMetodoBrenvoli;

std::vector<std::string> Righe(const std::string& testo) {
    std::vector<std::string> r;
    std::size_t da = 0;
    for (std::size_t a; (a = testo.find("\r\n", da)) != std::string::npos; da = a + 2) r.push_back(testo.substr(da, a - da));
    return r;
}

class MetodoBrenvoliFinestra : public prova::Cartella {
protected:
    // primaNazionale: the first draw with Nazionale numbers; the draws before it have none.
    void Apri(const char* ruote = "YYNNNNNNNNN", std::int32_t primaNazionale = 1, std::int32_t estrazioni = 300) {
        arc = prova::ArchivioCasuale(estrazioni, "03/01/2000", 11);
        for (std::int32_t n = 1; n < primaNazionale; ++n) std::fill_n(arc[static_cast<std::size_t>(n - 1)].Ruote[10], 5, 0);
        Lotto(arc);
        common::ScriviImpostazioni("Settings", {{"RuoteConNz", ruote}});
        common::ScriviImpostazioni("MetodoBrenvoli", {{"Colpi", "3"}});
        common::ScriviImpostazioni("MetodoBrenvoli", {{"Cicli", "1"}});
        finestreprova::RegistraFinestre();
        Esegui("open frmMetodoBrenvoli\n");
    }
    frmMetodoBrenvoli& f() { return ui::form<frmMetodoBrenvoli>(); }
    std::vector<common::RecordEstrazione> arc;
};

TEST_F(MetodoBrenvoliFinestra, LoadsSettingsAndPlacesTheStartDate) {
    Apri();
    EXPECT_EQ(f().Caption(), "Metodo Kerrow");
    EXPECT_EQ(f().txtColpi.Text(), "3");
    EXPECT_EQ(f().txtCicli.Text(), "1");
    EXPECT_EQ(f().RuotaGiocoScelta, 1);
    EXPECT_EQ(f().txtQuantiAlgoritmi.Text(), "900 algoritmi possibili");
    // One cycle of the last draw's month: the same month a year earlier, from its first draw.
    const std::int32_t n = common::CercaEstrazione(vb::FormatData(f().DTPickerA.Value()), false).EstrazioneTrovata;
    ASSERT_GT(n, 0);
    EXPECT_LT(n, 200);
    EXPECT_EQ(f().Calendario.MeseEstrazione[static_cast<std::size_t>(n)], f().Calendario.MeseEstrazione.back());
    EXPECT_EQ(f().Calendario.IndiceMensile[static_cast<std::size_t>(n)], 1);
    EXPECT_EQ(f().txtIndice.Text().substr(0, 1), "1");
    // The game wheel moves and is saved; clicking it again keeps it.
    Esegui("click frmMetodoBrenvoli.chkRuotaG(4)\nclick frmMetodoBrenvoli.chkRuotaG(4)\n");
    EXPECT_EQ(f().RuotaGiocoScelta, 4);
    EXPECT_EQ(common::LeggiIni("Quintara11", "Settings", "RuotaGioco", ""), "NNNYNNNNNNN");
    // With no wheel of calculation the count is 0, and the user is told why.
    Esegui("click frmMetodoBrenvoli.chkRuota(1)\nclick frmMetodoBrenvoli.chkRuota(2)\n");
    ASSERT_FALSE(Messaggi().empty());
    EXPECT_EQ(Messaggi().back(), "E' necessario selezionare almeno una ruota!");
    EXPECT_EQ(f().txtQuantiAlgoritmi.Text(), "0 algoritmi possibili");
    Esegui("click frmMetodoBrenvoli.chkRuota(1)\nclick frmMetodoBrenvoli.chkRuota(2)\n");
    EXPECT_EQ(f().txtQuantiAlgoritmi.Text(), "900 algoritmi possibili");
    Esegui("set frmMetodoBrenvoli.cboSorte Terno\n");
    EXPECT_EQ(f().UpDownAddendi.Max(), 1);
    Esegui("set frmMetodoBrenvoli.updownColpi 5\nclose frmMetodoBrenvoli\n");
    EXPECT_EQ(common::LeggiIni("Quintara11", "MetodoBrenvoli", "Colpi", ""), "5");
}

// The window opens on the first draw of each month for "Indice mensile", whether the start date
// is worked out or left on the period's last draw, whose own index is not 1.
TEST_F(MetodoBrenvoliFinestra, OpensOnTheFirstMonthlyIndex) {
    for (const char* automatica : {"0", "1"}) {
        SCOPED_TRACE(automatica);
        common::ScriviImpostazioni("MetodoBrenvoli", {{"CalcoloDataPartenza", automatica}});
        Apri("YYNNNNNNNNN", 1, 305);
        const auto ultima = static_cast<std::size_t>(common::ctx().NumeroEstrazioni);
        ASSERT_GT(f().Calendario.IndiceMensile[ultima], 1);
        EXPECT_EQ(f().cboIndice.Text(), "1");
        if (*automatica == '0') {
            EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), vb::FormatData(common::SerialeEstrazione(ultima)));
            EXPECT_EQ(f().txtIndice.Text(), "1");
        }
        Esegui("close frmMetodoBrenvoli\n");
    }
}

TEST_F(MetodoBrenvoliFinestra, SearchStopRowClickAndOutputs) {
    Apri();
    Esegui("set frmMetodoBrenvoli.optSelezione(1) 1\nset frmMetodoBrenvoli.cboIndice 2\n"
           "set frmMetodoBrenvoli.cboSorte Ambata\n"
           "click frmMetodoBrenvoli.cmdCalcola\n");
    const int righe = f().ListView.Count();
    ASSERT_GT(righe, 0);
    EXPECT_EQ(static_cast<std::size_t>(righe), f().Risultato.Righe1.size());
    EXPECT_EQ(f().ListView.Item(1).Tag.substr(0, 4), "1_1_");

    // While the walk runs the settings and a second start are out of reach.
    const std::string durante = Esegui("during-yield dump frmMetodoBrenvoli.cmdCalcola enabled\nclick frmMetodoBrenvoli.cmdCalcola\n");
    EXPECT_NE(durante.find("alse"), std::string::npos) << durante;
    EXPECT_TRUE(f().cmdCalcola.Enabled());
    // Esc during the walk: nothing is listed.
    Esegui("during-yield esc\nclick frmMetodoBrenvoli.cmdCalcola\n");
    EXPECT_EQ(f().ListView.Count(), 0);
    // With no search shown there is nothing to print: no dialog, no sheet.
    Esegui("click frmMetodoBrenvoli.cmdStampa\n");
    EXPECT_TRUE(platform.Documents().empty());
    EXPECT_TRUE(platform.EventsOf("ShowPrinter").empty());
    Esegui("click frmMetodoBrenvoli.cmdCalcola\nclick frmMetodoBrenvoli.ListView 1\n");
    ASSERT_EQ(f().ListView.Count(), righe);
    // The list shows the algorithm with the degree sign; the box holds it in its own notation.
    EXPECT_EQ(vb::OrdinaliConGrado(f().txtAlgoritmoControllato.Text()), f().ListView.Item(1).Text());
    EXPECT_NE(f().txtAlgoritmoControllato.Text().find("' su "), std::string::npos);
    EXPECT_EQ(f().txtNumeriAlgo.Text().substr(0, 1), " ");
    EXPECT_GT(f().ListView1.Count(), 0) << "a listed algorithm hit in its cycles";

    const auto csv = dir.path() / "algoritmi.csv";
    const auto txt = dir.path() / "algoritmi.txt";
    Esegui("answer save " + csv.string() + "\nclick frmMetodoBrenvoli.cmdExcel\nanswer save " + txt.string() +
           "\nclick frmMetodoBrenvoli.cmdPrintToFile\nanswer printer 1\nclick frmMetodoBrenvoli.cmdStampa\n");
    const auto c = Righe(testsupport::ReadFile(csv));
    ASSERT_EQ(c.size(), 14u + static_cast<std::size_t>(righe));
    EXPECT_EQ(c[0], "Quintara - Metodo Kerrow Brenvoli");
    EXPECT_EQ(c[2], "Ruote di calcolo : BA CA ");
    EXPECT_EQ(c[7], "Sorte da ricercare : Ambata con 1 addendi e tutte le 90 variabili");
    EXPECT_EQ(c[12].substr(0, 31), "Algoritmo;Freq.;Quant.;N.ri al ");
    EXPECT_EQ(std::count(c[14].begin(), c[14].end(), ';'), 3);
    const auto t = Righe(testsupport::ReadFile(txt));
    ASSERT_EQ(t.size(), 15u + static_cast<std::size_t>(righe));
    EXPECT_EQ(t[14].size(), 80u);
    ASSERT_FALSE(platform.Documents().empty());
}

TEST_F(MetodoBrenvoliFinestra, TerzineOpenIntoTheirPairsAndExportInTheOldCodePage) {
    Apri("YYYNNNNNNNN");
    Esegui("set frmMetodoBrenvoli.cboTipoAlgoritmi #2\nclick frmMetodoBrenvoli.cmdCalcola\n");
    ASSERT_GT(f().ListView.Count(), 0);
    const auto csv = dir.path() / "coppie.csv";
    Esegui("answer save " + csv.string() + "\nclick frmMetodoBrenvoli.cmdExcel\n");
    EXPECT_NE(testsupport::ReadFile(csv).find("Algoritmo;Qt\xE0 A;"), std::string::npos);

    Esegui("set frmMetodoBrenvoli.cboTipoAlgoritmi #1\nclick frmMetodoBrenvoli.cmdCalcola\n");
    const int righe = f().ListView.Count();
    ASSERT_GT(righe, 0);
    EXPECT_EQ(f().ListView.Item(1).Text(), "BA CA FI ");
    Esegui("click frmMetodoBrenvoli.ListView 1\n");
    ASSERT_EQ(f().ListView.Count(), righe + 3);
    EXPECT_EQ(f().ListView.Item(1).Tag, "001.");
    EXPECT_EQ(f().ListView.Item(2).Text(), "   BA CA");
    EXPECT_EQ(f().ListView.Item(4).Text(), "   CA FI");
    EXPECT_EQ(f().ListView.Item(3).Tag.substr(0, 2), "D2");
    Esegui("click frmMetodoBrenvoli.ListView 1\n");
    EXPECT_EQ(f().ListView.Count(), righe);
    EXPECT_EQ(f().ListView.Item(1).Tag, "001");
}

TEST_F(MetodoBrenvoliFinestra, NumbersBoxOfAGroupHoldsThePlainNumbersOnly) {
    // The box writes the list's forecast plainly: "12. 5.77" there is "12.5.77" here.
    auto senzaSpazi = [](std::string t) {
        t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
        return t;
    };
    Apri("YYYNNNNNNNN");
    for (const char* tipo : {"#2", "#1"}) {
        Esegui(std::string("set frmMetodoBrenvoli.cboTipoAlgoritmi ") + tipo + "\nclick frmMetodoBrenvoli.cmdCalcola\n");
        ASSERT_GT(f().ListView.Count(), 0) << tipo;
        const int ultima = static_cast<int>(f().ListView.ColumnHeaders().size()) - 1;
        const std::string previsione = f().ListView.Item(1).SubItem(ultima);
        ASSERT_FALSE(previsione.empty()) << tipo;
        Esegui("click frmMetodoBrenvoli.ListView 1\n");
        EXPECT_EQ(f().txtNumeriAlgo.Text(), senzaSpazi(previsione)) << tipo;
    }
    // A pair row of the opened triple: its own ten numbers at most.
    Esegui("click frmMetodoBrenvoli.ListView 2\n");
    EXPECT_EQ(f().txtNumeriAlgo.Text(), senzaSpazi(testsupport::Cella(f().ListView, 2, "N.")));
}

TEST_F(MetodoBrenvoliFinestra, EscLeavesTheProgressOfATypeTwoWalk) {
    // Esc in a type-1 walk clears the progress texts; in a type-2 walk they stay. Both lists stay empty.
    Apri("YYYNNNNNNNN");
    Esegui("during-yield esc\nclick frmMetodoBrenvoli.cmdCalcola\n");
    EXPECT_EQ(f().ListView.Count(), 0);
    EXPECT_EQ(f().txtCicliCompleti.Text(), "");
    Esegui("set frmMetodoBrenvoli.cboTipoAlgoritmi #2\nduring-yield esc\nclick frmMetodoBrenvoli.cmdCalcola\n");
    EXPECT_EQ(f().ListView.Count(), 0);
    EXPECT_EQ(f().txtCicliCompleti.Text(), "1 di 1");
}

TEST_F(MetodoBrenvoliFinestra, ProgressEndsOnTheLastCycleAndItsLastCandidate) {
    // Three cycles of the second draw of each month: the texts end on the third cycle and on a
    // draw of index 2, whatever draws followed the cycle's start.
    Apri();
    Esegui("set frmMetodoBrenvoli.optSelezione(1) 1\nset frmMetodoBrenvoli.cboIndice 2\n"
           "set frmMetodoBrenvoli.UpDownCicli 3\nclick frmMetodoBrenvoli.cmdCalcola\n");
    EXPECT_EQ(f().txtCicliCompleti.Text(), "3 di 3");
    EXPECT_EQ(f().txtEstrazioni.Text(), "2");
    const std::int32_t n = common::CercaEstrazione(f().txtEstrazioneElaborata.Text(), false).EstrazioneTrovata;
    EXPECT_EQ(f().Calendario.IndiceMensile[static_cast<std::size_t>(n)], 2);
}

TEST_F(MetodoBrenvoliFinestra, RepeatedForecastsCarryHowManyRowsGiveThem) {
    // Ambate are repeated by their number, ambi by their two numbers in either order; a
    // repeated forecast is followed by " (count)" on every row that gives it.
    Apri("YNNNNNNNNNN");
    for (const bool ambo : {false, true}) {
        Esegui(std::string("set frmMetodoBrenvoli.cboSorte ") + (ambo ? "Ambo" : "Ambata") + "\nclick frmMetodoBrenvoli.cmdCalcola\n");
        const int n = f().ListView.Count();
        ASSERT_GT(n, 1);
        std::vector<std::string> previsioni;
        std::map<std::pair<int, int>, int> volte;
        auto chiave = [&](const std::string& t) {
            const int a = static_cast<int>(vb::Val(t.substr(0, 2))), b = static_cast<int>(vb::Val(t.substr(t.size() - 2)));
            return ambo ? std::pair{std::min(a, b), std::max(a, b)} : std::pair{a, 0};
        };
        for (int i = 1; i <= n; ++i) {
            const std::string cella = testsupport::Cella(f().ListView, i, "N.ri");
            previsioni.push_back(cella.substr(0, cella.find(" (")));
            ASSERT_EQ(previsioni.back().size(), ambo ? 5u : 2u) << cella;
            ++volte[chiave(previsioni.back())];
        }
        int segnate = 0;
        for (int i = 1; i <= n; ++i) {
            const std::string& p = previsioni[static_cast<std::size_t>(i - 1)];
            const int c = volte[chiave(p)];
            segnate += c > 1;
            EXPECT_EQ(testsupport::Cella(f().ListView, i, "N.ri"), c > 1 ? p + " (" + std::to_string(c) + ")" : p) << i;
        }
        // Equal ambi are rare on a random archive; the ambate of all variables always repeat.
        EXPECT_TRUE(ambo || segnate > 0) << "the case shows no repeated forecast";
    }
}

TEST_F(MetodoBrenvoliFinestra, NazionaleLimitIsToldBeforeTheVariable) {
    // The Nazionale starts at draw 120 of this archive: a start before it is refused, a
    // start on it is not, whatever draw number the full history gives its first draw.
    Apri("YYNNNNNNNNN", 120);
    const std::string primaNz = common::DataEstrazione(120);
    Esegui("click frmMetodoBrenvoli.chkRuotaG(11)\nset frmMetodoBrenvoli.txtVariabile 91\n"
           "set frmMetodoBrenvoli.DTPickerA " + common::DataEstrazione(119) + "\nclick frmMetodoBrenvoli.cmdCalcola\n");
    ASSERT_FALSE(Messaggi().empty());
    EXPECT_EQ(Messaggi().back(), "Non è possibile calcolare algoritmi per la ruota NZ antecedenti il mese di maggio 2005!");
    Esegui("set frmMetodoBrenvoli.DTPickerA " + primaNz + "\nclick frmMetodoBrenvoli.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Variabile errata!") << "the Nazionale's first draw is no longer refused";
    Esegui("click frmMetodoBrenvoli.chkRuotaG(1)\nset frmMetodoBrenvoli.DTPickerA " + common::DataEstrazione(119) +
           "\nclick frmMetodoBrenvoli.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Variabile errata!");
}

TEST_F(MetodoBrenvoliFinestra, OutputsTakeTheListedRowsInTheListsOrder) {
    // The list sorted by variable, then a triple opened into its pairs: the report and the CSV
    // follow the rows in that order, and a cell changed on screen changes neither.
    Apri("YYYNNNNNNNN");
    Esegui("set frmMetodoBrenvoli.cboTipoAlgoritmi #1\nclick frmMetodoBrenvoli.cmdCalcola\n"
           "column frmMetodoBrenvoli.ListView 2\nclick frmMetodoBrenvoli.ListView 2\n");
    const int n = f().ListView.Count();
    ASSERT_GT(n, 4);
    ASSERT_EQ(f().ListView.Item(3).Text().substr(0, 3), "   ") << "the second row opened into its pairs";
    auto esporta = [&](const std::string& nome) {
        const auto txt = dir.path() / (nome + ".txt"), csv = dir.path() / (nome + ".csv");
        Esegui("answer save " + txt.string() + "\nclick frmMetodoBrenvoli.cmdPrintToFile\nanswer save " + csv.string() +
               "\nclick frmMetodoBrenvoli.cmdExcel\n");
        return std::pair{Righe(testsupport::ReadFile(txt)), Righe(testsupport::ReadFile(csv))};
    };
    const auto [t, c] = esporta("prima");
    ASSERT_EQ(t.size(), 15u + 2u * static_cast<std::size_t>(n));
    ASSERT_EQ(c.size(), 14u + static_cast<std::size_t>(n));
    const auto& colonne = f().ListView.ColumnHeaders();
    const auto totale = std::find_if(colonne.begin(), colonne.end(), [](const auto& h) { return h.Text == "Totale"; });
    ASSERT_NE(totale, colonne.end());
    for (int i = 1; i <= n; ++i) {
        const auto& voce = f().ListView.Item(i);
        const std::string& riga = t[14 + 2 * static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(riga.substr(1, voce.Text().size()), voce.Text()) << i;
        // "Totale" from column 20 of the report.
        EXPECT_EQ(riga.substr(19, 4), voce.SubItem(static_cast<int>(totale - colonne.begin()))) << i;
        EXPECT_EQ(c[13 + static_cast<std::size_t>(i)].substr(0, voce.Text().size() + 1), voce.Text() + ";") << i;
    }
    f().ListView.Item(1).SetSubItem(2, "9999");
    f().ListView.Item(3).SetSubItem(0, "cambiata");
    const auto dopo = esporta("dopo");
    EXPECT_EQ(dopo.first, t);
    EXPECT_EQ(dopo.second, c);
}

TEST_F(MetodoBrenvoliFinestra, TheCheckedAlgorithmKeepsItsVariableWhateverItsBoxSays) {
    // A new minimum sorte checks the selected pair again with the variable it was listed with.
    Apri("YYYNNNNNNNN");
    Esegui("set frmMetodoBrenvoli.cboTipoAlgoritmi #2\nclick frmMetodoBrenvoli.cmdCalcola\n"
           "click frmMetodoBrenvoli.ListView 1\nset frmMetodoBrenvoli.cboSorteMinima #1\n");
    auto verifica = [&] {
        std::vector<std::string> righe{f().txtQuantiRisultatiInLista.Text(), f().txtNumeriAlgo.Text()};
        for (int i = 1; i <= f().ListView1.Count(); ++i)
            for (int c = 0; c < 8; ++c) righe.push_back(f().ListView1.CellText(i, c));
        return righe;
    };
    const auto prima = verifica();
    ASSERT_GT(f().ListView1.Count(), 0);
    f().txtAlgoritmoControllato.SetText(f().txtAlgoritmoControllato.Text().substr(0, 6) + " + 77");
    Esegui("set frmMetodoBrenvoli.cboSorteMinima #0\nset frmMetodoBrenvoli.cboSorteMinima #1\n"
           "click frmMetodoBrenvoli.cmdConferma\n");
    EXPECT_EQ(verifica(), prima);
}

// A start date typed shows its draw's monthly index and empties the results once the picker is
// left, as the arrows do: no index or list of another start stands beside it.
TEST_F(MetodoBrenvoliFinestra, ATypedStartDateShowsItsDrawsIndexOnceThePickerIsLeft) {
    Apri();
    const auto data = [](std::int32_t n) { return vb::FormatData(common::SerialeEstrazione(n)); };
    // What the arrows show at draw n: "<" from the draw after it.
    const auto indice = [&](std::int32_t n) {
        Esegui("set frmMetodoBrenvoli.DTPickerA " + data(n + 1) + "\nclick frmMetodoBrenvoli.cmdDataPrec\n");
        EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), data(n));
        return f().txtIndice.Text();
    };
    const std::int32_t ultima = common::ctx().NumeroEstrazioni;
    ASSERT_LT(common::SerialeEstrazione(150) + 1, common::SerialeEstrazione(151));
    struct Caso {
        std::string data;
        const char* via; // how the user leaves the picker
        std::string attesa;
    } casi[] = {
        {data(150), "click frmMetodoBrenvoli.txtCicli", indice(150)},
        {vb::FormatData(common::SerialeEstrazione(150) + 1), "leave frmMetodoBrenvoli.DTPickerA", indice(150)}, // no draw: the one before
        {data(40), "click frmMetodoBrenvoli.txtColpi", indice(40)},
        {data(ultima), "leave frmMetodoBrenvoli.DTPickerA", ""}, // the last: its index follows
        {"01/01/1999", "click frmMetodoBrenvoli.txtCicli", ""}, // before the archive: no draw, no index
    };
    // The last draw has no draw after it for "<": its index comes from ">" off the one before.
    Esegui("set frmMetodoBrenvoli.DTPickerA " + data(ultima - 1) + "\nclick frmMetodoBrenvoli.cmdDataSucc\n");
    casi[3].attesa = f().txtIndice.Text();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.data);
        Esegui("set frmMetodoBrenvoli.DTPickerA " + data(200) + "\nclick frmMetodoBrenvoli.cmdDataPrec\n"
               "set frmMetodoBrenvoli.optSelezione(1) 1\nset frmMetodoBrenvoli.cboSorte Ambata\n"
               "click frmMetodoBrenvoli.cmdCalcola\n");
        ASSERT_GT(f().ListView.Count(), 0);
        ASSERT_NE(f().txtIndice.Text(), c.attesa);
        Esegui("type frmMetodoBrenvoli.DTPickerA " + c.data + "\n" + c.via + "\n");
        EXPECT_EQ(f().txtIndice.Text(), c.attesa);
        EXPECT_EQ(f().ListView.Count(), 0);
    }
}

} // namespace cicli_mensili_finestra
