/*
 * Builds the runnable delay analyses: titles, a possible refusal, and two closures the caller runs
 * later, one for the delays in progress and one for the history. The delays in progress come from
 * a backward scan of the archive that ends at the period's last draw; the histories walk the
 * period forward and keep the longest delay or the greatest sum. Both give lines with a ranking
 * key, not sorted here. A stop met while walking wheels or groups ends the section with no value
 * instead of a partial list.
 */
#include "common/SoloCalcolo.h"
#include "forecast/ambatadelays/RitardiAmbata.h"

#include "forecast/ambatadelays/LetturaRitardi.h"
#include "vb/vb.h"

namespace forecast::ritardiambata {

using namespace lettura;

namespace lettura {

int QuanteScelte(const std::array<bool, 12>& ruote) {
    int n = 0;
    for (int w = 1; w <= 11; ++w) n += Scelta(ruote, w) ? 1 : 0;
    return n;
}

int QuantePosizioni(const Parametri& p) {
    int n = 0;
    for (int pos = 1; pos <= 5; ++pos) n += Posizione(p, pos) ? 1 : 0;
    return n;
}

// An empty result means enough wheels, so it can go straight into Rifiuto, where empty means no
// refusal.
std::string RuoteInsufficienti(const Parametri& p, int necessarie) {
    if (QuanteScelte(p.Ruote) >= necessarie) return {};
    return "E' necessario selezionare almeno " + std::to_string(necessarie) + " ruote !";
}

// The span handed to f points into the local g, which the loops keep changing, so f must copy the
// wheels it wants to keep. Too few chosen wheels give no call of f and still return true.
bool PerGruppi(const std::array<bool, 12>& scelte, int k, const Controllo& c, const std::function<void(int)>& primo,
               const std::function<void(std::span<const int>)>& f) {
    std::array<int, 3> g{};
    if (k == 1) {
        for (g[0] = 1; g[0] <= 11; ++g[0]) {
            if (c.Stop()) return false;
            if (primo) primo(g[0]);
            if (Scelta(scelte, g[0])) f(std::span<const int>(g.data(), 1));
        }
        return true;
    }
    // The first wheel leaves room for the others: pairs start at 10 at most (10-11), triples at 9
    // (9-10-11).
    for (g[0] = 1; g[0] <= 12 - k; ++g[0]) {
        if (primo) primo(g[0]);
        if (!Scelta(scelte, g[0])) continue;
        if (k == 2) {
            for (g[1] = g[0] + 1; g[1] <= 11; ++g[1]) {
                if (c.Stop()) return false;
                if (Scelta(scelte, g[1])) f(std::span<const int>(g.data(), 2));
            }
            continue;
        }
        for (g[1] = g[0] + 1; g[1] <= 10; ++g[1]) {
            if (!Scelta(scelte, g[1])) continue;
            for (g[2] = g[1] + 1; g[2] <= 11; ++g[2]) {
                if (c.Stop()) return false;
                if (Scelta(scelte, g[2])) f(std::span<const int>(g.data(), 3));
            }
        }
    }
    return true;
}

std::vector<std::vector<int>> Gruppi(const std::array<bool, 12>& scelte, int k) {
    std::vector<std::vector<int>> gruppi;
    // The empty Controllo never stops, so the result of PerGruppi needs no check.
    PerGruppi(scelte, k, {}, {}, [&](std::span<const int> g) { gruppi.emplace_back(g.begin(), g.end()); });
    return gruppi;
}

void RitardiInCorso::Leggi(const common::RecordEstrazione& r, int w, const std::array<bool, 6>& posizioni) {
    // The numbers are held back until the draw is read, because a gap decides whether it counts.
    // With 7 complete draws behind, a whole draw stores 8 for its numbers and a broken one stores
    // 7 for those before the gap; either way their Ritardo is 0 at once.
    std::array<int, 5> visti{};
    std::size_t quanti = 0;
    bool completa = true;
    for (int pos = 1; pos <= 5 && completa; ++pos) {
        if (!posizioni[static_cast<std::size_t>(pos)]) continue;
        const int n = NumeroIn(r, w, pos);
        if (n == 0)
            completa = false;
        else
            visti[quanti++] = n;
    }
    if (completa) ++complete_;
    for (std::size_t i = 0; i < quanti; ++i) ultima_[static_cast<std::size_t>(visti[i])] = complete_;
}

} // namespace lettura

namespace {

std::string Sigle(std::span<const int> ruote) {
    std::string s;
    for (int w : ruote) s += (s.empty() ? "" : "-") + Sigla(w);
    return s;
}

std::string RigaNumero(int n, std::span<const int> ruote, std::int32_t valore) {
    return " " + vb::ADestra(n, 3) + " su " + Sigle(ruote) + " rit. " + vb::ADestra(valore, 4);
}

// The longest runs of counted draws that an outing of each number on the group ended, and
// the draw that ended each. Analysis 0 starts from the current delays and loses a draw that
// lacks a number at a chosen position; the groups start from 0 and count a draw where one
// of their wheels drew.
struct Massimi {
    std::array<std::int32_t, 91> Valore{};
    std::array<std::int32_t, 91> Estrazione{};
};

// ultima holds the count at each number's last outing, 0 when there was none. Out at counted draw
// 3 and again at 10, a number closes a gap of 10 - 3 - 1 = 6. A second meeting under the same
// count gives -1 and leaves the maximum alone. The strict comparison keeps the earliest of equal
// gaps, and a gap of 0 never records a draw.
void Chiudi(Massimi& m, std::array<std::int32_t, 91>& ultima, std::int32_t valide, int n, std::int32_t d) {
    const auto i = static_cast<std::size_t>(n);
    const std::int32_t gap = valide - ultima[i] - 1;
    ultima[i] = valide;
    if (gap > m.Valore[i]) {
        m.Valore[i] = gap;
        m.Estrazione[i] = d;
    }
}

// Starting from the current delays, only a longer closed gap takes over: with 40 current, a gap of
// 40 changes nothing and one of 41 stores its draw. An Estrazione left at 0 therefore marks a
// number whose record is its current delay.
Massimi StoricoUnaRuota(Archivio a, const Parametri& p, int w, const std::array<std::int32_t, 91>& correnti) {
    Massimi m;
    m.Valore = correnti;
    std::array<std::int32_t, 91> ultima{};
    UsciteRuota(a, p, w, [&](int n, std::int32_t valide, std::int32_t d) { Chiudi(m, ultima, valide, n, d); });
    return m;
}

Massimi StoricoGruppo(Archivio a, const Parametri& p, std::span<const int> ruote) {
    Massimi m;
    std::array<std::int32_t, 91> ultima{};
    std::int32_t valide = 0;
    for (std::int32_t d = InizioArchivio(p.Periodo.Inizio); d <= FineArchivio(a, p.Periodo.Fine); ++d) {
        const auto& r = Record(a, d);
        // A draw counts where one of the group's wheels drew, pairs and triples alike: a
        // wheel that began later lengthens no delay before its first draw, and takes none
        // from the others.
        if (!Valida(p, r) || std::none_of(ruote.begin(), ruote.end(), [&](int w) { return common::RuotaEstratta(r, w); }))
            continue;
        // Raised once per draw, before the wheels are read, so a number drawn on two wheels of the
        // group closes one gap, not two.
        ++valide;
        for (int w : ruote)
            for (int pos = 1; pos <= 5; ++pos) {
                const int n = Posizione(p, pos) ? NumeroIn(r, w, pos) : 0;
                // Unlike in UsciteRuota, a missing number is only skipped: the wheel's later
                // positions are still read and the draw stays counted.
                if (n != 0 && p.Filtro.NumeroConsentito(n)) Chiudi(m, ultima, valide, n, d);
            }
    }
    return m;
}

// The k greatest delays of a wheel (k = 2 or 3), each held by the lowest number not named
// before it: equal delays name different numbers, the lower first.
struct PiuRitardati {
    std::array<std::int32_t, 3> Ritardo{};
    std::array<int, 3> Numero{};
    std::int32_t Somma = 0;
};

// Finds the k greatest values first, then the numbers that hold them. If 12 and 40 both stand at
// 50 and nothing is higher, k = 2 gives the values 50 and 50, the numbers 12 and 40, and a sum of
// 100.
PiuRitardati PrimiK(const std::array<std::int32_t, 91>& r, int k) {
    PiuRitardati m;
    const auto kk = static_cast<std::size_t>(k);
    for (std::size_t n = 1; n <= 90; ++n)
        for (std::size_t j = 0; j < kk; ++j)
            if (r[n] > m.Ritardo[j]) {
                // Shifting from the last place up means no value is overwritten before it is
                // copied; the break then keeps the same number from taking a second place.
                for (std::size_t s = kk - 1; s > j; --s) m.Ritardo[s] = m.Ritardo[s - 1];
                m.Ritardo[j] = r[n];
                break;
            }
    for (std::size_t j = 0; j < kk; ++j) {
        for (int n = 1; n <= 90 && m.Numero[j] == 0; ++n)
            if (r[static_cast<std::size_t>(n)] == m.Ritardo[j] && std::find(m.Numero.begin(), m.Numero.end(), n) == m.Numero.end())
                m.Numero[j] = n;
        m.Somma += m.Ritardo[j];
    }
    return m;
}

Candidato RigaPiuRitardati(const PiuRitardati& m, int k, int w) {
    std::string testo = vb::ADestra(m.Somma, 4) + " : ";
    for (std::size_t j = 0; j < static_cast<std::size_t>(k); ++j)
        testo += (j ? " - " : "") + vb::ADestra(m.Numero[j], 3) + " rit. " + vb::ADestra(m.Ritardo[j], 4);
    return {m.Somma, testo + " su " + Sigla(w)};
}

} // namespace

std::string DataDi(Archivio a, std::int32_t n) {
    // Must come before the clamp, whose upper bound would be 0, below its lower one, which
    // std::clamp does not allow.
    if (a.empty()) return "07/01/1871";
    n = std::clamp<std::int32_t>(n, 1, static_cast<std::int32_t>(a.size()));
    const auto& r = Record(a, n);
    // Data is cut as day, month and year: 05121999 becomes 05/12/1999.
    return std::string(r.Data, 2) + "/" + std::string(r.Data + 2, 2) + "/" + std::string(r.Data + 4, 4);
}

// The restriction filter and the period's start play no part here, so the scan may go back beyond
// the period.
std::array<std::int32_t, 91> RitardiCorrenti(Archivio a, std::int32_t fine, std::span<const int> ruote,
                                            const std::array<bool, 6>& posizioni) {
    std::array<std::int32_t, 91> ritardo{};
    std::array<bool, 91> visto{};
    int visti = 0;
    std::int32_t lette = 0, estensione = 0, complete = 0;
    fine = FineArchivio(a, fine);
    for (;;) {
        // With 88 numbers met after 30 draws the limit moves to 40, and the scan ends there if the
        // last two have turned up by then. Draws read after the last meeting alter no delay, since
        // complete then matters only for numbers still missing.
        if (lette >= 30 + estensione) {
            if (visti == 90) break;
            estensione += 10;
        }
        // Keeps fine - lette at 1 or more; a fine of 0 or less reads nothing and leaves every
        // delay at 0.
        if (lette >= fine) break;
        const auto& r = Record(a, fine - lette);
        // Over several wheels a draw counts where one of them drew it whole, as in the delays
        // window; each wheel is read up to its own gap.
        bool contata = false;
        for (int w : ruote) {
            bool completa = true;
            for (int pos = 1; pos <= 5 && completa; ++pos) {
                if (!posizioni[static_cast<std::size_t>(pos)]) continue;
                const int n = NumeroIn(r, w, pos);
                if (n == 0) {
                    completa = false;
                } else if (!visto[static_cast<std::size_t>(n)]) {
                    visto[static_cast<std::size_t>(n)] = true;
                    // complete does not yet include the draw being read, so a number of the last
                    // draw gets 0, and all wheels of one draw share the same count.
                    ritardo[static_cast<std::size_t>(n)] = complete;
                    ++visti;
                }
            }
            contata = contata || completa;
        }
        if (contata) ++complete;
        ++lette;
    }
    // A number not met in the scan takes all the counted draws as its delay: a minimum, not a
    // measured distance.
    for (std::size_t n = 1; n <= 90; ++n)
        if (!visto[n]) ritardo[n] = complete;
    return ritardo;
}

Analisi RitardoCronologico(Archivio a, const Parametri& p, int ruotePerGruppo) {
    Analisi an;
    if (ruotePerGruppo == 1) {
        an.Titolo = "Ritardo cronologico assoluto";
        an.Correnti = [a, p](const Controllo&) -> Sezione {
            std::vector<Candidato> righe;
            for (int w = 1; w <= 11; ++w) {
                if (!Scelta(p.Ruote, w)) continue;
                const int ruota[1] = {w};
                const auto r = RitardiCorrenti(a, p.Periodo.Fine, ruota, p.Posizioni);
                for (int n = 1; n <= 90; ++n)
                    righe.push_back({r[static_cast<std::size_t>(n)], RigaNumero(n, ruota, r[static_cast<std::size_t>(n)])});
            }
            return righe;
        };
        // Each wheel's history starts from its current delays.
        an.Storico = [a, p](const Controllo& c) -> Sezione {
            std::vector<Candidato> righe;
            const bool finito = PerRuotaScelta(p, c, [&](int w) {
                const int g[1] = {w};
                const Massimi m = StoricoUnaRuota(a, p, w, RitardiCorrenti(a, p.Periodo.Fine, g, p.Posizioni));
                for (int n = 1; n <= 90; ++n) {
                    const auto i = static_cast<std::size_t>(n);
                    // Draw 0 means no closed gap beat the current delay, so the line says the
                    // record is still running instead of giving a date.
                    righe.push_back({m.Valore[i], RigaNumero(n, g, m.Valore[i]) +
                                                      (m.Estrazione[i] != 0 ? " il " + DataDi(a, m.Estrazione[i])
                                                                            : "  ---> STORICO IN CORSO")});
                }
            });
            if (!finito) return std::nullopt;
            return righe;
        };
    } else {
        an.Titolo = "Ritardo cronologico assoluto di 1 n. in " + std::to_string(ruotePerGruppo) + " ruote";
        // The closures are filled in even when this is set; with too few wheels they would find no
        // group and return an empty list.
        an.Rifiuto = RuoteInsufficienti(p, ruotePerGruppo);
        an.StoricoIntestatoPrima = true;
        an.Correnti = [a, p, ruotePerGruppo](const Controllo& c) -> Sezione {
            std::vector<Candidato> righe;
            // Each group costs its own backward scan and adds 90 lines: eleven chosen wheels make
            // 55 pairs or 165 triples, so 4950 or 14850 lines.
            const bool finito = PerGruppi(p.Ruote, ruotePerGruppo, c, {}, [&](std::span<const int> g) {
                const auto r = RitardiCorrenti(a, p.Periodo.Fine, g, p.Posizioni);
                for (int n = 1; n <= 90; ++n)
                    righe.push_back({r[static_cast<std::size_t>(n)], RigaNumero(n, g, r[static_cast<std::size_t>(n)])});
            });
            if (!finito) return std::nullopt;
            return righe;
        };
        an.Storico = [a, p, ruotePerGruppo](const Controllo& c) -> Sezione {
            std::vector<Candidato> righe;
            // Ten steps whatever the wheels: one per first wheel of a pair, or of a triple and
            // then full.
            c.Barra(0, 10);
            const bool finito = PerGruppi(
                p.Ruote, ruotePerGruppo, c, [&](int w1) { c.Barra(w1, 10); },
                [&](std::span<const int> g) {
                    const Massimi m = StoricoGruppo(a, p, g);
                    for (int n = 1; n <= 90; ++n) {
                        const auto i = static_cast<std::size_t>(n);
                        righe.push_back({m.Valore[i], RigaNumero(n, g, m.Valore[i]) + " il " + DataDi(a, m.Estrazione[i])});
                    }
                });
            if (!finito) return std::nullopt;
            c.Barra(10, 10);
            return righe;
        };
    }
    an.TitoloStorico = an.Titolo + " - Storico ";
    return an;
}

// The current section gives each chosen wheel's greatest delays at the period's end; the history
// gives one line per wheel, for the draw after which their sum stood highest.
Analisi RitardoNumeriStessaRuota(Archivio a, const Parametri& p, int quanti) {
    Analisi an;
    an.Titolo = "Ritardo cronologico assoluto " + std::to_string(quanti) + " numeri stessa ruota";
    an.TitoloStorico = an.Titolo + " - Storico ";
    an.Correnti = [a, p, quanti](const Controllo&) -> Sezione {
        std::vector<Candidato> righe;
        for (int w = 1; w <= 11; ++w) {
            if (!Scelta(p.Ruote, w)) continue;
            const int ruota[1] = {w};
            righe.push_back(
                RigaPiuRitardati(PrimiK(RitardiCorrenti(a, p.Periodo.Fine, ruota, p.Posizioni), quanti), quanti, w));
        }
        return righe;
    };
    an.Storico = [a, p, quanti](const Controllo& c) -> Sezione {
        std::vector<Candidato> righe;
        const bool finito = PerRuotaScelta(p, c, [&](int w) {
            // These delays start from 0 at the period's first draw, while the current section
            // reads back as far as it needs.
            Progressivi progressivo{};
            std::optional<Candidato> migliore;
            for (std::int32_t d = InizioArchivio(p.Periodo.Inizio); d <= FineArchivio(a, p.Periodo.Fine); ++d) {
                const auto& r = Record(a, d);
                if (d < p.PrimaEstrazioneRuota[static_cast<std::size_t>(w)] || !Valida(p, r) || NumeroIn(r, w, 1) == 0)
                    continue;
                std::array<int, 6> estratti{};
                for (int pos = 1; pos <= 5; ++pos) {
                    const int n = Posizione(p, pos) ? NumeroIn(r, w, pos) : 0;
                    if (n != 0 && p.Filtro.NumeroConsentito(n)) estratti[static_cast<std::size_t>(pos)] = n;
                }
                // The delays advance before they are ranked, so the sum is the one standing after
                // this draw.
                Avanza(progressivo, estratti);
                Candidato riga = RigaPiuRitardati(PrimiK(progressivo, quanti), quanti, w);
                // The date joins the text before the comparison, so equal sums are settled by the
                // whole line: the greater text wins, not necessarily the later draw.
                riga.Testo += " il " + DataDi(a, d);
                if (!migliore || Precede(*migliore, riga)) migliore = std::move(riga);
            }
            if (migliore) righe.push_back(std::move(*migliore));
        });
        if (!finito) return std::nullopt;
        return righe;
    };
    return an;
}

// Options 3 to 6 alternate between one wheel and different wheels, first for two numbers, then for
// three. A value outside 0 to 13 falls to the last analysis.
Analisi PerOpzione(Archivio a, const Parametri& p, int opzione) {
    switch (opzione) {
    case 0:
    case 1:
    case 2: return RitardoCronologico(a, p, opzione + 1);
    case 3: return RitardoNumeriStessaRuota(a, p, 2);
    case 4: return RitardoNumeriRuoteDiverse(a, p, 2);
    case 5: return RitardoNumeriStessaRuota(a, p, 3);
    case 6: return RitardoNumeriRuoteDiverse(a, p, 3);
    case 7: return SommaRitardiConsecutivi(a, p);
    case 8: return RitardoNumeriInFormazione(a, p);
    case 9: return RitardoGlobale(a, p, 2);
    case 10: return RitardoGlobale(a, p, 3);
    case 11: return RitardoIsocrono(a, p, 2);
    case 12: return RitardoIsocrono(a, p, 3);
    case 13: return RitardoDiPosizione(a, p);
    default: return RitardoPosizioneDerivata(a, p);
    }
}

} // namespace forecast::ritardiambata
