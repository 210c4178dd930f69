#include "app/cli/CliCommands.h"

namespace vorla::cli {

void RegisterModelCommands(CLI::App& /*app*/, int& /*status*/) {}

}  // namespace vorla::cli
