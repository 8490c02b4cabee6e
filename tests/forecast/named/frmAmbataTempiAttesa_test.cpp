// The waiting-times window driven as the user drives it: the spy boxes filled from the draw,
// the calculation appending rows, the refusals, stepping, printout, text report and bets.
#include "ambata/FinestreProva.h"
#include "AttesaProva.h"
#include "RigheStampate.h"

#include "common/ArchivioLotto.h"
#include "forecast/named/frmAmbataTempiAttesa.h"
#include "support/testsupport.h"
#include "vb/vb.h"

#include <fstream>
#include <sstream>

namespace {

class TempiAttesaFinestra : public prova::Cartella {
protected:
    void Apri() {
        Lotto(attesaprova::Dieci());
        finestreprova::RegistraFinestre();
        Esegui("open frmAmbataTempiAttesa\n");
    }
    // The spy 1 alone, typed in the first box.
    void Calcola() {
        Esegui("set frmAmbataTempiAttesa.txtEstrazione(1) 1\n"
               "set frmAmbataTempiAttesa.chkNumero(2) 0\nset frmAmbataTempiAttesa.chkNumero(3) 0\n"
               "set frmAmbataTempiAttesa.chkNumero(4) 0\nset frmAmbataTempiAttesa.chkNumero(5) 0\n"
               "set frmAmbataTempiAttesa.txtUscite 3\nclick frmAmbataTempiAttesa.cmdCalcola\n");
    }
    forecast::named::frmAmbataTempiAttesa& f() { return ui::form<forecast::named::frmAmbataTempiAttesa>(); }
};

TEST_F(TempiAttesaFinestra, CalculationAppendsRows) {
    Apri();
    EXPECT_EQ(f().lblNumEstrazione.Caption(), "10");
    EXPECT_EQ(f().txtEstrazione[1].Text(), "59");
    EXPECT_FALSE(f().cmdStampa.Enabled());
    Calcola();
    const auto righe = f().ListView[0].Dump();
    ASSERT_EQ(righe.size(), 12u);
    EXPECT_EQ(righe[2], "    1\tBA\t  2\tN.D.\t   4\t    5\t  1,5\t23/01/2021\t    1+ ");
    EXPECT_TRUE(f().cmdStampa.Enabled());
    EXPECT_TRUE(f().cmdPrintToFile.Enabled());
    Esegui("click frmAmbataTempiAttesa.cmdCalcola\n");
    EXPECT_EQ(f().ListView[0].Count(), 22) << "a second calculation appends";
    Esegui("click frmAmbataTempiAttesa.cmdCancellaLIsta\n");
    EXPECT_EQ(f().ListView[0].Count(), 0);
    EXPECT_TRUE(f().cmdStampa.Enabled()) << "emptying the list leaves the buttons as they were";
}

// Esc stops the calculation: it appends nothing, the inputs come back, and the next run
// appends the rows a run never stopped appends.
TEST_F(TempiAttesaFinestra, EscStopsTheCalculationAndAppendsNothing) {
    Apri();
    Calcola();
    const auto righe = f().ListView[0].Dump();
    const std::string durante = Esegui("during-yield dump frmAmbataTempiAttesa.cmdCalcola enabled\n"
                                       "during-yield esc\nclick frmAmbataTempiAttesa.cmdCalcola\n");
    EXPECT_EQ(durante, "False\n");
    EXPECT_EQ(f().ListView[0].Dump(), righe);
    EXPECT_TRUE(f().cmdCalcola.Enabled());
    Esegui("click frmAmbataTempiAttesa.cmdCancellaLIsta\nclick frmAmbataTempiAttesa.cmdCalcola\n");
    EXPECT_EQ(f().ListView[0].Dump(), righe);
}

// Esc during a run after another leaves the rows the list holds, and the printout and the text
// file still give them out, under the date they were counted at.
TEST_F(TempiAttesaFinestra, AfterEscTheRowsShownStillPrint) {
    Apri();
    Calcola();
    const auto righe = f().ListView[0].Dump();
    Esegui("during-yield esc\nclick frmAmbataTempiAttesa.cmdCalcola\n");
    ASSERT_EQ(f().ListView[0].Dump(), righe);
    EXPECT_EQ(Esegui("dump frmAmbataTempiAttesa.cmdStampa enabled\ndump frmAmbataTempiAttesa.cmdPrintToFile enabled\n"),
              "True\nTrue\n");
    Esegui("answer printer 1\nclick frmAmbataTempiAttesa.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto stampate = prova::RigheStampate(platform.Documents()[0].Pages.at(0));
    ASSERT_EQ(stampate.size(), 7 + righe.size() - 1);
    EXPECT_EQ(stampate.at(1), std::string(19, ' ') + "Quintara - Tempi di attesa al 26/01/2021");
    EXPECT_EQ(vb::RTrim(stampate.at(7)), "     1      BA     2    N.D.            4           1          3,0     26/01/2021   In sortita");
    const auto file = dir.path() / "attesa.txt";
    Esegui("answer save " + file.string() + "\nclick frmAmbataTempiAttesa.cmdPrintToFile\n");
    const std::string t = testsupport::ReadFile(file);
    EXPECT_NE(t.find("Quintara - Tempi di attesa al 26/01/2021\r\n"), std::string::npos);
    EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 7 + 11);

    // Esc once the list was emptied leaves nothing to give out: the buttons stay off.
    Esegui("click frmAmbataTempiAttesa.cmdCancellaLIsta\nduring-yield esc\nclick frmAmbataTempiAttesa.cmdCalcola\n");
    EXPECT_EQ(f().ListView[0].Count(), 0);
    EXPECT_EQ(Esegui("dump frmAmbataTempiAttesa.cmdStampa enabled\n"), "False\n");
}

TEST_F(TempiAttesaFinestra, RefusalsAndStepping) {
    Apri();
    Esegui("set frmAmbataTempiAttesa.txtUscite 0\nclick frmAmbataTempiAttesa.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Numero uscite richieste errato!");
    Esegui("set frmAmbataTempiAttesa.txtUscite 3\n");
    for (int k = 1; k <= 5; ++k) Esegui("set frmAmbataTempiAttesa.txtEstrazione(" + std::to_string(k) + ") 0\n");
    Esegui("click frmAmbataTempiAttesa.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Selezionare almeno un numero spia da ricercare!");
    EXPECT_EQ(f().chkNumero[3].Value(), 0) << "a box outside 1..90 is unticked";

    Esegui("click frmAmbataTempiAttesa.cmdPrecedente\n");
    EXPECT_EQ(f().DTPickerA.Value(), common::SerialeEstrazione(9));
    EXPECT_EQ(f().txtEstrazione[1].Text(), "54");
    Esegui("click frmAmbataTempiAttesa.cmdSuccessiva\nclick frmAmbataTempiAttesa.cmdSuccessiva\n");
    EXPECT_EQ(f().lblNumEstrazione.Caption(), "10") << "the last draw stops \">\"";
    // A refused date steps nowhere.
    const std::size_t messaggi = Messaggi().size();
    Esegui("set frmAmbataTempiAttesa.DTPickerA 01/01/2030\nclick frmAmbataTempiAttesa.cmdPrecedente\n");
    EXPECT_EQ(Messaggi().size(), messaggi + 1);
    EXPECT_EQ(f().lblNumEstrazione.Caption(), "") << "a day after the archive names no draw";
    EXPECT_EQ(f().txtEstrazione[1].Text(), "");
    Esegui("click frmAmbataTempiAttesa.cmdUltima\nset frmAmbataTempiAttesa.chkRuota(2) 1\n");
    EXPECT_EQ(f().Ruota(), 2);
    EXPECT_EQ(f().txtEstrazione[1].Text(), "0") << "Cagliari is silent";
}

// A date typed into the picker shows its draw's number and spies once the picker is left, and
// empties the list, as the arrows do: the run then measures the spies shown at the date shown.
TEST_F(TempiAttesaFinestra, ATypedDateShowsItsDrawOnceThePickerIsLeft) {
    Apri();
    const auto spie = [&] {
        std::string s;
        for (int k = 1; k <= 5; ++k) s += (k > 1 ? " " : "") + f().txtEstrazione[k].Text();
        return s;
    };
    struct Caso {
        const char* data;
        const char* via; // how the user leaves the picker
        const char* numero;
        const char* attese;
    } casi[] = {
        {"14012021", "click frmAmbataTempiAttesa.chkPosizioneEstrattiva", "5", "37 38 39 40 41"},
        {"13/01/2021", "leave frmAmbataTempiAttesa.DTPickerA", "4", "33 1 34 35 36"}, // between two draws: the one before
        {"05012021", "click frmAmbataTempiAttesa.txtSoglia", "1", "1 20 21 22 23"},   // the first draw
        {"26012021", "click frmAmbataTempiAttesa.txtUscite", "10", "59 60 61 62 63"}, // the last
        {"01012021", "click frmAmbataTempiAttesa.txtSoglia", "", "    "}, // before the archive: no draw, no spies
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.data);
        Esegui("click frmAmbataTempiAttesa.cmdUltima\nclick frmAmbataTempiAttesa.cmdPrecedente\n");
        Calcola();
        ASSERT_EQ(f().lblNumEstrazione.Caption(), "9");
        ASSERT_GT(f().ListView[0].Count(), 0);
        Esegui(std::string("type frmAmbataTempiAttesa.DTPickerA ") + c.data + "\n" + c.via + "\n");
        EXPECT_EQ(f().lblNumEstrazione.Caption(), c.numero);
        EXPECT_EQ(spie(), c.attese);
        EXPECT_EQ(f().ListView[0].Count(), 0);
    }

    // Return right after the date: the run measures the spy 1 of 19/01/2021, not the 59 the
    // boxes held, which has no outing up to that draw.
    Esegui("click frmAmbataTempiAttesa.cmdUltima\ntype frmAmbataTempiAttesa.DTPickerA 19012021\n"
           "key frmAmbataTempiAttesa Enter\n");
    EXPECT_EQ(f().lblNumEstrazione.Caption(), "7");
    ASSERT_GT(f().ListView[0].Count(), 0);
    EXPECT_EQ(f().ListView[0].Item(1).Text(), "    1");

    // A spy typed after the date stays when the run moves the picker onto the draw it found.
    Esegui("type frmAmbataTempiAttesa.DTPickerA 13012021\nclick frmAmbataTempiAttesa.txtEstrazione(1)\n"
           "set frmAmbataTempiAttesa.txtEstrazione(1) 1\nclick frmAmbataTempiAttesa.cmdCalcola\n");
    EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), "12/01/2021");
    EXPECT_EQ(f().txtEstrazione[1].Text(), "1");
    ASSERT_GT(f().ListView[0].Count(), 0);
    EXPECT_EQ(f().ListView[0].Item(1).Text(), "    1");
}

TEST_F(TempiAttesaFinestra, PrintReportAndBets) {
    Apri();
    Calcola();
    Esegui("answer printer 1\nclick frmAmbataTempiAttesa.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto righe = prova::RigheStampate(platform.Documents()[0].Pages.at(0));
    EXPECT_EQ(righe.at(1), std::string(19, ' ') + "Quintara - Tempi di attesa al 26/01/2021");
    EXPECT_EQ(righe.at(4), " | Spia | Ruota | S | 1'Prev. | Ultima Prev.| Segnalato | Media rit. | Sort. prev.| N. estraz.|");
    EXPECT_EQ(vb::RTrim(righe.at(7)), "     1      BA     2    N.D.            4           1          3,0     26/01/2021   In sortita");

    const auto file = dir.path() / "attesa.txt";
    Esegui("answer save " + file.string() + "\nclick frmAmbataTempiAttesa.cmdPrintToFile\n");
    std::ifstream in(file, std::ios::binary);
    std::stringstream testo;
    testo << in.rdbuf();
    const std::string t = testo.str();
    EXPECT_EQ(t.substr(0, 12), std::string(10, ' ') + "\r\n");
    EXPECT_NE(t.find("\r\n" + std::string(20, ' ') + "Quintara - Tempi di attesa al 26/01/2021\r\n"), std::string::npos);
    EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 7 + 11);

    Esegui("click frmAmbataTempiAttesa.cmdGioca\n");
    EXPECT_TRUE(ui::app().FindLoaded("frmGiocate"));
}

} // namespace
