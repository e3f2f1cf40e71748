// Several touch contacts through a virtual multi-touch screen made with /dev/uinput (the kernel's
// type B protocol: one slot per contact, a tracking id while it touches).
#include <platform/input/inputinjector.h>

#include <linux/input.h>
#include <linux/uinput.h>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <map>

namespace platform {

namespace {

constexpr const char *kDevice = "/dev/uinput";

// Turns each frame into one batch of input events. The slot table lives on between frames, since
// the protocol reports changes to a slot and not whole contacts. An entry holds the contact's id,
// or -1 when free, so contact ids must not be negative.
class UinputTouchInjector : public TouchInjector
{
public:
    UinputTouchInjector(int fd, bool owned) : m_fd(fd), m_owned(owned) { m_slots.fill(-1); }
    ~UinputTouchInjector() override
    {
        if (!m_owned)
            return;
        ioctl(m_fd, UI_DEV_DESTROY);
        close(m_fd);
    }

    bool inject(const std::vector<TouchPoint> &frame) override
    {
        std::vector<input_event> events;
        bool ok = true;
        for (const TouchPoint &p : frame) {
            int slot = slotOf(p.id);
            if (slot < 0) {
                // A Move or Up for a contact that was never put down is skipped. The rest of the
                // frame still goes out, but the result is false.
                if (p.state != TouchPoint::Down) {
                    ok = false;
                    continue;
                }
                slot = freeSlot();
                // With all ten slots taken, an eleventh contact is dropped in the same way.
                if (slot < 0) {
                    ok = false;
                    continue;
                }
                m_slots[size_t(slot)] = p.id;
                add(events, EV_ABS, ABS_MT_SLOT, slot);
                // The mask keeps the id within 0 to 65535, the range createUinput declares: 65535
                // is followed by 0. It can thus never become -1, which means a lifted contact.
                add(events, EV_ABS, ABS_MT_TRACKING_ID, m_nextTracking++ & 0xffff);
            } else {
                // The events that follow apply to the slot selected here. A repeated Down for a
                // tracked id lands here too and acts as a move.
                add(events, EV_ABS, ABS_MT_SLOT, slot);
            }
            if (p.state == TouchPoint::Up) {
                add(events, EV_ABS, ABS_MT_TRACKING_ID, -1);
                m_slots[size_t(slot)] = -1;
                continue;
            }
            add(events, EV_ABS, ABS_MT_POSITION_X, p.x);
            add(events, EV_ABS, ABS_MT_POSITION_Y, p.y);
            // One size is sent per contact, the larger side: 12 by 20 gives 20.
            add(events, EV_ABS, ABS_MT_TOUCH_MAJOR, std::max(p.width, p.height));
            add(events, EV_ABS, ABS_MT_PRESSURE, p.pressure);
        }
        // Single-touch view of the first contact still down, for readers without slots.
        const auto first = std::find_if(frame.begin(), frame.end(),
                                        [](const TouchPoint &p) { return p.state != TouchPoint::Up; });
        // Taken from the slot table after the loop, so contacts missing from this frame still
        // count. BTN_TOUCH is sent only when the first contact lands or the last one lifts.
        const bool touching = std::any_of(m_slots.begin(), m_slots.end(), [](int id) { return id >= 0; });
        if (touching != m_touching) {
            add(events, EV_KEY, BTN_TOUCH, touching ? 1 : 0);
            m_touching = touching;
        }
        if (first != frame.end()) {
            add(events, EV_ABS, ABS_X, first->x);
            add(events, EV_ABS, ABS_Y, first->y);
        }
        // Readers act on the collected events only at this report, so the frame's contacts change
        // together.
        add(events, EV_SYN, SYN_REPORT, 0);
        const size_t bytes = events.size() * sizeof(input_event);
        const char *data = reinterpret_cast<const char *>(events.data());
        size_t written = 0;
        // A short write goes on from where it stopped and an interrupted one is repeated. Other
        // errors, such as a full queue on a non-blocking descriptor, end the frame with false.
        while (written < bytes) {
            const ssize_t n = write(m_fd, data + written, bytes - written);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            written += size_t(n);
        }
        return ok;
    }

private:
    static void add(std::vector<input_event> &events, int type, int code, int value)
    {
        input_event e;
        std::memset(&e, 0, sizeof e);
        e.type = uint16_t(type);
        e.code = uint16_t(code);
        e.value = value;
        events.push_back(e);
    }
    int slotOf(int id) const
    {
        // The value -1 serves as both free mark and "not found": freeSlot() searches for -1 and
        // gets -1 back when the table is full.
        const auto it = std::find(m_slots.begin(), m_slots.end(), id);
        return it == m_slots.end() ? -1 : int(it - m_slots.begin());
    }
    int freeSlot() const { return slotOf(-1); }

    int m_fd;
    bool m_owned;
    std::array<int, TouchInjector::kMaxContacts> m_slots;
    int m_nextTracking = 1;
    bool m_touching = false;
};

// Enables an axis and gives it the range 0 to max, both included. This has to happen before
// UI_DEV_CREATE.
bool setAbs(int fd, int code, int max)
{
    uinput_abs_setup abs;
    std::memset(&abs, 0, sizeof abs);
    abs.code = uint16_t(code);
    abs.absinfo.minimum = 0;
    abs.absinfo.maximum = max;
    return ioctl(fd, UI_SET_ABSBIT, code) == 0 && ioctl(fd, UI_ABS_SETUP, &abs) == 0;
}

} // namespace

bool TouchInjector::uinputWritable()
{
    return access(kDevice, W_OK) == 0;
}

std::unique_ptr<TouchInjector> TouchInjector::uinputStream(int fd)
{
    return std::make_unique<UinputTouchInjector>(fd, false);
}

std::unique_ptr<TouchInjector> TouchInjector::createUinput(int desktopWidth, int desktopHeight, std::string *error)
{
    const int fd = open(kDevice, O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (error)
            *error = std::string(kDevice) + ": " + std::strerror(errno);
        return nullptr;
    }
    // The last pixel is one less than the size: 1920 gives 1919. The lower limit of 1 keeps the
    // range from being empty for a size of 0 or 1.
    const int maxX = std::max(desktopWidth - 1, 1);
    const int maxY = std::max(desktopHeight - 1, 1);
    // The chain stops at the first failing call, so errno still tells its reason below.
    // INPUT_PROP_DIRECT marks a screen touched directly, as opposed to a touchpad that moves a
    // pointer.
    bool ok = ioctl(fd, UI_SET_EVBIT, EV_KEY) == 0 && ioctl(fd, UI_SET_KEYBIT, BTN_TOUCH) == 0
            && ioctl(fd, UI_SET_EVBIT, EV_ABS) == 0 && ioctl(fd, UI_SET_EVBIT, EV_SYN) == 0
            && ioctl(fd, UI_SET_PROPBIT, INPUT_PROP_DIRECT) == 0 && setAbs(fd, ABS_X, maxX) && setAbs(fd, ABS_Y, maxY)
            && setAbs(fd, ABS_MT_SLOT, TouchInjector::kMaxContacts - 1) && setAbs(fd, ABS_MT_TRACKING_ID, 0xffff)
            && setAbs(fd, ABS_MT_POSITION_X, maxX) && setAbs(fd, ABS_MT_POSITION_Y, maxY)
            && setAbs(fd, ABS_MT_TOUCH_MAJOR, std::max(maxX, maxY)) && setAbs(fd, ABS_MT_PRESSURE, 1024);
    if (ok) {
        uinput_setup setup;
        std::memset(&setup, 0, sizeof setup);
        setup.id.bustype = BUS_VIRTUAL;
        // The structure is zeroed and one byte less than the field is copied, so the name stays
        // terminated.
        std::strncpy(setup.name, "Touch-back touch screen", UINPUT_MAX_NAME_SIZE - 1);
        ok = ioctl(fd, UI_DEV_SETUP, &setup) == 0 && ioctl(fd, UI_DEV_CREATE) == 0;
    }
    if (!ok) {
        // The message is built before close(), which could change errno. Creating the device is
        // the last step, so on failure there is none to destroy.
        if (error)
            *error = std::string("setting the touch device up failed: ") + std::strerror(errno);
        close(fd);
        return nullptr;
    }
    return std::make_unique<UinputTouchInjector>(fd, true);
}

} // namespace platform
