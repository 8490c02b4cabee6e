#include "archive/maintenance/Aggiornamento.h"

#include "common/ArchivioLotto.h"
#include "common/Context.h"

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
    if (super_) {
        super_file_ = ControllaFileAggiornamentoSuper(bytes, ultima);
        return static_cast<EsitoFile>(super_file_.esito);
    }
    lotto_ = ControllaFileAggiornamento(bytes, ultima);
    return static_cast<EsitoFile>(lotto_.esito);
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
