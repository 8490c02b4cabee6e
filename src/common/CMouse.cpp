/*
 * Changes the screen-wide mouse pointer; salvato_ makes later calls keep the first saved value,
 * and an object never used restores nothing.
 */
#include "common/CMouse.h"

#include "ui/App.h"
#include "ui/Platform.h"

namespace common {

void CMouse::SetPointer(int pointer) {
    ui::Platform& p = ui::app().platform();
    if (!salvato_) {
        precedente_ = p.ScreenMousePointer();
        salvato_ = true;
    }
    p.SetScreenMousePointer(pointer);
}

CMouse::~CMouse() {
    if (salvato_) ui::app().platform().SetScreenMousePointer(precedente_);
}

} // namespace common
