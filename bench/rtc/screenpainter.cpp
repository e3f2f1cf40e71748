// Screen content for the sender CPU benchmark: a 1280x720 window in the top left corner of the
// X screen showing a page of text-like lines and picture blocks that scrolls by 4 pixels 30
// times a second, as a document being read through. Runs until it is killed; its work is its
// own process's, not the bench's.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>
#include <thread>
#include <vector>

int main()
{
    const int width = 1280;
    const int height = 720;
    const int pageHeight = 2 * height;
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    const uint32_t values[] = {screen->white_pixel, 1};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, width, height, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(connection, window);
    const xcb_gcontext_t gc = xcb_generate_id(connection);
    xcb_create_gc(connection, gc, window, 0, nullptr);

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
        const int offset = (frame * 4) % (pageHeight - height);
        for (int y = 0; y < height; y += band) {
            const int rows = std::min(band, height - y);
            xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, gc, width, rows, 0, y, 0, screen->root_depth,
                          uint32_t(width * rows * 4),
                          reinterpret_cast<const uint8_t *>(&page[size_t(offset + y) * width]));
        }
        xcb_flush(connection);
        if (xcb_connection_has_error(connection))
            return 1;
        next += std::chrono::milliseconds(33);
        std::this_thread::sleep_until(next);
    }
}
