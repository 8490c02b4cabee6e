/*
 * Walks the archive backwards on one wheel, from the end of the period, looking for draws that
 * meet one of four conditions (numbers, ambi, terni or decine), then counts what came out in the
 * rows around each find. Avanza finds the next draw and builds its grid of 25 rows, with the found
 * draw in row 0; Conta adds that grid to the running tables; Classifica turns the tables into
 * ranked lists. Conta has to run once after each find and before the next Avanza: the stop test
 * reads tables that Conta fills, and the next comparison overwrites the found draw's marks.
 * Throughout, 0 stands for a missing number.
 */
#include "common/SoloCalcolo.h"
#include "forecast/repetitions/RicercaTrevanza.h"

#include "common/Lotto.h"
#include "vb/vb.h"

#include <algorithm>
#include <numeric>

namespace forecast::trevanza {

namespace {

// The one place where the search chooses between nine decine and six quindicine, so that comparing
// and marking use the same classes.
int Classe(int numero, bool quindicine) {
    return quindicine ? common::Quindicina(numero) : common::Decina(numero);
}

// Empty cells become 0, which is how the callers recognise a row that has no draw behind it.
std::array<int, 5> NumeriRiga(const RigaGriglia& riga) {
    std::array<int, 5> n{};
    for (std::size_t k = 0; k < 5; ++k) n[k] = riga.Celle[k].Vuota ? 0 : riga.Celle[k].Numero;
    return n;
}

void SvuotaRiga(RigaGriglia& riga) { riga = RigaGriglia{}; }

// The laterals of the terni search and of the equal-ambi highlighting: 1 and 90 are neighbours.
int LateraleMenoCircolare(int x) { return x == 1 ? 90 : x - 1; }
int LateralePiuCircolare(int x) { return x == 90 ? 1 : x + 1; }

} // namespace

// Counts the pairs that can be made among the members of one class: 2 numbers give 1, 3 give 3, 4
// give 6 and 5 give 10. A single number or none weighs nothing.
std::int32_t PesoClasse(int membri) {
    return membri >= 2 ? static_cast<std::int32_t>(membri * (membri - 1) / 2) : 0;
}

// Row 0 keeps offset 0. Rows 1 to 12 go from twelve draws earlier to one earlier (row 1 is -12,
// row 12 is -1), and rows 13 to 24 from one draw later to twelve later.
std::array<int, RigheGriglia> SpostamentiPredefiniti() {
    std::array<int, RigheGriglia> s{};
    for (int r = 1; r <= 12; ++r) s[static_cast<std::size_t>(r)] = -(13 - r);
    for (int r = 13; r <= 24; ++r) s[static_cast<std::size_t>(r)] = r - 12;
    return s;
}

// Turns the parameters into the tables used by the comparison, indexed by position 1 to 5 with
// slot 0 unused. A bad choice is only recorded in errore_; Avanza then ends at once. The flags in
// valutate_ have one extra slot because draws are numbered from 1.
RicercaTrevanza::RicercaTrevanza(std::span<const common::RecordEstrazione> archivio, const ParametriTrevanza& p)
    : archivio_(archivio), p_(p), valutate_(archivio.size() + 1, false) {
    // Negative choices become 0, and 0 can never match because only complete draws are compared.
    const auto scelto = [&](int pos) { return std::max(0, p_.Scelti[static_cast<std::size_t>(pos - 1)]); };
    switch (p_.Tipo) {
    case TipoTrevanza::Numeri: {
        // With no repetitions asked a large target is used instead of 0, since a target of 0 would
        // already be met at the first stop test.
        soglia_ = p_.Ripetizioni == 0 ? 30000 : p_.Ripetizioni;
        for (int pos = 1; pos <= 5; ++pos)
            cercati_[static_cast<std::size_t>(pos)] =
                p_.Modo != 3 ? scelto(pos)
                             : (p_.Posizioni[static_cast<std::size_t>(pos - 1)] ? p_.NumeroDeterminato : 0);
        if (std::none_of(cercati_.begin() + 1, cercati_.end(), [](int x) { return x > 0; }))
            errore_ = p_.Modo == 3 ? ErroreTrevanza::NumeroDeterminato : ErroreTrevanza::NessunNumero;
        break;
    }
    case TipoTrevanza::Ambi: {
        soglia_ = p_.Ripetizioni == 0 ? 10000 : p_.Ripetizioni;
        const auto& t = p_.TipiAmbo;
        const bool identici = t[0] || t[2] || t[4], laterali = t[1] || t[3];
        for (int pos = 1; pos <= 5; ++pos) {
            const int x = scelto(pos);
            const auto i = static_cast<std::size_t>(pos);
            if (identici) cercati_[i] = x;
            // No wrap-around: 1 has only the lateral 2, 90 only 89.
            if (laterali && x > 0) {
                // The results 0 (from 1) and 91 (from 90) may stay in the tables: no drawn number
                // equals them.
                latMeno_[i] = x - 1;
                latPiu_[i] = x + 1;
            }
        }
        if (std::none_of(t.begin(), t.end(), [](bool b) { return b; }))
            errore_ = ErroreTrevanza::NessunTipoAmbo;
        else if (std::none_of(p_.Scelti.begin(), p_.Scelti.end(), [](int x) { return x > 0; }))
            errore_ = ErroreTrevanza::NessunaEstrazione;
        break;
    }
    case TipoTrevanza::Terni: {
        // Here 0 is kept and means no target at all: Fermata then never stops the terni search,
        // which runs to the start of the period.
        soglia_ = std::max(0, p_.Ripetizioni);
        for (int pos = 1; pos <= 5; ++pos) {
            const int x = scelto(pos);
            const auto i = static_cast<std::size_t>(pos);
            cercati_[i] = x;
            if (p_.LateraliTerni && x > 0) {
                latMeno_[i] = LateraleMenoCircolare(x);
                latPiu_[i] = LateralePiuCircolare(x);
            }
        }
        break;
    }
    case TipoTrevanza::Decine:
        soglia_ = p_.Ripetizioni == 0 ? 10000 : p_.Ripetizioni;
        if (p_.DecinaCercata < 1 || p_.DecinaCercata > 9)
            errore_ = ErroreTrevanza::NessunaDecina;
        else if (std::none_of(p_.DecineValutate.begin(), p_.DecineValutate.end(), [](bool b) { return b; }))
            errore_ = ErroreTrevanza::NessunaDecinaValutata;
        break;
    }
    // The decina search starts at the end draw itself, so the chosen draw can be the first found.
    prossimo_ = p_.Tipo == TipoTrevanza::Decine ? p_.Periodo.Fine : p_.Periodo.Fine - 1;
}

// Reads the five numbers of draw k, counted from 1, on the chosen wheel. A draw or wheel out of
// range gives five zeros, which Avanza then treats as an incomplete draw.
std::array<int, 5> RicercaTrevanza::Numeri(std::int32_t k) const {
    std::array<int, 5> n{};
    if (k < 1 || static_cast<std::size_t>(k) > archivio_.size() || p_.Ruota < 1 || p_.Ruota > 11) return n;
    const auto& ruota = archivio_[static_cast<std::size_t>(k - 1)].Ruote[static_cast<std::size_t>(p_.Ruota - 1)];
    for (std::size_t i = 0; i < 5; ++i) n[i] = ruota[i];
    return n;
}

// Tells whether the repetitions asked for have been reached. Apart from the terni, which Avanza
// counts itself, the figures come from the tables, so they move only when Conta has run.
bool RicercaTrevanza::Fermata() const {
    const auto& ric = tabelle_.RicorrenzePosizione;
    switch (p_.Tipo) {
    case TipoTrevanza::Numeri:
        // Modo 0 wants every ticked position at its target. With no position ticked it is met
        // straight away.
        if (p_.Modo == 0) {
            for (int pos = 1; pos <= 5; ++pos)
                if (p_.Posizioni[static_cast<std::size_t>(pos - 1)] && ric[static_cast<std::size_t>(pos)] < soglia_)
                    return false;
            return true;
        }
        if (p_.Modo == 1) return std::any_of(ric.begin() + 1, ric.end(), [&](std::int32_t x) { return x >= soglia_; });
        {
            // The remaining modes add the ticked positions together: with a target of 5, counts of
            // 3 and 2 on two ticked positions are enough.
            std::int32_t somma = 0;
            for (int pos = 1; pos <= 5; ++pos)
                if (p_.Posizioni[static_cast<std::size_t>(pos - 1)]) somma += ric[static_cast<std::size_t>(pos)];
            return somma >= soglia_;
        }
    case TipoTrevanza::Ambi: {
        std::int32_t somma = 0;
        for (int k = 1; k <= 5; ++k)
            if (p_.TipiAmbo[static_cast<std::size_t>(k - 1)]) somma += tabelle_.RicorrenzeAmbi[static_cast<std::size_t>(k)];
        return somma >= soglia_;
    }
    case TipoTrevanza::Terni:
        return soglia_ > 0 && terniTrovati_ >= soglia_;
    case TipoTrevanza::Decine:
        return TotaleDecine() >= soglia_;
    }
    return true;
}

// Decides whether a complete draw meets the search and leaves its marks in segniRiga0_, tipoAmbo_
// and ambiDecina_ for Avanza and Conta. Both mark arrays are cleared first, so they describe the
// last draw compared, found or not.
bool RicercaTrevanza::Confronta(const std::array<int, 5>& n) {
    segniRiga0_ = {};
    tipoAmbo_ = {};
    const auto N = [&](int pos) { return n[static_cast<std::size_t>(pos - 1)]; };
    const auto C = [&](int pos) { return cercati_[static_cast<std::size_t>(pos)]; };
    const auto segna = [&](int pos, int segno) { segniRiga0_[static_cast<std::size_t>(pos - 1)] = segno; };
    switch (p_.Tipo) {
    case TipoTrevanza::Numeri: {
        int c = 0;
        for (int pos = 1; pos <= 5; ++pos) {
            // In Modo 0 a position that has reached its target no longer makes a draw count as
            // found. Conta applies the same limit when it adds repetitions.
            if (p_.Modo == 0 && tabelle_.RicorrenzePosizione[static_cast<std::size_t>(pos)] >= soglia_) continue;
            int prima = c;
            if (p_.Isotopi && N(pos) == C(pos)) ++c;
            if (p_.NonIsotopi)
                for (int i = 1; i <= 5; ++i)
                    if (i != pos && N(pos) == C(i)) ++c;
            // The position is marked if any test raised the count. With 10 and 20 chosen in the
            // first two places, a 20 drawn first marks position 1 only when NonIsotopi is on.
            if (c > prima) segna(pos, Ripetuto);
        }
        return c >= 1;
    }
    case TipoTrevanza::Ambi: {
        const auto tipo = [&](int k) { return p_.TipiAmbo[static_cast<std::size_t>(k - 1)]; };
        const auto marca = [&](int pos, int k) {
            segna(pos, k);
            tipoAmbo_[static_cast<std::size_t>(pos)] = k;
        };
        int c = 0;
        std::array<int, 6> h{};
        // Kind 5 excludes the others: when it is on, the remaining kinds are not tested. With 10
        // 20 30 40 50 chosen, the draw 10 30 7 8 9 passes, as 10 is in its own place and 30 in
        // another. The draw 10 20 7 8 9 has two in their own place and fails.
        if (tipo(5)) {
            int isotopi = 0;
            for (int pos = 1; pos <= 5; ++pos)
                if (N(pos) == C(pos)) {
                    ++isotopi;
                    marca(pos, 5);
                }
            c = isotopi;
            if (isotopi == 1)
                for (int pos = 1; pos <= 5; ++pos)
                    for (int i = 1; i <= 5; ++i)
                        if (i != pos && N(pos) == C(i)) {
                            ++c;
                            marca(pos, 5);
                        }
            // Exactly one chosen number in its own place and exactly one in another.
            if (isotopi != 1 || c != 2) c = 0;
        } else {
            // The order of the tests sets which kind wins when a position meets several, since
            // each mark replaces the one before: kind 4 gives way to 2, then to 3, and last to 1.
            for (int pos = 1; pos <= 5; ++pos) {
                if (tipo(4))
                    for (int i = 1; i <= 5; ++i)
                        if (i != pos && (N(pos) == latPiu_[static_cast<std::size_t>(i)] ||
                                         N(pos) == latMeno_[static_cast<std::size_t>(i)])) {
                            ++c;
                            // Counts the out-of-place laterals found for each chosen number. With
                            // 30 chosen third, 29 drawn first and 31 drawn second give h[3] = 2,
                            // and if those are the only two hits the draw is refused below.
                            ++h[static_cast<std::size_t>(i)];
                            marca(pos, 4);
                        }
                if (tipo(2) && (N(pos) == latPiu_[static_cast<std::size_t>(pos)] ||
                                N(pos) == latMeno_[static_cast<std::size_t>(pos)])) {
                    ++c;
                    marca(pos, 2);
                }
                if (tipo(3))
                    for (int i = 1; i <= 5; ++i)
                        if (i != pos && N(pos) == C(i)) {
                            ++c;
                            marca(pos, 3);
                        }
                if (tipo(1) && N(pos) == C(pos)) {
                    ++c;
                    marca(pos, 1);
                }
            }
        }
        if (c < 2) return false;
        // Two hits that are the two laterals of one chosen number make no ambo.
        if (c == 2 && std::find(h.begin(), h.end(), 2) != h.end()) return false;
        return true;
    }
    case TipoTrevanza::Terni: {
        int c = 0;
        if (p_.LateraliTerni) {
            // A chosen number can be served once. With 10, 30 and 50 chosen, a draw holding 9, 11
            // and 31 scores 2: 9 serves 10, 11 finds it already served, and 31 serves 30.
            std::array<bool, 6> servito{};
            for (int pos = 1; pos <= 5; ++pos)
                for (int i = 1; i <= 5; ++i) {
                    const auto ii = static_cast<std::size_t>(i);
                    if (servito[ii]) continue;
                    if (N(pos) == C(i) || N(pos) == latMeno_[ii] || N(pos) == latPiu_[ii]) {
                        ++c;
                        servito[ii] = true;
                        break; // each drawn number serves one terno number
                    }
                }
        } else {
            for (int pos = 1; pos <= 5; ++pos)
                for (int i = 1; i <= 5; ++i)
                    if (N(pos) == C(i)) ++c;
        }
        return c >= 3;
    }
    case TipoTrevanza::Decine: {
        int c = 0;
        for (int x : n)
            if (Classe(x, p_.Quindicine) == p_.DecinaCercata) ++c;
        // Kept for Conta, which adds the found draw's own pairs in the wanted class separately
        // from the weights of the rows.
        ambiDecina_ = PesoClasse(c);
        return c >= 2;
    }
    }
    return false;
}

// Goes back draw by draw until one is found, the target is met or the period ends. At most massimo
// draws are examined per call; Continua means that the caller should call again to go on from the
// same point.
RicercaTrevanza::Passo RicercaTrevanza::Avanza(int massimo) {
    if (errore_ != ErroreTrevanza::Nessuno) return Passo::Fine;
    // The test waits until a draw has been visited, so the first one is examined even if the
    // target is already met by empty tables.
    if (visitato_ && Fermata()) return Passo::Fine;
    for (int visitati = 0; prossimo_ >= p_.Periodo.Inizio && prossimo_ >= 1; ++visitati) {
        // Tested before prossimo_ moves, so the draw not yet examined is the first one of the next
        // call.
        if (visitati >= massimo) return Passo::Continua;
        const std::int32_t k = prossimo_--;
        visitato_ = true;
        const std::array<int, 5> n = Numeri(k);
        // A draw with a missing number is neither compared nor shown.
        const bool completa = std::all_of(n.begin(), n.end(), [](int x) { return x >= 1; });
        if (completa && Confronta(n)) {
            corrente_ = k;
            if (p_.Tipo == TipoTrevanza::Terni) ++terniTrovati_;
            griglia_ = Griglia{};
            auto& m = griglia_.Righe[0];
            m.Estrazione = k;
            for (std::size_t i = 0; i < 5; ++i) {
                m.Celle[i] = {n[i], false, false, Nessuno};
                // The numbers and ambi searches show their hits at once; the terni search after the rows.
                if (p_.Tipo != TipoTrevanza::Terni && p_.Tipo != TipoTrevanza::Decine && segniRiga0_[i] != Nessuno)
                    m.Celle[i] = {n[i], false, true, segniRiga0_[i]};
            }
            // Row 0 must be filled before this call, which may blank it, and the marks that depend
            // on the rows come after it.
            CaricaRighe(k);
            if (p_.Tipo == TipoTrevanza::Numeri || p_.Tipo == TipoTrevanza::Ambi) {
                if (p_.ClassificaDecine)
                    for (int r = 0; r < RigheGriglia; ++r)
                        for (int d = 1; d <= 9; ++d) ValutaDecinaRiga(d, r, false);
            } else if (p_.Tipo == TipoTrevanza::Terni) {
                // These marks look at each cell alone, without the one-to-one pairing of the
                // comparison, so both laterals of a chosen number are marked even though they
                // counted once.
                for (auto& cella : griglia_.Righe[0].Celle) {
                    if (cella.Vuota) continue;
                    for (int i = 1; i <= 5; ++i) {
                        const auto ii = static_cast<std::size_t>(i);
                        if (cercati_[ii] > 0 && (cella.Numero == cercati_[ii] || cella.Numero == latMeno_[ii] ||
                                                 cella.Numero == latPiu_[ii])) {
                            cella.Segno = Ripetuto;
                            cella.Grassetto = true;
                        }
                    }
                }
            } else {
                for (int r = 0; r < RigheGriglia; ++r)
                    for (int d = 1; d <= 9; ++d)
                        if (p_.DecineValutate[static_cast<std::size_t>(d - 1)])
                            ValutaDecinaRiga(d, r, d == p_.DecinaCercata);
            }
            return Passo::Trovata;
        }
        if (Fermata()) return Passo::Fine;
    }
    return Passo::Fine;
}

// Fills the rows around found draw k by their offsets. A row that is switched off, or whose draw
// falls outside the period or the archive, is blanked, row 0 included.
void RicercaTrevanza::CaricaRighe(std::int32_t k) {
    for (int r = 0; r < RigheGriglia; ++r) {
        auto& riga = griglia_.Righe[static_cast<std::size_t>(r)];
        const std::int32_t j = k + p_.Spostamenti[static_cast<std::size_t>(r)];
        if (!p_.Vedi[static_cast<std::size_t>(r)] || j < p_.Periodo.Inizio || j > p_.Periodo.Fine || j < 1 ||
            static_cast<std::size_t>(j) > archivio_.size()) {
            SvuotaRiga(riga);
            continue;
        }
        if (r == 0) continue; // the found draw itself, with its marks
        riga.Estrazione = j;
        const std::array<int, 5> n = Numeri(j);
        for (std::size_t i = 0; i < 5; ++i) riga.Celle[i] = {n[i], false, false, Nessuno};
    }
}

// Scores class d in row r by its pairs and marks the members. A row with 8, 5 and 3 in the same
// class gets weight 3, and those three cells turn bold.
void RicercaTrevanza::ValutaDecinaRiga(int d, int r, bool primaRiga) {
    auto& riga = griglia_.Righe[static_cast<std::size_t>(r)];
    const std::array<int, 5> n = NumeriRiga(riga);
    int conta = 0;
    for (int x : n)
        if (Classe(x, p_.Quindicine) == d) ++conta;
    // Skips the wanted class in the found draw itself: it is there by the search condition, and
    // Conta adds its pairs through ambiDecina_.
    if (r == 0 && primaRiga) return;
    if (conta < 2) return;
    griglia_.Peso[static_cast<std::size_t>(d)][static_cast<std::size_t>(r)] = PesoClasse(conta);
    // The weight is already stored, so ambi highlighting removes only the class marks and leaves
    // the count unchanged.
    if (p_.EvidenziazioneAmbi) return;
    for (std::size_t i = 0; i < 5; ++i)
        if (Classe(n[i], p_.Quindicine) == d) {
            riga.Celle[i].Segno = ClasseBase + d - 1;
            riga.Celle[i].Grassetto = true;
        }
}

// Adds one found grid to the tables. It is not repeatable: a second call on the same grid would
// add its totals again, unless ValutaUnaVolta blocks the rows already counted.
void RicercaTrevanza::Conta(Griglia& g) {
    auto& t = tabelle_;
    const bool decine = p_.Tipo == TipoTrevanza::Decine;
    for (int r = 0; r < RigheGriglia; ++r) {
        const auto ri = static_cast<std::size_t>(r);
        if (!p_.Quale[ri]) continue;
        auto& riga = g.Righe[ri];
        // Rows of different finds can show the same draw. With finds 100 and 98 and the default
        // offsets, draw 98 is row 11 of the first and row 0 of the second; here only the first
        // counted row takes it.
        if (p_.ValutaUnaVolta && riga.Estrazione > 0) {
            const auto e = static_cast<std::size_t>(riga.Estrazione);
            if (e < valutate_.size()) {
                if (valutate_[e]) continue;
                valutate_[e] = true;
            }
        }
        // The column that receives the row's counts, so several rows can share one. It is clamped
        // because it indexes the tables directly.
        const auto c = static_cast<std::size_t>(std::clamp(p_.Destinazione[ri], 0, RigheGriglia - 1));
        if (decine) {
            for (std::size_t d = 1; d <= 9; ++d) {
                t.TotaleUscite[d] += g.Peso[d][ri];
                t.UscitePerRiga[d][c] += g.Peso[d][ri];
                t.MassimoUscite = std::max(t.MassimoUscite, t.TotaleUscite[d]);
            }
            continue;
        }
        std::array<int, 5> n = NumeriRiga(riga);
        for (std::size_t k = 0; k < 5; ++k) {
            const int x = n[k];
            // Bold cells, such as the hits marked in row 0, add nothing to the number totals. The
            // ambi count below does include them.
            if (x <= 0 || x > 90 || riga.Celle[k].Grassetto) continue;
            const auto xi = static_cast<std::size_t>(x);
            ++t.TotaleUscite[xi];
            ++t.UscitePosizione[xi][k + 1];
            ++t.UscitePerRiga[xi][c];
            t.MassimoUscite = std::max(t.MassimoUscite, t.TotaleUscite[xi]);
        }
        // Sorting gives each pair a single key, with the lower number first, whatever the order of
        // drawing.
        std::array<int, 5> ordinati = n;
        std::sort(ordinati.begin(), ordinati.end());
        for (std::size_t a = 0; a < 5; ++a)
            for (std::size_t b = a + 1; b < 5; ++b) {
                const int x = std::clamp(ordinati[a], 0, 90), y = std::clamp(ordinati[b], 0, 90);
                // The pair 7 and 42 goes to 7 * 91 + 42 = 679. Pairs with an empty cell have x = 0
                // and fall below 91, where Classifica never reads.
                const auto indice = static_cast<std::size_t>(x * 91 + y);
                ++t.AmbiPerRiga[indice][c];
                ++t.TotaleAmbi[indice];
            }
        if (p_.ClassificaDecine) {
            // The decine scores go to the row itself, not to its destination column.
            for (auto& cella : riga.Celle)
                if (cella.Segno >= ClasseBase && cella.Segno < AmbiUgualiBase) cella.Segno = Nessuno;
            for (int d = 1; d <= 9; ++d) {
                int j = 0;
                for (int x : n)
                    if (common::Decina(x) == d) ++j;
                t.PunteggioDecine[static_cast<std::size_t>(d)][ri] += PesoClasse(j);
                if (j < 2) continue;
                for (std::size_t k = 0; k < 5; ++k)
                    if (common::Decina(n[k]) == d) {
                        riga.Celle[k].Segno = ClasseBase + d - 1;
                        riga.Celle[k].Grassetto = true;
                    }
            }
        }
    }
    if (decine) {
        t.UscitePerRiga[0][0] += ambiDecina_;
    } else if (p_.Tipo == TipoTrevanza::Numeri) {
        // The repetitions are those of the found draw itself, whether row M shows it or not:
        // a hidden row M would otherwise count nothing and the walk would never reach its target.
        const std::array<int, 5> m = Numeri(corrente_);
        for (int pos = 1; pos <= 5; ++pos) {
            const auto pi = static_cast<std::size_t>(pos);
            const int x = m[pi - 1];
            if (x <= 0) continue;
            const auto aggiungi = [&] {
                // In Modo 0 the count stops exactly at the target, even if one draw holds more
                // than one repetition for the position.
                if (p_.Modo != 0 || t.RicorrenzePosizione[pi] < soglia_) ++t.RicorrenzePosizione[pi];
            };
            if (p_.Isotopi && x == cercati_[pi]) aggiungi();
            if (p_.NonIsotopi)
                for (int q = 1; q <= 5; ++q)
                    if (q != pos && x == cercati_[static_cast<std::size_t>(q)]) aggiungi();
        }
    } else if (p_.Tipo == TipoTrevanza::Ambi) {
        // Each marked position counts once, under the kind that its last mark left there.
        for (int k = 1; k <= 5; ++k)
            t.RicorrenzeAmbi[static_cast<std::size_t>(k)] +=
                static_cast<std::int32_t>(std::count(tipoAmbo_.begin() + 1, tipoAmbo_.end(), k));
    }
}

namespace {

// The totals of the listed items, right-aligned in the list's width for them or as wide as the
// largest needs: the list ranks them by their text.
void ScriviTotali(std::vector<VoceClassifica>& voci, const std::vector<long long>& totali, std::size_t larghezza) {
    const long long massimo = totali.empty() ? 0 : *std::max_element(totali.begin(), totali.end());
    larghezza = vb::LarghezzaNumeri(massimo, larghezza);
    for (std::size_t i = 0; i < voci.size(); ++i) voci[i].Totale = vb::ADestra(totali[i], larghezza);
}

} // namespace

// Builds the list for the chosen ranking: 2 gives the decine scores, 1 the ambi, anything else the
// single numbers. A decina search ignores the choice and ranks its classes. Apart from the nine
// decine, n limits the entries, and items with a zero total are left out.
std::vector<VoceClassifica> Classifica(const Classifiche& t, TipoTrevanza tipo, int scelta, bool quindicine, int n) {
    std::vector<VoceClassifica> voci;
    std::vector<long long> totali;
    const bool decina = tipo == TipoTrevanza::Decine;
    if (scelta == 2 && !decina) {
        // All nine decine, whatever their score and whatever n.
        for (std::size_t d = 1; d <= 9; ++d) {
            VoceClassifica v;
            v.Etichetta = vb::ADestra(static_cast<long long>(d - 1), 3);
            v.PerRiga = t.PunteggioDecine[d];
            long long somma = 0;
            for (std::int32_t x : v.PerRiga)
                if (x >= 1) somma += x;
            totali.push_back(somma);
            voci.push_back(std::move(v));
        }
        ScriviTotali(voci, totali, 4);
        return voci;
    }
    if (n <= 0) return voci;
    if (scelta == 1 && !decina) {
        // MassimoUscite follows the numbers only: an ambo above it is not listed. The lowest
        // total that still makes the first n comes from one count of the totals; the ambi
        // from there up are then few enough to sort.
        const std::int32_t massimo = t.MassimoUscite;
        // The two extra slots leave room for index 0 and for massimo + 1, so the array is valid
        // even when nothing has been counted.
        std::vector<std::int32_t> perTotale(static_cast<std::size_t>(std::max(massimo, 0)) + 2, 0);
        for (int a = 1; a <= 89; ++a)
            for (int b = a + 1; b <= 90; ++b) {
                const std::int32_t tot = t.TotaleAmbi[static_cast<std::size_t>(a * 91 + b)];
                if (tot >= 1 && tot <= massimo) ++perTotale[static_cast<std::size_t>(tot)];
            }
        std::int32_t soglia = massimo + 1;
        // Lowers the threshold until n ambi are covered. With n = 10 and 3 ambi at total 5, 4 at
        // total 4 and 20 at total 3, the running count goes 3, 7, 27 and stops at 3; the 27 ambi
        // are sorted and ten kept.
        for (std::int64_t sopra = 0; soglia > 1 && sopra < n;) sopra += perTotale[static_cast<std::size_t>(--soglia)];
        std::vector<int> ambi;
        for (int a = 1; a <= 89; ++a)
            for (int b = a + 1; b <= 90; ++b) {
                const std::int32_t tot = t.TotaleAmbi[static_cast<std::size_t>(a * 91 + b)];
                if (tot >= soglia && tot >= 1 && tot <= massimo) ambi.push_back(a * 91 + b);
            }
        // Equal totals follow the key, hence the lower first number and then the lower second,
        // which keeps the list order fixed.
        const auto prima = [&](int x, int y) {
            const auto tx = t.TotaleAmbi[static_cast<std::size_t>(x)], ty = t.TotaleAmbi[static_cast<std::size_t>(y)];
            return tx != ty ? tx > ty : x < y;
        };
        std::sort(ambi.begin(), ambi.end(), prima);
        const std::size_t quanti = std::min(ambi.size(), static_cast<std::size_t>(n));
        for (std::size_t i = 0; i < quanti; ++i) {
            // Undoes the key: 679 / 91 gives 7 and the remainder is 42.
            const int a = ambi[i] / 91, b = ambi[i] % 91;
            VoceClassifica v;
            v.Etichetta = vb::ADestra(a, 2) + "-" + vb::ADestra(b, 2);
            totali.push_back(t.TotaleAmbi[static_cast<std::size_t>(ambi[i])]);
            v.PerRiga = t.AmbiPerRiga[static_cast<std::size_t>(ambi[i])];
            voci.push_back(std::move(v));
        }
        ScriviTotali(voci, totali, 4);
        return voci;
    }
    const int classi = decina ? (quindicine ? 6 : 9) : 90;
    std::vector<int> scelte;
    for (int i = 1; i <= classi; ++i)
        if (t.TotaleUscite[static_cast<std::size_t>(i)] >= 1) scelte.push_back(i);
    const std::size_t quanti = std::min(scelte.size(), static_cast<std::size_t>(n));
    // Only the first entries are put in order, and those are all that is read below. Ties go to
    // the lower number.
    std::partial_sort(scelte.begin(), scelte.begin() + static_cast<std::ptrdiff_t>(quanti), scelte.end(),
                      [&](int x, int y) {
                          const auto tx = t.TotaleUscite[static_cast<std::size_t>(x)];
                          const auto ty = t.TotaleUscite[static_cast<std::size_t>(y)];
                          return tx != ty ? tx > ty : x < y;
                      });
    for (std::size_t i = 0; i < quanti; ++i) {
        const int c = scelte[i];
        VoceClassifica v;
        // Decine are labelled from 0, so class 1 shows as 0 and class 9 as 8; quindicine and
        // numbers keep their own value.
        v.Etichetta = vb::ADestra(decina && !quindicine ? c - 1 : c, 3);
        totali.push_back(t.TotaleUscite[static_cast<std::size_t>(c)]);
        v.PerRiga = t.UscitePerRiga[static_cast<std::size_t>(c)];
        v.Classe = decina ? 0 : c;
        voci.push_back(std::move(v));
    }
    ScriviTotali(voci, totali, 3);
    return voci;
}

// Compares each panel row 1 to 12 with the grid rows around the found draw and gives the same
// colour to both sides wherever at least two matches occur. The grid is marked in place, while the
// panel's marks are returned, with 0 where nothing matched.
std::array<std::array<int, 5>, 13> EvidenziaAmbiUguali(const std::array<std::array<int, 5>, 13>& pannello,
                                                       Griglia& g, bool laterali) {
    std::array<std::array<int, 5>, 13> segni{};
    // Earlier marks are removed from rows 1 to 24, so the highlighting can be run again on the
    // same grid; row 0 keeps its own.
    for (int r = 1; r < RigheGriglia; ++r)
        for (auto& cella : g.Righe[static_cast<std::size_t>(r)].Celle) {
            cella.Segno = Nessuno;
            cella.Grassetto = false;
        }
    // Rows before the found draw go first, farthest to nearest, then the later ones from the
    // farthest back. The order matters: it decides the colours and which match is written last.
    std::vector<int> ordine;
    for (int r = 1; r <= 12; ++r) ordine.push_back(r);
    for (int r = 24; r >= 13; --r) ordine.push_back(r);
    int ci = 0;
    // The index is unsigned, so the loop has to stop at 1; panel row 0 is not compared.
    for (std::size_t p = 12; p >= 1; --p) {
        const auto& x = pannello[p];
        if (std::any_of(x.begin(), x.end(), [](int v) { return v <= 0; })) continue;
        for (int r : ordine) {
            auto& riga = g.Righe[static_cast<std::size_t>(r)];
            const std::array<int, 5> y = NumeriRiga(riga);
            // An incomplete row is skipped whole, since its zeros could otherwise match as
            // numbers.
            if (std::any_of(y.begin(), y.end(), [](int v) { return v <= 0; })) continue;
            std::array<bool, 5> marcaG{}, marcaP{};
            int conta = 0;
            for (std::size_t j = 0; j < 5; ++j)
                for (std::size_t k = 0; k < 5; ++k) {
                    const bool uguale = y[j] == x[k] || (laterali && (y[j] == LateralePiuCircolare(x[k]) ||
                                                                      y[j] == LateraleMenoCircolare(x[k])));
                    if (!uguale) continue;
                    ++conta;
                    marcaG[j] = marcaP[k] = true;
                }
            if (conta < 2) continue;
            for (std::size_t j = 0; j < 5; ++j)
                if (marcaG[j]) {
                    // A cell that belongs to several matches keeps the colour of the last one.
                    riga.Celle[j].Segno = AmbiUgualiBase + ci;
                    riga.Celle[j].Grassetto = true;
                }
            for (std::size_t k = 0; k < 5; ++k)
                if (marcaP[k]) segni[p][k] = AmbiUgualiBase + ci;
            // Moves on only after a match, so consecutive matches differ in colour; after thirteen
            // the colours start again.
            ci = (ci + 1) % 13;
        }
    }
    return segni;
}

} // namespace forecast::trevanza
