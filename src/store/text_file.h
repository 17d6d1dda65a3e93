#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace zizu {

// Why a system call failed, from its error number, as a Dutch phrase without a full stop ("het
// bestand bestaat niet", "geen toegang", "de schijf is vol" …); the system's own text where there
// is no Dutch one.
std::string ReasonOf(int errorNumber);

// True when `path` names an existing regular file (a symbolic link counts when its target is one).
bool FileExists(const std::filesystem::path& path);

// The whole content of a file. Throws IoError (naming the file) when it is missing, is not a
// regular file, or cannot be opened or read.
std::string ReadWholeFile(const std::filesystem::path& path);

// Reads the regular file `path` from its start in chunks of at most 64 KiB and calls
// `take(chunk)` with each, holding no more than one chunk however large the file. Throws IoError
// (naming the file, with its Reason()) as ReadWholeFile does; `take` may throw as well.
void ReadFileInChunks(const std::filesystem::path& path,
                      const std::function<void(std::string_view)>& take);

// The first bytes of the regular file `path`, at most `size` of them (fewer only when the file is
// shorter). Throws IoError as ReadWholeFile does.
std::string ReadFileStart(const std::filesystem::path& path, std::size_t size);

// Creates or replaces `path` with `bytes`, through SafeWrite: the file holds either its old
// content or all of `bytes`. A symbolic link (or a second name of a file elsewhere) at `path` is
// replaced by a regular file, so nothing is written outside the folder. Throws IoError (naming
// the file) when the file cannot be created or written.
void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

// WriteWholeFile of the bytes that `produce` gives to the function it is called with, written as
// they come (SafeWriteFrom): a file of any size in the memory of its largest piece. What
// `produce` throws goes on, the file left as it was.
void WriteFileFrom(
    const std::filesystem::path& path,
    const std::function<void(const std::function<void(std::string_view)>&)>& produce);

}  // namespace zizu
