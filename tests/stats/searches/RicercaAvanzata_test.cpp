// The advanced number search on the small archive of the number search tests, worked out
// by hand: stretches, occurrences and where the next stretch starts, the order option,
// the hit cells and their totals by sorte, and numbers that can never be found.
#include "ArchiviProva.h"
#include "RicercaNumeriProva.h"

#include "stats/searches/RicercaAvanzata.h"

namespace {

stats::CriterioNumero Voce(int numero, std::initializer_list<int> ruote, std::initializer_list<int> posizioni = {1, 2, 3, 4, 5}) {
    stats::CriterioNumero c;
    c.Numero = numero;
    for (int w : ruote) c.Ruota[static_cast<std::size_t>(w)] = true;
    for (int q : posizioni) c.Posizione[static_cast<std::size_t>(q)] = true;
    return c;
}

stats::ParametriRicercaAvanzata Parametri(std::vector<stats::CriterioNumero> voci, int minimo, int passi) {
    stats::ParametriRicercaAvanzata p;
    p.Periodo.Inizio = 1;
    p.Periodo.Fine = 6;
    p.Criteri = std::move(voci);
    p.Minimo = minimo;
    p.Passi = passi;
    return p;
}

// Each row as draw:wheel:place:occurrence:hit cells ("|" for a separator).
std::string RigheAvanzate(const stats::RisultatoRicercaAvanzata& r) {
    std::string s;
    for (const auto& riga : r.Righe) {
        if (riga.Separatore) {
            s += "| ";
            continue;
        }
        s += std::to_string(riga.Estrazione) + ":" + std::to_string(riga.Ruota) + ":" + std::to_string(riga.Passo) +
             ":" + std::to_string(riga.Occorrenza) + ":";
        for (std::size_t q = 0; q < 5; ++q) s += riga.Colpiti[q] ? "x" : ".";
        s += " ";
    }
    return s;
}

TEST(RicercaAvanzataCalcolo, StretchesOccurrencesAndTheirRows) {
    const auto archivio = ricercaprova::ArchivioCinqueDodici();
    struct Caso {
        const char* nome;
        stats::ParametriRicercaAvanzata p;
        std::int32_t tratti, occorrenze;
        std::string righe;
        std::array<std::int64_t, 6> uscite;
    };
    auto inOrdine = Parametri({Voce(5, {1}), Voce(12, {2})}, 2, 1);
    inOrdine.Sequenza = true;
    const Caso casi[] = {
        {"one number, one draw", Parametri({Voce(5, {1})}, 1, 0), 6, 2, "1:1:1:1:x.... | 5:1:1:2:..x.. | ",
         {0, 2, 0, 0, 0, 0}},
        {"only its positions", Parametri({Voce(5, {1}, {3})}, 1, 0), 6, 1, "5:1:1:1:..x.. | ", {0, 1, 0, 0, 0, 0}},
        // 12 on Cagliari in draw 4, then 5 on Bari and 12 on Cagliari in draw 5; the next
        // stretch would start at draw 6, past the last start.
        {"two numbers within two draws", Parametri({Voce(5, {1}), Voce(12, {2})}, 2, 1), 4, 1,
         "4:2:1:1:x.... 5:1:2:0:..x.. 5:2:2:0:....x | ", {0, 3, 0, 0, 0, 0}},
        // Found as 12, 05, 12 from draw 4: not in the entered order; from draw 5 as 05, 12.
        {"in the entered order", inOrdine, 5, 1, "5:1:1:1:..x.. 5:2:1:0:....x | ", {0, 2, 0, 0, 0, 0}},
        {"two hits on one wheel", Parametri({Voce(5, {1}), Voce(12, {1})}, 2, 0), 6, 1, "1:1:1:1:xx... | ",
         {0, 2, 1, 0, 0, 0}},
        {"more than are entered", Parametri({Voce(5, {1}), Voce(12, {1})}, 3, 4), 2, 0, "", {}},
    };
    for (const Caso& c : casi) {
        const auto r = stats::CercaAvanzata(archivio, c.p);
        EXPECT_EQ(r.Tratti, c.tratti) << c.nome;
        EXPECT_EQ(r.Occorrenze, c.occorrenze) << c.nome;
        EXPECT_EQ(RigheAvanzate(r), c.righe) << c.nome;
        EXPECT_EQ(r.Uscite, c.uscite) << c.nome;
    }
}

TEST(RicercaAvanzataCalcolo, PeriodsShorterThanTheSpanAndNumbersBeyondNinety) {
    auto archivio = ricercaprova::ArchivioCinqueDodici();
    auto p = Parametri({Voce(5, {1})}, 1, 2);
    p.Periodo.Fine = 2;
    EXPECT_EQ(stats::CercaAvanzata(archivio, p).Tratti, 0) << "a stretch of three draws does not fit in two";
    archivio[1].Ruote[0][0] = 95; // a damaged byte on Bari
    const auto r = stats::CercaAvanzata(archivio, Parametri({Voce(95, {1})}, 1, 0));
    EXPECT_EQ(r.Occorrenze, 0);
    p = Parametri({Voce(5, {1})}, 1, 0);
    p.Periodo.Fine = 1000;
    EXPECT_EQ(stats::CercaAvanzata(archivio, p).Tratti, 6) << "the period is cut to the archive";
}

} // namespace
