#pragma once

#include <QPushButton>

namespace talvane {

// A key cap painted by hand: its palette's button colour fills it whatever the
// desktop's style or theme, and the caption shrinks (or breaks in two) to fit
// a cap 17 pixels wide. It stays a push button, so screen readers are told
// of a button with a press action that clicks it.
class KeyCap : public QPushButton {
    Q_OBJECT
public:
    KeyCap(const QString& caption, int pixelSize, QWidget* parent);
    // Another caption, fitted again at the next paint.
    void setCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fitCaption(const QRect& inside);

    int m_pixelSize;
    bool m_fitted = false;
    QFont m_fittedFont;
    QString m_fittedCaption;
};

} // namespace talvane
