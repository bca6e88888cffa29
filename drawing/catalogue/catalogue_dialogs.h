#pragma once
// The catalogue's types as drawing dialogs, one a type and view: the boxes of its parameters
// (W "Text1", D "Text2", in plans the angle "Text3", then H and the type's own, in file order),
// its options and the LAYER choice as option groups, and the usual draw buttons, whose
// routines run the plan or elevation flows with the type's commands as the element. So a
// catalogue type is requested, drawn live, placed on a wall and exported as any dialog is.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/expression.h"
#include "shell/dialog.h"
#include "shell/flows.h"
#include "shell/wall_placement.h"

namespace zumora::catalogue {

class CatalogueDialog {
 public:
  CatalogueDialog(const FittingType& type, ViewKind view);
  CatalogueDialog(const CatalogueDialog&) = delete;
  CatalogueDialog& operator=(const CatalogueDialog&) = delete;

  const FittingType& type() const { return type_; }
  ViewKind view() const { return view_; }
  bool plan() const { return view_ != ViewKind::elevation; }
  const Dialog& dialog() const { return dialog_; }
  // The box of a parameter, or the option group of an option, by its key (any case).
  std::optional<std::string_view> box_of(std::string_view key) const;
  std::optional<std::string_view> group_of(std::string_view key) const;
  // Plans: the boxes a wall placement writes.
  const wall::WallBoxes* wall_boxes() const { return plan() ? &wall_boxes_ : nullptr; }

  const flows::DialogFrame& frame() const { return frame_; }
  const flows::Element& element(bool lt2000) const { return lt2000 ? element_2000_ : element_98_; }
  // The view's expressions, kept parsed from one drawing to the next.
  Scope& scope() const { return *scope_; }

 private:
  std::string_view keep(std::string text);

  const FittingType& type_;
  ViewKind view_;
  std::vector<std::unique_ptr<std::string>> texts_;  // what the form's views point into
  std::vector<forms::Label> labels_;
  std::vector<forms::TextBox> boxes_;
  std::vector<std::vector<forms::OptionButton>> choices_;
  std::vector<forms::OptionGroup> groups_;
  std::vector<std::pair<std::string, std::string>> keys_;  // key, box or group
  forms::Form form_;
  Dialog dialog_;
  wall::WallBoxes wall_boxes_;
  flows::DialogFrame frame_;
  flows::Element element_2000_, element_98_;
  std::unique_ptr<Scope> scope_;
};

// The catalogue the front ends draw from: read from the shipped types and the folders given
// (Catalogue::load) when first asked for, unless one was set.
const Catalogue& active_catalogue();
bool catalogue_read();
void use_catalogue(Catalogue catalogue);
void use_folders(std::vector<std::filesystem::path> folders);
// A type's view as a dialog; nothing when there is no such type or view.
const CatalogueDialog* find_dialog(std::string_view id_or_name, ViewKind view);
// The catalogue dialog a form belongs to (its routines find their type by it).
const CatalogueDialog* dialog_of(const forms::Form& form);
std::optional<ViewKind> view_named(std::string_view name);

}  // namespace zumora::catalogue
