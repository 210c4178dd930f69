#include "app/cli/CliCommands.h"

namespace vorla::cli {

void RegisterCalcCommands(CLI::App& /*app*/, int& /*status*/) {}

}  // namespace vorla::cli
