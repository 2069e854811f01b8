// The files of the sample installation that are made by code. The plain ones lie in files/.
#pragma once

#include <map>
#include <string>

namespace zarpo::sample {

// The bytes of each file, by its path from the drives folder, as in "C/ZARPO/SYSCTL/SCRN.CFG".
using Installation = std::map<std::string, std::string>;

void AddSystemFiles(Installation& files);
void AddProposalFiles(Installation& files);
void AddHeadingFonts(Installation& files);
void AddGraphSettings(Installation& files);
void AddGraphDefinitions(Installation& files);
void AddFlexLife(Installation& files);
void AddLevel20(Installation& files);

}  // namespace zarpo::sample
