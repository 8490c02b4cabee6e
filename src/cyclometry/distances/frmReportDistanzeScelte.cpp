/*
 * Replays the chosen distances over a period, with either the counted companions or the free
 * offsets, as Libera decides. Carica fills the boxes from the saved options and then from the
 * opener if it is loaded; Calcola checks them again, because they can be edited in between, and
 * runs the report.
 */
#include "cyclometry/distances/frmReportDistanzeScelte.h"

#include "common/clsIni.h"
#include "cyclometry/distances/ControlliScelte.h"
#include "cyclometry/distances/ReportDistanzeScelte.h"
#include "cyclometry/distances/frmDistanzeScelte.h"
#include "cyclometry/shared/ControlliCiclometria.h"
#include "ui/App.h"
#include "ui/Palette.h"
#include "vb/vb.h"

namespace cyclometry {

namespace {

constexpr const char* ChiaviDistanzaLette[] = {"PrimaDistanza", "secondaDistanza", "terzaDistanza"};

} // namespace

FinestraReportDistanzeScelte::FinestraReportDistanzeScelte(const char* nome, bool libera)
    : FinestraRapportoStatistico(nome,
                                 libera ? "Report statistiche Distanze a scelta (con sezione libera)"
                                        : "Report statistiche Distanze a scelta",
                                 true),
      Libera(libera) {
    distances::ImpostaCaselleDistanza(txtDistanza, DistanzaDaCorreggere);
    distances::ImpostaCasellaPrecedenti(txtEstrazioniPrec);
    distances::ImpostaScostamenti(lblNumInGioco, UpDown);
    lstAbbinamenti.AddColumn("N.", 500);
    lstAbbinamenti.AddColumn("Sortite", 800);
    lstAbbinamenti.SetVisible(false);
    // Each use shows only its own section.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&lblAbbinamenti, &txtEstrazioniPrec, &lblPrecedenti})
        c->SetVisible(!libera);
    lblNumeriInGioco.SetVisible(libera);
    for (int i = 1; i <= 4; ++i) {
        lblNumInGioco[i].SetVisible(libera);
        UpDown[i].SetVisible(libera);
    }
}

// Saved values go in first and the opener's distances replace them, so the report follows what is
// on screen there even if it has not been saved yet.
void FinestraReportDistanzeScelte::Carica() {
    for (int i = 1; i <= 3; ++i) {
        txtDistanza[i].SetText(
            common::LeggiIni("Quintara11", "Options", ChiaviDistanzaLette[i - 1], distances::DistanzePredefinite[i - 1]));
        txtDistanza[i].SetBackColor(ui::Bianco);
    }
    if (Libera) {
        distances::MostraScostamenti(lblNumInGioco, UpDown, distances::ScostamentiSalvati());
    } else {
        txtEstrazioniPrec.SetText(common::LeggiIni("Quintara11", "Options", "EstrazioniPrecedenti", "1800"));
    }
    // The distances in use in the opener, copied once.
    const auto* opener = dynamic_cast<const FinestraDistanzeScelte*>(
        ui::app().FindLoaded(Libera ? frmDistanzeScelte1::FormName : frmDistanzeScelte::FormName));
    // Without a loaded opener of the matching use, the saved distances stand.
    if (!opener) return;
    for (int i = 1; i <= 3; ++i)
        if (!opener->txtDistanza[i].Text().empty()) txtDistanza[i].SetText(opener->txtDistanza[i].Text());
}

// Switches the inputs of both sections, including the hidden one, so no test on Libera is needed.
void FinestraReportDistanzeScelte::AbilitaIngressi(bool si) {
    for (int i = 1; i <= 3; ++i) txtDistanza[i].SetEnabled(si);
    txtEstrazioniPrec.SetEnabled(si);
    for (int i = 1; i <= 4; ++i) UpDown[i].SetEnabled(si);
}

// The inputs are checked before any work starts. A refused input and an interrupted run both give
// nullopt, so the result alone does not tell them apart.
std::optional<std::vector<std::string>> FinestraReportDistanzeScelte::Calcola(const RichiestaRapporto& r) {
    distances::ParametriReportScelte p;
    p.Distanze = distances::LeggiDistanze(txtDistanza);
    if (!distances::ConfermaDistanze(p.Distanze)) return std::nullopt;
    p.Libera = Libera;
    if (Libera) {
        // The call both checks the offsets and fills p.Scostamenti.
        if (!distances::LeggiScostamenti(lblNumInGioco, p.Scostamenti)) return std::nullopt;
    } else {
        if (!distances::PrecedentiSufficienti(txtEstrazioniPrec)) return std::nullopt;
        p.Precedenti = vb::ValTroncato(txtEstrazioniPrec.Text(), 1e6);
        p.TestoPrecedenti = txtEstrazioniPrec.Text();
    }
    // The distances travel twice: as numbers in p.Distanze and as the typed texts here.
    for (int i = 1; i <= 3; ++i) p.TestiDistanze[static_cast<std::size_t>(i - 1)] = txtDistanza[i].Text();
    static_cast<PeriodoReport&>(p) = r;
    auto report = distances::CalcolaReportScelte(ArchivioLotto(), p, r.Avanzamento, r.Stop);
    if (report.Interrotto) return std::nullopt;
    return std::move(report.Righe);
}

} // namespace cyclometry
