#pragma once

#include "engine/scene/template.h"

namespace ember {

/// The data manager with the shipped documents, for whichever scene comes first.
Template dataManagerTemplate();

}  // namespace ember
