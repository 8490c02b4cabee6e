// Up, Down and the wheel on a date picker at the ends of its range: every field steps up to the
// range's end and stops there, the last day of 9999 included, and a step past it stays at it.
#include "UiFixture.h"

#include "ui/Constants.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Tasti.h"
#include "vb/vb.h"

#include <functional>
#include <string>

using namespace ui;

namespace {

std::int32_t D(const char* data) {
    std::int32_t serial = 0;
    EXPECT_TRUE(vb::ParseData(data, serial)) << data;
    return serial;
}

class frmData : public Form {
public:
    frmData() : Form("frmData") {
        dtpPeriodo.MinDate = D("07/01/1871");
        dtpPeriodo.MaxDate = D("20/05/2020");
        dtpData.Change = [this] { cambi.push_back(vb::FormatData(dtpData.Value())); };
    }
    DatePicker dtpData{*this, "dtpData", {0, 0, 1300, 315}};
    DatePicker dtpPeriodo{*this, "dtpPeriodo", {0, 400, 1300, 315}};
    TextBox txtNumero{*this, "txtNumero", {0, 800, 600, 285}};
    std::vector<std::string> cambi;
};

class PassiData : public UiFixture {};

TEST_F(PassiData, EveryFieldStepsWithinTheRangeAndStopsAtItsEnds) {
    enum Via { Tasto, Rotella };
    struct Caso {
        const char* da;
        int campo;  // 0 the day, 1 the month, 2 the year
        int verso;  // +1 Up or a turn away, -1 Down or a turn towards
        Via via;
        const char* data;
        bool periodo = false;  // the picker whose range a window set
    };
    const Caso casi[] = {
        // The last day the calendar has: no field goes past it.
        {"31/12/9999", 0, +1, Tasto, "31/12/9999"},
        {"31/12/9999", 1, +1, Tasto, "31/12/9999"},
        {"31/12/9999", 2, +1, Tasto, "31/12/9999"},
        {"31/12/9999", 2, +1, Rotella, "31/12/9999"},
        {"31/12/9999", 1, +1, Rotella, "31/12/9999"},
        // A month or a year on from December 9999 or from 9999 stays at the end.
        {"15/12/9999", 1, +1, Tasto, "31/12/9999"},
        {"15/12/9999", 1, +1, Rotella, "31/12/9999"},
        {"15/06/9999", 2, +1, Tasto, "31/12/9999"},
        {"15/06/9999", 2, +1, Rotella, "31/12/9999"},
        // Inside the range they step as ever, the day held to the month reached.
        {"15/06/9999", 1, +1, Tasto, "15/07/9999"},
        {"31/01/9999", 1, +1, Rotella, "28/02/9999"},
        {"15/12/9998", 1, +1, Tasto, "15/01/9999"},
        {"30/12/9999", 0, +1, Rotella, "31/12/9999"},
        {"15/06/9999", 2, -1, Rotella, "15/06/9998"},
        // The first day of the range likewise.
        {"01/01/1601", 0, -1, Tasto, "01/01/1601"},
        {"15/01/1601", 1, -1, Tasto, "01/01/1601"},
        {"15/06/1601", 2, -1, Rotella, "01/01/1601"},
        // A window's range: the step past its last draw stops there.
        {"10/05/2020", 1, +1, Tasto, "20/05/2020", true},
        {"10/05/2019", 2, +1, Rotella, "10/05/2020", true},
        {"10/05/2019", 2, +2, Tasto, "20/05/2020", true},
        {"01/02/1871", 1, -1, Tasto, "07/01/1871", true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.da) + " field " + std::to_string(c.campo) + (c.via == Rotella ? " wheel " : " key ") +
                     std::to_string(c.verso));
        frmData f;
        f.Show();
        DatePicker& d = c.periodo ? f.dtpPeriodo : f.dtpData;
        {
            HandlerFrame frame;
            d.SetValue(D(c.da));
        }
        ASSERT_TRUE(d.UserFocus());
        ASSERT_EQ(vb::FormatData(d.Value()), c.da);
        // The field chosen as the user chooses it: Home, then Right.
        ASSERT_TRUE(UserKey(f, 36));
        for (int i = 0; i < c.campo; ++i) UserKey(f, 39);
        ASSERT_EQ(d.Campo(), c.campo);
        for (int passo = 0; passo < std::abs(c.verso); ++passo) {
            const int verso = c.verso > 0 ? 1 : -1;
            if (c.via == Tasto) ASSERT_NO_THROW(UserKey(f, verso > 0 ? 38 : 40));
            else ASSERT_NO_THROW(EXPECT_TRUE(d.UserMouseWheel(verso * 120)));
        }
        EXPECT_EQ(vb::FormatData(d.Value()), c.data);
        EXPECT_EQ(d.Campo(), c.campo) << "the field stays chosen";
        EXPECT_TRUE(errors.empty());
        f.Unload();
    }
}

// The wheel turns only the picker that has the focus, and none with a date half typed.
TEST_F(PassiData, TheWheelTurnsOnlyThePickerThatHasTheFocus) {
    frmData f;
    f.Show();
    {
        HandlerFrame frame;
        f.dtpData.SetValue(D("15/06/2020"));
    }
    f.cambi.clear();
    ASSERT_TRUE(f.txtNumero.UserFocus());
    EXPECT_FALSE(f.dtpData.UserMouseWheel(120));
    ASSERT_TRUE(f.dtpData.UserFocus());
    EXPECT_TRUE(f.dtpData.UserMouseWheel(-120));
    EXPECT_EQ(vb::FormatData(f.dtpData.Value()), "14/06/2020");
    f.dtpData.UserType("12");
    EXPECT_FALSE(f.dtpData.UserMouseWheel(120));
    EXPECT_EQ(f.cambi, std::vector<std::string>{"14/06/2020"});
}

} // namespace
