#pragma once

namespace ember {

/// An effect's ultra-HD twin looks the same but has more particles.
enum class Detail { Normal, UltraHD };

}  // namespace ember
