#pragma once
// A plan fitting placed on a wall from three points: P1 on the wall face where the opening
// starts, P2 further along that face, P3 on the other face. The fitting is drawn as its
// dialog draws it at the base point and angle worked out here, after both face lines were
// broken between the element's outer jamb lines. Portable: the GUI, zumora-cli and the tests
// share it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialog.h"
#include "executor.h"
#include "fields.h"
#include "steps.h"

namespace zumora::wall {

struct Point {
  double x = 0, y = 0;
};

struct Span {
  Point from, to;  // from the outer jamb line at P1's end to the other one
  Point pick;      // where the face is chosen for BREAK: the middle of the span
};

struct Placement {
  Point base;            // the dialog's base point
  double angle_deg = 0;  // the dialog's angle, in (-180, 180]
  double depth = 0;      // D: the distance of P3 from the line P1-P2
  bool wall_on_left = false;  // P3 lies on the left of P1->P2: the element is turned round
  Span first_face;       // on the face of P1 and P2: the opening from P1 over W, widened by the jambs
  Span other_face;       // square across on the face of P3, widened by that face's jambs
};

// How a fitting stands in its wall, in the element's own frame (x along the opening from 0 to
// W, the wall on the negative y side): where the face P1 lies on, and how far beyond each end
// of the opening the element's outer jamb lines cross each face, so that each face is cut
// between those lines and no face line runs through a jamb.
struct WallFit {
  double near_face = 0;    // y of the face of P1 and P2 (the other face lies D further down)
  double first_jamb = 0;   // beyond 0 and W on that face
  double other_jamb = 0;   // beyond 0 and W on the other face
};

// Nothing when the points cannot place anything (P1 and P2 less than a millimetre apart, P3
// less than a millimetre off the line P1-P2, W not positive); `error` then says why (CP932,
// for a message box).
std::optional<Placement> place(Point p1, Point p2, Point p3, double width, const WallFit& fit,
                               std::string* error = nullptr);

// The plan dialogs' switch "壁に合わせる": in a strip added below the form (the form grows by
// wall_check_strip), left-aligned with the LAYER frame, so that nothing else moves.
inline constexpr std::string_view check_box_name = "Check1";
inline constexpr int wall_check_strip = 330;
constexpr forms::CheckBox wall_check_box(int layer_frame_left, int old_client_height) {
  return {check_box_name, "壁に合わせる", {layer_frame_left, old_client_height + 15, 1800, 255},
          "作図ボタンで壁の3点（P1・P2：開口の始点と向き、P3：反対側の壁面）を指示し、壁を切断して作図する"};
}

// The boxes a plan dialog reads for a wall placement.
struct WallBoxes {
  std::string_view dialog;
  std::string_view width;      // W
  std::string_view angle;      // written with the placement's angle
  std::string_view thickness;  // written with D where the dialog has a wall thickness box
  WallFit fit = {};
};
// The plan dialogs' boxes; nothing for a dialog that is not placed on walls.
const WallBoxes* wall_boxes(std::string_view dialog);

// What the placement writes into the dialog's boxes (the angle, and D where it is the wall
// thickness), as a converter button would.
std::vector<BoxWrite> box_writes(const WallBoxes& boxes, const Placement& placement);
// The fields with those writes made.
Fields placed_fields(Fields fields, const WallBoxes& boxes, const Placement& placement);

// "x,y" of a point in number text.
std::string point_text(Point p);

// The BREAK of one face typed as a user would: the face chosen by a point on it, the first
// point option, then the jambs.
std::string break_select_text(const Span& face);  // "BREAK x,y "
std::string break_points_text(const Span& face);  // "F x1,y1 x2,y2 "

// Object snaps off (the running mode kept), each face cut where it can be, snaps back.
std::vector<Step> cut_steps(const Placement& placement);

// A draw or base-point routine's steps for the placement: the cut first, then the routine
// with its base point typed where it asked the user for one (AcCmd_Id, or "Id " sent
// directly), in the UCS the routine has turned by the angle at that moment.
StepList placed_routine(StepList routine, const Placement& placement);

// A draw or base-point button pressed with "壁に合わせる" on: the CAD in front, the three
// points asked for there (AcCmd_Id, each request shown on the CAD's status line through
// MODEMACRO and in its history), the placement written into the boxes (`written`, for the
// window to show), then the routine placed on the wall. A cancelled point or points that
// cannot place anything stop it with a message before anything is cut.
Outcome run_on_wall(RoutineFn routine, const WallBoxes& boxes, const Fields& fields, ControlCalls& control,
                    const Pause& pause, std::vector<BoxWrite>& written);

// "x,y[,z]" as AcCmd_Id returns it; nothing for anything else.
std::optional<Point> point_from_text(std::string_view text);

// The notes telling which face was not cut.
inline constexpr const char* first_face_not_cut =
    "壁に合わせる：P1・P2 の壁面は切断しませんでした（指示した位置に線がありません）。";
inline constexpr const char* other_face_not_cut =
    "壁に合わせる：P3 の壁面は切断しませんでした（指示した位置に線がありません）。";

// What the user is told while each point is asked in the CAD.
inline constexpr const char* point_requests[3] = {
    "壁に合わせる：P1＝開口の始点（壁面上）",
    "壁に合わせる：P2＝開口の向き（同じ壁面上）",
    "壁に合わせる：P3＝反対側の壁面上の点",
};
inline constexpr const char* point_cancelled = "壁に合わせる：点の指示が取り消されたため、作図しませんでした。";

}  // namespace zumora::wall
