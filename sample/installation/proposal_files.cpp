// The proposal printer's colours, and where the forms of TEXT.JXR and TEXT.DIN have their fields.
#include "sample/formats/print_files.h"
#include "sample/installation/installation.h"

namespace zarpo::sample {

void AddProposalFiles(Installation& files) {
  constexpr int kBlack = 0, kBlue = 1, kCyan = 3, kGrey = 7, kYellow = 14, kWhite = 15;
  files["C/ZARPO/SYSCTL/KZSYS.CFG"] = ColourFile({.screen_foreground = kGrey,
                                                  .screen_background = kBlack,
                                                  .emphasis = kYellow,
                                                  .frame = kCyan,
                                                  .menu_foreground = kWhite,
                                                  .menu_background = kBlue,
                                                  .highlight_foreground = kBlack,
                                                  .highlight_background = kCyan});

  files["C/ZARPO/FIELDS.JXR"] = FieldsFile({
      {9, 58, 1},   // Thousands separators
      {10, 58, 1},  // Dollar signs
      {11, 58, 1},  // B.O.Y line
      {12, 58, 3},  // Years to show
      {13, 58, 1},  // Page numbers
      {14, 58, 1},  // Calendar years
      {11, 54, 1},  // Drive of the analysis file
      {12, 54, 8},  // Its name
  });
  // Without a table of values, only the first option is worth offering.
  files["C/ZARPO/FIELDS.DIN"] = FieldsFile({{11, 58, 1}, {}, {}, {}, {}, {}});
}

}  // namespace zarpo::sample
