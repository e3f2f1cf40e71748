#pragma once

// The binary frames of the data channel: text and raw payloads, and file
// chunks. Integers are little-endian (the host order of the x86-64 target)
// with no gap between fields. Parsing never trusts a declared length: every
// length is checked against the bytes actually received.
//
// Plain C++ with no Qt, so that the parser can be fuzzed on its own.

#include <cstddef>
#include <cstdint>
#include <string>

namespace obrtc {
namespace frames {

enum EventType : int32_t {
    File = 1,
    Text = 2,
    RawData = 3,
};

// Bytes before the variable parts of a file chunk.
constexpr size_t FileHeaderSize = 30;
// Bytes before the payload of a text or raw frame.
constexpr size_t PayloadHeaderSize = 8;
// Length of a file id as text (8-4-4-4-12 hexadecimal digits).
constexpr uint32_t FileIdLength = 36;
// Name, extension and data of one chunk share this budget, so that a full
// chunk frame is 30 + 36 + 16316 = 16382 bytes.
constexpr uint32_t ChunkBudget = 16316;
// A received extension longer than this is not used for a file name.
constexpr size_t MaxExtensionLength = 16;

struct FileChunkHeader
{
    uint32_t totalSize = 0;
    uint32_t sentBytes = 0;
    uint32_t chunkSize = 0;
    uint32_t idLength = FileIdLength;
    uint32_t nameLength = 0;
    uint32_t extensionLength = 0;
    bool last = false;
    bool cancelled = false;
};

struct FileChunk
{
    FileChunkHeader header;
    std::string id;
    std::string name;
    std::string extension;
    const char *data = nullptr; // points into the parsed frame
    size_t dataSize = 0;
};

enum class ParseError {
    None,
    Short,          // fewer bytes than the fixed header
    LengthMismatch, // declared lengths do not match the frame's size
    BadId,          // the id is not a 36-character id text
    OverBudget,     // name and extension leave no room, or the chunk is larger than its budget
    BadSizes,       // sentBytes beyond totalSize, or smaller than the chunk
    UnknownType,
};

const char *parseErrorText(ParseError error);

// The frame's type, or 0 when it is shorter than four bytes.
int32_t frameType(const char *data, size_t size);

// A text or raw frame: the payload's place within the frame.
ParseError parsePayload(const char *data, size_t size, const char **payload, size_t *payloadSize);

ParseError parseFileChunk(const char *data, size_t size, FileChunk *chunk);

// The data budget of a chunk for a name and extension of these byte lengths;
// 0 when they leave no room.
uint32_t chunkDataBudget(uint32_t nameLength, uint32_t extensionLength);

std::string serializePayload(int32_t type, const char *payload, size_t size);
std::string serializeFileChunk(const FileChunkHeader &header, const std::string &id, const std::string &name,
                               const std::string &extension, const char *data, size_t dataSize);

// Offsets of the flag bytes within a file-chunk frame.
constexpr size_t LastFlagOffset = 28;
constexpr size_t CancelledFlagOffset = 29;

// An extension that is safe as part of a file name in one folder: no path
// separators, no "..", no control characters, no drive colon, bounded
// length. Anything else becomes empty.
std::string safeExtension(const std::string &extension);

} // namespace frames
} // namespace obrtc
