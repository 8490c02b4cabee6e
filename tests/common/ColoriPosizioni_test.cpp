/*
 * Opens test windows and checks how they are painted and placed. Colours follow the current game
 * and the stored settings, with exceptions picked by window name; places are read from and written
 * to the "Forms" settings under the window name plus Left or Top. The name given to each test
 * window therefore decides both which colour rules apply and which stored place it gets.
 */
#include "ArchiviProva.h"

#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "common/modSorvane.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

using namespace common;

namespace {

// A window with one control of each kind the colour rules tell apart.
class FinestraColori : public ui::Form {
public:
    explicit FinestraColori(std::string nome = "frmProva") : ui::Form(std::move(nome)) { Move(0, 0, 6000, 4000); }
    // Declared before cmdOk on purpose: controls join the window in declaration order, and the
    // default button test expects the later of these two to win.
    ui::CommandButton cmdCalcola{*this, "cmdCalcola"};
    ui::CommandButton cmdOk{*this, "cmdOk"};
    ui::CommandButton cmdGioca{*this, "cmdGioca"};
    ui::Label lblTitolo{*this, "lblTitolo"};
    ui::TextBox txtNumero{*this, "txtNumero"};
    ui::ListView lvwRisultati{*this, "lvwRisultati"};
    ui::ComboBox cboOrdine{*this, "cboOrdine"};
    ui::Frame fraRuote{*this, "fraRuote"};
    // Must follow fraRuote, which the factory uses as parent, because members are built in
    // declaration order. Index 0 stands for all wheels together and 11 for Nazionale.
    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(0, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(&fraRuote, "chkRuota", ui::Rect{}, "", i);
    }};
    ui::OptionButton optA{*this, "optA"};
    // Numbered from 1, unlike chkRuota, so 1 and 55 are the two ends.
    ui::ControlArray<ui::TextBox> txtEstratto{ui::Range(1, 55), [this](int i) {
        return std::make_unique<ui::TextBox>(*this, "txtEstratto", ui::Rect{}, "", i);
    }};
};

class ColoriPosizioni : public prova::Cartella {
protected:
    // The application takes ownership and the caller gets only a reference, which is not to be
    // used after the window is unloaded. The cast is sound because the object adopted is the one
    // just made here.
    FinestraColori& Apri(std::string nome = "frmProva") {
        return static_cast<FinestraColori&>(ui::app().Adopt(std::make_unique<FinestraColori>(std::move(nome))));
    }
};

// Three colours cover the window: frame, check boxes and option buttons follow the form, labels
// have their own, and text boxes, lists and combo boxes share the third.
TEST_F(ColoriPosizioni, GameColoursOnEachKindOfControl) {
    struct Caso {
        std::int16_t gioco;
        ui::Color form, etichette, liste;
    } casi[] = {
        {GiocoLotto, ui::RGB(205, 205, 156), ui::RGB(255, 255, 255), ui::RGB(255, 255, 255)},
        {Gioco10eLotto, ui::RGB(151, 203, 255), ui::RGB(239, 239, 239), ui::RGB(250, 216, 137)},
        {GiocoSuperEnalotto, ui::RGB(201, 201, 252), ui::RGB(239, 239, 239), ui::RGB(250, 216, 137)},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.gioco);
        // Set before painting, since the game decides the palette.
        ctx().GiocoCorrente = c.gioco;
        FinestraColori& f = Apri();
        ImpostaColoriForm(f);
        EXPECT_EQ(f.BackColor(), c.form);
        for (ui::Control* ctl : std::vector<ui::Control*>{&f.fraRuote, &f.chkRuota[3], &f.optA})
            EXPECT_EQ(ctl->BackColor(), c.form) << ctl->Name();
        EXPECT_EQ(f.lblTitolo.BackColor(), c.etichette);
        for (ui::Control* ctl : std::vector<ui::Control*>{&f.txtNumero, &f.lvwRisultati, &f.cboOrdine})
            EXPECT_EQ(ctl->BackColor(), c.liste) << ctl->Name();
        // The context keeps the colour as decimal text, not as a number.
        EXPECT_EQ(ctx().Colori.ColoreForm, std::to_string(c.form));
        f.Unload();
    }
}

TEST_F(ColoriPosizioni, DefaultButtonTooltipsAndWindowsThatKeepTheirOwnColours) {
    FinestraColori& f = Apri();
    ImpostaColoriForm(f);
    EXPECT_FALSE(f.cmdCalcola.Default());
    EXPECT_TRUE(f.cmdOk.Default()) << "the later of the two in the collection stays the default";
    EXPECT_EQ(f.cmdGioca.ToolTipText(), "Inserisci la giocata in archivio oppure stampa la bolletta");
    EXPECT_EQ(f.chkRuota[0].ToolTipText(), "Tutte le ruote (esclusa Nazionale)");
    EXPECT_EQ(f.chkRuota[4].ToolTipText(), "Ruota di Genova");
    EXPECT_EQ(f.chkRuota[11].ToolTipText(), "Ruota Nazionale");

    // A colour that none of the palettes contains, so finding it afterwards proves the control was
    // not painted.
    const ui::Color mio = ui::RGB(1, 2, 3);
    FinestraColori& ritardi = Apri("frmRitardi");
    ritardi.lblTitolo.SetBackColor(mio);
    ImpostaColoriForm(ritardi);
    EXPECT_EQ(ritardi.lblTitolo.BackColor(), mio) << "frmRitardi keeps its labels";
    EXPECT_EQ(ritardi.lvwRisultati.BackColor(), ui::vbWhite);

    FinestraColori& consulta = Apri("frmConsultaEstrazioni");
    consulta.lvwRisultati.SetBackColor(mio);
    ImpostaColoriForm(consulta);
    EXPECT_EQ(consulta.lvwRisultati.BackColor(), mio) << "frmConsultaEstrazioni keeps its lists";
    EXPECT_EQ(consulta.lblTitolo.BackColor(), ui::vbWhite);

    FinestraColori& excel = Apri("frmExcelPrevisione");
    excel.txtNumero.SetBackColor(mio);
    ImpostaColoriForm(excel);
    EXPECT_EQ(excel.BackColor(), ui::RGB(205, 205, 156));
    EXPECT_EQ(excel.txtNumero.BackColor(), mio) << "only the background";
    // For this window the default button is not set either, although cmdOk exists.
    EXPECT_FALSE(excel.cmdOk.Default());

    // A stored colour that is no number leaves what it would paint as it was.
    ScriviImpostazioni("Settings", {{"ColoreEtichette", "bianco"}});
    FinestraColori& g = Apri("frmAltra");
    g.lblTitolo.SetBackColor(mio);
    ImpostaColoriForm(g);
    EXPECT_EQ(g.lblTitolo.BackColor(), mio);
    // One unreadable setting does not stop the others: the lists are still painted white.
    EXPECT_EQ(g.txtNumero.BackColor(), ui::vbWhite);

    // Here the label changes and the text box does not, whatever the name suggests.
    ApplicaColoreListe(g);
    EXPECT_EQ(g.lblTitolo.BackColor(), ui::RGB(250, 216, 137)) << "its own default, Lotto included";
    EXPECT_EQ(g.txtNumero.BackColor(), ui::vbWhite);

    ColoraEstratti(g);
    EXPECT_EQ(g.txtEstratto[1].ForeColor(), ui::Color(8388608));
    EXPECT_EQ(g.txtEstratto[55].ForeColor(), ui::Color(8388608));
}

// A place is kept from -120 up to 1000 twips short of the far edge: 28800 - 1000 = 27800 stays,
// 27801 is centred. Each axis is judged alone, so a left of 1e30 is centred while the top beside
// it is kept.
TEST_F(ColoriPosizioni, StoredPlacesOffTheScreenComeBackCentred) {
    // The headless screen is 28800 x 16200 twips; the window 6000 x 4000.
    const int centroX = (28800 - 6000) / 2, centroY = (16200 - 4000) / 2;
    // A null left or top means nothing is stored, which gives 1000. Text that is no number reads
    // as 0, and halves round to the even neighbour: 12.5 to 12, 13.5 to 14.
    struct Caso {
        const char* left;
        const char* top;
        int attesoLeft, attesoTop;
    } casi[] = {
        {nullptr, nullptr, 1000, 1000}, {"27800", "15200", 27800, 15200}, {"27801", "15201", centroX, centroY},
        {"-120", "-120", -120, -120},   {"-121", "-121", centroX, centroY}, {"abc", "12.5", 0, 12},
        {"1e30", "13.5", centroX, 14},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.left ? c.left : "none") + "," + (c.top ? c.top : "none"));
        ScriviImpostazioni("Forms", {{"frmProvaLeft", c.left ? std::optional<std::string>(c.left) : std::nullopt},
                                     {"frmProvaTop", c.top ? std::optional<std::string>(c.top) : std::nullopt}});
        FinestraColori& f = Apri();
        PosizionaForm(f);
        EXPECT_EQ(f.Left(), c.attesoLeft);
        EXPECT_EQ(f.Top(), c.attesoTop);
        f.Unload();
    }
    FinestraColori& f = Apri();
    PosizionaForm(f, true);
    EXPECT_EQ(f.Left(), centroX);

    FinestraColori& dati = Apri("frmDati");
    ScriviImpostazioni("Forms", {{"frmDatiTop", "500"}});
    PosizionaForm(dati);
    // Measured from the right edge of the screen regardless of the window's own width: this one is
    // 6000 wide and would sit at 22800 if it were flush right.
    EXPECT_EQ(dati.Left(), 28800 - 9405);
    EXPECT_EQ(dati.Top(), 0) << "its stored top is not read";
}

TEST_F(ColoriPosizioni, PlaceIsStoredUnlessMinimisedOrSkipped) {
    FinestraColori& f = Apri();
    f.Move(2345, 678);
    SalvaPosizioneForm(f);
    EXPECT_EQ(LeggiIni("Quintara11", "Forms", "frmProvaLeft", ""), "2345");
    EXPECT_EQ(LeggiIni("Quintara11", "Forms", "frmProvaTop", ""), "678");
    // Moved away from the stored place, so that a write by either of the next two saves would show
    // up as 10 instead of 2345.
    f.Move(10, 20);
    SalvaPosizioneForm(f, true);
    f.SetWindowState(1);
    SalvaPosizioneForm(f);
    EXPECT_EQ(LeggiIni("Quintara11", "Forms", "frmProvaLeft", ""), "2345");
}

} // namespace
