/*
 * Queues key strokes, runs a form on them and compares the stored values, the screen text and the
 * hook calls. The keys go in before the form starts and end with the one that accepts it, so a run
 * finishes by itself. The form lasts for a whole test, so a second run goes on from the values the
 * first one left.
 */
#include "common/windows/form.h"

#include <cmath>

#include "common/text.h"
#include "host/key_names.h"
#include "tests/support/pc.h"

namespace zarpo::test {
namespace {

class FormTest : public testing::Test {
 protected:
  // Each word is the name of a key, or else characters to type. The form is accepted afterwards.
  void Run(std::string_view keys) {
    for (const std::string& word : SplitWords(keys)) {
      host::KeyNamed(word) ? pc.Press(word) : pc.Type(word);
    }
    pc.PressKey(KIT_ACCEPT_FORM);
    FormRun(form);
    // Esc can end a run early and leave the accept key unread; it would then end the next run at
    // once.
    KeyboardFlush();
    ScreenRefresh(kit);
  }

  void AddNumbers(std::initializer_list<int> numbers) {
    // One number serves as field id, row and starting value, so gaps between numbers are empty
    // rows.
    for (const int number : numbers) FormField(form, number, {{number, 0}, "###", 1.0 * number});
  }

  Pc pc;
  WindowKit kit;
  Window window = BarWindowOpen(kit, {0, 0, 10, 20}, 1);
  Form form{window};
};

TEST_F(FormTest, EditsAValueThroughItsPicture) {
  // A value keeps what its picture can't show: 1234 appears as *** in three places and 1/3 stays
  // exact behind 0.33, as long as no key changes it. The first digit typed replaces the old
  // number, while Backspace or Left edits it: 45 becomes 7 or 48.
  const struct {
    const char* picture;
    FieldValue before;
    const char* keys;
    FieldValue after;
    std::string shown;
  } cases[] = {
      {"!XXXX", "Mary", "jo", "Jory ", "Jory "},
      {"XXXXX", "Mary", "Right Ins ab", "Mabar", "Mabar"},
      {"XXXXX", "Mary", "End Backspace Home Del", "ar   ", "ar   "},
      {"XXX", "", "abcd", "abd", "abd"},
      {"XXX", "", "abc Backspace", "ab ", "ab "},
      {"XXX", "ab", "xy Esc", "ab", "ab "},
      {"(999)99-9", "", "1x2-345", "12345 ", "(123)45- "},
      {"###", 45.0, "7", 7.0, "  7"},
      {"###", 45.0, "0012.34", 123.0, "123"},
      {"###", 45.0, "Backspace 8", 48.0, " 48"},
      {"###", 45.0, "Left Left Left 0", 405.0, "405"},
      {"###", 45.0, "-123", -12.0, "-12"},
      {"###", 1234.0, "Left", 1234.0, "***"},
      {"###", 1234.0, "Del 5", 5.0, "  5"},
      {"###", INFINITY, "", INFINITY, "***"},
      {" #,###,###", 0.0, "-1234567", -1234567.0, "-1,234,567"},
      {"##,###.##", 1.0 / 3, "Left x", 1.0 / 3, "     0.33"},
      {"##,###.##", 9.99, "1234.5", 1234.5, " 1,234.50"},
      {"##,###.##", 9.99, ".25", 0.25, "     0.25"},
      {"##,###.##", 9.99, "12.5 Del Del Del", 1.0, "     1.00"},
      {"##,###.##", 9.0, "Right Right 5", 9.05, "     9.05"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.picture) + " " + c.keys);
    FormField(form, 0, {{0, 0}, c.picture, c.before});
    Run(c.keys);
    EXPECT_EQ(form.fields[0].value, c.after);
    EXPECT_EQ(ScreenText({0, 0, 1, Length(c.shown)}), c.shown + "\n");
  }
}

TEST_F(FormTest, MovesBetweenFieldsWrappingAndScrolling) {
  AddNumbers({1, 2, 4, 7, 9});
  WindowViewport(window, 3);
  form.flags.home_end_to_ends = true;
  form.marked = 7;
  std::string entered;
  form.hooks.on_field_entry = [&](Form&) { entered += std::to_string(form.current); };
  // The entries are 1 at the start, then one per key: 2 4 7 4 2, Home 1, Up wraps to 9, Enter
  // wraps to 1, then 7 9 2, F4 jumps to the marked 7, and End gives 9.
  Run("Enter Tab Down Up Shift-Tab Home Up Enter PgDn PgDn PgUp F4 End");
  EXPECT_EQ(entered, "12474219179279");
  EXPECT_EQ(ScreenText({0, 0, 3, 3}), "  7\n   \n  9\n");
}

TEST_F(FormTest, KeepsARefusedFieldCurrentAndNeverAcceptsIt) {
  AddNumbers({1, 2});
  std::vector<FieldValue> accepted;
  form.hooks.validate = [](Form& f) { return std::get<double>(CurrentField(f).value) < 50; };
  form.hooks.on_accepted = [&](Form& f) { accepted.push_back(CurrentField(f).value); };

  // 90 is refused, Backspace makes it 9, and that passes. In the second field 60 is refused and
  // typing 7 starts afresh. Back in the first, Esc drops the refused 99.
  Run("90 Enter Backspace Enter 60 Tab 7 Tab 99 Enter Esc");
  EXPECT_EQ(accepted, (std::vector<FieldValue>{9.0, 7.0}));
  // Fields are looked up by id, not by position: id 1 is the first field.
  EXPECT_EQ(form.fields[1].value, FieldValue(9.0));

  form.flags.restore_refused = true;
  Run("90 Enter");
  // The refused 90 gave way to the old 9, which the accept key could then accept.
  EXPECT_EQ(accepted.back(), FieldValue(9.0));
}

TEST_F(FormTest, RunsAnotherFormInsideAHook) {
  AddNumbers({1, 2});
  form.hooks.on_accepted = [&](Form&) {
    // The accept key calls this hook too, and must not open a second popup.
    if (form.last_key != kKeyEnter) return;
    Window popup = BarWindowOpen(kit, {0, 0, 5, 5}, 2);
    Form inner{.window = popup, .flags = {.typing = false}};
    FormField(inner, 0, {{0, 0}, "###", 8.0});
    FormRun(inner);
    CurrentField(form).value = inner.fields[0].value;
  };
  // The inner form takes 3, Tab and Esc. With typing off the 3 changes nothing, so 8 is copied
  // out, and 4 reaches the outer form's second field.
  Run("Enter 3 Tab Esc 4");
  EXPECT_EQ(ScreenText({1, 0, 2, 3}), "  8\n  4\n");
}

}  // namespace
}  // namespace zarpo::test
