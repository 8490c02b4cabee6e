/*
 * Builds two analyses as sets of callbacks that share one scan result through a shared pointer.
 * Prepara must run first: it walks the draws in order, bringing each wheel's delays up to date and
 * turning them into run lengths, and it empties the shared result when the scan is stopped.
 * Correnti and Storico then only read that result and return nothing while it is empty. The first
 * analysis ranks the numbers within each chosen wheel and counts how long each holds its place;
 * the second looks at all eleven wheels together and keeps lists of the pairs at the greatest
 * delay. In both, the history starts from the current lines.
 */
#include "common/SoloCalcolo.h"
// How long a number keeps its place in the ranking of its wheel's delays (position delay),
// and how long a number and wheel keep the greatest delay of all wheels (derived position
// delay): one forward pass, then the runs still going and those the period closed.
#include "forecast/ambatadelays/LetturaRitardi.h"
#include "vb/vb.h"

#include <cctype>
#include <memory>

namespace forecast::ritardiambata {

using namespace lettura;

namespace lettura {

// Dense ranking: equal delays share a place and the next smaller delay takes the following one, so
// delays 40, 40, 37 give places 1, 1, 2. Places start at 1, and slot 0 stays 0 because numbers
// index the array directly.
std::array<std::int32_t, 91> PostiDensi(const Progressivi& r) {
    std::array<std::pair<std::int32_t, int>, 90> ordine{};
    for (int n = 1; n <= 90; ++n) ordine[static_cast<std::size_t>(n - 1)] = {r[static_cast<std::size_t>(n)], n};
    // Only the delay is compared; the order among equal delays does not matter, since they all
    // receive the same place.
    std::sort(ordine.begin(), ordine.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
    std::array<std::int32_t, 91> posto{};
    std::int32_t p = 0;
    for (std::size_t i = 0; i < ordine.size(); ++i) {
        if (i == 0 || ordine[i].first != ordine[i - 1].first) ++p;
        posto[static_cast<std::size_t>(ordine[i].second)] = p;
    }
    return posto;
}

} // namespace lettura

namespace {

// The numbers of wheel w at the chosen positions that the restriction allows; nothing when
// a chosen position has no number, the wheel then staying as it was.
std::optional<std::array<int, 6>> Estratti(const Parametri& p, const common::RecordEstrazione& r, int w) {
    std::array<int, 6> estratti{};
    for (int pos = 1; pos <= 5; ++pos) {
        if (!Posizione(p, pos)) continue;
        const int n = NumeroIn(r, w, pos);
        if (n == 0) return std::nullopt;
        // A number the restriction excludes leaves its slot at 0, like an unchosen position, but
        // the wheel still counts as drawn.
        if (p.Filtro.NumeroConsentito(n)) estratti[static_cast<std::size_t>(pos)] = n;
    }
    return estratti;
}

// --- Position delay ---

struct StatoPosizione {
    // Posizione 0 is no real place, so the first ranking of a number always opens a new run of 1.
    std::int32_t Posizione = 0, Colpi = 0, Ritardo = 0;
};
// The longest run on one place, with the delay and the draw at which it reached that length.
struct RecordPosizione {
    std::int32_t Colpi = 0, Ritardo = 0, Estrazione = 0;
};

// Attuali holds the run in progress by number and wheel; Record holds the best run for each place
// as well.
struct Posizioni {
    std::array<std::array<StatoPosizione, 12>, 91> Attuali{};
    // By number, wheel and place 1 to 90.
    std::vector<RecordPosizione> Record = std::vector<RecordPosizione>(91 * 12 * 91);
    // Row-major index with the place varying fastest. The greatest, for number 90, wheel 11 and
    // place 90, is (90 * 12 + 11) * 91 + 90 = 99371, the last of the 91 * 12 * 91 elements.
    RecordPosizione& In(int n, int w, int r) { return Record[static_cast<std::size_t>((n * 12 + w) * 91 + r)]; }
};

bool ScorriPosizioni(Archivio a, const Parametri& p, const Controllo& c, Posizioni& s) {
    std::array<Progressivi, 12> ritardi{};
    const double massimo = p.Periodo.Fine - p.Periodo.Inizio;
    c.Barra(0, massimo);
    for (std::int32_t d = InizioArchivio(p.Periodo.Inizio); d <= FineArchivio(a, p.Periodo.Fine); ++d) {
        if ((d - p.Periodo.Inizio) % 50 == 0) c.Barra(d - p.Periodo.Inizio, massimo);
        if (c.Stop()) return false;
        const auto& r = Record(a, d);
        if (!Valida(p, r)) continue;
        for (int w = 1; w <= 11; ++w) {
            if (!Scelta(p.Ruote, w)) continue;
            const auto estratti = Estratti(p, r, w);
            // An incomplete wheel is passed over whole: its delays, places and runs stay as they
            // were, so the gap neither lengthens nor breaks a run.
            if (!estratti) continue;
            auto& rw = ritardi[static_cast<std::size_t>(w)];
            std::int32_t m = 0;
            // Taken before Avanza applies the draw, so the wait of a number that comes out now
            // still counts. A delay of 50 before this draw gives 51 and lets the ranking go ahead.
            for (std::size_t n = 1; n <= 90; ++n) m = std::max(m, rw[n] + 1);
            Avanza(rw, *estratti);
            // No ranking before a wheel has waited more than 50 draws for some number.
            if (m <= 50) continue;
            const auto posto = PostiDensi(rw);
            for (int n = 1; n <= 90; ++n) {
                auto& st = s.Attuali[static_cast<std::size_t>(n)][static_cast<std::size_t>(w)];
                const std::int32_t pn = posto[static_cast<std::size_t>(n)];
                // A run grows while the place is unchanged and restarts at 1 otherwise: places 3,
                // 3, 4 give 1, 2, 1. The comparison must come before Posizione is overwritten.
                st.Colpi = st.Posizione == pn ? st.Colpi + 1 : 1;
                st.Posizione = pn;
                st.Ritardo = rw[static_cast<std::size_t>(n)];
                auto& rec = s.In(n, w, pn);
                // A growing run keeps replacing its own record, so the record ends with the run's
                // last draw. The strict comparison leaves the earlier of two equally long runs in
                // place.
                if (st.Colpi > rec.Colpi) rec = {st.Colpi, st.Ritardo, d};
            }
        }
    }
    c.Barra(massimo, massimo);
    return true;
}

// The bracket opened before Rc is left for the caller to close, since the history adds a date
// after it. The delay is a divisor, so callers pass only delays above 0; 12 draws at delay 48 give
// 0.25.
std::string RigaPosizione(int n, int w, std::int32_t posto, std::int32_t colpi, std::int32_t ritardo) {
    return vb::ADestra(n, 3) + " su " + Sigla(w) + " in " + vb::ADestra(posto, 2) + "' pos. per " + vb::ADestra(colpi, 3) +
           " colpi (Rc = " + vb::ADestra(ritardo, 3) + " - " +
           vb::Format(static_cast<double>(colpi) / ritardo, "0.000", true);
}

// --- Derived position delay ---

struct Capo {
    // One line of a leaders' list: a pair of number and wheel, with the delay it led with at that
    // draw.
    int Numero = 0, Ruota = 0;
    std::int32_t Ritardo = 0, Estrazione = 0;
};

std::string Testa(const Capo& c) { return vb::ADestra(c.Numero, 2) + " su " + Sigla(c.Ruota); }
std::string RigaCapo(Archivio a, const Capo& c) {
    return Testa(c) + " - Rc " + vb::ADestra(c.Ritardo, 3) + "  il " + DataDi(a, c.Estrazione);
}
// Delay and draw are left out on purpose, as both change from one draw to the next while the pair
// stays the same.
bool StessaTesta(const Capo& x, const Capo& y) { return x.Numero == y.Numero && x.Ruota == y.Ruota; }

// The draw's date as a day serial, so that two dates can be subtracted. Data is read as day, month
// and four-digit year: "05032020" is 5 March 2020. A character that is not a digit counts as 0.
std::int32_t Giorno(Archivio a, std::int32_t d) {
    const char* s = Record(a, d).Data;
    auto cifre = [s](int da, int quante) {
        int v = 0;
        for (int i = da; i < da + quante; ++i) v = v * 10 + (std::isdigit(static_cast<unsigned char>(s[i])) ? s[i] - '0' : 0);
        return v;
    };
    return vb::DateSerial(cifre(4, 4), cifre(2, 2), cifre(0, 2));
}

// The run-in of counted draws before leaders are sought: the fewer positions, the longer.
std::int32_t Rodaggio(const Parametri& p) { return 1500 - 250 * QuantePosizioni(p); }
// Reading starts early enough for the run-in to end where the period begins. With five positions
// the run-in is 250, so a period from draw 1000 is read from 750 and, if all draws count, 1000 is
// the first to give leaders. Near the archive's start the result is held at 1 and the run-in uses
// up part of the period.
std::int32_t PrimaLetta(const Parametri& p) { return std::max<std::int32_t>(1, p.Periodo.Inizio - Rodaggio(p)); }

// The leaders' lists: every pair at the greatest delay continues the list whose last line
// is its own, else takes a list not yet used in this draw. The lists grow as needed.
bool ScorriCapi(Archivio a, const Parametri& p, const Controllo& c, std::vector<std::vector<Capo>>& liste) {
    const std::int32_t rodaggio = Rodaggio(p), prima = PrimaLetta(p);
    const double massimo = p.Periodo.Fine - prima;
    std::array<Progressivi, 12> ritardi{};
    std::int32_t valide = 0;
    c.Barra(0, massimo);
    for (std::int32_t d = prima; d <= FineArchivio(a, p.Periodo.Fine); ++d) {
        if ((d - prima) % 50 == 0) c.Barra(d - prima, massimo);
        if (c.Stop()) return false;
        const auto& r = Record(a, d);
        if (!Valida(p, r)) continue;
        ++valide;
        for (int w = 1; w <= 11; ++w) {
            // A wheel takes part only from its own first draw; until then its delays stay 0.
            if (d < p.PrimaEstrazioneRuota[static_cast<std::size_t>(w)]) continue;
            if (const auto estratti = Estratti(p, r, w)) Avanza(ritardi[static_cast<std::size_t>(w)], *estratti);
        }
        // Only counted draws wear down the run-in, so skipped ones push the first leaders later.
        if (valide <= rodaggio) continue;
        std::int32_t m = 0;
        // The maximum runs over every wheel, whatever the chosen wheels are, and each pair tied at
        // it becomes a leader of this draw.
        for (int w = 1; w <= 11; ++w)
            for (std::size_t n = 1; n <= 90; ++n) m = std::max(m, ritardi[static_cast<std::size_t>(w)][n]);
        std::vector<bool> usata(liste.size());
        // Counts the leaders already placed in this draw and gives the list where the search for a
        // free one begins.
        std::size_t i = 0;
        for (int w = 1; w <= 11; ++w)
            for (int n = 1; n <= 90; ++n) {
                if (ritardi[static_cast<std::size_t>(w)][static_cast<std::size_t>(n)] != m) continue;
                const Capo capo{n, w, m, d};
                std::size_t j = 0;
                while (j < liste.size() && (liste[j].empty() || !StessaTesta(liste[j].back(), capo))) ++j;
                if (j == liste.size()) {
                    auto libera = [&](std::size_t k) { return k >= usata.size() || !usata[k]; };
                    // If the first leader continued list 1, the second arrives with i = 1, finds
                    // that list used and takes list 2. The list taken may end with another pair;
                    // its older lines stay, and the readers split runs where the pair changes.
                    j = libera(i) ? i : libera(i + 1) ? i + 1 : i + 2;
                }
                if (j >= liste.size()) liste.resize(j + 1);
                if (j >= usata.size()) usata.resize(j + 1);
                liste[j].push_back(capo);
                usata[j] = true;
                ++i;
            }
    }
    c.Barra(massimo, massimo);
    return true;
}

// The run length serves both as the sorting key and as the printed figure.
Candidato RigaRpd(std::int32_t colpi, const char* sigla, const std::string& testo) {
    return {colpi, std::string(sigla) + vb::ADestra(colpi, 4) + " --> " + testo};
}

// The lines in the order of a sorted list that compares letters without regard to case,
// greatest first, at most quante.
std::vector<Candidato> Elenca(std::vector<Candidato> righe, int quante) {
    // Without this, "RPD" and "Rpd" lines of equal length would be separated by their label
    // instead of being ordered by number and wheel.
    auto minuscolo = [](std::string s) {
        for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return s;
    };
    std::stable_sort(righe.begin(), righe.end(), [&](const Candidato& x, const Candidato& y) {
        return x.Chiave != y.Chiave ? x.Chiave > y.Chiave : minuscolo(x.Testo) > minuscolo(y.Testo);
    });
    if (righe.size() > static_cast<std::size_t>(quante)) righe.resize(static_cast<std::size_t>(quante));
    return righe;
}

} // namespace

Analisi RitardoDiPosizione(Archivio a, const Parametri& p) {
    Analisi an;
    an.Titolo = "Ritardo di posizione";
    an.TitoloStorico = an.Titolo + " - Storico ";
    an.RigaVuota = "     ";
    // Shared because the callbacks are separate closures that must see the same scan; it is empty
    // before Prepara and after a stop.
    auto stato = std::make_shared<std::optional<Posizioni>>();
    // The whole scan comes before anything is written: a stop leaves nothing of the run.
    an.Prepara = [a, p, stato](const Controllo& c) {
        stato->emplace();
        if (ScorriPosizioni(a, p, c, **stato)) return true;
        stato->reset();
        return false;
    };
    // Dereferences the scan without checking, so both callers test has_value first.
    auto correnti = [stato] {
        std::vector<Candidato> righe;
        for (int n = 1; n <= 90; ++n)
            for (int w = 1; w <= 11; ++w) {
                const auto& st = (*stato)->Attuali[static_cast<std::size_t>(n)][static_cast<std::size_t>(w)];
                // Colpi is 0 for a wheel that was never ranked. A delay of 0 belongs to a number
                // just drawn, and would also be the divisor in RigaPosizione.
                if (st.Colpi > 0 && st.Ritardo > 0)
                    righe.push_back({st.Colpi, RigaPosizione(n, w, st.Posizione, st.Colpi, st.Ritardo) + " %)"});
            }
        return righe;
    };
    an.Correnti = [stato, correnti](const Controllo&) -> Sezione {
        if (!stato->has_value()) return std::nullopt;
        return correnti();
    };
    // The current lines stay among the history's.
    an.Storico = [a, stato, correnti](const Controllo&) -> Sezione {
        if (!stato->has_value()) return std::nullopt;
        std::vector<Candidato> righe = correnti();
        for (int n = 1; n <= 90; ++n)
            for (int w = 1; w <= 11; ++w)
                for (int r = 1; r <= 90; ++r) {
                    const auto& rec = (*stato)->In(n, w, r);
                    if (rec.Colpi > 0 && rec.Ritardo > 0)
                        righe.push_back({rec.Colpi, RigaPosizione(n, w, r, rec.Colpi, rec.Ritardo) + " %) il " +
                                                        DataDi(a, rec.Estrazione)});
                }
        return righe;
    };
    return an;
}

Analisi RitardoPosizioneDerivata(Archivio a, const Parametri& p) {
    Analisi an;
    an.Titolo = "Ritardo di posizione derivata (RPD - Tutte le ruote)";
    an.TitoloStorico = an.Titolo + " - Storico";
    an.RigaVuota = "     ";
    an.CorrentiElencate = an.StoricoElencato = true;
    // The span must hold the run-in and one draw more. With five positions and reading from draw
    // 1, an end at 250 gives 249 and is refused, while 251 gives 250 and passes, leaving one draw
    // for leaders.
    if (p.Periodo.Fine - PrimaLetta(p) < Rodaggio(p)) {
        an.Rifiuto = "Numero di estrazioni troppo basso per eseguire l'elaborazione!";
        an.TitoloRifiuto = "Errore";
    }
    auto liste = std::make_shared<std::optional<std::vector<std::vector<Capo>>>>();
    an.Prepara = [a, p, liste](const Controllo& c) {
        liste->emplace();
        if (ScorriCapi(a, p, c, **liste)) return true;
        liste->reset();
        return false;
    };
    // The runs that reach the end draw: back from the list's last line while the same pair
    // leads with gaps under 20 days.
    auto correnti = [a, p, liste] {
        std::vector<Candidato> righe;
        const std::string fine = DataDi(a, p.Periodo.Fine);
        for (const auto& l : **liste) {
            // A list whose last line bears another date than the end draw has no run still going.
            if (l.empty() || DataDi(a, l.back().Estrazione) != fine) continue;
            if (l.size() == 1) {
                righe.push_back(RigaRpd(1, "RPD", Testa(l.back())));
                continue;
            }
            std::int32_t colpi = 1;
            std::size_t m = l.size() - 1;
            // Walks back to the run's first line, leaving its index in m. The limit of 19 days
            // must match the 20 used in the history, or the two would cut the same run
            // differently.
            while (m > 0 && StessaTesta(l[m - 1], l.back()) &&
                   Giorno(a, l[m].Estrazione) - Giorno(a, l[m - 1].Estrazione) <= 19) {
                ++colpi;
                --m;
            }
            // "RPD" marks a run that fills its list from the first line, "Rpd" one with older
            // lines before it. With a two-letter wheel code, 18 characters keep the pair, the
            // delay and one blank, dropping the date.
            righe.push_back(RigaRpd(colpi, m == 0 ? "RPD" : "Rpd", RigaCapo(a, l.back()).substr(0, 18)));
        }
        return righe;
    };
    an.Correnti = [p, liste, correnti](const Controllo&) -> Sezione {
        if (!liste->has_value()) return std::nullopt;
        return Elenca(correnti(), p.QuantiRisultati);
    };
    an.Storico = [a, p, liste, correnti](const Controllo&) -> Sezione {
        if (!liste->has_value()) return std::nullopt;
        std::vector<Candidato> righe = correnti();
        for (const auto& l : **liste) {
            std::int32_t colpi = 1;
            for (std::size_t m = 1; m < l.size(); ++m) {
                if (!StessaTesta(l[m], l[m - 1]) || Giorno(a, l[m].Estrazione) - Giorno(a, l[m - 1].Estrazione) >= 20) {
                    // A run is written when the next line breaks it, so its delay and date come
                    // from line m - 1, the last one it held.
                    righe.push_back(RigaRpd(colpi, "Rpd", RigaCapo(a, l[m - 1])));
                    colpi = 1;
                } else {
                    ++colpi;
                }
            }
        }
        return Elenca(std::move(righe), p.QuantiRisultati);
    };
    return an;
}

} // namespace forecast::ritardiambata
