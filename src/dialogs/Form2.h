#pragma once

#include <QString>
#include <QVariant>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;

namespace talvane {

class DirList;

// The game folder dialog: pick the game's folder and whether Save hooks the
// bind script into autoexec.cfg.
class Form2 : public QWidget {
    Q_OBJECT
public:
    Form2();
    void Form_Load() {}

    QComboBox* Drive1 = nullptr;
    DirList* Dir1 = nullptr;
    QPushButton* Command1 = nullptr;
    QCheckBox* Check1 = nullptr;

    static void MakeRegKey(const QString& subKey, quintptr root);
    // Returns the write's result code, 0 when the value was stored.
    static long StoreRegValue(const QString& subKey, const QString& valueName, const QVariant& value,
                              quint32 type);

    void Command1_Click(); // "Set Dir"
    void Drive1_Change();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void fillDrives();
    int m_drive = -1; // the drive the folder list is on
};

} // namespace talvane
