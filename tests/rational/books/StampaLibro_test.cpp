// The book printouts read back from the printer's record: the drawn pages, the list pages, the
// forecast maps with their pagination and the detailed form of one draw.
#include "LibroProva.h"
#include "PaginaStampabile.h"
#include "RigheStampate.h"
#include "rational/books/ListeLibro.h"
#include "rational/books/StampaLibro.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <variant>

namespace {

using namespace rational::libri;

struct Registro : ui::PrintSink {
    std::vector<ui::PrintDocument> Documenti;
    void Print(const ui::PrintDocument& d) override { Documenti.push_back(d); }
};

template <class F>
ui::PrintDocument Stampa(F&& disegna) {
    Registro r;
    ui::Printer p;
    p.SetSink(&r);
    p.Font.Name = "Arial";
    p.Font.Size = 11;
    disegna(p);
    p.EndDoc();
    return r.Documenti.empty() ? ui::PrintDocument{} : r.Documenti.front();
}

// The texts of a page with where they were drawn.
std::vector<ui::TextOp> Testi(const ui::PrintPage& pagina) {
    std::vector<ui::TextOp> t;
    for (const auto& op : pagina.Ops)
        if (const auto* x = std::get_if<ui::TextOp>(&op)) t.push_back(*x);
    return t;
}

const ui::TextOp* Trova(const std::vector<ui::TextOp>& t, const std::string& testo, double x = -1) {
    for (const auto& op : t)
        if (op.Text == testo && (x < 0 || std::abs(op.X - x) < 1)) return &op;
    return nullptr;
}

using libroprova::Fatto;

TEST(StampaLibroPagine, BlocksPerPageBoxesAndValues) {
    const Libro l = Fatto(FamigliaLibro::Quindicine, {{9, 2, 7}, {9, 3, 10}, {9, 4, 19}});
    const auto uno = Stampa([&](ui::Printer& p) { StampaPagine(p, l, {1}, SuffissoColpi(2)); });
    EXPECT_EQ(uno.Pages.size(), 8u); // 15 blocks, two a page
    const auto due = Stampa([&](ui::Printer& p) { StampaPagine(p, l, {1, 2}, ""); });
    EXPECT_EQ(due.Pages.size(), 15u);
    // Number 9 is the first block of page 5, its box label at x = 535; 10 the second (rows 8 to
    // 13), its label at x = 435.
    const auto t = Testi(uno.Pages[4]);
    const ui::TextOp* nove = Trova(t, "9", 535);
    ASSERT_NE(nove, nullptr);
    EXPECT_DOUBLE_EQ(nove->Y, 1080);
    const ui::TextOp* dieci = Trova(t, "10", 435);
    ASSERT_NE(dieci, nullptr);
    EXPECT_DOUBLE_EQ(dieci->Y, 900.0 * 8 + 1080);
    EXPECT_NE(Trova(t, " 70 ", 1500 + 600 * 1), nullptr);
    EXPECT_NE(Trova(t, " 91 ", 1500 + 600 * 2), nullptr);
    EXPECT_NE(Trova(t, " 100 ", 1500 + 600 * 3), nullptr);
    EXPECT_NE(Trova(t, "  S", 1500), nullptr);
    EXPECT_NE(Trova(t, " Probabilità d'uscita del numero: 9 (entro il 2' colpo)"), nullptr);
    // By sestina: one number a page, its box on every row.
    const auto s = Stampa([&](ui::Printer& p) { StampaPagine(p, Fatto(FamigliaLibro::SestineLumira, {}), {4}, ""); });
    ASSERT_EQ(s.Pages.size(), 6u);
    int scatole = 0;
    for (const auto& op : Testi(s.Pages[0])) scatole += op.Text == "4" && std::abs(op.X - 535) < 1;
    EXPECT_EQ(scatole, 15);
    EXPECT_NE(Trova(Testi(s.Pages[5]), "SuperEnalotto -  Probabilità d'uscita del numero: 79"), nullptr);
    // No group chosen: no page.
    EXPECT_TRUE(Stampa([&](ui::Printer& p) { StampaPagine(p, l, {}, ""); }).Pages.empty());
}

// The list goes on over the pages it fills, each opened by its title block: 58 rows of Courier
// New 11 under the block in the printable area of A4 (a single break at row 63 left the rows past
// it off the paper).
TEST(StampaLibroListe, TitleAgainAtTheTopOfEveryPageTheListFills) {
    std::vector<std::string> righe;
    for (int i = 1; i <= 200; ++i) righe.push_back("riga " + std::to_string(i));
    const auto d = Stampa([&](ui::Printer& p) { StampaLista(p, "Libro Superenalotto ", righe); });
    EXPECT_EQ(prova::TestiFuoriPagina(d), std::vector<std::string>{});
    ASSERT_EQ(d.Pages.size(), 4u);
    for (std::size_t n = 0; n < d.Pages.size(); ++n) {
        const auto t = Testi(d.Pages[n]);
        ASSERT_GE(t.size(), 2u);
        EXPECT_EQ(t[0].Text, "Libro Superenalotto ");
        EXPECT_EQ(t[0].Font.Size, 14);
        EXPECT_TRUE(t[0].Font.Bold);
        EXPECT_EQ(t[1].Text, "riga " + std::to_string(58 * n + 1));
        EXPECT_EQ(t[1].Font, (ui::Font{"Courier New", 11}));
        EXPECT_EQ(t.size(), 1 + (n < 3 ? 58u : 200u - 3 * 58u));
    }
}

TEST(StampaLibroPrevisioni, MapsColumnsAndPages) {
    const Libro l = Fatto(FamigliaLibro::Quindicine, {{1, 16, 7}, {1, 17, 10}, {1, 18, 19}});
    std::vector<EstrazioneStampata> e(9, EstrazioneStampata{"04/01/05", {30, 1, 2, 3, 4, 5}});
    const FontStampa font;
    const auto d = Stampa([&](ui::Printer& p) { StampaPrevisioni(p, l, e, 70, font); });
    ASSERT_EQ(d.Pages.size(), 2u); // eight draws a page at 70 lines
    const auto t = Testi(d.Pages[0]);
    EXPECT_NE(Trova(t, "7", 800 + 90 * 17), nullptr); // 16 under ruler column 17
    EXPECT_NE(Trova(t, "A", 800 + 90 * 18), nullptr);
    EXPECT_NE(Trova(t, " 1", 9800), nullptr);
    EXPECT_NE(Trova(t, "Libro SuperEnalotto"), nullptr);
    EXPECT_NE(Trova(t, " 1 "), nullptr); // the ordinal after the first ruler line
    // Placed a character at a time, 90 twips apart, in the font the settings name; the title 3
    // points larger.
    for (const auto& pagina : d.Pages)
        EXPECT_EQ(prova::FontStampati(pagina), (std::vector<std::string>{"Arial Narrow 12", "Arial Narrow 9"}));
    FontStampa corta;
    corta.RighePagina = 17;
    EXPECT_EQ(Stampa([&](ui::Printer& p) { StampaPrevisioni(p, l, e, 70, corta); }).Pages.size(), 9u);
}

TEST(StampaLibroPrevisioni, DetailedFormLateralsRedAndTotals) {
    const Libro l = Fatto(FamigliaLibro::SestineLumira, {{9, 16, 7}, {12, 16, 8}, {11, 31, 9}});
    const EstrazioneStampata e{"04/01/05", {10, 11, 47, 60, 70, 80}};
    const auto d = Stampa([&](ui::Printer& p) { StampaPrevisioniDettagliate(p, l, e, 70, {}); });
    ASSERT_EQ(d.Pages.size(), 1u);
    EXPECT_EQ(prova::FontStampati(d.Pages[0]).back(), "Arial Narrow 9");
    const auto t = Testi(d.Pages[0]);
    // 47 is in sestina 2 at its fourth column: "7" in red on the draw's line.
    const auto rossi = std::count_if(t.begin(), t.end(), [](const ui::TextOp& op) {
        return op.Text == "7" && std::abs(op.X - (800 + 90 * (7 + 4))) < 1 && op.Color == 255;
    });
    EXPECT_EQ(rossi, 1);
    // Map lines: 9, 10, 11, 12 for the drawn 10 and 11; a drawn number's repeats in red.
    int linee = 0;
    for (const auto& op : t) linee += op.Text == "%";
    EXPECT_EQ(linee, 16); // 9-12, 46-48, 59-61, 69-71, 79-81
    const ui::TextOp* dieci = Trova(t, "10", 10430);
    ASSERT_NE(dieci, nullptr);
    // Four places fit the printable width after the groups: the fifth and sixth drawn numbers go
    // on at the first two places of the next line.
    EXPECT_NE(Trova(t, "60", 11240), nullptr);
    const ui::TextOp* settanta = Trova(t, "70", 10430);
    ASSERT_NE(settanta, nullptr);
    EXPECT_GT(settanta->Y, dieci->Y);
    EXPECT_NE(Trova(t, "80", 10700), nullptr);
    const ui::TextOp* nove = Trova(t, " 9", 10430);
    ASSERT_NE(nove, nullptr);
    EXPECT_EQ(nove->Color, ui::Color{0});
    // Conf.tot counts the map lines reaching the minimum at 16's position (2): lines 9 and 12.
    const ui::TextOp* conferme = nullptr;
    for (const auto& op : t)
        if (op.Text == "2" && std::abs(op.X - (800 + 90 * 2)) < 1) conferme = &op;
    EXPECT_NE(conferme, nullptr);
    EXPECT_NE(Trova(t, "F"), nullptr);
}

// The decine forms: the drawn number under its ruler column and at x 10070; the detailed form
// keeps the drawing order in its five slots, units digits at their places in red, and totals per
// column and per decina.
TEST(StampaLibroPrevisioni, DecineSeriesAndDetailedForm) {
    const Libro l = Fatto(FamigliaLibro::Decine, {{5, 11, 10}, {29, 13, 7}, {60, 13, 8}});
    const auto serie = Stampa([&](ui::Printer& p) {
        StampaPrevisioni(p, l, {EstrazioneStampata{"04/01/05", {5, 1, 2, 3, 4}, 5}}, 70, {}, {"Bari      "});
    });
    const auto s = Testi(serie.Pages.at(0));
    EXPECT_NE(Trova(s, "A", 800 + 90 * 12), nullptr); // 11 is ruler column 12
    EXPECT_NE(Trova(s, " 5", 10070), nullptr);
    EXPECT_NE(Trova(s, "E", 800 + 90 * 103), nullptr); // "Estrazione" over the drawn numbers

    PaginaPrevisioni pagina{"Bari      "};
    pagina.OrdineEstrazione = true;
    const EstrazioneStampata e{"04/01/05", {31, 30, 88, 0, 60}, 5};
    const auto d = Stampa([&](ui::Printer& p) { StampaPrevisioniDettagliate(p, l, e, 70, {}, pagina); });
    ASSERT_EQ(d.Pages.size(), 1u);
    const auto t = Testi(d.Pages[0]);
    // 31 is the first of decina 4: its "1" in red at ruler column 34.
    EXPECT_EQ(std::count_if(t.begin(), t.end(),
                            [](const ui::TextOp& op) {
                                return op.Text == "1" && std::abs(op.X - (800 + 90 * 34)) < 1 && op.Color == 255;
                            }),
              1);
    EXPECT_NE(Trova(t, "31", 9890), nullptr);
    EXPECT_NE(Trova(t, "30", 10160), nullptr);
    EXPECT_NE(Trova(t, "88", 10430), nullptr);
    EXPECT_NE(Trova(t, " 0", 10700), nullptr);
    // Rows: 1, 29-32, 59-61, 87-90: the missing number brings no row of its own, but its
    // neighbours 1 and 90 as a drawn 0 has them.
    int righe = 0;
    for (const auto& op : t) righe += op.Text == "%";
    EXPECT_EQ(righe, 12);
    EXPECT_NE(Trova(t, " 1", 9890), nullptr);
    const ui::TextOp* ventinove = Trova(t, "29", 9890);
    ASSERT_NE(ventinove, nullptr);
    EXPECT_EQ(ventinove->Color, ui::Color{0});
    // Column 13 is confirmed by rows 29 and 60 (column 14); decina 2 totals 2, its field's fifth place (column 16).
    EXPECT_NE(Trova(t, "2", 800 + 90 * 14), nullptr);
    EXPECT_NE(Trova(t, "2", 800 + 90 * 16), nullptr);
}

} // namespace
