#pragma once
// The GUI's catalogue window as data: a chooser panel on the left (the types, the view, a
// preview drawn from the type's data) and the chosen type's view as its dialog beside it, with
// the plans' "壁に合わせる" switch below. The Win32 layer lays the panel's controls at these
// places and hands the dialog's routines the fields of the dialog's own form.
#include <string>
#include <vector>

#include "catalogue/catalogue_dialogs.h"
#include "catalogue/catalogue_drawing.h"
#include "shell/fields.h"
#include "shell/form.h"

namespace zumora::catalogue {

// The chooser panel, in twips of the window's client area.
inline constexpr int panel_width = 3720;
inline constexpr forms::Rect type_list_rect{120, 360, 3480, 1860};
inline constexpr forms::Rect view_choice_rect{840, 2310, 2760, 1200};  // a drop-down list
inline constexpr forms::Rect preview_rect{120, 2760, 3480, 2400};
inline constexpr int panel_height = 5280;

// The views a type has, in the order of ViewKind, and how the window names each.
std::vector<ViewKind> views_of(const FittingType& type);
std::string view_caption(ViewKind view);
// A type's line in the list: "親子扉 (oyako-door)".
std::string list_line(const FittingType& type);

class CatalogueWindowForm {
 public:
  explicit CatalogueWindowForm(const CatalogueDialog& dialog);
  CatalogueWindowForm(const CatalogueWindowForm&) = delete;
  CatalogueWindowForm& operator=(const CatalogueWindowForm&) = delete;

  const CatalogueDialog& chosen() const { return chosen_; }
  // The panel and the dialog's form moved right of it; the draw buttons' routines are the
  // dialog's own (they take routine_fields).
  const forms::Form& form() const { return form_; }
  const Dialog& dialog() const { return dialog_; }
  // The window's boxes as the fields of the dialog's own form, which its routines read.
  Fields routine_fields(const Fields& shown) const;
  // The values the preview is worked out for: a box that does not read as a number in the
  // parameter's limits gives the parameter's default.
  Values preview_values(const Fields& shown) const;

 private:
  const CatalogueDialog& chosen_;
  std::vector<forms::Label> labels_;
  std::vector<forms::TextBox> boxes_;
  std::vector<forms::Button> buttons_;
  std::vector<forms::OptionGroup> groups_;
  std::vector<forms::Rect> white_frames_;
  std::vector<forms::CheckBox> check_boxes_;
  forms::Form form_;
  Dialog dialog_;
};

// A worked-out view fitted into a preview area (pixels, y down), its aspect kept, with a margin.
struct PreviewPoint {
  int x = 0, y = 0;
};
struct PreviewText {
  PreviewPoint at;
  std::string text;  // CP932
};
struct Preview {
  std::vector<std::vector<PreviewPoint>> chains;  // lines, arcs and circles as polylines
  std::vector<PreviewText> texts;
};
Preview fit_preview(const std::vector<DrawnShape>& shapes, int width, int height, int margin = 8);

}  // namespace zumora::catalogue
