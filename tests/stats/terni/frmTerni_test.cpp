// The terni window driven as the user drives it: the group chooser, both lists, the
// refusals, the text report and the printout.
#include "ArchiviProva.h"
#include "PaginaStampabile.h"
#include "terni/FinestreProva.h"
#include "RitardiProva.h"

#include "RigheStampate.h"
#include "common/ArchivioLotto.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "stats/Windows.h"
#include "stats/terni/frmTerni.h"
#include "ui/App.h"

#include <gtest/gtest.h>

namespace {

using ritardiprova::Vuota;
using testsupport::ReadFile;

// Drives the terni window over four archive dates, one of them empty, and checks its two lists
// against results counted by hand: delays from cmdCalcola(0) in ListView[0], frequencies from
// cmdCalcola(1) in ListView[1]. Gemelli opens the window, sets wheels and periods and picks the
// group, so it runs before a test starts a calculation. The lists are filled and stopped
// separately, but go side by side into one file or printout.
class TerniFinestra : public finestreprova::Finestra {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        Apri(ritardiprova::Archivio({
            {{11, 22, 33, 1, 2}, {44, 55, 66, 3, 4}},
            {Vuota, Vuota},
            {{11, 22, 77, 88, 5}, {1, 2, 3, 4, 5}},
            {{6, 7, 8, 9, 10}, {11, 22, 33, 1, 5}},
        }));
    }
    stats::frmTerni& f() { return ui::form<stats::frmTerni>(); }
    std::string Riga(int lista, int r) { return finestreprova::Riga(f().ListView[lista], r); }
    // DTPickerARit closes the delay count, while the other two dates bound the frequency. Both end
    // on the last draw, so the two lists speak of the same draws.
    void Gemelli() {
        Esegui("open frmTerni\nset frmTerni.chkRuota(1) 1\nset frmTerni.chkRuota(2) 1\n"
               "set frmTerni.DTPickerARit 04/01/2021\nset frmTerni.DTPickerDa 01/01/2021\n"
               "set frmTerni.DTPickerA 04/01/2021\nclick frmTerni.cmdFormazione(4)\n");
    }
};

TEST_F(TerniFinestra, GemelliByDelayAndFrequency) {
    Gemelli();
    EXPECT_EQ(f().lblDescrizione.Caption(), " Numeri Gemelli ");
    EXPECT_EQ(f().lblEstrazioniConsiderate[0].Caption(), "Estrazioni analizzate");
    Esegui("click frmTerni.cmdCalcola(0)\nclick frmTerni.cmdCalcola(1)\n");
    // 11.22.33 out on Bari (c0) and Cagliari (c2); 11.22.77, 11.22.88, 11.77.88, 22.77.88 at
    // c1; 44.55.66 at c0.
    EXPECT_EQ(f().lblEstrazioniConsiderate[0].Caption(), "Mai sortiti: 50 di 56 in 3 estrazioni");
    ASSERT_EQ(f().ListView[0].Count(), 50 + 6);
    EXPECT_EQ(Riga(0, 1), "   11.22.44|mai usc.|    --");
    // 44.55.66 came out in the first draw and two more followed: delay 2, frequency 1. The delay
    // comes first in this list; in the other the two columns swap.
    EXPECT_EQ(Riga(0, 51), "   44.55.66|     2|     1");
    EXPECT_EQ(Riga(0, 52), "   22.77.88|     1|     1") << "equal delays in reverse walk order";
    EXPECT_EQ(Riga(0, 55), "   11.22.77|     1|     1");
    EXPECT_EQ(Riga(0, 56), "   11.22.33|     0|     2");
    EXPECT_EQ(f().lblEstrazioniConsiderate[1].Caption(), "3 Estrazioni analizzate");
    ASSERT_EQ(f().ListView[1].Count(), 6);
    EXPECT_EQ(Riga(1, 1), "   11.22.33|     2|     0");
    // Five terni share frequency 1. Here equal rows keep the walk order, so 11.22.77 leads them,
    // while the delay list has its equal rows reversed.
    EXPECT_EQ(Riga(1, 2), "   11.22.77|     1|     1");
    EXPECT_TRUE(f().cmdStampa.Enabled());

    // Reversed: no never-drawn rows, the smallest delay first.
    Esegui("set frmTerni.chkInverso 1\nclick frmTerni.cmdCalcola(0)\n");
    EXPECT_EQ(Riga(0, 1), "   11.22.33|     0|     2");
    // The reversed list leaves the never-drawn rows out, yet the caption goes on counting them.
    EXPECT_EQ(f().lblEstrazioniConsiderate[0].Caption(), "Mai sortiti: 50 di 56 in 3 estrazioni");

    // A digit click names the group and empties both lists.
    Esegui("click frmTerni.cmdFormazione(1)\nclick frmTerni.cmdNumero(3)\n");
    EXPECT_EQ(f().lblDescrizione.Caption(), " Numeri in Decina 3");
    EXPECT_EQ(f().ListView[1].Count(), 0);
    EXPECT_FALSE(f().cmdStampa.Enabled());
    EXPECT_FALSE(f().cmdNumero[9].Enabled());
}

// The scan is stoppable: Esc ends it with the list left empty and the inputs back; the other
// list keeps its rows, and the next run lists in full.
TEST_F(TerniFinestra, EscStopsTheScanAndListsNothing) {
    Gemelli();
    Esegui("click frmTerni.cmdCalcola(0)\n");
    ASSERT_EQ(f().ListView[0].Count(), 56);
    const std::string durante = Esegui("during-yield dump frmTerni.cmdCalcola(1) enabled\nduring-yield esc\n"
                                       "click frmTerni.cmdCalcola(1)\n");
    EXPECT_EQ(durante, "False\n");
    EXPECT_EQ(f().ListView[1].Count(), 0);
    // The caption is cleared with the rows, so a stopped scan shows no count of draws.
    EXPECT_EQ(f().lblEstrazioniConsiderate[1].Caption(), "");
    EXPECT_EQ(f().ListView[0].Count(), 56);
    EXPECT_TRUE(f().cmdCalcola[1].Enabled());
    Esegui("click frmTerni.cmdCalcola(1)\n");
    EXPECT_EQ(f().ListView[1].Count(), 6);
    EXPECT_EQ(f().lblEstrazioniConsiderate[1].Caption(), "3 Estrazioni analizzate");
}

TEST_F(TerniFinestra, RefusalsLeaveTheOtherList) {
    Gemelli();
    Esegui("click frmTerni.cmdCalcola(1)\nset frmTerni.chkRuota(1) 0\nset frmTerni.chkRuota(2) 0\n");
    Esegui("click frmTerni.cmdCalcola(1)\n");
    EXPECT_EQ(Messaggi().back(), "E' necessario selezionare almeno una ruota !");
    // One wheel is back, so the dates are what is left to refuse. Start and end are now both
    // 04/01/2021, and equal dates are refused too.
    Esegui("set frmTerni.chkRuota(1) 1\nset frmTerni.DTPickerDa 04/01/2021\nclick frmTerni.cmdCalcola(1)\n");
    EXPECT_EQ(Messaggi().back(), "La data fine ricerca non può essere inferiore alla data inizio ");
    EXPECT_EQ(f().ListView[1].Count(), 0);
}

TEST_F(TerniFinestra, ReportAndPrintoutSideBySide) {
    Gemelli();
    Esegui("click frmTerni.cmdCalcola(0)\nclick frmTerni.cmdCalcola(1)\n");
    // The headings name the numbers chosen, whatever the label on screen now reads.
    f().lblDescrizione.SetCaption("scritta sopra");
    const auto file = dir / "t.txt";
    const std::string out = Esegui("answer save " + file.string() + "\nclick frmTerni.cmdPrintToFile\ndump messages\n");
    EXPECT_NE(out.find("Terni_BA_CA.txt"), std::string::npos) << out;
    const auto righe = prova::RigheCrLf(ReadFile(file));
    // 13 heading lines, then one line for each row of the longer list, the 56 delays. The six
    // frequencies share the first six of them.
    ASSERT_EQ(righe.size(), 13u + 56u);
    EXPECT_EQ(righe[2], std::string(19, ' ') + "Elaborazione effettuata su Numeri Gemelli ");
    EXPECT_EQ(righe[3], std::string(32, ' ') + "Ruota/e :BA CA ");
    EXPECT_EQ(righe[4], std::string(40, ' '));
    EXPECT_EQ(righe[7], "");
    EXPECT_EQ(righe[9], "           Ritardi al 04/01/2021            Frequenze dal 01/01/2021 al 04/01/2021");
    EXPECT_EQ(righe[13], "       11.22.44  mai usc.     --            11.22.33      2            0");
    // Index 18 is row 6, the last with both halves filled. The never-drawn terni run 11.22.44,
    // 11.22.55, 11.22.66, then 11.33.44, 11.33.55, 11.33.66, because 11.22.77 and 11.22.88 came
    // out.
    EXPECT_EQ(righe[18], "       11.33.66  mai usc.     --            44.55.66      1            2");

    Esegui("answer printer 2\nclick frmTerni.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto& pagine = platform.Documents()[0].Pages;
    // 56 rows a copy, 50 a page; each copy opens a sheet of its own numbered 1, and its last
    // 6 rows go on on its page 2 under the header.
    EXPECT_EQ(prova::TestiFuoriPagina(platform.Documents()[0]), std::vector<std::string>{});
    ASSERT_EQ(pagine.size(), 4u);
    const std::vector<std::vector<std::string>> segni{{"Pag. 1"}, {"Pag. 2"}, {"Pag. 1"}, {"Pag. 2"}};
    std::vector<std::string> terni, attesi;
    for (std::size_t n = 0; n < pagine.size(); ++n) {
        SCOPED_TRACE(n);
        const auto testi = prova::TestiDellaPagina(pagine[n]);
        EXPECT_EQ(testi.at(0).rfind("Quintara - Analisi dei terni - ", 0), 0u) << "a page opens with the header";
        std::vector<std::string> qui;
        for (const auto& t : testi)
            if (t.starts_with("Pag. ")) qui.push_back(t);
        EXPECT_EQ(qui, segni[n]);
        // Collects the terni of the delay list from the page: text drawn at X 360 with a dot in
        // it, which passes over headings without one. Operations that are not text give a null
        // pointer and are skipped.
        for (const auto& op : pagine[n].Ops)
            if (const auto* t = std::get_if<ui::TextOp>(&op); t && t->X == 360 && t->Text.find('.') != std::string::npos)
                terni.push_back(vb::Trim(t->Text));
    }
    // The list is expected twice, 112 rows, since two copies were printed. A row lost or repeated
    // at a page break would spoil the match.
    for (int copia = 0; copia < 2; ++copia)
        for (int r = 1; r <= f().ListView[0].Count(); ++r) attesi.push_back(vb::Trim(f().ListView[0].Item(r).Text()));
    EXPECT_EQ(terni, attesi) << "every row of each copy once, in order";
    const auto prima = prova::RigheStampate(pagine[0]);
    EXPECT_EQ(vb::Trim(prima.at(3)), "Ruota/e : BA CA");
    EXPECT_EQ(prima.at(8), std::string(68, ' ') + "Pag. 1");
    EXPECT_EQ(prima.at(14), "      11.22.44   mai usc.         --          11.22.33        2            0");
    const auto seconda = prova::RigheStampate(pagine[1]);
    EXPECT_EQ(seconda.at(8), std::string(68, ' ') + "Pag. 2");

    // Over 100 delay rows the pages are announced first, 50 rows a page; No prints nothing.
    Esegui("click frmTerni.cmdFormazione(5)\nclick frmTerni.cmdCalcola(0)\nanswer msgbox no\nclick frmTerni.cmdStampa\n");
    EXPECT_EQ(Messaggi().back(), "Sono previste circa 2350 pagine. Stampi ugualmente ?");
    EXPECT_EQ(platform.Documents().size(), 1u);
}

// A restriction set in the editor after the run: the text file and the printout head the
// lists with none, as they were counted.
TEST_F(TerniFinestra, ARestrictionSetAfterTheRunHeadsNothing) {
    Gemelli();
    Esegui("click frmTerni.cmdCalcola(0)\nclick frmTerni.cmdCalcola(1)\n");
    ASSERT_GT(f().ListView[0].Count(), 0);
    // Written first and then loaded, so the restriction is in force when the outputs are made,
    // though it was not when the lists were counted.
    common::ScriviImpostazioni("Restrizioni", {{"Giorno", "Y"}, {"Giorni", "YYYNYYY"}});
    common::SettaRestrizioni();
    const auto file = dir / "t.txt";
    Esegui("answer save " + file.string() + "\nclick frmTerni.cmdPrintToFile\nanswer printer 1\nclick frmTerni.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    // The printed lines are joined into one text, so that page and file can be searched alike.
    std::string stampato;
    for (const std::string& r : prova::RigheStampate(platform.Documents()[0].Pages.at(0))) stampato += r + "\n";
    for (const std::string& uscita : {ReadFile(file), stampato}) {
        EXPECT_NE(uscita.find("Non sono state applicate restrizioni"), std::string::npos) << uscita.substr(0, 800);
        EXPECT_EQ(uscita.find("Solo estrazioni avvenute"), std::string::npos) << uscita.substr(0, 800);
    }
}

} // namespace
