#include "archive/browser/NumeriLaterali.h"

#include "ColoriProva.h"

#include <gtest/gtest.h>

namespace {
using prova::Bianco, prova::GialloChiaro, prova::Nero, prova::Rosso, prova::Blu, prova::Giallo, prova::Verde,
    prova::Grigio;

struct ColoriLaterali {
    std::array<int, 56> browser{};
    std::array<int, 46> griglia{};
    archive::SovrapposizioneLaterale colori;
    ColoriLaterali() {
        colori.SfondoBrowser.fill(Grigio);
        colori.TestoBrowser.fill(Nero);
    }
    void Colora(int decina, bool evidenziaDecina, bool isotopi, bool ambi) {
        archive::ColoraSovrapposizioneLaterale(browser, griglia, decina, evidenziaDecina, isotopi, ambi, colori);
    }
};
} // namespace

TEST(SovrapposizioneLaterale, SameNumberInTheSamePositionAndTheDecade) {
    ColoriLaterali c;
    c.browser[2] = 15;  // position 2 of the browser's first row
    c.browser[8] = 15;  // position 3 of its second row
    c.browser[11] = 14; // decade 2, matched nowhere
    c.griglia[7] = 15;  // position 2 of the grid's second row
    c.griglia[1] = 18;  // decade 2 in the grid
    c.Colora(0, false, false, false);
    EXPECT_EQ(c.colori.SfondoBrowser[2], Blu);
    EXPECT_EQ(c.colori.TestoBrowser[2], Giallo);
    EXPECT_EQ(c.colori.SfondoBrowser[8], Grigio); // another position
    EXPECT_EQ(c.colori.SfondoGriglia[7], Bianco);  // isotopi off: the grid keeps its base
    EXPECT_EQ(c.colori.SfondoGriglia[1], GialloChiaro);

    ColoriLaterali d = c;
    d.Colora(2, true, true, false);
    EXPECT_EQ(d.colori.SfondoGriglia[1], Rosso); // the decade in the grid
    EXPECT_EQ(d.colori.TestoGriglia[1], Giallo);
    EXPECT_EQ(d.colori.SfondoGriglia[7], Nero);  // isotopic and in the decade: black
    EXPECT_EQ(d.colori.SfondoBrowser[2], Nero);  // blue, then in the decade: black
    EXPECT_EQ(d.colori.SfondoBrowser[11], Rosso); // only in the decade
    EXPECT_EQ(d.colori.SfondoBrowser[8], Rosso);  // in the decade, not matched

    ColoriLaterali e = c;
    e.Colora(0, false, true, false);
    EXPECT_EQ(e.colori.SfondoGriglia[7], Blu); // isotopic outside any decade
}

TEST(SovrapposizioneLaterale, EqualAmbiOfTwoRowsInAnyPosition) {
    ColoriLaterali c;
    c.browser[6] = 30; // browser row 2: 30 ... 71
    c.browser[10] = 71;
    c.griglia[42] = 71; // grid row 9: 71, 30 in other positions
    c.griglia[45] = 30;
    c.browser[16] = 30; // browser row 4 shares only one number: nothing
    c.Colora(8, false, false, true);
    EXPECT_EQ(c.colori.SfondoBrowser[6], Verde);
    EXPECT_EQ(c.colori.TestoBrowser[6], Nero);
    EXPECT_EQ(c.colori.SfondoBrowser[10], Nero); // 71 lies in the chosen decade
    EXPECT_EQ(c.colori.TestoBrowser[10], Giallo);
    EXPECT_EQ(c.colori.SfondoGriglia[45], Verde);
    EXPECT_EQ(c.colori.SfondoGriglia[42], Nero);
    EXPECT_EQ(c.colori.SfondoBrowser[16], Grigio);
}
