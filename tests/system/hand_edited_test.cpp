// The installation's text files, as a user's editor leaves them, read as they were before.
#include <functional>

#include "common/exit_codes.h"
#include "common/text.h"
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

struct Edit {
  const char* about;
  std::string_view file;
  std::function<std::string(std::string_view)> edit;
  bool save_restores = false;  // Whether saving the printer choice puts back what the edit took.
};

struct Tour {
  ScriptedRun run;
  std::string log, printers;
};

Tour TakeTour(const Edit* edit) {
  const DrivesFolder drives;
  drives.InstallSample();
  if (edit != nullptr) drives.Put(edit->file, edit->edit(drives.Get(edit->file)));
  ScriptedRun run = RunScript(drives, kTour);
  return {std::move(run), drives.Get(kShellLogFile), drives.Get(kPrinterFile)};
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
  const Tour sound = TakeTour(nullptr);
  ASSERT_EQ(sound.run.status, 0) << sound.run.error_output;
  ASSERT_THAT(sound.run.captures.at("input"), HasSubstr("F1-> Client"));
  ASSERT_THAT(sound.printers,
              HasSubstr("HP LaserJet    01CS 0\r\nHP PaintJet    02CS 0\r\nEpson          03CSW1"));

  for (const Edit& edit : edits) {
    const std::string about = std::string(edit.file) + " " + edit.about;
    const Tour tour = TakeTour(&edit);
    EXPECT_EQ(tour.run.status, 0) << about << tour.run.error_output;
    for (const auto& [name, screen] : sound.run.captures) {
      EXPECT_EQ(tour.run.captures.contains(name) ? tour.run.captures.at(name) : "", screen)
          << about << ", " << name;
    }
    EXPECT_EQ(tour.log, sound.log) << about;
    if (edit.file == kPrinterFile) {
      EXPECT_EQ(tour.printers, edit.save_restores ? sound.printers : edit.edit(sound.printers))
          << about;
    }
  }
}

}  // namespace
}  // namespace zarpo::test
