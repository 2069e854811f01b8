// The screen and agent settings, and their files. A failure is logged and the menu goes on: the
// files are part of the installation, and are never created here.
#pragma once

#include "common/agent_record.h"
#include "common/screen_config.h"
#include "platform/files.h"

namespace zarpo::frontend::menu {

struct Settings {
  const LogFile& log;
  ScreenConfig& screen;  // The mirror in the ShellLink itself, which so is never out of date.
  AgentRecord agent;
  bool has_agent_file = false;
};

enum class ConfigKind { kScreen, kAgent };

// Screen settings that cannot be read whole give way to the built-in ones. Both loading and saving
// the agent's record copy its state into the screen settings.
void LoadConfig(Settings& settings, ConfigKind kind);
void SaveConfig(Settings& settings, ConfigKind kind);

// Each changes the screen settings and saves them.
void SetMonochrome(Settings& settings);
void SetColour(Settings& settings);
void SetDefaultPrinter(Settings& settings);

}  // namespace zarpo::frontend::menu
