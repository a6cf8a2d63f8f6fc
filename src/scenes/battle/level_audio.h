#pragma once

namespace ember {

class EngineAudio;

/// Gives a level's audio manager its clips and sources.
void addSounds(EngineAudio& audio);

}  // namespace ember
