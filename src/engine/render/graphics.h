#pragma once

#include <memory>
#include <string>

#include "engine/base/current.h"
#include "engine/render/bitmap.h"

namespace ember {

class DrawList;
class Texture;

/// The device that turns draw lists into pixels. A headless game has none.
class Graphics : public Current<Graphics> {
public:
    struct Info {
        std::string name;
        std::string vendor;
        std::string version;
    };

    virtual ~Graphics() = default;

    /// Draws a frame, which stays unseen until `present`. A frame drawn before it and not yet shown is shown first.
    virtual void draw(const DrawList& list) = 0;
    /// Shows the frame drawn last, unless it has been shown. Without a window it waits until the frame is complete.
    virtual void present() = 0;
    /// Whether the driver fills the pixels on the processor's cores rather than on a graphics card, as it does
    /// without one: a crowded frame then takes longer to fill than the game takes to make the next.
    virtual bool fillsOnTheProcessor() const { return false; }
    /// The frame that was drawn last; with a window, only before it is presented.
    virtual Bitmap readBack() = 0;
    /// How many times the last frame asked the driver to draw triangles.
    virtual int drawCalls() const = 0;

    /// Takes a texture's pixels now, which otherwise happens when it is first drawn.
    virtual void prepare(const Texture& texture) = 0;
    virtual Info info() const = 0;
};

/// A device that needs no display, for screenshots and benchmarks. Its frames are as large as the lists say.
std::unique_ptr<Graphics> makeOffscreenGraphics();

}  // namespace ember
