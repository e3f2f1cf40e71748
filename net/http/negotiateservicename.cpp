// Qt's network stack answers a Negotiate challenge (a proxy's or a web server's) with GSSAPI in
// two ways that keep the user's Kerberos ticket from ever reaching the proxy (Qt 6.4):
// - it names the service it wants a ticket for "HTTPS@<host>", where Kerberos knows web servers
//   and proxies as HTTP/<host> whatever the scheme (as browsers and curl ask for them);
// - before it answers at all, it asks for an initiator credential named after that service,
//   which no user holds, and takes Negotiate as unsupported when there is none.
// The program defines the two GSSAPI calls itself (the net library's link options export them),
// so Qt's calls come here first: the service name goes on to the GSSAPI library as
// "HTTP@<host>", and a request for a credential to initiate as an HTTP service is asked for the
// default credential, the user's own ticket. Every other call goes on as it came.

#include <gssapi/gssapi.h>

#include <dlfcn.h>

#include <cstring>
#include <string>

namespace {

constexpr char kTlsService[] = "HTTPS@";
constexpr char kHttpService[] = "HTTP@";

template<typename Function>
Function libraryFunction(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

bool isHostBasedService(const gss_OID_desc *type)
{
    return type && type->length == GSS_C_NT_HOSTBASED_SERVICE->length
        && std::memcmp(type->elements, GSS_C_NT_HOSTBASED_SERVICE->elements, type->length) == 0;
}

bool startsWith(const gss_buffer_desc &text, const char *prefix)
{
    const std::size_t length = std::strlen(prefix);
    return text.value && text.length > length && std::memcmp(text.value, prefix, length) == 0;
}

// Whether name is a host-based service name "HTTP@<host>".
bool isHttpService(gss_name_t name)
{
    OM_uint32 minor = 0;
    gss_buffer_desc text = GSS_C_EMPTY_BUFFER;
    gss_OID type = GSS_C_NO_OID;
    if (gss_display_name(&minor, name, &text, &type) != GSS_S_COMPLETE)
        return false;
    const bool http = isHostBasedService(type) && startsWith(text, kHttpService);
    gss_release_buffer(&minor, &text);
    return http;
}

} // namespace

extern "C" OM_uint32 KRB5_CALLCONV gss_import_name(OM_uint32 *minor, gss_buffer_t name, gss_OID type,
                                                   gss_name_t *imported)
{
    using ImportName = OM_uint32 (*)(OM_uint32 *, gss_buffer_t, gss_OID, gss_name_t *);
    static const auto next = libraryFunction<ImportName>("gss_import_name");
    if (!next)
        return GSS_S_UNAVAILABLE;
    if (!name || !isHostBasedService(type) || !startsWith(*name, kTlsService))
        return next(minor, name, type, imported);
    const std::size_t prefix = std::strlen(kTlsService);
    std::string httpName(kHttpService);
    httpName.append(static_cast<const char *>(name->value) + prefix, name->length - prefix);
    gss_buffer_desc renamed{httpName.size(), httpName.data()};
    return next(minor, &renamed, type, imported);
}

extern "C" OM_uint32 KRB5_CALLCONV gss_acquire_cred(OM_uint32 *minor, gss_name_t desired, OM_uint32 lifetime,
                                                    gss_OID_set mechanisms, gss_cred_usage_t usage,
                                                    gss_cred_id_t *credential, gss_OID_set *actualMechanisms,
                                                    OM_uint32 *actualLifetime)
{
    using AcquireCred = OM_uint32 (*)(OM_uint32 *, gss_name_t, OM_uint32, gss_OID_set, gss_cred_usage_t,
                                      gss_cred_id_t *, gss_OID_set *, OM_uint32 *);
    static const auto next = libraryFunction<AcquireCred>("gss_acquire_cred");
    if (!next)
        return GSS_S_UNAVAILABLE;
    if (usage == GSS_C_INITIATE && desired != GSS_C_NO_NAME && isHttpService(desired))
        desired = GSS_C_NO_NAME;
    return next(minor, desired, lifetime, mechanisms, usage, credential, actualMechanisms, actualLifetime);
}
