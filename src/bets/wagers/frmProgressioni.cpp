/*
 * Plans a progression of lottery stakes from the bet, its duration and a profit goal, shows it as
 * a table and prints it or writes it to a report file. The choices pass through one check, run by
 * the controls' events and again at each timer tick, which enables the calculation and refreshes
 * the chance of success. The calculation hands its figures to the shared progression code and
 * keeps the resulting rows twice: by play number for printing, and in list order for the report
 * file. Choosing another bet type, listed value or kind of goal clears the table and disables
 * calculating and printing; the check gives back only the calculation, and printing waits for a
 * complete result.
 */
#include "bets/wagers/frmProgressioni.h"

#include "bets/wagers/PremiLetti.h"
#include "bets/wagers/Progressione.h"
#include "bets/wagers/RapportoProgressione.h"
#include "bets/wagers/VerificaComune.h"
#include "bets/wagers/frmSceltaDataProgressione.h"
#include "common/Context.h"
#include "common/RapportoTesto.h"
#include "common/RighePagina.h"
#include "common/StampaProtetta.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>

namespace bets {

namespace {

using ui::Bianco;

// A number in the Italian way the stake box writes it: digits and at most one comma.
std::optional<double> NumeroItaliano(std::string_view testo) {
    // Blanks count only at the ends: one inside the number, a sign or a point makes the whole text
    // unreadable, which is kept apart from a readable 0. The comma becomes a point for Val, so
    // "1,50" goes in as "1.50" and gives 1.5.
    const std::string t = vb::Trim(testo);
    if (t.empty()) return std::nullopt;
    std::string punto;
    bool virgola = false;
    for (char c : t) {
        if (c == ',' && !virgola) {
            virgola = true;
            punto += '.';
        } else if (c >= '0' && c <= '9') {
            punto += c;
        } else {
            return std::nullopt;
        }
    }
    // A lone comma passes the loop but holds no digit; "5," and ",5" do and are read as 5 and 0.5.
    if (punto == ".") return std::nullopt;
    return vb::Val(punto);
}

// A plain number as the system writes it: no blank, the comma for decimals.
std::string TestoNumero(double x) {
    std::string t = vb::Format(x, "");
    for (char& c : t)
        if (c == '.') c = ',';
    return t;
}

// Reads a box leniently: a text that makes Val fail counts as 0, so handlers that run while the
// user is still typing never throw.
double Leggi(const std::string& testo) {
    try {
        return vb::Val(testo);
    } catch (...) {
        return 0;
    }
}

// A count typed or chosen: cut or rounded to a whole number, held within a Long's range.
int Troncato(const std::string& testo) {
    try {
        return vb::ValTroncato(testo, vb::LimiteLng);
    } catch (...) {
        return 0;
    }
}
// Wheels and slips go through here, numbers and duration through Troncato. The check and the
// calculation must keep to the same split, or a value accepted by one would be counted differently
// by the other.
int Arrotondato(const std::string& testo) {
    try {
        return vb::ValArrotondato(testo, vb::LimiteLng);
    } catch (...) {
        return 0;
    }
}

} // namespace

// Only labels the controls and wires their events; the lists and the starting choices come in
// Form_Load.
frmProgressioni::frmProgressioni() : ui::Form(FormName) {
    SetCaption("Quintara - Progressioni");
    SetClientSize(10080, 7680);
    // SorteScelta looks at buttons 1 to 7 and returns 0 for no choice, so button 0 must not be
    // offered.
    optSorte[0].SetVisible(false);
    // Counts and the percentage are the user's own, the lists only suggest them; the window
    // bounds each itself.
    for (ui::ComboBox* c : {&cmbQuantita, &cmbDurata, &cmbRuote, &cmbPercentual})
        c->Digitazione = ui::ComboBox::Digitabile::NumeroIntero;
    cmbQuantita.SetToolTipText("Inserisci i numeri da giocare per ogni schedina (da 1 a 10)");
    cmbDurata.SetToolTipText("Inserisci la durata della progressione");
    cmbRuote.SetToolTipText("Numero ruote giocate");
    cmbPercentual.SetToolTipText("Inserisci qui la percentuale sulle giocate totali da guadagnare");
    Text1.SetToolTipText("Inserisci qui la somma in Euro che vuoi guadagnare");
    txtMinimo.SetToolTipText("Inserisci qui la somma in Euro che vuoi guadagnare");
    Label6.SetToolTipText("Percentuale teorica di riuscita della progressione");
    List1.SetFont(ui::Font{"Courier New", 9});
    List1.SetToolTipText("Giocate da effettuare");
    ListView1.AddColumn("Giocata n.", 1400, 0);
    for (const char* c : {"Puntata", "Totale", "Vincita", "Utile"}) ListView1.AddColumn(c, 1800, 1);

    // The sum, the minimum and the slips move on with Return, as Tab does, instead of
    // calculating; what their key press does besides still runs on it.
    for (ui::TextBox* t : {&Text1, &txtMinimo, &txtNumeroBollette}) t->KeepsReturn = true;
    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    // Catches what no event reports in time. The stake's key handler never runs the check itself,
    // and a KeyPress handler sees the box before the key reaches it. The tick also brings Calcola
    // back after AzzeraRisultati has disabled it.
    Timer1.OnTimer = [this] { VerificaParametri(); };
    // The clearing comes last here, so Calcola ends disabled and returns at the next tick if the
    // choices are valid; VoceScelta does the two the other way round.
    optSorte.On(&ui::OptionButton::Click, [this](int) {
        VerificaParametri();
        AzzeraRisultati();
    });
    // The bet types are brought in line with the new count first, so VoceScelta already checks
    // without a type that the count rules out.
    cmbQuantita.Click = [this] {
        AbilitaSorti();
        VoceScelta();
    };
    cmbQuantita.Change = [this] { AbilitaSorti(); };
    cmbDurata.Click = [this] { VoceScelta(); };
    // An empty or zero duration passes without a message, so emptying the box after a refusal
    // cannot raise a second one. The check still asks for at least 1 before it enables Calcola.
    cmbDurata.Change = [this] {
        const double d = Leggi(cmbDurata.Text());
        if (d < 0 || d > MaxDrawsProgressione) {
            ui::MsgBox("Valori ammessi da 1 a 150");
            cmbDurata.SetText("");
        }
        VerificaParametri();
    };
    cmbRuote.Click = [this] { VoceScelta(); };
    cmbRuote.Change = [this] { VerificaParametri(); };
    cmbPercentual.Click = [this] { VoceScelta(); };
    // Percentage and sum exclude each other: leaving a filled percentage empties the sum, and a
    // sum above 0 turns the percentage to "N/A".
    cmbPercentual.LostFocus = [this] {
        if (!cmbPercentual.Text().empty()) Text1.SetText("");
        VerificaParametri();
    };
    Text1.KeyPress = [this](int& k) {
        ui::AvantiConInvio(Text1, k);
        k = common::FiltraTastoNumerico(k, false, false);
        if (Leggi(Text1.Text()) > 0) cmbPercentual.SetText("N/A");
        VerificaParametri();
    };
    // Typing a sum leaves the percentage behind; the check sees the text as it now stands.
    Text1.Change = [this] {
        if (Leggi(Text1.Text()) > 0) cmbPercentual.SetText("N/A");
    };
    // The minimum plays no part in VerificaParametri, so no check follows the key here.
    txtMinimo.KeyPress = [this](int& k) {
        if (ui::AvantiConInvio(txtMinimo, k)) return;
        k = common::FiltraTastoNumerico(k, false, false);
    };
    txtNumeroBollette.KeyPress = [this](int& k) {
        ui::AvantiConInvio(txtNumeroBollette, k);
        k = common::FiltraTastoNumerico(k, false, false);
        VerificaParametri();
    };
    txtPuntata.GotFocus = [this] {
        txtPuntata.SelStart = 0;
        txtPuntata.SelLength = 10;
    };
    txtPuntata.KeyPress = [this](int& k) { txtPuntata_KeyPress(k); };
    Check1.Click = [this] {
        if (Check1.Value() == ui::vbChecked) {
            txtMinimo.SetEnabled(true);
            txtMinimo.SetBackColor(Bianco);
        } else {
            // Disabling the box is not enough: the calculation reads its text either way, and only
            // an empty one counts as no minimum.
            txtMinimo.SetText("");
            txtMinimo.SetEnabled(false);
            txtMinimo.SetBackColor(ui::vbButtonFace);
        }
        AzzeraRisultati();
    };
    // Goal as a percentage. The sum is emptied as well as disabled because the calculation reads
    // both boxes. After a sum has been typed the percentage still stands at "N/A", and Calcola
    // asks for a goal until one is chosen.
    Option1.Click = [this] {
        cmbPercentual.SetEnabled(true);
        Text1.SetText("");
        Text1.SetEnabled(false);
        Check1.SetEnabled(true);
        if (Check1.Value() == ui::vbChecked) {
            txtMinimo.SetEnabled(true);
            txtMinimo.SetBackColor(Bianco);
        }
        AzzeraRisultati();
    };
    // Goal as a fixed sum, which takes no minimum. Check1 keeps its tick while disabled, so going
    // back to Option1 opens the minimum again, now empty.
    Option2.Click = [this] {
        cmbPercentual.SetEnabled(false);
        Text1.SetEnabled(true);
        Check1.SetEnabled(false);
        txtMinimo.SetText("");
        txtMinimo.SetEnabled(false);
        txtMinimo.SetBackColor(ui::vbButtonFace);
        AzzeraRisultati();
    };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(8030); };
}

void frmProgressioni::Form_Load() {
    for (const char* p : {"N/A", "1 %", "2 %", "3 %", "5 %", "10 %", "15 %", "20 %", "25 %", "30 %", "40 %", "50 %",
                          "60 %", "70 %", "80 %", "90 %", "100 %", "150 %", "200 %", "300 %", "500 %"})
        cmbPercentual.AddItem(p);
    for (int d = 5; d <= 100; d += 5) cmbDurata.AddItem(std::to_string(d));
    for (int d : {110, 120, 130, 150}) cmbDurata.AddItem(std::to_string(d));
    for (int n = 1; n <= 10; ++n) {
        cmbQuantita.AddItem(std::to_string(n));
        cmbRuote.AddItem(std::to_string(n));
    }
    for (int p = 1; p <= 4; ++p) cboPos.AddItem(std::to_string(p) + " pos");
    cboPos.Style = 2;
    // Item 7, counting from 0 with "N/A", is "20 %". Quantity and duration get no starting choice
    // here.
    cmbPercentual.SetListIndex(7);
    cmbRuote.SetListIndex(0);
    cboPos.SetListIndex(0);
    Option1.SetValue(true);
    Text1.SetEnabled(false);
    txtMinimo.SetEnabled(false);
    txtMinimo.SetBackColor(ui::vbButtonFace);
    cmdCalcola.SetEnabled(false);
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
    common::ctx().FormCorrente = this;
    common::PosizionaForm(*this, common::ctx().PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    // Without prize data there is nothing to calculate with, so the window closes itself, but only
    // once idle, after this load has finished.
    if (!PremiDisponibili()) ui::app().RunWhenIdle([this] { Unload(); }, this);
}

// The chosen bet type, 1 to 7, or 0 when none is selected; VerificaParametri takes 0 as not ready.
int frmProgressioni::SorteScelta() const {
    for (int k = 1; k <= 7; ++k)
        if (optSorte[k].Value()) return k;
    return 0;
}

// Decides whether Calcola can be pressed. An unreadable stake ends the check at once and leaves
// the buttons as they stand. A failed check also disables printing, while a passed one never
// enables it.
void frmProgressioni::VerificaParametri() {
    const auto puntata = NumeroItaliano(txtPuntata.Text());
    if (!puntata) return;
    // Cut like Troncato does for the calculation: 10.9 numbers count as 10 and pass, 0.9 counts as
    // 0 and is refused.
    const double n = vb::Int(Leggi(cmbQuantita.Text()));
    const double d = vb::Int(Leggi(cmbDurata.Text()));
    // Whole wheels, as the calculation counts them: nothing divides by 0. The slips are not
    // checked here: with none the chance reads 0 and the calculation says they are missing.
    const double w = vb::Round(Leggi(cmbRuote.Text()));
    const bool valido =
        SorteScelta() != 0 && d >= 1 && d <= MaxDrawsProgressione && n >= 1 && n <= 10 && w >= 1 && *puntata != 0;
    if (valido) {
        cmdCalcola.SetEnabled(true);
        CalcolaProbabilita();
    } else {
        cmdCalcola.SetEnabled(false);
        cmdStampa.SetEnabled(false);
        cmdPrintToFile.SetEnabled(false);
    }
}

// Also the one place that sets NumeroPosizioni, from the first character of the choice ("2 pos"
// gives 2) and only for type 6. The calculation and the report read that field, so this must have
// run before them. When no chance comes back, the last one stays on show.
void frmProgressioni::CalcolaProbabilita() {
    const int sorte = SorteScelta();
    if (sorte == 6) NumeroPosizioni = static_cast<int>(Leggi(cboPos.Text().substr(0, 1)));
    const auto p =
        bets::CalcolaProbabilita(sorte, Troncato(cmbQuantita.Text()), Troncato(cmbDurata.Text()),
                                 Arrotondato(cmbRuote.Text()), Arrotondato(txtNumeroBollette.Text()), NumeroPosizioni);
    if (!p) return;
    probabilita_ = TestoNumero(*p);
    Label6.SetCaption(probabilita_);
}

// RigheProgressione keeps its rows here; what keeps them from being printed is the disabled
// button, and the next calculation empties them.
void frmProgressioni::AzzeraRisultati() {
    List1.Clear();
    righeElenco_.clear();
    ListView1.Clear();
    cmdCalcola.SetEnabled(false);
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
}

void frmProgressioni::VoceScelta() {
    AzzeraRisultati();
    // A text typed that names an item is picked as the box is left, by the very press on
    // Calcola: the button stands again at once for that press, not at the timer's next tick.
    VerificaParametri();
}

// A selected type that the count no longer allows is deselected too, otherwise SorteScelta would
// go on returning it from a disabled button.
void frmProgressioni::AbilitaSorti() {
    const auto on = SortiAbilitate(Troncato(cmbQuantita.Text()));
    for (int k = 1; k <= 7; ++k) {
        optSorte[k].SetEnabled(on[static_cast<std::size_t>(k)]);
        if (!on[static_cast<std::size_t>(k)]) optSorte[k].SetValue(false);
    }
    // With a single number type 6 loses its selection even where SortiAbilitate allows it; whether
    // its button is enabled stays as set above.
    if (Troncato(cmbQuantita.Text()) == 1) optSorte[6].SetValue(false);
    VerificaParametri();
}

void frmProgressioni::txtPuntata_KeyPress(int& k) {
    // The stake the key goes into: a key typed over a selection (the stake selected as the box
    // takes the focus) replaces it, so only what stays around it counts.
    std::string t = txtPuntata.Text();
    // Start and length are held within the text, since erase throws when its start lies past the
    // end.
    const std::size_t da = std::min(t.size(), static_cast<std::size_t>(std::max(0, txtPuntata.SelStart)));
    t.erase(da, std::min(t.size() - da, static_cast<std::size_t>(std::max(0, txtPuntata.SelLength))));
    const auto virgola = t.find(',');
    // Point and comma both enter as a comma; a second one is swallowed by setting the key to 0.
    if (k == '.' || k == ',') {
        k = virgola == std::string::npos ? ',' : 0;
        return;
    }
    // One decimal at most: in "1,5" the size 3 less the comma's place 1 is 2, so a further digit
    // is refused, even before the comma. After "1," the difference is 1 and a digit still fits.
    // Backspace passes.
    if (virgola != std::string::npos && t.size() - virgola >= 2 && k != ui::vbKeyBack) {
        k = 0;
        return;
    }
    k = common::FiltraTastoNumerico(k, false, false);
}

void frmProgressioni::cmdCalcola_Click() {
    // Printing runs from row 1 to the first empty one, so a run of 12 plays after one of 20 would
    // otherwise print rows 13 to 20 of the old table.
    RigheProgressione.fill("");
    ListView1.Clear();
    if (!common::ConteggiInteri({&txtNumeroBollette})) return;
    if (cmbPercentual.Text() == "N/A" && Leggi(Text1.Text()) == 0) {
        ui::MsgBox("Inserire la % di guadagno oppure la somma desiderata", ui::vbExclamation);
        return;
    }
    const TabellaPremiProgressione premi = PremiProgressioni();
    lblInfo.SetCaption("Calcolata tassazione " + TestoNumero(premi.Aliquota) + " % oltre i " +
                       TestoNumero(premi.Franchigia) + " euro");
    // Counts are converted just as in CalcolaProbabilita, so the table and the chance shown rest
    // on the same figures. The stake goes in as an optional: an unreadable one reaches the
    // calculation as missing, not as 0.
    ParametriProgressione p;
    p.Sorte = SorteScelta();
    p.Numeri = Troncato(cmbQuantita.Text());
    p.Durata = Troncato(cmbDurata.Text());
    p.Ruote = Arrotondato(cmbRuote.Text());
    p.Bollette = Arrotondato(txtNumeroBollette.Text());
    p.Posizioni = NumeroPosizioni;
    p.Puntata = NumeroItaliano(txtPuntata.Text());
    p.Somma = Leggi(Text1.Text());
    p.Minimo = vb::Round(Leggi(txtMinimo.Text()));
    p.Percentuale = vb::Round(Leggi(cmbPercentual.Text()));
    const EsitoProgressione e = CalcolaProgressione(p, premi);
    for (const auto& m : e.Messaggi) ui::MsgBox(m.Testo, m.Stile, m.Titolo);
    if (e.FocusPuntata) txtPuntata.SetFocus();
    if (!e.Righe.empty()) {
        List1.Clear();
        righeElenco_.clear();
    }
    // The same text goes to the list on screen, to righeElenco_ for the report file and, under its
    // play number, to RigheProgressione for the printer.
    for (const RigaProgressione& r : e.Righe) {
        ListView1.Add(vb::FormatText(std::to_string(r.Giocata), "@@@@"),
                      {ImportoProgressione(r.Puntata), ImportoProgressione(r.Totale), ImportoProgressione(r.Vincita),
                       ImportoProgressione(r.Utile)});
        const std::string riga = TestoRigaProgressione(r);
        RigheProgressione[static_cast<std::size_t>(r.Giocata)] = riga;
        List1.AddItem(riga);
        righeElenco_.push_back(riga);
    }
    // Rows can be shown without the progression being complete; only a complete one enables
    // printing and the report.
    if (e.Completa) {
        cmdStampa.SetEnabled(true);
        cmdPrintToFile.SetEnabled(true);
    }
}

// The goal is worded from whichever box holds it: "20 % sulla puntata totale" for a percentage,
// "50 Euro" when the percentage is "N/A" and the sum is 50.
ParametriRapporto frmProgressioni::Parametri() const {
    ParametriRapporto p;
    p.Numeri = cmbQuantita.Text();
    p.Durata = cmbDurata.Text();
    p.NomeSorte = NomeSorteProgressione(SorteScelta(), NumeroPosizioni);
    p.Obiettivo = cmbPercentual.Text() != "N/A" ? cmbPercentual.Text() + " sulla puntata totale" : Text1.Text() + " Euro";
    p.Probabilita = probabilita_;
    return p;
}

void frmProgressioni::cmdStampa_Click() {
    // The flag is static and outlives the dialog, so a cancelled earlier choice would still stop
    // this print if it were not reset.
    frmSceltaDataProgressione::SceltaDataAnnullata = false;
    ui::app().OpenForm(frmSceltaDataProgressione::FormName).Show(ui::vbModal, this);
    if (frmSceltaDataProgressione::SceltaDataAnnullata) return;
    const auto giorni = GiorniEstrazione(common::LeggiIni("Quintara11", "Options", "Giorni estrazione", "NNYNYYY"));
    const std::int32_t inizio = ProssimaEstrazione(frmSceltaDataProgressione::DataInizioProgressione, giorni, true);
    const std::string intestazione = "    N.     Data        Puntata     Totale    Vincita      Utile ";
    common::StampaConDialogo([&](ui::Printer& pr, int copie) {
        for (int copia = 1; copia <= copie; ++copia) {
            // The date starts over for each copy, so all copies carry the same draws.
            std::int32_t D = inizio;
            pr.Font = ui::Font{"Courier New", 12};
            pr.Font.Bold = true;
            pr.Font.Italic = true;
            pr.Print(" Quintara By Verdane - Progressioni");
            pr.Print();
            pr.Font.Italic = false;
            for (const auto& r : RigheParametri(Parametri())) pr.Print(r);
            pr.Print();
            pr.Print(intestazione);
            pr.Print();
            pr.Font.Bold = false;
            // A row needs 47 characters because printing cuts it into 3 for the play number and 44
            // for the amounts. The empty rows after the last play fail this and end the loop.
            auto valida = [this](std::size_t i) {
                const std::string& riga = RigheProgressione[i];
                return i <= MaxDrawsProgressione && riga.size() >= 47 && vb::Val(riga.substr(0, 3)) > 0;
            };
            // 45 rows under the first page's ten lines of heading, then 55 a page under the column
            // heading, or what the sheet holds under it when that is fewer.
            common::RigheContate contate(
                pr, 55,
                [&] {
                    pr.Print();
                    pr.Print();
                    pr.Font.Bold = true;
                    pr.Print(intestazione);
                    pr.Print();
                    pr.Font.Bold = false;
                },
                10);
            for (std::size_t i = 1; valida(i); ++i) {
                const std::string& riga = RigheProgressione[i];
                // The stored row has no date; it is put in here between number and amounts. The
                // date moves to the next draw only after the row is out, so play 1 falls on the
                // starting draw.
                pr.Print("  " + riga.substr(0, 3) + "   " + vb::FormatData(D) + " " + riga.substr(3, 44));
                contate.DopoRiga(valida(i + 1));
                D = ProssimaEstrazione(D, giorni);
            }
            // Closes the document inside the loop, so each copy is a print document of its own.
            pr.EndDoc();
        }
    }, common::AvvisoStampa::Nessuno);
}

// Writes the rows as the list shows them, without draw dates. An empty file name means none was
// chosen, and nothing is written.
void frmProgressioni::cmdPrintToFile_Click() {
    const std::string file = common::ChiediFileRapporto(false, "Progressione");
    if (file.empty()) return;
    common::ScriviRapporto(file, RigheRapportoProgressione(Parametri(), righeElenco_));
}

} // namespace bets
