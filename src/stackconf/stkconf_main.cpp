/*
 * Starts the stacks utility by passing its command line to RunStackConf.
 */
#include "stackconf/stackconf.h"

int main(int argc, char** argv) {
  return zarpo::ProgramMain(argc, argv, zarpo::stackconf::RunStackConf);
}
