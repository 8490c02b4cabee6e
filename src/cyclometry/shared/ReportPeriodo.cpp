/*
 * Walks a period draw by draw and turns the useful cases it finds into the text lines of a report,
 * then lays finished lines out on printed pages. CorpoReport collects one month at a time in a
 * Mese; when the month changes it writes the block, adds the counts to the RisultatoReport and
 * starts afresh, and after the last draw it hands the totals to the closing step. The caller's
 * callbacks find the cases and count their outcomes, adding straight into the open month.
 * StampaReport works on the lines alone and recognises blocks by their dashes.
 */
#include "common/SoloCalcolo.h"
#include "cyclometry/shared/ReportPeriodo.h"

#include "cyclometry/shared/RapportoStatistico.h"
#include "vb/vb.h"

#include <algorithm>
#include <cstdlib>

namespace cyclometry {

namespace {

constexpr std::size_t Larghezza = 85;

std::string Data(const common::RecordEstrazione& e) {
    const std::string_view d(e.Data, 8);
    return std::string(d.substr(0, 2)) + "/" + std::string(d.substr(2, 2)) + "/" + std::string(d.substr(4, 4));
}

// The lines of one month while they are collected.
struct Mese {
    std::string MeseAnno; // mmyyyy
    std::int32_t Casi = 0;
    EsitiReport Esiti{};
    std::vector<std::string> Date;

    std::string Intestazione() const { return RigaMeseReport(MeseAnno, Casi, "Date ed esito:"); }
    // Emptying Date here keeps a month's dates out of the next block, since chiudiMese resets the
    // counts but not the dates.
    void RigheDate(std::vector<std::string>& righe) {
        RigheDateMese(Date, 73, righe);
        Date.clear();
    }
};

} // namespace

const std::array<std::string_view, 13>& NomiMesi() {
    static const std::array<std::string_view, 13> nomi{"",    "GEN", "FEB", "MAR", "APR", "MAG", "GIU",
                                                       "LUG", "AGO", "SET", "OTT", "NOV", "DIC"};
    return nomi;
}

bool InterrompiReport(std::int32_t d, const std::function<void(std::int32_t)>& avanzamento,
                      const std::function<bool()>& stop) {
    // A period from 120 to 210 reports at 150 and 200, so a stop asked for at 151 takes effect at
    // 200.
    if (d % 50 != 0) return false;
    if (avanzamento) avanzamento(d);
    return stop && stop();
}

std::string RigaMeseReport(std::string_view meseAnno, std::int32_t casi, std::string_view coda) {
    // Text that is no number reads as 0 and is brought to 1, so the index stays within the names.
    // meseAnno needs at least two characters, or substr(2) below throws.
    const int m = std::clamp(std::atoi(std::string(meseAnno.substr(0, 2)).c_str()), 1, 12);
    return RigaLarga("Mese " + std::string(NomiMesi()[static_cast<std::size_t>(m)]) + "/" +
                     std::string(meseAnno.substr(2)) + ":" + NumeroIn(casi, 3, "##0") + " Casi utili. " +
                     std::string(coda));
}

std::string RigaEsitiReport(const EsitiReport& esiti) {
    // At these widths the text is 83 characters, 84 with RigaLarga's blank: one digit more still
    // fits, a second costs the final full stop.
    return RigaLarga(NumeroIn(esiti[1], 5, "####0") + " ambate, " + NumeroIn(esiti[2], 5, "####0") + " ambi secchi, " +
                     NumeroIn(esiti[3], 5, "####0") + " ambi, " + NumeroIn(esiti[4], 4, "###0") + " terni, " +
                     NumeroIn(esiti[5], 3, "##0") + " quaterne, " + NumeroIn(esiti[6], 2, "#0") + " cinquine.");
}

std::string RigaLarga(std::string_view testo) {
    std::string s = " " + std::string(testo.substr(0, Larghezza - 1));
    s.resize(Larghezza, ' ');
    return s;
}

std::string NumeroIn(double valore, int w, std::string_view pattern) {
    const std::string t = vb::Format(valore, pattern);
    // With pattern "##0", 7 in width 3 gets two blanks before it; 1234 stays "1234" and pushes the
    // rest of its line one place right.
    return t.size() >= static_cast<std::size_t>(w) ? t : std::string(static_cast<std::size_t>(w) - t.size(), ' ') + t;
}

void ChiudiReport(RisultatoReport& r, int da, int a) {
    static const char* const nomi[] = {"", " ambate (", " ambi secchi (", " ambi (", " terni (", " quaterne (", " cinquine ("};
    ChiusuraStatistica c;
    c.Casi = r.Casi;
    c.Positivi = r.Positivi;
    std::int32_t totale = 0;
    for (std::size_t k = 1; k <= 6; ++k) {
        totale += r.Esiti[k];
        c.Esiti.push_back({r.Esiti[k], nomi[k], true});
    }
    // Element 0 receives the sum of the six kinds, and below VinciteColpo[0] the sum over da..a.
    // The latter is set before the array is copied into c, so the copy carries it.
    r.Esiti[0] = totale;
    std::int32_t vincite = 0;
    for (int k = da; k <= a; ++k) vincite += r.VinciteColpo[static_cast<std::size_t>(k)];
    r.VinciteColpo[0] = vincite;
    c.VinciteColpo = r.VinciteColpo;
    c.ColpoDa = da;
    c.ColpoA = a;
    for (auto& riga : RigheChiusura(c)) r.Righe.push_back(std::move(riga));
}

RisultatoReport CorpoReport(std::span<const common::RecordEstrazione> archivio, const ParametriReport& p,
                            const CasiEstrazione& casi, const EsitiColpo& esiti,
                            const std::function<void(std::int32_t)>& avanzamento,
                            const std::function<bool()>& stop, const FormaReport& forma) {
    RisultatoReport r;
    const auto ultima = static_cast<std::int32_t>(archivio.size());
    // Each end is clamped by itself and the two are not swapped: with Da 9 and A 5, cases are
    // listed but no colpo is played.
    const int da = std::clamp(p.ColpoDa, 1, ColpoMassimo), a = std::clamp(p.ColpoA, 1, ColpoMassimo);
    const std::int32_t inizio = std::max<std::int32_t>(p.Periodo.Inizio, 1), fine = std::min(p.Periodo.Fine, ultima);
    Mese mese;
    if (inizio <= ultima) mese.MeseAnno = std::string(archivio[static_cast<std::size_t>(inizio - 1)].Data + 2, 6);
    const auto rigaEsiti = [&] { return forma.RigaEsiti ? forma.RigaEsiti(mese.Esiti) : RigaEsitiReport(mese.Esiti); };
    // Runs after the block is written, because the heading and the counts line read the fields it
    // resets.
    const auto chiudiMese = [&] {
        for (std::size_t k = 1; k <= 6; ++k) r.Esiti[k] += mese.Esiti[k];
        mese.Esiti = {};
        r.Casi += mese.Casi;
        mese.Casi = 0;
    };
    std::vector<CasoReport> trovati;
    for (std::int32_t d = inizio; d <= fine; ++d) {
        if (InterrompiReport(d, avanzamento, stop)) {
            RisultatoReport fermato;
            fermato.Interrotto = true;
            return fermato;
        }
        const auto& e = archivio[static_cast<std::size_t>(d - 1)];
        trovati.clear();
        casi(e, trovati);
        // A month ends at the next useful case of another month; when the last month is always
        // written, at the first draw of another month, so that the last is the period's own.
        if (trovati.empty() && !forma.UltimoMeseSempre) continue;
        const std::string meseAnno(e.Data + 2, 6);
        if (meseAnno != mese.MeseAnno) {
            if (mese.Casi > 0) {
                r.Righe.push_back(mese.Intestazione());
                mese.RigheDate(r.Righe);
                r.Righe.push_back(rigaEsiti());
                r.Righe.push_back(std::string(Larghezza, '-'));
            }
            mese.MeseAnno = meseAnno;
            chiudiMese();
        }
        if (trovati.empty()) continue;
        const std::string data = Data(e);
        for (const CasoReport& c : trovati) {
            ++mese.Casi;
            mese.Date.push_back(data);
            bool vinto = false;
            for (int k = da; k <= a; ++k) {
                const std::int32_t j = d + k;
                // The limit is the archive's last draw, not the period's, so late cases are
                // followed beyond the period: with 1000 draws, a case at 998 plays at most colpi 1
                // and 2.
                if (j > ultima) break;
                const ColpoReport colpo = esiti(c, archivio[static_cast<std::size_t>(j - 1)], mese.Esiti);
                r.VinciteColpo[static_cast<std::size_t>(k)] += colpo.Vincite;
                // A case that counts at several colpi adds one to Positivi, while its wins are
                // added at each colpo.
                vinto = vinto || colpo.Contato;
                if (!colpo.Continua) break;
            }
            if (vinto) ++r.Positivi;
        }
    }
    // The test inizio <= fine keeps an empty period from writing a heading, for which MeseAnno may
    // be empty.
    if (mese.Casi > 0 || (forma.UltimoMeseSempre && inizio <= fine)) {
        r.Righe.push_back(mese.Intestazione());
        r.Righe.push_back(rigaEsiti());
        mese.RigheDate(r.Righe);
    }
    chiudiMese();

    if (forma.Chiusura)
        forma.Chiusura(r, da, a);
    else
        ChiudiReport(r, da, a);
    return r;
}

std::vector<RigaStampaReport> StampaReport(const std::vector<std::string>& righe, int copie, std::size_t righeFoglio,
                                           std::size_t colonne) {
    std::vector<RigaStampaReport> out;
    if (righe.size() < 5) return out;
    int pagina = 1;
    std::size_t contate = 0;
    const auto intestazione = [&](bool nuovaPagina) {
        out.push_back({"", true, nuovaPagina});
        out.push_back({"", true});
        // A page number that would run past the sheet's edge moves left into the title's
        // trailing blanks.
        const std::string numero = "    Pag." + vb::Str(pagina);
        std::string titolo = righe[0];
        while (!titolo.empty() && titolo.back() == ' ' && vb::Len(titolo) + vb::Len(numero) > colonne)
            titolo.pop_back();
        out.push_back({titolo + numero, true});
        for (std::size_t i = 1; i <= 3; ++i) out.push_back({righe[i], true});
        out.push_back({"", false});
    };
    // The body lines a sheet holds under the heading's seven.
    const std::size_t corpo = std::max<std::size_t>(righeFoglio > 7 ? righeFoglio - 7 : 1, 1);
    const auto nuovaPagina = [&] {
        ++pagina;
        intestazione(true);
        contate = 0;
    };
    // The lines of the block starting at line i, up to and with its closing dashes.
    const auto blocco = [&](std::size_t i) {
        std::size_t n = 0;
        while (i + n < righe.size() && righe[i + n].rfind("--", 0) != 0) ++n;
        // A last block without dashes runs n to the end of the lines; the cap stops the count
        // there, 10 for ten lines left instead of 11.
        return std::min(n + 1, righe.size() - i);
    };
    for (int c = 0; c < std::max(copie, 1); ++c) {
        pagina = 1;
        contate = 0;
        // The first copy opens without a page break and later ones ask for it. A copie of 0 or
        // less prints one copy.
        intestazione(c > 0);
        for (std::size_t i = 4; i < righe.size(); ++i) {
            // A block longer than a sheet goes on under the heading of the next.
            if (contate == corpo) nuovaPagina();
            out.push_back({righe[i]});
            ++contate;
            // With 59 body lines to a sheet and 50 written, a next block of 9 stays and one of 10
            // moves to a new page. The test on i + 1 avoids a last page holding a heading alone.
            if (righe[i].rfind("--", 0) == 0 && i + 1 < righe.size() &&
                (contate > 61 || contate + blocco(i + 1) > corpo))
                nuovaPagina();
        }
    }
    return out;
}

} // namespace cyclometry
