/*
 * Walks the draws backwards to find a spy number's outings, looks at the colpi after each one and
 * turns the findings into cell texts. A result row's cells and tag become a RigaDaAnalizzare,
 * which AnalizzaRiga replays against the draw table to fill an AnalisiRiga with outings, outcomes,
 * counters and pairings. ScriviAmbi works on outings whose outcome is already written, so it comes
 * after that scan. The remaining functions only format those results. No state is kept between
 * calls: everything travels in the arguments and the returned structures.
 */
#include "common/SoloCalcolo.h"
#include "forecast/spymethod/AnalisiRiga.h"

#include "common/RecordEstrazione.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace forecast::metodospia {

namespace {

// Skips leading spaces and stops at the first other non-digit, so "12 x" gives 12 and empty text
// gives 0. The bound on v ends the reading of long digit runs before the int can overflow.
int Intero(const std::string& testo) {
    int v = 0;
    bool cifre = false;
    for (char c : testo) {
        if (c == ' ' && !cifre) continue;
        if (c < '0' || c > '9' || v > 100000) break;
        cifre = true;
        v = v * 10 + (c - '0');
    }
    return v;
}

// Two digits of the tag from the 1-based character a, 0 where the tag is short.
int Campo(const std::string& tag, std::size_t a, std::size_t n) {
    // A field that does not fit whole in the tag counts as missing; a partial field is never read.
    return tag.size() >= a - 1 + n ? Intero(tag.substr(a - 1, n)) : 0;
}

// The width is a minimum: 42 on five digits gives "00042", while a longer value is written in full
// and lengthens the text.
std::string Zeri(std::int32_t v, int cifre) {
    char b[24];
    std::snprintf(b, sizeof b, "%0*d", cifre, v);
    return b;
}

} // namespace

// Text with neither "tutte" nor a digit from 1 to 5 gives an empty mask, which matches no
// position.
std::uint32_t PostiDaTesto(const std::string& testo) {
    if (testo.find("tutte") != std::string::npos) return spie::TuttiIPosti(5);
    std::uint32_t m = 0;
    for (int q = 1; q <= 5; ++q)
        if (testo.find(static_cast<char>('0' + q)) != std::string::npos) m |= spie::Posto(q);
    return m;
}

// In the tag, characters 1-4 hold two search wheels and 5-10 three game wheels, two digits each:
// "0103050000" gives search wheels 1 and 3 and game wheel 5, the other two being 0.
RigaDaAnalizzare LeggiRigaRisultato(const std::string& spia, const std::string& spiato, const std::string& posR,
                                    const std::string& posG, const std::string& pres, const std::string& su,
                                    const std::string& tag) {
    RigaDaAnalizzare r;
    r.Spia = Intero(spia);
    r.Spiato = Intero(spiato);
    r.PostiSpia = PostiDaTesto(posR);
    r.PostiSpiati = PostiDaTesto(posG);
    r.Presenze = Intero(pres);
    r.Su = Intero(su);
    // Wheel numbers outside 1..11 are no wheel.
    auto ruota = [&](std::size_t a) {
        const int w = Campo(tag, a, 2);
        return w >= 1 && w <= 11 ? w : 0;
    };
    r.RuoteRicerca = {ruota(1), ruota(3)};
    r.RuoteGioco = {ruota(5), ruota(7), ruota(9)};
    return r;
}

// The five counts take four characters each from the 11th, right after the wheels: position 1 is
// in characters 11-14, position 5 in 27-30.
std::array<int, 5> PosizioniDalTag(const std::string& tag) {
    std::array<int, 5> p{};
    for (std::size_t q = 0; q < 5; ++q) p[q] = Campo(tag, 11 + 4 * q, 4);
    return p;
}

// The ring closes at both ends: 1 gives 90 and 2, 90 gives 89 and 1.
std::array<int, 2> CalcolaLaterali(int n) { return {n <= 1 ? 90 : n - 1, n >= 90 ? 1 : n + 1}; }

AnalisiRiga AnalizzaRiga(const spie::TabellaEstrazioni& t, const RigaDaAnalizzare& r, const ParametriAnalisi& p) {
    AnalisiRiga a;
    const int s = r.Spia, n = r.Spiato;
    a.Laterali = CalcolaLaterali(n);
    if (p.Abbinamenti <= 0 || n < 1 || n > 90) return a;
    const int l1 = a.Laterali[0], l2 = a.Laterali[1];
    const int C = std::max(p.Colpi, 0), A = p.Abbinamenti, S = r.Su;
    const std::int32_t E = std::min(p.Periodo.Fine, t.Fine);
    const bool laterali1 = p.Vista == LateraliSeAssente, laterali2 = p.Vista == PrimoDeiTre;
    int& O = a.Uscite;
    // Q is the number of pairings seen at least twice, held at 0 until the target of positives is
    // met. G is the distance in draws from the last counted outing; starting at 100 it does not
    // block the first draws for colpi up to 100.
    int Q = 0, G = 100;

    for (std::int32_t D = E; D >= p.Periodo.Inizio; --D) {
        ++G;
        // Drops outings whose colpi would overlap those of the later outing already counted. With
        // C = 5 and an outing on draw 100, draws 99 to 95 are skipped and 94 is examined again.
        if (p.DoppieSfaldature && G <= C) continue;
        if (D > 0 && t.Ammessa(D)) {
            bool sortita = false;
            SortitaSpia* riga = nullptr;
            for (int w : r.RuoteRicerca) {
                if (w == 0) continue;
                const std::uint8_t* v = t.Ruota(D, w);
                for (int q = 1; q <= 5; ++q) {
                    if (!(r.PostiSpia & spie::Posto(q)) || v[q - 1] != s) continue;
                    sortita = true;
                    // A spy standing on both search wheels in one draw is a single outing with two
                    // entries in Ruote. The row is added at most once per draw, so the pointer
                    // stays valid while the draw is processed.
                    if (riga) {
                        riga->Ruote.emplace_back(w, q);
                    } else if (O < S) {
                        riga = &a.Sortite.emplace_back();
                        riga->Estrazione = D;
                        riga->Ruote.emplace_back(w, q);
                    }
                }
            }
            if (sortita) {
                ++O;
                G = 0;
                bool colpito = false;
                const bool scrive = O <= S && riga;
                auto scrivi = [&](std::int32_t dk, int g, int numero, int q, int k, int tipo) {
                    // The first outcome wins and later hits leave it alone. The presence counters
                    // therefore cover listed outings only, whereas Positivi also counts those
                    // beyond S.
                    if (!scrive || riga->Esito) return;
                    riga->Esito = EsitoSortita{dk, g, numero, q, k, tipo};
                    riga->EsitoVisibile = true;
                    (tipo == 0 ? a.PresenzeSpiato : tipo == 1 ? a.PresenzeL1 : a.PresenzeL2) += 1;
                };
                // An outing close to E has fewer colpi to look at, since draws after E are not
                // read.
                for (int k = 1; k <= C && D + k <= E; ++k) {
                    const std::int32_t dk = D + k;
                    for (std::size_t gi = 0; gi < 3; ++gi) {
                        const int g = r.RuoteGioco[gi];
                        if (g == 0) continue;
                        const std::uint8_t* v = t.Ruota(dk, g);
                        bool trovato = false;
                        for (int q = 1; q <= 5; ++q) {
                            if (!(r.PostiSpiati & spie::Posto(q))) continue;
                            const int x = v[q - 1];
                            if (x == n) {
                                colpito = trovato = true;
                                // In the PrimoDeiTre view a laterale met earlier takes the
                                // outcome, but it does not set colpito, so Positivi still depends
                                // on the spied number alone.
                                scrivi(dk, g, n, q, k, 0);
                            } else if (gi == 0 && laterali2 && !trovato && (x == l1 || x == l2)) {
                                scrivi(dk, g, x, q, k, x == l1 ? 1 : 2);
                            }
                        }
                        // Every hit adds the other numbers of its wheel, not just the first hit of
                        // the outing. Q changes only after a whole draw, so an outing's pairings
                        // are counted all or not at all.
                        if (trovato && Q < A)
                            for (int q = 0; q < 5; ++q)
                                if (v[q] != n && v[q] >= 1 && v[q] <= 90) ++a.ContaAbbinati[v[q]];
                    }
                }
                if (colpito) {
                    ++a.Positivi;
                    // The hit stays in Esito, where TagSortita and ScriviAmbi read it, and is only
                    // marked as not to be shown.
                    if (laterali1 && riga) riga->EsitoVisibile = false;
                } else if (laterali1) {
                    // The laterali need a second pass because the spied number must first be known
                    // absent from all the colpi. However many laterali come out, the outing counts
                    // as one positive.
                    for (int k = 1; k <= C && D + k <= E; ++k)
                        for (int g : r.RuoteGioco) {
                            if (g == 0) continue;
                            const std::uint8_t* v = t.Ruota(D + k, g);
                            for (int q = 1; q <= 5; ++q) {
                                const int x = v[q - 1];
                                if (!(r.PostiSpiati & spie::Posto(q)) || (x != l1 && x != l2)) continue;
                                colpito = true;
                                scrivi(D + k, g, x, q, k, x == l1 ? 1 : 2);
                            }
                        }
                    if (colpito) ++a.Positivi;
                }
            }
        }
        Q = 0;
        if (a.Positivi >= r.Presenze) {
            Q = static_cast<int>(std::count_if(a.ContaAbbinati.begin(), a.ContaAbbinati.end(), [](int c) { return c >= 2; }));
            a.MassimoAbbinamenti = *std::max_element(a.ContaAbbinati.begin(), a.ContaAbbinati.end());
        }
        // Going back ends early only when both goals are met, enough pairings and S outings;
        // otherwise it runs to the start of the period.
        if (Q >= A && O >= S) break;
    }

    if (laterali1) return a;
    // Numbers drawn only once with the spied number are left out. MassimoAbbinamenti is still 0
    // when the positives never reached Presenze, so the list is then empty. Counts of 3 for 12 and
    // 7 and 2 for 40 give the order 7, 12, 40.
    for (int c = a.MassimoAbbinamenti; c >= 2; --c)
        for (int x = 1; x <= 90; ++x)
            if (a.ContaAbbinati[static_cast<std::size_t>(x)] == c)
                a.Abbinati.push_back({x, c, StatisticheNumero(t, x, r.RuoteGioco, E, C, p.LimiteScompensi, p.RuoteInsieme)});
    return a;
}

void ScriviAmbi(const spie::TabellaEstrazioni& t, int spiato, std::span<const int> primi, std::vector<SortitaSpia>& sortite) {
    for (SortitaSpia& s : sortite) {
        // Clearing first lets the ambi be rewritten with another choice of pairings; outings
        // without a hit of the spied number end up with none.
        s.Ambi.clear();
        if (!s.Esito || s.Esito->Tipo != 0 || s.Esito->Estrazione <= 0 || s.Esito->Ruota <= 0) continue;
        for (int x : primi)
            if (x != spiato && Tiene(t, s.Esito->Estrazione, s.Esito->Ruota, x)) s.Ambi.push_back(x);
    }
}

Completamento StatisticheNumero(const spie::TabellaEstrazioni& t, int x, const std::array<int, 3>& gioco, std::int32_t fine,
                                int colpi, int limite, int insieme) {
    Completamento c = RitardiEScompenso(t, x, gioco, fine, limite, insieme);
    c.Precursori = PrecursoriNumero(t, x, gioco, fine, colpi);
    return c;
}

std::string TestoRuoteSortita(const SortitaSpia& s, int spia) {
    std::string t;
    for (std::size_t i = 0; i < s.Ruote.size(); ++i) {
        const auto [w, q] = s.Ruote[i];
        t += i == 0 ? std::string(common::SigleRuoteLotto[static_cast<std::size_t>(w)]) + " " + std::to_string(spia) + " p"
                    : " " + std::string(common::SigleRuoteLotto[static_cast<std::size_t>(w)]) + " p";
        t += std::to_string(q);
    }
    return t;
}

std::string TestoEsito(const EsitoSortita& e, const std::string& dataBreve) {
    return dataBreve + " : " + std::string(common::SigleRuoteLotto[static_cast<std::size_t>(e.Ruota)]) + " " +
           std::to_string(e.Numero) + "  p" + std::to_string(e.Posizione) + "   " + std::to_string(e.Colpo) + "' C";
}

std::string TestoAmbi(int spiato, const std::vector<int>& ambi) {
    if (ambi.empty()) return "   ==";
    std::string t;
    for (int x : ambi) t += (t.empty() ? "" : " - ") + std::to_string(spiato) + " " + std::to_string(x);
    return t;
}

// Ten characters of wheels, five for the outing's draw, five for the hit's draw and two for its
// wheel. Outing 9012 hit on 9014 on wheel 3 appends "090120901403"; without an outcome the last
// seven are zeros.
std::string TagSortita(const std::string& tagRiga, const SortitaSpia& s) {
    std::string t = tagRiga.substr(0, 10);
    t.resize(10, '0');
    t += Zeri(s.Estrazione, 5);
    t += s.Esito ? Zeri(s.Esito->Estrazione, 5) + Zeri(s.Esito->Ruota, 2) : std::string(7, '0');
    return t;
}

std::string PercentualeAbbinato(int conta, int positivi) {
    // Rounds to a whole percentage, halves going to the even number in the default rounding mode:
    // 1 of 8 gives "12,0", 3 of 8 "38,0". The result can pass 100, because one positive outing may
    // hold several hits.
    const int v = positivi > 0 ? static_cast<int>(std::nearbyint(conta * 100.0 / positivi)) : 0;
    char b[24];
    std::snprintf(b, sizeof b, "%02d,0", v); // the system's decimal comma
    return b;
}

std::string PrecursoriAbbinato(const Completamento& c) {
    if (c.Precursori.empty()) return "No";
    std::string t;
    for (int y : c.Precursori) t += std::to_string(y) + " ";
    return t;
}

std::vector<std::string> RighePresenze(const AnalisiRiga& a, int spiato, int vista) {
    auto riga = [](int numero, int conta) {
        char b[48];
        std::snprintf(b, sizeof b, "%2d : %3d   presenze", numero, conta);
        return std::string(b);
    };
    std::vector<std::string> righe;
    if (vista != LateraliSeAssente) righe.push_back(riga(spiato, a.PresenzeSpiato));
    // The laterali lines, lower one first, appear in both views that use them, while the spied
    // number's line is missing only from LateraliSeAssente.
    if (vista != SoloSpiato) {
        righe.push_back(riga(a.Laterali[0], a.PresenzeL1));
        righe.push_back(riga(a.Laterali[1], a.PresenzeL2));
    }
    return righe;
}

} // namespace forecast::metodospia
