#include <SDL_opengl.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/numbers.h"
#include "engine/device/sdl.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace ember {
namespace {

/// What the drivers that fill pixels on the processor's cores call themselves.
constexpr std::array<std::string_view, 4> softwareDrivers{"llvmpipe", "softpipe", "SWR", "Software Rasterizer"};

/// How many windows' worth of pixels the driver is given to fill at a time, and at first once the background is
/// drawn; see `SdlGraphics::isDueForFlush`.
constexpr float windowsPerFlush = 2, windowsFirstFlushed = 1.0f / 3;

float areaOf(Vec2 a, Vec2 b, Vec2 c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
}

/// The few things that SDL's renderer does not offer.
struct OpenGl {
    template <class Function>
    static Function find(const char* name) {
        void* function = SDL_GL_GetProcAddress(name);
        if (!function) throw std::runtime_error(std::string("The graphics driver lacks ") + name);
        return reinterpret_cast<Function>(function);
    }

    decltype(&glGetString) getString = find<decltype(getString)>("glGetString");
    decltype(&glFinish) finish = find<decltype(finish)>("glFinish");
    decltype(&glFlush) flush = find<decltype(flush)>("glFlush");
    decltype(&glTexParameterf) setTextureParameter = find<decltype(setTextureParameter)>("glTexParameterf");
    decltype(&glTexImage2D) setImage = find<decltype(setImage)>("glTexImage2D");
    decltype(&glTexSubImage2D) setSubImage = find<decltype(setSubImage)>("glTexSubImage2D");
    decltype(&glPixelStorei) setPixelStore = find<decltype(setPixelStore)>("glPixelStorei");
    decltype(&glGetIntegerv) getInteger = find<decltype(getInteger)>("glGetIntegerv");
    decltype(&glIsEnabled) isEnabled = find<decltype(isEnabled)>("glIsEnabled");
    decltype(&glEnable) enable = find<decltype(enable)>("glEnable");
    decltype(&glDisable) disable = find<decltype(disable)>("glDisable");
    /// Null where the driver cannot copy between frames.
    PFNGLBLITFRAMEBUFFERPROC copyFrame = findOptional<PFNGLBLITFRAMEBUFFERPROC>("glBlitFramebuffer");
    PFNGLGENFRAMEBUFFERSPROC makeFramebuffers = findOptional<PFNGLGENFRAMEBUFFERSPROC>("glGenFramebuffers");
    PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = findOptional<PFNGLDELETEFRAMEBUFFERSPROC>("glDeleteFramebuffers");
    PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = findOptional<PFNGLBINDFRAMEBUFFERPROC>("glBindFramebuffer");
    PFNGLFRAMEBUFFERTEXTURE2DPROC attachTexture = findOptional<PFNGLFRAMEBUFFERTEXTURE2DPROC>("glFramebufferTexture2D");
    PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebuffer =
        findOptional<PFNGLCHECKFRAMEBUFFERSTATUSPROC>("glCheckFramebufferStatus");

    bool copiesFrames() const {
        return copyFrame && makeFramebuffers && deleteFramebuffers && bindFramebuffer && attachTexture &&
               checkFramebuffer;
    }

private:
    template <class Function>
    static Function findOptional(const char* name) {
        return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
    }
};

/// The first batch of a frame as it was drawn: with the background colour under it, what it shows.
class DrawnBackground {
public:
    bool shows(const DrawList& list) const {
        const DrawList::Batch& now = list.batches().front();
        return known_ && texture_ == now.texture.get() && !alive_.expired() && !now.texture->hasChanges() &&
               clip_ == now.clip && opaque_ == now.opaque && list.background() == background_ &&
               std::ranges::equal(now.indices, vertices_, {},
                                  [&](std::uint32_t index) { return list.vertices()[index]; });
    }

    void remember(const DrawList& list) {
        const DrawList::Batch& batch = list.batches().front();
        known_ = true;
        texture_ = batch.texture.get();
        alive_ = batch.texture;
        clip_ = batch.clip;
        opaque_ = batch.opaque;
        background_ = list.background();
        vertices_.clear();
        for (const std::uint32_t index : batch.indices) vertices_.push_back(list.vertices()[index]);
    }

    void forget() { known_ = false; }

private:
    bool known_ = false;
    const Texture* texture_ = nullptr;
    std::weak_ptr<const Texture> alive_;
    Rect clip_;
    bool opaque_ = false;
    Color background_;
    std::vector<Vertex> vertices_;
};

Bitmap premultiplied(Bitmap bitmap) {
    premultiplyRows(bitmap, 0, bitmap.height());
    return bitmap;
}

/// Where a texture's copies lie in the driver's picture of it, as what a texture coordinate of a copy is multiplied
/// by and then moved by. Without a graphics card the driver spends a good part of its filling on choosing a copy for
/// each block of pixels; laid side by side in one picture, each copy is sampled as a picture of its own, as the draw
/// list chose it for the shape, which gives the same pixels. Each copy has a border of its own edge pixels around it,
/// so that it is filtered at its edges as a picture of its own is.
struct CopyLayout {
    struct Place {
        Vec2 scale{1};
        Vec2 offset{0};
    };

    std::array<Place, Texture::smallerCopies + 1> copies{};
    /// The driver's own smaller copies, which it chooses between for each block of pixels.
    bool byDriver = false;
    glm::ivec2 size{0};
    /// The top left corner of each copy, in pixels from the top.
    std::array<glm::ivec2, Texture::smallerCopies + 1> corners{};

    static CopyLayout single(glm::ivec2 size) { return {.size = size}; }

    static CopyLayout byTheDriver(glm::ivec2 size) { return {.byDriver = true, .size = size}; }

    /// The texture with a border around it at the left, and its smaller copies one under the other at its right.
    static CopyLayout sideBySide(glm::ivec2 size) {
        CopyLayout layout;
        glm::ivec2 copySize = size;
        std::array<glm::ivec2, Texture::smallerCopies + 1> sizes{};
        for (int copy = 0; copy <= Texture::smallerCopies; ++copy) {
            sizes[copy] = copySize;
            layout.corners[copy] = copy == 0   ? glm::ivec2(1)
                                   : copy == 1 ? glm::ivec2(size.x + 3, 1)
                                               : layout.corners[copy - 1] + glm::ivec2(0, sizes[copy - 1].y + 2);
            copySize = glm::max(copySize / 2, 1);
        }
        const glm::ivec2 last = layout.corners.back() + sizes.back();
        layout.size = {size.x + 2 + sizes[1].x + 2, std::max(size.y + 2, last.y + 1)};
        for (int copy = 0; copy <= Texture::smallerCopies; ++copy)
            layout.copies[copy] = {Vec2(sizes[copy]) / Vec2(layout.size),
                                   Vec2(layout.corners[copy]) / Vec2(layout.size)};
        return layout;
    }

    /// Where the driver samples a point of copy `copy`, with texture coordinates from the top.
    Vec2 sample(std::uint8_t copy, Vec2 uv) const {
        const Place& place = copies[std::min<std::size_t>(copy, copies.size() - 1)];
        return place.offset + uv * place.scale;
    }
};

/// A triangle, or what is left of one once cut to the window: a convex polygon of up to seven corners.
struct Piece {
    std::array<Vertex, 7> corners;
    std::size_t count = 0;

    void add(const Vertex& corner) { corners.at(count++) = corner; }
};

Vertex between(const Vertex& from, const Vertex& to, float share) {
    const auto channel = [&](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(roundToInt(lerp(static_cast<float>(a), static_cast<float>(b), share)));
    };
    Vertex corner{lerp(from.position, to.position, share), lerp(from.uv, to.uv, share), {}, from.copy};
    corner.tint.r = channel(from.tint.r, to.tint.r);
    corner.tint.g = channel(from.tint.g, to.tint.g);
    corner.tint.b = channel(from.tint.b, to.tint.b);
    corner.tint.a = channel(from.tint.a, to.tint.a);
    return corner;
}

/// The part of `piece` on the near side of the line where the coordinate `axis` is `edge`: below it, or above it.
Piece cut(const Piece& piece, int axis, float edge, bool keepBelow) {
    const auto isKept = [&](const Vertex& corner) {
        return keepBelow ? corner.position[axis] <= edge : corner.position[axis] >= edge;
    };
    Piece kept;
    for (std::size_t i = 0; i < piece.count; ++i) {
        const Vertex& from = piece.corners[i];
        const Vertex& to = piece.corners[(i + 1) % piece.count];
        if (isKept(from)) kept.add(from);
        if (isKept(from) == isKept(to)) continue;
        Vertex crossing = between(from, to, (edge - from.position[axis]) / (to.position[axis] - from.position[axis]));
        crossing.position[axis] = edge;
        kept.add(crossing);
    }
    return kept;
}

/// The driver cuts a triangle that reaches past the window's edge at a cost far beyond that of drawing it, and makes
/// the rest of its draw call pay for it too; cut here, the same pixels cost next to nothing.
Piece cutToWindow(Piece piece, Vec2 size) {
    for (const int axis : {0, 1}) {
        piece = cut(piece, axis, 0, false);
        piece = cut(piece, axis, size[axis], true);
    }
    return piece;
}

SdlOwner<SDL_Renderer> createRenderer(SDL_Window& window, Uint32 flags) {
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengl", SDL_HINT_OVERRIDE);
    // Naming a driver would otherwise switch batching off.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    return own(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | flags), "Cannot start OpenGL");
}

class SdlGraphics : public Graphics {
public:
    SdlGraphics(SDL_Window& window, Uint32 flags) : renderer_(createRenderer(window, flags)) {
        SDL_RendererInfo about{};
        if (SDL_GetRendererInfo(renderer(), &about) == 0 && about.max_texture_width > 0)
            largest_ = {about.max_texture_width, about.max_texture_height};
        const std::string name = info().name;
        fillsOnTheProcessor_ = std::ranges::any_of(
            softwareDrivers, [&](std::string_view driver) { return name.find(driver) != std::string::npos; });
    }

    void draw(const DrawList& list) final {
        present();
        isUnshown_ = true;
        useFrameOf(list.screenSize());
        std::erase_if(uploads_, [](const auto& entry) { return entry.second.source.expired(); });
        if (glm::ivec2(list.screenSize()) != size_) {
            background_.forget();
            keptBackground_.reset();
            isBackgroundKept_ = false;
        }
        size_ = list.screenSize();
        uploadNewPictures(list);

        drawCalls_ = 0;
        pixelsSinceFlush_ = 0;
        isFirstAfterBackground_ = false;
        const auto batches = list.batches();
        if (batches.empty()) return clear(list.background());
        drawBackground(list);
        // The first batch is the background: few triangles, but a whole window of pixels.
        flush();
        isFirstAfterBackground_ = true;
        for (const auto& batch : batches.subspan(1)) draw(batch, list.vertices());
        // The driver fills the rest while the game goes on, until the frame is shown.
        flush();
    }

    void present() final {
        if (!std::exchange(isUnshown_, false)) return;
        show();
    }

    bool fillsOnTheProcessor() const override { return fillsOnTheProcessor_; }

    Bitmap readBack() override {
        Bitmap frame(size_.x, size_.y);
        const SDL_Rect area{0, 0, size_.x, size_.y};
        if (SDL_RenderReadPixels(renderer(), &area, SDL_PIXELFORMAT_RGBA32, frame.pixels().data(), pitchOf(frame)) != 0)
            throwSdlError("Cannot read the frame");
        return frame;
    }

    int drawCalls() const override { return drawCalls_; }

    void prepare(const Texture& texture) override { uploaded(texture); }

    Info info() const override {
        const auto text = [&](GLenum what) { return std::string(reinterpret_cast<const char*>(gl_.getString(what))); };
        return {text(GL_RENDERER), text(GL_VENDOR), text(GL_VERSION)};
    }

protected:
    /// Makes ready what a frame of the given size is drawn into.
    virtual void useFrameOf(Vec2 /*screenSize*/) {}
    /// Shows the frame drawn last.
    virtual void show() { SDL_RenderPresent(renderer()); }

    /// A texture for a whole frame, with its pixels in memory in the order of a window's: blue, green, red and alpha.
    /// Without a graphics card the driver copies between two such frames as memory, and fills straight rectangles
    /// faster into one; SDL asks for its textures in red, green, blue and alpha, whatever order their pixels come in.
    SdlOwner<SDL_Texture> makeFrame(SDL_TextureAccess access, glm::ivec2 size) {
        auto frame = own(SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_ARGB8888, access, size.x, size.y),
                         "Cannot create a frame");
        if (SDL_GL_BindTexture(frame.get(), nullptr, nullptr) == 0) {
            // Asked for no format of a given size, the driver keeps the pixels in the order in which they come.
            gl_.setImage(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
            SDL_GL_UnbindTexture(frame.get());
        }
        return frame;
    }
    SdlOwner<SDL_Texture> makeFrame(SDL_TextureAccess access) { return makeFrame(access, size_); }

    SDL_Renderer* renderer() const { return renderer_.get(); }
    const OpenGl& gl() const { return gl_; }
    glm::ivec2 frameSize() const { return size_; }

private:
    struct Copy {
        std::weak_ptr<const Texture> source;
        SdlOwner<SDL_Texture> copy;
        CopyLayout layout;
    };

    static int pitchOf(const Bitmap& bitmap) { return bitmap.width() * static_cast<int>(sizeof(Pixel)); }

    /// Without a graphics card the driver fills pixels, on all cores, only once they are flushed, and goes on filling
    /// while this thread sets up what follows. So a frame is flushed after its background, and then whenever two
    /// windows' worth of pixels have been set up since: flushed only at its end, the filling of most of a frame
    /// would wait until all of it was set up. Flushing every window's worth, or every 1,500 triangles, cost more than
    /// it saved. The first flush after the background comes after a third of a window's worth, so that the driver's
    /// threads do not wait for two windows' worth to begin with.
    bool isDueForFlush() const {
        const float windows = isFirstAfterBackground_ ? windowsFirstFlushed : windowsPerFlush;
        return pixelsSinceFlush_ >= windows * static_cast<float>(size_.x) * static_cast<float>(size_.y);
    }

    void flush() {
        SDL_RenderFlush(renderer());
        gl_.flush();
        pixelsSinceFlush_ = 0;
    }

    void submit(SDL_Texture* texture) {
        if (flipped_.empty()) return;
        SDL_RenderGeometry(renderer(), texture, flipped_.data(), static_cast<int>(flipped_.size()), nullptr, 0);
        flipped_.clear();
        ++drawCalls_;
    }

    void draw(const DrawList::Batch& batch, std::span<const Vertex> vertices) {
        const int left = roundToInt(batch.clip.min.x), top = roundToInt(batch.clip.max.y);
        const SDL_Rect clip{left, size_.y - top, roundToInt(batch.clip.max.x) - left,
                            top - roundToInt(batch.clip.min.y)};
        const Copy& upload = uploaded(*batch.texture);
        SDL_Texture* texture = upload.copy.get();
        SDL_RenderSetClipRect(renderer(), &clip);
        SDL_SetTextureBlendMode(texture, batch.opaque ? SDL_BLENDMODE_NONE : premultipliedBlend_);

        // SDL counts from the top, and refuses a whole batch for one coordinate that rounding has pushed past the edge.
        const Vec2 size(size_);
        const auto isInside = [&](const Vertex& corner) {
            return corner.position.x >= 0 && corner.position.y >= 0 && corner.position.x <= size.x &&
                   corner.position.y <= size.y;
        };
        const auto add = [&](const Vertex& corner) {
            const auto& [position, uv, tint, copy] = corner;
            const Vec2 sampled = upload.layout.sample(copy, {clamp01(uv.x), clamp01(1 - uv.y)});
            flipped_.push_back(
                {{position.x, size.y - position.y}, {tint.r, tint.g, tint.b, tint.a}, {sampled.x, sampled.y}});
        };
        const auto addFan = [&](const Piece& piece) {
            for (std::size_t corner = 2; corner < piece.count; ++corner) {
                const Vertex &first = piece.corners[0], &second = piece.corners[corner - 1],
                             &third = piece.corners[corner];
                add(first);
                add(second);
                add(third);
                pixelsSinceFlush_ += areaOf(first.position, second.position, third.position);
            }
        };
        // Without a graphics card the driver fills two triangles that make a straight rectangle as one rectangle, which
        // fills their shared edge once and needs no edges at all inside it, when they come as a pair among pairs from
        // the start of a draw call. So each shape takes an even number of triangles, made so by one of no area.
        const auto endShape = [&] {
            if (flipped_.size() / 3 % 2 != 0) flipped_.insert(flipped_.end(), 3, flipped_.back());
            if (isDueForFlush()) {
                submit(texture);
                flush();
                isFirstAfterBackground_ = false;
            }
        };
        for (std::size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
            // The triangles of a shape fan out from its first corner.
            if (i > 0 && batch.indices[i] != batch.indices[i - 3]) endShape();
            const Piece triangle{
                {vertices[batch.indices[i]], vertices[batch.indices[i + 1]], vertices[batch.indices[i + 2]]}, 3};
            if (std::ranges::all_of(triangle.corners.begin(), triangle.corners.begin() + 3, isInside))
                addFan(triangle);
            else
                addFan(cutToWindow(triangle, size));
        }
        if (!flipped_.empty()) endShape();
        submit(texture);
    }

    void clear(Color colour) {
        const Tint background = colour;
        SDL_RenderSetClipRect(renderer(), nullptr);
        SDL_SetRenderDrawColor(renderer(), background.r, background.g, background.b, 255);
        SDL_RenderClear(renderer());
    }

    /// The background colour and the first batch, which in a battle is the ground: a whole window of pixels that
    /// looks the same from frame to frame while the camera stands. Once it has been drawn the same twice, a copy of
    /// it is kept and copied into the frames that follow, which costs the driver a fraction of filling it again.
    void drawBackground(const DrawList& list) {
        const bool same = background_.shows(list);
        if (same && isBackgroundKept_) return copyFrame(*keptBackground_, false);

        clear(list.background());
        draw(list.batches().front(), list.vertices());
        if (!same) {
            background_.remember(list);
            isBackgroundKept_ = false;
        } else if (isWorthKeeping(list.batches().front(), list.vertices())) {
            // The room for the copy stays, for when the camera stands again.
            if (!keptBackground_) keptBackground_ = makeFrameCopy();
            if (keptBackground_)
                copyFrame(*keptBackground_, true);
            else
                cannotCopyFrames_ = true;
            isBackgroundKept_ = keptBackground_ != nullptr;
        }
    }

    /// A copy costs a window's worth of memory every frame, which a first batch of fewer pixels is not worth.
    bool isWorthKeeping(const DrawList::Batch& batch, std::span<const Vertex> vertices) const {
        float pixels = 0;
        for (std::size_t i = 0; i + 2 < batch.indices.size(); i += 3)
            pixels += areaOf(vertices[batch.indices[i]].position, vertices[batch.indices[i + 1]].position,
                             vertices[batch.indices[i + 2]].position);
        return gl_.copiesFrames() && !cannotCopyFrames_ &&
               pixels >= static_cast<float>(size_.x) * static_cast<float>(size_.y);
    }

    /// A copy of a frame in the driver's memory, with a framebuffer of its own to copy to and from.
    struct FrameCopy {
        SdlOwner<SDL_Texture> texture;
        GLuint framebuffer = 0;
        PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = nullptr;

        explicit FrameCopy(SdlOwner<SDL_Texture> frame) : texture(std::move(frame)) {}
        FrameCopy(const FrameCopy&) = delete;
        FrameCopy& operator=(const FrameCopy&) = delete;
        ~FrameCopy() {
            // The texture makes the renderer's context current.
            if (SDL_GL_BindTexture(texture.get(), nullptr, nullptr) != 0) return;
            deleteFramebuffers(1, &framebuffer);
            SDL_GL_UnbindTexture(texture.get());
        }
    };

    /// Raw calls of OpenGL need the renderer's context, which binding one of its textures makes current.
    template <class Work>
    bool withContext(SDL_Texture& texture, Work work) {
        SDL_RenderFlush(renderer());
        if (SDL_GL_BindTexture(&texture, nullptr, nullptr) != 0) return false;
        GLint drawn = 0;
        gl_.getInteger(GL_FRAMEBUFFER_BINDING, &drawn);
        work(static_cast<GLuint>(drawn));
        // SDL remembers what it set, and sets only what differs.
        gl_.bindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawn));
        SDL_GL_UnbindTexture(&texture);
        return true;
    }

    std::unique_ptr<FrameCopy> makeFrameCopy() {
        auto copy = std::make_unique<FrameCopy>(makeFrame(SDL_TEXTUREACCESS_STATIC));
        copy->deleteFramebuffers = gl_.deleteFramebuffers;
        bool complete = false;
        const bool done = withContext(*copy->texture, [&](GLuint) {
            GLint texture = 0;
            gl_.getInteger(GL_TEXTURE_BINDING_2D, &texture);
            gl_.makeFramebuffers(1, &copy->framebuffer);
            gl_.bindFramebuffer(GL_FRAMEBUFFER, copy->framebuffer);
            gl_.attachTexture(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, static_cast<GLuint>(texture), 0);
            complete = gl_.checkFramebuffer(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        });
        return done && complete ? std::move(copy) : nullptr;
    }

    /// Copies the frame being drawn into the copy, or the copy into it, pixel for pixel, as what SDL has been asked to
    /// draw so far stands.
    void copyFrame(FrameCopy& copy, bool intoCopy) {
        withContext(*copy.texture, [&](GLuint drawn) {
            const bool clipped = gl_.isEnabled(GL_SCISSOR_TEST) != 0;
            if (clipped) gl_.disable(GL_SCISSOR_TEST);
            gl_.bindFramebuffer(GL_READ_FRAMEBUFFER, intoCopy ? drawn : copy.framebuffer);
            gl_.bindFramebuffer(GL_DRAW_FRAMEBUFFER, intoCopy ? copy.framebuffer : drawn);
            gl_.copyFrame(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            if (clipped) gl_.enable(GL_SCISSOR_TEST);
        });
    }

    bool isUploaded(const Texture& texture) const {
        const auto found = uploads_.find(&texture);
        return found != uploads_.end() && !found->second.source.expired();
    }

    /// A new scene brings several large pictures at once. They all decode at once, each on several threads, while the
    /// driver makes room for one after the other, which without a graphics card takes about as long; each is handed
    /// over as soon as there is room for it, so that its decoded pixels go before the next is given room.
    void uploadNewPictures(const DrawList& list) {
        std::vector<const Texture*> fresh;
        for (const auto& batch : list.batches()) {
            const Texture* texture = batch.texture.get();
            if (!texture->isDynamic() && !isUploaded(*texture) && std::ranges::find(fresh, texture) == fresh.end())
                fresh.push_back(texture);
        }

        // The largest first, since it takes longest.
        std::ranges::sort(fresh, std::greater{},
                          [](const Texture* texture) { return texture->width() * texture->height(); });
        for (const Texture* texture : fresh) texture->decodeAhead();
        for (const Texture* texture : fresh) uploads_[texture] = createCopy(*texture);
    }

    const Copy& uploaded(const Texture& texture) {
        Copy& upload = uploads_[&texture];
        const PixelRect changed = texture.takeChangedArea();
        // An expired entry was left by an earlier texture at the same address.
        if (upload.source.expired() || upload.layout.byDriver != isByDriver(texture))
            upload = createCopy(texture);
        else if (!changed.isEmpty())
            write(*upload.copy, changed.left, changed.top, premultiplied(texture.pixels().cut(changed)));
        return upload;
    }

    /// Whether the driver chooses between the texture's copies: when told to, or when they do not fit side by side.
    bool isByDriver(const Texture& texture) const {
        if (texture.isDynamic()) return false;
        const glm::ivec2 size = CopyLayout::sideBySide({texture.width(), texture.height()}).size;
        return DrawList::copies == DrawList::Copies::Driver || size.x > largest_.x || size.y > largest_.y;
    }

    CopyLayout layoutOf(const Texture& texture) const {
        const glm::ivec2 size(texture.width(), texture.height());
        if (texture.isDynamic()) return CopyLayout::single(size);
        return isByDriver(texture) ? CopyLayout::byTheDriver(size) : CopyLayout::sideBySide(size);
    }

    Copy createCopy(const Texture& texture) {
        texture.decodeAhead();
        Copy copy{texture.weak_from_this(), nullptr, layoutOf(texture)};
        copy.copy = makeRoom(copy.layout);
        if (texture.isDynamic())
            write(*copy.copy, 0, 0, premultiplied(texture.pixels()));
        else if (copy.layout.byDriver)
            fill(*copy.copy, texture.decode());
        else
            fillSideBySide(*copy.copy, copy.layout, texture.decode());
        return copy;
    }

    static void write(SDL_Texture& texture, int left, int top, const Bitmap& pixels) {
        const SDL_Rect area{left, top, pixels.width(), pixels.height()};
        SDL_UpdateTexture(&texture, &area, pixels.pixels().data(), pitchOf(pixels));
    }

    /// A texture of the driver's, with room for a file's smaller copies but no pixels yet.
    SdlOwner<SDL_Texture> makeRoom(const CopyLayout& layout) {
        auto copy = own(SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, layout.size.x,
                                          layout.size.y),
                        "Cannot create a texture");
        if (layout.byDriver) addRoomForSmallerCopies(*copy, layout.size);
        return copy;
    }

    /// Each copy in its place, with a border of its own edge pixels.
    static void fillSideBySide(SDL_Texture& texture, const CopyLayout& layout, const Texture::Decoded& decoded) {
        for (int copy = 0; copy <= Texture::smallerCopies; ++copy) {
            const Bitmap& pixels = copy == 0 ? decoded.pixels : decoded.smaller.at(copy - 1);
            const glm::ivec2 corner = layout.corners[copy];
            const int width = pixels.width(), height = pixels.height();
            write(texture, corner.x, corner.y, pixels);
            write(texture, corner.x, corner.y - 1, pixels.cut({0, 0, width, 1}));
            write(texture, corner.x, corner.y + height, pixels.cut({0, height - 1, width, 1}));
            for (const auto& [column, x] : {std::pair{0, corner.x - 1}, std::pair{width - 1, corner.x + width}}) {
                Bitmap side(1, height + 2);
                for (int row = -1; row <= height; ++row)
                    side.at(0, row + 1) = pixels.at(column, std::clamp(row, 0, height - 1));
                write(texture, x, corner.y - 1, side);
            }
        }
    }

    /// The smaller copies are made while decoding rather than by the driver, which without a graphics card takes longer
    /// than decoding the picture. Room for them is made first, and the picture itself then moves in beside them:
    /// were they added to a picture that is there already, the driver would move it once more when it first drew it.
    void addRoomForSmallerCopies(SDL_Texture& copy, glm::ivec2 picture) {
        if (SDL_GL_BindTexture(&copy, nullptr, nullptr) != 0) return;
        glm::ivec2 size = picture;
        for (int level = 1; level <= Texture::smallerCopies; ++level) {
            size = glm::max(size / 2, 1);
            gl_.setImage(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        }
        gl_.setImage(GL_TEXTURE_2D, 0, GL_RGBA8, picture.x, picture.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        gl_.setTextureParameter(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<float>(Texture::smallerCopies));
        gl_.setTextureParameter(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, -Texture::sharpness);
        gl_.setTextureParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        SDL_GL_UnbindTexture(&copy);
    }

    void fill(SDL_Texture& copy, const Texture::Decoded& decoded) {
        write(copy, 0, 0, decoded.pixels);
        if (SDL_GL_BindTexture(&copy, nullptr, nullptr) != 0) return;
        gl_.setPixelStore(GL_UNPACK_ROW_LENGTH, 0);
        for (int level = 1; const Bitmap& smaller : decoded.smaller)
            gl_.setSubImage(GL_TEXTURE_2D, level++, 0, 0, smaller.width(), smaller.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                            smaller.pixels().data());
        SDL_GL_UnbindTexture(&copy);
    }

    SdlOwner<SDL_Renderer> renderer_;
    OpenGl gl_;
    const SDL_BlendMode premultipliedBlend_ =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    std::unordered_map<const Texture*, Copy> uploads_;
    DrawnBackground background_;
    std::unique_ptr<FrameCopy> keptBackground_;
    /// Whether the copy holds the background that the last frame drew.
    bool isBackgroundKept_ = false;
    bool cannotCopyFrames_ = false;
    std::vector<SDL_Vertex> flipped_;
    float pixelsSinceFlush_ = 0;
    bool isFirstAfterBackground_ = false;
    glm::ivec2 size_{0};
    int drawCalls_ = 0;
    /// The largest texture that the driver takes.
    glm::ivec2 largest_{4096};
    bool fillsOnTheProcessor_ = false;
    /// A frame has been drawn and not yet shown.
    bool isUnshown_ = false;
};

/// A window that no display shows, only there because OpenGL needs one.
struct HiddenWindow {
    HiddenWindow() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        video.emplace();
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        window = own(SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN), "Cannot start OpenGL");
    }

    std::optional<SdlVideo> video;
    SdlOwner<SDL_Window> window;
};

class OffscreenGraphics final : HiddenWindow, public SdlGraphics {
public:
    OffscreenGraphics() : SdlGraphics(*window, SDL_RENDERER_TARGETTEXTURE) {}

protected:
    void useFrameOf(Vec2 screenSize) override {
        const glm::ivec2 size(screenSize);
        if (size == frameSize()) return;
        frame_ = makeFrame(SDL_TEXTUREACCESS_TARGET, size);
        SDL_SetRenderTarget(renderer(), frame_.get());
    }

    void show() override {
        SDL_RenderFlush(renderer());
        gl().finish();
    }

private:
    SdlOwner<SDL_Texture> frame_;
};

}  // namespace

std::unique_ptr<Graphics> makeWindowGraphics(SDL_Window& window) {
    return std::make_unique<SdlGraphics>(window, SDL_RENDERER_PRESENTVSYNC);
}

std::unique_ptr<Graphics> makeOffscreenGraphics() {
    return std::make_unique<OffscreenGraphics>();
}

}  // namespace ember
