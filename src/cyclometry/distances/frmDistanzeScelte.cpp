/*
 * Finds the triangles that three chosen distances form on a draw and fills in the numbers to play
 * for the selected one. Figure lists each triangle as a text with a code, and Seleziona reads both
 * back through LeggiTriangolo, so what one writes the other must be able to parse. Libera, fixed
 * at construction, then splits the work: one branch counts the companions of the ambata over the
 * draws up to the current one, the other applies four offsets. Carica and Scarica move the
 * distances and the settings of that branch between the boxes and the ini options.
 */
#include "cyclometry/distances/frmDistanzeScelte.h"

#include "cyclometry/distances/ControlliScelte.h"
#include "cyclometry/distances/frmReportDistanzeScelte.h"

#include "common/clsIni.h"
#include "cyclometry/shared/ControlliCiclometria.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>

namespace cyclometry {

namespace {

constexpr const char* AppScelte = "Quintara11";
constexpr const char* ChiaviDistanza[] = {"PrimaDistanza", "SecondaDistanza", "TerzaDistanza"};

// Right-aligned in two characters, so 7 gets a leading space and lines up with 12.
std::string DueCaratteri(int n) { return vb::FormatText(std::to_string(n), "@@"); }

} // namespace

FinestraDistanzeScelte::FinestraDistanzeScelte(const char* nome, bool libera)
    : FinestraFormule(nome, {libera ? " Ricerca distanze a scelta (con sezione libera)" : " Ricerca distanze a scelta",
                             false, libera ? "cmdReport" : "Command1", false, true}),
      Libera(libera) {
    SetClientSize(7800, 6600);
    distances::ImpostaCaselleDistanza(txtDistanza, DistanzaDaCorreggere);
    // Each use shows only its own section.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Frame2, &ListView[1], &lblNumFine}) c->SetVisible(!libera);
    lblInGioco.SetVisible(libera);
    for (int i = 1; i <= 4; ++i) {
        lblNumInGioco[i].SetVisible(libera);
        UpDown[i].SetVisible(libera);
    }
    distances::ImpostaScostamenti(lblNumInGioco, UpDown);
    distances::ImpostaCasellaPrecedenti(txtEstrazioniPrec);
    ListView[1].AddColumn("N.", 500);
    ListView[1].AddColumn("Sortite", 800);
    ListView[1].SetSortKey(1);
    ListView[1].SetSortOrder(1);
    ListView[1].SetSorted(true);
}

std::array<int, 3> FinestraDistanzeScelte::Distanze() const { return distances::LeggiDistanze(txtDistanza); }

// Each use reads only its own settings after the shared distances: the free section the four
// offsets, the other the number of draws, which is 1800 when none is saved.
void FinestraDistanzeScelte::Carica() {
    for (int i = 1; i <= 3; ++i)
        txtDistanza[i].SetText(common::LeggiIni(AppScelte, "Options", ChiaviDistanza[i - 1], distances::DistanzePredefinite[i - 1]));
    if (!Libera) {
        txtEstrazioniPrec.SetText(common::LeggiIni(AppScelte, "Options", "EstrazioniPrecedenti", "1800"));
        return;
    }
    distances::MostraScostamenti(lblNumInGioco, UpDown, distances::ScostamentiSalvati());
}

// Writes a default in place of a value out of range, so a mistyped entry does not come back at the
// next load. Both uses write the same three distance keys, so the last one to save sets the
// distances for both.
void FinestraDistanzeScelte::Scarica() {
    for (int i = 1; i <= 3; ++i) {
        const int v = vb::ValTroncato(txtDistanza[i].Text(), 1e6);
        // Distances from 1 to 90 are kept, padded to two characters; 0 or 91 is replaced by the
        // default of that box.
        common::ScriviIni(AppScelte, "Options", ChiaviDistanza[i - 1],
                          v > 0 && v < 91 ? vb::FormatText(txtDistanza[i].Text(), "@@") : distances::DistanzePredefinite[i - 1]);
    }
    if (!Libera) {
        common::ScriviIni(AppScelte, "Options", "EstrazioniPrecedenti",
                          vb::ValTroncato(txtEstrazioniPrec.Text(), 1e6) > 0 ? txtEstrazioniPrec.Text() : "300");
        return;
    }
    for (int i = 1; i <= 4; ++i) {
        const int v = vb::ValTroncato(lblNumInGioco[i].Caption(), 1e6);
        // Offsets from -89 to 89 are kept as shown; -90 or 90 falls back to the default of that
        // position.
        common::ScriviIni(AppScelte, "Options", distances::ChiaviScostamento[i - 1],
                          v > -90 && v < 90 ? lblNumInGioco[i].Caption() : distances::ScostamentiPredefiniti[i - 1]);
    }
}

std::vector<RigaFigura> FinestraDistanzeScelte::Figure(const common::RecordEstrazione& e) {
    // The draw searched is the one the window is about to show.
    if (!Libera) lblNumFine.SetCaption(std::to_string(&e - ArchivioLotto().data() + 1));
    const auto d = Distanze();
    // Only a zero distance ends the search here, with an empty list; the confirmation through
    // ConfermaDistanze belongs to ConsentiPasso.
    if (distances::ControllaDistanze(d) == distances::ControlloDistanze::Zero) {
        ui::MsgBox("Una delle caselle delle distanze ha valore zero!", ui::vbExclamation);
        return {};
    }
    std::vector<RigaFigura> righe;
    for (const auto& t : distances::TrovaTriangoli(e, d))
        righe.push_back({distances::TestoTriangolo(t), distances::CodiceTriangolo(t)});
    return righe;
}

// The wheels are emptied before the question is put, so they are cleared even when the distances
// are then refused.
bool FinestraDistanzeScelte::ConsentiPasso() {
    SvuotaRuote();
    return distances::ConfermaDistanze(Distanze());
}

EsitoControllo FinestraDistanzeScelte::Controlla(std::span<const common::RecordEstrazione> archivio, int colpi,
                                                 bool precedenti, std::span<const int> ruote,
                                                 const std::array<int, 6>& giocare) {
    // The companions' window passes over a colpo without the first number of R1; the free
    // section checks every colpo.
    return ControllaEsiti(archivio, IndiceEstrazione, colpi, precedenti, ruote, giocare, !Libera);
}

void FinestraDistanzeScelte::ApriReport() {
    // The two reports are different types, so both arms are cast to ui::Form& to give the
    // conditional expression one common type.
    ui::Form& report = Libera ? static_cast<ui::Form&>(ui::form<frmReportDistanzeScelte1>())
                              : static_cast<ui::Form&>(ui::form<frmReportDistanzeScelte>());
    report.Show(ui::vbModeless, this);
}

// Everything left by the previous selection is cleared before the row is parsed, so a row that
// LeggiTriangolo refuses leaves the number boxes empty instead of showing another triangle's
// numbers.
void FinestraDistanzeScelte::Seleziona(int riga) {
    if (Libera) {
        for (int i = 0; i <= 5; ++i) txtAmbata[i].SetForeColor(ui::Nero);
    } else {
        PulisciEsiti();
    }
    lblCheckAmbata.SetCaption("");
    SvuotaRuote();
    for (int i = 0; i <= 5; ++i) txtAmbata[i].SetText("");
    distances::Triangolo t;
    const ui::ListItem& voce = ListView1.Item(riga);
    if (!distances::LeggiTriangolo(voce.Text(), voce.Tag, t)) return;
    for (int p = 1; p <= 5; ++p) {
        // A and B are looked for on wheel R1 and C on wheel R2, in one pass over the five
        // positions.
        const int n = Tavola.Numeri[static_cast<std::size_t>(TavolaEstrazione::Casella(t.R1, p))];
        if (n == t.A || n == t.B) Tavola.Segna(t.R1, p);
        if (Tavola.Numeri[static_cast<std::size_t>(TavolaEstrazione::Casella(t.R2, p))] == t.C) Tavola.Segna(t.R2, p);
    }
    const int ambata = distances::AmbataTriangolo(t);
    if (Libera)
        SelezionaLibera(t);
    else
        SelezionaAbbinamenti(t, ambata);
}

void FinestraDistanzeScelte::SelezionaAbbinamenti(const distances::Triangolo& t, int ambata) {
    if (!distances::PrecedentiSufficienti(txtEstrazioniPrec)) return;
    const int n = vb::ValTroncato(txtEstrazioniPrec.Text(), 1e6);
    // The span holds n draws and ends with the current one: with fine 1000 and n 300 it starts at
    // 701. Near the start of the archive it is cut at draw 1.
    const std::int32_t fine = IndiceEstrazione, primo = std::max<std::int32_t>(fine - n + 1, 1);
    // Both ends count, so a difference of 199 means 200 draws, the least accepted; a current draw
    // before number 200 is refused whatever n is.
    if (fine - primo < 199) {
        ui::MsgBox("Impossibile eseguire il calcolo!", ui::vbOKOnly);
        return;
    }
    // Built on the first fine draws only, so no draw after the current one enters the counts.
    const distances::UsciteRuote uscite(ArchivioLotto().first(static_cast<std::size_t>(fine)));
    const auto conteggi = distances::Abbinamenti(ArchivioLotto(), uscite, primo, fine, t.R1, t.R2, ambata);
    const auto ordine = distances::OrdineAbbinamenti(conteggi, ambata);
    ListView[1].Clear();
    // The count is padded to four characters so that it also compares correctly as text: 9 with
    // three spaces before it sorts below 12 with two.
    for (const int x : ordine)
        ListView[1].Add(DueCaratteri(x), {vb::FormatText(std::to_string(conteggi[static_cast<std::size_t>(x)]), "@@@@")});
    const std::array<int, 2> ruote{t.R1, t.R2};
    lblCheckAmbata.SetCaption(TestoUltimaUscita(ambata, UltimaUscita(ArchivioLotto(), IndiceEstrazione, ruote, ambata)));
    MostraRuote(t.R1, t.R2);
    const auto giocata = distances::GiocataAbbinamenti(ambata, ordine);
    for (std::size_t i = 0; i <= 4; ++i) txtAmbata[static_cast<int>(i)].SetText(std::to_string(giocata.Numeri[i]));
    // A zero sixth number means there is none to play, and its box stays empty as Seleziona left
    // it.
    if (giocata.Numeri[5] > 0) txtAmbata[5].SetText(DueCaratteri(giocata.Numeri[5]));
}

// The ambata and its last outing are shown before the offsets are checked, since the first box is
// filled in either case.
void FinestraDistanzeScelte::SelezionaLibera(const distances::Triangolo& t) {
    std::array<int, 4> scostamenti{};
    for (int i = 1; i <= 4; ++i)
        scostamenti[static_cast<std::size_t>(i - 1)] = vb::ValTroncato(lblNumInGioco[i].Caption(), 1e6);
    const auto giocata = distances::GiocataLibera(t, scostamenti);
    const std::array<int, 2> ruote{t.R1, t.R2};
    lblCheckAmbata.SetCaption(
        TestoUltimaUscita(giocata.Numeri[0], UltimaUscita(ArchivioLotto(), IndiceEstrazione, ruote, giocata.Numeri[0])));
    MostraRuote(t.R1, t.R2);
    txtAmbata[0].SetText(std::to_string(giocata.Numeri[0]));
    // When the offsets are refused, only the ambata remains in the boxes and the other five stay
    // empty.
    if (!distances::LeggiScostamenti(lblNumInGioco, scostamenti)) return;
    for (std::size_t i = 1; i <= 5; ++i)
        if (giocata.Numeri[i] > 0) txtAmbata[static_cast<int>(i)].SetText(std::to_string(giocata.Numeri[i]));
}

} // namespace cyclometry
