/*
 * Shows the SuperEnalotto draws in the shared grid, with the six numbers, the jolly and the
 * superstar in columns 1 to 8. Dates and yearly indexes are read from the archive records, the
 * cell texts from TabellaSuperEnalotto. That table has to be loaded for the current archive size
 * before its cells mean anything, which is what TabelleDaAggiornare checks.
 */
#include "archive/drawlists/frmElencoSuper.h"

#include "common/ArchivioLotto.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/SuperEnalotto.h"
#include "ui/Printer.h"

namespace archive {

namespace {

const DisposizioneGriglia DisposizioneSuper{
    8,     480, {60, 120, 1836, 320}, 60, 1005, 1080, 372, 1488, 372, {2040, 480, 2808, 9000}, 351, 252,
    {4980, 420, 660, 9100}, 4980, 660, {5660, 480, 300, 9015}, 9600};

} // namespace

frmElencoSuper::frmElencoSuper() : GrigliaEstrazioni(FormName, DisposizioneSuper) {
    SetCaption("Elenco estrazioni SuperEnalotto");
    SetClientSize(6048, 10068);
    lblRuota[0].SetVisible(false);
    FuocoDopoPagina = true;
}

std::int32_t frmElencoSuper::PrimaEstrazione() const { return common::EstrazioneInizio1947; }

std::int32_t frmElencoSuper::UltimaEstrazione() const { return common::ctx().NumeroEstrazioniSuper; }

bool frmElencoSuper::DataDi(std::int32_t a, std::int32_t& serial) const {
    return common::DataRecord(common::ctx().SuperEnalotto.Leggi(a), serial);
}

// The yearly index of a draw is its Concorso, the field that the Lotto grids replace with
// NumeroAnno.
int frmElencoSuper::NumeroAnno(std::int32_t a) const { return common::ctx().SuperEnalotto.Leggi(a).Concorso; }

std::string frmElencoSuper::Cella(std::int32_t a, int c) const {
    const auto& t = common::ctx().TabellaSuperEnalotto;
    // The test on a keeps a draw that the table doesn't hold from indexing outside it; such a cell
    // reads "0".
    if (a < 0 || static_cast<std::size_t>(a) >= t.size()) return "0";
    return std::to_string(t[static_cast<std::size_t>(a)][static_cast<std::size_t>(c)]);
}

common::RisultatoCercaEstrazione frmElencoSuper::Cerca(const std::string& data) const {
    return common::CercaEstrazioneSuperEnalotto(data, false);
}

void frmElencoSuper::CaricaTabelle() { common::CaricaTabellaSuperEnalotto(); }

bool frmElencoSuper::TabelleDaAggiornare() const {
    // One entry is added for index 0, as draw numbers index the table directly: 3000 draws need
    // 3001 entries.
    return common::ctx().TabellaSuperEnalotto.size() != static_cast<std::size_t>(UltimaEstrazione()) + 1;
}

void frmElencoSuper::EvidenziaElenco() {
    const SceltaEvidenziazione& s = SceltaSuper();
    // Columns 1 to 6 are the ordinary numbers; the two flags follow in column order, jolly as 7
    // and superstar as 8. Swapping them would tie each exclusion box to the wrong column.
    ApplicaColori(archive::EvidenziaScelti(NumeriGriglia(), 6, {s.IncludiJolly, s.IncludiSuperstar}, s, RigaChiara));
    FuocoScorrimento();
}

const FormatoTesto& frmElencoSuper::Formato() const {
    static const FormatoTesto f{50,
                                " Data        Ind.  Numeri               Jolly  SuperS",
                                80,
                                " Data        Ind.  Numeri               Jolly  SuperS",
                                "",
                                " ",
                                12,
                                ui::vbPRORPortrait};
    return f;
}

// The six numbers start 3 characters apart, from 19 to 34. The jolly and superstar have fixed
// places because the formula would put them at 37 and 40, too far left for their headings.
std::size_t frmElencoSuper::ColonnaCella(int c) const {
    if (c == 7) return 42;
    if (c == 8) return 49;
    return static_cast<std::size_t>(19 + 3 * (c - 1));
}

} // namespace archive
