// Placeholder: nothing is drawn yet.
#include "ui/Frame.h"

namespace host::ui {
void DrawFrame(World&) {}
}  // namespace host::ui
