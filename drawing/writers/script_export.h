#pragma once
// A drawing as an AutoCAD script that any AutoCAD-compatible CAD of any release can run:
// world UCS and running snaps off first, each layer made current before its entities, each
// entity one complete command in world coordinates, and the CAD left at its prompt.
#include <optional>
#include <string>
#include <vector>

#include <cadline/cad.h>
#include <cadline/streamed.h>

#include "shell/wall_placement.h"

namespace zumora::exporter {

struct ScriptText {
  std::string text;   // CP932, CR LF line ends
  std::string error;  // CP932; set when the drawing cannot be written as a script
};

// `walls`: elements placed on walls, whose faces are cut (BREAK, each face chosen at the middle of
// its opening, then the jambs) before anything is drawn, so that no new line is chosen instead.
// `lt2000`: block references (marked fittings) are made with the commands of LT 2000
// (-BLOCK, -ATTDEF, -INSERT) rather than LT 98's; a drawing without them is the same for both.
ScriptText to_script(const std::vector<cadline::Entity>& entities, const std::vector<wall::Placement>& walls = {},
                     bool lt2000 = false);
// The same script into `sink` a piece at a time; "" or why the drawing cannot be a script,
// found at the entity that cannot be typed (what went into the sink until then is no script).
std::string write_script(const cadline::EachEntity& each, const std::vector<wall::Placement>& walls,
                         const cadline::TextSink& sink, bool lt2000 = false);
// Why an entity cannot be typed in a script, if it cannot: a caller may check each entity as
// it is drawn, before any file is opened.
std::optional<std::string> script_refuses(const cadline::Entity& e);

}  // namespace zumora::exporter
