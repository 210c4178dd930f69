// The manual page of vorla-cli stays in step with docs/cli.md: every command
// and option of the synopsis there is in the manual page too.
#include <gtest/gtest.h>

#include "../TestSupport.h"

#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

// The command lines of the first code block of docs/cli.md.
std::vector<std::string> SynopsisLines(const std::string& markdown) {
    std::vector<std::string> lines;
    std::istringstream in(markdown);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("```", 0) == 0) {
            if (inside) break;
            inside = true;
            continue;
        }
        if (inside) lines.push_back(line);
    }
    return lines;
}

// roff writes a minus as "\-".
std::string Roff(const std::string& text) { return std::regex_replace(text, std::regex("-"), "\\-"); }

TEST(ManPage, HoldsEveryCommandAndOptionOfTheCommandReference) {
    const std::string doc = vorla::test::Slurp(std::string(VORLA_SOURCE_DIR) + "/docs/cli.md");
    const std::string man = vorla::test::Slurp(std::string(VORLA_SOURCE_DIR) + "/docs/vorla-cli.1");
    const auto lines = SynopsisLines(doc);
    ASSERT_GT(lines.size(), 10u);
    std::set<std::string> options;
    const std::regex option("--[a-z][a-zA-Z-]*");
    for (const std::string& line : lines) {
        for (std::sregex_iterator it(line.begin(), line.end(), option), end; it != end; ++it)
            options.insert(it->str());
        std::istringstream words(line);
        std::string first, command, sub;
        words >> first >> command;
        if (first != "vorla-cli") continue;
        if (command == "calc") {
            words >> sub;
            command += " " + sub;
        }
        EXPECT_NE(man.find(".B vorla-cli " + (command.rfind("--", 0) == 0 ? Roff(command) : command)), std::string::npos) << command;
    }
    ASSERT_GT(options.size(), 10u);
    for (const std::string& option : options)
        EXPECT_NE(man.find(Roff(option)), std::string::npos) << option << " is not in the manual page";
}

}  // namespace
