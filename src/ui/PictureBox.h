#pragma once
#include "ui/SoloFinestre.h"
// The picture box: a container for other controls that also takes drawings (Print,
// Line, Circle, PSet, PaintPicture through Surface()) and may show a picture file.
// Every drawing tells the backend at once, so the box is shown as it is drawn.
#include "ui/Control.h"
#include "ui/DrawingSurface.h"

#include <string>

namespace ui {

class PictureBox : public Control {
public:
    PictureBox(Form& f, std::string name, Rect r = {}, int index = -1);
    PictureBox(Control* c, std::string name, Rect r = {}, int index = -1);

    // The drawing methods in the box's own scale; the surface is as large as the box.
    DrawingSurface& Surface() { return surface_; }
    const std::vector<DrawOp>& Ops() const { return surface_.Ops(); }
    // Clears the drawing and puts the position back in the upper-left corner.
    void Cls();

    // File of the picture the box shows under its drawing; "" for none.
    const std::string& Picture() const { return picture_; }
    void SetPicture(const std::string& file);
    bool AutoRedraw = false;
    int BorderStyle = 1;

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
    std::string picture_;
};

} // namespace ui
