#pragma once
// The inputs of a window disabled while its search yields to the message loop, each given
// back the state it had when the search ends, however it ends.
#include "ui/Control.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace stats {

class ControlliSospesi {
public:
    explicit ControlliSospesi(std::initializer_list<ui::Control*> controlli) {
        for (ui::Control* c : controlli) {
            stati_.emplace_back(c, c->Enabled());
            c->SetEnabled(false);
        }
    }
    ControlliSospesi(const ControlliSospesi&) = delete;
    ControlliSospesi& operator=(const ControlliSospesi&) = delete;
    ~ControlliSospesi() {
        for (auto& [c, abilitato] : stati_) c->SetEnabled(abilitato);
    }
    void Aggiungi(ui::Control& c) {
        stati_.emplace_back(&c, c.Enabled());
        c.SetEnabled(false);
    }

private:
    std::vector<std::pair<ui::Control*, bool>> stati_;
};

} // namespace stats
