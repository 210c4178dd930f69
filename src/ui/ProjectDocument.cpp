/*
 * Holds the state behind the main window: the typed project, which always exists, its file name,
 * the modified flag and the results of the last design run. Each setter emits its change signal
 * only when the stored value really changes. The designed project, its report lines and its
 * warnings are replaced or cleared together.
 */
#include "ui/ProjectDocument.h"

#include "ui/History.h"

namespace vorla {

ProjectDocument::ProjectDocument(QObject* parent)
    : QObject(parent), typed_(std::make_unique<Project>()), fileName_(kNoName) {}

ProjectDocument::~ProjectDocument() = default;

bool ProjectDocument::IsUnnamed() const { return fileName_ == kNoName; }

void ProjectDocument::SetFileName(const QString& fileName) {
    if (fileName == fileName_) return;
    fileName_ = fileName;
    emit fileNameChanged(fileName_);
}

void ProjectDocument::SetModified(bool modified) {
    if (modified == modified_) return;
    modified_ = modified;
    emit modifiedChanged(modified_);
}

void ProjectDocument::SetDesigned(DesignResult&& result) {
    designed_ = std::move(result.project);
    reportLines_ = std::move(result.reportLines);
    warnings_ = std::move(result.warnings);
    // The signal reports whether the result carried a designed project, so a run with a null
    // project still replaces the report lines and warnings.
    emit designedChanged(designed_ != nullptr);
}

void ProjectDocument::ClearDesigned() {
    // Report lines and warnings are always emptied. The signal fires only when a designed project
    // was actually dropped.
    reportLines_.clear();
    warnings_.clear();
    if (!designed_) return;
    designed_.reset();
    emit designedChanged(false);
}

}  // namespace vorla
