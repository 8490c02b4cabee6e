/*
 * Prints the Lotto draws of a period, or writes them to a text file. The plain printout builds
 * whole pages from the filtered draws, for one wheel or for all of them. The detailed one covers a
 * single wheel and places each character itself, marking the drawn numbers on a ruler from 1 to
 * 90. Both printouts start in cmdStampa_Click, which checks the choices before it opens the
 * printer dialog. Font and row counts are kept in the settings, and the detailed printout reads
 * them from there.
 */
#include "archive/drawlists/frmStampaEstrazioni.h"

#include "archive/drawlists/StampaPeriodo.h"
#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/Lotto.h"
#include "common/RapportoTesto.h"
#include "common/RighePagina.h"
#include "common/StampaProtetta.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>
#include <cmath>

namespace archive {

namespace {

constexpr const char* App = "Quintara11";
// The row counts stay within what a page can sensibly hold, whatever the buttons or a
// hand-edited setting say.
constexpr int RigheMinime = 1, RigheMassime = 999;

// Reads a row count and falls back to the default if it lies outside 1 to 999 or has a fraction:
// 0, 1200 and 72.5 all give predefinito. The range check also makes the narrowing to 16 bits
// lossless.
std::int16_t LeggiRighe(const char* chiave, std::int16_t predefinito) {
    const double v = common::LeggiNumeroIni("Options", chiave, predefinito);
    if (v < RigheMinime || v > RigheMassime || v != std::floor(v)) return predefinito;
    return static_cast<std::int16_t>(v);
}

// Places of the detailed printout, in twips from the left margin.
constexpr double PassoCarattere = 90;
// The eight characters of the short date take 8 * 90 = 720 twips, so the grid begins clear of
// them.
constexpr double InizioGriglia = 800;

} // namespace

// Lists what each character column of the grid stands for: a number from 1 to 90, or 0 for the gap
// that closes a group. Nine groups of ten give 99 columns and six groups of fifteen give 96. With
// groups of ten, index 10 is a gap and index 11 holds number 11.
std::vector<int> SlotDettagliati(bool quindicine) {
    std::vector<int> slot;
    const int gruppi = quindicine ? 6 : 9, ampiezza = quindicine ? 15 : 10;
    for (int g = 1; g <= gruppi; ++g) {
        for (int k = 1; k <= ampiezza; ++k) slot.push_back(ampiezza * (g - 1) + k);
        slot.push_back(0);
    }
    return slot;
}

// The tens digits of the ruler. Each character must stand at the index that its number has in
// SlotDettagliati, with a space for each gap between groups, or the ruler shifts against the marks
// below it.
const char* DecineTesto(bool quindicine) {
    return quindicine ? "000000000111111 111122222222223 333333333444444 444455555555556 666666666777777 777788888888889"
                      : "0000000001 1111111112 2222222223 3333333334 4444444445 5555555556 6666666667 7777777778 8888888889";
}

// The units digits, aligned in the same way. In the groups of ten, index 11 reads 1 in both
// rulers, for number 11.
const char* UnitaTesto(bool quindicine) {
    return quindicine ? "123456789012345 678901234567890 123456789012345 678901234567890 123456789012345 678901234567890"
                      : "1234567890 1234567890 1234567890 1234567890 1234567890 1234567890 1234567890 1234567890 1234567890";
}

frmStampaEstrazioni::frmStampaEstrazioni() : ui::Form(FormName) {
    SetCaption("Quintara - Stampa estrazioni");
    SetClientSize(7896, 5520);
    SetMinButton(false);
    SetMaxButton(false);
    cboRuota.Style = 2;
    cboRuota.SetToolTipText("Ruota");
    optDivisione[0].SetValue(true);
    ImpostaFiltriData(chkMeseDi, chkData, cboMesi, cboGiorno, cboMesi1);
    // Called once directly so that the controls shown match the box before any click.
    chkDettagliata_Click();

    FormLoad = [this] { Form_Load(); };
    chkDettagliata.Click = [this] { chkDettagliata_Click(); };
    chkMeseDi.Click = [this] { ClickMeseDi(chkMeseDi, chkData, cboMesi, cboGiorno, cboMesi1); };
    chkData.Click = [this] { ClickData(chkMeseDi, chkData, cboMesi, cboGiorno, cboMesi1); };
    cmdNext.Click = [this] { Righe(RighePagina, lblRighe, "RighePagina", 1); };
    cmdPrev.Click = [this] { Righe(RighePagina, lblRighe, "RighePagina", -1); };
    cmdNextOrizz.Click = [this] { Righe(RighePaginaOrizzontale, lblRigheOrizzontali, "RighePaginaOrizzontale", 1); };
    cmdPrevOrizz.Click = [this] { Righe(RighePaginaOrizzontale, lblRigheOrizzontali, "RighePaginaOrizzontale", -1); };
    cmdFont.Click = [this] { cmdFont_Click(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(1110); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
}

void frmStampaEstrazioni::Form_Load() {
    common::Context& c = common::ctx();
    common::CaricaNomiRuote();
    cboRuota.Clear();
    // The wheels are added in index order from 0, so the list position is the wheel number used
    // when printing; position 0 stands for all wheels.
    for (int w = 0; w <= 11; ++w) cboRuota.AddItem(c.NomiRuote[static_cast<std::size_t>(w)]);
    cboRuota.SetListIndex(0);
    // With an empty archive there is no first or last draw to read, and the pickers keep their
    // dates. A record whose date can't be read leaves its picker alone too.
    if (c.NumeroEstrazioni >= 1) {
        std::int32_t serial = 0;
        if (common::DataRecord(c.Estrazioni.Leggi(1), serial)) DTPickerDa.SetValue(serial);
        if (common::DataRecord(c.Estrazioni.Leggi(c.NumeroEstrazioni), serial)) DTPickerA.SetValue(serial);
    }
    RiempiMesi(cboMesi);
    c.FormCorrente = this;
    common::ImpostaColoriForm(*this);
    lblFont.SetCaption(common::LeggiIni(App, "Options", "NomeFontStampa", "Arial Narrow"));
    lblSizeFont.SetCaption(common::LeggiIni(App, "Options", "SizeFontStampa", "9"));
    RighePagina = LeggiRighe("RighePagina", 72);
    RighePaginaOrizzontale = LeggiRighe("RighePaginaOrizzontale", 48);
    lblRighe.SetCaption(std::to_string(RighePagina));
    lblRigheOrizzontali.SetCaption(std::to_string(RighePaginaOrizzontale));
}

// Shows one of two sets of controls: fonts, row counts and grouping for the detailed printout, or
// the date filters and the file button for the plain one. A control in neither list stays visible
// in both modes.
void frmStampaEstrazioni::chkDettagliata_Click() {
    const bool dettagliata = chkDettagliata.Value() == ui::vbChecked;
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &optDivisione[0], &optDivisione[1], &cmdFont, &lblFont, &lblSizeFont, &Label1[3], &cmdPrev, &lblRighe,
             &cmdNext, &Label1[4], &cmdPrevOrizz, &lblRigheOrizzontali, &cmdNextOrizz})
        c->SetVisible(dettagliata);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&chkMeseDi, &cboMesi, &chkData, &cboGiorno, &cboMesi1,
                                                              &Label2, &cmdPrintToFile})
        c->SetVisible(!dettagliata);
}

void frmStampaEstrazioni::cmdFont_Click() {
    // The dialog opens on the font shown; a cancel answers that font, written back unchanged.
    ui::Font font;
    font.Name = lblFont.Caption();
    font.Size = vb::Val(lblSizeFont.Caption());
    const bool scelto = ui::app().platform().ShowFont(font, "Scegli il font di stampa");
    // After a cancel the name is taken again from the label, whatever the dialog left in the font.
    if (!scelto) font.Name = lblFont.Caption();
    // An empty name ends here, before the labels or the settings change.
    if (font.Name.empty()) return;
    lblFont.SetCaption(font.Name);
    // The size label is rewritten only after a real choice, so a cancel keeps its text exactly.
    if (scelto) lblSizeFont.SetCaption(vb::Format(font.Size, "General Number", true));
    common::ScriviImpostazioni("Options", {{"NomeFontStampa", lblFont.Caption()}, {"SizeFontStampa", lblSizeFont.Caption()}});
}

// Moves a row count one step, shows it and saves it at once. The clamp holds it at the ends: a
// step up from 999 stays at 999. Saving on each click matters because StampaDettagliata reads the
// setting and not the field.
void frmStampaEstrazioni::Righe(std::int16_t& conta, ui::Label& etichetta, const char* chiave, int passo) {
    conta = static_cast<std::int16_t>(std::clamp(conta + passo, RigheMinime, RigheMassime));
    etichetta.SetCaption(std::to_string(conta));
    common::ScriviIni(App, "Options", chiave, std::to_string(conta));
}

// Checks the period, the near date and the wheel in turn, and leaves at the first that fails,
// before any printer setting is touched. The draws are collected before the printer dialog too, so
// an empty plain printout is refused without opening it.
void frmStampaEstrazioni::cmdStampa_Click() {
    common::Context& c = common::ctx();
    common::Periodo periodo;
    if (!common::LeggiPeriodo(&DTPickerDa, DTPickerA, periodo, {.SpostaPicker = true})) return;
    const std::int32_t inizio = periodo.Inizio, fine = periodo.Fine;
    if (fine < inizio) {
        ui::MsgBox("Data finale minore della data iniziale !", ui::vbExclamation);
        return;
    }
    c.IndiceInizioRicerca = inizio;
    c.IndiceFineRicerca = fine;
    FiltroStampa filtro;
    if (chkData.Value() == ui::vbChecked) {
        int giorno = 0, mese = 0;
        if (!LeggiDataVicina(cboGiorno, cboMesi1, giorno, mese)) return;
        // Month and day are packed into one number: 25 December becomes 12 * 100 + 25 = 1225.
        filtro.ChiaveVicina = mese * 100 + giorno;
    }
    // A list with no selection answers -1, which is raised to 0 and so counts as all wheels.
    const int ruota = std::max(0, cboRuota.ListIndex());
    const bool dettagliata = chkDettagliata.Value() == ui::vbChecked;
    // Asked before the printer dialog: the choice can't be printed whatever the dialog says.
    if (dettagliata && ruota == 0) {
        ui::MsgBox("Se si seleziona la stampa DETTAGLIATA \xC3\xA8 necessario selezionare una ruota singola!");
        return;
    }
    // The month filter follows the list's enabled state. Positions count from 0, so January at
    // position 0 becomes month 1.
    if (cboMesi.Enabled()) filtro.Mese = cboMesi.ListIndex() + 1;
    // The detailed printout shows every draw of the period, a row of dots for one not drawn.
    const std::vector<common::RecordEstrazione> estrazioni = EstrazioniStampaLotto(inizio, fine, filtro, ruota);
    // The detailed printout is exempt from this test because it walks the period itself and
    // doesn't use the filtered draws.
    if (!dettagliata && common::RifiutaStampaVuota(estrazioni.empty())) return;
    ui::PrinterDialogRequest richiesta;
    if (!ui::app().platform().ShowPrinter(richiesta)) return; // cancelled: nothing to say
    ui::Printer& p = ui::ThePrinter();
    p.Font = ui::Font{"Courier New", 12};
    // The titles are set before either printout starts, since PagineRuota receives them as
    // arguments.
    Titolo = "Quintara - Stampa estrazioni dal " + vb::FormatData(DTPickerDa.Value()) + " al " +
             vb::FormatData(DTPickerA.Value());
    Sottotitolo = "Ruota : " + vb::Trim(cboRuota.Text());
    if (cboMesi.Enabled()) Sottotitolo += " - Solo mese di " + cboMesi.Text();
    if (chkData.Value() == ui::vbChecked)
        Sottotitolo += " - Solo date vicine al " + cboGiorno.Text() + " " + cboMesi1.Text();
    if (dettagliata) {
        StampaDettagliata(inizio, fine, ruota);
        return;
    }
    std::vector<std::vector<PaginaStampa>> copie;
    // Each copy gets its own full set of pages, and a request for zero copies or fewer still
    // prints one.
    for (int copia = 0; copia < std::max(1, richiesta.Copies); ++copia) {
        if (ruota == 0) {
            copie.push_back(PagineTutteLeRuote(estrazioni));
        } else {
            std::vector<std::string> righe;
            for (const common::RecordEstrazione& r : estrazioni) righe.push_back(RigaRuotaLotto(r, ruota));
            copie.push_back(PagineRuota(Titolo, Sottotitolo, righe));
        }
        // The page number is set to the page count of the copy just built and doesn't add up over
        // the copies.
        NumeroPagina = static_cast<std::int32_t>(copie.back().size());
    }
    StampaCopie(copie, Caption());
}

// Prints the wheel's name and the two ruler lines at the top of each detailed page. Bold is
// switched off again straight after the name, or the rulers and rows would inherit it.
void frmStampaEstrazioni::IntestazioneDettagliata(bool quindicine) {
    ui::Printer& p = ui::ThePrinter();
    p.Print();
    p.PrintInline("Estrazioni della ruota di ");
    p.Font.Bold = true;
    p.PrintInline(cboRuota.Text());
    p.Font.Bold = false;
    p.Print();
    p.Print();
    for (const char* testo : {DecineTesto(quindicine), UnitaTesto(quindicine)}) {
        const std::string t = testo;
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (t[i] == ' ') continue;
            // The same formula places the marks in StampaDettagliata, which keeps digit and mark
            // in one column. The character at index 11 goes to 800 + 90 * 12 = 1880 twips.
            p.CurrentX = InizioGriglia + PassoCarattere * static_cast<double>(i + 1);
            p.PrintInline(std::string(1, t[i]));
        }
        p.Print();
    }
}

// Prints one line for each draw from inizio to fine: the short date, the grid of 90 numbers and
// the five numbers in drawn order. The wheel must be from 1 to 11, because ruota - 1 indexes the
// record; cmdStampa_Click turns 0 away beforehand.
void frmStampaEstrazioni::StampaDettagliata(std::int32_t inizio, std::int32_t fine, int ruota) {
    ui::Printer& p = ui::ThePrinter();
    const bool quindicine = optDivisione[1].Value();
    const std::vector<int> slot = SlotDettagliati(quindicine);
    // The count of grid columns, gaps included, tells where the five numbers at the right may
    // begin.
    const double ultimo = static_cast<double>(slot.size());
    const std::int16_t righePagina = LeggiRighe("RighePagina", 72);
    // The rows place their characters one by one, a column apart: a fixed-pitch font whose
    // characters fit their columns, so the dates and rulers read as words.
    p.Font = ui::ColumnFont(common::LeggiIni(App, "Options", "NomeFontStampa", "Arial Narrow"),
                            std::nearbyint(common::LeggiNumeroIni("Options", "SizeFontStampa", 9)), PassoCarattere);
    common::StampaProtetta([&](ui::Printer&) {
        // The first page gets its number and heading here; the callback below does the same for
        // the pages that follow.
        NumeroPagina = 1;
        IntestazioneDettagliata(quindicine);
        // The rows a page holds under its heading, at most the setting's count.
        common::RigheContate contate(p, righePagina, [&](int pagina) {
            NumeroPagina = pagina;
            IntestazioneDettagliata(quindicine);
        });
        const common::Context& c = common::ctx();
        for (std::int32_t i = inizio; i <= fine; ++i) {
            const common::RecordEstrazione& r = c.Estrazioni.Leggi(i);
            const std::string data = DataTesto(std::string_view(r.Data, 8));
            // Drops the century from the date: 12/01/1946 becomes 12/01/46, eight characters.
            const std::string breve = data.substr(0, 6) + data.substr(8, 2);
            for (std::size_t j = 0; j < breve.size(); ++j) {
                p.CurrentX = PassoCarattere * static_cast<double>(j);
                p.PrintInline(std::string(1, breve[j]));
            }
            // With 91 entries the numbers 1 to 90 index the array directly. A stored 0 marks entry
            // 0, which is never printed because slots of 0 are skipped, so a draw of zeros gives
            // dots alone.
            std::array<bool, 91> estratti{};
            for (int k = 0; k < 5; ++k) estratti[r.Ruote[ruota - 1][k]] = true;
            for (std::size_t s = 0; s < slot.size(); ++s) {
                if (slot[s] == 0) continue;
                p.CurrentX = InizioGriglia + PassoCarattere * static_cast<double>(s + 1);
                // Only the last digit is printed, as the ruler above gives the tens: 47 shows as 7
                // and 40 as 0.
                p.PrintInline(estratti[static_cast<std::size_t>(slot[s])] ? std::to_string(slot[s] % 10) : ".");
            }
            for (int k = 1; k <= 5; ++k) {
                // The numbers are 3 columns apart and start just past the grid. With 99 columns
                // the first stands at column 101, or 800 + 90 * 101 = 9890 twips, and the fifth at
                // column 113.
                p.CurrentX = InizioGriglia + PassoCarattere * (ultimo + 3 * k - 1);
                p.PrintInline(vb::ADestra(r.Ruote[ruota - 1][k - 1], 2));
            }
            p.Print();
            // The flag tells the row counter whether another draw follows; it is false for the
            // last one.
            contate.DopoRiga(i < fine);
        }
    }, common::AvvisoStampa::Programma, Caption());
}

// Writes the filtered draws of the period to a text file chosen by the user. Position 0 of the
// wheel list is accepted here and passed on as it is.
void frmStampaEstrazioni::cmdPrintToFile_Click() {
    // Everything chosen is checked before the file is touched: a refused date leaves it as it was.
    int mese = 0, giorno = 0;
    common::Periodo periodo;
    if (!common::LeggiPeriodo(&DTPickerDa, DTPickerA, periodo, {.SpostaPicker = true})) return;
    const std::int32_t inizio = periodo.Inizio, fine = periodo.Fine;
    // With neither box checked, month and day both stay 0. The month box alone sets the month and
    // leaves the day at 0, while a near date fills in both.
    if (chkMeseDi.Value() == ui::vbChecked) mese = cboMesi.ListIndex() + 1;
    if (chkData.Value() == ui::vbChecked && !LeggiDataVicina(cboGiorno, cboMesi1, giorno, mese)) return;
    const std::vector<std::string> righe = RigheFileLotto(inizio, fine, mese, giorno, std::max(0, cboRuota.ListIndex()));
    // The rows are built before the file name is asked for, so the call can be told whether there
    // is anything to write. An empty name ends the export with nothing written.
    const std::string file = common::ChiediFileRapporto(righe.empty(), "Archivio_Estrazioni.txt");
    if (file.empty()) return;
    common::ScriviRapporto(file, righe);
}

} // namespace archive
