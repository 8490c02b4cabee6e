/*
 * Builds, calculates and outputs a probabilistic table whose variant is fixed at construction.
 * Loading prepares the period and the lists; a calculation checks the period, lets the derived
 * window complete the parameters, runs CalcolaTabella and stores the rows in tabella_. The list,
 * the semicolon-separated file and the printout are all made from those stored rows. Derived
 * windows join in through the virtual methods, and other windows can follow the same table object
 * through the weak pointer that Tabella() gives out.
 */
#include "rational/probtables/FinestraTabella.h"

#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "stats/searches/TabellaRicercaNumeri.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>

namespace rational::probtables {

FinestraTabella::FinestraTabella(const char* nome, const char* titolo, Variante variante)
    : ui::Form(nome), variante_(variante) {
    SetCaption(titolo);
    SetClientSize(15216, 9048);
    cboMinimo.Style = 2;
    cboVisualizza.Style = 2;
    cboVisualizza.AddItem("Visualizza estrazioni intere");
    cboVisualizza.AddItem("Visualizza singole posizioni");
    ui::Font courier = ListView2.Font();
    courier.Name = "Courier New";
    courier.Size = 9;
    ListView2.SetFont(courier);
    const Layout l = LayoutDi(variante);
    const std::vector<std::string> titoli = TitoliMostrati(variante, false);
    // Column 0 is 1000 wide, columns 1 to Gruppi() take a width that depends on the group size,
    // and those after them stay at 400.
    for (std::size_t c = 0; c < titoli.size(); ++c) {
        int larghezza = 400;
        if (c == 0) larghezza = 1000;
        else if (static_cast<int>(c) <= l.Gruppi())
            larghezza = l.Gruppo == 15 ? 1760 : l.Gruppo == 6 ? (c <= 9 ? 810 : 840) : 1250;
        ListView2.AddColumn(titoli[c], larghezza);
    }
    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    txtDataInizio.KeyPress = [](int& tasto) { FiltroData(tasto); };
    txtDataFine.KeyPress = [](int& tasto) { FiltroData(tasto); };
}

// Setting the key to 0 drops the character. Codes below 32 pass, so that backspace (8) still edits
// the box.
void FinestraTabella::FiltroData(int& tasto) {
    if (tasto < 32 || tasto == '/' || (tasto >= '0' && tasto <= '9')) return;
    tasto = 0;
}

void FinestraTabella::CaricaSelezione() { common::CaricaSettaggiRicerca(true); }

void FinestraTabella::Form_Load() {
    // The button belongs to the derived window, whose members are built after this base
    // constructor has run, so its click can only be connected at load. It stays null in variants
    // without it.
    if (excel_) excel_->Click = [this] { cmdExcel_Click(); };
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    // Must come before the end date is parsed below, since the opening period is worked out from
    // the text in that box.
    CaricaSelezione();
    common::ImpostaColoriForm(*this);
    // The table opens on the year up to the stored end date.
    std::int32_t fine = 0;
    if (vb::ParseData(txtDataFine.Text(), fine)) {
        int anno = 0, mese = 0, giorno = 0;
        vb::SplitDate(fine, anno, mese, giorno);
        // The day is cut to the length of the month a year earlier: 29/02/2024 gives 28/02/2023,
        // not a day that does not exist.
        const std::int32_t inizio = vb::DateSerial(anno - 1, mese, std::min(giorno, vb::DaysInMonth(anno - 1, mese)));
        const auto r = common::CercaEstrazione(vb::FormatData(inizio), false);
        if (!r.ErroreData) txtDataInizio.SetText(vb::FormatData(r.DataEstrazioneTrovata));
    }
    for (char ch = '0'; ch <= '9'; ++ch) cboMinimo.AddItem(std::string(1, ch));
    for (char ch = 'A'; ch <= 'Z'; ++ch) cboMinimo.AddItem(std::string(1, ch));
    cboMinimo.SetListIndex(9);
    cboVisualizza.SetListIndex(0);
}

// The list and the stored table are emptied together, so that the outputs never hold rows the
// screen has dropped. The table object itself is kept, so weak pointers to it stay valid.
void FinestraTabella::SvuotaLista() {
    ListView2.Clear();
    tabella_->Svuota();
}

// Only the heading texts change, the widths stay. The shorter of the two sizes bounds the loop,
// and Changed() follows because the texts are written straight into the headers.
void FinestraTabella::TitoliNumeri(bool posizioni) {
    const std::vector<std::string> titoli = TitoliMostrati(variante_, posizioni);
    auto& colonne = ListView2.ColumnHeaders();
    for (std::size_t c = 0; c < std::min(titoli.size(), colonne.size()); ++c) colonne[c].Text = titoli[c];
    ListView2.Changed();
}

// Each box is rewritten with the date of the draw found, so the window shows the period really
// used; this happens even when a later check fails. Draw 4123 is the first accepted as a start,
// and a period of a single draw is allowed. An empty result tells the caller to stop.
std::optional<common::Periodo> FinestraTabella::LeggiPeriodoTabella() {
    const auto inizio = common::CercaEstrazione(txtDataInizio.Text(), false);
    if (inizio.ErroreData) return std::nullopt;
    txtDataInizio.SetText(vb::FormatData(inizio.DataEstrazioneTrovata));
    // The rows need the history before the first draw.
    if (inizio.EstrazioneTrovata <= 4122) {
        ui::MsgBox("Data non supportata!", ui::vbExclamation, "Errore");
        return std::nullopt;
    }
    const auto fine = common::CercaEstrazione(txtDataFine.Text(), false);
    if (fine.ErroreData) return std::nullopt;
    txtDataFine.SetText(vb::FormatData(fine.DataEstrazioneTrovata));
    if (fine.EstrazioneTrovata < inizio.EstrazioneTrovata) {
        ui::MsgBox("Data fine minore della data inizio!", ui::vbExclamation, "Errore");
        return std::nullopt;
    }
    return common::PeriodoEstrazioni(false, inizio.EstrazioneTrovata, fine.EstrazioneTrovata);
}

namespace {

// The SuperEnalotto draws dated within the period's two Lotto dates, found by the
// SuperEnalotto date search rather than by reading its archive at the Lotto indexes, so an
// archive not aligned with the Lotto one still gives the period's draws. A period past its
// last draw ends there; one wholly after it, or an archive without draws, gives no draw.
common::Periodo PeriodoSuper(const common::Periodo& lotto) {
    // The SuperEnalotto draws keep the Lotto dates that chose them.
    const auto periodo = [&](std::int32_t inizio, std::int32_t fine) {
        return common::Periodo{inizio, fine, lotto.DataInizio, lotto.DataFine, lotto.Testo};
    };
    const auto& archivio = common::ctx().SuperEnalotto;
    std::int32_t ultima = 0, da = 0, a = 0;
    // The order of the tests matters: the count is checked before the last record is read, and
    // ultima, da and a are filled before they are compared. The period 1 to 0 ends before it
    // starts, which is how "no draw" is expressed.
    if (archivio.Conta() < common::EstrazioneInizio1947 || !common::DataRecord(archivio[archivio.Conta()], ultima) ||
        !vb::ParseData(lotto.DataInizio, da) || !vb::ParseData(lotto.DataFine, a) || da > ultima ||
        a < vb::DateSerial(1947, 1, 4))
        return periodo(1, 0);
    // The SuperEnalotto date search starts from 04/01/1947.
    const auto inizio =
        common::CercaEstrazioneSuperEnalotto(vb::FormatData(std::max(da, vb::DateSerial(1947, 1, 4))), false);
    // The end is brought back to the last SuperEnalotto draw, so a Lotto period running past it is
    // shortened, not refused.
    const auto fine = common::CercaEstrazioneSuperEnalotto(vb::FormatData(std::min(a, ultima)), true);
    if (inizio.ErroreData || fine.ErroreData) return periodo(1, 0);
    return periodo(inizio.EstrazioneTrovata, fine.EstrazioneTrovata);
}

} // namespace

// All checks come before SvuotaLista: a refused selection, date or parameter leaves the table
// already shown in place.
void FinestraTabella::cmdCalcola_Click() {
    if (common::Esecuzione::InCorso()) return;
    if (!PrimaDelCalcolo()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    const auto periodo = LeggiPeriodoTabella();
    if (!periodo) return;
    ParametriTabella p;
    p.Tipo = variante_;
    p.Periodo = *periodo;
    // Only the first character of the minimum counts, and an empty box is read as '9'.
    p.Soglia = stats::SogliaDaCarattere(cboMinimo.Text().empty() ? '9' : cboMinimo.Text()[0]);
    p.Posizioni = PosizioniScelte();
    if (!Parametri(p)) return;
    // Converted only here because the boxes hold Lotto dates; from this point p.Periodo holds
    // SuperEnalotto draw numbers while periodo keeps the Lotto ones.
    if (variante_ == Variante::Super) p.Periodo = PeriodoSuper(p.Periodo);

    const std::int32_t passi = periodo->Fine - periodo->Inizio;
    // A single-draw period gives 0 steps, and the bar then keeps its earlier maximum.
    if (passi > 0) ProgressBar1.SetMax(passi);
    SvuotaLista();
    // The heading rows are listed before the run and remain if it gives nothing to show; this flag
    // lets RigheLista repeat them.
    tabella_->Intestata = true;
    for (const RigaLista& r : RigheIntestazione(variante_)) ListView2.Add(r.Testo, r.Celle);
    TitoliNumeri(p.Posizioni);

    const auto& c = common::ctx();
    common::OpzioniEsecuzione o;
    o.Esc = true;
    o.Barra = &ProgressBar1;
    const std::int32_t primo = p.Periodo.Inizio;
    const auto esito = common::Esegui(*this, o, [&](common::Esecuzione& e) {
        return CalcolaTabella(c.Estrazioni.Tutti(), c.SuperEnalotto.Tutti(), p, [&](std::int32_t m) {
            // The bar moves once every 50 draws, counting the first as 1: from draw 5000 the first
            // report comes at 5049. The stop request is tested at every call.
            if ((m - primo + 1) % 50 == 0) e.Progresso(m - primo + 1);
            return e.Stop();
        });
    });
    if (!esito.Mostrabile()) return;
    tabella_->Righe = esito.Righe;
    for (const RigaTabella& r : tabella_->Righe) {
        const RigaLista l = RigaMostrata(variante_, r);
        ListView2.Add(l.Testo, l.Celle);
    }
    Mostrate(tabella_->Righe);
    // Fills the bar, since the last report can fall short: over 121 draws it comes at 100.
    ProgressBar1.SetValue(ProgressBar1.Max());
}

std::vector<RigaLista> FinestraTabella::RigheLista() const {
    std::vector<RigaLista> righe;
    if (!tabella_->Intestata) return righe;
    righe = RigheIntestazione(variante_);
    for (const RigaTabella& r : tabella_->Righe) righe.push_back(RigaDellaLista(variante_, r));
    return righe;
}

void FinestraTabella::cmdExcel_Click() {
    const std::string file = common::ChiediFileRapporto(
        tabella_->Conta() == 0, "Tabella_probabilistica_" + NomeFile() + ".csv", common::FiltroCsv);
    if (file.empty()) return;
    common::ScriviRapporto(file, RigheCsv(variante_, PosizioniScelte(), RigheLista()));
}

namespace {

// The slot width that keeps a row within the printable width: the row's last slot is the end of
// its last drawn number (three slots a number after the 90 numbers' groups) or of the wheel's
// code. The sestine and the seats' tables would end past a portrait sheet at 90 twips a slot.
int PassoCheSta(const stats::DatiStampaTabellaRicerca& d, bool colonnaRuota, double larghezza) {
    const int g = d.Gruppo == 15 || d.Gruppo == 6 ? d.Gruppo : 10;
    // The 90 numbers take a slot each, plus one between groups, plus 3: groups of 10 have 89 / 10
    // = 8 gaps, so the first drawn number starts at slot 101.
    const int primo = 90 + 89 / g + 3;
    // With five numbers the row ends at 101 + 3 * 4 + 2 = 115; a wheel code at offset 16 takes it
    // to 101 + 16 + 2 = 119.
    int ultimo = d.Posizioni ? primo + 9 : primo + 3 * (std::clamp(d.QuantiNumeri, 1, 6) - 1) + 2;
    if (colonnaRuota) ultimo = std::max(ultimo, primo + (d.Posizioni ? d.ScartoRuotaPosizioni : d.ScartoRuota) + 2);
    // With 119 slots, 10710 twips left after the margin give 90 a slot. The result never exceeds
    // the requested Passo, which must be at least 1 for the clamp to be valid.
    return std::clamp(static_cast<int>((larghezza - d.Margine) / ultimo), 1, d.Passo);
}

} // namespace

void FinestraTabella::cmdStampa_Click() {
    // Before a calculation there is nothing to print: no sheet of headings alone.
    if (common::RifiutaStampaVuota(tabella_->Conta() == 0)) return;
    // Held in an optional so that the wait pointer is set for Decine alone, yet the object lives
    // until the method ends.
    std::optional<common::CMouse> mouse;
    if (variante_ == Variante::Decine) mouse.emplace().SetPointer(11);
    const Layout l = LayoutDi(variante_);
    stats::DatiStampaTabellaRicerca d;
    d.Posizioni = PosizioniScelte();
    d.Gruppo = l.Gruppo;
    d.QuantiNumeri = l.QuantiNumeri;
    d.Font = common::LeggiIni("Quintara11", "Options", "NomeFontStampa", "Arial Narrow");
    d.Dimensione = common::LeggiInteroIni("Options", "SizeFontStampa", 9, true);
    // Variants without the check box have a null pointer here and take the portrait settings.
    const bool orizzontale = orizzontale_ && orizzontale_->Value() == ui::vbChecked;
    const int righe = common::LeggiInteroIni("Options", orizzontale ? "RighePaginaOrizzontale" : "RighePagina",
                                              orizzontale ? 48 : 72, true);
    // The SuperEnalotto table keeps the stored page length whatever the font.
    d.RighePagina =
        std::max(1, variante_ == Variante::Super ? righe : stats::RighePaginaTabella(righe, d.Dimensione, orizzontale));
    if (orizzontale) {
        d.Passo = variante_ == Variante::Sestine ? 125 : 135;
        d.Margine = 1100;
    }
    // The seat's wheel code stands one slot further than in the number search's table.
    d.ScartoRuota = 16;
    d.ScartoRuotaPosizioni = 11;
    // Called after the common fields are set, so what the derived window writes into d stands.
    TitoloStampa(d);
    for (const RigaTabella& r : tabella_->Righe) {
        stats::RigaTabellaRicerca s;
        s.Salto = r.Separatore;
        s.Testo = r.Separatore ? " " : r.Data;
        s.Codice = r.Codice;
        // At most six numbers are copied, however many the row holds.
        for (std::size_t q = 0; q < std::min<std::size_t>(r.Numeri.size(), 6); ++q) s.Numeri[q] = r.Numeri[q];
        // The wheel number indexes the table of codes, so a row outside 1 to 11 gets none.
        if (l.ColonnaRuota && r.Ruota >= 1 && r.Ruota <= 11)
            s.Ruota = std::string(common::SigleRuoteLotto[static_cast<std::size_t>(r.Ruota)]);
        d.Righe.push_back(std::move(s));
    }
    common::StampaConDialogo(
        [&](ui::Printer& stampante, int) {
            // The orientation is set before ScaleWidth is read below, because the printable width
            // depends on it. The slot width is fitted on a copy, leaving d with the full Passo.
            if (orizzontale_) stampante.SetOrientation(orizzontale ? ui::vbPRORLandscape : ui::vbPRORPortrait);
            stats::DatiStampaTabellaRicerca foglio = d;
            foglio.Passo = PassoCheSta(foglio, l.ColonnaRuota, stampante.ScaleWidth());
            stats::StampaTabellaRicerca(stampante, foglio);
        },
        common::AvvisoStampa::Testo);
}

} // namespace rational::probtables
