#pragma once

#include <QWidget>

namespace talvane {

// The help window: how to name keys, and the maker's web page.
class Form3 : public QWidget {
    Q_OBJECT
public:
    Form3();
    void Form_Load() {}

protected:
    void closeEvent(QCloseEvent* event) override;
};

} // namespace talvane
