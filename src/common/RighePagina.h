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
// and counts from zero. gia is the count the first page already holds.
class RigheContate {
public:
    RigheContate(ui::Printer& p, int limite, std::function<void()> testata, int gia = 0)
        : p_(p), limite_(limite), testata_(std::move(testata)), contate_(gia),
          pagine_(p, [this](ui::Printer&) { Ricomincia(); }) {}
    RigheContate(const RigheContate&) = delete;
    RigheContate& operator=(const RigheContate&) = delete;

    // After a row; altre tells whether rows follow it.
    void DopoRiga(bool altre = true) {
        if (++contate_ != limite_ || !altre) return;
        p_.NewPage();
        Ricomincia();
    }
    int Contate() const { return contate_; }

private:
    void Ricomincia() {
        testata_();
        contate_ = 0;
    }
    ui::Printer& p_;
    int limite_;
    std::function<void()> testata_;
    int contate_;
    ui::PageHeadingScope pagine_;
};

} // namespace common
