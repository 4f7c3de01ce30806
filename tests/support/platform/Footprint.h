#pragma once

#include <cstdint>

/// What the running game holds at one moment.
struct Footprint {
    std::int64_t sceneObjects = 0;
    /// Whether or not anything still points at them.
    std::int64_t qtObjects = 0;
    std::int64_t heapBytes = 0;
    /// The process's own pages, which also hold what Qt maps for its scripts. 0 under the address sanitizer,
    /// which keeps freed memory back.
    std::int64_t residentBytes = 0;
};

/// Takes footprints. It counts the Qt objects that come and go while it lives, so make it before the game.
class FootprintGauge {
public:
    FootprintGauge();
    ~FootprintGauge();

    Footprint Read() const;

    /// Qt drops unused pictures by the real clock, and the room that this makes could hide a leak.
    static void DropCachedPictures();
};
