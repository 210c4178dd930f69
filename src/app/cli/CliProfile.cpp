#include "app/cli/CliCommands.h"

namespace vorla::cli {

void RegisterProfileCommands(CLI::App& /*app*/, int& /*status*/) {}

}  // namespace vorla::cli
