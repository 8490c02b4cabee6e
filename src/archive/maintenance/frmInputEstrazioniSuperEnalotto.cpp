/*
 * Drives the SuperEnalotto draw window through the same shared steps of inputcomune::Finestra,
 * with eight boxes: six numbers, the jolly and the superstar. MostraNumeri remembers the values it
 * puts in the boxes, and Scritta later compares against them, so that a correction changes only
 * the number bytes the user altered. A new draw starts from an empty record instead and takes all
 * eight boxes. Part of the reading passes through the shared common::Context, so the order of the
 * calls matters there.
 */
#include "archive/maintenance/frmInputEstrazioniSuperEnalotto.h"

#include "archive/maintenance/InputEstrazioni.h"
#include "archive/maintenance/InputEstrazioniComune.h"
#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/SuperEnalotto.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <cstring>

namespace archive {

using namespace inputcomune;

frmInputEstrazioniSuperEnalotto::Memoria& frmInputEstrazioniSuperEnalotto::Ricordo() {
    static Memoria m;
    return Aggiorna(m);
}

frmInputEstrazioniSuperEnalotto::frmInputEstrazioniSuperEnalotto() : ui::Form(FormName) {
    SetCaption("Inserimento estrazioni SuperEnalotto");
    SetClientSize(Larghezza, 5300);
    ImpostaControlli(*this, 1);
    Comune::Collega(*this);
}

void frmInputEstrazioniSuperEnalotto::Form_Load() { Comune::Carica(*this); }

void frmInputEstrazioniSuperEnalotto::AggiornaContatori() {
    common::Context& c = common::ctx();
    Memoria& m = Ricordo();
    if (!m.inizializzato) Cod = c.NumeroEstrazioniSuper;
    else Cod = std::min(m.cod, c.NumeroEstrazioniSuper);
    AnnoUltimoInserimento = 0;
    // Draws are numbered from 1, so the last one sits at the count itself, and an empty archive
    // must skip the read. The year is the four characters of Data from offset 4, after day and
    // month; the explicit length is needed because Data fills its 8 bytes without a terminator.
    if (c.NumeroEstrazioniSuper > 0)
        AnnoUltimoInserimento = Numero(std::string(c.SuperEnalotto[c.NumeroEstrazioniSuper].Data + 4, 4));
    Slider1.SetMax(std::max<std::int32_t>(1, c.NumeroEstrazioniSuper));
    m.inizializzato = true;
}

common::RecordSuperEnalotto frmInputEstrazioniSuperEnalotto::Leggi(std::int32_t cod) const {
    return common::ctx().SuperEnalotto[cod];
}

int frmInputEstrazioniSuperEnalotto::MostraNumeri() {
    common::Context& c = common::ctx();
    // This call must come before the loop, which takes the numbers from the context's NumeriSuper.
    // Box k reads slot k - 1, so the jolly in box 7 comes from slot 6, while mostrati_ is indexed
    // by the box number. The returned Concorso comes from Estrazione, which must already hold the
    // same draw.
    common::LeggiEstrazioneSuperEnalotto(Cod);
    for (int k = 1; k <= 8; ++k) {
        mostrati_[static_cast<std::size_t>(k)] = c.NumeriSuper[static_cast<std::size_t>(k - 1)];
        txtEstratto[k].SetText(std::to_string(c.NumeriSuper[static_cast<std::size_t>(k - 1)]));
    }
    return Estrazione.Concorso;
}

std::int32_t frmInputEstrazioniSuperEnalotto::Quante() const { return common::ctx().NumeroEstrazioniSuper; }

bool frmInputEstrazioniSuperEnalotto::DataDi(std::int32_t cod, std::int32_t& data) const {
    common::Context& c = common::ctx();
    // Although const, this overwrites the context's current SuperEnalotto record: after a search
    // through several draws it holds the last one asked for.
    c.EstrazioneSuperCorrente = Leggi(cod);
    return common::DataRecord(c.EstrazioneSuperCorrente, data);
}

int frmInputEstrazioniSuperEnalotto::NumeroDi(std::int32_t cod) const { return Leggi(cod).Concorso; }

void frmInputEstrazioniSuperEnalotto::cmdNuova_Click() { Comune::Nuova(*this, 8); }

void frmInputEstrazioniSuperEnalotto::cmdCorreggi_Click() {
    if (Cod < 1) return;
    Comune::Correggi(*this, 8);
}

void frmInputEstrazioniSuperEnalotto::cmdInserisci_Click() {
    Comune::Inserisci(*this, &TokenTestoSuper, std::string::npos);
}

int frmInputEstrazioniSuperEnalotto::Valore(int k) { return Numero(txtEstratto[k].Text()); }

bool frmInputEstrazioniSuperEnalotto::Scritta(int k) {
    // For a correction a box counts as written only when its value differs from the one shown: 34
    // left at 34 does not count, 34 changed to 35 does. Typing the same number again is no change.
    return Comune::ModoNuova(*this) || Valore(k) != mostrati_[static_cast<std::size_t>(k)];
}

common::RecordSuperEnalotto frmInputEstrazioniSuperEnalotto::RecordDallaFinestra(bool nuova) {
    // A correction starts from the stored bytes: a field the user left as shown keeps them.
    common::RecordSuperEnalotto r = nuova ? common::RecordSuperEnalotto{} : Estrazione;
    std::int32_t data = DataMostrata(*this);
    auto byte = [](int v) { return static_cast<std::uint8_t>(v >= 1 && v <= 90 ? v : 0); };
    auto campo = [&](int k, std::uint8_t& b) {
        // An untouched box leaves its byte alone, even a stored value outside 1 to 90 that byte()
        // would turn into 0. Changing just the jolly from 12 to 13 therefore alters no other
        // number.
        if (Scritta(k)) b = byte(Valore(k));
    };
    // The contest number is set for a new draw only; a correction keeps the stored one. The date
    // and the two weekday fields below are rewritten in both cases.
    if (nuova) r.Concorso = static_cast<std::uint8_t>(NumeroAnnoMostrato);
    std::string testo = txtGiorno.Text() + txtMese.Text() + txtAnno.Text();
    testo.resize(8, ' ');
    std::memcpy(r.Data, testo.data(), 8);
    for (int k = 1; k <= 6; ++k) campo(k, r.Numeri[k - 1]);
    campo(7, r.Jolly);
    campo(8, r.SuperStar);
    r.GiornoSettimana = static_cast<char>('1' + std::max(0, cboGiornoSettimana.ListIndex()));
    r.GiornoData = static_cast<char>('0' + (data ? vb::Weekday(data) : 0));
    if (nuova) r.Riserva = 0;
    return r;
}

bool frmInputEstrazioniSuperEnalotto::cmdMemorizza_Click() {
    common::Context& c = common::ctx();
    bool nuova = Comune::ModoNuova(*this);
    // The six numbers and the jolly; the superstar is drawn apart.
    auto doppio = [&] {
        // Boxes 1 to 7 are compared pair by pair: 40 in boxes 3 and 7 raises the question, 40 in
        // boxes 3 and 8 does not.
        for (int i = 1; i <= 7; ++i)
            for (int j = i + 1; j <= 7; ++j)
                if (Valore(i) == Valore(j)) return true;
        return false;
    };
    if (!Comune::ConfermaSalvataggio(*this, 8, doppio, "Ci sono numeri uguali. Memorizzi ugualmente ? ")) return false;
    common::RecordSuperEnalotto r = RecordDallaFinestra(nuova);
    cmdMemorizza.SetEnabled(false);
    // The button is off while the record is stored, and an error text turns it on again so that
    // the user can retry with the boxes as they are.
    std::string errore = MemorizzaEstrazioneSuper(Cod, r, nuova);
    if (!errore.empty()) {
        cmdMemorizza.SetEnabled(true);
        ui::MsgBox(errore, ui::vbExclamation, "Input estrazioni");
        return false;
    }
    // The count is read after the save, when it already includes the new draw, so Cod points at
    // that draw before the shared steps run.
    if (nuova) Cod = c.NumeroEstrazioniSuper;
    Comune::DopoSalvataggio(*this);
    return true;
}

void frmInputEstrazioniSuperEnalotto::Form_Unload(int& Cancel) { Comune::Chiudi(*this, Cancel, 8); }

} // namespace archive
