// The report's inlet table as CSV for spreadsheets: RFC 4180, CR LF after
// every record, fields quoted only when they must be.
#pragma once

#include <string>

#include "report/Report.h"

namespace vorla {

std::string InletTableCsv(const InletTable& table);

}  // namespace vorla
