#pragma once

namespace Engine::Prefs {

/// Holds every `Save` back until the outermost batch ends, and then saves once. Values that belong together, such as a
/// reward and the note that it was claimed, thus reach the disk together or not at all.
class Batch {
public:
    Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch();
};

}  // namespace Engine::Prefs
