// The unstable equilibrium window driven through the scenario runner: the number table
// and its counters, the search with its list and information lines, the refusals, the
// date buttons, the printout and the text report; and the chronological delays it asks.
#include "PaginaStampabile.h"
#include "RigheStampate.h"
#include "ScompensatiProva.h"
#include "support/ColonneLista.h"

#include "common/clsIni.h"
#include "stats/imbalance/Equilibrio.h"
#include "stats/imbalance/frmEquilibrioInstabile.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

using testsupport::ReadFile;

namespace {

TEST(EquilibrioRitardi, CountsTheDrawsAfterTheLatestOutingSkippingIncompleteOnes) {
    // Draw 1 has numbers only in its first two places.
    const auto a = ritardiprova::Archivio({{{5, 6, 0, 0, 0}}, {{7, 8, 9, 10, 11}}});
    std::array<bool, 12> ruote{};
    ruote[1] = true;
    struct Caso {
        std::array<bool, 6> posizioni;
        int numero, atteso;
    };
    const std::array<bool, 6> tutte{false, true, true, true, true, true}, prime{false, true, true, false, false, false};
    for (const Caso& c : {Caso{tutte, 7, 0}, Caso{tutte, 5, 1}, Caso{tutte, 90, 1} /* the gap is not counted */,
                          Caso{prime, 9, 2}, Caso{prime, 6, 1}, Caso{prime, 90, 2}}) {
        const auto r = stats::RitardiCronologiciEquilibrio(a, 2, ruote, c.posizioni, common::Filtro{});
        EXPECT_EQ(r[static_cast<std::size_t>(c.numero)][1], c.atteso) << c.numero;
        EXPECT_EQ(r[static_cast<std::size_t>(c.numero)][2], 0) << "a wheel not chosen";
    }
    // The seven-draw archive: the empty draw 6 counts for nobody.
    const auto b = scompensatiprova::ArchivioEquilibrio();
    const auto r = stats::RitardiCronologiciEquilibrio(b, 7, ruote, tutte, common::Filtro{});
    EXPECT_EQ(r[1][1], 0);
    EXPECT_EQ(r[59][1], 1);
    EXPECT_EQ(r[40][1], 3);
    EXPECT_EQ(r[50][1], 5);
    EXPECT_EQ(r[90][1], 6);
}

class frmEquilibrioFinestra : public scompensatiprova::Finestre {
protected:
    void SetUp() override { scompensatiprova::Finestre::Apri(scompensatiprova::ArchivioEquilibrio()); }
    stats::frmEquilibrioInstabile& f() { return ui::form<stats::frmEquilibrioInstabile>(); }
    // Numbers 1, 2, 3 on Bari, three cycles of two draws up to the last draw.
    void Prepara() {
        Esegui("open frmEquilibrioInstabile\n"
               "set frmEquilibrioInstabile.chkRuota(1) 1\n"
               "set frmEquilibrioInstabile.chkRuota(11) 0\n"
               "click frmEquilibrioInstabile.lblTabella(0)\n"
               "click frmEquilibrioInstabile.lblTabella(1)\n"
               "click frmEquilibrioInstabile.lblTabella(2)\n"
               "set frmEquilibrioInstabile.DTPickerA 07/01/2021\n"
               "set frmEquilibrioInstabile.txtCicli 3\n"
               "set frmEquilibrioInstabile.txtEstrazioniPerCiclo 2\n"
               "set frmEquilibrioInstabile.txtMinCicli 1\n"
               "set frmEquilibrioInstabile.txtRitardoMin 0\n");
    }
    std::vector<std::string> Riga(int i) {
        std::vector<std::string> r;
        for (int c = 0; c <= 8; ++c) r.push_back(f().ListView.CellText(i, c));
        return r;
    }
};

TEST_F(frmEquilibrioFinestra, ListsTheGroupsLongestFirstWithTheirCycles) {
    Prepara();
    EXPECT_EQ(f().Caption(), "Quintara - Equilibrio instabile");
    EXPECT_EQ(f().lblSelezionati.Caption(), "3");
    EXPECT_EQ(f().lblformazioni.Caption(), "3");
    Esegui("click frmEquilibrioInstabile.cmdCalcola\n");
    ASSERT_EQ(f().ListView.Count(), 9) << "three pairs, each with its blank row";
    EXPECT_EQ(Riga(1), (std::vector<std::string>{"1", "BA", "0", "0", "3", "3", "1", "1", "1"}));
    EXPECT_EQ(Riga(2), (std::vector<std::string>{"3", "BA", "0", "0", "2", "2", "1", "1", "0"}));
    EXPECT_EQ(f().ListView.CellText(3, 0), " ");
    EXPECT_EQ(f().ListView.ColumnHeaders().at(6).Text, "1° C");
    const auto& celle = f().ListView.Item(1).cells;
    EXPECT_TRUE(celle[7].Bold) << "cycle 2 is inside the pair's equilibrium";
    EXPECT_FALSE(celle[8].Bold);
    EXPECT_EQ(f().lblDescrizioneJob.Caption(), "Analisi di 3 cicli  di 2 estrazioni al 07/01/2021");
    EXPECT_EQ(f().lstInfo.List(f().lstInfo.ListCount() - 1), "Max 2 cicli consecutivi rilevati");

    // Triples: the one group of the three numbers, equal in the most recent cycle only.
    Esegui("click frmEquilibrioInstabile.optQuantiNumeri(1)\nclick frmEquilibrioInstabile.cmdCalcola\n");
    EXPECT_EQ(f().lblformazioni.Caption(), "1");
    ASSERT_EQ(f().ListView.Count(), 4);
    EXPECT_EQ(f().ListView.CellText(1, 0), "1");
    // A count of one reads in the singular.
    EXPECT_EQ(f().lstInfo.List(2), "Equilibrio minimo di 1 ciclo");
    EXPECT_EQ(f().lstInfo.List(f().lstInfo.ListCount() - 1), "Max 1 ciclo consecutivo rilevato");

    // A minimum delay no member reaches lists nothing and adds no "Max" line.
    Esegui("set frmEquilibrioInstabile.txtRitardoMin 1\nclick frmEquilibrioInstabile.cmdCalcola\n");
    EXPECT_EQ(f().ListView.Count(), 0);
    EXPECT_EQ(f().lstInfo.List(f().lstInfo.ListCount() - 1), "Rit. cron. minimo di 1 estrazione");
}

TEST_F(frmEquilibrioFinestra, TheBoxesWordsAreSpelledRight) {
    EXPECT_EQ(Esegui("open frmEquilibrioInstabile\ndump frmEquilibrioInstabile.Label3 caption\n"
                     "dump frmEquilibrioInstabile.Label8 caption\n"),
              "cicli\nrisultati nella lista\n");
}

TEST_F(frmEquilibrioFinestra, RefusesBadInputsInOrder) {
    Prepara();
    struct Caso {
        const char *box, *valore, *messaggio;
    };
    for (const Caso& c :
         {Caso{"txtCicli", "0", "Inserire il numero di cicli da considerare!"},
          Caso{"txtEstrazioniPerCiclo", "", "Inserire il numero di estrazioni per ciclo da considerare!"},
          Caso{"txtMinCicli", "0", "Il numero minimo di cicli di equilibrio deve essere almeno 1"},
          Caso{"txtMaxRisultati", "0", "Il numero max di risultati non può essere inferiore ad 1"},
          Caso{"txtCicli", "4", "Non è possibile calcolare la statistica alla data indicata!"}}) {
        Esegui("set frmEquilibrioInstabile.txtCicli 3\nset frmEquilibrioInstabile.txtEstrazioniPerCiclo 2\n"
               "set frmEquilibrioInstabile.txtMinCicli 1\nset frmEquilibrioInstabile.txtMaxRisultati 30\n");
        Esegui(std::string("set frmEquilibrioInstabile.") + c.box + " \"" + c.valore +
               "\"\nclick frmEquilibrioInstabile.cmdCalcola\n");
        EXPECT_EQ(Messaggi().back(), c.messaggio) << c.box;
        EXPECT_EQ(f().ListView.Count(), 0);
    }
    Esegui("click frmEquilibrioInstabile.cmdCancella\nclick frmEquilibrioInstabile.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Quantitativo di numeri selezionati insufficiente");
    // The count decides, whatever its label shows.
    f().lblformazioni.SetCaption("12");
    const auto messaggi = Messaggi().size();
    Esegui("click frmEquilibrioInstabile.cmdCalcola\n");
    ASSERT_EQ(Messaggi().size(), messaggi + 1);
    EXPECT_EQ(Messaggi().back(), "Quantitativo di numeri selezionati insufficiente");
}

// A date typed into the picker empties the list once the picker is left, as the arrows do: no
// groups of another draw stand beside it or print under it.
TEST_F(frmEquilibrioFinestra, ATypedDateEmptiesTheListOnceThePickerIsLeft) {
    Prepara();
    Esegui("click frmEquilibrioInstabile.cmdCalcola\n");
    ASSERT_EQ(f().ListView.Count(), 9);
    Esegui("type frmEquilibrioInstabile.DTPickerA 06012021\nclick frmEquilibrioInstabile.txtCicli\n");
    EXPECT_EQ(f().ListView.Count(), 0);
}

TEST_F(frmEquilibrioFinestra, StepsTheDateAndKeepsTheSelection) {
    Prepara();
    Esegui("click frmEquilibrioInstabile.cmdSuccessiva\n");
    EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), "07/01/2021") << "already the last draw";
    Esegui("click frmEquilibrioInstabile.cmdPrecedente\n");
    EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), "06/01/2021");
    Esegui("set frmEquilibrioInstabile.chkPosDet 1\nset frmEquilibrioInstabile.chkPosizione(5) 0\n");
    EXPECT_EQ(f().txtEstrazioniPerCiclo.Text(), "22");
    Esegui("close frmEquilibrioInstabile\n");
    EXPECT_EQ(common::LeggiIni("Quintara11", "Options", "NumeriScelti", ""), "111" + std::string(87, '0'));
}

TEST_F(frmEquilibrioFinestra, PrintsAndWritesTheListFromItsColumns) {
    Prepara();
    Esegui("click frmEquilibrioInstabile.cmdStampa\nclick frmEquilibrioInstabile.cmdPrintToFile\n");
    EXPECT_TRUE(platform.Documents().empty()) << "an empty list prints nothing";
    Esegui("click frmEquilibrioInstabile.cmdCalcola\nanswer printer 1\nclick frmEquilibrioInstabile.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto righe = prova::RigheStampate(platform.Documents()[0].Pages.at(0));
    const std::string titolo = "Quintara - Equilibrio instabile su BA ";
    EXPECT_EQ(righe.at(1), std::string(30, ' ') + titolo) << "from column (100 - 38) / 2";
    const auto pag = std::find_if(righe.begin(), righe.end(), [](const std::string& r) { return r.find("Pag.") != std::string::npos; });
    ASSERT_NE(pag, righe.end());
    EXPECT_LT(pag->find("Pag."), 95u) << "the page number inside a portrait page";
    // The cycles the list heads "1° C" keep the apostrophe on paper, as in the text file.
    const auto cicli = std::find_if(righe.begin(), righe.end(), [](const std::string& r) { return r.find(" C") != std::string::npos; });
    ASSERT_NE(cicli, righe.end());
    EXPECT_NE(cicli->find("1' C"), std::string::npos) << *cicli;
    EXPECT_EQ(cicli->find("\xC2\xB0"), std::string::npos) << *cicli;

    const auto file = dir / "equilibrio.txt";
    Esegui("answer save " + file.string() + "\nclick frmEquilibrioInstabile.cmdPrintToFile\n");
    EXPECT_EQ(platform.EventsOf("ShowSave").at(0).args.at(2), "Quintara Equilibrio instabile su BA ");
    const auto testo = prova::RigheCrLf(ReadFile(file));
    EXPECT_EQ(testo.at(1), "Quintara Equilibrio instabile su BA ");
    EXPECT_EQ(testo.at(2), "Analisi di 3 cicli  di 2 estrazioni al 07/01/2021");
    // Columns of 700, 900 and 850 twips start at 3, 10 and 19; the cells after the first
    // two characters further on.
    const auto intestazione = std::find_if(testo.begin(), testo.end(), [](const std::string& r) { return r.rfind("   N.", 0) == 0; });
    ASSERT_NE(intestazione, testo.end());
    EXPECT_EQ(intestazione->substr(0, 27), "   N.    Ruota    R. cro  R");
    EXPECT_NE(intestazione->find("1' C"), std::string::npos) << *intestazione;
    EXPECT_EQ(intestazione->find("\xC2\xB0"), std::string::npos) << *intestazione;
    const std::string& prima = *(intestazione + 2);
    EXPECT_EQ(prima.size(), 150u);
    EXPECT_EQ(prima.substr(0, 21), "  1        BA       0");
}

} // namespace

namespace {

struct RaccoltaEquilibrio : ui::PrintSink {
    std::vector<ui::PrintDocument> Documenti;
    void Print(const ui::PrintDocument& d) override { Documenti.push_back(d); }
};

// A list of the given columns (a title and 700 twips each) and rows, printed once.
ui::PrintDocument StampaListaEquilibrio(stats::MetodoLista metodo, std::size_t colonne, int righe) {
    stats::ListaMetodo l;
    l.Metodo = metodo;
    l.Sigle = "BA ";
    l.Descrizione = "Analisi";
    for (std::size_t k = 0; k < colonne; ++k) l.Colonne.push_back({"C" + std::to_string(k), 700});
    for (int i = 1; i <= righe; ++i) l.Righe.push_back(std::vector<std::string>(colonne, std::to_string(i)));
    RaccoltaEquilibrio raccolta;
    ui::Printer p;
    p.SetSink(&raccolta);
    stats::StampaMetodo(p, 1, l);
    p.EndDoc();
    return raccolta.Documenti.at(0);
}

TEST(StampaEquilibrioPagine, TurnsTheWideListsAndBreaksOnWholeGroups) {
    using stats::MetodoLista;
    struct Caso {
        MetodoLista metodo;
        std::size_t colonne;
        int righe, orientamento;
        std::size_t pagine, primaPagina;
    };
    // Heading lines: blank, title, description, blank, the (empty) restrictions, "Pag.",
    // blank, header, blank.
    constexpr std::size_t testata = 9;
    // The consecutive delays break after every r rows, groups or not; the equilibrium keeps its
    // groups of three rows whole. The printable area holds 68 lines of Courier New 10 in
    // portrait and 47 in landscape: the heading and 59 or 38 rows, where the page is full
    // before the count (its 60, 40 or 42 rows ran past the bottom of the paper), and 57 or 36
    // rows of whole groups.
    for (const Caso& c : {Caso{MetodoLista::Equilibrio, 13, 61, ui::vbPRORPortrait, 2, 57},
                          Caso{MetodoLista::Equilibrio, 14, 45, ui::vbPRORLandscape, 2, 36},
                          Caso{MetodoLista::Equilibrio, 25, 3, ui::vbPRORLandscape, 1, 3},
                          Caso{MetodoLista::RitardiConsecutivi, 14, 45, ui::vbPRORLandscape, 2, 38},
                          Caso{MetodoLista::RitardiConsecutivi, 13, 61, ui::vbPRORPortrait, 2, 59}}) {
        const auto d = StampaListaEquilibrio(c.metodo, c.colonne, c.righe);
        EXPECT_EQ(d.Orientation, c.orientamento) << c.colonne;
        ASSERT_EQ(d.Pages.size(), c.pagine) << c.colonne;
        const auto righe = prova::RigheStampate(d.Pages[0]);
        EXPECT_EQ(righe.size(), testata + c.primaPagina) << c.colonne;
        // No column starts past the page: 20 columns at the most, cut at w - 5.
        for (const std::string& r : righe) EXPECT_LE(r.size(), c.orientamento == ui::vbPRORLandscape ? 140u : 100u);
        // "Pag." inside the page: at column 128 across it, where a portrait page has no room.
        EXPECT_EQ(prova::NumeriPaginaFuoriPosto(d), std::vector<std::string>{}) << c.colonne;
        EXPECT_EQ(prova::NumeriPagina(d).size(), c.pagine) << c.colonne;
        if (c.pagine > 1) {
            EXPECT_EQ(prova::RigheStampate(d.Pages[1]).size() - testata, static_cast<std::size_t>(c.righe) - c.primaPagina)
                << c.colonne;
        }
    }
}

TEST(StampaEquilibrioPagine, ReportColumnsFollowTheWidthsOnScreen) {
    stats::ListaMetodo l;
    l.Metodo = stats::MetodoLista::RitardiConsecutivi;
    struct Caso {
        std::vector<int> larghezze;
        std::string riga;
    };
    // A first column narrowed below 200 twips puts the second cell before the line: it
    // starts at the first character. Widened columns are cut at 150.
    for (const Caso& c : {Caso{{1450, 950, 1200}, "  a         b        c"}, Caso{{150, 950, 1200}, "b a     c"},
                          Caso{{1450, 14000, 1200}, "  a         b"}}) {
        l.Colonne.clear();
        for (int w : c.larghezze) l.Colonne.push_back({"T", w});
        l.Righe = {{"a", "b", "c"}};
        const auto righe = stats::RapportoMetodo(l);
        EXPECT_EQ(righe.back(), c.riga + std::string(150 - c.riga.size(), ' ')) << c.larghezze[0];
    }
    // Columns are characters: cells holding "€" and "°" stand where "b" and "c" did and the
    // line is still 150 characters long.
    l.Colonne = {{"T", 1450}, {"T", 950}, {"T", 1200}};
    l.Righe = {{"a", "\xE2\x82\xAC", "1\xC2\xB0"}};
    EXPECT_EQ(stats::RapportoMetodo(l).back(), "  a         \xE2\x82\xAC        1\xC2\xB0" + std::string(150 - 23, ' '));
}

} // namespace

namespace {

using scompensatiprova::DataCiclico;

// The historical maxima on the Bari archive where each number comes out once every 18
// draws: with cycles of 18 every pair stays equal in every cycle.
class frmEquilibrioStorico : public scompensatiprova::Finestre {
protected:
    void SetUp() override {}
    stats::frmEquilibrioInstabile& f() { return ui::form<stats::frmEquilibrioInstabile>(); }
    void Prepara(const std::vector<common::RecordEstrazione>& archivio) {
        Apri(archivio);
        Esegui("open frmEquilibrioInstabile\n"
               "set frmEquilibrioInstabile.chkRuota(1) 1\n"
               "set frmEquilibrioInstabile.chkRuota(11) 0\n"
               "click frmEquilibrioInstabile.lblTabella(0)\n"
               "click frmEquilibrioInstabile.lblTabella(1)\n"
               "click frmEquilibrioInstabile.lblTabella(2)\n"
               "set frmEquilibrioInstabile.txtEstrazioniPerCiclo 18\n");
    }
};

TEST_F(frmEquilibrioStorico, ListsTheLongestRunsSinceTheStartDate) {
    Prepara(scompensatiprova::Ciclico(400));
    EXPECT_EQ(f().cmdStorici.Caption(), "Verifica massimi storici ");
    // 179 draws between the two dates are too few.
    Esegui("set frmEquilibrioInstabile.DTPickerA " + DataCiclico(400) + "\nset frmEquilibrioInstabile.DTPickerStorico " +
           DataCiclico(221) + "\nclick frmEquilibrioInstabile.cmdStorici\n");
    EXPECT_EQ(Messaggi().back(), "Non è possibile calcolare la statistica alla data indicata!");
    EXPECT_EQ(f().ListView.Count(), 0);

    Esegui("click frmEquilibrioInstabile.Command3\nclick frmEquilibrioInstabile.cmdStorici\n");
    EXPECT_EQ(vb::FormatData(f().DTPickerStorico.Value()), DataCiclico(220));
    ASSERT_EQ(f().ListView.Count(), 9) << "three pairs, each with its blank row";
    EXPECT_EQ(f().ListView.ColumnHeaders().size(), 14u) << "four columns and the ten cycles of the longest run";
    std::vector<std::string> riga;
    for (int c = 0; c <= 5; ++c) riga.push_back(f().ListView.CellText(1, c));
    EXPECT_EQ(riga, (std::vector<std::string>{"1", "BA", "10", DataCiclico(400), "1", "1"}));
    EXPECT_EQ(f().ListView.CellText(2, 0), "2");
    EXPECT_TRUE(f().ListView.Item(1).cells.at(static_cast<std::size_t>(testsupport::Colonna(f().ListView, "Equilibrio"))).Bold);
    const std::string periodo = "dal " + DataCiclico(220) + " al " + DataCiclico(400);
    EXPECT_EQ(f().lblDescrizioneJob.Caption(), "Analisi di 10 cicli  di 18 estrazioni (storico) " + periodo);
    const std::vector<std::string> info{"Analisi di 10 cicli  di 18 estrazioni (storico)", periodo, "Ruote BA ",
                                        "Non viene considerato il rit. cron. minimo", "Max 10 cicli consecutivi rilevati"};
    ASSERT_EQ(f().lstInfo.ListCount(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(f().lstInfo.List(i), info[static_cast<std::size_t>(i)]);

    // Runs longer than the minimum only: none.
    Esegui("set frmEquilibrioInstabile.txtMinCicli 11\nclick frmEquilibrioInstabile.cmdStorici\n");
    EXPECT_EQ(f().ListView.Count(), 0);
    EXPECT_EQ(f().ListView.ColumnHeaders().size(), 4u);
}

// What a search leaves for the eye and the outputs: the list, the information lines, the
// description and the wheels the printout names.
std::vector<std::string> Mostrato(const stats::frmEquilibrioInstabile& f) {
    std::vector<std::string> r = f.ListView.Dump();
    for (int i = 0; i < f.lstInfo.ListCount(); ++i) r.push_back(f.lstInfo.List(i));
    r.push_back(f.lblDescrizioneJob.Caption());
    r.push_back(f.SigleRuoteScelte);
    return r;
}

// Esc at any check of either search, whichever step of its chain runs (delays, counts,
// groups): the inputs are off while it runs, a stopped run shows nothing new, and the run
// that ends before the Esc comes shows what a run never stopped shows.
TEST_F(frmEquilibrioStorico, EscAtAnyStepStopsEitherSearchAndItShowsNothingNew) {
    Prepara(scompensatiprova::Ciclico(400));
    Esegui("set frmEquilibrioInstabile.DTPickerA " + DataCiclico(400) +
           "\nset frmEquilibrioInstabile.DTPickerStorico " + DataCiclico(220) +
           "\nset frmEquilibrioInstabile.txtRitardoMin 0\n");
    for (const char* bottone : {"cmdCalcola", "cmdStorici"}) {
        const std::string clic = std::string("click frmEquilibrioInstabile.") + bottone + "\n";
        Esegui("set frmEquilibrioInstabile.txtEstrazioniPerCiclo 18\n" + clic);
        const auto prima = Mostrato(f());
        ASSERT_GT(f().ListView.Count(), 1) << bottone;
        // Cycles of 9 draws: another description, other columns.
        Esegui("set frmEquilibrioInstabile.txtEstrazioniPerCiclo 9\n");
        int fermate = 0;
        for (int n = 1;; ++n) {
            ASSERT_LT(n, 200) << bottone;
            std::string attesa;
            for (int i = 1; i < n; ++i) attesa += "during-yield ";
            const std::string durante =
                Esegui("during-yield dump frmEquilibrioInstabile.txtEstrazioniPerCiclo enabled\n"
                       "during-yield dump frmEquilibrioInstabile.DTPickerStorico enabled\n" +
                       attesa + "during-yield esc\n" + clic);
            EXPECT_EQ(durante, "False\nFalse\n") << bottone << " " << n;
            EXPECT_TRUE(f().txtEstrazioniPerCiclo.Enabled()) << bottone << " " << n;
            if (Mostrato(f()) != prima) {
                // The run ended before the n-th check: the Esc left waiting goes unused.
                for (int i = 0; i < n; ++i) ui::DoEvents();
                platform.EscPressed();
                break;
            }
            ++fermate;
        }
        EXPECT_GT(fermate, 2) << bottone << ": every step of the chain checks for a stop";
        const auto finita = Mostrato(f());
        Esegui(clic);
        EXPECT_EQ(Mostrato(f()), finita) << bottone;
    }
    // The close box stops it too, and then the window goes.
    Esegui("during-yield close frmEquilibrioInstabile\nclick frmEquilibrioInstabile.cmdCalcola\n");
    EXPECT_EQ(ui::app().FindLoaded("frmEquilibrioInstabile"), nullptr);
    EXPECT_EQ(common::LeggiIni("Quintara11", "Options", "NumeriScelti", ""), "111" + std::string(87, '0'));
}

TEST_F(frmEquilibrioStorico, TheStartDateStopsAtTheFirstDrawOf1947) {
    std::vector<common::RecordEstrazione> a;
    for (const char* d : {"28/12/1946", "04/01/1947", "11/01/1947"})
        a.push_back(prova::Estrazione(d, {{1, 2, 3, 4, 5}}));
    Prepara(a);
    Esegui("set frmEquilibrioInstabile.DTPickerStorico 11/01/1947\nclick frmEquilibrioInstabile.Command3\n");
    EXPECT_EQ(vb::FormatData(f().DTPickerStorico.Value()), "04/01/1947");
    f().ListView.Add("1", {"BA"});
    Esegui("click frmEquilibrioInstabile.Command3\n");
    EXPECT_EQ(vb::FormatData(f().DTPickerStorico.Value()), "04/01/1947");
    EXPECT_EQ(f().ListView.Count(), 0) << "the list is emptied all the same";
}

} // namespace
