/*
 * Lays out the text of reports and printouts. One group of functions builds lines as strings, the
 * other drives a ui::Printer by setting the column with Tab and then printing. Columns start at 1
 * and are counted in characters, so the string helpers turn a column into a byte position through
 * ByteDelCarattere before they edit a line in place.
 */
#include "common/TestataRapporto.h"

#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>

namespace common {

std::vector<std::string> TestataRapporto(std::initializer_list<std::vector<std::string>> gruppi) {
    std::vector<std::string> righe;
    for (const auto& gruppo : gruppi) {
        righe.push_back(Dieci);
        for (const std::string& testo : gruppo) righe.push_back(vb::Centrato(testo));
    }
    righe.push_back(Dieci);
    return righe;
}

void StampaCentrata(ui::Printer& p, const std::string& testo) {
    p.Tab(std::max(1, vb::RientroCentrato(testo)));
    p.Print(testo);
}

void StampaTestata(ui::Printer& p, std::span<const std::string> centrate, std::span<const std::string> restrizioni,
                   const std::string& posizioni) {
    for (const std::string& testo : centrate) StampaCentrata(p, testo);
    p.Print();
    for (const std::string& r : restrizioni) p.Print(r);
    if (!posizioni.empty()) p.Print(posizioni);
    p.Print();
}

int ColonnaCentrataSuCento(std::string_view testo) { return std::max(1, vb::RientroCentrato(testo, 100)); }

int ColonnaPagina(const ui::Printer& p, std::string_view testo) {
    // The width left beside the text, measured in blanks of the current font and cut to a whole
    // number; the 1 added makes it a column. With a width of 100, a text of 20 and a blank of 2,
    // 80 / 2 + 1 gives column 41. A text wider than the page falls back to column 1 below.
    const int entro = static_cast<int>((p.ScaleWidth() - p.TextWidth(testo)) / p.TextWidth(" ")) + 1;
    return std::max(1, std::min(128, entro));
}

void StampaNumeroPagina(ui::Printer& p) { StampaNumeroPagina(p, p.Page()); }

void StampaNumeroPagina(ui::Printer& p, int pagina) {
    const std::string testo = "Pag. " + std::to_string(pagina);
    p.Tab(ColonnaPagina(p, testo));
    p.Print(testo);
}

std::vector<std::string> RigheDiTesto(const std::string& testo) {
    std::vector<std::string> righe;
    std::size_t inizio = 0;
    while (true) {
        const std::size_t fine = testo.find('\n', inizio);
        std::string riga = testo.substr(inizio, fine == std::string::npos ? std::string::npos : fine - inizio);
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        // Stored before the end test, so a closing line break yields a last empty line: "a\r\nb\n"
        // gives "a", "b" and "".
        righe.push_back(std::move(riga));
        if (fine == std::string::npos) return righe;
        inizio = fine + 1;
    }
}

namespace {

// The byte where character n (from 0) of a line starts; the line's size past its last one.
std::size_t ByteDelCarattere(std::string_view riga, std::size_t n) {
    // UTF-8 continuation bytes (10xxxxxx) are passed over, and n drops only on a byte that starts
    // a character: in "€5" character 1 starts at byte 3.
    for (std::size_t i = 0; i < riga.size(); ++i)
        if ((static_cast<unsigned char>(riga[i]) & 0xC0) != 0x80 && n-- == 0) return i;
    return riga.size();
}

} // namespace

void MettiInColonna(std::string& riga, std::ptrdiff_t colonna, std::string_view testo) {
    // Columns are characters: a "€" or an "ì" before the column takes one, not its bytes.
    const std::size_t da = colonna < 1 ? 0 : static_cast<std::size_t>(colonna - 1);
    // Padding comes first: on a shorter line the text would otherwise land at the line's end
    // instead of its column.
    RiempiFinoAColonna(riga, da + 1);
    // Both ends are measured on the old line: "XY" at column 3 of "abcdef" replaces bytes 2 to 4
    // and gives "abXYef".
    const std::size_t inizio = ByteDelCarattere(riga, da), fine = ByteDelCarattere(riga, da + vb::Len(testo));
    riga.replace(inizio, fine - inizio, testo);
}

void RiempiFinoAColonna(std::string& riga, std::size_t colonna) {
    const std::size_t caratteri = vb::Len(riga);
    // Testing colonna first keeps the unsigned subtraction from wrapping at column 0. "abc" filled
    // to column 6 gains 6 - 1 - 3 = 2 blanks.
    if (colonna > 1 && caratteri < colonna - 1) riga.append(colonna - 1 - caratteri, ' ');
}

void MettiAllineato(std::string& riga, std::size_t ultima, const std::string& testo) {
    const std::size_t n = vb::Len(testo);
    // Three characters ending at column 10 start at 10 + 1 - 3 = 8.
    MettiInColonna(riga, n >= ultima ? 1 : static_cast<std::ptrdiff_t>(ultima + 1 - n), testo);
}

void TagliaACaratteri(std::string& riga, std::size_t n) { riga.resize(ByteDelCarattere(riga, n)); }

} // namespace common
