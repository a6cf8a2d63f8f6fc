#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/scene/component.h"

namespace ember {

/// Packs a picture's alpha into a build-grid mask when its scene starts, and writes that below the data folder.
class MaskWriter : public Component {
public:
    Bitmap texture;
    /// The picture's pixels, bottom row first.
    std::vector<Pixel> buffer;
    std::vector<std::uint8_t> bufferBytes;

protected:
    /// Throws unless the picture has exactly this size: any other would give a sheared mask.
    void pack(int width, int height);
    void write(const std::filesystem::path& file) const;
};

/// Writes a level's mask to "!EditorFiles/BinaryGrid.bytes".
class CreateBinaryData : public MaskWriter {
public:
    static constexpr int _Width = 1024;
    static constexpr int _Height = 1024;

    void onStart() override;
};

/// Its smaller twin, for 1024 by 768 cells, which writes "byteGrid.bin".
class test : public MaskWriter {
public:
    void onStart() override;
};

}  // namespace ember
