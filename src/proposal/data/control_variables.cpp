/*
 * Finds the four client variables that steer a proposal and reads their current values.
 * LoadControlFields learns from the product's control files which variable serves each purpose,
 * and ReadControls then takes the values from the shared block. MissingControlNotice can be asked
 * beforehand for a message about an absent file.
 */
#include "proposal/data/control_variables.h"

#include "common/decimal_year.h"
#include "common/numbers.h"
#include "common/text.h"
#include "proposal/data/fields.h"

namespace zarpo::proposal {
namespace {

constexpr int kLastDateYear = 2500, kLastDefaultColumn = 99, kLastStartingYear = 50;

// In the order of ControlVariable, whose values index this table, the loaded fields and their
// texts alike. A new entry must take the same place in both.
constexpr struct {
  const char *suffix, *title;
} kControlFiles[kControlVariables] = {
    {"CNT", "Report Selection"},
    {"CN2", "Date Selection"},
    {"CN3", "Default Column"},
    {"CN4", "Starting Year Control"},
};

std::optional<FieldRef> DecodeControlFile(std::string_view text) {
  ItemReader in(text);
  in.Skip(1);  // The name.
  const std::optional<FieldRef> field = ReadFieldRef(in);
  return in.ok() ? field : std::nullopt;
}

int WithinOr(int value, int highest, int otherwise) {
  return value >= 0 && value <= highest ? value : otherwise;
}

// A field that is not a date gives 0. That lies within the range ReadControls accepts, so the
// current year does not replace it.
int YearOf(SharedBlock block, FieldRef field) {
  return field.kind == FieldKind::kDate ? date_from_decimal_year(block.real_vars[field.index]).year
                                        : 0;
}

}  // namespace

std::string ReportFileName(std::string_view product, std::string_view suffix) {
  return std::string(product).append(".PDF\\ZOVE").append(suffix).append(".CTL");
}

std::string MissingControlNotice(std::string_view product) {
  for (const auto& [suffix, title] : kControlFiles) {
    const std::string path = ReportFileName(product, suffix);
    // Looks only for the file's existence; a file that is there but cannot be decoded shows up as
    // a problem from LoadControlFields.
    if (FileExists(path)) continue;
    return path + " does not exist.  " + title + " Variable\n" +
           "has not been entered.  Press any key to end.\n";
  }
  return "";
}

Result<ControlFields> LoadControlFields(std::string_view product) {
  ControlFields fields;
  for (int i = 0; i < kControlVariables; ++i) {
    auto field = LoadFile(ReportFileName(product, kControlFiles[i].suffix), DecodeControlFile);
    if (!field) return field.problem();
    fields[i] = *field;
  }
  return fields;
}

Controls ReadControls(SharedBlock block, const ControlFields& fields, int current_year) {
  // Without separators, so that no comma gets into texts that are read as numbers.
  FieldReader reader(block, /*separators=*/false);
  std::array<std::string, kControlVariables> texts;
  for (int i = 0; i < kControlVariables; ++i) {
    // The reader returns a reference to its own buffer, which the next read overwrites, so each
    // text is stored before the loop goes on.
    texts[i] = Trim(reader.ReadFieldText(fields[i]), kBlanksAndNuls);
  }
  const auto number = [&](ControlVariable which) {
    return RoundToInt(LeadingNumber(texts[which]));
  };
  // A report number of one digit gets a zero in front: "7" becomes "07", while "12" goes through
  // "012" and comes out as "12" again.
  return {
      .report_number = std::string(Right('0' + texts[kReportSelection], 2)),
      .date_year = WithinOr(YearOf(block, fields[kDateSelection]), kLastDateYear, current_year),
      .default_column = WithinOr(number(kDefaultColumn), kLastDefaultColumn, 1),
      .starting_year = WithinOr(number(kStartingYear), kLastStartingYear, 1),
  };
}

}  // namespace zarpo::proposal
