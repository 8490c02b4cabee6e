#include "common/modRazionale.h"

#include "common/Context.h"
#include "vb/vb.h"

#include <algorithm>
#include <array>
#include <span>

namespace common {

namespace {

using Conteggi = std::array<std::int32_t, 91>;

constexpr int OutingsFisse = 8;

// The row's character for a count that reached the threshold, as a Windows-1252 code.
unsigned char Segno(std::int32_t v) {
    if (v <= 9) return static_cast<unsigned char>('0' + std::max(v, 0));
    if (v <= 35) return static_cast<unsigned char>('A' + v - 10);
    return static_cast<unsigned char>(std::min(v, 200) + 55);
}

// Cell of number y: y itself, or its place among the Lumira sestine.
int Cella(int y, bool sestine) {
    if (!sestine) return y - 1;
    return ((y - 1) % 15) * 6 + (y - 1) / 15;
}

std::string Riga(const std::vector<const Conteggi*>& tabelle, std::int32_t soglia, bool sestine) {
    std::string codici(90, '.');
    for (int y = 1; y <= 90; ++y) {
        std::int32_t v = 0;
        for (const Conteggi* t : tabelle) v = std::max(v, (*t)[static_cast<std::size_t>(y)]);
        if (v >= soglia) codici[static_cast<std::size_t>(Cella(y, sestine))] = static_cast<char>(Segno(v));
    }
    return vb::Cp1252ToUtf8(codici);
}

std::string Puntini() { return std::string(90, '.'); }

void Conta(Conteggi& t, std::span<const std::uint8_t> numeri) {
    for (std::uint8_t x : numeri)
        if (x <= 90) ++t[x];
}

// Adds the numbers of wheel w in draws n + da .. n + a that exist in the archive.
void AggiungiFinestra(Conteggi& t, std::int32_t n, int da, int a, int w) {
    const auto& archivio = ctx().Estrazioni;
    for (std::int32_t k = n + da; k <= n + a; ++k) {
        if (k < 1 || k > archivio.Conta()) continue;
        Conta(t, archivio[k].Ruote[w - 1]);
    }
}

// Scans back from the draw before indice for draws where wheel w drew x at position p.
Conteggi ScansionaRuota(std::int32_t indice, int w, int p, std::uint8_t x, int outings, int da, int a) {
    Conteggi t{};
    const auto& archivio = ctx().Estrazioni;
    int trovate = 0;
    for (std::int32_t n = indice - 1; n >= 1; --n) {
        if (archivio.Leggi(n).Ruote[w - 1][p - 1] == x) {
            AggiungiFinestra(t, n, da, a, w);
            ++trovate;
        }
        if (trovate == outings) break;
    }
    return t;
}

// The same with the outings sought on every wheel of the seat.
Conteggi ScansionaSede(std::int32_t indice, int p, std::uint8_t x) {
    Conteggi t{};
    const Context& c = ctx();
    int trovate = 0;
    for (std::int32_t n = indice - 1; n >= 1; --n) {
        const RecordEstrazione& r = c.Estrazioni.Leggi(n);
        for (std::int16_t w : c.RuoteSede) {
            if (w < 1 || w > 11) continue;
            if (r.Ruote[w - 1][p - 1] == x) {
                AggiungiFinestra(t, n, 0, 9, w);
                ++trovate;
            }
            if (trovate == OutingsFisse) return t;
        }
    }
    return t;
}

Conteggi ScansionaSuper(std::int32_t indice, int p, std::uint8_t x) {
    Conteggi t{};
    const auto& archivio = ctx().SuperEnalotto;
    int trovate = 0;
    for (std::int32_t n = indice - 1; n >= 1; --n) {
        if (archivio.Leggi(n).Numeri[p - 1] == x) {
            for (std::int32_t k = n; k <= n + 9 && k <= archivio.Conta(); ++k) Conta(t, archivio[k].Numeri);
            ++trovate;
        }
        if (trovate == OutingsFisse) break;
    }
    return t;
}

const RecordEstrazione* DrawLotto(std::int32_t indice, std::int16_t ruota) {
    if (ruota < 1 || ruota > 11 || indice < 1) return nullptr;
    return &ctx().Estrazioni.Leggi(indice);
}

std::string TuttePosizioni(std::int32_t indice, std::int16_t ruota, std::int32_t soglia, int outings, int da, int a,
                           bool sestine, bool sede) {
    const RecordEstrazione* r = DrawLotto(indice, ruota);
    if (!r) return Puntini();
    const std::uint8_t* x = r->Ruote[ruota - 1];
    if (std::find(x, x + 5, 0) != x + 5) return Puntini();
    std::array<Conteggi, 5> tabelle;
    std::vector<const Conteggi*> usate;
    for (int p = 1; p <= 5; ++p) {
        tabelle[static_cast<std::size_t>(p - 1)] =
            sede ? ScansionaSede(indice, p, x[p - 1]) : ScansionaRuota(indice, ruota, p, x[p - 1], outings, da, a);
        usate.push_back(&tabelle[static_cast<std::size_t>(p - 1)]);
    }
    return Riga(usate, soglia, sestine);
}

std::string UnaPosizione(std::int32_t indice, std::int16_t ruota, std::int32_t soglia, std::int16_t posizione,
                         int outings, int da, int a, bool sestine, bool sede) {
    const RecordEstrazione* r = DrawLotto(indice, ruota);
    if (!r || posizione < 1 || posizione > 5) return Puntini();
    std::uint8_t x = r->Ruote[ruota - 1][posizione - 1];
    if (x == 0) return Puntini();
    Conteggi t = sede ? ScansionaSede(indice, posizione, x) : ScansionaRuota(indice, ruota, posizione, x, outings, da, a);
    return Riga({&t}, soglia, sestine);
}

} // namespace

std::string CalcolaRigaTabella(std::int32_t indice, std::int16_t ruota, std::int32_t soglia) {
    return TuttePosizioni(indice, ruota, soglia, OutingsFisse, 0, 9, false, false);
}

std::string CalcolaRigaPosizione(std::int32_t indice, std::int16_t ruota, std::int32_t soglia, std::int16_t posizione) {
    return UnaPosizione(indice, ruota, soglia, posizione, OutingsFisse, 0, 9, false, false);
}

std::string CalcolaRigaSestine(std::int32_t indice, std::int16_t ruota, std::int32_t soglia, std::int16_t v,
                               std::int16_t da, std::int16_t a) {
    return TuttePosizioni(indice, ruota, soglia, v, da, a, true, false);
}

std::string CalcolaRigaSestinePosizione(std::int32_t indice, std::int16_t ruota, std::int32_t soglia,
                                        std::int16_t posizione, std::int16_t v, std::int16_t da, std::int16_t a) {
    return UnaPosizione(indice, ruota, soglia, posizione, v, da, a, true, false);
}

std::string CalcolaRigaSedi(std::int32_t indice, std::int16_t ruota, std::int32_t soglia) {
    return TuttePosizioni(indice, ruota, soglia, OutingsFisse, 0, 9, false, true);
}

std::string CalcolaRigaSediPosizione(std::int32_t indice, std::int16_t ruota, std::int32_t soglia,
                                     std::int16_t posizione) {
    return UnaPosizione(indice, ruota, soglia, posizione, OutingsFisse, 0, 9, false, true);
}

std::string CalcolaRigaSuper(std::int32_t indice, std::int32_t soglia) {
    if (indice < 1) return Puntini();
    const RecordSuperEnalotto& r = ctx().SuperEnalotto.Leggi(indice);
    if (std::find(r.Numeri, r.Numeri + 6, 0) != r.Numeri + 6) return Puntini();
    std::array<Conteggi, 6> tabelle;
    std::vector<const Conteggi*> usate;
    for (int p = 1; p <= 6; ++p) {
        tabelle[static_cast<std::size_t>(p - 1)] = ScansionaSuper(indice, p, r.Numeri[p - 1]);
        usate.push_back(&tabelle[static_cast<std::size_t>(p - 1)]);
    }
    return Riga(usate, soglia, false);
}

std::string CalcolaRigaSuperPosizione(std::int32_t indice, std::int32_t soglia, std::int16_t posizione) {
    if (indice < 1 || posizione < 1 || posizione > 6) return Puntini();
    std::uint8_t x = ctx().SuperEnalotto.Leggi(indice).Numeri[posizione - 1];
    if (x == 0) return Puntini();
    Conteggi t = ScansionaSuper(indice, posizione, x);
    return Riga({&t}, soglia, false);
}

std::string MidRiga(std::string_view riga, int inizio, int lunghezza) {
    std::string out;
    int carattere = 0;
    for (std::size_t i = 0; i < riga.size();) {
        std::size_t len = 1;
        auto b = static_cast<unsigned char>(riga[i]);
        if (b >= 0xF0) len = 4;
        else if (b >= 0xE0) len = 3;
        else if (b >= 0xC0) len = 2;
        ++carattere;
        if (carattere >= inizio && carattere < inizio + lunghezza) out.append(riga.substr(i, len));
        i += len;
    }
    return out;
}

} // namespace common
