/*
 * Supplies the steps the search windows share: reading inputs into ParametriRicercaNumeri, running
 * CercaNumeri on the archive, and showing and keeping what it finds. CercaInsieme searches the
 * wheels together and returns one result, which ElencaRighe lists and PannelloStatistiche::Mostra
 * sums up; CercaRuotePerRuota makes ten one-wheel searches and writes each into a report form.
 * Rows and figures are kept as text beside their controls, and DatiMostrati joins them to the
 * heading Mostra kept, so outputs describe the search shown and not the present inputs. Both
 * searches can be stopped midway, and a stopped one returns no result.
 */
#include "stats/searches/PannelloRicerca.h"

#include "common/ArchivioLotto.h"
#include "common/BarraAvanzamento.h"
#include "common/Context.h"
#include "common/GruppiNumeri.h"
#include "common/Lotto.h"
#include "common/RapportoTesto.h"
#include "common/modSettaggi.h"
#include "stats/searches/StampaRicercaNumeri.h"
#include "stats/searches/StampaRuoteDistinte.h"
#include "stats/searches/frmRicNumeriRuoteDistinte.h"
#include "stats/shared/ControlliComuni.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Controls.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

namespace {

// Colours hold blue in the high byte and red in the low one: 0xFF0000 is blue, 0xFF is red and
// 0xFFFF is yellow.
constexpr ui::Color VerdeRiga = 0x4000, BluRuota = 0xFF0000, RossoColpito = 0xFF;
constexpr ui::Color GialloScelta = 0xFFFF, FondoLibero = 0xFFFFC0, TestoLibero = 0x800000;

// A maximum below 1 means there is no delay to report, so it shows as a dash instead of "0".
std::string Massimo(std::int32_t m) { return m < 1 ? "Ritardo max  -" : "Ritardo max " + std::to_string(m); }

// A value label of the statistics panel: row riga (1 estratti .. 5 cinquine), column i
// (0 hits, 1 expected, 2 maximum delay, 3 current delay) with its tooltip.
std::unique_ptr<ui::Label> EtichettaStatistica(ui::Frame& pannello, const char* nome, int riga, int i, int passo) {
    static const char* suggerimenti[] = {"Sortite effettive", "Numero medio di sortite previste",
                                         "Ritardo massimo nel periodo considerato nella ricerca",
                                         "Ritardo attuale della sorte indicata"};
    // With a step of 1800, column 2 of row 1 starts at 2160 + 3600 = 5760, at height 270 + 255 =
    // 525, and is 1740 wide; the 60 taken off leaves a gap before the next column. Row 0 is left
    // to the count of draws.
    auto l = std::make_unique<ui::Label>(&pannello, nome, ui::Rect{2160 + passo * i, 270 + 255 * riga, passo - 60, 255},
                                         "", i);
    l->SetToolTipText(suggerimenti[i]);
    return l;
}

ui::ControlArray<ui::Label> RigaStatistica(ui::Frame& pannello, const char* nome, int riga, int passo) {
    return {ui::Range(0, 3), [&](int i) { return EtichettaStatistica(pannello, nome, riga, i, passo); }};
}

} // namespace

// The trailing blanks are part of the text, padding the names to eight characters. Ambi and
// ambetti both carry 2 and differ by the flag alone, so code that needs the kind must look at both
// fields.
const std::array<VoceSorte, 6> VociSorte{{{"Estratti", 1, false},
                                          {"Ambi    ", 2, false},
                                          {"Ambetti ", 2, true},
                                          {"Terni   ", 3, false},
                                          {"Quaterne", 4, false},
                                          {"Cinquine", 5, false}}};

// The comparison is exact, so "Ambi" without its padding finds nothing and gives null. The pointer
// found refers to the constant table and stays valid; the caller doesn't own it.
const VoceSorte* CercaVoceSorte(const std::string& testo) {
    for (const VoceSorte& v : VociSorte)
        if (testo == v.testo) return &v;
    return nullptr;
}

// Kind 0 takes digits 0 to 9, kind 1 takes 0 to 8 and kind 2 takes 1 to 9. With another kind, such
// as 3 or -1, all ten buttons are disabled, and the range test comes first so that the arrays are
// never indexed with it.
void AbilitaCifreFormazione(ui::ControlArray<ui::CommandButton>& cifre, int tipo) {
    static constexpr int da[] = {0, 0, 1}, a[] = {9, 8, 9};
    for (int d = 0; d <= 9; ++d) cifre[d].SetEnabled(tipo >= 0 && tipo <= 2 && d >= da[tipo] && d <= a[tipo]);
}

// Gives the label of the group that holds n, to compare with the digit clicked. The kinds follow
// the same index as in AbilitaCifreFormazione; outside 0 to 2 the result is -1, which matches no
// digit.
int FormazioneDelNumero(int tipo, int n) {
    // The kinds of the preset buttons, by their index.
    static constexpr common::TipoGruppi tipi[] = {common::TipoGruppi::Cadenza, common::TipoGruppi::DecinaNaturale,
                                                  common::TipoGruppi::Figura};
    return tipo >= 0 && tipo <= 2 ? common::EtichettaDi(tipi[tipo], n) : -1;
}

// Takes the texts and the count from the controls at the moment of the call, so that
// CercaRuotePerRuota needn't read inputs again while it yields. Trim drops the padding of the
// sorte's name before " dal ". The count feeds the expected hits; an empty list gives 0, which
// leaves that column blank.
RuotePerRuota RuotePerRuotaNumeri(const ui::ComboBox& sorte, const ui::DatePicker& da, const ui::DatePicker& a,
                                  const std::vector<int>& numeri) {
    RuotePerRuota rr;
    rr.Descrizione = vb::Trim(sorte.Text()) + " dal " + vb::FormatData(da.Value()) + " al " + vb::FormatData(a.Value());
    rr.NumeriCercati = TestoNumeriCercati(numeri);
    rr.Numeri = numeri.size();
    return rr;
}

// The background colour is itself the record of the choice: CellaLibera and CelleScelte read it
// back. A cell painted in a third colour counts as neither free nor chosen, so choices must be
// painted through here.
void SegnaCella(ui::Label& cella, bool scelta) {
    cella.SetBackColor(scelta ? GialloScelta : FondoLibero);
    cella.SetForeColor(scelta ? RossoColpito : TestoLibero);
}

bool CellaLibera(const ui::Label& cella) { return cella.BackColor() == FondoLibero; }

// Cell k stands for number k + 1, so the numbers come out ascending and without duplicates. The
// caller's quante must not exceed the cells of the grid.
std::vector<int> CelleScelte(const ui::ControlArray<ui::Label>& tabella, int quante) {
    std::vector<int> scelte;
    for (int k = 0; k < quante; ++k)
        if (tabella[k].BackColor() == GialloScelta) scelte.push_back(k + 1);
    return scelte;
}

void PreparaFinestraRicerca(ui::Form& finestra, ui::ControlArray<ui::Label>& tabella, int ultimo,
                            ui::ComboBox& sceltaElaborazione, ui::ListView& lista) {
    auto& c = common::ctx();
    const common::Filtro filtro = common::FiltroCorrente();
    // Cells are hidden here but never shown again, so the filter is applied once, to a grid whose
    // cells are still visible.
    for (int n = 1; n <= ultimo; ++n)
        if (!filtro.NumeroConsentito(n)) tabella[n - 1].SetVisible(false);
    sceltaElaborazione.SetListIndex(0);
    // Starts at order 1 because OrdinaRisultati flips the order at each click: the first click on
    // a heading then gives 0, ascending.
    lista.SetSortOrder(1);
    c.FormCorrente = &finestra;
    common::PosizionaForm(finestra, c.PosizioneCentrata);
    common::ImpostaColoriForm(finestra);
}

// Needs a grid of 90 cells, indexed 0 to 89. The handler receives the cell's index, not its
// number, so a click on 1 passes 0. Each cell holds its own copy of clic, so what that function
// refers to must live as long as the grid.
void PreparaGriglia(ui::ControlArray<ui::Label>& tabella, const std::function<void(int)>& clic) {
    for (int k = 0; k <= 89; ++k) {
        ui::Font f = tabella[k].Font();
        f.Name = "Arial";
        f.Bold = true;
        f.Size = 12;
        tabella[k].SetFont(f);
        tabella[k].SetToolTipText("Fare click per selezionare/deselezionare un numero");
        tabella[k].Click = [clic, k] { clic(k); };
    }
}

void ApriSceltaStampa(ui::Frame& scelta, ui::CommandButton& analitica, const ui::ComboBox& sceltaElaborazione,
                      const ui::ListView& lista) {
    scelta.SetVisible(true);
    // The pages are worked out from the rows now in the list, and 700 is the same limit
    // ConfermaPagine applies, so the caption announces the size before the question is asked.
    const int pagine = PagineRicercaNumeri(static_cast<std::size_t>(lista.Count()));
    if (pagine > 700) {
        analitica.SetCaption(DidascaliaStampaTutto("Stampa tutto", pagine));
    } else if (sceltaElaborazione.Text() == "Ruote distinte" && sceltaElaborazione.Enabled()) {
        analitica.SetCaption("");
        analitica.SetEnabled(false);
    } else {
        analitica.SetCaption(DidascaliaStampaTutto("Stampa tutto", pagine));
        analitica.SetEnabled(true);
    }
    // The keys go to the first choice the panel offers, not to the button that opened it.
    if (ui::Control* primo = ui::PrimoNelRiquadro(scelta)) ui::Fuoco(*primo);
}

// Up to 700 pages pass without a question; 701 asks. The second button is the default, so pressing
// Enter at once means no.
bool ConfermaPagine(std::size_t pagine) {
    return pagine <= 700 || ui::MsgBox("Sono previste " + std::to_string(pagine) + " pagine. Confermi?",
                                       ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2, "Conferma") == ui::vbYes;
}

void ColonneRisultati(ui::ListView& lista) {
    // Other code relies on these positions: 0 is the date, 1 to 5 the numbers, 6 the delay, 7 the
    // wheel and 8 "Prog.". Moving a column means changing the sort key in OrdinaRisultati and the
    // cell indexes in ElencaRighe.
    for (const char* c : {"Data", "1°", "2°", "3°", "4°", "5°", "Rit.", "Ruota", "Prog."}) {
        const std::string t(c);
        const int larghezza = t == "Data" ? 2028 : t == "Ruota" ? 2081 : t == "Rit." || t == "Prog." ? 1411 : 794;
        lista.AddColumn(c, larghezza, t == "Data" || t == "Ruota" || t == "Prog." ? 0 : ui::vbCenter);
    }
    lista.SetToolTipText("Lista risultati");
}

// Columns count from 1 while sort keys count from 0, so a click on "Rit.", column 7, sorts by key
// 6. A click on the date sorts by "Prog." instead: in ElencaRighe's rows that is the order the
// search found them, padded so that 9 comes before 10 as text. The direction flips at each click,
// even on a different column.
void OrdinaRisultati(ui::ListView& lista, int colonna) {
    lista.SetSortKey(colonna == 1 ? 8 : colonna - 1);
    lista.SetSorted(true);
    lista.SetSortOrder(lista.SortOrder() == 0 ? 1 : 0);
}

bool LeggiPeriodoRicerca(ui::DatePicker& da, ui::DatePicker& a, ui::TextBox& testoDa, ui::TextBox& testoA,
                         common::Periodo& periodo) {
    common::ModoPeriodo modo;
    modo.SpostaPicker = true;
    modo.TestoDa = &testoDa;
    modo.TestoA = &testoA;
    return common::LeggiPeriodo(&da, a, periodo, modo);
}

// Without chkPosDet the five boxes are ignored and all positions are set, giving 5; with it, boxes
// 1 and 3 ticked give 2. Flags are only ever switched on, so p.Posizioni must arrive cleared. The
// count goes to PannelloStatistiche::Mostra, which fills the rows beyond the estratti only with
// five positions.
bool LeggiPosizioni(const ui::CheckBox& chkPosDet, const ui::ControlArray<ui::CheckBox>& chkPosizione,
                    ParametriRicercaNumeri& p, int& posizioni) {
    posizioni = 0;
    const bool determinate = chkPosDet.Value() == ui::vbChecked;
    for (int q = 1; q <= 5; ++q)
        if (!determinate || chkPosizione[q].Value() == ui::vbChecked) {
            p.Posizioni[static_cast<std::size_t>(q)] = true;
            ++posizioni;
        }
    if (posizioni > 0) return true;
    ui::MsgBox("E' necessario selezionare almeno una posizione estrattiva !", ui::vbExclamation);
    return false;
}

int PosizioniSpuntate(const ui::ControlArray<ui::CheckBox>& chkPosizione) {
    int n = 0;
    for (int q = 1; q <= 5; ++q)
        if (chkPosizione[q].Value() == ui::vbChecked) ++n;
    return n;
}

// Returns true when the combo needs nothing more: left empty for want of numbers or positions, or
// holding just "Estratti" for determined positions. False means it has been cleared and the caller
// must add the sorti that the count of numbers allows.
bool AvviaSorti(ui::ComboBox& sorte, int numeri, int posizioni, bool determinata) {
    sorte.Clear();
    if (numeri <= 0 || posizioni == 0) return true;
    if (!determinata) return false;
    sorte.AddItem("Estratti");
    sorte.SetListIndex(0);
    return true;
}

// Switches flags on and never off, so the array must arrive all false. Box 0 alone is enough to
// pass: it is stored as it is, and CercaInsieme later turns it into single wheels.
bool LeggiRuote(const ui::ControlArray<ui::CheckBox>& chkRuota, std::array<bool, 12>& ruote) {
    bool qualcuna = false;
    for (int w = 0; w <= 11; ++w)
        if (chkRuota[w].Value() == ui::vbChecked) {
            ruote[static_cast<std::size_t>(w)] = true;
            qualcuna = true;
        }
    if (!qualcuna) ui::MsgBox("E' necessario selezionare almeno una ruota !", ui::vbExclamation);
    return qualcuna;
}

void MessaggioSorteMancante() {
    ui::MsgBox("E' necessario selezionare la sorte minima da rilevare !", ui::vbExclamation);
}

namespace {

// Lists a row and keeps it: the cells after the item's text, the last of them "Prog.".
ui::ListItem& Elenca(ui::ListView& lista, RigheRicerca& righe, const std::string& testo,
                     const std::vector<std::string>& celle, const std::array<bool, 5>& colpiti) {
    RigaNumeriMostrata m;
    m.Celle[0] = testo;
    // The item's text takes cell 0, so celle[0] lands in cell 1 and so on. A short row is filled
    // with empty strings, which keeps the cells lined up with the columns.
    for (std::size_t k = 1; k < m.Celle.size(); ++k) m.Celle[k] = k <= celle.size() ? celle[k - 1] : std::string();
    m.Colpiti = colpiti;
    // With eight cells after the date, index 7 is the last column; a shorter row has no
    // progressive.
    m.Progressivo = celle.size() >= 8 ? celle[7] : std::string();
    // On screen an ordinal has its degree sign ("BA  2°"); the printout and the file keep the row.
    std::vector<std::string> mostrate;
    for (const std::string& c : celle) mostrate.push_back(vb::OrdinaliConGrado(c));
    return righe.Aggiungi(lista, std::move(m), testo, mostrate);
}

} // namespace

// Appends to three parallel vectors, so index i means the same row in each; they must grow
// together. The rows are taken as InOrdine gives them for the list, not straight from the store.
void MettiRigheElenco(const ui::ListView& lista, const RigheRicerca& righe, DatiRicercaNumeri& d) {
    for (const RigaNumeriMostrata& m : righe.InOrdine(lista)) {
        d.Righe.push_back(m.Celle);
        d.Colpiti.push_back(m.Colpiti);
        d.Progressivi.push_back(m.Progressivo);
    }
}

void ElencaRighe(ui::ListView& lista, RigheRicerca& righe, const RisultatoRicercaNumeri& r,
                 const std::function<int(int)>& cella) {
    // An emptied list means the stored rows belong to an earlier search, so they go too. With rows
    // still listed, the new ones are added after them, though the progressive starts again at 1.
    if (lista.Count() == 0) righe.Svuota();
    const auto& nomi = common::ctx().NomiRuote;
    std::int32_t progressivo = 0;
    for (const RigaRicercaNumeri& riga : r.Righe) {
        std::vector<std::string> celle;
        // The function passed in decides what stands for each drawn number; its result is padded
        // to two characters, so that 7 lines up under 12.
        for (int q = 0; q < 5; ++q) celle.push_back(vb::ADestra(cella(riga.Numeri[static_cast<std::size_t>(q)]), 2));
        // A negative delay means there is none. The dash has four blanks before it to fill the
        // same five characters as a number, so sorting by text keeps its order.
        celle.push_back(riga.Ritardo < 0 ? "    -" : vb::ADestra(riga.Ritardo, 5));
        celle.push_back(nomi[static_cast<std::size_t>(riga.Ruota)]);
        celle.push_back(vb::ADestra(++progressivo, 6));
        // The search by positions leaves two blanks after the date; the ambetti, which go
        // by no position, show the date alone.
        const std::string data = vb::FormatData(common::SerialeEstrazione(riga.Estrazione));
        ui::ListItem& voce = Elenca(lista, righe, r.Ambetti ? data : data + "  ", celle, riga.Colpiti);
        voce.SetCellColor(0, VerdeRiga);
        for (int q = 0; q < 5; ++q)
            if (riga.Colpiti[static_cast<std::size_t>(q)]) {
                // Position q of the draw sits in column q + 1, as column 0 is the date.
                voce.SetCellColor(q + 1, RossoColpito);
                voce.SetCellBold(q + 1, true);
            }
        voce.SetCellColor(6, VerdeRiga);
        voce.SetCellBold(6, true);
        voce.SetCellColor(7, BluRuota);
    }
}

void ElencaRigheAvanzate(ui::ListView& lista, RigheRicerca& righe, const RisultatoRicercaAvanzata& r) {
    if (lista.Count() == 0) righe.Svuota();
    const auto& sigle = common::ctx().SigleRuote;
    for (const RigaRicercaAvanzata& riga : r.Righe) {
        if (riga.Separatore) {
            // A separator is a real row of blanks, kept in the store as well so that the outputs
            // show the same gap. Its "salto" tag tells it from a result row.
            Elenca(lista, righe, " ", std::vector<std::string>(8, " "), {}).Tag = "salto";
            continue;
        }
        std::vector<std::string> celle;
        for (int n : riga.Numeri) celle.push_back(vb::ADestra(n, 2));
        celle.push_back("-");
        celle.push_back(sigle[static_cast<std::size_t>(riga.Ruota)] + "  " + std::to_string(riga.Passo) + "'");
        celle.push_back(riga.Occorrenza > 0 ? std::to_string(riga.Occorrenza) : " ");
        ui::ListItem& voce =
            Elenca(lista, righe, vb::FormatData(common::SerialeEstrazione(riga.Estrazione)), celle, riga.Colpiti);
        // The tag packs wheel and draw at fixed widths, so the two can be split by position: wheel
        // 3 and draw 1234 give "0301234".
        voce.Tag = vb::Format(riga.Ruota, "00") + vb::Format(riga.Estrazione, "00000");
        for (std::size_t q = 0; q < 5; ++q)
            if (riga.Colpiti[q]) voce.SetCellStyle(static_cast<int>(q) + 1, RossoColpito);
    }
}

namespace {

// The summary box around the panel's six rows, bordered.
std::unique_ptr<ui::Label> Contenitore(ui::Frame& pannello, const AspettoPannello& aspetto) {
    // Null without a summary, so LabelContenitore must be tested before use; the same holds for
    // lblSfondo.
    if (!aspetto.Riepilogo) return nullptr;
    auto l = std::make_unique<ui::Label>(&pannello, "LabelContenitore",
                                         ui::Rect{60, 210, aspetto.Cornice.Width - 120, 255 * 6 + 120});
    l->BorderStyle = 1;
    l->SetToolTipText("Riepilogo risultati dell'elaborazione");
    return l;
}

// The stripes behind the rows in their designed colours: stripe 5 behind the draws
// analysed (row 0), stripes 0 to 4 behind the estratti to the cinquine (rows 1 to 5).
std::unique_ptr<ui::ControlArray<ui::Label>> Sfondi(ui::Frame& pannello, const AspettoPannello& aspetto) {
    if (!aspetto.Riepilogo) return nullptr;
    static constexpr std::array<ui::Color, 6> colori{0xFFFFFF, 0xC0FFC0, 0xFFFFC0, 0xC0C0FF, 0xC0E0FF, 0xC0FFFF};
    return std::make_unique<ui::ControlArray<ui::Label>>(ui::Range(0, 5), [&](int i) {
        const int riga = i == 5 ? 0 : i + 1;
        auto l = std::make_unique<ui::Label>(&pannello, "lblSfondo",
                                             ui::Rect{90, 270 + 255 * riga, aspetto.Cornice.Width - 180, 255}, "", i);
        l->SetBackColor(colori[static_cast<std::size_t>(i)]);
        return l;
    });
}

} // namespace

// Controls made later show over earlier ones, so the box must be created first, then the stripes,
// then the titles and values. Members are initialised in the order of their declaration, not of
// this list, so that order has to be kept in the class.
PannelloStatistiche::PannelloStatistiche(ui::Form& finestra, const AspettoPannello& aspetto)
    : Frame6(finestra, "Frame6", aspetto.Cornice, "Statistiche"), LabelContenitore(Contenitore(Frame6, aspetto)),
      lblSfondo(Sfondi(Frame6, aspetto)),
      Label8(ui::Range(0, 5),
             [this, &aspetto](int i) {
                 return std::make_unique<ui::Label>(&Frame6, "Label8", ui::Rect{120, 270 + 255 * i, 2000, 255},
                                                    aspetto.Titoli[static_cast<std::size_t>(i)], i);
             }),
      lblNUmeroEstrazioni(&Frame6, "lblNUmeroEstrazioni", {2160, 270, 1200, 255}),
      lblestratti(RigaStatistica(Frame6, "lblestratti", 1, aspetto.Passo)),
      lblAmbi(RigaStatistica(Frame6, "lblAmbi", 2, aspetto.Passo)),
      lblTerni(RigaStatistica(Frame6, "lblTerni", 3, aspetto.Passo)),
      lblQuaterne(RigaStatistica(Frame6, "lblQuaterne", 4, aspetto.Passo)),
      lblCinquine(RigaStatistica(Frame6, "lblCinquine", 5, aspetto.Passo)), finestra_(finestra) {
    for (std::size_t i = 0; i < titoli_.size(); ++i) titoli_[i] = aspetto.Titoli[i];
    Label8[0].SetToolTipText(SuggerimentoEstrazioniAnalizzate);
    lblNUmeroEstrazioni.SetToolTipText(SuggerimentoEstrazioniAnalizzate);
    if (!aspetto.Riepilogo) return;
    // The stripes show through the values.
    lblNUmeroEstrazioni.BackStyleOpaque = false;
    for (int j = 1; j <= 5; ++j)
        for (int i = 0; i <= 3; ++i) Riga(j)[i].BackStyleOpaque = false;
}

// The sorte must be 1 to 5: it isn't checked, and 0 would index before the array.
ui::ControlArray<ui::Label>& PannelloStatistiche::Riga(int sorte) {
    ui::ControlArray<ui::Label>* righe[] = {&lblestratti, &lblAmbi, &lblTerni, &lblQuaterne, &lblCinquine};
    return *righe[sorte - 1];
}

// Writes the label and the stored copy together. MettiIn reads the copy, so a caption set directly
// on a label would show on screen and be absent from the outputs.
void PannelloStatistiche::Valore(int sorte, int i, const std::string& testo) {
    valori_[static_cast<std::size_t>(sorte)][static_cast<std::size_t>(i)] = testo;
    Riga(sorte)[i].SetCaption(testo);
}

void PannelloStatistiche::Analizzate(const std::string& testo) {
    estrazioni_ = testo;
    lblNUmeroEstrazioni.SetCaption(testo);
}

void PannelloStatistiche::Titolo(int riga, const std::string& testo) {
    titoli_[static_cast<std::size_t>(riga)] = testo;
    Label8[riga].SetCaption(testo);
}

// Empties the kept heading along with the figures, so that DatiMostrati starts from a blank one.
// The row titles stay: one changed through Titolo holds until it is set again.
void PannelloStatistiche::Azzera() {
    Corsa.Svuota();
    Analizzate("");
    for (int j = 1; j <= 5; ++j)
        for (int i = 0; i <= 3; ++i) Valore(j, i, "");
}

// Fills only the rows that apply and leaves the rest untouched, so Azzera must have run before.
// Ambetti fill row 2 alone; four positions or fewer fill row 1 alone; five positions fill all the
// rows. A numeri of 0 marks a search by figures, which has no expected hits and isn't limited by a
// count of numbers.
void PannelloStatistiche::Mostra(const RisultatoRicercaNumeri& r, const ParametriRicercaNumeri& p, int posizioni,
                                 std::size_t numeri) {
    // The heading the outputs print over these figures and the rows listed with them, as the
    // search was asked for: the inputs stay locked through its run.
    Corsa.Tieni(TestataRicerca(finestra_, p.Periodo, p.Ruote, p.Numeri));
    Analizzate(std::to_string(r.Analizzate));
    const bool figure = numeri == 0;
    const auto riempi = [&](int j) {
        // A sorte needs at least as many numbers as its size: with two chosen, the terni, quaterne
        // and cinquine show "N.d." and get no expected value.
        const bool nd = !figure && static_cast<int>(numeri) < j;
        Valore(j, 0, nd ? "N.d." : std::to_string(r.Uscite[static_cast<std::size_t>(j)]) + " ");
        if (!figure && !nd)
            Valore(j, 1,
                   std::string(j >= 4 ? "(Previste : " : "(Previsti : ") +
                       TestoUsciteTeoriche(UsciteTeoriche(r, numeri, j, p.Ambetti), j) + ")");
        Valore(j, 2, Massimo(r.Massimo[static_cast<std::size_t>(j)]));
        Valore(j, 3, nd ? "attuale  N.d." : "attuale " + std::to_string(r.RitardoAttuale(j)));
    };
    if (p.Ambetti) {
        riempi(2);
        return;
    }
    riempi(1);
    if (posizioni <= 4) return;
    for (int j = 2; j <= 5; ++j) riempi(j);
    // The sorti below the minimum were not all counted.
    for (int j = 1; j < p.Sorte; ++j) {
        Valore(j, 0, p.Sorte == 2 ? " N.d." : "N.d.");
        Valore(j, 2, "Ritardo max  -");
        Valore(j, 3, "attuale  -");
    }
}

void PannelloStatistiche::MettiIn(DatiRicercaNumeri& d) const {
    d.EtichettaEstrazioni = titoli_[0];
    d.Estrazioni = estrazioni_;
    // Row k of the outputs is sorte k + 1 here, since index 0 belongs to the draws analysed.
    // Column 0 is the title, so the four values move one place to the right.
    for (std::size_t k = 0; k < 5; ++k) {
        d.Statistiche[k][0] = titoli_[k + 1];
        for (std::size_t i = 0; i <= 3; ++i) d.Statistiche[k][i + 1] = valori_[k + 1][i];
    }
}

DatiRicercaNumeri TestataRicerca(ui::Form& finestra, const common::Periodo& periodo, const std::array<bool, 12>& ruote,
                                 const std::vector<int>& scelti) {
    DatiRicercaNumeri t;
    t.Dal = periodo.DataInizio;
    t.Al = periodo.DataFine;
    // With flag 0 set, the list of wheels stays empty and Tutte says it all; otherwise the short
    // names of the wheels set are listed, 1 to 11.
    t.Tutte = ruote[0];
    if (!t.Tutte)
        for (std::size_t w = 1; w <= 11; ++w)
            if (ruote[w]) t.Ruote.emplace_back(common::SigleRuoteLotto[w]);
    t.Restrizioni = common::DescrizioneRestrizioni(false);
    t.Posizioni = common::DescrizionePosizioniDeterminate(finestra);
    t.Numeri = scelti;
    return t;
}

DatiRicercaNumeri DatiMostrati(const SchermoRicerca& s) {
    // Works on a copy of the kept heading, so adding the time, figures and rows leaves the
    // original fit for the next output. The date and time are those of this call, not of the
    // search.
    DatiRicercaNumeri d = s.Pannello.Corsa.Vuoto() ? DatiRicercaNumeri{} : *s.Pannello.Corsa;
    d.DataOra = common::DataOraTitolo();
    s.Pannello.MettiIn(d);
    MettiRigheElenco(s.Lista, s.Elenco, d);
    return d;
}

std::optional<RisultatoRicercaNumeri> CercaInsieme(common::BarraAvanzamento& barra, ParametriRicercaNumeri p,
                                                   common::Esecuzione& e) {
    // Flag 0 stands for wheels 1 to 10; wheel 11 isn't included and is searched only if its own
    // flag is set. p is a copy, so the caller's wheels stay as they were chosen.
    if (p.Ruote[0])
        for (std::size_t w = 1; w <= 10; ++w) p.Ruote[w] = true;
    // The bar never gets an empty range: a one-draw period still has room.
    barra.SetMax(std::max(1, p.Periodo.Fine - p.Periodo.Inizio));
    RisultatoRicercaNumeri r = CercaNumeri(
        common::ctx().Estrazioni.Tutti(), p, [&barra](std::int32_t v) { barra.SetValue(v); }, [&e] { return e.Stop(); });
    // Tested before r is used, because a stopped search returns only what it had reached. The
    // caller gets nullopt and must show nothing.
    if (e.Fermata()) {
        barra.SetValue(0);
        return std::nullopt;
    }
    barra.SetValue(barra.Max());
    return r;
}

bool CercaRuotePerRuota(ui::Form& chiamante, common::BarraAvanzamento& barra, ParametriRicercaNumeri p,
                        const RuotePerRuota& rr, common::Esecuzione& e) {
    // Read before the first yield, as the search's filter was: the report's heading says what it ran under.
    const std::string restrizioni = common::DescrizioneRestrizioni(false);
    // The user may close the report between passes: each write finds it again (loaded
    // hidden when it was closed), never through a reference kept across a yield.
    const auto report = []() -> frmRicNumeriRuoteDistinte& {
        return static_cast<frmRicNumeriRuoteDistinte&>(ui::app().OpenForm(frmRicNumeriRuoteDistinte::FormName));
    };
    // A stopped search leaves the report as it was: another search's rows, or closed.
    std::optional<frmRicNumeriRuoteDistinte::Mostrato> prima;
    // Has to come before the first call of report(), which would load the form and make a closed
    // report look like one that was open.
    if (ui::Form* f = ui::app().FindLoaded(frmRicNumeriRuoteDistinte::FormName))
        prima = static_cast<const frmRicNumeriRuoteDistinte&>(*f).Mostra();
    const auto fermata = [&] {
        barra.SetValue(0);
        if (prima) report().Rimetti(*prima);
        else if (ui::Form* f = ui::app().FindLoaded(frmRicNumeriRuoteDistinte::FormName)) f->Unload();
        return false;
    };
    report().Show(0, &chiamante);
    // Wheel i has row i - 1, so wheel 1 is row 0 and wheel 10 is row 9. All rows are reset before
    // the first pass, with the length of the period as the range for their bars.
    for (int r = 0; r <= 9; ++r) report().AzzeraRiga(r, p.Periodo.Fine - p.Periodo.Inizio);
    if (e.Stop()) return fermata();
    report().ScriviDescrizione(rr.Descrizione);
    barra.SetMax(10);
    report().ScriviNumeriCercati(rr.NumeriCercati);
    report().ScriviRestrizioni(restrizioni);
    const int sorte = p.Sorte;
    for (int i = 1; i <= 10; ++i) {
        if (!rr.Titolo.empty()) report().SetCaption(rr.Titolo);
        // Clears the wheel of the pass before; without it, pass 3 would search wheels 1, 2 and 3
        // together.
        p.Ruote = {};
        p.Ruote[static_cast<std::size_t>(i)] = true;
        barra.SetValue(i);
        const std::function<void(std::int32_t)> barraRiga = [&](std::int32_t v) {
            ui::ProgressBar& riga = report().ProgressBar[i - 1];
            // A value beyond the row bar's maximum is dropped instead of being passed to the
            // control.
            if (v <= riga.Max()) riga.SetValue(v);
        };
        // An empty function means no callback. BarraOgniEstrazione decides which of the two
        // progress arguments of CercaNumeri drives the row's bar, and the other gets this one, so
        // the bar is never driven twice.
        const std::function<void(std::int32_t)> nessuna;
        const RisultatoRicercaNumeri r =
            CercaNumeri(common::ctx().Estrazioni.Tutti(), p, rr.BarraOgniEstrazione ? nessuna : barraRiga,
                        [&e] { return e.Stop(); }, rr.BarraOgniEstrazione ? barraRiga : nessuna);
        // Comes before ScriviRiga so that a wheel searched in part never reaches the report.
        if (e.Fermata()) return fermata();
        barra.SetValue(barra.Max());
        report().ScriviRiga(
            i - 1,
            {std::to_string(r.Analizzate),
             rr.Numeri == 0 ? "" : TestoUsciteTeoriche(UsciteTeoriche(r, rr.Numeri, sorte, p.Ambetti), sorte),
             std::to_string(r.Uscite[static_cast<std::size_t>(sorte)]),
             std::to_string(r.Massimo[static_cast<std::size_t>(sorte)]), std::to_string(r.RitardoAttuale(sorte))});
        // Once the last row is written the search is whole: the turn after it stops nothing.
        if (i == 10) e.Aggiorna();
        else if (e.Stop()) return fermata();
    }
    return true;
}

} // namespace stats
