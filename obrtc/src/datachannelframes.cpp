/*
 * Converts between the data channel's byte frames and typed values. A received frame goes through
 * frameType, whose result tells the caller whether parsePayload or parseFileChunk applies; the two
 * serializers write the layouts those parsers read. Payload and chunk data come back as pointers
 * into the caller's buffer, which must outlive them, while the id, name and extension are copied.
 * No state is kept between calls.
 */
#include <obrtc/datachannelframes.h>

#include <cstring>

namespace obrtc {
namespace frames {

namespace {

int32_t readInt32(const char *data)
{
    // Copied rather than cast, because a field may start at an address not aligned for int32_t.
    // The caller must have checked that four bytes are there.
    int32_t value;
    std::memcpy(&value, data, sizeof value);
    return value;
}

uint32_t readUint32(const char *data)
{
    uint32_t value;
    std::memcpy(&value, data, sizeof value);
    return value;
}

void appendUint32(std::string &out, uint32_t value)
{
    char bytes[4];
    std::memcpy(bytes, &value, sizeof value);
    out.append(bytes, 4);
}

bool isIdText(const std::string &id)
{
    if (id.size() != FileIdLength)
        return false;
    for (size_t i = 0; i < id.size(); ++i) {
        const char c = id[i];
        // The hyphens of 8-4-4-4-12 fall at 8, 8+1+4 = 13, 18 and 23; both letter cases pass,
        // braces do not.
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-')
                return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) {
            return false;
        }
    }
    return true;
}

} // namespace

const char *parseErrorText(ParseError error)
{
    // Without a default label the compiler can warn when a new ParseError has no text here.
    switch (error) {
    case ParseError::None:
        return "no error";
    case ParseError::Short:
        return "frame shorter than its header";
    case ParseError::LengthMismatch:
        return "declared lengths do not match the frame size";
    case ParseError::BadId:
        return "malformed file id";
    case ParseError::OverBudget:
        return "name, extension or chunk over the chunk budget";
    case ParseError::BadSizes:
        return "inconsistent file sizes";
    case ParseError::UnknownType:
        return "unknown frame type";
    }
    return "unknown error";
}

int32_t frameType(const char *data, size_t size)
{
    if (!data || size < 4)
        return 0;
    return readInt32(data);
}

ParseError parsePayload(const char *data, size_t size, const char **payload, size_t *payloadSize)
{
    if (!data || size < PayloadHeaderSize)
        return ParseError::Short;
    const int32_t type = readInt32(data);
    if (type != Text && type != RawData)
        return ParseError::UnknownType;
    const int32_t length = readInt32(data + 4);
    // The subtraction cannot wrap, as the size was checked above. In a 20-byte frame a length of
    // 12 passes and 13 is refused.
    if (length < 0 || size_t(length) > size - PayloadHeaderSize)
        return ParseError::LengthMismatch;
    *payload = data + PayloadHeaderSize;
    *payloadSize = size_t(length);
    return ParseError::None;
}

uint32_t chunkDataBudget(uint32_t nameLength, uint32_t extensionLength)
{
    // Added in 64 bits so that two huge lengths cannot wrap to a small sum. A 20-byte name and a
    // 3-byte extension leave 16316 - 23 = 16293 bytes.
    const uint64_t used = uint64_t(nameLength) + extensionLength;
    return used >= ChunkBudget ? 0 : uint32_t(ChunkBudget - used);
}

// The chunk is filled before the last checks run, so its contents count only when None is
// returned.
ParseError parseFileChunk(const char *data, size_t size, FileChunk *chunk)
{
    if (!data || size < FileHeaderSize)
        return ParseError::Short;
    if (readInt32(data) != File)
        return ParseError::UnknownType;
    FileChunkHeader &h = chunk->header;
    h.totalSize = readUint32(data + 4);
    h.sentBytes = readUint32(data + 8);
    h.chunkSize = readUint32(data + 12);
    h.idLength = readUint32(data + 16);
    h.nameLength = readUint32(data + 20);
    h.extensionLength = readUint32(data + 24);
    h.last = data[LastFlagOffset] != 0;
    h.cancelled = data[CancelledFlagOffset] != 0;
    // Summed in 64 bits: four 32-bit lengths cannot overflow it.
    const uint64_t declared = uint64_t(h.idLength) + h.nameLength + h.extensionLength + h.chunkSize;
    // This equality keeps the copies below, and the data pointer, within the received bytes.
    if (declared != uint64_t(size - FileHeaderSize))
        return ParseError::LengthMismatch;
    size_t offset = FileHeaderSize;
    chunk->id.assign(data + offset, h.idLength);
    offset += h.idLength;
    chunk->name.assign(data + offset, h.nameLength);
    offset += h.nameLength;
    chunk->extension.assign(data + offset, h.extensionLength);
    offset += h.extensionLength;
    chunk->data = data + offset;
    chunk->dataSize = h.chunkSize;
    if (!isIdText(chunk->id))
        return ParseError::BadId;
    // A budget of 0 refuses even a chunk without data.
    const uint32_t budget = chunkDataBudget(h.nameLength, h.extensionLength);
    if (budget == 0 || h.chunkSize > budget)
        return ParseError::OverBudget;
    // sentBytes includes this chunk: the first 1000 bytes of a file carry 1000, not 0.
    if (h.sentBytes > h.totalSize || h.sentBytes < h.chunkSize)
        return ParseError::BadSizes;
    return ParseError::None;
}

std::string serializePayload(int32_t type, const char *payload, size_t size)
{
    std::string out;
    out.reserve(PayloadHeaderSize + size);
    appendUint32(out, uint32_t(type));
    appendUint32(out, uint32_t(size));
    if (size)
        out.append(payload, size);
    return out;
}

// The four lengths are taken from the arguments; the header's own chunkSize, idLength, nameLength
// and extensionLength are ignored. Seven 4-byte fields put the flags at 28 and 29.
std::string serializeFileChunk(const FileChunkHeader &header, const std::string &id, const std::string &name,
                               const std::string &extension, const char *data, size_t dataSize)
{
    std::string out;
    out.reserve(FileHeaderSize + id.size() + name.size() + extension.size() + dataSize);
    appendUint32(out, uint32_t(File));
    appendUint32(out, header.totalSize);
    appendUint32(out, header.sentBytes);
    appendUint32(out, uint32_t(dataSize));
    appendUint32(out, uint32_t(id.size()));
    appendUint32(out, uint32_t(name.size()));
    appendUint32(out, uint32_t(extension.size()));
    out.push_back(header.last ? 1 : 0);
    out.push_back(header.cancelled ? 1 : 0);
    out += id;
    out += name;
    out += extension;
    if (dataSize)
        out.append(data, dataSize);
    return out;
}

std::string safeExtension(const std::string &extension)
{
    // Counted in bytes: 16 ASCII letters fit, but only 8 two-byte ones.
    if (extension.size() > MaxExtensionLength)
        return {};
    if (extension.find("..") != std::string::npos)
        return {};
    for (const char c : extension) {
        // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would count as a control
        // character without this cast.
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || c == ':' || c == '.' || u < 0x20 || u == 0x7f)
            return {};
    }
    return extension;
}

} // namespace frames
} // namespace obrtc
