#include "bets/wagers/Premio.h"

#include "common/Context.h"
#include "common/FileAtomico.h"
#include "common/Giornale.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <system_error>

namespace bets {

RecordPremio RecordPremioVuoto() {
    RecordPremio r;
    std::memset(&r, ' ', sizeof r);
    r.Fine = '\r';
    return r;
}

std::string CampoPremio(const RecordPremio& record, int sorte) {
    return vb::Cp1252ToUtf8(std::string_view(record.Importi[sorte - 1], LarghezzaCampoPremio));
}

void ImpostaCampoPremio(RecordPremio& record, int sorte, std::string_view testo) {
    std::string byte = vb::Utf8ToCp1252(testo);
    char* campo = record.Importi[sorte - 1];
    std::memset(campo, ' ', LarghezzaCampoPremio);
    std::memcpy(campo, byte.data(), std::min<std::size_t>(byte.size(), LarghezzaCampoPremio));
}

double NumeroPremio(std::string_view testo) {
    std::size_t i = 0;
    while (i < testo.size() && testo[i] == ' ') ++i;
    std::string numero;
    if (i < testo.size() && testo[i] == '-') numero += testo[i++];
    bool punto = false, cifre = false;
    for (; i < testo.size(); ++i) {
        char c = testo[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            numero += c;
            cifre = true;
        } else if (c == '.' && !punto) {
            numero += c;
            punto = true;
        } else {
            break;
        }
    }
    if (!cifre) return 0.0;
    return std::strtod(numero.c_str(), nullptr);
}

double NumeroConVirgola(std::string_view testo) {
    std::string t(testo);
    if (auto p = t.find(','); p != std::string::npos) t[p] = '.';
    return NumeroPremio(t);
}

TabellaPremio::TabellaPremio() { Record.fill(RecordPremioVuoto()); }

double TabellaPremio::Premio(int numeri, int sorte) const {
    if (numeri < 1 || numeri > 10 || sorte < 1 || sorte > NumeroSortiPremio) return 0.0;
    return NumeroPremio(CampoPremio(Riga(numeri), sorte));
}

std::string TabellaPremio::Tasse() const { return vb::Trim(CampoPremio(Riga(RecordTasse), 1)); }
std::string TabellaPremio::Franchigia() const { return vb::Trim(CampoPremio(Riga(RecordTasse), 2)); }
double TabellaPremio::AliquotaTasse() const { return NumeroConVirgola(Tasse()); }
double TabellaPremio::ValoreFranchigia() const { return NumeroConVirgola(Franchigia()); }

std::filesystem::path PercorsoPremio() { return common::PercorsoFile("\\Dati\\Premio.ind"); }

namespace {

TabellaPremio TabellaDaByte(std::string_view byte) {
    TabellaPremio tabella;
    std::memcpy(tabella.Record.data(), byte.data(), std::min(byte.size(), sizeof tabella.Record));
    return tabella;
}

} // namespace

std::optional<TabellaPremio> LeggiPremio(const std::filesystem::path& file) {
    std::string byte;
    if (!common::LeggiFileIntero(file, byte) || !PremioLeggibile(byte)) return std::nullopt;
    TabellaPremio tabella = TabellaDaByte(byte);
    tabella.Letto = common::ContenutoLetto::Di(byte);
    return tabella;
}

bool ScriviPremio(const std::filesystem::path& file, const TabellaPremio& tabella, common::ContenutoLetto* letto) {
    common::ContenutoLetto qualsiasi;
    return common::SalvaFileLetto(
        file, std::string(reinterpret_cast<const char*>(tabella.Record.data()), sizeof tabella.Record),
        letto ? *letto : qualsiasi);
}

std::string_view TabellaPremioSpedita() {
    static constexpr unsigned char kTabella[] = {
#include "TabellaPremio.inc"
    };
    return {reinterpret_cast<const char*>(kTabella), sizeof kTabella};
}

namespace {

// A number as the editor stores it: figures with at most one separator, blanks around them.
bool CampoNumerico(std::string_view campo, bool virgola) {
    const std::string testo = vb::Trim(campo);
    bool cifre = false, separatore = false;
    for (char c : testo) {
        if (c >= '0' && c <= '9') {
            cifre = true;
        } else if ((c == '.' || (virgola && c == ',')) && !separatore) {
            separatore = true;
        } else {
            return false;
        }
    }
    return cifre;
}

// A field with no value: blanks, or "--" (no prize).
bool CampoVuoto(std::string_view campo) {
    const std::string testo = vb::Trim(campo);
    return testo.empty() || testo == "--";
}

} // namespace

bool PremioLeggibile(std::string_view byte) {
    if (byte.size() != sizeof(TabellaPremio::Record)) return false;
    const TabellaPremio t = TabellaDaByte(byte);
    for (const RecordPremio& r : t.Record)
        if (r.Fine != '\r') return false;
    const auto campo = [&](int n, int k) { return std::string_view(t.Riga(n).Importi[k - 1], LarghezzaCampoPremio); };
    for (int n = 1; n <= NumeroRecordPremio; ++n)
        for (int k = 1; k <= NumeroSortiPremio; ++k)
            if (!CampoVuoto(campo(n, k)) && !CampoNumerico(campo(n, k), n == RecordTasse)) return false;
    const std::string_view tasse = campo(RecordTasse, 1), franchigia = campo(RecordTasse, 2);
    if (!CampoVuoto(tasse) && NumeroConVirgola(vb::Trim(tasse)) > 100) return false;
    if (!CampoVuoto(franchigia) && vb::Trim(franchigia).find_first_not_of("0123456789") != std::string::npos)
        return false;
    return true;
}

std::optional<TabellaPremio> CaricaPremio() {
    const std::filesystem::path file = PercorsoPremio();
    std::error_code ec;
    // A table that can't be told present (a folder that can't be read) is no missing table:
    // the read below says it can't be read.
    if (!std::filesystem::exists(file, ec) && !ec) {
        // Made only while still missing: a table another program made or edited meanwhile is read. Not
        // made (another program writing in the folder), the shipped table serves as the file would, and
        // the next opening makes it: nothing is lost, so the refusal is not told.
        common::ContenutoLetto mancante = common::ContenutoLetto::Mancante();
        if (!common::SalvaFileLetto(file, std::string(TabellaPremioSpedita()), mancante) && !common::EsisteSulDisco(file)) {
            common::RifiutoSalvataggio(file);
            return TabellaDaByte(TabellaPremioSpedita());
        }
    }
    std::string byte;
    if (!common::LeggiFileIntero(file, byte) || byte.empty()) return std::nullopt;
    if (!PremioLeggibile(byte)) {
        // No prize is ever priced from a damaged table: the program's own serves, as for a
        // folder that has none, and the file stays as it is.
        TabellaPremio spedita = TabellaDaByte(TabellaPremioSpedita());
        spedita.Danneggiata = true;
        return spedita;
    }
    TabellaPremio tabella = TabellaDaByte(byte);
    tabella.Letto = common::ContenutoLetto::Di(byte);
    return tabella;
}

std::string MessaggioPremioDanneggiato() {
    return "Il file " + PercorsoPremio().string() + " non è valido: valgono i premi predefiniti del programma.";
}

std::optional<TabellaPremio> ApriVincite() {
    auto tabella = CaricaPremio();
    const std::filesystem::path file = PercorsoPremio();
    if (!tabella) {
        std::error_code ec;
        // An empty table is as good as none; anything else that can't be read is named.
        if (!std::filesystem::exists(file, ec) || std::filesystem::is_regular_file(file, ec))
            ui::MsgBox("Archivio PREMIO.IND mancante", ui::vbCritical | ui::vbOKOnly, "Errore");
        else
            ui::MsgBox(common::MessaggioNonLetto(file), ui::vbCritical | ui::vbOKOnly, "Errore");
    } else if (tabella->Danneggiata) {
        ui::MsgBox(MessaggioPremioDanneggiato(), ui::vbExclamation | ui::vbOKOnly, "Errore");
    }
    return tabella;
}

} // namespace bets
