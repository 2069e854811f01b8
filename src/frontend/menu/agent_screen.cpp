/*
 * Runs the form for the agent's details from one table. Each entry of kFields gives a label, a
 * picture, a hint and the AgentRecord member behind it, and its index doubles as the field's
 * number in the form. RunAgentScreen fills the form from settings.agent, leaves the keys to
 * RunSetupForm, then copies the values back and saves them.
 */
#include "frontend/menu/agent_screen.h"

#include <iterator>

#include "common/text.h"

namespace zarpo::frontend::menu {
namespace {

constexpr std::string_view kName = "!XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX";
constexpr std::string_view kAddress = "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX";
constexpr std::string_view kCity = "!XXXXXXXXXXXXXXXXXXXX";

// The value follows its label directly.
constexpr struct AgentField {
  Position at;
  std::string_view label, picture;
  // A pointer to member, so that the same entry serves to read the setting and to write it back.
  std::string AgentRecord::*member;
  const char* hint;
} kFields[] = {
    // clang-format off
    {{2, 4},   "  First Name :", kName,           &AgentRecord::first_name, "agent's first name"},
    {{4, 4},   "   Last Name :", kName,           &AgentRecord::last_name,  "agent's last name"},
    {{6, 4},   "   Address 1 :", kAddress,        &AgentRecord::address1,   "address1 information"},
    {{8, 4},   "   Address 2 :", kAddress,        &AgentRecord::address2,   "address2 information"},
    {{10, 4},  "        City :", kCity,           &AgentRecord::city,       "city"},
    {{10, 42}, "State :",        "!!",            &AgentRecord::state,      "state"},
    {{12, 4},  "    Zip Code :", "99999-9999",    &AgentRecord::zip,        "Zip Code"},
    {{14, 4},  "       Phone :", "(999)999-9999", &AgentRecord::phone,
     "phone number including area code"},
    {{14, 42}, "  Ext :",        "!!!!",          &AgentRecord::extension,  "phone extension"},
    // clang-format on
};

std::string AgentFieldHint(int number) {
  return Format("Enter %s as it should appear on illustration", kFields[number].hint);
}

}  // namespace

SetupEnd RunAgentScreen(WindowKit& kit, Settings& settings) {
  SetupFrame frame = OpenSetupFrame(kit, {4, 9, 17, 60}, "");
  WindowWrite(frame.window, {0, 22}, "AGENT INFORMATION");
  Form form = SetupForm(frame);
  for (int number = 0; number < std::ssize(kFields); ++number) {
    const AgentField& field = kFields[number];
    // The table places the label, not the value: the state's label of 7 characters at column 42
    // puts its value at column 49.
    FormField(form, number,
              {.at = {field.at.row, field.at.column + Length(field.label)},
               .picture = std::string(field.picture),
               .value = std::string(UpTo(settings.agent.*field.member, '\0'))},
              field.label, field.at.column);
  }
  // Captures by reference, so form and frame must stay in place until the form has run.
  // form.current is used as an index into kFields.
  form.hooks.on_field_entry = [&](Form&) {
    ShowHint(frame.hint_bar, AgentFieldHint(form.current));
  };
  const SetupEnd end = RunSetupForm(form);

  for (const auto& [number, field] : form.fields) {
    // std::get throws unless the value holds a string, as each was given above.
    settings.agent.*kFields[number].member = std::get<std::string>(field.value);
  }
  SaveConfig(settings, ConfigKind::kAgent);
  SaveConfig(settings, ConfigKind::kScreen);
  return end;
}

}  // namespace zarpo::frontend::menu
