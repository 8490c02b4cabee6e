/*
 * Lets the user compose a Lotto bet, keep a list of bets, save and load it, and print it on slips
 * or as a table. ControllaGiocata guards the way from the boxes to the list or the printer. The
 * list's cells are the working data: saving, totals and printing read them back, including a code
 * of the wheels in a column of width 0. Stakes are held by slot, 1 to 11, while the list shows
 * them in another order, so ColonnaImporto must be used to pass from slot to column.
 */
#include "bets/wagers/frmGiocate.h"

#include "bets/slips/modStampaSchedina.h"
#include "bets/slips/modStampaSchedinaC.h"
#include "bets/wagers/RegoleGiocata.h"
#include "bets/wagers/StampaGiocate.h"
#include "bets/wagers/frmStampaBollette.h"
#include "common/Context.h"
#include "common/TestataRapporto.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bets {

namespace {

// These are column positions counted with the row number as column 0. The vectors passed to the
// list leave that column out, which is why cells are written at the column minus 1.
constexpr int ColonnaNumeri = 1, ColonnaCodice = 2, ColonnaRuote = 3, ColonnaTotale = 4;

// Cents of an amount, to the nearest whole, halves to even.
std::int64_t Centesimi(double euro) {
    // An absurd stake typed in a box holds at the largest amount, as the total shows it.
    if (!(std::fabs(euro) < 9e16)) return CentesimiImporto(Importo::Da(euro));
    // The first rounding, to six decimals, removes the noise of binary fractions before the half
    // is judged. 0.575 times 100 falls just short of 57.5 and would give 57; rounded first it is
    // 57.5, which goes to the even 58.
    return static_cast<std::int64_t>(std::nearbyint(vb::Round(euro * 100.0, 6)));
}

std::string Euro(Importo importo) { return vb::Format(importo.Euro(), "##0.00", true); }

// The stake row of the slip for stake slot 1 to 11.
int RigaSchedina(int slot) {
    // Slots 1 to 5 have a row each. The determinati, slots 6 to 10, share row 6 and are told apart
    // by the box StampaCasellaLotto marks.
    if (slot <= 5) return slot;
    return slot == ImportoAmbetto ? 7 : 6;
}

} // namespace

// Ambetto is the last slot but is shown right after Estratto, which pushes the others one column
// on: slot 2 goes to column 7, slot 5 to 10, slot 10 to 15. The order must match the column list
// in the constructor.
int ColonnaImporto(int slot) {
    if (slot == ImportoEstratto) return 5;
    if (slot == ImportoAmbetto) return 6;
    return slot + 5;
}

frmGiocate::frmGiocate() : FinestraGiocate(FormName, {"File giocate Quintara (*.Gio)|*.Gio", "File_Bollette",
                                                      "\\Giocate\\Default.gio", "frmGiocate"}) {
    SetCaption("Giocate Lotto");
    SetClientSize(9495, 10095);
    AccostaElenco(*this);
    MostraFrameDettaglio(*this, false); // until a row is double-clicked
    static const std::pair<const char*, int> colonne[] = {
        {"N.", 400},        {"Numeri", 2450},     {"CodiceRuote", 0},   {"Ruote", 2000},       {"Totale", 800},
        {"Estratto", 800},  {"Ambetto", 800},     {"Ambo", 800},        {"Terno", 800},        {"Quaterna", 800},
        {"Cinquina", 800},  {"1° Estratto", 850}, {"2° Estratto", 850}, {"3° Estratto", 850}, {"4° Estratto", 850},
        {"5° Estratto", 850}};
    // The sixteen columns are the row number and the fifteen cells that cmdAggiungi_Click and
    // CaricaRighe fill.
    for (auto [testo, larghezza] : colonne) ListView1.AddColumn(testo, larghezza);
    txtImportoTotale.Locked = true;

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int& Cancel) { Form_Unload(Cancel); };
    for (int i = 0; i <= 11; ++i) chkRuota[i].Click = [this, i] { chkRuota_Click(i); };
    for (int i = 1; i <= 11; ++i) {
        auto& box = txtImporto[i];
        box.GotFocus = [&box] {
            box.SelStart = 0;
            box.SelLength = 10;
        };
        box.KeyPress = [this, i](int& k) { txtImporto_KeyPress(i, k); };
        box.Change = [this] { AggiornaTotaleBolletta(); };
        box.LostFocus = [this, i] { txtImporto_LostFocus(i); };
    }
    cmdAggiungi.Click = [this] { cmdAggiungi_Click(); };
    cmdCancellaImporti.Click = [this] { cmdCancellaImporti_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdStampaBollettainArchivio.Click = [this] { cmdStampaBollettainArchivio_Click(); };
    cmdStampaBollette.Click = [this] { cmdStampaBollette_Click(); };
    cmdStampaTabulato.Click = [this] { cmdStampaTabulato_Click(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(7040); };
}

void frmGiocate::Form_Load() {
    CaricaAllAvvio();
    common::ctx().FormCorrente = this;
    common::PosizionaForm(*this, common::ctx().PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    common::CaricaRuoteGiocate();
    // The stakes of the last session come back under the same keys that Form_Unload writes. "0.00"
    // is the stored form of an empty box, so it is not shown.
    for (int i = 1; i <= 11; ++i) {
        std::string v = vb::Trim(common::LeggiIni("Quintara11", "Settings", "importo " + std::to_string(i), ""));
        if (v != "0.00") txtImporto[i].SetText(v);
    }
    SuggerimentiGiocate(*this);
    cmdCancellaImporti.SetToolTipText("Azzera tutti gli importi della giocata");
    lblTotaleGiocate.SetToolTipText("Spesa totale delle giocate in elenco");
    fraDettaglio.SetBackColor(ui::Giallo);
}

void frmGiocate::Form_Unload(int&) {
    for (int i = 1; i <= 11; ++i)
        common::ScriviIni("Quintara11", "Settings", "importo " + std::to_string(i),
                          ValoreImporto(i) != 0 ? txtImporto[i].Text() : "0.00");
    ScriviPercorsoIni();
    common::SalvaPosizioneForm(*this);
}

// --- Editing the bet -----------------------------------------------------------------

void frmGiocate::chkRuota_Click(int i) {
    common::ctx().FormCorrente = this;
    common::CambiaModificaCancellaRuotaGiocate(*this, i);
}

// The comma is turned into a point because Val reads only the point as decimal mark: "2,50" gives
// 2.5. An empty box counts as 0.
double frmGiocate::ValoreImporto(int i) const {
    std::string testo = txtImporto[i].Text();
    std::replace(testo.begin(), testo.end(), ',', '.');
    try {
        return vb::Val(testo);
    } catch (const vb::Overflow&) {
        // More digits than a double holds: the stake is as large as a long one, not an error.
        const auto segno = testo.find_first_not_of(' ');
        const double infinito = std::numeric_limits<double>::infinity();
        return segno != std::string::npos && testo[segno] == '-' ? -infinito : infinito;
    }
}

// A comma becomes a point here, so typed stakes hold points. Returning early keeps the point away
// from the numeric filter.
void frmGiocate::txtImporto_KeyPress(int, int& KeyAscii) {
    if (KeyAscii == '.') return;
    if (KeyAscii == ',') {
        KeyAscii = '.';
        return;
    }
    KeyAscii = common::FiltraTastoNumerico(KeyAscii, false, false);
}

// A stake that is zero, negative or not a number empties the box. A refused one is left as typed
// and selected for correction, and an accepted one is rewritten in the standard form.
void frmGiocate::txtImporto_LostFocus(int i) {
    double importo = ValoreImporto(i);
    if (importo > 0) {
        if (const char* e = ErroreImportoSorte(Centesimi(importo))) {
            ui::MsgBox(e, ui::vbOKOnly, "Errore");
            SelezionaBox(txtImporto[i]);
        } else {
            // The flag keeps the rewriting from setting off a new total through the Change
            // handler; it must be lowered again or the total would stop following the boxes.
            FormattazioneImporto = true;
            txtImporto[i].SetText(Importo::Da(importo).Testo());
            FormattazioneImporto = false;
        }
    } else {
        txtImporto[i].SetText("");
    }
}

void frmGiocate::AggiornaTotaleBolletta() {
    if (FormattazioneImporto) return;
    double somma = 0;
    for (int i = 1; i <= 11; ++i) somma += ValoreImporto(i);
    txtImportoTotale.SetText(Importo::Da(somma).TestoEuro());
}

void frmGiocate::cmdCancellaImporti_Click() {
    for (int i = 1; i <= 11; ++i) txtImporto[i].SetText("");
}

// Besides judging the bet it empties boxes whose stake is zero or less, so callers can read the
// boxes again afterwards. On failure it has shown the message itself, and callers just return.
bool frmGiocate::ControllaGiocata() {
    if (!ControllaNumeri()) return false;
    const int n = static_cast<int>(NumeriBox().size());
    std::int64_t totale = 0;
    std::array<bool, 12> giocata{};
    for (int i = 1; i <= 11; ++i) {
        if (txtImporto[i].Text().empty()) continue;
        std::int64_t cent = CentesimiImporto(ImportoDaTesto(txtImporto[i].Text()));
        totale += cent;
        if (cent <= 0) {
            txtImporto[i].SetText("");
            continue;
        }
        if (const char* e = ErroreImportoSorte(cent)) {
            ui::MsgBox(e, ui::vbOKOnly, "Errore");
            SelezionaBox(txtImporto[i]);
            return false;
        }
        // Marks the slots really played, so that ErroreNumeriGiocata can compare them with how
        // many numbers there are.
        giocata[static_cast<std::size_t>(i)] = true;
    }
    // Every pair of determinati is compared, and only two filled boxes can clash. With 1 in slot 6
    // and 2 in slot 8 the message appears and slot 8 is selected. The amounts must agree because
    // they share one row of the slip.
    for (int i = 6; i <= 9; ++i)
        for (int j = i + 1; j <= 10; ++j) {
            Importo a = ImportoDaTesto(txtImporto[i].Text()), b = ImportoDaTesto(txtImporto[j].Text());
            if (a != Importo() && b != Importo() && a != b) {
                ui::MsgBox("L'importo degli estratti determinati deve essere uguale!", ui::vbOKOnly, "Errore");
                SelezionaBox(txtImporto[j]);
                return false;
            }
        }
    // Only the first problem is reported, in this order: total, count of numbers against the
    // sorti, then wheels.
    const char* errore = ErroreTotaleGiocata(totale);
    if (!errore) errore = ErroreNumeriGiocata(giocata, n);
    auto spuntata = [](auto& c) { return c.second->Value() == ui::vbChecked; };
    if (!errore && std::none_of(chkRuota.begin(), chkRuota.end(), spuntata))
        errore = "Inserire almeno una ruota!";
    if (errore) {
        ui::MsgBox(errore, ui::vbOKOnly, "Errore");
        return false;
    }
    return true;
}

// The numbers are sorted before they are read for the list, so the row holds them in their final
// order.
void frmGiocate::cmdAggiungi_Click() {
    if (!ControllaGiocata()) return;
    OrdinaNumeriGiocata();
    std::vector<std::string> celle(15);
    celle[ColonnaNumeri - 1] = TestoNumeri(NumeriBox());
    std::string codice, ruote;
    // With box 0 checked the single wheels 1 to 10 are not looked at; only box 11 chooses between
    // the two special codes. Otherwise the code has one character per wheel: wheels 1 and 3 give
    // "10100000000".
    if (chkRuota[0].Value() == ui::vbChecked) {
        bool nz = chkRuota[11].Value() == ui::vbChecked;
        codice = std::string(nz ? CodiceTutteNZ : CodiceTutte);
        ruote = nz ? "Tutte e NZ" : "Tutte";
    } else {
        for (int i = 1; i <= 11; ++i) {
            bool si = chkRuota[i].Value() == ui::vbChecked;
            codice += si ? '1' : '0';
            if (si) ruote += common::ctx().SigleRuote[static_cast<std::size_t>(i)] + " ";
        }
    }
    celle[ColonnaCodice - 1] = codice;
    celle[ColonnaRuote - 1] = ruote;
    Importo totale;
    for (int slot = 1; slot <= NumeroSorti; ++slot) {
        Importo importo = ImportoDaTesto(txtImporto[slot].Text());
        // Slots without a stake leave their cell empty instead of showing a zero.
        if (importo <= Importo()) continue;
        celle[static_cast<std::size_t>(ColonnaImporto(slot) - 1)] = Euro(importo);
        totale += importo;
    }
    celle[ColonnaTotale - 1] = Euro(totale);
    txtImportoTotale.SetText(totale.TestoEuro());
    ListView1.Add(std::to_string(ListView1.Count() + 1), celle);
    ListaCambiata();
    AggiornaTotaleElenco();
    cmdStampaBollette.SetEnabled(true);
    cmdStampaTabulato.SetEnabled(true);
}

// --- The list ------------------------------------------------------------------------

EsitoFileGiocate frmGiocate::CaricaRighe(const std::filesystem::path& file, common::ContenutoLetto& letto) {
    std::vector<RecordGiocata> records;
    // The outcome is returned to the caller, and rows are added for whatever records were read,
    // without looking at it here.
    EsitoFileGiocate esito = LeggiFileGiocate(file, records, &letto);
    int i = 0;
    for (const RecordGiocata& r : records) {
        std::vector<std::string> celle(15);
        celle[ColonnaNumeri - 1] = TestoNumeri(NumeriRecord(r.Numeri));
        celle[ColonnaCodice - 1] = CodiceRuoteRecord(r);
        celle[ColonnaRuote - 1] = TestoRuote(CodiceRuoteRecord(r));
        Importo totale;
        for (int slot = 1; slot <= NumeroSorti; ++slot) {
            celle[static_cast<std::size_t>(ColonnaImporto(slot) - 1)] = TestoImportoRecord(r, slot);
            totale += ImportoRecord(r, slot);
        }
        celle[ColonnaTotale - 1] = Euro(totale);
        // Numbering starts from 1 at each call, so the list has to be empty beforehand or row
        // numbers would repeat.
        ListView1.Add(std::to_string(++i), celle);
    }
    return esito;
}

// The records are rebuilt from the cells alone. The wheels come from the code column, not from the
// readable names, so the two must be set together whenever a row is made.
bool frmGiocate::ScriviRighe(const std::filesystem::path& file, common::ContenutoLetto& letto) {
    std::vector<RecordGiocata> records;
    for (int i = 1; i <= ListView1.Count(); ++i) {
        const ui::ListItem& riga = ListView1.Item(i);
        RecordGiocata r;
        ImpostaNumeriRecord(r.Numeri, NumeriDaTesto(riga.SubItem(ColonnaNumeri)));
        ImpostaRuoteRecord(r, riga.SubItem(ColonnaCodice));
        for (int slot = 1; slot <= NumeroSorti; ++slot)
            ImpostaImportoRecord(r, slot, vb::Trim(riga.SubItem(ColonnaImporto(slot))));
        records.push_back(r);
    }
    return ScriviFileGiocate(file, records, &letto);
}

void frmGiocate::AggiornaTotaleElenco() {
    // The text is kept as well as shown because the heading of the printed table uses it.
    totaleElenco_ = TestoTotaleElenco(ColonnaTotale);
    lblTotaleGiocate.SetCaption(totaleElenco_);
}

void frmGiocate::MostraDettaglio(int riga) {
    const ui::ListItem& r = ListView1.Item(riga);
    MostraIndiceDettaglio(riga);
    MostraFrameDettaglio(*this, true);
    lblDettaglioNumero.SetCaption(r.SubItem(ColonnaNumeri));
    lblDettaglioRuote.SetCaption(r.SubItem(ColonnaRuote));
    Importo somma;
    for (int k = 1; k <= 11; ++k) {
        // The detail labels follow the order of the columns, not of the slots: label 1 reads
        // column 5, Estratto, and label 2 reads column 6, Ambetto. ColonnaImporto would put the
        // amounts under the wrong labels here.
        lblDettaglioImporto[k].SetCaption(r.SubItem(k + 4));
        somma += ImportoDaTesto(r.SubItem(k + 4));
    }
    lblDettaglioImporto[0].SetCaption(somma.TestoEuro());
}

// --- Printing ------------------------------------------------------------------------

bool frmGiocate::ImportiStampabili(int n) const {
    const ui::ListItem& r = ListView1.Item(n);
    for (int slot = 1; slot <= NumeroSorti; ++slot) {
        Importo importo = ImportoDaTesto(r.SubItem(ColonnaImporto(slot)));
        if (importo > Importo() && !ControllaImportoLotto(importo)) return false;
    }
    return true;
}

void frmGiocate::cmdStampa_Click() {
    if (!ControllaGiocata()) return;
    OrdinaNumeriGiocata();
    // All amounts are checked before StampaSuSchedina is called, so the drawing code below has no
    // refusal to handle.
    for (int i = 1; i <= 11; ++i) {
        Importo importo = ImportoDaTesto(txtImporto[i].Text());
        if (importo > Importo() && !ControllaImportoLotto(importo)) return;
    }
    StampaSuSchedina(Schedina::C, false, [this] {
        ImpostaSchedinaLotto();
        for (int i = 1; i <= 10; ++i)
            if (ValoreBox(i) >= 1 && ValoreBox(i) <= 90) StampaPuntoNumero(ValoreBox(i));
        for (int w = 0; w <= 11; ++w)
            if (chkRuota[w].Value() == ui::vbChecked) StampaPuntoRuota(w);
        // Several determinati print their amount on the same row 6, which works because
        // ControllaGiocata has made them equal.
        for (int i = 1; i <= 11; ++i) {
            Importo importo = ImportoDaTesto(txtImporto[i].Text());
            if (importo > Importo()) StampaImportoLotto(importo, RigaSchedina(i));
        }
        // Slots 6 to 10 map to boxes 1 to 5, so slot 8 marks box 3.
        for (int i = 6; i <= 10; ++i)
            if (ImportoDaTesto(txtImporto[i].Text()) > Importo()) StampaCasellaLotto(i - 5);
    }, FormName);
}

// Draws one row of the list and ends its page. The caller must have run ImpostaSchedinaLotto
// first. A row without numbers returns before NewPage, so it uses no slip.
void frmGiocate::StampaBollettaElenco(int n) {
    const ui::ListItem& r = ListView1.Item(n);
    const std::string& numeri = r.SubItem(ColonnaNumeri);
    if (numeri.empty()) return;
    // Cuts the text at each point: "5.12.90" marks 5, 12 and 90. When no point is left the end of
    // the text is used, and da then passes the size and ends the loop. Pieces outside 1 to 90 are
    // ignored.
    for (std::size_t da = 0; da <= numeri.size();) {
        std::size_t punto = numeri.find('.', da);
        if (punto == std::string::npos) punto = numeri.size();
        double v = vb::Val(numeri.substr(da, punto - da));
        if (v >= 1 && v <= 90) StampaPuntoNumero(static_cast<int>(v));
        da = punto + 1;
    }
    std::string codice = vb::Trim(r.SubItem(ColonnaCodice));
    if (codice == CodiceTutte) StampaPuntoRuota(0);
    else if (codice == CodiceTutteNZ) {
        StampaPuntoRuota(0);
        StampaPuntoRuota(11);
    } else {
        // The code counts characters from 0 and the wheels from 1, hence the + 1. The second limit
        // covers a code shorter than eleven characters.
        for (std::size_t i = 0; i < 11 && i < codice.size(); ++i)
            if (codice[i] == '1') StampaPuntoRuota(static_cast<int>(i) + 1);
    }
    for (int slot = 1; slot <= NumeroSorti; ++slot) {
        Importo importo = ImportoDaTesto(r.SubItem(ColonnaImporto(slot)));
        if (importo > Importo()) StampaImportoLotto(importo, RigaSchedina(slot));
    }
    for (int slot = ImportoDeterminato1; slot <= ImportoDeterminato5; ++slot)
        if (ImportoDaTesto(r.SubItem(ColonnaImporto(slot))) > Importo()) StampaCasellaLotto(slot - 5);
    ui::ThePrinter().NewPage();
}

void frmGiocate::cmdStampaBollettainArchivio_Click() {
    const int n = IndiceDettaglio;
    // Rows count from 1, so 0 means no row. The index is checked against the list before the row
    // is read, and both values are copied into the printing function.
    bool inElenco = n > 0 && n <= ListView1.Count();
    if (inElenco && !ImportiStampabili(n)) return;
    StampaSuSchedina(Schedina::C, true, [this, n, inElenco] {
        ImpostaSchedinaLotto();
        if (inElenco) StampaBollettaElenco(n);
    }, FormName);
}

void frmGiocate::cmdStampaBollette_Click() {
    // The range of an earlier print is cleared before the modal dialog opens, so closing it
    // without a choice does not leave the old one on show.
    lblStampaDalla.SetCaption("");
    lblStampaAlla.SetCaption("");
    auto& dialogo = ui::form<frmStampaBollette>();
    dialogo.Show(ui::vbModal, this);
    // The dialog may already have unloaded itself by the time Show returns, hence the test.
    if (ui::isLoaded<frmStampaBollette>()) dialogo.Unload();
    int dalla = 0, alla = 0;
    if (!IntervalloStampa(dalla, alla)) return;
    // The whole range is checked first; otherwise a bad amount in a late row would stop the job
    // with part of the slips already printed.
    for (int n = dalla; n <= alla; ++n)
        if (!ImportiStampabili(n)) return;
    StampaSuSchedina(Schedina::C, true, [this, dalla, alla] {
        ImpostaSchedinaLotto();
        for (int n = dalla; n <= alla; ++n) StampaBollettaElenco(n);
    }, FormName);
}

std::vector<std::string> frmGiocate::IntestazioneTabulato(int pagina) const {
    std::string totali;
    common::MettiInColonna(totali, 3, totaleElenco_);
    common::MettiInColonna(totali, 80, "Pag. " + vb::Str(pagina) + " ");
    std::string titoli;
    // The spacing inside this text lines the titles up with the columns used in
    // cmdStampaTabulato_Click, so the two must change together.
    common::MettiInColonna(titoli, 5,
                           " N.   Numeri                         Ruote                               Tot. giocata");
    return {"", TitoloTabulato(NomeElencoMostrato), "", totali, "", titoli, ""};
}

void frmGiocate::cmdStampaTabulato_Click() {
    if (!cmdStampaTabulato.Enabled()) return;
    StampaTabulato(
        ListView1.Count(),
        [this](int i) {
            const ui::ListItem& r = ListView1.Item(i);
            std::string riga;
            // The row number is set right in a width of 5 from column 2, so units stay aligned: 12
            // ends in column 6, as 345 does.
            common::MettiInColonna(riga, 2, vb::ADestra(vb::Format(vb::Val(r.Text()), "####0"), 5));
            common::MettiInColonna(riga, 11, r.SubItem(ColonnaNumeri));
            common::MettiInColonna(riga, 41, r.SubItem(ColonnaRuote));
            common::MettiInColonna(
                riga, 75,
                vb::ADestra(vb::Format(ImportoDaTesto(r.SubItem(ColonnaTotale)).Euro(), "####0.00", true), 8));
            return riga;
        },
        [this](int pagina) { return IntestazioneTabulato(pagina); }, FormName, true);
}

} // namespace bets
