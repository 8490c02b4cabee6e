#pragma once
// The picture box: a container that shows a picture and holds other controls (the
// panels of the main window, the wheel pictures other windows copy), and takes drawings
// (Print, Line, Circle, PSet, PaintPicture through Surface()) in its own twips.
#include "ui/Control.h"
#include "ui/DrawingSurface.h"

#include <string>
#include <vector>

namespace ui {

class PictureBox : public Control {
public:
    PictureBox(Form& f, std::string name, Rect r = {}, int index = -1);
    PictureBox(Control* c, std::string name, Rect r = {}, int index = -1);
    std::string Picture; // file or resource name of the picture shown, when there is one
    int BorderStyle = 1;  // 0 none, 1 fixed single

    // The drawing methods; the surface is as large as the box. Every drawing tells the
    // backend at once, so the box shows as it is drawn.
    DrawingSurface& Surface() { return surface_; }
    const std::vector<DrawOp>& Ops() const { return surface_.Ops(); }
    // Clears the drawing and puts the position back in the upper-left corner.
    void Cls();

private:
    class BoxSurface : public RecordingSurface {
    public:
        explicit BoxSurface(PictureBox& owner) : RecordingSurface(0, 0), owner_(owner) {}
    protected:
        void Record(const DrawOp& op) override;
        double SurfaceWidth() const override { return owner_.Width(); }
        double SurfaceHeight() const override { return owner_.Height(); }
    private:
        PictureBox& owner_;
    };
    BoxSurface surface_{*this};
};

} // namespace ui
