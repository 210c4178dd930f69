#include "app/cli/CliCommands.h"

namespace vorla::cli {

void RegisterPlotCommands(CLI::App& /*app*/, int& /*status*/) {}

}  // namespace vorla::cli
