/*
 * Converts the agent's record between fixed-width bytes and strings. Both directions walk the same
 * table in the same order, so they cannot disagree on the layout.
 */
#include "common/agent_record.h"

#include "common/text.h"

namespace zarpo {
namespace {

// Order and widths are the stored layout: the city starts at 4 * 32 = 128, and the widths add up
// to the 174 of kSize.
constexpr struct {
  std::string AgentRecord::*member;
  int width;
} kFields[] = {
    {&AgentRecord::last_name, 32}, {&AgentRecord::first_name, 32}, {&AgentRecord::address1, 32},
    {&AgentRecord::address2, 32},  {&AgentRecord::city, 21},       {&AgentRecord::state, 2},
    {&AgentRecord::zip, 9},        {&AgentRecord::phone, 10},      {&AgentRecord::extension, 4},
};

}  // namespace

AgentRecord DecodeAgentRecord(std::string_view bytes) {
  AgentRecord agent;
  int offset = 0;
  for (const auto& [member, width] : kFields) {
    agent.*member = Slice(bytes, offset, width);
    offset += width;
  }
  return agent;
}

std::string EncodeAgentRecord(const AgentRecord& agent) {
  std::string bytes;
  for (const auto& [member, width] : kFields) bytes += FitLeft(agent.*member, width);
  return bytes;
}

}  // namespace zarpo
