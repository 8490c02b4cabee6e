/*
 * Turns the partners found by the pairing search into text reports, coloured print lines and a bar
 * chart. Valori derives a table's columns from a source of partners and a rule for S, so the wheel
 * tables and the Superenalotto report count alike, and LineeCorpo gives the text and the print
 * form the same order of rows. The synthetic print takes another path: it lays out the texts
 * already on view and reads the chart's counts back from them. Text columns start from 1 and must
 * agree with the spacing of the fixed headers and rulers.
 */
#include "common/SoloCalcolo.h"
#include "forecast/pairingsearch/StampaAbbinamenti.h"

#include "vb/vb.h"

#include <algorithm>

namespace forecast::pairingsearch {

// The view is a copy, so the caller's heading stays as it was; group width, total flag, recent
// draws, wheel names and game label pass through from it unchanged.
IntestazioneAbbinamenti IntestazioneDellaCorsa(IntestazioneAbbinamenti vista, const IntestazioneAbbinamenti& corsa) {
    vista.DataDa = corsa.DataDa;
    vista.DataA = corsa.DataA;
    vista.DescrizioneRuote = corsa.DescrizioneRuote;
    return vista;
}

namespace {

// Colours are laid out as 0xBBGGRR, with red in the low byte: 0xFF is red and 0xFF0000 is blue.
constexpr std::uint32_t Nero = 0, Blu = 0xFF0000, Verde = 0x8000, Rosso = 0xFF, RossoScuro = 0xC0;

// The text written over the line from column colonna (from 1), as far as the line reaches:
// a fixed-length line never grows, so a long value is cut by the line's end.
void Sovrascrivi(std::string& riga, std::size_t colonna, std::string_view testo) {
    for (std::size_t i = 0; i < testo.size() && colonna - 1 + i < riga.size(); ++i) riga[colonna - 1 + i] = testo[i];
}

// The numbers of each body line's half, 0 for an empty half.
std::vector<std::array<int, 2>> LineeCorpo(int ampiezza) {
    // The left half holds 1 to 45 and the right half 46 to 90. Width 15 gives 47 lines, with the
    // gaps of both halves side by side. Width 10 gives 49, and the gaps fall apart: the sixth line
    // has 6 on the left and the gap after 50 on the right.
    std::array<std::vector<int>, 2> meta;
    for (std::size_t h = 0; h < 2; ++h) {
        const int primo = 1 + 45 * static_cast<int>(h);
        for (int n = primo; n < primo + 45; ++n) {
            meta[h].push_back(n);
            // A half left empty after the end of each group, but not after the half's last number.
            if (n % ampiezza == 0 && n != primo + 44) meta[h].push_back(0);
        }
    }
    std::vector<std::array<int, 2>> linee(std::max(meta[0].size(), meta[1].size()));
    for (std::size_t i = 0; i < linee.size(); ++i)
        for (std::size_t h = 0; h < 2; ++h) linee[i][h] = i < meta[h].size() ? meta[h][i] : 0;
    return linee;
}

// Each ruler cell is eight characters wide, so group g moves the total by 8 * g. With width 10 the
// totals start at columns 13, 21 and so on up to 77. On the print they shift by two more, because
// the ruler itself is printed from column 3.
int Colonna(int ampiezza, int g, bool stampa) {
    return (ampiezza == 10 ? 13 : 24) + 8 * g + (stampa ? 2 : 0);
}

// Element 0 is skipped because the drawn numbers sit at positions 1 to 5.
bool InCinquina(const std::array<int, 6>& c, int n) { return std::find(c.begin() + 1, c.end(), n) != c.end(); }

// The table's derived columns from the partners of each number; segnale(n, m) is what the
// partner m adds to the S column of n.
template <class Compagni, class Segnale>
ValoriTabella Valori(int ampiezza, Compagni compagniDi, Segnale segnale) {
    ValoriTabella v;
    // A width other than 10 is treated as 15, here and in the other layout functions, so that
    // rulers, totals and rows stay consistent.
    const int g = ampiezza == 10 ? 10 : 15;
    for (int n = 1; n <= 90; ++n) {
        const auto compagni = compagniDi(n);
        auto& testo = v.Testo[static_cast<std::size_t>(n)];
        for (int m = 1; m <= 90; ++m) {
            if (!compagni[static_cast<std::size_t>(m)]) continue;
            // T and S are raised before the length check, so they also count the partners that the
            // cut text no longer names.
            ++v.T[static_cast<std::size_t>(n)];
            v.S[static_cast<std::size_t>(n)] += segnale(n, m);
            // The length is tested before a partner is added, so the text can pass 35. With one
            // single-digit partner and eleven two-digit ones it has 34 characters, the next makes
            // 37 and a further one adds the "+": 38 in all, which fills columns 6 to 43 right up
            // to T at column 44.
            if (testo.size() >= 35) {
                if (testo.back() != '+') testo += '+';
                continue;
            }
            if (!testo.empty()) testo += '-';
            testo += std::to_string(m);
        }
        // The group index starts from 0: with width 15, number 15 falls in group 0, 16 in group 1
        // and 90 in group 5.
        v.Totali[static_cast<std::size_t>((n - 1) / g)] += v.T[static_cast<std::size_t>(n)];
    }
    return v;
}

// The text lines of a table: the group ruler and totals, the header, then the rows.
std::vector<std::string> TabellaTesto(const ValoriTabella& v, int ampiezza, const std::string& etichetta) {
    const int gruppi = ampiezza == 10 ? 9 : 6;
    std::vector<std::string> r{RighelloGruppi(ampiezza), std::string(90, ' ')};
    std::string totali(100, ' ');
    for (int g = 0; g < gruppi; ++g)
        Sovrascrivi(totali, static_cast<std::size_t>(Colonna(ampiezza, g, false)),
                    vb::Format(v.Totali[static_cast<std::size_t>(g)], "##0"));
    r.push_back(totali);
    r.push_back(std::string(90, ' '));
    r.push_back(IntestazioneAnalitica(etichetta));
    r.push_back(std::string(90, ' '));
    // Each line starts as 100 blanks and the fields are written over it, so a half without a
    // number simply stays blank. The right half repeats the columns of the left one 48 further on.
    for (const auto& linea : LineeCorpo(ampiezza == 10 ? 10 : 15)) {
        std::string riga(100, ' ');
        for (std::size_t h = 0; h < 2; ++h) {
            const int n = linea[h];
            if (n == 0) continue;
            const std::size_t o = 48 * h;
            Sovrascrivi(riga, 2 + o, vb::ADestra(n, 2) + ")");
            Sovrascrivi(riga, 6 + o, v.Testo[static_cast<std::size_t>(n)]);
            Sovrascrivi(riga, 44 + o, vb::ADestra(v.T[static_cast<std::size_t>(n)], 2));
            Sovrascrivi(riga, 47 + o, std::to_string(v.S[static_cast<std::size_t>(n)]));
        }
        r.push_back(riga);
    }
    return r;
}

// A game label takes precedence over the view, so the total flag and the wheel description have no
// effect when it is set.
std::string Etichetta(const IntestazioneAbbinamenti& t) {
    return t.Gioco.empty() ? EtichettaVista(t.Totale, t.DescrizioneRuote) : "(" + t.Gioco + ")";
}

} // namespace

ValoriTabella ValoriTabellaAbbinamenti(std::span<const common::RecordEstrazione> archivio, const AbbinamentiTrovati& a,
                                       int ruota, const IntestazioneAbbinamenti& t) {
    // In the total view the partners come from the whole of ElencoRuote, but the recent numbers
    // are still those of this one wheel. Tables of different wheels then share their partners and
    // T, while S can differ.
    const std::vector<int> una{ruota};
    const auto recenti = NumeriRecenti(archivio, a.Riferimento, ruota, t.Scelte);
    return Valori(
        t.Ampiezza, [&](int n) { return t.Totale ? Compagni(a, a.ElencoRuote, n) : Compagni(a, una, n); },
        [&](int, int m) { return recenti[static_cast<std::size_t>(m)] ? 1 : 0; });
}

std::string EtichettaVista(bool totale, const std::string& descrizione) {
    if (!totale) return "(Singola ruota)";
    // Seventeen characters are the most that fit: with "(Totale " and ")" the label has 26, and
    // written from column 18 it ends at column 43, before the T heading at 45.
    if (descrizione.size() > 17) return "(Totale Ruote selez.)";
    return "(Totale " + descrizione + ")";
}

std::string IntestazioneAnalitica(const std::string& etichetta) {
    std::string r = "  N. Abbinamenti                            T S   N. Abbinamenti                            T S";
    Sovrascrivi(r, 18, etichetta);
    Sovrascrivi(r, 66, etichetta);
    return r;
}

std::string IntestazioneSintetica(const std::string& etichetta) {
    std::string r = " N. Abbinamenti                                  T  Segn.     N. Abbinamenti                                  "
                    "T  Segn.";
    // The second label lies 61 columns after the first, the same step StampaSintetica uses between
    // its two lists. A change to one needs the other.
    Sovrascrivi(r, 18, etichetta);
    Sovrascrivi(r, 79, etichetta);
    return r;
}

std::string RighelloGruppi(int ampiezza) {
    if (ampiezza == 10) return "        |  1-10 | 11-20 | 21-30 | 31-40 | 41-50 | 51-60 | 61-70 | 71-80 | 81-90 |";
    return "                   |  1-15 | 16-30 | 31-45 | 46-60 | 61-75 | 76-90 |";
}

std::string TitoloSestina(const IntestazioneAbbinamenti& t, const std::array<std::string, 6>& numeri, bool carta) {
    std::string r = std::string(carta ? "Morvela Superenalotto - " : "") + "Ricerca dal " + t.DataDa + " - Sestina del " +
                    t.DataA + ": ";
    for (std::size_t i = 0; i < 6; ++i) r += (i > 0 ? "-" : "") + numeri[i];
    return r;
}

std::vector<std::string> RapportoAbbinamenti(const AbbinamentiSuper& a, const IntestazioneAbbinamenti& t,
                                             const std::array<std::string, 6>& numeri) {
    // Riferimenti[0] is the reference sestina, whose numbers are looked up from element 1 on. S
    // therefore tells how many of a number's partners belong to that sestina.
    const auto& sestina = a.Riferimenti[0];
    const auto v = Valori(
        t.Ampiezza, [&](int n) { return a.Compagni(n); },
        [&](int, int m) {
            // A partner that is a number of the reference sestina ties this number to it.
            return std::find(sestina.begin() + 1, sestina.end(), m) != sestina.end() ? 1 : 0;
        });
    const std::string dieci(10, ' ');
    std::vector<std::string> r{dieci, TitoloSestina(t, numeri, false), dieci};
    const auto tabella = TabellaTesto(v, t.Ampiezza, Etichetta(t));
    r.insert(r.end(), tabella.begin(), tabella.end());
    r.push_back(dieci);
    r.push_back(std::string(95, '-'));
    return r;
}

std::string TitoloRuota(const IntestazioneAbbinamenti& t, const std::string& ruota, const std::array<std::string, 5>& numeri) {
    std::string r = "Ricerca dal " + t.DataDa + " - Ruota: " + ruota + " - Cinquina del " + t.DataA + ": ";
    for (std::size_t i = 0; i < 5; ++i) r += (i > 0 ? "-" : "") + numeri[i];
    return r;
}

std::array<std::string, 5> NumeriEstrazione(std::span<const common::RecordEstrazione> archivio, std::int32_t d, int ruota) {
    std::array<std::string, 5> n;
    for (std::size_t p = 0; p < 5; ++p) {
        // Draws and wheels count from 1 while the archive counts from 0, so draw 1 is archivio[0].
        // The range test comes before the access, and a draw or wheel outside it gives five "0"
        // texts.
        const bool c = d >= 1 && d <= static_cast<std::int32_t>(archivio.size()) && ruota >= 1 && ruota <= 11;
        n[p] = std::to_string(c ? archivio[static_cast<std::size_t>(d - 1)].Ruote[ruota - 1][p] : 0);
    }
    return n;
}

std::vector<std::string> ScriviTabellaAbbinamenti(std::span<const common::RecordEstrazione> archivio,
                                                  const AbbinamentiTrovati& a, int ruota,
                                                  const IntestazioneAbbinamenti& t) {
    return TabellaTesto(ValoriTabellaAbbinamenti(archivio, a, ruota, t), t.Ampiezza, Etichetta(t));
}

std::vector<RigaStampaAbbinamenti> StampaTabellaAbbinamenti(std::span<const common::RecordEstrazione> archivio,
                                                            const AbbinamentiTrovati& a, int ruota,
                                                            const IntestazioneAbbinamenti& t) {
    const auto v = ValoriTabellaAbbinamenti(archivio, a, ruota, t);
    const int gruppi = t.Ampiezza == 10 ? 9 : 6;
    std::vector<RigaStampaAbbinamenti> r{{}, {{3, RighelloGruppi(t.Ampiezza)}}};
    RigaStampaAbbinamenti totali;
    // The totals go in as separate pieces, which lets them have their own colour and the
    // two-column shift that matches the printed ruler.
    for (int g = 0; g < gruppi; ++g)
        totali.push_back({Colonna(t.Ampiezza, g, true), vb::Format(v.Totali[static_cast<std::size_t>(g)], "##0"), Blu});
    r.push_back(totali);
    r.insert(r.end(), {{}, {}, {{1, IntestazioneAnalitica(Etichetta(t))}}, {}});
    const auto& cinquina = a.CinquinaRiferimento(ruota);
    for (const auto& linea : LineeCorpo(t.Ampiezza == 10 ? 10 : 15)) {
        RigaStampaAbbinamenti riga;
        for (std::size_t h = 0; h < 2; ++h) {
            const int n = linea[h];
            if (n == 0) continue;
            const int o = 48 * static_cast<int>(h);
            // Only the number itself turns dark red and bold when it belongs to the wheel's
            // reference cinquina; the bracket is a piece of its own and stays black.
            const bool rif = InCinquina(cinquina, n);
            riga.push_back({2 + o, vb::ADestra(n, 2), rif ? RossoScuro : Nero, rif});
            riga.push_back({4 + o, ")", Nero});
            riga.push_back({6 + o, v.Testo[static_cast<std::size_t>(n)], Verde});
            riga.push_back({44 + o, vb::ADestra(v.T[static_cast<std::size_t>(n)], 2), Blu});
            riga.push_back({47 + o, std::to_string(v.S[static_cast<std::size_t>(n)]), Rosso});
        }
        // A line whose halves are both empty is added without pieces, which keeps the gap between
        // groups on paper.
        r.push_back(riga);
    }
    return r;
}

std::vector<std::vector<RigaStampaAbbinamenti>> PagineAnalitiche(std::span<const common::RecordEstrazione> archivio,
                                                                 const AbbinamentiTrovati& a,
                                                                 const IntestazioneAbbinamenti& t) {
    std::vector<std::vector<RigaStampaAbbinamenti>> pagine;
    // The wheel index is used as it stands in NomiRuote, whose element 0 is not a wheel. With no
    // chosen wheel the result has no pages.
    for (int w : a.ElencoRuote) {
        std::vector<RigaStampaAbbinamenti> p{{}, {}};
        p.push_back({{3, TitoloRuota(t, t.NomiRuote[static_cast<std::size_t>(w)], NumeriEstrazione(archivio, a.Riferimento, w))}});
        p.emplace_back();
        const auto tabella = StampaTabellaAbbinamenti(archivio, a, w, t);
        p.insert(p.end(), tabella.begin(), tabella.end());
        pagine.push_back(std::move(p));
    }
    return pagine;
}

std::vector<std::string> RapportoAbbinamenti(std::span<const common::RecordEstrazione> archivio,
                                             const AbbinamentiTrovati& a, const IntestazioneAbbinamenti& t) {
    const std::string dieci(10, ' ');
    std::vector<std::string> r{dieci};
    // Unlike the print, which starts a page for each wheel, the text runs on, and a dashed line
    // closes each wheel's table.
    for (int w : a.ElencoRuote) {
        r.push_back(TitoloRuota(t, t.NomiRuote[static_cast<std::size_t>(w)], NumeriEstrazione(archivio, a.Riferimento, w)));
        r.push_back(dieci);
        const auto tabella = ScriviTabellaAbbinamenti(archivio, a, w, t);
        r.insert(r.end(), tabella.begin(), tabella.end());
        r.push_back(dieci);
        r.push_back(std::string(95, '-'));
    }
    return r;
}

std::string NomeRapportoAbbinamenti(const std::string& descrizione) { return "Morvela_" + descrizione + ".txt"; }

std::vector<std::string> GraficoAbbinamenti(const std::array<int, 91>& conteggi, int ampiezza) {
    const int g = ampiezza == 10 ? 10 : 15;
    const std::size_t larghezza = g == 10 ? 98 : 95;
    // The column counts from 0 and leaves one blank between groups. With width 10, number 10 lands
    // in column 9 and 11 in column 11. Number 90 lands in column 97, or 94 with width 15, which is
    // why the lines are 98 and 95 long.
    const auto colonna = [g](int n) { return static_cast<std::size_t>(n + (n - 1) / g - 1); };
    std::string decine(larghezza, ' '), unita(larghezza, ' ');
    for (int n = 1; n <= 90; ++n) {
        // The two rulers are read downwards: 47 shows a 4 above a 7, and numbers below 10 show a 0
        // above.
        decine[colonna(n)] = static_cast<char>('0' + (n / 10) % 10);
        unita[colonna(n)] = static_cast<char>('0' + n % 10);
    }
    std::vector<std::string> r{decine, unita, ""};
    // Level 1 is the top line, so the bars hang down from the rulers. A count of 15 fills all
    // fifteen bar lines, and 17 fills them too and adds a "+" on the last line.
    for (int livello = 1; livello <= 16; ++livello) {
        std::string riga(larghezza, ' ');
        for (int n = 1; n <= 90; ++n) {
            const int c = conteggi[static_cast<std::size_t>(n)];
            if (livello <= 15 ? c >= livello : c > 15) riga[colonna(n)] = livello <= 15 ? 'X' : '+';
        }
        r.push_back(riga);
    }
    return r;
}

PaginaSintetica StampaSintetica(const IntestazioneAbbinamenti& t, const VistaMostrata& v) {
    PaginaSintetica p;
    auto& r = p.Righe;
    r = {{}, {}, {{3, v.Titolo.empty() ? TitoloRuota(t, vb::Trim(v.Ruota), v.Numeri) : v.Titolo}}, {}};
    RigaStampaAbbinamenti righello{{3, RighelloGruppi(t.Ampiezza)}};
    const int gruppi = t.Ampiezza == 10 ? 9 : 6;
    for (int g = 0; g < gruppi; ++g)
        righello.push_back({Colonna(t.Ampiezza, g, true), vb::ADestra(v.Totali[static_cast<std::size_t>(g)], 3)});
    r.push_back(righello);
    r.emplace_back();
    r.push_back({{1, IntestazioneSintetica(Etichetta(t))}});
    r.emplace_back();
    // Numbers without a row on view keep a count of 0 and get no bar, so the chart follows what
    // the lists show.
    std::array<int, 91> conteggi{};
    const std::size_t righe = std::max(v.Liste[0].size(), v.Liste[1].size());
    for (std::size_t i = 0; i < righe; ++i) {
        RigaStampaAbbinamenti riga;
        for (std::size_t l = 0; l < 2; ++l) {
            // The lists may differ in length; past the end of the shorter one its half stays
            // empty.
            if (i >= v.Liste[l].size()) continue;
            const auto& x = v.Liste[l][i];
            const int o = 61 * static_cast<int>(l);
            riga.push_back({2 + o, x.Numero, x.Colore, x.Grassetto});
            // A separator row prints only its Numero text and adds nothing to the chart.
            if (x.Separatore) continue;
            // The cuts keep each field clear of the next: partners end at column 48 before T at
            // 50, and the signals end at 62, just before the second list begins at 63.
            riga.push_back({5 + o, x.Abbinamenti.substr(0, 44), ColoreCompagni});
            riga.push_back({50 + o, x.Totale.substr(0, 2), ColoreTotale});
            riga.push_back({53 + o, x.Segnali.substr(0, 10), ColoreSegnali});
            const int n = vb::ValTroncato(x.Numero, vb::LimiteLng);
            // The range test guards the index into conteggi. The count is read from the full text
            // of the total, not from the two characters printed above.
            if (n >= 1 && n <= 90) conteggi[static_cast<std::size_t>(n)] = vb::ValTroncato(x.Totale, vb::LimiteLng);
        }
        r.push_back(riga);
    }
    r.insert(r.end(), {{}, {}});
    p.Grafico = GraficoAbbinamenti(conteggi, t.Ampiezza);
    return p;
}

} // namespace forecast::pairingsearch
