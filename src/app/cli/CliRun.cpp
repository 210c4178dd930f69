#include "app/cli/CliCommands.h"

namespace vorla::cli {

void RegisterRunCommands(CLI::App& /*app*/, int& /*status*/) {}

}  // namespace vorla::cli
