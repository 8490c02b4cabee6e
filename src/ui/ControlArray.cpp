/*
 * Lists consecutive indexes, ready for a ControlArray's constructor.
 */
#include "ui/ControlArray.h"

namespace ui {

std::vector<int> Range(int from, int to) {
    std::vector<int> out;
    // With from above to, the list stays empty.
    for (int i = from; i <= to; ++i) out.push_back(i);
    return out;
}

} // namespace ui
