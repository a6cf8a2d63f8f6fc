/*
 * Runs one advert at a time through the presenter. show passes it a function to call at the end,
 * and showing_ makes isReady refuse further adverts until that call comes.
 */
#include "services/local/local_adverts.h"

#include <algorithm>

#include "engine/base/log.h"
#include "services/local/answer_later.h"

namespace ember {

bool LocalAdverts::hasContent(std::string_view placement) const {
    return initialized_ && std::ranges::find(placements_, placement) != placements_.end();
}

bool LocalAdverts::isReady(std::string_view placement) const {
    return isSupported() && hasContent(placement) && !showing_;
}

void LocalAdverts::show(const std::string& placement, Answer answer) {
    if (!isReady(placement)) return answerLater(answer, AdvertOutcome::Failed);

    const Answer onEnd = [this, answer](AdvertOutcome outcome) {
        // Clears the flag and learns whether it was set, so ending an advert that has already
        // ended answers nothing. This covers a presenter that calls onEnd and then throws.
        if (std::exchange(showing_, false)) answerLater(answer, outcome);
    };
    // Set before the presenter runs, because that may call onEnd at once.
    showing_ = true;
    try {
        presenter(onEnd);
    } catch (const std::exception& error) {
        logWarning("The advert could not be shown: {}", error.what());
        onEnd(AdvertOutcome::Failed);
    }
}

}  // namespace ember
