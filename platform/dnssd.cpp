/*
 * Loads the DNS-SD client library with dlopen on first use and passes calls on through the
 * function pointers found in it. lib() binds once, and the outcome, good or bad, holds for the
 * rest of the process. The wrappers fetch the table from it and give a fixed fallback when nothing
 * was bound, so a different library name has to be set before the first of them runs. startAsync
 * moves a blocking start to its own thread and brings the outcome back through the application's
 * event loop.
 */
#include <platform/dnssd.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QMutex>

#include <dlfcn.h>
#include <thread>

namespace platform {
namespace dnssd {

namespace {

using BrowseFn = DNSServiceErrorType (*)(ServiceRef *, Flags, uint32_t, const char *, const char *, BrowseReply,
                                         void *);
using ResolveFn = DNSServiceErrorType (*)(ServiceRef *, Flags, uint32_t, const char *, const char *,
                                          const char *, ResolveReply, void *);
using SockFdFn = int (*)(ServiceRef);
using ProcessFn = DNSServiceErrorType (*)(ServiceRef);
using DeallocateFn = void (*)(ServiceRef);
using TxtCountFn = uint16_t (*)(uint16_t, const void *);
using TxtItemFn = DNSServiceErrorType (*)(uint16_t, const void *, uint16_t, uint16_t, char *, uint8_t *,
                                          const void **);

// The default state, with null pointers and loaded false, is what callers see when binding failed.
// The pointers may be called only while loaded is true.
struct Library
{
    bool loaded = false;
    BrowseFn browse = nullptr;
    ResolveFn resolve = nullptr;
    SockFdFn sockFd = nullptr;
    ProcessFn process = nullptr;
    DeallocateFn deallocate = nullptr;
    TxtCountFn txtCount = nullptr;
    TxtItemFn txtItem = nullptr;
};

// Guards the three variables below. The table is written at most once, before libraryBound can be
// seen as true by another caller, so the reference lib() returns can be read without the lock.
QMutex libraryMutex;
QString libraryName = QStringLiteral("libdns_sd.so.1");
bool libraryBound = false;
Library library;

const Library &lib()
{
    QMutexLocker locker(&libraryMutex);
    if (libraryBound)
        return library;
    // Set before the attempt, so a failed dlopen is final too: later calls return the empty table
    // without searching the disk again.
    libraryBound = true;
    // RTLD_NOW makes unresolved symbols fail here instead of at the first call through a pointer.
    // After success the handle is never closed, because the stored pointers need the library to
    // stay mapped.
    void *handle = dlopen(libraryName.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return library;
    Library l;
    l.browse = reinterpret_cast<BrowseFn>(dlsym(handle, "DNSServiceBrowse"));
    l.resolve = reinterpret_cast<ResolveFn>(dlsym(handle, "DNSServiceResolve"));
    l.sockFd = reinterpret_cast<SockFdFn>(dlsym(handle, "DNSServiceRefSockFD"));
    l.process = reinterpret_cast<ProcessFn>(dlsym(handle, "DNSServiceProcessResult"));
    l.deallocate = reinterpret_cast<DeallocateFn>(dlsym(handle, "DNSServiceRefDeallocate"));
    l.txtCount = reinterpret_cast<TxtCountFn>(dlsym(handle, "TXTRecordGetCount"));
    l.txtItem = reinterpret_cast<TxtItemFn>(dlsym(handle, "TXTRecordGetItemAtIndex"));
    // All or nothing: if just one of the seven symbols is missing, the shared table stays empty
    // and the handle is closed.
    l.loaded = l.browse && l.resolve && l.sockFd && l.process && l.deallocate && l.txtCount && l.txtItem;
    if (l.loaded)
        library = l;
    else
        dlclose(handle);
    return library;
}

} // namespace

void silenceLibraryWarning()
{
    qputenv("AVAHI_COMPAT_NOWARN", "1");
}

void setLibraryName(const QString &name)
{
    QMutexLocker locker(&libraryMutex);
    if (!libraryBound)
        libraryName = name;
}

bool isAvailable() { return lib().loaded; }

DNSServiceErrorType browse(ServiceRef *ref, Flags flags, uint32_t interfaceIndex, const char *regType,
                           const char *domain, BrowseReply callback, void *context)
{
    const Library &l = lib();
    if (!l.loaded)
        return ErrServiceNotRunning;
    // The compatibility library takes the empty text, not null, for the default domains.
    return l.browse(ref, flags, interfaceIndex, regType, domain ? domain : "", callback, context);
}

DNSServiceErrorType resolve(ServiceRef *ref, Flags flags, uint32_t interfaceIndex, const char *name,
                            const char *regType, const char *domain, ResolveReply callback, void *context)
{
    const Library &l = lib();
    if (!l.loaded)
        return ErrServiceNotRunning;
    // Checked after the library, so a null name still gives ErrServiceNotRunning when nothing is
    // bound.
    if (!name || !regType)
        return -65540; // BadParam
    return l.resolve(ref, flags, interfaceIndex, name, regType, domain ? domain : "", callback, context);
}

int refSockFD(ServiceRef ref)
{
    const Library &l = lib();
    return l.loaded && ref ? l.sockFd(ref) : -1;
}

DNSServiceErrorType processResult(ServiceRef ref)
{
    const Library &l = lib();
    if (!l.loaded)
        return ErrServiceNotRunning;
    return ref ? l.process(ref) : -65541; // BadReference
}

void refDeallocate(ServiceRef ref)
{
    const Library &l = lib();
    if (l.loaded && ref)
        l.deallocate(ref);
}

uint16_t txtRecordGetCount(uint16_t txtLength, const void *txtRecord)
{
    const Library &l = lib();
    return l.loaded ? l.txtCount(txtLength, txtRecord) : 0;
}

DNSServiceErrorType txtRecordGetItemAtIndex(uint16_t txtLength, const void *txtRecord, uint16_t itemIndex,
                                            uint16_t keyBufferLength, char *key, uint8_t *valueLength,
                                            const void **value)
{
    const Library &l = lib();
    if (!l.loaded)
        return ErrServiceNotRunning;
    return l.txtItem(txtLength, txtRecord, itemIndex, keyBufferLength, key, valueLength, value);
}

void startAsync(StartFunction start, DoneFunction done, std::shared_ptr<bool> alive)
{
    lib(); // bind on the calling thread
    // The thread is detached, so the caller returns at once. The lambda is mutable because done
    // and alive are moved on into the queued call.
    std::thread([start = std::move(start), done = std::move(done), alive = std::move(alive)]() mutable {
        ServiceRef ref = nullptr;
        const DNSServiceErrorType error = start(&ref);
        QCoreApplication *app = QCoreApplication::instance();
        // Without an application object there is no event loop to deliver to: done is never called
        // and the reference is released here. A null reference from a failed start is ignored by
        // refDeallocate.
        if (!app) {
            refDeallocate(ref);
            return;
        }
        QMetaObject::invokeMethod(
            app,
            [error, ref, done = std::move(done), alive = std::move(alive)]() {
                // The flag is read on the application's thread, just before done would run. It is
                // a plain bool, so it must be cleared on that same thread.
                if (*alive) {
                    done(error, ref);
                } else if (ref) {
                    // Released on another thread, so a slow release cannot hold up the event loop.
                    std::thread([ref] { refDeallocate(ref); }).detach();
                }
            },
            Qt::QueuedConnection);
    }).detach();
}

} // namespace dnssd
} // namespace platform
