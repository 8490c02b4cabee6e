/*
 * Checks the notes given to a Lotto number that comes back in the same place two draws later: when
 * it next came out, or that it is still awaited. One test reads the table filled by
 * CalcolaRipetutiAlterni, the other the bold cells and tooltips that the draw grid makes of it.
 * Both work on the eight draws loaded by the fixture, whose comments give the draw numbers the
 * expected values rest on.
 */
#include "ArchiviProva.h"

#include "archive/drawlists/EvidenziaElenco.h"
#include "archive/drawlists/RipetutiAlterni.h"
#include "archive/Windows.h"
#include "archive/drawlists/frmElenco.h"
#include "archive/drawlists/frmEvidenziaElenco.h"
#include "common/Context.h"

namespace {

// Draws 3862 on, Bari only; every other wheel missing (0) in every draw.
class RipetutiAlterni : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        archive::RegisterArchiveWindows();
        // The highlighting choice lives outside the windows and the grid test leaves its mark on
        // it, so it is cleared to keep the tests independent of their order.
        archive::SceltaLotto() = {};
        std::vector<common::RecordEstrazione> d(archive::NoteRipetutiAlterni::PrimaEstrazione - 1,
                                                prova::Estrazione("01/01/1900"));
        const std::pair<const char*, prova::Ruota> bari[] = {
            {"03/01/1946", {10, 20, 30, 40, 50}}, // 3862
            {"05/01/1946", {1, 2, 3, 4, 5}},
            {"08/01/1946", {10, 21, 31, 41, 51}}, // 3864: 10 again in place 1, two draws on
            {"10/01/1946", {6, 7, 8, 9, 11}},
            {"12/01/1946", {12, 13, 10, 14, 15}}, // 3866: 10 comes out in place 3
            {"15/01/1946", {16, 17, 18, 19, 22}}, // 3867
            {"17/01/1946", {23, 17, 24, 25, 26}},
            {"19/01/1946", {27, 17, 28, 29, 32}}, // 3869: 17 again in place 2, not out since
        };
        for (const auto& [data, numeri] : bari) d.push_back(prova::Estrazione(data, {numeri}));
        Lotto(d, false);
    }
};

void Calcola(archive::NoteRipetutiAlterni& note) {
    const common::Context& c = common::ctx();
    archive::CalcolaRipetutiAlterni(note, c.Estrazioni.Tutti().first(static_cast<std::size_t>(c.NumeroEstrazioni)),
                                    c.PrimaEstrazioneRuota[11]);
}

TEST_F(RipetutiAlterni, NotesTheNextOutingOfARepeat) {
    archive::NoteRipetutiAlterni note;
    Calcola(note);
    // This is the archive size the table was built for, 3861 fillers + 8 draws, not a number of
    // notes.
    EXPECT_EQ(note.ConteggioNote, 3869);
    struct Caso {
        std::int32_t estrazione;
        int colonna;
        const char* nota;
    };
    // Both draws of a repeat carry its note: 10 repeats in 3862 and 3864 and next comes out in
    // 3866, hence +2, while 3866 points back to 3864. Draw 3868 also has 17 in place 2, yet gets
    // no note, because its partners would be 3866 and 3870.
    const Caso casi[] = {
        {3862, 1, "12/01/1946 (3' p.) +2"},
        {3864, 1, "12/01/1946 (3' p.) +2"},
        {3866, 3, "08/01/1946 (1' p.)"},
        {3867, 2, "Attesa sortita..."},
        {3869, 2, "Attesa sortita..."},
        {3868, 2, ""},
        {3862, 6, ""}, // a missing number repeated is no outing
        {3861, 1, ""},
        {3870, 1, ""},
    };
    for (const Caso& c : casi) EXPECT_EQ(note.Nota(c.estrazione, c.colonna), c.nota) << c.estrazione << "/" << c.colonna;

    // Built once per archive size.
    note.Note[0][1] = "tenuta";
    // The archive has not grown, so the table must be left alone; a rebuild would put the computed
    // note back over the text written by hand.
    Calcola(note);
    EXPECT_EQ(note.Nota(3862, 1), "tenuta");
}

TEST_F(RipetutiAlterni, HiddenModeMarksTheNotedCellsWithTheirNotes) {
    auto& g = ui::form<archive::frmElenco>();
    g.Show();
    g.cmdSettaggi.UserClick();
    auto& d = ui::form<archive::frmEvidenziaElenco>();
    EXPECT_FALSE(d.cmdRipetuti[6].Visible());
    // The button is hidden, so its Click event is raised directly.
    d.cmdRipetuti[6].Raise(d.cmdRipetuti[6].Click);
    EXPECT_EQ(archive::SceltaLotto().TipoEvidenziazione, 6);
    // A row holds 11 wheels of 5 numbers, so row 29, column 1 is cell 28 * 55 + 1 = 1541.
    auto cella = [&g](int r, int c) -> const ui::GridCell& { return g.lblGrid.Cell((r - 1) * 55 + c); };
    // Row 29 shows draw 3862, row 36 draw 3869.
    EXPECT_TRUE(cella(29, 1).Bold);
    // On screen the positions have their degree sign.
    EXPECT_EQ(cella(29, 1).ToolTipText, "12/01/1946 (3° p.) +2");
    EXPECT_TRUE(cella(33, 3).Bold);
    EXPECT_EQ(cella(33, 3).ToolTipText, "08/01/1946 (1° p.)");
    EXPECT_TRUE(cella(36, 2).Bold);
    EXPECT_EQ(cella(36, 2).ToolTipText, "Attesa sortita...");
    EXPECT_FALSE(cella(29, 6).Bold);
    EXPECT_FALSE(cella(29, 2).Bold);
    EXPECT_TRUE(Messaggi().empty()) << "no error from the missing numbers";
    d.cmdCancella.UserClick(); // back to selection mode: the marks and notes go
    EXPECT_FALSE(cella(29, 1).Bold);
    EXPECT_EQ(cella(29, 1).ToolTipText, "");
}

} // namespace
