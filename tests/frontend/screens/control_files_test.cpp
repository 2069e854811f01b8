// What the control files mean, with no screen in sight.
#include "common/text.h"
#include "frontend/screens/columns.h"
#include "frontend/screens/control_records.h"
#include "frontend/screens/dependencies.h"
#include "frontend/screens/year_table.h"
#include "tests/frontend/screens/fixture_product.h"
#include "tests/support/pc.h"

namespace zarpo::frontend::screens {
namespace {

using namespace sample::input;
using namespace std::string_literals;
using testing::ElementsAre;

class ControlFiles : public testing::Test {
 protected:
  // Encodes afresh at each call, so a change to product counts from the next call on.
  std::string File(std::string_view name) const {
    return EncodeScreens(product)[std::string(name)];
  }
  PromptFile Prompts() const { return PromptFile(File(kPromptFile)); }

  void SetDefaults() const {
    const PromptFile prompts = Prompts();
    for (int number = 0; number < prompts.count(); ++number) set_default(prompts[number], client);
  }

  // The given rules replace the product's. The result tells whether a rule applied, not whether a
  // value changed: in the table of the next test "face" is already 7 after the first match, and
  // true is still expected.
  bool Evaluate(std::vector<Rule> rules) {
    product.rules = std::move(rules);
    return eval_dependencies(DecodeDependencies(File(kDependencyFile), Prompts()), client);
  }

  test::Pc pc;
  const SharedBlock client = *OpenSharedBlock(*AllocateSharedBlock());
  Screens product = test::FixtureScreens();
};

// The other tests would not notice if the writer and the decoders moved a field together.
TEST_F(ControlFiles, FieldsLieWhereInstalledProductsHaveThem) {
  // An offset is the record's place times its size plus the field's place in it, as in 2 * 89 + 18
  // = 196. The s suffix keeps the zero bytes, at which a plain literal would end.
  const struct {
    std::string_view file;
    int offset;
    std::string bytes;
  } kFields[] = {
      {kPromptFile, 3 * 338 + 41, "\x14\0"s},
      {kPromptFile, 3 * 338 + 64, "\1\0\1\0\x0F\0\0\0\0\0\0\0\x50\0\0\0\0\0\0\0\x23\0"s},
      {kPromptFile, 2 * 338 + 295, "Client \0"s},
      {kPromptFile, 5 * 338 + 84, "XX"},
      {kPromptFile, 8 * 338 + 84, "\0\0\0\0\0\x4A\x93\x40\1\0"s},
      {kPromptFile, 9 * 338 + 94, "LT\0\0\0\0\0\0\0\0Level\0"s},
      {kPromptFile, 9 * 338 + 294, "L"},
      {kPromptFile, 10 * 338 + 313, "\1\0\3\0"s},
      {kKeyActionFile, 2 * 89 + 18, "\1\1\0\0\0\0\0\0\0\0\0\x0F\0\x0E\0"s},
      {kKeyActionFile, 4 * 89 + 18, "\1\3\0"s},
      {kPopupFile, 250, "\x0B\0\x0D\0\x0C\0"s},
      {kPopupFile, 250 + 20 + 23, "\1\0N"s},
      {kHelpFile, 2 * 420 + 25 + 79, "from 15"},
      {kDependencyFile, 193 + 2, "\3\0\0\0\0\0\0\0\0\0\2\0\0\0\0\0\0\0\0\0\x12\0"s},
      {kDependencyFile, 193 + 127, "\4\0\0\0N"s},
      {kColumnFile, 3 * 112 + 53, "     Cover \0\x0D\0Term cover     \0\1\0\x0A\0\0\0\1\0Y"s},
      {kDefaultColumnFile, 2 * 88 + 23, "\3\0\5\0\x4B\0"s},
      {kDefaultColumnFile, 2 * 88 + 50, "\1\0\2\0\0\0"s},
  };
  for (const auto& [file, offset, bytes] : kFields) {
    EXPECT_EQ(File(file).substr(offset, bytes.size()), bytes) << file << " at " << offset;
  }
}

TEST_F(ControlFiles, DefaultTextLosesItsLastCharacterAndTheLastClientsName) {
  StoreVariable(client, 1, "Bartholomew Quigley"s);
  set_default({.variable = {FieldKind::kText, 1}, .default_value = "Anna"s}, client);
  // The cell is a blank, the text less its last character, a zero byte and blanks up to 22: 1 + 3
  // + 1 + 17. Without those blanks the end of "Bartholomew Quigley" would stay behind.
  EXPECT_EQ(std::string(client.text_vars[1].data(), 22), " Ann\0"s + Blanks(17));
  set_default({.variable = {FieldKind::kText, 1}, .default_value = ""s}, client);
  EXPECT_EQ(std::string(client.text_vars[1].data(), 22), " \0"s + Blanks(20));
}

TEST_F(ControlFiles, RulesCompareEachKindButText) {
  // The values compared are the fixture's defaults. 'N' is 78 and \xC4 is -60 as a signed char, so
  // Above holds in a signed comparison and would fail in an unsigned one. Rules do not know
  // AtMost, hence false even though 35 <= 99.
  const std::pair<When, bool> kCases[] = {
      {{"age", Is(35)}, true},
      {{"age", Above(-1)}, true},
      {{"age", Below(35)}, false},
      {{"premium", IsNot(1234.5)}, false},
      {{"smoker", Above('\xC4')}, true},
      {{"state", Is("XX")}, true},
      {{"born", Below(Date{1956, 7, 5})}, true},
      {{"age", AtMost(99)}, false},
      {{"age", Anything()}, false},
      {{"name", IsNot("Nobody")}, false},
      {{"insured", IsNot("Nobody")}, false},
  };
  SetDefaults();
  for (const auto& [when, holds] : kCases) {
    // The first condition holds for the default rating of 0, so the result rests on the second.
    EXPECT_EQ(Evaluate({{{{"rating", Is(0)}, when}, "face", 7}}), holds) << when.prompt;
  }
  EXPECT_FALSE(Evaluate({{{{}, {"age", Is(35)}}, "face", 7}})) << "an empty first condition";
  EXPECT_FALSE(Evaluate({{{{"age", Is(35)}}, "name", "Nobody"}})) << "a text as the target";
}

TEST_F(ControlFiles, RulesRunOnceInOrder) {
  product.prompts.push_back({"last", "", Integer{100}});
  SetDefaults();
  // One pass: the first rule finds "last" not yet 9, the second sets it, and the third already
  // sees the 9. A second pass would turn the state into NY.
  Evaluate({{{{"last", Is(9)}}, "state", "NY"},
            {{{"age", Is(35)}}, "last", 9},
            {{{"last", Is(9)}}, "premium", 0.25}});
  EXPECT_EQ(client.int_vars[100], 9);
  EXPECT_EQ(client.real_vars[3], 0.25);
  EXPECT_EQ(client.int_vars[2], 'X' * 256 + 'X');
}

TEST_F(ControlFiles, FollowUpsOrderOnlyNumbersAndMatchWholeTextCells) {
  // Letters and dates have no order here, so 'N' below 'Y' is false, although rules do order them.
  const std::pair<When, bool> kCases[] = {
      {{"age", AtLeast(35)}, true},        {{"premium", AtMost(1234)}, false},
      {{"smoker", IsNot('Y')}, true},      {{"smoker", Below('Y')}, false},
      {{"born", Anything()}, true},        {{"born", Above(Date{1900, 1, 1})}, false},
      {{"name", Is("Lee")}, true},         {{"name", Is("Le")}, false},
      {{"age", {Operator{7}, 35}}, false},
  };
  SetDefaults();
  StoreVariable(client, 1, "Lee"s);
  for (const auto& [when, holds] : kCases) {
    // A fresh product drops the follow-ups of the turn before. Each prompt in the table comes
    // before "rider", the first with follow-ups of its own, so the record at 250 is the one just
    // set.
    product = test::FixtureScreens();
    std::ranges::find(product.prompts, when.prompt, &Prompt::name)->follow_ups = {{when.check}};
    const PopupRecord popup = DecodePopupRecord(ByteReader(File(kPopupFile).substr(250)));
    EXPECT_EQ(PopupConditionHolds(popup.conditions[0], client, VariableOf(product, when.prompt)),
              holds)
        << when.prompt;
  }
}

TEST_F(ControlFiles, TheFirstDefaultSetThatAppliesWins) {
  // An unnamed prompt and a comparison of text do not apply, and 'N' is below 'Y'. That leaves set
  // 4, since Anything does accept a text. With 'Y' the earlier set 3 wins.
  product.default_sets = {{{"", Anything()}},
                          {{"name", IsNot("Nobody")}},
                          {{"smoker", AtLeast('Y')}},
                          {{"name", Anything()}}};
  const auto sets = DecodeDefaultColumnSets(File(kDefaultColumnFile));
  SetDefaults();
  EXPECT_EQ(FindDefaultSet(sets, Prompts(), client)->number, 4);
  client.char_vars[1][0] = 'Y';
  EXPECT_EQ(FindDefaultSet(sets, Prompts(), client)->number, 3);
}

TEST(YearTable, InterpolatesOnlyTowardsAValueWithinTheTable) {
  // From cell 3 the next value is 1400 in cell 7, so the step is 400 / 4 = 100. From cell 7
  // nothing follows up to cell 9, and the 99 in cell 10 lies past the end, so cells 8 and 9 stay
  // 0.
  YearRow values{0, 0, 0, 1000, 0, 0, 0, 1400, 0, 0, 99};
  interpolate_cells(values, 3, 9);
  interpolate_cells(values, 7, 9);
  EXPECT_THAT(std::vector(&values[2], &values[11]),
              ElementsAre(0, 1000, 1100, 1200, 1300, 1400, 0, 0, 99));
}

TEST(YearTable, TitleShortensItsEndingToFit) {
  EXPECT_EQ(TableTitle("  Premium : ", 5), " Premium Table ");
  EXPECT_EQ(TableTitle(" :", 4), " Net Annual Outlay ");
  // 1 + 23 + 7 makes 31 characters. With 25 the long ending would make 33, so the short one brings
  // it back to 31; 40 are cut to 28 and get no ending.
  EXPECT_EQ(TableTitle(Repeat('x', 23), 1), ' ' + Repeat('x', 23) + " Table ");
  EXPECT_EQ(TableTitle(Repeat('x', 25), 1), ' ' + Repeat('x', 25) + " Tbl ");
  EXPECT_EQ(TableTitle(Repeat('x', 40), 1), ' ' + Repeat('x', 28));
}

}  // namespace
}  // namespace zarpo::frontend::screens
