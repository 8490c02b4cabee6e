#pragma once
// How many lines a printout lays out on a page whose layout needs the count before it prints
// them (lines in columns side by side, blocks filled column by column), and the rows a printout
// counts on each page.
#include "ui/Printer.h"

#include <algorithm>
#include <functional>

namespace common {

// The lines of the printer's current font that still fit on its page below the print
// position, at most massimo (the printout's own count), and at least 1.
inline int RigheCheStanno(const ui::Printer& p, int massimo) {
    return std::clamp(static_cast<int>((p.ScaleHeight() - p.CurrentY) / p.TextHeight("X")), 1, massimo);
}

// The rows of a printout counted page by page, for as long as it lives: after limite rows on
// a page the printout turns the page itself when rows remain, and every page after it, the
// printout's or one the printer starts because the rows filled it first, opens with testata
// and counts from zero, so a count larger than a page holds under its heading never breaks a
// sheet twice. gia is the count the first page already holds. The heading may take the
// number of the sheet it opens, counted from the first page of the counter (pagina, 1 there).
class RigheContate {
public:
    RigheContate(ui::Printer& p, int limite, std::function<void(int pagina)> testata, int gia = 0, int pagina = 1)
        : p_(p), limite_(limite), testata_(std::move(testata)), contate_(gia), pagina_(pagina),
          pagine_(p, [this](ui::Printer&) { Ricomincia(); }) {}
    RigheContate(ui::Printer& p, int limite, std::function<void()> testata, int gia = 0)
        : RigheContate(p, limite, [t = std::move(testata)](int) { t(); }, gia) {}
    RigheContate(const RigheContate&) = delete;
    RigheContate& operator=(const RigheContate&) = delete;

    // Before a row printed on linee lines: when they do not fit on what is left of the page,
    // the row starts the next one.
    void PrimaDiRiga(int linee) { p_.KeepLines(linee); }
    // After a row; altre tells whether rows follow it.
    void DopoRiga(bool altre = true) {
        if (++contate_ < limite_ || !altre) return;
        p_.NewPage();
        Ricomincia();
    }
    int Contate() const { return contate_; }
    // The number of the sheet being printed.
    int Pagina() const { return pagina_; }

private:
    void Ricomincia() {
        testata_(++pagina_);
        contate_ = 0;
    }
    ui::Printer& p_;
    int limite_;
    std::function<void(int)> testata_;
    int contate_;
    int pagina_;
    ui::PageHeadingScope pagine_;
};

// The rows of a table that each page opens with its head and closes with closing lines of
// its own (a rule under the last row), page by page: a page holds limite rows where they fit
// between its head and its closing lines, else as many as fit, so the printer never starts a
// sheet in the middle of the table (that sheet would have neither). A full page closes and
// the next opens only for a row that goes on it, so the last row ends a copy whole on its own
// sheet and no sheet holds the heading alone. The table
// opens a sheet of its own, numbered 1 (the page number its head takes), so that each copy of
// a printout starts on a sheet of its own and numbers its sheets from 1.
class RigheTabella {
public:
    RigheTabella(ui::Printer& p, int limite, int chiusura, std::function<void(int pagina)> apri,
                 std::function<void()> chiudi)
        : p_(p), limite_(limite), chiusura_(chiusura), apri_(std::move(apri)), chiudi_(std::move(chiudi)) {
        p_.NewPage();
        Apri();
    }
    RigheTabella(const RigheTabella&) = delete;
    RigheTabella& operator=(const RigheTabella&) = delete;

    // Before a row.
    void PrimaDiRiga() {
        if (contate_ == righePagina_) {
            chiudi_();
            p_.NewPage();
            ++pagina_;
            Apri();
        }
        ++contate_;
    }
    // After the last row: the table closes.
    void Fine() { chiudi_(); }
    int Pagina() const { return pagina_; }

private:
    void Apri() {
        apri_(pagina_);
        righePagina_ = std::max(1, RigheCheStanno(p_, limite_ + chiusura_) - chiusura_);
        contate_ = 0;
    }
    ui::Printer& p_;
    int limite_;
    int chiusura_;
    std::function<void(int)> apri_;
    std::function<void()> chiudi_;
    int pagina_ = 1;
    int righePagina_ = 0;
    int contate_ = 0;
};

} // namespace common
