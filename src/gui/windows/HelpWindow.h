#pragma once

#include <QWidget>

namespace talvane {

// The help window: how to name keys, and the maker's web page.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    HelpWindow();

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
};

} // namespace talvane
