/*
 * Spares an H.264 encoder the pictures that haven't changed: in their place it sends P frames,
 * written here, that skip every macroblock. A probe on the encoder's sink compares the number
 * marked on each raw buffer with the last one and either lets the buffer through or drops it and
 * pushes a repeat from the source pad. A probe on the source pad lets H264Repeater follow the
 * encoder's own frames and renumber those that come after repeats. Both probes share one Follower.
 * Buffers need markPicture before they reach the encoder; an unmarked one has number 0 and is
 * always encoded.
 */
#include <obrtc/stillframes.h>

#include <obrtc/gstincludes.h>

#include <QDebug>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>

namespace obrtc {

namespace {

// The payload of a NAL unit without its emulation prevention bytes.
std::vector<uint8_t> unescape(const uint8_t *data, size_t size)
{
    std::vector<uint8_t> rbsp;
    rbsp.reserve(size);
    int zeros = 0;
    for (size_t i = 0; i < size; ++i) {
        // The bytes 00 00 03 01 become 00 00 01; the zero count restarts after the dropped 3, as
        // it does in escapeInto.
        if (zeros >= 2 && data[i] == 3) {
            zeros = 0;
            continue;
        }
        zeros = data[i] == 0 ? zeros + 1 : 0;
        rbsp.push_back(data[i]);
    }
    return rbsp;
}

// The inverse of unescape, appending to out. It is needed after renumbering too, since new header
// bits can form a 00 00 01 that a decoder would take for a start code.
void escapeInto(std::vector<uint8_t> &out, const std::vector<uint8_t> &rbsp)
{
    int zeros = 0;
    for (uint8_t byte : rbsp) {
        if (zeros >= 2 && byte <= 3) {
            out.push_back(3);
            zeros = 0;
        }
        zeros = byte == 0 ? zeros + 1 : 0;
        out.push_back(byte);
    }
}

// Reads bits from the highest of each byte down. Reading past the end gives 0 and sets a lasting
// flag, so a parser can read a whole header and check overrun() once. It holds a reference: the
// data must outlive the reader.
class BitReader
{
public:
    explicit BitReader(const std::vector<uint8_t> &data) : m_data(data) {}
    size_t position() const { return m_bit; }
    bool overrun() const { return m_overrun; }
    uint32_t bits(int count)
    {
        uint32_t value = 0;
        for (int i = 0; i < count; ++i) {
            if (m_bit >= m_data.size() * 8) {
                m_overrun = true;
                return 0;
            }
            value = (value << 1) | ((m_data[m_bit / 8] >> (7 - m_bit % 8)) & 1);
            ++m_bit;
        }
        return value;
    }
    // Exp-Golomb code: count the zeros before the first one, then read as many bits. For 00110
    // there are two zeros, so the value is 3 plus the bits 10, which makes 5.
    uint32_t ue()
    {
        int zeros = 0;
        while (bits(1) == 0 && !m_overrun && zeros < 32)
            ++zeros;
        // Thirty-two zeros fit no value handled here, and the shift below would be undefined, so
        // this counts as an overrun.
        if (zeros >= 32) {
            m_overrun = true;
            return 0;
        }
        return ((uint32_t(1) << zeros) - 1) + bits(zeros);
    }
    // Signed values alternate by code: 1 is 1, 2 is -1, 3 is 2, 4 is -2.
    int32_t se()
    {
        const uint32_t k = ue();
        return k & 1 ? int32_t((k + 1) / 2) : -int32_t(k / 2);
    }

private:
    const std::vector<uint8_t> &m_data;
    size_t m_bit = 0;
    bool m_overrun = false;
};

// The counterpart of BitReader: appends bits from the highest of each byte down, adding a zeroed
// byte whenever the last one is full.
class BitWriter
{
public:
    void bits(uint32_t value, int count)
    {
        for (int i = count - 1; i >= 0; --i) {
            if (m_bit % 8 == 0)
                m_data.push_back(0);
            if ((value >> i) & 1)
                m_data.back() |= uint8_t(0x80 >> (m_bit % 8));
            ++m_bit;
        }
    }
    void ue(uint32_t value)
    {
        // For 5 the code is 6, binary 110, with length 2: two zeros are written, then the three
        // bits 110.
        const uint64_t code = uint64_t(value) + 1;
        int length = 0;
        while ((code >> length) > 1)
            ++length;
        bits(0, length);
        bits(uint32_t(code), length + 1);
    }
    void se(int32_t value) { ue(value > 0 ? uint32_t(2 * value - 1) : uint32_t(-2 * int64_t(value))); }
    // rbsp_trailing_bits
    std::vector<uint8_t> finish()
    {
        // The stop bit is written even when the data ends on a byte boundary, which then adds a
        // whole byte 0x80.
        bits(1, 1);
        while (m_bit % 8)
            bits(0, 1);
        return m_data;
    }

private:
    std::vector<uint8_t> m_data;
    size_t m_bit = 0;
};

// Overwrites `count` bits at `position` of an RBSP.
void overwrite(std::vector<uint8_t> &rbsp, size_t position, uint32_t value, int count)
{
    // There is no bounds check: callers must pass a field that was read without overrun. The width
    // stays the same, so nothing after the field moves.
    for (int i = 0; i < count; ++i) {
        const size_t bit = position + size_t(i);
        const uint8_t mask = uint8_t(0x80 >> (bit % 8));
        if ((value >> (count - 1 - i)) & 1)
            rbsp[bit / 8] |= mask;
        else
            rbsp[bit / 8] &= uint8_t(~mask);
    }
}

// Offsets into the access unit, from the header byte up to but not including end; start codes lie
// outside.
struct Nal
{
    size_t start; // first byte of the header
    size_t end;
};

// The NAL units of an Annex B access unit.
std::vector<Nal> nalUnits(const std::vector<uint8_t> &unit)
{
    std::vector<Nal> nals;
    const size_t size = unit.size();
    size_t i = 0;
    const auto startCodeAt = [&](size_t at) { return at + 2 < size && unit[at] == 0 && unit[at + 1] == 0 && unit[at + 2] == 1; };
    // Bytes before the first start code are skipped. In 00 00 00 01 the code is found at offset 1,
    // so the unit starts at 4.
    while (i + 2 < size && !startCodeAt(i))
        ++i;
    while (i + 2 < size) {
        const size_t start = i + 3;
        size_t next = start;
        while (next + 2 < size && !startCodeAt(next))
            ++next;
        // Without another start code the unit runs to the end of the buffer.
        size_t end = next + 2 < size ? next : size;
        // A four-byte start code's leading zero (and trailing zeros) belong to no unit.
        while (end > start && unit[end - 1] == 0)
            --end;
        if (end > start)
            nals.push_back({start, end});
        i = next;
    }
    return nals;
}

} // namespace

// Reads only as far as the picture size and the flag after it; what follows doesn't matter for
// slice headers or repeats.
bool H264Repeater::readSps(const std::vector<uint8_t> &rbsp)
{
    BitReader r(rbsp);
    Sps sps;
    const uint32_t profile = r.bits(8);
    r.bits(16); // constraint flags, level
    r.ue();     // seq_parameter_set_id
    // These profiles carry extra chroma and bit depth fields here; without reading them, every
    // later field would be taken from the wrong position.
    switch (profile) {
    case 100: case 110: case 122: case 244: case 44: case 83: case 86: case 118: case 128: case 138: case 139:
    case 134: case 135:
        if (r.ue() == 3)
            r.bits(1);
        r.ue();
        r.ue();
        r.bits(1);
        if (r.bits(1)) // scaling matrices: not followed
            return false;
        break;
    default:
        break;
    }
    // Coded as the width less 4: a coded 0 means 4 bits, so frame numbers run from 0 to 15 and
    // wrap.
    sps.log2MaxFrameNum = int(r.ue()) + 4;
    sps.pocType = int(r.ue());
    // Type 0 puts the low bits of the picture order in each slice, and type 2 derives the order
    // from the frame number. Type 1 isn't followed.
    if (sps.pocType == 0)
        sps.log2MaxPocLsb = int(r.ue()) + 4;
    else if (sps.pocType != 2)
        return false;
    sps.refFrames = int(r.ue());
    r.bits(1); // gaps_in_frame_num_value_allowed_flag
    sps.widthMbs = int(r.ue()) + 1;
    sps.heightMbs = int(r.ue()) + 1;
    const bool frameMbsOnly = r.bits(1);
    // Field coding is refused, since the slice header would hold more fields and the height would
    // count differently. A repeat refers to the frame before, so at least one reference frame is
    // needed.
    sps.valid = frameMbsOnly && !r.overrun() && sps.log2MaxFrameNum <= 16 && sps.log2MaxPocLsb <= 16
                && sps.refFrames >= 1;
    m_sps = sps;
    return sps.valid;
}

bool H264Repeater::readPps(const std::vector<uint8_t> &rbsp)
{
    BitReader r(rbsp);
    Pps pps;
    pps.id = int(r.ue());
    r.ue(); // seq_parameter_set_id
    const bool cabac = r.bits(1);
    pps.bottomFieldPicOrder = r.bits(1);
    const uint32_t sliceGroups = r.ue();
    pps.refIdxDefault = int(r.ue());
    r.ue(); // l1
    const bool weighted = r.bits(1);
    r.bits(2);
    // The parameter set stores the quantiser less 26, and each slice adds its own difference to
    // the result.
    pps.picInitQp = 26 + r.se();
    r.se();
    r.se();
    pps.deblockingControl = r.bits(1);
    r.bits(1); // constrained_intra_pred_flag
    pps.redundantPicCnt = r.bits(1);
    pps.valid = !r.overrun();
    // Repeats are written with Exp-Golomb codes, which rules out CABAC; slice groups and weighted
    // prediction would put further fields into the slices.
    pps.supported = pps.valid && !cabac && sliceGroups == 0 && !weighted;
    m_pps = pps;
    return pps.supported;
}

// Gives up following until the next usable IDR picture. If repeats were sent since the last one,
// the encoder's numbers no longer fit the stream, which the broken flag reports.
void H264Repeater::stop()
{
    if (m_renumbering)
        m_broken = true;
    m_following = false;
    m_renumbering = false;
}

// Reads the slice headers of one access unit, brings their numbers in line with what was sent, and
// returns true only when unit was replaced.
bool H264Repeater::encoded(std::vector<uint8_t> &unit)
{
    const std::vector<Nal> nals = nalUnits(unit);
    // New contents of the slices renumbered, by index into nals.
    std::vector<std::pair<size_t, std::vector<uint8_t>>> rewritten;
    bool slices = false;
    // The numbers a P picture must carry to follow the last frame sent. They wrap at the field
    // width: with 4 bits, frame number 15 is followed by 0 and order 14 by 0, as the order goes up
    // by 2 per frame.
    const uint32_t nextFrameNum = m_sps.valid ? (m_frameNum + 1) & ((uint32_t(1) << m_sps.log2MaxFrameNum) - 1) : 0;
    const uint32_t nextPoc = m_sps.valid && m_sps.pocType == 0
        ? (m_pocLsb + 2) & ((uint32_t(1) << m_sps.log2MaxPocLsb) - 1)
        : 0;
    bool idr = false;
    bool firstSlice = true;
    for (size_t n = 0; n < nals.size(); ++n) {
        const Nal &nal = nals[n];
        const uint8_t header = unit[nal.start];
        const int refIdc = (header >> 5) & 3;
        const int type = header & 0x1f;
        if (type == 7 || type == 8) {
            // New parameters: followed again from the IDR picture that comes with them (a slice
            // of another picture after repeats breaks the stream, see below).
            const std::vector<uint8_t> rbsp = unescape(&unit[nal.start + 1], nal.end - nal.start - 1);
            if (type == 7)
                readSps(rbsp);
            else
                readPps(rbsp);
            m_following = false;
            continue;
        }
        if (type != 1 && type != 5)
            continue;
        slices = true;
        if (type == 5)
            idr = true;
        // A P slice can be numbered only from an IDR picture already followed; before that there
        // is nothing to count from.
        if (!m_sps.valid || !m_pps.supported || (type == 1 && !m_following)) {
            stop();
            continue;
        }
        std::vector<uint8_t> rbsp = unescape(&unit[nal.start + 1], nal.end - nal.start - 1);
        BitReader r(rbsp);
        r.ue(); // first_mb_in_slice
        const uint32_t sliceType = r.ue() % 5;
        const bool samePps = int(r.ue()) == m_pps.id;
        // The position is kept so that the number can be overwritten in place later.
        const size_t frameNumAt = r.position();
        const uint32_t frameNum = r.bits(m_sps.log2MaxFrameNum);
        if (type == 5)
            r.ue(); // idr_pic_id
        size_t pocAt = 0;
        uint32_t poc = 0;
        if (m_sps.pocType == 0) {
            pocAt = r.position();
            poc = r.bits(m_sps.log2MaxPocLsb);
            if (m_pps.bottomFieldPicOrder)
                r.se();
        }
        if (m_pps.redundantPicCnt)
            r.ue();
        bool supported = samePps && refIdc != 0 && (sliceType == 0 || sliceType == 2 || sliceType == 4);
        if (sliceType == 0) {
            // The override holds the reference count less one, so 0 means a single reference, the
            // frame sent last. The parameter set's default is held to the same.
            if (r.bits(1)) // num_ref_idx_active_override_flag
                supported = supported && r.ue() == 0;
            else
                supported = supported && m_pps.refIdxDefault == 0;
            // The list may be reordered to put the frame before first (openh264 does so on every
            // P slice): that is the frame sent last, ours or the encoder's, the same either way.
            if (r.bits(1)) { // ref_pic_list_modification_flag_l0
                // The accepted commands are 0 with a difference of 0, meaning the frame just
                // before, and then 3, which ends the list.
                const uint32_t idc = r.ue();
                supported = supported && idc == 0 && r.ue() == 0 && r.ue() == 3;
            }
        }
        if (type == 5) {
            r.bits(1);                               // no_output_of_prior_pics_flag
            supported = supported && r.bits(1) == 0; // long_term_reference_flag
        } else {
            supported = supported && r.bits(1) == 0; // adaptive_ref_pic_marking_mode_flag
        }
        const int qp = m_pps.picInitQp + r.se();
        // The coarsest slice counts: a picture is as sharp as its worst part, and onRaw uses this
        // to decide on refining.
        m_lastQp = firstSlice ? qp : std::max(m_lastQp, qp);
        firstSlice = false;
        if (!supported || r.overrun()) {
            stop();
            continue;
        }
        m_refIdc = refIdc;
        m_qp = qp;
        // An IDR picture restarts the counting with the encoder's own numbers, so repeats sent
        // before it no longer matter.
        if (type == 5) {
            m_following = true;
            m_renumbering = false;
            m_frameNum = frameNum;
            m_pocLsb = poc;
            continue;
        }
        // Without repeats since the IDR picture the numbers fit already. After IDR 0 and one
        // repeat numbered 1, the encoder's next frame also says 1 and is rewritten to 2.
        if (frameNum == nextFrameNum && (m_sps.pocType != 0 || poc == nextPoc))
            continue;
        overwrite(rbsp, frameNumAt, nextFrameNum, m_sps.log2MaxFrameNum);
        if (m_sps.pocType == 0)
            overwrite(rbsp, pocAt, nextPoc, m_sps.log2MaxPocLsb);
        rewritten.emplace_back(n, std::move(rbsp));
    }
    // Moves on once per access unit, after its last slice, since all slices of a picture carry the
    // same numbers.
    if (slices && !idr && m_following) {
        m_frameNum = nextFrameNum;
        m_pocLsb = nextPoc;
    }
    // A slice that couldn't be followed ends the following, and the slices already rewritten are
    // then discarded too.
    if (rewritten.empty() || !m_following)
        return false;
    std::vector<uint8_t> out;
    out.reserve(unit.size() + 16);
    size_t copied = 0;
    size_t next = 0;
    for (size_t n = 0; n < nals.size(); ++n) {
        // Units that weren't rewritten are copied along with the bytes before the next rewritten
        // one, or with the rest at the end.
        if (next >= rewritten.size() || rewritten[next].first != n)
            continue;
        // Everything up to the unit's payload as it was (start code and header), then the new payload.
        out.insert(out.end(), unit.begin() + long(copied), unit.begin() + long(nals[n].start + 1));
        escapeInto(out, rewritten[next].second);
        copied = nals[n].end;
        ++next;
    }
    out.insert(out.end(), unit.begin() + long(copied), unit.end());
    unit.swap(out);
    return true;
}

// Writes one P frame that shows the last frame again and counts it as sent. The result is empty
// while no stream is followed, so callers check canRepeat() first.
std::vector<uint8_t> H264Repeater::repeat()
{
    if (!m_following)
        return {};
    const uint32_t frameNum = (m_frameNum + 1) & ((uint32_t(1) << m_sps.log2MaxFrameNum) - 1);
    const uint32_t poc = m_sps.pocType == 0 ? (m_pocLsb + 2) & ((uint32_t(1) << m_sps.log2MaxPocLsb) - 1) : 0;
    BitWriter w;
    w.ue(0); // first_mb_in_slice
    w.ue(5); // P, and every slice of the picture is
    w.ue(uint32_t(m_pps.id));
    w.bits(frameNum, m_sps.log2MaxFrameNum);
    if (m_sps.pocType == 0) {
        w.bits(poc, m_sps.log2MaxPocLsb);
        if (m_pps.bottomFieldPicOrder)
            w.se(0);
    }
    if (m_pps.redundantPicCnt)
        w.ue(0);
    // A default of several references is overridden to one, the frame sent last.
    if (m_pps.refIdxDefault != 0) {
        w.bits(1, 1); // one reference picture
        w.ue(0);
    } else {
        w.bits(0, 1);
    }
    w.bits(0, 1); // ref_pic_list_modification_flag_l0
    w.bits(0, 1); // adaptive_ref_pic_marking_mode_flag: the sliding window
    // The quantiser of the picture it shows again (the receiver's statistics read it; no
    // residual is coded).
    w.se(m_qp - m_pps.picInitQp);
    if (m_pps.deblockingControl)
        w.ue(1); // no deblocking: nothing to smooth
    // A picture of 120 by 68 macroblocks gives a run of 8160. With nothing coded, each macroblock
    // is copied from the reference.
    w.ue(uint32_t(m_sps.widthMbs * m_sps.heightMbs)); // mb_skip_run: all of them
    const std::vector<uint8_t> rbsp = w.finish();
    // The header is type 1 with the reference value of the last frame followed: 3 gives 0x61. The
    // repeat must be a reference, as the next frame predicts from it.
    std::vector<uint8_t> unit = {0, 0, 0, 1, uint8_t((m_refIdc << 5) | 1)};
    escapeInto(unit, rbsp);
    // The encoder doesn't know of this frame, so from here its own frames need new numbers until
    // the next IDR picture.
    m_frameNum = frameNum;
    m_pocLsb = poc;
    m_renumbering = true;
    return unit;
}

namespace StillFrames {

namespace {

GQuark pictureQuark()
{
    static const GQuark quark = g_quark_from_static_string("ob-picture");
    return quark;
}

const char *const FollowerKey = "ob-still-frames";
// Repeats of a picture encoded at most to refine it (a few frames' time: a change is sharp soon
// after it, and a screen that changes once a second is not encoded every frame).
const int MaxRefinements = 4;

// The state shared by the two probes of one encoder. The mutex guards the repeater and the record
// of the last picture; the atomics are also used without it.
struct Follower
{
    std::mutex mutex;
    H264Repeater repeater;
    uint64_t lastPicture = 0; // the picture the encoder took last
    bool lastCoded = false;   // and coded (not skipped by its rate control)
    int qpFloor = 0;          // the encoder's
    int refinements = 0;      // repeats of the last picture encoded
    std::atomic<bool> keyAsked{false};
    std::atomic<uint64_t> sent{0};
};

// Set while a repeat is pushed, as the push runs the source pad's probe on the same thread. Being
// per thread, it doesn't hide another encoder's output on another thread.
thread_local bool pushingOwn = false;

using Shared = std::shared_ptr<Follower>;

Follower *follower(gpointer user)
{
    return static_cast<Shared *>(user)->get();
}

// Each probe and the encoder's data hold a heap-allocated shared_ptr of their own, so the Follower
// lives until the last of them is released.
void release(gpointer user)
{
    delete static_cast<Shared *>(user);
}

// Decides for each raw buffer whether the encoder gets it or a repeat goes out instead.
GstPadProbeReturn onRaw(GstPad *pad, GstPadProbeInfo *info, gpointer user)
{
    Follower *f = follower(user);
    if (info->type & GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM) {
        GstEvent *event = GST_PAD_PROBE_INFO_EVENT(info);
        if (gst_video_event_is_force_key_unit(event))
            f->keyAsked = true;
        // After new caps or a flush, the same picture has to be encoded again, so its number is
        // forgotten.
        if (GST_EVENT_TYPE(event) == GST_EVENT_CAPS || GST_EVENT_TYPE(event) == GST_EVENT_FLUSH_STOP) {
            std::lock_guard<std::mutex> lock(f->mutex);
            f->lastPicture = 0;
        }
        return GST_PAD_PROBE_OK;
    }
    GstBuffer *buffer = GST_PAD_PROBE_INFO_BUFFER(info);
    const uint64_t picture = pictureOf(buffer);
    std::vector<uint8_t> unit;
    {
        std::lock_guard<std::mutex> lock(f->mutex);
        const bool again = picture != 0 && picture == f->lastPicture && f->lastCoded;
        const bool refined = f->repeater.lastQp() <= f->qpFloor || f->refinements >= MaxRefinements;
        // Say picture 7 keeps coming and is coded each time above the quantiser floor: the first
        // buffer and four refinements go to the encoder, and the sixth becomes a repeat. A pending
        // key frame request lets the buffer through regardless.
        if (!again || !refined || f->keyAsked || !f->repeater.canRepeat()) {
            f->refinements = again ? f->refinements + 1 : 0;
            f->lastPicture = picture;
            // Stays false until onEncoded sees output. If the encoder skips the picture, the next
            // buffer with the same number is encoded rather than repeating an older one.
            f->lastCoded = false;
            return GST_PAD_PROBE_OK;
        }
        // Only the frame is made under the lock; the push comes after it is released, since that
        // runs downstream code.
        unit = f->repeater.repeat();
    }
    GstElement *encoder = gst_pad_get_parent_element(pad);
    GstPad *src = encoder ? gst_element_get_static_pad(encoder, "src") : nullptr;
    if (encoder)
        gst_object_unref(encoder);
    if (!src)
        return GST_PAD_PROBE_DROP;
    GstBuffer *frame = gst_buffer_new_memdup(unit.data(), unit.size());
    GST_BUFFER_PTS(frame) = GST_BUFFER_PTS(buffer);
    // Decoding order equals display order here, so both timestamps are the same.
    GST_BUFFER_DTS(frame) = GST_BUFFER_PTS(buffer);
    GST_BUFFER_DURATION(frame) = GST_BUFFER_DURATION(buffer);
    GST_BUFFER_FLAG_SET(frame, GST_BUFFER_FLAG_DELTA_UNIT);
    ++f->sent;
    pushingOwn = true;
    gst_pad_push(src, frame);
    pushingOwn = false;
    gst_object_unref(src);
    // The raw buffer ends here: the encoder keeps its last frame as reference, which shows the
    // same picture as the repeat.
    return GST_PAD_PROBE_DROP;
}

// Follows what the encoder puts out, and replaces the buffer when its frame had to be renumbered.
GstPadProbeReturn onEncoded(GstPad *pad, GstPadProbeInfo *info, gpointer user)
{
    Follower *f = follower(user);
    if (info->type & GST_PAD_PROBE_TYPE_EVENT_UPSTREAM) {
        if (gst_video_event_is_force_key_unit(GST_PAD_PROBE_INFO_EVENT(info)))
            f->keyAsked = true;
        return GST_PAD_PROBE_OK;
    }
    // A repeat has been counted by repeat() already; following it again would advance the numbers
    // twice.
    if (pushingOwn)
        return GST_PAD_PROBE_OK;
    GstBuffer *buffer = GST_PAD_PROBE_INFO_BUFFER(info);
    GstMapInfo map;
    if (!gst_buffer_map(buffer, &map, GST_MAP_READ))
        return GST_PAD_PROBE_OK;
    std::vector<uint8_t> unit(map.data, map.data + map.size);
    gst_buffer_unmap(buffer, &map);
    bool changed;
    bool broken;
    {
        std::lock_guard<std::mutex> lock(f->mutex);
        f->lastCoded = true;
        changed = f->repeater.encoded(unit);
        broken = f->repeater.broken();
        // Cleared at once, so that one break asks for one key frame.
        f->repeater.clearBroken();
    }
    // A buffer without the delta flag is a key frame and answers the pending request, so repeats
    // may go on.
    if (!GST_BUFFER_FLAG_IS_SET(buffer, GST_BUFFER_FLAG_DELTA_UNIT))
        f->keyAsked = false;
    if (broken) {
        // The decoder's reference is no longer the encoder's: a key frame puts them together again.
        qWarning() << "[Encoder] a frame could not follow the repeated ones; asking for a key frame";
        gst_pad_send_event(pad, gst_video_event_new_upstream_force_key_unit(GST_CLOCK_TIME_NONE, TRUE, 0));
    }
    if (changed) {
        GstBuffer *renumbered = gst_buffer_new_memdup(unit.data(), unit.size());
        // Takes over flags, timestamps and metadata but not the memory, which holds the new bytes.
        gst_buffer_copy_into(renumbered, buffer,
                             GstBufferCopyFlags(GST_BUFFER_COPY_FLAGS | GST_BUFFER_COPY_TIMESTAMPS | GST_BUFFER_COPY_META),
                             0, gsize(-1));
        // The probe replaces the buffer in the probe info, so it gives up the old reference and
        // passes on the new one.
        gst_buffer_unref(buffer);
        GST_PAD_PROBE_INFO_DATA(info) = renumbered;
    }
    return GST_PAD_PROBE_OK;
}

} // namespace

uint64_t newPicture()
{
    // Numbering starts at 1, which leaves 0 for buffers without a mark.
    static std::atomic<uint64_t> next{0};
    return ++next;
}

void markPicture(GstBuffer *buffer, uint64_t picture)
{
    // The number itself is stored in the pointer, so there is nothing to free with the buffer.
    gst_mini_object_set_qdata(GST_MINI_OBJECT(buffer), pictureQuark(), GSIZE_TO_POINTER(gsize(picture)), nullptr);
}

uint64_t pictureOf(GstBuffer *buffer)
{
    return uint64_t(GPOINTER_TO_SIZE(gst_mini_object_get_qdata(GST_MINI_OBJECT(buffer), pictureQuark())));
}

void attach(GstElement *encoder)
{
    if (!encoder)
        return;
    GstPad *sink = gst_element_get_static_pad(encoder, "sink");
    GstPad *src = gst_element_get_static_pad(encoder, "src");
    if (sink && src) {
        auto shared = std::make_shared<Follower>();
        // An encoder without this property keeps a floor of 0, and refining then mostly ends by
        // MaxRefinements.
        if (g_object_class_find_property(G_OBJECT_GET_CLASS(encoder), "qp-min")) {
            guint floor = 0;
            g_object_get(encoder, "qp-min", &floor, nullptr);
            shared->qpFloor = int(floor);
        }
        g_object_set_data_full(G_OBJECT(encoder), FollowerKey, new Shared(shared), release);
        gst_pad_add_probe(sink, GstPadProbeType(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM), onRaw,
                          new Shared(shared), release);
        gst_pad_add_probe(src, GstPadProbeType(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_EVENT_UPSTREAM),
                          onEncoded, new Shared(shared), release);
    }
    if (sink)
        gst_object_unref(sink);
    if (src)
        gst_object_unref(src);
}

// Counts the repeats pushed, not the encoder's own frames; an encoder that attach() wasn't used on
// gives 0.
uint64_t framesSent(GstElement *encoder)
{
    auto *shared = static_cast<Shared *>(g_object_get_data(G_OBJECT(encoder), FollowerKey));
    return shared ? (*shared)->sent.load() : 0;
}

} // namespace StillFrames

} // namespace obrtc
