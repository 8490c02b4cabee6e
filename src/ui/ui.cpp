// The platform layer library; its parts live in the files beside this one.
namespace ui {}
