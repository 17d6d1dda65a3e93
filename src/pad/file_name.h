#pragma once

#include <string>
#include <string_view>

namespace zizu {

// A file's name as the file system holds it: bytes, mostly UTF-8, but a name from an old system
// or a zip made on Windows may hold bytes that are no UTF-8 at all ("lied\xE9.txt"). The pad keeps
// such a name's bytes as they are, to open and save that very file, and shows them readably.

// How a name is shown: every valid UTF-8 sequence as its character, every other byte as its
// Windows-1252 character ("lied\xE9.txt" shows as "liedé.txt").
std::u16string ShownFileName(std::string_view bytes);

// True when every byte of `bytes` belongs to a valid UTF-8 sequence.
bool IsUtf8(std::string_view bytes);

// A path as a setting holds it: a UTF-8 path as it is (as the settings always held it), any other
// as a file address, "file://" with every byte that is not a plain ASCII letter, digit, '/', '-',
// '.', '_' or '~' written as %XX. PathFromSetting reads both forms back to the same bytes.
std::string PathSetting(std::string_view bytes);
std::string PathFromSetting(std::string_view setting);

}  // namespace zizu
