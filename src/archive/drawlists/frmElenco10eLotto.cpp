/*
 * Shows the 10eLotto draws in the shared grid, twenty numbers a row. Dates and indexes come from
 * the Lotto archive, while the numbers come from Tabella10eLotto, which is indexed by the same
 * draw number. TabelleDaAggiornare tells whether that table still fits the archive and
 * CaricaTabelle fills it.
 */
#include "archive/drawlists/frmElenco10eLotto.h"

#include "common/ArchivioLotto.h"
#include "common/Calcola10eLotto.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "ui/Printer.h"

namespace archive {

namespace {

// The first Lotto draw whose 10eLotto draw the grid shows.
constexpr std::int32_t PrimaEstrazione10eLotto = 3862;

// The first value, 20, is the count of number columns and matches the 20 given to EvidenziaScelti.
const DisposizioneGriglia Disposizione10eLotto{
    20,    480, {60, 120, 1836, 320}, 60, 1005, 1080, 372, 1488, 372, {1920, 480, 5740, 9000}, 287, 252,
    {7680, 420, 630, 9100}, 7700, 590, {8300, 420, 300, 9075}, 9600};

} // namespace

frmElenco10eLotto::frmElenco10eLotto() : GrigliaEstrazioni(FormName, Disposizione10eLotto) {
    SetCaption("Elenco estrazioni 10eLotto");
    SetClientSize(8700, 10068);
    lblRuota[0].SetVisible(false);
}

std::int32_t frmElenco10eLotto::PrimaEstrazione() const { return PrimaEstrazione10eLotto; }

std::int32_t frmElenco10eLotto::UltimaEstrazione() const { return common::ctx().NumeroEstrazioni; }

bool frmElenco10eLotto::DataDi(std::int32_t a, std::int32_t& serial) const {
    return common::DataRecord(common::ctx().Estrazioni.Leggi(a), serial);
}

int frmElenco10eLotto::NumeroAnno(std::int32_t a) const { return common::ctx().Estrazioni.Leggi(a).NumeroAnno; }

// A draw outside the table reads as "0" instead of indexing past its end. Column c indexes the
// table's row directly, without the shift by one that the Lotto grid needs for its wheels.
std::string frmElenco10eLotto::Cella(std::int32_t a, int c) const {
    const auto& t = common::ctx().Tabella10eLotto;
    if (a < 0 || static_cast<std::size_t>(a) >= t.size()) return "0";
    return std::to_string(t[static_cast<std::size_t>(a)][static_cast<std::size_t>(c)]);
}

common::RisultatoCercaEstrazione frmElenco10eLotto::Cerca(const std::string& data) const {
    return common::CercaEstrazione(data, false);
}

void frmElenco10eLotto::CaricaTabelle() { common::CaricaTabella10eLotto(); }

// Draws are numbered from 1, so a full table has one entry more than the last draw number, index 0
// included. With 5000 draws the sizes agree at 5001.
bool frmElenco10eLotto::TabelleDaAggiornare() const {
    return common::ctx().Tabella10eLotto.size() != static_cast<std::size_t>(UltimaEstrazione()) + 1;
}

void frmElenco10eLotto::EvidenziaElenco() {
    // The empty list says that no columns beyond the twenty numbers have a switch of their own.
    ApplicaColori(archive::EvidenziaScelti(NumeriGriglia(), 20, {}, Scelta10eLotto(), RigaChiara));
    FuocoScorrimento();
}

const FormatoTesto& frmElenco10eLotto::Formato() const {
    static const FormatoTesto f{80, " Data       Ind.  ESTRAZIONI", 80, " Data        Ind.  ESTRAZIONI", " ", "", 12,
                                ui::vbPRORPortrait};
    return f;
}

} // namespace archive
