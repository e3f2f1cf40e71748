// Fuzz entry for the data-channel frame parser: every input is parsed as a
// frame of each kind; what parses must lie inside the input and serialise
// back to the same bytes, and no extension that passes the filter can leave
// the download folder.
#include <obrtc/datachannelframes.h>

#include <cstdlib>
#include <cstring>

using namespace obrtc::frames;

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    const char *data = reinterpret_cast<const char *>(bytes);
    (void)frameType(data, size);

    const char *payload = nullptr;
    size_t payloadSize = 0;
    if (parsePayload(data, size, &payload, &payloadSize) == ParseError::None) {
        check(payload >= data + PayloadHeaderSize);
        check(payload + payloadSize <= data + size);
    }

    FileChunk chunk;
    if (parseFileChunk(data, size, &chunk) == ParseError::None) {
        check(chunk.id.size() == FileIdLength);
        check(chunk.data >= data && chunk.data + chunk.dataSize == data + size);
        check(chunk.header.chunkSize <= chunkDataBudget(chunk.header.nameLength, chunk.header.extensionLength));
        check(chunk.header.sentBytes <= chunk.header.totalSize);
        const std::string again
            = serializeFileChunk(chunk.header, chunk.id, chunk.name, chunk.extension, chunk.data, chunk.dataSize);
        // The flag bytes may hold any non-zero value on the wire.
        check(again.size() == size);
        check(std::memcmp(again.data(), data, LastFlagOffset) == 0);
        check(std::memcmp(again.data() + FileHeaderSize, data + FileHeaderSize, size - FileHeaderSize) == 0);
        const std::string extension = safeExtension(chunk.extension);
        check(extension.size() <= MaxExtensionLength);
        check(extension.find('/') == std::string::npos && extension.find('\\') == std::string::npos);
        check(extension.find("..") == std::string::npos);
    }
    return 0;
}
