/*
 * Calculates, for one wheel and an end date, the latest numbers and the "spie" of nine decine, and
 * shows them in two grids of 45 labels with the resulting group below. Changes of wheel, date or
 * count lead to cmdCalcola_Click, which empties everything first and fills it again only if the
 * input is accepted. It keeps the cell texts in ultimi_ and spie_ and the headings in corsa_.
 * Righe builds both the printout and the text report from these, so later edits in the window do
 * not alter them.
 */
#include "rational/methods/frmGruppiFormazioneNew.h"

#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/Context.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "rational/methods/FinestreMetodi.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>

namespace rational::metodi {

namespace {

// Colours hold blue in the high byte and red in the low one: 0x00FFFF is green plus red, hence
// yellow.
constexpr ui::Color BluNotte = 0x800000, Giallo = 0x00FFFF, VerdeScuro = 0x008000, RossoScuro = 0x0000C0;

} // namespace

frmGruppiFormazioneNew::frmGruppiFormazioneNew() : ui::Form(FormName) {
    SetCaption("Nuovi gruppi di formazione");
    SetClientSize(9650, 6200);
    txtNumeroVolte.MaxLength = 2;
    txtDataFine.MaxLength = 10;
    txtDataInizio.SetVisible(false);
    cboMinimo.Style = 2;
    // Seven entries, index 0 for 30 up to index 6 for 90. Form_Load's range check and the + 3 in
    // cmdCalcola_Click both rest on this order.
    for (int v = 30; v <= 90; v += 10) cboMinimo.AddItem(std::to_string(v));
    for (ui::Label* l : {&Label, &lblDescrizioneDecina, &lblDescrizioneSpia, &Label2}) l->SetForeColor(Giallo);
    Label.SetBackColor(BluNotte);
    lblDescrizioneDecina.SetBackColor(VerdeScuro);
    lblDescrizioneSpia.SetBackColor(RossoScuro);
    Label2.SetBackColor(0x004080);
    for (int c = 0; c <= 8; ++c) {
        lblDescrizione[c].SetBackColor(BluNotte);
        lblDescrizione[c].SetForeColor(Giallo);
    }
    // Both grids are numbered by rows of nine: column c, row r is cell c + 9 * r, so the last one
    // is 8 + 9 * 4 = 44.
    for (int i = 0; i <= 44; ++i) {
        for (ui::Label* l : {&lblUltimoEstratto[i], &lblSpia1[i]}) {
            l->SetBackColor(ui::vbWhite);
            l->SetFontBold(true);
        }
        lblUltimoEstratto[i].SetForeColor(VerdeScuro);
        lblSpia1[i].SetForeColor(RossoScuro);
    }
    txtGruppo.SetFont(ui::Font{"MS Sans Serif", 10, true});
    txtGruppo.SetForeColor(0x000080);
    txtGruppo.Alignment = ui::vbCenter;

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { Form_Unload(); };
    for (int i = 1; i <= 11; ++i) chkRuota[i].Click = [this, i] { chkRuota_Click(i); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdDataPrec.Click = [this] { Sposta(-1); };
    cmdDataSucc.Click = [this] { Sposta(+1); };
    cmdUltima.Click = [this] { cmdUltima_Click(); };
    // The description is renewed first because the calculation stores it with its result; the
    // other way round the printout would name the previous count.
    txtNumeroVolte.Change = [this] {
        MostraDescrizioneSpia();
        cmdCalcola_Click();
    };
    txtNumeroVolte.GotFocus = [this] {
        txtNumeroVolte.SelStart = 0;
        // Three is more than the two characters the box accepts, so the whole text is selected and
        // typing replaces it.
        txtNumeroVolte.SelLength = 3;
    };
    txtNumeroVolte.KeyPress = [](int& tasto) { tasto = common::FiltraTastoNumerico(tasto); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
}

void frmGruppiFormazioneNew::Form_Load() {
    // A stored position out of the list falls back to the default entry "60".
    const int posto = common::LeggiInteroIni("Forms", "MinimoFormazioneNewTop", 3);
    // Chosen before PreparaFinestra, since a wheel tick raised in there may already calculate and
    // read this combo.
    cboMinimo.SetListIndex(posto >= 0 && posto <= 6 ? posto : 3);
    RuotaScelta = PreparaFinestra(*this);
    MostraDescrizioneSpia();
    // The settings tick the wheel while they are being pushed in: the first calculation runs here.
    cmdCalcola_Click();
}

void frmGruppiFormazioneNew::MostraDescrizioneSpia() {
    // The printout and the text file keep the apostrophe their columns are counted with; the
    // window shows the ordinal with its degree sign.
    descrizioneSpia_ = "Spie alla -" + txtNumeroVolte.Text() + "'";
    lblDescrizioneSpia.SetCaption("Spie alla -" + txtNumeroVolte.Text() + "°");
}

// Stores the position in the list rather than the percentage: "60" is saved as 3, which Form_Load
// reads back. No selection is saved as 0.
void frmGruppiFormazioneNew::Form_Unload() {
    common::SalvaPosizioneForm(*this);
    // A name ending as a window's place ("...Top") makes the store take it for one.
    common::ScriviImpostazioni("Forms", {{"MinimoFormazioneNewTop", std::to_string(std::max(0, cboMinimo.ListIndex()))}});
}

void frmGruppiFormazioneNew::chkRuota_Click(int Index) {
    // Changing wheel may tick or untick other boxes and raise their clicks while CambiaRuota is at
    // work. Those nested clicks are dropped, so one change gives one calculation.
    if (inClick_) return;
    inClick_ = true;
    const bool avanti = CambiaRuota(*this, chkRuota, Index, RuotaScelta);
    inClick_ = false;
    if (!avanti) return;
    CercaData(txtDataFine.Text(), false);
    cmdCalcola_Click();
}

// Cells, labels and corsa_ are emptied before the input is checked, so a refused date or count
// leaves nothing of the previous result on show or ready to print.
void frmGruppiFormazioneNew::cmdCalcola_Click() {
    ultimi_ = {};
    spie_ = {};
    corsa_.Svuota();
    for (int i = 0; i <= 44; ++i) {
        lblUltimoEstratto[i].SetCaption("");
        lblSpia1[i].SetCaption("");
    }
    const auto fine = CercaData(txtDataFine.Text(), false);
    if (!fine || !common::ConteggiInteri({&txtNumeroVolte})) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    VolteRicerca = ValoreIntero(txtNumeroVolte.Text());
    // The minimum is passed in tens: index 3, shown as "60", becomes 6.
    const EsitoSpie e = CalcolaSpie(RuotaLotto(RuotaScelta), {*fine, VolteRicerca, std::max(0, cboMinimo.ListIndex()) + 3});
    for (int c = 0; c <= 8; ++c) {
        const auto& ultimi = e.Ultimi[static_cast<std::size_t>(c)];
        // Only the first five numbers of a decina have a row in the grid; further ones are left
        // out.
        for (std::size_t r = 0; r < ultimi.size() && r < 5; ++r) {
            const int i = c + 9 * static_cast<int>(r);
            ultimi_[static_cast<std::size_t>(i)] = std::to_string(ultimi[r]);
            lblUltimoEstratto[i].SetCaption(ultimi_[static_cast<std::size_t>(i)]);
        }
        const auto& spie = e.Spie[static_cast<std::size_t>(c)];
        for (std::size_t r = 0; r < spie.size(); ++r) {
            const int i = c + 9 * static_cast<int>(r);
            // There is no cap on rows here, so CalcolaSpie must return at most five per decina. A
            // sixth in column 0 would be cell 45, and at() throws before the label is touched.
            spie_.at(static_cast<std::size_t>(i)) = std::to_string(spie[r]);
            lblSpia1[i].SetCaption(spie_[static_cast<std::size_t>(i)]);
        }
    }
    txtGruppo.SetText(TestoGruppoSpie(e.Gruppo));
    // Kept last, once the grids are full: from here corsa_ is no longer empty and printing is
    // allowed. It copies the headings as they read now, so a date typed afterwards does not reach
    // the printout.
    corsa_.Tieni({SiglaRuota(RuotaScelta), txtDataFine.Text(), cboMinimo.Text(), descrizioneSpia_, txtGruppo.Text()});
}

void frmGruppiFormazioneNew::Sposta(int passo) {
    if (PassoData(txtDataFine, passo)) cmdCalcola_Click();
}

void frmGruppiFormazioneNew::cmdUltima_Click() {
    auto& c = common::ctx();
    // Already on the last draw, the button does nothing and the grid stays.
    if (c.EstrazioneTrovata >= c.NumeroEstrazioni) return;
    c.EstrazioneTrovata = c.NumeroEstrazioni;
    txtDataFine.SetText(common::DataEstrazione(c.NumeroEstrazioni));
    cmdCalcola_Click();
}

std::vector<std::string> frmGruppiFormazioneNew::Righe(bool rapporto) const {
    // The caller must make sure corsa_ holds a result, because it is read at once.
    const CalcoloMostrato& m = *corsa_;
    // The printout moves to column 20 for ": "; the report writes the blanks itself.
    const std::string vuota = rapporto ? std::string(10, ' ') : "";
    std::vector<std::string> r;
    auto testo = [](const std::string& t) { return std::string(2, ' ') + t; };
    auto celle = [&](const std::array<std::string, 45>& l, int c) {
        std::string s;
        // Walks down one column: for c = 2 the cells are 2, 11, 20, 29 and 38. An empty cell still
        // adds its blank.
        for (int row = 0; row < 5; ++row) s += l[static_cast<std::size_t>(c + 9 * row)] + " ";
        return s;
    };
    auto riga = [&](const std::string& t) { r.push_back(rapporto ? t : testo(t)); };
    r.push_back(vuota);
    r.push_back(vuota);
    riga("Ricerca dei gruppi di formazione su " + m.Sigla + " al " + m.Data);
    r.push_back(vuota);
    riga("Segnalazione minima della spia: " + m.Minimo);
    r.push_back(vuota);
    r.push_back(vuota);
    for (int c = 0; c <= 8; ++c) {
        riga("DECINA " + std::to_string(c + 1));
        if (rapporto) {
            r.push_back("Ultimo estratto  : " + celle(ultimi_, c));
            // Three blanks bring the colon under the one above when the count has two digits:
            // "Spie alla -27'" is 14 characters, "Ultimo estratto" 15 plus two blanks.
            r.push_back(m.DescrizioneSpia + "   : " + celle(spie_, c));
        } else {
            std::string u = testo("Ultimo estratto");
            // Margin and label take 17 characters; filling up to 19 puts the colon in column 20.
            u.resize(19, ' ');
            r.push_back(u + ": " + celle(ultimi_, c));
            std::string s = testo(m.DescrizioneSpia);
            // Only ever lengthened: resize on a longer description would cut its end off.
            if (s.size() < 19) s.resize(19, ' ');
            r.push_back(s + ": " + celle(spie_, c));
        }
        r.push_back(vuota);
    }
    r.push_back(vuota);
    if (!rapporto) r.push_back(vuota);
    riga("Gruppo di formazione: " + m.Gruppo);
    return r;
}

void frmGruppiFormazioneNew::cmdStampa_Click() {
    // A calculation refused (a date the search refused, a count that is no number) leaves an
    // empty grid: nothing to print.
    if (common::RifiutaStampaVuota(corsa_.Vuoto())) return;
    const std::vector<std::string> righe = Righe(false);
    common::StampaConDialogo([&](ui::Printer& p, int copie) {
        p.Font.Name = "Courier New";
        p.Font.Size = 10;
        // A copy count of zero or less still prints once. The page break comes before each further
        // copy, so no blank sheet follows the last.
        for (int c = 0; c < std::max(1, copie); ++c) {
            if (c > 0) p.NewPage();
            for (const std::string& r : righe) p.Print(r);
        }
    });
}

void frmGruppiFormazioneNew::cmdPrintToFile_Click() {
    const std::string file =
        common::ChiediFileRapporto(corsa_, corsa_.Vuoto() ? std::string() : "Gruppi_formazione_" + corsa_->Sigla);
    if (file.empty()) return;
    common::ScriviRapporto(file, Righe(true));
}

} // namespace rational::metodi
