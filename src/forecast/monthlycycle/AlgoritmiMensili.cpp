/*
 * Turns one listed algorithm into text and numbers and checks it against the archive.
 * ChiaveAlgoritmo packs a type-1 row into a fixed-width key, and Previsioni and VerificaCicli read
 * the same columns back, so both sides have to change together. Type-2 keys hold the number of a
 * wheel group, plainly or in a "D" form; LeggiChiaveTipo2 parses them and InsiemeTipo2 expands
 * them into drawn numbers. VerificaCicli walks the calendar, opens one window of verification
 * draws per cycle and compares the forecasts made in that cycle with it. No state survives between
 * calls.
 */
#include "common/SoloCalcolo.h"
#include "forecast/monthlycycle/AlgoritmiMensili.h"

#include "forecast/algorithms/Algoritmo.h"
#include "vb/vb.h"

namespace forecast::brenvoli {

namespace {

using algoritmi::AlgoSomma;

// Two digits keep the key columns fixed: 7 becomes "07", so the next field still starts where
// Campo looks for it.
std::string Due(int n) { return vb::Format(n, "00"); }

// A key field: the value of its leading digits, 0 for "--" or a field past the key's end.
int Campo(std::string_view chiave, std::size_t da, std::size_t lunghezza) {
    // Positions are 1-based, as in Mid: on "1_1_05----17", da 11 and lunghezza 2 give 17, while da
    // 7 meets dashes and gives 0. A field cut short by the end of the key is read from what is
    // left.
    if (da > chiave.size()) return 0;
    return vb::ValTroncato(chiave.substr(da - 1, lunghezza), vb::LimiteLng);
}

// Wheel and position are 1-based here and 0-based in the record. Out-of-range arguments give 0,
// the same value an absent number has, so callers need one test for both.
int Numero(const common::RecordEstrazione& r, int ruota, int posizione) {
    if (ruota < 1 || ruota > 11 || posizione < 1 || posizione > 5) return 0;
    return r.Ruote[ruota - 1][posizione - 1];
}

// Extract e of a draw, 0 when its wheel is not one of the wheels of calculation.
int Estratto(const common::RecordEstrazione& r, const std::array<bool, 12>& ruote, int e) {
    if (e < 1 || e > 55) return 0;
    // Extracts run wheel by wheel in fives: e = 13 gives w = 12 / 5 + 1 = 3 and position 12 % 5 +
    // 1 = 3, the third number of the third wheel.
    const int w = (e - 1) / 5 + 1;
    return ruote[static_cast<std::size_t>(w)] ? Numero(r, w, (e - 1) % 5 + 1) : 0;
}

void Aggiungi(std::vector<int>& g, const common::RecordEstrazione& r, int ruota, std::size_t daEscludere) {
    // The size is frozen before the loop, so a number is compared with the last daEscludere
    // entries that were there on entry and not with those this wheel has just added.
    const std::size_t fine = g.size();
    for (int j = 1; j <= 5; ++j) {
        const int x = Numero(r, ruota, j);
        if (x == 0) continue;
        bool doppio = false;
        for (std::size_t i = fine - daEscludere; i < fine; ++i) doppio = doppio || g[i] == x;
        if (!doppio) g.push_back(x);
    }
}

// The number set of a wheel group: the first wheel, then each later one without what the
// earlier ones of the set hold.
std::vector<int> Insieme(const common::RecordEstrazione& r, std::initializer_list<int> ruote) {
    std::vector<int> g;
    // Passing the whole current size makes the comparison cover the full set so far; with {1, 2},
    // a number on both wheels is kept once, at the place the first wheel gave it.
    for (int w : ruote) Aggiungi(g, r, w, g.size());
    return g;
}

// The forecast numbers of a type-1 key: F1, F2, F3 with 0 for an absent one; false for a key too short.
bool Previsioni(std::string_view chiave, const common::RecordEstrazione& r, const std::array<bool, 12>& ruote,
                std::array<int, 3>& f, int& ambate) {
    f = {0, 0, 0};
    // Twelve characters are the shortest type-1 key. The ambo layouts need 16, and in a shorter
    // one the missing fields read as 0 through Campo.
    if (chiave.size() < 12) return false;
    ambate = vb::ValTroncato(chiave.substr(0, 1), vb::LimiteLng);
    const int addendi = vb::ValTroncato(chiave.substr(2, 1), vb::LimiteLng);
    auto X = [&](int e) { return Estratto(r, ruote, e); };
    if (ambate == 1) {
        const int v = Campo(chiave, 11, 2);
        const int p = Campo(chiave, 5, 2), q = Campo(chiave, 7, 2), s = Campo(chiave, 9, 2);
        // One, two or three extracts are folded together before the variable is added. Another
        // addendi value leaves f[0] at 0, yet the function still returns true, so callers have to
        // treat 0 as "no number".
        if (addendi == 1) f[0] = AlgoSomma(X(p), v);
        else if (addendi == 2) f[0] = AlgoSomma(AlgoSomma(X(p), X(q)), v);
        else if (addendi == 3) f[0] = AlgoSomma(AlgoSomma(AlgoSomma(X(p), X(q)), X(s)), v);
    } else if (ambate == 2) {
        // An ambo key holds two blocks of three fields: extracts at 5 and 7 with their variable at
        // 9, then extracts at 11 and 13 with their variable at 15. With one addend, 7 and 13 are
        // dashes and are not read.
        if (addendi == 1) {
            f[0] = AlgoSomma(X(Campo(chiave, 5, 2)), Campo(chiave, 9, 2));
            f[1] = AlgoSomma(X(Campo(chiave, 11, 2)), Campo(chiave, 15, 2));
        } else if (addendi == 2) {
            f[0] = AlgoSomma(AlgoSomma(X(Campo(chiave, 5, 2)), X(Campo(chiave, 7, 2))), Campo(chiave, 9, 2));
            f[1] = AlgoSomma(AlgoSomma(X(Campo(chiave, 11, 2)), X(Campo(chiave, 13, 2))), Campo(chiave, 15, 2));
        }
    } else if (ambate == 3) {
        // The terno shares one variable, at 11, among its three extracts; addendi plays no part in
        // this case.
        const int v = Campo(chiave, 11, 2);
        f[0] = AlgoSomma(X(Campo(chiave, 5, 2)), v);
        f[1] = AlgoSomma(X(Campo(chiave, 7, 2)), v);
        f[2] = AlgoSomma(X(Campo(chiave, 9, 2)), v);
    }
    return true;
}

// The numbers of a type-2 key before the variable is added; false when the key names no group.
bool InsiemeTipo2(TipoAlgoritmi tipo, const ChiaveTipo2& k, const common::RecordEstrazione& r, std::vector<int>& g) {
    int i = 0, j = 0, w = 0;
    if (tipo == TipoAlgoritmi::Coppie) {
        // For pairs the group number alone decides; k.Coppia is not looked at, unlike the triples
        // below, where it selects the whole triple or two of its wheels.
        if (!RuoteCoppia(k.Algoritmo, i, j)) return false;
        g = Insieme(r, {i, j});
        return true;
    }
    if (!RuoteTerzina(k.Algoritmo, i, j, w)) return false;
    // The codes 1, 2 and 3 stand for first-second, first-third and second-third wheel.
    // CercaAlgoritmiMensili numbers its groups g1, g2 and g3 the same way, so the two have to stay
    // aligned.
    switch (k.Coppia) {
    case 0: g = Insieme(r, {i, j, w}); break;
    case 1: g = Insieme(r, {i, j}); break;
    case 2: g = Insieme(r, {i, w}); break;
    case 3: g = Insieme(r, {j, w}); break;
    default: return false;
    }
    return true;
}

} // namespace

std::string DescrizioneEstratto(int p, int v) {
    std::string t;
    if (p >= 1 && p <= 55) {
        // The inverse of the extract numbering: p = 13 gives w = 3 and position 13 - 5 * 2 = 3.
        // With p outside 1..55 the text holds just the variable part, or nothing.
        const int w = (p - 1) / 5 + 1;
        t = std::to_string(p - 5 * (w - 1)) + "' su " + std::string(common::SigleRuoteLotto[static_cast<std::size_t>(w)]);
    }
    if (v > 0) t += " + " + std::to_string(v);
    return t;
}

std::string ChiaveAlgoritmo(Famiglia f, const RigaTipo1& r) {
    // The first character is how many numbers are forecast and the third how many extracts are
    // summed for each. Ambata1 with E1 = 5 and V = 17 gives "1_1_05----17"; the dashes hold the
    // place of unused extracts so that the variable stays at column 11.
    switch (f) {
    case Famiglia::Ambata1: return "1_1_" + Due(r.E1) + "----" + Due(r.V);
    case Famiglia::Ambata2: return "1_2_" + Due(r.E1) + Due(r.E2) + "--" + Due(r.V);
    case Famiglia::Ambata3: return "1_3_" + Due(r.E1) + Due(r.E2) + Due(r.E3) + Due(r.V);
    case Famiglia::Ambo1: return "2_1_" + Due(r.E1) + "--" + Due(r.V) + Due(r.E2) + "--" + Due(r.W);
    case Famiglia::Ambo2: return "2_2_" + Due(r.E1) + Due(r.E2) + Due(r.V) + Due(r.E3) + Due(r.E4) + Due(r.W);
    case Famiglia::Terno: return "3_1_" + Due(r.E1) + Due(r.E2) + Due(r.E3) + Due(r.V);
    default: return {};
    }
}

std::string TestoAlgoritmo(Famiglia f, const RigaTipo1& r) {
    const auto D = DescrizioneEstratto;
    switch (f) {
    case Famiglia::Ambata1: return D(r.E1, r.V);
    case Famiglia::Ambata2: return D(r.E1, 0) + " + " + D(r.E2, r.V);
    case Famiglia::Ambata3: return D(r.E1, 0) + " + " + D(r.E2, 0) + " + " + D(r.E3, r.V);
    case Famiglia::Ambo1: return D(r.E1, r.V) + "  e  " + D(r.E2, r.W);
    case Famiglia::Ambo2:
        return D(r.E1, 0) + " + " + D(r.E2, 0) + " + " + std::to_string(r.V) + " e " + D(r.E3, 0) + " + " + D(r.E4, 0) +
               " + " + std::to_string(r.V);
    case Famiglia::Terno: return D(r.E1, r.V) + " e " + D(r.E2, r.V) + " e " + D(r.E3, r.V);
    default: return {};
    }
}

std::string NomeCoppia(int a) {
    int i = 0, j = 0;
    // RuoteCoppia reports an unknown number by returning false with both wheels at 0; leaving here
    // keeps index 0 out of the code table.
    if (!RuoteCoppia(a, i, j)) return {};
    return std::string(common::SigleRuoteLotto[static_cast<std::size_t>(i)]) + " " +
           std::string(common::SigleRuoteLotto[static_cast<std::size_t>(j)]) + " ";
}

std::string NomeTerzina(int a) {
    int i = 0, j = 0, k = 0;
    if (!RuoteTerzina(a, i, j, k)) return {};
    std::string t;
    for (int w : {i, j, k}) t += std::string(common::SigleRuoteLotto[static_cast<std::size_t>(w)]) + " ";
    return t;
}

bool LeggiChiaveTipo2(std::string_view chiave, ChiaveTipo2& k) {
    k = {};
    // The "D" form has fixed columns: "D217045" gives pair 2, variable 17 and algorithm 45. A zero
    // in one of the three makes the key unusable.
    if (!chiave.empty() && chiave[0] == 'D') {
        k.Coppia = Campo(chiave, 2, 1);
        k.Variabile = Campo(chiave, 3, 2);
        k.Algoritmo = Campo(chiave, 5, 3);
        return k.Coppia != 0 && k.Variabile != 0 && k.Algoritmo != 0;
    }
    // A plain key is just the group number. It is accepted even when it reads as 0; the rejection
    // comes later, when RuoteCoppia or RuoteTerzina finds no group with that number.
    k.Algoritmo = vb::ValTroncato(chiave, vb::LimiteLng);
    return true;
}

std::vector<int> NumeriChiave(TipoAlgoritmi tipo, std::string_view chiave, int variabile,
                              const common::RecordEstrazione& estrazione, const std::array<bool, 12>& ruoteCalcolo) {
    std::vector<int> numeri;
    if (tipo == TipoAlgoritmi::Tipo1) {
        std::array<int, 3> f{};
        int ambate = 0;
        if (!Previsioni(chiave, estrazione, ruoteCalcolo, f, ambate)) return numeri;
        // Zeros are dropped, so an entry's place in the result need not match F1, F2, F3.
        for (int x : f)
            if (x > 0) numeri.push_back(x);
        return numeri;
    }
    ChiaveTipo2 k;
    if (!LeggiChiaveTipo2(chiave, k)) return numeri;
    // A variable held in the key overrides the caller's; VerificaCicli applies the same
    // precedence.
    if (k.Variabile != 0) variabile = k.Variabile;
    std::vector<int> g;
    if (!InsiemeTipo2(tipo, k, estrazione, g)) return numeri;
    for (int x : g) numeri.push_back(AlgoSomma(x, variabile));
    return numeri;
}

bool ChiaveNomina(TipoAlgoritmi tipo, std::string_view chiave) {
    // Type 1 is judged by length alone, the same threshold Previsioni uses; its fields may still
    // produce no number.
    if (tipo == TipoAlgoritmi::Tipo1) return chiave.size() >= 12;
    ChiaveTipo2 k;
    if (chiave.empty() || !LeggiChiaveTipo2(chiave, k)) return false;
    int i = 0, j = 0, w = 0;
    if (tipo == TipoAlgoritmi::Coppie) return RuoteCoppia(k.Algoritmo, i, j);
    return k.Coppia >= 0 && k.Coppia <= 3 && RuoteTerzina(k.Algoritmo, i, j, w);
}

std::string TestoPrevisione(const std::vector<int>& numeri) {
    std::string t;
    for (std::size_t i = 0; i < numeri.size(); ++i) t += (i ? "." : "") + vb::FormatText(std::to_string(numeri[i]), "@@");
    return t;
}

std::string TestoNumeriAlgoritmo(TipoAlgoritmi tipo, const std::vector<int>& numeri) {
    std::string t = tipo == TipoAlgoritmi::Tipo1 ? " " : "";
    for (std::size_t i = 0; i < numeri.size(); ++i) t += (i ? "." : "") + std::to_string(numeri[i]);
    return t;
}

std::int64_t ContaAlgoritmi(TipoAlgoritmi tipo, int sorte, int addendi, int ruote, int variabile) {
    // E is the number of extracts on the chosen wheels and f the number of variables tried. With
    // 11 wheels and a free variable, one addend gives 55 * 90 = 4950; 11 wheels also give 90 * 55
    // = 4950 pairs and 90 * 165 = 14850 triples. The 64-bit type leaves room for the larger
    // products.
    const std::int64_t n = ruote, E = 5 * n, f = variabile == 0 ? 90 : 1;
    if (tipo == TipoAlgoritmi::Coppie) return n >= 2 && n <= 11 ? f * n * (n - 1) / 2 : 0;
    if (tipo == TipoAlgoritmi::Terzine) return n >= 3 && n <= 11 ? f * n * (n - 1) * (n - 2) / 6 : 0;
    if (sorte == 1 && addendi == 1) return E * f;
    if (sorte == 1 && addendi == 2) return E * (E - 1) * f;
    if (sorte == 1 && addendi == 3) return E * (E - 1) * (E - 2) * f;
    if (sorte == 2 && addendi == 1) return E * (E - 1) * f * f;
    // No factor f here: RifiutoCicliMensili accepts this search only with a fixed variable, so the
    // count is that of the extract arrangements, 55 * 54 * 53 * 52 = 8185320 for 11 wheels.
    if (sorte == 2 && addendi == 2) return E * (E - 1) * (E - 2) * (E - 3);
    if (sorte == 3) return E * (E - 1) * (E - 2) * f;
    return 0;
}

std::string TestoContaAlgoritmi(std::int64_t n) {
    const double x = static_cast<double>(n);
    std::string t = n < 1000 ? std::to_string(n) : n < 1000000 ? vb::Format(x, "###,##0", true) : vb::Format(x, "###,###,##0", true);
    return t + " algoritmi possibili";
}

DataPartenza CercaDataPartenza(const CalendarioMensile& cal, bool perMese, int mese, int indice, int cicli, int colpi) {
    DataPartenza d;
    // The walk starts colpi draws before the end, so that a cycle counted there still has its
    // verification draws ahead of it.
    const std::int32_t L = cal.NumeroEstrazioni() - colpi;
    std::int32_t trovata = 0;
    if (L >= 1) {
        int daTrovare = cicli, contati = 0;
        // When L already lies in the wanted month, that month may be cut by the limit, so it does
        // not count as one of the requested cycles: with cicli = 2, the third run met going back
        // is taken.
        if (perMese && cal.MeseEstrazione[static_cast<std::size_t>(L)] == mese) ++daTrovare;
        bool nelMese = false;
        for (std::int32_t n = L; n >= 1; --n) {
            const auto u = static_cast<std::size_t>(n);
            bool conta = false;
            if (perMese) {
                const bool delMese = cal.MeseEstrazione[u] == mese;
                // Going backwards, a month counts once, at its last draw within the limit; nelMese
                // suppresses the rest of the same run.
                conta = delMese && !nelMese;
                nelMese = delMese;
            } else {
                conta = indice > 0 ? cal.IndiceMensile[u] == indice : cal.FineMese[u] != 0;
            }
            if (conta && ++contati == daTrovare) {
                trovata = n;
                break;
            }
        }
    }
    // A start before draw 5 is treated as not found, and the defaults, draw 5 and false, are
    // returned.
    if (trovata >= 5) {
        d.Estrazione = trovata;
        d.Trovata = true;
    }
    return d;
}

int EsitoVerifica::QuantiRisultati(int sorteMinima) const {
    // Any argument outside 1..5 asks for the total over the five hit counts. Slot 0 is never
    // summed.
    if (sorteMinima >= 1 && sorteMinima <= 5) return Conteggi[static_cast<std::size_t>(sorteMinima)];
    int t = 0;
    for (int h = 1; h <= 5; ++h) t += Conteggi[static_cast<std::size_t>(h)];
    return t;
}

EsitoVerifica VerificaCicli(std::span<const common::RecordEstrazione> archivio, const CalendarioMensile& cal,
                            const ParametriVerifica& p, const AvanzamentoVerifica& avanzamento) {
    EsitoVerifica e;
    // Archive and calendar may differ in length; taking the shorter keeps both kinds of index
    // within range.
    const std::int32_t N = std::min<std::int32_t>(static_cast<std::int32_t>(archivio.size()), cal.NumeroEstrazioni());
    if (p.Colpi < 1) {
        e.Rifiuto = "Il numero dei colpi deve essere almeno 1!";
        return e;
    }
    if (N < 1 || p.RuotaGioco < 1 || p.RuotaGioco > 11) {
        e.Nulla = true;
        return e;
    }
    const std::int32_t s = std::clamp<std::int32_t>(p.Inizio, 1, N);
    const std::string nz = "Non è possibile calcolare algoritmi per la ruota NZ antecedenti il mese di maggio 2005!";
    int ambate = 0;
    ChiaveTipo2 k2;
    e.Variabile = p.Variabile;
    if (p.Tipo == TipoAlgoritmi::Tipo1) {
        if (p.Chiave.size() < 12) {
            e.Nulla = true;
            return e;
        }
        ambate = vb::ValTroncato(std::string_view(p.Chiave).substr(0, 1), vb::LimiteLng);
        bool oltre50 = false;
        // Up to column 16 for an ambo, 12 otherwise. Extracts above 50 belong to wheel 11, so a
        // single one of them ties the key to that wheel.
        const std::size_t fine = ambate == 2 ? 16 : 12;
        for (std::size_t c = 5; c + 1 <= fine; c += 2) {
            // Position fields only: the variables of an ambo key sit at 9 and 15, of the others at 11.
            const bool variabile = ambate == 2 ? (c == 9 || c == 15) : c == 11;
            if (!variabile && Campo(p.Chiave, c, 2) > 50) oltre50 = true;
        }
        if (s < p.PrimaNazionale && (oltre50 || p.RuotaGioco == 11)) {
            e.Rifiuto = nz;
            return e;
        }
    } else {
        if (!LeggiChiaveTipo2(p.Chiave, k2)) {
            e.Nulla = true;
            return e;
        }
        if (k2.Variabile != 0) e.Variabile = k2.Variabile;
        int i = 0, j = 0, w = 0;
        const bool trovata = p.Tipo == TipoAlgoritmi::Coppie ? RuoteCoppia(k2.Algoritmo, i, j) : RuoteTerzina(k2.Algoritmo, i, j, w);
        if (!trovata) {
            e.Nulla = true;
            return e;
        }
        // RuoteCoppia and RuoteTerzina return wheels in ascending order, so testing the last one
        // is enough to know whether wheel 11 is in the group.
        const int ultimaRuota = p.Tipo == TipoAlgoritmi::Coppie ? j : w;
        if (s < p.PrimaNazionale && ultimaRuota == 11) {
            e.Rifiuto = nz;
            return e;
        }
    }

    const int C = p.Colpi;
    std::vector<std::int32_t> finestra;
    // Judges the forecast made at origine against the current finestra, which has to be filled
    // beforehand; h is the draw reported as origin. The two differ just for a free cycle.
    auto giudica = [&](std::int32_t origine, std::int32_t h) {
        const auto& rec = archivio[static_cast<std::size_t>(origine - 1)];
        std::array<int, 3> f{};
        std::vector<int> previsti;
        if (p.Tipo == TipoAlgoritmi::Tipo1) {
            int a = 0;
            Previsioni(p.Chiave, rec, p.RuoteCalcolo, f, a);
        } else {
            std::vector<int> g;
            InsiemeTipo2(p.Tipo, k2, rec, g);
            for (int x : g) previsti.push_back(algoritmi::AlgoSomma(x, e.Variabile));
        }
        for (int c = 1; c <= C; ++c) {
            RigaVerifica r;
            r.Origine = h;
            r.Colpo = c;
            // Draws the window does not reach keep five zeros, and zeros never hit, so a cycle cut
            // by the archive's end simply yields fewer rows.
            if (static_cast<std::size_t>(c) <= finestra.size() && finestra[static_cast<std::size_t>(c - 1)] <= N) {
                r.Estrazione = finestra[static_cast<std::size_t>(c - 1)];
                const auto& v = archivio[static_cast<std::size_t>(r.Estrazione - 1)].Ruote[p.RuotaGioco - 1];
                for (int j = 0; j < 5; ++j) r.Numeri[static_cast<std::size_t>(j)] = v[j];
            }
            int colpiti = 0;
            for (std::size_t j = 0; j < 5; ++j) {
                const int x = r.Numeri[j];
                bool hit = false;
                // The zero test comes first because absent forecasts in f are 0 too; without it an
                // empty cell would match them.
                if (x != 0) {
                    if (p.Tipo == TipoAlgoritmi::Tipo1) hit = x == f[0] || x == f[1] || x == f[2];
                    else hit = std::find(previsti.begin(), previsti.end(), x) != previsti.end();
                }
                r.Colpito[j] = hit;
                colpiti += hit;
            }
            if (p.Tipo == TipoAlgoritmi::Tipo1) {
                // A type-1 row needs at least as many hits as numbers forecast: an ambo with one
                // hit is not listed.
                if (colpiti >= ambate && colpiti > 0) e.Righe.push_back(r);
            } else if (colpiti >= 1) {
                // Counted before the SorteMinima filter, so Conteggi also covers hits whose rows
                // are not listed.
                ++e.Conteggi[static_cast<std::size_t>(colpiti)];
                if (p.SorteMinima == 0 || p.SorteMinima == colpiti) e.Righe.push_back(r);
            }
        }
    };

    if (p.CicloLibero) {
        const std::int32_t h = std::min(s, N);
        // With no following month asked for, the window is simply the C draws after h.
        finestra = EstrazioniVerifica(cal, h, false, 0, false, C);
        if (p.OrigineLibera >= 1 && p.OrigineLibera <= N) giudica(p.OrigineLibera, h);
        return e;
    }
    int cicli = 0;
    bool inCiclo = false;
    for (std::int32_t h = s; h <= N; ++h) {
        if (avanzamento && !avanzamento(h)) {
            e.Interrotta = true;
            e.Righe.clear();
            return e;
        }
        const auto u = static_cast<std::size_t>(h);
        const bool selezionata = EstrazioneSelezionata(cal, p.PerMese, p.Mese, p.Indice, h);
        if (!selezionata) {
            inCiclo = false;
            continue;
        }
        // A run of consecutive selected draws is one cycle; its window is fixed at the first of
        // them and shared by the rest.
        if (!inCiclo) {
            inCiclo = true;
            // Needed besides the stop at the bottom, which the IndiceRisultati filters can skip:
            // the first draw of a surplus cycle ends the walk here.
            if (++cicli > p.Cicli) break;
            finestra = EstrazioniVerifica(cal, h, p.PerMese, p.Mese, p.DalMeseSuccessivo, C);
        }
        if (p.IndiceRisultati == 23 && !cal.FineMese[u]) continue;
        if (p.IndiceRisultati >= 1 && p.IndiceRisultati <= 22 && cal.IndiceMensile[u] != p.IndiceRisultati) continue;
        giudica(h, h);
        if (p.PerMese ? (cal.FineMese[u] && cicli == p.Cicli) : cicli >= p.Cicli) break;
    }
    return e;
}

} // namespace forecast::brenvoli
