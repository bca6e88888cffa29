#pragma once
// Files written whole or not at all: the bytes go to a temporary file beside the target,
// which replaces the target only once it is complete.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <istream>
#include <optional>
#include <string>

#include <cadline/streamed.h>

namespace zumora::exporter {

// "" on success, else why not (ASCII; the path is not part of it). Nothing is left behind
// on failure and an existing target is untouched.
// The part file is removed if the program is interrupted meanwhile; `part_written` is called
// once it is written, before it replaces the target (tests interrupt the write there). The
// replacement keeps the mode, and the owner and group where allowed, of the file it replaces.
std::string write_file_atomically(const std::filesystem::path& target, std::string_view bytes,
                                  const std::function<void()>& part_written = {});

// The same with the bytes made while the file is written: `produce` hands them to its sink a
// piece at a time and returns "" or why the content cannot be made (CP932), which leaves
// nothing behind and the target untouched, as a failure to write does.
using FileContent = std::function<std::string(const cadline::TextSink& sink)>;
struct WriteOutcome {
  std::string file_error;     // ASCII, as above
  std::string content_error = {};  // what `produce` returned
};
WriteOutcome write_file_atomically(const std::filesystem::path& target, const FileContent& produce,
                                   const std::function<void()>& part_written = {});

// A file read whole, but never more than `limit` bytes: a device or pipe that never ends
// (/dev/zero) is not read for ever.
struct InputFile {
  std::optional<std::string> bytes;  // none: unreadable, or larger than the limit
  bool too_large = false;
  std::optional<std::uintmax_t> size;  // a regular file's size, when known
};
InputFile read_whole_file(const std::filesystem::path& path, std::size_t limit);
InputFile read_whole_stream(std::istream& in, std::size_t limit, std::size_t expected = 0);

}  // namespace zumora::exporter
