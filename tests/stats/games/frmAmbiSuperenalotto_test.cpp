// The pairs window driven as the user drives it: a class, both lists, the never-drawn
// rows, the range check, the page question, the printout over its pages, the report, help.
#include "GiochiProva.h"
#include "PaginaStampabile.h"

#include "stats/games/StampaCoppie.h"
#include "stats/games/frmAmbiSuperenalotto.h"
#include "support/ColonneLista.h"

#include <sstream>

namespace {

class AmbiSuper : public giochiprova::Cartella {
protected:
    void SetUp() override {
        giochiprova::Cartella::SetUp();
        SuperEnalotto(giochiprova::SeiEstrazioni());
        Gioca(common::GiocoSuperEnalotto);
        Esegui("open frmAmbiSuperenalotto\nset frmAmbiSuperenalotto.DTPickerARit 14/01/2020\n"
               "set frmAmbiSuperenalotto.DTPickerDa 02/01/2020\nset frmAmbiSuperenalotto.DTPickerA 14/01/2020\n");
    }
    stats::frmAmbiSuperenalotto& f() { return ui::form<stats::frmAmbiSuperenalotto>(); }
    std::string Riga(int k, int r) {
        const auto& i = f().ListView[k].Item(r);
        std::string s = i.Text();
        for (int c = 1; c <= 4; ++c) s += "|" + i.SubItem(c);
        return s;
    }
};

// The page mark of each page that opens with the heading, in page order.
std::vector<std::string> Testate(const ui::PrintDocument& d) {
    std::vector<std::string> segni;
    for (const auto& pagina : d.Pages) {
        const auto testi = prova::TestiDellaPagina(pagina);
        if (testi.size() > 3 && testi[0] == "Quintara - Analisi delle coppie Superenalotto" && testi[3].starts_with("Pag."))
            segni.push_back(testi[3]);
    }
    return segni;
}

// The pair codes of the delays side (print position 4) over the pages, in order.
std::vector<std::string> CodiciStampati(const ui::PrintDocument& d) {
    std::vector<std::string> codici;
    for (const auto& pagina : d.Pages)
        for (const auto& op : pagina.Ops)
            if (const auto* t = std::get_if<ui::TextOp>(&op); t && t->X == 360 && t->Text.size() == 6)
                codici.push_back(t->Text);
    return codici;
}

TEST_F(AmbiSuper, AClassBothListsAndTheOutputs) {
    EXPECT_TRUE(f().cboNumeroRisultati.Visible());
    Esegui("click frmAmbiSuperenalotto.cmdFormazione(1)\nclick frmAmbiSuperenalotto.cmdNumero(1)\n"
           "click frmAmbiSuperenalotto.cmdCalcola(0)\nclick frmAmbiSuperenalotto.cmdCalcola(1)\n");
    EXPECT_FALSE(f().cboNumeroRisultati.Visible());
    EXPECT_EQ(f().lblDescrizione.Caption(), " Numeri in Decina 1");
    EXPECT_EQ(f().lblEstrazioniConsiderate[0].Caption(), "5 Estrazioni analizzate");
    ASSERT_EQ(f().ListView[0].Count(), 45);
    EXPECT_EQ(Riga(0, 1), " 10.15|vergine|       -|       -|       -");
    EXPECT_EQ(Riga(0, 36), " 13.14|     3|      1|      2|     1");
    EXPECT_EQ(Riga(0, 45), " 10.11|     3|      1|      2|     1");
    ASSERT_EQ(f().ListView[1].Count(), 10);
    EXPECT_EQ(Riga(1, 1), " 10.11|     1|     3|     1|     2");
    EXPECT_TRUE(f().ListView[1].Item(1).cells[testsupport::Colonna(f().ListView[1], "(Ritardo)")].hasColor)
        << "a delay beyond the longest is red";

    const auto file = dir / "coppie.txt";
    Esegui("answer printer 1\nclick frmAmbiSuperenalotto.cmdStampa\n");
    EXPECT_TRUE(Messaggi().empty()) << "45 rows fill one page: no question";
    ASSERT_EQ(platform.Documents().size(), 1u);
    // A never-drawn row takes two lines (its last dash cannot start left of where the cell
    // before it ended), so the 45 rows fill the first page before they end: the rest go on on
    // page 2 under the heading with its number.
    const auto& stampa = platform.Documents()[0];
    EXPECT_EQ(prova::TestiFuoriPagina(stampa), std::vector<std::string>{});
    ASSERT_EQ(stampa.Pages.size(), 2u);
    EXPECT_EQ(Testate(stampa), (std::vector<std::string>{"Pag. 1", "Pag. 2"}));
    std::vector<std::string> mostrate;
    for (int r = 1; r <= 45; ++r) mostrate.push_back(f().ListView[0].Item(r).Text());
    EXPECT_EQ(CodiciStampati(stampa), mostrate) << "every row once, in order";
    // All 90 numbers over five draws: thousands of never-drawn rows, a question first.
    Esegui("click frmAmbiSuperenalotto.cmdFormazione(8)\nclick frmAmbiSuperenalotto.cmdCalcola(0)\n"
           "answer msgbox no\nclick frmAmbiSuperenalotto.cmdStampa\n");
    EXPECT_EQ(Messaggi().back(), "Sono previste 79 pagine. Stampi ugualmente ?");
    Esegui("click frmAmbiSuperenalotto.cmdFormazione(1)\nclick frmAmbiSuperenalotto.cmdNumero(1)\n"
           "click frmAmbiSuperenalotto.cmdCalcola(0)\nclick frmAmbiSuperenalotto.cmdCalcola(1)\n");
    // The report takes the rows and description as shown, whatever the list and label show afterwards.
    f().ListView[0].Item(1).SetSubItem(testsupport::Colonna(f().ListView[0], "Ritardo"), "     5");
    f().lblDescrizione.SetCaption(" Tutti i 90 numeri ");
    Esegui("answer save " + file.string() + "\nclick frmAmbiSuperenalotto.cmdPrintToFile\n");
    EXPECT_EQ(platform.EventsOf("ShowSave").at(0).args.at(2), "Coppie_SuperEnalotto");
    const auto linee = giochiprova::Linee(file);
    ASSERT_EQ(linee.size(), 10u + 45u);
    // The never-drawn row's block runs past 40 characters: its last dash is cut.
    EXPECT_EQ(linee[10], "     10.15  vergine        -        -        10.11       1        3     1     2");
    EXPECT_EQ(linee[45], "     13.14       3       1      2      1");
    EXPECT_NE(testsupport::ReadFile(file).find("Elaborazione effettuata su Numeri in Decina 1"), std::string::npos);

    Esegui("set frmAmbiSuperenalotto.DTPickerDa 14/01/2020\nclick frmAmbiSuperenalotto.cmdCalcola(1)\n");
    EXPECT_EQ(Messaggi().back(), "La data fine ricerca non può essere inferiore alla data inizio ");
    Esegui("click frmAmbiSuperenalotto.cmdHelp\n");
    EXPECT_EQ(platform.EventsOf("Help").at(0).args.at(1), "4200");
}

// Esc stops either list: its inputs are off while it runs, the stopped list stays empty
// without a summary, the inputs come back, and the next run gives the rows of a whole one.
TEST_F(AmbiSuper, EscStopsEitherListAndItShowsNothing) {
    Esegui("click frmAmbiSuperenalotto.cmdFormazione(1)\nclick frmAmbiSuperenalotto.cmdNumero(1)\n");
    for (const int k : {0, 1}) {
        const std::string calcola = "click frmAmbiSuperenalotto.cmdCalcola(" + std::to_string(k) + ")\n";
        Esegui(calcola);
        const auto righe = f().ListView[k].Dump();
        const std::string riepilogo = f().lblEstrazioniConsiderate[k].Caption();
        const std::string durante = Esegui("during-yield dump frmAmbiSuperenalotto.cmdCalcola(" + std::to_string(k) +
                                           ") enabled\nduring-yield esc\n" + calcola);
        EXPECT_EQ(durante, "False\n") << k;
        EXPECT_EQ(f().ListView[k].Count(), 0) << k;
        EXPECT_EQ(f().lblEstrazioniConsiderate[k].Caption(), "") << k;
        EXPECT_TRUE(f().cmdCalcola[k].Enabled()) << k;
        Esegui(calcola);
        EXPECT_EQ(f().ListView[k].Dump(), righe) << k;
        EXPECT_EQ(f().lblEstrazioniConsiderate[k].Caption(), riepilogo) << k;
    }
}

struct Raccolta : ui::PrintSink {
    std::vector<ui::PrintDocument> Documenti;
    void Print(const ui::PrintDocument& d) override { Documenti.push_back(d); }
};

// 120 rows, the first ten never drawn (two lines each): page 1 is full after 46 rows, page 2
// holds the printout's 50, page 3 the last 24; each page under the heading and its number,
// each copy from page 1.
TEST(StampaCoppieSuper, FiftyRowsAPageCountedFromWherePrinterOrPrintoutBrokeThePage) {
    stats::CoppieMostrate m;
    m.Descrizione = " Prova";
    m.DataRitardi = m.DataDa = m.DataA = "14/01/2020";
    m.Restrizioni = "     Non sono state applicate restrizioni nella ricerca";
    std::vector<std::string> attesi;
    for (int i = 1; i <= 120; ++i) {
        const std::string codice = "  " + std::to_string(1000 + i);
        attesi.push_back(codice);
        if (i <= 10)
            m.Ritardi.push_back({codice, "vergine", "       -", "       -", "       -"});
        else
            m.Ritardi.push_back({codice, "     3", "      1", "      2", "     1"});
    }
    Raccolta raccolta;
    ui::Printer p;
    p.SetSink(&raccolta);
    stats::StampaCoppie(p, 2, m);
    p.EndDoc();
    const auto& d = raccolta.Documenti.at(0);
    EXPECT_EQ(prova::TestiFuoriPagina(d), std::vector<std::string>{});
    ASSERT_EQ(d.Pages.size(), 6u);
    EXPECT_EQ(Testate(d), (std::vector<std::string>{"Pag. 1", "Pag. 2", "Pag. 3", "Pag. 1", "Pag. 2", "Pag. 3"}));
    std::vector<std::string> due = attesi;
    due.insert(due.end(), attesi.begin(), attesi.end());
    EXPECT_EQ(CodiciStampati(d), due);
    ui::PrintDocument seconda;
    seconda.Pages = {d.Pages[1]};
    EXPECT_EQ(CodiciStampati(seconda).size(), 50u);
}

} // namespace
