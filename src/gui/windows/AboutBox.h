#pragma once

#include "platform/Registry.h"
#include "platform/Seam.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace talvane {

// The about box: name, version, credits, the maker's web page, a disclaimer,
// and a way to the system information tool.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    AboutBox();

    // Starts the system information tool the registry names, or says it cannot.
    static void startSystemInformation();
    // While it lives, the system information tool is looked up under key (below
    // HKEY_LOCAL_MACHINE) in place of SOFTWARE\Microsoft: tests use a key of
    // their own, so tests running side by side never share the system's keys.
    class ScopedSystemKey : public platform::Override<QByteArray> {
    public:
        explicit ScopedSystemKey(QByteArray key);
    };

    enum class Lookup { Found, Missing, Empty };
    // Reads one registry value as text. Missing: no key or value, or too long
    // for the 1024-byte buffer; Empty: a value with no data.
    static Lookup readKeyValue(platform::RegKey root, const QString& keyPath, const QString& valueName,
                               QString& result);

    QPushButton* okButton() const { return m_okButton; }
    QPushButton* sysInfoButton() const { return m_sysInfoButton; }

signals:
    void closed();

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* m_title = nullptr;
    QLabel* m_version = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_sysInfoButton = nullptr;
};

} // namespace talvane
