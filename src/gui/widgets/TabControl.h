#pragma once

#include <QAbstractButton>
#include <QList>
#include <QWidget>

class QStyleOptionTab;

namespace talvane {

// One tab header, drawn in the platform's tab look.
class TabButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit TabButton(const QString& caption, QWidget* parent);
    void setFocusMark(bool on);

    // A tab holding a box that will not work as meant shows a "!" badge beside
    // its caption, and its accessible description and tooltip say so.
    void setProblemMark(bool on);
    bool showsProblem() const { return m_problemMark; }
    static QString problemDescription();

protected:
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override;
    void changeEvent(QEvent* event) override;

private:
    void paintProblemMark(const QStyleOptionTab& option);

    bool m_focusMark = false;
    bool m_problemMark = false;
};

// A tab control whose headers stand in rows of a fixed count (three to a row),
// as one focus stop: the arrow keys move between tabs, Ctrl+Tab and
// Ctrl+Shift+Tab cycle through them from anywhere inside.
class TabControl : public QWidget {
    Q_OBJECT
public:
    TabControl(int tabsPerRow, int rowHeight, QWidget* parent);

    // Adds a tab; the returned page takes the tab's controls, placed in the
    // tab control's coordinates less the header's height (see pageOffset()).
    QWidget* addTab(const QString& caption);
    int count() const { return int(m_tabs.size()); }
    int tabsPerRow() const { return m_tabsPerRow; }
    int currentIndex() const { return m_current; }
    void setCurrentIndex(int index);
    QWidget* page(int index) const { return m_pages.value(index); }
    TabButton* tab(int index) const { return m_tabs.value(index); }
    void setTabText(int index, const QString& caption);
    void setTabProblem(int index, bool problem);
    int pageOffset() const;

signals:
    void currentChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void layoutTabs();
    void updateFocusMark();

    int m_tabsPerRow;
    int m_rowHeight;
    int m_current = -1;
    QList<TabButton*> m_tabs;
    QList<QWidget*> m_pages;
};

} // namespace talvane
