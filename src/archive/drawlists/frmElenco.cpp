/*
 * Shows the Lotto archive in the shared draw grid, one draw a row and 55 numbers across, five for
 * each of eleven wheels. The base class asks for dates, indexes and cell texts through the
 * overrides, which read the records of the shared context. Highlighting works the other way: it
 * takes the numbers back from the grid, has the colours worked out and applies them. The same
 * column order, wheel by wheel, also serves the text layout and the clipboard copy.
 */
#include "archive/drawlists/frmElenco.h"

#include "archive/drawlists/modIndiceMensile.h"
#include "common/ArchivioLotto.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>

namespace archive {

namespace {

const DisposizioneGriglia DisposizioneLotto{
    55,    360, {60, 0, 1840, 320}, 60, 1000, 1080, 372, 1488, 372, {1920, 360, 15840, 9000}, 288, 252,
    {17760, 300, 630, 9100}, 17760, 630, {18375, 360, 320, 9015}, 9480};

const char* const Intestazione =
    "Data        Ind  BARI            CAGLIARI        FIRENZE         GENOVA          MILANO          NAPOLI      "
    "    PALERMO         ROMA            TORINO          VENEZIA         NAZIONALE       ";

} // namespace

frmElenco::frmElenco() : GrigliaEstrazioni(FormName, DisposizioneLotto) {
    SetCaption("Elenco estrazioni");
    SetClientSize(18780, 9924);
    for (int w = 1; w <= 11; ++w) lblRuota[w].SetFontBold(true);
    Activate = [this] { FuocoScorrimento(); };
    lblData.On(&ui::Label::Click, [this](int r) { lblData_Click(r); });
}

std::int32_t frmElenco::UltimaEstrazione() const { return common::ctx().NumeroEstrazioni; }

bool frmElenco::DataDi(std::int32_t a, std::int32_t& serial) const {
    return common::DataRecord(common::ctx().Estrazioni.Leggi(a), serial);
}

int frmElenco::NumeroAnno(std::int32_t a) const { return common::ctx().Estrazioni.Leggi(a).NumeroAnno; }

// Column c runs from 1 to 55 and is split into wheel and position, both counted from 0. Column 12
// gives (12 - 1) / 5 = 2 and (12 - 1) % 5 = 1, the second number of the third wheel.
std::string frmElenco::Cella(std::int32_t a, int c) const {
    const auto& ruote = common::ctx().Estrazioni.Leggi(a).Ruote;
    return std::to_string(int(ruote[static_cast<std::size_t>((c - 1) / 5)][static_cast<std::size_t>((c - 1) % 5)]));
}

common::RisultatoCercaEstrazione frmElenco::Cerca(const std::string& data) const {
    return common::CercaEstrazione(data, false);
}

void frmElenco::Intestazioni() {
    const common::Context& c = common::ctx();
    for (int w = 1; w <= 11; ++w) {
        lblRuota[w].SetCaption(vb::Trim(c.NomiRuote[static_cast<std::size_t>(w)]));
        lblRuota[w].SetBackColor(Tabelle().ColoriRuoteElenco[static_cast<std::size_t>(w)]);
    }
}

// Recolours the visible rows from the current choices. A standard exception raised on the way is
// reported in a message and goes no further.
void frmElenco::EvidenziaElenco() {
    try {
        const SceltaEvidenziazione& scelta = SceltaLotto();
        const std::vector<std::vector<std::int32_t>> griglia = NumeriGriglia();
        std::vector<std::array<std::int32_t, 55>> numeri(griglia.size());
        // Each grid row must hold at least 55 numbers, since copy_n doesn't check the length of
        // its source.
        for (std::size_t r = 0; r < griglia.size(); ++r) std::copy_n(griglia[r].begin(), 55, numeri[r].begin());
        std::vector<NoteRiga> note;
        // The notes are needed for mode 6 alone; in the other modes the vector is passed on empty.
        if (scelta.TipoEvidenziazione == 6) {
            const common::Context& contesto = common::ctx();
            CalcolaRipetutiAlterni(NoteRipetuti,
                                   contesto.Estrazioni.Tutti().first(static_cast<std::size_t>(contesto.NumeroEstrazioni)),
                                   contesto.PrimaEstrazioneRuota[11]);
            // The last row shows draw ultima, so row r shows ultima - Righe + r. With 36 rows and
            // ultima 100, row 1 takes the notes of draw 65 and row 36 those of draw 100.
            const std::int32_t ultima = UltimaRiga();
            note.resize(numeri.size());
            // On screen the position has its degree sign: "12/01/1946 (3° p.) +2".
            for (int r = 1; r <= Righe; ++r)
                for (int c = 1; c <= 55; ++c)
                    note[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] =
                        vb::OrdinaliConGrado(NoteRipetuti.Nota(ultima - Righe + r, c));
        }
        ApplicaColori(archive::EvidenziaElenco(numeri, scelta, RigaChiara, note));
        if (scelta.TipoEvidenziazione == 0) FuocoScorrimento();
    } catch (const std::exception& e) {
        MostraErrore("Errore nella evidenziazione elenco estrazioni del lotto!", e);
    }
}

const FormatoTesto& frmElenco::Formato() const {
    static const FormatoTesto f{195, Intestazione, 195, std::string(" ") + Intestazione, " ", "", 7,
                                ui::vbPRORLandscape};
    return f;
}

// Each wheel takes 16 characters and each number 3. Column 12 is wheel 3, position 2, so its text
// starts at 18 + 16 * 2 + 3 * 1 = 53.
std::size_t frmElenco::ColonnaCella(int c) const {
    const int w = (c - 1) / 5 + 1, p = (c - 1) % 5 + 1;
    return static_cast<std::size_t>(18 + 16 * (w - 1) + 3 * (p - 1));
}

// Copies the 55 numbers of the clicked row as one line with tabs between them. Rows count from 1
// and cells run on from row to row, so row 2 covers cells 56 to 110.
void frmElenco::lblData_Click(int r) {
    ui::Platform& p = ui::app().platform();
    p.SetClipboardText("");
    std::string testo;
    for (int col = 1; col <= 55; ++col) {
        if (col > 1) testo += '\t';
        testo += vb::Trim(TestoCella((r - 1) * 55 + col));
    }
    ui::MsgBox("Estrazione del " + DataRiga(r) + " copiata negli appunti!", ui::vbInformation);
    p.SetClipboardText(testo);
}

} // namespace archive
