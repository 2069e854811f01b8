/*
 * Starts RunExtractor through ProgramMain, whose answer becomes the exit status.
 */
#include "host/pkunzip/extractor.h"
#include "platform/program.h"

int main(int argc, char** argv) {
  return zarpo::ProgramMain(argc, argv, zarpo::host::RunExtractor);
}
