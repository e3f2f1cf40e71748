// Screen content for the call benches, in a window of its own in the top left corner of the X
// screen; runs until it is killed, its work its own process's, not the bench's.
// - without arguments (the sender CPU case): a 1280x720 page of text-like lines and picture
//   blocks that scrolls by 4 pixels 30 times a second, as a document being read through;
// - with --still: the same page standing still (painted a few times after the window is mapped,
//   then left alone: nothing on the screen changes);
// - with --busy (the limited-link bench): the scrolling page with a 640x360 block of noise in
//   it, new noise every frame (content that does not compress: more than any limit asks for);
// - with --noise-window: the page standing still with that block of noise in it, new noise
//   every frame (moving content on an otherwise still screen);
// - with --clock [ms] (the latency bench): the wall clock in ms modulo 2^40 as 40 blocks of 32x32
//   pixels in a 1280x32 strip, white for a one bit, repainted every millisecond (or every [ms]
//   milliseconds, the screen still in between);
// - with --desktop [lines]: an ordinary desktop over the whole 1920x1080 screen: a static header
//   and text, a terminal-like log panel of 1080x900 into which [lines] text lines a second
//   scroll (10 unless given), a 160x160 box moving at 240 px/s and a clock showing
//   milliseconds; only what changed is drawn again, as an application would;
// - with --noise: the whole screen new random pixels 30 times a second.
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

namespace {

struct Window
{
    xcb_connection_t *connection = nullptr;
    xcb_screen_t *screen = nullptr;
    xcb_window_t window = 0;
    xcb_gcontext_t gc = 0;
};

// An undecorated window at the top left corner, mapped; false without a display.
bool openWindow(Window &w, int width, int height, bool white)
{
    w.connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(w.connection)) {
        std::fprintf(stderr, "no X display\n");
        return false;
    }
    w.screen = xcb_setup_roots_iterator(xcb_get_setup(w.connection)).data;
    w.window = xcb_generate_id(w.connection);
    const uint32_t values[] = {white ? w.screen->white_pixel : w.screen->black_pixel, 1};
    xcb_create_window(w.connection, XCB_COPY_FROM_PARENT, w.window, w.screen->root, 0, 0, uint16_t(width),
                      uint16_t(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, w.screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(w.connection, w.window);
    w.gc = xcb_generate_id(w.connection);
    xcb_create_gc(w.connection, w.gc, w.window, 0, nullptr);
    return true;
}

int paintClock(int intervalMs)
{
    const int bits = 40;
    const int block = 32;
    Window w;
    if (!openWindow(w, bits * block, block, false))
        return 1;
    // One image request a time (the server carries out a request whole: a capture never sees
    // half of one time and half of the next).
    std::vector<uint32_t> strip(size_t(bits) * block * block);
    for (int round = 0;; ++round) {
        // Above any window mapped since (the sharing browser's).
        if (round % 100 == 0 || intervalMs >= 100) {
            const uint32_t above = XCB_STACK_MODE_ABOVE;
            xcb_configure_window(w.connection, w.window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
        }
        const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
        const uint64_t stamp = uint64_t(now) % (uint64_t(1) << bits);
        for (int bit = 0; bit < bits; ++bit) {
            const uint32_t colour = (stamp >> (bits - 1 - bit)) & 1 ? 0xffffffu : 0u;
            for (int y = 0; y < block; ++y)
                std::fill_n(&strip[size_t(y) * bits * block + size_t(bit) * block], block, colour);
        }
        xcb_put_image(w.connection, XCB_IMAGE_FORMAT_Z_PIXMAP, w.window, w.gc, bits * block, block, 0, 0, 0,
                      w.screen->root_depth, uint32_t(strip.size() * 4), reinterpret_cast<const uint8_t *>(strip.data()));
        // Round trip: the blocks are in the frame buffer before the next time is taken.
        free(xcb_get_input_focus_reply(w.connection, xcb_get_input_focus(w.connection), nullptr));
        if (xcb_connection_has_error(w.connection))
            return 1;
        std::this_thread::sleep_for(std::chrono::milliseconds(intervalMs));
    }
}

int scrollPage(bool still, bool busy)
{
    const int width = 1280;
    const int height = 720;
    const int pageHeight = 2 * height;
    Window w;
    if (!openWindow(w, width, height, true))
        return 1;
    xcb_connection_t *connection = w.connection;
    xcb_screen_t *screen = w.screen;
    const xcb_window_t window = w.window;
    const xcb_gcontext_t gc = w.gc;

    // The page: white, lines of dark "words" of random lengths, now and then a coloured block.
    std::vector<uint32_t> page(size_t(width) * pageHeight, 0xffffffu);
    std::mt19937 random(7);
    for (int y = 16; y + 12 < pageHeight; y += 22) {
        if (random() % 9 == 0) {
            const uint32_t colour = random() & 0xffffffu;
            const int left = 40 + int(random() % 600);
            const int w = 200 + int(random() % 400);
            const int h = 120 + int(random() % 120);
            for (int row = y; row < std::min(pageHeight, y + h); ++row)
                for (int x = left; x < std::min(width, left + w); ++x)
                    page[size_t(row) * width + x] = colour ^ uint32_t((x * 3 + row) & 0x3f);
            y += h;
            continue;
        }
        for (int x = 40; x < width - 80;) {
            const int word = 12 + int(random() % 70);
            for (int row = y; row < y + 12; ++row)
                for (int i = x; i < std::min(width - 40, x + word); ++i)
                    page[size_t(row) * width + i] = 0x202020u + uint32_t(random() % 0x30) * 0x010101u;
            x += word + 8;
        }
    }

    // Sent in bands: one request carries at most the server's maximum request length.
    const int band = 64;
    auto next = std::chrono::steady_clock::now();
    for (int frame = 0;; ++frame) {
        // A still page is painted a few times after the window is mapped, then left alone.
        const bool paintPage = !still || frame < 5;
        if (!paintPage && !busy) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            continue;
        }
        const int offset = still ? 0 : (frame * 4) % (pageHeight - height);
        for (int y = 0; paintPage && y < height; y += band) {
            const int rows = std::min(band, height - y);
            xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, gc, width, rows, 0, y, 0, screen->root_depth,
                          uint32_t(width * rows * 4),
                          reinterpret_cast<const uint8_t *>(&page[size_t(offset + y) * width]));
        }
        if (busy) {
            const int noiseWidth = 640;
            const int noiseHeight = 360;
            static std::vector<uint32_t> noise(size_t(noiseWidth) * noiseHeight);
            for (uint32_t &pixel : noise)
                pixel = uint32_t(random()) & 0xffffffu;
            for (int y = 0; y < noiseHeight; y += band) {
                const int rows = std::min(band, noiseHeight - y);
                xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, gc, noiseWidth, rows, 320, 180 + y, 0,
                              screen->root_depth, uint32_t(noiseWidth * rows * 4),
                              reinterpret_cast<const uint8_t *>(&noise[size_t(y) * noiseWidth]));
            }
        }
        xcb_flush(connection);
        if (xcb_connection_has_error(connection))
            return 1;
        next += std::chrono::milliseconds(33);
        std::this_thread::sleep_until(next);
    }
}

// Dark "words" of random lengths on one text line of `width` pixels of a buffer, 12 px high.
void writeWords(std::vector<uint32_t> &buffer, int stride, int left, int right, int y, std::mt19937 &random)
{
    for (int x = left; x < right - 40;) {
        const int word = 12 + int(random() % 70);
        for (int row = y; row < y + 12; ++row)
            for (int i = x; i < std::min(right, x + word); ++i)
                buffer[size_t(row) * stride + i] = 0x202020u + uint32_t(random() % 0x30) * 0x010101u;
        x += word + 8;
    }
}

// Puts a rectangle of a screen-sized buffer on the window, in bands (one request carries at most
// the server's maximum request length).
void putRect(Window &w, const std::vector<uint32_t> &screen, int stride, int x, int y, int width, int height)
{
    std::vector<uint32_t> band;
    const int rowsPerBand = std::max(1, 65536 / std::max(1, width));
    for (int top = y; top < y + height; top += rowsPerBand) {
        const int rows = std::min(rowsPerBand, y + height - top);
        band.resize(size_t(width) * rows);
        for (int row = 0; row < rows; ++row)
            std::memcpy(&band[size_t(row) * width], &screen[size_t(top + row) * stride + x], size_t(width) * 4);
        xcb_put_image(w.connection, XCB_IMAGE_FORMAT_Z_PIXMAP, w.window, w.gc, uint16_t(width), uint16_t(rows),
                      int16_t(x), int16_t(top), 0, w.screen->root_depth, uint32_t(band.size() * 4),
                      reinterpret_cast<const uint8_t *>(band.data()));
    }
}

int paintDesktop(int linesPerSecond)
{
    const int width = 1920;
    const int height = 1080;
    Window w;
    if (!openWindow(w, width, height, true))
        return 1;
    std::vector<uint32_t> screen(size_t(width) * height, 0xf0f0f0u);
    std::mt19937 random(11);
    const auto fill = [&](int x, int y, int fw, int fh, uint32_t colour) {
        for (int row = y; row < y + fh; ++row)
            std::fill_n(&screen[size_t(row) * width + x], fw, colour);
    };
    // Header: a coloured bar with a title and menu words.
    fill(0, 0, width, 64, 0x2b5797u);
    for (int x = 24; x < 900; x += 90)
        fill(x, 26, 60, 12, 0xffffffu);
    // Text of a document on the left.
    const int textRight = 800;
    fill(0, 64, textRight, height - 64, 0xffffffu);
    for (int y = 96; y + 12 < 860; y += 22)
        writeWords(screen, width, 40, textRight - 40, y, random);
    // The log panel on the right: a terminal whose lines scroll up as new ones come at the bottom.
    const int logX = 820;
    const int logY = 100;
    const int logW = 1080;
    const int logH = 900;
    const int line = 18;
    fill(logX, logY, logW, logH, 0x101010u);
    std::vector<uint32_t> logLines(size_t(logW) * line);
    const auto logLine = [&](int index) {
        std::mt19937 lineRandom(uint32_t(index) * 2654435761u);
        std::fill(logLines.begin(), logLines.end(), 0x101010u);
        int x = 8;
        for (int word = 0; x < logW - 80 && word < 16; ++word) {
            const int length = 16 + int(lineRandom() % 60);
            const uint32_t colour = word == 0 ? 0x60c060u : 0xc8c8c8u;
            for (int row = 3; row < 13; ++row)
                std::fill_n(&logLines[size_t(row) * logW + x], std::min(length, logW - 8 - x), colour);
            x += length + 7;
        }
    };
    const auto drawLog = [&](int first) {
        const int lines = logH / line;
        for (int i = 0; i < lines; ++i) {
            logLine(first + i);
            for (int row = 0; row < line; ++row)
                std::memcpy(&screen[size_t(logY + i * line + row) * width + logX], &logLines[size_t(row) * logW],
                            size_t(logW) * 4);
        }
    };
    drawLog(0);
    // The clock: seconds and milliseconds, nine digits of 5x7 blocks of 4 px at the right of the
    // header.
    const int clockX = width - 300;
    const int clockY = 18;
    const auto drawClock = [&](long long ms) {
        fill(clockX, clockY, 280, 28, 0x2b5797u);
        const long long seconds = ms / 1000;
        const int digits[9] = {int(seconds / 36000 % 10), int(seconds / 3600 % 10), int(seconds / 600 % 6),
                               int(seconds / 60 % 10),    int(seconds / 10 % 6),    int(seconds % 10),
                               int(ms / 100 % 10),        int(ms / 10 % 10),        int(ms % 10)};
        for (int d = 0; d < 9; ++d) {
            std::mt19937 glyph{uint32_t(digits[d] + 1)};
            for (int gy = 0; gy < 7; ++gy)
                for (int gx = 0; gx < 5; ++gx)
                    if (glyph() & 1)
                        fill(clockX + d * 28 + (d / 2) * 4 + gx * 4, clockY + gy * 4, 4, 4, 0xffffffu);
        }
    };
    drawClock(0);
    // The moving box's lane, below the document's text, and the box's picture.
    const int laneX = 40;
    const int laneW = 720;
    const int boxY = 880;
    const int box = 160;
    std::vector<uint32_t> background(screen.begin(), screen.end());
    const auto drawBox = [&](int x) {
        for (int row = 0; row < box; ++row)
            for (int col = 0; col < box; ++col)
                screen[size_t(boxY + row) * width + x + col] =
                    ((row / 20 + col / 20) & 1) ? 0xe04030u : 0xf0c020u;
    };
    const auto clearBox = [&](int x) {
        for (int row = 0; row < box; ++row)
            std::memcpy(&screen[size_t(boxY + row) * width + x], &background[size_t(boxY + row) * width + x], box * 4);
    };
    int boxX = laneX;
    int direction = 1;
    drawBox(boxX);
    putRect(w, screen, width, 0, 0, width, height);
    xcb_flush(w.connection);

    const auto start = std::chrono::steady_clock::now();
    auto next = start;
    int logFirst = 0;
    for (int frame = 1;; ++frame) {
        // Above any window mapped since (the sharing browser's).
        if (frame % 30 == 0) {
            const uint32_t above = XCB_STACK_MODE_ABOVE;
            xcb_configure_window(w.connection, w.window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
        }
        // The box: 8 px a frame at 30 frames a second, to and fro in its lane.
        const int oldX = boxX;
        boxX += direction * 8;
        if (boxX < laneX || boxX + box > laneX + laneW) {
            direction = -direction;
            boxX = oldX + direction * 8;
        }
        clearBox(oldX);
        drawBox(boxX);
        const int left = std::min(oldX, boxX);
        putRect(w, screen, width, left, boxY, box + std::abs(boxX - oldX), box);
        const long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        drawClock(ms);
        putRect(w, screen, width, clockX, clockY, 280, 28);
        const int first = int(ms * linesPerSecond / 1000);
        if (first != logFirst) {
            logFirst = first;
            drawLog(logFirst);
            putRect(w, screen, width, logX, logY, logW, logH);
        }
        xcb_flush(w.connection);
        if (xcb_connection_has_error(w.connection))
            return 1;
        next += std::chrono::microseconds(33333);
        std::this_thread::sleep_until(next);
    }
}

int paintNoise()
{
    const int width = 1920;
    const int height = 1080;
    Window w;
    if (!openWindow(w, width, height, false))
        return 1;
    std::vector<uint32_t> screen(size_t(width) * height);
    uint64_t state = 0x9e3779b97f4a7c15ull;
    auto next = std::chrono::steady_clock::now();
    for (int frame = 0;; ++frame) {
        if (frame % 30 == 0) {
            const uint32_t above = XCB_STACK_MODE_ABOVE;
            xcb_configure_window(w.connection, w.window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
        }
        for (uint32_t &pixel : screen) {
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            pixel = uint32_t(state) & 0xffffffu;
        }
        putRect(w, screen, width, 0, 0, width, height);
        xcb_flush(w.connection);
        if (xcb_connection_has_error(w.connection))
            return 1;
        next += std::chrono::microseconds(33333);
        std::this_thread::sleep_until(next);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--clock") == 0)
        return paintClock(argc > 2 ? std::max(1, std::atoi(argv[2])) : 1);
    if (argc > 1 && std::strcmp(argv[1], "--desktop") == 0)
        return paintDesktop(argc > 2 ? std::max(1, std::atoi(argv[2])) : 10);
    if (argc > 1 && std::strcmp(argv[1], "--noise-window") == 0)
        return scrollPage(true, true);
    if (argc > 1 && std::strcmp(argv[1], "--noise") == 0)
        return paintNoise();
    return scrollPage(argc > 1 && std::strcmp(argv[1], "--still") == 0, argc > 1 && std::strcmp(argv[1], "--busy") == 0);
}
