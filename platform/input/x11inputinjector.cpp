// Pointer, button and key injection through the X server's XTest extension. Characters that no
// key gives without modifiers are typed through spare keycodes (keycodes without symbols) bound
// to them for the moment with a core keyboard mapping change.
#include <platform/input/inputinjector.h>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <map>
#include <set>

namespace platform {

namespace {

template<typename T>
struct FreeDeleter
{
    void operator()(T *p) const { std::free(p); }
};
template<typename T>
using Reply = std::unique_ptr<T, FreeDeleter<T>>;

// The most spare keycodes taken. Each is bound anew only kSpareReuseMs after its last use, so
// that a character typed just before keeps its binding while the receiving window may still be
// reading the mapping.
constexpr size_t kSpareKeys = 128;

int64_t nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
}

class X11InputInjector : public InputInjector
{
public:
    ~X11InputInjector() override
    {
        if (!m_conn)
            return;
        releaseAll();
        restoreKeyboardMapping();
        sync();
        xcb_disconnect(m_conn);
    }

    void releaseAll() override
    {
        if (!m_conn || (m_heldKeys.empty() && m_heldButtons.empty()))
            return;
        for (uint8_t code : m_heldKeys)
            fake(XCB_KEY_RELEASE, code);
        for (int b : m_heldButtons)
            fake(XCB_BUTTON_RELEASE, uint8_t(b));
        m_heldKeys.clear();
        m_heldButtons.clear();
        sync();
    }

    int keyDelayMs(uint32_t keysym) override
    {
        if (!connect() || !loadMapping() || plainKeycode(keysym) || m_boundSym.count(keysym))
            return 0;
        const int64_t now = nowMs();
        int64_t wait = -1;
        for (uint8_t code : m_spares) {
            if (m_heldKeys.count(code))
                continue;
            const int64_t left = std::max<int64_t>(0, lastUse(code) + kSpareReuseMs - now);
            wait = wait < 0 ? left : std::min(wait, left);
        }
        // Without a free spare the press is refused at once (as before), not waited for.
        return wait < 0 ? 0 : int(wait);
    }

    bool isAvailable() override { return connect(); }

    void moveTo(int x, int y) override
    {
        if (!connect())
            return;
        xcb_test_fake_input(m_conn, XCB_MOTION_NOTIFY, 0 /* absolute */, XCB_CURRENT_TIME, m_root,
                            int16_t(std::clamp(x, -32768, 32767)), int16_t(std::clamp(y, -32768, 32767)), 0);
        sync();
    }

    void button(int button, bool pressed) override
    {
        if (!connect() || button < 1 || button > 255)
            return;
        fake(pressed ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, uint8_t(button));
        if (pressed)
            m_heldButtons.insert(button);
        else
            m_heldButtons.erase(button);
        sync();
    }

    bool key(uint32_t keysym, bool pressed) override
    {
        if (!connect() || !loadMapping())
            return false;
        uint8_t code = plainKeycode(keysym);
        if (!code) {
            const auto bound = m_boundSym.find(keysym);
            if (bound != m_boundSym.end())
                code = bound->second;
            else if (pressed)
                code = bindSpare(keysym);
        }
        if (!code)
            return false;
        fake(pressed ? XCB_KEY_PRESS : XCB_KEY_RELEASE, code);
        if (pressed)
            m_heldKeys.insert(code);
        else
            m_heldKeys.erase(code);
        if (isSpare(code))
            m_lastUse[code] = nowMs();
        sync();
        return true;
    }

    void restoreKeyboardMapping() override
    {
        if (!m_conn)
            return;
        for (auto it = m_boundSym.begin(); it != m_boundSym.end();) {
            const uint8_t code = it->second;
            if (m_heldKeys.count(code)) {
                ++it;
                continue;
            }
            // Given back only once the window may have read the character it gave.
            if (lastUse(code) + kSpareReuseMs > nowMs()) {
                ++it;
                continue;
            }
            setMapping(code, std::vector<xcb_keysym_t>(m_perCode, 0));
            it = m_boundSym.erase(it);
        }
        xcb_flush(m_conn);
    }

    bool hasBoundSpareKeys() const override { return !m_boundSym.empty(); }

private:
    bool connect()
    {
        if (m_conn)
            return true;
        if (m_failed)
            return false;
        int screenNumber = 0;
        xcb_connection_t *conn = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(conn)) {
            xcb_disconnect(conn);
            m_failed = true;
            return false;
        }
        Reply<xcb_test_get_version_reply_t> version(
                xcb_test_get_version_reply(conn, xcb_test_get_version(conn, 2, 2), nullptr));
        if (!version) {
            xcb_disconnect(conn);
            m_failed = true;
            return false;
        }
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(conn));
        for (int i = 0; it.rem && i < screenNumber; ++i)
            xcb_screen_next(&it);
        m_conn = conn;
        m_root = it.data->root;
        return true;
    }

    // A round trip: once it returns the server has taken every fake event sent before, so input
    // injected here comes before anything another client does afterwards, and nothing is lost
    // when the connection closes.
    void sync() { std::free(xcb_get_input_focus_reply(m_conn, xcb_get_input_focus(m_conn), nullptr)); }

    void fake(uint8_t type, uint8_t detail)
    {
        xcb_test_fake_input(m_conn, type, detail, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    }

    // Reads the core keyboard mapping, and the spare keycodes (no symbol at all) with it.
    bool loadMapping()
    {
        if (m_perCode)
            return true;
        const xcb_setup_t *setup = xcb_get_setup(m_conn);
        m_minCode = setup->min_keycode;
        const int count = setup->max_keycode - setup->min_keycode + 1;
        Reply<xcb_get_keyboard_mapping_reply_t> reply(xcb_get_keyboard_mapping_reply(
                m_conn, xcb_get_keyboard_mapping(m_conn, setup->min_keycode, uint8_t(count)), nullptr));
        if (!reply || !reply->keysyms_per_keycode)
            return false;
        m_perCode = reply->keysyms_per_keycode;
        const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(reply.get());
        m_syms.assign(syms, syms + xcb_get_keyboard_mapping_keysyms_length(reply.get()));
        // Spares from the top: the low keycodes are the ones keyboards have.
        for (int code = setup->max_keycode; code >= setup->min_keycode && m_spares.size() < kSpareKeys; --code) {
            const auto first = m_syms.begin() + (code - m_minCode) * m_perCode;
            if (std::all_of(first, first + m_perCode, [](xcb_keysym_t s) { return s == 0; }))
                m_spares.push_back(uint8_t(code));
        }
        return true;
    }

    // The keycode whose first symbol is keysym, 0 when none.
    uint8_t plainKeycode(uint32_t keysym) const
    {
        for (size_t i = 0; i < m_syms.size(); i += m_perCode) {
            if (m_syms[i] == keysym && !isSpare(uint8_t(m_minCode + i / m_perCode)))
                return uint8_t(m_minCode + i / m_perCode);
        }
        return 0;
    }

    bool isSpare(uint8_t code) const { return std::find(m_spares.begin(), m_spares.end(), code) != m_spares.end(); }

    int64_t lastUse(uint8_t code) const
    {
        const auto it = m_lastUse.find(code);
        return it == m_lastUse.end() ? std::numeric_limits<int64_t>::min() / 2 : it->second;
    }

    // The spare used longest ago, if that was at least kSpareReuseMs ago; 0 when none is.
    uint8_t bindSpare(uint32_t keysym)
    {
        const int64_t now = nowMs();
        uint8_t best = 0;
        for (uint8_t code : m_spares) {
            if (m_heldKeys.count(code) || lastUse(code) + kSpareReuseMs > now)
                continue;
            if (!best || lastUse(code) < lastUse(best))
                best = code;
        }
        if (!best)
            return 0;
        for (auto it = m_boundSym.begin(); it != m_boundSym.end(); ++it) {
            if (it->second == best) {
                m_boundSym.erase(it);
                break;
            }
        }
        setMapping(best, std::vector<xcb_keysym_t>(m_perCode, keysym));
        m_boundSym[keysym] = best;
        m_lastUse[best] = now;
        return best;
    }

    void setMapping(uint8_t code, const std::vector<xcb_keysym_t> &syms)
    {
        xcb_change_keyboard_mapping(m_conn, 1, code, m_perCode, syms.data());
        std::copy(syms.begin(), syms.end(), m_syms.begin() + (code - m_minCode) * m_perCode);
    }

    xcb_connection_t *m_conn = nullptr;
    xcb_window_t m_root = 0;
    bool m_failed = false;
    uint8_t m_minCode = 0;
    uint8_t m_perCode = 0;
    std::vector<xcb_keysym_t> m_syms;
    std::vector<uint8_t> m_spares;
    std::map<uint8_t, int64_t> m_lastUse; // spare keycode -> when it was last bound or typed
    std::map<uint32_t, uint8_t> m_boundSym;
    std::set<uint8_t> m_heldKeys;
    std::set<int> m_heldButtons;
};

} // namespace

std::unique_ptr<InputInjector> InputInjector::createX11()
{
    return std::make_unique<X11InputInjector>();
}

} // namespace platform
