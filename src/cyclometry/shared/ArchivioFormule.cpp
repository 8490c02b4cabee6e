/*
 * Loads three parallel text files as one list of formulas, shares that list among its holders and
 * writes it back. ApriElencoFormule reads through LeggiFormule and gives the ElencoFormule the
 * formulas, the path that blocks saving and what each file held. Edits stay in memory until Salva
 * hands the list, with those contents, to ScriviFormule, which replaces the three files through
 * one journal. Reading first completes a journal left in the folder, so the files are opened only
 * after that. Text is CP1252 on disk and UTF-8 in memory.
 */
#include "cyclometry/shared/ArchivioFormule.h"

#include "common/FileAtomico.h"
#include "common/Giornale.h"
#include "vb/vb.h"

#include <algorithm>
#include <map>

namespace cyclometry {

namespace {

// "\\Formule\\Formule1.ind" becomes cartella/Formule/Formule1.ind. The leading separator has to
// go, because joining a rooted path would discard the folder. The first character is cut whatever
// it is, so a name must begin with a separator, and an empty one throws.
std::filesystem::path Percorso(const std::filesystem::path& cartella, const char* nome) {
    std::string relativo = nome;
    std::replace(relativo.begin(), relativo.end(), '\\', '/');
    return cartella / relativo.substr(1);
}

// Reading, writing and the question why a save was refused all take the journal's place from here,
// beside the first file; they must agree, or a journal left by a save would not be found by the
// next read.
std::filesystem::path GiornaleFormule(const std::filesystem::path& cartella, const FileFormule& file) {
    return Percorso(cartella, file.Nomi[0]).parent_path() / common::NomeGiornale;
}

} // namespace

LetturaFormule LeggiFormule(const std::filesystem::path& cartella, const FileFormule& file) {
    LetturaFormule l;
    const auto giornale = GiornaleFormule(cartella, file);
    std::string rifiuto;
    // A journal refused (it names a file outside the folder) is said; the files are read as they are.
    if (!common::CompletaGiornale(giornale, &rifiuto) && !rifiuto.empty()) l.Avviso = rifiuto;
    std::array<std::vector<std::string>, 3> righe;
    int mancanti = 0;
    bool illeggibile = false;
    std::filesystem::path primoMancante;
    // A bad file does not stop the loop, as the choice between an empty archive and a damaged one
    // needs the state of all three. Its rows stay empty, which brings n down to 0.
    for (std::size_t i = 0; i < 3; ++i) {
        const auto p = Percorso(cartella, file.Nomi[i]);
        std::string bytes;
        switch (common::LeggiFileStore(p, bytes)) {
        case common::EsitoLettura::Mancante:
            l.Letti[i] = common::ContenutoLetto::Mancante();
            if (mancanti++ == 0) primoMancante = p;
            continue;
        case common::EsitoLettura::NonLetto:
            if (!illeggibile) l.NonLetto = p;
            illeggibile = true;
            continue;
        case common::EsitoLettura::Letto: break;
        }
        l.Letti[i] = common::ContenutoLetto::Di(bytes);
        righe[i] = RigheFile(bytes);
    }
    // NonLetto is still empty here, so a new archive can be saved; Avviso may already hold the
    // journal's refusal.
    if (mancanti == 3) return l;
    // One file missing beside the others loads no formula: the others still hold them all.
    if (!illeggibile && mancanti > 0) l.NonLetto = primoMancante;
    // The shortest file sets the count: 12, 12 and 10 rows give 10 formulas, since row 11 has no
    // third part.
    const std::size_t n = std::min({righe[0].size(), righe[1].size(), righe[2].size()});
    const auto avvisa = [&l](const std::string& testo) { l.Avviso += (l.Avviso.empty() ? "" : "\r\n") + testo; };
    // Tested before the lengths: a file not read has no rows, so the lengths would differ too and
    // the message would blame the wrong thing.
    if (illeggibile || mancanti > 0)
        avvisa("Impossibile leggere l'archivio delle formule: vengono caricate solo le formule complete.");
    else if (righe[0].size() != righe[1].size() || righe[1].size() != righe[2].size())
        avvisa("I file dell'archivio delle formule hanno un numero di righe diverso: " +
               std::string(n == 0   ? "non viene caricata nessuna formula."
                           : n == 1 ? "viene caricata solo la formula completa."
                                    : "vengono caricate solo le " + std::to_string(n) + " formule complete."));
    std::size_t scartate = 0, prima = 0;
    int filePrima = 1;
    for (std::size_t r = 0; r < n; ++r) {
        FormulaRicerca f{vb::Cp1252ToUtf8(righe[0][r]), vb::Cp1252ToUtf8(righe[1][r]), vb::Cp1252ToUtf8(righe[2][r])};
        // The part not valid counts from 1, and 0 means a valid formula; the names in file.Nomi
        // count from 0, hence the 1 taken off in the message.
        if (const int parte = ParteNonValida(f); parte == 0) {
            l.Formule.push_back(std::move(f));
        } else if (scartate++ == 0) {
            // Named by the file that holds the part not valid, as the user finds it there.
            prima = r + 1;
            filePrima = parte;
        }
    }
    if (scartate > 0)
        avvisa("L'archivio delle formule contiene " + std::to_string(scartate) +
               (scartate == 1 ? " riga che non è una formula valida" : " righe che non sono formule valide") +
               " (la prima è la riga " + std::to_string(prima) + " di " +
               Percorso(cartella, file.Nomi[static_cast<std::size_t>(filePrima - 1)]).string() +
               "): non vengono caricate.");
    return l;
}

// All three replacements go into one journal and take effect with Esegui. An exception there
// counts as a failed write, and letti is then left as it was, so a new attempt still compares with
// what was read.
bool ScriviFormule(const std::filesystem::path& cartella, const FileFormule& file,
                   const std::vector<FormulaRicerca>& formule, std::array<common::ContenutoLetto, 3>* letti) {
    std::array<std::vector<std::string>, 3> righe;
    for (const auto& f : formule) {
        righe[0].push_back(vb::Utf8ToCp1252(f.NumeriDaCercare));
        righe[1].push_back(vb::Utf8ToCp1252(f.NumeriDaGiocare));
        righe[2].push_back(vb::Utf8ToCp1252(f.NomeGruppo));
    }
    // The journal makes the program's "Formule" when a folder made from nothing has none yet.
    common::ScritturaGiornale scrittura(GiornaleFormule(cartella, file));
    std::array<common::ContenutoLetto, 3> scritti;
    for (std::size_t i = 0; i < 3; ++i) {
        std::string bytes = BytesFile(righe[i]);
        // Taken before bytes is moved into the journal, when it still holds the text.
        scritti[i] = common::ContenutoLetto::Di(bytes);
        scrittura.Sostituisci(Percorso(cartella, file.Nomi[i]), std::move(bytes),
                              letti ? (*letti)[i] : common::ContenutoLetto());
    }
    try {
        if (!scrittura.Esegui()) return false;
    } catch (const std::exception&) {
        return false;
    }
    // What was just written is what the next save must find; with the old contents kept, a second
    // save would take the first for another program's change.
    if (letti) *letti = scritti;
    return true;
}

ElencoFormule::ElencoFormule(std::filesystem::path cartella, const FileFormule& file,
                             std::vector<FormulaRicerca> formule, std::filesystem::path nonLetto,
                             std::array<common::ContenutoLetto, 3> letti)
    : cartella_(std::move(cartella)), file_(file), nonLetto_(std::move(nonLetto)), letti_(std::move(letti)) {
    // Ids follow the file order from 1 and live only in memory. The counter never goes back, so an
    // id a window still holds after a removal cannot name a newer formula.
    for (auto& f : formule) voci_.push_back({prossimo_++, std::move(f)});
}

std::string ElencoFormule::Rifiuto() const {
    // A file not read whole blocks this list for as long as it lives, so it comes before the
    // reason of the last write.
    return nonLetto_.empty() ? rifiutoScrittura_ : common::MessaggioNonLetto(nonLetto_, common::ModificheNonSalvate);
}

void ElencoFormule::Aggiungi(const FormulaRicerca& f) {
    voci_.push_back({prossimo_++, f});
    modificato_ = true;
    ++versione_;
}

void ElencoFormule::Rimuovi(std::uint64_t id) {
    const auto it = std::find_if(voci_.begin(), voci_.end(), [id](const Voce& v) { return v.Id == id; });
    // An id already gone changes neither the flag nor the version, so a second removal of the same
    // formula does nothing.
    if (it == voci_.end()) return;
    voci_.erase(it);
    modificato_ = true;
    ++versione_;
}

void ElencoFormule::Svuota() {
    voci_.clear();
    modificato_ = true;
    ++versione_;
}

// Works on a copy, so a failed write leaves voci_ in its old order. With ids 1, 2, 3, 4 and ordine
// 3, 1, 3, 9 the result is 3, 1, 2, 4: the repeat and the unknown id are passed over, the ones not
// named follow.
bool ElencoFormule::Salva(const std::vector<std::uint64_t>& ordine) {
    if (!nonLetto_.empty()) return false;
    std::vector<Voce> ordinate;
    for (std::uint64_t id : ordine) {
        const auto it = std::find_if(voci_.begin(), voci_.end(), [id](const Voce& v) { return v.Id == id; });
        if (it != voci_.end() &&
            std::none_of(ordinate.begin(), ordinate.end(), [id](const Voce& v) { return v.Id == id; }))
            ordinate.push_back(*it);
    }
    for (const auto& v : voci_)
        if (std::none_of(ordinate.begin(), ordinate.end(), [&v](const Voce& o) { return o.Id == v.Id; }))
            ordinate.push_back(v);
    std::vector<FormulaRicerca> formule;
    for (const auto& v : ordinate) formule.push_back(v.Formula);
    // Cleared first, so a failure without a journal refusal does not show the reason of an earlier
    // save.
    rifiutoScrittura_.clear();
    if (!ScriviFormule(cartella_, file_, formule, &letti_)) {
        if (const std::string motivo = common::GiornaleRifiutato(GiornaleFormule(cartella_, file_)); !motivo.empty()) {
            rifiutoScrittura_ =
                "Impossibile salvare l'archivio delle formule: le modifiche non sono state salvate.\r\n\r\n" + motivo;
            for (std::size_t i = 0; i < 3; ++i)
                if (common::RifiutoFileCambiato(motivo, Percorso(cartella_, file_.Nomi[i])))
                    rifiutoScrittura_ += "\r\nLe formule restano nella finestra: chiuderla senza salvare e riaprirla "
                                         "mostra l'archivio salvato dall'altro programma.";
        }
        return false;
    }
    voci_ = std::move(ordinate);
    modificato_ = false;
    // The order may have changed for the other windows, so the version grows on a save too.
    ++versione_;
    return true;
}

// The map holds weak pointers: the list dies with its last holder and the next call reads the
// files again. The key is the normalized path of the first file alone. When the list is already in
// use, avviso is left untouched.
std::shared_ptr<ElencoFormule> ApriElencoFormule(const std::filesystem::path& cartella, const FileFormule& file,
                                                 std::string& avviso) {
    static std::map<std::string, std::weak_ptr<ElencoFormule>> aperti;
    const std::string chiave = Percorso(cartella, file.Nomi[0]).lexically_normal().string();
    if (auto in_uso = aperti[chiave].lock()) return in_uso;
    LetturaFormule l = LeggiFormule(cartella, file);
    avviso = l.Avviso;
    auto elenco = std::make_shared<ElencoFormule>(cartella, file, std::move(l.Formule), std::move(l.NonLetto),
                                                  std::move(l.Letti));
    aperti[chiave] = elenco;
    return elenco;
}

} // namespace cyclometry
