/*
 * Hands the command line to RunProposalPrinter through ProgramMain and returns its result.
 */
#include "proposal/kzprint.h"

int main(int argc, char** argv) {
  return zarpo::ProgramMain(argc, argv, zarpo::proposal::RunProposalPrinter);
}
