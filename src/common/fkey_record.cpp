/*
 * Cuts a key's label and its flag out of fixed columns, 6 to 15 and 18, counted from 0.
 */
#include "common/fkey_record.h"

#include "common/numbers.h"
#include "common/text.h"

namespace zarpo {

FKeyRecord DecodeFKeyRecord(std::string_view line) {
  return {.label = FitLeft(Slice(line, 6, 10), 10),
          .ends_proposal = LeadingNumber(Slice(line, 18, 1)) != 0};
}

}  // namespace zarpo
