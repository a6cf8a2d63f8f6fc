#pragma once

#include "engine/scene/component.h"

namespace ember {

/// When its scene starts, writes a shuffled table of 44 waves and four tables of random road flags, each line in the
/// form of an assignment, into the folder "Assets" of the working directory.
class GenerateLevel : public Component {
public:
    void onStart() override;
};

}  // namespace ember
