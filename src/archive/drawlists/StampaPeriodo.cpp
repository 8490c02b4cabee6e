/*
 * Prints the draws of a date range, or writes them to a text file, from a window that leaves the
 * game's archive, rows, pages and file name to virtual methods. The print and file buttons follow
 * the same path: the pickers are resolved to draw indexes, the filters are read, the rows are
 * built, and only then is the user asked for a printer or a file. The free functions work on the
 * controls and copies passed to them and keep no state of their own. The Click handlers keep the
 * filter boxes and their lists in step, and the print relies on that.
 */
#include "archive/drawlists/StampaPeriodo.h"

#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>

namespace archive {

bool LeggiDataVicina(ui::ComboBox& cboGiorno, ui::ComboBox& cboMesi1, int& giorno, int& mese) {
    giorno = cboGiorno.ListIndex() + 1;
    mese = cboMesi1.ListIndex() + 1;
    // A list with nothing selected has index -1, so it gives 0 and is refused before
    // DataVicinaErrata sees it. Index 29 with index 1 gives 30 February, refused too.
    if (giorno < 1 || mese < 1 || DataVicinaErrata(giorno, mese)) {
        ui::MsgBox("Data errata !", ui::vbExclamation);
        cboGiorno.SetFocus();
        return false;
    }
    return true;
}

void RiempiMesi(ui::ComboBox& lista) {
    lista.Clear();
    for (int m = 1; m <= 12; ++m) lista.AddItem(vb::NomeMese(m));
    lista.SetListIndex(0);
}

namespace {

void StampaRighe(ui::Printer& p, const PaginaStampa& righe) {
    for (const RigaStampa& riga : righe) {
        p.Font.Bold = riga.Grassetto;
        const std::size_t primo = riga.Testo.find_first_not_of(' ');
        if (primo == std::string::npos) {
            p.Print();
            continue;
        }
        // Columns count from 1 and string positions from 0: a text with three leading blanks has
        // primo 3 and starts at column 4. The blanks themselves are not printed.
        p.Tab(static_cast<int>(primo) + 1);
        p.Print(riga.Testo.substr(primo));
    }
}

} // namespace

void StampaCopie(const std::vector<std::vector<PaginaStampa>>& copie, const std::string& luogo) {
    // A printer that fails is said, not passed over: the user would wait for pages.
    common::StampaProtetta([&](ui::Printer& p) {
        for (const std::vector<PaginaStampa>& pagine : copie) {
            for (std::size_t n = 0; n < pagine.size(); ++n) {
                // The break comes before each page but the first, so a copy never ends with an
                // empty sheet; EndDoc closes the last page.
                if (n > 0) p.NewPage();
                StampaRighe(p, pagine[n]);
            }
            p.Font.Bold = false;
            p.EndDoc();
        }
    }, common::AvvisoStampa::Programma, luogo);
}

int StampaCopie(const std::vector<CopiaConTestata>& copie, const std::string& luogo) {
    int pagine = 0;
    common::StampaProtetta([&](ui::Printer& p) {
        for (const CopiaConTestata& copia : copie) {
            // The first page's header is already in Righe, so counting starts at 1 and the first
            // page opened by the printer asks for header 2. A copy that fills three pages leaves 3
            // here. The count restarts with each copy.
            pagine = copia.Righe.empty() ? 0 : 1;
            // The page ends where it is full, and the next opens with its own header.
            ui::PageHeadingScope testataPagine(p, [&](ui::Printer& stampante) {
                StampaRighe(stampante, copia.Testata(++pagine));
            });
            StampaRighe(p, copia.Righe);
            p.Font.Bold = false;
            p.EndDoc();
        }
    }, common::AvvisoStampa::Programma, luogo);
    return pagine;
}

void ImpostaFiltriData(ui::CheckBox& chkMeseDi, ui::CheckBox& chkData, ui::ComboBox& cboMesi,
                       ui::ComboBox& cboGiorno, ui::ComboBox& cboMesi1) {
    chkMeseDi.SetToolTipText("Permette di selezionare un singolo mese");
    chkData.SetToolTipText("Permette di selezionare una singola data di estrazione");
    cboMesi.Style = 2;
    cboMesi.SetToolTipText("Mese");
    cboMesi.SetEnabled(false);
    cboGiorno.Style = 2;
    cboGiorno.SetToolTipText("Giorno");
    // Days go in ascending order from 1, so index + 1 is the day, as LeggiDataVicina takes it. The
    // month lists follow the same rule. cboMesi gets no items here: Form_Load fills it through
    // RiempiMesi.
    for (int g = 1; g <= 31; ++g) cboGiorno.AddItem(std::to_string(g));
    cboGiorno.SetEnabled(false);
    cboMesi1.Style = 2;
    cboMesi1.SetToolTipText("Mese");
    for (int m = 1; m <= 12; ++m) cboMesi1.AddItem(vb::NomeMese(m));
    cboMesi1.SetEnabled(false);
}

void ClickMeseDi(ui::CheckBox& chkMeseDi, ui::CheckBox& chkData, ui::ComboBox& cboMesi, ui::ComboBox& cboGiorno,
                 ui::ComboBox& cboMesi1) {
    if (chkMeseDi.Value() == ui::vbChecked) {
        // Unticking the other box may run ClickData in turn; its else branch only disables the two
        // date lists, which agrees with what is set here.
        chkData.SetValue(ui::vbUnchecked);
        cboGiorno.SetEnabled(false);
        cboMesi1.SetEnabled(false);
        cboMesi.SetEnabled(true);
    } else {
        cboMesi.SetEnabled(false);
    }
}

void ClickData(ui::CheckBox& chkMeseDi, ui::CheckBox& chkData, ui::ComboBox& cboMesi, ui::ComboBox& cboGiorno,
               ui::ComboBox& cboMesi1) {
    if (chkData.Value() == ui::vbChecked) {
        cboGiorno.SetEnabled(true);
        cboMesi1.SetEnabled(true);
        cboMesi.SetEnabled(false);
        chkMeseDi.SetValue(ui::vbUnchecked);
        // Ticking the box starts again from 1 January, so both lists hold a valid choice; a date
        // chosen earlier is lost.
        cboGiorno.SetListIndex(0);
        cboMesi1.SetListIndex(0);
    } else {
        cboGiorno.SetEnabled(false);
        cboMesi1.SetEnabled(false);
    }
}

StampaPeriodo::StampaPeriodo(const char* nome, const char* titolo) : ui::Form(nome), titolo_(titolo) {
    SetCaption(titolo);
    SetClientSize(6480, 3996);
    SetMinButton(false);
    SetMaxButton(false);
    ImpostaFiltriData(chkMeseDi, chkData, cboMesi, cboGiorno, cboMesi1);

    // The handlers only run after construction. Form_Load calls Super() and the other pure virtual
    // methods, which must not be called from this constructor, while the derived part doesn't
    // exist yet.
    FormLoad = [this] { Form_Load(); };
    chkMeseDi.Click = [this] { ClickMeseDi(chkMeseDi, chkData, cboMesi, cboGiorno, cboMesi1); };
    chkData.Click = [this] { ClickData(chkMeseDi, chkData, cboMesi, cboGiorno, cboMesi1); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(1110); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
}

void StampaPeriodo::Form_Load() {
    common::Context& c = common::ctx();
    c.FormCorrente = this;
    // The game's own archive, whatever the current game: an index beyond it takes its last draw.
    auto data = [this, &c](std::int32_t n, std::int32_t& serial) {
        const std::int32_t conta = Super() ? c.NumeroEstrazioniSuper : c.NumeroEstrazioni;
        // An empty archive leaves the picker as it was. The test must come before the clamp, whose
        // upper bound may not be below 1. With 500 draws, index 620 becomes 500 and index 0
        // becomes 1.
        if (conta < 1) return false;
        n = std::clamp<std::int32_t>(n, 1, conta);
        return Super() ? common::DataRecord(c.SuperEnalotto.Leggi(n), serial)
                       : common::DataRecord(c.Estrazioni.Leggi(n), serial);
    };
    std::int32_t serial = 0;
    if (data(PrimaEstrazione(), serial)) DTPickerDa.SetValue(serial);
    if (data(UltimaEstrazione(), serial)) DTPickerA.SetValue(serial);
    RiempiMesi(cboMesi);
    common::ImpostaColoriForm(*this);
}

void StampaPeriodo::cmdStampa_Click() {
    common::Context& c = common::ctx();
    common::Periodo periodo;
    if (!common::LeggiPeriodo(&DTPickerDa, DTPickerA, periodo, {.SpostaPicker = true, .SuperEnalotto = Super()})) return;
    const std::int32_t inizio = periodo.Inizio, fine = periodo.Fine;
    if (fine < inizio) {
        ui::MsgBox("Data finale minore della data iniziale !", ui::vbExclamation);
        return;
    }
    // The range is stored before the filters and the dialog, so it stays in the context even when
    // the print is then refused or cancelled.
    c.IndiceInizioRicerca = inizio;
    c.IndiceFineRicerca = fine;
    FiltroStampa filtro;
    if (chkData.Value() == ui::vbChecked) {
        int giorno = 0, mese = 0;
        if (!LeggiDataVicina(cboGiorno, cboMesi1, giorno, mese)) return;
        // The key sorts dates by month, then day: 15 March gives 3 × 100 + 15 = 315, below 1
        // April, 401.
        filtro.ChiaveVicina = mese * 100 + giorno;
    }
    const std::string titolo =
        titolo_ + " dal " + vb::FormatData(DTPickerDa.Value()) + " al " + vb::FormatData(DTPickerA.Value());
    std::string sottotitolo;
    // The month filter is read from the list being enabled, not from its box. This holds only as
    // long as the Click handlers enable cboMesi exactly when chkMeseDi is ticked.
    if (cboMesi.Enabled()) {
        sottotitolo = "Solo mese di " + cboMesi.Text();
        filtro.Mese = cboMesi.ListIndex() + 1;
    }
    if (chkData.Value() == ui::vbChecked)
        sottotitolo += " - Solo date vicine al " + cboGiorno.Text() + " " + cboMesi1.Text();
    const std::vector<std::string> righe = RigheStampa(inizio, fine, filtro);
    if (common::RifiutaStampaVuota(righe.empty())) return;
    ui::PrinterDialogRequest richiesta;
    if (!ui::app().platform().ShowPrinter(richiesta)) return; // cancelled: nothing to say
    ui::Printer& p = ui::ThePrinter();
    p.Font = ui::Font{"Courier New", 12};
    // At least one copy is made, even if the dialog returns 0. The pages are built once and
    // repeated for every copy.
    const std::vector<CopiaConTestata> copie(static_cast<std::size_t>(std::max(1, richiesta.Copies)),
                                             Pagine(righe, titolo, sottotitolo));
    NumeroPagina = StampaCopie(copie, Caption());
}

void StampaPeriodo::cmdPrintToFile_Click() {
    // Everything the user chose is checked before the file is touched: a refused date
    // leaves the file as it was.
    int mese = 0, giorno = 0;
    common::Periodo periodo;
    if (!common::LeggiPeriodo(&DTPickerDa, DTPickerA, periodo, {.SpostaPicker = true, .SuperEnalotto = Super()})) return;
    const std::int32_t inizio = periodo.Inizio, fine = periodo.Fine;
    if (chkMeseDi.Value() == ui::vbChecked) mese = cboMesi.ListIndex() + 1;
    // The date overwrites mese with its own month. RigheFile thus gets a plain day and month, 15
    // and 3 for 15 March, and not the key 315 that the print uses.
    if (chkData.Value() == ui::vbChecked && !LeggiDataVicina(cboGiorno, cboMesi1, giorno, mese)) return;
    // A period with no draw of the game (before its first one) is refused before the dialog.
    const std::vector<std::string> righe = RigheFile(inizio, fine, mese, giorno);
    const std::string file = common::ChiediFileRapporto(righe.empty(), NomeFile());
    // An empty name ends the command with nothing written.
    if (file.empty()) return;
    common::ScriviRapporto(file, righe);
}

} // namespace archive
