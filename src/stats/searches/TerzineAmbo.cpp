#include "stats/searches/TerzineAmbo.h"

#include "vb/vb.h"

#include <algorithm>
#include <string_view>

namespace stats {

namespace {

constexpr std::size_t LatoTerzine = 91;
constexpr std::size_t CelleTerzine = LatoTerzine * LatoTerzine * LatoTerzine;

constexpr std::size_t Indice(int a, int b, int c) {
    return (static_cast<std::size_t>(a) * LatoTerzine + static_cast<std::size_t>(b)) * LatoTerzine +
           static_cast<std::size_t>(c);
}

// Calls visita(a, b, c, index) for every triple a < b < c of 1..90 in ascending order.
template <class Visita>
void OgniTerzina(Visita&& visita) {
    for (int a = 1; a <= 88; ++a)
        for (int b = a + 1; b <= 89; ++b)
            for (int c = b + 1; c <= 90; ++c) visita(a, b, c, Indice(a, b, c));
}

std::string TerzinaAllineata(int a, int b, int c) {
    return vb::ADestra(a, 2) + "." + vb::ADestra(b, 2) + "." + vb::ADestra(c, 2);
}
std::string TerzinaSemplice(int a, int b, int c) {
    return std::to_string(a) + "." + std::to_string(b) + "." + std::to_string(c);
}

// A triple's numbers from its index.
std::array<int, 3> Numeri(std::size_t i) {
    return {static_cast<int>(i / (LatoTerzine * LatoTerzine)), static_cast<int>(i / LatoTerzine % LatoTerzine),
            static_cast<int>(i % LatoTerzine)};
}

// The date of a draw index as the list writes it: the first draw's below 1, the last's
// beyond the archive.
std::string DataIndice(std::span<const common::RecordEstrazione> archivio, std::int32_t n) {
    if (archivio.empty()) return "07/01/1871";
    const std::size_t i =
        static_cast<std::size_t>(std::clamp<std::int32_t>(n, 1, static_cast<std::int32_t>(archivio.size())) - 1);
    const char* d = archivio[i].Data;
    return std::string(d, 2) + "/" + std::string(d + 2, 2) + "/" + std::string(d + 4, 4);
}

// The triples that a wheel's numbers win: weight 3 for three numbers drawn, 1 for two.
struct Toccate {
    std::vector<std::size_t> indici;
    std::vector<std::uint8_t> pesi;
};

void TerzineToccate(const std::uint8_t* ruota, Toccate& t) {
    t.indici.clear();
    t.pesi.clear();
    std::array<int, 5> v{};
    int k = 0;
    std::array<bool, 91> estratto{};
    for (int q = 0; q < 5; ++q) {
        const int n = ruota[q];
        // A byte outside 1..90 is no Lotto number: read past, never used as an index.
        if (n < 1 || n > 90 || estratto[static_cast<std::size_t>(n)]) continue;
        estratto[static_cast<std::size_t>(n)] = true;
        v[static_cast<std::size_t>(k++)] = n;
    }
    std::sort(v.begin(), v.begin() + k);
    for (int x = 0; x < k; ++x)
        for (int y = x + 1; y < k; ++y) {
            const int f = v[static_cast<std::size_t>(x)], g = v[static_cast<std::size_t>(y)];
            for (int z = y + 1; z < k; ++z) {
                t.indici.push_back(Indice(f, g, v[static_cast<std::size_t>(z)]));
                t.pesi.push_back(3);
            }
            for (int e = 1; e <= 90; ++e) {
                if (estratto[static_cast<std::size_t>(e)]) continue;
                t.indici.push_back(e < f ? Indice(e, f, g) : e < g ? Indice(f, e, g) : Indice(f, g, e));
                t.pesi.push_back(1);
            }
        }
}

// The draws of a group: those the restrictions accept in which every wheel was drawn.
bool Conteggiata(const common::RecordEstrazione& rec, const std::vector<int>& ruote, const common::Filtro& filtro) {
    if (!filtro.ValidaEstrazione(std::string_view(rec.Data, 8), rec.GiornoSettimana)) return false;
    for (int w : ruote)
        if (rec.Ruote[w - 1][0] == 0) return false;
    return true;
}

class Interruzione {};

// Walks the group's draws; at each counted draw (its index n, its count k) hands the
// triples each wheel touched to perRuota(slot, toccate, k, n) and then calls dopo(n, k).
template <class PerRuota, class Dopo>
std::int32_t Scorri(std::span<const common::RecordEstrazione> archivio, const ParametriTerzineAmbo& p,
                    const std::vector<int>& ruote, std::int32_t fine,
                    const std::function<bool(std::int32_t)>& controllo, PerRuota&& perRuota, Dopo&& dopo) {
    Toccate t;
    std::int32_t k = 0;
    fine = std::min<std::int32_t>(fine, static_cast<std::int32_t>(archivio.size()));
    for (std::int32_t n = std::max<std::int32_t>(p.Inizio, 1); n <= fine; ++n) {
        if (controllo && n % 50 == 0 && controllo(n)) throw Interruzione{};
        const common::RecordEstrazione& rec = archivio[static_cast<std::size_t>(n - 1)];
        if (!Conteggiata(rec, ruote, p.Filtro)) continue;
        ++k;
        for (std::size_t s = 0; s < ruote.size(); ++s) {
            TerzineToccate(rec.Ruote[ruote[s] - 1], t);
            perRuota(s, t, k, n);
        }
        dopo(n, k);
    }
    return k;
}

// --- Ritardo totale

// One triple's state on the group's wheels, kept together so that a touch reads one
// cache line: the sum of its last outings, the count of the draw that last touched it,
// and by wheel its last outing and its frequency.
struct CellaTotale {
    std::int32_t sommaUltime = 0, toccata = 0;
    std::array<std::int32_t, 3> ultima{}, frequenza{};
};
struct TabelleTotale {
    std::size_t slot;
    std::vector<CellaTotale> celle;
    explicit TabelleTotale(std::size_t s) : slot(s), celle(CelleTerzine) {}
};

// "61-12 + 57-9": each wheel's delay and frequency.
std::string Dettaglio(const TabelleTotale& t, std::size_t i, std::int32_t k) {
    std::string s;
    for (std::size_t q = 0; q < t.slot; ++q) {
        if (q > 0) s += " + ";
        s += std::to_string(k - t.celle[i].ultima[q]) + "-" + std::to_string(t.celle[i].frequenza[q]);
    }
    return s;
}
std::int32_t SommaFrequenze(const TabelleTotale& t, std::size_t i) {
    std::int32_t f = 0;
    for (std::size_t q = 0; q < t.slot; ++q) f += t.celle[i].frequenza[q];
    return f;
}
// "total-frequency (detail)" of a triple at count k.
std::string TestoMultiruota(const TabelleTotale& t, std::size_t i, std::int32_t totale, std::int32_t k) {
    return vb::ADestra(totale, 5) + "-" + std::to_string(SommaFrequenze(t, i)) + " (" + Dettaglio(t, i, k) + ")";
}

void GruppoTotale(std::span<const common::RecordEstrazione> archivio, const ParametriTerzineAmbo& p,
                  const std::vector<int>& ruote, const std::function<bool(std::int32_t)>& controllo, GruppoTerzine& g) {
    const std::size_t slot = ruote.size();
    const std::int32_t s = static_cast<std::int32_t>(slot);
    TabelleTotale t(slot);
    // A triple's total grows by one per wheel at every counted draw until it wins, so its
    // highest totals are those just before each of its wins and the one after the last
    // draw: the best total is found among them as the triples are touched. toccata holds
    // the count of the draw that last touched the triple, so only its first touch in a
    // draw reads the total before the draw.
    std::vector<std::int32_t> estrazioneDelConteggio{0};
    std::int32_t migliore = 0, conteggioMigliore = 0;
    std::size_t sceltaMigliore = 0;
    std::string valoreMigliore;
    const auto candidata = [&](std::size_t i, std::int32_t totale, std::int32_t conteggio) {
        if (totale <= 100 || totale < migliore) return;
        if (totale == migliore &&
            (conteggio > conteggioMigliore || (conteggio == conteggioMigliore && i > sceltaMigliore)))
            return;
        migliore = totale;
        conteggioMigliore = conteggio;
        sceltaMigliore = i;
        valoreMigliore = slot == 1 ? vb::ADestra(totale, 5) + " - " + std::to_string(t.celle[i].frequenza[0])
                                   : TestoMultiruota(t, i, totale, conteggio);
    };
    const auto aggiorna = [&](std::size_t q, const Toccate& toccate, std::int32_t k, std::int32_t n) {
        if (q == 0) estrazioneDelConteggio.push_back(n);
        for (std::size_t i : toccate.indici) {
            CellaTotale& c = t.celle[i];
            if (c.toccata != k) {
                c.toccata = k;
                candidata(i, s * (k - 1) - c.sommaUltime, k - 1);
            }
            c.sommaUltime += k - c.ultima[q];
            c.ultima[q] = k;
            ++c.frequenza[q];
        }
    };
    g.Conteggiate = Scorri(archivio, p, ruote, p.Fine, controllo, aggiorna, [](std::int32_t, std::int32_t) {});
    const std::int32_t k = g.Conteggiate;
    OgniTerzina([&](int, int, int, std::size_t i) { candidata(i, s * k - t.celle[i].sommaUltime, k); });
    const std::string testoGruppo = TestoGruppo(ruote, slot == 3);

    // The situation after the last draw.
    std::vector<std::string> attuali;
    if (slot == 1) {
        std::int32_t massimo = 0;
        std::size_t scelta = 0;
        OgniTerzina([&](int, int, int, std::size_t i) {
            if (k - t.celle[i].ultima[0] > massimo) {
                massimo = k - t.celle[i].ultima[0];
                scelta = i;
            }
        });
        if (scelta != 0) {
            const auto [a, b, c] = Numeri(scelta);
            attuali.push_back(vb::ADestra(massimo, 5) + " - " + std::to_string(t.celle[scelta].frequenza[0]) + ": " +
                              TerzinaSemplice(a, b, c));
        }
    } else if (p.SogliaMinima > 0) {
        OgniTerzina([&](int a, int b, int c, std::size_t i) {
            const std::int32_t totale = s * k - t.celle[i].sommaUltime;
            if (totale >= p.SogliaMinima)
                attuali.push_back(TestoMultiruota(t, i, totale, k) + ": " + TerzinaAllineata(a, b, c));
        });
    } else {
        std::int32_t massimo = 0;
        std::size_t scelta = 0;
        OgniTerzina([&](int, int, int, std::size_t i) {
            if (s * k - t.celle[i].sommaUltime > massimo) {
                massimo = s * k - t.celle[i].sommaUltime;
                scelta = i;
            }
        });
        if (scelta != 0) {
            const auto [a, b, c] = Numeri(scelta);
            attuali.push_back(TestoMultiruota(t, scelta, massimo, k) + ": " + TerzinaAllineata(a, b, c));
        }
    }

    RigaTerzine riga;
    if (migliore > 0) {
        const auto [a, b, c] = Numeri(sceltaMigliore);
        riga.Terzina = TerzinaAllineata(a, b, c);
        riga.Valore = valoreMigliore;
    } else {
        riga.Valore = slot == 1 ? vb::ADestra(0, 5) + " - " : vb::ADestra(0, 5) + "-0 ()";
    }
    riga.Ruote = testoGruppo;
    riga.Dal = " - ";
    riga.Al = DataIndice(archivio, estrazioneDelConteggio[static_cast<std::size_t>(conteggioMigliore)]);
    riga.Attuale = attuali.empty() ? " - " : attuali.front();
    g.Righe.push_back(riga);
    for (std::size_t i = 1; i < attuali.size(); ++i)
        g.Righe.push_back({" ", " - ", testoGruppo, " - ", " - ", attuali[i], false});
}

// --- Ritardo relativo and frequencies

void GruppoRelativo(std::span<const common::RecordEstrazione> archivio, const ParametriTerzineAmbo& p,
                    const std::vector<int>& ruote, const std::function<bool(std::int32_t)>& controllo,
                    GruppoTerzine& g) {
    std::vector<std::int32_t> ultima(CelleTerzine), massimo(CelleTerzine), fineMassimo(CelleTerzine);
    const auto aggiorna = [&](std::size_t, const Toccate& toccate, std::int32_t k, std::int32_t n) {
        for (std::size_t i : toccate.indici) {
            // A triple that wins on several wheels of the draw is closed once.
            if (ultima[i] == k) continue;
            const std::int32_t ritardo = k - ultima[i] - 1;
            if (massimo[i] < ritardo) {
                massimo[i] = ritardo;
                fineMassimo[i] = n;
            }
            ultima[i] = k;
        }
    };
    g.Conteggiate = Scorri(archivio, p, ruote, p.Fine, controllo, aggiorna, [](std::int32_t, std::int32_t) {});
    if (g.Conteggiate == 0) return;
    const std::int32_t k = g.Conteggiate;
    std::int32_t m = 0;
    OgniTerzina([&](int, int, int, std::size_t i) { m = std::max(m, massimo[i]); });
    bool record = false;
    OgniTerzina([&](int, int, int, std::size_t i) {
        if (k - ultima[i] > m) {
            m = k - ultima[i];
            record = true;
        }
    });
    std::string attuale = "--";
    if (!record) {
        std::int32_t corrente = 0;
        OgniTerzina([&](int a, int b, int c, std::size_t i) {
            if (k - ultima[i] > corrente) {
                corrente = k - ultima[i];
                attuale = vb::ADestra(corrente, 5) + ":  " + TerzinaSemplice(a, b, c);
            }
        });
        if (corrente == 0) attuale = vb::ADestra(0, 5) + ":  ";
    }
    const std::string testoGruppo = TestoGruppo(ruote);
    OgniTerzina([&](int a, int b, int c, std::size_t i) {
        if (massimo[i] != m && k - ultima[i] != m) return;
        RigaTerzine r;
        r.Terzina = TerzinaAllineata(a, b, c);
        r.Valore = vb::ADestra(m, 5);
        r.Ruote = testoGruppo;
        if (record) {
            r.Dal = fineMassimo[i] <= 0 ? DataIndice(archivio, std::max(p.Inizio, 1))
                                        : DataIndice(archivio, fineMassimo[i] + 1);
            r.Al = "In corso";
            r.InCorso = true;
            r.Attuale = "--";
        } else {
            r.Dal = DataIndice(archivio, fineMassimo[i] - m + 1);
            r.Al = DataIndice(archivio, fineMassimo[i]);
            r.Attuale = attuale;
        }
        g.Righe.push_back(std::move(r));
    });
}

void GruppoFrequenza(std::span<const common::RecordEstrazione> archivio, const ParametriTerzineAmbo& p,
                     const std::vector<int>& ruote, const std::function<bool(std::int32_t)>& controllo,
                     GruppoTerzine& g) {
    std::vector<std::int32_t> ambi(CelleTerzine);
    g.Conteggiate = Scorri(
        archivio, p, ruote, p.Fine, controllo,
        [&](std::size_t, const Toccate& toccate, std::int32_t, std::int32_t) {
            for (std::size_t j = 0; j < toccate.indici.size(); ++j) ambi[toccate.indici[j]] += toccate.pesi[j];
        },
        [](std::int32_t, std::int32_t) {});
    if (g.Conteggiate == 0) return;
    const bool meno = p.Analisi == AnalisiTerzine::MenoFrequente;
    std::int32_t m = meno ? 100000 : 0;
    OgniTerzina([&](int, int, int, std::size_t i) { m = meno ? std::min(m, ambi[i]) : std::max(m, ambi[i]); });
    const std::string testoGruppo = TestoGruppo(ruote);
    const std::string valore = vb::ADestra(m, 5) + "  (" + vb::Format(m * 100.0 / g.Conteggiate, "#0.00", true) + " %)";
    OgniTerzina([&](int a, int b, int c, std::size_t i) {
        if (ambi[i] == m) g.Righe.push_back({TerzinaSemplice(a, b, c), valore, testoGruppo, "--", "--", "--", false});
    });
}

} // namespace

std::vector<std::vector<int>> GruppiRuote(const std::array<bool, 12>& ruote, int contemporanee) {
    std::vector<int> scelte;
    for (int w = 1; w <= 11; ++w)
        if (ruote[static_cast<std::size_t>(w)]) scelte.push_back(w);
    std::vector<std::vector<int>> gruppi;
    const std::size_t n = scelte.size();
    if (contemporanee == 2) {
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = i + 1; j < n; ++j) gruppi.push_back({scelte[i], scelte[j]});
    } else if (contemporanee == 3) {
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = i + 1; j < n; ++j)
                for (std::size_t x = j + 1; x < n; ++x) gruppi.push_back({scelte[i], scelte[j], scelte[x]});
    } else {
        for (int w : scelte) gruppi.push_back({w});
    }
    return gruppi;
}

std::string TestoGruppo(const std::vector<int>& ruote, bool compatto) {
    std::string s;
    for (int w : ruote) {
        if (!s.empty()) s += compatto ? "-" : " - ";
        s += common::SigleRuoteLotto[static_cast<std::size_t>(w)];
    }
    return s;
}

RisultatoTerzineAmbo CercaTerzine(std::span<const common::RecordEstrazione> archivio, const ParametriTerzineAmbo& p,
                              const std::function<bool(std::int32_t)>& controllo,
                              const std::function<void(const std::vector<int>&)>& inizioGruppo) {
    RisultatoTerzineAmbo r;
    for (const std::vector<int>& ruote : GruppiRuote(p.Ruote, p.Contemporanee)) {
        if (inizioGruppo) inizioGruppo(ruote);
        GruppoTerzine g;
        g.Ruote = ruote;
        try {
            switch (p.Analisi) {
            case AnalisiTerzine::RitardoTotale: GruppoTotale(archivio, p, ruote, controllo, g); break;
            case AnalisiTerzine::RitardoRelativo: GruppoRelativo(archivio, p, ruote, controllo, g); break;
            default: GruppoFrequenza(archivio, p, ruote, controllo, g); break;
            }
        } catch (const Interruzione&) {
            r.Interrotta = true;
            return r;
        }
        r.Gruppi.push_back(std::move(g));
    }
    return r;
}

} // namespace stats
