/*
 * Checks how an analysis window's choices of wheels, period and positions are kept consistent,
 * stored, loaded again and read into one selection. A small test window carries the standard
 * controls and hands each wheel click to the rule under test. The rules and readers reach those
 * controls through the form or through a set of pointers to them, while settings pass through the
 * ini file and the shared context holds the archives, the current game and the current window. The
 * fixture loads 300 Lotto draws first, since periods are turned into indexes of that archive.
 * Refusals are checked by the message shown and by what is left untouched.
 */
#include "ArchiviProva.h"

#include "common/ControlliSelezione.h"
#include "common/clsIni.h"
#include "common/frmDati.h"
#include "common/modSettaggi.h"
#include "ui/Constants.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "vb/vb.h"

#include <algorithm>
#include <functional>
#include <optional>

using namespace common;

namespace {

using Regola = std::function<void(ui::Form&, int)>;

// An analysis window with the standard choice controls; its wheel boxes call one rule.
class Finestra : public ui::Form {
public:
    // primaRuota is 0 for a window with the "Tutte" box and 1 for one that starts at Bari. The
    // boxes carry the name and index the real windows use, because a rule receives a plain
    // ui::Form and has to find them there.
    Finestra(Regola regola, int primaRuota = 0) : ui::Form("frmProva"), regola_(regola), chkRuota{ui::Range(primaRuota, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{}, "", i);
    }} {
        // The handler keeps a pointer to this window, so the window must stay at one address; Apri
        // creates it on the heap and hands it to the application.
        chkRuota.On(&ui::CheckBox::Click, [this](int Index) { regola_(*this, Index); });
    }
    Regola regola_;
    ui::ControlArray<ui::CheckBox> chkRuota;
    ui::CheckBox chkPosDet{*this, "chkPosDet"};
    ui::ControlArray<ui::CheckBox> chkPosizione{ui::Range(1, 5), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkPosizione", ui::Rect{}, "", i);
    }};
    ui::DatePicker DTPickerDa{*this, "DTPickerDa"};
    ui::DatePicker DTPickerA{*this, "DTPickerA"};
    ui::TextBox txtDataInizio{*this, "txtDataInizio"};
    ui::TextBox txtDataFine{*this, "txtDataFine"};

    // One character per box in index order, "x" for a value other than 0. A window opened with
    // primaRuota 1 gives 11 characters instead of 12, starting with Bari.
    std::string Spuntate() {
        std::string s;
        for (auto& [i, c] : chkRuota) s += c->Value() ? 'x' : '.';
        return s;
    }
};

class Selezione : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        Lotto(prova::ArchivioCasuale(300, "02/01/1990", 7));
    }
    // The application takes ownership of the window, and the reference is good until it is
    // unloaded. FormCorrente has to be set because loaders such as CaricaSettaggiRicerca(false)
    // take no window and fill the current one.
    Finestra& Apri(Regola regola, int primaRuota = 0) {
        auto& f = static_cast<Finestra&>(ui::app().Adopt(std::make_unique<Finestra>(regola, primaRuota)));
        f.Load();
        ctx().FormCorrente = &f;
        return f;
    }
    // The default "(none)" tells a missing key from any stored choice.
    static std::string Salvata(const char* chiave) { return LeggiIni("Quintara11", "Settings", chiave, "(none)"); }
};

// The stored text has one letter per wheel, Bari first and the Nazionale eleventh, with no place
// for box 0. "Tutte" is therefore ten Y and an N, and so are ten wheels ticked one by one, or no
// wheel at all. Clicks on 11 and then 3 under the first rule drop the Nazionale and leave
// "NNYNNNNNNNN", while the rules for RuoteConNz and Giocate let it stand beside the others.
TEST_F(Selezione, EachWheelRuleKeepsItsChoiceAndStoresIt) {
    struct Caso {
        const char* nome;
        Regola regola;
        const char* chiave;
        std::vector<int> clic;
        const char* spuntate; // boxes 0 to 11 after the clicks
        const char* salvata;
    } casi[] = {
        {"several wheels, then Tutte", CambiaModificaCancellaRuota, "Ruote", {1, 8, 0}, "x...........", "YYYYYYYYYYN"},
        {"then Nazionale alone", CambiaModificaCancellaRuota, "Ruote", {1, 8, 0, 11}, "...........x", "NNNNNNNNNNY"},
        {"a wheel after Nazionale", CambiaModificaCancellaRuota, "Ruote", {11, 3}, "...x........", "NNYNNNNNNNN"},
        {"the ten wheels one by one", CambiaModificaCancellaRuota, "Ruote", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, ".xxxxxxxxxx.",
         "YYYYYYYYYYN"},
        {"every box cleared", CambiaModificaCancellaRuota, "Ruote", {2, 2}, "............", "YYYYYYYYYYN"},
        {"one wheel at a time", CambiaModificaCancellaRuotaSingola, "Ruota", {2, 4}, "....x.......", "NNNYNNNNNNN"},
        {"the ticked wheel clicked again", CambiaModificaCancellaRuotaSingola, "Ruota", {4, 4}, "....x.......", "NNNYNNNNNNN"},
        {"Nazionale cleared stays", CambiaModificaCancellaRuotaSingola, "Ruota", {11, 11}, "...........x", "NNNNNNNNNNY"},
        {"box 0 of a single-wheel window", CambiaModificaCancellaRuotaSingola, "Ruota", {0, 6}, "x.....x.....", "NNNNNYNNNNN"},
        {"Tutte and Nazionale", CambiaRuotaConNazionale, "RuoteConNz", {3, 0, 11}, "x..........x", "YYYYYYYYYYY"},
        {"Tutte alone", CambiaRuotaConNazionale, "RuoteConNz", {0}, "x...........", "YYYYYYYYYYN"},
        {"wheels with Nazionale", CambiaRuotaConNazionale, "RuoteConNz", {0, 1, 11}, ".x.........x", "YNNNNNNNNNY"},
        {"bets: Tutte and Nazionale", CambiaModificaCancellaRuotaGiocate, "Giocate", {11, 0}, "x..........x", "YYYYYYYYYYY"},
        {"bets: nothing", CambiaModificaCancellaRuotaGiocate, "Giocate", {5, 5}, "............", "YYYYYYYYYYN"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // Writing no value removes the key, so a case cannot pass on what an earlier one stored.
        ScriviImpostazioni("Settings", {{c.chiave, std::nullopt}});
        Finestra& f = Apri(c.regola);
        for (int i : c.clic) ASSERT_TRUE(f.chkRuota[i].UserClick());
        EXPECT_EQ(f.Spuntate(), c.spuntate);
        EXPECT_EQ(Salvata(c.chiave), c.salvata);
        // These flags live in the shared context, not in the window: one left up after a click
        // would carry over to the next window opened.
        EXPECT_FALSE(ctx().BloccoClick.Ruote || ctx().BloccoClick.Ruota || ctx().BloccoClick.ConNazionale ||
                     ctx().BloccoClick.Giocate);
        f.Unload();
    }
    EXPECT_TRUE(Messaggi().empty());
}

// The reverse of the test above: letter n of the stored text ticks box n, so "YNYNNNNNNNN" ticks 1
// and 3, and ten Y tick box 0 instead of the ten wheels. With no key the choice depends on the
// loader: "Tutte" and Nazionale for RuoteConNz, "Tutte" alone for the bets, Bari for a single
// wheel.
TEST_F(Selezione, LoadersTickWhatWasStored) {
    struct Caso {
        const char* nome;
        const char* chiave;
        const char* salvata; // nullptr: no key
        std::function<void()> carica;
        const char* spuntate;
    } casi[] = {
        {"Tutte", "Ruote", "YYYYYYYYYYN", [] { CaricaSettaggiRicerca(false); }, "x..........."},
        {"Nazionale alone", "Ruote", "NNNNNNNNNNY", [] { CaricaSettaggiRicerca(false); }, "...........x"},
        {"single wheel", "Ruota", nullptr, [] { CaricaSettaggiRicerca(true); }, ".x.........."},
        {"with Nazionale, nothing stored", "RuoteConNz", nullptr, [] { CaricaRuoteConNazionale(); }, "x..........x"},
        {"with Nazionale, wheels", "RuoteConNz", "YNYNNNNNNNN", [] { CaricaRuoteConNazionale(); }, ".x.x........"},
        {"bets, Tutte and Nazionale", "Giocate", "YYYYYYYYYYY", [] { CaricaRuoteGiocate(); }, "x..........x"},
        {"bets, Tutte", "Giocate", nullptr, [] { CaricaRuoteGiocate(); }, "x..........."},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // The setting is written before the loader runs; a null text becomes "no value" and
        // removes the key.
        ScriviImpostazioni("Settings", {{c.chiave, c.salvata ? std::optional<std::string>(c.salvata) : std::nullopt}});
        Finestra& f = Apri(CambiaModificaCancellaRuota);
        c.carica();
        EXPECT_EQ(f.Spuntate(), c.spuntate);
        // The loading flag must be down again when the loader returns, since it is shared by all
        // windows.
        EXPECT_FALSE(ctx().CaricamentoImpostazioni);
        EXPECT_EQ(Salvata(c.chiave), c.salvata ? c.salvata : "(none)") << "loading stores nothing";
        f.Unload();
    }
}

// The stored range is a pair of draw indexes, and the pickers and text boxes show the dates of
// those draws.
TEST_F(Selezione, LoaderFillsThePeriodOfTheGame) {
    ScriviImpostazioni("Settings", {{"InizioRicerca", "10"}});
    ScriviImpostazioni("Settings", {{"FineRicerca", "20"}});
    Finestra& f = Apri(CambiaModificaCancellaRuota);
    CaricaSettaggiRicerca(false);
    EXPECT_EQ(ctx().IndiceInizioRicerca, 10);
    EXPECT_EQ(ctx().IndiceFineRicerca, 20);
    EXPECT_EQ(f.DTPickerDa.Value(), prova::Data(ctx().Estrazioni[10]));
    EXPECT_EQ(f.txtDataFine.Text(), vb::FormatData(prova::Data(ctx().Estrazioni[20])));

    // The same stored range, 10 to 20, now meets an archive of two draws: the end comes down to 2,
    // and the pickers take their dates and lower limit from this game's archive.
    SuperEnalotto({prova::Super("04/01/1947", {1, 2, 3, 4, 5, 6}), prova::Super("11/01/1947", {7, 8, 9, 10, 11, 12})});
    ctx().GiocoCorrente = GiocoSuperEnalotto;
    CaricaSettaggiRicerca(false);
    EXPECT_EQ(ctx().IndiceFineRicerca, 2) << "the last SuperEnalotto draw";
    EXPECT_EQ(f.DTPickerA.Value(), vb::DateSerial(1947, 1, 11));
    EXPECT_EQ(f.DTPickerDa.MinDate, vb::DateSerial(1947, 1, 4));
}

// A window that takes its wheel from what the rule answers, in every click the rule raises too,
// as the single-wheel windows do: it ends on the wheel left ticked, and no click finds none.
TEST_F(Selezione, SingleWheelRuleAnswersTheWheelLeftTicked) {
    std::vector<int> viste;
    int ruota = 0;
    // The lambda refers to the two locals above. When a rule's change raises a further click, the
    // inner answer is assigned first and the outer one last, so ruota ends on the outer answer
    // while viste keeps them all.
    Finestra& f = Apri([&](ui::Form& w, int i) {
        ruota = CambiaModificaCancellaRuotaSingola(w, i);
        viste.push_back(ruota);
    });
    const struct {
        int clic, ruota;
    } passi[] = {{5, 5}, {11, 11}, {11, 11}, {3, 3}, {3, 3}, {11, 11}, {1, 1}};
    EXPECT_EQ(RuotaSpuntata(f), 0) << "none ticked yet";
    for (const auto& p : passi) {
        viste.clear();
        ASSERT_TRUE(f.chkRuota[p.clic].UserClick());
        EXPECT_EQ(ruota, p.ruota) << "click on " << p.clic;
        EXPECT_EQ(std::count(viste.begin(), viste.end(), 0), 0) << "click on " << p.clic;
        EXPECT_EQ(RuotaSpuntata(f), p.ruota);
    }
}

TEST_F(Selezione, SingleWheelClickBringsThePeriodPanelBackToTheStoredRange) {
    ScriviImpostazioni("Settings", {{"InizioRicerca", "20"}});
    ScriviImpostazioni("Settings", {{"FineRicerca", "150"}});
    auto& pannello = ui::form<frmDati>();
    // Moving the slider makes the panel store its own range over the one just written. The range
    // is therefore written a second time, which leaves the panel at 100 and the settings at 20, a
    // disagreement the wheel click has to settle.
    pannello.SliderDal.SetValue(100); // the panel stores what it shows
    ScriviImpostazioni("Settings", {{"InizioRicerca", "20"}});
    ScriviImpostazioni("Settings", {{"FineRicerca", "150"}});
    Finestra& f = Apri(CambiaModificaCancellaRuotaSingola, 1);
    f.chkRuota[4].UserClick();
    EXPECT_EQ(pannello.SliderDal.Value(), 20);
    EXPECT_EQ(pannello.SliderAl.Value(), 150);
}

// Counting also validates: an unusable choice gives 0 and a message. "Tutte" with the Nazionale
// counts as 11 wheels, and clicking both again leaves none.
TEST_F(Selezione, CountingWheelsAndPositions) {
    Finestra& f = Apri(CambiaRuotaConNazionale);
    f.chkRuota[0].UserClick();
    f.chkRuota[11].UserClick();
    EXPECT_EQ(ContaRuoteSelezionate(f), 11);
    auto tutte = RuoteSelezionate(f);
    // Slot 0 is skipped because wheels are numbered from 1; all eleven others must be set.
    EXPECT_EQ(std::count(tutte.begin() + 1, tutte.end(), true), 11);
    f.chkRuota[0].UserClick();
    f.chkRuota[11].UserClick();
    EXPECT_EQ(ContaRuoteSelezionate(f), 0);

    // This window has no box 0, and there the count wants exactly one wheel: none and two are both
    // refused, with different messages. Its rule is the one for several wheels, so that wheel 5
    // can be ticked beside wheel 2.
    Finestra& singola = Apri(CambiaModificaCancellaRuota, 1);
    EXPECT_EQ(ContaRuoteSelezionate(singola), 0);
    singola.chkRuota[2].SetValue(1);
    EXPECT_EQ(ContaRuoteSelezionate(singola), 1);
    singola.chkRuota[5].SetValue(1);
    EXPECT_EQ(ContaRuoteSelezionate(singola), 0);
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{"E' necessario selezionare almeno una ruota!",
                                                    "E' necessario selezionare una ruota!",
                                                    "E' possibile selezionare solamente una ruota!"}));
    // The wheel messages are cleared here so that the list checked further down holds the position
    // messages alone.
    platform.ClearEvents();

    // The switch decides first: unless it is fully ticked, the five position boxes are ignored and
    // all positions count. The switch and the boxes treat grey differently, which the next steps
    // show.
    EXPECT_EQ(ContaPosizioniDeterminate(f), 5) << "positions not restricted";
    f.chkPosDet.SetValue(ui::vbGrayed);
    EXPECT_EQ(ContaPosizioniDeterminate(f), 5) << "a grey switch is not ticked";
    EXPECT_EQ(DescrizionePosizioniDeterminate(f), "     Posizioni determinate:");
    f.chkPosDet.SetValue(ui::vbChecked);
    // Ticked switch and no position: this is the one refusal expected in the list of messages
    // below.
    EXPECT_EQ(ContaPosizioniDeterminate(f), 0);
    f.chkPosizione[4].SetValue(ui::vbGrayed);
    EXPECT_EQ(ContaPosizioniDeterminate(f), 1) << "a grey position counts";
    f.chkPosizione[4].SetValue(0);
    f.chkPosizione[1].SetValue(1);
    f.chkPosizione[3].SetValue(1);
    // Besides returning the flags, numbered from 1, the call leaves a description in the shared
    // context, which the next check reads.
    auto posizioni = SelezionaPosizioniDeterminate(f);
    EXPECT_EQ(std::vector<bool>(posizioni.begin() + 1, posizioni.end()), (std::vector<bool>{true, false, true, false, false}));
    EXPECT_EQ(ctx().TestoPosizioniDeterminate, "Posizione determinata  1  3 ");
    EXPECT_EQ(DescrizionePosizioniDeterminate(f), "     Posizioni determinate:  1, 3");
    // The boxes follow the switch when this is called, so it is called after each change of the
    // switch.
    AbilitaPosizioniDeterminate(f);
    EXPECT_TRUE(f.chkPosizione[2].Enabled());
    f.chkPosDet.SetValue(0);
    AbilitaPosizioniDeterminate(f);
    EXPECT_FALSE(f.chkPosizione[2].Enabled());
    EXPECT_EQ(Messaggi(), std::vector<std::string>{"E' necessario selezionare almeno una posizione estrattiva !"});
    EXPECT_EQ(platform.EventsOf("MsgBox")[0].args[2], "Quintara11");

    // A window without the switch: nothing to describe, and counting it is a fault reported.
    ui::Form& nuda = ui::app().Adopt(std::make_unique<ui::Form>("frmNuda"));
    EXPECT_EQ(DescrizionePosizioniDeterminate(nuda), "");
    platform.ClearEvents();
    EXPECT_EQ(ContaPosizioniDeterminate(nuda), 0);
    ASSERT_EQ(Messaggi().size(), 1u);
    EXPECT_TRUE(Messaggi()[0].ends_with(" nella funzione modSettaggi/ContaPosizioniDeterminate")) << Messaggi()[0];
}

// A start date moves forward to the next draw and an end date back to the previous one. The day
// after draw 5 gives 6, the day after draw 40 gives 40.
TEST_F(Selezione, PeriodPickersBecomeDrawIndexes) {
    Finestra& f = Apri(CambiaModificaCancellaRuota);
    const auto& archivio = ctx().Estrazioni;
    // The first and last dates of the archive are the limits quoted in the two messages, both
    // formatted as the program formats dates.
    const std::int32_t primo = prova::Data(archivio[1]), ultimo = prova::Data(archivio[ctx().NumeroEstrazioni]);
    const std::string inferiore = "La data non pu\xC3\xB2 essere inferiore alla data inizio gestione archivi (" +
                                  vb::FormatData(primo) + ")";
    const std::string superiore = "La data non pu\xC3\xB2 essere superiore alla data ultima estrazione inserita (" +
                                  vb::FormatData(ultimo) + ")";
    // Draws fall on Tuesdays, Thursdays and Saturdays: the day after a draw has none.
    struct Caso {
        const char* nome;
        std::int32_t da, a;
        bool ordine;
        std::optional<std::pair<std::int32_t, std::int32_t>> atteso; // first and last draw
        std::string messaggio;
    } casi[] = {
        {"dates between draws", prova::Data(archivio[5]) + 1, prova::Data(archivio[40]) + 1, true, {{6, 40}}, ""},
        {"dates on draws", prova::Data(archivio[5]), prova::Data(archivio[40]), true, {{5, 40}}, ""},
        {"before the first draw", primo - 1, prova::Data(archivio[40]), true, std::nullopt, inferiore},
        {"after the last draw", primo, ultimo + 1, true, std::nullopt, superiore},
        {"start after end", prova::Data(archivio[7]) + 1, prova::Data(archivio[7]) + 1, true, std::nullopt,
         "Data fine minore della data inizio"},
        {"start after end, unchecked", prova::Data(archivio[7]) + 1, prova::Data(archivio[7]) + 1, false, {{8, 7}}, ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        platform.ClearEvents();
        f.DTPickerDa.SetValue(c.da);
        f.DTPickerA.SetValue(c.a);
        Periodo periodo;
        // No reading can give -1, so finding it afterwards shows that a refusal wrote nothing.
        periodo.Inizio = periodo.Fine = -1;
        // SpostaPicker moves the pickers to the dates of the draws found, and TestoDa names a text
        // box that receives the start date.
        const bool letto = LeggiPeriodo(&f.DTPickerDa, f.DTPickerA, periodo,
                                        {.SpostaPicker = true, .Ordine = c.ordine, .TestoDa = &f.txtDataInizio});
        EXPECT_EQ(letto, c.atteso.has_value());
        EXPECT_EQ(Messaggi(), c.messaggio.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.messaggio});
        if (!c.atteso) {
            EXPECT_EQ(periodo.Inizio, -1) << "a refused period leaves the value as it was";
            continue;
        }
        EXPECT_EQ(periodo.Inizio, c.atteso->first);
        EXPECT_EQ(periodo.Fine, c.atteso->second);
        const std::string da = vb::FormatData(prova::Data(archivio[periodo.Inizio]));
        const std::string a = vb::FormatData(prova::Data(archivio[periodo.Fine]));
        EXPECT_EQ(periodo.Descrizione(), "Dal " + da + " al " + a);
        EXPECT_EQ(vb::FormatData(f.DTPickerDa.Value()), da) << "each picker moves to its draw";
        EXPECT_EQ(vb::FormatData(f.DTPickerA.Value()), a);
        EXPECT_EQ(f.txtDataInizio.Text(), da);
    }

    // Without a start picker the period opens at the first draw; the panel's typed start
    // is rounded to a whole draw.
    f.DTPickerA.SetValue(prova::Data(archivio[40]) + 1);
    // A null start picker is allowed and means draw 1. The reader for the panel takes its start
    // from the typed text instead, 12.6 becoming 13, and its end from the picker as before.
    Periodo periodo;
    ASSERT_TRUE(LeggiPeriodo(nullptr, f.DTPickerA, periodo));
    EXPECT_EQ(periodo.Inizio, 1);
    EXPECT_EQ(periodo.Fine, 40);
    ui::form<frmDati>().txtNumEstrazioneInizio.SetText("12.6");
    ASSERT_TRUE(LeggiPeriodoPannello(f.DTPickerA, periodo));
    EXPECT_EQ(periodo.Inizio, 13);
    EXPECT_EQ(periodo.Fine, 40);
}

// A period chosen by its draws comes whole: the dates of its draws, of the game's archive the
// window names whatever game is current, a draw outside the archive dated as its nearer end.
TEST_F(Selezione, PeriodOfDrawsCarriesItsDates) {
    // Two archives are loaded at once, with 300 and 3 draws, so a date taken from the wrong one
    // would show.
    SuperEnalotto({prova::Super("03/01/1998", {1, 2, 3, 4, 5, 6}), prova::Super("06/01/1998", {1, 2, 3, 4, 5, 6}),
                   prova::Super("08/01/1998", {1, 2, 3, 4, 5, 6})});
    const auto& archivio = ctx().Estrazioni;
    const auto data = [&](std::int32_t n) { return vb::FormatData(prova::Data(archivio[n])); };
    ctx().GiocoCorrente = GiocoLotto;
    // Draws 20 to 40 are 21 draws, both ends included. A caption given here replaces the "Dal ...
    // al ..." text, but the dates are filled in all the same.
    const Periodo lotto = PeriodoEstrazioni(20, 40, "Ultime 21 estrazioni");
    EXPECT_EQ((std::pair{lotto.Inizio, lotto.Fine}), (std::pair{20, 40}));
    EXPECT_EQ(lotto.DataInizio, data(20));
    EXPECT_EQ(lotto.DataFine, data(40));
    EXPECT_EQ(lotto.Descrizione(), "Ultime 21 estrazioni");
    // Draws 0 and 301 lie just outside 1 to 300 and are dated as draws 1 and 300.
    const Periodo oltre = PeriodoEstrazioni(0, 301);
    EXPECT_EQ(oltre.Descrizione(), "Dal " + data(1) + " al " + data(300));

    ctx().GiocoCorrente = GiocoSuperEnalotto;
    // The first argument chooses the SuperEnalotto archive. The end stays 9 as given, although the
    // archive has three draws; its date is that of draw 3.
    const Periodo super = PeriodoEstrazioni(true, 2, 9);
    EXPECT_EQ((std::pair{super.Inizio, super.Fine}), (std::pair{2, 9}));
    EXPECT_EQ(super.Descrizione(), "Dal 06/01/1998 al 08/01/1998");
    EXPECT_EQ(PeriodoEstrazioni(false, 20, 40).Descrizione(), "Dal " + data(20) + " al " + data(40))
        << "a Lotto window's period while SuperEnalotto is the current game";
}

// The answer is the key to type, or 0 to drop it. Backspace and Enter pass in every mode, a point
// becomes the decimal comma where decimals are allowed, and a minus passes where it is allowed.
// Codes must be compared at full width: 0x10031 cut to 16 bits is 0x31, the digit 1.
TEST_F(Selezione, NumericKeyFilter) {
    struct Caso {
        int tasto;
        bool decimali, meno;
        int atteso;
    } casi[] = {{'7', false, false, '7'}, {8, false, false, 8},    {13, false, false, 13}, {'.', true, false, ','},
                {',', true, false, ','},  {'.', false, false, 0},  {',', false, true, 0},  {'-', false, true, '-'},
                {'-', true, false, 0},    {'a', true, true, 0},    {' ', false, false, 0},
                // Wide characters: the euro sign, a Hangul syllable and a face, whose codes cut
                // to 16 bits would read as a control key, and one whose low bits are a "1".
                {0x20AC, true, true, 0},  {0xD55C, false, false, 0}, {0x1F600, false, false, 0}, {0x10031, false, false, 0}};
    for (const auto& c : casi) EXPECT_EQ(FiltraTastoNumerico(c.tasto, c.decimali, c.meno), c.atteso) << c.tasto;
}

// A count box's text is a whole number, or nothing at all: never a number with more after it.
TEST_F(Selezione, WholeNumberText) {
    // Blanks around the number are accepted but a tab is not, and a sign needs a digit right after
    // it. "1e1" and "&H10" are listed because Visual Basic's own conversions read them as 10 and
    // 16.
    struct Caso {
        const char* testo;
        bool intero;
    } casi[] = {{"27", true},   {" 20 ", true},  {"+1", true},  {"-1", true},    {"", true},     {"  ", true},
                {"+", false},   {"-", false},    {" - ", false}, {"1a", false},   {"abc", false}, {"1,5", false}, {"1.5", false}, {"1e1", false},
                {"&H10", false}, {"1 2", false}, {"+-1", false}, {"5\t", false}};
    for (const auto& c : casi) EXPECT_EQ(TestoIntero(c.testo), c.intero) << '"' << c.testo << '"';
}

// The reader works from pointers to the window's controls, so these must point at the very
// controls of this window, with the same index as the boxes, and be null where it has none.
TEST_F(Selezione, WholeSelectionComesFromTheWindowsOwnControls) {
    Finestra& f = Apri(CambiaModificaCancellaRuota);
    const ControlliSelezione controlli = ControlliDi(f);
    EXPECT_EQ(controlli.Ruote[11], &f.chkRuota[11]);
    EXPECT_EQ(controlli.Posizioni[5], &f.chkPosizione[5]);
    EXPECT_EQ(controlli.TestoA, &f.txtDataFine);
    EXPECT_EQ(controlli.ARit, nullptr) << "a control the window lacks";

    const auto& archivio = ctx().Estrazioni;
    const ModoPeriodo modo{.SpostaPicker = true, .Ordine = true};
    // The cases follow the order of the checks: wheels, then period, then positions, and the first
    // failure ends the reading with a single message. Position 0 matches no box, so {0} ticks the
    // switch and leaves the five boxes empty.
    struct Caso {
        const char* nome;
        std::vector<int> ruote, posizioni; // ticked boxes; positions restricted when not empty
        std::int32_t da, a;
        std::string messaggio; // empty: the selection is read
    } casi[] = {
        {"no wheel, nothing else asked",
         {},
         {},
         prova::Data(archivio[5]) + 1,
         prova::Data(archivio[40]) + 1,
         "E' necessario selezionare almeno una ruota!"},
        {"a refused period",
         {2},
         {},
         prova::Data(archivio[40]) + 1,
         prova::Data(archivio[5]) + 1,
         "Data fine minore della data inizio"},
        {"positions restricted to none",
         {2},
         {0},
         prova::Data(archivio[5]) + 1,
         prova::Data(archivio[40]) + 1,
         "E' necessario selezionare almeno una posizione estrattiva !"},
        {"wheels, period and positions",
         {2, 5},
         {1, 4},
         prova::Data(archivio[5]) + 1,
         prova::Data(archivio[40]) + 1,
         ""},
        {"every position", {3}, {}, prova::Data(archivio[5]), prova::Data(archivio[40]), ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        platform.ClearEvents();
        // Every box is set anew for each case, because one window serves them all.
        for (auto& [i, box] : f.chkRuota) box->SetValue(std::count(c.ruote.begin(), c.ruote.end(), i) ? 1 : 0);
        f.chkPosDet.SetValue(c.posizioni.empty() ? 0 : 1);
        for (auto& [p, box] : f.chkPosizione)
            box->SetValue(std::count(c.posizioni.begin(), c.posizioni.end(), p) ? 1 : 0);
        f.DTPickerDa.SetValue(c.da);
        f.DTPickerA.SetValue(c.a);
        // The selection must carry the game that is current when it is read, so a game other than
        // Lotto is set before the call.
        ctx().GiocoCorrente = Gioco10eLotto;
        // The name needs its namespace here: inside these tests a bare Selezione means the fixture
        // class.
        const std::optional<common::Selezione> s = LeggiSelezione(controlli, modo);
        EXPECT_EQ(Messaggi(), c.messaggio.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.messaggio});
        ASSERT_EQ(s.has_value(), c.messaggio.empty());
        if (!s) {
            // The date was put between two draws; a reading of the period would have moved the
            // picker to draw 6.
            if (c.ruote.empty()) {
                EXPECT_EQ(f.DTPickerDa.Value(), c.da) << "the period is not read";
            }
            continue;
        }
        for (int i = 1; i <= 11; ++i)
            EXPECT_EQ(s->Ruote[static_cast<std::size_t>(i)], std::count(c.ruote.begin(), c.ruote.end(), i) > 0) << i;
        // With the switch off all five positions must be set, though no position box is ticked.
        for (int p = 1; p <= 5; ++p)
            EXPECT_EQ(s->Posizioni[static_cast<std::size_t>(p)],
                      c.posizioni.empty() || std::count(c.posizioni.begin(), c.posizioni.end(), p) > 0)
                << p;
        // A date on draw 5 gives 5; the other cases start a day later and give 6.
        EXPECT_EQ(s->Periodo.Inizio, c.da == prova::Data(archivio[5]) ? 5 : 6);
        EXPECT_EQ(s->Periodo.Fine, 40);
        // The pickers have been moved to the draws, so the description must agree with the dates
        // they now show.
        EXPECT_EQ(s->Periodo.Descrizione(),
                  "Dal " + vb::FormatData(f.DTPickerDa.Value()) + " al " + vb::FormatData(f.DTPickerA.Value()));
        EXPECT_EQ(s->Gioco, Gioco10eLotto);
    }
    EXPECT_EQ(ctx().TestoPosizioniDeterminate, "") << "the last reading had every position";

    // The start typed in the analysis-period panel, the positions of a window without the switch.
    ui::form<frmDati>().txtNumEstrazioneInizio.SetText("12");
    // A copy of the pointers with the switch removed stands for a window without it: all five
    // positions count. The start comes from the panel's text, 12, whatever the start picker shows.
    ControlliSelezione senzaPosizioni = controlli;
    senzaPosizioni.PosDet = nullptr;
    const auto s = LeggiSelezione(senzaPosizioni, {}, InizioPeriodo::Pannello);
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->Periodo.Inizio, 12);
    EXPECT_EQ(std::count(s->Posizioni.begin(), s->Posizioni.end(), true), 5);
}

// The loader that takes the controls returns the period and also leaves the indexes in the shared
// context, so both must agree. No wheels are stored, which ticks "Tutte".
TEST_F(Selezione, LoaderGivesBackThePeriodItShows) {
    ScriviImpostazioni("Settings", {{"InizioRicerca", "10"}});
    ScriviImpostazioni("Settings", {{"FineRicerca", "20"}});
    Finestra& f = Apri(CambiaModificaCancellaRuota);
    const Periodo p = CaricaSettaggiRicerca(ControlliDi(f), false);
    EXPECT_EQ(p.Inizio, 10);
    EXPECT_EQ(p.Fine, 20);
    EXPECT_EQ(p.Descrizione(), "Dal " + f.txtDataInizio.Text() + " al " + f.txtDataFine.Text());
    EXPECT_EQ(ctx().IndiceInizioRicerca, 10) << "left for the windows that take the stored range";
    EXPECT_EQ(f.Spuntate(), "x...........");
}

} // namespace
