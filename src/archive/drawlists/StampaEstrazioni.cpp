/*
 * Selects draws from the archive and lays them out as fixed-column lines, for paper or for a text
 * file. The functions at the end walk a range of draws, filter them and format the ones that pass;
 * the page builders before them arrange draws or finished lines under headers. Prints filter
 * through SelezioneStampa, which remembers the year it is in, while files use the stateless
 * PassaCodici. For 10eLotto and SuperEnalotto the numbers pass through the shared context, so a
 * draw must be computed or read just before its line is built.
 */
#include "archive/drawlists/StampaEstrazioni.h"

#include "common/Calcola10eLotto.h"
#include "common/Context.h"
#include "common/SuperEnalotto.h"
#include "common/TestataRapporto.h"
#include "vb/vb.h"

#include <cmath>

namespace archive {

namespace {

// Puts the text on the line with its first character at column (from 1), widening the line.
void Metti(std::string& riga, std::size_t colonna, std::string_view testo) {
    common::MettiInColonna(riga, static_cast<std::ptrdiff_t>(colonna), testo);
}

std::string DueCifre(std::int32_t n) {
    // Two digits in all cases: 7 gives "07", negative numbers give "00" and 123 gives "23".
    n = std::max<std::int32_t>(0, n) % 100;
    return std::string{char('0' + n / 10), char('0' + n % 10)};
}

// A three-character number cell of the prints: "  7", " 45", or the text for 0.
std::string Cella(std::int32_t n, std::string_view zero) {
    if (n <= 0) return std::string(zero);
    return vb::ADestra(n, 3);
}

std::string RTrim(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// An empty text yields an empty line, not one padded up to the column.
RigaStampa Posto(std::size_t colonna, std::string_view testo, bool grassetto = false) {
    std::string riga;
    if (!testo.empty()) Metti(riga, colonna, testo);
    return {riga, grassetto};
}

// The page header of the Lotto one-wheel and 10eLotto prints: six lines, all but the
// first in bold, the page number in four characters at column 65.
void IntestazioneTitolo(PaginaStampa& pagina, const std::string& titolo, const std::string& sottotitolo, int numero) {
    pagina.push_back({});
    // The centred indent is held at 1 or more, because columns count from 1 and a long title could
    // otherwise push it below.
    pagina.push_back(Posto(static_cast<std::size_t>(std::max(1, vb::RientroCentrato(titolo))), titolo, true));
    pagina.push_back({"", true});
    pagina.push_back(Posto(static_cast<std::size_t>(std::max(1, vb::RientroCentrato(sottotitolo))), sottotitolo, true));
    pagina.push_back(Posto(65, "Pag." + vb::ADestra(numero, 4), true));
    pagina.push_back({"", true});
}

// Wheels count from 1: SigleRuote is indexed with the number itself, Ruote with one less.
std::string Blocco(const common::RecordEstrazione& r, int ruota) {
    std::string t = common::ctx().SigleRuote[static_cast<std::size_t>(ruota)] + "  ";
    for (int p = 0; p < 5; ++p) t += Cella(r.Ruote[ruota - 1][p], " --");
    return t;
}

} // namespace

bool DataVicinaErrata(int giorno, int mese) {
    // The 29th of February is refused in leap years too, as no year is given here.
    return (giorno > 28 && mese == 2) || (giorno == 31 && (mese == 4 || mese == 6 || mese == 9 || mese == 11));
}

// Has memory: with ChiaveVicina set, it lets through only the first draw of a year that falls on
// or after that day. This holds only if draws are passed in date order, with one object for one
// run. The key is month * 100 + day: with 315, a draw of 12 March (312) is refused, one of 17
// March (317) passes, and the rest of that year is refused.
bool SelezioneStampa::Passa(std::string_view ddmmyyyy) {
    if (ddmmyyyy.size() < 8) return false;
    const int mese = vb::ValTroncato(ddmmyyyy.substr(2, 2), vb::LimiteLng);
    const int giorno = vb::ValTroncato(ddmmyyyy.substr(0, 2), vb::LimiteLng);
    // Tested before the year is touched, so a draw of another month does not use up its year.
    if (filtro_.Mese != 0 && mese != filtro_.Mese) return false;
    if (filtro_.ChiaveVicina != 0) {
        const std::string anno(ddmmyyyy.substr(4, 4));
        if (anno != anno_) {
            anno_ = anno;
            annoPreso_ = false;
        }
        // Days before the key leave the year open, so a later draw can still take it.
        if (annoPreso_ || mese * 100 + giorno < filtro_.ChiaveVicina) return false;
        annoPreso_ = true;
    }
    return true;
}

// Expects the date with its separators, dd/mm/yyyy, so the month sits at offset 3. A month or day
// of 0 accepts any; otherwise the two-digit texts are compared, 3 being matched as "03".
bool PassaCodici(std::string_view data, int mese, int giorno) {
    if (data.size() < 10) return false;
    if (mese != 0 && data.substr(3, 2) != DueCifre(mese)) return false;
    if (giorno != 0 && data.substr(0, 2) != DueCifre(giorno)) return false;
    return true;
}

// Turns "05032001" into "05/03/2001"; a text under 8 characters comes back unchanged.
std::string DataTesto(std::string_view d) {
    if (d.size() < 8) return std::string(d);
    return std::string(d.substr(0, 2)) + "/" + std::string(d.substr(2, 2)) + "/" + std::string(d.substr(4, 4));
}

// --- Lotto ---

std::string RigaFileLotto(const common::RecordEstrazione& r, int ruota) {
    std::string t = DataTesto(std::string_view(r.Data, 8)) + "  " + common::ctx().SigleRuote[static_cast<std::size_t>(ruota)] + "  ";
    // A missing number, stored as 0, is written "00" in the file, where the prints show " --".
    for (int p = 0; p < 5; ++p) t += (p ? " " : "") + DueCifre(r.Ruote[ruota - 1][p]);
    return t;
}

std::string RigaRuotaLotto(const common::RecordEstrazione& r, int ruota) {
    std::string t = DataTesto(std::string_view(r.Data, 8)) + "  ";
    for (int p = 0; p < 5; ++p) t += Cella(r.Ruote[ruota - 1][p], " --");
    return t;
}

// One 0 among the five numbers is enough to make the wheel incomplete.
bool RuotaCompleta(const common::RecordEstrazione& r, int ruota) {
    for (int p = 0; p < 5; ++p)
        if (r.Ruote[ruota - 1][p] == 0) return false;
    return true;
}

// Sets draws in bands of three side by side, four bands to a page, so 12 draws fill one. With 14
// draws, the fifth band starts at index 12 and opens page 2 with two draws.
std::vector<PaginaStampa> PagineTutteLeRuote(const std::vector<common::RecordEstrazione>& estrazioni) {
    std::vector<PaginaStampa> pagine;
    constexpr std::size_t ColonneData[] = {12, 37, 62};
    constexpr std::size_t ColonneBlocco[] = {5, 30, 55};
    for (std::size_t inizio = 0; inizio < estrazioni.size(); inizio += 3) {
        const std::size_t quanti = std::min<std::size_t>(3, estrazioni.size() - inizio);
        // True for the first band as well, so pagine.back() has a page to refer to.
        if ((inizio / 3) % 4 == 0) pagine.emplace_back();
        PaginaStampa& pagina = pagine.back();
        std::string date;
        for (std::size_t b = 0; b < quanti; ++b)
            Metti(date, ColonneData[b], DataTesto(std::string_view(estrazioni[inizio + b].Data, 8)));
        pagina.push_back({date});
        pagina.push_back({});
        for (int w = 1; w <= 11; ++w) {
            std::string riga;
            for (std::size_t b = 0; b < quanti; ++b) Metti(riga, ColonneBlocco[b], Blocco(estrazioni[inizio + b], w));
            pagina.push_back({riga});
        }
        // A closing empty line only after a full band.
        if (quanti == 3) pagina.push_back({});
    }
    return pagine;
}

std::vector<PaginaStampa> PagineRuota(const std::string& titolo, const std::string& sottotitolo,
                                      const std::vector<std::string>& righe) {
    std::vector<PaginaStampa> pagine;
    for (std::size_t inizio = 0; inizio < righe.size(); inizio += 100) {
        PaginaStampa pagina;
        IntestazioneTitolo(pagina, titolo, sottotitolo, static_cast<int>(pagine.size()) + 1);
        for (std::size_t r = 0; r < 50; ++r) {
            std::string riga;
            if (inizio + r < righe.size()) Metti(riga, 6, righe[inizio + r]);
            if (inizio + r + 50 < righe.size()) Metti(riga, 47, righe[inizio + r + 50]);
            // Pushed even when both halves are empty, so the last page has the same 56 lines as
            // the others: 6 of header and 50 of body.
            pagina.push_back({riga});
        }
        pagine.push_back(std::move(pagina));
    }
    return pagine;
}

// --- 10eLotto ---

std::string RigaStampa10eLotto(std::string_view data, const std::array<std::int32_t, 21>& numeri) {
    std::string t = std::string(data) + "  ";
    // Element 0 of the array is not used; the twenty numbers are in 1 to 20.
    for (std::size_t k = 1; k <= 20; ++k) t += Cella(numeri[k], "  -");
    return t;
}

std::string RigaFile10eLotto(std::string_view data, const std::array<std::int32_t, 21>& numeri) {
    std::string t = std::string(data) + "   ";
    for (std::size_t k = 1; k <= 20; ++k) t += (k > 1 ? " " : "") + DueCifre(numeri[k]);
    return t;
}

CopiaConTestata Pagine10eLotto(const std::string& titolo, const std::string& sottotitolo,
                               const std::vector<std::string>& righe) {
    CopiaConTestata copia;
    // The titles are captured by value because the function object is returned and outlives the
    // parameters.
    copia.Testata = [titolo, sottotitolo](int numero) {
        PaginaStampa testata;
        IntestazioneTitolo(testata, titolo, sottotitolo, numero);
        return testata;
    };
    // With no lines, Righe stays empty, without even a header, though Testata can still be called.
    if (righe.empty()) return copia;
    copia.Righe = copia.Testata(1);
    for (const std::string& r : righe) copia.Righe.push_back(Posto(3, r));
    return copia;
}

// --- SuperEnalotto ---

std::string RigaStampaSuper(std::string_view data, const std::array<std::int32_t, 8>& numeri) {
    std::string t;
    Metti(t, 8, data);
    for (std::size_t k = 1; k <= 6; ++k) Metti(t, 3 * k + 18, vb::ADestra(numeri[k - 1], 2));
    Metti(t, 48, vb::ADestra(numeri[6], 2));
    Metti(t, 58, numeri[7] < 1 ? " -" : vb::ADestra(numeri[7], 2));
    return t;
}

std::string RigaFileSuper(std::string_view data, const std::array<std::int32_t, 8>& numeri) {
    // Starts at full width, so the line keeps its 42 characters although the last number ends at
    // column 40.
    std::string t(42, ' ');
    Metti(t, 1, data);
    for (std::size_t k = 1; k <= 6; ++k) Metti(t, 3 * k + 11, DueCifre(numeri[k - 1]));
    Metti(t, 34, DueCifre(numeri[6]));
    Metti(t, 39, DueCifre(numeri[7]));
    return t;
}

CopiaConTestata PagineSuper(const std::vector<std::string>& righe) {
    CopiaConTestata copia;
    copia.Testata = [](int numero) {
        static const std::string Regola(59, '=');
        PaginaStampa testata;
        testata.push_back({});
        // Four characters and three digits end at column 64, flush with the right edge of the box,
        // which runs from 6 to 64.
        testata.push_back(Posto(58, "Pag." + vb::ADestra(numero, 3)));
        testata.push_back({});
        testata.push_back(Posto(6, Regola));
        testata.push_back(Posto(6, "|    DATA    |      N U M E R I       | JOLLY | SUPERSTAR |"));
        testata.push_back(Posto(6, Regola));
        testata.push_back({});
        return testata;
    };
    // Unlike the 10eLotto copy, this one has its header even when there are no lines.
    copia.Righe = copia.Testata(1);
    for (const std::string& r : righe) copia.Righe.push_back({RTrim(r)});
    return copia;
}

} // namespace archive

namespace archive {

// Copies out the draws to print, in archive order, with the range cut to the draws that exist.
// Wheel 0 asks for no completeness check.
std::vector<common::RecordEstrazione> EstrazioniStampaLotto(std::int32_t inizio, std::int32_t fine,
                                                            FiltroStampa filtro, int ruota) {
    const common::Context& c = common::ctx();
    SelezioneStampa selezione(filtro);
    std::vector<common::RecordEstrazione> out;
    for (std::int32_t i = std::max<std::int32_t>(inizio, 1); i <= fine && i <= c.NumeroEstrazioni; ++i) {
        const common::RecordEstrazione& r = c.Estrazioni.Leggi(i);
        if (!selezione.Passa(std::string_view(r.Data, 8))) continue;
        if (ruota != 0 && !RuotaCompleta(r, ruota)) continue; // its year is used up all the same
        out.push_back(r);
    }
    return out;
}

std::vector<std::string> RigheFileLotto(std::int32_t inizio, std::int32_t fine, int mese, int giorno, int ruota) {
    const common::Context& c = common::ctx();
    std::vector<std::string> out;
    for (std::int32_t i = std::max<std::int32_t>(inizio, 1); i <= fine && i <= c.NumeroEstrazioni; ++i) {
        const common::RecordEstrazione& r = c.Estrazioni.Leggi(i);
        if (!PassaCodici(DataTesto(std::string_view(r.Data, 8)), mese, giorno)) continue;
        // Wheel 0 writes eleven lines for a draw, one per wheel.
        if (ruota == 0)
            for (int w = 1; w <= 11; ++w) out.push_back(RigaFileLotto(r, w));
        else
            out.push_back(RigaFileLotto(r, ruota));
    }
    return out;
}

std::vector<std::string> RigheStampa10eLotto(std::int32_t inizio, std::int32_t fine, FiltroStampa filtro) {
    common::Context& c = common::ctx();
    SelezioneStampa selezione(filtro);
    std::vector<std::string> out;
    for (std::int32_t i = std::max<std::int32_t>(inizio, 1); i <= fine && i <= c.NumeroEstrazioni; ++i) {
        const std::string data(c.Estrazioni.Leggi(i).Data, 8);
        if (!selezione.Passa(data)) continue;
        // Comes after the filter, so a draw that can't be computed has already used up its year.
        // The call must precede the next line, which reads the shared Numeri10eLotto.
        if (common::Calcola10eLotto(i) < 0) continue;
        out.push_back(RigaStampa10eLotto(DataTesto(data), c.Numeri10eLotto));
    }
    return out;
}

std::vector<std::string> RigheFile10eLotto(std::int32_t inizio, std::int32_t fine, int mese, int giorno) {
    common::Context& c = common::ctx();
    std::vector<std::string> out;
    for (std::int32_t i = std::max<std::int32_t>(inizio, 1); i <= fine && i <= c.NumeroEstrazioni; ++i) {
        const std::string data = DataTesto(std::string_view(c.Estrazioni.Leggi(i).Data, 8));
        if (!PassaCodici(data, mese, giorno) || common::Calcola10eLotto(i) < 0) continue;
        out.push_back(RigaFile10eLotto(data, c.Numeri10eLotto));
    }
    return out;
}

std::vector<std::string> RigheStampaSuper(std::int32_t inizio, std::int32_t fine, FiltroStampa filtro) {
    common::Context& c = common::ctx();
    SelezioneStampa selezione(filtro);
    std::vector<std::string> out;
    for (std::int32_t i = std::max<std::int32_t>(inizio, 1); i <= fine && i <= c.NumeroEstrazioniSuper; ++i) {
        // Reading comes first here because the date to filter is in the shared record; a draw that
        // fails to read therefore leaves its year open for the next one.
        if (common::LeggiEstrazioneSuperEnalotto(i) < 1) continue;
        if (!selezione.Passa(std::string_view(c.EstrazioneSuperCorrente.Data, 8))) continue;
        out.push_back(RigaStampaSuper(c.DataSuper, c.NumeriSuper));
    }
    return out;
}

std::vector<std::string> RigheFileSuper(std::int32_t inizio, std::int32_t fine, int mese, int giorno) {
    common::Context& c = common::ctx();
    std::vector<std::string> out;
    for (std::int32_t i = std::max<std::int32_t>(inizio, 1); i <= fine && i <= c.NumeroEstrazioniSuper; ++i) {
        if (common::LeggiEstrazioneSuperEnalotto(i) < 1) continue;
        // DataSuper is tested as dd/mm/yyyy text, so it is usable only after the read above has
        // succeeded for this draw.
        if (!PassaCodici(c.DataSuper, mese, giorno)) continue;
        out.push_back(RigaFileSuper(c.DataSuper, c.NumeriSuper));
    }
    return out;
}

} // namespace archive
