// The look of a key box that will not work as meant, and of a tab that holds
// one: seen without hovering, not by colour alone, in light and dark palettes
// and at twice the scale; told to screen readers.
//
// With TALVANE_SHOT_DIR set, the scenes are also saved there as PNG files to look at.
#include "TestSupport.h"
#include "core/commands/Catalogue.h"
#include "gui/widgets/KeyBox.h"
#include "gui/widgets/TabControl.h"
#include "gui/windows/Twips.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <memory>

using namespace talvane;

namespace {

QPalette darkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::WindowText, QColor(0xe6, 0xe6, 0xe6));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::AlternateBase, QColor(0x33, 0x33, 0x33));
    dark.setColor(QPalette::Text, QColor(0xe6, 0xe6, 0xe6));
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, QColor(0xe6, 0xe6, 0xe6));
    dark.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    dark.setColor(QPalette::Midlight, QColor(0x42, 0x42, 0x42));
    dark.setColor(QPalette::Mid, QColor(0x28, 0x28, 0x28));
    dark.setColor(QPalette::Dark, QColor(0x18, 0x18, 0x18));
    dark.setColor(QPalette::Shadow, QColor(0x0a, 0x0a, 0x0a));
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    return dark;
}

// The widget as drawn at a scale, on an image of its own.
QImage drawn(QWidget* widget, qreal scale = 1) {
    QImage image(widget->size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    widget->render(&image);
    return image;
}

QImage grey(const QImage& image) {
    return image.convertToFormat(QImage::Format_Grayscale8);
}

// Pixels of the two images (same size) that differ.
int differingPixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return count;
}

void saveShot(const QImage& image, const char* name) {
    const QString folder = qEnvironmentVariable("TALVANE_SHOT_DIR");
    if (!folder.isEmpty())
        image.save(QDir(folder).filePath(QString::fromLatin1(name)));
}

QString descriptionOf(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

// The main window's arrangement in small: its tabs, three to a row, boxes of the main window's size.
class Scene {
public:
    Scene() : m_host(std::make_unique<QWidget>()) {
        m_host->resize(tw(6015) + 20, tw(2700));
        m_tabs = new TabControl(3, tw(295), m_host.get());
        m_tabs->setGeometry(10, 10, tw(6015), tw(2400));
        for (const char* caption : commands::kTabCaptions)
            m_tabs->addTab(QString::fromLatin1(caption));
        const char* texts[] = {"F5", "Esc", "numpad1", "A"};
        for (int i = 0; i < 4; ++i) {
            auto* label = new QLabel(QStringLiteral("Box %1").arg(i + 1), m_tabs->page(0));
            label->move(tw(240), tw(240) + i * tw(400));
            auto* box = new KeyBox(m_tabs->page(0));
            box->setGeometry(tw(1500), tw(240) + i * tw(400), tw(735), tw(285));
            box->assign(QString::fromLatin1(texts[i]));
            m_boxes << box;
        }
        m_host->show();
        QApplication::processEvents();
    }

    void markProblems() {
        for (int i = 1; i < 4; ++i)
            m_boxes[i]->setHints(QStringLiteral("hint %1").arg(i), true);
        m_tabs->setTabProblem(0, true);
        m_tabs->setTabProblem(3, true);
    }

    void setPalette(const QPalette& palette) { m_host->setPalette(palette); }
    QWidget* host() const { return m_host.get(); }
    TabControl* tabs() const { return m_tabs; }
    KeyBox* box(int i) const { return m_boxes[i]; }

private:
    std::unique_ptr<QWidget> m_host;
    TabControl* m_tabs;
    QList<KeyBox*> m_boxes;
};

TEST(ProblemMarks, ABoxWithAProblemLooksDifferentNotByColourAlone) {
    Scene scene;
    KeyBox* box = scene.box(1);
    const QImage plain = drawn(box);
    box->setHints(QStringLiteral("Esc\nThe game has no key named \"Esc\"."), true);
    EXPECT_TRUE(box->showsProblem());
    const QImage marked = drawn(box);
    // Told apart in grey too: the dashed frame and the badge change brightness, not only hue.
    EXPECT_GT(differingPixels(grey(plain), grey(marked)), box->width() * 2);
    box->setHints(QString(), false);
    EXPECT_EQ(drawn(box), plain);
}

TEST(ProblemMarks, TheHintIsTheTooltipAndTheAccessibleDescription) {
    Scene scene;
    KeyBox* box = scene.box(2);
    const QString hint =
        QStringLiteral("numpad1\nThe game has no key named \"numpad1\"; the keypad 1 key is kp_end.");
    box->setHints(hint, true);
    EXPECT_EQ(box->toolTip(), hint);
    EXPECT_EQ(descriptionOf(box), hint);
    box->setHints(QString(), false);
    EXPECT_EQ(box->toolTip(), QString());
    EXPECT_EQ(descriptionOf(box), QString());
}

// Typing into a marked box, and the selection a click brings, work as before.
TEST(ProblemMarks, AMarkedBoxStillTypesAndSelects) {
    Scene scene;
    KeyBox* box = scene.box(2);
    box->setHints(QStringLiteral("hint"), true);
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(box->selectedText(), "numpad1");
    QTest::keyClicks(box, "kp_end");
    EXPECT_EQ(box->text(), "kp_end");
    QTest::keyClicks(box, "0123456789abcdef");
    EXPECT_EQ(box->text().size(), KeyBox::kTypingLimit);
    EXPECT_TRUE(box->showsProblem()); // the owner, not the box, decides when it clears
}

// The badge shows in both palettes: bright fill and dark ink side by side, whatever the ground.
TEST(ProblemMarks, TheBadgeReadsInLightAndDarkPalettes) {
    for (const bool dark : {false, true}) {
        Scene scene;
        if (dark)
            scene.setPalette(darkPalette());
        scene.markProblems();
        for (const qreal scale : {1.0, 2.0}) {
            const QImage image = drawn(scene.box(1), scale);
            const QRect badge(image.width() - int(14 * scale), 0, int(14 * scale), image.height());
            int bright = 0, ink = 0;
            for (int y = badge.top(); y <= badge.bottom(); ++y)
                for (int x = badge.left(); x <= badge.right(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    bright += c.red() > 200 && c.green() > 130 && c.blue() < 90 ? 1 : 0;
                    ink += c.lightness() < 50 ? 1 : 0;
                }
            EXPECT_GT(bright, int(10 * scale * scale)) << (dark ? "dark " : "light ") << scale;
            EXPECT_GT(ink, int(4 * scale * scale)) << (dark ? "dark " : "light ") << scale;
        }
    }
}

TEST(ProblemMarks, ATabHoldingAProblemBoxSaysSoInItsHeader) {
    Scene scene;
    TabButton* talk = scene.tabs()->tab(3);
    const QImage plain = drawn(talk);
    scene.tabs()->setTabProblem(3, true);
    EXPECT_TRUE(talk->showsProblem());
    EXPECT_GT(differingPixels(grey(plain), grey(drawn(talk))), 20);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(talk);
    EXPECT_EQ(face->text(QAccessible::Name), "Talk");
    EXPECT_EQ(face->text(QAccessible::Description), TabButton::problemDescription());
    EXPECT_EQ(talk->toolTip(), TabButton::problemDescription());
    EXPECT_EQ(descriptionOf(scene.tabs()->tab(2)), QString());
    // Selected or not, the mark stays.
    QTest::mouseClick(talk, Qt::LeftButton);
    EXPECT_EQ(scene.tabs()->currentIndex(), 3);
    EXPECT_GT(differingPixels(grey(plain), grey(drawn(talk))), 20);
    scene.tabs()->setTabProblem(3, false);
    EXPECT_EQ(face->text(QAccessible::Description), QString());
    EXPECT_EQ(talk->toolTip(), QString());
}

// The scenes to look at (with TALVANE_SHOT_DIR): light and dark, at one and two times the scale.
TEST(ProblemMarks, Screenshots) {
    for (const bool dark : {false, true}) {
        Scene scene;
        if (dark)
            scene.setPalette(darkPalette());
        scene.markProblems();
        scene.box(3)->setFocus();
        QApplication::processEvents();
        for (const qreal scale : {1.0, 2.0}) {
            const QImage image = drawn(scene.host(), scale);
            EXPECT_FALSE(image.isNull());
            const QString name = QStringLiteral("problem-marks-%1-%2x.png")
                                     .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"))
                                     .arg(int(scale));
            saveShot(image, name.toLatin1().constData());
        }
    }
}

} // namespace
