#pragma once
// The screen's mouse pointer for the length of a handler: the first SetPointer saves
// the pointer it replaces, and the object's end puts that one back, on every way out
// of the handler. Nested handlers each restore what they saved.
namespace common {

class CMouse {
public:
    CMouse() = default;
    ~CMouse();
    CMouse(const CMouse&) = delete;
    CMouse& operator=(const CMouse&) = delete;

    // 11 the hourglass, 0 the default.
    void SetPointer(int pointer);

private:
    bool salvato_ = false;
    int precedente_ = 0;
};

} // namespace common
