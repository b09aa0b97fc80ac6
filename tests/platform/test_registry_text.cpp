// One registry value read as text, in the three ways the program reads one:
// the installers' records of the game, the stored game folder, and the system
// information tool's place. The real registry on Windows, the file-backed store
// elsewhere; each test uses a key of its own.
#include "RegistryTest.h"
#include "platform/RegistryText.h"

using namespace talvane::platform;

namespace {

using talvane::test::RegistryTest;

// As the callers set them up.
constexpr TextReadOptions kInstallerRecord{.maxBytes = 32 * 1024, .textEnd = TextEnd::FirstNul};
constexpr TextReadOptions kStoredFolder{.textEnd = TextEnd::LastByteCut, .numbers = NumberText::Decimal};
constexpr TextReadOptions kSystemTool{.access = kKeyValuesAndControlAccess,
                                      .maxBytes = 1024,
                                      .textEnd = TextEnd::TrailingNul,
                                      .numbers = NumberText::ByteDigits,
                                      .readsEveryType = true};
constexpr const TextReadOptions* kReadings[] = {&kInstallerRecord, &kStoredFolder, &kSystemTool};
constexpr const char* kReadingNames[] = {"installer record", "stored folder", "system tool"};

struct Outcome {
    TextStatus status;
    QString text;
};

Outcome read(const QString& text) {
    return {TextStatus::Read, text};
}
const Outcome kOther{TextStatus::OtherType, {}};
const Outcome kEmpty{TextStatus::Empty, {}};
const Outcome kTooLong{TextStatus::TooLong, {}};

// Text of so many characters, and its NUL.
QByteArray text(qsizetype characters) {
    return QByteArray(characters, 'a') + '\0';
}
Outcome readAs(qsizetype characters) {
    return read(QString(characters, QLatin1Char('a')));
}

class RegistryTextTest : public RegistryTest {
protected:
    // Text without a NUL at its end is written from memory where no NUL follows:
    // Windows would keep one found there.
    void store(RegKey key, const char* name, quint32 type, const QByteArray& data) {
        if (type == kRegSz && !data.endsWith('\0'))
            setBytes(key, name, type, (data + 'X').constData(), quint32(data.size()));
        else
            set(key, name, type, data);
    }
};

TEST_F(RegistryTextTest, EachReadingOfEachKindOfValue) {
    struct Case {
        const char* name;
        quint32 type;
        QByteArray data;
        Outcome outcomes[3]; // installer record, stored folder, system tool
    };
    const QString inner = QString::fromLatin1("ab\0cd", 5);
    const Case cases[] = {
        {"Path",
         kRegSz,
         QByteArray("C:\\Games\\RTCW\0", 14),
         {read("C:\\Games\\RTCW"), read("C:\\Games\\RTCW"), read("C:\\Games\\RTCW")}},
        {"NoNul", kRegSz, "hello", {read("hello"), read("hell"), read("hello")}},
        {"InnerNul", kRegSz, QByteArray("ab\0cd\0", 6), {read("ab"), read(inner), read(inner)}},
        {"JustNul", kRegSz, QByteArray("\0", 1), {read(""), read(""), read("")}},
        {"ZeroSize", kRegSz, "", {kEmpty, kEmpty, kEmpty}},
        {"Full", kRegSz, text(1023), {readAs(1023), readAs(1023), readAs(1023)}},
        {"OverFull", kRegSz, text(1024), {readAs(1024), readAs(1024), kTooLong}},
        {"Longest", kRegSz, text(32767), {readAs(32767), readAs(32767), kTooLong}},
        {"TooLong", kRegSz, text(32768), {kTooLong, readAs(32768), kTooLong}},
        // A number's bytes, least significant first; the system tool's reading
        // drops a last zero byte and each byte's leading zero (0x105 -> "0", "1", "5").
        {"Number", kRegDword, QByteArray("\x05\x01\0\0", 4), {kOther, read("261"), read("21")}},
        {"Negative", kRegDword, "\xFF\xFF\xFF\xFF", {kOther, read("-1"), read("4294967295")}},
        {"TwoBytes", kRegDword, QByteArray("\x07\0", 2), {kOther, read("7"), read("7")}},
        {"NoBytes", kRegDword, "", {kOther, read("0"), kEmpty}},
        {"EightBytes",
         kRegDword,
         "\x01\x02\x03\x04\x05\x06\x07\x08",
         {kOther, Outcome{TextStatus::ReadFailed, {}}, read("2271560481")}},
        {"Expand", kRegExpandSz, QByteArray("A\0", 2), {kOther, kOther, kOther}},
        {"NoBinary", kRegBinary, "", {kOther, kOther, kEmpty}},
        {"LongBinary", kRegBinary, QByteArray(1025, '\x01'), {kOther, kOther, kTooLong}},
    };
    RegKey key = create(testKey());
    for (const Case& c : cases)
        store(key, c.name, c.type, c.data);
    regCloseKey(key);

    for (size_t reading = 0; reading < std::size(kReadings); ++reading) {
        const TextReadOptions& options = *kReadings[reading];
        key = open(testKey(), options.access);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kReadingNames[reading]) + ", " + c.name);
            const Outcome& expected = c.outcomes[reading];
            // Through an open key, and through the key's path, opened with the reading's rights.
            for (const RegistryText& got :
                 {readRegistryText(key, c.name, options),
                  readRegistryText(kHkeyLocalMachine, testKey(), c.name, options)}) {
                EXPECT_EQ(got.status, expected.status);
                EXPECT_EQ(got.text, expected.text);
                EXPECT_EQ(got.type, c.type);
            }
        }
        regCloseKey(key);
    }
}

TEST_F(RegistryTextTest, AMissingKeyOrValueSaysWhy) {
    regCloseKey(create(testKey()));
    for (const TextReadOptions* reading : kReadings) {
        const RegistryText noKey =
            readRegistryText(kHkeyLocalMachine, testKey() + "\\None", "PATH", *reading);
        EXPECT_EQ(noKey.status, TextStatus::Missing);
        EXPECT_EQ(noKey.result, kErrorFileNotFound);
        const RegistryText noValue = readRegistryText(kHkeyLocalMachine, testKey(), "PATH", *reading);
        EXPECT_EQ(noValue.status, TextStatus::Missing);
        EXPECT_EQ(noValue.result, kErrorFileNotFound);
        EXPECT_TRUE(noValue.text.isEmpty());
    }
}

// The system tool's key is opened with write rights too: a user who may not
// write under HKEY_LOCAL_MACHINE does not get it, while the other readings still read.
TEST_F(RegistryTextTest, TheRightsTheKeyIsOpenedWithCount) {
    RegKey key = create(testKey());
    set(key, "PATH", kRegSz, QByteArray("C:\\x\0", 5));
    regCloseKey(key);
    const ScopedMachineWriteRefusal refusal;
    const QString expected[] = {"C:\\x", "C:\\x", ""};
    for (size_t reading = 0; reading < std::size(kReadings); ++reading) {
        const RegistryText got = readRegistryText(kHkeyLocalMachine, testKey(), "PATH", *kReadings[reading]);
        EXPECT_EQ(got.text, expected[reading]) << kReadingNames[reading];
        EXPECT_EQ(got.result, reading == 2 ? kErrorAccessDenied : kErrorSuccess) << kReadingNames[reading];
    }
}

// 32-bit installers write through the 32-bit view; the installers' records are
// read in it. (The file-backed store has one view, so there both views read it.)
TEST_F(RegistryTextTest, TheThirtyTwoBitViewReadsWhatThirtyTwoBitProgramsWrote) {
    RegKey key = 0;
    quint32 disposition = 0;
    ASSERT_EQ(regCreateKeyEx(kHkeyLocalMachine, testKey(), 0, kKeyValuesAccess | kKeyWow64_32Key, &key,
                             &disposition),
              kErrorSuccess);
    set(key, "PATH", kRegSz, QByteArray("C:\\Games\0", 9));
    regCloseKey(key);
    TextReadOptions options = kInstallerRecord;
    options.view = RegistryView::Programs32Bit;
    EXPECT_EQ(readRegistryText(kHkeyLocalMachine, testKey(), "PATH", options).text, "C:\\Games");
    // Windows keeps that view under Wow6432Node.
    regDeleteTree(kHkeyLocalMachine, "Software\\Wow6432Node" + testKey().mid(int(sizeof("Software")) - 1));
}

} // namespace
