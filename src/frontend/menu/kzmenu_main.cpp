/*
 * Hands RunProductMenu to ProgramMain and returns its result as the exit code.
 */
#include "frontend/menu/product_menu.h"

int main(int argc, char** argv) {
  return zarpo::ProgramMain(argc, argv, zarpo::frontend::menu::RunProductMenu);
}
