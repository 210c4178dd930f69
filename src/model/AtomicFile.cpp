/*
 * Writes a file by creating a new temporary file beside the target, filling and closing it, then
 * renaming it over the target, so the target holds either its old bytes or the whole new text. The
 * stream overload builds its text in memory and hands it to the byte overload.
 */
#include "model/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <sstream>

#include "model/Error.h"

namespace vorla {

void WriteFileAtomically(const std::string& path, const std::string& bytes) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path target(path);
    // Replace the file a link points to, not the link.
    if (fs::is_symlink(fs::symlink_status(target, ec))) {
        // If the link cannot be resolved, the link's own path is kept and the rename replaces the
        // link.
        const fs::path resolved = fs::weakly_canonical(target, ec);
        if (!ec) target = resolved;
    }
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string failure = "Error writing file " + path;

    std::random_device seed;
    fs::path temporary;
    std::FILE* file = nullptr;
    constexpr int kNameAttempts = 16;
    for (int attempt = 0; attempt < kNameAttempts && file == nullptr; ++attempt) {
        // The temporary stays in the target's folder so the rename stays within one file system;
        // the random suffix makes a name collision unlikely across the 16 tries.
        temporary = folder / ("." + target.filename().string() + ".tmp" + std::to_string(seed()));
        file = std::fopen(temporary.c_str(), "wbx");  // never reuse an existing file
    }
    if (file == nullptr) ReportError(failure + ": " + std::strerror(errno));

    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const bool flushed = std::fflush(file) == 0;
    // The file is closed even when writing failed, so it can be removed.
    const bool closed = std::fclose(file) == 0;
    if (!written || !flushed || !closed) {
        // errno is saved before fs::remove can change it.
        const int error = errno;
        fs::remove(temporary, ec);
        ReportError(failure + ": " + std::strerror(error));
    }
    // Keep the old file's permissions.
    const auto status = fs::status(target, ec);
    // A new target keeps the temporary's default permissions.
    if (!ec && fs::exists(status)) fs::permissions(temporary, status.permissions(), ec);
    fs::rename(temporary, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        ReportError(failure + ": " + ec.message());
    }
}

void WriteFileAtomically(const std::string& path, const std::function<void(std::ostream&)>& write) {
    std::ostringstream text;
    write(text);
    WriteFileAtomically(path, text.str());
}

}  // namespace vorla
