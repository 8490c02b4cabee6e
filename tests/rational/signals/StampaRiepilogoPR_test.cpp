// The lines of the tabulato summary's and the recapitulation's printouts and reports, written
// out by hand: the title block, the member heading and the fixed character columns of a row.
#include "rational/signals/StampaRiepilogoPR.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace stampa_riepilogo_prova {

using namespace rational::segnali;

TestataRiepilogo Testata() {
    TestataRiepilogo t;
    t.Ruota = "Bari";
    t.Estrazioni = "10";
    t.Data = "07/01/1939";
    t.Volte = "27";
    t.Gruppo = "Cadenza  3";
    t.Intestazione = "Decina considerata";
    t.SommaMinima = "20";
    return t;
}

TEST(StampaRiepilogoPR, TitleBlockLines) {
    TestataRiepilogo t = Testata();
    EXPECT_EQ(TitoloRiepilogo(t.Ruota), " Riepilogo tabulati Previsionistica razionale ruota di Bari");
    EXPECT_EQ(RigaPeriodo(t), " Ultime 10 estrazioni al 07/01/1939");
    EXPECT_EQ(RigaRicerca(t), " Ricerca dell'ultimo sortito per 27 volte senza nessun limite di colpi");
    EXPECT_EQ(RigaGruppo(t), " Cadenza  3");
    t.Colpi = 2;
    EXPECT_EQ(RigaRicerca(t), " Ricerca dell'ultimo sortito per 27 volte entro il 2' colpo");
    // All 90 numbers: the hidden labels follow, the empty one leaving a single blank.
    t.Tutti90 = true;
    EXPECT_EQ(RigaGruppo(t), " Cadenza  3 (Decina considerata )");

    // The recapitulation's line of the minimum sum: the colon only in the report.
    struct Caso {
        Formazione tipo;
        bool tutti, rapporto;
        const char* atteso;
    } casi[] = {
        {Formazione::Cadenze, false, true,
         " Somma valori minima da visualizzare : 20 con n. stessa cadenza di appartenenza"},
        {Formazione::Decine, false, false, " Somma valori minima da visualizzare 20 con n. stessa decina di appartenenza"},
        {Formazione::Figure, false, false, " Somma valori minima da visualizzare 20 con n. stessa figura di appartenenza"},
        {Formazione::SestineLumira, false, false,
         " Somma valori minima da visualizzare 20 con n. stessa sestina di appartenenza"},
        {Formazione::QuindicineLibro, false, false,
         " Somma valori minima da visualizzare 20 con n. stessa quindic. di appartenenza"},
        {Formazione::Quindicine, true, true, " Somma valori minima da visualizzare : 20 con tutti i 90 numeri"},
    };
    for (const auto& c : casi) {
        t.Tutti90 = c.tutti;
        EXPECT_EQ(RigaSommaMinima(t, c.tipo, c.rapporto), c.atteso);
    }
}

TEST(StampaRiepilogoPR, HeadingRuleAndRowColumns) {
    // Nine cadenza members: 19 + 9 x 8 characters, each member right-aligned in two between three blanks.
    const std::vector<int> cadenza{3, 13, 23, 33, 43, 53, 63, 73, 83};
    const std::string intestazione = RigaIntestazione(cadenza);
    EXPECT_EQ(intestazione.size(), 91u);
    EXPECT_EQ(intestazione.substr(0, 35), " Data        Numeri    3      13   ");
    EXPECT_EQ(RigaRegola(9), " " + std::string(100, '-'));
    EXPECT_EQ(RigaRegola(15), " " + std::string(136, '-'));

    // Date from column 2, number from 14, member m from 22 + 8m; the last quindicina member
    // (column 134) keeps seven characters of a longer text.
    RigaSegnali r;
    r.Data.Testo = "07/01/1939";
    r.Numero.Testo = " 5";
    r.Membri.assign(15, Cella{"S"});
    r.Membri[0].Testo = "*108 %";
    r.Membri[14].Testo = "123456789";
    const std::string riga = RigaRapporto(r);
    ASSERT_EQ(riga.size(), 140u);
    EXPECT_EQ(riga.substr(0, 30), " 07/01/1939   5      *108 %  S");
    EXPECT_EQ(riga.substr(125), "S       1234567");

    // A recap row over 60 blanks at columns 3, 11, 20, 29, 44 and 54, cut at the end.
    const std::string ric = RigaRapportoRicapitolo({" BA", " 7", "  2", "    150", " -1", "-12345678"});
    EXPECT_EQ(ric, std::string("   BA      7         2          150         -1       -123456"));
    EXPECT_EQ(ric.size(), 60u);
}

} // namespace stampa_riepilogo_prova
