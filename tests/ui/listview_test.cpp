#include "UiFixture.h"

#include "ui/Form.h"
#include "ui/LabelGrid.h"
#include "ui/ListView.h"

#include <algorithm>
#include <array>
#include <cctype>

using namespace ui;

namespace {

class ListViewTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        form_ = &app().Adopt(std::make_unique<Form>("frmLista"));
        lvw = std::make_unique<ListView>(*form_, "lvwRisultati");
        lvw->AddColumn("Numero", 800);
        lvw->AddColumn("Chiave", 0);
        lvw->AddColumn("Ritardo", 800);
    }
    void TearDown() override {
        lvw.reset(); // controls go before their form
        UiFixture::TearDown();
    }
    std::vector<std::string> Column0() const {
        std::vector<std::string> out;
        for (int i = 1; i <= lvw->Count(); ++i) out.push_back(lvw->Item(i).Text());
        return out;
    }
    Form* form_ = nullptr;
    std::unique_ptr<ListView> lvw;
};

TEST_F(ListViewTest, SortsByAColumnsTextBothWaysStablyAndIgnoringCase) {
    // Padded keys make text order equal numeric order; equal keys keep insertion order.
    lvw->Add("45", {"012", "12"});
    lvw->Add("7", {"120", "120"});
    lvw->Add("90", {"012", "12"});
    lvw->Add("3", {"009", "9"});
    lvw->SetSortKey(1);
    lvw->SetSorted(true);
    EXPECT_EQ(Column0(), (std::vector<std::string>{"3", "45", "90", "7"}));
    lvw->SetSortOrder(1);
    EXPECT_EQ(Column0(), (std::vector<std::string>{"7", "45", "90", "3"}));

    lvw->Clear();
    lvw->SetSortKey(0);
    lvw->SetSortOrder(0);
    for (auto* name : {"bari", "Roma", "BARI", "milano"}) lvw->Add(name);
    EXPECT_EQ(Column0(), (std::vector<std::string>{"bari", "BARI", "milano", "Roma"}));
}

TEST_F(ListViewTest, DumpShowsVisibleColumnsAndCellsKeepTheirLook) {
    auto& item = lvw->Add("45", {"012", "12"});
    item.SetCellColor(2, 255);
    item.SetBold(true);
    item.Tag = "Bari";
    EXPECT_EQ(lvw->Dump(), (std::vector<std::string>{"Numero\tRitardo", "45\t12"}));
    EXPECT_EQ(lvw->Item(1).cells[2].ForeColor, 255u);
    EXPECT_TRUE(lvw->Item(1).cells[0].Bold);
    EXPECT_EQ(lvw->Item(1).Tag, "Bari");
    EXPECT_THROW(lvw->Item(2), VbError);
}

TEST_F(ListViewTest, VirtualRowsComeFromTheProvider) {
    lvw->SetVirtual(117480, [](int row, int col) { return std::to_string(row * 10 + col); });
    EXPECT_EQ(lvw->Count(), 117480);
    EXPECT_EQ(lvw->CellText(117480, 2), "1174802");
    int clicked = 0;
    lvw->ItemClick = [&](int index) { clicked = index; };
    form_->Load();
    EXPECT_TRUE(lvw->UserClickItem(5000));
    EXPECT_EQ(clicked, 5000);
    EXPECT_EQ(lvw->SelectedIndex(), 5000);
}

TEST_F(ListViewTest, VirtualRowsSortAsTheSameRowsAddedAsItemsAndKeepTheirLook) {
    // Ties, case and prefixes; each sort starts from the order the one before left.
    const std::vector<std::array<std::string, 3>> righe = {
        {"45", "012", "b"}, {"7", "120", "B"}, {"90", "012", "a"}, {"3", "009", "b"},
        {"12", "12", ""},   {"8", "120", "ab"}, {"Ab", "012", "a"}, {"ab", "9", "B"},
    };
    ListView voci(*form_, "lvwVoci");
    for (int c = 0; c < 3; ++c) voci.AddColumn("c" + std::to_string(c));
    for (const auto& r : righe) voci.Add(r[0], {r[1], r[2]});
    const auto cella = [&](int riga, int colonna) { return righe[std::size_t(riga - 1)][std::size_t(colonna)]; };
    // Keys the way a window gives them: ranks of the column's texts without case.
    const auto chiavi = [&](int colonna, std::vector<std::uint32_t>& k) {
        std::vector<std::string> testi;
        for (const auto& r : righe) {
            std::string t = r[std::size_t(colonna)];
            for (char& ch : t) ch = char(std::tolower((unsigned char)ch));
            testi.push_back(t);
        }
        std::vector<std::string> distinti = testi;
        std::sort(distinti.begin(), distinti.end());
        for (std::size_t i = 0; i < testi.size(); ++i)
            k[i] = std::uint32_t(std::lower_bound(distinti.begin(), distinti.end(), testi[i]) - distinti.begin());
    };
    for (const bool conChiavi : {false, true}) {
        SCOPED_TRACE(conChiavi ? "keys given" : "texts ranked by the list");
        ListView::VirtualRows v{int(righe.size()), cella, [&](int riga, int colonna, ListCell& stile) {
                                    if (colonna != 2 || cella(riga, 0) != "90") return false;
                                    stile.ForeColor = 255;
                                    stile.hasColor = stile.Bold = true;
                                    return true;
                                }, {}};
        if (conChiavi) v.SortKeys = chiavi;
        lvw->SetVirtual(v);
        for (const auto& [colonna, ordine] : std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {0, 0}, {2, 0}, {1, 1}}) {
            for (ListView* l : {&voci, lvw.get()}) {
                l->SetSortKey(colonna);
                l->SetSortOrder(ordine);
                l->SetSorted(true);
            }
            for (int r = 1; r <= voci.Count(); ++r) {
                for (int c = 0; c < 3; ++c)
                    EXPECT_EQ(lvw->CellText(r, c), voci.CellText(r, c)) << "column " << colonna << " row " << r;
                EXPECT_EQ(lvw->CellStyle(r, 2).Bold, voci.CellText(r, 0) == "90");
            }
        }
        for (ListView* l : {&voci, lvw.get()}) l->SetSorted(false);
        voci.Clear();
        for (const auto& r : righe) voci.Add(r[0], {r[1], r[2]});
    }
}

TEST_F(ListViewTest, LabelGridCellsClickAndDumpByRow) {
    LabelGrid grid(*form_, "lblNumero", Rect{0, 0, 3000, 900}, 9, 10, 1);
    for (int n = 1; n <= 90; ++n) grid.SetCaption(n, std::to_string(n));
    grid.SetColors(45, 255, 0xFFFF);
    int clicked = 0;
    grid.CellClick = [&](int index) { clicked = index; };
    form_->Load();
    EXPECT_TRUE(grid.UserClickCell(45));
    EXPECT_EQ(clicked, 45);
    EXPECT_FALSE(grid.UserClickCell(91));
    EXPECT_EQ(grid.Dump()[4], "41\t42\t43\t44\t45\t46\t47\t48\t49\t50");
    EXPECT_EQ(grid.Cell(45).ForeColor, 255u);
}

} // namespace
