// The baseline Talvane's start-up is compared with: a window of the same size
// with the same labelled, filled rows on the same tabs, a Save button and two
// menus, and a keyboard window with the same 104 caps in the same places,
// shown first as Talvane's is when it was left open, and no logic at all.
#include "core/commands/Catalogue.h"
#include "core/keyboard/CapTable.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>

using namespace talvane;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget keyboard;
    keyboard.setFixedSize(402, 134); // 6030 x 2010 twips
    for (const keyboard::Cap& cap : keyboard::kCaps) {
        auto* button = new QPushButton(QString::fromLatin1(cap.caption), &keyboard);
        button->setGeometry(cap.left / 15, cap.top / 15, cap.width / 15, cap.height / 15);
    }
    keyboard.move(605, 61);
    keyboard.show();
    QMainWindow window;
    for (const char* menu : {"Options", "Help"})
        window.menuBar()->addMenu(QString::fromLatin1(menu))->addAction(QStringLiteral("Item..."));
    auto* client = new QWidget;
    client->setFixedSize(451, 375);
    window.setCentralWidget(client);
    auto* tabs = new QTabWidget(client);
    tabs->setGeometry(24, 8, 401, 329);
    QList<QWidget*> pages;
    for (const char* caption : commands::kTabCaptions) {
        pages << new QWidget;
        tabs->addTab(pages.last(), QString::fromLatin1(caption));
    }
    for (int box = 0; box < commands::kBoxCount; ++box) {
        const int row = box - commands::firstBoxOf(commands::kCatalogue[box].tab);
        const int left = row < 8 ? 0 : 190, top = 40 + (row % 8) * 32;
        auto* label = new QLabel(QString::fromLatin1(commands::kCatalogue[box].caption),
                                 pages[commands::kCatalogue[box].tab]);
        label->move(24 + left, top);
        auto* edit = new QLineEdit(QStringLiteral("F%1").arg(box), pages[commands::kCatalogue[box].tab]);
        edit->setGeometry(256 + left / 2, top, 49, 19);
    }
    auto* save = new QPushButton(QStringLiteral("Save"), client);
    save->setGeometry(184, 344, 81, 25);
    window.show();
    return app.exec();
}
