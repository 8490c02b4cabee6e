/*
 * Gives the sum-method windows their common part: the draw shown on the board, the marks, the
 * search date, the controls of the check and its list of results. Form_Load reads the settings and
 * shows the draw of the search date; Scorri moves one draw and MostraEstrazione refreshes the
 * board. Derived windows join in through CaricaImpostazioni, SalvaImpostazioni, PulisciControllo
 * and DopoPasso, and read the marks with Segnati. IndiceEstrazione and Tavola are the shared
 * state, which MostraEstrazione brings into step.
 */
#include "cyclometry/sums/FinestraSomme.h"

#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "cyclometry/shared/ControlliCiclometria.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "vb/vb.h"

#include <algorithm>

namespace cyclometry {

FinestraSomme::FinestraSomme(const char* nome, const char* report, int y, int x)
    : ui::Form(nome), Label3(*this, "Label3", {x, y, 1700, 255}, "Controllo esiti nei"),
      lblColpi(*this, "lblColpi", {x + 1750, y, 400, 255}, "9"), UpDown1(*this, "UpDown1", {x + 2150, y - 30, 255, 315}),
      cboSuccPrec(*this, "cboSuccPrec", {x + 2500, y - 30, 1600, 315}),
      cmdControlla(*this, "cmdControlla", {x, y + 420, 1800, 375}, "Controlla esiti"),
      lstRisultati(*this, "lstRisultati", {x, y + 900, 4100, 1500}),
      lblVincite(*this, "lblVincite", {x, y + 2460, 4100, 255}),
      cmdReport(*this, "cmdReport", {x + 2000, y + 420, 2100, 375}, "Report statistico") {
    // The lambda keeps report as a pointer, so the name must live as long as the window, as a
    // literal does.
    cmdReport.Click = [this, report] { ui::app().OpenForm(report).Show(ui::vbModeless, this); };
    txtDataFine.Locked = true;
    txtDataFine.MaxLength = 10;
    txtDataFine.SetVisible(false);
    txtDataFine.SetToolTipText("Data fine ricerca");
    cmdPrecedente.SetToolTipText("-1 Estrazione");
    cmdSuccessiva.SetToolTipText("+1 Estrazione");
    UpDown1.SetMin(1);
    UpDown1.SetMax(36);
    UpDown1.Buddy = &lblColpi;
    UpDown1.Change = [this] {
        lblColpi.SetCaption(std::to_string(UpDown1.Value()));
        // Outcomes counted over another number of colpi no longer apply.
        PulisciControllo();
    };
    cboSuccPrec.Style = 2;
    cboSuccPrec.AddItem("colpi success.");
    cboSuccPrec.AddItem("colpi preced.");
    cmdPrecedente.Click = [this] { Scorri(-1); };
    cmdSuccessiva.Click = [this] { Scorri(+1); };
    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { Form_Unload(); };
}

std::int32_t FinestraSomme::UltimaMostrabile() const { return common::ctx().NumeroEstrazioni; }

void FinestraSomme::Form_Load() {
    auto& c = common::ctx();
    const std::string colpi = common::LeggiIni("Quintara11", "Options", "NumeroColpi", "9");
    UpDown1.SetValue(std::clamp(common::InteroIni(colpi, 9, true), 1, 36));
    lblColpi.SetCaption(colpi);
    CaricaImpostazioni();
    c.FormCorrente = this;
    common::CaricaSettaggiRicerca(true);
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    lblDataEstrazione.SetCaption(txtDataFine.Text());
    cboSuccPrec.SetListIndex(0);
    ColoreEstratti = static_cast<ui::Color>(common::LeggiInteroIni(common::SezioneSettings(), "ColoreListe", 11533048, true));
    // Read after ImpostaColoriForm and before MostraSegni runs below; a box already painted as
    // marked would give yellow.
    ColoreTestoEstratti = lblEstratto[1].ForeColor();
    if (c.NumeroEstrazioni < 1) return;
    const auto r = common::CercaEstrazione(txtDataFine.Text(), false);
    // A date that cannot be searched falls back to the last draw, and either result is capped at
    // what this window may show.
    IndiceEstrazione = std::min(r.ErroreData ? c.NumeroEstrazioni : r.EstrazioneTrovata, UltimaMostrabile());
    MostraEstrazione();
}

void FinestraSomme::Form_Unload() {
    common::SalvaPosizioneForm(*this, false);
    common::ScriviIni("Quintara11", "Options", "NumeroColpi", lblColpi.Caption());
    SalvaImpostazioni();
}

void FinestraSomme::MostraEstrazione() {
    const auto archivio = ArchivioLotto();
    // An index outside the archive leaves the board as it was.
    if (IndiceEstrazione < 1 || IndiceEstrazione > static_cast<std::int32_t>(archivio.size())) return;
    // The marks belong to board positions: they stay where they are on the new draw.
    const auto segni = Tavola.Segni;
    Tavola.Carica(IndiceEstrazione, archivio[static_cast<std::size_t>(IndiceEstrazione - 1)]);
    // Carica has just cleared the marks, hence the copy taken before it.
    Tavola.Segni = segni;
    const std::string data = common::DataEstrazione(IndiceEstrazione);
    lblDataEstrazione.SetCaption(data);
    // Scorri starts from this text, so it must follow the draw shown.
    txtDataFine.SetText(data);
    for (int e = 1; e <= TavolaEstrazione::Caselle; ++e) lblEstratto[e].SetCaption(Tavola.Testo(e));
    MostraSegni();
}

void FinestraSomme::MostraSegni() {
    for (int e = 1; e <= TavolaEstrazione::Caselle; ++e) {
        // Both states are painted, so a box whose mark was taken away gets its unmarked colours
        // back.
        const bool segnato = Tavola.Segni[static_cast<std::size_t>(e)];
        lblEstratto[e].SetBackColor(segnato ? ui::Rosso : ColoreEstratti);
        lblEstratto[e].SetForeColor(segnato ? ui::Giallo : ColoreTestoEstratti);
    }
}

std::vector<int> FinestraSomme::Segnati() const {
    std::vector<int> s;
    for (int e = 1; e <= TavolaEstrazione::Caselle; ++e)
        if (Tavola.Segni[static_cast<std::size_t>(e)]) s.push_back(e);
    return s;
}

void FinestraSomme::PulisciControllo() {
    lblVincite.SetCaption("");
    lstRisultati.Clear();
}

void FinestraSomme::Scorri(int direzione) {
    common::CMouse mouse;
    mouse.SetPointer(11);
    if (common::ctx().NumeroEstrazioni < 1) return;
    const auto r = common::CercaEstrazione(txtDataFine.Text(), false);
    // The date decides the starting draw; the index stands in when the date cannot be used.
    std::int32_t i = r.ErroreData ? IndiceEstrazione : r.EstrazioneTrovata;
    if (direzione < 0) {
        // Going back from draw 1 shows draw 1 again, while going forward from the last one returns
        // before anything is redrawn.
        i = std::max<std::int32_t>(1, i - 1);
    } else {
        if (i >= UltimaMostrabile()) return;
        ++i;
    }
    IndiceEstrazione = i;
    MostraEstrazione();
    // Comes last, since a derived window works from the board just loaded.
    DopoPasso();
}

void FinestraSomme::ScriviRighe(const std::vector<somme::RigaSomme>& righe) {
    // The names are loaded before NomiRuote is read; riga.Ruota then picks one, which is written
    // without its trailing blanks.
    common::CaricaNomiRuote();
    const auto& nomi = common::ctx().NomiRuote;
    for (const auto& riga : righe)
        lstRisultati.AddItem(vb::OrdinaliConGrado( // on screen "2° pos", "al 3° colpo"
            somme::TestoRiga(riga, vb::RTrim(nomi[static_cast<std::size_t>(riga.Ruota)]), Precedenti())));
}

} // namespace cyclometry
