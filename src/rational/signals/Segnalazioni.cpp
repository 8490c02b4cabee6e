/*
 * Builds the tabulato summary of one wheel in two stages. The first lists the draws: Segui walks
 * back over a listed number's earlier outings and counts which group members followed them, and
 * CellaConteggio turns each count into a cell. The second reads only the finished cells: row
 * marks, column marks, sums, then the four summary rows. Its passes share the leading asterisk in
 * Testo, the red colour and Valore, so their order matters. The small lookups before it translate
 * between a group's label, its index in the family and its members.
 */
#include "common/SoloCalcolo.h"
#include "rational/signals/Segnalazioni.h"

#include "common/Filtro.h"
#include "common/RecordEstrazione.h"
#include "common/RitardoRuota.h"
#include "rational/followup/Prodotti.h"
#include "stats/imbalance/ScompensatiRaz.h"
#include "vb/vb.h"

#include <algorithm>
#include <array>
#include <climits>

namespace rational::segnali {

using common::PresenzaPesata;

namespace {

// The book shares the quindicina family, so both kinds have the same labels and members; only the
// counting in CalcolaRiepilogo differs.
seguito::Famiglia FamigliaDi(Formazione f) {
    switch (f) {
    case Formazione::Decine: return seguito::Famiglia::Decine;
    case Formazione::Cadenze: return seguito::Famiglia::Cadenze;
    case Formazione::Figure: return seguito::Famiglia::Figure;
    case Formazione::SestineLumira: return seguito::Famiglia::SestineLumira;
    case Formazione::Quindicine:
    case Formazione::QuindicineLibro: break;
    }
    return seguito::Famiglia::Quindicine;
}

const seguito::Gruppi& GruppiFormazione(Formazione f) {
    // Built once, on the first call, and returned by reference for the rest of the run. The
    // entries are picked by the numeric value of Famiglia, so their order here has to follow that
    // enum.
    static const std::array<seguito::Gruppi, 5> gruppi{
        seguito::GruppiDi(seguito::Famiglia::Decine), seguito::GruppiDi(seguito::Famiglia::Cadenze),
        seguito::GruppiDi(seguito::Famiglia::Figure), seguito::GruppiDi(seguito::Famiglia::SestineLumira),
        seguito::GruppiDi(seguito::Famiglia::Quindicine)};
    return gruppi[static_cast<std::size_t>(FamigliaDi(f))];
}

// The group's index in its family, -1 when the kind has no such group.
int IndiceGruppo(Formazione f, int gruppo) {
    // A label is not an index: cadenze start at 0 and the other kinds at 1, so the label is
    // searched for instead of being computed.
    const auto& e = GruppiFormazione(f).Etichette;
    const auto i = std::find(e.begin(), e.end(), gruppo);
    return i == e.end() ? -1 : static_cast<int>(i - e.begin());
}

std::string DataDelRecord(const seguito::StatoArchivio& a, std::int32_t d) {
    const auto lotto = a.Lotto();
    // Draws are numbered from 1, so draw d sits at index d - 1; a draw outside the archive gives
    // an empty text. Data is read as eight characters by fixed length, so 12032024 becomes
    // 12/03/2024.
    if (d < 1 || d > static_cast<std::int32_t>(lotto.size())) return {};
    const char* s = lotto[static_cast<std::size_t>(d - 1)].Data;
    return std::string(s, 2) + "/" + std::string(s + 2, 2) + "/" + std::string(s + 4, 4);
}

// The follow-ups of x's last `volte` outings before draw `prima` towards group g of the index:
// each outing is followed to the first draw holding a member (up to `fino`, within the colpi
// limit), and every member there counts once more in conta (by its place in g). An outing
// still open at `fino` is taken back and an older one looked at. With zero, the members drawn
// with the outing and those of the group's last draw before it (within the limit, else within
// 100 draws) count too, even for an outing taken back later.
void Segui(const seguito::Indici& ix, int x, int g, std::int32_t prima, std::int32_t fino, int volte, int limite,
           bool zero, std::vector<std::int32_t>& conta) {
    const auto uscite = ix.Uscite(x);
    // The binary search relies on the outings being in ascending draw order. It stops at the first
    // outing not before prima, so the reverse walk below starts at the latest one strictly earlier
    // and the listed draw never counts as its own outing.
    const auto fineUscite = std::lower_bound(uscite.begin(), uscite.end(), prima,
                                             [](const PresenzaPesata& u, std::int32_t d) { return u.Estrazione < d; });
    const auto& gruppo = ix.Gruppo(g);
    auto credita = [&](std::int32_t d, int salta) {
        // A salta of 0 skips nobody: saltato becomes -1, which no place equals. The zero analysis
        // passes x here so that the outing number does not credit itself.
        const int saltato = salta > 0 ? ix.Posto(g, salta) : -1;
        for (const std::uint8_t posto : ix.MembriIn(g, d))
            if (posto != saltato) ++conta[posto];
    };
    int contate = 0;
    // With volte 2, fino 100, no limit and outings at 50, 80 and 95, suppose the group next
    // appears at 52, 83 and 103. The outing at 95 is counted and then taken back, so 80 and 50
    // supply the two follow-ups.
    for (auto u = std::make_reverse_iterator(fineUscite); u != uscite.rend() && contate < volte; ++u) {
        const std::int32_t j = u->Estrazione;
        ++contate;
        if (zero) {
            credita(j, x);
            const std::int32_t d = gruppo.Precedente(j - 1);
            // With no limit the look-back accepts a draw up to 100 earlier: for an outing at 500,
            // one at 400 still counts and one at 399 does not.
            if (d >= 1 && d >= j - (limite == 0 ? 100 : limite)) credita(d, 0);
        }
        const std::int32_t d = gruppo.Prossima(j + 1);
        if (d <= fino && (limite == 0 || d <= j + limite)) credita(d, 0);
        else if (limite == 0 || j + 4 > fino) --contate; // still open: an older outing counts instead
    }
}

Cella Vuota() { return {" ", 0, ColoreNero, false}; }

// A percentage below the minimum shown becomes "-" with Valore 0, so hiding it also keeps it out
// of the marks and the column sums.
Cella CellaConteggio(std::int32_t q, std::int32_t minima) {
    if (q <= 0) return {"S", 0, ColoreVerde, true};
    const std::int32_t r = seguito::PercentualeTabulato(q);
    if (r < minima) return {"-", 0, ColoreNero, false};
    return {vb::FormatText(std::to_string(r), "@@") + " %", r, ColoreNero, false};
}

// The asterisk in front is what the later passes test to see whether a cell is already marked. Red
// is left alone because the resets in CalcolaRiepilogo recognise the number's own outing by that
// colour.
void Segna(Cella& c) {
    c.Testo.insert(0, "*");
    c.Grassetto = true;
    if (c.Colore != ColoreRosso) c.Colore = ColoreVerde;
}

} // namespace

// PrimoGruppo and UltimoGruppo are labels, not indexes. The book leaves the switch and differs
// from the quindicina in Voce alone.
DatiFormazione DatiDi(Formazione f) {
    switch (f) {
    case Formazione::Decine: return {1, 9, "Decina ", "Decine"};
    case Formazione::Cadenze: return {0, 9, "Cadenza ", "Cadenze"};
    case Formazione::Figure: return {1, 9, "Figura ", "Figure"};
    case Formazione::SestineLumira: return {1, 15, "Sestina Lumira ", "Sestine Lumira"};
    case Formazione::Quindicine: return {1, 6, "Quindicina ", "Quindicine"};
    case Formazione::QuindicineLibro: break;
    }
    return {1, 6, "Quindicina ", "Quindicine (libro)"};
}

std::vector<int> MembriDi(Formazione f, int gruppo) {
    const int i = IndiceGruppo(f, gruppo);
    return i < 0 ? std::vector<int>{} : GruppiFormazione(f).Membri[static_cast<std::size_t>(i)];
}

// Proprio gives the index of n's group and Etichette turns it into the label. The range check
// comes first because n is used directly as an index; -1 is free to mean none since 0 is a real
// cadenza.
int GruppoDelNumero(Formazione f, int n) {
    if (n < 1 || n > 90) return -1;
    const auto& g = GruppiFormazione(f);
    return g.Etichette[static_cast<std::size_t>(g.Proprio[static_cast<std::size_t>(n)])];
}

std::string DescrizioneGruppo(Formazione f, int gruppo) {
    return DatiDi(f).Parola + vb::FormatText(std::to_string(gruppo), "@@");
}

Riepilogo CalcolaRiepilogo(const seguito::StatoArchivio& archivio, const ParametriRiepilogo& p,
                           const std::function<bool()>& stop, const std::function<void(int)>& avanzamento) {
    Riepilogo r;
    r.Membri = MembriDi(p.Tipo, p.Gruppo);
    const std::size_t membri = r.Membri.size();
    const auto& t = archivio.Tabella();
    // The wheel, the period and the limit are brought into range here, so a period reaching past
    // the table is cut and one starting before the first draw begins at 1.
    const int ruota = std::clamp(p.Ruota, 1, t.Ruote);
    const std::int32_t fine = std::min(p.Periodo.Fine, t.Fine);
    const std::int32_t inizio = std::max<std::int32_t>(1, p.Periodo.Inizio);
    const int limite = std::clamp(p.LimiteColpi, 0, 3);
    const bool libro = p.Tipo == Formazione::QuindicineLibro;
    // For the book the index is built on the decine, so its group numbers are decina indexes and
    // bersaglio, a quindicina index, must not be used with it.
    const auto indici =
        archivio.IndiciDi({ruota}, seguito::GruppiDi(libro ? seguito::Famiglia::Decine : FamigliaDi(p.Tipo)));
    const seguito::Indici& ix = *indici;
    // For a group the kind lacks this is -1: the listing loop is skipped and the summary rows come
    // out without member cells.
    const int bersaglio = IndiceGruppo(p.Tipo, p.Gruppo);

    auto nelGruppo = [&](int x) { return GruppoDelNumero(p.Tipo, x) == p.Gruppo; };
    auto nuovaRiga = [&](std::string data, Cella numero) {
        return RigaSegnali{
            {std::move(data), 0, ColoreNero, false}, std::move(numero), std::vector<Cella>(membri, Vuota())};
    };
    auto separatore = [&] {
        if (p.SeparazioneRighe && !r.Tabulato.empty()) r.Tabulato.push_back(nuovaRiga(" ", {" ", 0, ColoreBlu, true}));
    };
    std::string ultimaData;
    // Shows the date only on the first row of a draw. It may append the separator row itself, so
    // it has to be called before the row it dates is appended.
    auto dataRiga = [&](const std::string& data) -> std::string {
        if (data == ultimaData) return " ";
        separatore();
        ultimaData = data;
        return data;
    };

    std::vector<std::int32_t> conta(membri), perDecina(10);
    int listate = 0;
    for (std::int32_t x = inizio; x <= fine && bersaglio >= 0; ++x) {
        // The check comes before any row of the draw is built, so stopping leaves only complete
        // draws, and the marks and summary still run over them.
        if (stop && stop()) {
            r.Fermato = true;
            break;
        }
        if (avanzamento) avanzamento(++listate);
        std::array<int, 5> numeri{};
        const std::uint8_t* v = t.Ruota(x, ruota);
        for (std::size_t k = 0; k < 5; ++k) numeri[k] = v[k];
        const std::string data = DataDelRecord(archivio, x);
        // A draw without a member of the group is left out unless empty draws are wanted. Its rows
        // call separatore directly, as the date goes on the first of them by position.
        if (!p.Tutti90 && std::none_of(numeri.begin(), numeri.end(), nelGruppo)) {
            if (!p.EstrazioniVuote) continue;
            separatore();
            if (p.VediTuttiNumeri) {
                if (p.NumeriOrdinati) std::sort(numeri.begin(), numeri.end());
                for (std::size_t k = 0; k < 5; ++k)
                    r.Tabulato.push_back(
                        nuovaRiga(k == 0 ? data : " ", {std::to_string(numeri[k]), 0, ColoreBlu, true}));
            } else {
                r.Tabulato.push_back(nuovaRiga(data, {" -", 0, ColoreBlu, true}));
            }
            continue;
        }
        if (p.NumeriOrdinati) std::sort(numeri.begin(), numeri.end());
        for (const int n : numeri) {
            if (!p.Tutti90 && !nelGruppo(n)) {
                if (p.VediTuttiNumeri) {
                    std::string d = dataRiga(data);
                    r.Tabulato.push_back(nuovaRiga(std::move(d), {std::to_string(n), 0, ColoreBlu, true}));
                }
                continue;
            }
            std::fill(conta.begin(), conta.end(), 0);
            if (libro) {
                // The quindicina is counted in two passes, one for each decina it touches, with
                // perDecina indexed by place in the decina and conta by place in the quindicina. A
                // member has a place in only one of the two, so assigning does not overwrite the
                // other pass. Decina labels start at 1, hence d - 1.
                for (int passo = 1; passo <= 2; ++passo) {
                    const int d = seguito::DecinaDelPasso(p.Gruppo, passo);
                    std::fill(perDecina.begin(), perDecina.end(), 0);
                    Segui(ix, n, d - 1, x, x, p.Volte, limite, false, perDecina);
                    for (std::size_t i = 0; i < membri; ++i)
                        if (const int posto = ix.Posto(d - 1, r.Membri[i]); posto >= 0)
                            conta[i] = perDecina[static_cast<std::size_t>(posto)];
                }
            } else {
                // Here the outings are those before x but the follow-ups may lie after it, up to
                // fine, whereas the book stops at x.
                Segui(ix, n, bersaglio, x, fine, p.Volte, limite, p.AnalisiZero, conta);
            }
            std::string d = dataRiga(data);
            RigaSegnali nuova = nuovaRiga(std::move(d), {vb::FormatText(std::to_string(n), "@@"), 0, ColoreBlu, true});
            for (std::size_t i = 0; i < membri; ++i) {
                nuova.Membri[i] = CellaConteggio(conta[i], p.PercentualeVisualizzazione);
                // Red marks the row where the column's own number was drawn; the resets below
                // depend on it.
                if (r.Membri[i] == n) {
                    nuova.Membri[i].Colore = ColoreRosso;
                    nuova.Membri[i].Grassetto = true;
                }
            }
            r.Tabulato.push_back(std::move(nuova));
        }
    }

    // Row marks (O), then column marks (V) with the value sums, then the marks counted.
    for (auto& riga : r.Tabulato) {
        std::int32_t massimo = 0;
        for (const auto& c : riga.Membri) massimo = std::max(massimo, c.Valore);
        if (massimo < p.SegnalazioneO) continue;
        for (auto& c : riga.Membri)
            if (c.Valore >= p.SegnalazioneO) Segna(c);
    }
    std::vector<std::int64_t> somme(membri, 0);
    std::vector<std::int32_t> segnalati(membri, 0);
    // The row marks must be finished first, so that a cell already starred is not starred again.
    // With reset on, a red cell clears what was gathered including its own value: 30, 45 red, 20,
    // 60 sum to 80, without reset to 155. The maximum still covers the whole column.
    for (std::size_t i = 0; i < membri; ++i) {
        std::int32_t massimo = 0;
        for (const auto& riga : r.Tabulato) {
            const Cella& c = riga.Membri[i];
            somme[i] += c.Valore;
            massimo = std::max(massimo, c.Valore);
            if (c.Colore == ColoreRosso && p.ResetSegnalazioni) somme[i] = 0;
        }
        if (massimo >= p.SegnalazioneV)
            for (auto& riga : r.Tabulato) {
                Cella& c = riga.Membri[i];
                if (c.Valore == massimo && (c.Testo.empty() || c.Testo[0] != '*')) Segna(c);
            }
        // Counting needs its own pass because the column's maximum, and so its marks, are known
        // only after the first one.
        for (const auto& riga : r.Tabulato) {
            const Cella& c = riga.Membri[i];
            if (!c.Testo.empty() && c.Testo[0] == '*') ++segnalati[i];
            if (c.Colore == ColoreRosso && p.ResetSegnalazioni) segnalati[i] = 0;
        }
    }

    auto sommario = [&](const char* nome, std::uint32_t colore) {
        RigaSegnali s{{nome, 0, colore, true}, {"--->", 0, colore, true}, std::vector<Cella>(membri, Vuota())};
        for (auto& c : s.Membri) c = {" ", 0, colore, true};
        return s;
    };
    RigaSegnali rigaSegnalati = sommario("Segnalati", ColoreVerde), rigaSomma = sommario("Somma val.", ColoreNero),
                rigaRitardo = sommario("Ritardo", ColoreBlu), rigaScompenso = sommario("Scompenso", ColoreNero);
    std::array<bool, 12> ruote{};
    ruote[static_cast<std::size_t>(ruota)] = true;
    const common::Filtro senzaFiltro;
    const auto lotto = archivio.Lotto();
    const auto ultima = static_cast<std::int32_t>(lotto.size());
    std::int64_t totale = 0;
    std::int32_t ritardoMinimo = INT32_MAX;
    for (std::size_t i = 0; i < membri; ++i) {
        rigaSegnalati.Membri[i].Testo = std::to_string(segnalati[i]);
        rigaSegnalati.Membri[i].Valore = segnalati[i];
        // A member whose sum is under the minimum stays blank in all four rows and enters neither
        // the smallest delay nor the total imbalance; a sum equal to the minimum is shown.
        if (somme[i] < p.SommaMinima) {
            rigaSegnalati.Membri[i] = {" ", 0, ColoreVerde, true};
            continue;
        }
        const int m = r.Membri[i];
        rigaSomma.Membri[i].Testo = std::to_string(somme[i]);
        // The text keeps the full 64-bit sum, while Valore is capped to fit 32 bits.
        rigaSomma.Membri[i].Valore = static_cast<std::int32_t>(std::min<std::int64_t>(somme[i], INT32_MAX));
        // The delay within the wheel's 501 draws up to the end draw, -1 when m is not among
        // them; the draws the wheel did not draw lengthen no delay and widen the look-back.
        bool uscito = false;
        const std::int32_t letto = common::RitardoSullaRuota(lotto, ruota, std::min(fine, ultima), 501,
                                                             [&](const common::RecordEstrazione& rec) {
                                                                 const auto* numeri = rec.Ruote[ruota - 1];
                                                                 return uscito = std::find(numeri, numeri + 5, m) != numeri + 5;
                                                             });
        const std::int32_t ritardo = uscito ? letto : -1;
        rigaRitardo.Membri[i].Testo = std::to_string(ritardo);
        rigaRitardo.Membri[i].Valore = ritardo;
        ritardoMinimo = std::min(ritardoMinimo, ritardo);
        const std::int32_t scompenso =
            fine >= 1 ? stats::ValoreScompenso(stats::ContaUscite(lotto, fine, m, 36, ruote, senzaFiltro), 1) : 0;
        totale += scompenso;
        rigaScompenso.Membri[i] = {scompenso > 0 ? "+" + std::to_string(scompenso) : std::to_string(scompenso),
                                   scompenso, scompenso >= 0 ? ColoreVerde : ColoreRosso, true};
    }
    // The starting value survives only when no member reached the minimum sum, and then the arrow
    // stays in the number column.
    if (ritardoMinimo != INT32_MAX) rigaRitardo.Numero.Testo = "Tutti  " + std::to_string(ritardoMinimo);
    const std::uint32_t coloreTotale = totale >= 0 ? ColoreVerde : ColoreRosso;
    rigaScompenso.Numero = {stats::TestoScompenso(totale), 0, coloreTotale, true};
    rigaScompenso.Data.Colore = coloreTotale;
    // This order has to match the constants RigaDeiSegnalati to RigaScompenso, by which the rows
    // are indexed.
    r.Sommario = {std::move(rigaSegnalati), std::move(rigaSomma), std::move(rigaRitardo), std::move(rigaScompenso)};
    return r;
}

} // namespace rational::segnali
