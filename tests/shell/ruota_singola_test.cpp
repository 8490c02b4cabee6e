// The single-wheel windows work on the wheel left ticked: Nazionale ticked after another wheel
// (the click that clears the other wheel comes back to the window before Nazionale's own click
// ends) and a regional wheel ticked after Nazionale. Every window on the single-wheel rule shows
// after those clicks what it shows when it opens on the wheel left ticked.
#include "ArchiviProva.h"
#include "Programma.h"

#include "common/RecordEstrazione.h"
#include "common/clsIni.h"
#include "ui/App.h"
#include "ui/LabelGrid.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace prova;

namespace {

constexpr int Milano = 5, Nazionale = 11;
constexpr int Estrazioni = 4140; // the probabilistic tables start at draw 4123

class RuotaSingola : public Programma {
protected:
    void SetUp() override {
        Programma::SetUp();
        archivio = ArchivioCasuale(Estrazioni, "05/01/1960", 11);
        testsupport::WriteFile(dir / "Archivi/Estrazioni.ind", Bytes(archivio));
        testsupport::WriteFile(dir / "Archivi/anni.ind", Bytes(IndiceAnni(archivio)));
        ASSERT_EQ(Avvia(), 0);
        Esegui("close frmTip");
    }
    std::string DataDi(int estrazione) const {
        const std::string d(archivio[static_cast<std::size_t>(estrazione - 1)].Data, 8);
        return d.substr(0, 2) + "/" + d.substr(2, 2) + "/" + d.substr(4);
    }
    std::string Numeri(int estrazione, int ruota) const {
        std::string t;
        for (int p = 0; p < 5; ++p)
            t += "\t" + std::to_string(archivio[static_cast<std::size_t>(estrazione - 1)].Ruote[ruota - 1][p]);
        return t;
    }
    std::vector<common::RecordEstrazione> archivio;
};

std::vector<std::string> Righe(const std::string& testo) {
    std::vector<std::string> righe;
    for (std::size_t da = 0; da < testo.size();) {
        const auto a = testo.find('\n', da);
        righe.push_back(testo.substr(da, a - da));
        da = a == std::string::npos ? testo.size() : a + 1;
    }
    return righe;
}

std::string Sostituisci(std::string testo, const std::string& w) {
    for (auto i = testo.find("{w}"); i != std::string::npos; i = testo.find("{w}")) testo.replace(i, 3, w);
    return testo;
}

TEST_F(RuotaSingola, TheWindowWorksOnTheWheelLeftTicked) {
    // The probabilistic tables of one draw: the table's first row holds the wheel's numbers.
    const int d = Estrazioni - 5;
    const std::string periodo =
        "set {w}.txtDataInizio " + DataDi(d) + "\nset {w}.txtDataFine " + DataDi(d) + "\nclick {w}.cmdCalcola\n";
    const auto tabella = [&](const std::string& mostrato, int ruota) {
        const auto righe = Righe(mostrato); // the headings, three header rows, then the draw
        return righe.size() > 4 && righe[4].ends_with(Numeri(d, ruota));
    };
    // The books and tabulati: the listing opens with the wheel's name, the other is nowhere.
    const auto listato = [](const std::string& mostrato, int ruota) {
        const std::string nome = ruota == Nazionale ? "NAZIONALE" : "MILANO";
        const std::string altro = ruota == Nazionale ? "MILANO" : "NAZIONALE";
        return mostrato.find(nome + " Probabilit") != std::string::npos && mostrato.find(altro) == std::string::npos;
    };
    // The capogioco windows: the five boxes show the wheel's numbers of the picker's draw.
    const std::string giorno = "set {w}.DTPickerA " + DataDi(d) + "\n";
    std::string cinqueBox;
    for (int k = 1; k <= 5; ++k) cinqueBox += "dump {w}.txtEstrazione(" + std::to_string(k) + ")\n";
    const auto estratti = [&](const std::string& mostrato, int ruota) {
        std::string attesi = Numeri(d, ruota).substr(1) + "\n";
        std::replace(attesi.begin(), attesi.end(), '\t', '\n');
        return mostrato == attesi;
    };
    struct Finestra {
        const char* Nome;
        std::string Prima, Calcola; // before the wheel clicks, after them
        std::function<bool(const std::string&, int)> DellaRuota;
        std::string Mostra;
    };
    const std::string calcola = "click {w}.cmdCalcola\n";
    const std::string lista1 = "dump {w}.ListView1\n", lista2 = "dump {w}.ListView2\n";
    const std::vector<Finestra> finestre = {
        {"frmGeneraTabella", "", periodo, tabella, lista2},
        {"frmGeneraTabella15", "", periodo, tabella, lista2},
        {"frmGeneraTabellaSestine", "", periodo, tabella, lista2},
        {"frmLibro", "", calcola, listato, lista1},
        {"frmQuindicine", "", calcola, listato, lista1},
        {"frmDecCadFigRazionale", "", calcola, listato, lista1},
        {"frmLibroCompleto", "", calcola, listato, lista1},
        {"frmDecineComplete", "", calcola, listato, lista1},
        {"frmAmbataTempiAttesa", giorno, "", estratti, cinqueBox},
        {"frmCapogiocoOrbelli", giorno, "", estratti, cinqueBox},
    };
    for (const Finestra& f : finestre) {
        const std::string w = f.Nome;
        for (const auto& [prima, poi] : {std::pair{Milano, Nazionale}, std::pair{Nazionale, Milano}}) {
            Esegui(Sostituisci("open {w}\n" + f.Prima + "set {w}.chkRuota(" + std::to_string(prima) +
                                   ") 1\nset {w}.chkRuota(" + std::to_string(poi) + ") 1\n" + f.Calcola,
                               w));
            EXPECT_EQ(Esegui("dump " + w + ".chkRuota(" + std::to_string(poi) + ")"), "1\n") << w;
            EXPECT_EQ(Chiave("Settings", "Ruota"), poi == Nazionale ? "NNNNNNNNNNY" : "NNNNYNNNNNN") << w;
            const std::string mostrato = Esegui(Sostituisci(f.Mostra, w));
            EXPECT_TRUE(f.DellaRuota(mostrato, poi)) << w << " after wheel " << prima << " then " << poi;
            EXPECT_FALSE(f.DellaRuota(mostrato, prima)) << w << " after wheel " << prima << " then " << poi;
        }
        Esegui("close " + w);
    }
}

// What a window shows besides its wheel boxes: every control's state as the scenario runner
// dumps it, with the colours that charts and highlights are made of.
std::string Fotografia(const std::string& nome) {
    for (ui::Form* f : ui::app().Forms()) {
        if (f->Name() != nome) continue;
        std::string t;
        for (const ui::Control* c : f->Controls()) {
            if (c->Name() == "chkRuota") continue;
            t += c->Name() + "(" + std::to_string(c->Index()) + ") " + std::to_string(c->BackColor()) + "\n";
            for (const std::string& riga : c->Dump()) t += riga + "\n";
            if (const auto* g = dynamic_cast<const ui::LabelGrid*>(c))
                for (int i = g->FirstIndex(); i < g->FirstIndex() + g->CellCount(); ++i)
                    t += std::to_string(g->Cell(i).BackColor) + (g->Cell(i).Bold ? "b " : " ");
        }
        return t;
    }
    return "";
}

TEST_F(RuotaSingola, EveryWindowOnTheRuleShowsTheWheelLeftTicked) {
    // The window and what the user does after choosing the wheel, before looking at it.
    struct Finestra {
        const char* Nome;
        std::string Calcola;
    };
    // The rational tables and groups start at draw 4123: a period of the last draws.
    const std::string ultime = "set {w}.txtDataInizio " + DataDi(Estrazioni - 5) + "\nset {w}.txtDataFine " +
                               DataDi(Estrazioni) + "\nclick {w}.cmdCalcola\n";
    const Finestra finestre[] = {
        {"frmRicercaNumeriLaterali",
         "set {w}.txtNumero(1) 5\nset {w}.txtLaterale(2) 4\nset {w}.txtLaterale(3) 6\nclick {w}.cmdCalcola\n"},
        {"frmPrecursori", "click {w}.cmdCalcola\n"},
        {"frmPrecursoriExt", "click {w}.cmdCalcola\n"},
        {"frmQuarnel", "click {w}.cmdCaricaRitardi\n"},
        {"frmTerminator2", "click {w}.cmdCalcola\n"},
        {"frmMarkers", "click {w}.cmdCalcola\n"},
        {"frmSciaNumerica", "click {w}.cmdCalcola\n"},
        {"frmVantesi3", "set {w}.txtNumero(1) 5\nset {w}.txtNumero(2) 40\nset {w}.txtNumero(3) 77\nclick {w}.cmdCalcola\n"},
        {"frmAmbataTempiAttesa", "click {w}.cmdCalcola\n"},
        {"frmCapogiocoOrbelli", "click {w}.cmdCalcola\n"},
        {"frmCapogiocoAbbinamenti", "click {w}.cmdCalcola\n"},
        {"frmTrevanza", "click {w}.cmdCalcola\n"},
        {"frmSpia", "set {w}.txtSpia 45\nset {w}.txtSpiato 3\nclick {w}.cmdCalcola\n"},
        {"frmGruppiFormazione", ultime},
        {"frmGruppiFormazione2", "click {w}.cmdCalcola\n"},
        {"frmGruppiFormazione3", "click {w}.cmdCalcola\n"},
        {"frmExcelPrevisione", "click {w}.cmdPrevisione\n"},
        {"frmAmbiPosizione", "click {w}.cmdCalcola\n"},
        {"frmDirettrici", "click {w}.cmdCalcola\n"},
        {"frmDirettriciSestine", "click {w}.cmdCalcola\n"},
        {"frmGruppiFormazioneNew", "click {w}.cmdCalcola\n"},
        {"frmVerificaSegnalazioni", "click {w}.cmdCalcola\n"},
        {"frmRiepilogoPR", "click {w}.cmdCalcola\n"},
        {"frmStatisticaCinquina", "click {w}.cmdCalcola\n"},
        {"frmStatisticaCinquinaBis", "click {w}.cmdCalcola\n"},
        {"frmStatisticaCinquinaDecine", "click {w}.cmdCalcola\n"},
        {"frmTessardi", ""},
        {"frmRitardoSincrono", "click {w}.cmdRileva\nclick {w}.cmdRilevaLivelli\n"},
        {"frmRilieviGeometrici",
         "click {w}.lblTabella(0)\nclick {w}.lblTabella(1)\nclick {w}.lblTabella(12)\nclick {w}.cmdCalcola\n"},
        {"frmScompensati", "click {w}.cmdCalcola\n"},
        {"frmAmbataTabellone", "click {w}.cmdCalcola\n"},
        {"frmGeneraTabella", ultime},
        {"frmGeneraTabella15", ultime},
        {"frmGeneraTabellaSestine", ultime},
        {"frmLibro", "click {w}.cmdCalcola\n"},
        {"frmQuindicine", "click {w}.cmdCalcola\n"},
        {"frmDecCadFigRazionale", "click {w}.cmdCalcola\n"},
        {"frmDecCadFigSestine", "click {w}.cmdCalcola\n"},
    };
    // The formations the Quarnel window reads at its opening.
    std::filesystem::create_directories(dir / "Formule");
    testsupport::WriteFile(dir / "Formule/FormazioniQuarnelNew.txt",
                           "Formazioni\r\nTITOLO,Ambi,AMB,2\r\nTITOLO\\\r\n<AMB>\r\n[Gruppo]\r\n5-12-33\r\n1-2\r\n"
                           "60-61\r\nFINE\r\n");
    const auto bandiere = [](int ruota) {
        std::string b(11, 'N');
        b[static_cast<std::size_t>(ruota - 1)] = 'Y';
        return b;
    };
    for (const Finestra& f : finestre) {
        const std::string w = f.Nome;
        // Opened with the wheel stored, or with Bari stored and then the two clicks.
        std::string detto; // what the last opening printed, messages included
        const auto mostra = [&](int salvata, const std::string& clic) {
            Esegui("close " + w);
            common::ScriviImpostazioni("Settings", {{"Ruota", bandiere(salvata)}});
            detto = Esegui(Sostituisci("open {w}\n" + clic + f.Calcola + "dump messages\n", w));
            return Fotografia(w) + detto;
        };
        const auto clic = [](int prima, int poi) {
            return "set {w}.chkRuota(" + std::to_string(prima) + ") 1\nset {w}.chkRuota(" + std::to_string(poi) + ") 1\n";
        };
        const std::string milano = mostra(Milano, ""), nazionale = mostra(Nazionale, "");
        ASSERT_NE(nazionale, detto) << w << " did not open: " << detto;
        EXPECT_NE(milano, nazionale) << w << " shows nothing of its wheel";
        EXPECT_EQ(mostra(1, clic(Milano, Nazionale)), nazionale) << w << ": Milano, then Nazionale";
        EXPECT_EQ(Chiave("Settings", "Ruota"), bandiere(Nazionale)) << w;
        EXPECT_EQ(mostra(1, clic(Nazionale, Milano)), milano) << w << ": Nazionale, then Milano";
        EXPECT_EQ(Chiave("Settings", "Ruota"), bandiere(Milano)) << w;
        Esegui("close " + w);
    }
}

} // namespace
