/*
 * Raises each failure as a vorla::Error exception carrying the message.
 */
#include "model/Error.h"

namespace vorla {

void ReportError(const std::string& message) { throw Error(message); }

}  // namespace vorla
