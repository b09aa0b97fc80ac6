#pragma once

#include <QLabel>

namespace talvane {

// The maker's web address as a blue, underlined link. A click, or Enter or
// Space while it has the focus, opens it with the system's handler.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent);

    // What a screen reader says it is.
    static QString describedAs();

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
};

} // namespace talvane
