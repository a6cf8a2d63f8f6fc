/*
 * Turns a picture into a mask file in two steps that must run in this order: `pack` checks the
 * size and fills `bufferBytes`, and `write` puts those bytes on disk. The two components differ in
 * the size they demand and the file they name.
 */
#include "tools/mask_writers.h"

#include <algorithm>

#include "core/engine_define.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "tools/grid_packer.h"

namespace ember {

void MaskWriter::pack(int width, int height) {
    if (texture.width() != width || texture.height() != height)
        throw std::invalid_argument(fmt::format("The image has {} by {} pixels instead of {} by {}", texture.width(),
                                                texture.height(), width, height));
    buffer = texture.pixelsFromBottom();
    std::vector<std::uint8_t> alphas(buffer.size());
    std::ranges::transform(buffer, alphas.begin(), &Pixel::a);
    bufferBytes = packGrid(alphas, width, height);
}

void MaskWriter::write(const std::filesystem::path& file) const {
    // Built from a range, the string keeps zero bytes instead of ending at the first.
    writeFile(file, std::string(bufferBytes.begin(), bufferBytes.end()));
}

void CreateBinaryData::onStart() {
    // Packing comes before the removal, so a picture of the wrong size throws while the earlier
    // file still exists.
    pack(_Width, _Height);
    const std::filesystem::path file = folders().data / EngineDefine::DIRECTORY_FOR_EDITOR / "BinaryGrid.bytes";
    // A file that does not exist is no error here.
    std::filesystem::remove(file);
    logInfo("Delete {}", file.string());
    write(file);
    logInfo("Write {}", file.string());
    logInfo("Close {}", file.string());
}

void test::onStart() {
    pack(1024, 768);
    write(folders().data / "byteGrid.bin");
}

}  // namespace ember
