#pragma once

#include <QString>

typedef struct _GstElement GstElement;

namespace obrtc {

// A decoder bin that decodes with a hardware element and switches for good to
// a software element when the hardware one fails (an error, a refused format,
// or more than 60 failing frames in a row). The failure is not reported as an
// error of the pipeline; a key frame is requested after the switch.
GstElement *createFallbackVideoDecoder(GstElement *hardware, GstElement *software);

// The name of the element currently decoding in a decoder the factory made
// ("FFmpeg" for avdec_h264), or an empty text.
QString decoderImplementation(GstElement *decoder);

} // namespace obrtc
