/*
 * Marks the double-distance-45 figures of a draw by colouring the boxes of the board. Figure
 * computes the marks and remembers which draw they belong to, and Colora paints them only while
 * that same draw is on show. The two steps share segni_ and indiceSegni_, which must change
 * together.
 */
#include "cyclometry/distances/frmDoppiaDistanza45.h"

#include "cyclometry/distances/frmReportDD45.h"
#include "cyclometry/shared/ControlliCiclometria.h"
#include "ui/App.h"
#include "ui/Constants.h"

namespace cyclometry {

// Read in parallel with ColoriTesto: entry i of both tables forms one pair, so they must keep the
// same length and order. Mark colour 0 gives Nero behind Giallo.
const std::array<ui::Color, 13> frmDoppiaDistanza45::ColoriSfondo = {
    ui::Nero,         ui::Rosso,           ui::Blu,          ui::Giallo,          ui::VerdeAcceso,
    ui::RossoScuro,   ui::GrigioScuro,     ui::Bianco,       ui::Viola,           ui::Arancione,
    ui::RossoChiaro,  ui::RGB(255, 255, 128), ui::RGB(128, 128, 0)};
const std::array<ui::Color, 13> frmDoppiaDistanza45::ColoriTesto = {
    ui::Giallo, ui::Giallo, ui::Giallo, ui::Rosso,  ui::Nero, ui::Bianco, ui::Bianco,
    ui::Nero,   ui::Giallo, ui::Blu,    ui::Nero,   ui::Nero, ui::Bianco};

frmDoppiaDistanza45::frmDoppiaDistanza45() : FinestraFormule(FormName, {"Formule a doppia distanza 45", false, "cmdReport", true, false}) {
    SetClientSize(9000, 6300);
    // Its only result is the board's colours: no figure list, numbers to play or check.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &lblCombinazioni, &ListView1, &lblNumeri, &cmdCancellaNumeri, &lblCheckAmbata, &lblControllo, &lblColpi,
             &UpDown1, &cboSuccPrec, &cmdControlla, &lstRisultati, &lblVincite})
        c->SetVisible(false);
    for (int i = 0; i <= 5; ++i) txtAmbata[i].SetVisible(false);
    // Set before the Click handler is attached, so no search can start from the constructor
    // through it.
    chk90.SetValue(ui::vbChecked);
    chk90.Click = [this] {
        // The refresh must not paint back the marks of the search being redone.
        segni_.clear();
        // Figure numbers draws from 1, so 0 stands for no search done yet.
        indiceSegni_ = 0;
        MostraEstrazione();
        CercaFigure();
    };
}

// The returned list is empty because the result lives in segni_. The draw number comes from the
// address of e, which must therefore lie inside the archive array.
std::vector<RigaFigura> frmDoppiaDistanza45::Figure(const common::RecordEstrazione& e) {
    const auto archivio = ArchivioLotto();
    indiceSegni_ = static_cast<std::int32_t>(&e - archivio.data() + 1);
    segni_ = distances::SegniDoppiaDistanza45(archivio, indiceSegni_, ui::Spuntata(chk90));
    return {};
}

void frmDoppiaDistanza45::Colora() {
    if (indiceSegni_ != IndiceEstrazione) return;
    for (const auto& s : segni_) {
        ui::TextBox& casella = txtEstratto[TavolaEstrazione::Casella(s.Ruota, s.Posizione)];
        // Colore indexes both tables and must stay from 0 to 12. When two marks share a box, the
        // later one covers the earlier.
        casella.SetBackColor(ColoriSfondo[static_cast<std::size_t>(s.Colore)]);
        casella.SetForeColor(ColoriTesto[static_cast<std::size_t>(s.Colore)]);
    }
}

void frmDoppiaDistanza45::ApriReport() { ui::form<frmReportDD45>().Show(ui::vbModeless, this); }

} // namespace cyclometry
