// The installation's text files, as a user's editor leaves them, read as they were before.
#include <functional>

#include "common/exit_codes.h"
#include "common/text.h"
#include "platform/code_page.h"
#include "tests/support/pc.h"
#include "tests/support/scripted_run.h"

namespace zarpo::test {
namespace {

constexpr std::string_view kPrinterFile = "SYSCTL\\PRINTER.CTL";

// The menu's lists, the printer setup with an Alt-F1 save, and the key labels of the input screens.
constexpr std::string_view kTour = R"(
screen logo
key Enter
key Down
screen universal
key Right Down
screen term
key Right
type P
key Enter
screen printers
type C
screen modes
type B
key Alt-F1
key Esc Left Left Enter Enter
screen input
key F10
type Y
)";

using LineEdit = std::function<std::string(std::string_view)>;

// Each line changed, and its CR LF kept.
std::string EachLine(std::string_view text, const LineEdit& edit) {
  std::string edited;
  for (std::size_t end; (end = text.find(kLineEnd)) != std::string_view::npos;) {
    edited += edit(text.substr(0, end)) + std::string(kLineEnd);
    text.remove_prefix(end + kLineEnd.size());
  }
  return edited + edit(text);
}

std::string TrimmedLines(std::string_view text) {
  return EachLine(text, [](std::string_view line) { return std::string(TrimRight(line)); });
}

// Two blanks or more that end at a tab stop become a tab, as an editor that keeps tabs writes them.
std::string TabbedLines(std::string_view text) {
  return EachLine(text, [](std::string_view line) {
    std::string tabbed;
    int blanks = 0;
    for (int column = 0; column < Length(line); ++column) {
      if (line[column] != ' ') {
        tabbed += Blanks(blanks) + line[column];
        blanks = 0;
      } else if (++blanks, (column + 1) % 8 == 0) {
        tabbed += blanks >= 2 ? "\t" : " ";
        blanks = 0;
      }
    }
    return tabbed + Blanks(blanks);
  });
}

std::string WithByteOrderMark(std::string_view text) { return "\xEF\xBB\xBF" + std::string(text); }

std::string WithLineFeeds(std::string_view text) {
  std::string fed;
  for (const std::string_view line : SplitLines(text)) fed += std::string(line) + "\n";
  return fed;
}

// Without the column that ends each line, and then trimmed.
std::string WithoutLastColumn(std::string_view text) {
  return EachLine(text, [](std::string_view line) {
    return std::string(TrimRight(Left(line, Length(line) - 1)));
  });
}

// The lines of keys with neither label nor exit, cut to the key's name.
std::string WithBareKeys(std::string_view text) {
  return EachLine(text, [](std::string_view line) {
    return std::string(Trim(Slice(line, 2, Length(line))) == "0" ? UpTo(line, ' ') : line);
  });
}

// Every `from` in the text becomes `to`.
LineEdit Replaced(std::string_view from, std::string_view to) {
  return [=](std::string_view text) {
    std::string edited;
    for (std::size_t at; (at = text.find(from)) != std::string_view::npos;) {
      edited.append(text.substr(0, at)).append(to);
      text.remove_prefix(at + from.size());
    }
    return edited.append(text);
  };
}

LineEdit Appended(std::string_view text) {
  return [=](std::string_view file) { return std::string(file).append(text); };
}

LineEdit Then(LineEdit first, LineEdit second) {
  return [=](std::string_view file) { return second(first(file)); };
}

// As an editor that ends its lines with a CR alone leaves them.
const LineEdit kWithCarriageReturns = Replaced("\r\n", "\r");

// The same characters, saved as UTF-8.
std::string InUtf8(std::string_view text) { return TextToUtf8(text); }

struct Edit {
  const char* about;
  std::string_view file;
  LineEdit edit;
  bool save_restores = false;   // Whether saving the printer choice puts back what the edit took.
  std::string_view notes = "";  // What the log says besides what it says of the unedited files.
  // Made to both installations: the unedited one is then the sample with this change, which it
  // must show in one of its screens.
  LineEdit base = nullptr;
  std::string_view base_shows = "";
};

struct Tour {
  ScriptedRun run;
  std::string log, printers;
};

Tour TakeTour(std::string_view file, const std::vector<LineEdit>& edits) {
  const DrivesFolder drives;
  drives.InstallSample();
  for (const LineEdit& edit : edits) drives.Put(file, edit(drives.Get(file)));
  ScriptedRun run = RunScript(drives, kTour);
  return {std::move(run), drives.Get(kShellLogFile), drives.Get(kPrinterFile)};
}

Tour TakeTour(const Edit* edit) {
  if (edit == nullptr) return TakeTour(kPrinterFile, {});
  if (!edit->base) return TakeTour(edit->file, {edit->edit});
  return TakeTour(edit->file, {edit->base, edit->edit});
}

// The first row in which two screens differ, shown both ways; nothing when they are the same.
std::string FirstDifference(std::string_view screen, std::string_view expected) {
  const std::vector<std::string_view> rows = SplitLines(screen), want = SplitLines(expected);
  for (std::size_t row = 0; row < std::max(rows.size(), want.size()); ++row) {
    const std::string_view got = row < rows.size() ? rows[row] : "",
                           wanted = row < want.size() ? want[row] : "";
    if (got != wanted) {
      return Format("row %zu:\n%.*s\ninstead of\n%.*s", row, static_cast<int>(got.size()),
                    got.data(), static_cast<int>(wanted.size()), wanted.data());
    }
  }
  return "";
}

// Every screen is as the unedited files show it, the log says what it says of them and the notes,
// and the printer list is saved as the edit leaves the unedited one's save.
void ExpectAsUnedited(const Edit& edit, const Tour& sound) {
  const std::string about = std::string(edit.file) + " " + edit.about;
  const Tour unedited = edit.base ? TakeTour(edit.file, {edit.base}) : sound;
  if (edit.base) {
    std::string screens;
    for (const auto& [name, screen] : unedited.run.captures) screens += screen;
    ASSERT_THAT(screens, HasSubstr(edit.base_shows)) << about;
  }
  const Tour tour = TakeTour(&edit);
  EXPECT_EQ(tour.run.status, 0) << about << tour.run.error_output;
  for (const auto& [name, screen] : unedited.run.captures) {
    const std::string shown = tour.run.captures.contains(name) ? tour.run.captures.at(name) : "";
    const std::string difference = FirstDifference(shown, screen);
    EXPECT_TRUE(difference.empty()) << about << ", " << name << ", " << difference;
  }
  EXPECT_EQ(tour.log, unedited.log + std::string(edit.notes)) << about;
  if (edit.file == kPrinterFile) {
    EXPECT_EQ(tour.printers, edit.save_restores ? unedited.printers : edit.edit(unedited.printers))
        << about;
  }
}

Tour TakeSoundTour() {
  Tour sound = TakeTour(nullptr);
  EXPECT_EQ(sound.run.status, 0) << sound.run.error_output;
  EXPECT_THAT(sound.run.captures.at("input"), HasSubstr("F1-> Client"));
  EXPECT_EQ(sound.log, "");
  return sound;
}

TEST(HandEditedFiles, ReadAsTheyWereAndSaveAsTheyAre) {
  const Edit edits[] = {
      {"trimmed", "SYSCTL\\PRODMENU.CTL", TrimmedLines},
      {"tabbed", "SYSCTL\\PRODMENU.CTL", TabbedLines},
      {"marked", "SYSCTL\\PRODMENU.CTL", WithByteOrderMark},
      {"fed", "SYSCTL\\PRODMENU.CTL", WithLineFeeds},
      {"cut", "SYSCTL\\PRODUCT.CTL", WithoutLastColumn},
      {"marked", "SYSCTL\\PRODUCT.CTL", WithByteOrderMark},
      {"cut", "SYSCTL\\PRINTER.CTL", WithoutLastColumn, true},
      {"tabbed", "SYSCTL\\PRINTER.CTL", TabbedLines},
      {"marked", "SYSCTL\\PRINTER.CTL", WithByteOrderMark},
      {"fed", "SYSCTL\\PRINTER.CTL", WithLineFeeds},
      {"bare", "SYSCTL\\KZSYS.KFM", WithBareKeys},
      {"tabbed", "SYSCTL\\KZSYS.KFM", TabbedLines},
      {"marked", "SYSCTL\\KZSYS.KFM", WithByteOrderMark},
      {"fed", "SYSCTL\\KZSYS.KFM", WithLineFeeds},
      {"tabbed", "SYSCTL\\VERSION.CTL", TabbedLines},
      {"marked", "SYSCTL\\VERSION.CTL", WithByteOrderMark},
  };
  const Tour sound = TakeSoundTour();
  ASSERT_THAT(sound.printers,
              HasSubstr("HP LaserJet    01CS 0\r\nHP PaintJet    02CS 0\r\nEpson          03CSW1"));
  for (const Edit& edit : edits) ExpectAsUnedited(edit, sound);
}

// A line that shows nothing holds nothing to lose; one that shows something but names nothing
// is noted, and a printer's line that is not one is saved as it was.
TEST(HandEditedFiles, PassOverBlankLinesAndNoteTheLinesThatNameNothing) {
  const Edit edits[] = {
      {"blank", "SYSCTL\\PRODUCT.CTL",
       Then(Replaced("\r\nTM", "\r\n  \t \r\nTM"), Appended("\r\n"))},
      {"blank", "SYSCTL\\PRODMENU.CTL",
       Then(Replaced("\r\nTM", "\r\n\t\r\n  \r\nTM"), Appended("\r\n"))},
      {"blank", "SYSCTL\\PRINTER.CTL",
       Then(Replaced("\r\nEpson", "\r\n \t\r\nEpson"), Appended("\r\n"))},
      {"nameless", "SYSCTL\\PRODMENU.CTL",
       Appended("UL NEW    ^New Life copy  A copy of the new life product\r\n"
                "UL        ^Nameless       A product without a name\r\n"),
       false,
       "Skipped line 3 of SYSCTL\\PRODMENU.CTL: the product's name is blank...."
       "Skipped line 4 of SYSCTL\\PRODMENU.CTL: the product's name is blank...."},
      {"untyped", "SYSCTL\\PRINTER.CTL",
       Then(Replaced("HP LaserJet", "# The printers of the office, kept by hand\r\nHP LaserJet"),
            Appended("Canon Bubble Jet 03CSW0\r\n")),
       false,
       "Skipped line 1 of SYSCTL\\PRINTER.CTL: the printer's type is not a number...."
       "Skipped line 9 of SYSCTL\\PRINTER.CTL: the printer's type is not a number...."},
  };
  const Tour sound = TakeSoundTour();
  for (const Edit& edit : edits) ExpectAsUnedited(edit, sound);
}

// What follows the mark is not read, and not lost without a word either.
TEST(HandEditedFiles, NoteTextAfterAnEndOfFileMark) {
  const Edit edits[] = {
      {"marked", "SYSCTL\\PRODUCT.CTL",
       Appended("\x1A"
                "XX^Extra.\r\n"),
       false, "Skipped what follows the end-of-file mark in line 3 of SYSCTL\\PRODUCT.CTL...."},
      {"marked", "SYSCTL\\PRODMENU.CTL",
       Appended("\x1ATMLEVEL30 ^Level Term 30  Term insurance for 30 years\r\n"), false,
       "Skipped what follows the end-of-file mark in line 3 of SYSCTL\\PRODMENU.CTL...."},
      {"marked", "SYSCTL\\PRINTER.CTL", Appended("\x1A\r\nCanon          07CSW0\r\n"), false,
       "Skipped what follows the end-of-file mark in line 8 of SYSCTL\\PRINTER.CTL...."},
  };
  const Tour sound = TakeSoundTour();
  for (const Edit& edit : edits) ExpectAsUnedited(edit, sound);
}

// Each file as an editor saves it with CR line ends, and in UTF-8 with and without a byte order
// mark, shows what the same characters show in the code page.
TEST(HandEditedFiles, ReadCarriageReturnsAndUtf8AsTheEditorShowsThem) {
  const LineEdit kVersions = Appended("Built for the sample\r\n");
  const LineEdit kAccents[] = {
      Replaced("Universal.", "Univ\x82rsal."),
      Replaced("^FlexLife       Universal life with flexible",
               "^Fl\x82xLife       Universal life with fl\x82xible"),
      Then(Replaced("HP LaserJet", "HP L\x84serJet"), Replaced("Epson", "\x90pson")),
      Replaced("Client", "Cli\x82nt"),
      Replaced("Version", "V\x82rsion"),
  };
  const Edit edits[] = {
      {"cr", "SYSCTL\\PRODUCT.CTL", kWithCarriageReturns},
      {"cr", "SYSCTL\\PRODMENU.CTL", kWithCarriageReturns},
      {"cr", "SYSCTL\\PRINTER.CTL", kWithCarriageReturns},
      {"cr", "SYSCTL\\KZSYS.KFM", kWithCarriageReturns},
      {"cr", "SYSCTL\\VERSION.CTL", kWithCarriageReturns, false, "", kVersions, "Version 1.0"},
      {"utf-8", "SYSCTL\\PRODUCT.CTL", InUtf8, false, "", kAccents[0], "Univérsal"},
      {"utf-8", "SYSCTL\\PRODMENU.CTL", InUtf8, false, "", kAccents[1],
       "fléxible premiums and a cash value"},
      {"utf-8", "SYSCTL\\PRINTER.CTL", InUtf8, false, "", kAccents[2], "HP LäserJet"},
      {"marked utf-8", "SYSCTL\\PRINTER.CTL", Then(InUtf8, WithByteOrderMark), false, "",
       kAccents[2], "Épson"},
      {"utf-8", "SYSCTL\\KZSYS.KFM", InUtf8, false, "", kAccents[3], "Cliént"},
      {"utf-8", "SYSCTL\\VERSION.CTL", InUtf8, false, "", kAccents[4], "Vérsion 1.0"},
  };
  const Tour sound = TakeSoundTour();
  for (const Edit& edit : edits) ExpectAsUnedited(edit, sound);
}

}  // namespace
}  // namespace zarpo::test
