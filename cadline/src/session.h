// The state of the stand-in CAD behind Cad: drawing, variables, command line and history.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "command.h"
#include "geometry.h"
#include "text.h"
#include "cadline/cad.h"

namespace cadline::detail {

inline constexpr const char* kCommandPrompt = "ｺﾏﾝﾄﾞ:";
inline constexpr const char* kPointRejected = "点を指定 または ｵﾌﾟｼｮﾝのｷｰﾜｰﾄﾞを入力してください.";
inline constexpr const char* kInvalid = "無効です.";
inline constexpr const char* kCancelled = "*ｷｬﾝｾﾙ*";
inline constexpr std::size_t kPreviousUcsKept = 10;  // UCS _P goes back this far, as in the CAD
inline constexpr const char* kResumed = "ｺﾏﾝﾄﾞ再開.";

class Session {
 public:
  Session(Release release, FileAccess files);

  // --- command line ---
  void type(std::string_view bytes);
  void pick(Point world);
  void escape();
  std::string command_line() const;
  std::string history() const;
  void set_history_limit(std::size_t lines);
  bool wants_point() const;
  bool dialog_open() const { return dialog_; }
  bool idle() const { return !command_ && !dialog_; }

  // --- for commands ---
  void message(std::string line);
  void open_dialog() { dialog_ = true; }
  // The point of an input (typed in the current UCS, "@" relative forms, or picked), made the
  // last point; none when the input is not a point (nothing changes then).
  std::optional<Point> take_point(const Input& in);
  std::optional<Point> parse_point(std::string_view text) const;   // world, no side effect
  // A distance typed as a number, or given as a point measured from base.
  std::optional<double> take_distance(const Input& in, Point base);
  // An angle in UCS degrees typed as a number, or given as a point seen from base.
  std::optional<double> take_angle(const Input& in, Point base);
  void set_last_point(Point world) { last_point_ = world; }
  Point last_point() const { return last_point_; }
  const Ucs& ucs() const { return ucs_; }
  void set_ucs(const Ucs& u);
  bool previous_ucs();
  std::uint32_t add_entity(Entity e);   // on the current layer; returns its handle
  void remove_entity(std::uint32_t handle);
  Entity* entity(std::uint32_t handle);   // none when there is no such entity
  const std::vector<Entity>& entities() const { return entities_; }
  // The next handle add_entity gives (a block reference names it in its entities).
  std::uint32_t next_handle() const { return next_handle_; }
  std::vector<Entity> take_entities() { return std::exchange(entities_, {}); }
  bool running_script() const { return script_depth_ > 0; }
  void run_script_after(std::string content) { script_after_ = std::move(content); }
  // SELECT's Previous set.
  std::vector<std::uint32_t> previous_set;
  double pick_tolerance = 10;

  // --- blocks ---
  const Block* find_block(std::string_view name) const;
  void define_block(Block block);  // a block of that name (any case) is replaced
  const std::vector<Block>& blocks() const { return blocks_; }

  // --- layers and variables ---
  Layer* find_layer(std::string_view name);
  const Layer* find_layer(std::string_view name) const;
  Layer& make_layer(std::string_view name);   // existing or new
  const std::vector<Layer>& layers() const { return layers_; }
  const std::string& current_layer() const { return clayer_; }
  void set_current_layer(const std::string& name) { clayer_ = name; }
  std::optional<std::string> variable(std::string_view name) const;

  Release release;
  FileAccess files;
  int filedia = 1;
  int expert = 0;
  std::vector<std::string> linetypes = {"CONTINUOUS"};  // loaded, in load order
  int osmode = 0;
  std::string modemacro;
  double textsize = 2.5;
  double text_rotation = 0;
  double circle_radius = 0;
  int aflags = 0;  // the modes ATTDEF starts from (1: invisible)
  int attreq = 1;  // INSERT asks for attribute values
  int attdia = 0;  // ... in a dialog (not modelled: the values are asked on the command line)
  std::string drawing_name = "Drawing1.dwg";

 private:
  void type_byte(unsigned char c);
  // `shown`: the prompt just worked out for this input, when the caller has it.
  void finish_input(Input in, const Prompt* shown = nullptr);
  void run_at_command_prompt(const std::string& text);
  void start(std::unique_ptr<Command> cmd, bool as_transparent);
  void dispatch(const Input& in);
  void end_transparent();
  void feed_script(const std::string& content);
  Prompt current_prompt() const;
  std::string prompt_text() const;
  void push_line(std::string line);
  // prefix + prompt, then " " + typed when something was typed.
  void push_line(std::string_view prefix, std::string_view prompt, std::string_view typed);
  std::string& next_history_line();  // where the next line goes; the oldest scrolls away when full

  std::vector<Entity> entities_;
  std::uint32_t next_handle_ = 1;
  std::vector<Layer> layers_;
  std::vector<Block> blocks_;
  // Where each layer is in layers_, by its name in any case: layers are looked up for every
  // layer step and entity. Layers are only ever added (make_layer), never renamed or removed.
  std::unordered_map<std::string, std::size_t, FoldedHash, FoldedEqual> layer_index_;
  std::string clayer_ = "0";
  Ucs ucs_;
  std::deque<Ucs> ucs_stack_;  // UCS _P's, at most kPreviousUcsKept
  Point last_point_;

  // The history's lines, oldest first until there are history_limit_ of them; from then on a
  // ring whose oldest line is at history_first_, each new line written over the oldest (in its
  // buffer: a full history takes new lines without allocating).
  std::vector<std::string> history_;
  std::size_t history_first_ = 0;
  std::size_t history_limit_ = 1000;
  mutable std::string joined_;          // history() as last joined
  mutable bool joined_valid_ = false;
  std::string pending_;
  std::unique_ptr<Command> command_;
  std::unique_ptr<Command> transparent_;
  std::string last_command_;
  bool dialog_ = false;
  int script_depth_ = 0;
  std::optional<std::string> script_after_;
};

}  // namespace cadline::detail
