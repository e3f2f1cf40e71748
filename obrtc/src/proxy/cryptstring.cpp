/*
 * Stores a secret behind a clonable interface, with a holder that deep-copies it and a wipe for
 * plain bytes.
 */
#include <obrtc/proxy/cryptstring.h>

#include <cstring>

namespace obrtc {

void secureZero(void *data, size_t size)
{
    volatile unsigned char *bytes = static_cast<volatile unsigned char *>(data);
    while (size--)
        *bytes++ = 0;
}

void EmptyCryptStringImpl::copyTo(char *dest, bool nullTerminate) const
{
    if (nullTerminate)
        *dest = '\0';
}

InsecureCryptStringImpl::~InsecureCryptStringImpl()
{
    if (!m_password.empty())
        secureZero(&m_password[0], m_password.size());
}

// dest needs length() bytes, plus one when a terminator is asked for.
void InsecureCryptStringImpl::copyTo(char *dest, bool nullTerminate) const
{
    std::memcpy(dest, m_password.data(), m_password.size());
    if (nullTerminate)
        dest[m_password.size()] = '\0';
}

void InsecureCryptStringImpl::copyBytesTo(std::vector<unsigned char> *dest) const
{
    // No terminator is added; the vector's size is the length.
    dest->resize(m_password.size());
    if (!m_password.empty())
        std::memcpy(dest->data(), m_password.data(), m_password.size());
}

// An empty secret stands in for none, so m_impl is never null and the holder's methods need no
// check.
CryptStringHolder::CryptStringHolder()
    : m_impl(new EmptyCryptStringImpl())
{
}

CryptStringHolder::CryptStringHolder(const CryptStringImpl &impl)
    : m_impl(impl.clone())
{
}

CryptStringHolder::CryptStringHolder(const CryptStringHolder &other)
    : m_impl(other.m_impl->clone())
{
}

// The clone is made before reset frees the old secret.
CryptStringHolder &CryptStringHolder::operator=(const CryptStringHolder &other)
{
    if (this != &other)
        m_impl.reset(other.m_impl->clone());
    return *this;
}

CryptStringHolder::~CryptStringHolder() = default;

} // namespace obrtc
