// q385ctl: the controller tool for the shell.

#include "cli/clirun.h"

int main(int argc, char** argv) { return runCli(argc, argv); }
