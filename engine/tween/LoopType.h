#pragma once

namespace engine {

// What a looping tween does at the end of each pass: start over from its start value, play back
// the other way, or carry on from where the pass ended (each pass adds end - start again).
enum class LoopType { Restart, Yoyo, Incremental };

} // namespace engine
