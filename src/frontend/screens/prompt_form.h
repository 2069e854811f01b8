// A form whose fields are prompts: what a screen group and a follow-up form have in common.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "common/shared_block.h"
#include "common/windows/form.h"
#include "frontend/screens/prompts.h"

namespace zarpo::frontend::screens {

struct PromptForm {
  Form form;
  SharedBlock client;
  std::map<int, PromptRecord> prompts;  // By field number.

  // What is to happen before the next key is read. None of it outlives the form, or a value refused
  // on the way out would clear a field of the next one.
  std::optional<Key> pending_key;
  bool digit_clears_field = false;
  bool closing = false;
};

// What is particular to a form. The first may deliver another key than the one read, or none.
struct PromptHooks {
  std::function<std::optional<Key>(Key)> key_source;
  std::function<void(const PromptRecord&)> on_field_entry, on_accepted;
};

// Adds the prompt, with its variable's value, if it is of a kind that takes an answer.
void define_field(PromptForm& form, int number, const PromptRecord& prompt, Position at);

// In a form without fields, the empty prompt.
const PromptRecord& CurrentPrompt(const PromptForm& form);

// Only valid answers reach on_accepted.
void RunPromptForm(PromptForm& form, const PromptHooks& hooks);

// For a key source to deliver: the form ends, with the current answer if it is valid, or without.
[[nodiscard]] Key CloseForm(PromptForm& form);

// These two are for on_accepted.
bool AnswerIsNew(PromptForm& form);
void StoreAnswer(PromptForm& form);

// Shows what the variables hold now.
void RefillFields(PromptForm& form);

}  // namespace zarpo::frontend::screens
