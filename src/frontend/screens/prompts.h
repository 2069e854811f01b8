// The prompt file: every question that a product can ask.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/shared_block.h"
#include "frontend/screens/variables.h"

namespace zarpo::frontend::screens {

constexpr std::string_view kPromptFile = "PRMPTFLD.CTL";

constexpr int kChoices = 10;

// As it is constructed, it is the empty prompt, which shows nothing.
struct PromptRecord {
  static constexpr std::size_t kSize = 338;
  std::string text;
  int value_offset = 0;  // Columns from the start of the text to the value.
  FieldRef variable;
  Value default_value;
  double min_value = 0, max_value = 0;  // Of an integer or an amount.
  bool has_cents = false;
  std::string choice_chars;
  std::array<std::string, kChoices> choice_texts;
  int table_editor_row = 0;
  int popup_number = 0, help_number = 0;

  FieldKind kind() const { return variable.kind; }
};

// Decodes one record at a time, as it is asked for, so the size of the file does not matter.
class PromptFile {
 public:
  explicit PromptFile(std::string bytes) : bytes_(std::move(bytes)) {}

  int count() const { return static_cast<int>(bytes_.size() / PromptRecord::kSize); }

  // Whether the prompt names a variable that its array does not have.
  bool HasStrayIndex(int number) const;

  // Such a prompt, and a number outside the file, give the empty prompt.
  PromptRecord operator[](int number) const;

 private:
  std::string_view Record(int number) const;

  std::string bytes_;
};

// The position of a character among the prompt's choices.
std::optional<int> ChoiceIndex(const PromptRecord& prompt, char character);

void set_default(const PromptRecord& prompt, const SharedBlock& client);

}  // namespace zarpo::frontend::screens
