#include "gui/system/SystemLayoutBackend.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QLocale>
#include <QTimer>

#include <windows.h>

// On Windows the layout is the keyboard layout of the program's thread: what
// each key types comes from the layout itself (by scan code, through the
// virtual key the layout gives it), its name from the layout's language.
// Windows tells the windows of the thread when the player switches layouts.
namespace talvane {

namespace {

// Flag for ToUnicodeEx: leave the keyboard's dead-key state as it is.
constexpr UINT kKeepKeyboardState = 0x4;

// What the key types with these keys held (none, or Shift), as a character
// or a dead key's spacing form.
layouts::LayoutKey typedBy(HKL layout, UINT virtualKey, int scanCode, const BYTE (&held)[256]) {
    wchar_t typed[8] = {};
    const int count = ToUnicodeEx(virtualKey, UINT(scanCode), held, typed, 8, kKeepKeyboardState, layout);
    if (count < 0) {
        // A dead key; it gave its accent's spacing form. Where the flag above
        // is not known (Windows before 10 1607) the key is now pending: the
        // same key once more types the accent and ends it.
        wchar_t again[8] = {};
        ToUnicodeEx(virtualKey, UINT(scanCode), held, again, 8, kKeepKeyboardState, layout);
        return {char32_t(typed[0]), true};
    }
    // Several characters at once (a ligature), or none: nothing one key name could say.
    if (count != 1)
        return {};
    return {char32_t(typed[0]), false};
}

layouts::LayoutKey keyAt(HKL layout, int scanCode) {
    const UINT virtualKey = MapVirtualKeyExW(UINT(scanCode), MAPVK_VSC_TO_VK_EX, layout);
    if (virtualKey == 0)
        return {};
    const BYTE noModifiers[256] = {};
    BYTE shift[256] = {};
    shift[VK_SHIFT] = shift[VK_LSHIFT] = 0x80; // the top bit: held down
    layouts::LayoutKey key = typedBy(layout, virtualKey, scanCode, noModifiers);
    key.shifted = typedBy(layout, virtualKey, scanCode, shift).character;
    return key;
}

// The layout's language in English ("German"), from the language identifier in its low word.
QString languageName(HKL layout) {
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    const LCID locale = MAKELCID(LOWORD(reinterpret_cast<quintptr>(layout)), SORT_DEFAULT);
    if (LCIDToLocaleName(locale, name, LOCALE_NAME_MAX_LENGTH, 0) == 0)
        return {};
    const QLocale::Language language = QLocale(QString::fromWCharArray(name).replace(u'-', u'_')).language();
    return language == QLocale::C || language == QLocale::AnyLanguage ? QString()
                                                                      : QLocale::languageToString(language);
}

class WindowsKeyboard : public SystemLayoutReader::System, public QAbstractNativeEventFilter {
public:
    explicit WindowsKeyboard(std::function<void()> changed) : m_changed(std::move(changed)) {
        // Each window of the thread hears of a switch: the layout is read once for all.
        m_settle.setSingleShot(true);
        m_settle.setInterval(0);
        QObject::connect(&m_settle, &QTimer::timeout, [this] { m_changed(); });
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    layouts::PlayerLayout read() override {
        const HKL layout = GetKeyboardLayout(0);
        if (!layout)
            return layouts::usLayout();
        layouts::PlayerLayout result;
        for (int place = 0; place < layouts::kPlaceCount; ++place)
            result.keys[place] = keyAt(layout, layouts::kKeyPlaces[place].code);
        result.id = languageName(layout);
        return result;
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType == "windows_generic_MSG" &&
            static_cast<const MSG*>(message)->message == WM_INPUTLANGCHANGE)
            m_settle.start();
        return false; // Qt follows the layout too
    }

private:
    std::function<void()> m_changed;
    QTimer m_settle;
};

} // namespace

std::unique_ptr<SystemLayoutReader::System> systemLayoutBackend(std::function<void()> changed) {
    if (!QCoreApplication::instance())
        return nullptr;
    return std::make_unique<WindowsKeyboard>(std::move(changed));
}

int placeOfNativeScanCode(quint32 nativeScanCode) {
    // Qt gives the scan code with the extended-key flag in bit 8: the
    // extended keys (the arrows, the keypad's Enter and /) are none of the places.
    if (nativeScanCode & 0x100)
        return -1;
    return layouts::placeOfCode(int(nativeScanCode & 0xff));
}

} // namespace talvane
