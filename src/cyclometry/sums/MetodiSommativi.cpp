/*
 * Computes the numbers of the sum methods and looks them up in the archive, working only on what
 * the caller passes in. The ambata methods reduce two extracts to one number, derive companions
 * and a vertibile from it, and blank the repeats to 0 before the result goes out as numbers or as
 * box texts. Both checks walk away from a reference draw one colpo at a time, gathering lines and
 * counters that the text functions at the end put into words. Wheels with a missing number are
 * skipped there, which is why a 0 among the played numbers can never hit.
 */
#include "common/SoloCalcolo.h"
#include "cyclometry/sums/MetodiSommativi.h"

#include "cyclometry/shared/ControlloEsiti.h"
#include "vb/vb.h"

#include <algorithm>
#include <bitset>
#include <cstdlib>

namespace cyclometry::somme {

namespace {

// Compagno is the SommaFuori90 rule: one correction, minus 90 above 90, plus 90 at 0 or below.
int Fuori90(int a, int b) { return Compagno(a, b); }

// A number that is not negative gets a blank in the place of the sign: 5 gives " 5", -5 gives
// "-5".
std::string ConBianco(int n) { return (n < 0 ? "" : " ") + std::to_string(n); }

// The board's box texts: a repeat shows "-".
template <std::size_t N> std::array<std::string, N> Caselle(const std::array<int, N>& g) {
    std::array<std::string, N> c;
    for (std::size_t i = 0; i < N; ++i) c[i] = g[i] == 0 ? "-" : std::to_string(g[i]);
    return c;
}

std::string TestoColpito(int x, int p) { return ConBianco(x) + " in " + std::to_string(p) + "' pos "; }

const common::RecordEstrazione* Colpo(std::span<const common::RecordEstrazione> archivio, std::int32_t indice, int e,
                                      bool precedenti) {
    // Draws count from 1 and the span from 0: from draw 100, colpo 3 is draw 103 forward or 97
    // backward. A null result means the walk has left the archive, and the callers stop there
    // because later colpi lie further out.
    const std::int32_t d = precedenti ? indice - e : indice + e;
    if (d < 1 || d > static_cast<std::int32_t>(archivio.size())) return nullptr;
    return &archivio[static_cast<std::size_t>(d - 1)];
}

// A wheel with a missing number is passed over in that draw.
bool RuotaCompleta(const common::RecordEstrazione& e, int w) {
    for (int p = 0; p < 5; ++p)
        if (e.Ruote[w - 1][p] == 0) return false;
    return true;
}

} // namespace

int CalcolaVertibile(int n) {
    const int decina = n / 10, cadenza = n % 10;
    // Equal digits must be tested first: 33 gives 39, and the next test takes 39 back to 33. A 9
    // alone has tens digit 0, fails both tests and is swapped to 90.
    if (decina == cadenza) return decina * 10 + 9;
    if (decina != 0 && cadenza == 9) return decina * 11;
    return cadenza * 10 + decina;
}

std::array<int, 6> NumeriInGioco(int x, int y, const std::array<int, 4>& o) {
    const int a = Fuori90(x, y);
    const int v = CalcolaVertibile(a);
    // The vertibile comes from the unmoved ambata and sits last, where AzzeraRipetuti never blanks
    // it. Marks 50 and 60 give ambata 20 and vertibile 2; with offsets 1, -1, 3, 18 the boxes are
    // 20, 21, 19, 5, 20, 2, and the second 20 becomes 0.
    std::array<int, 6> g{a, Fuori90(a, o[0]), Fuori90(a, o[1]), Fuori90(v, o[2]), Fuori90(v, o[3]), v};
    AzzeraRipetuti(g);
    return g;
}

std::array<std::string, 6> MetodoSommativo(int m1, int m2, const std::array<int, 4>& o) {
    const auto g = NumeriInGioco(m1, m2, o);
    return Caselle(g);
}

std::string ControllaOffset(const std::array<std::string, 4>& d) {
    // Only offsets that move the same base are compared: the first two move the ambata, the last
    // two the vertibile. The comparison is on the text, and two zeros get this message, not the
    // next.
    if (d[0] == d[1] || d[2] == d[3]) return "Verificare le caselle +/- : non sono permessi numeri uguali!";
    for (const auto& t : d)
        if (vb::Val(t) == 0) return "Verificare le caselle +/- : lo zero non è permesso!";
    return {};
}

namespace {

// The Somme interne over any reading of the extracts (valore(e), e in 1..55).
template <class Valore>
std::array<int, 10> Interne(const Valore& valore, int e1, int e2, const std::array<int, 8>& o) {
    const int a = Fuori90(valore(e1), valore(e2));
    std::array<int, 10> g{};
    g[0] = a;
    // Each group: the other four extracts of a marked extract's wheel, with that mark's value.
    std::size_t b = 1;
    for (const int marcato : {e1, e2}) {
        // Integer division finds the wheel's first extract: mark 23 gives 21, so the loop runs
        // over 21 to 25. With both marks on one wheel, each group includes the other mark.
        const int primo = (marcato - 1) / 5 * 5 + 1;
        for (int e = primo; e < primo + 5; ++e) {
            if (e == marcato) continue;
            // The correction is applied after each addition because it acts only once. With ambata
            // 20, a difference of 65 and offset 10, the steps are 85, then 95, which becomes 5.
            g[b] = Fuori90(Fuori90(a, valore(e) - valore(marcato)), o[b - 1]);
            ++b;
        }
    }
    g[9] = CalcolaVertibile(a);
    AzzeraRipetuti(g);
    return g;
}

} // namespace

void AzzeraRipetuti(std::span<int> g) {
    // The span must not be empty, or this subtraction wraps around. The first and last numbers are
    // never changed, even when they are equal.
    const std::size_t ultimo = g.size() - 1;
    for (std::size_t i = 1; i < ultimo; ++i) {
        const auto prima = g.begin() + static_cast<std::ptrdiff_t>(i);
        // Of equal numbers in the middle the earliest survives: 20, 21, 21, 20, 2 becomes 20, 21,
        // 0, 0, 2.
        if (g[i] == g[0] || g[i] == g[ultimo] || std::find(g.begin() + 1, prima, g[i]) != prima) g[i] = 0;
    }
}

std::array<std::string, 10> SommeInterne(std::span<const int> numeri, int e1, int e2, const std::array<int, 8>& o) {
    const auto g = Interne([&](int e) { return numeri[static_cast<std::size_t>(e)]; }, e1, e2, o);
    return Caselle(g);
}

std::array<int, 10> NumeriInterne(const common::RecordEstrazione& r, int e1, int e2, const std::array<int, 8>& o) {
    // Extract 23 is read from Ruote[4][2], the third number of the fifth wheel.
    return Interne([&](int e) { return static_cast<int>(r.Ruote[(e - 1) / 5][(e - 1) % 5]); }, e1, e2, o);
}

void SegnaRuota(std::span<bool, 56> segni, int w, bool sola) {
    if (sola) std::fill(segni.begin(), segni.end(), false);
    // The count covers the whole board. With two full wheels it is 10, so a third wheel's button
    // changes nothing, while the button of a marked wheel still clears it.
    auto m = std::count(segni.begin(), segni.end(), true);
    for (int p = 1; p <= 5; ++p) {
        auto& segno = segni[static_cast<std::size_t>((w - 1) * 5 + p)];
        if (segno) {
            segno = false;
        } else if (m < 10) {
            segno = true;
            ++m;
        }
    }
}

std::array<int, 25> Venticinque(const std::array<int, 5>& a, const std::array<int, 5>& b, Operazione op) {
    std::array<int, 25> r{};
    for (std::size_t i = 0; i < 5; ++i)
        for (std::size_t j = 0; j < 5; ++j) {
            int x;
            if (op == Operazione::Somma) {
                // Only a sum above 90 is brought back: these boards never add a negative.
                x = a[i] + b[j];
                if (x > 90) x -= 90;
            } else {
                // The order of the operands does not matter: 12 and 40 give 28 either way.
                x = std::abs(a[i] - b[j]);
                if (x == 0) x = 90;
            }
            r[i * 5 + j] = x;
        }
    return r;
}

EsitoSommativo ControllaAmbata(std::span<const common::RecordEstrazione> archivio, std::int32_t indice, int colpi,
                               bool precedenti, int ruota1, int ruota2, std::span<const int> x) {
    EsitoSommativo esito;
    // Rosse runs parallel to x, so index j is the same box in both.
    esito.Rosse.assign(x.size(), false);
    if (x.empty()) return esito;
    for (int e = 1; e <= colpi; ++e) {
        const auto* estr = Colpo(archivio, indice, e, precedenti);
        if (estr == nullptr) break;
        for (int i = 0; i < 2; ++i) {
            const int w = i == 0 ? ruota1 : ruota2;
            const bool seconda = i == 1;
            if (seconda && ruota2 == ruota1) continue;
            if (w < 1 || w > 11 || !RuotaCompleta(*estr, w)) continue;
            const auto& n = estr->Ruote[w - 1];
            std::string s;
            bool ambata = false;
            for (int p = 0; p < 5; ++p)
                if (n[p] == x[0]) {
                    ++esito.Contatori[0];
                    esito.Rosse[0] = true;
                    s += TestoColpito(n[p], p + 1);
                    ambata = true;
                }
            // Each companion drawn beside the ambata is one ambo secco, so an ambata with two
            // companions counts two here and also one ambo below.
            if (ambata)
                for (int p = 0; p < 5; ++p)
                    for (std::size_t j = 1; j < x.size(); ++j)
                        if (n[p] == x[j]) {
                            ++esito.Contatori[1];
                            esito.Rosse[j] = true;
                            // The first wheel's ambi secchi are counted but not written.
                            if (seconda) s += TestoColpito(n[p], p + 1);
                        }
            std::string s2;
            int c = 0;
            std::size_t primo = 0;
            for (int p = 0; p < 5; ++p)
                for (std::size_t j = 1; j < x.size(); ++j)
                    if (n[p] == x[j]) {
                        ++c;
                        s2 += TestoColpito(n[p], p + 1);
                        // The first companion is only remembered; it turns red once a second one
                        // makes an ambo. Alone, it is red only if the ambata came out with it.
                        if (c == 1) {
                            primo = j;
                        } else {
                            esito.Rosse[primo] = true;
                            esito.Rosse[j] = true;
                        }
                    }
            // The number of companions is also the counter's index, 2 for ambo up to 5 for
            // cinquina. The upper bound keeps the index inside the array should x hold repeated
            // numbers.
            if (c >= 2 && c <= 5) {
                ++esito.Contatori[static_cast<std::size_t>(c)];
                s += s2;
            }
            if (!s.empty()) esito.Righe.push_back({e, w, std::move(s)});
        }
    }
    return esito;
}

EsitoVenticinque ControllaVenticinque(std::span<const common::RecordEstrazione> archivio, std::int32_t indice,
                                      int colpi, bool precedenti, std::span<const int> ruote,
                                      std::span<const int> x) {
    EsitoVenticinque esito;
    for (int e = 1; e <= colpi; ++e) {
        const auto* estr = Colpo(archivio, indice, e, precedenti);
        if (estr == nullptr) break;
        for (const int w : ruote) {
            if (w < 1 || w > 11 || !RuotaCompleta(*estr, w)) continue;
            // The 25 numbers may repeat, so the set makes a drawn 34 count once even if three
            // boxes hold it. It starts afresh for each wheel and draw.
            std::bitset<91> trovati;
            std::string s;
            int k = 0;
            for (int p = 0; p < 5; ++p) {
                const int n = estr->Ruote[w - 1][p];
                for (const int xi : x)
                    if (xi == n && !trovati[static_cast<std::size_t>(n)]) {
                        trovati.set(static_cast<std::size_t>(n));
                        ++k;
                        s += ConBianco(xi) + " ";
                    }
            }
            if (k == 0) continue;
            // At most five positions can match, so k stays within 1 to 5 and Contatori[0] remains
            // 0.
            ++esito.Contatori[static_cast<std::size_t>(k)];
            esito.Righe.push_back({e, w, std::move(s)});
        }
    }
    return esito;
}

std::string TestoRiga(const RigaSomme& riga, const std::string& nomeRuota, bool precedenti) {
    return riga.Testo + " su " + nomeRuota + TestoColpo(riga.Colpo, precedenti);
}

std::string TestoVinciteSommativo(const std::array<int, 6>& k, bool precedenti) {
    static const char* const singolare[] = {" ambata  ", " ambo secco", " ambo", " terno", " quaterna", " cinquina"};
    static const char* const plurale[] = {" ambate  ", " ambi secchi", " ambi", " terni", " quaterne", " cinquine"};
    std::string s = precedenti ? "Usciti: " : "Vincite: ";
    bool qualcuna = false;
    for (std::size_t i = 0; i < 6; ++i) {
        if (k[i] <= 0) continue;
        qualcuna = true;
        // One ambata and two ambi read "Vincite:  1 ambata   2 ambi"; the blanks come from
        // ConBianco and the padded labels.
        s += ConBianco(k[i]) + (k[i] == 1 ? singolare[i] : plurale[i]);
    }
    if (!qualcuna) return precedenti ? "Nessuna uscita precedente" : "Nessuna vincita";
    return s;
}

} // namespace cyclometry::somme
