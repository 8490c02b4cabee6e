#pragma once
// The windows of archive maintenance, the archive browser and the draw lists.
namespace archive {
void RegisterArchiveWindows();
}
