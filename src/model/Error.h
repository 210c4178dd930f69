// The single error path: every failure is raised with its fixed message text.
#pragma once

#include <stdexcept>
#include <string>

namespace vorla {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

// Raises vorla::Error carrying the message; never returns.
[[noreturn]] void ReportError(const std::string& message);

}  // namespace vorla
