#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace ember {

/// One for each kind, named as the kind is in the tower table.
std::vector<Template> towerTemplates();

}  // namespace ember
