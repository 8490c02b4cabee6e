#include "archive/maintenance/Aggiornamento.h"

#include "common/RapportoTesto.h"
#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "ui/App.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <chrono>

namespace archive {

ScritturaArchivi::ScritturaArchivi() { ++common::ctx().ArchivioInAggiornamento; }

ScritturaArchivi::~ScritturaArchivi() {
    common::Context& c = common::ctx();
    if (--c.ArchivioInAggiornamento < 0) c.ArchivioInAggiornamento = 0;
}

Aggiornamento::Ultima Aggiornamento::UltimaArchivio() const {
    const common::Context& c = common::ctx();
    Ultima u;
    if (super_) {
        if (c.SuperEnalotto.Conta() == 0) return u;
        const auto& r = c.SuperEnalotto[c.SuperEnalotto.Conta()];
        u.numero = std::to_string(r.Concorso);
        u.anno.assign(r.Data + 4, 4);
        u.data = DataUltimaSuper();
    } else {
        if (c.Estrazioni.Conta() == 0) return u;
        const auto& r = c.Estrazioni[c.Estrazioni.Conta()];
        u.numero = std::to_string(r.NumeroAnno);
        u.anno.assign(r.Data + 4, 4);
        u.data = DataUltimaLotto();
    }
    return u;
}

EsitoFile Aggiornamento::Controlla(std::string_view bytes) {
    Chiudi();
    // The archive as it is on disk now: another window may have written to it.
    common::RicontaArchivi();
    std::int32_t ultima = UltimaArchivio().data;
    std::int32_t oggi = common::Oggi();
    if (super_) {
        super_file_ = ControllaFileAggiornamentoSuper(bytes, ultima, oggi);
        return static_cast<EsitoFile>(super_file_.esito);
    }
    lotto_ = ControllaFileAggiornamento(bytes, ultima, oggi);
    return static_cast<EsitoFile>(lotto_.esito);
}

std::string Aggiornamento::MessaggioNonValido() const {
    std::size_t record = super_ ? super_file_.recordErrato : lotto_.recordErrato;
    const std::string& motivo = super_ ? super_file_.motivo : lotto_.motivo;
    return "Il file di aggiornamento contiene un'estrazione non valida (record " + std::to_string(record) + ": " +
           motivo + ") - Aggiornamento impossibile";
}

bool Aggiornamento::Accoda() {
    ScritturaArchivi occupato;
    // Draws stored since the check (by another window) are not appended twice.
    common::RicontaArchivi();
    std::int32_t ultima = UltimaArchivio().data;
    std::erase_if(lotto_.nuovi, [&](const auto& r) { std::int32_t d = 0; common::DataRecord(r, d); return d <= ultima; });
    std::erase_if(super_file_.nuovi, [&](const auto& r) { std::int32_t d = 0; common::DataRecord(r, d); return d <= ultima; });
    bool ok = super_ ? AccodaEstrazioniSuper(super_file_.nuovi) : AccodaEstrazioni(lotto_.nuovi);
    Chiudi();
    return ok;
}

void Aggiornamento::Chiudi() {
    lotto_ = {};
    super_file_ = {};
}

} // namespace archive
