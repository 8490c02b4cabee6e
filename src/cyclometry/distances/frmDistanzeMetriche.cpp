#include "cyclometry/distances/frmDistanzeMetriche.h"

#include "cyclometry/distances/frmReportDistanzeMetriche.h"
#include "cyclometry/shared/ControlliCiclometria.h"
#include "ui/App.h"
#include "ui/Constants.h"

namespace cyclometry {

frmDistanzeMetriche::frmDistanzeMetriche() : FinestraFormule(FormName, {" Distanze metriche - Ostelli", true, "cmdReport", true, true}) {}

std::vector<RigaFigura> frmDistanzeMetriche::Figure(const common::RecordEstrazione& e) {
    const distances::OpzioniMetriche o{chkConsecutive.Value() == ui::vbChecked, chkIsotopi.Value() == ui::vbChecked};
    std::vector<RigaFigura> righe;
    for (const auto& f : distances::TrovaFigureMetriche(e, o))
        righe.push_back({distances::TestoFiguraMetrica(f), distances::CodiceFiguraMetrica(f)});
    return righe;
}

void frmDistanzeMetriche::Seleziona(int riga) {
    distances::FiguraMetrica f;
    if (!distances::LeggiCodiceFiguraMetrica(ListView1.Item(riga).Tag, *Estrazione(), f)) return;
    Tavola.Segna(f.RuotaI, f.P);
    Tavola.Segna(f.RuotaI, f.Q);
    Tavola.Segna(f.RuotaJ, f.R);
    Tavola.Segna(f.RuotaJ, f.S);
    const auto giocata = distances::GiocataMetrica(f);
    for (int i = 0; i <= 3; ++i) txtAmbata[i].SetText(std::to_string(giocata[static_cast<std::size_t>(i)]));
    const std::array<int, 2> ruote{f.RuotaI, f.RuotaJ};
    lblCheckAmbata.SetCaption(
        TestoUltimaUscita(giocata[0], UltimaUscita(ArchivioLotto(), IndiceEstrazione, ruote, giocata[0])));
    MostraRuote(f.RuotaI, f.RuotaJ);
}

EsitoControllo frmDistanzeMetriche::Controlla(std::span<const common::RecordEstrazione> archivio, int colpi,
                                              bool precedenti, std::span<const int> ruote,
                                              const std::array<int, 6>& giocare) {
    return distances::ControllaEsitiMetriche(archivio, IndiceEstrazione, colpi, precedenti, ruote, giocare);
}

void frmDistanzeMetriche::ApriReport() { ui::form<frmReportDistanzeMetriche>().Show(ui::vbModeless, this); }

} // namespace cyclometry
