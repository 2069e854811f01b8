/*
 * Starts the box program by passing its command line to RunBox.
 */
#include "shell/box.h"

int main(int argc, char** argv) { return zarpo::ProgramMain(argc, argv, zarpo::shell::RunBox); }
