/*
 * Walks a wheel's draws backwards to find the outings of five given numbers, counts what came out
 * at chosen offsets from each outing, and turns the counts into display rows. ContaCinquina fills
 * one flat count table; the grid builders and RiepilogoPiuTre only read it, so the count comes
 * first and must be made with the offsets the chosen grid expects. Somma condenses the table to
 * one array per number, which RigaNumero and RigaTotali turn into rows. Nothing is kept between
 * calls.
 */
#include "common/SoloCalcolo.h"

#include "common/GruppiNumeri.h"
#include "rational/signals/StatisticaCinquina.h"

#include "vb/vb.h"

#include <algorithm>
#include <stdexcept>

namespace rational::segnali {

namespace {

// Pads the number to two places, so 7 at position 2 reads " 7   2" and lines up with two-digit
// numbers.
std::string EtichettaNumero(int numero, int posizione) {
    return vb::FormatText(std::to_string(numero), "@@") + "   " + std::to_string(posizione);
}

// The counts at offset s for number p, summed over the offsets listed.
std::array<std::int32_t, 91> Somma(const ConteggiCinquina& c, const std::vector<int>& scarti, int p) {
    // Slot 0 is carried along with 1 to 90 so that the array is indexed by the number itself; the
    // row builders start at 1 and leave it out.
    std::array<std::int32_t, 91> v{};
    for (int s : scarti)
        for (int n = 0; n <= 90; ++n) v[static_cast<std::size_t>(n)] += c.Conteggio(s, p, n);
    return v;
}

// Gives indexes into Scarti, not the offsets themselves: for offsets 1, 2, 3 it returns 0, 1, 2,
// which is what Conteggio takes.
std::vector<int> Tutti(const ConteggiCinquina& c) {
    std::vector<int> s(c.Scarti.size());
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<int>(i);
    return s;
}

} // namespace

// An empty result means the value is accepted; ContaCinquina throws with this same text otherwise.
std::string ControllaVolte(int volte) {
    return volte < 1 || volte > 999 ? "Inserisci il n. di volte di cui cercare il numero!" : std::string();
}

std::string AvvisoLimite(int numero, int volte) {
    return "Attenzione: il numero " + std::to_string(numero) + " non ha raggiunto il limite impostato di " +
           std::to_string(volte) + "!";
}

// Each of the five numbers gets its own walk back from the draw before Limite, which ends at the
// first readable draw or once Volte outings are found. With Limite 100, an outing at 99 reads draw
// 100 for offset 1, while offset 2 would need draw 101 and adds nothing.
ConteggiCinquina ContaCinquina(const common::TabellaEstrazioni& t, const ParametriCinquina& p) {
    if (!ControllaVolte(p.Volte).empty()) throw std::invalid_argument(ControllaVolte(p.Volte));
    if (p.Ruota < 1 || p.Ruota > t.Ruote) throw std::invalid_argument("ruota fuori tabella");
    ConteggiCinquina c;
    c.Scarti = p.Scarti;
    // Three offsets take 3 * 5 * 91 = 1365 counters. The layout must match the index in Conteggio:
    // offset index 1, number index 2 and n 90 land at (1 * 5 + 2) * 91 + 90 = 727.
    c.Conteggi.assign(p.Scarti.size() * 5 * 91, 0);
    // Draws outside the table are not there to read: an outing looks no further back than the
    // first draw and no further on than the chosen one.
    const std::int32_t primo = std::max<std::int32_t>(1, t.Inizio);
    const std::int32_t limite = std::min(p.Limite, t.Fine);
    const int posti = t.Posizioni;
    for (int q = 0; q < 5; ++q) {
        const int numero = p.Numeri[static_cast<std::size_t>(q)];
        int trovate = 0;
        for (std::int32_t d = p.Limite - 1; d >= primo && trovate < p.Volte; --d) {
            // Limite may lie past the table's end; those draws are stepped over without being
            // read.
            if (d > limite) continue;
            const std::uint8_t* v = t.Ruota(d, p.Ruota);
            if (std::find(v, v + posti, numero) == v + posti) continue;
            for (std::size_t s = 0; s < p.Scarti.size(); ++s) {
                const std::int32_t e = d + p.Scarti[s];
                // The outing still counts in Trovate when an offset falls out of bounds, so the
                // counts at one offset can come from fewer outings than Trovate says.
                if (e < primo || e > limite) continue;
                const std::uint8_t* w = t.Ruota(e, p.Ruota);
                std::int32_t* riga = c.Conteggi.data() + (s * 5 + static_cast<std::size_t>(q)) * 91;
                for (int k = 0; k < posti; ++k) {
                    if (e == d && w[k] == numero) continue;
                    ++riga[w[k]];
                }
            }
            ++trovate;
        }
        c.Trovate[static_cast<std::size_t>(q)] = trovate;
    }
    return c;
}

// Letters follow the character codes: 10 gives 65, "A", 36 gives 91, "[", and 67 gives 122, "z".
// An out-of-range value gives no character at all, which would shift the rest of a cell built with
// one character per number.
std::string CarattereConteggio(std::int64_t v) {
    if (v < 0 || v > 100000) return {};
    if (v <= 9) return std::string(1, static_cast<char>('0' + v));
    if (v <= 67) return std::string(1, static_cast<char>(v + 55));
    return "*";
}

RigaCinquina RigaVuota() {
    RigaCinquina r;
    r.Testo = " ";
    r.Decine.fill(" ");
    r.Ultima = " ";
    return r;
}

// Characters are appended in ascending order of n, so the place in the cell tells the number: 23
// is the third character of the third cell. With a soglia of 0 or less, a zero count shows as "0"
// instead of ".".
RigaCinquina RigaNumero(int numero, int posizione, const std::array<std::int32_t, 91>& conteggi,
                        std::int64_t soglia, const std::string& strato) {
    RigaCinquina r;
    r.Testo = EtichettaNumero(numero, posizione);
    for (int n = 1; n <= 90; ++n) {
        const std::int32_t v = conteggi[static_cast<std::size_t>(n)];
        r.Decine[static_cast<std::size_t>(common::EtichettaDi(common::TipoGruppi::DecinaNaturale, n))] += v < soglia ? std::string(".") : CarattereConteggio(v);
    }
    r.Ultima = strato;
    return r;
}

RigaCinquina RigaTotali(const std::string& testo, const std::array<std::int32_t, 91>& conteggi,
                        const std::string& strato) {
    RigaCinquina r;
    r.Testo = testo;
    std::array<std::int64_t, 9> tot{};
    for (int n = 1; n <= 90; ++n) tot[static_cast<std::size_t>(common::EtichettaDi(common::TipoGruppi::DecinaNaturale, n))] += conteggi[static_cast<std::size_t>(n)];
    // Equal maxima are all marked, and since the search starts from 0, a row without counts marks
    // all nine cells.
    std::int64_t massimo = 0;
    for (auto v : tot) massimo = std::max(massimo, v);
    for (std::size_t d = 0; d < 9; ++d) {
        // Two blanks, four places and four blanks make ten characters, the width of a RigaNumero
        // cell, so each total sits under its decina.
        r.Decine[d] = "  " + vb::FormatText(std::to_string(tot[d]), "@@@@") + "    ";
        r.Evidenziata[d] = tot[d] == massimo;
    }
    r.Ultima = strato;
    return r;
}

std::vector<RigaCinquina> GrigliaMenoUnoPiuUno(const ParametriCinquina& p, const ConteggiCinquina& c,
                                               std::int64_t soglia) {
    std::vector<RigaCinquina> g = metodi::IntestazioneGriglia();
    std::array<std::int32_t, 91> totaleNumero{};
    // s is an index into Scarti, so the count must hold its offsets in the order -1, 0, +1;
    // Conteggio does no bounds check. The block returns its sums per number so that those of +1
    // can be used again below.
    auto blocco = [&](int s, const std::string& strato, bool totali, const std::string& riepilogo) {
        std::array<std::int32_t, 91> somma{};
        for (int q = 0; q < 5; ++q) {
            const auto v = Somma(c, {s}, q);
            g.push_back(RigaNumero(p.Numeri[static_cast<std::size_t>(q)], q + 1, v, soglia, strato));
            if (totali) g.push_back(RigaTotali(" ", v, strato));
            for (int n = 0; n <= 90; ++n) somma[static_cast<std::size_t>(n)] += v[static_cast<std::size_t>(n)];
        }
        if (totali) g.push_back(RigaTotali(riepilogo, somma, ""));
        return somma;
    };
    blocco(0, " -1", true, "Tot -1");
    g.push_back(RigaVuota());
    blocco(1, "  0", false, "");
    g.push_back(RigaVuota());
    totaleNumero = blocco(2, " +1", true, "Tot +1");
    g.push_back(RigaVuota());
    // Borrows the cells of RigaNumero and then replaces the label. The threshold is fixed at 1
    // instead of soglia, so a number that came out even once shows its sum.
    RigaCinquina tot = RigaNumero(0, 0, totaleNumero, 1, " +1");
    tot.Testo = "Tot n.";
    g.push_back(tot);
    g.push_back(RigaVuota());
    for (auto& r : metodi::IntestazioneGriglia()) g.push_back(r);
    return g;
}

std::vector<RigaCinquina> GrigliaPiuTre(const ParametriCinquina& p, const ConteggiCinquina& c, std::int64_t soglia) {
    std::vector<RigaCinquina> g = metodi::IntestazioneGriglia();
    // Takes a list of offset indexes, so the same steps serve all the offsets together and each
    // one alone. somma adds up the five rows and feeds the closing rows.
    auto blocco = [&](const std::vector<int>& scarti, const std::string& strato, const std::string& totale,
                      bool totaleNumero) {
        std::array<std::int32_t, 91> somma{};
        for (int q = 0; q < 5; ++q) {
            const auto v = Somma(c, scarti, q);
            g.push_back(RigaNumero(p.Numeri[static_cast<std::size_t>(q)], q + 1, v, soglia, strato));
            for (int n = 0; n <= 90; ++n) somma[static_cast<std::size_t>(n)] += v[static_cast<std::size_t>(n)];
        }
        if (totaleNumero) {
            RigaCinquina r = RigaNumero(0, 0, somma, soglia, "Tot");
            r.Testo = "Tot n.";
            g.push_back(r);
        }
        g.push_back(RigaTotali(totale, somma, ""));
        g.push_back(RigaVuota());
    };
    blocco(Tutti(c), "Tot", "Totale", false);
    for (int k = 0; k < 3; ++k)
        blocco({k}, " +" + std::to_string(k + 1), "Tot +" + std::to_string(k + 1), true);
    for (auto& r : metodi::IntestazioneGriglia()) g.push_back(r);
    return g;
}

std::vector<RigaCinquina> GrigliaDecina(const ParametriCinquina& p, const ConteggiCinquina& c, std::int64_t soglia) {
    std::vector<RigaCinquina> g = metodi::IntestazioneGriglia();
    const std::vector<int> scarti = Tutti(c);
    for (int q = 0; q < 5; ++q) {
        const int numero = p.Numeri[static_cast<std::size_t>(q)];
        const auto v = Somma(c, scarti, q);
        RigaCinquina r;
        r.Testo = EtichettaNumero(numero, q + 1);
        // A number outside 1..90 is in no decina: its row reads "-" throughout.
        const int propria = common::EtichettaDi(common::TipoGruppi::DecinaNaturale, numero);
        // Each cell still gets its ten characters, which keeps the columns aligned; for number 23
        // only the third cell carries counts or dots.
        for (int n = 1; n <= 90; ++n) {
            const std::int32_t x = v[static_cast<std::size_t>(n)];
            const int decina = common::EtichettaDi(common::TipoGruppi::DecinaNaturale, n);
            r.Decine[static_cast<std::size_t>(decina)] += decina != propria ? std::string("-")
                                                          : x < soglia      ? std::string(".")
                                                                            : CarattereConteggio(x);
        }
        r.Ultima = " ";
        g.push_back(r);
    }
    g.push_back(RigaVuota());
    for (auto& r : metodi::IntestazioneGriglia()) g.push_back(r);
    return g;
}

std::vector<RigaRiepilogo> RiepilogoPiuTre(const ConteggiCinquina& c) {
    std::vector<RigaRiepilogo> righe;
    for (int n = 1; n <= 90; ++n) {
        RigaRiepilogo r;
        r.Numero = n;
        // The column is k + 1 because slot 0 holds the total. Counts of 2, 0 and 1 give 3, 2, 0,
        // 1. Offsets that the count lacks leave their columns at zero.
        for (int q = 0; q < 5; ++q)
            for (int k = 0; k < 3 && k < static_cast<int>(c.Scarti.size()); ++k) {
                r.Valori[static_cast<std::size_t>(k + 1)] += c.Conteggio(k, q, n);
                r.Valori[0] += c.Conteggio(k, q, n);
            }
        righe.push_back(r);
    }
    return righe;
}

std::string DescrizioneCinquina(const std::string& ruota, const std::string& data, const std::array<int, 5>& numeri) {
    std::string s = " Ruota di " + ruota + " - Estrazione del " + data + " - Numeri sortiti: ";
    for (int n : numeri) s += vb::FormatText(std::to_string(n), "@@") + " ";
    return s;
}

} // namespace rational::segnali
