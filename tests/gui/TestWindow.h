/*
 * Gives the tests a form whose controls are filled with fixed values and whose handlers write what
 * happened into a log. The members are built first, in the order they are declared, and the
 * constructor then fills them and sets the handlers. A test acts on a control and compares the new
 * entries of log, most of them the control's name followed by its value. The bar keeps its own
 * count of paintings instead.
 */
#pragma once
// A window holding one control of every kind at known places (15 twips a pixel), with
// a log of the events the user's actions raise.
#include "ui/Canvas.h"
#include "ui/Chart.h"
#include "ui/ControlArray.h"
#include "ui/Constants.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/LabelGrid.h"
#include "ui/ListView.h"
#include "ui/Menu.h"
#include "ui/PictureBox.h"

#include <cctype>
#include <string>
#include <vector>

// A hosted control that paints itself: a bar filled to its percentage.
class Barra : public ui::Control {
public:
    Barra(ui::Form& f, std::string name, ui::Rect r) : Control(f, ui::Kind::Hosted, std::move(name), r) {}
    // Paints the whole width in two parts that meet at filled, and counts each call so that a test
    // can tell whether a repaint took place.
    void Paint(ui::Canvas& c) override {
        ++paints;
        // Multiplying before dividing keeps the whole-number result close: a width of 7 at 50
        // percent gives 350 / 100 = 3, where 50 / 100 first would give 0.
        int filled = c.Width() * percent / 100;
        c.FillRect({0, 0, filled, c.Height()}, ui::vbRed);
        c.FillRect({filled, 0, c.Width(), c.Height()}, ui::vbWhite);
    }
    // The value is stored before Changed is called, so a painting that follows from it already
    // finds the new percentage.
    void SetPercent(int p) {
        percent = p;
        Changed();
    }
    int percent = 50;
    int paints = 0;
};

class frmProva : public ui::Form {
public:
    // The handlers are set after the values, so filling the controls here leaves nothing in the
    // log.
    frmProva() : Form("frmProva") {
        using namespace ui;
        SetCaption("Prova");
        // At 15 twips a pixel this is 900 by 360 pixels.
        SetClientSize(13500, 5400);
        lblRosso.SetBackColor(vbRed);
        lblDentro.SetBackColor(vbGreen);
        shpTondo.FillStyle = vbFSSolid;
        shpTondo.FillColor = vbBlue;
        picDisegno.SetBackColor(vbWhite);
        picDisegno.Surface().FillStyle = vbFSSolid;
        picDisegno.Surface().FillColor = vbYellow;
        // The box runs from pixel 10 to pixel 50 both ways. The fill style and colour are set
        // before it because drawing uses those in force at the time.
        picDisegno.Surface().Line(150, 150, 750, 750, vbBlack, LineBox::B);
        linSep.BorderColor = vbBlue;
        cboSorte.Style = 2;
        for (const char* s : {"Estratti", "Ambi", "Terni"}) cboSorte.AddItem(s);
        for (const char* s : {"Bari", "Cagliari", "Firenze"}) lstRuote.AddItem(s);
        lvwRitardi.AddColumn("Numero", 1200);
        lvwRitardi.AddColumn("Ritardo", 1200, vbRightJustify);
        // A column of no width still takes a text: "a" and "b" in the rows below belong to it.
        lvwRitardi.AddColumn("Chiave", 0);
        lvwRitardi.Add("7", {"120", "a"});
        lvwRitardi.Add("13", {"98", "b"}).SetForeColor(vbRed);
        sldAnni.SetMax(10);
        updNumero.SetMax(90);
        prgAvanzamento.SetValue(40);
        MSChart1.SetSize(3, 1);
        MSChart1.SeriesColors = {vbMagenta};
        // The three rows hold 2, 4 and 6, all different, so bars can be told apart by height.
        for (int r = 1; r <= 3; ++r) MSChart1.SetValue(r, 1, r * 2);
        // Cells count from 1, and 30 captions fill the grid's 3 by 10.
        for (int i = 1; i <= 30; ++i) grdNumeri.SetCaption(i, std::to_string(i));
        grdNumeri.SetColors(5, vbBlack, vbYellow);
        mnuSegna.SetChecked(true);
        mnuSalva.Shortcut = "Ctrl+S";

        // The handlers hold this, so they are good only for the form they were set on and as long
        // as it lives.
        cmdCalcola.Click = [this] { log.push_back("cmdCalcola"); };
        chkRuota.Click = [this] { log.push_back("chkRuota " + std::to_string(chkRuota.Value())); };
        optA.Click = [this] { log.push_back("optA"); };
        optB.Click = [this] { log.push_back("optB"); };
        // The key comes by reference, and what is left in it is what the box receives: typing a7b
        // leaves AB.
        txtNumero.KeyPress = [](int& key) {
            if (std::isdigit(key)) key = 0;                      // digits are dropped
            else if (std::islower(key)) key = std::toupper(key); // letters go upper case
        };
        txtNumero.Change = [this] { log.push_back("txtNumero " + txtNumero.Text()); };
        lstRuote.Click = [this] { log.push_back("lstRuote " + std::to_string(lstRuote.ListIndex())); };
        cboSorte.Click = [this] { log.push_back("cboSorte " + cboSorte.Text()); };
        lvwRitardi.ItemClick = [this](int i) { log.push_back("lvwRitardi item " + std::to_string(i)); };
        lvwRitardi.ColumnClick = [this](int c) { log.push_back("lvwRitardi column " + std::to_string(c)); };
        grdNumeri.CellClick = [this](int i) { log.push_back("grdNumeri " + std::to_string(i)); };
        sldAnni.Change = [this] { log.push_back("sldAnni " + std::to_string(sldAnni.Value())); };
        updNumero.Change = [this] { log.push_back("updNumero " + std::to_string(updNumero.Value())); };
        mnuFile.Click = [this] { log.push_back("mnuFile"); };
        mnuSalva.Click = [this] { log.push_back("mnuSalva"); };
        // Logs nothing: its effect shows in the mark, which is set at the start, so the first
        // click clears it.
        mnuSegna.Click = [this] { mnuSegna.SetChecked(!mnuSegna.Checked()); };
        Resize = [this] { log.push_back("Resize"); };
    }

    // Declared ahead of the controls, so it is built before them and destroyed after them.
    std::vector<std::string> log;

    // Must stay ahead of the entries below, which take it as their parent when they are built.
    ui::Menu mnuFile{*this, "mnuFile", "&File"};
    ui::Menu mnuSalva{mnuFile, "mnuSalva", "&Salva"};
    ui::Menu mnuSep{mnuFile, "mnuSep", "-"};
    ui::Menu mnuSegna{mnuFile, "mnuSegna", "Se&gna"};
    ui::Menu mnuEsci{mnuFile, "mnuEsci", "&Esci"};

    ui::Label lblRosso{*this, "lblRosso", {300, 300, 1500, 450}};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {300, 900, 1500, 450}, "&Calcola"};
    // Lies wholly within the button above, 450 to 1050 across inside 300 to 1800, so a test can
    // see how the two overlap.
    ui::Label lblSotto{*this, "lblSotto", {450, 1050, 600, 150}, "sotto"};
    ui::CheckBox chkRuota{*this, "chkRuota", {300, 1500, 1500, 300}, "Bari"};
    ui::TextBox txtNumero{*this, "txtNumero", {300, 2100, 1500, 330}};
    ui::ListBox lstRuote{*this, "lstRuote", {300, 2700, 1500, 900}};
    ui::ComboBox cboSorte{*this, "cboSorte", {300, 3750, 1500, 330}};
    // Declared before the controls it holds, which are given its address. Their places count from
    // its corner: optA at 150, 300 is at 2250, 600 on the form.
    ui::Frame fraOpzioni{*this, "fraOpzioni", {2100, 300, 2400, 1500}, "Opzioni"};
    ui::OptionButton optA{&fraOpzioni, "optA", {150, 300, 1500, 300}, "Uno"};
    ui::OptionButton optB{&fraOpzioni, "optB", {150, 600, 1500, 300}, "Due"};
    ui::Label lblDentro{&fraOpzioni, "lblDentro", {150, 1050, 900, 300}};
    ui::PictureBox picDisegno{*this, "picDisegno", {2100, 2100, 1500, 1500}};
    ui::Image imgLogo{*this, "imgLogo", {3750, 2100, 600, 600}};
    ui::LineControl linSep{*this, "linSep", 2100, 3900, 4500, 3900};
    ui::Shape shpTondo{*this, "shpTondo", {4650, 300, 900, 900}};
    ui::Timer tmrAggiorna{*this, "tmrAggiorna", 0, false};
    ui::FileList filFile{*this, "filFile", {4650, 1350, 1500, 600}};
    ui::ListView lvwRitardi{*this, "lvwRitardi", {6300, 300, 3000, 1500}};
    ui::DatePicker dtpData{*this, "dtpData", {6300, 1950, 1500, 330}};
    ui::UpDown updNumero{*this, "updNumero", {7950, 1950, 255, 330}};
    ui::Slider sldAnni{*this, "sldAnni", {6300, 2400, 1500, 450}};
    ui::ProgressBar prgAvanzamento{*this, "prgAvanzamento", {6300, 3000, 1500, 300}};
    ui::FlatScrollBar hsbScorri{*this, "hsbScorri", {6300, 3450, 1500, 255}};
    ui::Chart MSChart1{*this, "MSChart1", {9450, 300, 3750, 2250}};
    ui::LabelGrid grdNumeri{*this, "grdNumeri", {9450, 2700, 3750, 900}, 3, 10, 1};
    Barra ctlBarra{*this, "ctlBarra", {9450, 3750, 1500, 300}};
    ui::StatusBar sbStato{*this, "sbStato", 2};
};
