/*
 * Starts the title screen by passing its command line to RunLogo.
 */
#include "shell/logo.h"

int main(int argc, char** argv) { return zarpo::ProgramMain(argc, argv, zarpo::shell::RunLogo); }
