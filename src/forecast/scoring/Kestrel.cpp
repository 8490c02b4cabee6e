#include "common/SoloCalcolo.h"
#include "forecast/scoring/Kestrel.h"

#include "common/Deriva10eLotto.h"
#include "common/GruppiNumeri.h"

#include <algorithm>
#include <cmath>

namespace forecast {

namespace {

using Numeri90 = std::array<std::int32_t, 91>;
using Insieme90 = std::array<bool, 91>;

std::size_t I(int n) { return static_cast<std::size_t>(n); }

// What the other two games do otherwise than Lotto, where it is a constant.
struct RegoleKestrel {
    int EstrazioniSeguenti; // the draws counted after a spy
    int LivelloRapporto;    // the lowest level of criterion 3 that scores
    bool SoloConsentiti;    // criteria 1 and 3 and the ambo tables keep to the allowed numbers
    bool CadenzaZeroPrima;  // the frequency of cadenze breaks ties with cadenza 0 first
};
constexpr RegoleKestrel RegoleLotto{10, 80, true, false};
constexpr RegoleKestrel RegoleAltriGiochi{3, 30, false, true};

// The three kinds of group the scoring counts: the natural decine (0 for 1-10), the cadenze
// and the figure.
using Raggruppamento = common::TipoGruppi;

// The groups in the order that breaks ties: decine 1-10 to 81-90, figure 1 to 9, cadenze
// 1 to 9 then 0 (or 0 first where the game's rule says so).
std::vector<int> OrdineGruppi(Raggruppamento r, bool cadenzaZeroPrima) {
    if (r == Raggruppamento::DecinaNaturale) return {0, 1, 2, 3, 4, 5, 6, 7, 8};
    if (r == Raggruppamento::Cadenza)
        return cadenzaZeroPrima ? std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}
                                : std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0};
    return {1, 2, 3, 4, 5, 6, 7, 8, 9};
}

// A pair or triple with its value and its place in the scan order (a slowest).
struct Formazione {
    std::array<int, 3> n{};
    std::int32_t valore = 0;
};

// Keeps the first k formations of an order given by prima(x, y), in one pass.
template <class Prima>
class MiglioriK {
public:
    MiglioriK(std::size_t k, Prima prima) : k_(k), prima_(prima) {}
    void Offri(const Formazione& f) {
        if (k_ == 0) return;
        if (tenute_.size() == k_ && !prima_(f, tenute_.back())) return;
        auto at = std::upper_bound(tenute_.begin(), tenute_.end(), f, prima_);
        tenute_.insert(at, f);
        if (tenute_.size() > k_) tenute_.pop_back();
    }
    const std::vector<Formazione>& Tenute() const { return tenute_; }

private:
    std::size_t k_;
    Prima prima_;
    std::vector<Formazione> tenute_;
};

class Corsa {
public:
    explicit Corsa(const InputKestrel& input)
        : in_(input), e_(*input.Estrazioni), lotto_(input.Gioco == GiocoKestrel::Lotto),
          regole_(lotto_ ? RegoleLotto : RegoleAltriGiochi), freqAmbi_(91 * 91), ultimaAmbi_(91 * 91) {}

    RisultatoKestrel Esegui(const std::function<bool()>& stop) {
        const std::function<void()> criteri[] = {
            [this] { PuntiSpia(1); },
            [this] {
                if (lotto_) PuntiSpia(2);
            },
            [this] { PuntiRapportoRitardo(); },
            [this] { PuntiFrequenzaAmbate(4); },
            [this] { PuntiFrequenzaAmbate(5); },
            [this] { PuntiFrequenzaGruppi(6, Raggruppamento::DecinaNaturale); },
            [this] { PuntiFrequenzaGruppi(7, Raggruppamento::Cadenza); },
            [this] { PuntiFrequenzaGruppi(8, Raggruppamento::Figura); },
            [this] { PuntiRitardoGruppi(9); },
            [this] { PuntiRitardoGruppi(10); },
            [this] { PuntiRitardoGruppi(11); },
            [this] {
                if (lotto_) PuntiRitardoAmbiTerzine();
            },
            [this] {
                if (lotto_) PuntiFrequenzaAmbiTerzine();
            },
            [this] { PuntiAleatorieta(); },
        };
        for (const auto& criterio : criteri) {
            if (stop && stop()) break;
            criterio();
        }
        return std::move(r_);
    }

private:
    const InputKestrel& in_;
    const EstrazioniKestrel& e_;
    bool lotto_;
    RegoleKestrel regole_;
    RisultatoKestrel r_;

    // The criterion being scored.
    int criterio_ = 0;
    std::int32_t peso_ = 0, inizio_ = 0, fine_ = 0, quanti_ = 0, previsione_ = 0;
    int indice_ = 0; // IndiceClassifica

    // The ambo tables and the range they were last built over.
    std::vector<std::int32_t> freqAmbi_, ultimaAmbi_;
    std::int32_t massimoAmbi_ = 0;
    std::int32_t ambiDa_ = -1, ambiA_ = -1;

    // LeggiParametroKestrel: false for a criterion of weight 0.
    bool Carica(int k) {
        criterio_ = k;
        indice_ = 0;
        const RecordParametriMetodo& r = in_.Parametri[I(k - 1)];
        peso_ = Valore(r.Peso);
        if (peso_ == 0) return false;
        inizio_ = Valore(r.IndiceDal);
        fine_ = Valore(r.IndiceAl);
        quanti_ = Valore(r.Quanti);
        previsione_ = Valore(in_.Parametri[14].IndiceAl);
        return true;
    }
    void Avanza(int k) {
        if (in_.Avanzamento) in_.Avanzamento(k);
    }
    void Nota(const std::string& perche) {
        r_.Note.push_back(DescrizioneCriterio(in_.Gioco, criterio_) + ": " + perche + ", nessun punto assegnato.");
    }
    void NotaArchivioCorto() { Nota("servono estrazioni precedenti la prima dell'archivio"); }

    // Draw d, or nothing for an index outside the archive.
    const EstrazioneKestrel* Estrazione(std::int32_t d) const {
        if (d < 1 || static_cast<std::size_t>(d) >= e_.size()) return nullptr;
        return &e_[static_cast<std::size_t>(d)];
    }
    // The numbers read before the first missing one: none for a draw that is not usable.
    static int Letti(const EstrazioneKestrel& e) {
        if (!e.Valida) return 0;
        int i = 0;
        while (i < e.Quanti && e.Numeri[I(i)] != 0) ++i;
        return i;
    }
    std::int32_t UltimaEstrazione() const { return static_cast<std::int32_t>(e_.size()) - 1; }
    bool Consentito(int n) const { return n >= 1 && n <= 90 && in_.Filtro.NumeroConsentito(n); }

    // AssegnaPunti.
    void Assegna(int n) {
        if (indice_ < 0 || indice_ > 14 || n < 1 || n > 90) return;
        r_.Punteggi[I(n)] += TabellaPunti[I(indice_)] * peso_;
    }

    // ClassificaPerLivelli: from the highest value down to the lowest level, the candidates
    // of one value share one position; the next value starts after all of them. A count of
    // 0 rewards nobody.
    void ClassificaPerLivelli(const Numeri90& valori, const Insieme90& candidati, std::int32_t minimo) {
        std::vector<int> ordine;
        for (int n = 1; n <= 90; ++n)
            if (candidati[I(n)] && valori[I(n)] >= minimo) ordine.push_back(n);
        std::stable_sort(ordine.begin(), ordine.end(), [&](int a, int b) { return valori[I(a)] > valori[I(b)]; });
        std::size_t i = 0;
        while (i < ordine.size() && indice_ < quanti_) {
            const std::int32_t livello = valori[I(ordine[i])];
            std::size_t j = i;
            while (j < ordine.size() && valori[I(ordine[j])] == livello) Assegna(ordine[j++]);
            indice_ += static_cast<int>(j - i);
            i = j;
        }
    }
    Insieme90 Consentiti() const {
        Insieme90 s{};
        for (int n = 1; n <= 90; ++n) s[I(n)] = Consentito(n);
        return s;
    }
    static Insieme90 Tutti() {
        Insieme90 s{};
        s.fill(true);
        s[0] = false;
        return s;
    }

    // RitardoAttuale: drawn draws since each number last came out, back from the forecast
    // draw. False when some number is not met back to draw 1: its delay would need draws
    // the archive does not hold.
    bool RitardoAttuale(Numeri90& ritardo) const {
        Insieme90 visto{};
        int visti = 0;
        std::int32_t c = 0;
        for (std::int32_t d = previsione_; visti < 90; --d) {
            const EstrazioneKestrel* e = Estrazione(d);
            if (!e) return false;
            if (lotto_) {
                // At a 0 the wheel counts as not drawn that day; the numbers before it count.
                bool estratta = true;
                for (int p = 0; p < 5; ++p) {
                    const int x = e->Numeri[I(p)];
                    if (x == 0) {
                        estratta = false;
                        break;
                    }
                    if (!visto[I(x)]) {
                        visto[I(x)] = true;
                        ritardo[I(x)] = c;
                        ++visti;
                    }
                }
                if (estratta) ++c;
            } else if (e->Valida) {
                for (int p = 0; p < e->Quanti; ++p) {
                    const int x = e->Numeri[I(p)];
                    if (!visto[I(x)]) {
                        visto[I(x)] = true;
                        ritardo[I(x)] = c;
                        ++visti;
                    }
                }
                ++c;
            }
        }
        return true;
    }

    // ContaAmbiKestrel over inizio_..fine_.
    std::int32_t& Freq(int a, int b) { return freqAmbi_[I(a * 91 + b)]; }
    std::int32_t& Ultima(int a, int b) { return ultimaAmbi_[I(a * 91 + b)]; }
    void ContaAmbi() {
        if (ambiDa_ == inizio_ && ambiA_ == fine_) return; // the same range: the same tables
        ambiDa_ = inizio_;
        ambiA_ = fine_;
        std::fill(freqAmbi_.begin(), freqAmbi_.end(), 0);
        std::fill(ultimaAmbi_.begin(), ultimaAmbi_.end(), 0);
        massimoAmbi_ = 0;
        std::int32_t ordinale = 0;
        for (std::int32_t d = std::max(1, inizio_); d <= std::min(fine_, UltimaEstrazione()); ++d) {
            const EstrazioneKestrel& e = e_[I(d)];
            if (!e.Valida) continue;
            std::array<int, 20> x{};
            for (int p = 0; p < e.Quanti; ++p) {
                x[I(p)] = e.Numeri[I(p)];
                if (regole_.SoloConsentiti && !Consentito(x[I(p)])) x[I(p)] = 0;
            }
            ++ordinale;
            for (int p = 0; p < e.Quanti; ++p) {
                for (int q = p + 1; q < e.Quanti; ++q) {
                    const int a = x[I(p)], b = x[I(q)];
                    if (a == 0 || b == 0) continue;
                    Ultima(a, b) = Ultima(b, a) = ordinale;
                    const std::int32_t f = ++Freq(a, b);
                    Freq(b, a) = f;
                    massimoAmbi_ = std::max(massimoAmbi_, f);
                }
            }
        }
    }

    // --- Criteria 1 and 2: spy numbers
    void PuntiSpia(int k) {
        if (!Carica(k)) return;
        std::vector<int> spie;
        if (lotto_) {
            // Five allowed numbers back from the forecast draw; a wheel not drawn ends the criterion.
            for (std::int32_t d = previsione_; spie.size() < 5; --d) {
                const EstrazioneKestrel* e = Estrazione(d);
                if (!e) return NotaArchivioCorto();
                for (int p = 0; p < 5 && spie.size() < 5; ++p) {
                    const int x = e->Numeri[I(p)];
                    if (x == 0) return;
                    if (Consentito(x)) spie.push_back(x);
                }
            }
        } else {
            const EstrazioneKestrel* e = Estrazione(previsione_);
            if (!e || !e->Valida) return;
            for (int p = 0; p < e->Quanti; ++p) spie.push_back(e->Numeri[I(p)]);
        }
        Numeri90 frequenze{};
        // The draws after a spy, each number once per draw; false once beyond the range.
        auto contaSeguenti = [&](std::int32_t b) {
            for (std::int32_t f = b + 1; f <= b + regole_.EstrazioniSeguenti; ++f) {
                if (f > fine_) return false;
                const EstrazioneKestrel* e = Estrazione(f);
                if (!e) return false;
                const int letti = Letti(*e);
                for (int p = 0; p < letti; ++p) {
                    const int x = e->Numeri[I(p)];
                    if (!regole_.SoloConsentiti || Consentito(x)) ++frequenze[I(x)];
                }
            }
            return true;
        };
        const std::int32_t ultima = std::min(fine_, UltimaEstrazione());
        bool avanti = true;
        for (std::int32_t b = std::max(1, inizio_); avanti && b <= ultima; ++b) {
            const EstrazioneKestrel& e = e_[I(b)];
            if (!lotto_ && !e.Valida) continue;
            for (std::size_t i = 0; avanti && i < spie.size(); ++i) {
                bool conta = false;
                if (!lotto_) {
                    // The look ends at the spy or at the first greater number.
                    for (int p = 0; p < e.Quanti && e.Numeri[I(p)] <= spie[i]; ++p)
                        if (e.Numeri[I(p)] == spie[i]) conta = true;
                } else if (k == 2) {
                    conta = e.Numeri[i] == spie[i];
                } else {
                    bool zero = false;
                    for (int p = 0; p < 5 && !conta; ++p) {
                        if (e.Numeri[I(p)] == 0) {
                            zero = true;
                            break;
                        }
                        conta = e.Numeri[I(p)] == spie[i];
                    }
                    if (zero) break; // a missing number passes over the whole draw
                }
                if (conta) avanti = contaSeguenti(b);
            }
        }
        Avanza(k);
        ClassificaPerLivelli(frequenze, Tutti(), 1);
    }

    // --- Criterion 3: current against historical delay
    void PuntiRapportoRitardo() {
        if (!Carica(3)) return;
        inizio_ = in_.InizioRicerca;
        fine_ = previsione_;
        Numeri90 ritardo{};
        if (!RitardoAttuale(ritardo)) return NotaArchivioCorto();
        Numeri90 ultimo{}, storico{};
        std::int32_t o = 0;
        for (std::int32_t d = std::max(1, inizio_); d <= std::min(fine_, UltimaEstrazione()); ++d) {
            const EstrazioneKestrel& e = e_[I(d)];
            if (!e.Valida) continue;
            // Lotto counts the draw before its numbers, so a first outing in the first drawn
            // draw is a gap of 1; the other games count it after, a gap of 0.
            if (lotto_) ++o;
            for (int p = 0; p < e.Quanti; ++p) {
                const int x = e.Numeri[I(p)];
                if (x == 0) continue;
                storico[I(x)] = std::max(storico[I(x)], o - ultimo[I(x)]);
                ultimo[I(x)] = o;
            }
            if (!lotto_) ++o;
        }
        Numeri90 rapporto{};
        for (int n = 1; n <= 90; ++n) {
            const std::int32_t g = storico[I(n)];
            rapporto[I(n)] = g == 0 ? 0
                                    : static_cast<std::int32_t>(std::floor(static_cast<double>(ritardo[I(n)]) /
                                                                           static_cast<double>(g) * 100.0));
        }
        Avanza(3);
        ClassificaPerLivelli(rapporto, regole_.SoloConsentiti ? Consentiti() : Tutti(), regole_.LivelloRapporto);
    }

    // --- Criteria 4 and 5: frequency of ambate
    void PuntiFrequenzaAmbate(int k) {
        if (!Carica(k)) return;
        Numeri90 frequenze{};
        for (std::int32_t d = std::max(1, inizio_); d <= std::min(fine_, UltimaEstrazione()); ++d) {
            const EstrazioneKestrel& e = e_[I(d)];
            const int letti = Letti(e);
            for (int p = 0; p < letti; ++p) ++frequenze[I(e.Numeri[I(p)])];
        }
        Avanza(k);
        ClassificaPerLivelli(frequenze, Consentiti(), 1);
    }

    // --- Criteria 6, 7 and 8: frequency of a grouping
    void PuntiFrequenzaGruppi(int k, Raggruppamento r) {
        if (!Carica(k)) return;
        std::array<std::int64_t, 10> punti{};
        const std::int32_t ultima = std::min(fine_, UltimaEstrazione());
        for (std::int32_t d = std::max(1, inizio_); d <= ultima; ++d) {
            const EstrazioneKestrel& e = e_[I(d)];
            // A missing number ends the draw's scoring before any group is scored.
            if (Letti(e) < e.Quanti || e.Quanti == 0) continue;
            std::array<int, 10> quanti{};
            for (int p = 0; p < e.Quanti; ++p) ++quanti[I(common::EtichettaDi(r, e.Numeri[I(p)]))];
            for (std::size_t g = 0; g < 10; ++g) punti[g] += quanti[g] * (quanti[g] - 1) / 2;
        }
        int scelto = -1;
        std::int64_t migliore = 0;
        for (int g : OrdineGruppi(r, k == 7 && regole_.CadenzaZeroPrima)) {
            if (punti[I(g)] > migliore) {
                migliore = punti[I(g)];
                scelto = g;
            }
        }
        if (scelto < 0) return Nota("nessun gruppo ha dato ambi nel periodo");
        Numeri90 frequenze{};
        for (std::int32_t d = std::max(1, inizio_); d <= ultima; ++d) {
            const EstrazioneKestrel& e = e_[I(d)];
            const int letti = Letti(e);
            for (int p = 0; p < letti; ++p)
                if (common::EtichettaDi(r, e.Numeri[I(p)]) == scelto) ++frequenze[I(e.Numeri[I(p)])];
        }
        Avanza(k);
        Insieme90 candidati = Consentiti();
        for (int n = 1; n <= 90; ++n) candidati[I(n)] = candidati[I(n)] && common::EtichettaDi(r, n) == scelto;
        ClassificaPerLivelli(frequenze, candidati, 1);
    }

    // --- Criteria 9, 10 and 11: delay of a grouping
    void PuntiRitardoGruppi(int k) {
        if (!Carica(k)) return;
        const Raggruppamento r = k == 9    ? Raggruppamento::DecinaNaturale
                                 : k == 10 ? Raggruppamento::Cadenza
                                           : Raggruppamento::Figura;
        inizio_ = in_.InizioRicerca;
        fine_ = previsione_;
        ContaAmbi();
        // The group whose ambi have been absent longest: the smallest last outing of its ambi.
        int scelto = -1;
        std::int32_t minimo = 0;
        for (int g : OrdineGruppi(r, false)) {
            std::int32_t valore = 0;
            for (int a = 1; a <= 90; ++a) {
                if (common::EtichettaDi(r, a) != g) continue;
                for (int b = a + 1; b <= 90; ++b)
                    if (common::EtichettaDi(r, b) == g && Freq(a, b) > 0) valore = std::max(valore, Ultima(a, b));
            }
            if (scelto < 0 || valore < minimo) {
                scelto = g;
                minimo = valore;
            }
        }
        Numeri90 ritardo{};
        if (!RitardoAttuale(ritardo)) return NotaArchivioCorto();
        Avanza(k);
        Insieme90 candidati = Consentiti();
        for (int n = 1; n <= 90; ++n) candidati[I(n)] = candidati[I(n)] && common::EtichettaDi(r, n) == scelto;
        ClassificaPerLivelli(ritardo, candidati, 1);
    }

    // Awards each place's numbers at one position, moving by the place's size, until the
    // count is reached.
    void AssegnaPosti(const std::vector<Formazione>& posti, int dimensione) {
        indice_ = 0;
        for (const Formazione& f : posti) {
            if (indice_ >= quanti_) break;
            for (int i = 0; i < dimensione; ++i) Assegna(f.n[I(i)]);
            indice_ += dimensione;
        }
    }

    // --- Criterion 12: delay of ambi and terzine
    //
    // The places are filled first by the never-out formations in scan order, then one full
    // scan per place picks the smallest last outing, ties to the latest in scan order. One
    // scan keeping the best few in that order fills the same places: a full scan over the
    // 117,480 triples is made once instead of once per place.
    void PuntiRitardoAmbiTerzine() {
        if (!Carica(12)) return;
        inizio_ = 1;
        fine_ = previsione_;
        ContaAmbi();
        auto prima = [](const Formazione& x, const Formazione& y) {
            return x.valore < y.valore || (x.valore == y.valore && x.n > y.n);
        };
        std::vector<Formazione> ambi;
        for (int a = 1; a <= 89 && ambi.size() < 8; ++a)
            for (int b = a + 1; b <= 90 && ambi.size() < 8; ++b)
                if (Consentito(a) && Consentito(b) && Freq(a, b) == 0) ambi.push_back({{a, b, 0}, 0});
        MiglioriK<decltype(prima)> altriAmbi(8 - ambi.size(), prima);
        for (int a = 1; a <= 89; ++a)
            for (int b = a + 1; b <= 90; ++b)
                if (Consentito(a) && Consentito(b) && Freq(a, b) > 0) altriAmbi.Offri({{a, b, 0}, Ultima(a, b)});
        for (const Formazione& f : altriAmbi.Tenute()) ambi.push_back(f);
        AssegnaPosti(ambi, 2);

        std::vector<Formazione> terzine;
        for (int a = 1; a <= 88 && terzine.size() < 5; ++a)
            for (int b = a + 1; b <= 89 && terzine.size() < 5; ++b)
                for (int c = b + 1; c <= 90 && terzine.size() < 5; ++c)
                    if (Consentito(a) && Consentito(b) && Consentito(c) && Freq(a, b) == 0 && Freq(b, c) == 0 &&
                        Freq(a, c) == 0)
                        terzine.push_back({{a, b, c}, 0});
        MiglioriK<decltype(prima)> altreTerzine(5 - terzine.size(), prima);
        for (int a = 1; a <= 88; ++a) {
            if (!Consentito(a)) continue;
            for (int b = a + 1; b <= 89; ++b) {
                if (!Consentito(b)) continue;
                for (int c = b + 1; c <= 90; ++c) {
                    if (!Consentito(c) || (Freq(a, b) == 0 && Freq(b, c) == 0 && Freq(a, c) == 0)) continue;
                    altreTerzine.Offri({{a, b, c}, std::max({Ultima(a, b), Ultima(b, c), Ultima(a, c)})});
                }
            }
        }
        for (const Formazione& f : altreTerzine.Tenute()) terzine.push_back(f);
        Avanza(12);
        AssegnaPosti(terzine, 3);
    }

    // --- Criterion 13: frequency of ambi and terzine
    //
    // Levels from the highest frequency (or triple sum) down, in scan order within a level:
    // that is the order of greatest value first, then scan order. One scan keeping the first
    // few in that order replaces one full scan per level.
    void PuntiFrequenzaAmbiTerzine() {
        if (!Carica(13)) return;
        ContaAmbi();
        auto prima = [](const Formazione& x, const Formazione& y) {
            return x.valore > y.valore || (x.valore == y.valore && x.n < y.n);
        };
        const std::size_t quanti = static_cast<std::size_t>(std::max(0, quanti_));
        MiglioriK<decltype(prima)> ambi((quanti + 1) / 2, prima);
        for (int a = 1; a <= 89; ++a)
            for (int b = a + 1; b <= 90; ++b)
                if (Freq(a, b) > 0) ambi.Offri({{a, b, 0}, Freq(a, b)});
        AssegnaPosti(ambi.Tenute(), 2);
        // No number restriction here: a triple of an allowed ambo and any third number has
        // the ambo's frequency, and all three numbers are rewarded.
        MiglioriK<decltype(prima)> terzine((quanti + 2) / 3, prima);
        for (int a = 1; a <= 88; ++a)
            for (int b = a + 1; b <= 89; ++b) {
                const std::int32_t ab = Freq(a, b);
                for (int c = b + 1; c <= 90; ++c) {
                    const std::int32_t somma = ab + Freq(b, c) + Freq(a, c);
                    if (somma > 0) terzine.Offri({{a, b, c}, somma});
                }
            }
        AssegnaPosti(terzine.Tenute(), 3);
        Avanza(13);
    }

    // --- Criterion 14: randomness
    void PuntiAleatorieta() {
        if (!Carica(14)) return;
        Avanza(14);
        if (quanti_ > 0 && previsione_ - 7 - quanti_ < 1) return NotaArchivioCorto();
        int posizione = 0; // 10eLotto: grows with the usable draws only
        for (int e = 1; e <= quanti_; ++e) {
            const EstrazioneKestrel* d = Estrazione(previsione_ - 7 - e);
            if (!d || !d->Valida) continue;
            int x = 0;
            if (in_.Gioco == GiocoKestrel::DieciELotto) {
                // Past the draw's last number there is no position left to give.
                if (posizione >= d->Quanti) break;
                x = d->Numeri[I(posizione++)];
            } else if (e <= d->Quanti) {
                x = d->Numeri[I(e - 1)];
            }
            if (x == 0 || !Consentito(x)) continue;
            Assegna(x);
            ++indice_;
        }
    }
};

} // namespace

EstrazioneKestrel EstrazioneLotto(const common::RecordEstrazione& r, int ruota) {
    EstrazioneKestrel e;
    if (ruota < 1 || ruota > 11) return e;
    e.Quanti = 5;
    for (std::size_t p = 0; p < 5; ++p) e.Numeri[p] = r.Ruote[ruota - 1][p];
    e.Valida = e.Numeri[0] != 0;
    return e;
}

EstrazioneKestrel Estrazione10eLotto(const common::RecordEstrazione& r) {
    EstrazioneKestrel e;
    std::array<std::int32_t, 21> numeri{};
    if (common::Deriva10eLotto(r, numeri) < 0) return e;
    e.Quanti = 20;
    e.Valida = true;
    for (std::size_t p = 0; p < 20; ++p) e.Numeri[p] = static_cast<std::uint8_t>(numeri[p + 1]);
    return e;
}

EstrazioneKestrel EstrazioneSuperEnalotto(const common::RecordSuperEnalotto& r) {
    EstrazioneKestrel e;
    e.Quanti = 6;
    e.Valida = true;
    for (std::size_t p = 0; p < 6; ++p) {
        e.Numeri[p] = r.Numeri[p];
        if (r.Numeri[p] < 1 || r.Numeri[p] > 90) e.Valida = false;
    }
    return e;
}

namespace {
template <class R, class F>
EstrazioniKestrel Tutte(std::span<const R> archivio, F una) {
    EstrazioniKestrel out(archivio.size() + 1);
    for (std::size_t d = 1; d <= archivio.size(); ++d) out[d] = una(archivio[d - 1]);
    return out;
}
} // namespace

EstrazioniKestrel EstrazioniLotto(std::span<const common::RecordEstrazione> archivio, int ruota) {
    return Tutte(archivio, [ruota](const common::RecordEstrazione& r) { return EstrazioneLotto(r, ruota); });
}

EstrazioniKestrel Estrazioni10eLotto(std::span<const common::RecordEstrazione> archivio) {
    return Tutte(archivio, [](const common::RecordEstrazione& r) { return Estrazione10eLotto(r); });
}

EstrazioniKestrel EstrazioniSuperEnalotto(std::span<const common::RecordSuperEnalotto> archivio) {
    return Tutte(archivio, [](const common::RecordSuperEnalotto& r) { return EstrazioneSuperEnalotto(r); });
}

const std::string& DescrizioneCriterio(GiocoKestrel gioco, int k) {
    static const std::array<std::string, 15> lotto{"",
                                                   "Numeri spia (posizione variabile)",
                                                   "Numeri spia (posizione assoluta)",
                                                   "Rapporto ritardo attuale/storico",
                                                   "Frequenza ambate (1)",
                                                   "Frequenza ambate (2)",
                                                   "Frequenza decine naturali",
                                                   "Frequenza cadenze",
                                                   "Frequenza figure",
                                                   "Ritardo decine naturali",
                                                   "Ritardo cadenze",
                                                   "Ritardo figure",
                                                   "Ritardo ambi e terzine",
                                                   "Frequenza Ambi e terzine",
                                                   "Aleatorietà"};
    static const std::string spia = "Numeri spia";
    if (gioco != GiocoKestrel::Lotto && k == 1) return spia;
    return lotto[I(std::clamp(k, 0, 14))];
}

bool CriterioAttivo(GiocoKestrel gioco, int k) {
    return gioco == GiocoKestrel::Lotto || (k != 2 && k != 12 && k != 13);
}

RisultatoKestrel EseguiKestrel(const InputKestrel& input, const std::function<bool()>& stop) {
    static const EstrazioniKestrel nessuna;
    InputKestrel in = input;
    if (!in.Estrazioni) in.Estrazioni = &nessuna;
    return Corsa(in).Esegui(stop);
}

} // namespace forecast
