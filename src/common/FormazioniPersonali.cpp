#include "common/FormazioniPersonali.h"

#include "common/Context.h"
#include "common/FileAtomico.h"
#include "common/Giornale.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>
#include <cstring>

namespace common {

namespace {

std::string Campo(const char* dati, std::size_t n) { return vb::Cp1252ToUtf8(std::string_view(dati, n)); }

// The text as Windows-1252, cut or blank-padded on the right to n bytes.
void Riempi(char* campo, std::size_t n, std::string_view testo, bool aDestra) {
    std::string b = vb::Utf8ToCp1252(testo);
    if (b.size() > n) b.resize(n);
    std::memset(campo, ' ', n);
    std::memcpy(campo + (aDestra ? n - b.size() : 0), b.data(), b.size());
}

} // namespace

std::filesystem::path FileFormazioniPersonali() { return PercorsoFile("\\Datiutente\\FormazioniPersonali.ind"); }

std::string TestoNumeri(const std::vector<int>& numeri) {
    std::string testo;
    for (int n : numeri) {
        if (n <= 0) continue;
        if (!testo.empty()) testo += '.';
        testo += vb::FormatText(std::to_string(n), "@@");
    }
    return testo;
}

std::vector<int> NumeriDaTesto(std::string_view testo) {
    std::vector<int> numeri;
    if (Pulito(testo).empty()) return numeri;
    std::size_t inizio = 0;
    while (true) {
        std::size_t punto = testo.find('.', inizio);
        std::string_view pezzo = testo.substr(inizio, punto == std::string_view::npos ? std::string_view::npos : punto - inizio);
        double v = 0;
        try {
            v = vb::Val(pezzo);
        } catch (...) {
        }
        numeri.push_back(v >= 0 && v <= 255 ? static_cast<int>(v) : 0);
        if (punto == std::string_view::npos) break;
        inizio = punto + 1;
    }
    return numeri;
}

std::string Pulito(std::string_view testo) {
    auto primo = testo.find_first_not_of(' ');
    if (primo == std::string_view::npos) return {};
    return std::string(testo.substr(primo, testo.find_last_not_of(' ') - primo + 1));
}

bool NomeFormazioneValido(std::string_view nome) {
    if (!vb::IsValidUtf8(nome)) return false;
    std::string b = vb::Utf8ToCp1252(nome);
    return b.size() <= 20 && vb::Cp1252ToUtf8(b) == nome;
}

bool NomePrecede(std::string_view a, std::string_view b) {
    const std::string na = Pulito(a), nb = Pulito(b);
    const std::string la = vb::MinuscoleAscii(na), lb = vb::MinuscoleAscii(nb);
    if (la != lb) return la < lb;
    return na < nb;
}

void OrdinaPerNome(std::vector<RigaFormazione>& righe) {
    // Names equal once trimmed go by their stored bytes, so that each name as written stands
    // together wherever its records lie in the file.
    std::stable_sort(righe.begin(), righe.end(), [](const RigaFormazione& a, const RigaFormazione& b) {
        if (NomePrecede(a.Nome, b.Nome)) return true;
        if (NomePrecede(b.Nome, a.Nome)) return false;
        return a.Nome < b.Nome;
    });
}

EsitoFormazioni LeggiFormazioniPersonali(std::vector<RigaFormazione>& righe, ContenutoLetto* letto) {
    righe.clear();
    if (letto) *letto = {};
    const auto file = FileFormazioniPersonali();
    std::string bytes;
    // The windows write the whole list back: one not read whole is never opened.
    switch (LeggiFileStore(file, bytes)) {
    case EsitoLettura::Mancante:
        if (letto) *letto = ContenutoLetto::Mancante();
        return EsitoFormazioni::Ok;
    case EsitoLettura::NonLetto: return EsitoFormazioni::Illeggibile;
    case EsitoLettura::Letto: break;
    }
    constexpr std::size_t L = sizeof(RecordFormazionePersonale);
    if (bytes.size() % L != 0) return EsitoFormazioni::NonValido;
    if (letto) *letto = ContenutoLetto::Di(bytes);
    for (std::size_t at = 0; at < bytes.size(); at += L) {
        RecordFormazionePersonale r;
        std::memcpy(&r, bytes.data() + at, L);
        std::vector<int> numeri(r.Numeri, r.Numeri + 10);
        righe.push_back({Campo(r.Nome, 20), Campo(r.Elemento, 3), TestoNumeri(numeri)});
    }
    OrdinaPerNome(righe);
    return EsitoFormazioni::Ok;
}

std::vector<std::string> NomiFormazioni(const std::vector<RigaFormazione>& righe) {
    std::vector<std::string> nomi;
    for (const RigaFormazione& r : righe)
        if (nomi.empty() || Pulito(r.Nome) != Pulito(nomi.back())) nomi.push_back(r.Nome);
    return nomi;
}

std::vector<std::string> NomiFormazioniScritte(const std::vector<RigaFormazione>& righe) {
    std::vector<std::string> nomi;
    for (const RigaFormazione& r : righe)
        if (nomi.empty() || r.Nome != nomi.back()) nomi.push_back(r.Nome);
    return nomi;
}

bool ApriFormazioniPersonali(std::vector<RigaFormazione>& righe) {
    // Opening the file makes it, as the editor then finds it: an empty file is no formation. Made only
    // where nothing is (the creation itself is the check), and then whatever is there is read: the
    // formations another program saved in the meantime are offered, never emptied.
    // Made inside the folder's hold, as every write: with another program writing there the window
    // opens on no formation, as on the empty file, and the next opening makes it.
    const auto file = FileFormazioniPersonali();
    if (!EsisteSulDisco(file)) {
        CreaCartellaDi(file);
        const EsclusioneScrittura presa(std::vector<std::filesystem::path>{file.parent_path()});
        if (presa.Presa()) CreaFileVuotoSeManca(file);
    }
    const EsitoFormazioni esito = LeggiFormazioniPersonali(righe);
    if (esito == EsitoFormazioni::NonValido) {
        righe.clear();
        ui::MsgBox("Archivio Formazioni non valido!", ui::vbOKOnly);
        return false;
    }
    if (esito == EsitoFormazioni::Illeggibile) {
        righe.clear();
        ui::MsgBox("Impossibile leggere il file delle formazioni personali!", ui::vbExclamation);
    }
    return true;
}

std::vector<RigaFormazione> ElementiFormazione(const std::vector<RigaFormazione>& righe, std::string_view nome) {
    std::vector<RigaFormazione> out;
    const std::string cercato = Pulito(nome);
    for (const RigaFormazione& r : righe)
        if (Pulito(r.Nome) == cercato) out.push_back(r);
    return out;
}

bool ScriviFormazioniPersonali(const std::vector<RigaFormazione>& righe, ContenutoLetto& letto) {
    const auto file = FileFormazioniPersonali();
    if (righe.empty()) {
        if (letto == ContenutoLetto::Mancante()) return true;
        return RimuoviFileLetto(file, letto);
    }
    std::string bytes;
    bytes.reserve(righe.size() * sizeof(RecordFormazionePersonale));
    for (const RigaFormazione& r : righe) {
        RecordFormazionePersonale rec{};
        Riempi(rec.Nome, 20, r.Nome, false);
        Riempi(rec.Elemento, 3, Pulito(r.Elemento), true);
        std::vector<int> numeri = NumeriDaTesto(r.Numeri);
        for (std::size_t i = 0; i < 10; ++i)
            rec.Numeri[i] = static_cast<std::uint8_t>(i < numeri.size() ? numeri[i] : 0);
        bytes.append(reinterpret_cast<const char*>(&rec), sizeof rec);
    }
    // Rows saved as they were read change nothing: another program's save since stays.
    if (letto == ContenutoLetto::Di(bytes)) return true;
    return SalvaFileLetto(file, std::move(bytes), letto);
}

} // namespace common
