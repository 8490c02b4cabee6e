// The forecast window driven as the user drives it: settings that fall back to their
// defaults, the numbers closed up and sorted, the result columns and the ambo list, the
// stepping, and the printout refused before a calculation.
#include "ambata/FinestreProva.h"
#include "PaginaStampabile.h"
#include "RigheStampate.h"
#include "VantesiProva.h"

#include "common/clsIni.h"
#include "forecast/named/frmVantesi3.h"

#include <algorithm>

namespace {

class Vantesi3Finestra : public prova::Cartella {
protected:
    void Apri() {
        Lotto(vantesiprova::Otto());
        finestreprova::RegistraFinestre();
        common::ScriviImpostazioni("Options", {{"TipoPrecursori", "7"}});
        common::ScriviImpostazioni("Options", {{"QtaPrecursori", "16"}});
        common::ScriviImpostazioni("Options", {{"QtaEstrazioni", "12x"}});
        Esegui("open frmVantesi3\n");
    }
    void Calcola() {
        Esegui("set frmVantesi3.txtEstrazioni 8\nset frmVantesi3.cboNumeroEstrazioni #1\n"
               "set frmVantesi3.txtNumero(1) 3\nset frmVantesi3.txtNumero(2) 2\nset frmVantesi3.txtNumero(4) 1\n"
               "set frmVantesi3.chkCapo(4) 1\nset frmVantesi3.DTPickerA 21/01/2021\nclick frmVantesi3.cmdCalcola\n");
    }
    forecast::named::frmVantesi3& f() { return ui::form<forecast::named::frmVantesi3>(); }
};

TEST_F(Vantesi3Finestra, SettingsFallBackAndGoBack) {
    Apri();
    EXPECT_TRUE(f().optPrecursori[0].Value());
    EXPECT_EQ(f().cboNumeroEstrazioni.Text(), " 5");
    EXPECT_EQ(f().txtEstrazioni.Text(), "180");
    EXPECT_EQ(f().lblMedia.Caption(), "(media: 10,0)");
    EXPECT_EQ(f().Ruota(), 1);
    Esegui("set frmVantesi3.txtEstrazioni \"\"\nset frmVantesi3.optPrecursori(2) 1\n"
           "set frmVantesi3.cboNumeroEstrazioni #11\nclose frmVantesi3\n");
    EXPECT_EQ(common::LeggiIni("Quintara11", "Options", "QtaEstrazioni", ""), "180");
    EXPECT_EQ(common::LeggiIni("Quintara11", "Options", "TipoPrecursori", ""), "2");
    EXPECT_EQ(common::LeggiIni("Quintara11", "Options", "QtaPrecursori", ""), "12");
}

TEST_F(Vantesi3Finestra, CalculationFillsTheColumnsAndTheAmbi) {
    Apri();
    Calcola();
    EXPECT_EQ(f().txtNumero[1].Text(), "1");
    EXPECT_EQ(f().txtNumero[3].Text(), "3");
    EXPECT_EQ(f().txtNumero[4].Text(), "") << "the gap closed up";
    EXPECT_EQ(f().chkCapo[1].Value(), 1);
    EXPECT_EQ(f().chkCapo[4].Value(), 0);
    EXPECT_EQ(f().txtNumeroTrovato[0].Text() + f().lblFreq[0].Caption(), "13");
    EXPECT_EQ(f().txtNumeroTrovato[10].Text() + "/" + f().lblRit[10].Caption(), "3/1");
    EXPECT_EQ(f().lblPrecursori[20].Caption(), "  2  3  10  11  (p.6)");
    EXPECT_EQ(f().txtNumeroTrovato[30].Text(), "2");
    EXPECT_EQ(f().lblPosizioni[30].Caption(), "Posizioni probabili: 3\u00b0 e 2\u00b0");
    EXPECT_EQ(f().txtNumeroTrovato[33].Text(), "");
    const auto righe = f().ListView.Dump();
    ASSERT_EQ(righe.size(), 3u) << "the capogioco's two ambi";
    EXPECT_EQ(righe[1], " 1- 2\t   0\t1  2  3  10  11  \t  12");
    EXPECT_EQ(righe[2], " 1- 3\t   6\t1  2  3  10  11  \t  12");

    // A date between two draws takes the earlier one.
    Esegui("set frmVantesi3.txtEstrazioni 7\nset frmVantesi3.DTPickerA 20/01/2021\nclick frmVantesi3.cmdCalcola\n");
    EXPECT_EQ(f().DTPickerA.Value(), common::SerialeEstrazione(7));
    EXPECT_EQ(f().ListView.Count(), 2);

    // Stepping clears; the first draw stops "<".
    Esegui("click frmVantesi3.cmdPrecedente\n");
    EXPECT_EQ(f().DTPickerA.Value(), common::SerialeEstrazione(6));
    EXPECT_EQ(f().ListView.Count(), 0);
    EXPECT_EQ(f().txtNumeroTrovato[0].Text(), "");
    Esegui("set frmVantesi3.DTPickerA 05/01/2021\nclick frmVantesi3.cmdPrecedente\n");
    EXPECT_EQ(f().DTPickerA.Value(), common::SerialeEstrazione(1));
    Esegui("click frmVantesi3.cmdUltima\n");
    EXPECT_EQ(f().DTPickerA.Value(), common::SerialeEstrazione(8));
}

// A date typed into the picker empties the results once the picker is left, as the arrows do:
// no forecast of another draw stands beside it, nor prints under it. Return right after the
// date runs the forecast at that date and shows it.
TEST_F(Vantesi3Finestra, ATypedDateEmptiesTheResultsOnceThePickerIsLeft) {
    Apri();
    const auto data = [](std::int32_t n) { return vb::FormatData(common::SerialeEstrazione(n)); };
    struct Caso {
        std::string data;
        const char* via; // how the user leaves the picker
    } casi[] = {
        {data(7), "click frmVantesi3.txtEstrazioni"},
        {data(1), "leave frmVantesi3.DTPickerA"}, // the first draw
        {vb::FormatData(common::SerialeEstrazione(1) - 3), "click frmVantesi3.txtNumero(5)"}, // before the archive
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.data);
        // The run sorted the numbers and moved the capogioco tick: both as at first.
        Esegui("click frmVantesi3.cmdCancellaNumeri\nset frmVantesi3.chkCapo(1) 0\n");
        Calcola();
        ASSERT_EQ(f().ListView.Count(), 2);
        Esegui("type frmVantesi3.DTPickerA " + c.data + "\n" + c.via + "\n");
        EXPECT_EQ(f().ListView.Count(), 0);
        EXPECT_EQ(f().txtNumeroTrovato[0].Text() + f().lblFreq[0].Caption(), "");
        EXPECT_EQ(f().lblPrecursori[20].Caption(), "");
    }
    Esegui("click frmVantesi3.cmdCancellaNumeri\nset frmVantesi3.chkCapo(1) 0\n");
    Calcola();
    Esegui("set frmVantesi3.txtEstrazioni 7\ntype frmVantesi3.DTPickerA " + data(7) + "\nkey frmVantesi3 Enter\n");
    EXPECT_EQ(f().DTPickerA.Value(), common::SerialeEstrazione(7));
    EXPECT_EQ(f().ListView.Count(), 2);
}

// Esc stops the calculation: the inputs are off while it runs, the columns and the ambi stay
// cleared, the inputs come back, and the next run shows the same results.
TEST_F(Vantesi3Finestra, EscStopsTheCalculationAndItShowsNothing) {
    Apri();
    Calcola();
    const auto righe = f().ListView.Dump();
    const std::string precursori = f().lblPrecursori[20].Caption();
    const std::string durante = Esegui("during-yield dump frmVantesi3.cmdCalcola enabled\n"
                                       "during-yield dump frmVantesi3.txtNumero(1) enabled\n"
                                       "during-yield esc\nclick frmVantesi3.cmdCalcola\n");
    EXPECT_EQ(durante, "False\nFalse\n");
    EXPECT_EQ(f().ListView.Count(), 0);
    EXPECT_EQ(f().txtNumeroTrovato[0].Text(), "");
    EXPECT_EQ(f().lblPrecursori[20].Caption(), "");
    EXPECT_TRUE(f().txtNumero[1].Enabled());
    Esegui("click frmVantesi3.cmdCalcola\n");
    EXPECT_EQ(f().ListView.Dump(), righe);
    EXPECT_EQ(f().lblPrecursori[20].Caption(), precursori);
}

TEST_F(Vantesi3Finestra, Refusals) {
    Apri();
    Esegui("click frmVantesi3.cmdStampa\n");
    EXPECT_EQ(Messaggi().back(), "Non c'è nulla da stampare!");
    EXPECT_TRUE(platform.Documents().empty());
    Esegui("set frmVantesi3.txtNumero(1) 5\nset frmVantesi3.txtNumero(3) 5\nset frmVantesi3.txtNumero(5) 9\n"
           "click frmVantesi3.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Non sono ammessi numeri uguali!");
    // Eight draws cannot hold the 180 of the frequency window.
    Esegui("set frmVantesi3.txtNumero(3) 6\nclick frmVantesi3.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back().rfind("Le estrazioni fino al 21/01/2021 sono 8", 0), 0u) << Messaggi().back();
    EXPECT_EQ(f().ListView.Count(), 0);
}

TEST_F(Vantesi3Finestra, Printout) {
    Apri();
    Calcola();
    Esegui("answer printer 2\nclick frmVantesi3.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto& pagine = platform.Documents()[0].Pages;
    ASSERT_EQ(pagine.size(), 2u) << "one page a copy";
    const auto righe = prova::RigheStampate(pagine[1]);
    EXPECT_EQ(righe.at(2), std::string(11, ' ') + "Quintara - Procedura Celdano 3 - Previsione al 21/01/2021");
    EXPECT_EQ(righe.at(4), "  Numeri cercati: 1 - 2 - 3 Bari");
    EXPECT_EQ(righe.at(6), "  Numeri capogioco : 1 ");
    EXPECT_EQ(righe.at(9), "  Più frequente nelle ultime 8 estrazioni (media: 0,4)");
    EXPECT_EQ(righe.at(11), "   1 (3) -  2 (3) -  3 (2) ");
    EXPECT_EQ(righe.at(16), "   3 (1) -  1 (0) -  2 (0) ");
    EXPECT_EQ(righe.at(19), "  Precursori (numeri) presenti nelle ultime  2 estrazioni");
    EXPECT_EQ(righe.at(21), "   1  2  3  10  11  (p.6)");
    EXPECT_EQ(righe.at(26), "  Risultato elaborazione");
    EXPECT_EQ(righe.at(28), "   1' :  2. Posizioni probabili: 3' e 2'");
    EXPECT_EQ(righe.at(34), "   Ambo  Ritardo   Precursori presenti                            Punti");
    EXPECT_EQ(righe.at(36), "   1- 2      0     1  2  3  10  11                                  12");

    // The average comes from the draws box as the window wrote it, not from its label.
    f().lblMedia.SetCaption("(media: 99,9)");
    Esegui("answer printer 1\nclick frmVantesi3.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 2u);
    EXPECT_EQ(prova::RigheStampate(platform.Documents()[1].Pages.at(0)).at(9),
              "  Più frequente nelle ultime 8 estrazioni (media: 0,4)");
}

// Eight numbers without a capogioco: the 28 ambi follow the ranking on the first page and the
// rows the page cannot hold go on at the top of the next, every row kept and none below the
// paper's printable area; the second copy starts on a page of its own.
TEST_F(Vantesi3Finestra, AmboRowsThePageCannotHoldGoOnTheNextPage) {
    Apri();
    std::string numeri;
    for (int i = 1; i <= 8; ++i)
        numeri += "set frmVantesi3.txtNumero(" + std::to_string(i) + ") " + std::to_string(10 * i) + "\n";
    Esegui("set frmVantesi3.txtEstrazioni 8\nset frmVantesi3.cboNumeroEstrazioni #1\n" + numeri +
           "set frmVantesi3.DTPickerA 21/01/2021\nclick frmVantesi3.cmdCalcola\nanswer printer 2\nclick frmVantesi3.cmdStampa\n");
    ASSERT_EQ(f().ListView.Count(), 28);
    ASSERT_EQ(platform.Documents().size(), 1u);
    const ui::PrintDocument& d = platform.Documents()[0];
    EXPECT_EQ(prova::TestiFuoriPagina(d), std::vector<std::string>{});
    ASSERT_EQ(d.Pages.size(), 4u) << "two pages a copy";
    for (std::size_t copia = 0; copia < 2; ++copia) {
        const auto uno = prova::RigheStampate(d.Pages[2 * copia]), due = prova::RigheStampate(d.Pages[2 * copia + 1]);
        EXPECT_NE(uno.at(2).find("Procedura Celdano 3"), std::string::npos);
        std::vector<std::string> ambi;
        for (const auto* pagina : {&uno, &due})
            for (const std::string& r : *pagina)
                if (r.size() > 7 && r[4] == '-' && r.rfind("  ", 0) == 0) ambi.push_back(r.substr(2, 5));
        ASSERT_EQ(ambi.size(), 28u);
        std::sort(ambi.begin(), ambi.end());
        EXPECT_EQ(std::unique(ambi.begin(), ambi.end()), ambi.end());
        EXPECT_EQ(ambi.front(), "10-20");
        EXPECT_EQ(ambi.back(), "70-80");
        ASSERT_FALSE(due.empty());
        EXPECT_EQ(due.front().substr(4, 1), "-") << "the rows left over open the next page";
    }
}

} // namespace
