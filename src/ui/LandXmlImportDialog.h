// "Import Profile from LandXML": the alignments and profiles of a LandXML file,
// the window of stations to take, and a summary of what will be imported,
// before anything changes. OK is offered only while the chosen profile imports.
#pragma once

#include <QDialog>
#include <QString>

#include "landxml/LandXml.h"
#include "landxml/ProfileImport.h"

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace vorla {

class LandXmlImportDialog : public QDialog {
    Q_OBJECT
public:
    // unitOption: the project's, which fixes the units of the window and of
    // the imported profile.
    LandXmlImportDialog(LandXmlFile file, int unitOption, QWidget* parent = nullptr);

    // The profile as the summary shows it; valid while OK is enabled.
    const ImportedProfile& Imported() const { return imported_; }
    bool CanImport() const { return ok_; }
    QString SummaryText() const;

    QListWidget* alignmentList() const { return alignmentList_; }
    QListWidget* profileList() const { return profileList_; }
    QLineEdit* fromEdit() const { return fromEdit_; }
    QLineEdit* toEdit() const { return toEdit_; }

signals:
    void helpRequested(const QString& page);

private:
    void ShowProfiles();
    void UpdateSummary();

    LandXmlFile file_;
    int unitOption_ = 0;
    ImportedProfile imported_;
    bool ok_ = false;

    QListWidget* alignmentList_ = nullptr;
    QListWidget* profileList_ = nullptr;
    QLineEdit* fromEdit_ = nullptr;
    QLineEdit* toEdit_ = nullptr;
    QPlainTextEdit* summaryView_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
};

// The help page of the dialog.
inline constexpr const char* kLandXmlHelpPage = "LandXmlImport.html";

}  // namespace vorla
