/*
 * Hands RunCalculation to ProgramMain and returns its result to the system.
 */
#include "calc/calculation.h"
#include "platform/program.h"

int main(int argc, char** argv) {
  return zarpo::ProgramMain(argc, argv, zarpo::calc::RunCalculation);
}
