/*
 * Measures what the process holds from the scene's object count, a tally of QObjects kept through
 * Qt's debugging hooks, and memory figures. The constructor resets the tally and installs the
 * hooks, and the destructor removes them. Both the tally and the hook table are global, so only
 * one gauge may live at a time.
 */
#include "support/platform/Footprint.h"

#include <malloc.h>
#include <unistd.h>
#include <QObject>
#include <QPixmapCache>
#include <atomic>
#include <fstream>

#include "engine/scene/Scene.h"

/// Qt's table of callbacks for debugging tools.
extern quintptr qtHookData[];

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

enum QtHook { OnObjectMade = 3, OnObjectDeleted = 4 };

// Atomic, since Qt calls the hooks on whichever thread makes or deletes an object.
constinit std::atomic<std::int64_t> livingQtObjects = 0;

void CountMade(QObject*) {
    ++livingQtObjects;
}

void CountDeleted(QObject*) {
    --livingQtObjects;
}

#ifdef __SANITIZE_ADDRESS__
void ReadMemory(Footprint& footprint) {
    footprint.heapBytes = static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
}
#else
void ReadMemory(Footprint& footprint) {
    const auto heap = mallinfo2();
    footprint.heapBytes = static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);

    std::int64_t mapped = 0, resident = 0, fromFiles = 0;
    std::ifstream("/proc/self/statm") >> mapped >> resident >> fromFiles;
    // The file counts pages: 5000 resident less 2000 shared leaves 3000, or 12,288,000 bytes at
    // 4096 each.
    footprint.residentBytes = (resident - fromFiles) * sysconf(_SC_PAGESIZE);
}
#endif

}  // namespace

FootprintGauge::FootprintGauge() {
    livingQtObjects = 0;
    qtHookData[OnObjectMade] = reinterpret_cast<quintptr>(&CountMade);
    qtHookData[OnObjectDeleted] = reinterpret_cast<quintptr>(&CountDeleted);
}

FootprintGauge::~FootprintGauge() {
    qtHookData[OnObjectMade] = qtHookData[OnObjectDeleted] = 0;
}

Footprint FootprintGauge::Read() const {
    Footprint footprint{.sceneObjects = static_cast<std::int64_t>(Engine::Scene::ObjectCount()),
                        .qtObjects = livingQtObjects};
    ReadMemory(footprint);
    return footprint;
}

void FootprintGauge::DropCachedPictures() {
    QPixmapCache::clear();
}
