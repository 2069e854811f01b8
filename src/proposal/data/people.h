// The client's and the agent's names, and the agent's address on the cover.
#pragma once

#include <string>
#include <string_view>

#include "common/agent_record.h"
#include "common/shared_block.h"
#include "proposal/lines.h"

namespace zarpo::proposal {

// Each as its cell holds it, with the blank in front but without the padding.
struct ClientName {
  std::string first, last;
};

ClientName ReadClientName(SharedBlock block);

// What the file lacks, or all of it, is blank.
AgentRecord LoadAgent();

// Without the blanks and NULs behind it, but at least one blank.
std::string TrimField(std::string_view field);

// The room that the agent block is reckoned to take, even when it leaves out a line.
constexpr int kAgentBlockLines = 7;

Lines AgentBlock(const AgentRecord& agent);

}  // namespace zarpo::proposal
