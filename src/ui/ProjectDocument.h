// The project behind the main window: the project as typed, its file name,
// whether it has unsaved changes, and the designed document of the last
// design run (the designed project copy, its report lines and its warnings).
// A run designs a copy, so the results on screen never change when the
// typed project does; every results command reads the designed document.
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "design/DesignService.h"
#include "model/Project.h"

namespace vorla {

class ProjectDocument : public QObject {
    Q_OBJECT
public:
    explicit ProjectDocument(QObject* parent = nullptr);
    ~ProjectDocument() override;

    // The project as typed: the form writes it before Save, reads it after Open.
    Project& Typed() { return *typed_; }
    const Project& Typed() const { return *typed_; }

    // "NONAME" for a project never saved.
    const QString& FileName() const { return fileName_; }
    bool IsUnnamed() const;
    void SetFileName(const QString& fileName);

    bool IsModified() const { return modified_; }
    void SetModified(bool modified);

    // The project the last run designed, or null when the project on screen
    // has no results.
    const Project* Designed() const { return designed_.get(); }
    // The report of the designed project, one line per entry (empty without
    // results), and the warnings its run showed.
    const std::vector<std::string>& ReportLines() const { return reportLines_; }
    const std::vector<DesignWarning>& Warnings() const { return warnings_; }
    // Takes the designed copy, report lines and warnings of a successful run.
    void SetDesigned(DesignResult&& result);
    void ClearDesigned();

signals:
    void fileNameChanged(const QString& fileName);
    void modifiedChanged(bool modified);
    void designedChanged(bool hasResults);

private:
    std::unique_ptr<Project> typed_;
    std::unique_ptr<Project> designed_;
    std::vector<std::string> reportLines_;
    std::vector<DesignWarning> warnings_;
    QString fileName_;
    bool modified_ = false;
};

}  // namespace vorla
