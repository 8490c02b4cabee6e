/*
 * Builds and prints a table whose rows carry a 90-character code, one character per number, beside
 * the numbers drawn. RigheTabellaRicerca turns tags into rows of plain text, and
 * StampaTabellaRicerca reads that text back into numbers to mark them in the code. Headings, code
 * and drawn numbers share one grid of slots measured in twips, so a change to the slot arithmetic
 * moves them together. A group size of 6 also changes which number a character stands for, and the
 * digits above and the marks below must use the same mapping.
 */
#include "stats/searches/TabellaRicercaNumeri.h"

#include "common/ArchivioLotto.h"
#include "common/RighePagina.h"
#include "common/modRazionale.h"
#include "ui/TextMetrics.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

namespace {

// The number character i (from 1) of a code stands for; groups of 6 are the Lumira sestine.
int NumeroDelCarattere(int i, int g) { return common::NumeroDelCarattere(i, g == 6); }

// The tens or units digit of the number of every character, written in two digits.
std::string Cifre(bool decine, int g) {
    std::string s;
    for (int i = 1; i <= 90; ++i) {
        const int n = NumeroDelCarattere(i, g);
        // A number below 10 gets a tens digit of 0: 7 gives '0' and '7', 90 gives '9' and '0'.
        s += decine ? static_cast<char>('0' + n / 10) : static_cast<char>('0' + n % 10);
    }
    return s;
}

// Slot of character n (from 1) of a code in groups of g: a blank slot after each group.
int Slot(int n, int g) { return n + (n - 1) / g; }

void StampaIntestazione(ui::Printer& p, const DatiStampaTabellaRicerca& d, int g) {
    p.Print();
    if (!d.Titolo.empty() || !d.TitoloGrassetto.empty()) {
        p.Font.Bold = false;
        p.PrintInline(d.Titolo);
        p.Font.Bold = true;
        p.PrintInline(d.TitoloGrassetto);
        p.Font.Bold = false;
        p.Print();
        p.Print();
    }
    for (bool decine : {true, false}) {
        const std::string cifre = Cifre(decine, g);
        for (int n = 1; n <= 90; ++n) {
            // With groups of 10, character 10 sits in slot 10 and character 11 in slot 12, slot 11
            // being the gap. The rows use the same formula, which keeps each code character under
            // its digits.
            p.CurrentX = d.Margine + d.Passo * Slot(n, g);
            p.PrintInline(std::string(1, cifre[static_cast<std::size_t>(n - 1)]));
        }
        p.Print();
    }
}

} // namespace

// Size 9 and the sizes not listed keep the count. In portrait, 72 rows at 11 points become 72 - 2
// * 8 = 56.
int RighePaginaTabella(int righe, int dimensione, bool orizzontale) {
    const int su = orizzontale ? 3 : 6, giu = orizzontale ? 4 : 8;
    switch (dimensione) {
    case 8: return righe + su;
    case 10: return righe - giu;
    case 11: return righe - 2 * giu;
    case 12: return righe - 3 * giu;
    default: return righe;
    }
}

int SogliaDaCarattere(char c) {
    if (c >= '0' && c <= '9') return c - 48;
    // 'A' is 65 and gives 10; lowercase letters fall through to 0 like any other sign.
    if (c >= 'A' && c <= 'Z') return c - 55;
    return 0;
}

std::vector<RigaTabellaRicerca> RigheIntestazioneTabella() {
    RigaTabellaRicerca decine, unita;
    decine.Codice = Cifre(true, 10);
    unita.Codice = Cifre(false, 10);
    return {decine, unita, RigaTabellaRicerca{}};
}

std::vector<RigaTabellaRicerca> RigheTabellaRicerca(common::ArchivioEstrazioni archivio, const std::vector<std::string>& tag,
                                                    int soglia, bool posizioni) {
    std::vector<RigaTabellaRicerca> righe;
    for (const std::string& t : tag) {
        if (t == "salto") {
            RigaTabellaRicerca s;
            s.Salto = true;
            s.Testo = " ";
            righe.push_back(s);
            continue;
        }
        const auto ruota = vb::ValTroncato(t.substr(0, 2), vb::LimiteLng);
        // Tag "0300125" is wheel 3, draw 125. The size test keeps the start of the last five
        // characters from wrapping below zero on a short tag, which the next check skips.
        const auto estrazione = vb::ValTroncato(t.size() >= 5 ? t.substr(t.size() - 5) : t, vb::LimiteLng);
        if (t.size() < 7 || estrazione < 1 || estrazione > static_cast<std::int32_t>(archivio.size()) || ruota < 1 ||
            ruota > 11)
            continue;
        const common::RecordEstrazione& r = archivio[static_cast<std::size_t>(estrazione - 1)];
        const std::uint8_t* numeri = r.Ruote[ruota - 1];
        if (numeri[0] == 0) continue;
        // Characters 6 and 7 are the last two digits of the year: 07011871 becomes 07/01/71.
        const std::string data = std::string(r.Data, 2) + "/" + std::string(r.Data + 2, 2) + "/" + std::string(r.Data + 6, 2);
        // The table of codes is indexed by the wheel number itself, while r.Ruote holds wheel 1 in
        // element 0.
        const std::string sigla(common::SigleRuoteLotto[static_cast<std::size_t>(ruota)]);
        if (!posizioni) {
            RigaTabellaRicerca riga;
            riga.Testo = data;
            riga.Codice = common::CalcolaRigaTabella(archivio, estrazione, static_cast<std::int16_t>(ruota), soglia);
            for (std::size_t q = 0; q < 5; ++q) riga.Numeri[q] = std::to_string(numeri[q]);
            riga.Ruota = sigla;
            righe.push_back(riga);
            continue;
        }
        for (int q = 1; q <= 5; ++q) {
            RigaTabellaRicerca riga;
            riga.Testo = q == 1 ? data : " ";
            riga.Codice = common::CalcolaRigaPosizione(archivio, estrazione, static_cast<std::int16_t>(ruota), soglia,
                                                       static_cast<std::int16_t>(q));
            // Position rows keep the drawn number in Numeri[0] and its position, such as "3'", in
            // Numeri[2]; the printout counts on these two places.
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
    // The print font the settings name: the rows place their characters one by one, a slot
    // apart, whatever the font; a slot narrowed to fit the sheet takes it smaller.
    const ui::Font font = ui::FittedFont(d.Font, d.Dimensione, d.Passo);
    p.Font.Name = font.Name;
    p.Font.Size = font.Size;
    const int g = d.Gruppo == 15 || d.Gruppo == 6 ? d.Gruppo : 10;
    // The first drawn number's slot: 98 + 3 = 101 for groups of 10, 95 + 3 = 98 for groups of 15,
    // 104 + 3 = 107 for groups of 6.
    const int f = Slot(90, g) + 3;
    StampaIntestazione(p, d, g);
    // The rows a page of the settings, or what the sheet holds under the heading when fewer.
    common::RigheContate contate(p, d.RighePagina, [&] { StampaIntestazione(p, d, g); });
    const auto aSlot = [&](int slot, const std::string& testo) {
        p.CurrentX = d.Margine + d.Passo * slot;
        p.PrintInline(testo);
    };
    for (std::size_t r = 0; r < d.Righe.size(); ++r) {
        const RigaTabellaRicerca& riga = d.Righe[r];
        // Called before a row rather than after it, so the previous row is counted only when
        // another follows; separators count as rows too.
        if (r > 0) contate.DopoRiga();
        p.CurrentX = 0;
        if (riga.Salto) {
            p.Print();
            continue;
        }
        // Eight characters from the sheet's edge take 8 * 90 = 720 twips at the default slot
        // width, short of the default margin of 800 where the grid begins.
        const std::string testo = riga.Testo.substr(0, 8);
        for (std::size_t k = 0; k < testo.size(); ++k) {
            p.CurrentX = d.Passo * static_cast<double>(k);
            p.PrintInline(std::string(1, testo[k]));
        }
        std::array<bool, 91> estratto{};
        const int quanti = std::clamp(d.QuantiNumeri, 1, 6);
        // Position rows give only Numeri[0]: read as a number, the "3'" in Numeri[2] would mark 3
        // as drawn. The clamp to 6 keeps q inside Numeri.
        for (std::size_t q = 0; q < (d.Posizioni ? 1u : static_cast<std::size_t>(quanti)); ++q) {
            const int n = vb::ValTroncato(riga.Numeri[q], vb::LimiteLng);
            if (n >= 1 && n <= 90) estratto[static_cast<std::size_t>(n)] = true;
        }
        for (int n = 1; n <= 90; ++n) {
            // A count past "Z" may take more than one byte: the code is cut by characters.
            const std::string carattere = common::MidRiga(riga.Codice, n, 1);
            // A short code ends the loop early, and an empty one leaves the grid blank.
            if (carattere.empty()) break;
            const bool segna = estratto[static_cast<std::size_t>(NumeroDelCarattere(n, g))];
            p.ForeColor = segna ? 255 : 0;
            p.Font.Underline = segna;
            aSlot(Slot(n, g), carattere);
            // Colour and underline are reset at once, so the gap and the numbers after the code
            // print plain.
            p.ForeColor = 0;
            p.Font.Underline = false;
            if (n % g == 0) aSlot(Slot(n, g) + 1, " ");
        }
        const auto numero = [](const std::string& t) {
            const double v = vb::Val(t);
            return vb::ADestra(vb::Format(v, "#0"), 2);
        };
        if (!d.Posizioni) {
            // Numbers stand three slots apart, the fifth at f + 12. A sixth lands on f + 15, the
            // default slot of the wheel code, so a row with both needs a larger ScartoRuota.
            for (int q = 0; q < quanti; ++q) aSlot(f + 3 * q, numero(riga.Numeri[static_cast<std::size_t>(q)]));
            if (!riga.Ruota.empty()) aSlot(f + d.ScartoRuota, riga.Ruota);
        } else {
            // The empty row closing each group of five positions has no number, and this test
            // keeps a 0 from being printed there.
            if (vb::Val(riga.Numeri[0]) > 0) aSlot(f, numero(riga.Numeri[0]));
            aSlot(f + 7, vb::ADestra(riga.Numeri[2], 2));
            if (!riga.Ruota.empty()) aSlot(f + d.ScartoRuotaPosizioni, riga.Ruota);
        }
        p.Print();
    }
}

} // namespace stats
