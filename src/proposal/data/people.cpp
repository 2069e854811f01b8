/*
 * Reads the client's name from the shared block and the agent's record from its file, and lays out
 * the agent's address block. The helpers strip padding and put dashes into ZIP codes and phone
 * numbers, going by length alone.
 */
#include "proposal/data/people.h"

#include "common/text.h"
#include "platform/files.h"

namespace zarpo::proposal {
namespace {

constexpr int kFirstNameVariable = 1, kLastNameVariable = 2;
constexpr int kAddressIndent = 14;
constexpr int kShortZip = 5, kLocalNumber = 7, kShortestWithAreaCode = 9;

std::string CellText(const TextCell& cell) {
  return std::string(TrimRight({cell.data(), cell.size()}, kBlanksAndNuls));
}

std::string ZipText(std::string_view field) {
  std::string zip = TrimField(field);
  if (Length(zip) > kShortZip) zip.insert(kShortZip, "-");
  return zip;
}

std::string PhoneText(std::string_view field) {
  std::string phone(Trim(field, kBlanksAndNuls));
  // The later dash goes in first, so that it does not shift the earlier place: "2065550100"
  // becomes "206-5550100" only after "206555-0100", and ends as "206-555-0100". Eight characters
  // are left as they are.
  if (Length(phone) >= kShortestWithAreaCode) return phone.insert(6, "-").insert(3, "-");
  return Length(phone) == kLocalNumber ? phone.insert(3, "-") : phone;
}

}  // namespace

ClientName ReadClientName(SharedBlock block) {
  return {CellText(block.text_vars[kFirstNameVariable]),
          CellText(block.text_vars[kLastNameVariable])};
}

AgentRecord LoadAgent() {
  return DecodeAgentRecord(FitLeft(ReadFile(kAgentFile).bytes, AgentRecord::kSize));
}

std::string TrimField(std::string_view field) {
  std::string text(TrimRight(field, kBlanksAndNuls));
  // Replacing in an empty text inserts the blank, so one call serves both cases. Callers may count
  // on a first character.
  if (text.empty() || text[0] == '\0') text.replace(0, 1, " ");
  return text;
}

Lines AgentBlock(const AgentRecord& agent) {
  Lines lines{" Prepared by:"};
  const auto add = [&](const std::string& text) { lines.push_back(Blanks(kAddressIndent) + text); };
  add(TrimField(agent.first_name) + ' ' + agent.last_name);
  add(agent.address1);
  // An empty second address trims to one blank, so a length of 1 means there is nothing to print.
  if (const std::string second = TrimField(agent.address2); Length(second) > 1) add(second);
  add(TrimField(agent.city) + ", " + TrimField(agent.state) + "  " + ZipText(agent.zip));
  add(PhoneText(agent.phone));
  lines.emplace_back();
  return lines;
}

}  // namespace zarpo::proposal
