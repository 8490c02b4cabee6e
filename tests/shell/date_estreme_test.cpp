// The date pickers of every window at the end of the calendar, and a date half typed ended by
// Return where the window's button cannot be pressed, driven as the user drives them.
#include "Programma.h"

#include "common/Context.h"
#include "support/GiroFinestre.h"
#include "ui/App.h"
#include "ui/Controls.h"
#include "ui/DataDigitata.h"
#include "ui/Form.h"

#include <set>
#include <string>
#include <vector>

using namespace prova;

namespace {

std::string NomeControllo(const ui::Control& c) {
    return c.Parent().Name() + "." + c.Name() + (c.Index() >= 0 ? "(" + std::to_string(c.Index()) + ")" : "");
}

class DateEstreme : public Programma {
protected:
    void SetUp() override {
        Programma::SetUp();
        ASSERT_EQ(Avvia(), 0);
        Esegui("close frmTip\n");
        Messaggi();
    }
};

// Each picker that reaches 31/12/9999: Up on the day, the month and the year, and the wheel
// on each, from the last day and from 15/12/9999. Every step stays at the end of the range
// (or where the window's own Change puts the date), and the program goes on.
TEST_F(DateEstreme, EveryPickerStopsAtTheLastDayOf9999) {
    std::set<std::string> provati;
    for (const std::string& nome : testsupport::FinestrePerGioco()) {
        if (nome == shell::frmMain::FormName) continue;
        const int gioco = testsupport::GiocoDellaFinestra(nome);
        if (common::ctx().GiocoCorrente != gioco) Esegui("set frmMain.cboGioco #" + std::to_string(gioco) + "\n");
        Esegui("open " + nome + "\n");
        ui::Form* f = ui::app().FindLoaded(nome);
        if (!f) continue;
        for (ui::Control* c : f->Controls()) {
            auto* d = dynamic_cast<ui::DatePicker*>(c);
            if (!ui::app().FindLoaded(nome)) break;
            if (!d || d->MaxDate < 2958465 - 365 || !d->AcceptsInput()) continue;
            SCOPED_TRACE(NomeControllo(*d));
            const std::string p = NomeControllo(*d);
            for (const char* da : {"31/12/9999", "15/12/9999"}) {
                for (const char* campo : {"Home", "Right", "End"}) {
                    for (const char* passo : {"key W Up", "wheel P 120"}) {
                        std::string riga = passo;
                        riga.replace(riga.find(' ') + 1, 1, riga[0] == 'k' ? nome : p);
                        const std::string uscita = Esegui("set " + p + " " + da + "\nkey " + nome + " " + campo + "\n" + riga + "\n");
                        ASSERT_EQ(uscita.find("error"), std::string::npos) << uscita;
                        if (!ui::app().FindLoaded(nome)) break;
                        EXPECT_LE(d->Value(), d->MaxDate);
                        EXPECT_FALSE(d->Digitando());
                        provati.insert(p);
                    }
                }
            }
        }
        Esegui("close " + nome + "\n");
        testsupport::ChiudiAltreFinestre();
        Messaggi();
    }
    EXPECT_TRUE(provati.count("frmRitardi.DTPickerA")) << "the picker of the report";
    EXPECT_TRUE(provati.count("frmAbbinamenti.DTPickerDa"));
    // The main window is still there: the program did not end.
    EXPECT_NE(ui::app().FindLoaded(shell::frmMain::FormName), nullptr);
}

// The report's own steps: Up on the year of 31/12/9999, and on the month of 15/12/9999.
TEST_F(DateEstreme, UpOnTheYearOrTheMonthOfDecember9999StaysAtItsLastDay) {
    EXPECT_EQ(Esegui("open frmRitardi\ntype frmRitardi.DTPickerA 31129999\nkey frmRitardi End\nkey frmRitardi Up\n"
                     "dump frmRitardi.DTPickerA\n"),
              "31/12/9999\n");
    EXPECT_EQ(Esegui("open frmAbbinamenti\nset frmAbbinamenti.DTPickerDa 15/12/9999\nkey frmAbbinamenti Home\n"
                     "key frmAbbinamenti Right\nkey frmAbbinamenti Up\ndump frmAbbinamenti.DTPickerDa\n"),
              "31/12/9999\n");
    EXPECT_EQ(Esegui("set frmAbbinamenti.DTPickerDa 15/12/9999\nwheel frmAbbinamenti.DTPickerDa 120\n"
                     "dump frmAbbinamenti.DTPickerDa\n"),
              "31/12/9999\n");
}

// Return on a date typed in part, where the window's default button is disabled: refused with
// the message on the date's format as leaving refuses it, the picker keeps its date and the
// focus, and the date typed next is read whole from its first figure.
TEST_F(DateEstreme, ReturnOnAHalfDateWhereTheDefaultButtonIsDisabledRefusesIt) {
    for (const char* nome : {"frmRicercaNumeriAmpia", "frmNumeriSimpatici"}) {
        SCOPED_TRACE(nome);
        const std::string w = nome;
        Esegui("open " + w + "\n");
        ui::Form* f = ui::app().FindLoaded(w);
        ASSERT_NE(f, nullptr);
        ui::Control* predefinito = nullptr;
        for (ui::Control* c : f->DefaultButtons()) predefinito = predefinito ? predefinito : c;
        ASSERT_NE(predefinito, nullptr);
        ASSERT_FALSE(predefinito->AcceptsInput()) << predefinito->Name() << ": the window opens with it disabled";
        const std::string prima = Esegui("dump " + w + ".DTPickerA\n");
        Messaggi();
        Esegui("type " + w + ".DTPickerA 1203\nkey " + w + " Enter\n");
        EXPECT_EQ(Messaggi(), std::vector<std::string>{ui::MessaggioFormatoData});
        EXPECT_EQ(Esegui("dump " + w + ".DTPickerA\n"), prima);
        ASSERT_NE(f->ActiveControl(), nullptr);
        EXPECT_EQ(f->ActiveControl()->Name(), "DTPickerA");
        Esegui("type " + w + ".DTPickerA 27061883\n");
        EXPECT_EQ(Esegui("dump " + w + ".DTPickerA\n"), "27/06/1883\n");
        Esegui("close " + w + "\n");
        testsupport::ChiudiAltreFinestre();
        Messaggi();
    }
}

} // namespace
