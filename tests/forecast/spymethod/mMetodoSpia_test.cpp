/*
 * Checks how a window keeps its game-wheel ticks and its search period in the settings, running
 * the spy-method rule on a small window built for the test. The fixture puts an archive in place,
 * then Apri stores a value, loads the window and lets CaricaRuoteSpia set its boxes and dates. A
 * test then reads the boxes back or clicks them, each click going through SalvaRuoteSpia, and
 * compares ticks and stored string. Settings and shared context outlive a window, so each case
 * writes its own starting value first.
 */
#include "ArchiviProva.h"

#include "common/Context.h"
#include "common/clsIni.h"
#include "forecast/spymethod/mMetodoSpia.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <optional>

using namespace forecast::metodospia;
using common::ctx;

namespace {

// A spy-method window with both date pickers but no date texts; its game-wheel clicks run the
// rule and count how often the window's own routine would run.
class MetodoSpiaProva : public ui::Form, public FinestraRuoteSpia {
public:
    MetodoSpiaProva() : ui::Form("frmMetodoSpiaProva") {
        chkRuotaG.On(&ui::CheckBox::Click, [this](int Index) {
            SalvaRuoteSpia(*this, Index);
            ++Routine;
        });
    }
    ui::ControlArray<ui::CheckBox> chkRuotaG{ui::Range(0, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkRuotaG", ui::Rect{}, "", i);
    }};
    ui::DatePicker DTPickerDa{*this, "DTPickerDa"};
    ui::DatePicker DTPickerA{*this, "DTPickerA"};
    int Routine = 0;

    ui::Form& Finestra() override { return *this; }
    ui::CheckBox& RuotaGioco(int i) override { return chkRuotaG[i]; }
    ui::DatePicker* DataDa() override { return &DTPickerDa; }
    ui::DatePicker* DataA() override { return &DTPickerA; }

    // One character per box in index order: with boxes 1 and 11 ticked it gives ".x.........x".
    std::string Spuntate() {
        std::string s;
        for (auto& [i, c] : chkRuotaG) s += c->Value() ? 'x' : '.';
        return s;
    }
};

class MetodoSpiaRuote : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        Lotto(prova::ArchivioCasuale(60, "02/01/1990", 3));
    }
    // The value is stored before the window opens because CaricaRuoteSpia takes the ticks from it;
    // nullopt stands for a missing key. Ownership of the window passes to the application, so the
    // tests hold a reference and finish with Unload.
    MetodoSpiaProva& Apri(std::optional<std::string> salvata) {
        common::ScriviImpostazioni("Settings", {{"RuoteConNzGioco", salvata}});
        auto& f = static_cast<MetodoSpiaProva&>(ui::app().Adopt(std::make_unique<MetodoSpiaProva>()));
        f.Load();
        CaricaRuoteSpia(f);
        return f;
    }
    // The default "(none)" tells a missing key from a stored string.
    static std::string Salvata() { return common::LeggiIni("Quintara11", "Settings", "RuoteConNzGioco", "(none)"); }
};

// Letters 1 to 10 stand for boxes 1 to 10 and the last letter for box 11; ten Y in front tick box
// 0 instead of the ten. The short "YNY" ticks 1 and 3, and 11 through its last letter. It must
// also stay three letters long, which shows that loading saves nothing.
TEST_F(MetodoSpiaRuote, LoadTicksTheStoredGameWheelsWithoutRewritingThem) {
    struct Caso {
        std::optional<std::string> salvata;
        const char* spuntate; // boxes 0 to 11
    } casi[] = {
        {"YYYYYYYYYYY", "x..........x"}, {"YYYYYYYYYYN", "x..........."}, {"YNNNNNNNNNY", ".x.........x"},
        {"NNNNNNNNNNN", "............"}, {"YNY", ".x.x.......x"},         {"yNNNNNNNNNN", "............"},
        {std::nullopt, ".x.........."},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.salvata.value_or("(missing)"));
        MetodoSpiaProva& f = Apri(c.salvata);
        EXPECT_EQ(f.Spuntate(), c.spuntate);
        EXPECT_EQ(Salvata(), c.salvata.value_or("(none)"));
        EXPECT_FALSE(ctx().CaricamentoImpostazioni);
        f.Unload();
    }
}

// Each case starts with box 1 alone ticked. Clicking 0 then 4 first clears box 1, then box 0, and
// leaves a single Y in fourth place. With no box ticked the stored string is still ten Y and an N,
// the same as for box 0 alone.
TEST_F(MetodoSpiaRuote, ClicksKeepTutteAndNazionaleApartAndStoreTheChoice) {
    struct Caso {
        const char* nome;
        std::vector<int> clic;
        const char* spuntate;
        const char* salvata;
    } casi[] = {
        {"Tutte clears the regional wheels, keeps Nazionale", {11, 3, 0}, "x..........x", "YYYYYYYYYYY"},
        {"a regional wheel clears Tutte", {0, 4}, "....x.......", "NNNYNNNNNNN"},
        {"Nazionale leaves Tutte", {0, 11}, "x..........x", "YYYYYYYYYYY"},
        {"Nazionale off again", {0, 11, 11}, "x...........", "YYYYYYYYYYN"},
        {"the last game wheel unticked", {1}, "............", "YYYYYYYYYYN"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        MetodoSpiaProva& f = Apri("YNNNNNNNNNN");
        for (int i : c.clic) f.chkRuotaG[i].SetValue(f.chkRuotaG[i].Value() ? ui::vbUnchecked : ui::vbChecked);
        EXPECT_EQ(f.Spuntate(), c.spuntate);
        EXPECT_EQ(Salvata(), c.salvata);
        EXPECT_EQ(ctx().FormCorrente, &f);
        f.Unload();
    }
}

TEST_F(MetodoSpiaRuote, LoadPutsTheStoredPeriodIntoTheDateControlsItHas) {
    common::ScriviImpostazioni("Settings", {{"InizioRicerca", "10"}});
    common::ScriviImpostazioni("Settings", {{"FineRicerca", "40"}});
    MetodoSpiaProva& f = Apri("YNNNNNNNNNN");
    EXPECT_EQ(ctx().IndiceInizioRicerca, 10);
    EXPECT_EQ(ctx().IndiceFineRicerca, 40);
    EXPECT_EQ(f.DTPickerDa.Value(), prova::Data(ctx().Estrazioni[10]));
    EXPECT_EQ(f.DTPickerA.Value(), prova::Data(ctx().Estrazioni[40]));
    f.Unload();

    // A value that is no number leaves the index as it was.
    common::ScriviImpostazioni("Settings", {{"InizioRicerca", "abc"}});
    // The index lives in the shared context, so the 10 set by the first window is still there when
    // this one loads.
    MetodoSpiaProva& g = Apri("YNNNNNNNNNN");
    EXPECT_EQ(ctx().IndiceInizioRicerca, 10);
    g.Unload();
}

} // namespace
