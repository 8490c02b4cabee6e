#include "common/CercaEstrazione.h"

#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/Errore.h"
#include "common/GestisciErrore.h"
#include "ui/Constants.h"
#include "ui/DataDigitata.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <string>

namespace common {

namespace {

void Rifiuta(std::string_view messaggio) { ui::MsgBox(std::string(messaggio), ui::vbExclamation); }

// An archive that can't answer (empty, or dates out of order) is damaged.
RisultatoCercaEstrazione RifiutaArchivio(const std::filesystem::path& file, std::string_view predefinito) {
    MessaggioFileCorrotto(file.empty() ? PercorsoFile(predefinito).string() : file.string());
    return {.ErroreData = true};
}

constexpr RisultatoCercaEstrazione Rifiutata{.ErroreData = true};

template <class Record>
std::int32_t DataDi(const Record& r) {
    std::int32_t serial;
    if (!DataRecord(r, serial)) SollevaErrore(13); // a record date that is no date: type mismatch
    return serial;
}

// Steps common to both searches: the text's form, its fields, then the archive's limits.
// Gives the date's serial, or false after the refusal's message.
bool ControllaData(std::string_view data, std::int32_t inferiore, std::int32_t superiore, std::int32_t& serial) {
    // The platform accepts a date also by reading it month first (02/13/2001); the
    // field test below refuses those with "Data errata !".
    std::int32_t ignorato;
    bool valida = data.size() == 10 &&
                  (vb::ParseData(data, ignorato) ||
                   vb::ParseData(std::string(data.substr(3, 3)) + std::string(data.substr(0, 3)) +
                                     std::string(data.substr(6)),
                                 ignorato));
    if (!valida) {
        Rifiuta(ui::MessaggioFormatoData);
        return false;
    }
    double giorno = vb::Val(data.substr(0, 2)), mese = vb::Val(data.substr(3, 2)), anno = vb::Val(data.substr(6, 4));
    bool lungo = mese == 1 || mese == 3 || mese == 5 || mese == 7 || mese == 8 || mese == 10 || mese == 12;
    bool corto = mese == 4 || mese == 6 || mese == 9 || mese == 11;
    bool errata = (vb::Fix(anno / 4) * 4 != anno && mese == 2 && giorno > 28) || (lungo && giorno > 31) ||
                  (corto && giorno > 30) || (mese == 2 && giorno > 29) || mese > 12;
    if (errata || !vb::ParseData(data, serial)) {
        Rifiuta(ui::MessaggioDataErrata);
        return false;
    }
    if (serial < inferiore) {
        Rifiuta("La data non pu\xC3\xB2 essere inferiore alla data inizio gestione archivi (" +
                vb::FormatData(inferiore) + ")");
        return false;
    }
    if (serial > superiore) {
        Rifiuta("La data non pu\xC3\xB2 essere superiore alla data ultima estrazione inserita (" +
                vb::FormatData(superiore) + ")");
        return false;
    }
    return true;
}

// From draw inizio on, the first draw on or after the date: that draw when its date is
// the one searched, else the one before it or itself by the tie rule. 0 when none.
template <class Record>
std::int32_t Scorri(const Archivio<Record>& archivio, std::int32_t inizio, std::int32_t conta, std::int32_t serial,
                    bool precedente) {
    for (std::int32_t i = inizio; i <= conta; ++i) {
        std::int32_t d = DataDi(archivio.Leggi(i));
        if (d == serial) return i;
        if (d > serial) return precedente ? i - 1 : i;
    }
    return 0;
}

} // namespace

RisultatoCercaEstrazione CercaEstrazione(std::string_view data, bool precedente) {
    const Context& c = ctx();
    const std::int32_t conta = c.NumeroEstrazioni;
    std::int32_t serial = 0;
    if (conta < 1) {
        // Checked first so that nothing is read from an empty archive.
        if (ControllaData(data, vb::DateSerial(1, 1, 1), vb::DateSerial(9999, 12, 31), serial))
            return RifiutaArchivio(FileEstrazioni(), {});
        return Rifiutata;
    }
    if (!ControllaData(data, DataDi(c.Estrazioni.Leggi(1)), DataDi(c.Estrazioni.Leggi(conta)), serial))
        return Rifiutata;

    // The year index names the year's first draw; without an entry the scan starts at draw 1.
    std::int32_t inizio = 1;
    std::string_view anno = data.substr(6, 4);
    for (const RecordAnno& r : c.Anni.Tutti()) {
        if (std::string_view(r.Anno, 4) == anno) {
            inizio = PrimaDellAnno(r).value_or(1);
            break;
        }
    }
    // A year index that points outside the archive, or past the date searched, is not
    // trusted: the scan starts within the archive, no later than the date.
    if (inizio < 1) inizio = 1;
    if (inizio > conta) inizio = conta;
    while (inizio > 1 && DataDi(c.Estrazioni.Leggi(inizio - 1)) >= serial) --inizio;

    const std::int32_t trovata = Scorri(c.Estrazioni, inizio, conta, serial, precedente);
    if (trovata < 1) return RifiutaArchivio(FileEstrazioni(), {});
    return {.EstrazioneTrovata = trovata, .DataEstrazioneTrovata = DataDi(c.Estrazioni.Leggi(trovata))};
}

RisultatoCercaEstrazione CercaEstrazioneSuperEnalotto(std::string_view data, bool precedente) {
    Context& c = ctx();
    const std::int32_t conta = c.NumeroEstrazioniSuper;
    const std::int32_t inferiore = vb::DateSerial(1947, 1, 4);
    std::int32_t serial = 0;
    if (conta < 1) {
        if (ControllaData(data, inferiore, vb::DateSerial(9999, 12, 31), serial))
            return RifiutaArchivio(c.SuperEnalotto.Percorso(), "\\Archivi\\SuperEnalotto.ind");
        return Rifiutata;
    }
    c.EstrazioneSuperCorrente = c.SuperEnalotto.Leggi(conta);
    if (!ControllaData(data, inferiore, DataDi(c.EstrazioneSuperCorrente), serial)) return Rifiutata;

    const std::int32_t trovata =
        Scorri(c.SuperEnalotto, std::min(EstrazioneInizio1947, conta), conta, serial, precedente);
    if (trovata < 1) return RifiutaArchivio(c.SuperEnalotto.Percorso(), "\\Archivi\\SuperEnalotto.ind");
    c.EstrazioneSuperCorrente = c.SuperEnalotto.Leggi(trovata);
    return {.EstrazioneTrovata = trovata, .DataEstrazioneTrovata = DataDi(c.EstrazioneSuperCorrente)};
}

} // namespace common
