#include "stats/searches/TabellaRicercaNumeri.h"

#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/modRazionale.h"
#include "vb/vb.h"

namespace stats {

namespace {

// The tens or units digit of every number 1..90, the number written in two digits.
std::string Cifre(bool decine) {
    std::string s;
    for (int n = 1; n <= 90; ++n) s += decine ? static_cast<char>('0' + n / 10) : static_cast<char>('0' + n % 10);
    return s;
}

// Slot of character n (from 1) of a code in groups of g: a blank slot after each group.
int Slot(int n, int g) { return n + (n - 1) / g; }

void StampaIntestazione(ui::Printer& p, int g) {
    p.Print();
    for (bool decine : {true, false}) {
        const std::string cifre = Cifre(decine);
        for (int n = 1; n <= 90; ++n) {
            p.CurrentX = 800 + 90 * Slot(n, g);
            p.PrintInline(std::string(1, cifre[static_cast<std::size_t>(n - 1)]));
        }
        p.Print();
    }
}

} // namespace

int SogliaDaCarattere(char c) {
    if (c >= '0' && c <= '9') return c - 48;
    if (c >= 'A' && c <= 'Z') return c - 55;
    return 0;
}

std::vector<RigaTabellaRicerca> RigheIntestazioneTabella() {
    RigaTabellaRicerca decine, unita;
    decine.Codice = Cifre(true);
    unita.Codice = Cifre(false);
    return {decine, unita, RigaTabellaRicerca{}};
}

std::vector<RigaTabellaRicerca> RigheTabellaRicerca(const std::vector<std::string>& tag, int soglia, bool posizioni) {
    const auto& c = common::ctx();
    const auto archivio = c.Estrazioni.Tutti();
    std::vector<RigaTabellaRicerca> righe;
    for (const std::string& t : tag) {
        if (t == "salto") {
            RigaTabellaRicerca s;
            s.Salto = true;
            s.Testo = " ";
            righe.push_back(s);
            continue;
        }
        const auto ruota = static_cast<int>(vb::Val(t.substr(0, 2)));
        const auto estrazione = static_cast<std::int32_t>(vb::Val(t.size() >= 5 ? t.substr(t.size() - 5) : t));
        if (t.size() < 7 || estrazione < 1 || estrazione > static_cast<std::int32_t>(archivio.size()) || ruota < 1 ||
            ruota > 11)
            continue;
        const common::RecordEstrazione& r = archivio[static_cast<std::size_t>(estrazione - 1)];
        const std::uint8_t* numeri = r.Ruote[ruota - 1];
        if (numeri[0] == 0) continue;
        const std::string data = std::string(r.Data, 2) + "/" + std::string(r.Data + 2, 2) + "/" + std::string(r.Data + 6, 2);
        const std::string sigla = c.SigleRuote[static_cast<std::size_t>(ruota)];
        if (!posizioni) {
            RigaTabellaRicerca riga;
            riga.Testo = data;
            riga.Codice = common::CalcolaRigaTabella(estrazione, static_cast<std::int16_t>(ruota), soglia);
            for (std::size_t q = 0; q < 5; ++q) riga.Numeri[q] = std::to_string(numeri[q]);
            riga.Ruota = sigla;
            righe.push_back(riga);
            continue;
        }
        for (int q = 1; q <= 5; ++q) {
            RigaTabellaRicerca riga;
            riga.Testo = q == 1 ? data : " ";
            riga.Codice = common::CalcolaRigaPosizione(estrazione, static_cast<std::int16_t>(ruota), soglia,
                                                       static_cast<std::int16_t>(q));
            riga.Numeri[0] = std::to_string(numeri[q - 1]);
            riga.Numeri[2] = std::to_string(q) + "'";
            riga.Ruota = sigla;
            righe.push_back(riga);
        }
        RigaTabellaRicerca vuota;
        vuota.Testo = " ";
        righe.push_back(vuota);
    }
    return righe;
}

void StampaTabellaRicerca(ui::Printer& p, const DatiStampaTabellaRicerca& d) {
    p.Font.Name = d.Font;
    p.Font.Size = d.Dimensione;
    const int g = d.Gruppo == 15 ? 15 : 10;
    const int f = g == 15 ? 98 : 101;
    StampaIntestazione(p, g);
    int contatore = 0;
    const auto aSlot = [&](int slot, const std::string& testo) {
        p.CurrentX = 800 + 90 * slot;
        p.PrintInline(testo);
    };
    for (const RigaTabellaRicerca& riga : d.Righe) {
        if (++contatore > d.RighePagina) {
            p.NewPage();
            StampaIntestazione(p, g);
            contatore = 1;
        }
        p.CurrentX = 0;
        if (riga.Salto) {
            p.Print();
            continue;
        }
        const std::string testo = riga.Testo.substr(0, 8);
        for (std::size_t k = 0; k < testo.size(); ++k) {
            p.CurrentX = 90 * static_cast<double>(k);
            p.PrintInline(std::string(1, testo[k]));
        }
        std::array<bool, 91> estratto{};
        for (std::size_t q = 0; q < (d.Posizioni ? 1u : 5u); ++q) {
            const int n = static_cast<int>(vb::Val(riga.Numeri[q]));
            if (n >= 1 && n <= 90) estratto[static_cast<std::size_t>(n)] = true;
        }
        for (int n = 1; n <= 90; ++n) {
            // A count past "Z" may take more than one byte: the code is cut by characters.
            const std::string carattere = common::MidRiga(riga.Codice, n, 1);
            if (carattere.empty()) break;
            const bool segna = estratto[static_cast<std::size_t>(n)];
            p.ForeColor = segna ? 255 : 0;
            p.Font.Underline = segna;
            aSlot(Slot(n, g), carattere);
            p.ForeColor = 0;
            p.Font.Underline = false;
            if (n % g == 0) aSlot(Slot(n, g) + 1, " ");
        }
        const auto numero = [](const std::string& t) {
            const double v = vb::Val(t);
            return vb::ADestra(vb::Format(v, "#0"), 2);
        };
        if (!d.Posizioni) {
            for (int q = 0; q < 5; ++q) aSlot(f + 3 * q, numero(riga.Numeri[static_cast<std::size_t>(q)]));
            aSlot(f + 15, riga.Ruota);
        } else {
            if (vb::Val(riga.Numeri[0]) > 0) aSlot(f, numero(riga.Numeri[0]));
            aSlot(f + 7, vb::ADestra(riga.Numeri[2], 2));
            aSlot(f + 10, riga.Ruota);
        }
        p.Print();
    }
}

} // namespace stats
