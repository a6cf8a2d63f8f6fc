#pragma once

#include "engine/scene/world.h"
#include "frontend/front_end_scene.h"
#include "scenes/skin.h"

// What the front end's scenes are built on.

namespace ember {

/// Gives a scene its camera, its way to the data manager and the black cover that it fades through. Answers the canvas.
Object& setStage(FrontEndScene& scene);

/// One of the paintings, cropped to fill its parent.
Image& addPainting(Object& parent, std::string_view name);
/// Darkens the bottom of the screen, so that what is written there can be read.
void addShade(Object& canvas, float height, float darkness);
/// Sparks that rise across the screen.
void addEmbers(Object& canvas);
/// A panel in the middle of the screen, with its shadow.
Object& addDialog(Object& parent, std::string name, Vec2 size);
/// The band along the top of the map and the upgrades: a back button, a title, and room on the right.
struct Header {
    Object& band;
    Label& backCaption;
};
Header addHeader(Object& canvas, std::string titleKey, std::function<void()> onBack);
/// A star with a number beside it.
Label& addStarCount(Object& parent, const Layout& layout);

/// A looping source that `DataManager::FadeOutMusic` finds.
AudioSource& addMusic(std::string_view clip);

/// A handler without arguments, as a control's callback. A scene's controls never outlive its components.
template <class Receiver, class Handler>
auto calls(Receiver& receiver, Handler handler) {
    return [&receiver, handler](auto...) { (receiver.*handler)(); };
}

}  // namespace ember
