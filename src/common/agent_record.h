// The agent's name and address.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zarpo {

constexpr std::string_view kAgentFile = "SYSCTL\\AGENT.CFG";

struct AgentRecord {
  static constexpr std::size_t kSize = 174;
  std::string last_name, first_name, address1, address2, city, state, zip, phone, extension;
};

// The fields come as they are stored, with their padding. Those of a short file are short or empty.
AgentRecord DecodeAgentRecord(std::string_view bytes);

// Cuts each field to its width, or pads it with blanks.
std::string EncodeAgentRecord(const AgentRecord& agent);

}  // namespace zarpo
