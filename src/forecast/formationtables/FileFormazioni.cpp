/*
 * Turns the bytes of a formations file into titles, list rows and numbers. RigheFileFormazioni
 * comes first; its lines feed both LeggiTitoliFormazioni, whose entries carry the tag of their
 * blocks, and LeggiBloccoFormazioni, which collects the rows under such a tag. NumeriFormazione
 * then reads the numbers out of a formation's text. The functions keep no state between calls.
 */
#include "common/SoloCalcolo.h"
#include "forecast/formationtables/FileFormazioni.h"

#include "vb/vb.h"

#include <cmath>
#include <cstdlib>

namespace forecast::quarnel {

namespace {

// Gives one part more than there are separators, empty parts included, so the result is never
// empty.
std::vector<std::string> Dividi(std::string_view testo, char separatore) {
    std::vector<std::string> parti;
    std::size_t inizio = 0;
    for (;;) {
        const std::size_t fine = testo.find(separatore, inizio);
        parti.emplace_back(testo.substr(inizio, fine == std::string_view::npos ? std::string_view::npos : fine - inizio));
        if (fine == std::string_view::npos) return parti;
        inizio = fine + 1;
    }
}

bool Contiene(std::string_view riga, std::string_view cosa) { return riga.find(cosa) != std::string_view::npos; }

} // namespace

std::vector<std::string> RigheFileFormazioni(std::string_view bytes) {
    const std::string testo = vb::TextFromFile(bytes);
    std::vector<std::string> righe;
    std::string corrente;
    // True only while a line has characters and no ending yet, so a closing line break adds no
    // empty last line, while blank lines inside the text are kept.
    bool aperta = false;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        const char c = testo[i];
        if (c == '\r' || c == '\n') {
            righe.push_back(std::move(corrente));
            corrente.clear();
            aperta = false;
            if (c == '\r' && i + 1 < testo.size() && testo[i + 1] == '\n') ++i;
        } else {
            corrente += c;
            aperta = true;
        }
    }
    if (aperta) righe.push_back(std::move(corrente));
    return righe;
}

bool LeggiIntero16(std::string_view testo, std::int16_t& valore) {
    const std::string t = vb::Trim(testo);
    if (t.empty()) return false;
    std::size_t i = (t[0] == '+' || t[0] == '-') ? 1 : 0;
    bool cifre = false, punto = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9') {
            cifre = true;
        } else if (t[i] == '.' && !punto) {
            punto = true;
        } else {
            return false;
        }
    }
    if (!cifre) return false;
    // Only a sign, digits and one point get this far, so strtod meets no exponent or hexadecimal
    // form. 2.5 gives 2, 3.5 gives 4, and 32767.5 rounds to 32768 and is refused.
    const double v = std::strtod(t.c_str(), nullptr);
    const double arrotondato = std::nearbyint(v); // the default rounding mode: half to even
    if (arrotondato < -32768 || arrotondato > 32767) return false;
    valore = static_cast<std::int16_t>(arrotondato);
    return true;
}

TitoliLetti LeggiTitoliFormazioni(const std::vector<std::string>& righe) {
    TitoliLetti letti;
    for (const std::string& riga : righe) {
        if (Contiene(riga, "TITOLO\\")) break;
        if (!Contiene(riga, "TITOLO,")) continue;
        const auto campi = Dividi(riga, ',');
        // A comma inside the name makes five fields, and the line is passed over without counting
        // as a fault.
        if (campi.size() != 4) continue;
        TitoloFormazioni t{campi[1], campi[2], 0};
        if (!LeggiIntero16(campi[3], t.Punti)) {
            letti.NonValido = true;
            break;
        }
        letti.Titoli.push_back(std::move(t));
    }
    return letti;
}

std::vector<RigaQuarnel> LeggiBloccoFormazioni(const std::vector<std::string>& righe, std::string_view etichetta,
                                               std::int32_t* contatoreLetto) {
    const std::string cercata = "<" + std::string(etichetta) + ">";
    std::vector<RigaQuarnel> lista;
    std::int32_t contatore = 0;
    bool dentro = false;
    for (const std::string& riga : righe) {
        if (!dentro) {
            if (!Contiene(riga, "<")) continue;
            for (const std::string& campo : Dividi(riga, ','))
                if (campo == cercata) dentro = true;
            continue;
        }
        ++contatore;
        if (Contiene(riga, "[")) {
            // The separator takes a number of its own: for the lines [A], 1-2-3, [B] the rows are
            // A at 1, the formation at 2, the separator at 3 and B at 4.
            if (contatore != 1) lista.push_back({TipoRigaQuarnel::Separatore, " ", contatore++, 0});
            std::string titolo = riga.substr(1);
            if (const auto chiusa = titolo.find(']'); chiusa != std::string::npos) titolo.resize(chiusa);
            lista.push_back({TipoRigaQuarnel::Gruppo, titolo + "   ", contatore, 0});
        } else if (Contiene(riga, "FINE")) {
            // Tested after the bracket, so a group title containing FINE does not close the block.
            dentro = false;
        } else if (riga.size() >= 3) {
            lista.push_back({TipoRigaQuarnel::Formazione, riga + " ", contatore,
                             static_cast<std::int32_t>(Dividi(riga, '-').size())});
        }
    }
    if (contatoreLetto) *contatoreLetto = contatore;
    return lista;
}

std::vector<int> NumeriFormazione(std::string_view testo) {
    std::vector<int> numeri;
    for (const std::string& parte : Dividi(testo, '-')) {
        double v = 0;
        try {
            v = vb::Round(vb::Val(parte));
        } catch (...) {
            continue; // a number beyond any range reads as no number
        }
        // The range is checked before the cast to int. 5-x-90-91 gives 5 and 90; order and repeats
        // are kept.
        if (v >= 1 && v <= 90) numeri.push_back(static_cast<int>(v));
    }
    return numeri;
}

int FiltraTastoGruppo(int tasto) {
    if ((tasto >= 0 && tasto < 32) || tasto == '-' || (tasto >= '0' && tasto <= '9')) return tasto;
    return 0;
}

} // namespace forecast::quarnel
