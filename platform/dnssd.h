#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

// The DNS-SD client interface, bound at run time to the system's compatibility library.
// Error codes and reply layouts are those of the dns_sd client API.
using DNSServiceErrorType = int32_t;

namespace platform {
namespace dnssd {

struct OpaqueServiceRef;
using ServiceRef = OpaqueServiceRef *;
using Flags = uint32_t;

enum : DNSServiceErrorType {
    NoError = 0,
    ErrUnknown = -65537,
    ErrInvalid = -65549,
    ErrServiceNotRunning = -65563,
    ErrTimeout = -65568,
};

enum : Flags {
    FlagMoreComing = 0x1,
    FlagAdd = 0x2,
};

using BrowseReply = void (*)(ServiceRef ref, Flags flags, uint32_t interfaceIndex, DNSServiceErrorType error,
                             const char *serviceName, const char *regType, const char *replyDomain, void *context);
using ResolveReply = void (*)(ServiceRef ref, Flags flags, uint32_t interfaceIndex, DNSServiceErrorType error,
                              const char *fullName, const char *hostTarget, uint16_t portNetworkOrder,
                              uint16_t txtLength, const unsigned char *txtRecord, void *context);

// The compatibility library warns on stderr about every program that uses it, unless the
// environment says not to. This sets that variable: changing the environment while other threads
// run can crash them (the C library's getenv is not guarded against it), so call it only before
// the process starts any thread, first thing in main. Nothing here changes the environment.
void silenceLibraryWarning();
// Binds the library by this name instead of the default "libdns_sd.so.1". Only effective before
// the first call below.
void setLibraryName(const QString &name);
// True when the library and all its entry points were found.
bool isAvailable();

// The calls of the client API. Without the library every call fails with ErrServiceNotRunning,
// refSockFD gives -1 and txtRecordGetCount gives 0. A null domain means the default domains.
DNSServiceErrorType browse(ServiceRef *ref, Flags flags, uint32_t interfaceIndex, const char *regType,
                           const char *domain, BrowseReply callback, void *context);
DNSServiceErrorType resolve(ServiceRef *ref, Flags flags, uint32_t interfaceIndex, const char *name,
                            const char *regType, const char *domain, ResolveReply callback, void *context);
int refSockFD(ServiceRef ref);
DNSServiceErrorType processResult(ServiceRef ref);
void refDeallocate(ServiceRef ref);
uint16_t txtRecordGetCount(uint16_t txtLength, const void *txtRecord);
DNSServiceErrorType txtRecordGetItemAtIndex(uint16_t txtLength, const void *txtRecord, uint16_t itemIndex,
                                            uint16_t keyBufferLength, char *key, uint8_t *valueLength,
                                            const void **value);

// Starting an operation asks the daemon and waits for its answer, which a stalled daemon never
// gives in time. startAsync runs `start` on a thread of its own and hands the outcome to `done`
// on the main thread, unless `alive` has been cleared by then: a started operation is then
// deallocated instead.
using StartFunction = std::function<DNSServiceErrorType(ServiceRef *)>;
using DoneFunction = std::function<void(DNSServiceErrorType, ServiceRef)>;
void startAsync(StartFunction start, DoneFunction done, std::shared_ptr<bool> alive);

} // namespace dnssd
} // namespace platform
