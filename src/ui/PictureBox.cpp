/*
 * Changed() runs last in Cls, SetPicture and BoxSurface::Record, after the new state is stored, so
 * a reader that reacts to it finds the drawing or file name already current.
 */
#include "ui/PictureBox.h"

namespace ui {

PictureBox::PictureBox(Form& f, std::string name, Rect r, int index)
    : Control(f, Kind::PictureBox, std::move(name), r, index) {}

PictureBox::PictureBox(Control* c, std::string name, Rect r, int index)
    : Control(c, Kind::PictureBox, std::move(name), r, index) {}

void PictureBox::Cls() {
    surface_.Cls();
    Changed();
}

void PictureBox::SetPicture(const std::string& file) {
    picture_ = file;
    Changed();
}

void PictureBox::BoxSurface::Record(const DrawOp& op) {
    RecordingSurface::Record(op);
    owner_.Changed();
}

} // namespace ui
