/*
 * Hands the command-line arguments to RunCli and returns its exit status.
 */
#include "app/cli/CliCommands.h"

int main(int argc, char** argv) { return vorla::cli::RunCli(argc, argv); }
