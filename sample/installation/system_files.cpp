// The settings that the sample comes with, so that it opens on the menu without a question.
#include "common/agent_record.h"
#include "common/screen_config.h"
#include "sample/installation/installation.h"

namespace zarpo::sample {

void AddSystemFiles(Installation& files) {
  const AgentRecord agent{.last_name = "Hartwell",
                          .first_name = "Dana",
                          .address1 = "400 Meridian Avenue",
                          .address2 = "Suite 210",
                          .city = "Springfield",
                          .state = "IL",
                          .zip = "627011234",
                          .phone = "2175550142"};
  files["C/ZARPO/SYSCTL/AGENT.CFG"] = EncodeAgentRecord(agent);

  ScreenConfig config = BuiltInScreenConfig();
  // The values in tables and follow-up forms are easier to read in black than in cyan.
  config.colours[2].foreground = 0;
  config.print_mode = PrintMode::kStandard;
  config.monitor_type = MonitorType::kNotDetected;
  config.agent_state = EncodeTwoLetters(agent.state);
  files["C/ZARPO/SYSCTL/SCRN.CFG"] = EncodeScreenConfig(config);
}

}  // namespace zarpo::sample
