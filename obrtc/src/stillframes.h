#pragma once

#include <cstdint>
#include <vector>

typedef struct _GstBuffer GstBuffer;
typedef struct _GstElement GstElement;

namespace obrtc {

// The H.264 stream of an encoder, followed as it is written, so that frames of its own can go
// between the encoder's: a frame of nothing but skipped macroblocks shows the reference picture
// again at no cost. Such a frame is a reference frame that takes the next frame number and
// picture order; the encoder's later frames are numbered after it (frame_num and
// pic_order_cnt_lsb are fields of fixed width: rewritten in place). Only the streams whose
// structure makes this exact are followed: Annex B access units, CAVLC, one slice group, frame
// pictures, one active reference (the frame before, however the list is written), picture order
// of type 0 or 2, no weighted prediction and no memory management operations. Anything else stops
// it until the next IDR picture.
class H264Repeater
{
public:
    // Takes an access unit of the encoder. Returns true when it was renumbered (`unit` then holds
    // the new bytes).
    bool encoded(std::vector<uint8_t> &unit);
    // Whether a repeat can be sent now: an IDR picture and everything after it was followed.
    bool canRepeat() const { return m_following; }
    // An access unit (start code and one slice) that shows the last picture again; empty when
    // canRepeat() is false.
    std::vector<uint8_t> repeat();
    // An access unit came that could not be followed after repeats were sent: the decoder's
    // picture is not the encoder's until the next IDR picture (the caller asks for one).
    bool broken() const { return m_broken; }
    // The coarsest quantiser of the encoder's last picture (its slices'), 0 before one.
    int lastQp() const { return m_lastQp; }
    void clearBroken() { m_broken = false; }

private:
    struct Sps
    {
        bool valid = false;
        int log2MaxFrameNum = 0;
        int pocType = 0;
        int log2MaxPocLsb = 0;
        int refFrames = 0;
        int widthMbs = 0;
        int heightMbs = 0;
    };
    struct Pps
    {
        bool valid = false;
        int id = 0;
        bool bottomFieldPicOrder = false;
        int refIdxDefault = 0; // num_ref_idx_l0_default_active_minus1
        int picInitQp = 26;
        bool deblockingControl = false;
        bool redundantPicCnt = false;
        bool supported = false;
    };
    bool readSps(const std::vector<uint8_t> &rbsp);
    bool readPps(const std::vector<uint8_t> &rbsp);
    void stop();

    Sps m_sps;
    Pps m_pps;
    bool m_following = false;
    bool m_broken = false;
    // Repeats sent since the last IDR picture: the encoder's numbers are behind ours.
    bool m_renumbering = false;
    int m_refIdc = 2;
    int m_qp = 26;
    int m_lastQp = 0;
    uint32_t m_frameNum = 0; // of the last frame sent
    uint32_t m_pocLsb = 0;
};

// The send bin's side. Each raw picture carries the number of its content (the capture hands
// the same picture on again while the screen is still: the same number). A picture that is the
// one the encoder took last, and coded, does not reach the encoder while its stream can be
// followed and no key frame is asked for: a frame of skipped macroblocks goes out in its place,
// with its time stamps. Until then the encoder refines the picture: a repeat goes to it while its
// last picture was coded coarser than its quantiser floor, at most a few times. Pictures without
// a number are all encoded.
namespace StillFrames {
// A number for a new picture's content, never 0.
uint64_t newPicture();
void markPicture(GstBuffer *buffer, uint64_t picture);
uint64_t pictureOf(GstBuffer *buffer);
// Follows an H.264 encoder (openh264enc: byte-stream, whole access units) for as long as it lives.
void attach(GstElement *encoder);
// Frames sent in place of repeated pictures so far by the encoder's follower (0 without one).
uint64_t framesSent(GstElement *encoder);
} // namespace StillFrames

} // namespace obrtc
