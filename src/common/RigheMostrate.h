#pragma once
// The rows a list view shows, kept beside it as the window built them. Each item points at
// its row, and the pointer travels with the item when the user sorts the list: a printout
// or report "in the list's current order" takes the rows themselves, never the cell text.
#include "ui/ListView.h"

#include <string>
#include <utility>
#include <vector>

namespace common {

template <class Riga>
class RigheMostrate {
public:
    void Svuota() { righe_.clear(); }

    // Lists the row with the given text and cells, and keeps it.
    ui::ListItem& Aggiungi(ui::ListView& lista, Riga riga, const std::string& testo,
                           const std::vector<std::string>& celle) {
        righe_.push_back(std::move(riga));
        ui::ListItem& voce = lista.Add(testo, celle);
        voce.Row = righe_.size() - 1;
        return voce;
    }

    // The rows of the list's items, in the list's current order.
    std::vector<Riga> InOrdine(const ui::ListView& lista) const {
        std::vector<Riga> righe;
        for (int i = 1; i <= lista.Count(); ++i) righe.push_back(righe_.at(lista.Item(i).Row));
        return righe;
    }

    // The row the list's i-th item (from 1) shows.
    const Riga& DellaVoce(const ui::ListView& lista, int i) const { return righe_.at(lista.Item(i).Row); }
    Riga& DellaVoce(const ui::ListView& lista, int i) { return righe_.at(lista.Item(i).Row); }

private:
    std::vector<Riga> righe_;
};

} // namespace common
