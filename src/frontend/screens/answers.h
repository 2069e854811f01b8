// Between a client variable and the field in which it is typed.
#pragma once

#include <optional>
#include <string_view>

#include "common/shared_block.h"
#include "common/windows/form.h"
#include "frontend/screens/prompts.h"

namespace zarpo::frontend::screens {

// All of these are for prompts that have a variable.

std::string_view PictureOf(const PromptRecord& prompt);

FieldValue FieldValueOf(const PromptRecord& prompt, const SharedBlock& client);

// What the variable would hold, or nothing when the prompt does not allow that answer.
std::optional<Value> AnswerOf(const PromptRecord& prompt, const FieldValue& typed);

// Whether storing the answer would make no difference.
bool IsStored(const PromptRecord& prompt, const Value& answer, const SharedBlock& client);

}  // namespace zarpo::frontend::screens
