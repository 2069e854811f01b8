/*
 * Hands the arguments, without the program's name, to HostMain and returns its result as the exit
 * status.
 */
#include "host/displays/host.h"

int main(int argc, char** argv) { return zarpo::host::HostMain({argv + 1, argv + argc}); }
