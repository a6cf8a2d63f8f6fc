#pragma once

// The whole interface toolkit, for the code that builds screens.

#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
