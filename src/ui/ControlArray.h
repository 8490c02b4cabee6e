#pragma once
#include "ui/SoloFinestre.h"
// A control array: controls that share a name and one set of handlers, told apart by
// their index (chkRuota(0..11), chkPosizione(1..5)). Indexes need not start at 0.
#include "ui/Control.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace ui {

template <class T>
class ControlArray {
public:
    // Makes one control per index; make(index) builds it.
    template <class Make>
    ControlArray(const std::vector<int>& indexes, Make make) {
        for (int i : indexes) items_.emplace(i, make(i));
    }
    T& operator[](int index) { return *items_.at(index); }
    const T& operator[](int index) const { return *items_.at(index); }
    bool Has(int index) const { return items_.count(index) > 0; }
    int LBound() const { return items_.begin()->first; }
    int UBound() const { return items_.rbegin()->first; }
    int Count() const { return int(items_.size()); }
    std::vector<int> Indexes() const {
        std::vector<int> out;
        for (auto& [i, _] : items_) out.push_back(i);
        return out;
    }
    // One handler for every element, told the element's index.
    template <class Member, class F>
    void On(Member member, F handler) {
        for (auto& [i, c] : items_) {
            int index = i;
            (*c).*member = [handler, index](auto&&... args) { handler(index, args...); };
        }
    }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }

private:
    std::map<int, std::unique_ptr<T>> items_;
};

// Indexes from..to inclusive.
std::vector<int> Range(int from, int to);

} // namespace ui
