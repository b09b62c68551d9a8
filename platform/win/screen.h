// The primary screen's size in pixels, with a scoped override for tests (the offscreen platform's screen
// is 800 x 800, below what the main program needs).
#pragma once

#include <optional>
#include <utility>

namespace win {

// The primary screen, as the start-up guard reads it.
class Screen {
public:
    // Width of the primary screen in pixels (0 when there is no screen).
    static int Width();
    // Height of the primary screen in pixels (0 when there is no screen).
    static int Height();
};

// For its scope, Screen reports `width` x `height`.
class ScopedScreenSize {
public:
    ScopedScreenSize(int width, int height);
    ~ScopedScreenSize();
    ScopedScreenSize(const ScopedScreenSize&) = delete;
    ScopedScreenSize& operator=(const ScopedScreenSize&) = delete;

private:
    std::optional<std::pair<int, int>> m_previous;
};

} // namespace win
