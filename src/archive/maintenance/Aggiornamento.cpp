#include "archive/maintenance/Aggiornamento.h"

#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/DimensioneFile.h"
#include "common/Giornale.h"
#include "common/RapportoTesto.h"
#include "ui/App.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <chrono>
#include <fstream>
#include <type_traits>
#include <vector>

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

template <class Leggi>
EsitoFile Aggiornamento::Verifica(Leggi&& leggi) {
    Chiudi();
    // The archive as it is on disk now: another window may have written to it. One that can't
    // be read whole again is no archive to check the file against.
    if (!common::RicontaArchivi()) return EsitoFile::ArchivioNonLetto;
    std::int32_t ultima = UltimaArchivio().data;
    std::int32_t oggi = common::Oggi();
    auto esito = [this](const auto& f) {
        if (f.esito == std::remove_cvref_t<decltype(f)>::Esito::Corrotto && !f.motivo.empty())
            corrotto_ = f.recordErrato ? "record " + std::to_string(f.recordErrato) + ": " + f.motivo : f.motivo;
        altroGioco_ = f.esito == std::remove_cvref_t<decltype(f)>::Esito::Corrotto ? f.altroGioco : std::string();
        return static_cast<EsitoFile>(f.esito);
    };
    if (super_) {
        ControlloFile<common::RecordSuperEnalotto> controllo(ultima, oggi);
        if (!leggi(controllo)) return EsitoFile::Corrotto;
        super_file_ = controllo.Fine();
        return esito(super_file_);
    }
    ControlloFile<common::RecordEstrazione> controllo(ultima, oggi);
    if (!leggi(controllo)) return EsitoFile::Corrotto;
    lotto_ = controllo.Fine();
    return esito(lotto_);
}

EsitoFile Aggiornamento::Controlla(std::string_view bytes) {
    return Verifica([bytes](auto& controllo) {
        controllo.Aggiungi(bytes);
        return true;
    });
}

EsitoFile Aggiornamento::ControllaFile(const std::filesystem::path& file) {
    Chiudi();
    // Refused by its size alone: a huge file is never read.
    if (!common::DimensioneAmmessa(file, MassimoFileAggiornamento)) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec))
            corrotto_ = "file più grande di " + std::to_string(MassimoFileAggiornamento >> 20) + " MB";
        return EsitoFile::Corrotto;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) return EsitoFile::Corrotto;
    return Verifica([&](auto& controllo) {
        std::vector<char> pezzo(64 * 1024);
        std::size_t letti = 0;
        while (in.read(pezzo.data(), static_cast<std::streamsize>(pezzo.size())) || in.gcount() > 0) {
            letti += static_cast<std::size_t>(in.gcount());
            // The file may grow while it is read: the cap holds for what is read, not what was measured.
            if (letti > MassimoFileAggiornamento) return false;
            controllo.Aggiungi(std::string_view(pezzo.data(), static_cast<std::size_t>(in.gcount())));
        }
        return !in.bad();
    });
}

std::string Aggiornamento::MessaggioCorrotto(const std::string& nome) const {
    if (!altroGioco_.empty()) {
        // The file is sound, of the other game: it says so first, and what gave it away after.
        std::string come = corrotto_;
        if (const std::string coda = ": " + altroGioco_; come.ends_with(coda)) come.resize(come.size() - coda.size());
        return nome + " " + altroGioco_ + ", non del " + (super_ ? "SuperEnalotto" : "Lotto") + " !" +
               (come.empty() ? "" : "\r\n(" + come + ")");
    }
    return nome + " corrotto o mancante !" + (corrotto_.empty() ? "" : "\r\n(" + corrotto_ + ")");
}

std::string Aggiornamento::MessaggioNonValido() const {
    std::size_t record = super_ ? super_file_.recordErrato : lotto_.recordErrato;
    const std::string& motivo = super_ ? super_file_.motivo : lotto_.motivo;
    return "Il file di aggiornamento contiene un'estrazione non valida (record " + std::to_string(record) + ": " +
           motivo + ") - Aggiornamento impossibile";
}

bool Aggiornamento::Accoda() {
    ScritturaArchivi occupato;
    riletto_ = true;
    aggiunte_ = 0;
    // Held from before the reading, so that what another program adds meanwhile is read, not undone.
    const common::EsclusioneGiornale esclusione(common::GiornaleArchivi());
    // Another program writing there: nothing was read or written, and the draws stay for the
    // user's retry once it has finished.
    if (!esclusione.Presa()) return false;
    // Draws stored since the check (by another window or program) are not appended twice.
    common::RicontaArchivi();
    std::int32_t ultima = UltimaArchivio().data;
    std::erase_if(lotto_.nuovi, [&](const auto& r) { std::int32_t d = 0; common::DataRecord(r, d); return d <= ultima; });
    std::erase_if(super_file_.nuovi, [&](const auto& r) { std::int32_t d = 0; common::DataRecord(r, d); return d <= ultima; });
    aggiunte_ = super_ ? super_file_.nuovi.size() : lotto_.nuovi.size();
    bool ok = super_ ? AccodaEstrazioniSuper(super_file_.nuovi, &riletto_) : AccodaEstrazioni(lotto_.nuovi, &riletto_);
    Chiudi();
    return ok;
}

std::string Aggiornamento::MessaggioFatto(std::int32_t dataFile) const {
    // The draws written, not the growth of the archive: another program may have added some of them.
    return MessaggioAccodaFatta(super_, dataFile, static_cast<std::int32_t>(aggiunte_), riletto_);
}

void Aggiornamento::Chiudi() {
    corrotto_.clear();
    altroGioco_.clear();
    lotto_ = {};
    super_file_ = {};
}

} // namespace archive
