/*
 * Decodes the menus and forms that the installation supplies and refuses those that could lead
 * outside their limits. DecodeScreenTexts reads the counts, then lets ReadMenus and ReadForms take
 * their parts from one shared reader, so the order of the calls is the order of the file.
 * DecodeFieldSlots reads the fields' places from separate binary records, for as many fields as
 * the caller asks.
 */
#include "proposal/config/screen_texts.h"

#include <algorithm>

#include "common/bytes.h"
#include "common/items.h"
#include "proposal/config/global_values.h"

namespace zarpo::proposal {
namespace {

constexpr int kMaxItems = 30, kMaxMenus = 10, kMaxForms = 4, kMaxLabels = 30;
constexpr std::size_t kFieldSlotSize = 21;

struct MenuRange {
  int first, last;
};

bool IsBetween(int value, int lowest, int highest) { return value >= lowest && value <= highest; }

bool IsOnScreen(Position at) {
  return IsBetween(at.row, 0, kScreenRows - 1) && IsBetween(at.column, 0, kScreenColumns - 1);
}

// The files count rows and columns from 1.
Position ReadPosition(ItemReader& in) { return {in.Integer() - 1, in.Integer() - 1}; }

// The ranges of all menus come first and one common list of items follows, so menus can be cut out
// only after both are read. Menus may share items.
[[nodiscard]] bool ReadMenus(ItemReader& in, int menu_count, int item_count,
                             std::vector<Menu>& menus) {
  std::vector<MenuRange> ranges;
  // Braces evaluate from left to right, which makes the first number the start of the range. Plain
  // function arguments would not promise that order.
  for (int i = 0; i < menu_count; ++i) ranges.push_back({in.Integer(), in.Integer()});
  Menu items;
  for (int i = 0; i < item_count; ++i) items.push_back({in.Text(), in.Integer()});

  for (const auto [first, last] : ranges) {
    // Ranges count from 1 and include their end: 3 to 5 takes the items at indexes 2, 3 and 4. An
    // unusable range leaves an empty menu in place, so that later menus keep their numbers.
    const bool usable = IsBetween(first, 1, last) && last <= item_count;
    menus.push_back(usable ? Menu(items.begin() + first - 1, items.begin() + last) : Menu());
  }
  const auto can_open = [&](int number) {
    return number <= menu_count && !menus[number - 1].empty();
  };
  // Checks the whole list, including items that no menu shows. Codes of 0 or below are actions and
  // open nothing.
  return can_open(1) && std::ranges::all_of(items, [&](const MenuItem& item) {
           return item.code <= 0 || can_open(item.code);
         });
}

[[nodiscard]] bool ReadForms(ItemReader& in, int form_count, std::vector<FormLayout>& forms) {
  // The numbers of labels and fields run on from one form to the next.
  int labels_before = 0, fields_before = 0;
  for (int i = 0; i < form_count; ++i) {
    const int headings = in.Integer(), last_label = in.Integer(), last_field = in.Integer();
    const Position top = ReadPosition(in), bottom = ReadPosition(in);
    // The last numbers are running totals, so they may stay the same but not fall. After a form
    // ending at label 5, one ending at 12 has 7 labels.
    if (!IsBetween(last_label, labels_before, kMaxLabels) ||
        !IsBetween(last_field, fields_before, kMaxGlobalValues) || !IsOnScreen(top) ||
        !IsOnScreen(bottom)) {
      return false;
    }
    FormLayout& form = forms.emplace_back(FormLayout{
        .box = {top.row, top.column, bottom.row - top.row + 1, bottom.column - top.column + 1},
        .first_field = fields_before,
        .end_field = last_field});
    for (int label = 0; label < last_label - labels_before; ++label) {
      form.labels.push_back({.heading = label < headings});
    }
    labels_before = last_label;
    fields_before = last_field;
  }
  // The labels' texts follow the layouts of all forms, hence a second pass. The heading flag set
  // in the first pass is carried over, as the right side is built before the label is overwritten.
  for (FormLayout& form : forms) {
    for (FormLabelEntry& label : form.labels) label = {in.Text(), ReadPosition(in), label.heading};
  }
  return true;
}

}  // namespace

std::optional<ScreenTexts> DecodeScreenTexts(std::string_view text) {
  ItemReader in(text);
  const int items = in.Integer(), menus = in.Integer();
  in.Skip(1);
  const int forms = in.Integer();
  // Only upper limits need a check here. With no menus or items, or a negative count of either,
  // ReadMenus refuses because menu 1 cannot open; no forms at all is accepted.
  if (items > kMaxItems || menus > kMaxMenus || forms > kMaxForms) return std::nullopt;
  ScreenTexts texts;
  if (!ReadMenus(in, menus, items, texts.menus) || !ReadForms(in, forms, texts.forms) || !in.ok()) {
    return std::nullopt;
  }
  return texts;
}

std::optional<std::vector<FieldSlot>> DecodeFieldSlots(std::string_view bytes, int count) {
  std::vector<FieldSlot> slots = DecodeRecords(bytes, kFieldSlotSize, [](ByteReader in) {
    return FieldSlot{.at = {in.I16() - 1, in.I16() - 1}, .width = in.Skip(1).I16()};
  });
  if (std::ssize(slots) < count) return std::nullopt;
  // Spare slots are dropped before the check, so a bad one among them does not refuse the file.
  slots.resize(count);
  for (const FieldSlot& slot : slots) {
    if (!IsOnScreen(slot.at) || !IsBetween(slot.width, 1, kScreenColumns)) return std::nullopt;
  }
  return slots;
}

}  // namespace zarpo::proposal
