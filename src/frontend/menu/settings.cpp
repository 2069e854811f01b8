/*
 * Loads and saves the screen and agent settings, turning file errors into log lines so that
 * callers carry on with whatever values are in memory. LoadConfig and SaveConfig pick the file by
 * kind, and the setters change the screen settings and save them through SaveConfig. The agent's
 * state is held twice, in the agent's record and in encoded form in the screen settings, and is
 * copied across after a good load or save of the agent.
 */
#include "frontend/menu/settings.h"

#include "common/text.h"

namespace zarpo::frontend::menu {
namespace {

// Changes memory alone; the copy reaches the screen file with the next save of the screen
// settings.
void CopyAgentState(Settings& settings) {
  settings.screen.agent_state = EncodeTwoLetters(settings.agent.state);
}

void LoadScreenSettings(Settings& settings) {
  const FileContents file = ReadFile(kScreenConfigFile);
  // A file longer than kSize also counts as whole.
  const bool whole = file.bytes.size() >= ScreenConfig::kSize;
  settings.screen = whole ? DecodeScreenConfig(file.bytes) : BuiltInScreenConfig();
  if (!file.opened()) {
    settings.log.Write("Can't open file scrn.cfg for reading....");
    settings.log.Write("Used default screen setup...");
  } else if (!whole) {
    settings.log.Write("Error reading SCRN.CFG");
  }
}

void LoadAgent(Settings& settings) {
  const FileContents file = ReadFile(kAgentFile);
  settings.has_agent_file = file.opened();
  // A short record is still decoded and kept, but its state is not copied, so the screen settings
  // keep the state they had.
  settings.agent = DecodeAgentRecord(file.bytes);
  if (!settings.has_agent_file) {
    settings.log.Write("Can't open file agent.cfg for reading....");
  } else if (file.bytes.size() < AgentRecord::kSize) {
    settings.log.Write("Read error file agent.cfg...");
  } else {
    CopyAgentState(settings);
  }
}

// The path is what gets written, and the name serves the log lines.
bool Save(const LogFile& log, std::string_view path, const char* name, std::string_view bytes) {
  const DosError error = UpdateFile(path, bytes);
  if (error == DosError::kNotFound || error == DosError::kDenied) {
    log.Write(Format("Can't open file %s for writing....", name));
  } else if (Failed(error)) {
    log.Write(Format("Write error file %s...", name));
  }
  return !Failed(error);
}

}  // namespace

void LoadConfig(Settings& settings, ConfigKind kind) {
  kind == ConfigKind::kScreen ? LoadScreenSettings(settings) : LoadAgent(settings);
}

void SaveConfig(Settings& settings, ConfigKind kind) {
  if (kind == ConfigKind::kScreen) {
    Save(settings.log, kScreenConfigFile, "scrn.cfg", EncodeScreenConfig(settings.screen));
  } else if (Save(settings.log, kAgentFile, "agent.cfg", EncodeAgentRecord(settings.agent))) {
    CopyAgentState(settings);
  }
}

void SetMonochrome(Settings& settings) {
  settings.screen.monitor_type = MonitorType::kMonochrome;
  SaveConfig(settings, ConfigKind::kScreen);
}

void SetColour(Settings& settings) {
  settings.screen.monitor_type = MonitorType::kColour;
  SaveConfig(settings, ConfigKind::kScreen);
}

// Afterwards the printer type is no longer kNotChosen, which is what stops the first-run question
// from coming back.
void SetDefaultPrinter(Settings& settings) {
  settings.screen.print_mode = PrintMode::kStandard;
  settings.screen.printer_type = PrinterType::kLaserJet;
  SaveConfig(settings, ConfigKind::kScreen);
}

}  // namespace zarpo::frontend::menu
