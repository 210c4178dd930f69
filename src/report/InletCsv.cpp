#include "report/InletCsv.h"

#include <vector>

namespace vorla {

namespace {

// A field with a comma, a quote or a line end is quoted, its quotes doubled.
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string CsvRecord(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += ',';
        line += CsvField(fields[i]);
    }
    return line + "\r\n";
}

}  // namespace

std::string InletTableCsv(const InletTable& table) {
    std::string text = CsvRecord(table.header);
    for (const auto& row : table.rows) text += CsvRecord(row);
    return text;
}

}  // namespace vorla
