// The decade follow-up search: hand-worked blocks (27, 20 and 5 outings, the incomplete block
// dropped, blocks ending inside a draw, the end draw), the grid and its row images, the comparison's marks, and the whole search
// against a literal walk of the draws on small random archives.
#include "rational/probtables/Ricerca9_18_27.h"
#include "rational/probtables/StampaRicerca9_18_27.h"

#include "PaginaStampabile.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

using namespace rational::probtables;
using common::TabellaEstrazioni;

const std::vector<int> Bari{1};

// d draws of 11 wheels of five; rows[w] gives wheel w's numbers in draw e, or none.
TabellaEstrazioni Tabella(std::int32_t d, const std::function<std::vector<int>(std::int32_t e, int w)>& ruota) {
    TabellaEstrazioni t;
    t.Ruote = 11;
    t.Posizioni = 5;
    t.Inizio = 1;
    t.Fine = d;
    t.Valori.assign(static_cast<std::size_t>(d) * 55, 0);
    t.Valida.assign(static_cast<std::size_t>(d), 1);
    for (std::int32_t e = 1; e <= d; ++e)
        for (int w = 1; w <= 11; ++w) {
            const auto v = ruota(e, w);
            auto* p = const_cast<std::uint8_t*>(t.Ruota(e, w));
            for (std::size_t i = 0; i < v.size() && i < 5; ++i) p[i] = static_cast<std::uint8_t>(v[i]);
        }
    return t;
}

// Bari holds 1 with 2, 11, 21, 22 (decine 1, 2, 3; cadenze 1, 2) in the draws of s, else 3 to 7.
TabellaEstrazioni SoloBari(std::int32_t d, const std::set<std::int32_t>& s) {
    return Tabella(d, [&](std::int32_t e, int w) -> std::vector<int> {
        if (w != 1) return {};
        return s.count(e) ? std::vector<int>{1, 2, 11, 21, 22} : std::vector<int>{3, 4, 5, 6, 7};
    });
}

std::set<std::int32_t> Da(std::int32_t a, std::int32_t b) {
    std::set<std::int32_t> s;
    for (std::int32_t e = a; e <= b; ++e) s.insert(e);
    return s;
}

using Righe = std::array<std::array<std::int32_t, 10>, 3>;
Righe Decine(std::array<std::int32_t, 3> d1, std::array<std::int32_t, 3> d2, std::array<std::int32_t, 3> d3) {
    Righe r{};
    for (std::size_t b = 0; b < 3; ++b) {
        r[b][1] = d1[b];
        r[b][2] = d2[b];
        r[b][3] = d3[b];
    }
    return r;
}

TEST(Ricerca9_18_27, BlocksOf27_20And5OutingsFillFromTheMostRecentAndDropTheIncompleteOne) {
    struct Caso {
        const char* nome;
        std::set<std::int32_t> uscite;
        std::int32_t uscitePrese;
        Righe attese;
    };
    const Caso casi[] = {
        // 40 outings: the 27 from the end draw back (40..14); the end draw's own marks nothing.
        {"27", Da(1, 40), 27, Decine({9, 9, 8}, {9, 9, 8}, {9, 9, 8})},
        // 20 outings: the newest (draw 20) has 3 to 7 after it; the oldest two, in a block never
        // completed, count nowhere.
        {"20", Da(1, 20), 20, Decine({0, 9, 9}, {0, 9, 8}, {0, 9, 8})},
        // 5 outings, the newest in the end draw: no block completed.
        {"5", Da(36, 40), 5, Decine({0, 0, 0}, {0, 0, 0}, {0, 0, 0})},
        // 9 outings complete block 2 alone.
        {"9", Da(32, 40), 9, Decine({0, 0, 8}, {0, 0, 8}, {0, 0, 8})},
    };
    for (const Caso& c : casi) {
        const Fonte9_18_27 fonte(SoloBari(40, c.uscite));
        const Blocchi b = ContaBlocchi(fonte, Bari, 1, 40, Disposizione::Decine);
        EXPECT_EQ(b.Uscite, c.uscitePrese) << c.nome;
        EXPECT_EQ(b.Conteggi, c.attese) << c.nome;
    }
    // The total holds the two complete blocks only: 18 outings followed by decina 1, 17 by decine 2 and 3.
    const Fonte9_18_27 venti(SoloBari(40, Da(1, 20)));
    const Blocchi b = ContaBlocchi(venti, Bari, 1, 40, Disposizione::Decine);
    EXPECT_EQ(b.Totale(1), 18);
    EXPECT_EQ(b.Totale(2), 17);
    EXPECT_EQ(b.Totale(4), 0);
    // Cadenze: 1, 2, 11, 21, 22 give the cadenze 1 and 2 once each; 3 to 7 their own.
    const Blocchi cad = ContaBlocchi(venti, Bari, 1, 40, Disposizione::Cadenze);
    EXPECT_EQ(cad.Totale(1), 17);
    EXPECT_EQ(cad.Totale(3), 1);
    EXPECT_EQ(cad.Totale(0), 0);
    // An end draw earlier than the archive's last: the draws after it are never read; of the 19
    // outings up to draw 19 the oldest is dropped.
    EXPECT_EQ(ContaBlocchi(venti, Bari, 1, 19, Disposizione::Decine).Conteggi, Decine({0, 9, 8}, {0, 9, 8}, {0, 9, 8}));
    // A number that never came out, and one out of range.
    EXPECT_EQ(ContaBlocchi(venti, Bari, 90, 40, Disposizione::Decine).Uscite, 0);
    EXPECT_EQ(ContaBlocchi(venti, Bari, 0, 40, Disposizione::Decine).Uscite, 0);
}

TEST(Ricerca9_18_27, WheelsOfOneDrawAreOutingsInWheelOrderEachFollowedOnItsOwnWheel) {
    // Draws 1 to 10: 1 on Bari (with 3 4 5 6: decina 1) and on Cagliari (with 81..84: decine 1, 9).
    const auto t = Tabella(10, [](std::int32_t, int w) -> std::vector<int> {
        if (w == 1) return {1, 3, 4, 5, 6};
        if (w == 2) return {1, 81, 82, 83, 84};
        return {};
    });
    const Fonte9_18_27 fonte(t);
    const std::vector<int> dueRuote{2, 1};
    const Blocchi b = ContaBlocchi(fonte, dueRuote, 1, 10, Disposizione::Decine);
    EXPECT_EQ(b.Uscite, 20);
    // Outings 10B 10C 9B 9C 8B 8C 7B 7C 6B, then 6C 5B 5C ... 2C in block 1: the blocks end
    // inside draws 6 and 2; 1B and 1C, left over, count nowhere.
    EXPECT_EQ(b.Conteggi[2][1], 7);
    EXPECT_EQ(b.Conteggi[2][9], 3);
    EXPECT_EQ(b.Conteggi[1][1], 9);
    EXPECT_EQ(b.Conteggi[1][9], 5);
    EXPECT_EQ(b.Conteggi[0], (std::array<std::int32_t, 10>{}));
    // Skipping the first three outings met starts at 9C: block 2 ends at 5C, the eight after it are dropped.
    const Blocchi s = ContaBlocchi(fonte, dueRuote, 1, 10, Disposizione::Decine, 3);
    EXPECT_EQ(s.Uscite, 17);
    EXPECT_EQ(s.Conteggi[2][1], 9);
    EXPECT_EQ(s.Conteggi[2][9], 5);
    EXPECT_EQ(s.Conteggi[1], (std::array<std::int32_t, 10>{}));
}

TEST(Ricerca9_18_27, GridRowsCountStringsAndTheMinimum) {
    std::array<Blocchi, 91> t{};
    t[1].Conteggi[2][1] = 9;
    t[1].Conteggi[1][1] = 9;
    t[1].Conteggi[0][1] = 9; // total 27: "R"
    t[1].Conteggi[2][9] = 4;
    t[81].Conteggi[0][2] = 3;
    const auto dec = RigheGriglia(t, Disposizione::Decine, 9);
    ASSERT_EQ(dec.size(), 52u);
    EXPECT_EQ(dec[0].Testo, " ");
    EXPECT_EQ(dec[0].Celle.size(), 17u);
    EXPECT_EQ(dec[0].Celle[0], "012345678");
    EXPECT_EQ(dec[0].Celle[1], " ");
    // Group 01: 1, 11, ..., 81; block 0 first with the number labels.
    EXPECT_EQ(dec[2].Testo, "01");
    EXPECT_EQ(dec[2].Celle[0], "900000000");
    EXPECT_EQ(dec[2].Celle[1], "11");
    EXPECT_EQ(dec[2].Celle[15], "81");
    EXPECT_EQ(dec[2].Celle[16], "030000000");
    EXPECT_EQ(dec[3].Testo, "  ");
    EXPECT_EQ(dec[3].Celle[1], "");
    EXPECT_EQ(dec[4].Celle[0], "900000004");
    EXPECT_EQ(dec[5].Celle[0], "R........");
    EXPECT_EQ(dec[5].Celle[16], ".........");
    EXPECT_EQ(dec[6].Celle[0], "  ");
    EXPECT_EQ(dec[47].Testo, "10");
    EXPECT_EQ(dec[47].Celle[1], "20");
    // Minimum "0" writes every total; "Z" none.
    EXPECT_EQ(RigheGriglia(t, Disposizione::Decine, 0)[5].Celle[0], "R00000004");
    EXPECT_EQ(RigheGriglia(t, Disposizione::Decine, 35)[5].Celle[0], ".........");

    const auto cad = RigheGriglia(t, Disposizione::Cadenze, 0);
    ASSERT_EQ(cad.size(), 47u);
    EXPECT_EQ(cad[0].Celle.size(), 19u);
    EXPECT_EQ(cad[0].Celle[0], "1234567890");
    EXPECT_EQ(cad[2].Testo, " 1");
    EXPECT_EQ(cad[2].Celle[17], "10");
    EXPECT_EQ(cad[42].Testo, "81");
    EXPECT_EQ(cad[42].Celle[0], "0300000000");
    EXPECT_EQ(TitoliColonne(Disposizione::Cadenze).back(), "Cadenza 0");
    EXPECT_EQ(TitoliColonne(Disposizione::Decine)[1], "Decina 0");

    std::array<bool, 91> segnati{};
    segnati[1] = segnati[81] = true;
    EXPECT_EQ(SommeSegnati(t, Disposizione::Decine, segnati), (std::vector<std::int32_t>{27, 3, 0, 0, 0, 0, 0, 0, 4}));
}

TEST(Ricerca9_18_27, RowImagesHeaderAndFileName) {
    std::array<Blocchi, 91> t{};
    const auto dec = RigheGriglia(t, Disposizione::Decine, 9);
    const std::string img = ImmagineRiga(dec[2]);
    ASSERT_EQ(img.size(), 117u);
    EXPECT_EQ(img.substr(0, 2), "01");
    EXPECT_EQ(img.substr(3, 9), "000000000");
    EXPECT_EQ(img.substr(13, 2), "11");
    EXPECT_EQ(img.substr(16, 9), "000000000");
    EXPECT_EQ(img.substr(104, 2), "81");
    EXPECT_EQ(img.substr(107, 9), "000000000");
    EXPECT_EQ(img.substr(116), " ");
    // Cadenze: the count string at 108 ends at 117; cadenza 0's numbers stay out.
    const auto cad = RigheGriglia(t, Disposizione::Cadenze, 9);
    const std::string c = ImmagineRiga(cad[2]);
    EXPECT_EQ(c.size(), 117u);
    EXPECT_EQ(c.substr(104, 13), " 9 0000000000");
    EXPECT_EQ(c.find("10"), std::string::npos);
    const auto rapporto = RapportoRicerca9_18_27("H", dec);
    ASSERT_EQ(rapporto.size(), 54u);
    EXPECT_EQ(rapporto[1], std::string(10, ' '));

    std::array<std::string, 12> nomi{"", "Bari      ", "Cagliari", "Firenze", "Genova", "Milano", "Napoli",
                                     "Palermo", "Roma", "Torino", "Venezia", "Nazionale"};
    const auto spunta = [](std::initializer_list<int> r) {
        std::array<bool, 12> s{};
        for (int i : r) s[static_cast<std::size_t>(i)] = true;
        return s;
    };
    EXPECT_EQ(DescrizioneRuote9_18_27(spunta({1, 6, 7}), nomi), "Sede estraz. di Napoli ");
    EXPECT_EQ(DescrizioneRuote9_18_27(spunta({2, 3, 8, 11}), nomi), "Sede estraz. di Roma ");
    EXPECT_EQ(DescrizioneRuote9_18_27(spunta({0, 4, 5, 9, 10}), nomi), "Sede estraz. di Milano ");
    EXPECT_EQ(DescrizioneRuote9_18_27(spunta({1, 6, 7, 8}), nomi), "Ruota/e: Bari Napoli Palermo Roma ");
    EXPECT_EQ(DescrizioneRuote9_18_27(spunta({0, 11}), nomi), "Tutte + NZ ");
    EXPECT_EQ(DescrizioneRuote9_18_27(spunta({0}), nomi), "Tutte ");
    EXPECT_EQ(DescrizioneRuote9_18_27(spunta({}), nomi), "Ruota/e: ");
    EXPECT_EQ(IntestazioneRicerca9_18_27("Sede estraz. di Roma ", "12/01/2026"),
              "Ricerca decine alla +1 per 9/18/27 volte - Sede estraz. di Roma  al 12/01/2026");
    EXPECT_EQ(NomeRapportoRicerca9_18_27("12/01/2026"), "Ricerca_9_18_27_120126");
}

// On a short sheet the grid runs past a page: its rows go on to the next pages, each at the
// grid's left column, none below the printable area and none lost.
TEST(Ricerca9_18_27, RowsPastThePageGoOnToTheNextPagesWhole) {
    struct Registro : ui::PrintSink {
        std::vector<ui::PrintDocument> Documenti;
        void Print(const ui::PrintDocument& d) override { Documenti.push_back(d); }
    } registro;
    ui::Printer p;
    p.SetSink(&registro);
    p.SetHeight(4000);
    std::array<Blocchi, 91> t{};
    const auto righe = RigheGriglia(t, Disposizione::Decine, 9);
    StampaRicerca9_18_27(p, 1, CaratterePagina{}, "H", righe);
    p.EndDoc();
    ASSERT_EQ(registro.Documenti.size(), 1u);
    const ui::PrintDocument& d = registro.Documenti[0];
    ASSERT_GT(d.Pages.size(), 1u);
    EXPECT_EQ(prova::TestiFuoriPagina(d), std::vector<std::string>{});
    std::size_t inizi = 0;
    for (std::size_t n = 1; n < d.Pages.size(); ++n) {
        const auto* primo = std::get_if<ui::TextOp>(&d.Pages[n].Ops.front());
        ASSERT_NE(primo, nullptr);
        EXPECT_EQ(primo->X, 140) << "page " << n + 1;
        EXPECT_EQ(primo->Y, 0) << "page " << n + 1;
    }
    // One character at 140 for every row, and the heading.
    for (const ui::PrintPage& pagina : d.Pages)
        for (const ui::DrawOp& op : pagina.Ops)
            if (const auto* x = std::get_if<ui::TextOp>(&op); x && x->X == 140) ++inizi;
    EXPECT_EQ(inizi, righe.size() + 1);
}

TEST(Ricerca9_18_27, ComparisonMarks) {
    Comparativa c;
    c.Attuale.Conteggi[2][1] = 3;
    c.Precedente.Conteggi[2][1] = 1;
    c.Attuale.Conteggi[1][2] = 1;
    c.Precedente.Conteggi[1][2] = 4;
    c.Attuale.Conteggi[0][5] = 2;
    c.Precedente.Conteggi[0][5] = 2;
    for (std::size_t b = 0; b < 3; ++b) c.Attuale.Conteggi[b][9] = 9, c.Precedente.Conteggi[b][9] = 5;
    struct Caso {
        VistaComparativa vista;
        int riga, classe;
        const char* testo;
        int segno;
    };
    const Caso casi[] = {
        {VistaComparativa::Confronto, 2, 1, "+2", 1},  {VistaComparativa::Confronto, 1, 2, "-3", -1},
        {VistaComparativa::Confronto, 0, 5, "-", 0},   {VistaComparativa::Confronto, 3, 9, "+C", 1},
        {VistaComparativa::Confronto, 3, 0, "-", 0},   {VistaComparativa::Attuale, 2, 1, "3", 0},
        {VistaComparativa::Attuale, 2, 2, "-", 0},     {VistaComparativa::Precedente, 1, 2, "4", 0},
        {VistaComparativa::Precedente, 3, 9, "F", 0},  {VistaComparativa::Attuale, 3, 9, "R", 0},
    };
    for (const Caso& k : casi) {
        const CellaComparativa cella = CellaDi(c, k.vista, k.riga, k.classe);
        EXPECT_EQ(cella.Testo, k.testo) << k.riga << " " << k.classe;
        EXPECT_EQ(cella.Segno, k.segno) << k.riga << " " << k.classe;
    }
}

// ---- The search as the window walks the draws, one number at a time (kept here only, as the reference).

Blocchi Letterale(const TabellaEstrazioni& t, const std::vector<int>& ruote, int n, std::int32_t fine, Disposizione d,
                  int salta) {
    Blocchi b;
    int saltate = 0;
    std::array<std::int32_t, 10> blocco{};
    for (std::int32_t e = fine; e >= 1 && b.Uscite < 27; --e)
        for (int w = 1; w <= 11 && b.Uscite < 27; ++w) {
            if (std::find(ruote.begin(), ruote.end(), w) == ruote.end()) continue;
            bool uscito = false;
            for (int p = 0; p < 5; ++p) uscito |= t.Ruota(e, w)[p] == n;
            if (!uscito) continue;
            if (saltate++ < salta) continue;
            ++b.Uscite;
            bool presenti[10] = {};
            if (e < fine)
                for (int p = 0; p < 5; ++p) {
                    const int m = t.Ruota(e + 1, w)[p];
                    if (m > 0) presenti[d == Disposizione::Decine ? (m - 1) / 10 + 1 : m % 10] = true;
                }
            for (int k = 0; k < 10; ++k) blocco[static_cast<std::size_t>(k)] += presenti[k];
            // At the 9th, 18th and 27th outing the block goes into the table (2, 1, 0).
            if (b.Uscite % 9 == 0) {
                b.Conteggi[static_cast<std::size_t>(3 - b.Uscite / 9)] = blocco;
                blocco = {};
            }
        }
    return b;
}

TEST(Ricerca9_18_27, AgreesWithTheLiteralWalkOnRandomArchives) {
    std::mt19937 rng(9182);
    for (int prova = 0; prova < 30; ++prova) {
        const std::int32_t quante = std::uniform_int_distribution<std::int32_t>(1, 120)(rng);
        const int massimo = prova % 3 == 0 ? 20 : 90; // few numbers: many reach 27 outings
        std::uniform_int_distribution<int> num(1, massimo), vuota(0, 12);
        const auto t = Tabella(quante, [&](std::int32_t, int) {
            std::vector<int> v;
            if (vuota(rng) == 0) return v; // a wheel not drawn
            while (v.size() < 5) {
                const int x = num(rng);
                if (std::find(v.begin(), v.end(), x) == v.end()) v.push_back(x);
            }
            return v;
        });
        std::vector<int> ruote;
        for (int w = 1; w <= 11; ++w)
            if (std::uniform_int_distribution<int>(0, 2)(rng) == 0) ruote.push_back(w);
        if (ruote.empty()) ruote.push_back(11);
        const Fonte9_18_27 fonte(t);
        const std::int32_t fine = std::uniform_int_distribution<std::int32_t>(1, quante)(rng);
        for (Disposizione d : {Disposizione::Decine, Disposizione::Cadenze}) {
            ParametriRicerca9_18_27 p;
            p.Periodo.Fine = fine;
            p.Classi = d;
            p.Ruote = ruote;
            const auto tutti = CercaSeguiti9_18_27(fonte, p);
            for (int n = 1; n <= 90; ++n) {
                const Blocchi atteso = Letterale(t, ruote, n, fine, d, 0);
                EXPECT_EQ(tutti[static_cast<std::size_t>(n)].Conteggi, atteso.Conteggi) << prova << " " << n;
                EXPECT_EQ(tutti[static_cast<std::size_t>(n)].Uscite, atteso.Uscite) << prova << " " << n;
            }
            ParametriComparativa c;
            c.Periodo.Fine = fine;
            c.Classi = d;
            c.Ruote = ruote;
            c.Numero = num(rng);
            c.Differenza = std::uniform_int_distribution<int>(1, 10)(rng);
            const Comparativa stati = ConfrontaSeguiti9_18_27(fonte, c);
            EXPECT_EQ(stati.Attuale.Conteggi, Letterale(t, ruote, c.Numero, fine, d, 0).Conteggi) << prova;
            EXPECT_EQ(stati.Precedente.Conteggi, Letterale(t, ruote, c.Numero, fine, d, c.Differenza).Conteggi) << prova;
        }
    }
}

} // namespace
