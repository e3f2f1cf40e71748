// Screen content for the call benches, in a window of its own in the top left corner of the X
// screen; runs until it is killed, its work its own process's, not the bench's.
// - without arguments (the sender CPU case): a 1280x720 page of text-like lines and picture
//   blocks that scrolls by 4 pixels 30 times a second, as a document being read through;
// - with --still: the same page standing still (painted a few times after the window is mapped,
//   then left alone: nothing on the screen changes);
// - with --busy (the limited-link bench): the scrolling page with a 640x360 block of noise in
//   it, new noise every frame (content that does not compress: more than any limit asks for);
// - with --clock (the latency bench): the wall clock in ms modulo 2^40 as 40 blocks of 32x32
//   pixels in a 1280x32 strip, white for a one bit, repainted every millisecond.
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

int paintClock()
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
        if (round % 100 == 0) {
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
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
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
        if (still && frame >= 5) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            continue;
        }
        const int offset = still ? 0 : (frame * 4) % (pageHeight - height);
        for (int y = 0; y < height; y += band) {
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

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--clock") == 0)
        return paintClock();
    return scrollPage(argc > 1 && std::strcmp(argv[1], "--still") == 0, argc > 1 && std::strcmp(argv[1], "--busy") == 0);
}
