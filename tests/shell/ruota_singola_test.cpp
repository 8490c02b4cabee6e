// The single-wheel windows work on the wheel left ticked: Nazionale ticked after another wheel
// (the click that clears the other wheel comes back to the window before Nazionale's own click
// ends) and a regional wheel ticked after Nazionale.
#include "ArchiviProva.h"
#include "Programma.h"

#include "common/RecordEstrazione.h"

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

} // namespace
