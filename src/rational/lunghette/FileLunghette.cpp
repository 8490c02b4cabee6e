/*
 * Writes a lunghetta as lines of semicolon-separated fields and reads such text back, checking it
 * as it goes. LeggiFileLunghetta cuts the text with Righe and Dividi, fills a FileLunghetta while
 * the checks pass, and asks DatiDelFile for the tabulato date the chosen mode will really use.
 * Writer and readers share the field positions by number, so a change to the header's order must
 * reach TestoFileLunghetta, LeggiFileLunghetta and FilePrecedenteDi together. The remaining
 * functions build the default file name and check calendar dates.
 */
#include "rational/lunghette/FileLunghette.h"
#include "common/SoloCalcolo.h"

#include "common/RecordEstrazione.h"
#include "vb/vb.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace rational::lunghette {

namespace {

// Empty fields are kept, so n separators give n + 1 pieces and an empty text gives one empty
// piece. The pieces are views into s and last only as long as its characters.
std::vector<std::string_view> Dividi(std::string_view s, char sep) {
    std::vector<std::string_view> v;
    std::size_t inizio = 0;
    for (;;) {
        const std::size_t fine = s.find(sep, inizio);
        if (fine == std::string_view::npos) {
            v.push_back(s.substr(inizio));
            return v;
        }
        v.push_back(s.substr(inizio, fine - inizio));
        inizio = fine + 1;
    }
}

// "a\r\nb\r\n" gives "a" and "b". Only one empty last line is dropped, so a blank line before it
// still counts; an empty text gives no lines.
std::vector<std::string_view> Righe(std::string_view testo) {
    std::vector<std::string_view> righe = Dividi(testo, '\n');
    for (auto& r : righe)
        if (!r.empty() && r.back() == '\r') r.remove_suffix(1);
    // The line end of the last line leaves no further line.
    if (!righe.empty() && righe.back().empty()) righe.pop_back();
    return righe;
}

// The leading number of a text as Val reads it; nothing for a number beyond a double.
std::optional<double> Numero(std::string_view t) {
    try {
        return vb::Val(t);
    } catch (...) {
        return std::nullopt;
    }
}

// Both limits are included. Val stops at the first character it can't read, so "12x" passes as 12
// and an empty text as 0; callers that keep the text itself often limit its length as well.
bool Tra(std::string_view t, double minimo, double massimo) {
    const auto v = Numero(t);
    return v && *v >= minimo && *v <= massimo;
}

// Drops the fraction (1.9 gives 1). The cast is defined only inside the 32-bit range, so the text
// should have passed Tra first.
std::int32_t Intero(std::string_view t) {
    const auto v = Numero(t);
    return v ? static_cast<std::int32_t>(*v) : 0;
}

std::string Errore(const char* quale) {
    return std::string("File incongruente! Caricamento impossibile (") + quale + ")";
}

bool TestiBrevi(const std::vector<std::string_view>& campi) {
    return std::all_of(campi.begin(), campi.end(),
                       [](std::string_view c) { return c.size() <= LunghezzaMassimaTesto; });
}

} // namespace

bool DataValida(std::string_view d) {
    // The length is tested first, which keeps the fixed positions below inside the text.
    if (d.size() != 10 || d[2] != '/' || d[5] != '/') return false;
    for (std::size_t i : {0u, 1u, 3u, 4u, 6u, 7u, 8u, 9u})
        if (d[i] < '0' || d[i] > '9') return false;
    const int g = (d[0] - '0') * 10 + d[1] - '0', m = (d[3] - '0') * 10 + d[4] - '0';
    const int a = (d[6] - '0') * 1000 + (d[7] - '0') * 100 + (d[8] - '0') * 10 + d[9] - '0';
    if (a < 100 || m < 1 || m > 12 || g < 1) return false;
    static constexpr int giorni[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 29/02/2000 passes because 2000 divides by 400; 29/02/1900 fails because 1900 divides by 100
    // only.
    const bool bisestile = (a % 4 == 0 && a % 100 != 0) || a % 400 == 0;
    return g <= giorni[m - 1] + (m == 2 && bisestile ? 1 : 0);
}

std::string TestoFileLunghetta(const FileLunghetta& f) {
    std::string s = f.Sigla;
    for (int n = 1; n <= 90; ++n) s += ";" + std::to_string(f.Segnalazioni[static_cast<std::size_t>(n)]);
    const std::string d = f.DataRicerca;
    // substr throws when it starts past the end, so a short or empty date gives empty fields and
    // the number of fields stays the same.
    const auto pezzo = [&](std::size_t da, std::size_t quanti) {
        return da < d.size() ? d.substr(da, quanti) : std::string();
    };
    // The date fills fields 91 to 93, after the code at 0 and the counts at 1 to 90; the last
    // field written, the draw index, is then 100, for 101 in all.
    s += ";" + pezzo(0, 2) + ";" + pezzo(3, 2) + ";" + pezzo(6, 4);
    s += ";" + (f.Tabulati.empty() ? std::string("0") : f.Tabulati);
    s += ";" + (f.Volte.empty() ? std::string("0") : f.Volte);
    s += ";" + f.PercMinima + ";" + f.NumeroRuote + ";" + std::to_string(f.Tutti90) + ";" + f.Maschera + ";" +
         f.IndiceEstrazione + "\r\n";
    s += "T1";
    for (int n = 1; n <= 90; ++n) s += ";" + f.Testi.Omnia[static_cast<std::size_t>(n)];
    s += ";" + f.DataRicerca + "\r\n";
    s += "T2";
    for (int n = 1; n <= 90; ++n) s += ";" + f.Testi.Tabulati[static_cast<std::size_t>(n)];
    s += ";" + f.DataTabulato + ";" + (f.Libro == 1 ? "1" : "0") + "\r\n";
    s += "T3";
    for (int n = 1; n <= 90; ++n) s += ";" + f.Testi.EstrattiOmnia[static_cast<std::size_t>(n)];
    s += ";" + f.DataRicerca + "\r\n";
    return s;
}

LetturaLunghetta LeggiFileLunghetta(std::string_view testo, ModoLettura modo, std::int32_t numeroEstrazioni) {
    LetturaLunghetta l;
    const bool apri = modo == ModoLettura::Apri;
    FileLunghetta& f = l.File;
    // Answers a copy of l with whatever was filled before the failed check, so a caller must look
    // at Errore before it uses File.
    const auto fallisce = [&](const char* quale, bool dopoRuota) {
        l.Errore = Errore(quale);
        l.ErroreDopoRuota = dopoRuota;
        return l;
    };
    if (testo.size() > DimensioneMassimaLunghetta) return fallisce("N. records", false);
    const auto righe = Righe(testo);
    const auto h = Dividi(righe.empty() ? std::string_view() : righe[0], ';');

    // An empty file arrives here as a single empty field and fails on the count. The year is not
    // looked at yet: the load checks the whole date further down, the comparison only its length.
    if (h.size() != 101 || !Tra(h[91], 1, 31) || !Tra(h[92], 1, 12)) return fallisce("Dati non conformi", false);
    f.DataRicerca = std::string(h[91]) + "/" + std::string(h[92]) + "/" + std::string(h[93]);
    f.Sigla = std::string(h[0]);
    bool ruota = false;
    for (int w = 1; w <= 11; ++w) ruota = ruota || h[0] == common::SigleRuoteLotto[static_cast<std::size_t>(w)];
    if (!ruota) return fallisce(apri ? "Ruota selezionata" : "Ruota", false);
    // The counts of the window's boxes are 16-bit.
    if (!Tra(h[94], 1, 32767)) return fallisce(apri ? "Numero tabulati" : "N. tabulati", true);
    f.Tabulati = std::string(h[94]);
    if (!Tra(h[95], 1, 32767)) return fallisce(apri ? "Numero ripetizioni" : "N. ripetizioni", true);
    f.Volte = std::string(h[95]);
    // The text goes on as it was written, so the length limit keeps out forms such as "12x" that
    // Tra alone would accept.
    if (!Tra(h[96], 1, 99) || h[96].size() > 2) return fallisce("Perc. minima", true);
    // The load puts the percentage in its list, which holds only its own entries.
    if (apri && std::find(PercentualiMinime.begin(), PercentualiMinime.end(), h[96]) == PercentualiMinime.end())
        return fallisce("N. records", true);
    f.PercMinima = std::string(h[96]);
    if (!Tra(h[97], 1, 11) || h[97].size() > 2) return fallisce("Numero ruote", true);
    f.NumeroRuote = std::string(h[97]);
    // Each character stands for one box, so the mask must have exactly 12 and nothing but "0" or
    // "1".
    if (h[99].size() != 12 || h[99].find_first_not_of("01") != std::string_view::npos)
        return fallisce("Lista ruote", true);
    f.Maschera = std::string(h[99]);
    if (!Tra(h[100], 1, numeroEstrazioni) || h[100].size() > 10) return fallisce("N. estrazione eòaborata", true);
    f.IndiceEstrazione = std::string(h[100]);

    // What the boxes and the counts would refuse.
    if (!Tra(h[98], 0, 1)) return fallisce("N. records", true);
    f.Tutti90 = Intero(h[98]);
    if (apri && !DataValida(f.DataRicerca)) return fallisce("N. records", true);
    if (f.DataRicerca.size() > 10) return fallisce("N. records", true);
    for (int n = 1; n <= 90; ++n) {
        if (!Tra(h[static_cast<std::size_t>(n)], -32768, 32767)) return fallisce("N. records", true);
        f.Segnalazioni[static_cast<std::size_t>(n)] = Intero(h[static_cast<std::size_t>(n)]);
    }
    f.Testi.Segnalazioni = f.Segnalazioni;

    if (righe.size() < 2) return fallisce("N. records", true);
    const auto r2 = Dividi(righe[1], ';');
    // 91 fields are the tag and the 90 texts; a date after them is optional. The tag itself is not
    // compared.
    if (r2.size() < 91 || !TestiBrevi(r2)) return fallisce("Omnia", true);
    for (int n = 1; n <= 90; ++n)
        f.Testi.Omnia[static_cast<std::size_t>(n)] = std::string(r2[static_cast<std::size_t>(n)]);
    f.DataRiga2 = r2.size() > 91 ? std::string(r2[91]) : std::string();

    if (righe.size() < 3) return fallisce("N. records", true);
    const auto r3 = Dividi(righe[2], ';');
    if (r3.size() < 91 || !TestiBrevi(r3)) return fallisce(apri ? "Tabulati" : "Tabulato", true);
    for (int n = 1; n <= 90; ++n)
        f.Testi.Tabulati[static_cast<std::size_t>(n)] = std::string(r3[static_cast<std::size_t>(n)]);
    // The field count is kept because DatiDelFile picks the tabulato date by it. Libro stays -1
    // unless the line has exactly 93 fields.
    f.CampiRiga3 = static_cast<int>(r3.size());
    f.DataTabulato = r3.size() > 91 ? std::string(r3[91]) : std::string();
    if (r3.size() == 93) {
        if (!Tra(r3[92], 0, 1)) return fallisce("N. records", true);
        f.Libro = Intero(r3[92]);
    }
    const DatiLunghetta dati = DatiDelFile(f, modo);
    if (dati.DataTabulato.size() > 10 || (apri && !DataValida(dati.DataTabulato))) return fallisce("N. records", true);
    if (!apri && f.DataRiga2.size() > 10) return fallisce("N. records", true);

    f.ConEstratti = false;
    if (apri && righe.size() >= 4) {
        const auto r4 = Dividi(righe[3], ';');
        if (r4.size() < 91 || !TestiBrevi(r4)) return fallisce("Sortite", true);
        for (int n = 1; n <= 90; ++n)
            f.Testi.EstrattiOmnia[static_cast<std::size_t>(n)] = std::string(r4[static_cast<std::size_t>(n)]);
        f.ConEstratti = true;
    }
    return l;
}

DatiLunghetta DatiDelFile(const FileLunghetta& f, ModoLettura modo) {
    DatiLunghetta d;
    d.Testi = f.Testi;
    d.Testi.Segnalazioni = f.Segnalazioni;
    d.DataRicerca = f.DataRicerca;
    // Going through a number gives both counts one spelling: "05" and "5.0" both become "5".
    d.NumeroTabulati = std::to_string(Intero(f.Tabulati));
    d.NumeroVolte = std::to_string(Intero(f.Volte));
    d.PercMinima = f.PercMinima;
    d.NumeroRuoteTesto = f.NumeroRuote;
    if (modo == ModoLettura::Apri) {
        d.DataTabulato = f.CampiRiga3 == 91 ? f.DataRicerca : f.DataTabulato;
        d.UsaLibro = f.Libro == 1;
    } else {
        // The comparison takes the book flag and the tabulato date only from a whole line 3,
        // else line 2's date.
        const std::string dataRiga2 = f.DataRiga2.empty() ? f.DataRicerca : f.DataRiga2;
        d.UsaLibro = f.CampiRiga3 == 93 && f.Libro == 1;
        d.DataTabulato = f.CampiRiga3 == 93 ? f.DataTabulato : dataRiga2;
    }
    return d;
}

// Needs only the first line, so a candidate can be judged without its other three. The checks are
// looser than those of LeggiFileLunghetta, and a match doesn't mean that the file will load.
bool FilePrecedenteDi(std::string_view primaRiga, std::string_view sigla, std::int32_t indice, std::int32_t tabulati) {
    if (indice <= 0) return false;
    if (!primaRiga.empty() && primaRiga.back() == '\r') primaRiga.remove_suffix(1);
    const auto h = Dividi(primaRiga, ';');
    if (h.size() != 101 || !Tra(h[91], 1, 31) || !Tra(h[92], 1, 12) || h[0] != sigla) return false;
    const auto estrazione = Numero(h[100]);
    // Compared as doubles, so for indice 1500 a stored 1499 matches and 1499.5 does not.
    if (!estrazione || static_cast<double>(indice) - *estrazione != 1) return false;
    // The upper limit is there only because Tra needs one; in effect these fields must be at least
    // 1.
    for (std::size_t i : {94u, 95u, 96u})
        if (!Tra(h[i], 1, 1e300)) return false;
    const auto n = Numero(h[94]);
    return n && *n == static_cast<double>(tabulati) && h[99].size() == 12;
}

std::string NomeLunghetta(std::string_view sigla, std::string_view d, bool tutti90, std::string_view tabulati) {
    // Only the digits of the date and of the count: no separator or ".." may carry the proposed
    // name out of the folder.
    const auto cifre = [](std::string_view t) {
        std::string c;
        for (const char x : t)
            if (x >= '0' && x <= '9') c += x;
        return c;
    };
    const auto pezzo = [&](std::size_t da, std::size_t quanti) {
        return da < d.size() ? cifre(d.substr(da, quanti)) : std::string();
    };
    std::string s;
    for (const char x : sigla)
        if ((x >= 'A' && x <= 'Z') || (x >= 'a' && x <= 'z')) s += x;
    // The year comes first, so names of one wheel sort by date. Missing date parts leave their
    // underscores: "BA" with no date and 5 tabulati gives "BA____5".
    return s + "_" + pezzo(6, 4) + "_" + pezzo(3, 2) + "_" + pezzo(0, 2) + (tutti90 ? "_90_" : "_") + cifre(tabulati);
}

} // namespace rational::lunghette
