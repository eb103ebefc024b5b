#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>

namespace engine::web {

// The game's data folder in the browser's persistent storage (IndexedDB). The game writes its
// files as everywhere, atomically into memory; a sync then carries the folder's changes to
// IndexedDB in one transaction, so a reload or a closed tab finds the last whole file, never a
// half-written one.
namespace WebStorage {

// Mounts the folder and fills it from the stored copy; `ready` runs once it is filled (or, when
// the browser refuses the storage, empty: the game then plays without keeping its files).
void Mount(const std::filesystem::path& folder, std::function<void()> ready);
// Carries the folder's changes to the stored copy. A sync asked while one runs follows it.
void Sync();
// Syncs when files were written since the last call.
void SyncIfWritten();

} // namespace WebStorage
} // namespace engine::web
