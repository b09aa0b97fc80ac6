#pragma once

#include "platform/Registry.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace talvane {

// The about box: name, version, credits, the maker's web page, a disclaimer,
// and a way to the system information tool.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    frmAbout();
    void Form_Load();

    static void StartSysInfo();
    // Reads one registry value as text; false when the key or value is missing
    // or too long. A value with no data throws LookupError.
    static bool GetKeyValue(platform::RegKey root, const QString& keyPath, const QString& valueName,
                            QString& result);
    struct LookupError {};

    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
};

} // namespace talvane
