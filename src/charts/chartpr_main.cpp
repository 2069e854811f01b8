/*
 * Hands the command line to ProgramMain, with RunViewer as the program to run.
 */
#include "charts/viewer/viewer.h"

int main(int argc, char** argv) { return zarpo::ProgramMain(argc, argv, zarpo::charts::RunViewer); }
