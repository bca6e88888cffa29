/*
 * Keeps entities as binary records in a temporary file whose name is gone from its folder, then
 * hands them back in order. open_beside picks an unused hidden name beside the target, and
 * open_gone opens the file and drops its name. add packs a Record, its three texts, and for each
 * attribute an AttributeRecord with four texts into buffer_, then writes them in one put. each
 * flushes, rewinds, rebuilds every record into one reused Entity, then seeks back to the end so
 * add can go on. A failed write or read sets failed_, which stops later writes and ends each
 * early.
 */
#include "live/entity_spill.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <string_view>
#include <system_error>

namespace zumora::exporter {
namespace {

namespace fs = std::filesystem;

using Kind = cadline::Entity::Kind;

// An entity as stored: this fixed part, then its layer, justification and text, then its
// attributes (a block reference's), each a fixed part and its texts.
struct Record {
  // numbers_of and set_numbers must keep the same 13 positions: a field added to one alone shifts
  // every later number.
  double numbers[13];  // every number a format writes, in the order of numbers_of
  std::uint32_t handle;
  std::uint32_t owner;
  // Byte counts of the texts that follow the record, in this order; add and each split them by
  // these counts.
  std::uint32_t sizes[3];  // layer, justify, text
  std::uint32_t attributes;
  std::uint8_t kind;
};

// Follows its entity's texts, once per attribute; its four texts follow it.
struct AttributeRecord {
  double numbers[4];       // insert x, y, height, rotation
  std::uint32_t sizes[4];  // tag, prompt, value, layer
  std::uint8_t invisible;
};

// Index 0 to 3 picks tag, prompt, value, layer, the same order sizes[] uses on both write and
// read.
std::string* attribute_texts(cadline::Attribute& a, std::size_t i) {
  std::string* texts[] = {&a.tag, &a.prompt, &a.value, &a.layer};
  return texts[i];
}

void numbers_of(const cadline::Entity& e, double (&n)[13]) {
  const double v[13] = {e.a.x, e.a.y, e.b.x, e.b.y, e.center.x, e.center.y, e.radius,
                        e.start_deg, e.end_deg, e.insert.x, e.insert.y, e.height, e.rotation_deg};
  std::copy(std::begin(v), std::end(v), std::begin(n));
}
void set_numbers(cadline::Entity& e, const double (&n)[13]) {
  e.a = {n[0], n[1]};
  e.b = {n[2], n[3]};
  e.center = {n[4], n[5]};
  e.radius = n[6];
  e.start_deg = n[7];
  e.end_deg = n[8];
  e.insert = {n[9], n[10]};
  e.height = n[11];
  e.rotation_deg = n[12];
}

// Creates or empties the file for reading and writing. On POSIX, when the name cannot be removed,
// it closes the file and returns none rather than leave a named file behind.
std::FILE* open_gone(const fs::path& path) {
#ifdef _WIN32
  // D: deleted when the last handle is closed, which the system does when the program ends.
  return ::_wfopen(path.c_str(), L"w+bD");
#else
  std::FILE* f = std::fopen(path.c_str(), "w+b");
  std::error_code ec;
  if (f && !fs::remove(path, ec)) {
    std::fclose(f);
    return nullptr;  // it would stay behind
  }
  return f;
#endif
}

}  // namespace

std::optional<EntitySpill> EntitySpill::open_beside(const fs::path& target) {
  // Seeded once, from two random_device draws shifted into 64 bits, and shared by every call.
  static std::mt19937_64 random((static_cast<std::uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}());
  std::error_code ec;
  // A bare file name has an empty parent, so the current folder is used.
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  if (target.filename().empty() || !fs::is_directory(folder, ec)) return std::nullopt;
  // For example, "out/plan.dxf" gives "out/.plan.dxf.entities-" with up to nine digits. A name
  // that exists is skipped, up to 16 tries, but a failed open gives up at once.
  for (int attempt = 0; attempt < 16; ++attempt) {
    fs::path name(".");
    name += target.filename().native();
    name += ".entities-" + std::to_string(random() % 1000000000ULL);
    const fs::path path = folder / name;
    if (fs::exists(path, ec)) continue;
    std::FILE* f = open_gone(path);
    if (!f) return std::nullopt;
    return EntitySpill(f);
  }
  return std::nullopt;
}

// Once failed_ is set, later writes are skipped, and a zero-length write does nothing.
void EntitySpill::put(const void* bytes, std::size_t n) {
  if (!failed_ && n && std::fwrite(bytes, 1, n, file_.get()) != n) failed_ = true;
}

// Returns false once any read or write has failed, even when this read itself succeeded.
bool EntitySpill::get(void* bytes, std::size_t n) {
  if (n && std::fread(bytes, 1, n, file_.get()) != n) failed_ = true;
  return !failed_;
}

// One write an entity: the file's calls cost more than the copying.
void EntitySpill::add(const cadline::Entity& e) {
  Record r{};
  numbers_of(e, r.numbers);
  r.handle = e.handle;
  r.owner = e.owner;
  r.attributes = static_cast<std::uint32_t>(e.attributes.size());
  r.kind = static_cast<std::uint8_t>(e.kind);
  const std::string* strings[] = {&e.layer, &e.justify, &e.text};
  for (std::size_t i = 0; i < 3; ++i) r.sizes[i] = static_cast<std::uint32_t>(strings[i]->size());
  buffer_.assign(reinterpret_cast<const char*>(&r), sizeof r);
  for (const std::string* text : strings) buffer_ += *text;
  // Each attribute is copied because attribute_texts takes a non-const reference.
  for (cadline::Attribute a : e.attributes) {
    AttributeRecord ar{{a.insert.x, a.insert.y, a.height, a.rotation_deg}, {}, a.invisible ? std::uint8_t(1) : std::uint8_t(0)};
    for (std::size_t i = 0; i < 4; ++i) ar.sizes[i] = static_cast<std::uint32_t>(attribute_texts(a, i)->size());
    buffer_.append(reinterpret_cast<const char*>(&ar), sizeof ar);
    for (std::size_t i = 0; i < 4; ++i) buffer_ += *attribute_texts(a, i);
  }
  put(buffer_.data(), buffer_.size());
  // count_ tells each how many records to read back.
  cadline::widen(extents_, e);
  ++count_;
}

void EntitySpill::each(const cadline::EntityVisitor& visit) {
  // Pending writes are flushed before rewinding, so the records just added are read back.
  if (failed_ || std::fflush(file_.get()) != 0 || std::fseek(file_.get(), 0, SEEK_SET) != 0) {
    failed_ = true;
    return;
  }
  // One Entity is reused, and each record sets every field it stores.
  cadline::Entity e;
  for (std::size_t i = 0; i < count_; ++i) {
    Record r;
    if (!get(&r, sizeof r)) return;
    e.kind = static_cast<Kind>(r.kind);
    e.handle = r.handle;
    e.owner = r.owner;
    set_numbers(e, r.numbers);
    // The three texts are read in one get, then split. For example, sizes 2, 0, 5 give the layer
    // bytes 0-1, an empty justify and the text bytes 2-6.
    buffer_.resize(std::size_t(r.sizes[0]) + r.sizes[1] + r.sizes[2]);
    if (!get(buffer_.data(), buffer_.size())) return;
    e.layer.assign(buffer_, 0, r.sizes[0]);
    e.justify.assign(buffer_, r.sizes[0], r.sizes[1]);
    e.text.assign(buffer_, std::size_t(r.sizes[0]) + r.sizes[1], r.sizes[2]);
    e.attributes.resize(r.attributes);
    for (cadline::Attribute& a : e.attributes) {
      AttributeRecord ar;
      if (!get(&ar, sizeof ar)) return;
      a.insert = {ar.numbers[0], ar.numbers[1]};
      a.height = ar.numbers[2];
      a.rotation_deg = ar.numbers[3];
      a.invisible = ar.invisible != 0;
      for (std::size_t i = 0; i < 4; ++i) {
        std::string& text = *attribute_texts(a, i);
        text.resize(ar.sizes[i]);
        if (!get(text.data(), text.size())) return;
      }
    }
    // visit sees the reused entity, which the next record overwrites.
    visit(e);
  }
  // Further entities go after the ones there.
  if (std::fseek(file_.get(), 0, SEEK_END) != 0) failed_ = true;
}

}  // namespace zumora::exporter
