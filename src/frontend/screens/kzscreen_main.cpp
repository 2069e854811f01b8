/*
 * Starts the input screens as a program through the shared ProgramMain.
 */
#include "frontend/screens/input_screens.h"

int main(int argc, char** argv) {
  return zarpo::ProgramMain(argc, argv, zarpo::frontend::screens::RunInputScreens);
}
