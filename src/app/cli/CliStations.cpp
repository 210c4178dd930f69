// Station arguments of the profile and drainage commands.
#include <string>

#include "app/cli/CliCommands.h"
#include "model/Format.h"

namespace vorla::cli {

CLI::Validator StationArgument() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            double value = 0;
            if (ParseStation(text, value)) return {};
            return "\"" + text + "\" is not a station: write a number (1250.25) or a station (12+50.25, 1+250)";
        },
        "STATION");
}

double StationValue(const std::string& text) {
    double value = 0;
    // The throw uses CLI11's ValidationError type, named STATION like the validator, so a bad
    // station here fails the same way a parse-time one does.
    if (!ParseStation(text, value)) throw CLI::ValidationError("STATION", "\"" + text + "\" is not a station");
    return value;
}

}  // namespace vorla::cli
