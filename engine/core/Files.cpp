#include "engine/core/Files.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

std::atomic<std::uint64_t> g_writtenFiles{0};

void CreateParent(const fs::path& path) {
    std::error_code ec;
    if (path.has_parent_path()) {
        fs::create_directories(path.parent_path(), ec);
    }
}

std::string Describe(const fs::path& path, const char* what) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

fs::path TemporaryBeside(const fs::path& path) {
    fs::path temporary = path;
    temporary += ".tmp";
    return temporary;
}

// A rename lives in its folder's entries, which reach the disk only when the folder is flushed.
// A file system that cannot flush folders has nothing more to lose, so a refusal is not an error.
void FlushFolderOf(const fs::path& path) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

// Writes what `fill` puts into the temporary file, then puts it in place of `path`.
template <class Fill>
void WriteThroughTemporary(const fs::path& path, Fill fill) {
    CreateParent(path);
    const fs::path temporary = TemporaryBeside(path);
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) {
        throw FileError(Describe(temporary, "cannot create"));
    }
    std::string failure;
    const bool written = fill(file, failure) && std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
    const int writeErrno = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        std::remove(temporary.c_str());
        errno = writeErrno;
        throw FileError(failure.empty() ? Describe(temporary, "cannot write") : failure);
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        throw FileError(Describe(path, "cannot replace"));
    }
    FlushFolderOf(path);
    g_writtenFiles.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

void WriteFileAtomically(const fs::path& path, std::string_view contents) {
    WriteThroughTemporary(path, [&](std::FILE* file, std::string&) {
        return std::fwrite(contents.data(), 1, contents.size(), file) == contents.size();
    });
}

void CopyFileAtomically(const fs::path& from, const fs::path& to) {
    const File source(std::fopen(from.c_str(), "rb"), &std::fclose);
    if (!source) {
        throw FileError(Describe(from, "cannot open"));
    }
    WriteThroughTemporary(to, [&](std::FILE* file, std::string& failure) {
        char buffer[64 * 1024];
        for (;;) {
            const std::size_t read = std::fread(buffer, 1, sizeof buffer, source.get());
            if (std::ferror(source.get()) != 0) {
                failure = Describe(from, "cannot read");
                return false;
            }
            if (read == 0) {
                return true;
            }
            if (std::fwrite(buffer, 1, read, file) != read) {
                return false;
            }
        }
    });
}

std::optional<std::string> ReadWholeFile(const fs::path& path) {
    // A stream opens a folder without complaint and then reads it as empty, so reading goes
    // through stdio, whose error flag tells an unreadable file from an empty one.
    const File file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        return std::nullopt;
    }
    std::string text;
    char buffer[64 * 1024];
    for (;;) {
        const std::size_t read = std::fread(buffer, 1, sizeof buffer, file.get());
        if (std::ferror(file.get()) != 0) {
            return std::nullopt;
        }
        if (read == 0) {
            return text;
        }
        text.append(buffer, read);
    }
}

void AppendLine(const fs::path& path, std::string_view line) {
    CreateParent(path);
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << line << '\n';
    if (!out) {
        throw FileError(Describe(path, "cannot append to"));
    }
    g_writtenFiles.fetch_add(1, std::memory_order_relaxed);
}

std::uint64_t WrittenFileCount() { return g_writtenFiles.load(std::memory_order_relaxed); }

} // namespace engine
