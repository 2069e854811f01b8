/*
 * Shows one of two boxes, chosen by the first letter of the kind argument, and hands the answer
 * back as an exit code. The colours come from the ShellLink whose address fills the first two
 * arguments, and they must be in the kit before a box is drawn. A kind that begins with neither E
 * nor W gives the answer no without a box.
 */
#include "shell/box.h"

#include "common/exit_codes.h"
#include "common/shell_link.h"
#include "common/windows/boxes.h"

namespace zarpo::shell {
namespace {

constexpr std::size_t kKindArgument = 2;

// Until the menu has published its colours they are all black, and a box could not be read.
AttrTable Colours(const Arguments& arguments) {
  const std::optional<ShellLink> link = OpenShellLink(arguments, 0);
  AttrTable plain{.monitor_type = MonitorType::kMonochrome};
  if (link && link->attr_table.attributes != plain.attributes) return link->attr_table;
  plain.attributes.fill(kPlainAttribute);
  return plain;
}

std::string Message(const Arguments& arguments) {
  std::string message;
  // Each word is followed by a space, so the arguments A and B give "A B " and no arguments give
  // an empty message.
  for (std::size_t i = kKindArgument + 1; i < arguments.size(); ++i) message += arguments[i] + ' ';
  return message;
}

}  // namespace

int RunBox(const Arguments& arguments) {
  if (arguments.size() <= kKindArgument) return kBoxExitNo;
  const std::string& kind = arguments[kKindArgument];
  const AttrTable colours = Colours(arguments);
  WindowKit kit;
  UseAttributes(kit, colours);
  if (kind.starts_with('E')) {
    return KitExit(ShowExitBox(kit, colours.monitor_type) ? kBoxExitYes : kBoxExitNo);
  }
  if (!kind.starts_with('W')) return kBoxExitNo;
  ShowWarningBox(kit, Message(arguments));
  return KitExit(kBoxExitNo);
}

}  // namespace zarpo::shell
