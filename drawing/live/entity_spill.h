#pragma once
// The entities of a drawing kept in a temporary file while it is drawn, so that a batch of
// any length holds only the element being drawn: each element's entities go out as soon as
// it is drawn, and come back one at a time, in order, when the drawing is written. The
// file's name is gone from the folder from the moment it is made (POSIX: removed while open;
// Windows: deleted when closed, also when the program is ended), so no exit path, signal or
// crash leaves it behind.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <cadline/streamed.h>

namespace zumora::exporter {

class EntitySpill {
 public:
  // A spill beside `target` (on its disk, as the output will be); none when the folder
  // takes no new file.
  static std::optional<EntitySpill> open_beside(const std::filesystem::path& target);

  void add(const cadline::Entity& e);
  std::size_t size() const { return count_; }
  const std::optional<cadline::Extents>& extents() const { return extents_; }
  // Hands every entity added back, in order; may be called again.
  void each(const cadline::EntityVisitor& visit);
  // Writing or reading the file failed (disk full): what came back is not the drawing.
  bool failed() const { return failed_; }

 private:
  struct Close {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  explicit EntitySpill(std::FILE* file) : file_(file) {}
  void put(const void* bytes, std::size_t n);
  bool get(void* bytes, std::size_t n);

  std::unique_ptr<std::FILE, Close> file_;
  std::size_t count_ = 0;
  std::optional<cadline::Extents> extents_;
  bool failed_ = false;
  std::string buffer_;  // one entity's record on its way to or from the file
};

}  // namespace zumora::exporter
