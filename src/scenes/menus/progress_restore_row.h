// The options panel's "Restore progress" row: the button runs the progress service's
// exchange, a notice shows while it runs and a short line says how it went. Hidden when the
// service is not configured.
#pragma once
#include "platform/scene/object.h"

namespace game {

// The height the row adds to the panel (0 when the service is not configured).
float progressRestoreRowHeight();
// Builds the row in `box`, its top edge `top` above the box's centre; the exchange runs on a
// child of `logic`, so that closing the panel does not cut it off.
void buildProgressRestoreRow(eng::Object& box, eng::Object& logic, float top);

}  // namespace game
