#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace zizu {

// Why a safe write failed: the file that could not be written (the target, or the temporary file
// beside it) and the reason as a Dutch phrase from the error number ("de schijf is vol").
struct WriteFailure {
  std::filesystem::path file;
  std::string reason;
};

// Replaces the file at `path` with `bytes` so that it holds either all of its old content or all
// of `bytes`, never a part, whatever fails and wherever the program is stopped:
// - a symbolic link is followed to its target (the link stays a link); a target that exists must
//   be a regular file the user may write, else nothing is touched;
// - the bytes go into a new temporary file beside the target, with the target's permissions (and
//   owner, where the user may give it) or, for a new file, those the umask allows;
// - every step is checked: each write, fsync, close and the rename over the target; a failing
//   step removes the temporary file and leaves the target as it was.
// The new file gets the old one's extended attributes (an ACL among them). Where it cannot be all
// the old one was (another user's file in a shared folder, a file with more than one hard link,
// attributes it cannot be given), the existing file is written
// instead, so that it keeps its owner, group, permissions, links and attributes: its old content
// first goes into the temporary file beside it, flushed, and is written back should the write
// fail; the copy goes once the new content is on the disk.
// Returns true on success; false with `failure` filled in otherwise. Set SIGXFSZ to be ignored
// for a file-size limit to fail a write (EFBIG) instead of ending the process.
bool SafeWrite(const std::filesystem::path& path, std::string_view bytes, WriteFailure& failure);

// Gives the bytes of a file, in order, to the function it is called with.
using ByteProducer = std::function<void(const std::function<void(std::string_view)>& write)>;

// SafeWrite of the bytes that `produce` gives, written as they come, so that a file of any size
// takes no more memory than its largest piece. `produce` is called once the temporary file is
// made (not at all when the target is refused); when it throws, the temporary file is removed,
// the target stays as it was and the exception goes on.
bool SafeWriteFrom(const std::filesystem::path& path, const ByteProducer& produce,
                   WriteFailure& failure);

// The Dutch phrase for an error number, for messages: "de schijf is vol" for ENOSPC, "geen
// toestemming" for EACCES … and the system's own text with its number for the rest.
std::string ErrorReason(int error);

}  // namespace zizu
