#pragma once
// The picture box: a container that shows a picture and holds other controls (the
// panels of the main window, the wheel pictures other windows copy).
#include "ui/Control.h"

#include <string>

namespace ui {

class PictureBox : public Control {
public:
    PictureBox(Form& f, std::string name, Rect r = {}, int index = -1);
    PictureBox(Control* c, std::string name, Rect r = {}, int index = -1);
    std::string Picture; // file or resource name of the picture shown, when there is one
    int BorderStyle = 1;  // 0 none, 1 fixed single
};

} // namespace ui
