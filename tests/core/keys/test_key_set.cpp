// The player's keys: what a change of a box reports, and in which order.
#include "Boxes.h"
#include "TestSupport.h"
#include "core/commands/Catalogue.h"
#include "core/keys/KeySet.h"
#include "core/stores/Settings.h"

#include <QStringList>

using namespace talvane;
using talvane::test::boxOf;
using talvane::test::kEnemyWeak;
using talvane::test::kIncoming;
using talvane::test::kPathCleared;

namespace {

class KeySetTest : public talvane::test::TempFolders {
protected:
    void SetUp() override {
        TempFolders::SetUp();
        m_keys.startWith(game());
        QObject::connect(&m_keys, &keys::KeySet::keyChanged, [this](int box, const QString& text) {
            events << QStringLiteral("changed %1 %2")
                          .arg(QLatin1String(commands::kCatalogue[box].caption), text);
        });
        QObject::connect(&m_keys, &keys::KeySet::keyNamed,
                         [this](const QString& name) { events << QStringLiteral("named ") + name; });
    }
    keys::KeySet m_keys;
    QStringList events;
};

TEST_F(KeySetTest, EveryBoxStartsEmpty) {
    EXPECT_EQ(m_keys.keys(), QStringList(commands::kBoxCount, QString()));
    EXPECT_EQ(keys::KeySet().gameFolder(), std::nullopt);
    EXPECT_EQ(keys::KeySet().settingsFile(), "Label40\\main\\Talvane.ini");
    EXPECT_FALSE(m_keys.autoLoad());
}

// A translated keystroke nests one pass for the same box inside the first: the
// nested change and its name come before the outer pass names the key again.
TEST_F(KeySetTest, ChangesAndNamesInTheOrderOfTheBoxPipeline) {
    struct Case {
        bool editing;
        const char* text;
        QStringList events;
    };
    const Case cases[] = {
        {true, "1", {"changed Incoming 1", "changed Incoming kp_end", "named kp_end", "named kp_end"}},
        {true, "3", {"changed Incoming 3", "changed Incoming KP_PGDN", "named KP_PGDN", "named KP_PGDN"}},
        {true, "12", {"changed Incoming 12", "named 12"}},
        {true, "*", {"changed Incoming *", "named *"}},
        {false, "1", {"changed Incoming 1", "named 1"}},
        {true, "", {"changed Incoming ", "named "}},
    };
    for (const Case& c : cases) {
        m_keys.setKey(kIncoming, QStringLiteral("start"));
        ASSERT_TRUE(stores::settings::setEditingFlag(c.editing, iniPath()).ok());
        events.clear();
        m_keys.setKey(kIncoming, QString::fromLatin1(c.text));
        EXPECT_EQ(events, c.events) << c.text << (c.editing ? " (editing)" : "");
    }
}

TEST_F(KeySetTest, TheSameTextChangesNothing) {
    ASSERT_TRUE(stores::settings::setEditingFlag(true, iniPath()).ok());
    m_keys.setKey(kPathCleared, QStringLiteral("1"));
    events.clear();
    m_keys.setKey(kPathCleared, QStringLiteral("kp_end"));
    EXPECT_TRUE(events.isEmpty()) << events.join(QStringLiteral(" | "));
    EXPECT_EQ(m_keys.key(kPathCleared), "kp_end");
}

// Typing over a selection reports a change even when the text comes out the
// same: a stored "1" typed again while editing becomes the keypad key.
TEST_F(KeySetTest, AChangeToTheSameTextRunsThePipeline) {
    m_keys.setKey(kPathCleared, QStringLiteral("1"));
    ASSERT_TRUE(stores::settings::setEditingFlag(true, iniPath()).ok());
    events.clear();
    m_keys.changeKey(kPathCleared, QStringLiteral("1"));
    EXPECT_EQ(events, QStringList({"changed Path Cleared 1", "changed Path Cleared kp_end", "named kp_end",
                                   "named kp_end"}));
}

// The flag is read from the file at every change: another running Talvane may switch it.
TEST_F(KeySetTest, TheEditingFlagIsReadAtEveryChange) {
    m_keys.setKey(kPathCleared, QStringLiteral("1"));
    EXPECT_EQ(m_keys.key(kPathCleared), "1");
    ASSERT_TRUE(stores::settings::setEditingFlag(true, iniPath()).ok());
    m_keys.setKey(kEnemyWeak, QStringLiteral("1"));
    EXPECT_EQ(m_keys.key(kEnemyWeak), "kp_end");
}

// The flag decides only for a name the keypad translation changes: only then
// is it read, once for the keystroke (the nested pass of the translated name reads nothing).
TEST_F(KeySetTest, TheEditingFlagIsReadOnlyWhereItDecides) {
    int reads = 0;
    m_keys.readEditingFlagWith([&reads](const QString&) {
        ++reads;
        return true;
    });
    const struct {
        const char* text;
        int reads;
        const char* key;
    } cases[] = {{"q", 0, "q"}, {"12", 0, "12"},    {"F5", 0, "F5"},
                 {"", 0, ""},   {"1", 1, "kp_end"}, {"5", 1, "kp_5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        reads = 0;
        m_keys.changeKey(kIncoming, QString::fromLatin1(c.text));
        EXPECT_EQ(reads, c.reads);
        EXPECT_EQ(m_keys.key(kIncoming), c.key);
    }
}

// A folder chosen during the run is Save's at once, while the settings file
// stays with the start-up's folder until a Save moves it.
TEST_F(KeySetTest, TheSettingsFileFollowsTheFolderOnlyWhenAsked) {
    m_keys.useGameFolder(root() + "/other", true);
    EXPECT_EQ(m_keys.gameFolder(), root() + "/other");
    EXPECT_TRUE(m_keys.autoLoad());
    EXPECT_EQ(m_keys.settingsFile(), game() + "\\main\\Talvane.ini");
    m_keys.followGameFolder();
    EXPECT_EQ(m_keys.settingsFile(), root() + "/other\\main\\Talvane.ini");
}

} // namespace
