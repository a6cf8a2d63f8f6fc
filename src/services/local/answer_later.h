#pragma once

#include <functional>
#include <type_traits>

#include "engine/scene/world.h"

namespace ember {

/// Answers at the start of the next frame, as a remote service would, if anybody is listening.
template <class Result>
void answerLater(std::function<void(Result)> answer, std::type_identity_t<Result> result) {
    if (answer) world().post([answer = std::move(answer), result = std::move(result)] { answer(result); });
}

}  // namespace ember
