#include "forecast/spymethod/StampaFernoVask.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace forecast::metodospia;

namespace {

TEST(SpyMethodRapporto, HeaderLinesByPeriodAndPositions) {
    TestataFernoVask t;
    t.RuoteRicerca = "BA ";
    t.RuoteGioco = " Tutte";
    t.Dal = "05/01/2021", t.Al = "16/01/2021", t.Estrazioni = "1000", t.Sortite = "20", t.Colpi = "5";
    auto h = RigheTestata(t);
    EXPECT_EQ(h[0], " Modulo FernoVask - Ruota/e di ricerca numeri spia: BA  - Ruota/e ricerca numeri spiati:  Tutte");
    EXPECT_EQ(h[1], " Ricerca effettuata dal 05/01/2021 al 16/01/2021 per 5 colpi");
    EXPECT_EQ(h[2], "");
    EXPECT_EQ(h[3].size(), 135u);
    EXPECT_EQ(h[4].size(), 135u);
    t.Periodo = 1;
    EXPECT_EQ(RigheTestata(t)[1], " Ricerca effettuata sulle ultime 1000 estrazioni per 5 colpi");
    t.Periodo = 2;
    t.PosizioniSpiati = "2' ";
    h = RigheTestata(t);
    EXPECT_EQ(h[1], " Ricerca effettuata sulle ultime 20 sortite del numero spia per 5 colpi");
    EXPECT_EQ(h[2], " Posizione di ricerca dei numeri spiati: 2' ");
    // Without a positions line the file has no such line.
    t.PosizioniSpiati.clear();
    EXPECT_EQ(RapportoFernoVask(t, {}).size(), 8u);
}

TEST(SpyMethodRapporto, RowLineIsFixedWidthAndCutsTheLastValue) {
    const ValoriRiga v{"   5", "BA", "tutte", " 7", "BA", "tutte", "3/3", "100,0", "  0", "  1", "  0", " ",
                       "+48", "No", "12 45 67 89 90 11"};
    const std::string r = RigaFileFernoVask(v);
    ASSERT_EQ(r.size(), 130u);
    EXPECT_EQ(r.substr(0, 12), "  5    BA   ");
    EXPECT_EQ(r.substr(25, 2), " 7");
    EXPECT_EQ(r.substr(49, 3), "3/3");
    EXPECT_EQ(r.substr(92, 3), "+48");
    EXPECT_EQ(r.substr(117), "12 45 67 89 9") << "the precursors keep 13 characters";
}


// Keeps the printed lines page by page.
struct SpyMethodFogli {
    std::vector<std::vector<std::string>> Pagine{{}};
    void Print(const std::string& s) { Pagine.back().push_back(s); }
    void NewPage() { Pagine.emplace_back(); }
};

TEST(SpyMethodRapporto, RowsGoOnANewPageWithTheHeadingPastTheLimit) {
    // The method's own printout counts its page from line 8 (9 with a positions line) up to
    // 103, the details' from line 9 up to 73; the following pages from line 5.
    const struct {
        int inizio, limite, righe;
        std::vector<std::size_t> perPagina;
    } casi[] = {
        {8, 103, 250, {97, 100, 53}},
        {9, 103, 196, {96, 100}},
        {9, 73, 150, {66, 70, 14}},
        {9, 73, 66, {66}},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.limite);
        SpyMethodFogli f;
        int conta = k.inizio;
        for (int i = 1; i <= k.righe; ++i) {
            f.Print("riga");
            DopoRigaStampata(f, conta, k.limite, i < k.righe, "*--*", "|Ab|");
        }
        ASSERT_EQ(f.Pagine.size(), k.perPagina.size());
        for (std::size_t p = 0; p < f.Pagine.size(); ++p) {
            const auto& pagina = f.Pagine[p];
            EXPECT_EQ(static_cast<std::size_t>(std::count(pagina.begin(), pagina.end(), "riga")), k.perPagina[p]) << p;
            if (p > 0) {
                EXPECT_EQ(std::vector<std::string>(pagina.begin(), pagina.begin() + 5),
                          (std::vector<std::string>{"", "*--*", "|Ab|", "*--*", ""}));
            }
        }
    }
}

} // namespace
