#pragma once

#include <optional>
#include <utility>

// Test seams: the few process-wide parts of the program that a test puts
// something else in place of (the clock, the message box, the registry key the
// game folder lives in, ...). Each module keeps its seam to itself and asks it
// for the replacement in force, using the real thing when there is none; a test
// puts a replacement in through the module's Scoped... class, an Override that
// holds it for as long as the object lives. tests/support/Seams.md lists them.
namespace talvane::platform {

template <typename T> class Override;

template <typename T> class Seam {
public:
    constexpr Seam() = default;
    Seam(const Seam&) = delete;
    Seam& operator=(const Seam&) = delete;

    // The replacement in force, or nullptr while the real thing serves.
    const T* replacement() const { return m_replacement ? &*m_replacement : nullptr; }

private:
    friend class Override<T>;
    std::optional<T> m_replacement;
};

// Puts a replacement into a seam for its lifetime, then gives the seam back
// what it held before: the real thing, or the override this one was made
// inside. std::nullopt brings the real thing back for the lifetime. Overrides
// of one seam end in the reverse order of their making, as scoped objects do.
template <typename T> class Override {
public:
    Override(Seam<T>& seam, std::optional<T> replacement)
        : m_seam(seam), m_previous(std::exchange(seam.m_replacement, std::move(replacement))) {}
    ~Override() { m_seam.m_replacement = std::move(m_previous); }
    Override(const Override&) = delete;
    Override& operator=(const Override&) = delete;

private:
    Seam<T>& m_seam;
    std::optional<T> m_previous;
};

} // namespace talvane::platform
