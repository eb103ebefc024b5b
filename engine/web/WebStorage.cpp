/*
 * Keeps a folder of the in-memory file system in step with its IndexedDB copy. Mount stores the
 * ready callback, mounts IDBFS and starts a load that answers later through bh_web_storage_filled.
 * Sync goes the other way, and SyncIfWritten calls it when the written file count has moved. Mount
 * must come first, because it creates the Module.bhStorage flags that Sync reads.
 */
#include "engine/web/WebStorage.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <emscripten/emscripten.h>

#include <string>
#include <utility>

namespace engine::web::WebStorage {
namespace {

std::function<void()>& ReadyCall() {
    static std::function<void()> ready;
    return ready;
}

std::uint64_t& WrittenAtLastSync() {
    static std::uint64_t written = 0;
    return written;
}

} // namespace

extern "C" {
// Called by the page's script when IndexedDB answered.
EMSCRIPTEN_KEEPALIVE void bh_web_storage_filled(int failed) {
    if (failed != 0) {
        Log::Warning("the browser keeps no files for this page; the game will not be saved");
    }
    // The slot is emptied before the call, so ready runs once per Mount, after a failed load too.
    if (auto ready = std::exchange(ReadyCall(), {})) {
        ready();
    }
}

EMSCRIPTEN_KEEPALIVE void bh_web_storage_sync_failed() {
    Log::Warning("the browser refused to store the game's files");
}
}

EM_JS(void, bh_web_storage_mount, (const char* folder), {
    const path = UTF8ToString(folder);
    FS.mkdirTree(path);
    FS.mount(IDBFS, {}, path);
    Module.bhStorage = {busy: false, again: false};
    FS.syncfs(true, function(error) { Module._bh_web_storage_filled(error ? 1 : 0); });
});

EM_JS(void, bh_web_storage_sync, (), {
    const storage = Module.bhStorage;
    if (storage.busy) {
        // Several requests during one run collapse into a single follow-up.
        storage.again = true;
        return;
    }
    const run = function() {
        storage.busy = true;
        // Cleared before syncfs starts, so a request made during this run is still seen when it
        // ends.
        storage.again = false;
        FS.syncfs(false, function(error) {
            if (error) {
                Module._bh_web_storage_sync_failed();
            }
            storage.busy = false;
            if (storage.again) {
                run();
            }
        });
    };
    run();
});

void Mount(const std::filesystem::path& folder, std::function<void()> ready) {
    ReadyCall() = std::move(ready);
    // Files written before the mount do not count as changes.
    WrittenAtLastSync() = WrittenFileCount();
    bh_web_storage_mount(folder.c_str());
}

void Sync() { bh_web_storage_sync(); }

void SyncIfWritten() {
    const std::uint64_t written = WrittenFileCount();
    if (written != WrittenAtLastSync()) {
        WrittenAtLastSync() = written;
        Sync();
    }
}

} // namespace engine::web::WebStorage
