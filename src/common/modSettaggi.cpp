#include "common/modSettaggi.h"

#include "common/Context.h"
#include "common/clsIni.h"
#include "vb/vb.h"

#include <algorithm>

namespace common {

namespace {

int Cifre(std::string_view s) {
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

// Month names as the settings store them: "gennaio" ... "dicembre".
std::string MeseMinuscolo(int mese) {
    std::string nome = vb::NomeMese(mese);
    if (!nome.empty() && nome[0] >= 'A' && nome[0] <= 'Z') nome[0] = static_cast<char>(nome[0] + 32);
    return nome;
}

bool Bisestile(int anno) { return (anno % 4 == 0 && anno % 100 != 0) || anno % 400 == 0; }

int GiorniDelMese(int mese, int anno) {
    static constexpr int giorni[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return (mese == 2 && Bisestile(anno)) ? 29 : giorni[mese - 1];
}

} // namespace

std::string SezioneSettings() {
    switch (ctx().GiocoCorrente) {
    case Gioco10eLotto: return "Settings10";
    case GiocoSuperEnalotto: return "SettingsSuper";
    default: return "Settings";
    }
}

std::string SezioneRestrizioni() {
    switch (ctx().GiocoCorrente) {
    case Gioco10eLotto: return "Restrizioni10";
    case GiocoSuperEnalotto: return "RestrizioniSuper";
    default: return "Restrizioni";
    }
}

bool NumeroConsentito(std::int32_t n) {
    const Context& c = ctx();
    if (n < 0 || n > 90) return false;
    if (c.Restrizioni.Numero == "N") return true;
    return c.NumeriConsentiti[static_cast<std::size_t>(n)];
}

bool ValidaEstrazione(std::string_view data, char giorno) {
    const Context& c = ctx();
    if (data.size() < 8) return false;
    int d = Cifre(data.substr(0, 2)), m = Cifre(data.substr(2, 2)), y = Cifre(data.substr(4, 4));
    if (d < 1 || m < 1 || m > 12 || y < 100 || d > GiorniDelMese(m, y)) return false;
    const StatoRestrizioni& r = c.Restrizioni;
    if (r.Mese == "N" && r.Giorno == "N" && r.Periodo == "N" && r.DalAl == "N") return true;
    if (r.DalAl == "Y" && !(vb::Val(r.GiornoDal) <= d && d <= vb::Val(r.GiornoAl))) return false;
    if (r.Giorno == "Y") {
        if (giorno < '1' || giorno > '7' || !c.GiorniConsentiti[static_cast<std::size_t>(giorno - '0')]) return false;
    }
    if (r.Mese == "Y" && !c.MesiConsentiti[static_cast<std::size_t>(m)]) return false;
    if (r.Periodo == "Y") {
        // Day of the year on the calendar of 2001; 29 February counts as the 28th.
        int giorno2001 = vb::DateSerial(2001, m, (m == 2 && d == 29) ? 28 : d) - vb::DateSerial(2001, 1, 1);
        if (!c.GiorniAnnoConsentiti[static_cast<std::size_t>(giorno2001)]) return false;
    }
    return true;
}

std::string Restrizioni() {
    Context& c = ctx();
    const std::string sezione = SezioneRestrizioni();
    StatoRestrizioni& r = c.Restrizioni;
    r.Giorno = LeggiIni("Quintara11", sezione, "Giorno", "N");
    r.Giorni = LeggiIni("Quintara11", sezione, "Giorni", "NNYYYNY");
    r.Mese = LeggiIni("Quintara11", sezione, "Mese", "N");
    r.Mesi = LeggiIni("Quintara11", sezione, "Mesi", "YYYYYYYYYYYY");
    r.Periodo = LeggiIni("Quintara11", sezione, "Periodo", "N");
    std::string dal = LeggiIni("Quintara11", sezione, "Dal", "01" + MeseMinuscolo(1));
    std::string al = LeggiIni("Quintara11", sezione, "Al", "31" + MeseMinuscolo(12));
    r.Numero = LeggiIni("Quintara11", sezione, "Numero", "N");
    std::string numeri = LeggiIni("Quintara11", sezione, "Numeri", std::string(90, '1'));

    std::string testo;
    if (r.Numero == "Y" && numeri != std::string(90, '1')) {
        std::string_view primi = std::string_view(numeri).substr(0, 90);
        c.QuantiNumeriConsentiti = static_cast<std::int16_t>(std::count(primi.begin(), primi.end(), '1'));
        testo += std::to_string(c.QuantiNumeriConsentiti) + " Numeri";
    }
    // Any weekday set but all seven days is a restriction worth naming.
    if (r.Giorno == "Y" && r.Giorni != "YYYYYYY") testo += " - Giorni " + r.Giorni;
    if (r.Mese == "Y" && r.Mesi != "YYYYYYYYYYYY") testo += " - Mesi " + r.Mesi;
    if (r.Periodo == "Y") testo += " - Periodo " + dal + " " + al;
    return testo.empty() ? "no" : testo;
}

} // namespace common
