/*
 * Builds the 90-cell text row of one draw. For each drawn number it goes back through the archive
 * to draws with that number in the same position, and counts what came out in a window of draws
 * around each match; cells whose count reaches the threshold get a character. The Lotto entry
 * points describe their scan in a Walk and share TuttePosizioni or UnaPosizione, while the
 * SuperEnalotto ones have their own scan; RigaDaConteggi writes the row for both. Draws, wheels
 * and positions count from 1, and an invalid one or a missing number gives RigaVuota.
 */
#include "common/modRazionale.h"
#include "common/SoloCalcolo.h"

#include "vb/vb.h"

#include <algorithm>
#include <vector>

namespace common {

namespace {

// The number of matches after which a scan stops, unless the caller of a sestine row gives its
// own.
constexpr int OutingsFisse = 8;

// The row's character for a count that reached the threshold, as a Windows-1252 code.
unsigned char Segno(std::int32_t v) {
    // 7 gives '7', 12 gives 'C' and 35 gives 'Z'; 36 goes on with code 91, as the letters too are
    // the value plus 55. From 200 up the code stays at 255, the last that fits a byte.
    if (v <= 9) return static_cast<unsigned char>('0' + std::max(v, 0));
    if (v <= 35) return static_cast<unsigned char>('A' + v - 10);
    return static_cast<unsigned char>(std::min(v, 200) + 55);
}

// Cell of number y: y itself, or its place among the Lumira sestine.
int Cella(int y, bool sestine) {
    if (!sestine) return y - 1;
    // Numbers 15 apart share a group of six cells: 1, 16, 31, 46, 61 and 76 fill cells 0 to 5,
    // then 2 opens the next group at cell 6.
    return ((y - 1) % 15) * 6 + (y - 1) / 15;
}

// A zero is counted in t[0], which RigaDaConteggi does not read; values above 90 are dropped.
void Conta(ConteggiRiga& t, std::span<const std::uint8_t> numeri) {
    for (std::uint8_t x : numeri)
        if (x <= 90) ++t[x];
}

std::int32_t Quante(ArchivioEstrazioni a) { return static_cast<std::int32_t>(a.size()); }
// No range check here: callers must pass n between 1 and the size of the archive.
const RecordEstrazione& Record(ArchivioEstrazioni a, std::int32_t n) { return a[static_cast<std::size_t>(n - 1)]; }

// Adds the numbers of wheel w in draws n + da .. n + a that exist in the archive.
void AggiungiFinestra(ArchivioEstrazioni archivio, ConteggiRiga& t, std::int32_t n, int da, int a, int w) {
    // With n = 98, da = 0 and a = 9, draws 98 to 107 are counted, the matching draw included.
    // Offsets may reach before the first draw or past the last; those draws are skipped.
    for (std::int32_t k = n + da; k <= n + a; ++k) {
        if (k < 1 || k > Quante(archivio)) continue;
        Conta(t, Record(archivio, k).Ruote[w - 1]);
    }
}

// Scans back from the draw before indice for draws where wheel w drew x at position p.
ConteggiRiga ScansionaRuota(ArchivioEstrazioni archivio, std::int32_t indice, int w, int p, std::uint8_t x, int outings,
                            int da, int a) {
    ConteggiRiga t{};
    if (outings < 1) return t;
    int trovate = 0;
    // The most recent matches are taken first. Two matches close together have overlapping
    // windows, and a draw lying in both is counted twice.
    for (std::int32_t n = indice - 1; n >= 1 && trovate < outings; --n) {
        if (Record(archivio, n).Ruote[w - 1][p - 1] == x) {
            AggiungiFinestra(archivio, t, n, da, a, w);
            ++trovate;
        }
    }
    return t;
}

// The same with the outings sought on every wheel of the seat.
ConteggiRiga ScansionaSede(ArchivioEstrazioni archivio, const RuoteDellaSede& sede, std::int32_t indice, int p,
                           std::uint8_t x) {
    ConteggiRiga t{};
    int trovate = 0;
    for (std::int32_t n = indice - 1; n >= 1; --n) {
        const RecordEstrazione& r = Record(archivio, n);
        for (std::int16_t w : sede) {
            // Entries that are not wheel numbers are passed over before they can index Ruote.
            if (w < 1 || w > 11) continue;
            if (r.Ruote[w - 1][p - 1] == x) {
                AggiungiFinestra(archivio, t, n, 0, 9, w);
                // The limit covers the whole seat, not each wheel, and can fall in the middle of a
                // draw, so the order of the wheels in sede decides which match is the last.
                if (++trovate == OutingsFisse) return t;
            }
        }
    }
    return t;
}

// The same scan on an archive without wheels: each window is the matching draw and the nine after
// it, cut at the end of the archive.
ConteggiRiga ScansionaSuper(ArchivioSuper archivio, std::int32_t indice, int p, std::uint8_t x) {
    ConteggiRiga t{};
    const auto quante = static_cast<std::int32_t>(archivio.size());
    int trovate = 0;
    for (std::int32_t n = indice - 1; n >= 1 && trovate < OutingsFisse; --n) {
        if (archivio[static_cast<std::size_t>(n - 1)].Numeri[p - 1] == x) {
            for (std::int32_t k = n; k <= n + 9 && k <= quante; ++k)
                Conta(t, archivio[static_cast<std::size_t>(k - 1)].Numeri);
            ++trovate;
        }
    }
    return t;
}

const RecordEstrazione* DrawLotto(ArchivioEstrazioni archivio, std::int32_t indice, std::int16_t ruota) {
    if (ruota < 1 || ruota > 11 || indice < 1 || indice > Quante(archivio)) return nullptr;
    return &Record(archivio, indice);
}

// The entry points fill this by position, so the order of the fields matters. Sede is borrowed
// from the caller for the length of the call; when it is set, Outings, Da and A are not used,
// since ScansionaSede has fixed values.
struct Walk {
    int Outings = OutingsFisse, Da = 0, A = 9;
    bool Sestine = false;
    const RuoteDellaSede* Sede = nullptr;
};

ConteggiRiga Scansiona(ArchivioEstrazioni archivio, std::int32_t indice, std::int16_t ruota, int p, std::uint8_t x,
                       const Walk& w) {
    return w.Sede ? ScansionaSede(archivio, *w.Sede, indice, p, x)
                  : ScansionaRuota(archivio, indice, ruota, p, x, w.Outings, w.Da, w.A);
}

std::string TuttePosizioni(ArchivioEstrazioni archivio, std::int32_t indice, std::int16_t ruota, std::int32_t soglia,
                           const Walk& w) {
    const RecordEstrazione* r = DrawLotto(archivio, indice, ruota);
    if (!r) return RigaVuota();
    const std::uint8_t* x = r->Ruote[ruota - 1];
    // One missing number among the five blanks the whole row, whereas UnaPosizione looks only at
    // the position it was asked for.
    if (std::find(x, x + 5, 0) != x + 5) return RigaVuota();
    std::array<ConteggiRiga, 5> tabelle;
    for (int p = 1; p <= 5; ++p)
        tabelle[static_cast<std::size_t>(p - 1)] = Scansiona(archivio, indice, ruota, p, x[p - 1], w);
    return RigaDaConteggi(tabelle, soglia, w.Sestine);
}

std::string UnaPosizione(ArchivioEstrazioni archivio, std::int32_t indice, std::int16_t ruota, std::int32_t soglia,
                         std::int16_t posizione, const Walk& w) {
    const RecordEstrazione* r = DrawLotto(archivio, indice, ruota);
    if (!r || posizione < 1 || posizione > 5) return RigaVuota();
    std::uint8_t x = r->Ruote[ruota - 1][posizione - 1];
    if (x == 0) return RigaVuota();
    const ConteggiRiga t = Scansiona(archivio, indice, ruota, posizione, x, w);
    return RigaDaConteggi({&t, 1}, soglia, w.Sestine);
}

} // namespace

// Each cell takes the highest count among the tables, not their sum: counts of 3, 5 and 0 for a
// number, with a threshold of 4, give '5'.
std::string RigaDaConteggi(std::span<const ConteggiRiga> tabelle, std::int32_t soglia, bool sestine) {
    std::string codici(90, '.');
    for (int y = 1; y <= 90; ++y) {
        std::int32_t v = 0;
        for (const ConteggiRiga& t : tabelle) v = std::max(v, t[static_cast<std::size_t>(y)]);
        if (v >= soglia) codici[static_cast<std::size_t>(Cella(y, sestine))] = static_cast<char>(Segno(v));
    }
    // Converted last, because codes above 127 take several bytes in UTF-8 and cells could no
    // longer be reached by index.
    return vb::Cp1252ToUtf8(codici);
}

std::string CalcolaRigaTabella(ArchivioEstrazioni archivio, std::int32_t indice, std::int16_t ruota,
                               std::int32_t soglia) {
    return TuttePosizioni(archivio, indice, ruota, soglia, Walk{});
}

std::string CalcolaRigaPosizione(ArchivioEstrazioni archivio, std::int32_t indice, std::int16_t ruota,
                                 std::int32_t soglia, std::int16_t posizione) {
    return UnaPosizione(archivio, indice, ruota, soglia, posizione, Walk{});
}

std::string CalcolaRigaSestine(ArchivioEstrazioni archivio, std::int32_t indice, std::int16_t ruota,
                               std::int32_t soglia, std::int16_t v, std::int16_t da, std::int16_t a) {
    // v is the number of matches to look for; below 1 nothing is scanned and all counts stay zero.
    return TuttePosizioni(archivio, indice, ruota, soglia, Walk{v, da, a, true});
}

std::string CalcolaRigaSestinePosizione(ArchivioEstrazioni archivio, std::int32_t indice, std::int16_t ruota,
                                        std::int32_t soglia, std::int16_t posizione, std::int16_t v, std::int16_t da,
                                        std::int16_t a) {
    return UnaPosizione(archivio, indice, ruota, soglia, posizione, Walk{v, da, a, true});
}

std::string CalcolaRigaSedi(ArchivioEstrazioni archivio, const RuoteDellaSede& ruoteSede, std::int32_t indice,
                            std::int16_t ruota, std::int32_t soglia) {
    return TuttePosizioni(archivio, indice, ruota, soglia, Walk{OutingsFisse, 0, 9, false, &ruoteSede});
}

std::string CalcolaRigaSediPosizione(ArchivioEstrazioni archivio, const RuoteDellaSede& ruoteSede, std::int32_t indice,
                                     std::int16_t ruota, std::int32_t soglia, std::int16_t posizione) {
    return UnaPosizione(archivio, indice, ruota, soglia, posizione, Walk{OutingsFisse, 0, 9, false, &ruoteSede});
}

std::string CalcolaRigaSuper(ArchivioSuper archivio, std::int32_t indice, std::int32_t soglia) {
    if (indice < 1 || indice > static_cast<std::int32_t>(archivio.size())) return RigaVuota();
    const RecordSuperEnalotto& r = archivio[static_cast<std::size_t>(indice - 1)];
    if (std::find(r.Numeri, r.Numeri + 6, 0) != r.Numeri + 6) return RigaVuota();
    std::array<ConteggiRiga, 6> tabelle;
    for (int p = 1; p <= 6; ++p)
        tabelle[static_cast<std::size_t>(p - 1)] = ScansionaSuper(archivio, indice, p, r.Numeri[p - 1]);
    return RigaDaConteggi(tabelle, soglia, false);
}

std::string CalcolaRigaSuperPosizione(ArchivioSuper archivio, std::int32_t indice, std::int32_t soglia,
                                      std::int16_t posizione) {
    if (indice < 1 || indice > static_cast<std::int32_t>(archivio.size()) || posizione < 1 || posizione > 6)
        return RigaVuota();
    std::uint8_t x = archivio[static_cast<std::size_t>(indice - 1)].Numeri[posizione - 1];
    if (x == 0) return RigaVuota();
    const ConteggiRiga t = ScansionaSuper(archivio, indice, posizione, x);
    return RigaDaConteggi({&t, 1}, soglia, false);
}

// Works like Mid on characters, counting from 1, because a cell of the row may take more than one
// byte. A range past the end gives a shorter or empty text.
std::string MidRiga(std::string_view riga, int inizio, int lunghezza) {
    std::string out;
    int carattere = 0;
    for (std::size_t i = 0; i < riga.size();) {
        std::size_t len = 1;
        auto b = static_cast<unsigned char>(riga[i]);
        // The first byte of a UTF-8 character tells its length: 0xE2 opens one of three bytes,
        // which is then copied or skipped whole.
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
